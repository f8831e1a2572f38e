# The bill window: the boxes of one HT bill and what fills them, and the
# addition of a meter to the meter list, the checking and calculation of
# the bill, its calculation sheet, its row in Table1, its disputed-bill
# text and its bill file ...
suite_library(caldrimont_electricbill_core CORE
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/electricbill.h ${CMAKE_CURRENT_LIST_DIR}/electricbill.cpp
          ${CMAKE_CURRENT_LIST_DIR}/billcalc.h ${CMAKE_CURRENT_LIST_DIR}/billcalc.cpp
          ${CMAKE_CURRENT_LIST_DIR}/billcals.h ${CMAKE_CURRENT_LIST_DIR}/billcals.cpp
          ${CMAKE_CURRENT_LIST_DIR}/billrecord.h ${CMAKE_CURRENT_LIST_DIR}/billrecord.cpp
          ${CMAKE_CURRENT_LIST_DIR}/billfile.h ${CMAKE_CURRENT_LIST_DIR}/billfile.cpp
          ${CMAKE_CURRENT_LIST_DIR}/billbrowser.h ${CMAKE_CURRENT_LIST_DIR}/billbrowser.cpp
  LIBS caldrimont_billdb_core caldrimont_tariffs_core caldrimont_state_core suite_core Qt6::Sql)

# The cost of one km of overhead line, the amount in words and the saved
# break-up (QtCore only) ...
suite_library(caldrimont_linecost_core CORE
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/amountwords.h ${CMAKE_CURRENT_LIST_DIR}/amountwords.cpp
    ${CMAKE_CURRENT_LIST_DIR}/linecost.h ${CMAKE_CURRENT_LIST_DIR}/linecost.cpp
    ${CMAKE_CURRENT_LIST_DIR}/linecostbreakup.h ${CMAKE_CURRENT_LIST_DIR}/linecostbreakup.cpp
  LIBS caldrimont_conductors_core caldrimont_state_core suite_core)

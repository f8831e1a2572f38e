# ... and the window itself.
suite_library(caldrimont_electricbill_windows
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/electricbillwindow.h ${CMAKE_CURRENT_LIST_DIR}/electricbillwindow.cpp
          ${CMAKE_CURRENT_LIST_DIR}/electricbillbrowser.cpp
          ${CMAKE_CURRENT_LIST_DIR}/billlistmodel.h ${CMAKE_CURRENT_LIST_DIR}/billlistmodel.cpp
  LIBS caldrimont_electricbill_core caldrimont_tariffs_windows caldrimont_billdb_core caldrimont_state_windows
       suite_ui)

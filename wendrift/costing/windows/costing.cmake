# ... and the cost window with the dialog of the rates.
suite_library(wendrift_costing_windows
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/cablecostwindow.h ${CMAKE_CURRENT_LIST_DIR}/cablecostwindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ratesconswindow.h ${CMAKE_CURRENT_LIST_DIR}/ratesconswindow.cpp
  LIBS wendrift_costing_core wendrift_state_windows suite_dialogs suite_ui)

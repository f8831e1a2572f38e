# The cable cost estimate: the rates and their file, the cost rules, the
# costing date and the file of the last run ...
suite_library(wendrift_costing_core CORE
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/cablecosting.h ${CMAKE_CURRENT_LIST_DIR}/cablecosting.cpp
    ${CMAKE_CURRENT_LIST_DIR}/costrates.h ${CMAKE_CURRENT_LIST_DIR}/costrates.cpp
  LIBS wendrift_state_core suite_core Qt6::Core)
# ... and the cost window with the dialog of the rates.
suite_library(wendrift_costing_windows
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/cablecostwindow.h ${CMAKE_CURRENT_LIST_DIR}/cablecostwindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ratesconswindow.h ${CMAKE_CURRENT_LIST_DIR}/ratesconswindow.cpp
  LIBS wendrift_costing_core wendrift_state_windows suite_dialogs suite_ui)

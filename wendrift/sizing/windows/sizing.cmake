# ... and the window that gathers the inputs and shows the answers.
suite_library(wendrift_sizing_windows
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/inputsectionwindow.h ${CMAKE_CURRENT_LIST_DIR}/inputsectionwindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/inputsectionfiles.cpp
    ${CMAKE_CURRENT_LIST_DIR}/propertiescablewindow.h ${CMAKE_CURRENT_LIST_DIR}/propertiescablewindow.cpp
  LIBS wendrift_sizing_core wendrift_cablecodes_windows wendrift_state_windows suite_dialogs suite_grid suite_ui)

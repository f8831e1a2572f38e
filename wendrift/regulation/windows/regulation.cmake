# ... and the window that gathers the inputs, shows the results and keeps
# the files.
suite_library(wendrift_regulation_windows
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/vdropregulwindow.h ${CMAKE_CURRENT_LIST_DIR}/vdropregulwindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/vdropregulfiles.cpp
  LIBS wendrift_regulation_core wendrift_cablecodes_windows wendrift_state_windows suite_grid suite_ui)

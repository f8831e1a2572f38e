# ... and the window with its two grids and their pop-up menus.
suite_library(caldrimont_results_windows
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/resultrdcwindow.h ${CMAKE_CURRENT_LIST_DIR}/resultrdcwindow.cpp
  LIBS caldrimont_results_core caldrimont_state_windows suite_grid suite_ui)

# The results sheet: its pages and files as functions of their inputs ...
suite_library(caldrimont_results_core CORE
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/resultpages.h ${CMAKE_CURRENT_LIST_DIR}/resultpages.cpp
    ${CMAKE_CURRENT_LIST_DIR}/resultfiles.h ${CMAKE_CURRENT_LIST_DIR}/resultfiles.cpp
  LIBS caldrimont_state_core suite_core)

# ... and the window with its two grids and their pop-up menus.
suite_library(caldrimont_results_windows
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/resultrdcwindow.h ${CMAKE_CURRENT_LIST_DIR}/resultrdcwindow.cpp
  LIBS caldrimont_results_core caldrimont_state_windows suite_grid suite_ui)

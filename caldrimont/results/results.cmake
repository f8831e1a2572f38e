# The results sheet: its pages, result files, sheet files and the window with
# its two grids and their pop-up menus.
suite_library(caldrimont_results
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/resultpages.h ${CMAKE_CURRENT_LIST_DIR}/resultpages.cpp
    ${CMAKE_CURRENT_LIST_DIR}/resultfiles.h ${CMAKE_CURRENT_LIST_DIR}/resultfiles.cpp
    ${CMAKE_CURRENT_LIST_DIR}/resultrdc.h ${CMAKE_CURRENT_LIST_DIR}/resultrdc.cpp
  LIBS caldrimont_conductors suite_grid suite_ui)

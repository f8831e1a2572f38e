# The results sheet: its pages and files as functions of their inputs ...
suite_library(caldrimont_results_core CORE
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/resultpages.h ${CMAKE_CURRENT_LIST_DIR}/resultpages.cpp
    ${CMAKE_CURRENT_LIST_DIR}/resultfiles.h ${CMAKE_CURRENT_LIST_DIR}/resultfiles.cpp
  LIBS caldrimont_state_core suite_core)

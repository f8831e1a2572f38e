# ... and their two windows.
suite_library(caldrimont_gendata_windows
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/gendatawindow.h ${CMAKE_CURRENT_LIST_DIR}/gendatawindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/addcondwindow.h ${CMAKE_CURRENT_LIST_DIR}/addcondwindow.cpp
  LIBS caldrimont_gendata_core caldrimont_conductors_windows caldrimont_state_windows suite_grid suite_ui)

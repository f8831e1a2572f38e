# ... and the window that estimates it.
suite_library(caldrimont_linecost_windows
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/linecostwindow.h ${CMAKE_CURRENT_LIST_DIR}/linecostwindow.cpp
  LIBS caldrimont_linecost_core caldrimont_conductors_core caldrimont_state_windows suite_grid suite_ui)

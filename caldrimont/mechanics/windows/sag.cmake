# ... and the window that gathers the inputs and shows the results.
suite_library(caldrimont_sag_windows
  SOURCES sagwindow.cpp sagwindow.h
  LIBS caldrimont_sag_core caldrimont_state_windows suite_grid suite_ui)

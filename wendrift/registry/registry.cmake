# The window registry and the exit, which every window reaches.
suite_library(wendrift_state_windows
  SOURCES program.h program.cpp
  LIBS wendrift_state_core suite_exit suite_ui)

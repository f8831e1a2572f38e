# ... and the list window of the active set.
suite_library(caldrimont_conductors_windows
  SOURCES acsrlistwindow.h acsrlistwindow.cpp
  LIBS caldrimont_conductors_core caldrimont_state_windows suite_ui suite_core)

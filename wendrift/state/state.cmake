# The cable tables, the cable-code list and the session ...
suite_library(wendrift_state_core CORE
  SOURCES cablemodule.h cablemodule.cpp
  LIBS suite_core Qt6::Core)

# ... and the window registry and the exit, which every window reaches.
suite_library(wendrift_state_windows
  SOURCES program.h program.cpp
  LIBS wendrift_state_core suite_exit suite_ui)

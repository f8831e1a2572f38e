# The program's state: the standard tables and the session ...
suite_library(pelltrax_state_core CORE
  SOURCES moduletrans.h moduletrans.cpp
  LIBS suite_core Qt6::Core)

# ... and the window registry and the exit, which every window reaches.
suite_library(pelltrax_state_windows
  SOURCES program.h program.cpp
  LIBS pelltrax_state_core suite_exit suite_ui)

# The program's state: the line side's shared variables, the bill side's,
# and the program's announcements ...
suite_library(caldrimont_state_core CORE
  SOURCES linestate.h linestate.cpp billstate.h billstate.cpp programevents.h programevents.cpp
  LIBS suite_core Qt6::Core)

# ... and the window registry and the exit, which every window reaches.
suite_library(caldrimont_state_windows
  SOURCES program.h program.cpp
  LIBS caldrimont_state_core suite_exit suite_ui)

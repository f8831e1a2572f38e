# The program's state: the line side's shared variables, the bill side's,
# and the program's announcements.
suite_library(caldrimont_state_core CORE
  SOURCES linestate.h linestate.cpp billstate.h billstate.cpp programevents.h programevents.cpp
  LIBS suite_core Qt6::Core)

# The common tables and the conductor sets, built-in and calculated ...
suite_library(caldrimont_conductors_core CORE
  SOURCES conductordata.h conductordata.cpp
  LIBS caldrimont_state_core suite_core)

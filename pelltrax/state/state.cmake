# The program's state: the standard tables and the session.
suite_library(pelltrax_state_core CORE
  SOURCES moduletrans.h moduletrans.cpp
  LIBS suite_core Qt6::Core)

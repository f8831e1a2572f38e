# The reference sheet of standard transformer sizes and system fault levels:
# the texts of its two tables and of the saved table ...
suite_library(pelltrax_standards_core CORE
  SOURCES standardtables.h standardtables.cpp
  LIBS pelltrax_state_core suite_core Qt6::Core)

# The sixteen standard vector groups of two-winding transformers ...
suite_library(pelltrax_connections_core CORE
  SOURCES vectorgroups.h vectorgroups.cpp
  LIBS suite_core Qt6::Core)

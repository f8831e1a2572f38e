# The cable tables, the cable-code list and the session.
suite_library(wendrift_state_core CORE
  SOURCES cablemodule.h cablemodule.cpp
  LIBS suite_core Qt6::Core)

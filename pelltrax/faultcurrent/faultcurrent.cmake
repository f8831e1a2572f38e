# The symmetrical short-circuit current of a two-winding transformer fed from
# a supply system: the voltage band, the checks and the currents ...
suite_library(pelltrax_faultcurrent_core CORE
  SOURCES shortcircuit.h shortcircuit.cpp
  LIBS pelltrax_state_core suite_core Qt6::Core)

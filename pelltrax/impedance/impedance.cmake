# Percentage impedance and losses from the readings of a transformer's
# resistance and short-circuit tests: checks, calculation and the texts of the
# results grid, the results file and the calculation sheet ...
suite_library(pelltrax_impedance_core CORE
  SOURCES impedance.h impedance.cpp impedanceoutputs.h impedanceoutputs.cpp
  LIBS suite_core Qt6::Core)

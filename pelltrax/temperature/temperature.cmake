# The winding temperature by the resistance method: the checks and the hot
# winding temperature with its rise ...
suite_library(pelltrax_temperature_core CORE
  SOURCES windingtemperature.h windingtemperature.cpp
  LIBS suite_core Qt6::Core)

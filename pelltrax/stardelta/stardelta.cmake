# The star-delta conversion of three impedances and the phasor diagram of the
# input side ...
suite_library(pelltrax_stardelta_core CORE
  SOURCES stardelta.h stardelta.cpp phasordiagram.h phasordiagram.cpp
  LIBS suite_core Qt6::Core)

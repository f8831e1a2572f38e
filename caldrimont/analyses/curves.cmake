# The annual-cost sweep of the most-economical-conductor run: its file and
# the arithmetic of its drawing (QtCore only) ...
suite_library(caldrimont_curves_core CORE
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/curvedata.h ${CMAKE_CURRENT_LIST_DIR}/curvedata.cpp
  LIBS suite_core)

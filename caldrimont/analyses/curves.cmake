# The annual-cost curve window and its drawing.
suite_library(caldrimont_curves
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/curvedata.h ${CMAKE_CURRENT_LIST_DIR}/curvedata.cpp
    ${CMAKE_CURRENT_LIST_DIR}/curvepicture.h ${CMAKE_CURRENT_LIST_DIR}/curvepicture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/graph.h ${CMAKE_CURRENT_LIST_DIR}/graph.cpp
  LIBS caldrimont_conductors suite_ui)

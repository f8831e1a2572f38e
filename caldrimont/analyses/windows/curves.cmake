# ... and the curve window with its painting.
suite_library(caldrimont_curves_windows
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/curvepicture.h ${CMAKE_CURRENT_LIST_DIR}/curvepicture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/curvewindow.h ${CMAKE_CURRENT_LIST_DIR}/curvewindow.cpp
  LIBS caldrimont_curves_core caldrimont_state_windows suite_ui)

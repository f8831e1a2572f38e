# Regulation and drop of 1 to 10 parallel paths with their line constants and
# solvers, and the MW-km capability of the conductor set; with their windows.
suite_library(caldrimont_regulation
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/regdropcalc.h ${CMAKE_CURRENT_LIST_DIR}/regdropcalc.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mwkmcalc.h ${CMAKE_CURRENT_LIST_DIR}/mwkmcalc.cpp
    ${CMAKE_CURRENT_LIST_DIR}/regdropdiagram.h ${CMAKE_CURRENT_LIST_DIR}/regdropdiagram.cpp
    ${CMAKE_CURRENT_LIST_DIR}/regdropwindow.h ${CMAKE_CURRENT_LIST_DIR}/regdropwindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mwkmwindow.h ${CMAKE_CURRENT_LIST_DIR}/mwkmwindow.cpp
  LIBS caldrimont_conductors suite_ui)

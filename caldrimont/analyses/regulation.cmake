# Regulation and drop of 1 to 10 parallel paths with their line constants and
# solvers, the MW-km capability of the conductor set, and the input checks of
# both (QtCore only) ...
suite_library(caldrimont_regulation_core CORE
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/regdrop.h ${CMAKE_CURRENT_LIST_DIR}/regdrop.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mwkm.h ${CMAKE_CURRENT_LIST_DIR}/mwkm.cpp
    ${CMAKE_CURRENT_LIST_DIR}/regulationinputs.h ${CMAKE_CURRENT_LIST_DIR}/regulationinputs.cpp
  LIBS caldrimont_economic_core caldrimont_conductors_core caldrimont_state_core suite_core)

# Most-economical conductor: the calculation, the neighbour costs and their
# result files, the input checks, the area index and the currency conversion
# (QtCore only) ...
suite_library(caldrimont_economic_core CORE
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/formfactor.h
    ${CMAKE_CURRENT_LIST_DIR}/economic.h ${CMAKE_CURRENT_LIST_DIR}/economic.cpp
    ${CMAKE_CURRENT_LIST_DIR}/inputscheck.h ${CMAKE_CURRENT_LIST_DIR}/inputscheck.cpp
    ${CMAKE_CURRENT_LIST_DIR}/areaindex.h ${CMAKE_CURRENT_LIST_DIR}/areaindex.cpp
  LIBS caldrimont_state_core suite_core)

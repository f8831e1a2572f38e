# Most-economical conductor: the calculation, the neighbour costs and their
# result files, the input checks, the area index; and their two windows.
suite_library(caldrimont_economic
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/formfactor.h
    ${CMAKE_CURRENT_LIST_DIR}/economic.h ${CMAKE_CURRENT_LIST_DIR}/economic.cpp
    ${CMAKE_CURRENT_LIST_DIR}/inputscheck.h ${CMAKE_CURRENT_LIST_DIR}/inputscheck.cpp
    ${CMAKE_CURRENT_LIST_DIR}/areaindex.h ${CMAKE_CURRENT_LIST_DIR}/areaindex.cpp
    ${CMAKE_CURRENT_LIST_DIR}/inputs.h ${CMAKE_CURRENT_LIST_DIR}/inputs.cpp
    ${CMAKE_CURRENT_LIST_DIR}/areaindexwindow.h ${CMAKE_CURRENT_LIST_DIR}/areaindexwindow.cpp
  LIBS caldrimont_conductors suite_ui)

# The regulation of parallel cables: the checks, the path constants, both
# solvers and the equivalent path; the results table, the regulation file and
# the report ...
suite_library(wendrift_regulation_core CORE
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/regulationcalc.h ${CMAKE_CURRENT_LIST_DIR}/regulationcalc.cpp
    ${CMAKE_CURRENT_LIST_DIR}/regulationfiles.h ${CMAKE_CURRENT_LIST_DIR}/regulationfiles.cpp
  LIBS wendrift_sizing_core wendrift_state_core suite_core Qt6::Core)

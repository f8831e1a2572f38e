# The cable cost estimate: the rates and their file, the cost rules, the
# costing date and the file of the last run ...
suite_library(wendrift_costing_core CORE
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/cablecosting.h ${CMAKE_CURRENT_LIST_DIR}/cablecosting.cpp
    ${CMAKE_CURRENT_LIST_DIR}/costrates.h ${CMAKE_CURRENT_LIST_DIR}/costrates.cpp
  LIBS wendrift_state_core suite_core Qt6::Core)

# The bill report and charts: the choice of period, fields and meters and the
# bills it reads, the two report modes, sorting, the report files and the
# chart builders ...
suite_library(caldrimont_billanalysis_core CORE
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/billselection.h ${CMAKE_CURRENT_LIST_DIR}/billselection.cpp
    ${CMAKE_CURRENT_LIST_DIR}/billreport.h ${CMAKE_CURRENT_LIST_DIR}/billreport.cpp
    ${CMAKE_CURRENT_LIST_DIR}/billchart.h ${CMAKE_CURRENT_LIST_DIR}/billchart.cpp
    ${CMAKE_CURRENT_LIST_DIR}/chartappearance.h ${CMAKE_CURRENT_LIST_DIR}/chartappearance.cpp
  LIBS caldrimont_billstartup_core caldrimont_billdb_core suite_core Qt6::Sql)

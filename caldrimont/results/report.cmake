# The energy-audit report: finding, reading and checking the result files and
# composing the report ...
suite_library(caldrimont_report_core CORE
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/auditreport.h ${CMAKE_CURRENT_LIST_DIR}/auditreport.cpp
  LIBS caldrimont_state_core suite_core)

# The energy-audit report, composed from the result files.
suite_library(caldrimont_report
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/auditreport.h ${CMAKE_CURRENT_LIST_DIR}/auditreport.cpp
    ${CMAKE_CURRENT_LIST_DIR}/reportwindow.h ${CMAKE_CURRENT_LIST_DIR}/reportwindow.cpp
  LIBS caldrimont_conductors suite_ui)

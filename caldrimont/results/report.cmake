# The energy-audit report: finding, reading and checking the result files and
# composing the report ...
suite_library(caldrimont_report_core CORE
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/auditreport.h ${CMAKE_CURRENT_LIST_DIR}/auditreport.cpp
  LIBS caldrimont_state_core suite_core)

# ... and its window.
suite_library(caldrimont_report_windows
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/reportwindow.h ${CMAKE_CURRENT_LIST_DIR}/reportwindow.cpp
  LIBS caldrimont_report_core caldrimont_state_windows suite_ui)

suite_test(tst_auditreport
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_auditreport.cpp ${CMAKE_CURRENT_LIST_DIR}/reportcases.h
  LIBS caldrimont_report_core caldrimont_teststate)
suite_test(tst_reportwindow
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_reportwindow.cpp ${CMAKE_CURRENT_LIST_DIR}/reportcases.h
  LIBS caldrimont_report_windows caldrimont_testcase)

suite_test(tst_auditreport SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_auditreport.cpp LIBS caldrimont_report)

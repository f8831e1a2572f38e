# The bill report as data: choice, report modes, sorting and files.
suite_test(tst_billreport SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_billreport.cpp
  LIBS caldrimont_billanalysis_core caldrimont_teststate)

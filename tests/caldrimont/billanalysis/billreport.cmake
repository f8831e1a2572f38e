# The bill report as data: choice, report modes, sorting and files.
suite_test(tst_billreport SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_billreport.cpp
  LIBS caldrimont_billanalysis_core caldrimont_teststate)
# The report window as the user works it, on bills of an ODBC data source.
suite_test(tst_billreportwindow SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_billreportwindow.cpp
  LIBS caldrimont_billanalysis_windows caldrimont_billdb_core caldrimont_testcase)
target_compile_definitions(tst_billreportwindow PRIVATE SUITE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
# A large report against the data source's own shell.
suite_test(tst_billreport_benchmark SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_billreport_benchmark.cpp
  LIBS caldrimont_billanalysis_windows caldrimont_billdb_core caldrimont_testcase)
target_compile_definitions(tst_billreport_benchmark PRIVATE SUITE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
# The chosen bills on the program's connection.
suite_test(tst_billselection SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_billselection.cpp
  LIBS caldrimont_billanalysis_core caldrimont_billdb_core)
target_compile_definitions(tst_billselection PRIVATE SUITE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")

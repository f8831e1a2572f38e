suite_test(tst_resultpages
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_resultpages.cpp ${CMAKE_CURRENT_LIST_DIR}/resultcases.h
  LIBS caldrimont_results_core caldrimont_teststate)
suite_test(tst_resultrdcwindow
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_resultrdcwindow.cpp ${CMAKE_CURRENT_LIST_DIR}/resultcases.h
   
  LIBS caldrimont_results_windows caldrimont_testcase)
suite_test(tst_resultsrun
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_resultsrun.cpp ${CMAKE_CURRENT_LIST_DIR}/resultcases.h
  LIBS caldrimont_results_core caldrimont_report_core caldrimont_economic_core caldrimont_regulation_core caldrimont_teststate)

suite_test(tst_resultpages
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_resultpages.cpp ${CMAKE_CURRENT_LIST_DIR}/resultcases.h
  LIBS caldrimont_results)
suite_test(tst_resultrdc
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_resultrdc.cpp ${CMAKE_CURRENT_LIST_DIR}/resultcases.h
  LIBS caldrimont_results)
suite_test(tst_resultsrun
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_resultsrun.cpp ${CMAKE_CURRENT_LIST_DIR}/resultcases.h
  LIBS caldrimont_results caldrimont_economic_core caldrimont_regulation_core caldrimont_report)

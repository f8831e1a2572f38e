suite_test(tst_economic SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_economic.cpp
  LIBS caldrimont_economic_core caldrimont_teststate)
suite_test(tst_inputs SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_inputs.cpp
  LIBS caldrimont_economic_core caldrimont_teststate)
suite_test(tst_areaindex SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_areaindex.cpp
  LIBS caldrimont_economic_core caldrimont_teststate)
suite_test(tst_inputs_window
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_inputs_window.cpp ${CMAKE_CURRENT_LIST_DIR}/economicwindows.h
  LIBS caldrimont_economic_windows caldrimont_testcase)
suite_test(tst_areaindex_window
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_areaindex_window.cpp ${CMAKE_CURRENT_LIST_DIR}/economicwindows.h
  LIBS caldrimont_economic_windows caldrimont_testcase)

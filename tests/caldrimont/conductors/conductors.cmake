suite_test(tst_conductordata SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_conductordata.cpp
  LIBS caldrimont_conductors_core caldrimont_teststate)
suite_test(tst_programexit SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_programexit.cpp LIBS caldrimont_state_windows suite_exit suite_testsupport_ui)
suite_test(tst_acsrlistwindow SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_acsrlistwindow.cpp
  LIBS caldrimont_conductors_windows caldrimont_testcase)

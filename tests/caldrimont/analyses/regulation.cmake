suite_test(tst_regdrop SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_regdrop.cpp
  LIBS caldrimont_regulation_core caldrimont_teststate)
suite_test(tst_mwkm SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_mwkm.cpp LIBS caldrimont_regulation_core caldrimont_teststate)
suite_test(tst_regdropwindow SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_regdropwindow.cpp
  LIBS caldrimont_regulation_windows caldrimont_testcase)
suite_test(tst_mwkmwindow SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_mwkmwindow.cpp
  LIBS caldrimont_regulation_windows caldrimont_testcase)

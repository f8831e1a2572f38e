suite_test(tst_numtext SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_numtext.cpp LIBS suite_core)
suite_test(tst_textfile SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_textfile.cpp LIBS suite_core)
suite_test(tst_dates SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_dates.cpp LIBS suite_core)
suite_test(tst_usagelog SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_usagelog.cpp LIBS suite_core)

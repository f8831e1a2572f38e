suite_test(tst_tariffs SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_tariffs.cpp LIBS caldrimont_tariffs)
suite_test(tst_tariffs_startup SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_tariffs_startup.cpp LIBS caldrimont_tariffs)

suite_test(tst_economic SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_economic.cpp LIBS caldrimont_economic)

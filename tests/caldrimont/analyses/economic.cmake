suite_test(tst_economic SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_economic.cpp LIBS caldrimont_economic)
suite_test(tst_inputs SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_inputs.cpp LIBS caldrimont_economic)
suite_test(tst_areaindex SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_areaindex.cpp LIBS caldrimont_economic)

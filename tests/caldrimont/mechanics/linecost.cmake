suite_test(tst_amountwords SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_amountwords.cpp LIBS caldrimont_linecost)
suite_test(tst_linecost SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_linecost.cpp LIBS caldrimont_linecost)
suite_test(tst_linecostwindow SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_linecostwindow.cpp LIBS caldrimont_linecost)

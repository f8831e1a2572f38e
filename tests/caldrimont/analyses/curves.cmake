suite_test(tst_curves SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_curves.cpp LIBS caldrimont_curves)

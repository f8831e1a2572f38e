suite_test(tst_regdrop SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_regdrop.cpp LIBS caldrimont_regulation)
suite_test(tst_mwkm SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_mwkm.cpp LIBS caldrimont_regulation)
suite_test(tst_regdropwindow SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_regdropwindow.cpp LIBS caldrimont_regulation)
suite_test(tst_mwkmwindow SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_mwkmwindow.cpp LIBS caldrimont_regulation)

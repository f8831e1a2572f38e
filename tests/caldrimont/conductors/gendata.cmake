suite_test(tst_gendata SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_gendata.cpp LIBS caldrimont_gendata)
suite_test(tst_addcond SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_addcond.cpp LIBS caldrimont_gendata)
suite_test(tst_conductorfile SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_conductorfile.cpp LIBS caldrimont_gendata)
suite_test(tst_datafileeditor SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_datafileeditor.cpp LIBS caldrimont_gendata)

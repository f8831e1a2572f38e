# The checks, calculations and file formats: core libraries only.
foreach(_test tst_gendatachecks tst_conductoredit tst_conductorfile tst_datafileeditor)
  suite_test(${_test} SOURCES ${CMAKE_CURRENT_LIST_DIR}/${_test}.cpp LIBS caldrimont_gendata_core caldrimont_teststate)
endforeach()
# The two windows.
foreach(_test tst_gendatawindow tst_addcondwindow)
  suite_test(${_test} SOURCES ${CMAKE_CURRENT_LIST_DIR}/${_test}.cpp ${CMAKE_CURRENT_LIST_DIR}/conductorwindows.h
    LIBS caldrimont_gendata_windows caldrimont_testcase)
endforeach()

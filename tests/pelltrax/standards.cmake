# The standard-sizes sheet: the texts of its tables and of the saved file
# (core only) ...
suite_test(tst_standardtables SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_standardtables.cpp
  LIBS pelltrax_standards_core suite_testsupport)
# ... and the window: tables, buttons, save, pop-up, animation and feedback.
suite_test(tst_stdsizeimp SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_stdsizeimp.cpp
  LIBS pelltrax_standards_windows pelltrax_testcase)

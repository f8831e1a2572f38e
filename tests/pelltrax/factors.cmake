# The factor definitions: the pictures, the scroll view and its messages.
suite_test(tst_factors SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_factors.cpp
  LIBS pelltrax_factors_windows pelltrax_testcase)

# The power-balance note: its texts, its ways back and "Go Excel".
suite_test(tst_powerbalance SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_powerbalance.cpp
  LIBS pelltrax_balance_windows pelltrax_testcase)

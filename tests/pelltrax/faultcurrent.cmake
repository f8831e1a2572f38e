# The short-circuit current: bands, checks and currents (core only) ...
suite_test(tst_shortcircuit SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_shortcircuit.cpp LIBS pelltrax_faultcurrent_core)
# ... and the window: the lookup, the messages and the result.
suite_test(tst_symmetricalcur SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_symmetricalcur.cpp
  LIBS pelltrax_faultcurrent_windows pelltrax_testcase)

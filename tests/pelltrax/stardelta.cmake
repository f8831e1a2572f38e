# The star-delta conversions and the phasor diagram (core only) ...
suite_test(tst_stardelta SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_stardelta.cpp LIBS pelltrax_stardelta_core)
# ... and the window: modes, conversions, messages, the drawn diagrams and
# the close box that ends the program.
suite_test(tst_stardeltawindow SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_stardeltawindow.cpp
  LIBS pelltrax_stardelta_windows pelltrax_testcase)

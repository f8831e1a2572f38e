# Percentage impedance and losses: the checks and the calculation, the grid,
# the results file and the calculation sheet (core only) ...
suite_test(tst_impedance SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_impedance.cpp LIBS pelltrax_impedance_core)
# ... and the window: inputs, checks, grid, pop-up, files and the pane.
suite_test(tst_percentz SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_percentz.cpp
  LIBS pelltrax_impedance_windows pelltrax_testcase)

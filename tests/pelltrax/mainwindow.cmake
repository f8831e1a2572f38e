# The hub: start-up, probes, launchers, options, menus and the usage-log
# viewer; and the program's wiring, with its real windows.
suite_test(tst_pelltrax_mainwindow SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_pelltrax_mainwindow.cpp
  LIBS pelltrax_mainwindow pelltrax_testcase)
suite_test(tst_pelltrax_wiring SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_pelltrax_wiring.cpp
  LIBS pelltrax_wiring pelltrax_testcase)

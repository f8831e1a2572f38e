# The hub: start-up, probes, launchers, options, menus and the usage-log
# viewer; and the program's wiring, with its real windows.
suite_test(tst_pelltrax_mainwindow SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_pelltrax_mainwindow.cpp
  LIBS pelltrax_mainwindow pelltrax_testcase)
suite_test(tst_pelltrax_wiring SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_pelltrax_wiring.cpp
  LIBS pelltrax_wiring pelltrax_testcase)
# Its windows on a real screen, under a window manager, at the screen sizes
# the program is used at.
suite_test(tst_pelltrax_onscreen WM SCREENS 1024x768 800x600 TIMEOUT 240
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_pelltrax_onscreen.cpp LIBS pelltrax_wiring pelltrax_testcase)

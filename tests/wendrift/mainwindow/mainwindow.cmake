# The hub: start-up, session numbering, options, exit, usage-log viewer,
# disclaimer, animation and pointer feedback; and the program's wiring.
suite_test(tst_maincable SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_maincable.cpp
  LIBS wendrift_wiring wendrift_testcase)
# Its windows on a real screen, under a window manager.
suite_test(tst_wendrift_onscreen WM SCREENS 1600x1200 1024x768 800x600 SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_wendrift_onscreen.cpp
  LIBS wendrift_wiring wendrift_testcase)

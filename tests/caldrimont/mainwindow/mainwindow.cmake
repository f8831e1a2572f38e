suite_test(tst_mainwindow SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_mainwindow.cpp LIBS caldrimont_mainwindow suite_testsupport_ui)
target_compile_definitions(tst_mainwindow PRIVATE SUITE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
# The program's own wiring: every option of the hub opens its real window.
suite_test(tst_programwiring SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_programwiring.cpp LIBS caldrimont_wiring suite_testsupport_ui)
# Start-up builds no bill-side window; the first showing shows what an eager start showed.
suite_test(tst_billsidestartup SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_billsidestartup.cpp LIBS caldrimont_wiring)
# Its windows on a real screen, under a window manager, at the screen sizes
# the program is used at.
suite_test(tst_caldrimont_onscreen WM SCREENS 1024x768 800x600 TIMEOUT 240
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_caldrimont_onscreen.cpp LIBS caldrimont_wiring caldrimont_testcase)

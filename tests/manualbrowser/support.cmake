# The starting state of a test of Kavro Technology's window.
suite_library(manualbrowser_testcase
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/manualbrowsercase.h ${CMAKE_CURRENT_LIST_DIR}/manualbrowsercase.cpp
  LIBS suite_testsupport_ui manualbrowser_wiring manualbrowser_window_windows)

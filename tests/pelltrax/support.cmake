# The starting state of a test of Pelltrax's windows.
suite_library(pelltrax_testcase
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/pelltraxcase.h ${CMAKE_CURRENT_LIST_DIR}/pelltraxcase.cpp
  LIBS suite_testsupport_ui pelltrax_state_windows suite_exit)

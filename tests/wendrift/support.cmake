# The starting state of a test of Wendrift's windows.
suite_library(wendrift_testcase
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/wendriftcase.h ${CMAKE_CURRENT_LIST_DIR}/wendriftcase.cpp
  LIBS suite_testsupport_ui wendrift_state_windows suite_exit)

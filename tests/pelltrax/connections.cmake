# The vector groups window: its captions, diagrams and ways out.
suite_test(tst_connections SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_connections.cpp
  LIBS pelltrax_connections_windows pelltrax_testcase)

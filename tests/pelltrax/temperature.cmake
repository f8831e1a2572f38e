# The winding temperature: checks and results (core only) ...
suite_test(tst_windingtemperature SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_windingtemperature.cpp
  LIBS pelltrax_temperature_core)
# ... and the window: messages, results, the formula and the material.
suite_test(tst_windingtemper SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_windingtemper.cpp
  LIBS pelltrax_temperature_windows pelltrax_testcase)

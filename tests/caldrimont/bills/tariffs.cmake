suite_test(tst_tariffs SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_tariffs.cpp LIBS caldrimont_tariffs_core caldrimont_teststate)
suite_test(tst_tariffs_startup SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_tariffs_startup.cpp
  LIBS caldrimont_tariffs_core caldrimont_billdb_core caldrimont_teststate)
# The windows side tells what the reading of the rate files found.
suite_test(tst_billsideloads SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_billsideloads.cpp
  LIBS caldrimont_tariffs_windows caldrimont_billdb_core caldrimont_teststate)
# The start-up sequence of the program with the bill side's loads wired in.
suite_test(tst_tariffs_program SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_tariffs_program.cpp LIBS caldrimont_wiring caldrimont_testcase)

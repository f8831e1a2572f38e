suite_test(tst_tariffs SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_tariffs.cpp LIBS caldrimont_tariffs)
suite_test(tst_tariffs_startup SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_tariffs_startup.cpp LIBS caldrimont_tariffs)
# The start-up sequence of the program with the bill side's loads wired in.
suite_test(tst_tariffs_program SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_tariffs_program.cpp LIBS caldrimont_wiring)

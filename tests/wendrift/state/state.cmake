# The cable tables and the cable-code list (core only).
suite_test(tst_cablemodule SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_cablemodule.cpp LIBS wendrift_state_core)

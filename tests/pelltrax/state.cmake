# The standard tables and the session numbering (core only).
suite_test(tst_moduletrans SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_moduletrans.cpp LIBS pelltrax_state_core)

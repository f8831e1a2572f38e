# The regulation of parallel cables (core only) ...
suite_test(tst_regulationcalc SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_regulationcalc.cpp LIBS wendrift_regulation_core)
# ... and the regulation window.
suite_test(tst_vdropregul SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_vdropregul.cpp
  LIBS wendrift_regulation_windows wendrift_testcase)

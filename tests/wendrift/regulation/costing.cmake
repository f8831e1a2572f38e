# The cable cost estimate and its rates (core only) ...
suite_test(tst_cablecosting SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_cablecosting.cpp LIBS wendrift_costing_core)
# ... and the cost window with the rates dialog.
suite_test(tst_cablecost SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_cablecost.cpp
  LIBS wendrift_costing_windows wendrift_testcase)

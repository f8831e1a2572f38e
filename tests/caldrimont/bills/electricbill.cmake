# The bill window and the addition of a meter.
suite_test(tst_electricbillwindow SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_electricbillwindow.cpp
  LIBS caldrimont_electricbill_windows caldrimont_testcase)

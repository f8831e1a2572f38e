# The tariff window as the user works it.
suite_test(tst_ratesinfowindow SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_ratesinfowindow.cpp
  LIBS caldrimont_ratesinfo_windows caldrimont_testcase)

# The bill window and the addition of a meter.
suite_test(tst_electricbillwindow SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_electricbillwindow.cpp
  LIBS caldrimont_electricbill_windows caldrimont_testcase)
# Execute's checks and calculation, and the calculation sheet.
suite_test(tst_billcalc SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_billcalc.cpp ${CMAKE_CURRENT_LIST_DIR}/billcalcinput.h
  LIBS caldrimont_electricbill_core)
suite_test(tst_billcals SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_billcals.cpp ${CMAKE_CURRENT_LIST_DIR}/billcalcinput.h
  LIBS caldrimont_electricbill_core)
# Save Record on a real data source and the disputed-bill texts.
suite_test(tst_billsavewindow SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_billsavewindow.cpp
  LIBS caldrimont_electricbill_windows caldrimont_testcase)
target_compile_definitions(tst_billsavewindow PRIVATE SUITE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
suite_test(tst_billfile SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_billfile.cpp LIBS caldrimont_electricbill_core)
# The record browser's lists, search and removal on a database.
suite_test(tst_billbrowser SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_billbrowser.cpp LIBS caldrimont_electricbill_core)
target_compile_definitions(tst_billbrowser PRIVATE SUITE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
# The record browser, the removal and the password in the bill window.
suite_test(tst_billbrowserwindow SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_billbrowserwindow.cpp
  LIBS caldrimont_electricbill_windows caldrimont_testcase)
target_compile_definitions(tst_billbrowserwindow PRIVATE SUITE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
# Show Bills and a broad Find on many bills against the data source's own shell.
suite_test(tst_billbrowser_benchmark SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_billbrowser_benchmark.cpp
  LIBS caldrimont_electricbill_windows caldrimont_testcase)
target_compile_definitions(tst_billbrowser_benchmark PRIVATE SUITE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")

suite_test(tst_billdb SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_billdb.cpp LIBS caldrimont_billdb_core
  caldrimont_electricbill_core)
target_compile_definitions(tst_billdb PRIVATE SUITE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
# The shared database on a PostgreSQL server that the test starts itself.
suite_test(tst_billdb_postgresql SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_billdb_postgresql.cpp
  LIBS caldrimont_wiring caldrimont_billanalysis_core caldrimont_testcase TIMEOUT 90)
target_compile_definitions(tst_billdb_postgresql PRIVATE SUITE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")

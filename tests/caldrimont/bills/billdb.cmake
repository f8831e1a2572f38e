suite_test(tst_billdb SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_billdb.cpp LIBS caldrimont_billdb_core)
target_compile_definitions(tst_billdb PRIVATE SUITE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")

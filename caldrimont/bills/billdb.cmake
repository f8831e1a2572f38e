# The bill database: the connection, the record count and field names, the
# meter list and the month names.
suite_library(caldrimont_billdb_core CORE
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/billdb.h ${CMAKE_CURRENT_LIST_DIR}/billdb.cpp
  LIBS caldrimont_state_core suite_core Qt6::Sql)

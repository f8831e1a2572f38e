suite_library(caldrimont_billdb
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/billdb.h ${CMAKE_CURRENT_LIST_DIR}/billdb.cpp
  LIBS caldrimont_conductors suite_core Qt6::Sql Qt6::Widgets)

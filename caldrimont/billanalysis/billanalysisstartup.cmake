# What the bill report and bill chart windows hold from their start-up loads:
# period lists, help texts and the stored chart colours.
suite_library(caldrimont_billstartup_core CORE
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/billanalysisstartup.h ${CMAKE_CURRENT_LIST_DIR}/billanalysisstartup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/billhelptexts.h ${CMAKE_CURRENT_LIST_DIR}/billhelptexts.cpp
    ${CMAKE_CURRENT_LIST_DIR}/chartcolours.h ${CMAKE_CURRENT_LIST_DIR}/chartcolours.cpp
  LIBS caldrimont_tariffs_core caldrimont_billdb_core suite_core)

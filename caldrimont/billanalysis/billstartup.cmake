# What the bill report and bill chart windows hold from their start-up loads:
# period lists, help texts and the stored chart colours.
suite_library(caldrimont_billanalysis_startup
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/billstartup.h ${CMAKE_CURRENT_LIST_DIR}/billstartup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/billhelptexts.h ${CMAKE_CURRENT_LIST_DIR}/billhelptexts.cpp
    ${CMAKE_CURRENT_LIST_DIR}/chartcolours.h ${CMAKE_CURRENT_LIST_DIR}/chartcolours.cpp
  LIBS caldrimont_tariffs caldrimont_billdb suite_core)

# ... and the loads of the tariff and bill windows, which tell the user what
# the reading of the rate files found.
suite_library(caldrimont_tariffs_windows
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/billsideloads.h ${CMAKE_CURRENT_LIST_DIR}/billsideloads.cpp
  LIBS caldrimont_tariffs_core suite_ui)

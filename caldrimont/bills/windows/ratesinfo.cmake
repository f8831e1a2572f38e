# The tariff window: the six agencies' rates with Edit and Update, the agency
# choice, the rename of a short name and the agencies' rule texts.
suite_library(caldrimont_ratesinfo_windows
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ratesinfowindow.h ${CMAKE_CURRENT_LIST_DIR}/ratesinfowindow.cpp
  LIBS caldrimont_tariffs_windows caldrimont_state_windows suite_ui)

# The tariffs of the supply agencies, the bill part's settings and what the
# bill window holds once it has loaded.
suite_library(caldrimont_tariffs
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/tariffsfile.h ${CMAKE_CURRENT_LIST_DIR}/tariffsfile.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tariffsettings.h ${CMAKE_CURRENT_LIST_DIR}/tariffsettings.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tariffs.h ${CMAKE_CURRENT_LIST_DIR}/tariffs.cpp
    ${CMAKE_CURRENT_LIST_DIR}/billstartup.h ${CMAKE_CURRENT_LIST_DIR}/billstartup.cpp
  LIBS caldrimont_conductors caldrimont_billdb suite_core Qt6::Network)

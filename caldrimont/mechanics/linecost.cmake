suite_library(caldrimont_linecost
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/amountwords.h ${CMAKE_CURRENT_LIST_DIR}/amountwords.cpp
    ${CMAKE_CURRENT_LIST_DIR}/linecost.h ${CMAKE_CURRENT_LIST_DIR}/linecost.cpp
    ${CMAKE_CURRENT_LIST_DIR}/linecostbreakup.h ${CMAKE_CURRENT_LIST_DIR}/linecostbreakup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/linecostwindow.h ${CMAKE_CURRENT_LIST_DIR}/linecostwindow.cpp
  LIBS caldrimont_conductors suite_grid suite_ui)

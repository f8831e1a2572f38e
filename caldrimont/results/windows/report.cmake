# ... and its window.
suite_library(caldrimont_report_windows
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/reportwindow.h ${CMAKE_CURRENT_LIST_DIR}/reportwindow.cpp
  LIBS caldrimont_report_core caldrimont_state_windows suite_ui)

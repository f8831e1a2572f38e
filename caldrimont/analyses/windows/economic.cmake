# ... and their two windows.
suite_library(caldrimont_economic_windows
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/economicframe.h ${CMAKE_CURRENT_LIST_DIR}/economicframe.cpp
    ${CMAKE_CURRENT_LIST_DIR}/inputswindow.h ${CMAKE_CURRENT_LIST_DIR}/inputswindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/areaindexwindow.h ${CMAKE_CURRENT_LIST_DIR}/areaindexwindow.cpp
  LIBS caldrimont_economic_core caldrimont_conductors_windows caldrimont_state_windows suite_ui)

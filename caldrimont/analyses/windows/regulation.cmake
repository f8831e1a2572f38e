# ... and their windows.
suite_library(caldrimont_regulation_windows
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/regulationcontrols.h ${CMAKE_CURRENT_LIST_DIR}/regulationcontrols.cpp
    ${CMAKE_CURRENT_LIST_DIR}/regdropdiagram.h ${CMAKE_CURRENT_LIST_DIR}/regdropdiagram.cpp
    ${CMAKE_CURRENT_LIST_DIR}/regdropwindow.h ${CMAKE_CURRENT_LIST_DIR}/regdropwindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mwkmwindow.h ${CMAKE_CURRENT_LIST_DIR}/mwkmwindow.cpp
  LIBS caldrimont_regulation_core caldrimont_conductors_windows caldrimont_state_windows suite_exit suite_ui)

# The hub: its controls, start-up, options, usage log, disclaimer, timers and
# pointer feedback.
suite_library(wendrift_mainwindow
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/maincablewindow.h ${CMAKE_CURRENT_LIST_DIR}/maincablewindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/maincablebehaviour.cpp
  LIBS wendrift_state_windows suite_dialogs suite_ui suite_core)

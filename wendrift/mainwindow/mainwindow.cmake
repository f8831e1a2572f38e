# The pictures of the hub, drawn by code.
suite_library(wendrift_mainpictures
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/mainpictures.h ${CMAKE_CURRENT_LIST_DIR}/mainpictures.cpp
  LIBS suite_ui)

# The hub: its controls, start-up, options, usage log, disclaimer, timers and
# pointer feedback.
suite_library(wendrift_mainwindow
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/maincablewindow.h ${CMAKE_CURRENT_LIST_DIR}/maincablewindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/maincablebehaviour.cpp
  LIBS wendrift_mainpictures wendrift_state_windows suite_dialogs suite_ui suite_core)
# The pictures the hub starts with, drawn once during the build.
suite_kept_pictures(wendrift_mainwindow HEADER wendrift/mainwindow/mainpictures.h
  RECIPES wendrift::mainpictures::startPictures KEPT wendrift::mainpictures::keptStartPictures
  LIBS wendrift_mainpictures)

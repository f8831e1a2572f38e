# The hub's pictures, drawn by code.
suite_library(caldrimont_mainpictures
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/mainpictures.h ${CMAKE_CURRENT_LIST_DIR}/mainpictures.cpp
  LIBS suite_ui)

# The hub: its controls, start-up sequence, options and pointer feedback.
suite_library(caldrimont_mainwindow
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow.h ${CMAKE_CURRENT_LIST_DIR}/mainwindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainparts.h
    ${CMAKE_CURRENT_LIST_DIR}/mainstartup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainoptions.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainfeedback.cpp
  LIBS caldrimont_mainpictures caldrimont_billdb_core caldrimont_tariffs_core caldrimont_conductors_windows caldrimont_state_windows suite_dialogs suite_ui suite_core)
# The pictures the hub starts with, drawn once during the build.
suite_kept_pictures(caldrimont_mainwindow HEADER caldrimont/mainwindow/mainpictures.h
  RECIPES caldrimont::mainpictures::startPictures KEPT caldrimont::mainpictures::keptStartPictures
  LIBS caldrimont_mainpictures)
# The feature description that the readme viewer opens.
suite_program_data(caldrimont_mainwindow FILES ${CMAKE_CURRENT_LIST_DIR}/html/index.html DESTINATION html)

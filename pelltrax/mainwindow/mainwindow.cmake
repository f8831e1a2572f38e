# The hub: its controls, start-up sequence, options, launchers and pointer
# feedback.
suite_library(pelltrax_mainwindow
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow.h ${CMAKE_CURRENT_LIST_DIR}/mainwindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainstartup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainoptions.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainfeedback.cpp
  LIBS pelltrax_mainpictures pelltrax_parts_windows pelltrax_state_windows suite_dialogs suite_ui suite_core)
# The pictures the hub starts with, drawn once during the build.
suite_kept_pictures(pelltrax_mainwindow HEADER pelltrax/pictures/mainpictures.h
  RECIPES pelltrax::mainpictures::startPictures KEPT pelltrax::mainpictures::keptStartPictures
  LIBS pelltrax_mainpictures)
# The feature description that the readme viewer opens.
suite_program_data(pelltrax_mainwindow FILES ${CMAKE_CURRENT_LIST_DIR}/html/index.html DESTINATION PelltraxHTML)

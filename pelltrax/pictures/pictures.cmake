# The pictures of the program's windows, drawn by code.
suite_library(pelltrax_mainpictures
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/mainpictures.h ${CMAKE_CURRENT_LIST_DIR}/mainpictures.cpp
  LIBS suite_ui)

# The manual's topics and documents, and the figures its documents state
# (QtCore only).
suite_library(manualbrowser_manual_core CORE
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/manual.h ${CMAKE_CURRENT_LIST_DIR}/manual.cpp
    ${CMAKE_CURRENT_LIST_DIR}/figures.h ${CMAKE_CURRENT_LIST_DIR}/figures.cpp
  LIBS Qt6::Core)

# ... and the windows: the selection panel the report and chart windows
# share, the report window with its grid and the chart window.
suite_library(caldrimont_billanalysis_windows
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/billselectionpanel.h ${CMAKE_CURRENT_LIST_DIR}/billselectionpanel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/reportgridmodel.h ${CMAKE_CURRENT_LIST_DIR}/reportgridmodel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/billreportwindow.h ${CMAKE_CURRENT_LIST_DIR}/billreportwindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/billchartwindow.h ${CMAKE_CURRENT_LIST_DIR}/billchartwindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/chartlook.h
    ${CMAKE_CURRENT_LIST_DIR}/chart2dgraph.h ${CMAKE_CURRENT_LIST_DIR}/chart3dgraph.h
    ${CMAKE_CURRENT_LIST_DIR}/chart3dview.h ${CMAKE_CURRENT_LIST_DIR}/chart3dview.cpp
  LIBS caldrimont_billanalysis_core caldrimont_tariffs_core caldrimont_state_windows suite_ui)

# The 2-D graph module, loaded with the chart window: Qt Charts and the
# OpenGL libraries it needs stay out of the start.
suite_module(caldrimont_chart2d FOR caldrimont_billanalysis_windows
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/chartlook.h ${CMAKE_CURRENT_LIST_DIR}/chart2dgraph.h
    ${CMAKE_CURRENT_LIST_DIR}/chart2dgraph.cpp
  LIBS Qt6::Charts Qt6::Widgets)

# The 3-D graph module, loaded with the first 3-D chart: Qt Data
# Visualization and the Qt Quick libraries it needs stay out of the start.
suite_module(caldrimont_chart3d FOR caldrimont_billanalysis_windows
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/chartlook.h ${CMAKE_CURRENT_LIST_DIR}/chart3dgraph.h
    ${CMAKE_CURRENT_LIST_DIR}/chart3dgraph.cpp
  LIBS Qt6::DataVisualization Qt6::Widgets)

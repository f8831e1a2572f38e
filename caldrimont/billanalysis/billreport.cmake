# The bill report and charts: the choice of period, fields and meters and the
# bills it reads, the two report modes, sorting, the report files and the
# chart builders ...
suite_library(caldrimont_billanalysis_core CORE
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/billselection.h ${CMAKE_CURRENT_LIST_DIR}/billselection.cpp
    ${CMAKE_CURRENT_LIST_DIR}/billreport.h ${CMAKE_CURRENT_LIST_DIR}/billreport.cpp
    ${CMAKE_CURRENT_LIST_DIR}/billchart.h ${CMAKE_CURRENT_LIST_DIR}/billchart.cpp
    ${CMAKE_CURRENT_LIST_DIR}/chartappearance.h ${CMAKE_CURRENT_LIST_DIR}/chartappearance.cpp
  LIBS caldrimont_billstartup_core caldrimont_billdb_core suite_core Qt6::Sql)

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

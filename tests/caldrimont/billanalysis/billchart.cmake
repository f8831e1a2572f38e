# The chart builders on bills of an ODBC data source, without a window.
suite_test(tst_billchart SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_billchart.cpp
  LIBS caldrimont_billanalysis_core caldrimont_teststate)
target_compile_definitions(tst_billchart PRIVATE SUITE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
# The chart window as the user works it.
suite_test(tst_billchartwindow SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_billchartwindow.cpp
  LIBS caldrimont_billanalysis_windows caldrimont_billdb_core caldrimont_testcase Qt6::Charts)
target_compile_definitions(tst_billchartwindow PRIVATE SUITE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
# The 3-D kinds, which draw through OpenGL: on a virtual X display.
suite_test(tst_billchart3d XVFB SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_billchart3d.cpp
  LIBS caldrimont_billanalysis_windows caldrimont_billdb_core caldrimont_testcase Qt6::Charts Qt6::DataVisualization)
target_compile_definitions(tst_billchart3d PRIVATE SUITE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
# Under the sanitizers, Qt Data Visualization now and then leaves one object
# of Qt's own behind at the end of a 3-D chart; its stack ends inside Qt, so
# no suppression can name it. This test alone runs without leak checks.
if(SUITE_SANITIZE)
  set_property(TEST tst_billchart3d APPEND PROPERTY ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
endif()

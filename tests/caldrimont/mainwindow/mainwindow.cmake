suite_test(tst_mainwindow SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_mainwindow.cpp LIBS caldrimont_mainwindow)
target_compile_definitions(tst_mainwindow PRIVATE SUITE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")

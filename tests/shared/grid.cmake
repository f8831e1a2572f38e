suite_test(tst_flexgrid SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_flexgrid.cpp LIBS suite_grid)
suite_test(tst_gridmenu SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_gridmenu.cpp LIBS suite_grid)

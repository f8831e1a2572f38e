suite_test(tst_curvedata SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_curvedata.cpp LIBS caldrimont_curves_core suite_testsupport)
suite_test(tst_curves SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_curves.cpp
  LIBS caldrimont_curves_windows caldrimont_conductors_core suite_testsupport_ui)

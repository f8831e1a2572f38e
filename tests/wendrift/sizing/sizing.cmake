# The cable choice: checks, derating, selections, parameters, grid texts,
# the cable file and the report (core only) ...
suite_test(tst_cablechoice SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_cablechoice.cpp LIBS wendrift_sizing_core)
# ... and the window: boxes, Test Data, Execute, answers, grid and files.
suite_test(tst_inputsection SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_inputsection.cpp
  LIBS wendrift_sizing_windows wendrift_testcase)
# The cable properties: the table, its report and its file (core only) ...
suite_test(tst_cableproperties SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_cableproperties.cpp LIBS wendrift_sizing_core)
# ... and their window.
suite_test(tst_propertiescable SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_propertiescable.cpp
  LIBS wendrift_sizing_windows wendrift_testcase)

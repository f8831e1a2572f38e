# The cable choice: checks, derating, selections, parameters, grid texts,
# the cable file and the report (core only) ...
suite_test(tst_cablechoice SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_cablechoice.cpp LIBS wendrift_sizing_core)
# ... and the window: boxes, Test Data, Execute, answers, grid and files.
suite_test(tst_inputsection SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_inputsection.cpp
  LIBS wendrift_sizing_windows wendrift_testcase)

# The regulation of parallel cables: the checks, the path constants, both
# solvers and the equivalent path; the results table, the regulation file and
# the report ...
suite_library(wendrift_regulation_core CORE
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/regulationcalc.h ${CMAKE_CURRENT_LIST_DIR}/regulationcalc.cpp
    ${CMAKE_CURRENT_LIST_DIR}/regulationfiles.h ${CMAKE_CURRENT_LIST_DIR}/regulationfiles.cpp
  LIBS wendrift_sizing_core wendrift_state_core suite_core Qt6::Core)
# ... and the window that gathers the inputs, shows the results and keeps
# the files.
suite_library(wendrift_regulation_windows
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/vdropregulwindow.h ${CMAKE_CURRENT_LIST_DIR}/vdropregulwindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/vdropregulfiles.cpp
  LIBS wendrift_regulation_core wendrift_cablecodes_windows wendrift_state_windows suite_grid suite_ui)

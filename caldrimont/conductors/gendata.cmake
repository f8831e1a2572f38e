# The conductor data setup (kind, source, constants, spacings), the conductor
# table editor with the user's data files and the data-file editor; the
# checks and file formats in plain files, with their two windows.
suite_library(caldrimont_gendata
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/editorstate.h ${CMAKE_CURRENT_LIST_DIR}/editorstate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/gendatacalc.h ${CMAKE_CURRENT_LIST_DIR}/gendatacalc.cpp
    ${CMAKE_CURRENT_LIST_DIR}/addcondcalc.h ${CMAKE_CURRENT_LIST_DIR}/addcondcalc.cpp
    ${CMAKE_CURRENT_LIST_DIR}/conductorfile.h ${CMAKE_CURRENT_LIST_DIR}/conductorfile.cpp
    ${CMAKE_CURRENT_LIST_DIR}/datafileeditor.h ${CMAKE_CURRENT_LIST_DIR}/datafileeditor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/gendata.h ${CMAKE_CURRENT_LIST_DIR}/gendata.cpp
    ${CMAKE_CURRENT_LIST_DIR}/addcond.h ${CMAKE_CURRENT_LIST_DIR}/addcond.cpp
  LIBS caldrimont_conductors suite_grid suite_ui)

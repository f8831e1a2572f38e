# The conductor data setup (kind, source, constants, spacings) and the
# conductor table editor with the user's data files and the data-file
# editor: the checks, the editor's calculations, its state and the file
# formats ...
suite_library(caldrimont_gendata_core CORE
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/editorstate.h ${CMAKE_CURRENT_LIST_DIR}/editorstate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/gendatachecks.h ${CMAKE_CURRENT_LIST_DIR}/gendatachecks.cpp
    ${CMAKE_CURRENT_LIST_DIR}/conductoredit.h ${CMAKE_CURRENT_LIST_DIR}/conductoredit.cpp
    ${CMAKE_CURRENT_LIST_DIR}/conductorfile.h ${CMAKE_CURRENT_LIST_DIR}/conductorfile.cpp
    ${CMAKE_CURRENT_LIST_DIR}/datafileeditor.h ${CMAKE_CURRENT_LIST_DIR}/datafileeditor.cpp
  LIBS caldrimont_state_core suite_core)

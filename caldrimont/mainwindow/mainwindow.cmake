# The hub's pictures, drawn by code.
suite_library(caldrimont_mainpictures
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/mainpictures.h ${CMAKE_CURRENT_LIST_DIR}/mainpictures.cpp
  LIBS suite_ui)
# The pictures the hub starts with, drawn once during the build and kept in
# the program as their pixels.
add_executable(caldrimont_picturegen ${CMAKE_CURRENT_LIST_DIR}/picturegen.cpp)
target_compile_options(caldrimont_picturegen PRIVATE ${SUITE_WARNINGS})
target_link_libraries(caldrimont_picturegen PRIVATE caldrimont_mainpictures)
set(caldrimont_kept "${CMAKE_CURRENT_BINARY_DIR}/caldrimont_keptpictures.cpp")
add_custom_command(OUTPUT "${caldrimont_kept}"
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:caldrimont_picturegen> "${caldrimont_kept}"
  DEPENDS caldrimont_picturegen
  COMMENT "Drawing the pictures Caldrimont starts with")
set_source_files_properties("${caldrimont_kept}" PROPERTIES COMPILE_OPTIONS -Wno-overlength-strings)

# The hub: its controls, start-up sequence, options and pointer feedback.
suite_library(caldrimont_mainwindow
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow.h ${CMAKE_CURRENT_LIST_DIR}/mainwindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainparts.h
    ${CMAKE_CURRENT_LIST_DIR}/mainstartup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainoptions.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainfeedback.cpp
    ${CMAKE_CURRENT_LIST_DIR}/startpictures.cpp "${caldrimont_kept}"
  LIBS caldrimont_mainpictures caldrimont_billdb_core caldrimont_tariffs_core caldrimont_conductors_windows caldrimont_state_windows suite_dialogs suite_ui suite_core)
# The feature description that the readme viewer opens.
suite_program_data(caldrimont_mainwindow FILES ${CMAKE_CURRENT_LIST_DIR}/html/index.html DESTINATION html)

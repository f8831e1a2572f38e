# The factor definitions: their pictures, drawn here, and the window that
# scrolls through them.
suite_library(pelltrax_factors_pictures
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/definitionpictures.h ${CMAKE_CURRENT_LIST_DIR}/definitionpictures.cpp
  LIBS suite_ui)
suite_library(pelltrax_factors_windows
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/factorswindow.h ${CMAKE_CURRENT_LIST_DIR}/factorswindow.cpp
  LIBS pelltrax_factors_pictures pelltrax_mainpictures pelltrax_parts_windows pelltrax_state_windows suite_ui)

# The seven definition pictures are written into "Definitions" in the
# program folder by the build.
add_executable(pelltrax_makedefinitions ${CMAKE_CURRENT_LIST_DIR}/makedefinitions.cpp)
target_link_libraries(pelltrax_makedefinitions PRIVATE pelltrax_factors_pictures suite_ui)
set(_definitions "${SUITE_PROGRAM_DIR}/Definitions")
add_custom_command(OUTPUT "${_definitions}/FormFactor.bmp"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${_definitions}"
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:pelltrax_makedefinitions> "${_definitions}"
  DEPENDS pelltrax_makedefinitions VERBATIM)
add_custom_target(pelltrax_definitions ALL DEPENDS "${_definitions}/FormFactor.bmp")
add_dependencies(pelltrax_factors_windows pelltrax_definitions)

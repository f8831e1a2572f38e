# One wrapper per kind of target, so each folder's CMakeLists.txt stays short.

set(SUITE_WARNINGS -Wall -Wextra -Wpedantic -Wno-unused-parameter)

# suite_library(<name> [CORE] [SOURCES ...] [LIBS ...])
# Without SOURCES, every .cpp/.h of the calling folder is taken.
#
# A CORE library holds calculations, data and file formats. It links only Qt
# Core, Qt Sql and other core libraries, so that a calculation and its test
# never pull in a window; a widget header is not on its include path and a
# header of the window layer refuses to compile in it (SUITE_CORE_LIBRARY).
function(suite_library name)
  cmake_parse_arguments(ARG "CORE" "" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_SOURCES)
    file(GLOB ARG_SOURCES CONFIGURE_DEPENDS
      "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h"
      "${CMAKE_CURRENT_SOURCE_DIR}/*.qrc")
  endif()
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_compile_options(${name} PRIVATE ${SUITE_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  if(ARG_CORE)
    set_target_properties(${name} PROPERTIES SUITE_CORE ON)
    target_compile_definitions(${name} PRIVATE SUITE_CORE_LIBRARY)
    # The libraries named may be declared further on: check once all are.
    cmake_language(EVAL CODE "
      cmake_language(DEFER DIRECTORY [[${PROJECT_SOURCE_DIR}]]
        CALL _suite_check_core_links [[${name}]] ${ARG_LIBS})")
  endif()
  # A program links every library of its own tree.
  string(REGEX MATCH "^[a-z]+" program "${name}")
  set_property(GLOBAL APPEND PROPERTY SUITE_LIBS_${program} ${name})
endfunction()

function(_suite_check_core_links name)
  foreach(lib IN LISTS ARGN)
    if(lib STREQUAL "Qt6::Core" OR lib STREQUAL "Qt6::Sql")
      continue()
    endif()
    set(core OFF)
    if(TARGET ${lib})
      get_target_property(core ${lib} SUITE_CORE)
    endif()
    if(NOT core)
      message(FATAL_ERROR "The core library ${name} links ${lib}, which is not a core library: "
                          "calculations and file formats must not depend on windows.")
    endif()
  endforeach()
endfunction()

# Includes every <topic>.cmake of the calling folder; each defines the
# libraries or tests of one topic, so topics of one folder stay apart.
macro(suite_include_topics)
  file(GLOB _topics CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cmake")
  list(SORT _topics)
  foreach(_topic IN LISTS _topics)
    include("${_topic}")
  endforeach()
endmacro()

# suite_program(<target> OUTPUT <file name> SOURCES ... LIBS ...)
function(suite_program target)
  cmake_parse_arguments(ARG "" "OUTPUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  target_compile_options(${target} PRIVATE ${SUITE_WARNINGS})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS})
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME "${ARG_OUTPUT}"
    RUNTIME_OUTPUT_DIRECTORY "${SUITE_PROGRAM_DIR}")
endfunction()

# suite_module(<name> FOR <library> SOURCES ... LIBS ...)
# A module in the program folder, which <library> loads only when it is first
# needed (suite::moduleEntry), so that the libraries it links stay out of
# every start. Built whenever <library> is.
function(suite_module name)
  cmake_parse_arguments(ARG "" "FOR" "SOURCES;LIBS" ${ARGN})
  add_library(${name} MODULE ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}")
  target_compile_options(${name} PRIVATE ${SUITE_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY "${SUITE_PROGRAM_DIR}")
  add_dependencies(${ARG_FOR} ${name})
endfunction()

# suite_kept_pictures(<library> HEADER <header> RECIPES <function> KEPT <function> LIBS ...)
# Pictures drawn during the build and kept in <library> as their pixels
# (suite::controls::writeKeptPictures): a generator linking LIBS draws the
# recipes that RECIPES returns (declared in HEADER) under the offscreen
# platform and writes the definition of KEPT.
function(suite_kept_pictures library)
  cmake_parse_arguments(ARG "" "HEADER;RECIPES;KEPT" "LIBS" ${ARGN})
  set(main "${CMAKE_CURRENT_BINARY_DIR}/${library}_picturegen.cpp")
  file(CONFIGURE OUTPUT "${main}" CONTENT "#include \"${ARG_HEADER}\"

int main(int argc, char *argv[])
{
    return suite::controls::writeKeptPictures(argc, argv, \"${ARG_KEPT}\", ${ARG_RECIPES});
}
")
  add_executable(${library}_picturegen "${main}")
  target_link_libraries(${library}_picturegen PRIVATE ${ARG_LIBS})
  set(kept "${CMAKE_CURRENT_BINARY_DIR}/${library}_keptpictures.cpp")
  add_custom_command(OUTPUT "${kept}"
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:${library}_picturegen> "${kept}"
    DEPENDS ${library}_picturegen
    COMMENT "Drawing the pictures kept in ${library}")
  set_source_files_properties("${kept}" PROPERTIES COMPILE_OPTIONS -Wno-overlength-strings)
  target_sources(${library} PRIVATE "${kept}")
endfunction()

# suite_program_data(<target> FILES ... [DESTINATION <sub folder>])
# Copies data files that a program reads into the program folder.
function(suite_program_data target)
  cmake_parse_arguments(ARG "" "DESTINATION" "FILES" ${ARGN})
  set(dest "${SUITE_PROGRAM_DIR}")
  if(ARG_DESTINATION)
    set(dest "${SUITE_PROGRAM_DIR}/${ARG_DESTINATION}")
  endif()
  foreach(f IN LISTS ARG_FILES)
    get_filename_component(fname "${f}" NAME)
    get_filename_component(fabs "${f}" ABSOLUTE)
    add_custom_command(OUTPUT "${dest}/${fname}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${dest}"
      COMMAND ${CMAKE_COMMAND} -E copy_if_different "${fabs}" "${dest}/${fname}"
      DEPENDS "${fabs}" VERBATIM)
    list(APPEND outs "${dest}/${fname}")
  endforeach()
  string(MAKE_C_IDENTIFIER "${target}_${ARG_DESTINATION}_data" data_target)
  add_custom_target(${data_target} ALL DEPENDS ${outs})
  add_dependencies(${target} ${data_target})
endfunction()

# suite_test(<name> SOURCES ... LIBS ... [TIMEOUT s])
# Every test runs headless, with its own HOME and settings, and knows where the
# shared fixtures and the built programs are.
function(suite_test name)
  # XVFB: the test draws through OpenGL, which the offscreen platform cannot;
  # it runs on a virtual X display of its own instead.
  # WM: the test checks window frames and places, which only a window manager
  # gives: it runs on a virtual X display under openbox (tests/support/withwm).
  # SCREENS: with WM, the screen sizes to run it on (800x600 ...), one test
  # <name>_<size> each; a large screen when none is given.
  cmake_parse_arguments(ARG "XVFB;WM" "TIMEOUT" "SOURCES;LIBS;SCREENS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  # Sanitized code runs several times slower.
  if(SUITE_SANITIZE)
    math(EXPR ARG_TIMEOUT "${ARG_TIMEOUT} * 4")
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${SUITE_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} suite_testsupport Qt6::Test)
  target_compile_definitions(${name} PRIVATE
    SUITE_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures"
    SUITE_PROGRAM_DIR="${SUITE_PROGRAM_DIR}")
  set(platform offscreen)
  set(tests ${name})
  if(ARG_WM)
    set(platform xcb)
    if(ARG_SCREENS)
      set(tests)
      foreach(screen IN LISTS ARG_SCREENS)
        add_test(NAME ${name}_${screen} COMMAND xvfb-run -a -s "-screen 0 ${screen}x24"
                 "${PROJECT_SOURCE_DIR}/tests/support/withwm" $<TARGET_FILE:${name}>)
        list(APPEND tests ${name}_${screen})
      endforeach()
    else()
      add_test(NAME ${name} COMMAND xvfb-run -a -s "-screen 0 1600x1200x24"
               "${PROJECT_SOURCE_DIR}/tests/support/withwm" $<TARGET_FILE:${name}>)
    endif()
  elseif(ARG_XVFB)
    set(platform xcb)
    add_test(NAME ${name} COMMAND xvfb-run -a -s "-screen 0 1600x1200x24" $<TARGET_FILE:${name}>)
  else()
    add_test(NAME ${name} COMMAND ${name})
  endif()
  foreach(test IN LISTS tests)
    set(home "${CMAKE_BINARY_DIR}/testhome/${test}")
    set_tests_properties(${test} PROPERTIES
      TIMEOUT ${ARG_TIMEOUT}
      ENVIRONMENT "QT_QPA_PLATFORM=${platform};HOME=${home};XDG_CONFIG_HOME=${home}/.config;XDG_DATA_HOME=${home}/.local/share;ODBCINI=${home}/.odbc.ini;ODBCSYSINI=${home};QT_LOGGING_RULES=qt.qpa.*=false")
    file(MAKE_DIRECTORY "${home}")
  endforeach()
  # A window manager places and frames a window in its own time: on a machine
  # busy with other tests a frame is read before it has settled. These tests
  # run alone.
  if(ARG_WM)
    set_tests_properties(${tests} PROPERTIES RUN_SERIAL TRUE)
  endif()
endfunction()

# Adds each listed sub folder that has a CMakeLists.txt of its own.
macro(suite_subdirectories)
  foreach(sub ${ARGN})
    if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${sub}/CMakeLists.txt")
      add_subdirectory(${sub})
    endif()
  endforeach()
endmacro()

# Checked builds, each in a build folder of its own.
# SUITE_SANITIZE: the whole suite with the address and undefined-behaviour
# sanitizers; undefined behaviour stops the program at its first report.
# SUITE_FUZZ: clang with libFuzzer for the readers' fuzz harnesses in
# tests/fuzz (build the target suite_fuzz); everything they link is
# instrumented too.
option(SUITE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(SUITE_FUZZ "Build the libFuzzer harnesses of the file readers (clang)" OFF)
set(SUITE_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
if(SUITE_SANITIZE OR SUITE_FUZZ)
  add_compile_options(${SUITE_SANITIZER_FLAGS})
  add_link_options(${SUITE_SANITIZER_FLAGS})
endif()
if(SUITE_SANITIZE)
  # The ODBC driver manager is loaded with the program rather than with Qt's
  # SQL plugin, which is unloaded before the leak check: what the manager
  # still holds at the end stays reachable instead of showing up as leaks
  # from an unknown module.
  add_link_options("LINKER:--push-state,--no-as-needed" -l:libodbc.so.2 -l:libodbcinst.so.2 "LINKER:--pop-state")
endif()
if(SUITE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "SUITE_FUZZ needs clang (-DCMAKE_CXX_COMPILER=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

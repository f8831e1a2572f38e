# The note in front of the power-balance workbook, and the opener that
# starts the spreadsheet program with it.
suite_library(pelltrax_balance_windows
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/powerbalancewindow.h ${CMAKE_CURRENT_LIST_DIR}/powerbalancewindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/workbookopener.h ${CMAKE_CURRENT_LIST_DIR}/workbookopener.cpp
  LIBS pelltrax_mainpictures pelltrax_parts_windows pelltrax_state_windows suite_ui)

# The workbook: its source is the flat spreadsheet beside this file; LibreOffice
# turns it into "Power Balance.xls" in the program folder. Without LibreOffice
# (tools/setup installs it) the build says so and leaves the workbook out.
find_program(SUITE_SOFFICE NAMES soffice libreoffice)
set(_workbook_source "${CMAKE_CURRENT_LIST_DIR}/powerbalance.fods")
set(_workbook "${SUITE_PROGRAM_DIR}/Power Balance.xls")
if(SUITE_SOFFICE)
  set(_convert_dir "${CMAKE_CURRENT_BINARY_DIR}/workbook")
  add_custom_command(OUTPUT "${_workbook}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${_convert_dir}"
    COMMAND "${SUITE_SOFFICE}" "-env:UserInstallation=file://${CMAKE_CURRENT_BINARY_DIR}/soffice-profile"
            --headless --convert-to xls --outdir "${_convert_dir}" "${_workbook_source}"
    COMMAND ${CMAKE_COMMAND} -E copy "${_convert_dir}/powerbalance.xls" "${_workbook}"
    DEPENDS "${_workbook_source}" VERBATIM)
  add_custom_target(pelltrax_balance_workbook ALL DEPENDS "${_workbook}")
  add_dependencies(pelltrax_balance_windows pelltrax_balance_workbook)
  # The built workbook computes the next standard rating of its sample loads.
  add_test(NAME pelltrax_workbook_sample
    COMMAND ${CMAKE_COMMAND} -DSOFFICE=${SUITE_SOFFICE} -DWORKBOOK=${_workbook}
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/workbook-check -P ${CMAKE_CURRENT_LIST_DIR}/ci/checkworkbook.cmake)
else()
  message(STATUS "LibreOffice not found: \"Power Balance.xls\" is not built")
endif()

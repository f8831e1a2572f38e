suite_test(tst_numtext SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_numtext.cpp LIBS suite_core)
suite_test(tst_textfile SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_textfile.cpp LIBS suite_core)
suite_test(tst_dates SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_dates.cpp LIBS suite_core)
suite_test(tst_usagelog SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_usagelog.cpp LIBS suite_core)

# A helper that saves a file in a loop, and the test that kills it mid-save.
add_executable(savekill_helper ${CMAKE_CURRENT_LIST_DIR}/savekill_helper.cpp ${CMAKE_CURRENT_LIST_DIR}/savekill.h)
target_compile_options(savekill_helper PRIVATE ${SUITE_WARNINGS})
target_link_libraries(savekill_helper PRIVATE suite_core)
suite_test(tst_savekill SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_savekill.cpp ${CMAKE_CURRENT_LIST_DIR}/savekill.h
  LIBS Qt6::Core)
target_compile_definitions(tst_savekill PRIVATE SUITE_SAVEKILL_HELPER="$<TARGET_FILE:savekill_helper>")
add_dependencies(tst_savekill savekill_helper)
suite_test(tst_passwordkey SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_passwordkey.cpp LIBS suite_core)

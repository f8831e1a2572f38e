suite_test(tst_dialogs_session SOURCES ${CMAKE_CURRENT_LIST_DIR}/dialogs_session.cpp LIBS suite_dialogs)
suite_test(tst_dialogs_prginfo SOURCES ${CMAKE_CURRENT_LIST_DIR}/dialogs_prginfo.cpp LIBS suite_dialogs)
suite_test(tst_dialogs_readme SOURCES ${CMAKE_CURRENT_LIST_DIR}/dialogs_readme.cpp LIBS suite_dialogs)
target_compile_definitions(tst_dialogs_readme PRIVATE SUITE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")

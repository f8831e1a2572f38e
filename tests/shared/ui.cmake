suite_test(tst_prompt SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_prompt.cpp LIBS suite_ui)
suite_test(tst_application SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_application.cpp LIBS suite_ui)
# The four programs start headless and end cleanly when asked to.
suite_test(tst_programs SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_programs.cpp LIBS suite_core TIMEOUT 180)
add_dependencies(tst_programs caldrimont_app pelltrax_app wendrift_app manualbrowser_app)
suite_test(tst_registry SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_registry.cpp LIBS suite_testsupport_ui suite_ui)

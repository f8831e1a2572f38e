# The topics, the documents and their pages, the figure table (core only).
suite_test(tst_manual SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_manual.cpp LIBS manualbrowser_manual_core)

# The browser window, its selection rules, the embedded documents and the
# viewer.
suite_test(tst_kavroacrobs SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_kavroacrobs.cpp
  LIBS manualbrowser_testcase Qt6::Pdf Qt6::PdfWidgets)
# The viewer on a real screen, under a window manager.
suite_test(tst_kavro_onscreen WM SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_kavro_onscreen.cpp
  LIBS manualbrowser_testcase Qt6::Pdf Qt6::PdfWidgets)

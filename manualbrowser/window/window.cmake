# The browser window with its document tiles, the viewer a document opens in,
# and the program's window registry.
suite_library(manualbrowser_window_windows
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/program.h ${CMAKE_CURRENT_LIST_DIR}/program.cpp
    ${CMAKE_CURRENT_LIST_DIR}/kavroacrobswindow.h ${CMAKE_CURRENT_LIST_DIR}/kavroacrobswindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/documentviewerwindow.h ${CMAKE_CURRENT_LIST_DIR}/documentviewerwindow.cpp
  LIBS manualbrowser_documents_core manualbrowser_manual_core suite_ui Qt6::PdfWidgets Qt6::Pdf)

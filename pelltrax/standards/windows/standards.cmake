# ... and the window that shows them.
suite_library(pelltrax_standards_windows
  SOURCES stdsizeimpwindow.h stdsizeimpwindow.cpp
  LIBS pelltrax_standards_core pelltrax_mainpictures pelltrax_parts_windows pelltrax_state_windows suite_dialogs suite_grid suite_ui)

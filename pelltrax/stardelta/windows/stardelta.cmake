# ... and the window with both networks, both conversions and the drawing.
suite_library(pelltrax_stardelta_windows
  SOURCES stardeltawindow.h stardeltawindow.cpp
  LIBS pelltrax_stardelta_core pelltrax_mainpictures pelltrax_parts_windows pelltrax_state_windows suite_dialogs suite_ui)

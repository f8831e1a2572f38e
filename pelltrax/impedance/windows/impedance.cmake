# ... and the window that gathers the readings and shows the results.
suite_library(pelltrax_impedance_windows
  SOURCES percentzwindow.h percentzwindow.cpp
  LIBS pelltrax_impedance_core pelltrax_parts_windows pelltrax_state_windows suite_dialogs suite_grid suite_ui)

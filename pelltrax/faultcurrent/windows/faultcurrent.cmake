# ... and the window that gathers the five values and shows the current.
suite_library(pelltrax_faultcurrent_windows
  SOURCES symmetricalcurwindow.h symmetricalcurwindow.cpp
  LIBS pelltrax_faultcurrent_core pelltrax_mainpictures pelltrax_parts_windows pelltrax_state_windows suite_dialogs suite_ui)

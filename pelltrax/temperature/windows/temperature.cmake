# ... and the window that gathers the readings and shows the result.
suite_library(pelltrax_temperature_windows
  SOURCES windingtemperwindow.h windingtemperwindow.cpp
  LIBS pelltrax_temperature_core pelltrax_mainpictures pelltrax_parts_windows pelltrax_state_windows suite_dialogs suite_ui)

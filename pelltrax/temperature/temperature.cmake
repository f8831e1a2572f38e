# The winding temperature by the resistance method: the checks and the hot
# winding temperature with its rise ...
suite_library(pelltrax_temperature_core CORE
  SOURCES windingtemperature.h windingtemperature.cpp
  LIBS suite_core Qt6::Core)

# ... and the window that gathers the readings and shows the result.
suite_library(pelltrax_temperature_windows
  SOURCES windingtemperwindow.h windingtemperwindow.cpp
  LIBS pelltrax_temperature_core pelltrax_mainwindow pelltrax_parts_windows pelltrax_state_windows suite_dialogs suite_ui)

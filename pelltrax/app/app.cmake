# The program's wiring: every window in the registry.
suite_library(pelltrax_wiring
  SOURCES programwiring.h programwiring.cpp
  LIBS pelltrax_mainwindow pelltrax_impedance_windows pelltrax_standards_windows pelltrax_faultcurrent_windows pelltrax_temperature_windows pelltrax_stardelta_windows pelltrax_state_windows suite_dialogs suite_ui)

# The program's wiring: every window in the registry.
suite_library(wendrift_wiring
  SOURCES programwiring.h programwiring.cpp
  LIBS wendrift_mainwindow wendrift_sizing_windows wendrift_costing_windows wendrift_regulation_windows wendrift_cablecodes_windows wendrift_state_windows suite_dialogs suite_ui)

# The program's wiring: every window in the registry, the hub's links.
suite_library(caldrimont_wiring
  SOURCES programwiring.h programwiring.cpp
  LIBS caldrimont_mainwindow caldrimont_economic caldrimont_regulation caldrimont_curves
       caldrimont_gendata_windows caldrimont_results caldrimont_report caldrimont_sag caldrimont_linecost
       caldrimont_tariffs caldrimont_billdb caldrimont_billanalysis_startup
       caldrimont_state_windows suite_dialogs suite_ui)

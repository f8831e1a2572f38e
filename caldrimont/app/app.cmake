# The program's wiring: every window in the registry, the hub's links.
suite_library(caldrimont_wiring
  SOURCES programwiring.h programwiring.cpp
  LIBS caldrimont_mainwindow caldrimont_economic caldrimont_regulation caldrimont_curves
       caldrimont_gendata caldrimont_results caldrimont_report caldrimont_sag caldrimont_linecost
       caldrimont_tariffs_windows caldrimont_ratesinfo_windows caldrimont_electricbill_windows caldrimont_billdb_core caldrimont_billstartup_core
       caldrimont_state_windows suite_dialogs suite_ui)

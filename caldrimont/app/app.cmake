# The program's wiring: every window in the registry, the hub's links.
suite_library(caldrimont_wiring
  SOURCES programwiring.h programwiring.cpp
  LIBS caldrimont_mainwindow caldrimont_economic_windows caldrimont_regulation_windows caldrimont_curves_windows
       caldrimont_gendata_windows caldrimont_results_windows caldrimont_report_windows caldrimont_sag_windows
       caldrimont_linecost_windows caldrimont_tariffs_windows caldrimont_ratesinfo_windows
       caldrimont_electricbill_windows caldrimont_billdb_core caldrimont_billstartup_core caldrimont_billanalysis_windows
       caldrimont_state_windows suite_dialogs suite_ui)

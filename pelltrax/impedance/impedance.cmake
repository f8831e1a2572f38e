# Percentage impedance and losses from the readings of a transformer's
# resistance and short-circuit tests: checks, calculation and the texts of the
# results grid, the results file and the calculation sheet ...
suite_library(pelltrax_impedance_core CORE
  SOURCES impedance.h impedance.cpp impedanceoutputs.h impedanceoutputs.cpp
  LIBS suite_core Qt6::Core)

# ... and the window that gathers the readings and shows the results.
suite_library(pelltrax_impedance_windows
  SOURCES percentzwindow.h percentzwindow.cpp
  LIBS pelltrax_impedance_core pelltrax_parts_windows pelltrax_state_windows suite_dialogs suite_grid suite_ui)

# The symmetrical short-circuit current of a two-winding transformer fed from
# a supply system: the voltage band, the checks and the currents ...
suite_library(pelltrax_faultcurrent_core CORE
  SOURCES shortcircuit.h shortcircuit.cpp
  LIBS pelltrax_state_core suite_core Qt6::Core)

# ... and the window that gathers the five values and shows the current.
suite_library(pelltrax_faultcurrent_windows
  SOURCES symmetricalcurwindow.h symmetricalcurwindow.cpp
  LIBS pelltrax_faultcurrent_core pelltrax_mainwindow pelltrax_parts_windows pelltrax_state_windows suite_dialogs suite_ui)

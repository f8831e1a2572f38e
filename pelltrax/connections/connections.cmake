# The sixteen standard vector groups of two-winding transformers ...
suite_library(pelltrax_connections_core CORE
  SOURCES vectorgroups.h vectorgroups.cpp
  LIBS suite_core Qt6::Core)

# ... and the window that lists them and draws the one chosen.
suite_library(pelltrax_connections_windows
  SOURCES connectionswindow.h connectionswindow.cpp vectordiagram.h vectordiagram.cpp
  LIBS pelltrax_connections_core pelltrax_mainwindow pelltrax_parts_windows pelltrax_state_windows suite_ui)

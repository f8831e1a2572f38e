# ... and the window that lists them and draws the one chosen.
suite_library(pelltrax_connections_windows
  SOURCES connectionswindow.h connectionswindow.cpp vectordiagram.h vectordiagram.cpp
  LIBS pelltrax_connections_core pelltrax_mainpictures pelltrax_parts_windows pelltrax_state_windows suite_ui)

# The cable-code window, shown beside every window whose boxes ask for a
# cable code.
suite_library(wendrift_cablecodes_windows
  SOURCES cablelistwindow.h cablelistwindow.cpp
  LIBS wendrift_state_core suite_ui)

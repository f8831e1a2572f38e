# The star-delta conversion of three impedances and the phasor diagram of the
# input side ...
suite_library(pelltrax_stardelta_core CORE
  SOURCES stardelta.h stardelta.cpp phasordiagram.h phasordiagram.cpp
  LIBS suite_core Qt6::Core)

# ... and the window with both networks, both conversions and the drawing.
suite_library(pelltrax_stardelta_windows
  SOURCES stardeltawindow.h stardeltawindow.cpp
  LIBS pelltrax_stardelta_core pelltrax_mainwindow pelltrax_parts_windows pelltrax_state_windows suite_dialogs suite_ui)

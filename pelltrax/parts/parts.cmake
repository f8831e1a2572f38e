# What the windows of Pelltrax build alike: the frame of a work window,
# pictures and picture buttons, the green title, the buttons that change
# colour under the pointer, and the status bar.
suite_library(pelltrax_parts_windows
  SOURCES windowparts.h windowparts.cpp statusbar.h statusbar.cpp
  LIBS pelltrax_state_windows suite_ui)

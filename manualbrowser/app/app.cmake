# The program's wiring: every window in the registry.
suite_library(manualbrowser_wiring
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/programwiring.h ${CMAKE_CURRENT_LIST_DIR}/programwiring.cpp
  LIBS manualbrowser_window_windows suite_ui)

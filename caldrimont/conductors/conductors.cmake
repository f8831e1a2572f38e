# The common tables and the conductor sets, built-in and calculated ...
suite_library(caldrimont_conductors_core CORE
  SOURCES modulekavro.h conductordata.h conductordata.cpp
  LIBS caldrimont_state_core suite_core)

# ... and the list window of the active set.
suite_library(caldrimont_conductors_windows
  SOURCES acsrlist.h acsrlistwindow.h acsrlistwindow.cpp
  LIBS caldrimont_conductors_core caldrimont_state_windows suite_ui suite_core)

# The former name of the windows library, for the users that still link it.
add_library(caldrimont_conductors INTERFACE)
target_link_libraries(caldrimont_conductors INTERFACE caldrimont_conductors_windows)

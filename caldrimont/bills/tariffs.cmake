# The tariffs of the supply agencies, the bill part's settings and what the
# bill window holds once it has loaded ...
suite_library(caldrimont_tariffs_core CORE
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/tariffsfile.h ${CMAKE_CURRENT_LIST_DIR}/tariffsfile.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tariffsettings.h ${CMAKE_CURRENT_LIST_DIR}/tariffsettings.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tariffs.h ${CMAKE_CURRENT_LIST_DIR}/tariffs.cpp
    ${CMAKE_CURRENT_LIST_DIR}/billwindowstartup.h ${CMAKE_CURRENT_LIST_DIR}/billwindowstartup.cpp
  LIBS caldrimont_state_core suite_core)

# The installation's settings, read from the program folder.
suite_program_data(caldrimont_tariffs_core FILES ${CMAKE_CURRENT_LIST_DIR}/Installation.ini)

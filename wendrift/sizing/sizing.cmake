# The cable choice: the checks of the inputs, the derating, the three
# selections, the parameters of the chosen cable, the results grid's texts,
# the cable file and the report; the cable properties and their files ...
suite_library(wendrift_sizing_core CORE
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/cablelimits.h
    ${CMAKE_CURRENT_LIST_DIR}/cablechoice.h ${CMAKE_CURRENT_LIST_DIR}/cablechoice.cpp
    ${CMAKE_CURRENT_LIST_DIR}/cablechoicefiles.h ${CMAKE_CURRENT_LIST_DIR}/cablechoicefiles.cpp
    ${CMAKE_CURRENT_LIST_DIR}/quotedfile.h ${CMAKE_CURRENT_LIST_DIR}/quotedfile.cpp
    ${CMAKE_CURRENT_LIST_DIR}/cableproperties.h ${CMAKE_CURRENT_LIST_DIR}/cableproperties.cpp
  LIBS wendrift_state_core suite_core Qt6::Core)

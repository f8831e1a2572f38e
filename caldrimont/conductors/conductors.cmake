suite_library(caldrimont_conductors
  SOURCES
    modulekavro.h modulekavro.cpp
    programexit.h programexit.cpp endprogram.cpp
    acsrlist.h acsrlist.cpp
  LIBS suite_ui suite_core)

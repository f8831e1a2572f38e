# Sag and tension of an overhead-line span: the calculation, the input checks,
# the wind pressure by IS 802 and the texts it writes (QtCore only) ...
suite_library(caldrimont_sag_core CORE
  SOURCES sagtension.cpp sagtension.h sagchecks.cpp sagchecks.h sagworking.cpp sagworking.h
          sagresultsgrid.cpp sagresultsgrid.h sagreport.cpp sagreport.h
          windpressure.cpp windpressure.h
  LIBS caldrimont_state_core suite_core)

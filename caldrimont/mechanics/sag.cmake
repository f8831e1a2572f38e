# Sag and tension of an overhead-line span: the calculation, the wind pressure
# by IS 802 and the texts it writes (QtCore only) ...
suite_library(caldrimont_sagcore
  SOURCES sagcalc.cpp sagcalc.h sagchecks.cpp sagchecks.h sagcals.cpp sagcals.h
          sagresultsgrid.cpp sagresultsgrid.h sagreport.cpp sagreport.h
          windpressure.cpp windpressure.h
  LIBS suite_core)

# ... and the window that gathers the inputs and shows the results.
suite_library(caldrimont_sag
  SOURCES sagwindow.cpp sagwindow.h
  LIBS caldrimont_sagcore caldrimont_conductors suite_grid suite_ui)

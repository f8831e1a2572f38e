# Each figure the documents state about a model, worked out again from the
# suite's own calculations.
suite_test(tst_manualfigures SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_manualfigures.cpp
  LIBS manualbrowser_manual_core caldrimont_regulation_core caldrimont_sag_core caldrimont_teststate
    wendrift_regulation_core wendrift_sizing_core pelltrax_impedance_core)

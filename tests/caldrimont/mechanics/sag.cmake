suite_test(tst_sagcalc SOURCES tst_sagcalc.cpp sagtestdata.h LIBS caldrimont_sagcore)
suite_test(tst_sagwindow SOURCES tst_sagwindow.cpp LIBS caldrimont_sag)

suite_test(tst_sagcalc SOURCES tst_sagcalc.cpp sagtestdata.h LIBS caldrimont_sagcore)

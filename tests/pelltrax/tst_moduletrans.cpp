/*
 * Exercises the standard tables and the session numbering that are kept as plain program state,
 * without opening a window. The tables start at zero, are filled by LoadStandardData and are put
 * back to zero by the cleanup after each test. The numbering tests put a log into a program
 * folder, read its last session number and derive the next one from it.
 */
#include "pelltrax/state/moduletrans.h"
#include "tests/support/testfolder.h"

#include <QTest>

using namespace pelltrax;
using suite::test::ProgramFolderFixture;

class TestModuleTrans : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function and each data row, so no row inherits tables
    // filled by an earlier one and zeroBeforeLoading does not depend on running first.
    void cleanup() { resetModuleState(); }

    void zeroBeforeLoading()
    {
        QCOMPARE(Standard.SystemVoltageKV[0], 0.0);
        QCOMPARE(Standard.StandardRatingKVA[46], 0.0);
    }

    void voltages_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<double>("kV");
        QTest::addColumn<double>("MVA");
        QTest::newRow("0") << 0 << 0.415 << 30.0;
        QTest::newRow("1") << 1 << 0.55 << 35.0;
        QTest::newRow("4") << 4 << 11.0 << 500.0;
        QTest::newRow("6") << 6 << 33.0 << 1000.0;
        QTest::newRow("11") << 11 << 400.0 << 40000.0;
        QTest::newRow("12 unfilled") << 12 << 0.0 << 0.0;
    }
    void voltages()
    {
        QFETCH(int, row);
        QFETCH(double, kV);
        QFETCH(double, MVA);
        LoadStandardData();
        QCOMPARE(Standard.SystemVoltageKV[row], kV);
        QCOMPARE(Standard.SystemFaultMVA[row], MVA);
    }

    void ratings_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<double>("kVA");
        QTest::addColumn<double>("percent");
        // Each band is first row, its kVA, last row, its kVA. Band 1 gives row 22 at 800 kVA and
        // row 24 at 1250 kVA, both at 5 percent; rows between the ends get only the order check in
        // tablesAscend.
        const double bands[][4] = {{0, 5, 21, 630},         {22, 800, 24, 1250},       {25, 1600, 28, 3150},
                                   {29, 4000, 31, 6300},    {32, 8000, 34, 12500},     {35, 16000, 37, 25000},
                                   {38, 31500, 46, 200000}};
        const double percents[] = {4, 5, 6.25, 7.15, 8.35, 10, 12.5};
        for (int b = 0; b < 7; ++b) {
            QTest::addRow("row %d", int(bands[b][0])) << int(bands[b][0]) << bands[b][1] << percents[b];
            QTest::addRow("row %d", int(bands[b][2])) << int(bands[b][2]) << bands[b][3] << percents[b];
        }
        for (int row = 47; row <= 50; ++row)
            QTest::addRow("row %d unfilled", row) << row << 0.0 << 0.0;
    }
    void ratings()
    {
        QFETCH(int, row);
        QFETCH(double, kVA);
        QFETCH(double, percent);
        LoadStandardData();
        QCOMPARE(Standard.StandardRatingKVA[row], kVA);
        QCOMPARE(Standard.StandardImpedancePct[row], percent);
    }

    void tablesAscend()
    {
        const StandardTables t = standardTables();
        // Starts at 1 because each row is compared with the one before. Fault levels may repeat,
        // voltages may not.
        for (int i = 1; i < VoltageRows; ++i) {
            QVERIFY(t.SystemVoltageKV[i] > t.SystemVoltageKV[i - 1]);
            QVERIFY(t.SystemFaultMVA[i] >= t.SystemFaultMVA[i - 1]);
        }
        for (int i = 1; i < RatingRows; ++i)
            QVERIFY(t.StandardRatingKVA[i] > t.StandardRatingKVA[i - 1]);
        // Loading again rewrites the same values.
        LoadStandardData();
        LoadStandardData();
        QCOMPARE(Standard.StandardRatingKVA, t.StandardRatingKVA);
    }

    void lastSession_data()
    {
        QTest::addColumn<QByteArray>("log");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("next");
        // A null array means that no file is written, while the next row's empty but non-null
        // array creates an empty log. Both count as session 0.
        QTest::newRow("missing") << QByteArray() << 0 << 1;
        QTest::newRow("empty") << QByteArray("") << 0 << 1;
        QTest::newRow("1 to 3") << QByteArray(" 1  a\r\n 2  b\r\n 3  c\r\n") << 3 << 4;
        // Reading stops at the damaged line, so the intact record 4 behind it is ignored and the
        // next number is 3.
        QTest::newRow("damaged third line") << QByteArray(" 1  a\r\n 2  b\r\nxx\r\n 4  d\r\n") << 2 << 3;
        // 32767 is the largest qint16, so the number starts again at 1 instead of overflowing.
        QTest::newRow("end of the range") << QByteArray(" 32767  a\r\n") << 32767 << 1;
    }
    void lastSession()
    {
        QFETCH(QByteArray, log);
        QFETCH(int, last);
        QFETCH(int, next);
        ProgramFolderFixture folder;
        if (!log.isNull())
            folder.write("Vivizaz.ppl", log);
        QCOMPARE(int(lastLoggedSession(folder.file("Vivizaz.ppl"))), last);
        QCOMPARE(int(nextSession(qint16(last))), next);
    }
};

QTEST_GUILESS_MAIN(TestModuleTrans)
#include "tst_moduletrans.moc"

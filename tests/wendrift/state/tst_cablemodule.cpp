// The cable tables as the program fills them, and the cable-code list.

#include "wendrift/state/cablemodule.h"

#include <QTest>

using namespace wendrift;

// The functions under test work on the global Cables, so the tests share it and depend on the
// resets around each one.
class TestCableModule : public QObject {
    Q_OBJECT
private slots:
    // Resetting beforehand too gives the zeros emptyUntilFilled() expects, whatever ran earlier in
    // the process.
    void init() { resetModuleState(); }
    void cleanup() { resetModuleState(); }

    void emptyUntilFilled()
    {
        QCOMPARE(Cables.CableSizeMM2[0], 0.0);
        QCOMPARE(Cables.CablePi, 0.0);
    }

    void rows_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<double>("size");
        QTest::addColumn<double>("cuR");
        QTest::addColumn<double>("alA");
        QTest::addColumn<double>("cuX");
        QTest::addColumn<double>("xc50");
        QTest::newRow("1") << 1 << 1.5 << 11.77 << 13.0 << 0.214 << 19.2915;
        QTest::newRow("10") << 10 << 70.0 << 0.2441 << 130.0 << 0.074 << 6.3662;
        QTest::newRow("15") << 15 << 225.0 << 0.091 << 270.0 << 0.067 << 4.8597;
        QTest::newRow("16") << 16 << 240.0 << 0.07688 << 280.0 << 0.0665 << 4.7866;
        QTest::newRow("20") << 20 << 625.0 << 0.02 << 480.0 << 0.063 << 3.6378;
    }
    void rows()
    {
        QFETCH(int, code);
        QFETCH(double, size);
        QFETCH(double, cuR);
        QFETCH(double, alA);
        QFETCH(double, cuX);
        QFETCH(double, xc50);
        InitCableTables();
        // Codes count from 1 and the arrays from 0: code 10 is index 9, the 70 mm² cable.
        QCOMPARE(Cables.CableSizeMM2[code - 1], size);
        QCOMPARE(Cables.CuResistance20[code - 1], cuR);
        QCOMPARE(Cables.AlRatingA[code - 1], alA);
        QCOMPARE(Cables.CuReactance50[code - 1], cuX);
        // The expected values are written to four decimals, so half a unit of the last one is
        // allowed.
        QVERIFY2(qAbs(Cables.CableXc50[code - 1] - xc50) < 0.00005, qPrintable(QString::number(Cables.CableXc50[code - 1], 'g', 10)));
    }

    void capacitiveReactanceUsesTheCableSidesPi()
    {
        InitCableTables();
        QCOMPARE(Cables.CablePi, 3.141592654);
        // QCOMPARE allows doubles a relative difference of about 1e-12. Pi cut to nine decimals is
        // off by about 1.3e-10, so a table computed with full pi would fail here.
        QCOMPARE(Cables.CableXc50[0], 1e6 / (2 * 3.141592654 * 50 * 0.165) / 1000);
        // The slots past the filled rows must stay 0.
        for (int r = CableRows; r < CableSlots; ++r)
            QCOMPARE(Cables.CableSizeMM2[r], 0.0);
    }

    void factorsAndClasses()
    {
        InitCableTables();
        QCOMPARE(Cables.CableLoadFactors[1], 0.15);
        QCOMPARE(Cables.CableFormFactors[0], 2.3);
        QCOMPARE(Cables.CableFormFactors[10], 1.0);
        QCOMPARE(Cables.CableVoltageClassKV[5], 33.0);
        // Voltage classes and tan deltas share an index: slot 5 holds 33 kV and its 0.024.
        QCOMPARE(Cables.CableTanDelta[5], 0.024);
        // A voltage past 33 kV finds tan delta 0.
        QCOMPARE(Cables.CableTanDelta[6], 0.0);
    }

    void fillingAgainChangesNothing()
    {
        InitCableTables();
        const CableTables first = currentCableTables();
        // Spoils one value after the copy was taken, so the second filling must really overwrite
        // the tables and not return early because they are already filled.
        Cables.CuRatingA[3] = 1;
        InitCableTables();
        const CableTables again = currentCableTables();
        QCOMPARE(again.CuRatingA, first.CuRatingA);
        QCOMPARE(again.CableXc50, first.CableXc50);
        QCOMPARE(again.CuRatingA, standardCableTables().CuRatingA);
    }

    void codeList()
    {
        const QString text = cableCodeList(standardCableTables());
        const QStringList lines = text.split(QStringLiteral("\r\n"));
        QCOMPARE(lines.first(), QStringLiteral("THE LIST BELOW IS THE CODE"));
        QCOMPARE(lines.at(5), QStringLiteral("CABLE CODE\tCS Area"));
        QCOMPARE(lines.filter(QStringLiteral("mm²")).size(), 20);
        QCOMPARE(lines.at(7), QStringLiteral("\t1\t1.5   mm²"));
        QCOMPARE(lines.at(9), QStringLiteral("\t3\t4.0   mm²"));
        QCOMPARE(lines.at(15), QStringLiteral("\t9\t50.0   mm²"));
        QCOMPARE(lines.at(26), QStringLiteral("\t20\t625.0   mm²"));
        QCOMPARE(lines.last(), QStringLiteral("THIS SOFTWARE PROGRAMS"));
        // A final line break would also make lines.last() an empty string.
        QVERIFY(!text.endsWith(QStringLiteral("\r\n")));
    }
};

// Only tables and text are tested, so no GUI application is needed.
QTEST_GUILESS_MAIN(TestCableModule)
#include "tst_cablemodule.moc"

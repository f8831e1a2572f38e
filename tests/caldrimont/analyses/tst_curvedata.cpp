// The annual-cost sweep's file, the geometry of its drawing, the read-out
// and the case line's texts: no window involved.

#include "caldrimont/analyses/curvedata.h"
#include "shared/core/errors.h"
#include "tests/support/testfolder.h"

#include <QTest>
#include <cmath>

using namespace caldrimont;

class TestCurveData : public QObject {
    Q_OBJECT
private slots:
    void readsTheSweep();
    void geometryOfSevenRows();
    void readoutAtFrameTop();
    void interestRate_data();
    void interestRate();
    void caseLines();
};

void TestCurveData::readsTheSweep()
{
    CurveData d;
    QCOMPARE(loadCurveFile(suite::test::fixturePath(QStringLiteral("curves/graphdatgen-7.txt")), d), 0);
    QCOMPARE(d.CurveCount, qint16(7));
    QCOMPARE(d.CurveArea[1], 45.0);
    QCOMPARE(d.CurveArea[7], 110.0);
    QCOMPARE(d.CurveCondName[3], QStringLiteral("CAT "));
    QCOMPARE(d.CurveCircuits, 3.0);
    // cost x circuits x length x rate / 100, and unit cost x energy loss
    QCOMPARE(d.CurveIntDep[1], 150000.0 * 3 * 10 * 15 / 100);
    QCOMPARE(d.CurveLossAmount[1], 2000000.0);
    QCOMPARE(d.CurveMax, 2000000.0);
}


void TestCurveData::geometryOfSevenRows()
{
    CurveData d;
    loadCurveFile(suite::test::fixturePath(QStringLiteral("curves/graphdatgen-7.txt")), d);
    const CurveGeometry g = curveGeometry(d, 0, 0);
    QCOMPARE(g.PlotTop, 100.0);
    QCOMPARE(g.PlotWidth, 10000.0);
    QCOMPARE(g.PointX[1], CurveGeometry::PlotLeft + 50);
    QVERIFY(qAbs(g.PointX[7] - (CurveGeometry::PlotLeft + 50 + g.PlotWidth / 1.05)) < 1e-9);
    QCOMPARE(g.LossPointY[1], g.PlotTop);  // the largest amount reaches the frame's top
    QCOMPARE(g.YUnit, 200.0);              // 2 000 000 / 10 000
    QCOMPARE(g.XUnit, 6.5);                // (110 - 45) / 10
    // Three presses of "taller": the frame's top lies above the picture.
    const CurveGeometry tall = curveGeometry(d, -300, 0);
    QCOMPARE(tall.PlotTop, -200.0);
    QCOMPARE(tall.LossPointY[1], -200.0);
}


void TestCurveData::readoutAtFrameTop()
{
    CurveData d;
    d.CurveCount = 2;
    d.CurveArea[1] = 30;
    d.CurveArea[2] = 100;
    d.CurveLossAmount[1] = 500000;
    d.CurveLossAmount[2] = 100000;
    d.CurveIntDep[1] = 100000;
    d.CurveIntDep[2] = 400000;
    d.CurveMax = 500000;
    const CurveGeometry g = curveGeometry(d, 0, 0);
    const CurveReadout r = curveReadout(g, CurveGeometry::PlotLeft, g.PlotTop);
    QCOMPARE(r.amount, QStringLiteral("Amount in '000 = 500.0"));
    QCOMPARE(r.area, QStringLiteral("CS Area in sq.mm. = ") + QString::number(int(std::floor(30 - 50 / g.XScale))));
    // No scales yet: zeros, never NaN.
    QCOMPARE(curveReadout(CurveGeometry(), 100, 100).area, QStringLiteral("CS Area in sq.mm. = 0"));
    QCOMPARE(curveReadout(CurveGeometry(), 100, 100).amount, QStringLiteral("Amount in '000 = 0.0"));
}


// The rate of the case line: the value of a text that reads, else its
// leading number; the leading number is never worked out for a text that
// reads.
void TestCurveData::interestRate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("rate");
    QTest::addColumn<int>("error");  // 0: none
    QTest::newRow("number") << "15" << 15.0 << 0;
    QTest::newRow("blanks and exponent") << " 1.5E1 " << 15.0 << 0;
    QTest::newRow("too small to hold") << "1E-400" << 0.0 << 0;
    QTest::newRow("unit typed") << "12.5 %" << 12.5 << 0;
    QTest::newRow("letters") << "abc" << 0.0 << 0;
    QTest::newRow("empty") << "" << 0.0 << 0;
    QTest::newRow("too large to hold") << "1e309" << 0.0 << int(suite::err::Overflow);
}

void TestCurveData::interestRate()
{
    QFETCH(QString, text);
    QFETCH(double, rate);
    QFETCH(int, error);
    try {
        QCOMPARE(curveInterestRate(text), rate);
        QCOMPARE(error, 0);
    } catch (const suite::RuntimeError &e) {
        QCOMPARE(e.number(), error);
    }
}

void TestCurveData::caseLines()
{
    CurveCaseInfo info;
    info.SystemVoltage = 11;
    info.LoadKW = 2000;
    info.LineLength = 2.5;
    info.LoadFactor = 0.6;
    info.InterestRate = QStringLiteral("15");
    QCOMPARE(curveCaseLine(info), QStringLiteral("11.000 kV/ 2000 kW/ 2.50 km."));
    QCOMPARE(curveRatesLine(info), QStringLiteral("LF: 0.60 / Id: 15.0 %."));
}

QTEST_GUILESS_MAIN(TestCurveData)
#include "tst_curvedata.moc"

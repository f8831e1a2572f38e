/*
 * Checks the area index calculations, the conversion of the money base to another currency and
 * back, and the reading and writing of the area and cost data set. Pure calculations are called
 * with texts or numbers and their results compared. The conversion functions work on the global
 * CommonTables, so those tests also check what is left there afterwards. A fresh program state is
 * built before every test function and dropped after it, which lets the tests count on the start
 * values.
 */
#include "caldrimont/analyses/areaindex.h"
#include "caldrimont/state/linestate.h"
#include "shared/core/errors.h"
#include "shared/core/numtext.h"
#include "tests/support/caldrimontstate.h"
#include "tests/support/testfolder.h"

#include <QTest>
#include <memory>

using namespace caldrimont;

namespace {

// The calculation takes box texts, not numbers, so the 2004 figures go through plainNumber. The
// round trip test relies on this too: it formats what it reads back in the same way and can
// compare texts.
void rows2004(AreaCostTexts &areas, AreaCostTexts &costs)
{
    for (int i = 0; i < AreaCostRows; ++i) {
        areas[i] = suite::plainNumber(areaCosts2004Areas()[i]);
        costs[i] = suite::plainNumber(areaCosts2004Costs()[i]);
    }
}

// The costs by voltage class that a fresh state holds, used as the reference for every scaled or
// restored value. The last class is 0 and must stay 0 at any ratio.
const std::array<double, 7> StartCosts{132000, 132000, 256000, 290000, 316000, 412000, 0};

// Built anew from CommonTables at each call, so it gives the converted figures while a conversion
// is in force.
MoneyBase programBase() { return {CommonTables.AreaIndexBase, CommonTables.VoltageClassCost}; }

}  // namespace

class TestAreaIndex : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        m_state = std::make_unique<suite::test::CaldrimontState>();
        // While this flag is set applyCurrencyConversion refuses to work. Tests such as
        // convertWithTheStartValues end with a conversion in force, and that must not reach the
        // next one.
        CommonTables.CurrencyConversionInForce = false;
    }
    // Dropping the state here means the old one is gone before init builds the next; assigning
    // over it would build the new one first.
    void cleanup() { m_state.reset(); }
    void kFromThe2004Rows();
    void clearedRowsGiveNoResult();
    void rowsWithoutBothTakeNoPart();
    void negativeAreaIsReportedBeforeNegativeCost();
    void negativeCost();
    void inflation_data();
    void inflation();
    void aluminiumPrice_data();
    void aluminiumPrice();
    void convertWithTheStartValues();
    void convertedBaseLeavesTheProgramsBase();
    void setToRupeesRestoresExactly();
    void setToRupeesBeforeAnyConvertKeepsTheMoneyBase();
    void secondConvertIsRefusedWhileOneIsInForce();
    void moneyBoxesThatAreNotNumbersStayAsTheyAre();
    void unusableRatioChangesNothing_data();
    void unusableRatioChangesNothing();
    void dataSetFileOfThe2004Rows();
    void dataSetRoundTrip();
    void dataSetReadFaults_data();
    void dataSetReadFaults();

private:
    std::unique_ptr<suite::test::CaldrimontState> m_state;
};

void TestAreaIndex::kFromThe2004Rows()
{
    AreaCostTexts a, c;
    rows2004(a, c);
    const AreaIndexFromCosts r = areaIndexFromCosts(a, c);
    QCOMPARE(r.kind, AreaIndexFromCosts::Found);
    QCOMPARE(r.k, qint16(2030));
}

void TestAreaIndex::clearedRowsGiveNoResult()
{
    const AreaIndexFromCosts r = areaIndexFromCosts(AreaCostTexts{}, AreaCostTexts{});
    QCOMPARE(r.kind, AreaIndexFromCosts::NoResult);
}

void TestAreaIndex::rowsWithoutBothTakeNoPart()
{
    AreaCostTexts a, c;
    rows2004(a, c);
    // Counted by mistake, this area would pull the index down to 3.159 x 493400 / 1751 = 890.
    a[14] = QStringLiteral("1000");  // an area with an empty cost box
    c[14].clear();
    // Counted by mistake, this cost would push the index up to 3.159 x 593399 / 751 = 2496.
    c[13] = QStringLiteral("99999");  // a cost with an area that is no number
    a[13] = QStringLiteral("abc");
    // Rows 1..13 only: 3.159 x 493400 / 751 = 2075.4
    const AreaIndexFromCosts r = areaIndexFromCosts(a, c);
    QCOMPARE(r.kind, AreaIndexFromCosts::Found);
    QCOMPARE(r.k, qint16(2075));
}

void TestAreaIndex::negativeAreaIsReportedBeforeNegativeCost()
{
    AreaCostTexts a, c;
    rows2004(a, c);
    // The bad area is in a later row than the bad cost, so the result shows that all areas are
    // checked before any cost, not row by row. The reported row counts from 0.
    a[8] = QStringLiteral("-5");
    c[1] = QStringLiteral("-1");
    const AreaIndexFromCosts r = areaIndexFromCosts(a, c);
    QCOMPARE(r.kind, AreaIndexFromCosts::NegativeArea);
    QCOMPARE(r.row, 8);
}

void TestAreaIndex::negativeCost()
{
    AreaCostTexts a, c;
    rows2004(a, c);
    c[1] = QStringLiteral("-1");
    const AreaIndexFromCosts r = areaIndexFromCosts(a, c);
    QCOMPARE(r.kind, AreaIndexFromCosts::NegativeCost);
    QCOMPARE(r.row, 1);
}

void TestAreaIndex::inflation_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("p");
    QTest::addColumn<int>("k");
    // 2030 x 1.149 = 2332.47, given as the whole number 2332.
    QTest::newRow("2030 and 14.9") << 2030.0 << 14.9 << 2332;
    QTest::newRow("2030 and 1") << 2030.0 << 1.0 << 2050;
    // 30000 raised by 100 % is 60000, above the 32767 a 16-bit index can hold. The -1 stands for
    // no result.
    QTest::newRow("too large") << 30000.0 << 100.0 << -1;
}

void TestAreaIndex::inflation()
{
    QFETCH(double, a);
    QFETCH(double, p);
    QFETCH(int, k);
    const auto r = inflatedAreaIndex(a, p);
    if (k < 0)
        QVERIFY(!r);
    else
        QCOMPARE(int(*r), k);
}

void TestAreaIndex::aluminiumPrice_data()
{
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("k");
    QTest::newRow("start price 138") << "138" << "2034";
    QTest::newRow("not a number") << "abc" << "0";
    QTest::newRow("empty") << "" << "0";
    // The price itself still fits a double but the calculation from it does not. That gives an
    // empty text, unlike the "0" for a price that cannot be read.
    QTest::newRow("beyond a double: no number shown") << "1E+308" << "";
}

void TestAreaIndex::aluminiumPrice()
{
    QFETCH(QString, price);
    QFETCH(QString, k);
    QCOMPARE(aluminiumPriceAreaIndex(price), k);
}

void TestAreaIndex::convertWithTheStartValues()
{
    const double ratio = 1.00 / 49.55;
    // The conversion starts from an index of 2030, not from the 2000 in CommonTables: 2030 / 49.55
    // = 40.97, where 2000 would give 40.36. The caption shows two decimals, the stored base is
    // rounded to one, hence 41.0 below.
    QCOMPARE(convertedIndexCaption(ratio), QStringLiteral("k=40.97 (Your Country)"));
    QVERIFY(applyCurrencyConversion(ratio, QStringLiteral("Dollar")));
    QCOMPARE(CommonTables.AreaIndexBase, 41.0);
    QCOMPARE(suite::plainNumber(CommonTables.AreaIndexBase), QStringLiteral("41"));
    QCOMPARE(CommonTables.CurrencyName, QStringLiteral("Dollar"));
    for (int i = 0; i <= 5; ++i)
        QCOMPARE(CommonTables.VoltageClassCost[i], std::nearbyint(StartCosts[i] / 49.55 * 10) / 10);
    // 132000 / 49.55 = 2663.98, rounded to one decimal.
    QCOMPARE(CommonTables.VoltageClassCost[0], 2664.0);
    QCOMPARE(CommonTables.VoltageClassCost[5], 8314.8);
    QCOMPARE(CommonTables.VoltageClassCost[6], 0.0);
    // Money boxes keep two decimals, where class costs keep one: 3.05 / 49.55 = 0.0616.
    QCOMPARE(scaledMoneyText(QStringLiteral("3.05"), ratio), QStringLiteral("0.06"));
    QCOMPARE(scaledMoneyText(QStringLiteral("200"), ratio), QStringLiteral("4.04"));
}

void TestAreaIndex::convertedBaseLeavesTheProgramsBase()
{
    const MoneyBase converted = convertedMoneyBase(programBase(), 1.00 / 49.55);
    QCOMPARE(converted.AreaIndexBase, 41.0);
    QCOMPARE(converted.VoltageClassCost[0], 2664.0);
    QCOMPARE(converted.VoltageClassCost[5], 8314.8);
    QCOMPARE(converted.VoltageClassCost[6], 0.0);
    QCOMPARE(CommonTables.AreaIndexBase, 2000.0);
    // Arrays are compared with ==, so even the smallest change to a cost would show.
    QCOMPARE(CommonTables.VoltageClassCost, StartCosts);
    QVERIFY(!CommonTables.CurrencyConversionInForce);
}

void TestAreaIndex::setToRupeesRestoresExactly()
{
    QVERIFY(applyCurrencyConversion(1.00 / 49.55, QStringLiteral("Dollar")));
    QVERIFY(restoreRupees());
    QCOMPARE(CommonTables.AreaIndexBase, 2000.0);
    QCOMPARE(CommonTables.CurrencyName, QStringLiteral("Rupees"));
    for (int i = 0; i < 7; ++i)
        QCOMPARE(CommonTables.VoltageClassCost[i], StartCosts[i]);
    QVERIFY(!CommonTables.CurrencyConversionInForce);
    // A new conversion is possible again.
    QVERIFY(applyCurrencyConversion(2.0, QStringLiteral("Taka")));
    // Again 2030 x 2, although the restored base is 2000.
    QCOMPARE(CommonTables.AreaIndexBase, 4060.0);
}

void TestAreaIndex::setToRupeesBeforeAnyConvertKeepsTheMoneyBase()
{
    // The backups hold nothing yet (zeros): putting them back would wipe the
    // money base for the rest of the session.
    QVERIFY(!restoreRupees());
    QCOMPARE(CommonTables.AreaIndexBase, 2000.0);
    for (int i = 0; i < 7; ++i)
        QCOMPARE(CommonTables.VoltageClassCost[i], StartCosts[i]);
    QCOMPARE(CommonTables.CurrencyName, QStringLiteral("Rupees"));
}

void TestAreaIndex::secondConvertIsRefusedWhileOneIsInForce()
{
    QVERIFY(applyCurrencyConversion(1.00 / 49.55, QStringLiteral("Dollar")));
    const auto converted = CommonTables.VoltageClassCost;
    // The window closed and opened again: the flag still holds.
    QVERIFY(!applyCurrencyConversion(1.00 / 49.55, QStringLiteral("Dollar")));
    QCOMPARE(CommonTables.VoltageClassCost, converted);
    QCOMPARE(CommonTables.AreaIndexBase, 41.0);
    QVERIFY(restoreRupees());
    QCOMPARE(CommonTables.AreaIndexBase, 2000.0);
    // The refused second call must not have replaced the backup with converted costs, or this
    // would give 6377.4.
    QCOMPARE(CommonTables.VoltageClassCost[4], 316000.0);
}

void TestAreaIndex::moneyBoxesThatAreNotNumbersStayAsTheyAre()
{
    QCOMPARE(scaledMoneyText(QStringLiteral("n/a"), 0.5), QStringLiteral("n/a"));
    QCOMPARE(scaledMoneyText(QString(), 0.5), QString());
    // The product, 1E+310, is beyond a double, so the text stays as it was.
    QCOMPARE(scaledMoneyText(QStringLiteral("1E+300"), 1e10), QStringLiteral("1E+300"));
}

void TestAreaIndex::unusableRatioChangesNothing_data()
{
    QTest::addColumn<double>("ratio");
    QTest::newRow("infinite") << 1e300 / 1e-300;
    // 256000 x 1e303 is beyond the largest double, about 1.8e308, though the index itself would
    // still fit.
    QTest::newRow("class costs beyond a double") << 1e303;
    // 2030 x 1e-6 = 0.002, which is 0.0 at one decimal.
    QTest::newRow("index rounds to 0.0") << 1e-6;
}

void TestAreaIndex::unusableRatioChangesNothing()
{
    QFETCH(double, ratio);
    QVERIFY(!usableConversionRatio(ratio, programBase()));
    QVERIFY(!applyCurrencyConversion(ratio, QStringLiteral("Dollar")));
    QCOMPARE(CommonTables.AreaIndexBase, 2000.0);
    QCOMPARE(CommonTables.VoltageClassCost, StartCosts);
    QCOMPARE(CommonTables.CurrencyName, QStringLiteral("Rupees"));
    QVERIFY(!CommonTables.CurrencyConversionInForce);
    // The smallest ratio that still gives an index of 0.1 is usable.
    QVERIFY(usableConversionRatio(0.05 / 2030, programBase()));
}

void TestAreaIndex::dataSetFileOfThe2004Rows()
{
    AreaCostTexts a, c;
    rows2004(a, c);
    // The file puts the cost before the area, so the arguments come in the opposite order to
    // areaIndexFromCosts. Swapping them would still compile, as both have the same type.
    const QByteArray bytes = areaCostDataSetBytes(c, a);
    SUITE_COMPARE_BYTES(bytes, suite::test::fixture(QStringLiteral("economic/areaindex-2004.txt")));
    QVERIFY(bytes.startsWith("19800         30\r\n"));
}

void TestAreaIndex::dataSetRoundTrip()
{
    AreaCostTexts a, c;
    rows2004(a, c);
    // A cost with a fraction shows that the file does not cut values to whole numbers.
    c[3] = QStringLiteral("39000.5");
    const auto pairs = readAreaCostDataSet(areaCostDataSetBytes(c, a));
    QCOMPARE(int(pairs.size()), AreaCostRows);
    for (int i = 0; i < AreaCostRows; ++i) {
        QCOMPARE(suite::plainNumber(pairs[i].first), c[i]);
        QCOMPARE(suite::plainNumber(pairs[i].second), a[i]);
    }
}

void TestAreaIndex::dataSetReadFaults_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("error");
    // The second pair has a cost but no area.
    QTest::newRow("ends inside a pair") << QByteArray("19800         30\r\n26900\r\n") << int(suite::err::InputPastEnd);
    QByteArray seventeen;
    for (int i = 0; i < 17; ++i)
        seventeen += "100 10\r\n";
    // More pairs than the table has rows must raise an error, not be dropped silently.
    QTest::newRow("17 pairs") << seventeen << int(suite::err::SubscriptOutOfRange);
    QTest::newRow("text") << QByteArray("cost area\r\n") << int(suite::err::TypeMismatch);
}

void TestAreaIndex::dataSetReadFaults()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, error);
    try {
        readAreaCostDataSet(bytes);
        // Reached only when the reader accepts the faulty bytes.
        QFAIL("no error");
    } catch (const suite::RuntimeError &e) {
        QCOMPARE(e.number(), error);
    }
}

// Nothing here needs a window, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestAreaIndex)
#include "tst_areaindex.moc"

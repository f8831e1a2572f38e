/*
 * Takes a transformer's test readings through checking, calculation and the texts made from the
 * results, without a window. Box texts become numbers, checkImpedanceInputs() names the first box
 * that fails or passes them with the rated currents, and calculateImpedance() needs those
 * currents. The results then feed the grid, and the grid feeds the results file, while the
 * calculation sheet is made from the results directly. Expected figures are the rounded texts a
 * user sees, so a change of rounding fails here as well as a change of formula.
 */
#include "pelltrax/impedance/impedance.h"
#include "pelltrax/impedance/impedanceoutputs.h"
#include "shared/core/dates.h"
#include "shared/core/numtext.h"

#include <QTest>

using namespace pelltrax;

namespace {

ImpedanceReadings readingsOf(const QStringList &texts)
{
    ImpedanceReadings v{};
    for (int i = 0; i < ImpedanceBoxes; ++i)
        v[i] = texts.at(i).toDouble();
    return v;
}

// Prepares the input of all the output functions. Use it just for readings that pass: the currents
// are read without a further test, so a failed check ends the run at once. The texts are kept
// beside the numbers because the outputs repeat the inputs as text.
ImpedanceOutputInputs calculated(const QStringList &texts, bool copper)
{
    ImpedanceOutputInputs in;
    in.readings = readingsOf(texts);
    in.boxTexts = texts;
    const ImpedanceCheck check = checkImpedanceInputs(in.readings);
    if (!check.passed())
        qFatal("the readings do not pass");
    in.results = calculateImpedance(in.readings, *check.currents, copper);
    return in;
}

}  // namespace

// Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each row
// that one adds.
class TestImpedance : public QObject {
    Q_OBJECT
private slots:
    void results_data();
    void results();
    void boundaries_data();
    void boundaries();
    void currentsKeptAfterLateFailure();
    void reactanceWithoutRealValue();
    void gridRows();
    void masksBelowOne();
    void resultsFile();
    void sheetLines();
    void paneText();
};

void TestImpedance::results_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("copper");
    QTest::addColumn<QStringList>("grid");  // rows 2 to 17 as the grid shows them; "" not listed
    // Some of these can be checked by hand. 100 / (√3 × 11) = 5.249 shows as 5.2; the two winding
    // losses add up, 834.7 + 541.4 = 1376.1, and so do the parts of the loss at 75°C, 1657.9 +
    // 84.3 = 1742.2. The reactance is the root of 4.43² - 1.48², which is 4.17.
    QTest::newRow("start texts, aluminium")
        << impedanceStartTexts() << false
        << QStringList{"5.2",   "133.3", "834.7", "541.4", "1376.1", "1657.9", "1477.6", "101.5",
                       "84.3",  "1742.2", "486.9", "4.43", "1.48",  "4.17",  "1.74",   "4.52"};
    // Only what is converted to 75°C depends on the metal: 1657.9 becomes 1647.0, 84.3 becomes
    // 84.8, their sum 1731.9 and the resistance 1.73. The impedance at 75°C changes too little to
    // show in two decimals.
    QTest::newRow("start texts, copper")
        << impedanceStartTexts() << true
        << QStringList{"5.2",  "133.3",  "834.7", "541.4", "1376.1", "1647.0", "1477.6", "101.5",
                       "84.8", "1731.9", "486.9", "4.43",  "1.48",   "4.17",   "1.73",   "4.52"};
    QTest::newRow("test values, aluminium")
        << impedanceTestTexts() << false
        << QStringList{"17.5", "266.7", "", "", "6189.6", "", "6922.5", "", "", "", "", "7.46", "3.46", "6.61", "",
                       "7.79"};
}

void TestImpedance::results()
{
    QFETCH(QStringList, texts);
    QFETCH(bool, copper);
    QFETCH(QStringList, grid);
    const QList<QStringList> rows = impedanceGridTexts(calculated(texts, copper), QDate(2026, 5, 4));
    for (int i = 0; i < grid.size(); ++i) {
        // An empty expectation skips its row. Entry i stands in grid row i + 2, below the two
        // heading rows, and column 2 holds the value.
        if (!grid.at(i).isEmpty())
            QCOMPARE(rows.at(i + 2).at(2), grid.at(i));
    }
    QCOMPARE(rows.at(20).at(2), copper ? QStringLiteral("Copper") : QStringLiteral("Aluminium"));
}

// Each row changes one box of the start readings and names the box that the check should report.
// That may be another box, as a value within its own limits can put a later reading out of range.
void TestImpedance::boundaries_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("failedBox");  // -1 passes
    // The rated current of the start readings, about 5.249 A, from which the Ipm rows take their
    // limits.
    const double ip = ratedCurrents(100, 11, 0.433).Ip;
    // 200000 kVA at 11 kV gives a rated current of about 10497 A, against a measured 5.26 A. A
    // failure at BoxIpm therefore shows that the capacity itself was accepted.
    QTest::newRow("kVA 200000") << int(BoxKVA) << 200000.0 << int(BoxIpm);  // passes, the current then does not
    QTest::newRow("kVA above 200000") << int(BoxKVA) << 200000.5 << int(BoxKVA);
    QTest::newRow("kVA 1") << int(BoxKVA) << 1.0 << int(BoxIpm);  // passes, the current then does not
    QTest::newRow("kVA below 1") << int(BoxKVA) << 0.99 << int(BoxKVA);
    // The start LV of 0.433 is now above HV as well, but HV is the box reported.
    QTest::newRow("HV 0.4") << int(BoxHV) << 0.4 << int(BoxHV);
    QTest::newRow("HV 420") << int(BoxHV) << 420.0 << int(BoxIpm);
    QTest::newRow("LV above HV") << int(BoxLV) << 11.5 << int(BoxLV);
    QTest::newRow("LV 0") << int(BoxLV) << 0.0 << int(BoxLV);
    QTest::newRow("LV below 0") << int(BoxLV) << -0.433 << int(BoxLV);
    QTest::newRow("T1 -50") << int(BoxT1) << -50.0 << -1;
    QTest::newRow("T1 below -50") << int(BoxT1) << -50.5 << int(BoxT1);
    // T1 of 76 is within its own limits but above the start T2 of 75, and the failure is put down
    // to T2. Equal temperatures pass, as the next row shows.
    QTest::newRow("T1 above T2") << int(BoxT1) << 76.0 << int(BoxT2);
    QTest::newRow("T2 equal to T1") << int(BoxT2) << 24.0 << -1;
    QTest::newRow("T2 200") << int(BoxT2) << 200.0 << -1;
    QTest::newRow("T2 above 200") << int(BoxT2) << 200.5 << int(BoxT2);
    QTest::newRow("Rp 0") << int(BoxRp) << 0.0 << int(BoxRp);
    QTest::newRow("Rp 50") << int(BoxRp) << 50.0 << -1;
    QTest::newRow("Rp above 50") << int(BoxRp) << 50.1 << int(BoxRp);
    QTest::newRow("Rs 0") << int(BoxRs) << 0.0 << int(BoxRs);
    QTest::newRow("Rs above 50") << int(BoxRs) << 50.1 << int(BoxRs);
    // The limit is the high voltage in volts, 11 × 1000 = 11000, and the limit itself still
    // passes.
    QTest::newRow("Vimp HV x 1000") << int(BoxVimp) << 11000.0 << -1;
    QTest::newRow("Vimp a volt more") << int(BoxVimp) << 11001.0 << int(BoxVimp);
    QTest::newRow("Vimp 0") << int(BoxVimp) << 0.0 << int(BoxVimp);
    // Both ends are allowed: 0.7 × 5.249 = 3.67 A and 1.3 × 5.249 = 6.82 A pass, while 0.69 and
    // 1.31 fall just outside.
    QTest::newRow("Ipm 0.7 Ip") << int(BoxIpm) << 0.7 * ip << -1;
    QTest::newRow("Ipm 1.3 Ip") << int(BoxIpm) << 1.3 * ip << -1;
    QTest::newRow("Ipm below 0.7 Ip") << int(BoxIpm) << 0.69 * ip << int(BoxIpm);
    QTest::newRow("Ipm above 1.3 Ip") << int(BoxIpm) << 1.31 * ip << int(BoxIpm);
    QTest::newRow("Pm 0") << int(BoxPm) << 0.0 << int(BoxPm);
}

void TestImpedance::boundaries()
{
    QFETCH(int, box);
    QFETCH(double, value);
    QFETCH(int, failedBox);
    ImpedanceReadings v = readingsOf(impedanceStartTexts());
    v[box] = value;
    const ImpedanceCheck check = checkImpedanceInputs(v);
    // The box, the pass flag and the message have to agree: a pass means -1 and no message, a
    // failure a box and some message.
    QCOMPARE(check.failedBox, failedBox);
    QCOMPARE(check.passed(), failedBox < 0);
    QCOMPARE(check.message.isEmpty(), failedBox < 0);
    // LV of 0 or less fails in the same box, but the message about HV is expected only for a
    // positive value that is too high.
    if (failedBox == BoxLV && value > 0)
        QCOMPARE(check.message, QStringLiteral("Low Voltage of Transformer should be less than High Voltage."));
    if (failedBox == BoxIpm)
        QCOMPARE(check.message, QStringLiteral("HV side Current is beyond limiting range of ±30%."));
    // Readings on a limit that pass must also calculate, with no division by zero and a real value
    // for Z2.
    if (check.passed()) {
        const ImpedanceResults r = calculateImpedance(v, *check.currents, false);
        QVERIFY(std::isfinite(r.Is) && std::isfinite(r.Pfl2) && r.Z2.has_value());
    }
}

// The check works out the rated currents part of the way through and hands them back even if a
// later reading fails. A failure ahead of that point leaves them empty.
void TestImpedance::currentsKeptAfterLateFailure()
{
    ImpedanceReadings v = readingsOf(impedanceStartTexts());
    v[BoxKVA] = 200;
    // Pm is wrong too, but the check stops at the first failure, and Ipm comes before it.
    v[BoxPm] = 0;
    ImpedanceCheck check = checkImpedanceInputs(v);
    // The rated current is now 10.5 A, whose lower limit is 7.35 A.
    QCOMPARE(check.failedBox, int(BoxIpm));  // 5.26 A is out of range for 200 kVA
    QVERIFY(check.currents);
    QCOMPARE(check.currents->Ip, 200 / (std::sqrt(3.0) * 11));
    // HV is checked before the currents are worked out, so this time there are none.
    v[BoxHV] = 0.3;
    check = checkImpedanceInputs(v);
    QCOMPARE(check.failedBox, int(BoxHV));
    QVERIFY(!check.currents);
}

void TestImpedance::reactanceWithoutRealValue()
{
    // A large measured loss against a small impedance voltage: R1 > Z1.
    QStringList texts = impedanceStartTexts();
    texts[BoxVimp] = QStringLiteral("50");
    texts[BoxPm] = QStringLiteral("9000");
    const ImpedanceOutputInputs in = calculated(texts, false);
    // Z1 is about 0.45 % and R1 about 8.96 %, so Z1² - R1² is negative and has no real root. X is
    // then left without a value, and so is Z2, which is built on it.
    QVERIFY(in.results.R1 > in.results.Z1);
    QVERIFY(!in.results.X && !in.results.Z2);
    QCOMPARE(suite::formatMask(in.results.R2, "#0.00"), QStringLiteral("7.95"));
    const QList<QStringList> rows = impedanceGridTexts(in, QDate(2026, 5, 4));
    QCOMPARE(rows.at(14).at(2), suite::formatMask(in.results.R1, "#0.00"));
    // Reactance and impedance at 75°C. Row 16 between them, the resistance, does not need X and
    // keeps its number.
    for (int row : {15, 17})
        QCOMPARE(rows.at(row).at(2), QStringLiteral("undefined"));
    QCOMPARE(rows.at(16).at(2), QStringLiteral("7.95"));
    const QStringList sheet = calculationSheetLines(in, QDateTime(QDate(2026, 5, 4), QTime(10, 30)));
    QCOMPARE(sheet.at(88), QStringLiteral("\t= undefined % "));
    QCOMPARE(sheet.at(93), QStringLiteral("\t= 7.95 % "));
    QCOMPARE(sheet.at(98), QStringLiteral("\t= undefined % "));
    // A root taken of the negative difference would show up as "nan" somewhere in the sheet.
    for (const QString &line : sheet)
        QVERIFY2(!line.contains(QLatin1String("nan"), Qt::CaseInsensitive), qPrintable(line));
}

void TestImpedance::gridRows()
{
    const ImpedanceOutputInputs in = calculated(impedanceStartTexts(), false);
    const QList<QStringList> rows = impedanceGridTexts(in, QDate(2026, 5, 4));
    QCOMPARE(rows.size(), 40);
    QCOMPARE(rows.at(1), (QStringList{"No.", "       OF OUTPUT RESULTS", "Value", "", ""}));
    QCOMPARE(rows.at(2), (QStringList{"1", "Rated Current of High Voltage side", "5.2", "Amps.", ""}));
    QCOMPARE(rows.at(4).at(1), QStringLiteral("I²R loss in HV windings at 24°C"));
    QCOMPARE(rows.at(6).at(1), QStringLiteral("Total I²R loss  of transformer at 24°C"));
    QCOMPARE(rows.at(11), (QStringList{"10", "Full load loss at 75°C", "1742.2", "Watts.", ""}));
    QCOMPARE(rows.at(19).at(1), QStringLiteral("I N P U T   V A L U E S"));
    QCOMPARE(rows.at(20), (QStringList{"1", "Transformer winding material", "Aluminium", "", ""}));
    QCOMPARE(rows.at(21), (QStringList{"2", "Transformer Capacity in kVA", "100", "", ""}));
    QCOMPARE(rows.at(30), (QStringList{"11", "Measured Load Losses in Watts", "1484", "", ""}));
    QCOMPARE(rows.at(33).at(1),
             QStringLiteral("Generated by Pelltrax on ") + suite::dates::shortDate(QDate(2026, 5, 4)));
    // These rows exist but are blank; they set the blocks apart and fill the grid to its 40 rows.
    for (int row : {18, 31, 32, 34, 39})
        QCOMPARE(rows.at(row).join(QString()), QString());
}

void TestImpedance::masksBelowOne()
{
    // In a mask, # leaves out a leading zero and 0 keeps it, so the two differ for values below 1.
    QCOMPARE(suite::formatMask(0.5, "#####.0"), QStringLiteral(".5"));
    QCOMPARE(suite::formatMask(0.5, "###0.0"), QStringLiteral("0.5"));
}

void TestImpedance::resultsFile()
{
    ImpedanceOutputInputs in = calculated(impedanceStartTexts(), false);
    // Only the text is emptied, after the calculation, so the results stay and the input's line
    // ends after the equals sign.
    in.boxTexts[BoxRs] = QString();  // emptied by a failed check
    const QStringList lines = resultsWithInputsLines(impedanceGridTexts(in, QDate(2026, 5, 4)));
    QCOMPARE(lines.size(), 35);
    QCOMPARE(lines.at(0), QStringLiteral("\tLOSSES AND PERCENTAGE IMPEDANCE OF TRANSFORMERS"));
    QCOMPARE(lines.at(2), QStringLiteral("\tRESULTS OF PROGRAM EXECUTION"));
    QCOMPARE(lines.at(3), QStringLiteral("1\tRated Current of High Voltage side = 5.2 Amps."));
    QCOMPARE(lines.at(18), QStringLiteral("16\tPercentage Impedance at 75°C = 4.52 %"));
    QCOMPARE(lines.at(20), QStringLiteral("\tI N P U T   V A L U E S"));
    QCOMPARE(lines.at(21), QStringLiteral("1\tTransformer winding material = Aluminium"));
    QCOMPARE(lines.at(27), QStringLiteral("7\tMeasured value of LV Resist. in milli-Ohms = "));
    QCOMPARE(lines.at(33), QStringLiteral("Generated by Pelltrax on ") + suite::dates::shortDate(QDate(2026, 5, 4)));
    for (int i : {1, 19, 32, 34})
        QCOMPARE(lines.at(i), QString());
}

void TestImpedance::sheetLines()
{
    const ImpedanceOutputInputs in = calculated(impedanceStartTexts(), false);
    const QDateTime at(QDate(2026, 5, 4), QTime(10, 30, 15));
    const QStringList s = calculationSheetLines(in, at);
    QCOMPARE(s.size(), 104);
    // The expected date and time come from the same functions as the program's, so the test does
    // not fix their format.
    QCOMPARE(s.at(2), QStringLiteral("(Data executed on ") + suite::dates::shortDate(at.date()) +
                          QStringLiteral(" at ") + suite::dates::longTime(at.time()) + QStringLiteral(")"));
    QCOMPARE(s.at(6), QStringLiteral("Transformer Capacity in kVA = 100"));
    QCOMPARE(s.at(16), QStringLiteral("Winding material of Transformer = Aluminium"));
    QCOMPARE(s.at(21), QStringLiteral("\t\t     = 100 / (1.732 × 11)"));
    QCOMPARE(s.at(25), QStringLiteral("\t\t    = 100 / (1.732 × 0.433)"));
    QCOMPARE(s.at(30), QStringLiteral("\t\t= 3 × 5.2² × 20.2 × 0.5"));
    QCOMPARE(s.at(44), QStringLiteral("\t= (225 + 75) × 1376.1 / (225 + 24)"));
    // Two decimals here, where other lines show one: 5.2 / 5.3 would give 1428.5 by hand, while
    // 5.25 / 5.26 gives 1478.4, close to the 1477.6 of the grid.
    QCOMPARE(s.at(50), QStringLiteral("\t= (5.25 / 5.26)² × 1484"));
    QCOMPARE(s.at(60), QStringLiteral("\t= (225 + 24) × 101.5 / (225 + 75)"));
    // The figures put into a formula are rounded for display, but the result is not worked out
    // from them. By hand this line gives 478.8, yet the next formula goes on with 486.9, from
    // 5.249 × 488 / 5.26.
    QCOMPARE(s.at(72), QStringLiteral("\t= 5.2 × 488 / 5.3"));
    QCOMPARE(s.at(77), QStringLiteral("\t= 486.9 × 100 / 11000"));
    QCOMPARE(s.at(78), QStringLiteral("\t= 4.43 % "));
    QCOMPARE(s.at(87), QStringLiteral("\t= Root( 4.43² - 1.48² )"));
    QCOMPARE(s.at(98), QStringLiteral("\t= 4.52 % "));
    // The five blank lines at the end belong to the sheet and count towards its 104.
    for (int i = 99; i < 104; ++i)
        QCOMPARE(s.at(i), QString());
}

void TestImpedance::paneText()
{
    // The indent follows each line break as well, so the text ends with three spaces after the
    // last one, and an empty line keeps its indent.
    QCOMPARE(calculationPaneText({"A", "", "B"}), QStringLiteral("   A\r\n   \r\n   B\r\n   "));
}

// Starts without a GUI application, so no test in this class may create a widget.
QTEST_GUILESS_MAIN(TestImpedance)
#include "tst_impedance.moc"

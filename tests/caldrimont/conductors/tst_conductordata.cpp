/*
 * Checks the built-in ACSR and AAAC conductor tables, the sets calculated from strand data, the
 * constant and cost tables, and the printed conductor list. The loaders write names, areas and
 * strand data into the shared CondTable and ConductorSet. The calculations then combine the strand
 * data with MaterialConstants and LineCase.MeanSpacing and store the results in CondTable, so a
 * strand loader has to run before its calculation. As this state is global, a new fixture object
 * is built before each test and released after it. Test rows number conductors by code from 1,
 * while the arrays are indexed by slot from 0.
 */
#include "caldrimont/conductors/conductordata.h"
#include "caldrimont/state/billstate.h"
#include "caldrimont/state/linestate.h"
#include "shared/core/errors.h"
#include "tests/support/caldrimontstate.h"

#include <QDir>
#include <QtTest>
#include <memory>

using namespace caldrimont;

namespace {
// The enumerators after Name follow the order of the numbers in Row::v, so field f is found at
// index f - 1: R20 is 3 and its value is v[2]. Reordering either one breaks the loops that run
// from CuArea to Radius.
enum Field { Name, CuArea, Rating, R20, X50, AlArea, UTS, Weight, Radius };

// Turns a field number into a table column, so that tests can loop over columns or take the column
// from a data row. The slot counts from 0.
double field(const CondTableData &t, int slot, Field f)
{
    switch (f) {
    case CuArea: return t.CuArea[slot];
    case Rating: return t.CurrentRating[slot];
    case R20: return t.R20[slot];
    case X50: return t.X50[slot];
    case AlArea: return t.AlArea[slot];
    case UTS: return t.UTS[slot];
    case Weight: return t.WeightPerKm[slot];
    case Radius: return t.Radius[slot];
    // The name is text and has no numeric value, so it leaves the switch and yields 0. Without a
    // default label the compiler can still warn when a new enumerator is not handled.
    case Name: break;
    }
    return 0;
}

// Rows: code, name, then the eight numbers in table order.
struct Row {
    // Counts from 1, as the user sees it; the array slot is code - 1.
    int code;
    // Compared exactly, including the trailing blank that some stored names carry, such as "DOG ".
    const char *name;
    double v[8];
};
}  // namespace

class TestConductorData : public QObject {
    Q_OBJECT
    std::unique_ptr<suite::test::CaldrimontState> state;
private slots:
    // Qt Test calls this before each test function and again for each data row, so changes to the
    // global tables do not carry over. Tests such as commonTables and rowsCarryAllNineFields load
    // nothing themselves and rely on the fixture having filled the tables.
    void init() { state = std::make_unique<suite::test::CaldrimontState>(); }
    // Releases the fixture before the next init(). Assigning the new object directly would
    // construct it while the old one was still alive.
    void cleanup() { state.reset(); }

    // Goes through start-up by hand: cleared state, loaded state, changed state and cleared state
    // again.
    void startValues()
    {
        // Also clears what the fixture has loaded, so the checks below see zeros and empty
        // strings. A QCOMPARE of a double against 0.0 passes only for an exact zero, because its
        // tolerance is relative.
        resetModuleState();
        QCOMPARE(CommonTables.Pi, 0.0);
        QCOMPARE(CommonTables.CurrencyName, QString());
        QCOMPARE(CondTable.CondName[0], QString());
        QCOMPARE(SessionLog.SessionCount, 0);
        QVERIFY(!BillState.BillConnection);
        LoadCommonData();
        LoadDefaultACSR();
        // Set by hand because LoadDefaultACSR leaves ConductorKind as it is, which
        // loadersLeaveTheRestAlone checks.
        ConductorSet.ConductorKind = QStringLiteral("ACSR");
        QCOMPARE(CommonTables.CurrencyName, QStringLiteral("Rupees"));
        QCOMPARE(CommonTables.AreaIndexBase, 2000.0);
        QCOMPARE(LineCase.MeanSpacing, 0.0);
        QCOMPARE(ResultCode, qint16(0));
        QCOMPARE(ProgramCode, qint16(0));
        QCOMPARE(CommonTables.Pi, 3.141592654);  // ten digits, not the full double
        // The two values differ by about 4.1e-10. Strand areas are calculated with the shorter
        // one, so putting M_PI in its place would shift the calculated sets slightly.
        QVERIFY(CommonTables.Pi != M_PI);
        // A reset puts everything changed back.
        ResultCode = 27;
        LineCase.LoadKW = 5;
        AnalysisResults.PathResults.TotalLosses = 3;
        AnalysisResults.PathResults.EquivalentImpedance = 4;
        // Confirms that the value was stored, so that the zero found after the reset is due to the
        // reset.
        QCOMPARE(AnalysisResults.PathResults.EquivalentImpedance, 4.0);
        resetModuleState();
        QCOMPARE(ResultCode, qint16(0));
        QCOMPARE(LineCase.LoadKW, 0.0);
        QCOMPARE(AnalysisResults.PathResults.TotalLosses, 0.0);
        QCOMPARE(AnalysisResults.PathResults.EquivalentImpedance, 0.0);
        // The conductor table is cleared too: slot 9 held 0.2745 for DOG after the load above.
        QCOMPARE(CondTable.R20[9], 0.0);
    }

    void commonTables()
    {
        const MaterialConstantsData &m = MaterialConstants;
        // Two steel strengths exist side by side. The calculated tensile strength of DOG uses
        // SteelUTS, while the ELK row in calculatedSets_data uses SteelUTSCalc, so they must not
        // be merged.
        QCOMPARE(m.SteelUTSCalc, 134.0);
        QCOMPARE(m.SteelUTS, 143.0);
        QCOMPARE(m.AlUTS, 13.0);
        QCOMPARE(m.AlloyUTS, 29.94);
        QCOMPARE(m.AlSpecificGravity, 2.74);
        QCOMPARE(m.SteelSpecificGravity, 7.85);
        QCOMPARE(m.AlResistivity, 28.7);
        QCOMPARE(m.SteelResistivity, 150.0);
        QCOMPARE(m.CuResistivity, 17.86);
        // The extra parentheses keep the commas inside the braces from being read as separators
        // between macro arguments. Whole arrays are compared with ==, so each element must match
        // exactly, without the tolerance QCOMPARE gives a single double.
        QCOMPARE(CommonTables.StandardVoltages, (std::array<double, 8>{0.415, 0.55, 3.3, 6.6, 11, 33, 132, 220}));
        QCOMPARE(CommonTables.VoltageClassCost, (std::array<double, 7>{132000, 132000, 256000, 290000, 316000, 412000, 0}));
        QCOMPARE(CommonTables.LoadFactorTable, (std::array<double, 11>{0.1, 0.15, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0}));
        QCOMPARE(CommonTables.FormFactorTable,
                 (std::array<double, 11>{2.3, 1.93, 1.77, 1.52, 1.37, 1.25, 1.17, 1.1, 1.06, 1.03, 1}));
        const CostingTablesData &c = CostingTables;
        QCOMPARE(c.SupportTypes[1], QStringLiteral("PCC Pole (400kg)"));
        QCOMPARE(c.SupportTypes[2], QStringLiteral("Rail Pole (52kg/m)"));
        QCOMPARE(c.PCCPoleHeights[2], QStringLiteral("9.5 m (Virendeel)"));
        QCOMPARE(c.SteelPoleHeights[6], QStringLiteral("16 metres"));
        QCOMPARE(c.RailPoleHeights[6], QStringLiteral("15 metres"));
        QCOMPARE(c.TowerHeights[8], QStringLiteral("36m & Base 9.3m"));
        QCOMPARE(c.CircuitTypes[1], QStringLiteral("Double Circuit"));
        QCOMPARE(c.ConductorTypes[1], QStringLiteral("AAAC"));
        // The first index is the support type and the second the height. SupportCost[1][3] is
        // therefore the price of a PCC pole, type 1 in SupportTypes, at its fourth height.
        QCOMPARE(c.SupportCost[0][6], 21000.0);
        QCOMPARE(c.SupportCost[1][3], 3500.0);
        QCOMPARE(c.SupportCost[2][0], 15000.0);
        QCOMPARE(c.SupportCost[3][8], 225000.0);
        // Heights a support type does not have cost nothing.
        QCOMPARE(c.SupportCost[0][7], 0.0);
        QCOMPARE(c.SupportCost[1][4], 0.0);
        QCOMPARE(c.SupportCost[2][8], 0.0);
        QCOMPARE(c.PinInsulatorRateLT, 110.0);
        QCOMPARE(c.PinInsulatorRate11kV, 250.0);
        QCOMPARE(c.DiscInsulatorRate, 400.0);
        QCOMPARE(c.DiscStringExtraRate, 500.0);
        QCOMPARE(c.EarthWireRate, 25000.0);
    }

    // Samples eight of the twenty codes, including both ends of the table, so a shift by one slot
    // would show.
    void defaultACSR_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<double>>("values");
        const Row rows[] = {
            {1, "SQUIRREL", {13, 75, 1.374, 0.355, 21, 756, 85, 3.165}},
            {6, "MINK ", {40, 167, 0.4565, 0.333, 62, 2207, 255, 5.49}},
            {9, "CAT ", {55, 226, 0.315, 0.327, 95, 2982, 385, 6.78}},
            {10, "DOG ", {65, 240, 0.2745, 0.315, 105, 3215, 394, 7.075}},
            {13, "LYNX", {110, 360, 0.1554, 0.261, 183, 7950, 844, 9.77}},
            {14, "PANTHER", {130, 400, 0.1375, 0.256, 207, 8934, 974, 10.5}},
            {17, "GOAT", {185, 525, 0.08988, 0.244, 317, 13780, 1492, 12.98}},
            {20, "ELK ", {300, 670, 0.061, 0.235, 477, 20240, 2196, 15.75}},
        };
        for (const Row &r : rows)
            QTest::addRow("code %d", r.code) << r.code << QString::fromLatin1(r.name)
                                             << QList<double>(std::begin(r.v), std::end(r.v));
    }
    void defaultACSR()
    {
        QFETCH(int, code);
        QFETCH(QString, name);
        QFETCH(QList<double>, values);
        LoadDefaultACSR();
        const int slot = code - 1;
        QCOMPARE(CondTable.CondName[slot], name);
        // Covers the eight numeric columns. For DOG, f = 3 reads R20 from slot 9 and compares it
        // with values[2], 0.2745.
        for (int f = CuArea; f <= Radius; ++f)
            QCOMPARE(field(CondTable, slot, Field(f)), values[f - 1]);
    }

    void defaultAAAC_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("strands");
        QTest::addColumn<QList<double>>("values");
        const Row rows[] = {
            {1, "AAAC7/2.00", {14, 103, 1.541, 0.3583, 22, 657, 60, 3.0}},
            {2, "AAAC7/2.50", {21, 137, 0.99, 0.3443, 34, 1031, 94, 3.75}},
            {3, "AAAC7/3.15", {34, 188, 0.621, 0.3298, 55, 1634, 149, 4.725}},
            {4, "AAAC7/3.81", {50, 240, 0.425, 0.3178, 80, 2386, 218, 5.715}},
            {5, "AAAC7/4.26", {63, 278, 0.339, 0.3108, 100, 2983, 273, 6.39}},
            {6, "AAAC19/2.89", {78, 321, 0.2735, 0.3031, 125, 3735, 343, 7.225}},
            {7, "AAAC19/3.15", {93, 359, 0.229, 0.2977, 148, 4434, 407, 7.875}},
            {8, "AAAC19/3.40", {108, 397, 0.1969, 0.2929, 173, 5152, 474, 8.5}},
            {9, "AAAC19/3.66", {125, 437, 0.171, 0.2882, 200, 5980, 549, 9.15}},
            {10, "AAAC19/3.94", {145, 481, 0.1471, 0.2836, 232, 6937, 637, 9.85}},
            {11, "AAAC37/3.15", {180, 554, 0.1182, 0.2765, 288, 8635, 794, 11.025}},
            {12, "AAAC37/3.45", {216, 624, 0.0984, 0.2708, 346, 10355, 953, 12.075}},
            {13, "AAAC37/3.71", {250, 687, 0.0829, 0.2662, 400, 11967, 1102, 12.985}},
            {14, "AAAC37/4.00", {291, 757, 0.0734, 0.2615, 465, 13902, 1281, 14.0}},
            {15, "AAAC61/3.31", {328, 820, 0.0651, 0.2576, 525, 14886, 1448, 14.895}},
            {16, "AAAC61/3.45", {356, 865, 0.0598, 0.2550, 570, 16173, 1574, 15.525}},
            {17, "AAAC61/3.55", {378, 899, 0.0568, 0.2532, 604, 17124, 1666, 15.975}},
            {18, "AAAC61/3.66", {401, 935, 0.0534, 0.2513, 642, 18189, 1771, 16.47}},
            {19, "AAAC61/3.81", {434, 985, 0.0492, 0.2488, 695, 19699, 1919, 17.145}},
            {20, "AAAC61/4.00", {479, 1050, 0.0446, 0.2457, 767, 21714, 2116, 18.0}},
        };
        for (const Row &r : rows) {
            const QString name = QString::fromLatin1(r.name);
            // The strand count is taken from the name, between the four letters and the slash. In
            // "AAAC19/2.89" the slash is at index 6, so two characters are read and give 19; in
            // "AAAC7/2.00" it is at 5 and one character gives 7.
            QTest::addRow("code %d", r.code) << r.code << name << name.mid(4, name.indexOf('/') - 4).toInt()
                                             << QList<double>(std::begin(r.v), std::end(r.v));
        }
    }
    void defaultAAAC()
    {
        QFETCH(int, code);
        QFETCH(QString, name);
        QFETCH(int, strands);
        QFETCH(QList<double>, values);
        LineCase.MeanSpacing = 1500;  // the default reactances keep their own 700 mm
        // Fills the diameters with a value the loader must replace, so that the zero checked below
        // cannot be left over from the start.
        ConductorSet.AAACStrandDia.fill(9);
        LoadDefaultAAAC();
        const int slot = code - 1;
        QCOMPARE(CondTable.CondName[slot], name);
        // The cast gives both sides the same type, which QCOMPARE requires.
        QCOMPARE(int(ConductorSet.AAACStrandCount[slot]), strands);
        QCOMPARE(ConductorSet.AAACStrandDia[slot], 0.0);
        for (int f = CuArea; f <= Radius; ++f) {
            // The expected reactances are written to four decimals, so half a unit of the fourth
            // is allowed. With a tolerance of 0.0 the other columns must match to the last bit.
            const double tolerance = f == X50 ? 0.00005 : 0.0;
            const double actual = field(CondTable, slot, Field(f));
            // Compared by hand because QCOMPARE takes no tolerance of its own. The message prints
            // the actual value with 17 digits, enough to show a difference in the last bit.
            if (qAbs(actual - values[f - 1]) > tolerance)
                QFAIL(qPrintable(QStringLiteral("field %1: %2, expected %3").arg(f).arg(actual, 0, 'g', 17).arg(values[f - 1])));
        }
    }

    // Plants marker values outside the twenty listed conductors and in unrelated state, then
    // checks which of them survive the loaders.
    void loadersLeaveTheRestAlone()
    {
        CondTable.CondName[20] = QStringLiteral("SPARE");
        CondTable.R20[20] = 9.5;
        ConductorSet.ConductorKind = QStringLiteral("User's Type");
        ResultCode = 22;
        // Fills all slots, spare included. The zero at 19 and the 3 at 20 then show that the
        // loader clears just the slots of the listed conductors.
        ConductorSet.ACSRAlStrandDia.fill(3);
        LoadDefaultACSR();
        QCOMPARE(CondTable.CondName[20], QStringLiteral("SPARE"));
        QCOMPARE(CondTable.R20[20], 9.5);
        QCOMPARE(ConductorSet.ConductorKind, QStringLiteral("User's Type"));
        QCOMPARE(ResultCode, qint16(22));
        QCOMPARE(ConductorSet.ACSRAlStrandDia[19], 0.0);
        QCOMPARE(ConductorSet.ACSRAlStrandDia[20], 3.0);  // slot 20 untouched here too
        LoadDefaultAAAC();
        QCOMPARE(CondTable.CondName[20], QStringLiteral("SPARE"));
        QCOMPARE(CondTable.CondName[13], QStringLiteral("AAAC37/4.00"));
    }

    // Given a table as argument, a loader writes to that table alone. The call without an argument
    // fills CondTable and also clears strand diameters in ConductorSet, so the surviving 2.5 tells
    // the two forms apart.
    void ownTableLeavesActiveSetAlone()
    {
        LoadDefaultACSR();
        ConductorSet.AAACStrandDia.fill(2.5);
        CondTableData own;
        LoadDefaultAAAC(own);
        QCOMPARE(own.CondName[19], QStringLiteral("AAAC61/4.00"));
        QVERIFY(qAbs(own.X50[0] - 0.3583) < 0.00005);
        QCOMPARE(CondTable.CondName[19], QStringLiteral("ELK "));
        QCOMPARE(ConductorSet.AAACStrandDia[0], 2.5);
        // Loading a second set into the same table replaces the names of the first.
        LoadDefaultACSR(own);
        QCOMPARE(own.CondName[9], QStringLiteral("DOG "));
    }

    // Areas must rise strictly from slot to slot. The conductor editor places an area in a gap
    // between two neighbours and divides by the width of that gap, so equal or falling areas would
    // leave the place undefined.
    void builtInSetsAscendByArea()
    {
        // The unary plus turns each lambda into a plain function pointer, giving the braced list a
        // single element type; every lambda has its own type, so the loop would not compile
        // without it. The lambdas also pick the call without arguments from loaders that can take
        // a table as well.
        for (auto load : {+[] { LoadDefaultACSR(); }, +[] { LoadDefaultAAAC(); }, +[] { LoadACSRStrandData(); },
                          +[] { LoadAAACStrandData(); }}) {
            load();
            // Starts at 1 because each slot is compared with the one before it. The spare slot 20
            // lies outside the range and need not be in order.
            for (int i = 1; i < ActiveConductors; ++i)
                QVERIFY2(CondTable.CuArea[i] > CondTable.CuArea[i - 1], qPrintable(QString::number(i)));
        }
    }

    // Calculated sets with the start-up constants and 700 mm spacing.
    void calculatedSets_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("field");
        QTest::addColumn<double>("expected");
        QTest::addColumn<double>("tolerance");
        auto acsr = [](const char *tag, int code, Field f, double v, double tol) {
            QTest::newRow(tag) << "ACSR" << code << int(f) << v << tol;
        };
        auto aaac = [](const char *tag, int code, Field f, double v, double tol) {
            QTest::newRow(tag) << "AAAC" << code << int(f) << v << tol;
        };
        // Where an expected value is rounded, the tolerance is about half a unit of its last
        // digit: 0.2668 accepts 0.26675 to 0.26685.
        acsr("DOG R20", 10, R20, 0.2668, 0.00005);
        acsr("DOG AlArea", 10, AlArea, 107.58, 0.005);
        acsr("DOG weight", 10, Weight, 394.0, 0.05);
        // One and a half times the aluminium strand diameter of 4.72, so it differs from the 7.075
        // of the default table.
        acsr("DOG radius", 10, Radius, 7.08, 1e-12);
        acsr("DOG rating", 10, Rating, 249.5, 0.05);
        acsr("DOG X50", 10, X50, 0.3043, 0.00005);
        // The steel area is 7 x 1.57 x 1.57 x Pi / 4 = 13.5515 and the aluminium area 6 x 4.72 x
        // 4.72 x Pi / 4 = 104.9845. At 143 and 13 they add up to about 1937.86 + 1364.80 =
        // 3302.66.
        acsr("DOG UTS uses SteelUTS", 10, UTS, 143 * 13.5515 + 13 * 104.9845, 0.01);
        acsr("SQUIRREL R20", 1, R20, 1.3257, 0.00005);
        acsr("SQUIRREL UTS", 1, UTS, 741.3, 0.05);
        acsr("SQUIRREL radius", 1, Radius, 3.165, 1e-12);
        acsr("SQUIRREL rating", 1, Rating, 74.2, 0.05);
        acsr("ELK rating", 20, Rating, 703.2, 0.05);
        // All 37 strands of ELK have a diameter of 4.5: 30 of aluminium at 13 and 7 of steel at
        // 134, about 6202.7 + 14918.2 = 21120.9.
        acsr("ELK UTS uses SteelUTSCalc", 20, UTS, 13 * 30 * 4.5 * 4.5 * 3.141592654 / 4 + 134 * 7 * 4.5 * 4.5 * 3.141592654 / 4, 1e-6);
        // Seven strands of 2.00 give 7 x 2 x 2 x Pi / 4 = 21.99.
        aaac("AAAC1 area", 1, AlArea, 21.99, 0.005);
        aaac("AAAC1 R20", 1, R20, 1.5470, 0.00005);
        aaac("AAAC1 UTS", 1, UTS, 658.4, 0.05);
        aaac("AAAC1 radius", 1, Radius, 3.0, 1e-12);
        aaac("AAAC1 rating", 1, Rating, 106.3, 0.05);
        aaac("AAAC1 X50", 1, X50, 0.3583, 0.00005);
        aaac("AAAC14 area", 14, AlArea, 464.96, 0.005);
        // A 37-strand conductor is seven strands across, so half of 7 x 4.0 is 14.0. A 7-strand
        // one is three across, which gives AAAC1 its 3.0.
        aaac("AAAC14 radius", 14, Radius, 14.0, 1e-12);
        aaac("AAAC14 rating", 14, Rating, 739.9, 0.05);
        aaac("AAAC20 X50", 20, X50, 0.2457, 0.00005);
    }
    void calculatedSets()
    {
        QFETCH(QString, kind);
        QFETCH(int, code);
        QFETCH(int, field);
        QFETCH(double, expected);
        QFETCH(double, tolerance);
        // Written as the geometric mean of three equal distances; it comes to 700 apart from
        // rounding.
        LineCase.MeanSpacing = std::cbrt(700.0 * 700.0 * 700.0);
        if (kind == QLatin1String("ACSR")) {
            LoadACSRStrandData();
            CalculateACSRData();
        } else {
            LoadAAACStrandData();
            CalculateAAACData();
        }
        // The local variable made by QFETCH(int, field) hides the helper of the same name, so the
        // call needs the leading colons to reach it.
        const double actual = ::field(CondTable, code - 1, Field(field));
        if (qAbs(actual - expected) > tolerance)
            QFAIL(qPrintable(QStringLiteral("%1, expected %2").arg(actual, 0, 'g', 17).arg(expected, 0, 'g', 17)));
    }

    void calculatedAreaLeftToRight()
    {
        // The steel area counts at rho_al / rho_st, worked out left to right
        // ((A_st x rho_al) / rho_st) as the stored sets were; for DOG the other
        // grouping differs in the last bit.
        LineCase.MeanSpacing = 700;
        LoadACSRStrandData();
        CalculateACSRData();
        const double aAl = 4.72 * 4.72 * CommonTables.Pi * 6 / 4;
        const double aSt = 1.57 * 1.57 * CommonTables.Pi * 7 / 4;
        // About 104.9845 + 13.5515 x 28.7 / 150 = 107.577, in line with the 107.58 that
        // calculatedSets expects for DOG.
        QCOMPARE(CondTable.AlArea[9], aAl + aSt * 28.7 / 150);
    }

    void strandTables()
    {
        LoadACSRStrandData();
        QCOMPARE(CondTable.CondName[9], QStringLiteral("DOG "));
        QCOMPARE(CondTable.CuArea[19], 300.0);
        QCOMPARE(int(ConductorSet.ACSRAlStrandCount[9]), 6);
        // Slots 9 and 10 lie on either side of the step from 6 to 30 aluminium strands; slots 8
        // and 9 do the same for the step from 1 to 7 steel strands.
        QCOMPARE(int(ConductorSet.ACSRAlStrandCount[10]), 30);
        QCOMPARE(int(ConductorSet.ACSRSteelStrandCount[8]), 1);
        QCOMPARE(int(ConductorSet.ACSRSteelStrandCount[9]), 7);
        QCOMPARE(ConductorSet.ACSRAlStrandDia[9], 4.72);
        QCOMPARE(ConductorSet.ACSRSteelStrandDia[9], 1.57);
        // DOG is the one conductor whose steel and aluminium strands differ in diameter, so it is
        // left out here and checked above.
        for (int i = 0; i < ActiveConductors; ++i)
            if (i != 9)
                QCOMPARE(ConductorSet.ACSRSteelStrandDia[i], ConductorSet.ACSRAlStrandDia[i]);
        LoadAAACStrandData();
        QCOMPARE(CondTable.CondName[0], QStringLiteral("AAAC7/2.00"));
        QCOMPARE(CondTable.CuArea[19], 479.0);
        QCOMPARE(ConductorSet.AAACStrandDia[13], 4.0);
        QCOMPARE(int(ConductorSet.AAACStrandCount[13]), 37);
        // The loader fills two count arrays alike. The slots checked below are the last with 7
        // strands, the first with 19 and the first with 61, so a step that moves by one slot is
        // noticed.
        QCOMPARE(ConductorSet.AAACCalcStrandCount, ConductorSet.AAACStrandCount);
        QCOMPARE(int(ConductorSet.AAACCalcStrandCount[4]), 7);
        QCOMPARE(int(ConductorSet.AAACCalcStrandCount[5]), 19);
        QCOMPARE(int(ConductorSet.AAACCalcStrandCount[14]), 61);
    }

    // Raises SteelUTS and calculates again, to show that a single conductor depends on it.
    void steelStrengthChangesDogOnly()
    {
        LineCase.MeanSpacing = 700;
        LoadACSRStrandData();
        CalculateACSRData();
        const CondTableData before = CondTable;
        MaterialConstants.SteelUTS = 200;
        // The strand data is still in ConductorSet, so a second calculation needs no reload.
        CalculateACSRData();
        for (int i = 0; i < ActiveConductors; ++i) {
            // With 200 in place of 143, the steel area of 13.5515 adds about 772 to the strength
            // of DOG.
            if (i == 9)
                QVERIFY(CondTable.UTS[i] > before.UTS[i]);
            else
                QCOMPARE(CondTable.UTS[i], before.UTS[i]);
        }
    }

    void spacingChangesCalculatedReactanceOnly()
    {
        LineCase.MeanSpacing = 700;
        LoadAAACStrandData();
        CalculateAAACData();
        const double at700 = CondTable.X50[5];
        LineCase.MeanSpacing = 1200;
        // The spacing is read again on each calculation. Reactance grows with the logarithm of the
        // spacing, so 1200 must give more than 700.
        CalculateAAACData();
        QVERIFY(CondTable.X50[5] > at700);
        // Loaded while the spacing is still 1200, yet the stored reactance stays the one for 700.
        LoadDefaultAAAC();
        QVERIFY(qAbs(CondTable.X50[0] - 0.3583) < 0.00005);
    }

    void calculationFailuresKeepTheTable()
    {
        LoadACSRStrandData();
        // Puts default values in the table that differ from the calculated ones, 0.2745 against
        // 0.2668 for the R20 of DOG, so that a partly stored result would be visible.
        LoadDefaultACSR(CondTable);  // fields in place, strand tables kept
        const CondTableData before = CondTable;
        LineCase.MeanSpacing = 0;  // logarithm of 0
        try {
            CalculateACSRData();
            QFAIL("no error for spacing 0");
        } catch (const suite::RuntimeError &e) {
            QCOMPARE(e.number(), suite::err::InvalidCall);
        }
        QCOMPARE(CondTable.R20, before.R20);
        // A valid spacing again, so the next error can come only from the strand diameters.
        LineCase.MeanSpacing = 700;
        ConductorSet.AAACStrandDia.fill(0);  // never loaded
        ConductorSet.AAACCalcStrandCount.fill(7);
        try {
            CalculateAAACData();
            QFAIL("no error for strand diameter 0");
        } catch (const suite::RuntimeError &e) {
            // A diameter of 0 gives an area of 0. The calculation reports this as an error, where
            // a plain division of doubles would yield infinity or NaN without stopping.
            QCOMPARE(e.number(), suite::err::DivisionByZero);
        }
        QCOMPARE(CondTable.X50, before.X50);
    }

    // The calculations themselves: the shared state is neither read nor
    // written; what they return is what the entry points store.
    void calculationsAreFunctionsOfTheirInput_data()
    {
        QTest::addColumn<bool>("aaac");
        QTest::addColumn<double>("spacing");
        QTest::newRow("ACSR 700") << false << 700.0;
        QTest::newRow("ACSR 1200") << false << 1200.0;
        QTest::newRow("AAAC 700") << true << 700.0;
        QTest::newRow("AAAC 1200") << true << 1200.0;
    }
    void calculationsAreFunctionsOfTheirInput()
    {
        QFETCH(bool, aaac);
        QFETCH(double, spacing);
        // Copied before the call, to show below that the function does not write its results to
        // the shared table.
        const CondTableData before = CondTable;
        CalculatedFields f;
        if (aaac) {
            const AAACStrandSet set = aaacStrandSet();
            AAACSetInput in{set.Strands, MaterialConstants, spacing, CommonTables.Pi, CondTable};
            f = calculateAAACSet(in);
        } else {
            const ACSRStrandSet set = acsrStrandSet();
            ACSRSetInput in{set.Strands, MaterialConstants, spacing, CommonTables.Pi, CondTable};
            f = calculateACSRSet(in);
        }
        QCOMPARE(CondTable.R20, before.R20);
        // The shared spacing is still 0, which would have raised the error seen in
        // calculationFailuresKeepTheTable. The function must therefore have used the spacing in
        // its input.
        QCOMPARE(LineCase.MeanSpacing, 0.0);
        // The entry points read the spacing from LineCase, so it has to be set before they can
        // produce the same figures.
        LineCase.MeanSpacing = spacing;
        if (aaac) {
            LoadAAACStrandData();
            CalculateAAACData();
        } else {
            LoadACSRStrandData();
            CalculateACSRData();
        }
        // Compares the seven calculated columns. Names and copper areas come from the strand
        // loaders and are checked in strandTables.
        for (int i = 0; i < ActiveConductors; ++i) {
            const auto s = std::size_t(i);
            QCOMPARE(f.R20[s], CondTable.R20[s]);
            QCOMPARE(f.X50[s], CondTable.X50[s]);
            QCOMPARE(f.UTS[s], CondTable.UTS[s]);
            QCOMPARE(f.AlArea[s], CondTable.AlArea[s]);
            QCOMPARE(f.WeightPerKm[s], CondTable.WeightPerKm[s]);
            QCOMPARE(f.Radius[s], CondTable.Radius[s]);
            QCOMPARE(f.CurrentRating[s], CondTable.CurrentRating[s]);
        }
    }

    void rowsCarryAllNineFields()
    {
        const CondRow dog = CondTable.row(9);
        QCOMPARE(dog.CondName, QStringLiteral("DOG "));
        QCOMPARE(dog.CuArea, 65.0);
        QCOMPARE(dog.CurrentRating, 240.0);
        QCOMPARE(dog.R20, 0.2745);
        QCOMPARE(dog.X50, 0.315);
        QCOMPARE(dog.AlArea, 105.0);
        QCOMPARE(dog.UTS, 3215.0);
        QCOMPARE(dog.WeightPerKm, 394.0);
        QCOMPARE(dog.Radius, 7.075);
        // Slot 20 is the last valid one and can hold a complete row; 21 is past the end and
        // throws.
        CondTable.setRow(20, dog);
        QCOMPARE(CondTable.row(20).Radius, 7.075);
        QCOMPARE(CondTable.CondName[20], QStringLiteral("DOG "));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, CondTable.row(21));
    }

    void conductorListRows_data()
    {
        QTest::addColumn<bool>("aaac");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("row");
        // Spacing is part of the expected text. A one-digit code follows six spaces and a
        // two-digit code four, and an area with three digits before the point has one space less
        // in front.
        QTest::newRow("ACSR 1") << false << 1 << QString::fromUtf8("      1      13.0 mm²    SQUIRREL");
        QTest::newRow("ACSR 10") << false << 10 << QString::fromUtf8("    10      65.0 mm²    DOG ");
        QTest::newRow("ACSR 13") << false << 13 << QString::fromUtf8("    13     110.0 mm²    LYNX");
        QTest::newRow("ACSR 14") << false << 14 << QString::fromUtf8("    14     130.0 mm²    PANTHER");
        QTest::newRow("ACSR 20") << false << 20 << QString::fromUtf8("    20     300.0 mm²    ELK ");
        QTest::newRow("AAAC 20") << true << 20 << QString::fromUtf8("    20     479.0 mm²    AAAC61/4.00");
    }
    void conductorListRows()
    {
        QFETCH(bool, aaac);
        QFETCH(int, code);
        QFETCH(QString, row);
        if (aaac)
            LoadDefaultAAAC();
        else
            LoadDefaultACSR();
        CondTable.CondName[20] = QStringLiteral("NEVER LISTED");
        const QStringList lines = conductorListText(CondTable).split(QStringLiteral("\r\n"));
        // Five heading lines, twenty conductors, a blank line and the closing note make 27. Code 1
        // is therefore at index 5 and code 20 at index 24, which is 4 + code.
        QCOMPARE(lines.size(), 27);
        QCOMPARE(lines.at(4 + code), row);
        QCOMPARE(lines.at(1), QStringLiteral("Following is the current list of ACSR/AAAC conductors:"));
    }

    void conductorListWhole()
    {
        LoadDefaultACSR();
        CondTable.CuArea[1] = 0;
        CondTable.CondName[20] = QStringLiteral("NEVER LISTED");
        const QString text = conductorListText(CondTable);
        QVERIFY(!text.contains(QStringLiteral("NEVER LISTED")));
        QVERIFY(!text.endsWith(QLatin1Char('\n')));
        // Looks for a line feed that does not follow a carriage return. The pattern needs a
        // character before it, so a bare line feed at the very start is caught by the check of
        // lines.at(0) instead.
        QVERIFY(!text.contains(QRegularExpression(QStringLiteral("[^\r]\n"))));
        const QStringList lines = text.split(QStringLiteral("\r\n"));
        QCOMPARE(lines.at(0), QString());
        QCOMPARE(lines.at(2), QString());
        QCOMPARE(lines.at(3), QStringLiteral("    No.     CS Area     COND. NAME"));
        QCOMPARE(lines.at(4), QString());
        // An area of 0 is printed as .0, without a digit before the point.
        QCOMPARE(lines.at(6), QString::fromUtf8("      2      .0 mm²    GOPHER"));
        QCOMPARE(lines.at(25), QString());
        QCOMPARE(lines.at(26), QStringLiteral("CS Area is Nominal Cu equivalent. This program will use these codes "
                                              "between 1..20 for the conductors."));
    }

    void systemPathIsNeverEmpty()
    {
        const QString path = SystemPath();
        QVERIFY(!path.isEmpty());
        QVERIFY(QDir::isAbsolutePath(path));
        QVERIFY(QDir(path).exists());
        // The root directory already ends in a separator, so appending another one would double
        // it.
        QVERIFY(path != QDir::rootPath());
        QVERIFY(!path.endsWith(QLatin1Char('/')));
        // Callers append a separator and a tariff file name.
        QVERIFY(QFileInfo(path + QStringLiteral("/rates.trf")).absolutePath() == path);
    }
};

// Supplies a main() that runs the tests without a GUI application. The moc file is included
// afterwards because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestConductorData)
#include "tst_conductordata.moc"

// The sag-tension calculation, the input checks, the wind pressure and the
// texts it writes, without a window.

#include "caldrimont/mechanics/sagworking.h"
#include "caldrimont/mechanics/sagreport.h"
#include "caldrimont/mechanics/sagresultsgrid.h"
#include "caldrimont/mechanics/windpressure.h"
#include "shared/core/numtext.h"
#include "tests/caldrimont/mechanics/sagtestdata.h"
#include "tests/support/caldrimontstate.h"
#include "tests/support/testfolder.h"

#include <QtTest>
#include <cmath>
#include <memory>

using namespace caldrimont::sag;

namespace {

// One fixed time for the composed texts, shown in the results grid as "21/12/26 at 10:30:00".
const QDateTime Moment(QDate(2026, 12, 21), QTime(10, 30, 0));

// The outcome of one press of Execute. The state is filled even after a refusal, up to the row
// that refused.
struct Run {
    SagWorkingState state;
    // Empty when all checks passed; otherwise it carries the row, the message lines and the text
    // to put back.
    std::optional<ExecuteRefusal> refusal;
    // Keeps its default values when the checks refused, so tests look at `refusal` before they
    // read it.
    SagResults results;
};

// Execute on the given boxes, starting from a freshly opened window (or from
// `previous` when given).
Run execute(const ExecuteBoxes &boxes, const SagWorkingState *previous = nullptr)
{
    const ConductorTable table = sagtest::defaultAcsr();
    Run run;
    if (previous) {
        // A copy of the earlier state, so the typed values and edited radii of the first run carry
        // over while the caller's Run stays as it was.
        run.state = *previous;
    } else {
        run.state.copies = ConductorCopies::fromTable(table);
        // The selection before any input; an accepted code box replaces it, for example code 14
        // leads to slot 13.
        run.state.condIndex = 11;
    }
    // The checks also write the accepted values into run.state, so they have to come before the
    // calculation that reads `typed`.
    run.refusal = checkExecute(boxes, table, run.state, sagtest::pi());
    if (!run.refusal) {
        // The slot is read after the checks, because they may have moved condIndex to the
        // conductor named by the code box.
        const int slot = conductorSlot(run.state.condIndex);
        // The snapshot joins the table's row with the window's own copies, which is how an edited
        // radius reaches the calculation.
        run.results = calculateSag(run.state.typed, conductorSnapshot(run.state.copies, table, slot), sagtest::pi());
    }
    return run;
}

// The box of `b` that a table row names.
QString *boxText(ExecuteBoxes &b, const QString &field)
{
    // The pointers lead into the caller's `b`, so writing through the result changes that object,
    // which must outlive the pointer.
    const QMap<QString, QString *> boxes{
        {"code", &b.code},        {"alpha", &b.alpha},          {"ei", &b.modulusInitial},
        {"ef", &b.modulusFinal},  {"area", &b.area},            {"weight", &b.weight},
        {"uts", &b.uts},          {"normal", &b.normalSpan},    {"ruling", &b.rulingSpan},
        {"tmin", &b.tempMin},     {"tevd", &b.tempEveryday},    {"tmax", &b.tempMax},
        {"wind", &b.windPressure}, {"worst", &b.worstLimitPct}, {"noload", &b.noLoadLimitPct},
        {"ice", &b.iceThickness}, {"gravity", &b.iceSpecificGravity}};
    // An unknown name gives a null pointer, and the callers write through it at once. A new data
    // row therefore needs a name from this map; "ticks" is handled apart in checks().
    return boxes.value(field);
}

}  // namespace

class TestSagTension : public QObject {
    Q_OBJECT

    std::unique_ptr<suite::test::CaldrimontState> m_state;

private slots:
    // A new program state for each test and each data row, so that no row depends on the one
    // before.
    void init() { m_state = std::make_unique<suite::test::CaldrimontState>(); }
    void cleanup() { m_state.reset(); }

    // FindStress: the stated values, and the cases where the plain search
    // from f = Z would hang or give a non-root.
    void findStress_data()
    {
        // The equation is f² x (f - A) = Z, as the simple rows show: with A = 0 and Z = 8 it is f³
        // = 8, and with Z = 0 and A = 1000 the root is 1000.
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("z");
        QTest::addColumn<int>("status");
        QTest::addColumn<double>("expected");  // the root, or the stated value
        QTest::addColumn<double>("tolerance");

        // a, z, status, expected, tolerance
        QTest::newRow("stated -170 / 422130000") << -170.0 << 422130000.0 << int(StressSolution::Ok) << 697.5477 << 5e-5;
        // The root is 2, but the search stops just under it, hence 1.99999 with a tolerance of one
        // more step.
        QTest::newRow("A 0, Z 8: cube root from below") << 0.0 << 8.0 << int(StressSolution::Ok) << 1.99999 << 1e-5;
        // With Z = 0 and a negative A the largest root is 0 itself, which is expected exactly.
        QTest::newRow("Z 0, A -170") << -170.0 << 0.0 << int(StressSolution::Ok) << 0.0 << 0.0;
        QTest::newRow("Z 0, A 0") << 0.0 << 0.0 << int(StressSolution::Ok) << 0.0 << 0.0;
        // Changed: start below the root, formerly 0 and 2.4.
        QTest::newRow("Z 0, A 1000 (root 1000)") << 1000.0 << 0.0 << int(StressSolution::Ok) << 1000.0 << 0.011;
        // The tolerance follows the search step: 1e-5 of 1000 is 0.01, and 0.011 leaves a little
        // room. The exact root is 1000 + 1/1000².
        QTest::newRow("A 1000, Z 1 (root 1000.000001)") << 1000.0 << 1.0 << int(StressSolution::Ok) << 1000.0 << 0.011;
        // Changed: formerly -2.4 or no end at all.
        QTest::newRow("A 100, Z -1") << 100.0 << -1.0 << int(StressSolution::NegativeZ) << 0.0 << 0.0;
        // For f of 0 or more, f² x (f + 170) cannot be negative, so there is no stress to find and
        // the status says so.
        QTest::newRow("A -170, Z -5 (halving never ends)") << -170.0 << -5.0 << int(StressSolution::NegativeZ) << 0.0 << 0.0;
        QTest::newRow("A -170, Z -170") << -170.0 << -170.0 << int(StressSolution::NegativeZ) << 0.0 << 0.0;
        // Infinite or undefined input has to be reported before any search, since comparing with
        // NaN is false and could not end a loop properly.
        QTest::newRow("Z infinite") << 0.0 << qInf() << int(StressSolution::NotFinite) << 0.0 << 0.0;
        QTest::newRow("A not a number") << qQNaN() << 8.0 << int(StressSolution::NotFinite) << 0.0 << 0.0;
    }
    void findStress()
    {
        QFETCH(double, a);
        QFETCH(double, z);
        QFETCH(int, status);
        QFETCH(double, expected);
        QFETCH(double, tolerance);
        // The full name is needed because the test's own findStress() hides the function inside
        // this class.
        const StressSolution s = caldrimont::sag::findStress(a, z);
        QCOMPARE(int(s.status), status);
        // Refused rows have no stress to compare; their expected value of 0 is only a filler.
        if (s.ok()) {
            QVERIFY2(std::fabs(s.stress - expected) <= tolerance, qPrintable(QString::number(s.stress, 'f', 7)));
            // The answer may lie on the root or below it, not above, because the search comes from
            // below.
            QVERIFY(stressEquation(s.stress, a) <= z);
        }
    }

    // Whatever the start, the answer is the largest root approached from
    // below within the last step of 1e-5.
    void findStress_isTheRoot_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("z");
        QTest::newRow("sag case") << 9.739e6 << 3.728254e21;
        QTest::newRow("negative A") << -4.47e5 << 4.254018e20;
        // The root lies only about 4e-13 above A here (10 / (5e6)²), so the search has to end
        // correctly almost at A itself.
        QTest::newRow("large A small Z") << 5e6 << 10.0;
        QTest::newRow("small values") << 0.5 << 0.001;
        // The root is near 4.6e96. Its cube of about 1e290 still fits in a double, whose limit is
        // about 1.8e308.
        QTest::newRow("huge Z") << -1e3 << 1e290;
    }
    void findStress_isTheRoot()
    {
        QFETCH(double, a);
        QFETCH(double, z);
        const StressSolution s = caldrimont::sag::findStress(a, z);
        QVERIFY(s.ok());
        QVERIFY(stressEquation(s.stress, a) <= z);
        // One step further up already exceeds Z. Together with the line above, this puts the root
        // within a factor of 0.99999 of the answer, with no expected value needed.
        QVERIFY(stressEquation(s.stress / 0.99999, a) > z);
    }

    // The Test Data case: code 14, no-load start at the everyday temperature.
    void testData_results()
    {
        const SagResults r = sagtest::testDataResults();
        QVERIFY(r.valid);
        QCOMPARE(r.startMode, QStringLiteral("No Wind"));
        // 25 % of the strength of 8934 kg is 2233.5 kg.
        QCOMPARE(r.startTension, 8934 * 25 / 100.0);
        const double t1 = r.startTension;
        // The search ends just below the root, so the tension comes out slightly under the start:
        // 1e-5 of 2233.5 is about 0.02, inside the 0.03 allowed.
        QVERIFY(r.tension[NoWind][Everyday] < t1 && r.tension[NoWind][Everyday] > t1 - 0.03);
        // Sags are in metres; multiplied by 1000 and rounded they are the millimetres shown in the
        // grid.
        QCOMPARE(qRound(r.sag[NoWind][Everyday] * 1000), 5071);
        QVERIFY(std::fabs(r.tension[FullWind][Minimum] - 5091.7) < 0.05);
        QCOMPARE(qRound(r.sag[FullWind][Minimum] * 1000), 6585);
        // Compared in hundredths of a degree: 4007 stands for 40.07°, which the grid prints as
        // 40.1°.
        QCOMPARE(qRound(r.swingAngle[0] * 100), 4007);
        QCOMPARE(qRound(r.swingAngle[1] * 100), 1685);
        // The marks count from 0 here: index 4 is the fifth case, no load at the everyday
        // temperature.
        QCOMPARE(r.startMarks[4], QStringLiteral("**"));
        // The number of marks less the number of empty ones leaves the single case that was the
        // start.
        QCOMPARE(r.startMarks.size() - std::count(r.startMarks.begin(), r.startMarks.end(), QString()), size_t(1));
    }

    // The initial-modulus checks use A = f1 − (RS·δ)²·Ei·q1²/(24·f1²) − α·Ei·(te − t1):
    // with the Test Data the no-wind check gives back the starting tension.
    void initialModulusChecks()
    {
        const SagResults r = sagtest::testDataResults();
        const double f1 = r.startStress, q1 = r.startLoadFactor;
        const double rsd = r.inputs.rulingSpan * r.delta;
        const double expectedA = f1 - rsd * rsd * r.modulusInitial * q1 * q1 / (24 * f1 * f1)
            - r.alpha * r.modulusInitial * (r.inputs.tempEveryday - r.startTemp);
        // QCOMPARE allows a small relative difference between doubles, so another order of the
        // same operations does not fail here.
        QCOMPARE(r.constAPrime[3], expectedA);
        QVERIFY(std::fabs(r.tensionInitial[0] - 2233.5) < 0.03);
        // The result must stay below 2233.5, for the same reason as in the final-modulus case: the
        // root is approached from below.
        QVERIFY(r.tensionInitial[0] < 2233.5);
        QCOMPARE(qRound(r.tensionInitial[1]), 2596);
        // Z grows in proportion to the modulus and to the square of the loading factor. Without
        // wind or ice that factor is 1, so only the ratio of the moduli, 6489 / 7870, remains.
        QCOMPARE(r.zValues[3], 1.0 * 1.0 * r.z0 * r.modulusInitial / r.modulusFinal);
    }

    void testData_grid()
    {
        const ResultsGridText g = composeResultsGrid(sagtest::testDataResults(), Moment);
        // Returns the cells of one row from column `from` to column `to`, both included.
        auto row = [&g](int r, int from, int to) {
            QStringList cells;
            for (int c = from; c <= to; ++c)
                cells << g.cells[r][c];
            return cells;
        };
        // The loads add up as vectors: the conductor with its ice weighs 0.974 + 1.233 = 2.207,
        // and with a wind load of 1.856 the resultant is Sqrt(2.207² + 1.856²) = 2.883. The
        // tension of 5092 is 57.0 % of 8934, which is over the limit of 50 %.
        QCOMPARE(row(2, 0, 8), (QStringList{"-18", "WITH FULL WIND LOAD", "2.207", "1.856", "2.883", "1952", "5092",
                                             "57.0", "6585"}));
        QCOMPARE(g.cells[2][11], QStringLiteral("Tension beyond the limit of 50%."));
        // The tension is a little under 2233.5, so it prints as 2233 and 25.0 and still counts as
        // within the limit.
        QCOMPARE(row(8, 0, 10), (QStringList{"32", "WITHOUT WIND LOAD", "0.974", "0.000", "0.974", "856", "2233",
                                              "25.0**", "5071", "5071", "0"}));
        QCOMPARE(g.cells[8][11], QStringLiteral("Ok, Tension within the limit of 25%."));
        QCOMPARE(g.cells[3][11], QString::fromUtf8("  Swing from vertical = 40.1° at full wind"));
        QCOMPARE(g.cells[4][11], QString::fromUtf8("  Swing from vertical = 16.8° at 36% wind"));
        // The factor of safety is 100 divided by the starting percentage: 100 / 25 = 4.00.
        QCOMPARE(g.cells[5][11], QStringLiteral(" ** Assumed Factor of Safety = 4.00 at 25% UTS"));
        QCOMPARE(g.cells[4][3], QStringLiteral("0"));
        // These rows have no wind, so there is no swing: the sag in column 9 equals the one in
        // column 8, and column 10 is 0.
        for (int r : {8, 12, 14}) {
            QCOMPARE(g.cells[r][3], QStringLiteral("0.000"));
            QCOMPARE(g.cells[r][9], g.cells[r][8]);
            QCOMPARE(g.cells[r][10], QStringLiteral("0"));
        }
        // Only the starting case carries the mark.
        int marks = 0;
        for (const auto &cells : g.cells)
            marks += cells[7].endsWith(QStringLiteral("**"));
        QCOMPARE(marks, 1);
        QCOMPARE(g.remarks.size(), size_t(3));
        // Each remark names its grid row and whether the limit is kept, so a caller can mark it
        // without reading the text.
        QCOMPARE(g.remarks[0].row, 2);
        QVERIFY(!g.remarks[0].withinLimit);
        QVERIFY(g.remarks[1].withinLimit);
        QCOMPARE(g.cells[18][2], QStringLiteral("PANTHER"));
        QCOMPARE(g.cells[26][10], QStringLiteral("17.73"));
        QCOMPARE(g.cells[18][10], QStringLiteral("6489"));
        QCOMPARE(g.cells[21][2], QStringLiteral("0.9740"));
        QCOMPARE(g.cells[27][4], QStringLiteral("...Generated by Kavro 7.07 on 21/12/26 at 10:30:00"));
        QCOMPARE(g.cells[0][11], QStringLiteral("Remarks"));
        QCOMPARE(g.cells[1][1], QStringLiteral("  / c o n d i t i o n  "));
        // These rows separate the blocks of the grid and have to stay empty in all twelve columns.
        for (int r : {9, 13, 16})
            QCOMPARE(row(r, 0, 11).join(QString()), QString());
    }

    void testData_loadFactors()
    {
        const LoadFactorGridText g = composeLoadFactorGrid(sagtest::testDataResults());
        QCOMPARE(g.formatString, QString::fromUtf8("^WIND LOAD|^-18°C|^32°C|^55°C"));
        // The factor is the resultant load over the bare weight: 2.883 / 0.974 = 2.960 at -18 °C.
        // The two warmer columns carry no ice and are therefore equal.
        QCOMPARE((QStringList{g.cells[1][1], g.cells[1][2], g.cells[1][3]}), (QStringList{"2.960", "1.321", "1.321"}));
        // 36 % is applied to the wind load, not to the factor. At 32 °C full wind gives 1.321, so
        // wind over weight is Sqrt(1.321² - 1) = 0.863; 0.36 x 0.863 = 0.311, and Sqrt(1 + 0.311²)
        // = 1.047.
        QCOMPARE((QStringList{g.cells[2][1], g.cells[2][2], g.cells[2][3]}), (QStringList{"2.367", "1.047", "1.047"}));
        QCOMPARE((QStringList{g.cells[3][1], g.cells[3][2], g.cells[3][3]}), (QStringList{"2.266", "1.000", "1.000"}));
        QCOMPARE(g.cells[2][0], QStringLiteral("36% Wind"));
        // Before any calculation: 0 °C three times and zero factors.
        const LoadFactorGridText empty = composeLoadFactorGrid(SagResults());
        // A default result has to be printable too, because the grid is composed before the first
        // Execute.
        QCOMPARE(empty.formatString, QString::fromUtf8("^WIND LOAD|^0°C|^0°C|^0°C"));
        QCOMPARE(empty.cells[3][3], QStringLiteral(".000"));
    }

    void limitRemark_atTheLimitIsRed()
    {
        bool within = true;
        // 25 % of 1000 is exactly 250, and reaching the limit already counts as beyond it.
        // `within` starts as true, so the check below shows that the call has written to it.
        QCOMPARE(limitRemark(1000, 25, 250, &within), QStringLiteral("Tension beyond the limit of 25%."));
        QVERIFY(!within);
        QCOMPARE(limitRemark(1000, 25, 249.99, &within), QStringLiteral("Ok, Tension within the limit of 25%."));
        QVERIFY(within);
    }

    void zeroWindAndWarmMinimum()
    {
        ExecuteBoxes b = sagtest::testDataBoxes();
        b.windPressure = "0";
        Run run = execute(b);
        QVERIFY(!run.refusal);
        QCOMPARE(run.results.swingAngle[0], 0.0);
        QCOMPARE(run.results.loadingFactor[FullWind][Everyday], 1.0);
        const ResultsGridText g = composeResultsGrid(run.results, Moment);
        // Without wind the conductor hangs straight down, so both sag columns agree even in the
        // full wind row.
        QCOMPARE(g.cells[6][9], g.cells[6][8]);
        QCOMPARE(g.cells[6][10], QString());  // 0 through "######"

        // Starts from the Test Data again; otherwise the zero wind pressure of the first part
        // would carry over.
        b = sagtest::testDataBoxes();
        b.tempMin = "5";  // ice no longer counts
        run = execute(b);
        QVERIFY(!run.refusal);
        QCOMPARE(run.results.loadingFactor[NoWind][Minimum], 1.0);
        // With no ice, the minimum temperature has the same loads as the everyday one, so the
        // factors must match exactly.
        QCOMPARE(run.results.loadingFactor[FullWind][Minimum], run.results.loadingFactor[FullWind][Everyday]);
        // The ice box still reads 12.7: the minimum-temperature rows show no ice either.
        QCOMPARE(run.results.iceWeight, 0.0);
        QCOMPARE(run.results.windLoadIced, run.results.windLoadBare);
        const ResultsGridText warm = composeResultsGrid(run.results, Moment);
        QCOMPARE(warm.cells[2][2], QStringLiteral("0.974"));
        // Row 2 is the minimum temperature and row 6 the everyday one, both at full wind; without
        // ice they show the same wind load and resultant.
        QCOMPARE(warm.cells[2][3], warm.cells[6][3]);
        QCOMPARE(warm.cells[2][4], warm.cells[6][4]);

        // Exactly 0 °C still carries the ice: ((10.5 + 12.7)² - 10.5²) x π x 0.9168 / 1000
        // = 1.2327 kg/m, as at -18 °C, and q(no wind) = (0.974 + 1.2327) / 0.974 = 2.266.
        b = sagtest::testDataBoxes();
        b.tempMin = "0";
        run = execute(b);
        QVERIFY(!run.refusal);
        QVERIFY(std::fabs(run.results.iceWeight - 1.2327) < 0.00005);
        QVERIFY(std::fabs(run.results.loadingFactor[NoWind][Minimum] - 2.2656) < 0.00005);
        QCOMPARE(composeLoadFactorGrid(run.results).cells[3][1], QStringLiteral("2.266"));
    }

    void startingCondition_data()
    {
        QTest::addColumn<bool>("worst");
        QTest::addColumn<int>("option");
        // The slot counts from 1: the three worst load cases come first, then the three without
        // load, each in the order minimum, everyday, maximum.
        QTest::addColumn<int>("slot");
        QTest::addColumn<double>("pct");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("formula");  // line 49 of the worked calculation
        const QString iced = QString::fromUtf8("\t\t= Sqrt[(WindLoad_Ice+Cond)² + (Weight_Ice+Cond)²] / (Weight_Cond)");
        const QString icedNoWind = QString::fromUtf8("\t\t= Sqrt[(ZeroWind)² + (Weight_Ice+Cond)²] / (Weight_Cond)");
        const QString bareNoWind = QString::fromUtf8("\t\t= Sqrt[(ZeroWind)² + (Weight_Cond)²] / (Weight_Cond)");
        const QString bare = QString::fromUtf8("\t\t= Sqrt[(Wind_Load)² + (Weight_Cond)²] / (Weight_Cond)");
        // Only the two starts at the minimum temperature name the ice in their formula, as the
        // Test Data have ice at -18 °C alone.
        QTest::newRow("worst, minimum") << true << 0 << 1 << 50.0 << "Full Wind" << iced;
        QTest::newRow("worst, everyday") << true << 1 << 2 << 50.0 << "Full Wind" << bare;
        QTest::newRow("worst, maximum") << true << 2 << 3 << 50.0 << "Full Wind" << bare;
        QTest::newRow("no load, minimum") << false << 0 << 4 << 25.0 << "No Wind" << icedNoWind;
        QTest::newRow("no load, everyday") << false << 1 << 5 << 25.0 << "No Wind" << bareNoWind;
        QTest::newRow("no load, maximum") << false << 2 << 6 << 25.0 << "No Wind" << bareNoWind;
    }
    void startingCondition()
    {
        QFETCH(bool, worst);
        QFETCH(int, option);
        QFETCH(int, slot);
        QFETCH(double, pct);
        QFETCH(QString, mode);
        QFETCH(QString, formula);
        ExecuteBoxes b = sagtest::testDataBoxes();
        // Just one of the two ticks is set; with neither, Execute refuses at row 18.
        b.worstLoadStart = worst;
        b.minimumLoadStart = !worst;
        b.startTemperature = option;
        const Run run = execute(b);
        QVERIFY(!run.refusal);
        QCOMPARE(run.results.startMode, mode);
        // 50 % of 8934 gives 4467 and 25 % gives 2233.5.
        QCOMPARE(run.results.startTension, 8934 * pct / 100);
        QCOMPARE(run.results.startMarks[slot - 1], QStringLiteral("**"));
        const int load = worst ? FullWind : NoWind;
        QCOMPARE(run.results.startLoadFactor, run.results.loadingFactor[load][option]);
        // The case equal to the start gives back its tension less the search tolerance.
        QVERIFY(std::fabs(run.results.tension[load][option] - run.results.startTension) < 0.1);
        // Every starting condition gives a worked calculation of 257 lines.
        const QStringList lines = composeSagCals(run.results, Moment);
        QCOMPARE(lines.size(), SagCalsLineCount);
        QCOMPARE(lines.at(48), formula);
        QVERIFY(lines.at(49).endsWith(QStringLiteral(" = ") + suite::formatMask(run.results.startLoadFactor, "#0.0##")));
    }

    // Execute's checks: which row refuses, what it says, what goes back.
    void checks_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        // The row is the position of the failing check. The checks run in this order and stop at
        // the first refusal, so each data row spoils one box only.
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("firstLine");
        QTest::addColumn<QString>("reset");  // "-" none

        const QString code = "Conductor code from the list below be given";
        QTest::newRow("code 21") << "code" << "21" << 1 << code << "-";
        QTest::newRow("code 0") << "code" << "0" << 1 << code << "-";
        // 20.4 is refused although it would round to 20, so the limit is applied to the number as
        // typed.
        QTest::newRow("code 20.4") << "code" << "20.4" << 1 << code << "-";
        // The text put back is 17.76, not the 17.73 of the Test Data, so it does not simply
        // restore the earlier input.
        QTest::newRow("alpha 0") << "alpha" << "0" << 2
                                 << "Range for Coefficient of linear expansion is positive upto 100 x 10^(-6) only."
                                 << "17.76";
        QTest::newRow("alpha 100.1") << "alpha" << "100.1" << 2
                                     << "Range for Coefficient of linear expansion is positive upto 100 x 10^(-6) only."
                                     << "17.76";
        QTest::newRow("Ei 2999") << "ei" << "2999" << 3
                                 << "Value of Modulus of Elasticity 'Initial' should lie between 3000 and 9000." << "6260";
        // 6489 lies between 3000 and 9000 but equals the initial modulus of the Test Data, and
        // that alone is enough to refuse it.
        QTest::newRow("Ef equal to Ei") << "ef" << "6489" << 4
                                        << "Value of Modulus of Elasticity 'Final' should lie between 3000 and 9000"
                                        << "7870";
        // Empty or unreadable text in this box is refused, unlike an alpha box after an earlier
        // Execute.
        QTest::newRow("area empty") << "area" << "" << 5
                                    << "Value of overall cross sectional area should lie between " << "260.82";
        QTest::newRow("area text") << "area" << "abc" << 5
                                   << "Value of overall cross sectional area should lie between " << "260.82";
        QTest::newRow("area 601.1") << "area" << "601.1" << 5
                                    << "Value of overall cross sectional area should lie between " << "260.82";
        QTest::newRow("weight empty") << "weight" << "" << 6
                                      << "Value of weight/ km of conductor should lie between " << "974";
        QTest::newRow("uts 20241") << "uts" << "20241" << 7
                                   << "Value of Ultimate Tensile strength should lie between " << "8934";
        // The lower limit itself is refused: the normal span has to be more than 10 m.
        QTest::newRow("normal span 10") << "normal" << "10" << 8
                                        << "Normal Span of overhead line must lie between 10m and 1000m." << "-";
        QTest::newRow("ruling span 1001") << "ruling" << "1001" << 9
                                          << "Ruling Span of overhead line must lie between 10m and 1000m." << "-";
        // Just past the edge; -242.5 is still accepted in checks_acceptedEdges().
        QTest::newRow("min -242.6") << "tmin" << "-242.6" << 10
                                    << QString::fromUtf8("Minimum temperature should not be more than 40°C. It") << "-";
        QTest::newRow("everyday 0") << "tevd" << "0" << 11
                                    << QString::fromUtf8("Normal temperature should not be more than 90°C. It should")
                                    << "-";
        // 31 is within the general range but below the everyday temperature of 32, so the three
        // temperatures are also checked against each other.
        QTest::newRow("max below everyday") << "tmax" << "31" << 12
                                            << QString::fromUtf8("Maximum temperature should not be more than 90°C. It")
                                            << "-";
        QTest::newRow("wind 1000.1") << "wind" << "1000.1" << 13
                                     << "Wind pressure at minimum temperature should be positive upto 1000 kg/sq.m."
                                     << "-";
        QTest::newRow("worst 1") << "worst" << "1" << 14 << "Percentage Worst Limiting Tension" << "-";
        QTest::newRow("no load 36") << "noload" << "36" << 15 << "Percentage Final Limiting Tension should lie between"
                                    << "-";
        QTest::newRow("ice 51") << "ice" << "51" << 16 << "Thickness of ice layer over the conductor of the" << "-";
        QTest::newRow("ice gravity 0") << "gravity" << "0" << 17 << "Specific gravity of ice over the conductor of the"
                                       << "-";
        // No box is involved here: checks() clears both ticks instead of writing a text.
        QTest::newRow("no tick box") << "ticks" << "" << 18 << "Check either of the starting point %UTS Load" << "-";
    }
    void checks()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(int, row);
        QFETCH(QString, firstLine);
        QFETCH(QString, reset);
        ExecuteBoxes b = sagtest::testDataBoxes();
        if (field == "ticks")
            b.minimumLoadStart = b.worstLoadStart = false;
        else
            *boxText(b, field) = text;
        const Run run = execute(b);
        QVERIFY(run.refusal);
        QCOMPARE(run.refusal->row, row);
        QCOMPARE(run.refusal->lines.first(), firstLine);
        // An absent reset text is turned into "-", which keeps "nothing is put back" apart from
        // putting back an empty text.
        QCOMPARE(run.refusal->resetText.value_or("-"), reset);
        // The exclamation is set for the missing tick alone, not for the numeric boxes.
        QCOMPARE(run.refusal->exclamation, row == 18);
    }

    void checks_boundsInMessages_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("secondLine");
        // Each text lies just under the lower bound, so there is a refusal whose second line names
        // both limits.
        QTest::newRow("area") << "area" << "20" << "21.0 and 601.0.";
        QTest::newRow("weight") << "weight" << "84" << "85 and 2196.";
        QTest::newRow("uts") << "uts" << "755" << "756 and 20240.";
    }
    void checks_boundsInMessages()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, secondLine);
        ExecuteBoxes b = sagtest::testDataBoxes();
        *boxText(b, field) = text;
        QCOMPARE(execute(b).refusal->lines.at(1), secondLine);
    }

    void checks_codeMessageListsTheConductors()
    {
        ExecuteBoxes b = sagtest::testDataBoxes();
        b.code = "99";
        const QStringList lines = execute(b).refusal->lines;
        // Three lines come first, the last of them blank, and then ten lines with two conductors
        // each: 3 + 10 = 13. The left column holds codes 1 to 10 and the right one 11 to 20.
        QCOMPARE(lines.size(), 13);
        QCOMPARE(lines.at(2), QString());
        QCOMPARE(lines.at(3), QStringLiteral("1      SQUIRREL\t11      TIGER"));
        QCOMPARE(lines.at(12), QStringLiteral("10      DOG \t20      ELK "));
    }

    void checks_acceptedEdges_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("tmin");
        QTest::addColumn<int>("slot");
        // Slots count from 0, and the 1 is taken off before rounding halves to the even number:
        // 2.5 - 1 = 1.5 gives 2, and 3.5 - 1 = 2.5 gives 2 as well. Rounding the code first would
        // give slots 1 and 3.
        QTest::newRow("code 2.5 is slot 2") << "2.5" << "-18" << 2;
        QTest::newRow("code 3.5 is slot 2") << "3.5" << "-18" << 2;
        QTest::newRow("min -242.5") << "14" << "-242.5" << 13;
    }
    void checks_acceptedEdges()
    {
        QFETCH(QString, code);
        QFETCH(QString, tmin);
        QFETCH(int, slot);
        ExecuteBoxes b = sagtest::testDataBoxes();
        b.code = code;
        b.tempMin = tmin;
        const ConductorTable table = sagtest::defaultAcsr();
        // Area, weight and strength are taken from the expected slot, so that the boxes describe
        // the conductor the code selects. The overall area is 1.26 times the aluminium area, as in
        // 1.26 x 207 = 260.82.
        b.area = QString::number(1.26 * table[slot].alArea);
        b.weight = QString::number(table[slot].weightPerKm);
        b.uts = QString::number(table[slot].uts);
        const Run run = execute(b);
        QVERIFY(!run.refusal);
        QCOMPARE(conductorSlot(run.state.condIndex), slot);
        QCOMPARE(run.results.conductor.name, table[slot].name);
    }

    // A refused row leaves the rows before it with their new values.
    void checks_earlierRowsKeepTheirValues()
    {
        ExecuteBoxes b = sagtest::testDataBoxes();
        // Above the limit of 1000, so row 13 refuses while rows 1 to 12 have already passed.
        b.windPressure = "2000";
        const Run run = execute(b);
        QCOMPARE(run.refusal->row, 13);
        QCOMPARE(run.state.typed.alpha, 17.73);
        QCOMPARE(run.state.typed.tempMax, 55.0);
        // The worst limit belongs to row 14, after the refusal, so it still has its starting
        // value.
        QCOMPARE(run.state.typed.worstLimitPct, 0.0);  // not reached
    }

    // The α fault: an empty or non-numeric box after an Execute keeps the
    // typed value, so the results do not change by a factor of a million.
    void alphaKeptAsTyped_data()
    {
        QTest::addColumn<QString>("second");
        QTest::newRow("empty") << "";
        QTest::newRow("text") << "abc";
        QTest::newRow("blank") << "   ";
    }
    void alphaKeptAsTyped()
    {
        QFETCH(QString, second);
        const Run first = execute(sagtest::testDataBoxes());
        QVERIFY(!first.refusal);
        ExecuteBoxes b = sagtest::testDataBoxes();
        b.alpha = second;
        // Passing the first state is what makes this a second Execute; from a fresh window there
        // would be no typed value to fall back on.
        const Run again = execute(b, &first.state);
        QVERIFY(!again.refusal);
        // The state keeps the number as typed, 17.73, while the results use it times 1e-6, which
        // the report prints as 1.773E-05. Mixing the two would cause the factor of a million.
        QCOMPARE(again.state.typed.alpha, 17.73);
        QCOMPARE(again.results.alpha, first.results.alpha);
        for (int load = 0; load < 3; ++load)
            for (int i = 0; i < 3; ++i)
                QCOMPARE(again.results.tension[load][i], first.results.tension[load][i]);
        // Comparing the whole worked calculation also covers the values that are not looked at one
        // by one above.
        QCOMPARE(composeSagCals(again.results, Moment), composeSagCals(first.results, Moment));
    }

    void radiusFromArea()
    {
        ExecuteBoxes b = sagtest::testDataBoxes();
        b.area = "300";
        Run run = execute(b);
        QVERIFY(!run.refusal);
        // 300 / π = 95.49, its root is 9.772, and 1.15 x 9.772 = 11.238, kept as 11.24. Code 14 is
        // slot 13.
        QCOMPARE(run.state.copies.radius[13], 11.24);  // 1.15 × √(300 / π), two places
        b.area = "260.82";  // a table value again: the edited radius stays
        // execute() copies the old state before it returns, so `run` can be both the source and
        // the target.
        run = execute(b, &run.state);
        QCOMPARE(run.state.copies.radius[13], 11.24);
        // The edited radius has to reach the results as well, not only the window's copies.
        QCOMPARE(run.results.conductor.radius, 11.24);
    }

    void windPressure_data()
    {
        // The six texts are, in order, the basic wind speed, the reliability level, k1, k2, the
        // drag coefficient and the gust coefficient.
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("result");  // the pressure text, or the message
        QTest::addColumn<QString>("reset");
        QTest::newRow("defaults") << QStringList{"39", "3", "1.22", "1.00", "1.0", "2.0654"} << true << "151.3" << "";
        QTest::newRow("zone 1, all 1") << QStringList{"33", "1", "1", "1", "1", "1"} << true << "35.2" << "";
        QTest::newRow("55 m/s worst") << QStringList{"55", "3", "1.3", "1.08", "1.2", "5"} << true << "1157.4" << "";
        // The terrain coefficient acts on the speed and so counts squared: 0.85² = 0.7225, and
        // 0.7225 x 151.26 = 109.3.
        QTest::newRow("terrain 3") << QStringList{"39", "3", "1.22", "0.85", "1.0", "2.0654"} << true << "109.3" << "";
        // The drag coefficient counts once: 1.20 x 151.26 = 181.5.
        QTest::newRow("Cd 1.20") << QStringList{"39", "3", "1.22", "1.00", "1.20", "2.0654"} << true << "181.5" << "";
        // 2.5 is a tie that goes to the even number 2, a valid level. The pressure matches that of
        // level 3, so the level is checked but does not enter the result itself.
        QTest::newRow("level 2.5 is 2") << QStringList{"39", "2.5", "1.22", "1.00", "1.0", "2.0654"} << true << "151.3" << "";
        QTest::newRow("Vb 0") << QStringList{"0", "3", "1.22", "1.00", "1.0", "2.0654"} << false
                              << "Range for Basic Wind Speed is positive upto 300 only." << "39";
        QTest::newRow("Vb text") << QStringList{"x", "3", "1.22", "1.00", "1.0", "2.0654"} << false
                                 << "Range for Basic Wind Speed is positive upto 300 only." << "39";
        // 3.5 goes to the even number 4, which is out of range.
        QTest::newRow("level 3.5 is 4") << QStringList{"39", "3.5", "1.22", "1.00", "1.0", "2.0654"} << false
                                        << "Reliability Level should be 1, 2 or 3 only." << "";
        // Too large for a 32-bit integer, so it has to end in the same refusal and not in a failed
        // conversion.
        QTest::newRow("level 1e10") << QStringList{"39", "1e10", "1.22", "1.00", "1.0", "2.0654"} << false
                                    << "Reliability Level should be 1, 2 or 3 only." << "";
        QTest::newRow("k1 2.01") << QStringList{"39", "3", "2.01", "1.00", "1.0", "2.0654"} << false
                                 << "Risk coefficient should lie between 1 and 2 only." << "";
        QTest::newRow("k2 0.49") << QStringList{"39", "3", "1.22", "0.49", "1.0", "2.0654"} << false
                                 << "Terrain roughness coefficient should lie between 0.50 and 1.50 only." << "";
        QTest::newRow("k2 1.51") << QStringList{"39", "3", "1.22", "1.51", "1.0", "2.0654"} << false
                                 << "Terrain roughness coefficient should lie between 0.50 and 1.50 only." << "";
        // Inside the range from 1 to 1.2 but still refused, because only the two end values are
        // allowed.
        QTest::newRow("Cd 1.1") << QStringList{"39", "3", "1.22", "1.00", "1.1", "2.0654"} << false
                                << "Drag coefficient should be either 1 or 1.2 only." << "";
        // The speed and the gust coefficient have a text to put back; for the other boxes the last
        // column is empty and nothing is replaced.
        QTest::newRow("Gc 5.01") << QStringList{"39", "3", "1.22", "1.00", "1.0", "5.01"} << false
                                 << "Gust Response Coefficient should lie between 1.00 and 5.00 only." << "2.14";
    }
    void windPressure()
    {
        QFETCH(QStringList, boxes);
        QFETCH(bool, ok);
        QFETCH(QString, result);
        QFETCH(QString, reset);
        const WindCheck c = findWindPressure({boxes[0], boxes[1], boxes[2], boxes[3], boxes[4], boxes[5]});
        QCOMPARE(c.ok, ok);
        // One column serves both outcomes: the pressure text when accepted, the message when
        // refused.
        QCOMPARE(ok ? c.pressureText : c.message, result);
        QCOMPARE(c.resetText.value_or(QString()), reset);
    }

    void windPressure_value()
    {
        // The unrounded value behind the default row above, which the window shows as 151.3.
        QVERIFY(std::fabs(designWindPressure(39, 1.22, 1, 1, 2.0654) - 151.26) < 0.01);
    }

    // Cells of the standard's tables the user takes the coefficients from.
    void standardTables_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("cells");
        // Rows count from 0 and include the headings, so level 2 is row 3. The first cell is the
        // level and the rest are its coefficients.
        QTest::newRow("k1, level 2") << "risk" << 3 << QStringList{"2", "1.08", "1.10", "1.11", "1.12", "1.13", "1.14"};
        QTest::newRow("k1, level 3 (zone 2 is the default 1.22)")
            << "risk" << 4 << QStringList{"3", "1.17", "1.22", "1.25", "1.27", "1.28", "1.30"};
        // The first two cells are the terrain category and the height; the coefficients follow.
        QTest::newRow("Gc, terrain 1, 20 m")
            << "gust" << 2 << QStringList{"1", "20", "1.90", "1.87", "1.83", "1.79", "1.75", "1.70", "1.66"};
        QTest::newRow("Gc, terrain 2, 20 m")
            << "gust" << 7 << QStringList{"2", "20", "2.12", "2.04", "1.95", "1.88", "1.84", "1.80", "1.80"};
        QTest::newRow("Gc, terrain 3, 80 m")
            << "gust" << 15 << QStringList{"3", "80", "3.19", "3.04", "2.93", "2.85", "2.78", "2.73", "2.69"};
        QTest::newRow("terrain categories") << "terrain" << 3 << QStringList{};
    }
    void standardTables()
    {
        QFETCH(QString, table);
        QFETCH(int, row);
        QFETCH(QStringList, cells);
        // The terrain table is checked by its coefficient column only, so the row and cells of
        // that data row are not used.
        if (table == "terrain") {
            const QList<QStringList> t = terrainCategoryTable();
            QCOMPARE(t.size(), 4);
            QCOMPARE((QStringList{t[1][2], t[2][2], t[3][2]}), (QStringList{"1.08", "1.00", "0.85"}));
            return;
        }
        const QList<QStringList> t = table == "risk" ? riskCoefficientTable() : gustFactorTable();
        QCOMPARE(t.at(row), cells);
    }

    // The worked calculation of the Test Data, byte for byte.
    void sagCals_golden()
    {
        const QStringList lines = composeSagCals(sagtest::testDataResults(), Moment);
        // The number of lines is compared first, since a missing line is easier to see there than
        // in a difference of bytes.
        QCOMPARE(lines.size(), SagCalsLineCount);
        SUITE_COMPARE_BYTES(sagCalsBytes(lines), suite::test::fixture("sag/testdata_sagcals.txt"));
    }

    void sagCals_noIceNoWind()
    {
        ExecuteBoxes b = sagtest::testDataBoxes();
        b.windPressure = "0";
        b.iceThickness = "0";
        const QStringList lines = composeSagCals(execute(b).results, Moment);
        QCOMPARE(lines.size(), SagCalsLineCount);
        // This is the numeric line under the formula. A zero load prints as "0." with its point,
        // and the factor is 0.974 / 0.974 = 1.0.
        QCOMPARE(lines.at(49), QStringLiteral("\t\t= Sqrt(0.² + 0.974²) / 0.974 = 1.0"));
    }

    void sagCals_displayText()
    {
        // Each line is followed by a line break and three blanks, the last one included, so the
        // text ends with an indented empty line.
        const QString text = sagCalsDisplayText({"a", "b"});
        QCOMPARE(text, QStringLiteral("a\r\n   b\r\n   "));
    }

    void report()
    {
        const SagResults r = sagtest::testDataResults();
        const ResultsGridText g = composeResultsGrid(r, Moment);
        // The report reads the grid through this function, so it prints the cells as shown and
        // does not calculate them again.
        const QStringList lines = composeSagReport(r, [&g](int row, int col) { return g.cells[row][col]; });
        // 26 lines of heading and input, then the 17 grid rows 0 to 16.
        QCOMPARE(lines.size(), 43);
        QCOMPARE(lines.at(9), QString::fromUtf8("Coefficient of linear expansion/°C\t1.773E-05"));
        QCOMPARE(lines.at(10), QString::fromUtf8("Modulus of Elast.'Initial' kg/m² \t6489"));
        QCOMPARE(lines.at(11), QString::fromUtf8("Mod. of Elasticity 'Final' kg/m² \t7870"));
        QCOMPARE(lines.at(7), QStringLiteral("Weight of cond. in kg/m         \t0.974"));
        // Twelve columns need eleven tabs, and empty cells keep theirs, so the columns stay
        // aligned.
        for (int i = 26; i < 43; ++i)
            QCOMPARE(lines.at(i).count(QLatin1Char('\t')), 11);
        QVERIFY(lines.at(26 + 8).contains(QStringLiteral("25.0**\t")));
        // Grid row 5 holds the factor of safety note in its last column, but the report line for
        // it is blank apart from the tabs.
        QCOMPARE(lines.at(26 + 5), QString(11, QLatin1Char('\t')));
        const QByteArray bytes = sagReportBytes(lines);
        QVERIFY(bytes.endsWith("\r\n"));
        // The ² has to be the single byte B2; in UTF-8 it would be C2 B2 and this search would not
        // find it.
        QVERIFY(bytes.contains("mm\xb2"));
    }

    void report_beforeAnyCalculation()
    {
        const ConductorTable table = sagtest::defaultAcsr();
        const ConductorCopies copies = ConductorCopies::fromTable(table);
        // Results without a calculation still carry the conductor, so the report can name it. Slot
        // 11 counts from 0 and is WOLF.
        const SagResults r = uncalculated(SagInputs(), conductorSnapshot(copies, table, 11));
        // Stands for a grid that is still empty; its 17 rows must come out as tabs alone.
        const QStringList lines = composeSagReport(r, [](int, int) { return QString(); });
        QCOMPARE(lines.size(), 43);
        QCOMPARE(lines.at(4), QStringLiteral("Name of OHL Conductor            \tWOLF"));
        for (int i = 26; i < 43; ++i)
            QCOMPARE(lines.at(i), QString(11, QLatin1Char('\t')));
    }
};

// These tests open no window, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(TestSagTension)
#include "tst_sagtension.moc"

#include "caldrimont/analyses/economic.h"
#include "caldrimont/analyses/inputscheck.h"
#include "shared/core/errors.h"
#include "shared/core/numtext.h"
#include "shared/core/textfile.h"
#include "tests/support/caldrimontstate.h"
#include "tests/support/testfolder.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <cmath>
#include <memory>
#include <optional>

using namespace caldrimont;

namespace {

// The day the golden files were made: 279 months after September 2003, so
// the growth is 1 + 1395/1200 and the index of the day 4325.
const QDate GoldenDay(2026, 12, 21);

// The conductor set the calculations take: the default ACSR set, changed by
// a case.
CondTableData table;

// One case as the pure calculation takes it, built from the box texts by
// the input checks from a fresh window, with the money base of the program's
// tables.
struct PureCase {
    EconomicInputs in;
    qint16 VoltageClass = 0;
};

PureCase pureCase(const InputTexts &texts)
{
    const InputsCheck check = checkInputs(texts, InputsCheckState{}, table, CommonTables.StandardVoltages);
    PureCase c;
    [&] { QVERIFY2(check.passed, qPrintable(check.message.join(QLatin1Char('|')))); }();
    c.in.Case = check.after.Case;
    c.in.Case.LoadFormFactor = FormFactor(c.in.Case.LoadFactor);
    c.VoltageClass = check.after.VoltageClass;
    c.in.AreaIndexOfTheDay = CommonTables.AreaIndexBase * areaIndexGrowthOn(GoldenDay);
    c.in.VoltageClassCost = CommonTables.VoltageClassCost[std::size_t(c.VoltageClass)];
    return c;
}

// The test values with one box changed.
InputTexts testValuesWith(std::initializer_list<std::pair<InputBox, const char *>> changes)
{
    InputTexts t = testValueTexts();
    for (const auto &[box, text] : changes)
        t[box] = QString::fromUtf8(text);
    return t;
}

// The pure run, the bad-results question answered by `answer`; the question
// is kept in `asked`.
EconomicRun runAnswering(const EconomicInputs &in, bool answer, QStringList *asked = nullptr)
{
    EconomicRun run = calculateEconomicConductor(in, table, false);
    if (run.outcome == EconomicOutcome::BadResults) {
        if (asked)
            *asked = run.message;
        if (answer)
            run = calculateEconomicConductor(in, table, true);
    }
    return run;
}

// The case the neighbour sweep and the two files describe after `run`: the
// checked case with the run's span, as the program keeps it.
EconomicCase sweepCase(const PureCase &c, const EconomicRun &run)
{
    EconomicCase e;
    e.Case = c.in.Case;
    if (run.outcome == EconomicOutcome::Completed)
        e.Case.SpanLength = run.SpanLength;
    e.Result = run.result;
    e.SelectedCondIndex = run.SelectedCondIndex;
    e.EffectiveCurrent = run.EffectiveCurrent;
    e.AreaIndexOfTheDay = c.in.AreaIndexOfTheDay;
    e.VoltageClassCost = c.in.VoltageClassCost;
    e.CurrencyName = CommonTables.CurrencyName;
    return e;
}

// The completed run of the test values and its sweep case.
EconomicCase testValuesSweepCase()
{
    const PureCase c = pureCase(testValueTexts());
    const EconomicRun run = runAnswering(c.in, true);
    [&] { QCOMPARE(run.outcome, EconomicOutcome::Completed); }();
    return sweepCase(c, run);
}

// A field of the economic result by its name; none for a name it lacks.
std::optional<double> resultField(const QString &name, const EconomicResultData &r)
{
    if (name == "LineCurrent") return r.LineCurrent;
    if (name == "CurrentCircuits") return r.CurrentCircuits;
    if (name == "CurrentCondIndex") return r.CurrentCondIndex;
    if (name == "EconomicFeeders") return r.EconomicFeeders;
    if (name == "EconomicCondIndex") return r.EconomicCondIndex;
    if (name == "EconomicCircuits") return r.EconomicCircuits;
    if (name == "RegulationCircuits") return r.RegulationCircuits;
    if (name == "EconomicRegulation") return r.EconomicRegulation;
    if (name == "RegulationPercent") return r.RegulationPercent;
    if (name == "ResistancePerPhase") return r.ResistancePerPhase;
    if (name == "ReactancePerPhase") return r.ReactancePerPhase;
    if (name == "ReceivingVoltage") return r.ReceivingVoltage;
    if (name == "LossesRms") return r.LossesRms;
    if (name == "CoronaLoss") return r.CoronaLoss;
    if (name == "MaxSag") return r.MaxSag;
    if (name == "RecommendedSpacing") return r.RecommendedSpacing;
    if (name == "Capacitance") return r.Capacitance;
    if (name == "Efficiency") return r.Efficiency;
    if (name == "SendingPF") return r.SendingPF;
    if (name == "VoltageDrop") return r.VoltageDrop;
    if (name == "CostPerKm") return r.CostPerKm;
    if (name == "StdCapacityRegulation") return r.StdCapacityRegulation;
    if (name == "AnnualEnergyLoss") return r.AnnualEnergyLoss;
    return std::nullopt;
}

// A value of a pure run by its name.
double pureField(const QString &name, const PureCase &c, const EconomicRun &run)
{
    if (const auto v = resultField(name, run.result))
        return *v;
    if (name == "SelectedCondIndex") return run.SelectedCondIndex;
    if (name == "SupportCount") return run.SupportCount;
    if (name == "VoltageClass") return c.VoltageClass;
    if (name == "EffectiveCurrent") return run.EffectiveCurrent;
    if (name == "LoadFormFactor") return c.in.Case.LoadFormFactor;
    if (name == "SpanLength") return run.SpanLength;
    qFatal("unknown field %s", qPrintable(name));
    return 0;
}

// The adapters on the program's state, as the input window runs them: what
// the window keeps while it is loaded, and its last run.
InputsWindowValues window;
EconomicRun lastRun;

// Stores a set of box texts the way Execute does before the calculation.
void storeCase(InputTexts texts)
{
    const InputsCheck check = checkAndStoreInputs(texts, window.VoltageClass);
    QVERIFY2(check.passed, qPrintable(check.message.join(QLatin1Char('|'))));
    LineCase.LoadFormFactor = FormFactor(LineCase.LoadFactor);
}

// The calculation as Execute runs it, the bad-results question answered by
// `answer`; the question is kept in `asked`.
EconomicRun programRunAnswering(bool answer, QStringList *asked = nullptr)
{
    lastRun = Execute_inputs(window, false);
    if (lastRun.outcome == EconomicOutcome::BadResults) {
        if (asked)
            *asked = lastRun.message;
        if (answer)
            lastRun = Execute_inputs(window, true);
    }
    return lastRun;
}

// A value the program's state holds after the last run, by its name.
double field(const QString &name)
{
    if (const auto v = resultField(name, AnalysisResults.EconomicResult))
        return *v;
    if (name == "SelectedCondIndex") return lastRun.SelectedCondIndex;
    if (name == "SupportCount") return lastRun.SupportCount;
    if (name == "VoltageClass") return window.VoltageClass;
    if (name == "EffectiveCurrent") return lastRun.EffectiveCurrent;
    if (name == "LoadFormFactor") return LineCase.LoadFormFactor;
    if (name == "SpanLength") return LineCase.SpanLength;
    qFatal("unknown field %s", qPrintable(name));
    return 0;
}

}  // namespace

class TestEconomic : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void formFactor_data();
    void formFactor();
    void workedExamples_data();
    void workedExamples();
    void economicAreasOfTheTestValues();
    void regulationRaiseAsksAndNoEndsTheRun();
    void badResultsQuestionOnlyWhenAsked();
    void regulationRaiseYesUsesTheRaisedCircuits();
    void collapsedVoltageRaisesCircuitsWithoutNaN();
    void hopelessLineReportsAfterTheBound();
    void regulationOnTheLimitIsRaised();
    void selectionRule_data();
    void selectionRule();
    void areaEqualToEconomicAreaIsNotAbove();
    void longSpanSagInWholeMillimetres();
    void negativePowerFactorTakesFirstConductor();
    void ratingEqualToDesignCurrentDoesNotCarry();
    void unreachableLoadReportsInsteadOfHanging();
    void powerFactorZeroHasNoResult();
    void loadFactorBelowTheTableRuns();
    void noIndexOfTheDayGivesNoNaN();
    void goldenFiles();
    void sweepLineCounts_data();
    void sweepLineCounts();
    void meCondDescribesSelectedConductor();
    void meCondWholeNumbersKeepTheirPlace_data();
    void meCondWholeNumbersKeepTheirPlace();
    void extraSupportCost();
    void nameWithCommaStaysOneItem();
    void Execute_inputs_data();
    void Execute_inputs();
    void ExecuteRepeats_inputs_data();
    void ExecuteRepeats_inputs();

private:
    std::unique_ptr<suite::test::CaldrimontState> m_state;
};

void TestEconomic::init()
{
    suite::test::CaldrimontState::Options options;
    options.clock = QDateTime(GoldenDay, QTime(10, 30, 0));
    m_state = std::make_unique<suite::test::CaldrimontState>(options);
    table = CondTable;
    LineCase.ConductorCodeRead = 0;
    window = InputsWindowValues{};
    window.AreaIndexGrowth = areaIndexGrowthOn(GoldenDay);
    lastRun = EconomicRun{};
}

void TestEconomic::cleanup() { m_state.reset(); }

void TestEconomic::formFactor_data()
{
    QTest::addColumn<double>("lf");
    QTest::addColumn<double>("ff");
    QTest::newRow("0.5 on the table") << 0.5 << 1.25;
    QTest::newRow("0.55 between") << 0.55 << 1.21;
    QTest::newRow("0.52 between") << 0.52 << 1.234;
    QTest::newRow("1.0 last entry") << 1.0 << 1.0;
    QTest::newRow("0.6 on the table") << 0.6 << 1.17;
    QTest::newRow("0.1 first entry") << 0.1 << 2.3;
    QTest::newRow("0.125 between the first two") << 0.125 << 2.115;
    QTest::newRow("0.05 below the table takes the first") << 0.05 << 2.3;
    QTest::newRow("0.0001 below the table") << 0.0001 << 2.3;
}

void TestEconomic::formFactor()
{
    QFETCH(double, lf);
    QFETCH(double, ff);
    QVERIFY2(std::fabs(FormFactor(lf) - ff) < 1e-12, qPrintable(QString::number(FormFactor(lf), 'g', 17)));
}

// The worked examples' rows; the adapter's table has a regulation column
// too, empty in these rows.
static void workedExampleRows(bool withRegulation)
{
    QTest::addColumn<bool>("testValues");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");
    if (withRegulation)
        QTest::addColumn<QString>("regulation");  // the regulation box, when changed; "1" is answered no

    const auto row = [withRegulation](bool tv, const char *name, double expected, double tol) {
        QTestData &r = QTest::addRow("%s %s", tv ? "test values" : "design texts", name)
                       << tv << QString::fromLatin1(name) << expected << tol;
        if (withRegulation)
            r << QString();
    };
    // Test values: 13, 11 kV, 2150, 6 km, 5000 kW, 40 °C, 0.86, 18 %, 90 m, 0.6, 2.30, 9 %, 200.
    row(true, "VoltageClass", 4, 0);
    row(true, "LoadFormFactor", 1.17, 1e-12);
    row(true, "LineCurrent", 305.15, 0.005);
    row(true, "CurrentCircuits", 2, 0);
    row(true, "CurrentCondIndex", 10, 0);
    row(true, "EconomicFeeders", 3, 0);
    row(true, "EconomicCondIndex", 10, 0);
    row(true, "SelectedCondIndex", 10, 0);
    row(true, "EconomicCircuits", 3, 0);
    row(true, "RegulationCircuits", 3, 0);
    row(true, "RegulationPercent", 3.61, 0.005);
    row(true, "EconomicRegulation", 3.61, 0.005);
    row(true, "ResistancePerPhase", 1.4345, 0.00005);
    row(true, "ReactancePerPhase", 1.692, 1e-9);
    row(true, "ReceivingVoltage", 10.616, 0.0005);
    row(true, "LossesRms", 65.83, 0.005);
    row(true, "CoronaLoss", 0, 0);
    row(true, "MaxSag", 287, 0);
    row(true, "RecommendedSpacing", 767.75, 0.005);
    row(true, "Capacitance", 0.07355, 0.000005);
    row(true, "Efficiency", 98.70, 0.005);
    row(true, "SupportCount", 2, 0);
    row(true, "CostPerKm", 2150.0 * 80 * 3 + (2150.0 / 4325.0) * 316000 * 2, 1e-6);
    row(true, "SendingPF", 0.8538, 0.00005);
    row(true, "VoltageDrop", 225.64, 0.005);
    row(true, "StdCapacityRegulation", 5, 0);
    row(true, "AnnualEnergyLoss", 0, 0);  // checked against LossesRms below
    row(true, "SpanLength", 90, 0);
    // Design texts: 15, 11 kV, 2030, 2.5 km, 2000 kW, 55 °C, 0.92, 15 %, 120 m, 0.50, 3.05, 5 %, 200.
    row(false, "LoadFormFactor", 1.25, 1e-12);
    row(false, "CurrentCircuits", 1, 0);
    row(false, "CurrentCondIndex", 6, 0);
    row(false, "EconomicFeeders", 2, 0);
    row(false, "EconomicCondIndex", 8, 0);
    row(false, "SelectedCondIndex", 8, 0);
    row(false, "EconomicCircuits", 2, 0);
    row(false, "RegulationCircuits", 2, 0);
    row(false, "RegulationPercent", 1.05, 0.005);
    row(false, "MaxSag", 721, 0);
    row(false, "SupportCount", 1, 0);
}

void TestEconomic::workedExamples_data() { workedExampleRows(false); }

void TestEconomic::workedExamples()
{
    QFETCH(bool, testValues);
    QFETCH(QString, name);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    const PureCase c = pureCase(testValues ? testValueTexts() : designTexts());
    QStringList asked;
    const EconomicRun run = runAnswering(c.in, true, &asked);
    QCOMPARE(run.outcome, EconomicOutcome::Completed);
    QVERIFY(asked.isEmpty());
    if (name == "AnnualEnergyLoss") {
        // The whole part of the rms losses over a year.
        QCOMPARE(run.result.AnnualEnergyLoss, std::trunc(run.result.LossesRms * 8760));
        QVERIFY(std::fabs(run.result.AnnualEnergyLoss - 65.83 * 8760) < 0.005 * 8760);
        return;
    }
    const double actual = pureField(name, c, run);
    QVERIFY2(std::fabs(actual - expected) <= tolerance,
             qPrintable(QStringLiteral("%1 = %2, expected %3").arg(name).arg(actual, 0, 'g', 12).arg(expected)));
}

void TestEconomic::economicAreasOfTheTestValues()
{
    // Aec(m) = 21.6647363 (Ie/m) sqrt(100 c / (p k m)) for 1, 2 and 3 feeders.
    const PureCase c = pureCase(testValueTexts());
    const EconomicRun run = runAnswering(c.in, true);
    QVERIFY(run.outcome == EconomicOutcome::Completed);
    const double ie = run.EffectiveCurrent;
    const auto aec = [ie](int m) { return 21.6647363 * (ie / m) * std::sqrt(100.0 * 2.30 / (18.0 * 2150 * m)); };
    QVERIFY(std::fabs(aec(1) - 357.8) < 0.05);
    QVERIFY(std::fabs(aec(2) - 126.5) < 0.05);
    QVERIFY(std::fabs(aec(3) - 68.85) < 0.005);
}

void TestEconomic::regulationRaiseAsksAndNoEndsTheRun()
{
    const PureCase c = pureCase(testValuesWith({{RegulationBox, "1"}}));
    QStringList question;
    const EconomicRun run = runAnswering(c.in, false, &question);
    QCOMPARE(run.outcome, EconomicOutcome::BadResults);
    QCOMPARE(question.size(), 9);
    QCOMPARE(question.at(0), QStringLiteral("With the set value of regulation, you can not arrive at a most economical"));
    QCOMPARE(question.at(1),
             QStringLiteral("condition (3x80 mm²) conductors of  with your following data values:"));
    QCOMPARE(question.at(3), QStringLiteral("Size limit within which to be selected: \t110 mm² eq. cu"));
    QCOMPARE(question.at(4), QStringLiteral("Percentage regulation : \t\t1.0 %"));
    QCOMPARE(question.at(5), QStringLiteral("Transmission voltage  : \t\t11.000 kV"));
    QCOMPARE(question.at(6), QStringLiteral("Receiving end load of : \t\t5000 kW"));
    QCOMPARE(question.at(8), QStringLiteral("Would you like to continue BAD results...?"));
    QCOMPARE(run.result.EconomicCircuits, qint16(3));
    QVERIFY(run.result.RegulationCircuits > 3);
    QCOMPARE(run.reached, EconomicStep::Regulation);  // steps after the question did not run
    // What the program keeps of such a run: Execute_inputs.
}

void TestEconomic::badResultsQuestionOnlyWhenAsked()
{
    // The calculation itself: without going on it stops at the question,
    // going on it raises the circuits and asks nothing.
    const EconomicInputs in = pureCase(testValuesWith({{RegulationBox, "1"}})).in;
    QCOMPARE(in.VoltageClassCost, CommonTables.VoltageClassCost[4]);
    const EconomicRun stopped = calculateEconomicConductor(in, table, false);
    QCOMPARE(stopped.outcome, EconomicOutcome::BadResults);
    QCOMPARE(stopped.message, badResultsQuestion(in, table, 3, 80));
    QCOMPARE(stopped.reached, EconomicStep::Regulation);
    const EconomicRun raised = calculateEconomicConductor(in, table, true);
    QCOMPARE(raised.outcome, EconomicOutcome::Completed);
    QVERIFY(raised.message.isEmpty());
    QCOMPARE(raised.result.EconomicCircuits, stopped.result.RegulationCircuits);
    QCOMPARE(AnalysisResults.EconomicResult.MaxSag, 0.0);  // the calculation leaves the program's state alone
}

void TestEconomic::regulationRaiseYesUsesTheRaisedCircuits()
{
    const PureCase c = pureCase(testValuesWith({{RegulationBox, "1"}}));
    const EconomicRun run = runAnswering(c.in, true);
    QCOMPARE(run.outcome, EconomicOutcome::Completed);
    const EconomicResultData &r = run.result;
    const int n = r.RegulationCircuits;
    QVERIFY(n > 3);
    QCOMPARE(int(r.EconomicCircuits), n);
    QVERIFY(r.RegulationPercent < 1.0);
    QVERIFY(r.EconomicRegulation > 3.6);  // the selection's own, before the raise
    // The losses use the raised count.
    const double ie = run.EffectiveCurrent;
    QVERIFY(std::fabs(r.LossesRms - (ie / n) * (ie / n) * 3 * n * r.ResistancePerPhase / 1000) < 1e-9);
    QCOMPARE(run.SupportCount, std::nearbyint((n + 0.1) / 2));
}

void TestEconomic::collapsedVoltageRaisesCircuitsWithoutNaN()
{
    // A long, heavily loaded line: with the selection's circuits the
    // receiving-end voltage has no real value; the circuits are raised.
    const PureCase c = pureCase(
        testValuesWith({{CodeBox, "1"}, {LengthBox, "200"}, {LoadBox, "200000"}, {RegulationBox, "29"}}));
    QStringList asked;
    const EconomicRun run = runAnswering(c.in, true, &asked);
    QVERIFY2(run.outcome == EconomicOutcome::Completed, qPrintable(run.message.join(QLatin1Char(' '))));
    QVERIFY(!asked.isEmpty());
    const EconomicResultData &r = run.result;
    QCOMPARE(r.EconomicRegulation, 100.0);
    for (double v : {r.RegulationPercent, r.ReceivingVoltage, r.LossesRms, r.SendingPF, r.VoltageDrop, r.CostPerKm,
                     r.Efficiency})
        QVERIFY(std::isfinite(v));
    QVERIFY(r.RegulationPercent < 29);
    QVERIFY(r.EconomicCircuits > r.CurrentCircuits);
}

void TestEconomic::hopelessLineReportsAfterTheBound()
{
    // 2000 km of the smallest conductor at 11 kV: no number of circuits
    // delivers the load within the regulation; the search ends with a message.
    const PureCase c = pureCase(testValuesWith({{CodeBox, "1"}, {LengthBox, "2000"}, {LoadBox, "200000"}}));
    QStringList asked;
    const EconomicRun run = runAnswering(c.in, true, &asked);
    QCOMPARE(run.outcome, EconomicOutcome::NoResult);
    QVERIFY(asked.isEmpty());
    QCOMPARE(run.message.join(QLatin1Char(' ')),
             QStringLiteral("The permissible regulation can not be met, not even with 10922 circuits. Please check the data."));
}

// The regulation must be below the permitted value: a permitted value equal
// to the economic choice's own regulation is not met by it.
void TestEconomic::regulationOnTheLimitIsRaised()
{
    EconomicInputs in = pureCase(testValueTexts()).in;
    QCOMPARE(in.VoltageClassCost, CommonTables.VoltageClassCost[4]);
    const EconomicRun below = calculateEconomicConductor(in, table, false);
    QCOMPARE(below.outcome, EconomicOutcome::Completed);
    QCOMPARE(below.result.EconomicCircuits, qint16(3));
    in.Case.PermissibleRegulation = below.result.EconomicRegulation;
    const EconomicRun onTheLimit = calculateEconomicConductor(in, table, false);
    QCOMPARE(onTheLimit.outcome, EconomicOutcome::BadResults);
    const EconomicRun raised = calculateEconomicConductor(in, table, true);
    QCOMPARE(raised.outcome, EconomicOutcome::Completed);
    QCOMPARE(raised.result.RegulationCircuits, qint16(4));
    QVERIFY(raised.result.RegulationPercent < in.Case.PermissibleRegulation);
}

void TestEconomic::selectionRule_data()
{
    // Short lines with a loose regulation limit: no raise, so the circuits
    // of the result are those of the selection.
    QTest::addColumn<QString>("load");
    QTest::addColumn<QString>("areaIndex");
    QTest::addColumn<QString>("interest");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("nc");
    QTest::addColumn<int>("ic");
    QTest::addColumn<int>("me");
    QTest::addColumn<int>("je");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("circuits");
    QTest::newRow("more feeders than circuits: the economic choice") << "1000" << "500" << "10" << "6" << 1 << 3 << 2 << 5 << 5 << 2;
    QTest::newRow("fewer feeders than circuits: the thermal choice") << "2000" << "8000" << "18" << "6" << 2 << 3 << 1 << 5 << 3 << 2;
    QTest::newRow("equal, economic conductor larger") << "1000" << "500" << "10" << "13" << 1 << 3 << 1 << 11 << 11 << 1;
    QTest::newRow("equal, same conductor") << "1000" << "8000" << "10" << "6" << 1 << 3 << 1 << 3 << 3 << 1;
    QTest::newRow("equal, thermal conductor larger") << "1000" << "8000" << "18" << "6" << 1 << 3 << 1 << 1 << 3 << 1;
}

void TestEconomic::selectionRule()
{
    QFETCH(QString, load);
    QFETCH(QString, areaIndex);
    QFETCH(QString, interest);
    QFETCH(QString, code);
    QFETCH(int, nc);
    QFETCH(int, ic);
    QFETCH(int, me);
    QFETCH(int, je);
    QFETCH(int, selected);
    QFETCH(int, circuits);
    InputTexts t = testValuesWith(
        {{EnergyCostBox, "1"}, {LoadFactorBox, "0.3"}, {LengthBox, "1"}, {RegulationBox, "29"}});
    t[CodeBox] = code;
    t[LoadBox] = load;
    t[AreaIndexBox] = areaIndex;
    t[InterestBox] = interest;
    const PureCase c = pureCase(t);
    QStringList asked;
    const EconomicRun run = runAnswering(c.in, true, &asked);
    QCOMPARE(run.outcome, EconomicOutcome::Completed);
    QVERIFY(asked.isEmpty());
    QCOMPARE(int(run.result.CurrentCircuits), nc);
    QCOMPARE(int(run.result.CurrentCondIndex), ic);
    QCOMPARE(int(run.result.EconomicFeeders), me);
    QCOMPARE(int(run.result.EconomicCondIndex), je);
    QCOMPARE(int(run.SelectedCondIndex), selected);
    QCOMPARE(int(run.result.EconomicCircuits), circuits);
    QCOMPARE(int(run.result.RegulationCircuits), circuits);
}

void TestEconomic::areaEqualToEconomicAreaIsNotAbove()
{
    // Test values: 3 feeders, Aec(3) about 68.85 mm2, first area above it
    // TIGER (80). Give TIGER exactly the economic area: the next one is taken.
    const PureCase c = pureCase(testValueTexts());
    const double ie = runAnswering(c.in, true).EffectiveCurrent;
    const double aec3 = 21.6647363 * (ie / 3) * std::sqrt(100.0 * 2.30 / (18.0 * 2150 * 3));
    table.CuArea[10] = aec3;
    EconomicRun run = runAnswering(c.in, true);
    QCOMPARE(run.result.EconomicFeeders, 3.0);
    QCOMPARE(run.result.EconomicCondIndex, qint16(11));
    table.CuArea[10] = aec3 * (1 + 1e-12);
    run = runAnswering(c.in, true);
    QCOMPARE(run.result.EconomicCondIndex, qint16(10));
}

void TestEconomic::longSpanSagInWholeMillimetres()
{
    // SQUIRREL over a 1000 m span: about 76 m of sag, held in millimetres.
    const PureCase c = pureCase(testValuesWith({{CodeBox, "1"}, {SpanBox, "1000"}, {RegulationBox, "29"}}));
    const EconomicRun run = runAnswering(c.in, true);
    QCOMPARE(run.outcome, EconomicOutcome::Completed);
    QCOMPARE(run.SelectedCondIndex, qint16(0));
    QCOMPARE(run.result.MaxSag, 75937.0);
}

void TestEconomic::negativePowerFactorTakesFirstConductor()
{
    const PureCase c = pureCase(testValuesWith({{PowerFactorBox, "-0.86"}}));
    const EconomicResultData r = runAnswering(c.in, true).result;
    QVERIFY(r.LineCurrent < 0);
    QCOMPARE(r.CurrentCircuits, 1.0);
    QCOMPARE(r.CurrentCondIndex, qint16(0));
    QCOMPARE(r.EconomicFeeders, 1.0);
    QCOMPARE(r.EconomicCondIndex, qint16(0));
}

void TestEconomic::ratingEqualToDesignCurrentDoesNotCarry()
{
    const PureCase c = pureCase(testValueTexts());
    // 1.6 I / 2 is about 244.1 A: give DOG exactly that rating.
    const double id2 = 1.6 * (5000 / (std::sqrt(3.0) * 11 * 0.86)) / 2;
    table.CurrentRating[9] = id2;
    EconomicRun run = runAnswering(c.in, true);
    QCOMPARE(run.result.CurrentCircuits, 2.0);
    QCOMPARE(run.result.CurrentCondIndex, qint16(10));
    table.CurrentRating[9] = id2 * (1 + 1e-12);
    run = runAnswering(c.in, true);
    QCOMPARE(run.result.CurrentCondIndex, qint16(9));
}

void TestEconomic::unreachableLoadReportsInsteadOfHanging()
{
    const PureCase c = pureCase(testValueTexts());
    for (double &rating : table.CurrentRating)
        rating = 0;  // a user's set without ratings
    const EconomicRun run = runAnswering(c.in, true);
    QCOMPARE(run.outcome, EconomicOutcome::NoResult);
    QVERIFY(run.message.join(QLatin1Char(' ')).contains(QStringLiteral("10922 circuits")));
}

void TestEconomic::powerFactorZeroHasNoResult()
{
    PureCase c = pureCase(testValueTexts());
    c.in.Case.PowerFactor = 0;
    const EconomicRun run = runAnswering(c.in, true);
    QCOMPARE(run.outcome, EconomicOutcome::NoResult);
    QVERIFY(!run.message.isEmpty());
}

void TestEconomic::loadFactorBelowTheTableRuns()
{
    const PureCase c = pureCase(testValuesWith({{LoadFactorBox, "0.05"}}));
    QCOMPARE(c.in.Case.LoadFormFactor, 2.3);
    const EconomicRun run = runAnswering(c.in, true);
    QCOMPARE(run.outcome, EconomicOutcome::Completed);
    QVERIFY(std::isfinite(run.result.LossesRms));
    QVERIFY(std::fabs(run.EffectiveCurrent - 0.05 * run.result.LineCurrent * 2.3) < 1e-9);
}

void TestEconomic::noIndexOfTheDayGivesNoNaN()
{
    // The structure cost is divided by the index of the day; without one the
    // run has no result and the graph data have no infinite number to write.
    PureCase c = pureCase(testValueTexts());
    c.in.AreaIndexOfTheDay = 0;
    const EconomicRun run = runAnswering(c.in, true);
    QCOMPARE(run.outcome, EconomicOutcome::NoResult);
    const EconomicCase e = sweepCase(c, run);
    QVERIFY_THROWS_EXCEPTION(suite::RuntimeError, graphDataBytes(e, table, computeNeighbourSweep(e, table)));
    // What the program writes then: ExecuteRepeats_inputs.
}

void TestEconomic::goldenFiles()
{
    const EconomicCase c = testValuesSweepCase();
    const NeighbourSweep sw = computeNeighbourSweep(c, table);
    const QByteArray graph = graphDataBytes(c, table, sw);
    SUITE_COMPARE_BYTES(graph, suite::test::fixture(QStringLiteral("economic/graphdatgen-testvalues.txt")));
    SUITE_COMPARE_BYTES(meCondBytes(c, table, sw), suite::test::fixture(QStringLiteral("economic/mecond-testvalues.rpt")));

    // Seven lines for 6..12; energy loss falls and conductor cost rises.
    suite::ItemReader in(graph);
    double lastLoss = 1e300, lastCost = -1;
    for (int i = 6; i <= 12; ++i) {
        QCOMPARE(in.readInt16(), qint16(3));
        QCOMPARE(in.readInt16(), qint16(i));
        in.readNumber();
        const double loss = in.readNumber();
        in.readNumber();
        const double cost = in.readNumber();
        in.readLine();
        QVERIFY(loss < lastLoss);
        QVERIFY(cost > lastCost);
        lastLoss = loss;
        lastCost = cost;
    }
    QVERIFY(in.atEnd());
}

void TestEconomic::sweepLineCounts_data()
{
    QTest::addColumn<int>("q");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::newRow("q 0") << 0 << 0 << 2;
    QTest::newRow("q 2") << 2 << 0 << 4;
    for (int q = 4; q <= 17; ++q)
        QTest::addRow("q %d", q) << q << q - 4 << q + 2;
    QTest::newRow("q 19") << 19 << 15 << 19;
}

void TestEconomic::sweepLineCounts()
{
    QFETCH(int, q);
    QFETCH(int, first);
    QFETCH(int, last);
    EconomicCase c = testValuesSweepCase();
    c.SelectedCondIndex = qint16(q);
    const NeighbourSweep sw = computeNeighbourSweep(c, table);
    QCOMPARE(sw.lo, first);
    QCOMPARE(sw.hi, last);
    const QStringList lines = suite::splitLines(QString::fromLatin1(graphDataBytes(c, table, sw)));
    QCOMPARE(lines.size(), last - first + 1);
    for (int i = first; i <= last; ++i)
        QCOMPARE(lines.at(i - first).mid(14, 14).trimmed().toInt(), i);
}

void TestEconomic::meCondDescribesSelectedConductor()
{
    const EconomicCase testValues = testValuesSweepCase();
    for (int q : {0, 1, 3, 10, 19}) {
        EconomicCase c = testValues;
        c.SelectedCondIndex = qint16(q);
        const NeighbourSweep sw = computeNeighbourSweep(c, table);
        suite::ItemReader in(meCondBytes(c, table, sw));
        for (int item = 1; item <= 15; ++item)
            in.readNumber();
        QCOMPARE(in.readInt16(), qint16(q));
        QCOMPARE(in.readNumber(), table.CuArea[q]);
        QCOMPARE(in.readNumber(), table.AlArea[q]);
        QCOMPARE(in.readNumber(), sw.energyLoss[q]);
        QCOMPARE(in.readNumber(), sw.conductorCost[q]);
        QCOMPARE(in.readNumber(), sw.capitalCost[q]);
        in.readNumber();
        in.readNumber();
        QCOMPARE(in.readLine().trimmed(), table.CondName[q].trimmed());
        QCOMPARE(in.readLine(), QStringLiteral("Rupees"));
        // The graph line of q carries the same three values.
        const QStringList lines = suite::splitLines(QString::fromLatin1(graphDataBytes(c, table, sw)));
        const QString line = lines.at(q - sw.lo);
        suite::ItemReader g(line.toLatin1());
        for (int item = 1; item <= 3; ++item)
            g.readNumber();
        QCOMPARE(g.readNumber(), sw.energyLoss[q]);
        g.readNumber();
        QCOMPARE(g.readNumber(), sw.conductorCost[q]);
        QCOMPARE(g.readNumber(), sw.capitalCost[q]);
    }
}

void TestEconomic::meCondWholeNumbersKeepTheirPlace_data()
{
    // Items 14 (standard capacity) and 19 (energy loss) are whole numbers: a
    // value below 0.5 is still an item, or every later item is read one
    // place early; from 0.5 up they read as they always have.
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("item");
    QTest::newRow("0") << 0.0 << "0";
    QTest::newRow("0.3 (2 kW over 0.01 km)") << 0.3 << "0";
    QTest::newRow("0.49") << 0.49 << "0";
    QTest::newRow("0.5") << 0.5 << "1";
    QTest::newRow("14886") << 14886.0 << "14886";
    QTest::newRow("576661") << 576661.0 << "576661";
}

void TestEconomic::meCondWholeNumbersKeepTheirPlace()
{
    QFETCH(double, value);
    QFETCH(QString, item);
    EconomicCase c = testValuesSweepCase();
    c.Result.StandardCapacity = value;
    NeighbourSweep sw = computeNeighbourSweep(c, table);
    sw.energyLoss[c.SelectedCondIndex] = value;
    const QByteArray bytes = meCondBytes(c, table, sw);
    const QStringList items = QString::fromLatin1(bytes).split(QStringLiteral("\r\n")).first().simplified().split(
        QLatin1Char(' '));
    QCOMPARE(items.size(), 24);
    QCOMPARE(items.at(13), item);
    QCOMPARE(items.at(18), item);
    if (value >= 0.5) {
        QCOMPARE(items.at(13), suite::formatMask(value, QStringLiteral("#####")));
    }
    // The report's reader finds every later item in its place.
    suite::ItemReader in(bytes);
    for (int i = 1; i <= 13; ++i)
        in.readNumber();
    QCOMPARE(in.readNumber(), item.toDouble());
    for (int i = 15; i <= 18; ++i)
        in.readNumber();
    QCOMPARE(in.readNumber(), item.toDouble());
    for (int i = 20; i <= 23; ++i)
        in.readNumber();
    QCOMPARE(in.readText().trimmed(), table.CondName[std::size_t(c.SelectedCondIndex)].trimmed());
    QCOMPARE(in.readLine(), QStringLiteral("Rupees"));
}

void TestEconomic::extraSupportCost()
{
    const EconomicCase testValues = testValuesSweepCase();
    for (int n : {1, 2, 3, 4}) {
        EconomicCase c = testValues;
        c.Result.EconomicCircuits = qint16(n);
        const NeighbourSweep sw = computeNeighbourSweep(c, table);
        const double expected = n <= 2 ? 0.0 : (2150.0 / 4325.0) * 316000;
        QVERIFY2(std::fabs(sw.ExtraSupportCost - expected) < 1e-6, qPrintable(QString::number(n)));
    }
}

void TestEconomic::nameWithCommaStaysOneItem()
{
    const EconomicCase c = testValuesSweepCase();
    const int q = c.SelectedCondIndex;
    table.CondName[size_t(q)] = QStringLiteral("MY, OWN ");
    const NeighbourSweep sw = computeNeighbourSweep(c, table);
    suite::ItemReader in(meCondBytes(c, table, sw));
    for (int item = 1; item <= 23; ++item)
        in.readNumber();
    QCOMPARE(in.readText(), QStringLiteral("MY, OWN "));
    QCOMPARE(in.readLine(), QStringLiteral("Rupees"));
    suite::ItemReader g(graphDataBytes(c, table, sw));
    for (int line = sw.lo; line <= q; ++line) {
        for (int item = 1; item <= 10; ++item)
            g.readNumber();
        const QString name = g.readText();
        if (line == q)
            QCOMPARE(name, QStringLiteral("MY, OWN "));
    }
}

// The adapter of the calculation: the case comes from LineCase and the
// window, and what the pure run finds is stored: a completed run's result in
// EconomicResult and its span in LineCase, the window's class; a run that
// stops at the bad-results question keeps the fields of the later steps as
// the previous run left them.
void TestEconomic::Execute_inputs_data()
{
    workedExampleRows(true);
    const auto stopped = [](const char *name, double expected) {
        QTest::addRow("regulation 1 answered no %s", name) << true << QString::fromLatin1(name) << expected << 0.0
                                                            << QStringLiteral("1");
    };
    stopped("EconomicCircuits", 3);
    stopped("MaxSag", -1);  // the previous run's: the steps after the question did not run
    stopped("SpanLength", 90);
}

void TestEconomic::Execute_inputs()
{
    QFETCH(bool, testValues);
    QFETCH(QString, name);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    QFETCH(QString, regulation);
    InputTexts texts = testValues ? testValueTexts() : designTexts();
    if (!regulation.isEmpty())
        texts[RegulationBox] = regulation;
    const bool answer = regulation != QLatin1String("1");
    const PureCase c = pureCase(texts);
    QStringList pureAsked;
    const EconomicRun pure = runAnswering(c.in, answer, &pureAsked);
    storeCase(texts);
    AnalysisResults.EconomicResult.MaxSag = -1;  // a value of "the previous run"
    QStringList asked;
    const EconomicRun run = programRunAnswering(answer, &asked);
    QCOMPARE(run.outcome, pure.outcome);
    QCOMPARE(asked, pureAsked);
    if (name == "AnnualEnergyLoss") {
        QCOMPARE(AnalysisResults.EconomicResult.AnnualEnergyLoss, pure.result.AnnualEnergyLoss);
        return;
    }
    if (run.outcome == EconomicOutcome::Completed)
        QCOMPARE(field(name), pureField(name, c, pure));
    QVERIFY2(std::fabs(field(name) - expected) <= tolerance,
             qPrintable(QStringLiteral("%1 = %2, expected %3").arg(name).arg(field(name), 0, 'g', 12).arg(expected)));
}

// The adapter of the sweep: the case of the last run from the program's
// state, and both files in Results, created when missing; a failure while
// writing raises and skips the rest, and a run without an index of the day
// writes no infinite number.
void TestEconomic::ExecuteRepeats_inputs_data()
{
    QTest::addColumn<bool>("testValues");
    QTest::addColumn<bool>("graphInTheWay");  // a folder in the place of graphdatgen.txt
    QTest::addColumn<bool>("noIndexOfTheDay");
    QTest::addColumn<bool>("raises");
    QTest::addColumn<bool>("mecondWritten");
    QTest::addColumn<bool>("golden");  // both files compared with the golden files
    QTest::newRow("test values: the golden files") << true << false << false << false << true << true;
    QTest::newRow("design texts: the missing Results folder is created") << false << false << false << false << true
                                                                         << false;
    QTest::newRow("write failure shows number and description, the rest skipped")
        << true << true << false << true << false << false;
    QTest::newRow("no index of the day: no infinite number written") << true << false << true << true << false << false;
}

void TestEconomic::ExecuteRepeats_inputs()
{
    QFETCH(bool, testValues);
    QFETCH(bool, graphInTheWay);
    QFETCH(bool, noIndexOfTheDay);
    QFETCH(bool, raises);
    QFETCH(bool, mecondWritten);
    QFETCH(bool, golden);
    suite::test::ProgramFolderFixture &folder = m_state->folder();
    const QString graphFile = folder.file(QStringLiteral("Results/graphdatgen.txt"));
    const QString mecondFile = folder.file(QStringLiteral("Results/mecond.rpt"));
    QVERIFY(!QDir(folder.file(QStringLiteral("Results"))).exists());
    if (graphInTheWay)
        QVERIFY(QDir().mkpath(graphFile));  // the file can not be written
    storeCase(testValues ? testValueTexts() : designTexts());
    if (noIndexOfTheDay)
        window.AreaIndexGrowth = 0;
    programRunAnswering(true);
    int number = 0;
    QString description;
    try {
        caldrimont::ExecuteRepeats_inputs(window, lastRun);
    } catch (const suite::RuntimeError &e) {
        number = e.number();
        description = e.description();
    }
    QCOMPARE(number > 0, raises);
    QCOMPARE(!description.isEmpty(), raises);
    QCOMPARE(QFile::exists(mecondFile), mecondWritten);
    if (!raises)
        QVERIFY(QFile::exists(graphFile));
    if (!graphInTheWay)
        QVERIFY(!folder.read(QStringLiteral("Results/graphdatgen.txt")).contains("inf"));
    if (golden) {
        SUITE_COMPARE_BYTES(folder.read(QStringLiteral("Results/graphdatgen.txt")),
                            suite::test::fixture(QStringLiteral("economic/graphdatgen-testvalues.txt")));
        SUITE_COMPARE_BYTES(folder.read(QStringLiteral("Results/mecond.rpt")),
                            suite::test::fixture(QStringLiteral("economic/mecond-testvalues.rpt")));
    }
}

QTEST_GUILESS_MAIN(TestEconomic)
#include "tst_economic.moc"

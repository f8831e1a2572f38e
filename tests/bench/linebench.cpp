// The line calculations one click of Execute runs, each with the text it
// writes, and the text helpers every result file goes through. The goal of
// each is far below one frame: a millisecond.

#include "tests/bench/benchcommon.h"

#include "caldrimont/analyses/economic.h"
#include "caldrimont/analyses/formfactor.h"
#include "caldrimont/analyses/inputscheck.h"
#include "caldrimont/analyses/mwkm.h"
#include "caldrimont/analyses/regdrop.h"
#include "caldrimont/mechanics/sagworking.h"
#include "caldrimont/state/linestate.h"
#include "shared/core/numtext.h"
#include "shared/core/textfile.h"
#include "tests/caldrimont/mechanics/sagtestdata.h"
#include "tests/support/caldrimontstate.h"

#include <benchmark/benchmark.h>

#include <QDateTime>

using namespace caldrimont;

namespace {

// The calculations read the common tables and the default ACSR set, which
// the program loads at start-up; one state serves every case.
suite::test::CaldrimontState &lineState()
{
    static suite::test::CaldrimontState state;
    return state;
}

void economicConductor(benchmark::State &st)
{
    lineState();
    InputTexts texts = testValueTexts();
    InputsWindowValues window;
    if (!checkAndStoreInputs(texts, window.VoltageClass).passed) {
        st.SkipWithError("the test values were refused");
        return;
    }
    LineCase.LoadFormFactor = FormFactor(LineCase.LoadFactor);
    window.AreaIndexGrowth = areaIndexGrowthOn(QDate(2026, 12, 21));
    EconomicInputs in;
    in.Case = LineCase;
    in.AreaIndexOfTheDay = CommonTables.AreaIndexBase * window.AreaIndexGrowth;
    in.VoltageClassCost = CommonTables.VoltageClassCost[size_t(window.VoltageClass)];
    // The program's state as a completed run leaves it, for the case of the sweep.
    const EconomicRun first = Execute_inputs(window, true);
    for (auto _ : st) {
        const EconomicRun run = calculateEconomicConductor(in, CondTable, true);
        const EconomicCase c = economicCase(window, run);
        const NeighbourSweep sweep = computeNeighbourSweep(c, CondTable);
        benchmark::DoNotOptimize(graphDataBytes(c, CondTable, sweep));
        benchmark::DoNotOptimize(meCondBytes(c, CondTable, sweep));
    }
    if (first.outcome != EconomicOutcome::Completed)
        st.SkipWithError("the test values gave no result");
}

// The regulation window's default case (11 kV, 5000 kW at 0.86, load factor
// 0.6, 6 km at 700 mm and 40 °C) on ten paths of codes 11 to 13.
void regulation(benchmark::State &st, RegulationCase which)
{
    lineState();
    RegulationInput input{.SystemVoltage = 11, .LoadKW = 5000, .PowerFactor = 0.86, .LoadFactor = 0.6,
                          .LoadFormFactor = FormFactor(0.6), .LineLength = 6, .CondTemperature = 40,
                          .MeanSpacing = 700, .Pi = CommonTables.Pi, .PathCount = 10, .PathCondCodes = {}};
    for (int i = 0; i < 10; ++i)
        input.PathCondCodes[size_t(i)] = qint16(13 - i % 3);
    const PathResultsData before = AnalysisResults.PathResults;
    for (auto _ : st) {
        const RegulationOutcome out = calculateRegulation(which, input, CondTable, before);
        if (out.failure) {
            st.SkipWithError("the regulation case failed");
            break;
        }
        benchmark::DoNotOptimize(out.result.Paths);
    }
}

void mwkmOfTwentyConductors(benchmark::State &st)
{
    lineState();
    const MWkmInput input{.SystemVoltage = 33, .SpanLength = 240, .PermissibleRegulation = 5, .PowerFactor = 0.92,
                          .CondTemperature = 55};
    for (auto _ : st) {
        const MWkmResult r = executez_mwkm(input, CondTable);
        benchmark::DoNotOptimize(mwkmUndefinedNote(r));
    }
}

void sagTensionWithWorking(benchmark::State &st)
{
    lineState();
    using namespace caldrimont::sag;
    const ConductorTable table = sagtest::defaultAcsr();
    SagWorkingState s;
    s.copies = ConductorCopies::fromTable(table);
    s.condIndex = 11;
    if (checkExecute(sagtest::testDataBoxes(), table, s, sagtest::pi())) {
        st.SkipWithError("the test data were refused");
        return;
    }
    const SagConductor conductor = conductorSnapshot(s.copies, table, conductorSlot(s.condIndex));
    const QDateTime at(QDate(2024, 6, 15), QTime(10, 30));
    for (auto _ : st) {
        const SagResults r = calculateSag(s.typed, conductor, sagtest::pi());
        benchmark::DoNotOptimize(sagCalsBytes(composeSagCals(r, at)));
    }
}

void maskFormatter(benchmark::State &st)
{
    const QString masks[] = {QStringLiteral("####0.00"), QStringLiteral("#,##0.000"), QStringLiteral("0.0E+00"),
                             QStringLiteral("##0.0%")};
    double v = 1234.5678;
    for (auto _ : st) {
        for (const QString &m : masks)
            benchmark::DoNotOptimize(suite::formatMask(v, m));
        v += 0.125;
    }
}

void printZones(benchmark::State &st)
{
    for (auto _ : st) {
        suite::PrintLine line;
        line.zone(QStringLiteral("Conductor")).zone(12.5).zone(-0.003125).tab(44).adjacent(QStringLiteral("kW"));
        line.spaces(3).zone(1e7).adjacent(42.0);
        benchmark::DoNotOptimize(line.text());
    }
}

void itemReader(benchmark::State &st)
{
    // A result file's worth of items: numbers, quoted texts and line ends.
    QByteArray bytes;
    for (int i = 0; i < 200; ++i)
        bytes += QByteArray::number(i * 1.25) + ",\"ACSR " + QByteArray::number(i) + "\", " +
                 QByteArray::number(-i) + "\r\n";
    for (auto _ : st) {
        suite::ItemReader r(bytes);
        double sum = 0;
        while (!r.atEnd()) {
            sum += r.readNumber();
            benchmark::DoNotOptimize(r.readText());
            sum += r.readInt32();
        }
        benchmark::DoNotOptimize(sum);
    }
}

}  // namespace

void registerLineBenchmarks()
{
    // Made now, before the bill database is opened: making it resets the
    // program's state, the bill connection included.
    lineState();
    using bench::withGoal;
    withGoal("calc/economic conductor + sweep + files", economicConductor);
    withGoal("calc/regulation 10 paths, sending end", regulation,
                                          RegulationCase::SendingEndKnown);
    withGoal("calc/regulation 10 paths, receiving end", regulation,
                                          RegulationCase::ReceivingEndKnown);
    withGoal("calc/MW-km of 20 conductors", mwkmOfTwentyConductors);
    withGoal("calc/sag-tension + worked text", sagTensionWithWorking);
    withGoal("text/formatMask x4", maskFormatter);
    withGoal("text/PrintLine", printZones);
    withGoal("text/ItemReader 200 lines", itemReader);
}

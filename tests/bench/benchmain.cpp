// The suite's benchmarks: the line calculations and text helpers, and the
// bill-side steps on a large generated bill database. tools/bench runs them
// with the start-up figures; ctest runs them once, small, as a smoke test.

#include "tests/bench/benchcommon.h"

#include <QCoreApplication>

#include <cstdio>
#include <map>
#include <vector>

namespace bench {

namespace {
struct Reference {
    double seconds = 0;
    std::string what;
};
std::map<std::string, Reference> &references()
{
    static std::map<std::string, Reference> r;
    return r;
}
}  // namespace

void setReference(const std::string &name, double seconds, const std::string &what)
{
    references()[name] = {seconds, what};
}

bool smokeRun() { return qEnvironmentVariableIsSet("KAVRO_BENCH_SMOKE"); }

void RatioReporter::ReportRuns(const std::vector<Run> &reports)
{
    std::vector<Run> runs = reports;
    for (Run &run : runs) {
        const auto it = references().find(run.run_name.function_name);
        if (it == references().end() || run.error_occurred)
            continue;
        const double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        run.counters["ref_ms"] = benchmark::Counter(it->second.seconds * 1e3);
        run.counters["x_ref"] = benchmark::Counter(it->second.seconds > 0 ? seconds / it->second.seconds : 0);
        run.report_label = it->second.what;
    }
    ConsoleReporter::ReportRuns(runs);
}

}  // namespace bench

namespace {
// QODBC says on every save that this driver does not tell the new row's ID;
// the program knows, and the report would drown in it.
void quietHandler(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type != QtDebugMsg && !text.contains(QLatin1String("lastInsertId")))
        std::fprintf(stderr, "%s\n", qPrintable(text));
}
}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(quietHandler);
    std::vector<char *> args(argv, argv + argc);
    // A smoke run needs no precision: one iteration of each.
    char once[] = "--benchmark_min_time=0";
    if (bench::smokeRun())
        args.push_back(once);
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;
    registerLineBenchmarks();
    const bool bills = registerBillBenchmarks();
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    closeBillBenchmarks();
    benchmark::Shutdown();
    return bills ? 0 : 2;
}

#pragma once

// What the benchmarks of the suite share: the figure each is held against
// (its reference, in seconds, and what that is), and a console report that
// prints every time next to its reference as a ratio.

#include <benchmark/benchmark.h>

#include <string>
#include <utility>

namespace bench {

// The reference of the benchmark of that name: a goal ("1 ms goal") or the
// same work done by a reference ("sqlite3 shell").
void setReference(const std::string &name, double seconds, const std::string &what);

// A line calculation: reported in microseconds against the goal of 1 ms.
template <typename... Args>
benchmark::internal::Benchmark *withGoal(const char *name, Args &&...args)
{
    setReference(name, 1e-3, "1 ms goal");
    return benchmark::RegisterBenchmark(name, std::forward<Args>(args)...)->Unit(benchmark::kMicrosecond);
}

// A quick run that only shows that every benchmark still works: a small
// database and a single iteration each (KAVRO_BENCH_SMOKE set).
bool smokeRun();

// The console report with two columns more: the reference in milliseconds
// and the time over it ("x_ref").
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &reports) override;
};

}  // namespace bench

void registerLineBenchmarks();
// The bill-side steps on a generated database of the engine that
// KAVRO_BENCH_ENGINE names ("sqlite", the default, or "postgresql"). False
// when the database could not be made; the reason has been printed.
bool registerBillBenchmarks();
// Closes the bill connection the benchmarks opened, as the program does at
// its end (statements kept on it go first).
void closeBillBenchmarks();

// The bill-side steps on a generated bill database of 100,000 bills (100
// meters, one bill a month each from January 1980), through the program's
// own connection, each held against the same SQL run by the engine's shell
// (sqlite3 with its timer, psql with \timing).

#include "tests/bench/benchcommon.h"

#include "caldrimont/billanalysis/billchart.h"
#include "caldrimont/billanalysis/billreport.h"
#include "caldrimont/billanalysis/billselection.h"
#include "caldrimont/bills/billbrowser.h"
#include "caldrimont/bills/billdb.h"
#include "caldrimont/bills/billrecord.h"
#include "caldrimont/state/billstate.h"
#include "shared/core/errors.h"
#include "tests/caldrimont/bills/billcalcinput.h"
#include "tests/support/odbcfixture.h"

#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

using namespace caldrimont;

namespace {

constexpr int Meters = 100;
constexpr const char *FirstMonth = "1980-01-01";

int billCount() { return bench::smokeRun() ? 2000 : 100000; }

bool postgres() { return qgetenv("KAVRO_BENCH_ENGINE") == "postgresql"; }

QString meterId(int i) { return QStringLiteral("M-%1").arg(i, 3, 10, QLatin1Char('0')); }

QStringList meterIds(int count)
{
    QStringList ids;
    for (int i = 0; i < count; ++i)
        ids << meterId(i);
    return ids;
}

bool isTextColumn(const QString &c)
{
    return c == QLatin1String("MeterNo") || c == QLatin1String("BillCycle") || c == QLatin1String("BillNumber") ||
           c == QLatin1String("DueDate") || c == QLatin1String("PymtDate");
}

// One INSERT ... SELECT of every bill, so the whole table is one transaction.
// Bill i is of meter i mod 100 for month i div 100; every column filled.
QByteArray fillScript()
{
    QStringList columns, values;
    for (const QString &c : billColumnNames().mid(1)) {
        columns << c;
        if (c == QLatin1String("MeterNo"))
            values << (postgres() ? QStringLiteral("'M-' || lpad((i % 100)::text, 3, '0')")
                                  : QStringLiteral("printf('M-%03d', i % 100)"));
        else if (c == QLatin1String("BillCycle"))
            values << (postgres() ? QStringLiteral("DATE '%1' + make_interval(months => i / 100)").arg(FirstMonth)
                                  : QStringLiteral("date('%1', '+' || (i / 100) || ' months')").arg(FirstMonth));
        else if (c == QLatin1String("BillNumber"))
            values << QStringLiteral("'B/' || i");
        else if (isTextColumn(c))
            values << QStringLiteral("'x'");
        else
            values << QStringLiteral("%1.25 + (i % 7)").arg(100 + columns.size());
    }
    const QString rows = postgres()
                             ? QStringLiteral("SELECT %1 FROM generate_series(0, %2) AS n(i)")
                             : QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n "
                                              "WHERE i < %2) SELECT %1 FROM n");
    return QStringLiteral("INSERT INTO Table1 (%1) %2;\n")
        .arg(columns.join(QStringLiteral(", ")), rows.arg(values.join(QStringLiteral(", "))).arg(billCount() - 1))
        .toUtf8();
}

QString quoted(const QString &text) { return QLatin1Char('\'') + QString(text).replace('\'', "''") + '\''; }

// --- the engine's own shell ----------------------------------------------

std::unique_ptr<suite::test::OdbcFixture> g_odbc;
std::unique_ptr<suite::test::PostgresServer> g_server;
QString g_sqliteFile;
constexpr const char *PgDatabase = "brindacore";
constexpr const char *PgRole = "kavro";
constexpr const char *PgPassword = "Bench-7";

// Runs `sql` (one statement, no semicolon) `repeats` times in one timed go
// of the shell and gives the seconds of one run; -1 when it failed.
double shellSeconds(const QString &sql, int repeats)
{
    QProcess p;
    QByteArray script;
    QString many;
    for (int i = 0; i < repeats; ++i)
        many += sql + QStringLiteral("; ");
    if (postgres()) {
        // psql times each statement; their sum is the time of the go.
        script = "\\o /dev/null\n\\timing on\n";
        script += many.toUtf8() + "\n";
        p.start(suite::test::PostgresServer::binDir() + QStringLiteral("/psql"),
                {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-h"), g_server->socketDir(),
                 QStringLiteral("-p"), QString::number(g_server->port()), QStringLiteral("-U"),
                 QStringLiteral("postgres"), QStringLiteral("-d"), QLatin1String(PgDatabase)});
    } else {
        // The shell times one input line as a whole, however many
        // statements it holds.
        script = ".output /dev/null\n.timer on\n" + many.toUtf8() + "\n";
        p.start(QStringLiteral("sqlite3"), {g_sqliteFile});
    }
    p.write(script);
    p.closeWriteChannel();
    if (!p.waitForFinished(300000) || p.exitCode() != 0)
        return -1;
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression sqliteTime(QStringLiteral("Run Time: real ([0-9.]+)"));
    static const QRegularExpression psqlTime(QStringLiteral("Time: ([0-9.]+) ms"));
    double seconds = 0;
    bool found = false;
    auto it = (postgres() ? psqlTime : sqliteTime).globalMatch(out);
    while (it.hasNext()) {
        seconds += it.next().captured(1).toDouble() * (postgres() ? 1e-3 : 1.0);
        found = true;
    }
    return found ? seconds / repeats : -1;
}

// The reference of a step: the best of three goes of its statements, each
// go long enough for the shell's clock.
double referenceSeconds(const QStringList &statements)
{
    double total = 0;
    for (const QString &sql : statements) {
        const double once = shellSeconds(sql, 1);
        if (once < 0)
            return -1;
        const int repeats = bench::smokeRun() ? 1 : std::clamp(int(0.2 / std::max(once, 1e-5)), 1, 2000);
        // A single run may be below the clock's millisecond; it counts only
        // when no longer go could be timed.
        double best = -1;
        for (int go = 0; go < (bench::smokeRun() ? 0 : 3); ++go) {
            const double s = shellSeconds(sql, repeats);
            if (s >= 0 && (best < 0 || s < best))
                best = s;
        }
        total += best < 0 ? once : best;
    }
    return total;
}

// --- the database ----------------------------------------------------------

bool makeDatabase()
{
    g_odbc = std::make_unique<suite::test::OdbcFixture>();
    if (postgres()) {
        const QString missing = suite::test::PostgresServer::missing();
        if (!missing.isEmpty()) {
            std::printf("PostgreSQL: not measured, missing %s\n", qPrintable(missing));
            return false;
        }
        g_server = std::make_unique<suite::test::PostgresServer>();
        if (!g_server->running() ||
            !g_server->createBillDatabase(QLatin1String(PgDatabase), QLatin1String(PgRole), QLatin1String(PgPassword)) ||
            !g_server->psql(QLatin1String(PgDatabase), fillScript() + "ANALYZE Table1;\n")) {
            std::printf("PostgreSQL: not measured, the server failed: %s\n", qPrintable(g_server->error()));
            return false;
        }
        g_odbc->addPostgresDataSource(QLatin1String(BillDataSourceName), g_server->port(), QLatin1String(PgDatabase),
                                      QLatin1String(PgRole), QLatin1String(PgPassword));
    } else {
        g_sqliteFile = g_odbc->createDatabase(QStringLiteral("bills.db"), {QString::fromUtf8(fillScript()).chopped(2)});
        g_odbc->addDataSource(QLatin1String(BillDataSourceName), g_sqliteFile);
    }
    try {
        OpenBillDatabase();
    } catch (const std::exception &e) {
        std::printf("The bill database did not open: %s\n", e.what());
        return false;
    }
    BillState.MeterIds = meterIds(Meters);
    FillMonthNames();
    // What the chart window's load leaves (its abbreviations) and the bill
    // window's (the ideal power factor).
    BillState.MonthAbbrevs.clear();
    for (const QString &m : BillState.MonthNames)
        BillState.MonthAbbrevs << m.left(3);
    BillState.IdealPF = 0.96;
    for (int i = 0; i < Meters; ++i)
        BillState.MeterKVA[size_t(i)] = 500;
    return true;
}

// --- the steps -------------------------------------------------------------

// The program's statement with its values written in: every column, or
// those a chart reads (its field, the meter and the month).
QString chosenSql(const QStringList &meters, const QDate &from, const QDate &to, const QList<int> &columns = {})
{
    QString sql = chosenBillsQuery(int(meters.size()), columns);
    QStringList values;
    for (const QString &m : meters)
        values << quoted(m);
    values << quoted(from.toString(Qt::ISODate)) << quoted(to.toString(Qt::ISODate));
    for (const QString &v : values)
        sql.replace(sql.indexOf(QLatin1Char('?')), 1, v);
    return sql;
}

// A page of the all-bills list as plain SQL.
QString billPageSql(int offset)
{
    return QStringLiteral("Select ID, BillNumber from Table1 %1 limit %2 offset %3")
        .arg(billListOrder(postgres()))
        .arg(BillListPageSize)
        .arg(offset);
}

int fieldPosition(const char *column) { return int(billColumnNames().indexOf(QLatin1String(column))); }

ChartRequest chartRequest(const QStringList &meters, const QDate &from, const QDate &to, const QList<int> &fields)
{
    ChartRequest r;
    r.choice.FromDate = from;
    r.choice.ToDate = to;
    r.choice.FieldPositions = fields;
    r.choice.FieldCount = int(fields.size());
    for (qsizetype i = 0; i < meters.size(); ++i)
        r.choice.MeterEntries << int(i);
    r.choice.MeterCount = int(meters.size());
    r.choice.MeterCondition = meters;
    r.fromMonth = BillState.MonthNames.value(from.month() - 1);
    r.fromYear = QString::number(from.year());
    r.toMonth = BillState.MonthNames.value(to.month() - 1);
    r.toYear = QString::number(to.year());
    r.monthAbbrevs = BillState.MonthAbbrevs;
    r.fieldNames = billFieldNames();
    return r;
}

struct Step {
    const char *name;
    std::function<void()> run;  // raises what the program's call raises
    QStringList sql;            // the same work as plain SQL
};

void runStep(benchmark::State &st, const Step &step)
{
    try {
        for (auto _ : st)
            step.run();
    } catch (const suite::RuntimeError &e) {
        st.SkipWithError(qPrintable(QStringLiteral("error %1: %2").arg(e.number()).arg(e.description())));
    } catch (const std::exception &e) {
        st.SkipWithError(e.what());
    }
}

// A chart builder whose outcome is a failure stops the step with its message.
std::function<void()> chart(ChartOutcome (*builder)(const QSqlDatabase &, const ChartRequest &), ChartRequest r)
{
    return [builder, r] {
        const ChartOutcome out = builder(billDatabase(), r);
        if (out.failed())
            throw std::runtime_error(out.message.join(QLatin1Char(' ')).toStdString());
        benchmark::DoNotOptimize(out.chart.values);
    };
}

QList<Step> steps()
{
    // Each step asks for the connection when it runs: a copy kept by a step
    // would keep the connection in use when it closes.
    const QStringList one = {meterId(42)};
    const QStringList all = meterIds(Meters);
    const QDate jan2004(2004, 1, 1), dec2004(2004, 12, 1);
    const int totBill = fieldPosition("Tot_Bill");
    const QList<int> units = {fieldPosition("Units_Dom"), fieldPosition("Units_Ind"), fieldPosition("Units_Com")};
    const QStringList fields = billFieldNames();
    // What a chart of those fields reads of each bill.
    const auto charted = [](QList<int> fields) { return fields << 1 << 2; };

    // A bill whose saving derives every value: 72,500 units less 500
    // exempted, 720 hours with 20 interrupted, PF 0.8, 400 kW and 500 kVA;
    // of a month after every generated one.
    BillRecordInput bill = suite::test::exampleMarchBill(meterId(7), QStringLiteral("Before due Date"));
    for (const auto &[box, text] : {std::pair{25, "72500"}, {18, "500"}, {24, "720"}, {13, "20"}, {26, "0.80"},
                                    {11, "400"}, {12, "500"}})
        bill.boxes[size_t(box)] = QLatin1String(text);
    bill.year = 2090;
    QStringList insertColumns, insertValues;
    for (const QString &c : billRecordColumns()) {
        insertColumns << c;
        insertValues << (c == QLatin1String("MeterNo")     ? quoted(bill.meter)
                         : c == QLatin1String("BillCycle") ? QStringLiteral("'2090-03-01'")
                         : isTextColumn(c)                 ? quoted(bill.payment)
                                                           : QStringLiteral("1.5"));
    }

    const QString insert = QStringLiteral("INSERT INTO Table1 (%1) VALUES (%2)")
                               .arg(insertColumns.join(QStringLiteral(", ")), insertValues.join(QStringLiteral(", ")));

    BillChoice report;
    report.FromDate = jan2004;
    report.ToDate = QDate(2013, 12, 1);
    report.FieldCount = 1;
    report.MeterCondition = all;
    report.MeterCount = Meters;

    return {
        {"bills/record count", [] { benchmark::DoNotOptimize(countBillRecords()); },
         {QStringLiteral("Select count(*) from Table1")}},
        {"bills/duplicate check", [] { benchmark::DoNotOptimize(billExists(billDatabase(), meterId(42), QDate(2004, 3, 1))); },
         {QStringLiteral("Select ID from Table1 where MeterNo = 'M-042' and BillCycle = '2004-03-01'")}},
        {"bills/save",
         [bill] {
             const DerivedColumns d = deriveColumns(bill.boxes, *meterKva(bill.meter), BillState.IdealPF);
             benchmark::DoNotOptimize(insertBill(billDatabase(), bill, d));
         },
         // With the new row's ID as the program asks for it.
         postgres() ? QStringList{insert + QStringLiteral(" RETURNING ID")}
                    : QStringList{insert, QStringLiteral("Select last_insert_rowid()")}},
        // Show Bills as the window does it: the count and the first page of
        // the list, in the database's order.
        {"bills/show bills",
         [] {
             benchmark::DoNotOptimize(countBillRecords());
             benchmark::DoNotOptimize(billListPage(billDatabase(), 0, BillListPageSize));
         },
         {QStringLiteral("Select count(*) from Table1"), billPageSql(0)}},
        {"bills/show bills, last page",
         [] { benchmark::DoNotOptimize(billListPage(billDatabase(), billCount() - BillListPageSize, BillListPageSize)); },
         {billPageSql(billCount() - BillListPageSize)}},
        {"bills/save list (whole list)", [] { benchmark::DoNotOptimize(billList(billDatabase())); },
         {QStringLiteral("Select ID, BillNumber from Table1 ") + billListOrder(postgres())}},
        {"bills/find", [fields] { benchmark::DoNotOptimize(findBills(billDatabase(), fields, QStringLiteral("BillNumber"), QStringLiteral("B/4242"))); },
         {QStringLiteral("Select ID, BillNumber from Table1 where CAST(BillNumber AS VARCHAR(255)) like '%B/4242%'")}},
        {"bills/10-year all-fields report",
         [report] { benchmark::DoNotOptimize(allFieldsReport(readChosenBills(billDatabase(), report), Meters).table); },
         {chosenSql(all, report.FromDate, report.ToDate)}},
        {"bills/10-year report of 3 fields",
         [report, units] {
             const QList<int> columns = selectedFieldsColumns(units);
             benchmark::DoNotOptimize(
                 selectedFieldsReport(readChosenBills(billDatabase(), report, columns), units, Meters).table);
         },
         {chosenSql(all, report.FromDate, report.ToDate, selectedFieldsColumns(units))}},
        {"charts/twelve-month trend", chart(ChartTwelveMonthTrend, chartRequest(one, jan2004, dec2004, {totBill})),
         {chosenSql(one, jan2004, dec2004, charted({totBill}))}},
        {"charts/period shares", chart(Trend_Area_Annual, chartRequest(one, jan2004, dec2004, units)),
         {chosenSql(one, jan2004, dec2004, charted(units))}},
        {"charts/one month of all meters", chart(ShowChartAllMeter, chartRequest(all, jan2004, jan2004, {totBill})),
         {chosenSql(all, jan2004, jan2004, charted({totBill}))}},
        {"charts/month of two years",
         chart(ChartMonthTwoYears, chartRequest(one, jan2004, QDate(2005, 1, 1), {totBill})),
         {chosenSql(one, jan2004, jan2004, charted({totBill})),
          chosenSql(one, QDate(2005, 1, 1), QDate(2005, 1, 1), charted({totBill}))}},
        {"charts/two year totals", chart(ChartYearTotals, chartRequest(one, jan2004, QDate(2005, 12, 1), {totBill})),
         {chosenSql(one, jan2004, dec2004, charted({totBill})),
          chosenSql(one, QDate(2005, 1, 1), QDate(2005, 12, 1), charted({totBill}))}},
    };
}

}  // namespace

bool registerBillBenchmarks()
{
    if (!makeDatabase())
        return false;
    const QString engine = postgres() ? QStringLiteral("psql") : QStringLiteral("sqlite3 shell");
    const QString prefix = postgres() ? QStringLiteral("pg ") : QString();
    for (const Step &s : steps()) {
        const std::string name = (prefix + QLatin1String(s.name)).toStdString();
        const double ref = referenceSeconds(s.sql);
        if (ref < 0)
            std::printf("%s: the shell could not run its SQL\n", name.c_str());
        else
            bench::setReference(name, ref, engine.toStdString());
        benchmark::RegisterBenchmark(name.c_str(), runStep, s)->Unit(benchmark::kMillisecond)->UseRealTime();
    }
    return true;
}

void closeBillBenchmarks()
{
    if (!billConnectionCreated())
        return;
    try {
        CloseBillConnection();
    } catch (const std::exception &) {
        // It never opened; nothing is left to close.
    }
}

// A ten-year all-fields report of 100,000 bills is finished and whole. How
// long it takes against the same SELECT in the sqlite3 shell is measured by
// tools/bench, not here.

#include "caldrimont/billanalysis/billanalysisstartup.h"
#include "caldrimont/billanalysis/windows/billreportwindow.h"
#include "caldrimont/billanalysis/billreport.h"
#include "caldrimont/billanalysis/windows/billselectionpanel.h"
#include "caldrimont/billanalysis/windows/reportgridmodel.h"
#include "caldrimont/bills/billdb.h"
#include "caldrimont/state/billstate.h"
#include "shared/ui/application.h"
#include "tests/caldrimont/bills/billsidecase.h"
#include "tests/support/odbcfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTest>

using namespace caldrimont;

namespace {

constexpr int Bills = 100000, Meters = 100;

QStringList meterIds()
{
    QStringList ids;
    for (int i = 0; i < Meters; ++i)
        ids.append(QStringLiteral("M-%1").arg(i, 3, 10, QLatin1Char('0')));
    return ids;
}

// 100,000 bills of 100 meters over the 120 months from January 2004, every
// column filled.
QByteArray billsScript()
{
    QStringList values;
    const QStringList fixed = {"MeterNo", "BillCycle", "BillNumber", "DueDate", "PymtDate"};
    values << "printf('M-%03d', i % 100)"
           << "printf('%04d-%02d-01', 2004 + (i / 100) % 120 / 12, (i / 100) % 12 + 1)"
           << "'B/' || i" << "'15/04/2004'" << "'Before due Date'";
    // Every other column in the table's order, each a number.
    const QStringList numeric = billColumnNames().mid(int(fixed.size()) + 1);
    for (int k = 0; k < numeric.size(); ++k)
        values << QStringLiteral("%1.25 + (i % 7)").arg(100 + k);
    return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1)\n"
                          "INSERT INTO Table1 (%2) SELECT %3 FROM n;\n")
        .arg(Bills - 1)
        .arg((fixed + numeric).join(", "), values.join(", "))
        .toUtf8();
}

}  // namespace

class TestBillReportBenchmark : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { suite::installFontSubstitutions(); }

    void tenYearsOfAllFields()
    {
        SUITE_ODBC_ISOLATED();
        auto c = suite::test::billSideWindowCase(true);
        resetBillAnalysisStartup();
        suite::test::OdbcFixture odbc;
        const QString db = odbc.createDatabase("bills.db");
        // About eight bills of each meter and month: a table of an earlier
        // version, without the key of one bill per meter and month.
        suite::test::OdbcFixture::runSqlite(db, suite::test::withoutOneBillPerMonthKey().toUtf8() + ";\n" + billsScript());
        odbc.addDataSource("Brindacore", db);
        OpenBillDatabase();
        BillState.MeterIds = meterIds();
        ElBillRpt_Load();
        ElBillRpt w;
        w.Panel->Check2->setChecked(true);
        w.Panel->CmdCheck_Click();
        w.Panel->Combo4->setCurrentIndex(w.Panel->Combo4->findText("2013"));
        w.Panel->TestPeriod(w.Choice);
        w.Panel->CheckMeters(w.Choice);

        w.ShowReport_Click();
        QCOMPARE(c->responder().messageTexts(), QStringList());
        QCOMPARE(w.Label1->text(),
                 QStringLiteral("Display of ALL Field(s) Data of 100 Meter(s) - (100000 Found)"));
        QCOMPARE(w.Grid->rowCount(), Bills + 4);
        CloseBillConnection();
    }
};

QTEST_MAIN(TestBillReportBenchmark)
#include "tst_billreport_benchmark.moc"

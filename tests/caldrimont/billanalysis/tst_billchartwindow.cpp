// The bill chart window as the user works it: the modes and what they
// enable, the checks of Show Chart, a chart of each mode on bills of an ODBC
// data source, the display types, Quick Help, Clear and the way back.

#include "caldrimont/billanalysis/billanalysisstartup.h"
#include "caldrimont/billanalysis/billchartwindow.h"
#include "caldrimont/billanalysis/billhelptexts.h"
#include "caldrimont/billanalysis/billselectionpanel.h"
#include "caldrimont/bills/billdb.h"
#include "caldrimont/state/billstate.h"
#include "shared/ui/application.h"
#include "tests/caldrimont/bills/billsidecase.h"
#include "tests/support/odbcfixture.h"
#include "tests/support/testfolder.h"

#include <QAction>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace caldrimont;
using suite::prompt::Icon;
using suite::test::OdbcFixture;

namespace {

QString bill(const QString &meter, int year, int month, double units, double total)
{
    return QStringLiteral("INSERT INTO Table1 (MeterNo, BillCycle, BillNumber, Units_cons, Tot_Bill) "
                          "VALUES ('%1', '%2-%3-01', 'B', %4, %5)")
        .arg(meter)
        .arg(year)
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(units)
        .arg(total);
}

QStringList twoYearsOfBills()
{
    QStringList rows;
    for (const char *m : {"M-1", "M-2"})
        for (int y = 2004; y <= 2005; ++y)
            for (int month = 1; month <= 12; ++month)
                rows.append(bill(m, y, month, 100 * month + (y - 2004) * 50 + (m[2] == '2' ? 30 : 0), 1000 * month));
    return rows;
}

}  // namespace

class TestBillChartWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<suite::test::CaldrimontCase> m_case;
    std::unique_ptr<ElBillCht> w;
    std::unique_ptr<OdbcFixture> m_odbc;

    suite::prompt::ScriptedResponder &prompts() { return m_case->responder(); }
    void start()
    {
        FillMonthNames();
        MeterIds = {"M-1", "M-2"};
        ElBillCht_Load();
        w = std::make_unique<ElBillCht>();
    }
    void check(int box, int meterEntry)
    {
        w->Panel->Check1[size_t(box)]->setChecked(true);
        w->Panel->setMeterChecked(meterEntry, true);
    }

private slots:
    void initTestCase() { suite::installFontSubstitutions(); }
    void init()
    {
        m_case = suite::test::billSideWindowCase(true);
        resetBillAnalysisStartup();
    }
    void cleanup()
    {
        w.reset();
        if (billConnectionCreated())
            CloseBillConnection();
        m_odbc.reset();
        m_case.reset();
    }

    void modesSetThePanel()
    {
        start();
        QCOMPARE(w->ChartMode, qint16(0));
        QVERIFY(w->ModeEntries[0]->isChecked());
        QVERIFY(!w->Panel->Check2->isEnabled());
        QVERIFY(!w->ViewSetting->isEnabled());
        QCOMPARE(w->Label1->text(), QStringLiteral("MONTHLY TREND OF SELECTED FIELD FOR SELECTED METER (SF/SM/12M)"));
        w->Panel->Check1[6]->setChecked(true);  // PF, a level
        w->ModeEntries[4]->trigger();            // year totals
        QCOMPARE(w->ChartMode, qint16(ElBillCht::YearTotals));
        QVERIFY(!w->Panel->Check1[6]->isEnabled());
        QVERIFY(w->Panel->Check1[6]->isChecked());
        QVERIFY(w->Panel->Combo1->isHidden() && w->Panel->Combo3->isHidden());
        w->ModeEntries[2]->trigger();  // one month
        QVERIFY(!w->Panel->FrameTo->isEnabled());
        w->cmdClear_Click();
        QCOMPARE(w->ChartMode, qint16(0));
        QVERIFY(w->Panel->FrameTo->isEnabled() && !w->Panel->Combo3->isHidden());
        QVERIFY(w->ModeEntries[0]->isChecked());
    }

    void showChartChecks_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<int>>("boxes");
        QTest::addColumn<QString>("warning");
        QTest::newRow("no field") << 0 << QList<int>{} << "No Field(s) Selected to Display";
        QTest::newRow("two fields, month") << int(ElBillCht::MonthTwoYears) << QList<int>{5, 12}
                                           << "Select only one FIELD and one METER for Monthly Comparison.";
        QTest::newRow("two fields, years") << int(ElBillCht::YearTotals) << QList<int>{5, 12}
                                           << "Select only one FIELD and one METER for Annual Comparison.";
        QTest::newRow("two fields, shares") << int(ElBillCht::PeriodShares) << QList<int>{5, 12}
                                            << "Select only one FIELD at a time in this Mode.";
    }
    void showChartChecks()
    {
        QFETCH(int, mode);
        QFETCH(QList<int>, boxes);
        QFETCH(QString, warning);
        start();
        w->setMode(ElBillCht::Mode(mode));
        for (int b : boxes)
            w->Panel->Check1[size_t(b)]->setChecked(true);
        w->Panel->setMeterChecked(0, true);
        w->sChart_Click();
        QCOMPARE(prompts().messageTexts(), QStringList{warning});
        QCOMPARE(prompts().last().icon, Icon::Warning);
        QCOMPARE(w->Chart.columnCount(), 0);
        QCOMPARE(w->ViewSetting->isEnabled(), !boxes.isEmpty());
    }

    void everyMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QString>("footnote");
        QTest::newRow("12M") << int(ElBillCht::TwelveMonths) << int(ElBillCht::Kind::Bar) << 12 << 1
                             << "Trend for MeterID: M-1  ";
        QTest::newRow("Pd-TT") << int(ElBillCht::PeriodShares) << int(ElBillCht::Kind::Pie) << 1 << 2
                               << "January 2004 To December 2004";
        QTest::newRow("1M-SY") << int(ElBillCht::OneMonthMeters) << int(ElBillCht::Kind::Area2d) << 1 << 2
                               << "January 2004";
        QTest::newRow("1M-DY") << int(ElBillCht::MonthTwoYears) << int(ElBillCht::Kind::Line2d) << 1 << 2
                               << "Meter_ID: M-1";
        QTest::newRow("DY-TT") << int(ElBillCht::YearTotals) << int(ElBillCht::Kind::Bar) << 1 << 2
                               << "Meter_ID: M-1";
    }
    void everyMode()
    {
        SUITE_ODBC_ISOLATED();
        QFETCH(int, mode);
        QFETCH(int, kind);
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(QString, footnote);
        m_odbc = std::make_unique<OdbcFixture>();
        m_odbc->addDataSource("Brindacore", m_odbc->createDatabase("bills.db", twoYearsOfBills()));
        OpenBillDatabase();
        start();
        w->setMode(ElBillCht::Mode(mode));
        w->Option1[size_t(kind)]->click();
        const bool oneMeter = mode == ElBillCht::TwelveMonths || mode == ElBillCht::MonthTwoYears ||
                              mode == ElBillCht::YearTotals;
        check(5, 1);  // Units Cons., M-1 (the list is sorted: M-1 then M-2)
        w->Panel->setMeterChecked(0, true);
        if (oneMeter)
            w->Panel->setMeterChecked(1, false);
        if (mode == ElBillCht::YearTotals || mode == ElBillCht::MonthTwoYears)
            w->Panel->Combo4->setCurrentIndex(w->Panel->Combo4->findText("2005"));
        w->sChart_Click();
        QCOMPARE(prompts().messageTexts(), QStringList());
        QCOMPARE(w->Chart.rowCount(), rows);
        QCOMPARE(w->Chart.columnCount(), columns);
        QCOMPARE(w->Chart.footnote, footnote);
        QVERIFY(w->ViewSetting->isEnabled());
        w->show();
        const QImage image = w->grab().toImage();
        QVERIFY(suite::test::painted(image));
        QVERIFY(suite::test::saveScreenshot(image, QStringLiteral("billchart-%1.png").arg(QTest::currentDataTag())
                                                       .replace(QLatin1Char('/'), QLatin1Char('_'))));
    }

    // A 3-D kind shows the same data in 2-D and says so.
    void threeDimensionalKinds()
    {
        start();
        w->Option1[size_t(ElBillCht::Kind::View3d)]->click();
        QCOMPARE(prompts().messageTexts(), QStringList{No3dViewMessage});
        QCOMPARE(w->DisplayKind, ElBillCht::Kind::View3d);
        w->Option1[size_t(ElBillCht::Kind::Line2d)]->click();
        QCOMPARE(prompts().messageTexts().size(), 1);
    }

    void quickHelp()
    {
        start();
        w->show();
        w->MayIHelpU_Click();
        QVERIFY(w->Text1->isVisible() && !w->Frame6->isVisible());
        QVERIFY(!w->sChart->isEnabled());
        QCOMPARE(w->Text1->toPlainText(), chartHelpText().replace("\r\n", "\n"));
        QVERIFY(suite::test::saveScreenshot(w->grab(), QStringLiteral("billchart-quickhelp.png")));
        QTest::mouseDClick(w->Text1->viewport(), Qt::LeftButton);
        QVERIFY(!w->Text1->isVisible() && w->Frame6->isVisible() && w->sChart->isEnabled());
    }

    void navigation()
    {
        start();
        w->show();
        QCOMPARE(suite::test::unnamedControl(w.get()), QString());
        w->close();
        QVERIFY(!w->isVisible());
        w->show();
        w->GoReport_Click();
        QVERIFY(!w->isVisible());
        QCOMPARE(m_case->windowRecords(), (QStringList{"show Main", "show ElBillRpt"}));
    }
};

QTEST_MAIN(TestBillChartWindow)
#include "tst_billchartwindow.moc"

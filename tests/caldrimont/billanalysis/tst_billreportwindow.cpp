// The bill report window as the user works it: the panel's guards, both
// report modes on bills read through the ODBC data source, Clear, sorting,
// the report files and grid commands, Quick Help, Home and the refused close.

#include "caldrimont/billanalysis/billanalysisstartup.h"
#include "caldrimont/billanalysis/windows/billchartwindow.h"
#include "caldrimont/billanalysis/billhelptexts.h"
#include "caldrimont/billanalysis/windows/billreportwindow.h"
#include "caldrimont/billanalysis/windows/billselectionpanel.h"
#include "caldrimont/billanalysis/windows/reportgridmodel.h"
#include "caldrimont/bills/billdb.h"
#include "caldrimont/state/billstate.h"
#include "shared/core/programfolder.h"
#include "shared/core/textfile.h"
#include "shared/ui/application.h"
#include "shared/ui/prompt.h"
#include "tests/caldrimont/bills/billsidecase.h"
#include "tests/support/odbcfixture.h"
#include "tests/support/testfolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <dlfcn.h>

using namespace caldrimont;
using suite::prompt::Icon;
using suite::test::OdbcFixture;

namespace {

// A bill of one meter and month with the given columns.
QString insertBill(const QString &meter, int year, int month, const QString &number,
                   const QList<QPair<QString, QString>> &values = {})
{
    // Only the meter id has its apostrophes doubled for SQL. insertBill("M'2", 2004, 3, "3") gives
    // 'M''2', '2004-03-01', '3'. The bill number goes between quotes as it stands, so it must hold
    // no apostrophe.
    QString columns = QStringLiteral("MeterNo, BillCycle, BillNumber");
    QString row = QStringLiteral("'%1', '%2-%3-01', '%4'")
                      .arg(QString(meter).replace(QLatin1Char('\''), QLatin1String("''")))
                      .arg(year)
                      .arg(month, 2, 10, QLatin1Char('0'))
                      .arg(number);
    // Column names and values are pasted in unquoted. A number such as 600 works as it is; a text
    // value would have to bring its own SQL quotes.
    for (const auto &v : values) {
        columns += QStringLiteral(", ") + v.first;
        row += QStringLiteral(", ") + v.second;
    }
    // The two-string form of arg() fills both places in one pass, so a percent sign inside the
    // column or value text is not taken for a placeholder.
    return QStringLiteral("INSERT INTO Table1 (%1) VALUES (%2)").arg(columns, row);
}

// Two meters over 2004 with a power factor and a total bill each month, a
// third meter and a bill of 2005 that the report must leave out.
QStringList yearOfBills()
{
    // The expected figures in the tests are worked out from these rows. PF runs from 0.905 to 0.96
    // with a mean of 0.9325, and Tot_Bill adds up to 78000 per meter. MD_kW is 12.4 on purpose for
    // the load factor: 600 / (700 x 12) is 7.1%, while 12.4 would give 6.9%.
    QStringList rows;
    for (const QString &meter : {QStringLiteral("M-1"), QStringLiteral("M'2")})
        for (int month = 1; month <= 12; ++month)
            rows.append(insertBill(meter, 2004, month, QString::number(month),
                                   {{"PF", QString::number(0.9 + 0.005 * month)},
                                    {"Tot_Bill", QString::number(1000 * month)},
                                    {"Units_cons", "600"}, {"Hours_Tot", "720"}, {"Hours_intr", "20"},
                                    {"MD_kW", "12.4"}}));
    // These two bills carry a total but no power factor and no units. They are picked up only when
    // M-3 is checked or the period reaches 2005, and their small totals, 5 and 7, then show up in
    // the sum.
    rows.append(insertBill("M-3", 2004, 5, "X", {{"Tot_Bill", "5"}}));
    rows.append(insertBill("M-1", 2005, 1, "Y", {{"Tot_Bill", "7"}}));
    return rows;
}

}  // namespace

// Drives a real report window by calling its click handlers, with message boxes and file dialogs
// answered by a scripted responder. Each test gets a new case from init(), opens a bill database
// first if it needs one, then builds the window through start(). The assertions read the grid, the
// labels and the responder's records. BillState, the bill connection and the clipboard outlive a
// single test, so cleanup() takes things down in a fixed order.
class TestBillReportWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<suite::test::CaldrimontCase> m_case;
    // Null until start() builds it, so a test must call start() before it touches the window or
    // checkMeter() and cell().
    std::unique_ptr<ElBillRpt> w;
    // Stays null in tests that do not call openBills(). failingQueryIsTold depends on that to have
    // no data source behind the report.
    std::unique_ptr<OdbcFixture> m_odbc;

    // The responder belongs to m_case, so the reference holds only between init() and cleanup().
    suite::prompt::ScriptedResponder &prompts() { return m_case->responder(); }

    // The meter ids are put into the shared state before the load and the constructor run, because
    // the panel's list is expected to show them as soon as the window exists.
    void start(const QStringList &meters = {"M-1", "M'2", "M-3"})
    {
        BillState.MeterIds = meters;
        ElBillRpt_Load();
        w = std::make_unique<ElBillRpt>();
    }
    // Registers the data source before opening the database, since the connection goes through
    // that source. The fixture is kept in a member so that the file outlives this call and lasts
    // until the connection is closed. Tests that call this start with SUITE_ODBC_ISOLATED().
    void openBills(const QStringList &rows)
    {
        m_odbc = std::make_unique<OdbcFixture>();
        m_odbc->addDataSource("Brindacore", m_odbc->createDatabase("bills.db", rows));
        OpenBillDatabase();
    }
    // Ticks the one entry whose text equals the id. On a missing or doubled entry QCOMPARE records
    // the failure and returns, so first() is not reached on an empty list; it leaves only this
    // helper, and the calling test runs on.
    void checkMeter(const QString &id)
    {
        const QList<QListWidgetItem *> items = w->Panel->List1->findItems(id, Qt::MatchExactly);
        QCOMPARE(items.size(), 1);
        items.first()->setCheckState(Qt::Checked);
    }
    // Zero-based, straight from the table behind the grid. Row 0 holds the column headings, so the
    // first bill is in row 1.
    QString cell(int r, int c) const { return w->Grid->table().text(r, c); }

private slots:
    void initTestCase() { suite::installFontSubstitutions(); }
    // Qt Test runs this before each test function and again for each data row. The window is not
    // built here, because tests with bills open the database before they call start().
    void init()
    {
        m_case = suite::test::billSideWindowCase(true);
        resetBillAnalysisStartup();
    }
    // Runs after a failed test too, so it must cope with whatever was set up. The order matters:
    // the window goes first, then the connection, then the data source it used, and the case with
    // its responder last.
    void cleanup()
    {
        w.reset();
        // Tests without bills may never have created a connection, so it is closed only if there
        // is one.
        if (billConnectionCreated())
            CloseBillConnection();
        m_odbc.reset();
        m_case.reset();
        QApplication::clipboard()->clear();
    }

    // Qt Charts comes with the chart window only: neither the report window
    // nor the chart window's start-up load brings it in.
    void chartsOnlyWithTheChartWindow()
    {
        // RTLD_NOLOAD makes dlopen return a handle only if the library is already in the process,
        // so asking does not load it. A loaded library can stay for the rest of the run, so a test
        // that builds a chart window has to come after this one.
        const auto chartsLoaded = [] { return dlopen("libQt6Charts.so.6", RTLD_LAZY | RTLD_NOLOAD) != nullptr; };
        start();
        w->show();
        FillMonthNames();
        ElBillCht_Load();
        QVERIFY(!chartsLoaded());
        const ElBillCht chart;
        QVERIFY(chartsLoaded());
        // Compares the class name through the meta-object, so this file needs no Qt Charts header.
        QVERIFY(chart.MSChart1->inherits("QChartView"));
    }

    void startsAsDesigned()
    {
        start();
        QCOMPARE(w->windowTitle(), QStringLiteral(" Report Presentation and Bill Analysis Section"));
        QCOMPARE(w->Panel->Combo1->currentText(), QStringLiteral("January"));
        QCOMPARE(w->Panel->Combo3->currentText(), QStringLiteral("December"));
        QCOMPARE(w->Panel->Combo2->currentText(), QStringLiteral("2004"));
        QCOMPARE(w->Panel->Combo4->count(), 100);
        // Sorted alphabetically.
        QCOMPARE(w->Panel->meterEntries(), (QStringList{"M'2", "M-1", "M-3"}));
        QVERIFY(!w->SaveAs->isEnabled());
        QVERIFY(!w->Export->isEnabled());
        // The window has not been shown, so isVisible() would be false for every child.
        // isVisibleTo() tells whether the box would appear along with the window.
        QVERIFY(!w->Text1->isVisibleTo(w.get()));
        QCOMPARE(w->StatusPanel[0]->text(),
                 QStringLiteral("Electric Bill Analysis ( Set System Date to 'dd/MM/yy' format)"));
        QCOMPARE(w->StatusPanel[3]->text(), QStringLiteral("Company"));
        QCOMPARE(w->Panel->Check1[12]->text(), QStringLiteral("Tot. Bill"));
    }

    // The fields are looked at before the meters; a refused request leaves
    // the save and export menus enabled.
    void guardOrder()
    {
        start();
        // Neither a field nor a meter is chosen here, yet only the field message comes: the first
        // guard that fails ends the request.
        w->ShowReport_Click();
        QCOMPARE(prompts().messageTexts(), QStringList{"No Field(s) Selected to Display"});
        QCOMPARE(prompts().last().icon, Icon::Warning);
        QVERIFY(w->SaveAs->isEnabled() && w->Export->isEnabled());
        prompts().clear();
        w->Panel->Check1[6]->setChecked(true);
        w->ShowReport_Click();
        QCOMPARE(prompts().messageTexts(), QStringList{"No Meter(s) Selected to Display"});
        prompts().clear();
        w->Panel->Check1[6]->setChecked(false);
        w->Panel->Check2->setChecked(true);  // "ALL FIELDS" passes the field guard
        w->ShowReport_Click();
        QCOMPARE(prompts().messageTexts(), QStringList{"No Meter(s) Selected to Display"});
    }

    void twentyFourBills()
    {
        // The period is left at January to December 2004, so 12 bills of each checked meter are
        // found. The grid then has a heading row, 24 bill rows and 3 more rows: 28.
        SUITE_ODBC_ISOLATED();
        openBills(yearOfBills());
        start();
        w->Panel->Check1[12]->setChecked(true);  // Tot. Bill
        w->Panel->Check1[6]->setChecked(true);   // PF, whose box comes first
        checkMeter("M-1");
        checkMeter("M'2");  // an apostrophe is matched literally
        w->ShowReport_Click();
        QCOMPARE(prompts().messageTexts(), QStringList());
        QCOMPARE(w->Grid->columnCount(), 8);
        QCOMPARE(w->Grid->rowCount(), 28);
        QCOMPARE(w->ReportRowCount, 28);
        QCOMPARE(w->ReportColCount, 8);
        QCOMPARE(w->Label1->text(), QStringLiteral("Display of 2 Selected Field(s) Data of 2 Meter(s) - (24 Found)"));
        QCOMPARE(cell(0, 0), QStringLiteral("S.N."));
        // PF comes before Tot_Bill although its box was ticked second, so the columns follow the
        // order of the boxes and not of the clicks.
        QCOMPARE(cell(0, 4), QStringLiteral("PF"));
        QCOMPARE(cell(0, 5), QStringLiteral("Tot_Bill"));
        // The grand row averages the power factor, 0.9325 shown as 0.93, but sums the bills, 2 x
        // 78000 = 156000. It stands at row 26, two below the last bill.
        QCOMPARE(cell(26, 4), QStringLiteral("0.93"));
        QCOMPARE(cell(26, 5), QStringLiteral("156000"));
        QCOMPARE(cell(26, 1), QStringLiteral("   G R A N D"));
        QVERIFY(QApplication::overrideCursor() == nullptr);
        // The period is held as first days of months, which matches the bill cycles that
        // insertBill() writes.
        QCOMPARE(w->Choice.FromDate, QDate(2004, 1, 1));
        QCOMPARE(w->Choice.ToDate, QDate(2004, 12, 1));

        // Sorting the bill numbers as text puts 10 before 9.
        w->selectBlock({1, 3, 12, 3});
        w->Ascending_Click();
        QStringList numbers;
        for (int r = 1; r <= 12; ++r)
            numbers.append(cell(r, 3));
        QVERIFY(numbers.indexOf("10") < numbers.indexOf("9"));
        QCOMPARE(numbers.first(), QStringLiteral("1"));

        // The picture is taken only when this environment variable is set; otherwise the window
        // stays unshown in this test.
        if (qEnvironmentVariableIsSet("SUITE_REVIEW_DIR")) {
            w->show();
            QVERIFY(suite::test::saveScreenshot(w->grab(), QStringLiteral("billreport-selected.png")));
        }

        // Clear keeps the panel and the choice.
        w->cmdClear_Click();
        // Clear empties the cells but leaves the grid at its 28 rows.
        QCOMPARE(cell(1, 1), QString());
        QCOMPARE(w->Grid->rowCount(), 28);
        QVERIFY(w->Label1->text().isEmpty());
        QVERIFY(!w->SaveAs->isEnabled() && !w->Export->isEnabled());
        QVERIFY(w->Panel->Check1[12]->isChecked());
        // Item 0 is M'2, because the list is sorted and an apostrophe comes before a hyphen.
        QCOMPARE(w->Panel->List1->item(0)->checkState(), Qt::Checked);
        QCOMPARE(w->Choice.MeterCount, 2);
    }

    void allFields()
    {
        SUITE_ODBC_ISOLATED();
        // A bill of M-3 with most columns empty.
        openBills(yearOfBills());
        start();
        w->Panel->Check2->setChecked(true);
        checkMeter("M-3");
        // The end moves to January 2005, so the period takes in M-1's bill of that month as well
        // as all of 2004.
        w->Panel->Combo3->setCurrentIndex(0);  // TO January 2005
        w->Panel->Combo4->setCurrentIndex(w->Panel->Combo4->findText("2005"));
        checkMeter("M-1");
        w->ShowReport_Click();
        QCOMPARE(prompts().messageTexts(), QStringList());
        // In this mode the grid is two columns wider than the report's own count, whereas with
        // selected fields both are 8.
        QCOMPARE(w->Grid->columnCount(), 63);
        QCOMPARE(w->ReportColCount, 61);
        // 14 bills are 12 of M-1 in 2004, one of M-3 and one of M-1 in 2005. The other 4 rows are
        // the heading and three after the bills, with the totals in row 16 and the load factor in
        // row 17.
        QCOMPARE(w->Grid->rowCount(), 14 + 4);
        QCOMPARE(w->Label1->text(), QStringLiteral("Display of ALL Field(s) Data of 2 Meter(s) - (14 Found)"));
        QCOMPARE(cell(0, 1), QStringLiteral("MeterNo"));
        QCOMPARE(cell(0, 54), QStringLiteral("kVAr_Ideal"));
        QCOMPARE(cell(16, 48), QStringLiteral("78012"));  // 12 months, M-3's 5 and the 7 of 2005
        // 12 x 600 units over 12 x 700 hours at 12 kW (M-3 and 2005 have none).
        QCOMPARE(cell(17, 1), QStringLiteral("Avg. Monthly LF= 7.1%"));
        int emptyCells = 0;
        // isEmpty() adds 1 for a blank cell and 0 otherwise, over the 14 bill rows only.
        for (int r = 1; r <= 14; ++r)
            emptyCells += cell(r, 28).isEmpty();
        QCOMPARE(emptyCells, 2);  // the two bills without a power factor show it empty
    }

    void noBillInThePeriod_data()
    {
        QTest::addColumn<bool>("all");
        QTest::addColumn<bool>("menusAfter");
        // After an empty result the two modes leave the menus differently: enabled with selected
        // fields, disabled with all fields.
        QTest::newRow("selected fields") << false << true;
        QTest::newRow("all fields") << true << false;
    }
    void noBillInThePeriod()
    {
        SUITE_ODBC_ISOLATED();
        QFETCH(bool, all);
        QFETCH(bool, menusAfter);
        openBills(yearOfBills());
        start();
        // A single field is ticked in both data rows; the ALL FIELDS box alone decides which mode
        // runs.
        w->Panel->Check1[12]->setChecked(true);
        w->Panel->Check2->setChecked(all);
        checkMeter("M-1");
        // Both years stay at 2004, so the period runs backwards, from December 2004 to January
        // 2004, and no bill can match.
        w->Panel->Combo1->setCurrentIndex(11);  // FROM December, TO January
        w->Panel->Combo3->setCurrentIndex(0);
        w->ShowReport_Click();
        QCOMPARE(prompts().messageTexts(), QStringList{"No record found to display"});
        QCOMPARE(prompts().last().icon, Icon::Information);
        // Both modes are expected to fall back to the same 8 by 3 grid without a heading text.
        QCOMPARE(w->Grid->columnCount(), 8);
        QCOMPARE(w->Grid->rowCount(), 3);
        QVERIFY(w->Label1->text().isEmpty());
        QCOMPARE(w->SaveAs->isEnabled(), menusAfter);
        QCOMPARE(w->Export->isEnabled(), menusAfter);
    }

    // As many checked meters as the meter list holds.
    void everyMeterOfAFullList()
    {
        SUITE_ODBC_ISOLATED();
        QStringList ids, rows;
        // The ids are padded to three digits, M-000 to M-100, so alphabetical order is also
        // numerical order. Each meter gets one bill of 1, which makes the total equal the number
        // of meters.
        for (int i = 0; i < MaxMeters; ++i) {
            ids.append(QStringLiteral("M-%1").arg(i, 3, 10, QLatin1Char('0')));
            rows.append(insertBill(ids.last(), 2004, 3, "B", {{"Tot_Bill", "1"}}));
        }
        openBills(rows);
        start(ids);
        w->Panel->Check1[12]->setChecked(true);
        // One button both checks and clears. Its caption names what the next click will do, so it
        // flips with each click.
        w->Panel->CmdCheck_Click();
        QCOMPARE(w->Panel->CmdCheck->text(), QStringLiteral("Clear Checks"));
        w->ShowReport_Click();
        QCOMPARE(prompts().messageTexts(), QStringList());
        QCOMPARE(w->Choice.MeterCount, 101);
        QCOMPARE(w->Label1->text(), QStringLiteral("Display of 1 Selected Field(s) Data of 101 Meter(s) - (101 Found)"));
        // The totals stand two rows below the last bill: 101 + 2 = 103, as 24 + 2 = 26 in
        // twentyFourBills. Column 4 is the first chosen field.
        QCOMPARE(cell(103, 4), QStringLiteral("101"));
        w->Panel->CmdCheck_Click();
        QCOMPARE(w->Panel->CmdCheck->text(), QStringLiteral("Check All"));
        QCOMPARE(w->Panel->List1->item(100)->checkState(), Qt::Unchecked);
    }

    // A failing data source is told and the pointer comes back.
    void failingQueryIsTold()
    {
        // No database is opened, and a field and a meter are chosen so that both guards pass. The
        // one message therefore comes from the failing query.
        start();
        w->Panel->Check1[12]->setChecked(true);
        checkMeter("M-1");
        w->ShowReport_Click();
        QCOMPARE(prompts().messages().size(), 1);
        QVERIFY(QApplication::overrideCursor() == nullptr);
        w->Panel->Check2->setChecked(true);
        w->ShowReport_Click();
        // The records are not cleared in between, so the count of 2 means one new message from the
        // all-fields mode.
        QCOMPARE(prompts().messages().size(), 2);
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    void quickHelp()
    {
        start();
        // The window must be shown, since isVisible() is checked below and a double click is sent
        // to the pane.
        w->show();
        w->MayIHelpU_Click();
        QVERIFY(w->Text1->isVisible() && w->Text2->isVisible());
        QVERIFY(!w->ShowReport->isEnabled());
        QCOMPARE(w->Text2->text(), QStringLiteral("CREATING PRESENTATION REPORT"));
        const QString expected = reportHelpText();
        // QPlainTextEdit gives its lines back with a plain \n, so the \r\n of the help text is
        // converted before comparing.
        QCOMPARE(w->Text1->toPlainText(), QString(expected).replace("\r\n", "\n"));
        QVERIFY(w->Text1->toPlainText().startsWith("\n\nDOUBLE CLICK OVER THIS HELP TO REMOVE IT"));
        // The pane lies over the grid.
        QVERIFY(w->RptGrid1->geometry().contains(w->Text1->geometry().center()));
        const QImage image = w->grab().toImage();
        QVERIFY(suite::test::painted(image));
        QVERIFY(suite::test::saveScreenshot(image, QStringLiteral("billreport-quickhelp.png")));
        // In a scroll area the viewport receives the mouse events, so the click goes there and not
        // to Text1 itself.
        QTest::mouseDClick(w->Text1->viewport(), Qt::LeftButton);
        QVERIFY(!w->Text1->isVisible() && !w->Text2->isVisible());
        QVERIFY(w->ShowReport->isEnabled());
    }

    void reportTableSavedAndOpened()
    {
        start();
        // Wider than an opened report, to show what survives the round trip. Opening gives a grid
        // of 600 rows by 53 columns, so column 52 is the last one kept and the text in column 69
        // has no place.
        ReportTable t;
        t.resize(6, 70);
        t.setValue(0, 0, "x");
        t.setValue(0, 1, "MeterNo");
        t.setValue(2, 69, "far");
        t.setValue(5, 52, "edge");
        w->Grid->setTable(t);
        w->Label1->setText("Report");
        const QString path = m_case->folder().file("t.krf");
        // The answer is given before the click, because the dialog is answered while the handler
        // runs. It is set again before each further dialog.
        prompts().fileName(path);
        w->SaveRpt_Click();
        QCOMPARE(prompts().last().kind, suite::prompt::Record::SaveFile);
        QCOMPARE(prompts().last().text, QStringLiteral("Kavro Files Only (*.krf)|*.krf"));
        QCOMPARE(prompts().last().folder, suite::folders::resultsFolder());
        QVERIFY(QFileInfo(suite::folders::resultsFolder()).isDir());
        QCOMPARE(suite::readWholeFile(path), reportTableFileBytes(t));
        // Saving leaves the selection on the top left cell, while opening moves it to row 1,
        // column 1.
        QCOMPARE(w->selectedBlock().top, 0);
        QCOMPARE(w->selectedBlock().right, 0);

        prompts().fileName(path);
        w->Open_Click();
        QCOMPARE(w->Grid->rowCount(), 600);
        QCOMPARE(w->Grid->columnCount(), 53);
        // The saved table held "x" here. The corner heading of an opened report is S.N. whatever
        // the file says.
        QCOMPARE(cell(0, 0), QStringLiteral("S.N."));
        QCOMPARE(cell(0, 1), QStringLiteral("MeterNo"));
        QCOMPARE(cell(5, 52), QStringLiteral("edge"));
        QCOMPARE(w->Label1->text(), QStringLiteral("YOU HAVE OPENED A SAVED .KRF FILE"));
        const CellRange sel = w->selectedBlock();
        QVERIFY(sel.top == 1 && sel.left == 1 && sel.bottom == 1 && sel.right == 1);
        QVERIFY(!w->SaveAs->isEnabled());  // as it was before

        // A file of another kind.
        const QString empty = m_case->folder().file("empty.krf");
        suite::saveWholeFile(empty, QByteArray());
        prompts().fileName(empty);
        w->Open_Click();
        QCOMPARE(prompts().messageTexts().last(),
                 QStringLiteral("The file is not an Kavro file. You can't load\r\nor edit other format files in this editor"));
        // This cell read MeterNo after the earlier load, so a refused file still empties the grid,
        // though it keeps its 600 rows.
        QCOMPARE(cell(0, 1), QString());
        QCOMPARE(w->Grid->rowCount(), 600);
        // A cancelled dialog keeps the grid.
        w->Grid->setText(1, 1, "kept");
        prompts().cancelFile();
        w->Open_Click();
        QCOMPARE(cell(1, 1), QStringLiteral("kept"));
    }

    // A cell the report table file would not give back refuses the save
    // before anything is written: an earlier file of the name stays whole.
    void cellTheFileCannotKeepIsRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("double quote") << "B\"7";
        QTest::newRow("TAB") << "a\tb";
        QTest::newRow("line break") << "a\r\nb";
        QTest::newRow("outside the set") << QString::fromUtf8("\u03a9");
    }
    void cellTheFileCannotKeepIsRefused()
    {
        QFETCH(QString, text);
        start();
        ReportTable t;
        // The message counts rows and columns from 1 and takes the field name from row 0: the cell
        // at (2, 3) is reported as row 3, column 4 (BillNumber).
        t.resize(4, 9);
        t.setValue(0, 3, "BillNumber");
        t.setValue(2, 3, text);
        t.setValue(3, 8, "last");
        w->Grid->setTable(t);
        const QString path = m_case->folder().file("t.krf");
        suite::saveWholeFile(path, "\"before\"\r\n");
        prompts().fileName(path);
        w->SaveRpt_Click();
        QCOMPARE(prompts().messages().size(), 1);
        QCOMPARE(prompts().last().text,
                 QStringLiteral("The cell in row 3, column 4 (BillNumber) holds a double quote, a TAB, a line break or a "
                                "character outside the Western European set, which a Kavro report (*.krf) can not keep. "
                                "Nothing was saved."));
        QCOMPARE(prompts().last().icon, suite::prompt::Icon::Warning);
        QCOMPARE(suite::readWholeFile(path), QByteArray("\"before\"\r\n"));
        QVERIFY(QApplication::overrideCursor() == nullptr);
        // Mended, the table is saved and opens with every cell in place.
        w->Grid->setText(2, 3, "B'7");
        prompts().fileName(path);
        w->SaveRpt_Click();
        // Still the one message from the refused save. File dialogs are recorded too, but
        // messages() does not count them.
        QCOMPARE(prompts().messages().size(), 1);
        prompts().fileName(path);
        w->Open_Click();
        QCOMPARE(cell(2, 3), QStringLiteral("B'7"));
        QCOMPARE(cell(3, 8), QStringLiteral("last"));
    }

    // A failed save shows its error; the pointer is restored.
    void failedSaveIsTold()
    {
        start();
        // The folder in the path does not exist, so the file can not be created. The text save
        // below fails in the same way.
        const QString path = m_case->folder().file("no such folder/t.krf");
        prompts().fileName(path);
        w->SaveRpt_Click();
        QCOMPARE(prompts().messages().size(), 1);
        QVERIFY(QApplication::overrideCursor() == nullptr);
        QVERIFY(!QFile::exists(path));
        prompts().fileName(m_case->folder().file("no such folder/t.txt"));
        w->SaveText_Click();
        QCOMPARE(prompts().messages().size(), 2);
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    void reportText()
    {
        start();
        ReportTable t;
        t.resize(5, 4);
        t.setValue(0, 0, "S.N.");
        t.setValue(1, 0, "1");
        t.setValue(1, 1, "M-1");
        w->Grid->setTable(t);
        w->Label1->setText("Heading");
        // The text file follows these two counts and not the 5 by 4 table. Rows 1 and 2 are
        // written with columns 0 to 2; row 0 with its S.N. is not. Two spaces follow the first
        // column and a TAB each later one, so the empty row 2 becomes two spaces and two TABs.
        w->ReportRowCount = 3;
        w->ReportColCount = 3;
        const QString path = m_case->folder().file("r.txt");
        prompts().fileName(path);
        w->SaveText_Click();
        QCOMPARE(prompts().last().text, QStringLiteral("Document Files Only (*.txt)|*.TXT"));
        QCOMPARE(suite::readWholeFile(path), QByteArray("Heading\r\n\r\n1  M-1\t\t\r\n  \t\t\r\n"));
        prompts().cancelFile();
        // The earlier file is removed first, so that a file found after the cancelled dialog could
        // only come from this save.
        QFile::remove(path);
        w->SaveText_Click();
        QVERIFY(!QFile::exists(path));
    }

    void gridCommands()
    {
        start();
        ReportTable t;
        t.resize(3, 2);
        t.setValue(0, 0, "a");
        t.setValue(0, 1, "b");
        t.setValue(2, 1, "c");
        w->Grid->setTable(t);
        w->SelectAll_Click();
        const CellRange all = w->selectedBlock();
        QVERIFY(all.top == 0 && all.left == 0 && all.bottom == 2 && all.right == 1);
        w->CopySel_Click();
        // Cells are parted by a TAB and rows by a lone \r, with none after the last row. The empty
        // row 1 gives just its TAB.
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("a\tb\r\t\r\tc"));
        // Clears the selection and not the contents: the block shrinks to the top left cell, and
        // "c" is still in place.
        w->ClearSel_Click();
        const CellRange one = w->selectedBlock();
        QVERIFY(one.top == 0 && one.left == 0 && one.bottom == 0 && one.right == 0);
        QCOMPARE(cell(2, 1), QStringLiteral("c"));
        w->CopySel_Click();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("a"));
        w->ClearClip_Click();
        QVERIFY(QApplication::clipboard()->text().isEmpty());
        // The empty captions are the separators, which are actions of the menu too.
        const QStringList popItems = {"Copy Selection", "", "Select All Grids", "", "Clear Selection",
                                      "Clear Clipboard"};
        QStringList captions;
        for (QAction *a : w->pop->actions())
            captions.append(a->text());
        QCOMPARE(captions, popItems);
    }

    void popUpOnRightRelease()
    {
        start();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QTest::mouseRelease(w->RptGrid1->viewport(), Qt::RightButton, {}, QPoint(20, 20));
        // The release alone has to open the menu, as no press is sent. The check is repeated for a
        // while, because the menu may appear only after more events are handled.
        QTRY_VERIFY(w->pop->isVisible());
        w->pop->hide();
    }

    void meterClickNamesTheMeter()
    {
        start();
        w->show();
        QListWidget *list = w->Panel->List1;
        // Item 1 of the sorted list is M-1. The rectangle is in viewport coordinates, which is why
        // the click goes to the viewport.
        const QRect r = list->visualItemRect(list->item(1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
        QCOMPARE(w->StatusPanel[0]->text(), QStringLiteral("Meter Selection Index - M-1"));
        QCOMPARE(list->toolTip(), QStringLiteral("M-1"));
    }

    void homeAndCloseOnlyHide()
    {
        start();
        w->show();
        // The window object outlives a close, so the same window can be shown again below.
        w->close();
        QVERIFY(!w->isVisible());
        w->show();
        w->GoChart_Click();
        QVERIFY(!w->isVisible());
        // One record for each way out, in order: closing brings up Main, and GoChart brings up
        // ElBillCht.
        QCOMPARE(m_case->windowRecords(), (QStringList{"show Main", "show ElBillCht"}));
    }

    void screenshot()
    {
        start();
        w->show();
        // An empty string is the expected answer; any other text would appear in the failure
        // output.
        QCOMPARE(suite::test::unnamedControl(w.get()), QString());
        const QImage image = w->grab().toImage();
        QVERIFY(suite::test::painted(image));
        QVERIFY(suite::test::saveScreenshot(image, QStringLiteral("billreport.png")));
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestBillReportWindow)
#include "tst_billreportwindow.moc"

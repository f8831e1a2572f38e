// The record browser of the bill window on a four-bill data source: Show
// Bills, Meters and Find with the buttons each leaves enabled, a stored bill
// shown locked, Write Record, Save List, the removal behind the password and
// the two stages of its change, and the window in each of these states.

#include "caldrimont/bills/billdb.h"
#include "caldrimont/bills/windows/billlistmodel.h"
#include "caldrimont/bills/windows/electricbillwindow.h"
#include "caldrimont/bills/tariffsettings.h"
#include "shared/core/dates.h"
#include "shared/core/errors.h"
#include "shared/core/programfolder.h"
#include "shared/core/textfile.h"
#include "shared/ui/accessibility.h"
#include "shared/ui/application.h"
#include "shared/ui/prompt.h"
#include "tests/caldrimont/bills/billconnectioncase.h"
#include "tests/caldrimont/bills/billsidecase.h"
#include "tests/support/accessiblechanges.h"
#include "tests/support/odbcfixture.h"
#include "tests/support/pointer.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSettings>
#include <QSqlQuery>
#include <QTest>

using namespace caldrimont;
using suite::prompt::Answer;
using suite::prompt::Icon;
using suite::test::OdbcFixture;

namespace {

// The buttons of the state table, in its order.
struct Enabled {
    bool execute, save, remove, showBills, meters, find, showCalc;
    bool operator==(const Enabled &) const = default;
};

}  // namespace

namespace QTest {
template <>
inline char *toString(const Enabled &e)
{
    return qstrdup(QStringLiteral("Execute %1 Save %2 Delete %3 ShowBills %4 Meters %5 Find %6 ShowCalc %7")
                       .arg(e.execute).arg(e.save).arg(e.remove).arg(e.showBills).arg(e.meters).arg(e.find)
                       .arg(e.showCalc).toLatin1().constData());
}
}  // namespace QTest

class TestBillBrowserWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<OdbcFixture> m_odbc;
    std::unique_ptr<suite::test::CaldrimontCase> m_case;
    std::unique_ptr<ElectricBill> w;

    suite::prompt::ScriptedResponder &prompts() { return m_case->responder(); }

    // Four bills of two meters, and `moreBills` of meter M3, one a month
    // back from December 2079, numbered from "0000" (before them in the
    // list); the window primed as the start
    // button primes it.
    void start(bool empty = false, int moreBills = 0)
    {
        QStringList rows = {QStringLiteral(
            "INSERT INTO Table1 (MeterNo, BillCycle, BillNumber, DueDate, PymtDate, Tot_Bill, LF_penalty, Rbt_Pay_dt, "
            "Trans_kVA, Close_read) VALUES "
            "('M1', '2004-03-01', 'B-100', '27/03/2004', 'Before due Date', 90009, 2403, -120, 315, 14805), "
            "('M1', '2004-04-01', 'O''Neil 7', '27/04/2004', 'After due Date', 1000, 0, 0, 315, 15000), "
            "('M2', '1980-01-01', 'X_1', '27/01/1980', 'Before due Date', 2000, 0, 0, 500, 100), "
            "('M9', '2079-12-01', 'A-7', '27/12/2079', 'Before due Date', 3000, 0, 0, 750, 200)")};
        if (moreBills > 0)
            rows << QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                   "INSERT INTO Table1 (MeterNo, BillCycle, BillNumber) "
                                   "SELECT 'M3', date('2079-12-01', printf('-%d months', i)), printf('%04d', i) FROM n")
                        .arg(moreBills - 1);
        m_odbc = std::make_unique<OdbcFixture>();
        m_odbc->addDataSource(QStringLiteral("Brindacore"),
                              m_odbc->createDatabase(QStringLiteral("bills.db"), empty ? QStringList() : rows));
        m_case = suite::test::billSideWindowCase(true);
        billWindowState() = BillWindowState();
        BillState.RecordCount = 0;
        try {
            OpenBillDatabase();
            CountRecord();
            Combo5_data();
        } catch (const suite::RuntimeError &e) {
            QFAIL(qPrintable(e.description()));
        }
        m_case->folder().write(QStringLiteral("Mtr_Ids.txt"), "M1\r\n315\r\nM2\r\n500\r\n");
        FillMonthNames();
        w = std::make_unique<ElectricBill>();
        LoadMeterList();
        w->show();
    }
    void finish()
    {
        w.reset();
        suite::test::closeBillDatabase();
        m_case.reset();
        m_odbc.reset();
    }
    Enabled enabled() const
    {
        return {w->CheckData->isEnabled(), w->AddDatabase->isEnabled(), w->DeleteRecord->isEnabled(),
                w->ShowAll->isEnabled(),   w->ListMeters->isEnabled(),  w->Find->isEnabled(),
                w->ShowCalc->isEnabled()};
    }
    int rows()
    {
        QSqlQuery q(billDatabase());
        if (!q.exec(QStringLiteral("Select count(*) from Table1")) || !q.next())
            return -1;
        return q.value(0).toInt();
    }
    // Show Bills (unless not `showBills`), then the test values of meter M2
    // saved as a disputed bill (its number "51040200052" unless `number` is
    // given), for the month on view unless `month` (0 to 11) names another.
    void saveTestBill(int month = -1, const QString &number = QString(), bool showBills = true)
    {
        suite::clock::setFixed(QDateTime(QDate(2004, 3, 20), QTime(9, 0)));
        if (showBills)
            w->ShowAll->click();
        w->Clear_Click();
        w->TestValues_Click();
        if (month >= 0)
            w->Combo1->setCurrentIndex(month);
        if (!number.isEmpty())
            w->Text1[0]->setText(number);
        w->Combo4->setCurrentIndex(1);
        w->Combo4_Click();
        w->CheckData->click();
        QVERIFY(w->AddDatabase->isEnabled());
        prompts().clear();
        w->Label14_Click();
        prompts().answer(Answer::Ok);
        w->AddDatabase->click();
        suite::clock::setFixed(QDateTime());
    }
    // The list painted as it is on view, so that it asks for what it shows.
    void paintList()
    {
        QVERIFY(!w->DataList1->grab().isNull());
    }
    void select(QListView *list, int row) { list->setCurrentIndex(list->model()->index(row, 0)); }
    // The window as the screen shows it after the paints that are due: only
    // what was painted again since it changed, unlike a fresh grab().
    QImage onScreen()
    {
        QTest::qWait(20);
        return QGuiApplication::primaryScreen()->grabWindow(w->winId()).toImage();
    }
    // A click on an entry as the user gives it: on the entry, in the viewport.
    void click(QListView *list, int row)
    {
        const QModelIndex entry = list->model()->index(row, 0);
        list->scrollTo(entry);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(entry).center());
    }
    // The list on view marks the bill on view, and that bill alone: its
    // current entry and its one selected entry are the one whose ID the
    // Record ID box shows, at the place "List Sl.No." gives, and the list
    // painted shows that entry highlighted.
    void checkListMarksTheShownBill(const char *after)
    {
        QListView *list = w->DataList1->isVisible() ? w->DataList1 : w->List1;
        QVERIFY2(list->isVisible(), after);
        const auto *entries = static_cast<const BillListModel *>(list->model());
        const QItemSelectionModel *selection = list->selectionModel();
        const QModelIndex current = selection->currentIndex();
        QVERIFY2(current.isValid(), after);
        QCOMPARE(selection->selectedIndexes(), QModelIndexList{current});
        QVERIFY2(QString::number(entries->idAt(current.row())) == w->Text5->text(),
                 qPrintable(QStringLiteral("%1: entry %2 has ID %3, Record ID shows %4")
                                .arg(QLatin1String(after)).arg(current.row())
                                .arg(entries->idAt(current.row())).arg(w->Text5->text())));
        QCOMPARE(w->Text4->text(), QString::number(current.row() + 1));
        QCOMPARE(entries->textAt(current.row()), w->Text1[0]->text());
        // The list as the screen shows it: the highlight lies on the current
        // entry, nowhere else.
        const QImage shown = onScreen();
        QVERIFY2(!shown.isNull(), after);
        const QImage image = shown.copy(QRect(list->mapTo(w.get(), QPoint(0, 0)), list->size()));
        // An entry not marked is the list's ground where no text reaches.
        const QColor ground = list->palette().color(QPalette::Base);
        for (int row = 0; row < entries->rowCount(); ++row) {
            const QRect r = list->visualRect(entries->index(row));
            if (!r.intersects(list->viewport()->rect()))
                continue;
            const QPoint at = list->viewport()->mapTo(list, QPoint(list->viewport()->width() - 3, r.center().y()));
            QVERIFY2((image.pixelColor(at) != ground) == (row == current.row()),
                     qPrintable(QStringLiteral("%1: entry %2 painted %3, the current entry is %4")
                                    .arg(QLatin1String(after)).arg(row).arg(image.pixelColor(at).name())
                                    .arg(current.row())));
        }
    }
    void review(const QString &name)
    {
        QCOMPARE(suite::test::unnamedControl(w.get()), QString());
        const QImage image = w->grab().toImage();
        QVERIFY(suite::test::painted(image));
        QVERIFY(suite::test::saveScreenshot(image, name));
    }

private slots:
    void initTestCase()
    {
        suite::installFontSubstitutions();
        // The screen reader's interfaces, as the program installs them.
        suite::access::install();
    }

    void startState()
    {
        SUITE_ODBC_ISOLATED();
        start();
        QCOMPARE(w->Label9->text(), QStringLiteral("4"));
        QCOMPARE(w->Text3->text(), QStringLiteral("DPS"));
        QCOMPARE(w->Text3->toolTip(), QStringLiteral("DPS"));
        w->Text3->setText(QStringLiteral("M2"));
        QCOMPARE(w->Text3->toolTip(), QStringLiteral("M2"));
        QCOMPARE(w->Combo5->currentText(), QStringLiteral("BillNumber"));
        QCOMPARE(enabled(), (Enabled{true, false, true, true, true, true, false}));
        QCOMPARE(w->WriteRecord->text(), QStringLiteral("Write Record"));
        QVERIFY(!w->Frame5->isVisible());
        QVERIFY(!w->Frame6->isVisible());
        finish();
    }

    // Show Bills lists every bill by its number and shows the first, locked.
    void showBills()
    {
        SUITE_ODBC_ISOLATED();
        start();
        w->ShowAll->click();
        QVERIFY(prompts().records().isEmpty());
        QCOMPARE(enabled(), (Enabled{false, false, true, false, true, true, false}));
        QVERIFY(w->DataList1->isVisible());
        QVERIFY(!w->List1->isVisible());
        QCOMPARE(w->DataList1Entries->texts(),
                 (QStringList{QStringLiteral("A-7"), QStringLiteral("B-100"), QStringLiteral("O'Neil 7"),
                              QStringLiteral("X_1")}));
        QCOMPARE(w->Label5->text(), QStringLiteral("All Bills (4):"));
        QCOMPARE(w->Text4->text(), QStringLiteral("1"));
        // A-7 of 2079, meter M9 not in the meter list.
        QCOMPARE(w->Text5->text(), QStringLiteral("4"));
        QCOMPARE(w->Text1[0]->text(), QStringLiteral("A-7"));
        QCOMPARE(w->Combo2->currentIndex(), 99);
        QCOMPARE(w->Combo1->currentIndex(), 11);
        QCOMPARE(w->Combo4->currentIndex(), -1);
        QCOMPARE(w->Combo4->placeholderText(), QStringLiteral("M9"));
        QCOMPARE(w->Label18->text(), QStringLiteral("750"));
        QCOMPARE(w->Frame2->title(), QStringLiteral("SHOWING SELECTED BILL DETAILS"));
        QCOMPARE(w->Text3->text(), QStringLiteral("A-7"));
        // A year outside the list is not shown as another year.
        QSqlQuery(billDatabase()).exec(QStringLiteral("UPDATE Table1 SET BillCycle = '2085-06-01' WHERE ID = 3"));
        QVERIFY(w->Text1[9]->isReadOnly());
        QVERIFY(w->Text1[5]->isReadOnly());
        QVERIFY(!w->Text1[17]->isEnabled());
        // The lists of a shown bill keep their entry, yet stay enabled.
        QVERIFY(w->Combo1->isEnabled());
        QTest::keyClick(w->Combo1, Qt::Key_Up);
        QCOMPARE(w->Combo1->currentIndex(), 11);

        select(w->DataList1, 3);
        QCOMPARE(w->Combo2->currentIndex(), -1);
        QCOMPARE(w->Combo2->placeholderText(), QStringLiteral("2085"));
        QSqlQuery(billDatabase()).exec(QStringLiteral("UPDATE Table1 SET BillCycle = '1980-01-01' WHERE ID = 3"));
        // Another bill: 1980 is entry 0, January entry 0, the meter listed.
        select(w->DataList1, 0);
        select(w->DataList1, 3);
        QCOMPARE(w->Text1[0]->text(), QStringLiteral("X_1"));
        QCOMPARE(w->Combo2->currentIndex(), 0);
        QCOMPARE(w->Combo1->currentIndex(), 0);
        QCOMPARE(w->Combo4->currentText(), QStringLiteral("M2"));
        QCOMPARE(w->MeterTransKVA, 500.0);
        QCOMPARE(w->Text4->text(), QStringLiteral("4"));
        QCOMPARE(w->Combo3->currentIndex(), 0);
        // The bill with a rebate and a penalty: its defects highlighted.
        select(w->DataList1, 1);
        QCOMPARE(w->Text1[31]->text(), QStringLiteral("90009"));
        QCOMPARE(w->Text1[7]->palette().color(QPalette::Text), QColor(0xFF, 0, 0));
        QCOMPARE(w->Text1[2]->palette().color(QPalette::Text), QColor(0xFF, 0, 0));
        QCOMPARE(w->Text1[39]->palette().color(QPalette::Text), QColor(0, 0, 0xFF));
        review(QStringLiteral("billbrowser-allbills.png"));

        // Shown again, the list is the one read at the first press.
        QVERIFY(QSqlQuery(billDatabase()).exec(QStringLiteral("INSERT INTO Table1 (MeterNo, BillNumber) VALUES ('M1', '0-1')")));
        w->ListMeters->click();
        w->ShowAll->click();
        QCOMPARE(w->DataList1Entries->rowCount(), 4);
        QCOMPARE(w->Text1[0]->text(), QStringLiteral("A-7"));
        QVERIFY(w->DataList1->isVisible());
        finish();
    }

    // A screen reader reads the list of all bills as the window shows it and
    // moves to a bill as the arrow keys do, which shows the bill; it cannot
    // rewrite a bill number. The list of meters, hidden behind it, is read
    // but not changed.
    void billListsByScreenReader()
    {
        SUITE_ODBC_ISOLATED();
        start();
        w->ShowAll->click();
        QVERIFY(w->DataList1->isVisible() && !w->List1->isVisible());
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(w->DataList1);
        QCOMPARE(list->role(), QAccessible::List);
        QCOMPARE(list->text(QAccessible::Name), QStringLiteral("All bills"));
        QAccessibleTableInterface *table = list->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 4);
        QStringList read;
        for (int r = 0; r < table->rowCount(); ++r)
            read << table->cellAt(r, 0)->text(QAccessible::Name);
        QCOMPARE(read, w->DataList1Entries->texts());
        QVERIFY(table->cellAt(0, 0)->state().focused);
        QVERIFY(table->cellAt(0, 0)->state().selected);

        QAccessibleInterface *third = table->cellAt(2, 0);
        QVERIFY(third->actionInterface()->actionNames().contains(QAccessibleActionInterface::setFocusAction()));
        third->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
        QCOMPARE(w->DataList1->currentIndex().row(), 2);
        QCOMPARE(w->Text1[0]->text(), QStringLiteral("O'Neil 7"));
        QVERIFY(third->state().focused && third->state().selected);
        third->setText(QAccessible::Name, QStringLiteral("B-200"));
        QCOMPARE(w->DataList1Entries->texts().at(2), QStringLiteral("O'Neil 7"));

        w->ListMeters->click();
        w->ShowAll->click();
        QVERIFY(!w->List1->isVisible());
        QVERIFY(w->List1Entries->rowCount() > 0);
        QAccessibleInterface *meters = QAccessible::queryAccessibleInterface(w->List1);
        QVERIFY(meters->state().invisible);
        QCOMPARE(meters->tableInterface()->rowCount(), w->List1Entries->rowCount());
        const QString shown = suite::test::shownItems(w->List1);
        const QString bill = w->Text1[0]->text();
        const QList<suite::test::AccessibleChange> routes = suite::test::accessibleChanges(w->List1);
        QVERIFY(routes.size() > 10);
        for (const suite::test::AccessibleChange &r : routes) {
            r.run();
            QVERIFY2(suite::test::shownItems(w->List1) == shown, qPrintable(r.route));
        }
        QCOMPARE(w->Text1[0]->text(), bill);
        QVERIFY(prompts().records().isEmpty());
        finish();
    }

    void showBillsWithNoRecords()
    {
        SUITE_ODBC_ISOLATED();
        start(true);
        const Enabled before = enabled();
        w->ShowAll->click();
        QCOMPARE(prompts().messageTexts(), QStringList{"No record found to display."});
        QCOMPARE(prompts().last().icon, Icon::Information);
        QCOMPARE(enabled(), before);
        w->DeleteRecord->click();
        QCOMPARE(prompts().messageTexts().last(), QStringLiteral("There is no record to delete."));
        QCOMPARE(prompts().messages().size(), 2);
        // No meters either: the list empty, its title too, the cells cleared.
        w->ListMeters->click();
        QCOMPARE(prompts().messageTexts().last(), QStringLiteral("No record found to display"));
        QCOMPARE(w->Label5->text(), QString());
        QCOMPARE(w->List1Entries->rowCount(), 0);
        QVERIFY(w->CheckData->isEnabled());
        QVERIFY(!w->ShowCalc->isEnabled());
        finish();
    }

    void meters()
    {
        SUITE_ODBC_ISOLATED();
        start();
        w->ListMeters->click();
        QCOMPARE(enabled(), (Enabled{true, false, false, true, false, true, false}));
        QVERIFY(w->List1->isVisible());
        QVERIFY(!w->DataList1->isVisible());
        QCOMPARE(w->List1Entries->texts(), (QStringList{"M1", "M2", "M9"}));
        QCOMPARE(w->Label5->text(), QStringLiteral("Regd. Meters (3):"));
        QCOMPARE(w->Text3->text(), QStringLiteral("M1"));
        QCOMPARE(w->Combo5->currentText(), QStringLiteral("MeterNo"));
        QCOMPARE(w->Text5->text(), QString());
        QCOMPARE(w->Text4->text(), QStringLiteral("1"));
        // A meter picked prepares a Find of its bills.
        select(w->List1, 1);
        QCOMPARE(w->Text3->text(), QStringLiteral("M2"));
        QCOMPARE(w->Combo4->currentText(), QStringLiteral("M2"));
        QCOMPARE(w->Frame2->title(), QStringLiteral("YOU ARE VIEWING LIST OF METERS"));
        QCOMPARE(w->Text4->text(), QStringLiteral("2"));
        // The pointer over the list: its tooltip names the selected entry.
        suite::test::pointerOver(w->List1->viewport());
        QCOMPARE(w->List1->toolTip(), QStringLiteral("M2"));
        review(QStringLiteral("billbrowser-meters.png"));

        // Find then lists that meter's bills.
        w->Find->click();
        QCOMPARE(w->List1Entries->texts(), QStringList{"X_1"});
        QCOMPARE(w->Label5->text(), QStringLiteral("Matched List (1):"));
        w->ListMeters->click();

        // Saved as a list: the title, an empty line and the meters.
        const QString path = QDir(suite::folders::resultsFolder()).filePath(QStringLiteral("meters.txt"));
        prompts().fileName(path);
        w->SaveList->trigger();
        QCOMPARE(suite::readWholeFile(path), QByteArray("Regd. Meters (3):\r\n\r\nM1\r\nM2\r\nM9\r\n"));
        finish();
    }

    void find()
    {
        SUITE_ODBC_ISOLATED();
        start();
        w->Combo5->setCurrentIndex(w->Combo5->findText(QStringLiteral("BillNumber")));
        w->Text3->setText(QStringLiteral("O'Neil"));
        w->Find->click();
        QVERIFY(prompts().records().isEmpty());
        QCOMPARE(enabled(), (Enabled{false, false, true, true, true, true, false}));
        QCOMPARE(w->List1Entries->entries(), (QList<BillListEntry>{{2, QStringLiteral("O'Neil 7")}}));
        QCOMPARE(w->Label5->text(), QStringLiteral("Matched List (1):"));
        QCOMPARE(w->Text5->text(), QStringLiteral("2"));
        QCOMPARE(w->Combo3->currentIndex(), 1);
        QCOMPARE(w->Frame2->title(), QStringLiteral("SHOWING FROM FOUND RESULTS LIST"));
        QVERIFY(w->Text1[0]->isReadOnly());

        // "_" is a wildcard: X_1 and nothing else has a character after X.
        w->Text3->setText(QStringLiteral("X_"));
        w->Find->click();
        QCOMPARE(w->List1Entries->texts(), QStringList{"X_1"});
        w->Combo5->setCurrentIndex(w->Combo5->findText(QStringLiteral("MeterNo")));
        w->Text3->setText(QStringLiteral("M1"));
        w->Find->click();
        QCOMPARE(w->Label5->text(), QStringLiteral("Matched List (2):"));
        review(QStringLiteral("billbrowser-found.png"));

        // Saved as a list.
        const QString path = QDir(suite::folders::resultsFolder()).filePath(QStringLiteral("found.txt"));
        prompts().fileName(path);
        w->SaveList->trigger();
        QCOMPARE(suite::readWholeFile(path), QByteArray("Matched List (2):\r\n\r\nB-100\r\nO'Neil 7\r\n"));

        // No match: the cells cleared, the sheet may be asked for again.
        w->Text3->setText(QStringLiteral("zzz"));
        w->Find->click();
        QCOMPARE(prompts().messageTexts(), QStringList{"No Matching Records Found"});
        QCOMPARE(enabled(), (Enabled{true, false, true, true, true, true, true}));
        QCOMPARE(w->Label5->text(), QStringLiteral("Search Disp. Window"));
        QVERIFY(!w->Text1[0]->isReadOnly());
        QVERIFY(w->Text1[5]->isReadOnly());
        const int month = w->Combo1->currentIndex();
        QTest::keyClick(w->Combo1, month > 0 ? Qt::Key_Up : Qt::Key_Down);
        QVERIFY(w->Combo1->currentIndex() != month);

        // An empty list saves nothing, and a file of the name stays as it was.
        prompts().clear();
        suite::saveWholeFile(path, "kept");
        prompts().fileName(path);
        w->SaveList->trigger();
        QCOMPARE(prompts().messageTexts(), QStringList{"No Meter/Bill list contents to save."});
        QCOMPARE(prompts().last().icon, Icon::Warning);
        QCOMPARE(suite::readWholeFile(path), QByteArray("kept"));
        finish();
    }

    // A failed query is told with its error; the lists stay as they were.
    void findReportsAFailedQuery()
    {
        SUITE_ODBC_ISOLATED();
        start();
        w->ShowAll->click();
        QSqlQuery(billDatabase()).exec(QStringLiteral("DROP TABLE Table1"));
        w->Find->click();
        QCOMPARE(prompts().messages().size(), 1);
        QVERIFY2(prompts().last().text.startsWith(QString::number(BillQueryFailed) + QStringLiteral("\r\n")),
                 qPrintable(prompts().last().text));
        QVERIFY(w->DataList1->isVisible());
        QCOMPARE(w->DataList1Entries->rowCount(), 4);
        finish();
    }

    void writeRecord()
    {
        SUITE_ODBC_ISOLATED();
        start();
        w->ShowAll->click();
        w->WriteRecord->trigger();
        QCOMPARE(w->WriteRecord->text(), QStringLiteral("Enable Save"));
        QCOMPARE(enabled(), (Enabled{false, false, false, false, false, false, false}));
        QVERIFY(!w->TestValues->isEnabled());
        QCOMPARE(w->Frame2->title(), QStringLiteral("DATA WRITE MODE"));
        for (int n = 0; n < BillBoxCount; ++n)
            QVERIFY2(!w->Text1[size_t(n)]->isReadOnly(), qPrintable(QString::number(n)));
        review(QStringLiteral("billbrowser-writemode.png"));
        w->WriteRecord->trigger();
        QCOMPARE(w->WriteRecord->text(), QStringLiteral("Done"));
        QVERIFY(w->AddDatabase->isEnabled());
        w->WriteRecord->trigger();
        QCOMPARE(w->WriteRecord->text(), QStringLiteral("Write Record"));
        QCOMPARE(enabled(), (Enabled{true, true, true, true, true, true, false}));
        QVERIFY(w->TestValues->isEnabled());
        // Only the typed inputs are open again.
        for (int n = 0; n < BillBoxCount; ++n)
            QCOMPARE(w->Text1[size_t(n)]->isReadOnly(), !unLockAllExecBoxes().contains(n));
        finish();
    }

    // A stored bill on view is no bill to save again, however it came on
    // view: Save Record is disabled while it is shown.
    void storedBillOnViewIsNotSavedAgain()
    {
        SUITE_ODBC_ISOLATED();
        start();
        suite::clock::setFixed(QDateTime(QDate(2004, 3, 20), QTime(9, 0)));
        w->CheckData->click();
        QVERIFY(w->AddDatabase->isEnabled());
        w->Combo5->setCurrentIndex(w->Combo5->findText(QStringLiteral("MeterNo")));
        w->Text3->setText(QStringLiteral("M1"));
        w->Find->click();
        QCOMPARE(w->Text1[0]->text(), QStringLiteral("B-100"));
        QVERIFY(!w->AddDatabase->isEnabled());
        QVERIFY(!w->ShowCalc->isEnabled());
        click(w->List1, 1);
        QCOMPARE(w->Text1[0]->text(), QStringLiteral("O'Neil 7"));
        QVERIFY(!w->AddDatabase->isEnabled());
        // Write Record opens the save; a stored bill picked from the list closes it.
        w->ShowAll->click();
        w->WriteRecord->trigger();
        w->WriteRecord->trigger();
        QVERIFY(w->AddDatabase->isEnabled());
        click(w->DataList1, 2);
        QCOMPARE(w->Text1[0]->text(), QStringLiteral("O'Neil 7"));
        QVERIFY(!w->AddDatabase->isEnabled());
        suite::clock::setFixed(QDateTime());
        finish();
    }

    // Execute marks the bill as new: no stored bill to remove.
    void executeMarksTheBillNew()
    {
        SUITE_ODBC_ISOLATED();
        start();
        w->ShowAll->click();
        w->Clear_Click();
        w->TestValues_Click();
        w->CheckData->click();
        QCOMPARE(w->Text5->text(), QStringLiteral("New"));
        QCOMPARE(w->Text4->text(), QStringLiteral("New"));
        QVERIFY(!w->DeleteRecord->isEnabled());
        finish();
    }

    void removal()
    {
        SUITE_ODBC_ISOLATED();
        start();
        // Nothing shown yet: the right password removes nothing.
        prompts().answer(Answer::Yes);
        w->DeleteRecord->click();
        w->Text6->setText(QStringLiteral("wqnvtp"));
        w->OK->click();
        QCOMPARE(prompts().last().text, QStringLiteral("There is no record to delete."));
        QCOMPARE(prompts().last().icon, Icon::Information);
        QVERIFY(!w->Frame5->isVisible());
        QCOMPARE(BillState.RecordCount, 4);
        prompts().clear();

        w->ShowAll->click();
        select(w->DataList1, 2);  // O'Neil 7, ID 2
        QCOMPARE(w->Text5->text(), QStringLiteral("2"));
        prompts().answer(Answer::No);
        w->DeleteRecord->click();
        QCOMPARE(prompts().last().text,
                 QStringLiteral("Do you really want to delete the Current Record of the database?\r\n"
                                "If yes, then enter password in the box and press OK."));
        QCOMPARE(prompts().last().icon, Icon::Question);
        QVERIFY(!w->Frame5->isVisible());

        prompts().clear();
        prompts().answer(Answer::Yes);
        w->DeleteRecord->click();
        QVERIFY(w->Frame5->isVisible());
        QCOMPARE(w->Text6->echoMode(), QLineEdit::Password);
        QVERIFY(w->Text6->text().isEmpty());
        review(QStringLiteral("billbrowser-delete.png"));
        // The right password in the wrong case is refused.
        w->Text6->setText(QStringLiteral("WQNVTP"));
        w->OK->click();
        QCOMPARE(prompts().last().text,
                 QStringLiteral("Incorrect password, only authorised persons can delete\r\nall contents of the Database file"));
        QCOMPARE(prompts().last().icon, Icon::Warning);
        QVERIFY(w->Frame5->isVisible());
        QCOMPARE(rows(), 4);
        QCOMPARE(BillState.RecordCount, 4);

        w->Text6->setText(QStringLiteral("wqnvtp"));
        w->OK->click();
        QCOMPARE(prompts().last().text, QStringLiteral("One Record of the Database delected."));
        QVERIFY(!w->Frame5->isVisible());
        QCOMPARE(rows(), 3);
        QCOMPARE(BillState.RecordCount, 3);
        QCOMPARE(w->Label9->text(), QStringLiteral("3"));
        QCOMPARE(w->Label5->text(), QStringLiteral("All Bills (3):"));
        QCOMPARE(w->DataList1Entries->texts(), (QStringList{"A-7", "B-100", "X_1"}));
        QCOMPARE(w->Text5->text(), QStringLiteral("4"));

        // The frame opened again has an empty box; a Record ID that names no
        // row removes nothing.
        prompts().answer(Answer::Yes);
        w->DeleteRecord->click();
        QVERIFY(w->Text6->text().isEmpty());
        w->Text5->setText(QStringLiteral("2"));
        w->Text6->setText(QStringLiteral("wqnvtp"));
        w->OK->click();
        QCOMPARE(prompts().last().text, QStringLiteral("There is no record to delete."));
        QCOMPARE(BillState.RecordCount, 3);
        QCOMPARE(rows(), 3);
        finish();
    }

    // A removal the data source refuses keeps the frame and the counter.
    void failedRemoval()
    {
        SUITE_ODBC_ISOLATED();
        start();
        w->ShowAll->click();
        QSqlQuery(billDatabase()).exec(QStringLiteral("DROP TABLE Table1"));
        prompts().answer(Answer::Yes);
        w->DeleteRecord->click();
        w->Text6->setText(QStringLiteral("wqnvtp"));
        w->OK->click();
        QVERIFY(prompts().last().text.startsWith(QString::number(BillQueryFailed) + QStringLiteral("\r\n")));
        QVERIFY(w->Frame5->isVisible());
        QCOMPARE(BillState.RecordCount, 4);
        finish();
    }

    void passwordChange()
    {
        SUITE_ODBC_ISOLATED();
        start();
        w->ChangePassword->trigger();
        QVERIFY(w->Frame6->isVisible());
        QCOMPARE(w->Label12->text(), QStringLiteral("Enter Current Password"));
        review(QStringLiteral("billbrowser-password.png"));
        w->Text8->setText(QStringLiteral("wrong"));
        w->PasswordOK->click();
        QCOMPARE(prompts().last().text, QStringLiteral("Incorrect Current Password."));
        QCOMPARE(w->Text8->text(), QStringLiteral("wrong"));
        w->Text8->setText(QStringLiteral("wqnvtp"));
        w->PasswordOK->click();
        QCOMPARE(w->Label12->text(), QStringLiteral("Enter NEW Password"));
        QVERIFY(w->Text8->text().isEmpty());
        // Closed and opened again: it goes on at the new password.
        w->PasswordClose->click();
        QVERIFY(!w->Frame6->isVisible());
        w->ChangePassword->trigger();
        QCOMPARE(w->Label12->text(), QStringLiteral("Enter NEW Password"));
        w->Text8->setText(QStringLiteral("Neu-5"));
        w->PasswordOK->click();
        QCOMPARE(prompts().last().text, QStringLiteral("Password changed successfully."));
        QVERIFY(!w->Frame6->isVisible());
        QVERIFY(!w->PasswordOK->isEnabled());
        QCOMPARE(w->Label12->text(), QStringLiteral("Enter Current Password"));
        QVERIFY(checkBillPassword(QStringLiteral("Neu-5")));
        QVERIFY(!checkBillPassword(QStringLiteral("wqnvtp")));
        QVERIFY(billSetting(QLatin1String(BillPasswordKey)) != QStringLiteral("Neu-5"));
        w->ChangePassword->trigger();
        QCOMPARE(w->Label12->text(), QStringLiteral("Enter Current Password"));
        QVERIFY(w->Text8->text().isEmpty());
        QVERIFY(w->PasswordOK->isEnabled());

        // The new password removes the shown bill.
        w->PasswordClose->click();
        w->ShowAll->click();
        prompts().answer(Answer::Yes);
        w->DeleteRecord->click();
        w->Text6->setText(QStringLiteral("Neu-5"));
        w->OK->click();
        QCOMPARE(prompts().last().text, QStringLiteral("One Record of the Database delected."));
        QCOMPARE(rows(), 3);
        finish();
    }

    // A new password that cannot be stored is told, and the old one stays.
    void passwordNotStored()
    {
        SUITE_ODBC_ISOLATED();
        start();
        const QString file = QSettings().fileName();
        QSettings().sync();
        QFile::remove(file);
        QVERIFY(QDir().mkpath(file));
        w->ChangePassword->trigger();
        w->Text8->setText(QStringLiteral("wqnvtp"));
        w->PasswordOK->click();
        w->Text8->setText(QStringLiteral("Neu-5"));
        w->PasswordOK->click();
        QVERIFY(QDir(file).removeRecursively());
        QVERIFY2(prompts().last().text.startsWith(QStringLiteral("Error while changing password\r\nThe settings file ")),
                 qPrintable(prompts().last().text));
        QVERIFY(!w->Frame6->isVisible());
        QVERIFY(checkBillPassword(QStringLiteral("wqnvtp")));
        QVERIFY(!checkBillPassword(QStringLiteral("Neu-5")));
        finish();
    }

    // A saved bill joins the all-bills list, marked there; it stays on view.
    void saveRefillsTheList()
    {
        SUITE_ODBC_ISOLATED();
        start();
        saveTestBill();
        QCOMPARE(prompts().messages().size(), 2);
        QCOMPARE(BillState.RecordCount, 5);
        QCOMPARE(w->DataList1Entries->rowCount(), 5);
        QCOMPARE(w->Label5->text(), QStringLiteral("All Bills (5):"));
        QCOMPARE(w->Text5->text(), QStringLiteral("5"));
        QCOMPARE(w->DataList1Entries->idAt(w->DataList1->currentIndex().row()), 5);
        QCOMPARE(w->Text1[0]->text(), QStringLiteral("51040200052"));
        // Another stored bill on view takes no dispute text of the one saved.
        QCOMPARE(w->DisputedBillName, QStringLiteral("Dec_2079 M2"));
        QCOMPARE(w->DataList1->currentIndex().row(), 0);
        select(w->DataList1, 2);
        QCOMPARE(w->Text1[0]->text(), QStringLiteral("B-100"));
        prompts().clear();
        w->SaveText_Click();
        QCOMPARE(prompts().messageTexts(), QStringList{"Execute & Save Record before Saving in Text format."});
        finish();
    }

    // Whatever the user did last, the entry marked in the list on view is
    // the bill on view, so that Delete removes the bill the list points at.
    void listMarksTheBillOnView()
    {
        SUITE_ODBC_ISOLATED();
        start();
        w->ShowAll->click();
        checkListMarksTheShownBill("Show Bills");
        click(w->DataList1, 2);
        checkListMarksTheShownBill("a click");
        // A bill saved that sorts last: the list marks it where it stands.
        saveTestBill(1, QStringLiteral("Z-9"), false);
        QCOMPARE(BillState.RecordCount, 5);
        QCOMPARE(w->Text5->text(), QStringLiteral("5"));
        checkListMarksTheShownBill("a save");
        w->ListMeters->click();
        w->ShowAll->click();
        QCOMPARE(w->Text1[0]->text(), QStringLiteral("A-7"));
        checkListMarksTheShownBill("Show Bills after a save");
        click(w->DataList1, 3);
        checkListMarksTheShownBill("another click");
        review(QStringLiteral("billbrowser-marked.png"));
        // Delete removes the bill marked; the list then marks the bill shown next.
        QCOMPARE(w->Text1[0]->text(), QStringLiteral("X_1"));
        prompts().answer(Answer::Yes);
        w->DeleteRecord->click();
        QVERIFY(w->Frame5->isVisible());
        w->Text6->setText(QStringLiteral("wqnvtp"));
        w->OK->click();
        QCOMPARE(BillState.RecordCount, 4);
        QCOMPARE(w->DataList1Entries->texts(), (QStringList{"A-7", "B-100", "O'Neil 7", "Z-9"}));
        checkListMarksTheShownBill("a removal");
        w->Combo5->setCurrentIndex(w->Combo5->findText(QStringLiteral("MeterNo")));
        w->Text3->setText(QStringLiteral("M1"));
        w->Find->click();
        QCOMPARE(w->List1Entries->rowCount(), 2);
        checkListMarksTheShownBill("Find");
        click(w->List1, 1);
        checkListMarksTheShownBill("a click in the bills found");
        w->ShowAll->click();
        checkListMarksTheShownBill("Show Bills after Find");
        finish();
    }

    // From an empty table: two bills saved, then Show Bills.
    void listMarksTheBillOnViewFromAnEmptyTable()
    {
        SUITE_ODBC_ISOLATED();
        start(true);
        saveTestBill(0, QStringLiteral("B-1"), false);
        QCOMPARE(BillState.RecordCount, 1);
        checkListMarksTheShownBill("the first save");
        saveTestBill(1, QStringLiteral("B-2"), false);
        QCOMPARE(BillState.RecordCount, 2);
        checkListMarksTheShownBill("the second save");
        w->ShowAll->click();
        QCOMPARE(w->Text5->text(), QStringLiteral("1"));
        checkListMarksTheShownBill("Show Bills");
        QVERIFY(suite::test::saveScreenshot(onScreen(), QStringLiteral("billbrowser-showbills-after-saves.png")));
        finish();
    }

    // Among many bills too: the pages read as the list scrolls move no mark.
    void listMarksTheBillOnViewAmongManyBills()
    {
        SUITE_ODBC_ISOLATED();
        start(false, 1000);
        w->ShowAll->click();
        checkListMarksTheShownBill("Show Bills");
        select(w->DataList1, 600);
        paintList();
        checkListMarksTheShownBill("a bill of a later page");
        w->DataList1->scrollToBottom();
        paintList();
        checkListMarksTheShownBill("the last page read");
        saveTestBill();
        paintList();
        checkListMarksTheShownBill("a save");
        w->ShowAll->click();
        paintList();
        checkListMarksTheShownBill("Show Bills after a save");
        finish();
    }

    // A list of more bills than a page reads only the pages it shows: the
    // first with Show Bills, one more for each place scrolled to, and the
    // whole list in one go for Save List.
    void manyBillsAreReadByThePage()
    {
        SUITE_ODBC_ISOLATED();
        start(false, 1000);
        w->ShowAll->click();
        QVERIFY(prompts().records().isEmpty());
        QCOMPARE(w->DataList1Entries->rowCount(), 1004);
        QCOMPARE(w->Label5->text(), QStringLiteral("All Bills (1004):"));
        paintList();
        QCOMPARE(w->DataList1Entries->pagesRead(), 1);
        QCOMPARE(w->Text1[0]->text(), QStringLiteral("0000"));
        QCOMPARE(w->Text4->text(), QStringLiteral("1"));

        w->DataList1->scrollToBottom();
        paintList();
        QCOMPARE(w->DataList1Entries->pagesRead(), 2);
        QCOMPARE(w->DataList1Entries->textAt(1003), QStringLiteral("X_1"));
        QCOMPARE(w->DataList1Entries->textAt(1000), QStringLiteral("A-7"));
        select(w->DataList1, 600);
        paintList();
        QCOMPARE(w->DataList1Entries->pagesRead(), 3);
        QCOMPARE(w->Text4->text(), QStringLiteral("601"));
        QCOMPARE(w->Text1[0]->text(), QStringLiteral("0600"));
        QCOMPARE(w->Text5->text(), QStringLiteral("605"));
        QVERIFY(prompts().records().isEmpty());

        const QString path = QDir(suite::folders::resultsFolder()).filePath(QStringLiteral("all.txt"));
        prompts().fileName(path);
        w->SaveList->trigger();
        const QList<QByteArray> lines = suite::readWholeFile(path).split('\n');
        QCOMPARE(lines.size(), 1004 + 3);
        QCOMPARE(lines.at(0), QByteArray("All Bills (1004):\r"));
        QCOMPARE(lines.at(2), QByteArray("0000\r"));
        QCOMPARE(lines.at(1002), QByteArray("A-7\r"));
        QCOMPARE(lines.at(1005), QByteArray("X_1\r"));
        QCOMPARE(w->DataList1Entries->pagesRead(), 3);
        finish();
    }

    // A saved bill among many is marked at its place in the list, scrolled
    // to, and only the pages on view are read.
    void saveMarksTheBillAmongManyBills()
    {
        SUITE_ODBC_ISOLATED();
        start(false, 1000);
        saveTestBill();
        QCOMPARE(prompts().messages().size(), 2);
        QCOMPARE(BillState.RecordCount, 1005);
        QCOMPARE(w->DataList1Entries->rowCount(), 1005);
        QCOMPARE(w->Label5->text(), QStringLiteral("All Bills (1005):"));
        QCOMPARE(w->Text5->text(), QStringLiteral("1005"));
        // "51040200052" follows "0999".
        QCOMPARE(w->DataList1->currentIndex().row(), 1000);
        QCOMPARE(w->Text4->text(), QStringLiteral("1001"));
        paintList();
        QVERIFY(w->DataList1->visualRect(w->DataList1->currentIndex()).intersects(w->DataList1->viewport()->rect()));
        QCOMPARE(w->DataList1Entries->idAt(1000), 1005);
        QCOMPARE(w->DataList1Entries->pagesRead(), 2);
        finish();
    }

    // A page that cannot be read is told once, with its error, and shows
    // empty entries; the list stays usable and the pages read stay.
    void failedPageIsToldOnce()
    {
        SUITE_ODBC_ISOLATED();
        start(false, 1000);
        w->ShowAll->click();
        prompts().clear();
        QVERIFY(QSqlQuery(billDatabase()).exec(QStringLiteral("ALTER TABLE Table1 RENAME TO Table2")));
        w->DataList1->scrollToBottom();
        paintList();
        paintList();
        QCOMPARE(w->DataList1Entries->textAt(1003), QString());
        QCOMPARE(w->DataList1Entries->idAt(1003), 0);
        QCoreApplication::processEvents();
        QCOMPARE(prompts().messages().size(), 1);
        const QStringList lines = prompts().last().text.split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(0), QString::number(BillQueryFailed));
        QVERIFY(!lines.at(1).isEmpty());
        // Another page that fails is not told again.
        QCOMPARE(w->DataList1Entries->textAt(300), QString());
        QCoreApplication::processEvents();
        QCOMPARE(prompts().messages().size(), 1);

        QVERIFY(QSqlQuery(billDatabase()).exec(QStringLiteral("ALTER TABLE Table2 RENAME TO Table1")));
        QCOMPARE(w->DataList1Entries->textAt(5), QStringLiteral("0005"));
        select(w->DataList1, 600);
        QCOMPARE(w->Text1[0]->text(), QStringLiteral("0600"));
        QCOMPARE(w->Text4->text(), QStringLiteral("601"));
        QCoreApplication::processEvents();
        QCOMPARE(prompts().messages().size(), 1);
        finish();
    }
};

QTEST_MAIN(TestBillBrowserWindow)
#include "tst_billbrowserwindow.moc"

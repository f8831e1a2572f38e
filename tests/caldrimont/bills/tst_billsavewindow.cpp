// Save Record of the bill window on a real SQLite-backed data source: the
// row with its bill month bound as a date and its ID from the database, the
// duplicate refused, Cancel, a bill of 2035, the disputed-bill text and the
// names and meters it refuses.

#include "caldrimont/bills/billdb.h"
#include "caldrimont/bills/windows/billlistmodel.h"
#include "caldrimont/bills/windows/electricbillwindow.h"
#include "shared/core/dates.h"
#include "shared/core/errors.h"
#include "shared/core/programfolder.h"
#include "shared/core/textfile.h"
#include "shared/ui/application.h"
#include "shared/ui/prompt.h"
#include "tests/caldrimont/bills/billconnectioncase.h"
#include "tests/caldrimont/bills/billsharedchecks.h"
#include "tests/caldrimont/bills/billsidecase.h"
#include "tests/support/odbcfixture.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <cmath>

using namespace caldrimont;
using suite::prompt::Answer;
using suite::prompt::Icon;
using suite::test::OdbcFixture;

namespace {

// The case's scripted answers, and another user's save of the same bill
// while this user's confirmation question stands open.
class SaveInBetween : public suite::prompt::ScriptedResponder {
public:
    // Runs at the first question that comes up; left empty, the class answers like a plain
    // ScriptedResponder.
    std::function<void()> atQuestion;
    Answer message(QWidget *parent, const suite::prompt::Message &m) override
    {
        // The action is taken out of the member before it runs, so a later question does not
        // repeat it. It runs before the answer is returned, which puts it between the save's
        // duplicate check and its INSERT.
        if (m.icon == Icon::Question && atQuestion)
            std::exchange(atQuestion, {})();
        return ScriptedResponder::message(parent, m);
    }
};

}  // namespace

// Each case calls start(), works on the window and ends with finish(). The members are declared in
// the order they depend on each other: when a failed check skips finish(), C++ destroys them in
// reverse, the window first and the server last.
class TestBillSaveWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<suite::test::PostgresServer> m_pg;
    std::unique_ptr<OdbcFixture> m_odbc;
    std::unique_ptr<suite::test::CaldrimontCase> m_case;
    std::unique_ptr<ElectricBill> w;

    // Valid between start() and finish() only, since it reads through m_case.
    suite::prompt::ScriptedResponder &prompts() { return m_case->responder(); }

    // The database open, the window loaded with the meter list, the clock at
    // 20 March 2004 and the example bill of March 2004 executed.
    // On PostgreSQL when `postgres`, on SQLite otherwise.
    void start(const QByteArray &meters = "M1\r\n315\r\nM2\r\n500\r\n", bool postgres = false)
    {
        // The data source has to be registered before OpenBillDatabase looks for it, so this part
        // comes first.
        m_odbc = std::make_unique<OdbcFixture>();
        if (postgres) {
            m_pg = std::make_unique<suite::test::PostgresServer>();
            QVERIFY2(m_pg->running(), qPrintable(m_pg->error()));
            QVERIFY2(m_pg->createBillDatabase(QStringLiteral("bills"), QStringLiteral("kavro"), QStringLiteral("pw-7")),
                     qPrintable(m_pg->error()));
            m_odbc->addPostgresDataSource(QStringLiteral("Brindacore"), m_pg->port(), QStringLiteral("bills"),
                                          QStringLiteral("kavro"), QStringLiteral("pw-7"));
        } else {
            m_odbc->addDataSource(QStringLiteral("Brindacore"), m_odbc->createDatabase(QStringLiteral("bills.db")));
        }
        m_case = suite::test::billSideWindowCase(true);
        // The window state and the record count are global to the program, not part of the window,
        // so they are put back before a new window reads them.
        billWindowState() = BillWindowState();
        BillState.RecordCount = 0;
        // Fixed before the window is made. Apart from march2035RoundTrip no case touches the year
        // box, yet the bill months they check lie in 2004.
        suite::clock::setFixed(QDateTime(QDate(2004, 3, 20), QTime(9, 0)));
        // Caught here so that a failed opening shows the description of the error in the test's
        // output.
        try {
            OpenBillDatabase();
        } catch (const suite::RuntimeError &e) {
            QFAIL(qPrintable(e.description()));
        }
        // The file lists a meter ID and its transformer's kVA on alternate lines, so M1 has 315
        // kVA. It must be in place before LoadMeterList runs.
        m_case->folder().write(QStringLiteral("Mtr_Ids.txt"), meters);
        FillMonthNames();
        w = std::make_unique<ElectricBill>();
        LoadMeterList();
        w->show();
        w->Combo1->setCurrentIndex(2);  // March
        execute();
    }
    // Presses Execute, which must enable Save Record, then clears the recorded messages so that a
    // case counts from its own save onwards. The cases queue their answers after this call.
    void execute()
    {
        w->CheckData->click();
        QVERIFY(w->AddDatabase->isEnabled());
        prompts().clear();
    }
    // The order matters: the window goes while the connection is still open, the connection is
    // closed before its data source is removed, and the server goes after all that use it. The
    // fixed date is taken back last so that it does not reach another case.
    void finish()
    {
        w.reset();
        suite::test::closeBillDatabase();
        m_case.reset();
        m_odbc.reset();
        m_pg.reset();
        suite::clock::setFixed(QDateTime());
    }
    // Counts the table itself, apart from the program's own counter. A query that fails gives -1,
    // which no case expects, so it can not pass for an empty table.
    int rows()
    {
        QSqlQuery q(billDatabase());
        if (!q.exec(QStringLiteral("Select count(*) from Table1")) || !q.next())
            return -1;
        return q.value(0).toInt();
    }
    // Builds the path and makes no folder; saveAsTextFileLater relies on the folder being absent
    // at first.
    QString disputedPath(const QString &name) const
    {
        return QDir(suite::folders::inProgramFolder(QLatin1String(DisputedBillsFolder))).filePath(name);
    }

    // Save, then the same meter and month again.
    void saveAndDuplicate()
    {
        // With this call a save shows two messages, the question and the notice. Without it a
        // third one asks about the disputed bill, as in disputedBillText.
        w->Label14_Click();  // "OK": no disputed-bill question
        prompts().answer(Answer::Ok);
        w->AddDatabase->click();
        QCOMPARE(prompts().messages().size(), 2);
        QCOMPARE(prompts().messages().at(0).icon, Icon::Question);
        QCOMPARE(prompts().last().text,
                 QStringLiteral("Currently Executed Results of Energy Bill appended to the Database.\r\n"
                                "Now, the Bill list will be updated and First Record of the List\r\n"
                                "will be displayed on the screen."));
        QVERIFY(!w->AddDatabase->isEnabled());
        // The counter started at 0 in start(), and the window's label must follow it.
        QCOMPARE(BillState.RecordCount, 1);
        QCOMPARE(w->Label9->text(), QStringLiteral("1"));
        // Short month name, year and meter ID; with ".txt" added it becomes the name of the
        // disputed-bill text.
        QCOMPARE(w->DisputedBillName, QStringLiteral("Mar_2004 M1"));

        QSqlQuery q(billDatabase());
        // The checks below go by the position in this list: 0 is ID, 4 is Tot_Bill and 11 is PF.
        QVERIFY(q.exec(QStringLiteral("Select ID, BillCycle, MeterNo, Int_chg_Dom, Tot_Bill, Trans_kVA, "
                                      "Trans_Loading, kVAr_pres, kVAr_Ideal, BillNumber, PymtDate, PF from Table1")));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 1);
        // The month is stored as its first day, whatever the day on the clock, here the 20th. The
        // duplicate check compares this date.
        QCOMPARE(q.value(1).toDate(), QDate(2004, 3, 1));
        QCOMPARE(q.value(2).toString(), QStringLiteral("M1"));
        QVERIFY(q.value(3).isNull());
        QCOMPARE(q.value(4).toDouble(), 90009.0);
        // Taken from the meter list, where 315 stands below M1.
        QCOMPARE(q.value(5).toDouble(), 315.0);
        // 26490 x 100 / (789.02 x 0.61 x 315) = 17.47 -> 17.5; sqrt(350² - 214²) = 276.95 -> 277;
        // 214 x sqrt(1 - 0.96²) / 0.96 = 214 x 0.28 / 0.96 = 62.42 -> 62.
        QCOMPARE(q.value(6).toDouble(), 17.5);
        QCOMPARE(q.value(7).toDouble(), 277.0);
        QCOMPARE(q.value(8).toDouble(), 62.0);
        QCOMPARE(q.value(9).toString(), QStringLiteral("51040200050"));
        QCOMPARE(q.value(10).toString(), QStringLiteral("Before due Date"));
        QCOMPARE(q.value(11).toDouble(), 0.61);
        QVERIFY(!q.next());

        // The same meter and month again: the duplicate message, nothing written.
        execute();
        // The save had disabled the button, so execute() had to enable it again. No answer is
        // queued: the check refuses the bill before the question is reached.
        w->AddDatabase->click();
        QCOMPARE(prompts().messageTexts(),
                 QStringList{"The Record for the Bill Cycle 01/03/04 of Meter ID M1\r\n"
                             "already exists in the database. Record can't be saved in the database.\r\n"
                             "Try to save as a separate text file using File menu, if necessary."});
        QCOMPARE(prompts().last().icon, Icon::Critical);
        // A duplicate leaves the button enabled, unlike the fatal errors in
        // refusedBeforeTheInsert, which wait for another Execute.
        QVERIFY(w->AddDatabase->isEnabled());
        QCOMPARE(rows(), 1);
        // The search list shows the columns as the schema spells them.
        QCOMPARE(billFieldNames().mid(0, 3), (QStringList{"MeterNo", "BillCycle", "BillNumber"}));
        QCOMPARE(billFieldNames().last(), QStringLiteral("kVAr_Ideal"));
    }

private slots:
    // Done once before any window is made, so that the fonts are settled when the first one is
    // built.
    void initTestCase() { suite::installFontSubstitutions(); }

    void saveStoresTheRow()
    {
        // Has to be the first statement. The parent process runs the case again in a child process
        // and returns here; what follows happens in the child, with data sources of its own.
        SUITE_ODBC_ISOLATED();
        start();
        saveAndDuplicate();
        finish();
    }

    // The same save on PostgreSQL through psqlODBC, on a server of the test's own.
    void saveOnPostgres()
    {
        SUITE_ODBC_ISOLATED();
        start("M1\r\n315\r\nM2\r\n500\r\n", true);
        // A failed check inside start() leaves start() alone and not the case. Going on would use
        // a window that may not have been made.
        if (QTest::currentTestFailed())
            return;
        saveAndDuplicate();
        finish();
    }

    // Another user saves March 2004 of M1 after this save's check, while its
    // question stands open: the database refuses the second bill, the save
    // tells it as the check does and stores nothing; the counter, the list
    // and the bill's name stay.
    void saveMeetsTheKey_data()
    {
        QTest::addColumn<bool>("postgres");
        QTest::newRow("SQLite") << false;
        QTest::newRow("PostgreSQL") << true;
    }
    // Follows one save through the gap between its check and its INSERT: the check finds nothing,
    // the question opens, the other user's row goes in, and then the key of the table refuses this
    // one.
    void saveMeetsTheKey()
    {
        SUITE_ODBC_ISOLATED();
        QFETCH(bool, postgres);
        start("M1\r\n315\r\nM2\r\n500\r\n", postgres);
        if (QTest::currentTestFailed())
            return;
        w->Label14_Click();
        // Taken after Label14_Click, which may change the labels, and before the save, so that a
        // difference can come from the save alone.
        const QString labelBefore = w->Label5->text();
        const int listBefore = w->DataList1Entries->rowCount();
        // Made after start(), so it takes over the prompts from the case's own responder. Answers
        // and messages are therefore handled through it and not through prompts().
        SaveInBetween between;
        between.atQuestion = [] {
            // A connection under its own name, so the row comes from a second user and not from
            // the window's connection.
            QSqlDatabase other = suite::test::otherUser(QStringLiteral("other user"));
            QSqlQuery q(other);
            // Fills the two columns of the key, meter and month, and a bill number that tells
            // later whose row is in the table.
            q.prepare(QStringLiteral("INSERT INTO Table1 (MeterNo, BillCycle, BillNumber) VALUES (?, ?, ?)"));
            q.addBindValue(QStringLiteral("M1"));
            q.addBindValue(QDate(2004, 3, 1));
            q.addBindValue(QStringLiteral("B-other"));
            // A QVERIFY here would leave only the lambda. If the insert fails, the window's bill
            // is stored instead and the check for "B-other" below fails.
            if (!q.exec())
                qWarning("%s", qPrintable(q.lastError().text()));
        };
        between.answer(Answer::Ok);
        w->AddDatabase->click();
        // Possible here because the connection and query objects of the lambda are gone; Qt warns
        // when a connection is removed while still in use.
        QSqlDatabase::removeDatabase(QStringLiteral("other user"));
        // Question and refusal make two messages. A duplicate found by the check beforehand gives
        // one, without the question.
        QCOMPARE(between.messages().size(), 2);
        QCOMPARE(between.messages().at(0).icon, Icon::Question);
        QCOMPARE(between.last().text,
                 QStringLiteral("The Record for the Bill Cycle 01/03/04 of Meter ID M1\r\n"
                                "already exists in the database. Record can't be saved in the database.\r\n"
                                "Try to save as a separate text file using File menu, if necessary."));
        QCOMPARE(between.last().icon, Icon::Critical);
        QCOMPARE(rows(), 1);
        QSqlQuery q(billDatabase());
        QVERIFY(q.exec(QStringLiteral("Select BillNumber from Table1")) && q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("B-other"));
        // Stays 0 although the table now holds one row: that row is the other user's, and a
        // refused save does not count it.
        QCOMPARE(BillState.RecordCount, 0);
        QCOMPARE(w->Label9->text(), QStringLiteral("0"));
        QCOMPARE(w->Label5->text(), labelBefore);
        QCOMPARE(w->DataList1Entries->rowCount(), listBefore);
        QVERIFY(w->DisputedBillName.isEmpty());
        QVERIFY(w->AddDatabase->isEnabled());
        finish();
    }

    // The boxes of text columns hold no more than their columns; a meter ID
    // from the meter list that is longer is refused at saving, before any
    // question, with a message naming it.
    void textsLongerThanTheirColumns()
    {
        SUITE_ODBC_ISOLATED();
        // One character more than the column holds: 51 against 50, the two numbers in the message
        // below.
        const QByteArray longMeter(BillTextWidth + 1, 'M');
        start(longMeter + "\r\n315\r\nM2\r\n500\r\n");
        QCOMPARE(w->Combo4->currentText(), QString::fromLatin1(longMeter));
        // Sixty characters are typed and fifty remain. The old text is put back afterwards so that
        // the meter ID is the one thing left to refuse.
        for (QLineEdit *box : {w->Text1[0], w->Text1[1], w->Text2}) {
            const QString typed = box->text();
            box->selectAll();
            QTest::keyClicks(box, QString(60, QLatin1Char('7')));
            QCOMPARE(box->text(), QString(BillTextWidth, QLatin1Char('7')));
            box->setText(typed);
        }
        // Typing in the boxes has taken Save Record away, so the bill must be executed again
        // before it can be saved.
        execute();
        prompts().answer(Answer::Ok);
        w->AddDatabase->click();
        QCOMPARE(prompts().messageTexts(),
                 QStringList{"Meter ID holds 51 characters; the database keeps at most 50.\r\n"
                             "Record not saved. Shorten it and save again."});
        QCOMPARE(prompts().last().icon, Icon::Critical);
        QCOMPARE(rows(), 0);
        QCOMPARE(BillState.RecordCount, 0);
        QVERIFY(w->AddDatabase->isEnabled());
        finish();
    }

    // A duplicate check that cannot run stops the save before it asks anything.
    void duplicateCheckFails()
    {
        SUITE_ODBC_ISOLATED();
        start();
        // The table goes after the window has loaded from it, so the first statement to fail is
        // the save's duplicate check.
        QSqlQuery(billDatabase()).exec(QStringLiteral("DROP TABLE Table1"));
        w->AddDatabase->click();
        QCOMPARE(prompts().messageTexts(), QStringList{"Error in Duplicate Section"});
        QCOMPARE(prompts().last().icon, Icon::Critical);
        QVERIFY(w->AddDatabase->isEnabled());
        finish();
    }

    void cancelWritesNothing()
    {
        SUITE_ODBC_ISOLATED();
        start();
        prompts().answer(Answer::Cancel);
        w->AddDatabase->click();
        // One message, the question itself: after Cancel there is neither a notice nor an error.
        QCOMPARE(prompts().messages().size(), 1);
        QCOMPARE(rows(), 0);
        QCOMPARE(BillState.RecordCount, 0);
        // The bill was not changed, so it can be saved without another Execute.
        QVERIFY(w->AddDatabase->isEnabled());
        finish();
    }

    // A bill month bound as a date is found again whatever its year.
    void march2035RoundTrip()
    {
        SUITE_ODBC_ISOLATED();
        start();
        // The position in the year list is the year less the first one listed.
        w->Combo2->setCurrentIndex(2035 - FirstBillYear);
        execute();
        w->Label14_Click();
        prompts().answer(Answer::Ok);
        w->AddDatabase->click();
        // The messages show the year as two digits, 35, which could mean either century. The pair
        // of checks shows that the stored date keeps all four digits.
        QVERIFY(billExists(billDatabase(), QStringLiteral("M1"), QDate(2035, 3, 1)));
        QVERIFY(!billExists(billDatabase(), QStringLiteral("M1"), QDate(1935, 3, 1)));
        QSqlQuery q(billDatabase());
        QVERIFY(q.exec(QStringLiteral("Select BillCycle from Table1")) && q.next());
        QCOMPARE(q.value(0).toDate(), QDate(2035, 3, 1));
        // The second save of the same month must be refused, which shows that the window's own
        // check also finds a bill of 2035.
        execute();
        w->AddDatabase->click();
        QVERIFY(prompts().last().text.startsWith(QStringLiteral("The Record for the Bill Cycle 01/03/35 of Meter ID M1")));
        finish();
    }

    // The three answers go to the save question, the notice that the bill was stored and the
    // question about the disputed bill. Yes to the last one writes the text at once.
    void disputedBillText()
    {
        SUITE_ODBC_ISOLATED();
        start();
        prompts().answer(Answer::Ok).answer(Answer::Ok).answer(Answer::Yes);
        w->AddDatabase->click();
        QCOMPARE(prompts().last().text, QStringLiteral("File Saved successfully in the 'Disputed Bills' directory."));
        // The name is dropped once the text is written. That is why the menu, used again below,
        // asks for a new Execute and save.
        QVERIFY(w->DisputedBillName.isEmpty());
        // Read as bytes first so that the line ends can be counted as they stand in the file; the
        // decoding then turns the single byte of the plus-minus sign back into its character.
        const QByteArray bytes = suite::readWholeFile(disputedPath(QStringLiteral("Mar_2004 M1.txt")));
        const QStringList lines = suite::splitLines(suite::fromWindows1252(bytes));
        // As many line ends as lines: the last one, at index 47, is closed by a CR LF too.
        QCOMPARE(bytes.count("\r\n"), 48);
        QCOMPARE(lines.at(0), QStringLiteral("BILL DETAILS OF BILL CYCLE MARCH, 2004"));
        QCOMPARE(lines.at(3), QStringLiteral("Bill Cycle: March, 2004"));
        QCOMPARE(lines.at(5), QStringLiteral("Bill No.: 51040200050\t\t\t\tDue Date: 27/03/2004"));
        QCOMPARE(lines.at(21), QStringLiteral("Penalty for Load Factor  (\u00b1): 2403.00"));
        QCOMPARE(lines.at(38), QStringLiteral("TOTAL: 90009.00"));
        // The same 17.5 and 62 that saveAndDuplicate finds in the row, so the text and the table
        // agree.
        QCOMPARE(lines.at(42), QStringLiteral("Transformer Loading (Percentage): 17.5"));
        QCOMPARE(lines.at(43), QStringLiteral("Transformer Capacity in kVA: 315"));
        QCOMPARE(lines.at(45), QStringLiteral("Reactive Power at 0.96 pf in kVAr: 62"));
        QCOMPARE(lines.at(47), QStringLiteral("Generated by Kavro 7.07"));

        // A second use of the menu after the text was written.
        prompts().clear();
        w->SaveText_Click();
        QCOMPARE(prompts().messageTexts(), QStringList{"Execute & Save Record before Saving in Text format."});
        finish();
    }

    // Answered No, the menu writes the same text later, until the bill on view changes.
    void saveAsTextFileLater()
    {
        SUITE_ODBC_ISOLATED();
        start();
        prompts().answer(Answer::Ok).answer(Answer::Ok).answer(Answer::No);
        w->AddDatabase->click();
        // The menu does not make the folder: the missing path is told and the name kept.
        prompts().clear();
        w->SaveText_Click();
        QVERIFY(prompts().last().text.startsWith(QStringLiteral("ERROR, File could not be saved.\r\n76\r\n")));
        // Keeping the name after a failure lets the same menu entry succeed below as soon as the
        // folder exists.
        QCOMPARE(w->DisputedBillName, QStringLiteral("Mar_2004 M1"));
        QVERIFY(QDir().mkpath(suite::folders::inProgramFolder(QLatin1String(DisputedBillsFolder))));
        w->SaveText_Click();
        QVERIFY(QFile::exists(disputedPath(QStringLiteral("Mar_2004 M1.txt"))));

        // Another bill executed after a save: its figures get no dispute name.
        w->Combo1->setCurrentIndex(3);
        // April is a new month for M1, so this save does not meet the duplicate check.
        execute();
        prompts().answer(Answer::Ok).answer(Answer::Ok).answer(Answer::No);
        w->AddDatabase->click();
        QCOMPARE(w->DisputedBillName, QStringLiteral("Apr_2004 M1"));
        // Puts other figures on view after the save. The menu must then refuse, or they would be
        // written under the name of the April bill.
        w->TestValues_Click();
        prompts().clear();
        w->SaveText_Click();
        QCOMPARE(prompts().messageTexts(), QStringList{"Execute & Save Record before Saving in Text format."});
        QVERIFY(!QFile::exists(disputedPath(QStringLiteral("Apr_2004 M1.txt"))));
        finish();
    }

    // The meter ID becomes part of the file's name, so a separator in it would turn the name into
    // a path to another folder.
    void refusedDisputeNames_data()
    {
        QTest::addColumn<QByteArray>("meter");
        QTest::newRow("up the tree") << QByteArray("../x");
        QTest::newRow("a separator") << QByteArray("a/b");
    }
    void refusedDisputeNames()
    {
        SUITE_ODBC_ISOLATED();
        QFETCH(QByteArray, meter);
        start(meter + "\r\n315\r\n");
        prompts().answer(Answer::Ok).answer(Answer::Ok).answer(Answer::Yes);
        w->AddDatabase->click();
        // The bill is stored before the text is tried, so refusing the name does not undo the
        // save.
        QCOMPARE(rows(), 1);
        const QString text = prompts().last().text;
        QVERIFY2(text.startsWith(QStringLiteral("ERROR, File could not be saved.\r\n52")), qPrintable(text));
        QVERIFY(!w->DisputedBillName.isEmpty());
        const QDir folder(suite::folders::inProgramFolder(QLatin1String(DisputedBillsFolder)));
        // An absent folder gives an empty list as well, so this holds whether or not the folder
        // was made.
        QVERIFY(folder.entryList(QDir::Files | QDir::Hidden).isEmpty());
        QVERIFY(QDir(m_case->folder().path()).entryList({QStringLiteral("*.txt")}, QDir::Files).contains(
                    QStringLiteral("Mtr_Ids.txt")));
        // The meter list is the one text file in the program folder, so no disputed-bill text has
        // landed beside it.
        QCOMPARE(QDir(m_case->folder().path()).entryList({QStringLiteral("*.txt")}, QDir::Files).size(), 1);
        finish();
    }

    // No meter listed, or an impossible bill: refused before the INSERT, nothing written.
    void refusedBeforeTheInsert_data()
    {
        // A box of -1 leaves the example bill as it is; the ideal power factor is set in each row,
        // 0.96 being the ordinary value.
        QTest::addColumn<QByteArray>("meters");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("idealPf");
        QTest::addColumn<QString>("first");
        QTest::newRow("no meter") << QByteArray() << -1 << QString() << 0.96
                                  << "Fatal Error (9), Record not saved, check Transformer kVA";
        // The transformer's loading is divided by its kVA, so a capacity of 0 leaves nothing to
        // divide by.
        QTest::newRow("0 kVA meter") << QByteArray("M1\r\n0\r\n") << -1 << QString() << 0.96
                                     << "Fatal Error (11), Record not saved, check Transformer kVA";
        // The present kVAr is the root of kVA² - kW². With 200 kVA against 214 kW that is 40000 -
        // 45796 = -5796, which has no real root.
        QTest::newRow("kVA below kW") << QByteArray("M1\r\n315\r\n") << 12 << "200" << 0.96
                                      << "Fatal Error (5), Record not saved, check Transformer kVA";
        // The ideal kVAr is kW x sqrt(1 - PF²) / PF, so a factor of 0 would divide by zero.
        QTest::newRow("ideal PF 0") << QByteArray("M1\r\n315\r\n") << -1 << QString() << 0.0
                                    << "Fatal Error (5), Record not saved, check Transformer kVA";
        // Above 1 the root fails instead: 1 - 1.2² = -0.44.
        QTest::newRow("ideal PF above 1") << QByteArray("M1\r\n315\r\n") << -1 << QString() << 1.2
                                          << "Fatal Error (5), Record not saved, check Transformer kVA";
    }
    void refusedBeforeTheInsert()
    {
        SUITE_ODBC_ISOLATED();
        QFETCH(QByteArray, meters);
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(double, idealPf);
        QFETCH(QString, first);
        start(meters);
        if (box >= 0) {
            w->Text1[size_t(box)]->setText(text);
            execute();
        }
        // Set after the last Execute, with Save Record already enabled, so it is the save that has
        // to notice the value.
        BillState.IdealPF = idealPf;
        prompts().answer(Answer::Ok);
        w->AddDatabase->click();
        QVERIFY(!prompts().records().isEmpty());
        // Compares the first line alone; the error's own description follows after the line break.
        QVERIFY2(prompts().last().text.startsWith(first + QStringLiteral("\r\n")), qPrintable(prompts().last().text));
        QCOMPARE(prompts().last().icon, Icon::Critical);
        QCOMPARE(rows(), 0);
        QCOMPARE(BillState.RecordCount, 0);
        // Confirmed once, the save waits for the next Execute.
        QVERIFY(!w->AddDatabase->isEnabled());
        finish();
    }

    // What Save Record writes is what the Execute that enabled it checked:
    // a box typed over after Execute takes Save Record and the sheet away
    // until the next Execute; a box that holds no finite number stops the
    // save, naming the box, before anything reaches the database; "-0" and
    // a number below the smallest normal double are stored as 0, on both
    // engines alike.
    void onlyFiniteNumbersAreStored_data()
    {
        QTest::addColumn<bool>("postgres");
        QTest::addColumn<QString>("when");  // typed "before" or "after" Execute, or in "write" mode
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("refusal");  // the last message; empty when the row is stored
        const QString fatal = QStringLiteral("Fatal Error (%1), Record not saved, check Transformer kVA\r\n");
        // Builds the whole message from the error number and the caption of the box, so each row
        // below names just the caption.
        const auto overflow = [&](const char *caption) {
            return fatal.arg(6) + QStringLiteral("Overflow: %1 holds a number too large to store.").arg(QLatin1String(caption));
        };
        const auto mismatch = [&](const char *caption) {
            return fatal.arg(13) + QStringLiteral("Type mismatch: %1 holds no number.").arg(QLatin1String(caption));
        };
        // Each engine gets the same rows, since the two could treat such numbers differently if
        // one reached them.
        for (const bool postgres : {false, true}) {
            const char *engine = postgres ? "PostgreSQL" : "SQLite";
            const auto row = [&](const char *when, int box, const char *text, const QString &refusal) {
                QTest::addRow("%s, %s %s in box %d", engine, when, text, box)
                    << postgres << QString::fromLatin1(when) << box << QString::fromLatin1(text) << refusal;
            };
            // The largest double is about 1.8e308, so 1e309 does not fit. Box 14 passes Execute
            // with it, and the refusal comes from the save.
            row("before", 14, "1e309", overflow("Rebate Hours"));
            row("before", 14, "nan", mismatch("Rebate Hours"));
            // Typed as a word, infinity counts as no number and not as one too large, so the error
            // is 13 and not 6.
            row("before", 14, "inf", mismatch("Rebate Hours"));
            row("before", 14, "-0", QString());
            row("before", 14, "1e-320", QString());
            // A box that Execute checks: the check itself stops at a number too large.
            row("before", 8, "1e309", QStringLiteral("6\r\nOverflow"));
            // In write mode the box changes without an Execute afterwards, so the save has to
            // check the value itself.
            row("write", 5, "1e309", overflow("Voltage"));
            row("write", 5, "nan", mismatch("Voltage"));
            row("write", 5, "-inf", mismatch("Voltage"));
            row("write", 5, "-0", QString());
            // One engine is enough here: these cases end before anything is written, so the server
            // would play no part.
            if (!postgres)
                for (const char *text : {"1e309", "nan", "inf", "-0", "1e-320"})
                    row("after", 14, text, QString());
        }
    }
    void onlyFiniteNumbersAreStored()
    {
        SUITE_ODBC_ISOLATED();
        QFETCH(bool, postgres);
        QFETCH(QString, when);
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(QString, refusal);
        start("M1\r\n315\r\nM2\r\n500\r\n", postgres);
        if (QTest::currentTestFailed())
            return;
        w->Label14_Click();  // "OK": no disputed-bill question
        QLineEdit *typed = w->Text1[size_t(box)];
        // Types with key strokes, as a user does; setText would not emit textEdited and would pass
        // over a validator. The comparison shows that the box took every character, also of "nan".
        const auto type = [&] {
            typed->selectAll();
            QTest::keyClicks(typed, text);
            QCOMPARE(typed->text(), text);
        };
        if (when == QLatin1String("after")) {
            // The sheet is opened first so that its disappearance after typing can be seen.
            w->ShowCalc->trigger();
            QVERIFY(w->Text7->isVisible());
            type();
            QVERIFY(!w->AddDatabase->isEnabled());
            QVERIFY(!w->ShowCalc->isEnabled());
            QVERIFY(!w->Text7->isVisible());
            // A click on a disabled button does nothing, so there is neither a message nor a row.
            w->AddDatabase->click();
            QVERIFY(prompts().records().isEmpty());
            QCOMPARE(rows(), 0);
            // The next Execute takes the box as it stands.
            w->CheckData->click();
            QVERIFY(w->AddDatabase->isEnabled());
            QVERIFY(w->ShowCalc->isEnabled());
            finish();
            return;
        }
        if (when == QLatin1String("write")) {
            // The first trigger starts write mode and the second ends it. Execute is not pressed
            // in between, so Save Record is still enabled from start().
            w->WriteRecord->trigger();
            type();
            w->WriteRecord->trigger();
        } else {
            type();
            // Not execute(), which demands that Save Record is enabled and clears the messages.
            // For box 8 Execute itself refuses, and its message is the one checked below.
            w->CheckData->click();
        }
        prompts().answer(Answer::Ok);
        w->AddDatabase->click();
        if (!refusal.isEmpty()) {
            QVERIFY(!prompts().records().isEmpty());
            // For box 8 the button was already disabled and the click did nothing, so the last
            // message is the one from Execute.
            QCOMPARE(prompts().last().text, refusal);
            QCOMPARE(rows(), 0);
            QCOMPARE(BillState.RecordCount, 0);
            QVERIFY(!w->AddDatabase->isEnabled());
            finish();
            return;
        }
        QCOMPARE(prompts().last().text.section(QStringLiteral("\r\n"), 0, 0),
                 QStringLiteral("Currently Executed Results of Energy Bill appended to the Database."));
        QString column;
        // Finds the column through the program's own table of boxes. If the box had none, the name
        // would stay empty and the query below would fail.
        for (const auto &[name, n] : billRecordBoxColumns())
            if (n == box)
                column = name;
        QSqlQuery q(billDatabase());
        QVERIFY(q.exec(QStringLiteral("Select ") + column + QStringLiteral(", Tot_Bill from Table1")) && q.next());
        const double stored = q.value(0).toDouble();
        QCOMPARE(stored, 0.0);
        // -0.0 compares equal to 0.0, so the check above lets it through; the sign bit tells them
        // apart.
        QVERIFY2(!std::signbit(stored), qPrintable(q.value(0).toString()));
        // The total shows that the rest of the bill was stored unchanged beside the zero.
        QCOMPARE(q.value(1).toDouble(), 90009.0);
        finish();
    }
};

QTEST_MAIN(TestBillSaveWindow)
#include "tst_billsavewindow.moc"

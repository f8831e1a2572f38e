/*
 * Checks the session log viewer by putting a log into a program folder, calling ShowSessionLog
 * with a variant and reading back the window's grid, its labels and SessionTotalSeconds. The order
 * matters: first the folder and its log, then a ScriptedResponder that records the prompts, then
 * the call, since the log is loaded inside it. The variant sets the log's file name, the caption
 * and the word for days. The viewer is reached through sessionWindow(), so cleanup unloads it to
 * keep one test's rows out of the next.
 */
#include "shared/core/errors.h"
#include "shared/core/textfile.h"
#include "shared/core/usagelog.h"
#include "shared/dialogs/session.h"
#include "shared/grid/flexgrid.h"
#include "shared/ui/accessibility.h"
#include "shared/ui/application.h"
#include "shared/ui/prompt.h"
#include "tests/support/testfolder.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTest>

using namespace suite::dialogs;
using suite::prompt::ScriptedResponder;
using suite::test::ProgramFolderFixture;

class TestSession : public QObject {
    Q_OBJECT

    void closeViewer()
    {
        // Some tests open no viewer, such as totalTime, so null is accepted here. Sending the
        // DeferredDelete events carries out the deletion that close() leaves posted, and only then
        // can the check below find no window.
        if (Session *w = sessionWindow()) {
            w->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QVERIFY(!sessionWindow());
    }

private slots:
    void initTestCase()
    {
        suite::installFontSubstitutions();
        suite::access::install();
    }
    void cleanup() { closeViewer(); }

    void totalTime_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("dayWord");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty log") << 0 << "day(s):" << "Total duration: 0day(s):00h:00m:00s (0 seconds)";
        // 3599 = 59 * 60 + 59 stops one second short of the hour, so the hours stay at 00.
        QTest::newRow("hour less a second") << 3599 << "day(s):"
                                            << "Total duration: 0day(s):00h:59m:59s (3599 seconds)";
        QTest::newRow("one day") << 86400 << "day(s):" << "Total duration: 1day(s):00h:00m:00s (86400 seconds)";
        // 90061 = 86400 + 3600 + 60 + 1 puts a 1 in each of the four parts. Hours, minutes and
        // seconds are padded to two digits, the days are not.
        QTest::newRow("1d 1h 1m 1s") << 90061 << "day(s):"
                                     << "Total duration: 1day(s):01h:01m:01s (90061 seconds)";
        // The day word follows the number directly and brings its own colon, so it can change
        // without touching the rest of the text.
        QTest::newRow("Wendrift") << 90061 << "days:" << "Total duration: 1days:01h:01m:01s (90061 seconds)";
    }
    void totalTime()
    {
        QFETCH(int, seconds);
        QFETCH(QString, dayWord);
        QFETCH(QString, text);
        QCOMPARE(totalTimeText(seconds, dayWord), text);
    }

    // A screen reader announces the viewer as a window under its caption,
    // not as a filler.
    void announcedAsWindow_data()
    {
        QTest::addColumn<int>("program");
        QTest::newRow("Caldrimont") << 0;
        QTest::newRow("Pelltrax") << 1;
        QTest::newRow("Wendrift") << 2;
    }
    void announcedAsWindow()
    {
        QFETCH(int, program);
        const SessionVariant variant =
            program == 0 ? caldrimontSession() : program == 1 ? pelltraxSession() : wendriftSession();
        ProgramFolderFixture folder;
        // One fixture is copied under the name the variant reads, so the three cases differ only
        // in their variant.
        folder.copyFixture("mainwindow/popul_1to3.ppl", variant.logFileName);
        ScriptedResponder prompts;
        ShowSessionLog(variant);
        Session *w = sessionWindow();
        QVERIFY(w && w->isVisible());
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
        QVERIFY(a);
        QCOMPARE(a->role(), QAccessible::Window);
        QCOMPARE(a->text(QAccessible::Name), variant.caption);
        QVERIFY(!variant.caption.isEmpty());
        // Its grid is read as a table of the sessions, not by its object name.
        QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(w->MSFlexGrid1);
        QVERIFY(grid);
        QCOMPARE(grid->role(), QAccessible::Table);
        QCOMPARE(grid->text(QAccessible::Name), QStringLiteral("Sessions"));
    }

    void fixtureIsTheWritersFormat()
    {
        // The fixtures hold what EndProgram writes.
        const QByteArray bytes = suite::test::fixture("mainwindow/popul_1to3.ppl");
        const QDateTime start(QDate(2026, 3, 2), QTime(9, 15));
        // Takes the first line with its LF. recordLine returns no line end, so CR LF is added
        // before comparing; 09:15 plus 1800 s gives an end of 09:45. A fixture without an LF makes
        // indexOf -1, hence an empty left side and a failure.
        SUITE_COMPARE_BYTES(bytes.left(bytes.indexOf('\n') + 1),
                            (suite::usagelog::recordLine(1, start, start.addSecs(1800)) + "\r\n").toLatin1());
    }

    void threeRecordsNewestFirst()
    {
        ProgramFolderFixture folder;
        folder.copyFixture("mainwindow/popul_1to3.ppl", "Popul.ppl");
        ScriptedResponder prompts;
        ShowSessionLog(caldrimontSession());
        QVERIFY(prompts.records().isEmpty());
        Session *w = sessionWindow();
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Kavro Software Popularity Count"));
        QCOMPARE(w->Label1->text(), QStringLiteral("Logged Sessions of Kavro Software"));
        suite::FlexGrid *g = w->MSFlexGrid1;
        // Two heading rows, three records and one blank row at the end make 6.
        QCOMPARE(g->rows(), 6);
        QCOMPARE(g->textMatrix(0, 0), QStringLiteral("Session"));
        QCOMPARE(g->textMatrix(0, 3), QStringLiteral("Session Length"));
        QCOMPARE(g->textMatrix(1, 1), QStringLiteral("Date & Time"));
        QCOMPARE(g->textMatrix(1, 3), QStringLiteral("Seconds"));
        QCOMPARE(g->textMatrix(2, 0), QStringLiteral("3"));
        QCOMPARE(g->textMatrix(3, 0), QStringLiteral("2"));
        QCOMPARE(g->textMatrix(4, 0), QStringLiteral("1"));
        QCOMPARE(g->textMatrix(5, 0), QString());
        QCOMPARE(g->textMatrix(2, 1), QStringLiteral("04/03/26 09:15:00"));
        QCOMPARE(g->textMatrix(2, 2), QStringLiteral("05/03/26 09:15:00"));
        QCOMPARE(g->textMatrix(2, 3), QStringLiteral("86400"));
        QCOMPARE(g->textMatrix(4, 3), QStringLiteral("1800"));
        // After loading, the newest record is selected from column 1 to column 3, and Label2 shows
        // that row's four cells joined by five blanks.
        QCOMPARE(g->row(), 2);
        QCOMPARE(g->col(), 1);
        QCOMPARE(g->rowSel(), 2);
        QCOMPARE(g->colSel(), 3);
        QCOMPARE(w->Label2->text(), QStringLiteral("3     04/03/26 09:15:00     05/03/26 09:15:00     86400"));
        // 1800 + 3599 + 86400 = 91799 s. Taking off one day leaves 5399 s, which is 1 h, 29 min
        // and 59 s, as Label3 shows.
        QCOMPARE(SessionTotalSeconds, 1800 + 3599 + 86400);
        QCOMPARE(w->Label3->text(), QStringLiteral("Total duration: 1day(s):01h:29m:59s (91799 seconds)"));
        QVERIFY(w->Label3->alignment() & Qt::AlignHCenter);
        // Columns are at least as wide as the sizing texts in the main
        // window's font, and hold their headings.
        const QFont f = caldrimontSession().widthFont;
        // Two fonts are involved: the sizing texts are measured in the variant's widthFont, the
        // heading in the grid's own font.
        QVERIFY(g->colWidth(0) >= suite::FlexGrid::textWidthTwips("ZZZZ", f));
        QVERIFY(g->colWidth(1) >= suite::FlexGrid::textWidthTwips("ZZZZZZZZZI", f));
        QVERIFY(g->colWidth(3) > suite::FlexGrid::textWidthTwips("Session Length", g->font()));

        // A click shows that row and selects it to column 3.
        const QRect cell = g->cellRect(4, 2);
        QVERIFY(!cell.isEmpty());
        // Row 4 holds record 1. The six characters compared below are its number and the five
        // blanks before the date. The active cell goes to the clicked column 2 while colSel goes
        // to 3.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(w->Label2->text().left(6), QStringLiteral("1     "));
        QCOMPARE(g->row(), 4);
        QCOMPARE(g->col(), 2);
        QCOMPARE(g->colSel(), 3);
    }

    // Empty lines between the records show no row: the viewer lists the
    // records around them as they were written.
    void emptyLinesBetweenRecords()
    {
        ProgramFolderFixture folder;
        // Splitting at LF leaves the CR on the lines, so the inserted ones carry a CR too. After
        // the first insert record 2 stands at index 2, so inserting at index 3 puts the second
        // blank line between records 2 and 3.
        QList<QByteArray> lines = suite::test::fixture("mainwindow/popul_1to3.ppl").split('\n');
        lines.insert(1, "\r");
        lines.insert(3, "   \r");
        folder.write("Popul.ppl", lines.join('\n'));
        ScriptedResponder prompts;
        ShowSessionLog(caldrimontSession());
        QVERIFY(prompts.records().isEmpty());
        suite::FlexGrid *g = sessionWindow()->MSFlexGrid1;
        QCOMPARE(g->rows(), 6);
        QCOMPARE(g->textMatrix(2, 0), QStringLiteral("3"));
        QCOMPARE(g->textMatrix(3, 0), QStringLiteral("2"));
        QCOMPARE(g->textMatrix(4, 0), QStringLiteral("1"));
        QCOMPARE(g->textMatrix(2, 3), QStringLiteral("86400"));
        QCOMPARE(SessionTotalSeconds, 1800 + 3599 + 86400);
    }

    void emptyLog()
    {
        ProgramFolderFixture folder;
        folder.copyFixture("mainwindow/popul_empty.ppl", "Popul.ppl");
        ScriptedResponder prompts;
        ShowSessionLog(caldrimontSession());
        QVERIFY(prompts.records().isEmpty());
        Session *w = sessionWindow();
        // Only the two heading rows and the blank last row remain when the log holds no record.
        QCOMPARE(w->MSFlexGrid1->rows(), 3);
        QCOMPARE(w->MSFlexGrid1->textMatrix(2, 0), QString());
        QCOMPARE(w->Label3->text(), QStringLiteral("Total duration: 0day(s):00h:00m:00s (0 seconds)"));
    }

    // No log is put into the folder. The viewer still opens, one critical prompt reports error 53,
    // and Label3 reads TOTAL TIME because no total is written over it.
    void missingLog()
    {
        ProgramFolderFixture folder;
        ScriptedResponder prompts;
        ShowSessionLog(caldrimontSession());
        QVERIFY(sessionWindow()->isVisible());
        QCOMPARE(prompts.messages().size(), 1);
        QCOMPARE(prompts.last().icon, suite::prompt::Icon::Critical);
        QCOMPARE(prompts.last().text, QStringLiteral("Error 53\r\nFile not found"));
        QCOMPARE(sessionWindow()->Label3->text(), QStringLiteral("TOTAL TIME"));
    }

    void limits_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("firstNumber");
        QTest::addColumn<int>("error");
        // 5000 records are the most the viewer takes, which gives 5003 grid rows; one record more
        // raises the subscript error.
        QTest::newRow("5000 shown") << 5000 << 1 << 0;
        QTest::newRow("5001 is a subscript error") << 5001 << 1 << int(suite::err::SubscriptOutOfRange);
        // 32768 is one above the largest signed 16-bit value, 32767, so a single record is enough
        // to overflow.
        QTest::newRow("number beyond 16 bits") << 1 << 32768 << int(suite::err::Overflow);
    }
    void limits()
    {
        QFETCH(int, records);
        QFETCH(int, firstNumber);
        QFETCH(int, error);
        ProgramFolderFixture folder;
        const QDateTime start(QDate(2026, 1, 1), QTime(8, 0));
        suite::TextFileWriter out;
        for (int i = 0; i < records; ++i)
            out.line(suite::usagelog::recordLine(firstNumber + i, start, start.addSecs(60)));
        folder.write("Popul.ppl", out.bytes());
        ScriptedResponder prompts;
        ShowSessionLog(caldrimontSession());
        if (error == 0) {
            QVERIFY(prompts.records().isEmpty());
            QCOMPARE(sessionWindow()->MSFlexGrid1->rows(), records + 3);
            QCOMPARE(sessionWindow()->MSFlexGrid1->textMatrix(2, 0), QString::number(records));
        } else {
            QCOMPARE(prompts.messages().size(), 1);
            QVERIFY(prompts.last().text.startsWith(QStringLiteral("Error %1\r\n").arg(error)));
            QCOMPARE(sessionWindow()->MSFlexGrid1->rows(), 3);  // not refilled
        }
        // The log is closed afterwards: it can be appended to.
        suite::usagelog::appendRecord(folder.file("Popul.ppl"), 1, start, start);
    }

    void totalBeyond32Bits()
    {
        ProgramFolderFixture folder;
        // Only the last 8 characters count, so each record adds at most
        // 9999999 s; 215 of them pass 2147483647.
        QByteArray log;
        // Each line ends in seven digits and a blank, the 8 characters that are read. 214 records
        // add up to 2139999786 and still fit, 215 make 2149999785 and do not. The times lie only
        // an hour apart, so the sum comes from the length field, not from the dates.
        for (int i = 1; i <= 215; ++i)
            log += QByteArray(" ") + QByteArray::number(i) + "            01/01/26 08:00:00           01/01/26 09:00:00        9999999 \r\n";
        folder.write("Popul.ppl", log);
        ScriptedResponder prompts;
        ShowSessionLog(caldrimontSession());
        QCOMPARE(prompts.messages().size(), 1);
        QCOMPARE(prompts.last().text, QStringLiteral("Error 6\r\nOverflow"));
    }

    void nonNumericLengthIsZero()
    {
        ProgramFolderFixture folder;
        // The letters fill the last 8 characters exactly, so no digit of the times gets into the
        // length.
        folder.write("Popul.ppl", " 4            01/01/26 08:00:00           01/01/26 09:00:00           abcdefgh\r\n");
        ScriptedResponder prompts;
        ShowSessionLog(caldrimontSession());
        QVERIFY(prompts.records().isEmpty());
        QCOMPARE(sessionWindow()->MSFlexGrid1->textMatrix(2, 3), QStringLiteral("0"));
    }

    void variants()
    {
        const SessionVariant p = pelltraxSession();
        QCOMPARE(p.logFileName, QStringLiteral("Vivizaz.ppl"));
        QCOMPARE(p.caption, QStringLiteral("Pelltrax Popularity Count"));
        QCOMPARE(p.heading, QStringLiteral("Logged Sessions of Pelltrax"));
        const SessionVariant w = wendriftSession();
        QCOMPARE(w.logFileName, QStringLiteral("DedIru.ppl"));
        QCOMPARE(w.caption, QStringLiteral("Kavro Wendrift Popularity Count"));
        QCOMPARE(w.dayWord, QStringLiteral("days:"));

        // Wendrift cuts 20 from 1 and 23 from 25, and its click selects nothing.
        ProgramFolderFixture folder;
        folder.copyFixture("mainwindow/popul_1to3.ppl", "DedIru.ppl");
        ScriptedResponder prompts;
        ShowSessionLog(w);
        Session *s = sessionWindow();
        QCOMPARE(s->windowTitle(), w.caption);
        QCOMPARE(s->MSFlexGrid1->textMatrix(2, 1), QStringLiteral("04/03/26 09:15:00"));
        QCOMPARE(s->MSFlexGrid1->textMatrix(2, 2), QStringLiteral("05/03/26 09:15:00"));
        QCOMPARE(s->Label3->text(), QStringLiteral("Total duration: 1days:01h:29m:59s (91799 seconds)"));
        suite::FlexGrid *g = s->MSFlexGrid1;
        // Row 3 holds record 2. The click shows it in Label2 but leaves colSel on the clicked
        // column 1, where the Caldrimont variant extends to 3.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->cellRect(3, 1).center());
        QVERIFY(s->Label2->text().startsWith(QStringLiteral("2     ")));
        QCOMPARE(g->colSel(), 1);
    }

    void screenshot()
    {
        ProgramFolderFixture folder;
        folder.copyFixture("mainwindow/popul_1to7.ppl", "Popul.ppl");
        ScriptedResponder prompts;
        ShowSessionLog(caldrimontSession());
        suite::test::saveScreenshot(sessionWindow()->grab(), QStringLiteral("session.png"));
    }
};

QTEST_MAIN(TestSession)
#include "tst_session.moc"

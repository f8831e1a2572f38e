/*
 * Checks what ending a session does: a record with the session number, start and end is appended
 * to a log, an open bill connection is closed and the process exit is requested. EndProgram()
 * works from the shared SessionLog and BillState, which init() resets before each case, while the
 * variants go through suite::endSession() with their own values. In most cases a recorder stands
 * in for the real exit, so control comes back and one case can end the program twice. Results are
 * read from the exit count, the scripted prompts and the log's bytes. Failures come from a folder
 * bearing the log's name, a read-only log, or a connection whose close raises an error.
 */
#include "caldrimont/state/billstate.h"
#include "caldrimont/state/linestate.h"
#include "caldrimont/registry/program.h"
#include "shared/exit/programexit.h"
#include "shared/core/dates.h"
#include "shared/core/errors.h"
#include "shared/ui/prompt.h"
#include "tests/support/programcase.h"
#include "tests/support/registryrecorder.h"
#include "tests/support/testfolder.h"

#include <QDir>
#include <unistd.h>
#include <QWidget>
#include <QtTest>

using namespace caldrimont;
using suite::prompt::ScriptedResponder;

namespace {
const QDateTime kStart(QDate(2026, 12, 20), QTime(9, 5, 3));
const QDateTime kEnd(QDate(2026, 12, 20), QTime(10, 15, 45));  // 1 h 10 min 42 s later

// Stands in for the bill connection: the test picks whether it starts open and which error its
// close raises, 0 meaning none.
class FakeConnection : public BillConnectionHandle {
public:
    explicit FakeConnection(bool open, int closeError = 0) : m_open(open), m_closeError(closeError) {}
    bool isOpen() const override { return m_open; }
    void close() override
    {
        // Counted before the raise, so a close that fails still shows up in the count.
        ++closes;
        if (m_closeError)
            suite::raise(m_closeError);
        m_open = false;
    }
    int closes = 0;

private:
    bool m_open;
    int m_closeError;
};

// Linux only, through /proc. The listing may itself hold a descriptor while it runs, so a single
// figure means little; compare two readings taken the same way.
int openDescriptors() { return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(); }
}  // namespace

// Qt Test runs init() and cleanup() around each case, and around each row of a case that has a
// _data function.
class TestProgramExit : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<suite::test::ProgramFolderFixture> folder;
    // One object serves all cases, unlike the recorders rebuilt by init(), so it has to be cleared
    // before each use.
    ScriptedResponder responder;
    std::unique_ptr<suite::test::ExitRecorder> exitCodes;
    int mainShown = 0;
    std::unique_ptr<suite::test::RegistryRecorder> windowsSeen;

private slots:
    void init()
    {
        folder = std::make_unique<suite::test::ProgramFolderFixture>();
        resetModuleState();
        exitCodes = std::make_unique<suite::test::ExitRecorder>();
        mainShown = 0;
        // Sees requests made to the window registry as text. It counts those for the main window
        // and hands the text back unchanged.
        windowsSeen = std::make_unique<suite::test::RegistryRecorder>(windows(), [this](const QString &r) {
            if (r == QLatin1String("show Main"))
                ++mainShown;
            return r;
        });
        responder.clear();
        suite::prompt::setResponder(&responder);
        SessionLog.SessionCount = 1;
        SessionLog.SessionStart = kStart;
        // With the clock held at kEnd, the end time in the record is known to the second.
        suite::clock::setFixed(kEnd);
    }
    void cleanup()
    {
        QCoreApplication::processEvents();  // a pending "show the main window" belongs to this case
        suite::prompt::setResponder(nullptr);
        suite::clock::setFixed(QDateTime());
        // The recorders and the folder go in the reverse of the order init() made them, after the
        // pending events above have run.
        windowsSeen.reset();
        exitCodes.reset();
        folder.reset();
    }

    void firstAndSecondSessionGolden()
    {
        QVERIFY(!QFile::exists(folder->file(QStringLiteral("Popul.ppl"))));
        EndProgram();
        QCOMPARE(exitCodes->count(), 1);
        const QByteArray first = folder->read(QStringLiteral("Popul.ppl"));
        QVERIFY(first.endsWith(" 4242 \r\n"));
        const QList<QByteArray> lines = first.split('\n');
        QCOMPARE(lines.size(), 2);  // one record, then nothing after its CR LF
        const QByteArray line = lines.first();
        // indexOf counts from 0 and columns from 1. The fields start at multiples of 14: a
        // 17-character time at 14 runs to 30, past 28, so the next starts at 42; that one runs to
        // 58, past 56, so the last starts at 70. Number fields include their leading space.
        QCOMPARE(line.indexOf(" 1 "), 0);
        QCOMPARE(line.indexOf("20/12/26 09:05:03"), 14);  // column 15
        QCOMPARE(line.indexOf("20/12/26 10:15:45"), 42);  // column 43
        QCOMPARE(line.indexOf(" 4242 "), 70);             // column 71

        // The next session appends; a start at midnight is written as the date alone.
        SessionLog.SessionCount = 2;
        SessionLog.SessionStart = QDateTime(QDate(2026, 12, 22), QTime(0, 0, 0));
        suite::clock::setFixed(QDateTime(QDate(2026, 12, 22), QTime(0, 0, 59)));
        EndProgram();
        QCOMPARE(exitCodes->count(), 2);
        SUITE_COMPARE_BYTES(folder->read(QStringLiteral("Popul.ppl")),
                            suite::test::fixture(QStringLiteral("conductors/Popul_two_sessions.ppl")));
        QVERIFY(responder.records().isEmpty());
    }

    // 32767 is the largest signed 16-bit value. The leading space in the expected text also rules
    // out a number that wrapped to -32768.
    void sessionNumberBeyondSixteenBits()
    {
        SessionLog.SessionCount = 32768;  // after a log ending at 32767
        EndProgram();
        QVERIFY(folder->read(QStringLiteral("Popul.ppl")).startsWith(" 32768 "));
    }

    void connectionEndsWithoutMessage_data()
    {
        QTest::addColumn<int>("state");  // 0 never connected, 1 opening failed, 2 open
        QTest::newRow("never connected (91)") << 0;
        QTest::newRow("data source missing (3704)") << 1;
        QTest::newRow("open") << 2;
    }
    void connectionEndsWithoutMessage()
    {
        QFETCH(int, state);
        std::shared_ptr<FakeConnection> conn;
        // State 0 leaves BillConnection as the reset left it and conn null, so the checks on conn
        // at the end are skipped for that row.
        if (state > 0) {
            conn = std::make_shared<FakeConnection>(state == 2);
            BillState.BillConnection = conn;
        }
        EndProgram();
        QCOMPARE(exitCodes->count(), 1);
        QVERIFY(responder.records().isEmpty());
        QVERIFY(folder->read(QStringLiteral("Popul.ppl")).endsWith(" 4242 \r\n"));
        if (conn) {
            // A handle that is present but not open must not be closed at all; an open one is
            // closed exactly once.
            QCOMPARE(conn->closes, state == 2 ? 1 : 0);
            QVERIFY(!conn->isOpen());
        }
    }

    void failedAppendReturnsAndLeaksNothing()
    {
        // The log's name taken by a folder: the append cannot open it (as with
        // a read-only folder, which root would still write to).
        QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("Popul.ppl")));
        // A visible window makes this the case where the failure simply returns to its caller;
        // with nothing visible the main window is brought back, as a later case checks.
        QWidget mainWindow;
        mainWindow.show();
        // Taken after the window is shown, so that whatever showing it opens is not mistaken for a
        // leak.
        const int before = openDescriptors();
        EndProgram();
        QCOMPARE(exitCodes->count(), 0);
        QVERIFY(responder.records().isEmpty());  // silent
        QCOMPARE(openDescriptors(), before);
        // A request to show the main window would be queued, so the events must run before a count
        // of 0 proves anything.
        QCoreApplication::processEvents();
        QCOMPARE(mainShown, 0);  // the calling window stays as it was

        // Once the folder is fixed the next exit writes its record: no
        // "file already open".
        QVERIFY(QDir(folder->path()).rmdir(QStringLiteral("Popul.ppl")));
        EndProgram();
        QCOMPARE(exitCodes->count(), 1);
        QVERIFY(responder.records().isEmpty());
        QVERIFY(folder->read(QStringLiteral("Popul.ppl")).endsWith(" 4242 \r\n"));
    }

    void readOnlyLogFile()
    {
        if (::geteuid() == 0)
            QSKIP("root writes to read-only files; the folder case above covers the failure");
        // One earlier record, so the final count of 2 means the refused attempt added nothing and
        // the retry added one line.
        folder->write(QStringLiteral("Popul.ppl"), " 1            20/12/26 08:00:00           20/12/26 08:00:01            1 \r\n");
        const QString log = folder->file(QStringLiteral("Popul.ppl"));
        QVERIFY(QFile::setPermissions(log, QFileDevice::ReadOwner));
        QWidget caller;
        caller.show();
        const int before = openDescriptors();
        EndProgram();
        QCOMPARE(exitCodes->count(), 0);
        QVERIFY(responder.records().isEmpty());
        QCOMPARE(openDescriptors(), before);
        // Write permission is given back so that the same log can take the second attempt.
        QVERIFY(QFile::setPermissions(log, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        EndProgram();
        QCOMPARE(exitCodes->count(), 1);
        QCOMPARE(folder->read(QStringLiteral("Popul.ppl")).count('\n'), 2);
    }

    void failureWithNothingOnScreenShowsMainAgain()
    {
        QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("Popul.ppl")));
        EndProgram();  // the hidden main window's close box, or a launcher
        QCOMPARE(exitCodes->count(), 0);
        // Still 0 right after the call, because the main window is shown from the event loop; the
        // next line runs that loop until the count reaches 1 or the wait times out.
        QCOMPARE(mainShown, 0);
        QTRY_COMPARE(mainShown, 1);
    }

    // Two calls, the first stopped by the failing close and the second with no connection, must
    // leave one record between them.
    void failedCloseDoesNotLogTwice()
    {
        auto conn = std::make_shared<FakeConnection>(true, suite::err::PathFileAccess);
        BillState.BillConnection = conn;
        EndProgram();
        QCOMPARE(exitCodes->count(), 0);  // any other error: back to the caller
        QVERIFY(responder.records().isEmpty());
        BillState.BillConnection.reset();
        EndProgram();
        QCOMPARE(exitCodes->count(), 1);
        QCOMPARE(folder->read(QStringLiteral("Popul.ppl")).count('\n'), 1);
    }

    // Unlike other close errors, this one shows a message and still ends the program, hence one
    // exit and one prompt.
    void fileAlreadyOpenMessage()
    {
        BillState.BillConnection = std::make_shared<FakeConnection>(true, suite::err::FileAlreadyOpen);
        EndProgram();
        QCOMPARE(exitCodes->count(), 1);
        QCOMPARE(responder.messages().size(), 1);
        const auto m = responder.messages().first();
        QCOMPARE(m.icon, suite::prompt::Icon::Critical);
        QCOMPARE(m.buttons, suite::prompt::Buttons::Ok);
        QCOMPARE(m.title, suite::prompt::applicationTitle());  // no title of its own
        QCOMPARE(m.text, QStringLiteral("Unexpected error has occured within the\r\nProgram. Contact your Software "
                                        "vendor.\r\nContinued use of this package may lead\r\nto some other "
                                        "complications."));
    }

    void variants_data()
    {
        QTest::addColumn<int>("program");  // 0 Pelltrax, 1 Wendrift
        QTest::addColumn<QString>("log");
        // An int because it doubles as the expected exit count: 1 when the program still ends
        // after a failed append, 0 when it returns.
        QTest::addColumn<int>("exitsOnFailure");
        QTest::addColumn<QString>("failureMessage");
        // The expected text is the error number, CR LF, then its description.
        QTest::newRow("Pelltrax") << 0 << "Vivizaz.ppl" << 1
                                  << QString(QStringLiteral("75\r\n") + suite::errorDescription(75));
        QTest::newRow("Wendrift") << 1 << "DedIru.ppl" << 1
                                  << QString(QStringLiteral("75\r\n") + suite::errorDescription(75));
    }
    void variants()
    {
        QFETCH(int, program);
        QFETCH(QString, log);
        QFETCH(int, exitsOnFailure);
        QFETCH(QString, failureMessage);
        const suite::ExitVariant v = program == 0 ? suite::pelltraxExit() : suite::wendriftExit();
        QCOMPARE(v.logFileName, log);
        QVERIFY(!v.closesBillConnection);
        QWidget visible;
        visible.show();

        QVERIFY(QDir(folder->path()).mkdir(log));
        // The session is passed in directly as number 7 starting at kStart, with no connection, so
        // SessionLog and BillState are not what is tested here.
        QCOMPARE(suite::endSession(v, {7, kStart}, nullptr), exitsOnFailure ? suite::ExitOutcome::Ended : suite::ExitOutcome::Returned);
        QCOMPARE(exitCodes->count(), exitsOnFailure);
        QCOMPARE(responder.messageTexts(), failureMessage.isEmpty() ? QStringList() : QStringList{failureMessage});
        if (!failureMessage.isEmpty()) {
            QCOMPARE(responder.last().icon, suite::prompt::Icon::None);
            QCOMPARE(responder.last().buttons, suite::prompt::Buttons::Ok);
        }
        QVERIFY(QDir(folder->path()).rmdir(log));

        responder.clear();
        // Without this the exit from the failed attempt would be added to the count expected
        // below.
        exitCodes->clear();
        // Session numbers are 32-bit in every program.
        QCOMPARE(suite::endSession(v, {70000, kStart}, nullptr), suite::ExitOutcome::Ended);
        QCOMPARE(exitCodes->count(), 1);
        QVERIFY(responder.records().isEmpty());  // no connection to close here
        QVERIFY(folder->read(log).startsWith(" 70000 "));
        QVERIFY(folder->read(log).endsWith(" 4242 \r\n"));
        // Each variant writes to its own log and must leave the one used by EndProgram() alone.
        QVERIFY(!QFile::exists(folder->file(QStringLiteral("Popul.ppl"))));
    }

    void wendriftFileOpenMessage()
    {
        QCOMPARE(suite::fileOpenMessageLines(suite::wendriftExit().fileOpenMessage),
                 (QStringList{QStringLiteral("Unexpected error has occured within the Program."),
                              QStringLiteral("Contact your Software vendor. Continued use of this"),
                              QStringLiteral("package may lead to some other complications.")}));
        // The same kind of message is broken differently per program: three lines above, four
        // here.
        QCOMPARE(suite::fileOpenMessageLines(suite::pelltraxExit().fileOpenMessage).size(), 4);
    }

    void defaultExitEndsOnce()
    {
        // Replaces the recording exit, so this case looks at programEnding(), the hidden window
        // and the log instead of exitCodes.
        suite::setDefaultExitProcess();
        QWidget w;
        w.show();
        EndProgram();
        QVERIFY(suite::programEnding());
        QVERIFY(!w.isVisible());
        EndProgram();  // a late close event: no second record
        QCOMPARE(folder->read(QStringLiteral("Popul.ppl")).count('\n'), 1);
    }
};

// Supplies main() with an application object, which the widgets above need. The moc include after
// it is required because a Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestProgramExit)
#include "tst_programexit.moc"

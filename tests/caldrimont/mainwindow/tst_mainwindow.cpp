/*
 * Drives the hub window, Main, through start-up, its menus, toolbar, options and exits, and checks
 * what the user sees and what the hub asks of the rest of the program. Window requests, program
 * launches and the process exit go to recorders, so a test can read them back as lists and carry
 * on after an exit. Most tests first make a program folder, because start-up reads its files, then
 * call start() and act on the widgets. The callback installed in init() ties the recorders to the
 * shared Recorder, through which a test injects failures or collects the order of loads.
 */
#include "caldrimont/bills/billdb.h"
#include "caldrimont/conductors/conductordata.h"
#include "caldrimont/state/billstate.h"
#include "caldrimont/state/linestate.h"
#include "shared/exit/programexit.h"
#include "caldrimont/mainwindow/mainwindow.h"
#include "caldrimont/registry/program.h"
#include "caldrimont/state/programevents.h"
#include "shared/core/dates.h"
#include "shared/core/errors.h"
#include "shared/core/programfolder.h"
#include "shared/dialogs/session.h"
#include "shared/ui/application.h"
#include "shared/ui/prompt.h"
#include "shared/ui/window.h"
#include "tests/support/odbcfixture.h"
#include "tests/support/programcase.h"
#include "tests/support/registryrecorder.h"
#include "tests/support/testfolder.h"

#include <QAction>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace caldrimont;
using suite::prompt::ScriptedResponder;
using suite::test::ProgramFolderFixture;

namespace {

// What the hub found when it asked the window registry.
struct Recorder {
    // While set, the registry callback throws error 53 on each "show" request. Loads are still
    // accepted, so an option that loads before it shows gets as far as the show.
    bool showFails = false;  // a window that cannot be opened
    // Compared with the whole request, verb included, so one step on a window can fail while other
    // requests for the same window go through.
    QString failingLoad;     // a load that fails ("prepare ElBillCht")
    // Points into the running test's own list. The test sets it back to null once start-up is
    // done, so that requests made later, during cleanup for instance, do not write to a list that
    // has gone.
    QStringList *loads = nullptr;  // where loads are noted in order
    // Whether Main was visible when a window was shown.
    QList<bool> mainVisibleAtShow;
    // Whether Main showed the hourglass then.
    QList<bool> hourglassAtShow;
};

// Puts a runnable file in the program folder, which is what start-up's search and a launch need.
// The script exits at once with 0, so it would do no harm if it were really run.
void makeProgram(const ProgramFolderFixture &folder, const QString &name)
{
    folder.write(name, "#!/bin/sh\nexit 0\n");
    // The execute permission has to be set separately, as writing the text does not grant it.
    QFile::setPermissions(folder.file(name), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace

// Qt Test runs initTestCase once, and init and cleanup around each test and each data row. So no
// row sees the window, the recorders or the program state left by the row before.
class TestMainWindow : public QObject {
    Q_OBJECT

    Recorder rec;
    std::unique_ptr<suite::test::RegistryRecorder> windowsAsked;
    std::unique_ptr<suite::test::ExitRecorder> exitCodes;
    std::unique_ptr<suite::test::LaunchRecorder> launches;
    std::unique_ptr<Main> main;

    // Builds the hub and runs its start-up to the end. The program folder, and any responder meant
    // to catch start-up messages, must exist before the call. The returned pointer stays owned by
    // the fixture and is valid until cleanup.
    Main *start()
    {
        main = std::make_unique<Main>();
        main->startUp();
        windowsAsked->clear();  // what start-up loads has tests of its own
        return main.get();
    }

private slots:
    void initTestCase()
    {
        suite::installFontSubstitutions();
        // Sends QStandardPaths to its test locations, so a run does not read or write the user's
        // own settings and data.
        QStandardPaths::setTestModeEnabled(true);
    }

    // Puts the program's global state back to its start values and installs new recorders. The
    // window itself is not built here, because each test has to prepare its folder first.
    void init()
    {
        // Reset before the callback below is installed, since the callback reads these switches on
        // each request.
        rec = Recorder();
        resetModuleState();
        billWindowState() = BillWindowState();
        exitCodes = std::make_unique<suite::test::ExitRecorder>();
        // A shown window is recorded with the ProgramCode it was opened with.
        windowsAsked = std::make_unique<suite::test::RegistryRecorder>(windows(), [this](const QString &r) {
            // Thrown before the request is noted in the list of loads, so a failed load does not
            // appear there as done.
            if (r == rec.failingLoad)
                throw suite::RuntimeError(53);
            // Only "load" and "prepare" count as loads here. A "formLoad" request does not start
            // with either word and is left out of this list, though the registry recorder still
            // gets it.
            if (rec.loads && (r.startsWith(QLatin1String("load ")) || r.startsWith(QLatin1String("prepare "))))
                *rec.loads << r;
            // Requests other than "show" are recorded word for word. Only a show gets the
            // ProgramCode added.
            if (!r.startsWith(QLatin1String("show ")))
                return r;
            // A refused show leaves before the two lists below are filled, so their first entry
            // belongs to the first window that did open.
            if (rec.showFails)
                throw suite::RuntimeError(53);
            // Sampled at the moment of the request, because afterwards the hub may have been
            // hidden or its cursor put back. The null check covers a request made while no hub
            // exists.
            rec.mainVisibleAtShow << (mainWindow() && mainWindow()->isVisible());
            rec.hourglassAtShow << (mainWindow() && mainWindow()->cursor().shape() == Qt::WaitCursor);
            // With ProgramCode at 310, "show GenData" is recorded as "show GenData 310". This is
            // the form the expected lists use.
            return r + QLatin1Char(' ') + QString::number(ProgramCode);
        });
        launches = std::make_unique<suite::test::LaunchRecorder>();
    }

    void cleanup()
    {
        // The hub goes first, while the recorders are still installed, so anything it asks for
        // while being destroyed cannot reach the real registry, launcher or exit.
        main.reset();
        windowsAsked.reset();
        launches.reset();
        exitCodes.reset();
        // Few tests open the bill database. Where a connection was made it is closed here, so that
        // the next test starts without it.
        if (billConnectionCreated()) {
            try {
                // A failure to close is swallowed: the test has already had its result, and an
                // exception must not escape from a test slot.
                CloseBillConnection();
            } catch (...) {
            }
        }
    }

    void sessionNumber_data()
    {
        QTest::addColumn<QString>("log");
        QTest::addColumn<QString>("expected");
        QTest::newRow("missing") << QString() << "1";
        QTest::newRow("records 1 to 7") << "mainwindow/popul_1to7.ppl" << "8";
        // The session number follows the last record and not the highest: 3 + 1 = 4, where the
        // highest would give 9 + 1 = 10.
        QTest::newRow("9 then 3") << "mainwindow/popul_9then3.ppl" << "4";
        // An empty log counts like a missing one, so numbering starts at 1 in both cases.
        QTest::newRow("empty") << "mainwindow/popul_empty.ppl" << "1";
    }
    // Checks the numbering together with the whole resting state after start-up: labels, progress
    // texts, disabled options and a stopped marquee.
    void sessionNumber()
    {
        QFETCH(QString, log);
        QFETCH(QString, expected);
        ProgramFolderFixture folder;
        // Copied before start(), because the number is worked out during start-up. The "missing"
        // row copies nothing.
        if (!log.isEmpty())
            folder.copyFixture(log, "Popul.ppl");
        const QDateTime now(QDate(2026, 5, 4), QTime(10, 30));
        // With the clock held still, the recorded session start can be compared exactly instead of
        // within a tolerance.
        suite::clock::setFixed(now);
        ScriptedResponder prompts;
        Main *m = start();
        // None of the four logs, the missing and the empty one included, may raise a message.
        QVERIFY(prompts.records().isEmpty());
        QCOMPARE(m->Label3->text(), expected);
        QCOMPARE(SessionLog.SessionCount, expected.toInt());
        QCOMPARE(SessionLog.SessionStart, now);
        QCOMPARE(ConductorSet.ConductorKind, QStringLiteral("ACSR"));
        QVERIFY(m->Label20->isHidden());
        QCOMPARE(m->Label20->text(), QStringLiteral("Disclaimer: Terms of using this Software"));
        QCOMPARE(m->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(m->progressTexts(),
                 (QStringList{"Checking popularity file...", "Reading Common Data...",
                              "Searching for Wendrift Software...", "Searching for Kavro Technology pages...",
                              "Searching for Pelltrax Software...", "Connecting Database Loading Kavro. Tariffs...",
                              "Loading Electric Bill Data Entry......", "Loading Electric Bill Reporting......",
                              "Loading Electric Bill Charting...", "Loading Kavro Bill Graphics..."}));
        // Waiting for the start button: options disabled, Option5 selected.
        for (QRadioButton *o : m->optionButtons())
            QVERIFY(!o->isEnabled());
        // Option5 is the resting choice: options() does not list it, and the hub goes back to it
        // after opening a window.
        QVERIFY(m->Option5->isChecked());
        QVERIFY(m->KavroIn->isEnabled());
        // and they look disabled, also after the pointer crossed them.
        m->backgroundHover();
        for (QRadioButton *o : m->optionButtons())
            QCOMPARE(o->palette().color(QPalette::Disabled, QPalette::WindowText),
                     QApplication::palette().color(QPalette::Disabled, QPalette::WindowText));
        QCOMPARE(BillState.MonthNames.size(), 12);
        // The marquee stands still after start-up.
        QVERIFY(m->MarqueeStopped);
        QVERIFY(!m->Timer1->isActive());
        suite::clock::setFixed(QDateTime());
    }

    // Makes one step in the middle of start-up fail and checks that the steps after it still run,
    // with a single message for the user.
    void laterStepErrorIsReportedOnce()
    {
        ProgramFolderFixture folder;
        folder.copyFixture("mainwindow/popul_1to7.ppl", "Popul.ppl");
        int meterLoads = 0;
        // The context object of the connection. It is declared after the counter and so destroyed
        // before it, which ends the connection while the counter still exists; the event source
        // itself outlives the test.
        QObject guard;
        connect(&programEvents(), &ProgramEvents::meterListLoaded, &guard, [&] { ++meterLoads; });
        rec.failingLoad = QStringLiteral("prepare ElBillCht");
        ScriptedResponder prompts;
        Main *m = start();
        QCOMPARE(prompts.messages().size(), 1);
        QCOMPARE(prompts.last().text, QStringLiteral("53\r\nFile not found"));
        // The session is counted once and the sequence ran to its end.
        QCOMPARE(m->Label3->text(), QStringLiteral("8"));
        // The meter list is loaded after the failing step, so a count of 1 shows that start-up
        // went on past the error and did not begin again.
        QCOMPARE(meterLoads, 1);
        QVERIFY(m->Label20->isHidden());
    }

    // Registry requests and program events are written to one list, so their order relative to
    // each other can be compared, not just the order within each kind.
    void startUpPreparesTheBillWindowsInOrder()
    {
        ProgramFolderFixture folder;
        QStringList order;
        QObject guard;
        connect(&programEvents(), &ProgramEvents::billDisplayChanged, &guard, [&] { order << "LoadTariffValues"; });
        connect(&programEvents(), &ProgramEvents::meterListLoaded, &guard, [&] { order << "LoadMeterList"; });
        rec.loads = &order;
        start();
        rec.loads = nullptr;
        // Each window's start-up state is prepared; no window is built.
        QCOMPARE(order, (QStringList{"prepare RatesInfo", "prepare ElectricBill", "prepare ElBillRpt",
                                     "prepare ElBillCht", "LoadTariffValues", "LoadMeterList"}));
    }

    void startUpFillsTheConductorListThroughTheRegistry()
    {
        ProgramFolderFixture folder;
        // Built by hand, because start() clears the recorded requests and the one looked for here
        // would be lost.
        main = std::make_unique<Main>();
        main->startUp();
        // Asked of the list's window, which fills its list in unbuilt.
        QVERIFY(windowsAsked->records().contains(QStringLiteral("update acsrList")));
    }

    void probes_data()
    {
        QTest::addColumn<QStringList>("present");
        QTest::newRow("none") << QStringList();
        QTest::newRow("Wendrift missing") << QStringList{"Kavro Technology", "Pelltrax"};
        QTest::newRow("all") << QStringList{"Wendrift", "Kavro Technology", "Pelltrax"};
    }
    // Start-up looks for three program files in the folder, and each file decides on its own menu
    // entry and toolbar button. The files must therefore be there before start().
    void probes()
    {
        QFETCH(QStringList, present);
        ProgramFolderFixture folder;
        for (const QString &p : present)
            makeProgram(folder, p);
        ScriptedResponder prompts;
        Main *m = start();
        QVERIFY(prompts.records().isEmpty());
        const bool cable = present.contains("Wendrift"), manual = present.contains("Kavro Technology"),
                   trafo = present.contains("Pelltrax");
        QCOMPARE(m->Wendrift->isEnabled(), cable);
        QCOMPARE(m->Wendriftz->isEnabled(), cable);
        // The list of buttons counts from 0, so at(4) is the button that the launch test calls
        // "toolbar 5".
        QCOMPARE(m->toolbarButtons.at(4)->isEnabled(), cable);
        QCOMPARE(m->KavroTechnology->isEnabled(), manual);
        QCOMPARE(m->toolbarButtons.at(5)->isEnabled(), manual);
        QCOMPARE(m->Transformers->isEnabled(), trafo);
        QCOMPARE(m->toolbarButtons.at(6)->isEnabled(), trafo);
        // The first toolbar button ends the program and stays enabled whichever files are present.
        QVERIFY(m->toolbarButtons.at(0)->isEnabled());
    }

    void launch_data()
    {
        QTest::addColumn<int>("route");  // 0 menu, 1 button, 2 toolbar
        QTest::addColumn<QString>("program");
        QTest::newRow("menu Wendrift") << 0 << "Wendrift";
        QTest::newRow("Select Cable") << 1 << "Wendrift";
        QTest::newRow("toolbar 5") << 2 << "Wendrift";
        QTest::newRow("menu Kavro Technology") << 0 << "Kavro Technology";
        QTest::newRow("toolbar 7") << 2 << "Pelltrax";
    }
    // A launch that succeeds also ends the hub, by whichever of the three routes it was asked for.
    // Making all three files keeps the menu entries and buttons enabled.
    void launch()
    {
        QFETCH(int, route);
        QFETCH(QString, program);
        ProgramFolderFixture folder;
        for (const char *p : {"Wendrift", "Kavro Technology", "Pelltrax"})
            makeProgram(folder, p);
        Main *m = start();
        ScriptedResponder prompts;
        if (route == 1) {
            m->Wendriftz->click();
        } else if (route == 2) {
            // Gives the toolbar number counted from 1. The last program has 7, so the click goes
            // to at(6), the button that the probes test ties to the same file.
            const int index = program == "Wendrift" ? 5 : program == "Kavro Technology" ? 6 : 7;
            m->toolbarButtons.at(index - 1)->click();
        } else {
            (program == "Wendrift" ? m->Wendrift : program == "Pelltrax" ? m->Transformers : m->KavroTechnology)
                ->trigger();
        }
        QCOMPARE(launches->launched(), QStringList{program});
        QCOMPARE(exitCodes->count(), 1);
        QVERIFY(prompts.records().isEmpty());
        // EndProgram recorded the session.
        QVERIFY(QFile::exists(folder.file("Popul.ppl")));
    }

    void launchFailureKeepsRunning()
    {
        ProgramFolderFixture folder;
        // The file must be there, or start-up would disable the menu entry, and triggering a
        // disabled action does nothing.
        makeProgram(folder, "Pelltrax");
        Main *m = start();
        launches->setSucceeds(false);
        ScriptedResponder prompts;
        m->Transformers->trigger();
        // A refused launch must not end the hub. The user gets one critical message naming the
        // program and can go on working.
        QCOMPARE(exitCodes->count(), 0);
        QVERIFY(m->isVisible());
        QCOMPARE(prompts.messages().size(), 1);
        QCOMPARE(prompts.last().icon, suite::prompt::Icon::Critical);
        QVERIFY(prompts.last().text.contains("Pelltrax"));
    }

    void realLaunchOfAMissingFileIsRefused()
    {
        // Without a recorder the real launcher runs: a file that is not a
        // program is reported, not silently lost.
        ProgramFolderFixture folder;
        // Unlike makeProgram, this gives the file no execute permission and no interpreter line,
        // so the system has nothing it can start.
        folder.write("Wendrift", "not a program");
        launches.reset();
        Main *m = start();
        ScriptedResponder prompts;
        m->RunCableProgram();
        QCOMPARE(exitCodes->count(), 0);
        QCOMPARE(prompts.messages().size(), 1);
        QCOMPARE(prompts.last().text, QStringLiteral("Wendrift could not be started."));
    }

    void exits_data()
    {
        QTest::addColumn<int>("route");
        QTest::newRow("Exit button") << 0;
        QTest::newRow("Exit menu") << 1;
        QTest::newRow("toolbar 1") << 2;
        QTest::newRow("close box") << 3;
    }
    // Each way out must end the program exactly once and write the session log. A count of 2 would
    // mean that one route set off another, such as an exit that closes the window and is handled
    // again.
    void exits()
    {
        QFETCH(int, route);
        ProgramFolderFixture folder;
        Main *m = start();
        switch (route) {
        case 0: m->KavroOut->click(); break;
        case 1: m->FileExit->trigger(); break;
        case 2: m->toolbarButtons.at(0)->click(); break;
        default: m->close(); break;
        }
        QCOMPARE(exitCodes->count(), 1);
        QVERIFY(QFile::exists(folder.file("Popul.ppl")));
    }

    // The database fixture is left without a data source, so the connection fails for the one
    // reason the hub explains to the user.
    void startButtonWithoutDataSource()
    {
        SUITE_ODBC_ISOLATED();
        suite::test::OdbcFixture odbc;
        ProgramFolderFixture folder;
        Main *m = start();
        ScriptedResponder prompts;
        m->KavroIn->click();
        QCOMPARE(prompts.messages().size(), 1);
        QCOMPARE(prompts.last().icon, suite::prompt::Icon::Critical);
        QCOMPARE(prompts.last().text, QStringLiteral("Data Source Name not set. Connect your database file\r\n"
                                                     "making User DSN as Brindacore and then try again."));
        QVERIFY(!m->KavroIn->isEnabled());
        for (QRadioButton *o : m->optionButtons()) {
            // Options 2, 13 and 14 stay disabled without the database. The others are enabled all
            // the same, so a missing data source does not block the rest of the program.
            const bool bill = o == m->Option2 || o == m->Option13 || o == m->Option14;
            QCOMPARE(o->isEnabled(), !bill);
        }
        QCOMPARE(billWindowState().recordCounter, QStringLiteral("0"));
        // The exit then has no connection to close and ends all the same.
        m->KavroOut->click();
        QCOMPARE(exitCodes->count(), 1);
    }

    void startButtonWithTwoBills()
    {
        SUITE_ODBC_ISOLATED();
        suite::test::OdbcFixture odbc;
        // The data source has to be registered before the start button is pressed, as that press
        // makes the connection. Its two rows give the counter "2" checked below.
        odbc.addDataSource("Brindacore", odbc.createDatabase("bills.db", suite::test::twoBillRows()));
        ProgramFolderFixture folder;
        Main *m = start();
        ScriptedResponder prompts;
        QTest::mouseClick(m->KavroIn, Qt::LeftButton);
        QVERIFY(prompts.records().isEmpty());
        QCOMPARE(billWindowState().recordCounter, QStringLiteral("2"));
        QCOMPARE(BillState.RecordCount, 2);
        QCOMPARE(billWindowState().searchFields.size(), 54);
        // value() returns an empty string for an index outside the list, so a bad index fails the
        // comparison instead of stopping the run.
        QCOMPARE(billWindowState().searchFields.value(billWindowState().searchFieldIndex),
                 QStringLiteral("BillNumber"));
        for (QRadioButton *o : m->optionButtons())
            QVERIFY(o->isEnabled());
        // Pressed once only.
        QVERIFY(!m->KavroIn->isEnabled());
        // A second press must not fill the lists again: fields appended twice would give 108
        // instead of 54.
        QTest::mouseClick(m->KavroIn, Qt::LeftButton);
        QCOMPARE(billWindowState().searchFields.size(), 54);
        QVERIFY(BillState.BillConnection && BillState.BillConnection->isOpen());
        // EndProgram closes it.
        m->KavroOut->click();
        QCOMPARE(exitCodes->count(), 1);
        // Closing leaves the connection object in place, which is why it can still be asked
        // whether it is open.
        QVERIFY(!BillState.BillConnection->isOpen());
    }

    // The data source exists here but its database holds only an unrelated table. Unlike a missing
    // data source, this error shows no message and leaves all options enabled.
    void startButtonOtherErrorIsSilent()
    {
        SUITE_ODBC_ISOLATED();
        suite::test::OdbcFixture odbc;
        const QString db = odbc.path("notable.db");
        suite::test::OdbcFixture::runSqlite(db, "CREATE TABLE Other (x INTEGER);\n");
        odbc.addDataSource("Brindacore", db);
        ProgramFolderFixture folder;
        Main *m = start();
        ScriptedResponder prompts;
        m->KavroIn->click();
        QVERIFY(prompts.records().isEmpty());
        for (QRadioButton *o : m->optionButtons())
            QVERIFY(o->isEnabled());
    }

    // Each row gives the requests in order, ending in the ProgramCode at the moment of the show. A
    // 7 is the value the test set beforehand, so that option leaves the code alone; other numbers
    // are set by the option itself.
    void options_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<bool>("hubVisibleAfter");
        QTest::addColumn<bool>("hubVisibleAtShow");
        // The one option that hides the hub before it asks for the window, hence false in both
        // columns.
        QTest::newRow("1 Option6") << "Option6" << QStringList{"show GenData 310"} << false << false;
        QTest::newRow("2 Option4") << "Option4" << QStringList{"show AreaConstantC 7"} << false << true;
        QTest::newRow("3 Option1") << "Option1" << QStringList{"show inputs 7"} << false << true;
        // Options 7 and 8 open the same window and differ only in the code, 311 or 312. The form's
        // load step has to come before the show.
        QTest::newRow("4 Option7") << "Option7" << QStringList{"formLoad RegDropOHLm", "show RegDropOHLm 311"}
                                   << false << true;
        QTest::newRow("5 Option8") << "Option8" << QStringList{"formLoad RegDropOHLm", "show RegDropOHLm 312"}
                                   << false << true;
        // The one option that leaves the hub on screen beside the window it opens.
        QTest::newRow("6 Option11") << "Option11" << QStringList{"show CreateReport 555"} << true << true;
        QTest::newRow("7 Option9") << "Option9" << QStringList{"show MWkmOHL 313"} << false << true;
        QTest::newRow("8 Option12") << "Option12" << QStringList{"show Sag 7"} << false << true;
        QTest::newRow("9 Option14") << "Option14" << QStringList{"load OHLCosting", "show OHLCosting 7"} << false
                                    << true;
        QTest::newRow("10 Option2") << "Option2" << QStringList{"load ElectricBill", "show ElectricBill 7"} << false
                                    << true;
        QTest::newRow("11 Option13") << "Option13" << QStringList{"load ElBillRpt", "show ElBillRpt 7"} << false
                                     << true;
        QTest::newRow("12 Option3") << "Option3" << QStringList{"show graph 314"} << false << true;
        QTest::newRow("13 Option10") << "Option10" << QStringList{"formLoad Readme", "show Readme 7"} << false
                                     << true;
    }
    void options()
    {
        QFETCH(QString, option);
        QFETCH(QStringList, calls);
        QFETCH(bool, hubVisibleAfter);
        QFETCH(bool, hubVisibleAtShow);
        ProgramFolderFixture folder;
        Main *m = start();
        for (QRadioButton *o : m->optionButtons())
            o->setEnabled(true);
        // A value that no option sets, so the recorded number tells whether the option changed the
        // code.
        ProgramCode = 7;
        auto *button = m->findChild<QRadioButton *>(option);
        QVERIFY(button);
        button->click();
        QCOMPARE(windowsAsked->records(), calls);
        // value(0) gives false on an empty list, so a window that was not shown does not crash the
        // test.
        QCOMPARE(rec.mainVisibleAtShow.value(0), hubVisibleAtShow);
        // Every option but Option4 shows the hourglass while its window opens.
        QCOMPARE(rec.hourglassAtShow.value(0), option != QLatin1String("Option4"));
        QCOMPARE(m->isVisible(), hubVisibleAfter);
        // Going back to Option5 frees the clicked button, so that the same option can be checked
        // again by a later click.
        QVERIFY(m->Option5->isChecked());
        QVERIFY(!button->isChecked());
        QCOMPARE(m->cursor().shape(), Qt::ArrowCursor);
        // A work window's Home shows the hub again; the same option opens
        // its window once more.
        m->show();
        QVERIFY(m->isVisible());
        // Cleared so that the second comparison sees the second opening alone. The window requests
        // must be the same as the first time.
        windowsAsked->clear();
        button->click();
        QCOMPARE(windowsAsked->records(), calls);
    }

    void optionWhoseWindowFailsKeepsTheHub_data()
    {
        QTest::addColumn<QString>("option");
        QTest::newRow("Option6 hides the hub first") << "Option6";
        QTest::newRow("Option7 with Form_Load") << "Option7";
        QTest::newRow("Option1") << "Option1";
    }
    // An option may already have hidden the hub or changed its cursor when the window fails. Both
    // must be undone, or the user would be left with no window or with an hourglass.
    void optionWhoseWindowFailsKeepsTheHub()
    {
        QFETCH(QString, option);
        ProgramFolderFixture folder;
        Main *m = start();
        for (QRadioButton *o : m->optionButtons())
            o->setEnabled(true);
        // Set after start(), so that only the click meets the failure.
        rec.showFails = true;
        ScriptedResponder prompts;
        m->findChild<QRadioButton *>(option)->click();
        QCOMPARE(prompts.messages().size(), 1);
        QCOMPARE(prompts.last().icon, suite::prompt::Icon::Critical);
        QVERIFY(m->isVisible());
        QVERIFY(m->Option5->isChecked());
        QCOMPARE(m->cursor().shape(), Qt::ArrowCursor);
    }

    void optionCaptionsInDisplayOrder()
    {
        ProgramFolderFixture folder;
        Main *m = start();
        QStringList names;
        for (const HubOption &o : m->options())
            names << o.name;
        QCOMPARE(names, (QStringList{"Option6", "Option4", "Option1", "Option7", "Option8", "Option11", "Option9",
                                     "Option12", "Option14", "Option2", "Option13", "Option3", "Option10"}));
        QCOMPARE(m->options().at(5).caption,
                 QStringLiteral("Create Energy Audit Report of overhead line based on results of Options 3 and 4"));
        QCOMPARE(m->options().at(6).caption, QStringLiteral("MW-km of  AAC/ AAAC and ACSR Conductors of overhead lines"));
        // Every option lies below the one before it, inside the frame.
        int lastBottom = 0;
        for (const HubOption &o : m->options()) {
            // bottom() is the last pixel row inside the button, top + height - 1. A button at 20
            // with height 10 ends at 29, and the next may not begin above that.
            QVERIFY(o.button->geometry().top() >= lastBottom);
            QVERIFY(m->Frame1->rect().contains(o.button->geometry()));
            lastBottom = o.button->geometry().bottom();
        }
        QCOMPARE(m->windowTitle(), QStringLiteral(" Most Economical Conductor Selection"));
        QCOMPARE(m->statusPanels.at(0)->text(), QStringLiteral("Kavro Version 7.07 for OHL & Cables Energy Audit"));
        QCOMPARE(m->statusPanels.at(1)->text(), QStringLiteral("Release 2005"));
        QCOMPARE(m->statusPanels.at(2)->text(), QStringLiteral("Brindacore"));
        // Both sides take the date from the program's clock, so the check does not depend on the
        // day of the run.
        QCOMPARE(m->statusPanels.at(3)->text(), suite::dates::shortDate(suite::clock::today()));
    }


    void optionCaptionsBreakAtTheLastBlankThatFits()
    {
        // Each option shows its caption on as few lines as fill the text
        // width: every line fits, and the first word of a line would not
        // have fitted on the line before.
        ProgramFolderFixture folder;
        Main *m = start();
        // 5100 - 420 = 4680 twips, converted to pixels, less 26 pixels.
        const int width = suite::px(5100 - 420) - 26;
        for (const HubOption &o : m->options()) {
            // Measured with the button's own font, so the rule is tested with whatever font the
            // machine supplies.
            const QFontMetrics fm(o.button->font());
            const QStringList lines = o.button->text().split(QLatin1Char('\n'));
            // Each line break replaces exactly one blank. Joining the lines with blanks must give
            // the caption back, including the one that has two blanks in a row.
            QCOMPARE(lines.join(QLatin1Char(' ')), o.caption);
            for (int i = 0; i < lines.size(); ++i) {
                QVERIFY2(fm.horizontalAdvance(lines.at(i)) <= width, qPrintable(lines.at(i)));
                if (i > 0) {
                    // The line before plus the first word of this one. For Option1 that is "...
                    // Selection of Overhead" with " Line" added, which must be wider than the
                    // limit.
                    const QString longer = lines.at(i - 1) + QLatin1Char(' ') + lines.at(i).section(QLatin1Char(' '), 0, 0);
                    QVERIFY2(fm.horizontalAdvance(longer) > width, qPrintable(longer));
                }
            }
        }
        QCOMPARE(m->Option1->text(),
                 QStringLiteral("Most Economical Conductor Selection of Overhead\nLine (AAC/ AAAC/ ACSR)"));
    }
    void menusAndNotes()
    {
        ProgramFolderFixture folder;
        Main *m = start();
        ScriptedResponder prompts;
        m->Currencyz->trigger();
        QCOMPARE(prompts.last().text, QStringLiteral("CURRENTLY...\r\nCurrency in use of this program is Rupees"));
        QCOMPARE(prompts.last().icon, suite::prompt::Icon::Information);
        // Changed while the hub is running, to show that the note reads the currency when it is
        // opened and not at start-up.
        CommonTables.CurrencyName = QStringLiteral("Dollars");
        m->Currencyz->trigger();
        QVERIFY(prompts.last().text.endsWith("Dollars"));
        m->toolbarButtons.at(2)->click();
        QCOMPARE(prompts.last().text,
                 QStringLiteral("Check your computer for the following Settings for\r\nproper running of this "
                                "Software:\r\n\r\n1. Set Screen Resolution to 800x600 pixels\r\n2. Set color "
                                "to:\r\n\t(a) High color (16bit) or\r\n\t(b) True color (32bit)\r\nMETHOD: Right "
                                "click mouse on Desktop, go to\r\n'Settings' and then change 'Colors' and "
                                "'Screen\r\narea' settings as desired."));
        m->CheckData->trigger();
        m->toolbarButtons.at(1)->click();
        m->about->trigger();
        m->toolbarButtons.at(3)->click();
        // The menu entry and the toolbar button ask for the same window in each pair. The 0 is the
        // ProgramCode, which neither route changes.
        QCOMPARE(windowsAsked->records(), (QStringList{"show acsrList 0", "show acsrList 0", "show prginfo 0", "show prginfo 0"}));
        QCOMPARE(m->CheckData->shortcut(), QKeySequence("Ctrl+D"));
        QCOMPARE(m->Transformers->shortcut(), QKeySequence("Ctrl+T"));
    }

    // The disclaimer text and its label appear and vanish together, and the menu caption names
    // what the next click will do.
    void disclaimerToggle()
    {
        ProgramFolderFixture folder;
        Main *m = start();
        QCOMPARE(m->Disclaimer->text(), QStringLiteral("Sho&w Disclaimer"));
        m->Disclaimer->trigger();
        QVERIFY(m->DisclaimerShown);
        QVERIFY(m->Text1->isVisible());
        QVERIFY(m->Label20->isVisible());
        QCOMPARE(m->Disclaimer->text(), QStringLiteral("Hide Disclaimer"));
        QVERIFY(m->Text1->toPlainText().startsWith("Congratulations User!"));
        m->Disclaimer->trigger();
        QVERIFY(!m->DisclaimerShown);
        QVERIFY(m->Text1->isHidden());
        QVERIFY(m->Label20->isHidden());
        // The caption set by the toggle has no access key, while the one from start-up has it on
        // the "w". The comparison is exact, so the two texts differ.
        QCOMPARE(m->Disclaimer->text(), QStringLiteral("Show Disclaimer"));
    }

    void marquee()
    {
        ProgramFolderFixture folder;
        Main *m = start();
        QVERIFY(m->MarqueeStopped);
        m->Image6_Click();
        QVERIFY(!m->MarqueeStopped);
        QCOMPARE(m->Timer1->interval(), 200);
        QVERIFY(m->Timer1->isActive());
        // Stopped again before the ticks are called by hand, so the timer cannot add ticks of its
        // own to the counts below.
        m->Image6_Click();
        QVERIFY(m->MarqueeStopped);
        QVERIFY(!m->Timer1->isActive());

        // Colour 500, 1000, ... 5000000, then 0; the left edge runs down in
        // steps of exactly 100 twips and jumps back to 7170 at 2100 or less.
        const int left0 = m->marqueeLeft();
        for (int tick = 1; tick <= 3; ++tick) {
            m->Timer1_Timer();
            QCOMPARE(m->MarqueeColour, 500 * tick);
            QCOMPARE(m->marqueeLeft(), left0 - 100 * tick);
            // The label's place is worked out from the position in twips on each tick. Taking off
            // a rounded number of pixels each time would let the error grow.
            QCOMPARE(m->Label18->x(), suite::px(left0 - 100 * tick));
        }
        QCOMPARE(m->Label18->palette().color(QPalette::WindowText), suite::vbColor(1500));
        // One step below the top: 4999500 + 500 = 5000000 is still shown, and the tick after that
        // starts again at 0.
        m->MarqueeColour = 4999500;
        m->Timer1_Timer();
        QCOMPARE(m->MarqueeColour, 5000000);
        m->Timer1_Timer();
        QCOMPARE(m->MarqueeColour, 0);
        // 2300 - 100 = 2200 lies above the limit and stays. The next tick reaches 2100, which
        // already counts as the end, so the edge jumps to 7170.
        m->setMarqueeLeft(2300);
        m->Timer1_Timer();
        QCOMPARE(m->marqueeLeft(), 2200);
        m->Timer1_Timer();
        QCOMPARE(m->marqueeLeft(), 7170);
        // A start off the round steps: 2150 - 100 = 2050 passes the limit without touching it and
        // must jump all the same.
        m->setMarqueeLeft(2150);
        m->Timer1_Timer();
        QCOMPARE(m->marqueeLeft(), 7170);
    }

    // A click turns the bevel of the clicked panel alone, and a second click turns it back.
    void statusPanelBevel()
    {
        ProgramFolderFixture folder;
        Main *m = start();
        QVERIFY(m->panelInset(2));
        m->statusPanelClicked(2);
        QVERIFY(!m->panelInset(2));
        QVERIFY(m->panelInset(1));
        m->statusPanelClicked(2);
        QVERIFY(m->panelInset(2));
    }

    // One picture is visible at a time. Clicks lead from Picture1 to Picture4, to Picture3 and
    // back to Picture1; the label goes straight to Picture3, and moving over the background
    // returns to Picture1.
    void titlePictures()
    {
        ProgramFolderFixture folder;
        Main *m = start();
        QVERIFY(m->Picture1->isVisible());
        m->pictureClicked(m->Picture1);
        QVERIFY(m->Picture4->isVisible() && m->Picture1->isHidden() && m->Picture3->isHidden());
        m->pictureClicked(m->Picture4);
        QVERIFY(m->Picture3->isVisible() && m->Picture4->isHidden());
        m->pictureClicked(m->Picture3);
        QVERIFY(m->Picture1->isVisible() && m->Picture3->isHidden());
        m->Label8_Click();
        QVERIFY(m->Picture3->isVisible() && m->Picture1->isHidden());
        m->backgroundHover();
        QVERIFY(m->Picture1->isVisible() && m->Picture3->isHidden());
    }

    void hoverColours()
    {
        ProgramFolderFixture folder;
        Main *m = start();
        for (QRadioButton *o : m->optionButtons())
            o->setEnabled(true);
        // Sent straight to the widgets, so the test needs neither a real pointer nor an exposed
        // window. The same event serves for each of them.
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m->Option1, &move);
        // Moving to a second option without crossing the background must also clear the first, so
        // that only one option is lit.
        QCoreApplication::sendEvent(m->Option7, &move);
        QCOMPARE(m->Option7->palette().color(QPalette::Window), suite::vbColor(0xC0FFC0));
        QCOMPARE(m->Option1->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));
        // Entry 3 of options() is Option7, the option the pointer reached last.
        QCOMPARE(m->statusPanels.at(0)->text(), m->options().at(3).caption);
        QCOMPARE(m->Frame1->palette().color(QPalette::WindowText), suite::vbColor(0xFF));
        QCoreApplication::sendEvent(m->KavroIn, &move);
        QVERIFY(m->Label19->isVisible());
        QCoreApplication::sendEvent(m->centralWidget(), &move);
        QVERIFY(m->Label19->isHidden());
        QCOMPARE(m->Option7->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));
        QCOMPARE(m->Frame1->palette().color(QPalette::WindowText),
                 QApplication::palette().color(QPalette::ButtonText));
        // The status text keeps the last option until the pointer crosses the frame.
        QCOMPARE(m->statusPanels.at(0)->text(), m->options().at(3).caption);
        QCoreApplication::sendEvent(m->Frame1, &move);
        QCOMPARE(m->statusPanels.at(0)->text(), QStringLiteral("Kavro Version 7.07 for OHL & Cables Energy Audit"));
    }

    void disabledOptionsDoNotLightUp()
    {
        // Before the start button the pointer over an option is over the
        // frame: nothing turns green and the status bar keeps its text.
        ProgramFolderFixture folder;
        Main *m = start();
        // QTest::mouseMove goes by the window's real position, so the window has to be on screen
        // first.
        QVERIFY(QTest::qWaitForWindowExposed(m));
        QTest::mouseMove(m->Option1, QPoint(20, 8));
        // A second move to another point, so that the option receives a true movement and not only
        // the pointer's arrival.
        QTest::mouseMove(m->Option1, QPoint(24, 9));
        QCOMPARE(m->Option1->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));
        QCOMPARE(m->statusPanels.at(0)->text(), QStringLiteral("Kavro Version 7.07 for OHL & Cables Energy Audit"));
        // Once enabled it does.
        m->Option1->setEnabled(true);
        // The pointer is still at (24, 9) from the first half, so going back to (20, 8) is a
        // movement again.
        QTest::mouseMove(m->Option1, QPoint(20, 8));
        QTest::mouseMove(m->Option1, QPoint(24, 9));
        QCOMPARE(m->Option1->palette().color(QPalette::Window), suite::vbColor(0xC0FFC0));
        QCOMPARE(m->statusPanels.at(0)->text(), m->options().at(2).caption);
    }

    void dataSetNoteAndLabel()
    {
        ProgramFolderFixture folder;
        Main *m = start();
        // The label follows a program-wide event, so the part that changes the data set needs no
        // pointer to the hub.
        emit programEvents().dataSetLabelChanged(QStringLiteral("Default AAAC cond. data"));
        QCOMPARE(m->Label17->text(), QStringLiteral("Default AAAC cond. data"));
        ScriptedResponder prompts;
        QTest::mouseClick(m->Label16, Qt::LeftButton);
        QCOMPARE(prompts.last().text,
                 QStringLiteral("To change Data Set, select Option-1 and choose desired Data Set."));
        m->markConductorDataLoaded();
        QCOMPARE(m->Option6->palette().color(QPalette::Active, QPalette::ButtonText), suite::vbColor(0x800080));
        m->backgroundHover();
        // The mark on Option6 must outlast the background hover, which puts the other hover
        // colours back.
        QCOMPARE(m->Option6->palette().color(QPalette::Active, QPalette::ButtonText), suite::vbColor(0x800080));
    }

    void sessionLabelOpensTheViewer()
    {
        ProgramFolderFixture folder;
        folder.copyFixture("mainwindow/popul_1to3.ppl", "Popul.ppl");
        Main *m = start();
        ScriptedResponder prompts;
        QTest::mouseClick(m->Label9, Qt::LeftButton);
        QVERIFY(suite::dialogs::sessionWindow());
        QCOMPARE(suite::dialogs::sessionWindow()->MSFlexGrid1 != nullptr, true);
        // The viewer is a window of its own and does not close with the hub, so the test closes
        // it.
        suite::dialogs::sessionWindow()->close();
    }

    // Saves pictures of the hub in its main states and compares nothing. The order matters, since
    // each picture builds on the state left by the step before.
    void screenshot()
    {
        ProgramFolderFixture folder;
        folder.copyFixture("mainwindow/popul_1to7.ppl", "Popul.ppl");
        Main *m = start();
        suite::test::saveScreenshot(m->grab(), QStringLiteral("main_waiting.png"));
        {
            // Lives only for this call: pressing the start button may raise a message about the
            // database, and a real message box would hold up the test.
            ScriptedResponder prompts;
            m->KavroIn_Click();
        }
        suite::test::saveScreenshot(m->grab(), QStringLiteral("main.png"));
        m->pictureClicked(m->Picture1);
        suite::test::saveScreenshot(m->grab(), QStringLiteral("main_picture4.png"));
        m->pictureClicked(m->Picture4);
        suite::test::saveScreenshot(m->grab(), QStringLiteral("main_picture3.png"));
        // Brings Picture1 back, so the last picture shows the disclaimer over the normal title.
        m->backgroundHover();
        m->Disclaimer->trigger();
        suite::test::saveScreenshot(m->grab(), QStringLiteral("main_disclaimer.png"));
    }
};

// Supplies main() with a QApplication. The generated file is included after it because the class
// with Q_OBJECT is declared in this source and not in a header.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"

/*
 * Drives the main window through its widgets and checks what a user would see, which windows and
 * programs it asks for, and what it leaves in the session log. Each test gets a fresh fixture,
 * which supplies the program folder and records messages, window requests, launches and exits. A
 * test first prepares that folder, then calls start(), since the log and the sibling programs are
 * looked up while the window starts. Cleanup closes the viewer, then the main window, then the
 * fixture.
 */
#include "pelltrax/mainwindow/mainwindow.h"
#include "pelltrax/state/moduletrans.h"
#include "pelltrax/registry/program.h"
#include "shared/dialogs/session.h"
#include "shared/grid/flexgrid.h"
#include "shared/ui/application.h"
#include "tests/pelltrax/pelltraxcase.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace pelltrax;
using suite::test::PelltraxCase;

namespace {

void makeProgram(const suite::test::ProgramFolderFixture &folder, const QString &name)
{
    folder.write(name, "#!/bin/sh\nexit 0\n");
    QFile::setPermissions(folder.file(name), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void leftClick(QWidget *w)
{
    // Clicks near the top left corner instead of the centre, which is where QTest clicks by
    // default. The widget must be larger than 4 pixels each way.
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(4, 4));
}


}  // namespace

class TestPelltraxMain : public QObject {
    Q_OBJECT

    std::unique_ptr<PelltraxCase> c;
    // Declared after the fixture, so it would also be destroyed before it, the same order that
    // cleanup follows.
    std::unique_ptr<MainT> main;

    // Builds the window and runs its startup without showing it. The returned pointer is borrowed:
    // the member keeps ownership, and the pointer is dead after cleanup.
    MainT *start()
    {
        main = std::make_unique<MainT>();
        main->startUp();
        return main.get();
    }

    // Does nothing if no viewer is open. Sending the DeferredDelete events by hand carries out a
    // pending deleteLater at once, as the test does not return to the event loop in between.
    void closeViewer()
    {
        if (suite::dialogs::Session *w = suite::dialogs::sessionWindow()) {
            w->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

private slots:
    // Runs once before all tests, so that every window is built with the substituted fonts;
    // screenshots checks the resulting family.
    void initTestCase() { suite::installFontSubstitutions(); }
    void init() { c = std::make_unique<PelltraxCase>(); }
    void cleanup()
    {
        closeViewer();
        main.reset();
        c.reset();
    }

    // The baseline: no log and no sibling programs. Session numbering begins at 1, and the start
    // time is the fixture's fixed clock, which makes it comparable.
    void emptyProgramFolder()
    {
        MainT *m = start();
        QCOMPARE(m->Label3->text(), QStringLiteral("1"));
        QCOMPARE(int(ThisSession.SessionCount), 1);
        QCOMPARE(ThisSession.SessionStart, PelltraxCase::Clock);
        QCOMPARE(m->progressTexts(),
                 (QStringList{"Checking popularity of the Software...", "Loading program informations...",
                              "Searching for Wendrift Software...", "Searching for Kavro Caldrimont...",
                              "Searching for Trellisk write-up...", "Reading common data for use..."}));
        QVERIFY(m->Label20->isHidden());
        QCOMPARE(m->Label20->text(), QStringLiteral("Disclaimer: Terms of using this Software"));
        // The information window is prepared during startup but not yet shown; later tests expect
        // this same first record.
        QCOMPARE(c->windowRecords(), QStringList{"prepare prginfo"});
        QVERIFY(c->responder().records().isEmpty());
        // The standard tables are filled.
        QCOMPARE(Standard.SystemVoltageKV[11], 400.0);
        QCOMPARE(Standard.StandardImpedancePct[46], 12.5);
        // No sibling: every launch control is disabled, the rest work.
        for (QAction *a : {m->Wendrift, m->Trellisk, m->Caldrimont})
            QVERIFY(!a->isEnabled());
        QVERIFY(!m->Wendriftz->isEnabled());
        // Indexes 0 to 3 are the general buttons and stay enabled; 4 to 6 launch the siblings and
        // are disabled here.
        for (int i = 0; i < 7; ++i)
            QCOMPARE(m->toolbarButtons.at(i)->isEnabled(), i < 4);
        // Waiting for "Evaluate".
        for (QRadioButton *o : m->optionButtons())
            QVERIFY(!o->isEnabled());
        // Option5 holds the check while no real option is chosen. The options test expects the
        // check to come back to it after each choice.
        QVERIFY(m->Option5->isChecked());
        QVERIFY(m->KavroIn->isEnabled());
        QVERIFY(c->exits().isEmpty());
    }

    void sessionNumber_data()
    {
        QTest::addColumn<QList<int>>("sessions");
        QTest::addColumn<QByteArray>("extra");
        QTest::addColumn<int>("expected");
        QTest::newRow("1 to 7") << QList<int>{1, 2, 3, 4, 5, 6, 7} << QByteArray() << 8;
        // The last record counts, not the highest: 9 followed by 3 gives session 4.
        QTest::newRow("9 then 3") << QList<int>{9, 3} << QByteArray() << 4;
        // The unreadable line is passed over without a message, and numbering goes on from 2, the
        // last good record, to 3.
        QTest::newRow("damaged last line") << QList<int>{1, 2} << QByteArray("not a record") << 3;
    }
    void sessionNumber()
    {
        QFETCH(QList<int>, sessions);
        QFETCH(QByteArray, extra);
        QFETCH(int, expected);
        c->writeLog(sessions, extra);
        MainT *m = start();
        QCOMPARE(m->Label3->text(), QString::number(expected));
        QVERIFY(c->responder().records().isEmpty());
    }

    void probes_data()
    {
        QTest::addColumn<QStringList>("present");
        QTest::newRow("all") << QStringList{"Wendrift", "Caldrimont", "Trellisk"};
        QTest::newRow("Wendrift only") << QStringList{"Wendrift"};
        QTest::newRow("Caldrimont only") << QStringList{"Caldrimont"};
    }
    void probes()
    {
        QFETCH(QStringList, present);
        // The programs must exist before start(), because startup decides which launch controls
        // are enabled.
        for (const QString &p : present)
            makeProgram(c->folder(), p);
        MainT *m = start();
        const bool cable = present.contains("Wendrift"), conductor = present.contains("Caldrimont"),
                   trellisk = present.contains("Trellisk");
        QCOMPARE(m->Wendrift->isEnabled(), cable);
        QCOMPARE(m->Wendriftz->isEnabled(), cable);
        // The toolbar order is Wendrift, Trellisk, Caldrimont at indexes 4, 5 and 6, which differs
        // from the order used in the data rows.
        QCOMPARE(m->toolbarButtons.at(4)->isEnabled(), cable);
        QCOMPARE(m->Caldrimont->isEnabled(), conductor);
        QCOMPARE(m->toolbarButtons.at(6)->isEnabled(), conductor);
        QCOMPARE(m->Trellisk->isEnabled(), trellisk);
        QCOMPARE(m->toolbarButtons.at(5)->isEnabled(), trellisk);
    }

    void launchers_data()
    {
        QTest::addColumn<int>("control");  // 0 menu, 1 toolbar, 2 button
        QTest::addColumn<QString>("program");
        QTest::newRow("menu Wendrift") << 0 << "Wendrift";
        QTest::newRow("menu Caldrimont") << 0 << "Caldrimont";
        QTest::newRow("menu Trellisk") << 0 << "Trellisk";
        // The row names count toolbar buttons from one, so "toolbar 5" is index 4 in the list.
        QTest::newRow("toolbar 5") << 1 << "Wendrift";
        QTest::newRow("toolbar 6") << 1 << "Trellisk";
        QTest::newRow("toolbar 7") << 1 << "Caldrimont";
        QTest::newRow("Select Cable") << 2 << "Wendrift";
    }
    void launchers()
    {
        QFETCH(int, control);
        QFETCH(QString, program);
        for (const char *p : {"Wendrift", "Caldrimont", "Trellisk"})
            makeProgram(c->folder(), QString::fromLatin1(p));
        MainT *m = start();
        // A top-level window that was never shown also reports itself hidden, so without this the
        // isHidden check below would prove nothing.
        m->show();
        if (control == 0)
            (program == "Wendrift" ? m->Wendrift : program == "Caldrimont" ? m->Caldrimont : m->Trellisk)->trigger();
        else if (control == 1)
            m->toolbarButtons.at(program == "Wendrift" ? 4 : program == "Trellisk" ? 5 : 6)->click();
        else
            m->Wendriftz->click();
        // Comparing with a one-element list also proves that a single click launches the program
        // once and starts no other.
        QCOMPARE(c->launched(), QStringList{program});
        QVERIFY(m->isHidden());
        // EndProgram ran: the session is in the log and the process ends.
        QCOMPARE(c->exits(), QList<int>{0});
        QVERIFY(c->log().startsWith(" 1 "));
        // Exactly one line end means the session was logged once, although launching both hides
        // the window and ends the program.
        QCOMPARE(c->log().count("\r\n"), 1);
    }

    void exits_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("Exit menu") << 0;
        QTest::newRow("Exit button") << 1;
        QTest::newRow("close box") << 2;
        QTest::newRow("toolbar 1") << 3;
    }
    // Each way out must end the process once with status 0, launch nothing and append one record.
    void exits()
    {
        QFETCH(int, way);
        // Three earlier sessions make this run number 4, so its record must be the fourth line, at
        // index 3.
        c->writeLog({1, 2, 3});
        MainT *m = start();
        switch (way) {
        case 0:
            m->FileExit->trigger();
            break;
        case 1:
            m->KavroOut->click();
            break;
        case 2:
            m->close();
            break;
        default:
            m->toolbarButtons.at(0)->click();
        }
        QCOMPARE(c->exits(), QList<int>{0});
        QVERIFY(c->launched().isEmpty());
        // Splitting at the line feed leaves an empty piece after the final line end: four records
        // give five pieces.
        const QList<QByteArray> lines = c->log().split('\n');
        QCOMPARE(lines.size(), 5);  // four records and what follows the last line end
        QVERIFY(lines.at(3).startsWith(" 4 "));
    }

    // Walks the general buttons in one window, so the recorded requests add up from step to step.
    // Button 0 is left out because it exits, which the exits test covers.
    void toolbar()
    {
        MainT *m = start();
        m->toolbarButtons.at(1)->click();  // "Check Current Data": nothing
        QVERIFY(c->responder().records().isEmpty());
        QCOMPARE(c->windowRecords(), QStringList{"prepare prginfo"});
        m->toolbarButtons.at(2)->click();
        QCOMPARE(c->responder().messages().size(), 1);
        QVERIFY(c->responder().last().text.startsWith("Check your computer for the following Settings for\r\n"));
        QCOMPARE(c->responder().last().icon, suite::prompt::Icon::Information);
        m->toolbarButtons.at(3)->click();
        m->about->trigger();
        leftClick(m->Image4);
        leftClick(m->Image2);
        // Four separate controls open the information window: toolbar index 3, the about action,
        // Image4 and Image2. Each adds one "show" after the "prepare" from startup.
        QCOMPARE(c->windowRecords(),
                 (QStringList{"prepare prginfo", "show prginfo", "show prginfo", "show prginfo", "show prginfo"}));
        QVERIFY(c->exits().isEmpty());
    }

    // KavroIn works once: it disables itself and releases the options that startup left disabled.
    void evaluateEnablesTheOptions()
    {
        MainT *m = start();
        m->KavroIn->click();
        QVERIFY(!m->KavroIn->isEnabled());
        for (QRadioButton *o : m->optionButtons())
            QVERIFY(o->isEnabled());
    }

    void options_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QStringList>("records");
        QTest::newRow("Option6") << "Option6" << QStringList{"show StdSizeImp"};
        QTest::newRow("Option4") << "Option4" << QStringList{"show Factors"};
        QTest::newRow("Option1") << "Option1" << QStringList{"show PowerBalance"};
        QTest::newRow("Option7") << "Option7" << QStringList{"show SymmetricalCur"};
        QTest::newRow("Option8") << "Option8" << QStringList{"show PercentZ"};
        QTest::newRow("Option3") << "Option3" << QStringList{"show WindingTemper"};
        QTest::newRow("Option2") << "Option2" << QStringList{"show Connections"};
        QTest::newRow("Option9") << "Option9" << QStringList{"show StarDelta"};
        // This option records a load as well as a show, and both are expected again in the second
        // round.
        QTest::newRow("Option10") << "Option10" << QStringList{"formLoad Readme", "show Readme"};
    }
    void options()
    {
        QFETCH(QString, option);
        QFETCH(QStringList, records);
        MainT *m = start();
        // The options are disabled until this click, and click() on a disabled button does
        // nothing.
        m->KavroIn->click();
        auto *b = m->findChild<QRadioButton *>(option);
        QVERIFY(b);
        // The second round proves that the same option can be chosen again, which relies on the
        // check having moved back to Option5.
        for (int round = 0; round < 2; ++round) {
            // Choosing an option hides the main window, so it has to be shown again for each
            // round.
            m->show();
            b->click();
            QVERIFY(m->isHidden());
            QVERIFY(m->Option5->isChecked());
            QVERIFY(!b->isChecked());
            // The pointer must be back to the plain arrow by the time the choice has been handled.
            QCOMPARE(m->cursor().shape(), Qt::ArrowCursor);
        }
        // The startup record comes once, followed by the option's records for each of the two
        // rounds.
        QCOMPARE(c->windowRecords(), QStringList{"prepare prginfo"} + records + records);
    }

    void disclaimer()
    {
        MainT *m = start();
        // isVisible is true only if the parents are visible too, so the window must be shown
        // before the text box can pass.
        m->show();
        m->Disclaimer->trigger();
        QVERIFY(m->Text1->isVisible() && m->Label20->isVisible());
        QCOMPARE(m->Disclaimer->text(), QStringLiteral("Hide Disclaimer"));
        const QString first = m->Text1->toPlainText();
        QVERIFY(first.startsWith("Congratulations User!"));
        QVERIFY(first.contains("This program can be run on any Windows Version after Windows 95."));
        QVERIFY(first.contains("No claims can be made as to its suitability for a particular purpose."));
        m->Disclaimer->trigger();
        QVERIFY(m->Text1->isHidden() && m->Label20->isHidden());
        QCOMPARE(m->Disclaimer->text(), QStringLiteral("Show Disclaimer"));
        // Opening the text a second time must give the same content, so it is neither appended to
        // nor lost when hidden.
        m->Disclaimer->trigger();
        QCOMPARE(m->Text1->toPlainText(), first);
    }

    // Moves the pointer over one widget after another without resetting in between, because
    // leaving a highlight is noticed only through the next widget entered.
    void pointerFeedback()
    {
        MainT *m = start();
        m->KavroIn->click();
        PelltraxCase::pointerOver(m->Option8);
        // Option8 is the fifth entry of options(), hence index 4; hovering shows its caption in
        // the first status panel.
        QCOMPARE(m->statusPanels.at(0)->text(), m->options().at(4).caption);
        QCOMPARE(m->Option8->palette().color(QPalette::Window), suite::vbColor(0xC0FFC0));
        // Moving straight to another option must already take the highlight off Option8, without
        // crossing the background.
        PelltraxCase::pointerOver(m->Option9);
        QCOMPARE(m->Option8->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));
        PelltraxCase::pointerOver(m->KavroOut);
        QCOMPARE(m->KavroOut->palette().color(QPalette::Button), suite::vbColor(0xC0C0FF));
        // Hovering over the number colours its caption Label9, not the number itself.
        PelltraxCase::pointerOver(m->Label3);
        QCOMPARE(m->Label9->palette().color(QPalette::Active, QPalette::WindowText), suite::vbColor(0xFF));
        // The frame around the options puts the default status text back.
        PelltraxCase::pointerOver(m->Frame1);
        QCOMPARE(m->statusPanels.at(0)->text(),
                 QStringLiteral("Pelltrax Version 2.00 for Transformers & Energy Audit"));
        m->show();
        PelltraxCase::pointerOver(m->Image1);
        QVERIFY(m->Image1->isHidden());
        // The bare background undoes the remaining effects together: Image1 reappears, and the
        // button and the caption return to their normal colours.
        PelltraxCase::pointerOver(m->centralWidget());
        QVERIFY(!m->Image1->isHidden());
        QCOMPARE(m->KavroOut->palette().color(QPalette::Button), QApplication::palette().color(QPalette::Button));
        QCOMPARE(m->Label9->palette().color(QPalette::Active, QPalette::WindowText), suite::vbColor(0x80));
    }

    // Clicking goes round three pictures, Picture1 to Picture4 to Picture3 and back to Picture1,
    // with only one visible at a time.
    void pictures()
    {
        MainT *m = start();
        m->show();
        leftClick(m->Picture1);
        QVERIFY(m->Picture4->isVisible() && m->Picture1->isHidden() && m->Picture3->isHidden());
        leftClick(m->Picture4);
        QVERIFY(m->Picture3->isVisible() && m->Picture1->isHidden() && m->Picture4->isHidden());
        leftClick(m->Picture3);
        QVERIFY(m->Picture1->isVisible() && m->Picture3->isHidden() && m->Picture4->isHidden());
        // From Picture1 the label goes directly to Picture3, whereas a click on the picture itself
        // would have led to Picture4.
        m->Label8_Click();
        QVERIFY(m->Picture3->isVisible() && m->Picture1->isHidden());
    }

    // Clicking panel 2 flips its inset look, and a second click restores it. Panel 1 must be inset
    // while panel 2 is not.
    void statusPanels()
    {
        MainT *m = start();
        QVERIFY(m->panelInset(2));
        m->statusPanelClicked(2);
        QVERIFY(!m->panelInset(2));
        QVERIFY(m->panelInset(1));
        m->statusPanelClicked(2);
        QVERIFY(m->panelInset(2));
    }

    // Calls the timer handler directly, so the ticks are exact and the test need not wait for the
    // one-second interval.
    void animation()
    {
        MainT *m = start();
        // At first all twelve icons, 8 to 19, are showing; the early ticks have to thin them out
        // to one per stack.
        for (int n = 8; n <= 19; ++n)
            QVERIFY(!m->animationIcon(n)->isHidden());
        // Within two ticks each stack shows exactly one icon, then moves on
        // by one each tick.
        m->Timer2_Timer();
        m->Timer2_Timer();
        // Six ticks take the three icons of the first stack through two full turns, so the wrap at
        // its end is covered.
        for (int tick = 0; tick < 6; ++tick) {
            for (const QList<int> &cycle : MainT::animationCycles()) {
                int shown = 0;
                for (int n : cycle)
                    shown += m->animationIcon(n)->isHidden() ? 0 : 1;
                QCOMPARE(shown, 1);
            }
            const QList<int> &first = MainT::animationCycles().first();
            // Finds the position of the visible icon in the first stack. The count above has
            // already ensured that there is exactly one.
            const int before = int(std::find_if(first.begin(), first.end(),
                                                [&](int n) { return !m->animationIcon(n)->isHidden(); }) -
                                   first.begin());
            m->Timer2_Timer();
            // The remainder wraps the position: after index 2, (2 + 1) % 3 gives index 0. Only the
            // first stack is checked for moving on.
            QVERIFY(!m->animationIcon(first.at((before + 1) % 3))->isHidden());
        }
        QCOMPARE(m->Timer2->interval(), 1000);
    }

    void sessionViewer_data()
    {
        QTest::addColumn<QList<int>>("sessions");
        QTest::addColumn<QByteArray>("extra");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("error");
        // The expected grid has three rows more than there are records: one record gives 4 rows
        // and three give 6.
        QTest::newRow("one record") << QList<int>{1} << QByteArray() << 4 << false;
        QTest::newRow("three records") << QList<int>{1, 2, 3} << QByteArray() << 6 << false;
        // The broken line ends the filling with an error, and the grid keeps 3 rows despite the
        // two good records before it.
        QTest::newRow("malformed line") << QList<int>{1, 2} << QByteArray("x  broken") << 3 << true;  // the design state
    }
    void sessionViewer()
    {
        QFETCH(QList<int>, sessions);
        QFETCH(QByteArray, extra);
        QFETCH(int, rows);
        QFETCH(bool, error);
        c->writeLog(sessions, extra);
        MainT *m = start();
        m->show();
        // Clicking the session number opens the viewer, and unlike the options it leaves the main
        // window visible.
        leftClick(m->Label3);
        suite::dialogs::Session *w = suite::dialogs::sessionWindow();
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Pelltrax Popularity Count"));
        QVERIFY(m->isVisible());
        QCOMPARE(w->MSFlexGrid1->rows(), rows);
        if (error) {
            // A damaged log gives exactly one message, not one for each failing step.
            QCOMPARE(c->responder().messages().size(), 1);
            QVERIFY(c->responder().last().text.startsWith("Error "));
        } else {
            QVERIFY(c->responder().records().isEmpty());
            // Grid row 2 must carry the number of the last record in the log, 3 in the case of
            // three records.
            QCOMPARE(w->MSFlexGrid1->textMatrix(2, 0), QString::number(sessions.last()));
            // The fixture's records last 1800 seconds each, so three sessions total 5400.
            QCOMPARE(suite::dialogs::SessionTotalSeconds, qint32(1800 * sessions.size()));
            QVERIFY(w->Label3->text().startsWith("Total duration: 0day(s):"));
        }
        // The second click must yield the same window object rather than a second viewer.
        leftClick(m->Label9);  // the caption opens it too, afresh
        QCOMPARE(suite::dialogs::sessionWindow(), w);
        // The viewer closed the log whatever it met: the exit appends.
        const QByteArray before = c->log();
        // The viewer may be destroyed here, so w must not be used after this call.
        closeViewer();
        m->FileExit->trigger();
        QCOMPARE(c->exits(), QList<int>{0});
        // The old log must survive byte for byte at the front, a malformed line included, with the
        // new record added behind it.
        QVERIFY(c->log().startsWith(before));
        QVERIFY(c->log().size() > before.size());
        QVERIFY(c->log().endsWith("\r\n"));
    }

    // Saves pictures of the main states for viewing by eye. Apart from a check that the first
    // image is painted, only the title label is verified; nothing is compared with stored images.
    void screenshots()
    {
        // Seven earlier sessions make the window show number 8 in the pictures.
        c->writeLog({1, 2, 3, 4, 5, 6, 7});
        MainT *m = start();
        const QImage waiting = m->grab().toImage();
        QVERIFY(suite::test::painted(waiting));
        suite::test::saveScreenshot(waiting, QStringLiteral("pelltrax_main_waiting.png"));
        m->KavroIn->click();
        suite::test::saveScreenshot(m->grab(), QStringLiteral("pelltrax_main.png"));
        m->pictureClicked(m->Picture1);
        suite::test::saveScreenshot(m->grab(), QStringLiteral("pelltrax_main_picture4.png"));
        m->pictureClicked(m->Picture4);
        suite::test::saveScreenshot(m->grab(), QStringLiteral("pelltrax_main_picture3.png"));
        // Clears the hover effects of the previous step, so that the picture shows the title
        // alone.
        m->backgroundHover();
        PelltraxCase::pointerOver(m->Picture1);
        // The window itself is not shown yet, so isVisible would be false; isVisibleTo asks
        // whether the label would appear once its window does.
        QVERIFY(m->Label1->isVisibleTo(m));
        QCOMPARE(QFontInfo(m->Label1->font()).family(), QStringLiteral("Liberation Serif"));
        suite::test::saveScreenshot(m->grab(), QStringLiteral("pelltrax_main_title.png"));
        m->backgroundHover();
        m->Disclaimer->trigger();
        suite::test::saveScreenshot(m->grab(), QStringLiteral("pelltrax_main_disclaimer.png"));
        m->show();
        m->ShowSessionLog();
        suite::test::saveScreenshot(suite::dialogs::sessionWindow()->grab(), QStringLiteral("pelltrax_session.png"));
    }
};

// Widgets need a full QApplication, which this macro creates before running the tests.
QTEST_MAIN(TestPelltraxMain)
#include "tst_pelltrax_mainwindow.moc"

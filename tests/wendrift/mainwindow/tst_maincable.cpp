// MainCable: its start-up, options, exits, usage log, disclaimer, animation
// and pointer feedback.

#include "shared/dialogs/session.h"
#include "shared/grid/flexgrid.h"
#include "shared/ui/accessibility.h"
#include "tests/support/pointer.h"
#include "tests/wendrift/wendriftcase.h"
#include "wendrift/app/programwiring.h"
#include "wendrift/mainwindow/maincablewindow.h"
#include "wendrift/regulation/windows/vdropregulwindow.h"
#include "wendrift/cablecodes/cablelistwindow.h"
#include "wendrift/state/cablemodule.h"
#include "wendrift/registry/program.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

using namespace wendrift;
using suite::test::WendriftCase;

namespace {
// Reads the colour from the widget's palette, so a test can check feedback without comparing
// pixels.
QColor textColour(QWidget *w)
{
    return w->palette().color(QPalette::WindowText);
}
}  // namespace

// Each test gets a new case from init() and builds the window itself with start(), so it can first
// put a log or other files in place. Timer steps are mostly called directly instead of waited for,
// and exits, prompts and window requests are read back from the case's records.
class TestMainCable : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<WendriftCase> c;
    std::unique_ptr<MainCable> m;

    // Runs startUp() as a step of its own after construction. The window belongs to m, so the
    // returned pointer is good until cleanup() or the next start().
    MainCable *start()
    {
        m = std::make_unique<MainCable>();
        m->startUp();
        return m.get();
    }

private slots:
    // Installed once, before any window exists; later tests query accessible names and roles.
    void initTestCase() { suite::access::install(); }
    void init() { c = std::make_unique<WendriftCase>(); }
    void cleanup()
    {
        // The window goes while the case still stands, so whatever it asks for on its way out
        // still meets the case's recorders.
        m.reset();
        // The session window is not owned by m; left alone, it would still be there for the next
        // test.
        if (suite::dialogs::sessionWindow())
            delete suite::dialogs::sessionWindow();
        c.reset();
    }

    // The number shown is one more than the last one logged: 41 gives 42, and no log at all gives
    // 1.
    void startUpNumbersTheSessionAndFillsTheTables_data()
    {
        QTest::addColumn<QList<int>>("logged");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no log") << QList<int>() << "1";
        QTest::newRow("last 41") << QList<int>{39, 40, 41} << "42";
    }
    void startUpNumbersTheSessionAndFillsTheTables()
    {
        QFETCH(QList<int>, logged);
        QFETCH(QString, shown);
        // Comes before start(), so that the values checked below are those the start-up puts
        // there.
        resetModuleState();
        if (!logged.isEmpty())
            c->writeLog(logged);
        MainCable *w = start();
        QCOMPARE(w->Label4->text(), shown);
        // An exact comparison works because the case holds the clock at a fixed time.
        QCOMPARE(ThisSession.SessionStart, WendriftCase::Clock);
        QCOMPARE(Cables.CableSizeMM2[19], 625.0);
        QVERIFY(w->Timer1->isActive() && w->Timer2->isActive() && w->Timer3->isActive());
        QVERIFY(w->Text1->isHidden() && w->Label7->isHidden());
        QVERIFY(w->Option4->isChecked());
    }

    void exitsAppendTheRecordAndEnd_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("menu") << 0;
        QTest::newRow("option") << 1;
        QTest::newRow("close box") << 2;
    }
    // The exit routine only records its code, so the test runs on after the program has "ended"
    // and can read the log.
    void exitsAppendTheRecordAndEnd()
    {
        QFETCH(int, way);
        MainCable *w = start();
        if (way == 0)
            w->Exitz->trigger();
        else if (way == 1)
            w->Option5->click();
        else
            w->close();
        // Compares the whole list, so a second exit caused by the same action would fail as well
        // as a wrong code.
        QCOMPARE(c->exits(), QList<int>{0});
        QVERIFY(c->log().startsWith(" 1 "));
        // One line end means one record; its leading 1 is the session number of a start without a
        // log.
        QCOMPARE(c->log().count("\r\n"), 1);
    }

    void exitFailureIsShownAndEndsAnyway()
    {
        // The log cannot be written: the failure is told and the program ends.
        MainCable *w = start();
        // A directory of this name stands where the log file would be written, so opening it for
        // writing fails. It is made after start(), which leaves the start-up undisturbed.
        QVERIFY(QDir(c->folder().path()).mkdir(QStringLiteral("DedIru.ppl")));
        w->Exitz->trigger();
        QCOMPARE(c->exits(), QList<int>{0});
        QCOMPARE(c->responder().messageTexts().size(), 1);
        QVERIFY(c->responder().messageTexts().first().startsWith(QStringLiteral("75\r\n")));
    }

    void optionsHideTheHubAndOpenTheirWindow_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("window");
        QTest::newRow("properties") << "Option1" << "show PropertiesCable";
        QTest::newRow("choice") << "Option2" << "show InputSection";
        QTest::newRow("one cable") << "Option3" << "show VdropRegul";
        QTest::newRow("several") << "Option6" << "show VdropRegul";
        QTest::newRow("cost") << "Option7" << "show CableCost";
    }
    // The registry records the request instead of opening the window, so each row needs just the
    // option's object name and the expected record.
    void optionsHideTheHubAndOpenTheirWindow()
    {
        QFETCH(QString, option);
        QFETCH(QString, window);
        MainCable *w = start();
        auto *o = w->findChild<QRadioButton *>(option);
        QVERIFY(o);
        o->click();
        QVERIFY(w->isHidden());
        QCOMPARE(c->windowRecords(), QStringList{window});
        // Option4 takes the selection back, so the hub is ready for a new choice when it returns.
        QVERIFY(w->Option4->isChecked());
        QVERIFY(!o->isChecked());
        // Option3 and Option6 ask for the same window, and this flag is what tells them apart. It
        // must be false for all the other rows too.
        QCOMPARE(RegulationForParallelCables, option == QLatin1String("Option6"));
        QVERIFY(c->exits().isEmpty());
    }

    void totalTime_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        // 90061 is 86400 + 3600 + 60 + 1, which puts a one in each field; the 59 s row checks that
        // the empty fields still appear.
        QTest::newRow("a day and more") << 90061 << "Total duration: 1days:01h:01m:01s (90061 seconds)";
        QTest::newRow("59 s") << 59 << "Total duration: 0days:00h:00m:59s (59 seconds)";
    }
    void totalTime()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        MainCable *w = start();
        // Without a log ShowSessionLog() ends in an error message, as
        // sessionLogWithoutLogSaysSoAndExitStillLogs() checks.
        c->writeLog({1});
        w->ShowSessionLog();
        // Set after the log is shown, so that TotalTime() works from this value and not from the
        // record just read.
        suite::dialogs::SessionTotalSeconds = seconds;
        w->TotalTime();
        QCOMPARE(suite::dialogs::sessionWindow()->Label3->text(), text);
    }

    // Three sessions of 90 seconds make 270, shown as 4 minutes 30. They fill rows 2 to 4 from
    // number 3 down to 1, and the first cell of row 5 stays empty.
    void sessionLogNewestFirst()
    {
        c->writeLog({1, 2, 3}, 90);
        MainCable *w = start();
        QTest::mouseClick(w->Label4, Qt::LeftButton);
        suite::dialogs::Session *s = suite::dialogs::sessionWindow();
        QVERIFY(s && s->isVisible());
        QCOMPARE(s->windowTitle(), QStringLiteral("Kavro Wendrift Popularity Count"));
        QCOMPARE(s->MSFlexGrid1->rows(), 6);
        QCOMPARE(s->MSFlexGrid1->textMatrix(2, 0), QStringLiteral("3"));
        QCOMPARE(s->MSFlexGrid1->textMatrix(4, 0), QStringLiteral("1"));
        QCOMPARE(s->MSFlexGrid1->textMatrix(5, 0), QString());
        QCOMPARE(s->Label3->text(), QStringLiteral("Total duration: 0days:00h:04m:30s (270 seconds)"));
        // No prompt came up, so the log was read without an error message.
        QVERIFY(c->responder().records().isEmpty());
    }

    // A failed look at the log must not spoil the exit: the record is still written afterwards,
    // with number 1.
    void sessionLogWithoutLogSaysSoAndExitStillLogs()
    {
        MainCable *w = start();
        w->ShowSessionLog();
        QCOMPARE(c->responder().messageTexts().size(), 1);
        QVERIFY(c->responder().messageTexts().first().startsWith(QStringLiteral("Error 53\r\n")));
        w->Exitz->trigger();
        QCOMPARE(c->exits(), QList<int>{0});
        QVERIFY(c->log().startsWith(" 1 "));
    }

    void disclaimerToggles()
    {
        MainCable *w = start();
        w->Disclaimer->trigger();
        // isVisible() also needs the window itself to be on screen, which startUp() has seen to.
        QVERIFY(w->Text1->isVisible() && w->Label7->isVisible());
        // The menu text names what the next click will do, so it changes with each toggle.
        QCOMPARE(w->Disclaimer->text(), QStringLiteral("Hide Disclaimer"));
        const QString text = w->Text1->toPlainText();
        QVERIFY(text.startsWith(QStringLiteral("Congratulations User!")));
        QVERIFY(text.contains(QStringLiteral("This program can be run on any Windows Version after Windows 95.")));
        QVERIFY(text.contains(QStringLiteral("In spite of all our best efforts, this product may have some "
                                             "un-experienced bugs. Any bugs, if identified by any user, will be "
                                             "warmly welcomed.")));
        QVERIFY(text.endsWith(QStringLiteral("No claims can be made as to its suitability for a particular purpose.")));
        w->Disclaimer->trigger();
        QVERIFY(w->Text1->isHidden() && w->Label7->isHidden());
        QCOMPARE(w->Disclaimer->text(), QStringLiteral("Show Disclaimer"));
    }

    void iconTurnsAndStops()
    {
        MainCable *w = start();
        auto visible = [w] {
            QList<int> v;
            for (int i = 0; i < w->Image4.size(); ++i)
                if (!w->Image4.at(i)->isHidden())
                    v << i;
            return v;
        };
        // All eleven pictures show until the first step; from then on there is one at a time.
        QCOMPARE(visible().size(), 11);
        w->AnimateIcon();
        QCOMPARE(visible(), QList<int>{8});
        // The steps count down: eight more lead from 8 to 0, the next wraps round to 10, and then
        // comes 9. No event loop runs between these calls, so Timer1 cannot slip in a step.
        for (int k = 0; k < 8; ++k)
            w->AnimateIcon();
        QCOMPARE(visible(), QList<int>{0});
        w->AnimateIcon();
        QCOMPARE(visible(), QList<int>{10});
        w->AnimateIcon();
        QCOMPARE(visible(), QList<int>{9});
        // Clicks picture 9 because it is the one on show. The first click stops the timer and the
        // second starts it again at 500 ms.
        QTest::mouseClick(w->Image4.at(9), Qt::LeftButton);
        QVERIFY(!w->Timer1->isActive());
        QTest::mouseClick(w->Image4.at(9), Qt::LeftButton);
        QCOMPARE(w->Timer1->interval(), 500);
        QVERIFY(w->Timer1->isActive());
    }

    void creditAndTitleCycle()
    {
        MainCable *w = start();
        // The credit alternates between two colours, so two steps cover the full cycle.
        w->Timer2_Timer();
        QCOMPARE(textColour(w->Label3), MainCable::CreditLight);
        w->Timer2_Timer();
        QCOMPARE(textColour(w->Label3), MainCable::CreditGreen);

        // Read beforehand, because the test checks that a step flips the panel's state, whatever
        // it was.
        const bool panel = w->statusPanels.at(1)->isEnabled();
        w->Timer3_Timer();
        QCOMPARE(textColour(w->Label5), QColor(Qt::red));
        QCOMPARE(w->statusPanels.at(1)->isEnabled(), !panel);
        w->Timer3_Timer();
        QCOMPARE(textColour(w->Label5), QColor(Qt::yellow));
        w->Timer3_Timer();
        QCOMPARE(textColour(w->Label5), QColor(Qt::blue));
        QTest::mouseClick(w->Label5, Qt::LeftButton);
        QVERIFY(!w->Timer3->isActive());
        QCOMPARE(textColour(w->Label5), QColor(Qt::black));
        w->Timer3_Timer();  // a stopped title keeps its black
        QCOMPARE(textColour(w->Label5), QColor(Qt::black));
        QTest::mouseClick(w->Label5, Qt::LeftButton);
        QVERIFY(w->Timer3->isActive());
        // The restart turns the title red at once, without waiting for a timer step.
        QCOMPARE(textColour(w->Label5), QColor(Qt::red));
    }

    void pointerFeedback()
    {
        MainCable *w = start();
        // The move is sent straight to the option, so the result does not depend on where the real
        // pointer is.
        suite::test::pointerOver(w->Option2);
        QCOMPARE(w->Option2->palette().color(QPalette::Window), MainCable::OptionHover);
        QCOMPARE(textColour(w->Option2), QColor(Qt::blue));
        QCOMPARE(w->statusPanels.at(0)->text(), QStringLiteral("Wendrift for feeding a 3-phase Load"));
        // Moving over the background is what ends the hover: the option turns black again and the
        // general hint returns.
        suite::test::pointerOver(w->centralWidget());
        QCOMPARE(textColour(w->Option2), QColor(Qt::black));
        QCOMPARE(w->statusPanels.at(0)->text(), QStringLiteral("Select one of the Options"));
        QCOMPARE(textColour(w->Frame1), QColor(Qt::red));
        suite::test::pointerOver(w->Label6);
        QCOMPARE(w->statusPanels.at(0)->text(), QStringLiteral("SUITABLE FOR NETWORK ANALYSIS AND ENERGY AUDITS"));
    }

    void aboutAndCredit()
    {
        MainCable *w = start();
        w->About->trigger();
        QTest::mouseClick(w->Label3, Qt::LeftButton);
        // Two equal records show that the menu and the credit label each asked for the window
        // exactly once.
        QCOMPARE(c->windowRecords(), (QStringList{QStringLiteral("show prginfo"), QStringLiteral("show prginfo")}));
    }

    void cableCodeWindow()
    {
        ShowCableCodes();
        CablesList *l = cablesListSlot().get();
        QVERIFY(l);
        // ShowCableCodes() leaves the window built but hidden, which is why the test shows it
        // itself.
        QVERIFY(l->isHidden());
        QVERIFY(l->Text1->toPlainText().contains(QStringLiteral("\t9\t50.0   mm²")));
        l->show();
        QVERIFY(!l->Command1->accessibleName().isEmpty());
        // A screen reader announces the list as a window under its caption,
        // not as a filler.
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(l);
        QVERIFY(a);
        QCOMPARE(a->role(), QAccessible::Window);
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Current List of Cables"));
        // Succeeds without writing when no review folder is set, so painted() is the check that
        // looks at the picture.
        QVERIFY(suite::test::saveScreenshot(l->grab(), QStringLiteral("wendrift_cableslist.png")));
        QVERIFY(suite::test::painted(l->grab().toImage()));
        l->Command1->click();
        QVERIFY(l->isHidden());
        // The button only hides the window and the slot keeps it, so it is unloaded here, before
        // the next test.
        QVERIFY(cablesListSlot().get());
        cablesListSlot().unload();
    }

    void wiredProgramOpensRealWindows()
    {
        // The old case must be gone before the new one is made. Assigning directly would build the
        // new one first, and the old one's destructor would then undo its program folder and exit
        // routine.
        c.reset();
        c = std::make_unique<WendriftCase>(false);
        MainCable *w = start();
        wireProgram(w);
        w->About->trigger();
        QVERIFY(windows().loaded(windowname::prginfo));
        QVERIFY(c->responder().records().isEmpty());
        // The window belongs to m, so its entry leaves the registry before cleanup() destroys it.
        windows().remove(windowname::Main);
    }

    void regulationOptionsSetTheCountBox()
    {
        c.reset();
        c = std::make_unique<WendriftCase>(false);
        MainCable *w = start();
        wireProgram(w);
        // Both options run in one test, so the count box is checked in a second window after the
        // first has gone.
        for (bool several : {false, true}) {
            (several ? w->Option6 : w->Option3)->click();
            auto *regulation = qobject_cast<VdropRegul *>(windows().loaded(windowname::VdropRegul));
            QVERIFY(regulation);
            // Retries while events run, since the window need not be visible as soon as it is
            // loaded.
            QTRY_VERIFY(regulation->isVisible());
            QCOMPARE(regulation->Text1[0]->isEnabled(), several);
            regulation->Back->trigger();
            QVERIFY(w->isVisible());
            // Carries out the pending deletion now, so the next round does not meet the window
            // just left.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QVERIFY(c->responder().records().isEmpty());
        windows().remove(windowname::Main);
    }

    void wiredWorkWindowsComeBackToTheHub_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("window");
        QTest::newRow("properties") << "Option1" << "PropertiesCable";
        QTest::newRow("choice") << "Option2" << "InputSection";
        QTest::newRow("cost") << "Option7" << "CableCost";
        QTest::newRow("one cable's regulation") << "Option3" << "VdropRegul";
        QTest::newRow("several cables' regulation") << "Option6" << "VdropRegul";
    }
    void wiredWorkWindowsComeBackToTheHub()
    {
        QFETCH(QString, option);
        QFETCH(QString, window);
        c.reset();
        c = std::make_unique<WendriftCase>(false);
        // Written before start(), so the file is in place whichever window the row opens.
        c->folder().write(QStringLiteral("RateCons.txt"), " 2.703 \r\n 8.93 \r\n 120 \r\n 200 \r\n .11 \r\n");
        MainCable *w = start();
        wireProgram(w);
        w->findChild<QRadioButton *>(option)->click();
        QVERIFY(w->isHidden());
        QWidget *opened = windows().loaded(window);
        QVERIFY(opened);
        QTRY_VERIFY(opened->isVisible());
        // Opening must raise no prompt; an error message on loading would show up here.
        QVERIFY(c->responder().records().isEmpty());
        // Every one of them has its Home (the cable choice calls it Back).
        const bool back = window == windowname::PropertiesCable || window == windowname::VdropRegul;
        // PropertiesCable and VdropRegul name this action Back, InputSection and CableCost name it
        // Home. A wrong name would make findChild() return null.
        opened->findChild<QAction *>(back ? QStringLiteral("Back") : QStringLiteral("Home"))
            ->trigger();
        QVERIFY(w->isVisible());
        // Unloaded and deleted while the hub still exists, as the work window was opened from it;
        // the hub's own entry goes last.
        windows().unload(window);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        windows().remove(windowname::Main);
    }

    void looksAsDesigned()
    {
        MainCable *w = start();
        QVERIFY(suite::test::saveScreenshot(w->grab(), QStringLiteral("wendrift_maincable.png")));
        QVERIFY(suite::test::painted(w->grab().toImage()));
        w->Disclaimer->trigger();
        QVERIFY(suite::test::saveScreenshot(w->grab(), QStringLiteral("wendrift_maincable_disclaimer.png")));
        // Covers each radio button of the window, and a failure prints the object name of the one
        // without an accessible name.
        for (QRadioButton *o : w->findChildren<QRadioButton *>())
            QVERIFY2(!o->accessibleName().isEmpty(), qPrintable(o->objectName()));
    }
};

QTEST_MAIN(TestMainCable)
#include "tst_maincable.moc"

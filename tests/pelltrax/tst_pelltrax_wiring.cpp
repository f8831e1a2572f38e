// The program's wiring: the hub opens its real windows and gets them back.
#include "pelltrax/app/programwiring.h"
#include "pelltrax/connections/windows/connectionswindow.h"
#include "pelltrax/impedance/windows/percentzwindow.h"
#include "pelltrax/mainwindow/mainwindow.h"
#include "pelltrax/registry/program.h"
#include "shared/dialogs/prginfo.h"
#include "shared/dialogs/readme.h"
#include "shared/ui/application.h"
#include "tests/pelltrax/pelltraxcase.h"

#include <QAction>
#include <QComboBox>
#include <QTextEdit>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextBrowser>

using namespace pelltrax;
using suite::test::PelltraxCase;

// Drives the real hub window by its own buttons and checks which window appears, which one hides
// and what stays loaded. A typical test calls start() to build and wire a hub, clicks an option,
// and then finds the opened window through its slot, the window registry or a dialog's accessor.
// The case object c stands for the surroundings: it holds the folder, the prompts shown, the exits
// asked for and the log. It is made anew in init(), and cleanup() takes the windows, the hub and
// the case down again.
class TestPelltraxWiring : public QObject {
    Q_OBJECT

    std::unique_ptr<PelltraxCase> c;
    std::unique_ptr<MainT> main;

    // Wires the hub before startUp() runs and then clicks KavroIn, so that a test gets it ready
    // for its option buttons. The fixture keeps ownership: the returned pointer is good until
    // cleanup() resets main.
    MainT *start()
    {
        main = std::make_unique<MainT>();
        wireProgram(main.get());
        main->startUp();
        main->KavroIn->click();
        return main.get();
    }

private slots:
    void initTestCase() { suite::installFontSubstitutions(); }
    void init() { c = std::make_unique<PelltraxCase>(false); }
    // The order matters: the work windows are unloaded while the hub and the case still exist,
    // their deferred deletions are carried out at once instead of waiting for an event loop, and
    // only then go the hub and, last, the case it ran in.
    void cleanup()
    {
        for (const char *name : {"PercentZ", "StdSizeImp", "SymmetricalCur", "WindingTemper", "StarDelta", "Connections", "PowerBalance", "Factors"})
            windows().unload(QString::fromLatin1(name));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        main.reset();
        c.reset();
    }

    void startUpPreparesTheProgramInformation_data()
    {
        QTest::addColumn<bool>("video");
        QTest::newRow("no video") << false;
        QTest::newRow("video") << true;
    }
    void startUpPreparesTheProgramInformation()
    {
        // With its video the dialog is loaded (and plays) at start-up;
        // without, it is built when first shown, in the state of a load.
        QFETCH(bool, video);
        // The file has to be in the case's folder before start(), since its presence decides
        // whether the dialog is loaded at start-up.
        if (video)
            c->folder().write(QStringLiteral("Brindacore.avi"), QByteArray(suite::dialogs::IntroVideoLength, '\0'));
        start();
        QCOMPARE(suite::dialogs::prgInfoWindow() != nullptr, video);
        main->about->trigger();
        suite::dialogs::PrgInfo *w = suite::dialogs::prgInfoWindow();
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->player != nullptr, video);
        // selectedItem counts from 1 and the combo box from 0, so item 1 is index 0.
        QCOMPARE(w->ImageCombo1->currentIndex(), w->variant().selectedItem - 1);
        QVERIFY(!w->Text1->toPlainText().isEmpty());
        QVERIFY(main->isVisible());
        // The list in cleanup() names only work windows, so this dialog has to be unloaded, and
        // its deferred deletion carried out, here.
        suite::dialogs::unloadPrgInfo();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void percentZHomeKeepsItCloseUnloadsIt()
    {
        MainT *m = start();
        m->Option8->click();
        PercentZ *z = percentZSlot().get();
        QVERIFY(z && z->isVisible());
        QVERIFY(m->isHidden());
        // 150 differs from the 100 a new window starts with, so the text tells a kept window from
        // a rebuilt one.
        z->Text1.at(BoxKVA)->setText(QStringLiteral("150"));
        z->Home->click();
        QVERIFY(m->isVisible());
        QVERIFY(z->isHidden());
        m->Option8->click();
        QCOMPARE(percentZSlot().get(), z);
        QCOMPARE(z->Text1.at(BoxKVA)->text(), QStringLiteral("150"));
        z->close();
        QCOMPARE(percentZSlot().get(), nullptr);
        QVERIFY(m->isVisible());
        // The closed window has left its slot but may still await deletion; this finishes it off
        // before the next click builds a new one, which shows 100 again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m->Option8->click();
        QCOMPARE(percentZSlot().get()->Text1.at(BoxKVA)->text(), QStringLiteral("100"));
        QVERIFY(c->exits().isEmpty());
    }

    void workWindowsOpenAndComeBack_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("window");
        // Whether the window is still loaded after Back: the standard-sizes window is not, the
        // other six are.
        QTest::addColumn<bool>("keptOnBack");
        QTest::newRow("standard sizes") << "Option6" << "StdSizeImp" << false;
        QTest::newRow("short-circuit current") << "Option7" << "SymmetricalCur" << true;
        QTest::newRow("winding temperature") << "Option3" << "WindingTemper" << true;
        QTest::newRow("star-delta") << "Option9" << "StarDelta" << true;
        QTest::newRow("vector groups") << "Option2" << "Connections" << true;
        QTest::newRow("power balance") << "Option1" << "PowerBalance" << true;
        QTest::newRow("factors") << "Option4" << "Factors" << true;
    }
    void workWindowsOpenAndComeBack()
    {
        QFETCH(QString, option);
        QFETCH(QString, window);
        QFETCH(bool, keptOnBack);
        MainT *m = start();
        // The button is found by its object name, so the names in the data rows have to match
        // those in the hub; a wrong one gives a null pointer here.
        m->findChild<QRadioButton *>(option)->click();
        QWidget *w = windows().loaded(window);
        QVERIFY(w && w->isVisible());
        QVERIFY(m->isHidden());
        // Back is a menu command or a button.
        if (QAction *back = w->findChild<QAction *>(QStringLiteral("Back")))
            back->trigger();
        else if (QPushButton *button = w->findChild<QPushButton *>(QStringLiteral("Back")))
            button->click();
        else
            w->findChild<QPushButton *>(QStringLiteral("GoBack"))->click();
        QVERIFY(m->isVisible());
        QCOMPARE(windows().loaded(window) != nullptr, keptOnBack);
        QVERIFY(c->responder().messages().isEmpty());
        QVERIFY(c->exits().isEmpty());
    }

    void starDeltaCloseBoxEndsTheProgram()
    {
        MainT *m = start();
        m->Option9->click();
        // Closing PercentZ brings the hub back; closing this window ends the program with code 0
        // and leaves an entry in the log.
        windows().loaded(windowname::StarDelta)->close();
        QCOMPARE(c->exits(), QList<int>{0});
        QVERIFY(!c->log().isEmpty());
    }

    void vectorGroupsOpenOnDd0()
    {
        MainT *m = start();
        m->Option2->click();
        auto *v = connectionsSlot().get();
        // Group 9 is left on display before going back, so that finding group 0 later shows that a
        // kept window is reset too: the slot still holds the same one.
        v->showGroup(9);
        v->Back->trigger();
        QVERIFY(m->isVisible());
        m->Option2->click();
        QCOMPARE(connectionsSlot().get(), v);
        QCOMPARE(v->shownGroup(), 0);
        QVERIFY(v->Image1.at(0)->isVisible());
        QVERIFY(v->Image1.at(9)->isHidden());
        QCOMPARE(v->statusPanels.at(0)->text(), QStringLiteral("Dd0 (Delta - Delta Zero Hour)"));
    }

    void windowNotBuiltBringsTheHubBack()
    {
        MainT *m = start();
        // A part left out of an installation.
        windows().remove(windowname::Factors);
        m->Option4->click();
        // Waits instead of testing once, as the hub may come back only after further events are
        // processed.
        QTRY_VERIFY(m->isVisible());
        QCOMPARE(c->responder().messages().size(), 1);
        QVERIFY(c->responder().last().text.contains(QStringLiteral("Factors")));
    }

    void readmeStartsAtItsPage()
    {
        // Written before start() and in the case's own folder, which is where the address compared
        // below has to point.
        c->folder().write("PelltraxHTML/index.html", "<html><body>Pelltrax</body></html>");
        MainT *m = start();
        m->Option10->click();
        suite::dialogs::Readme *r = suite::dialogs::readmeWindow();
        QVERIFY(r && r->isVisible());
        QVERIFY(m->isHidden());
        QCOMPARE(r->WebBrowser1->source(), QUrl::fromLocalFile(c->folder().file("PelltraxHTML/index.html")));
        r->Home->trigger();
        QVERIFY(m->isVisible());
        QVERIFY(r->isHidden());
    }

    // Looks in the build's program folder and not in a case folder, so it fails if the page was
    // not put there before the tests run. SUITE_PROGRAM_DIR has to be a string literal, as it is
    // joined to the path at compile time.
    void installedReadmePage()
    {
        // The page the build puts beside the program.
        QVERIFY(QFile::exists(QStringLiteral(SUITE_PROGRAM_DIR "/PelltraxHTML/index.html")));
    }
};

QTEST_MAIN(TestPelltraxWiring)
#include "tst_pelltrax_wiring.moc"

// Caldrimont's windows on a real screen, under a window manager: every work
// window opens inside the work area and not against its foot, the hub comes
// back where its frame stood after each Home or Back, the sag grid shows
// every row inside the window, and the tariff window is a fixed tool window.

#include "caldrimont/app/programwiring.h"
#include "caldrimont/mainwindow/mainwindow.h"
#include "caldrimont/mechanics/windows/sagwindow.h"
#include "caldrimont/state/linestate.h"
#include "caldrimont/registry/program.h"
#include "shared/exit/programexit.h"
#include "shared/grid/flexgrid.h"
#include "shared/ui/application.h"
#include "shared/ui/workwindow.h"
#include "tests/caldrimont/bills/billsidecase.h"
#include "tests/caldrimont/results/reportcases.h"
#include "tests/support/onscreen.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

using namespace caldrimont;

namespace {

// The work window in front, other than the hub.
QWidget *shownWorkWindow(const QWidget *hub)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != hub && w->isVisible() && w->inherits("suite::WorkWindow"))
            return w;
    return nullptr;
}

// Where a window that fits the work area stands against its foot; empty
// when it leaves room below, or is as high as the area.
QString flushAgainstTheFoot(const QWidget *window)
{
    const QRect area = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    if (frame.height() >= area.height() || frame.bottom() < area.bottom())
        return QString();
    return QStringLiteral("%1: frame's foot at the work area's foot, %2").arg(window->objectName()).arg(area.bottom());
}

}  // namespace

class TestCaldrimontOnScreen : public QObject {
    Q_OBJECT

    std::unique_ptr<suite::test::CaldrimontCase> c;
    std::unique_ptr<Main> m;

    Main *start()
    {
        m = std::make_unique<Main>();
        wireProgram(m.get());
        m->startUp();
        for (QRadioButton *o : m->optionButtons())
            o->setEnabled(true);
        return m.get();
    }

private slots:
    void initTestCase()
    {
        suite::installFontSubstitutions();
        suite::exitProcess = [](int) {};
    }
    void init()
    {
        c = suite::test::billSideWindowCase();
        resetModuleState();
        // What the audit report reads: an existing line and its replacement.
        QDir().mkpath(c->folder().file(QStringLiteral("Results")));
        reportcases::writeCase(c->folder(), reportcases::Case());
        reportcases::writeTexts(c->folder(), true, true, true);
    }
    void cleanup()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != m.get())
                w->hide();
        for (const char *name : {"Sag", "OHLCosting", "MWkmOHL", "RegDropOHLm", "ElectricBill", "ElBillRpt",
                                 "ElBillCht", "RatesInfo"})
            windows().unload(QLatin1String(name));
        windows().remove(QStringLiteral("Main"));
        m.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        c.reset();
    }

    void workWindowsOpenInsideTheScreenAndTheHubComesBack_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("leave");  // the menu command back to the hub
        QTest::newRow("sag") << "Option12" << "Home";
        QTest::newRow("line cost") << "Option14" << "Back";
        QTest::newRow("MW-km") << "Option9" << "Homez";
        QTest::newRow("regulation") << "Option7" << "Homez";
        QTest::newRow("audit report") << "Option11" << "Homez";
        QTest::newRow("bills") << "Option2" << "Home";
        QTest::newRow("bill report") << "Option13" << "Home";
    }
    void workWindowsOpenInsideTheScreenAndTheHubComesBack()
    {
        QFETCH(QString, option);
        QFETCH(QString, leave);
        Main *w = start();
        QVERIFY(suite::test::showFramed(w));
        // The window manager may still be settling the frame it has just drawn.
        QTRY_COMPARE(suite::test::outsideWorkArea(w), QString());
        QCOMPARE(suite::test::cutStatusPanels(w).join(QLatin1String("; ")), QString());
        const QRect hubFrame = w->frameGeometry();
        for (int round = 0; round < 3; ++round) {
            w->findChild<QRadioButton *>(option)->click();
            QWidget *opened = shownWorkWindow(w);
            QVERIFY2(opened, qPrintable(c->responder().messageTexts().join(QLatin1Char('|'))));
            QVERIFY(suite::test::showFramed(opened));
            QVERIFY(suite::test::saveScreen(QStringLiteral("caldrimont_%1.png").arg(QTest::currentDataTag())));
            // The window manager may still be settling the frame it has just drawn.
            QTRY_COMPARE(suite::test::outsideWorkArea(opened), QString());
            QCOMPARE(flushAgainstTheFoot(opened), QString());
            QCOMPARE(suite::test::cutStatusPanels(opened).join(QLatin1String("; ")), QString());
            QCOMPARE(suite::test::unnamedGrids(opened).join(QLatin1String("; ")), QString());
            QAction *back = opened->findChild<QAction *>(leave);
            QVERIFY(back);
            back->trigger();
            QVERIFY(suite::test::showFramed(w));
            QCOMPARE(w->frameGeometry(), hubFrame);
        }
    }

    // The window fits the work area, however small the screen, and its
    // results grid scrolls to every row inside it.
    void sagGridShowsEveryRowInsideTheScreen()
    {
        QVERIFY(suite::test::showFramed(start()));
        Sag *sag = showSag();
        QVERIFY(sag);
        sag->TestValues_Click();
        sag->Execute_Click();
        QVERIFY(suite::test::showFramed(sag));
        suite::FlexGrid *g = sag->MSFlexGrid1;
        g->setTopRow(g->rows() - 1);
        QVERIFY(suite::test::saveScreen(QStringLiteral("caldrimont_sag_lastrows.png")));
        // The window manager may still be settling the frame it has just drawn.
        QTRY_COMPARE(suite::test::outsideWorkArea(sag), QString());
        QVERIFY(sag->centralWidget()->rect().contains(g->geometry()));
        QVERIFY(suite::test::showsEveryRow(g));
    }

    void tariffWindowIsAFixedToolWindow()
    {
        start();
        windows().show(QStringLiteral("RatesInfo"));
        QWidget *rates = windows().loaded(QStringLiteral("RatesInfo"));
        QVERIFY(rates);
        QVERIFY(suite::test::showFramed(rates));
        QVERIFY(suite::test::saveScreen(QStringLiteral("caldrimont_RatesInfo.png")));
        // The window manager may still be settling the frame it has just drawn.
        QTRY_COMPARE(suite::test::outsideWorkArea(rates), QString());
        const Qt::WindowFlags flags = rates->windowHandle()->flags();
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(rates->minimumSize(), rates->maximumSize());
    }
};

QTEST_MAIN(TestCaldrimontOnScreen)
#include "tst_caldrimont_onscreen.moc"

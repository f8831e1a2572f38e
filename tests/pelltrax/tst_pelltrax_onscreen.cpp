// Pelltrax's windows on a real screen, under a window manager: each work
// window opens inside the work area, its status bar lies clear of every
// other control and shows its captions whole, and the percentage-impedance
// grid shows its columns whole.

#include "pelltrax/app/programwiring.h"
#include "pelltrax/impedance/windows/percentzwindow.h"
#include "pelltrax/mainwindow/mainwindow.h"
#include "pelltrax/registry/program.h"
#include "pelltrax/parts/statusbar.h"
#include "shared/grid/flexgrid.h"
#include "shared/ui/application.h"
#include "shared/ui/window.h"
#include "tests/pelltrax/pelltraxcase.h"
#include "tests/support/onscreen.h"

#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using namespace pelltrax;
using suite::test::PelltraxCase;

namespace {

// The controls of the window's client area that reach into its status bar.
QStringList statusBarFaults(QMainWindow *window)
{
    QStringList faults;
    QWidget *client = window->centralWidget();
    auto *bar = client->findChild<QWidget *>(QLatin1String(StatusBarName), Qt::FindDirectChildrenOnly);
    if (!bar)
        return {QStringLiteral("no status bar")};
    for (QWidget *w : client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (w != bar && w->isVisibleTo(client) && w->geometry().intersects(bar->geometry()))
            faults << QStringLiteral("%1 reaches into the status bar").arg(w->objectName());
    return faults;
}

}  // namespace

class TestPelltraxOnScreen : public QObject {
    Q_OBJECT

    std::unique_ptr<PelltraxCase> c;
    std::unique_ptr<MainT> main;

    MainT *start()
    {
        main = std::make_unique<MainT>();
        wireProgram(main.get());
        main->startUp();
        main->KavroIn->click();
        // As the user starts: the hub on screen first, framed.
        if (!suite::test::showFramed(main.get()))
            qWarning("the hub was not shown");
        return main.get();
    }

private slots:
    void initTestCase() { suite::installFontSubstitutions(); }
    void init() { c = std::make_unique<PelltraxCase>(false); }
    void cleanup()
    {
        for (const char *name : {"PercentZ", "StdSizeImp", "SymmetricalCur", "WindingTemper", "StarDelta", "Connections",
                                 "PowerBalance", "Factors"})
            windows().unload(QString::fromLatin1(name));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        main.reset();
        c.reset();
    }

    void workWindowsShowTheirStatusBarsWhole_data()
    {
        QTest::addColumn<QString>("window");
        for (const char *name : {"PercentZ", "StdSizeImp", "SymmetricalCur", "WindingTemper", "StarDelta",
                                 "Connections", "PowerBalance", "Factors"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void workWindowsShowTheirStatusBarsWhole()
    {
        QFETCH(QString, window);
        start();
        windows().show(window);
        auto *w = qobject_cast<QMainWindow *>(windows().loaded(window));
        QVERIFY(w);
        QVERIFY(suite::test::showFramed(w));
        QVERIFY(suite::test::saveScreen(QStringLiteral("pelltrax_%1.png").arg(window)));
        // The window manager may still be settling the frame it has just drawn.
        QTRY_COMPARE(suite::test::outsideWorkArea(w), QString());
        QCOMPARE(statusBarFaults(w).join(QLatin1String("; ")), QString());
        QCOMPARE(suite::test::cutStatusPanels(w).join(QLatin1String("; ")), QString());
        QCOMPARE(suite::test::unnamedGrids(w).join(QLatin1String("; ")), QString());
    }

    void impedanceGridShowsItsColumnsWhole()
    {
        start();
        windows().show(QStringLiteral("PercentZ"));
        auto *w = qobject_cast<PercentZ *>(windows().loaded(QStringLiteral("PercentZ")));
        QVERIFY(w);
        QVERIFY(suite::test::showFramed(w));
        QVERIFY(!w->MSFlexGrid1->textMatrix(2, 3).isEmpty());
        QVERIFY(suite::test::saveScreen(QStringLiteral("pelltrax_PercentZ_grid.png")));
        // The window manager may still be settling the frame it has just drawn.
        QTRY_COMPARE(suite::test::outsideWorkArea(w), QString());
        QCOMPARE(suite::test::cutGridTexts(w->MSFlexGrid1).join(QLatin1String("; ")), QString());
        // Every column in sight, where the screen is wide enough for the
        // window with all of them (not 800 pixels: the window alone takes
        // them).
        const int wanted =
            suite::drawnFrame(w)->width() + w->MSFlexGrid1->widthForAllColumns() - w->MSFlexGrid1->width();
        if (wanted <= w->screen()->availableGeometry().width())
            QCOMPARE(w->MSFlexGrid1->widthForAllColumns(), w->MSFlexGrid1->width());
    }
};

QTEST_MAIN(TestPelltraxOnScreen)
#include "tst_pelltrax_onscreen.moc"

// Wendrift's windows on a real screen, under a window manager: every work
// window opens inside the work area, the hub comes back where its frame
// stood, and the grids and the cable-code list show what they hold whole.

#include "shared/grid/flexgrid.h"
#include "tests/support/onscreen.h"
#include "tests/wendrift/wendriftcase.h"
#include "wendrift/app/programwiring.h"
#include "wendrift/mainwindow/maincablewindow.h"
#include "wendrift/regulation/regulationfiles.h"
#include "wendrift/regulation/windows/vdropregulwindow.h"
#include "wendrift/cablecodes/cablelistwindow.h"
#include "wendrift/registry/program.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace wendrift;
using suite::test::WendriftCase;

class TestWendriftOnScreen : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<WendriftCase> c;
    std::unique_ptr<MainCable> m;

    MainCable *start()
    {
        m = std::make_unique<MainCable>();
        m->startUp();
        wireProgram(m.get());
        return m.get();
    }

private slots:
    void init()
    {
        c = std::make_unique<WendriftCase>(false);
        c->folder().write(QStringLiteral("RateCons.txt"), " 2.703 \r\n 8.93 \r\n 120 \r\n 200 \r\n .11 \r\n");
        resetRegulationState();
    }
    void cleanup()
    {
        for (const char *name : {"PropertiesCable", "InputSection", "CableCost", "VdropRegul", "CablesList"})
            windows().unload(QLatin1String(name));
        windows().remove(windowname::Main);
        m.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        c.reset();
        resetRegulationState();
    }

    void workWindowsOpenInsideTheScreenAndTheHubComesBack_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("leave");
        QTest::newRow("properties") << "Option1" << "PropertiesCable" << "Back";
        QTest::newRow("choice") << "Option2" << "InputSection" << "Home";
        QTest::newRow("cost") << "Option7" << "CableCost" << "Home";
        QTest::newRow("regulation") << "Option6" << "VdropRegul" << "Back";
    }
    void workWindowsOpenInsideTheScreenAndTheHubComesBack()
    {
        QFETCH(QString, option);
        QFETCH(QString, window);
        QFETCH(QString, leave);
        MainCable *w = start();
        QVERIFY(suite::test::showFramed(w));
        // The window manager may still be settling the frame it has just drawn.
        QTRY_COMPARE(suite::test::outsideWorkArea(w), QString());
        QCOMPARE(suite::test::cutStatusPanels(w).join(QLatin1String("; ")), QString());
        const QRect hubFrame = w->frameGeometry();
        for (int round = 0; round < 2; ++round) {
            w->findChild<QRadioButton *>(option)->click();
            QWidget *opened = windows().loaded(window);
            QVERIFY(opened);
            QVERIFY(suite::test::showFramed(opened));
            QVERIFY(suite::test::saveScreen(QStringLiteral("onscreen/wendrift_%1.png").arg(window)));
            // The window manager may still be settling the frame it has just drawn.
            QTRY_COMPARE(suite::test::outsideWorkArea(opened), QString());
            QCOMPARE(suite::test::cutStatusPanels(opened).join(QLatin1String("; ")), QString());
            QCOMPARE(suite::test::unnamedGrids(opened).join(QLatin1String("; ")), QString());
            opened->findChild<QAction *>(leave)->trigger();
            QVERIFY(suite::test::showFramed(w));
            QCOMPARE(w->frameGeometry(), hubFrame);
        }
    }

    void regulationGridShowsItsColumnsWhole_data()
    {
        QTest::addColumn<QString>("count");
        QTest::newRow("one cable") << "1";
        QTest::newRow("three cables") << "3";
    }
    void regulationGridShowsItsColumnsWhole()
    {
        QFETCH(QString, count);
        MainCable *w = start();
        w->Option6->click();
        auto *r = qobject_cast<VdropRegul *>(windows().loaded(windowname::VdropRegul));
        QVERIFY(r);
        r->Text1[0]->setText(count);
        r->Text1[10]->setText(QStringLiteral("12"));
        r->Text1[11]->setText(QStringLiteral("8"));
        r->CheckVDR_Input->click();
        QVERIFY(!r->MSFlexGrid1->textMatrix(2, 2).isEmpty());
        QVERIFY(suite::test::showFramed(r));
        QVERIFY(suite::test::saveScreen(QStringLiteral("onscreen/wendrift_vdropregul_%1.png").arg(count)));
        // The window manager may still be settling the frame it has just drawn.
        QTRY_COMPARE(suite::test::outsideWorkArea(r), QString());
        // On every screen, also where the window cannot grow to show every
        // column (800 pixels: the window alone takes them), each text shows
        // whole, scrolled to: the input block's heading runs on into the
        // empty cells beside it, wrapped where even they are too narrow.
        QCOMPARE(suite::test::cutGridTexts(r->MSFlexGrid1).join(QLatin1String("; ")), QString());
        r->MSFlexGrid1->setTopRow(vdrop::inputBlockRow(vdrop::Mode::ReceivingEnd));
        QTest::qWait(50);
        QVERIFY(suite::test::saveScreen(QStringLiteral("onscreen/wendrift_vdropregul_%1_inputs.png").arg(count)));
    }

    void cableCodeListShowsItsLastLine()
    {
        start();
        ShowCableCodes();
        CablesList *l = cablesListSlot().get();
        QVERIFY(l);
        QVERIFY(suite::test::showFramed(l));
        QVERIFY(suite::test::saveScreen(QStringLiteral("onscreen/wendrift_cableslist.png")));
        QVERIFY(suite::test::showsEveryLine(l->Text1));
        // The window manager may still be settling the frame it has just drawn.
        QTRY_COMPARE(suite::test::outsideWorkArea(l), QString());
    }
};

QTEST_MAIN(TestWendriftOnScreen)
#include "tst_wendrift_onscreen.moc"

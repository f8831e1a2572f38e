// Window places on a real screen, under a window manager: a window the
// program moves or resizes after showing it is put back inside the work
// area once the manager has framed it again, and a window hidden and shown
// again comes back where its frame stood.

#include "shared/ui/window.h"
#include "tests/support/onscreen.h"

#include <QScreen>
#include <QTest>
#include <QWidget>

class TestWindowPlaceOnScreen : public QObject {
    Q_OBJECT

    suite::WindowSlot<QWidget> slot{[] {
        auto *w = new QWidget;
        w->setObjectName(QStringLiteral("Placed"));
        w->setFixedSize(300, 200);
        return w;
    }};

    static QRect area() { return QGuiApplication::primaryScreen()->availableGeometry(); }

private slots:
    void cleanup() { slot.unload(); }

    // After showing it, the program moves or resizes the window without
    // placing it again itself: its frame would run past the work area.
    void changedAfterShowingStaysInside_data()
    {
        QTest::addColumn<QPoint>("moveBy");  // from the frame's place inside
        QTest::addColumn<QSize>("frameSize");
        const QSize area = TestWindowPlaceOnScreen::area().size();
        QTest::newRow("grown past the right") << QPoint() << QSize(area.width() - 100, 250);
        QTest::newRow("grown past the foot") << QPoint() << QSize(320, area.height() - 60);
        QTest::newRow("as large as the work area") << QPoint() << area;
        QTest::newRow("moved past the right") << QPoint(area.width(), 0) << QSize(320, 250);
        QTest::newRow("moved above the top") << QPoint(0, -area.height()) << QSize(320, 250);
    }
    void changedAfterShowingStaysInside()
    {
        QFETCH(QPoint, moveBy);
        QFETCH(QSize, frameSize);
        QWidget *w = slot.load();
        w->move(area().center());
        QVERIFY(suite::test::showFramed(w));
        QTRY_COMPARE(suite::test::outsideWorkArea(w), QString());
        const QSize frame = suite::drawnFrame(w)->size();
        w->setFixedSize(frameSize - (frame - w->size()));
        if (!moveBy.isNull())
            w->move(w->pos() + moveBy);
        QTRY_COMPARE(suite::test::outsideWorkArea(w), QString());
        // And it stays there, the window manager's later answers included.
        QTest::qWait(300);
        QCOMPARE(suite::test::outsideWorkArea(w), QString());
    }

    void comesBackWhereItsFrameStood()
    {
        QWidget *w = slot.load();
        w->move(area().topLeft() + QPoint(37, 41));
        QVERIFY(suite::test::showFramed(w));
        QTRY_COMPARE(suite::test::outsideWorkArea(w), QString());
        const std::optional<QRect> frame = suite::drawnFrame(w);
        QVERIFY(frame);
        for (int round = 0; round < 3; ++round) {
            suite::test::hideFramed(w);
            QVERIFY(suite::test::showFramed(w));
            QTRY_COMPARE(suite::drawnFrame(w), frame);
        }
    }
};

QTEST_MAIN(TestWindowPlaceOnScreen)
#include "tst_windowplace_onscreen.moc"

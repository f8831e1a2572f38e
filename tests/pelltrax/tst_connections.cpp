// The vector groups window: a caption click colours it and shows its
// diagram; Back keeps the group, the close box returns to Dd0.
#include "pelltrax/connections/windows/connectionswindow.h"
#include "pelltrax/connections/windows/vectordiagram.h"
#include "shared/ui/accessibility.h"
#include "shared/ui/application.h"
#include "tests/pelltrax/pelltraxcase.h"

#include <QAccessible>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

using namespace pelltrax;
using suite::test::PelltraxCase;

// Qt Test runs init() and cleanup() around each test function and around each row of its data, so
// start() and finish() enclose single rows too. QObject stands first among the bases because moc
// requires it.
class TestConnections : public QObject, suite::test::WindowTest<Connections> {
    Q_OBJECT

    Connections *open() { return openWindow(); }
    // isVisible() also needs the window itself to be shown, so this counts 0 once the window is
    // hidden or closed. Use it on an open window.
    int visibleDiagrams() const
    {
        int n = 0;
        for (QLabel *d : w->Image1)
            n += d->isVisible() ? 1 : 0;
        return n;
    }
    QColor colour(int k) const { return w->Label1.at(k)->palette().color(QPalette::WindowText); }

private slots:
    // Runs once, before the first window is made.
    void initTestCase()
    {
        suite::installFontSubstitutions();
        suite::access::install();
    }
    void init() { start(); }
    void cleanup() { finish(); }

    void sixteenGroups()
    {
        Connections *v = open();
        QCOMPARE(v->windowTitle(), QStringLiteral("General Transformer Connections"));
        QCOMPARE(v->Label1.size(), 16);
        QCOMPARE(v->Label1.at(0)->text(), QStringLiteral("Dd0 (Delta - Delta Zero Hour)"));
        QCOMPARE(v->Label1.at(7)->text(), QStringLiteral("YY6 (Star - Star Six Hour)"));
        QCOMPARE(v->Label1.at(8)->text(), QStringLiteral("DY1 (Delta - Star One Hour)"));
        QCOMPARE(v->Label1.at(15)->text(), QStringLiteral("YD11 (Star - Delta Eleven Hour)"));
        // Captions 7 and 8 are the two sides of the split: the first frame ends with YY6 and the
        // second begins with DY1.
        QCOMPARE(v->Label1.at(7)->parentWidget(), v->Frame1);
        QCOMPARE(v->Label1.at(8)->parentWidget(), v->Frame2);
        QCOMPARE(visibleDiagrams(), 1);
        QVERIFY(v->Image1.at(0)->isVisible());
        QCOMPARE(colour(0), suite::vbColor(0xFF));
        // Every caption fits its frame.
        for (QLabel *l : v->Label1)
            QVERIFY2(l->fontMetrics().horizontalAdvance(l->text()) <= l->width(), qPrintable(l->text()));
    }

    void captionClicks_data()
    {
        QTest::addColumn<int>("group");
        // The first and the last caption, one inside the first frame and the first of the second.
        // Row 0 clicks the group that is already shown when the window opens.
        for (int k : {0, 5, 8, 15})
            QTest::newRow(qPrintable(QString::number(k))) << k;
    }
    void captionClicks()
    {
        QFETCH(int, group);
        Connections *v = open();
        // The second pass clicks the caption already chosen, which must leave it chosen and not
        // switch it off.
        for (int twice = 0; twice < 2; ++twice) {
            QTest::mouseClick(v->Label1.at(group), Qt::LeftButton);
            QCOMPARE(v->shownGroup(), group);
            QCOMPARE(colour(group), suite::vbColor(0xFF));
            // Choosing a group has to take the colour from the one before, so the other fifteen
            // captions are all checked.
            for (int k = 0; k < 16; ++k) {
                if (k != group)
                    QCOMPARE(colour(k), QColor(Qt::black));
            }
            QCOMPARE(visibleDiagrams(), 1);
            QVERIFY(v->Image1.at(group)->isVisible());
            QCOMPARE(v->statusPanels.at(0)->text(), v->Label1.at(group)->text());
        }
    }

    // Without a mouse: every caption is reached by Tab, chosen by Enter or
    // Space, and offered to a screen reader as a button named for its group
    // whose press action chooses it.
    void everyGroupByKeyAndScreenReader_data()
    {
        QTest::addColumn<int>("how");  // 0 accessible press, else the key
        QTest::newRow("press action") << 0;
        // Qt has separate codes for the main Return key and the keypad's Enter, so both need a
        // row.
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
    }
    void everyGroupByKeyAndScreenReader()
    {
        QFETCH(int, how);
        Connections *v = open();
        v->activateWindow();
        // Keyboard focus goes to the active window; without this wait the focusWidget() checks
        // below could find nothing.
        QVERIFY(QTest::qWaitForWindowActive(v));
        for (int n = 15; n >= 0; --n) {
            // From the last group back to the first, so that each choice
            // changes what is shown.
            const int k = n % 2 == 0 ? n / 2 : 15 - n / 2;
            QLabel *caption = v->Label1.at(k);
            QVERIFY2(caption->focusPolicy() & Qt::TabFocus, qPrintable(caption->text()));
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(caption);
            QVERIFY(a);
            QCOMPARE(a->role(), QAccessible::Button);
            QCOMPARE(a->text(QAccessible::Name), caption->text());
            QVERIFY(!a->state().invisible);
            if (how == 0) {
                QAccessibleActionInterface *action = a->actionInterface();
                // A failed check leaves the function, so the call below does not run on a null
                // action interface.
                QVERIFY2(action && action->actionNames().contains(QAccessibleActionInterface::pressAction()),
                         qPrintable(caption->text()));
                action->doAction(QAccessibleActionInterface::pressAction());
            } else {
                caption->setFocus(Qt::TabFocusReason);
                QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(caption));
                QTest::keyClick(caption, Qt::Key(how));
            }
            QCOMPARE(v->shownGroup(), k);
            QCOMPARE(colour(k), suite::vbColor(0xFF));
            QCOMPARE(visibleDiagrams(), 1);
            QVERIFY(v->Image1.at(k)->isVisible());
            QCOMPARE(v->statusPanels.at(0)->text(), caption->text());
        }
        // Tab walks through all sixteen.
        QSet<QWidget *> reached;
        v->Label1.at(0)->setFocus(Qt::TabFocusReason);
        // Forty steps for sixteen captions leave room for other controls in the tab order. Only
        // the set of widgets reached matters, not their order, and the widget is noted before the
        // key so that the starting caption counts.
        for (int i = 0; i < 40; ++i) {
            reached.insert(QApplication::focusWidget());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        for (QLabel *caption : v->Label1)
            QVERIFY2(reached.contains(caption), qPrintable(caption->text()));
    }

    void diagramsDiffer()
    {
        // One size for all, so that two pictures can differ only by what is drawn.
        const QSize size(504, 174);
        QSet<QByteArray> pictures;
        for (const VectorGroup &g : vectorGroups()) {
            const QImage image = vectorDiagram(g, size);
            QVERIFY(suite::test::painted(image));
            // The byte array copies the pixels, which would otherwise go with the image at the end
            // of the pass. Equal pictures fall together in the set, so a size of 16 means that no
            // two groups share a diagram.
            pictures.insert(QByteArray(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes()));
        }
        QCOMPARE(pictures.size(), 16);
    }

    void backKeepsTheGroupCloseReturnsToDd0()
    {
        Connections *v = open();
        // Any group but 0 would do: from 0, the return to Dd0 on closing could not be told from
        // keeping the group.
        v->showGroup(12);
        v->Back->trigger();
        QVERIFY(v->isHidden());
        QCOMPARE(v->shownGroup(), 12);
        v->show();
        v->close();
        QCOMPARE(v->shownGroup(), 0);
        // The window is closed by now, so isVisible() would be false for every diagram;
        // isVisibleTo() asks what would show if the window did.
        QVERIFY(v->Image1.at(0)->isVisibleTo(v));
        // One record from Back and one from the close box; showing the window again in between
        // adds none.
        QCOMPARE(c->windowRecords(), (QStringList{"show Main", "show Main"}));
    }

    void screenshot()
    {
        Connections *v = open();
        v->showGroup(11);
        const QImage picture = v->grab().toImage();
        QVERIFY(suite::test::painted(picture));
        suite::test::saveScreenshot(picture, QStringLiteral("pelltrax_connections.png"));
    }
};

// The class with Q_OBJECT is declared in this source file, so its moc output has to be included
// below it.
QTEST_MAIN(TestConnections)
#include "tst_connections.moc"

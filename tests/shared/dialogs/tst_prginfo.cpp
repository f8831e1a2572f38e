/*
 * Drives the program information dialog through its public widgets and handlers. showPrgInfo loads
 * and shows the dialog, prgInfoLoad only loads it, and prgInfoWindow returns the current one or
 * null. There is a single shared dialog, which a second showPrgInfo brings back with its state, so
 * cleanup has to unload it between tests. The info object passed in chooses the texts, the start
 * item, the window flags and whether closing destroys the dialog or merely hides it.
 */
#include "shared/dialogs/prginfo.h"
#include "shared/ui/application.h"
#include "tests/support/testfolder.h"

#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <QTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "shared/ui/window.h"

using namespace suite::dialogs;
using suite::test::ProgramFolderFixture;

namespace {
// Counts with isHidden instead of isVisible because some tests load the dialog without showing it.
// Until the window is shown, isVisible is false for every child, whereas isHidden tells which ones
// were hidden on purpose.
int visibleFrames(const PrgInfo *w)
{
    int n = 0;
    for (const QLabel *f : w->Image1)
        n += f->isHidden() ? 0 : 1;
    return n;
}
int visiblePictures(const PrgInfo *w)
{
    int n = 0;
    for (const QLabel *p : w->Image2)
        n += p->isHidden() ? 0 : 1;
    return n;
}
}  // namespace

class TestPrgInfo : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before the first dialog is built, so that the substitutions apply to its fonts.
    void initTestCase() { suite::installFontSubstitutions(); }
    // Runs after each test, failed ones included. The deferred deletion is carried out at once, so
    // the next test cannot meet the old dialog.
    void cleanup()
    {
        unloadPrgInfo();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void loadSequence()
    {
        ProgramFolderFixture folder;
        PrgInfo *w = showPrgInfo(caldrimontInfo());
        QCOMPARE(w->windowTitle(), QStringLiteral(" Program Informations"));
        QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(w->pos(), QPoint(150, 50));
        QCOMPARE(w->SSTab1->count(), 5);
        QCOMPARE(w->SSTab1->tabText(0), QStringLiteral("Kavro"));
        QCOMPARE(w->ImageCombo1->count(), 19);
        QCOMPARE(w->itemTexts.size(), 19);
        // The dialog opens on the second item, not the first. The labels, the text and the one
        // visible picture checked below must all agree with index 1, while Text1 has its own fixed
        // entry, 17.
        QCOMPARE(w->ImageCombo1->currentIndex(), 1);
        const QString second = w->ImageCombo1->itemText(1);
        QCOMPARE(w->Label10->text(), second);
        QCOMPARE(w->Label11->text(), QStringLiteral("Utility of ") + second + ":");
        QCOMPARE(w->Text2->toPlainText(), w->itemTexts.at(1));
        QCOMPARE(w->Text1->toPlainText(), w->itemTexts.at(17));
        QVERIFY(!w->Text3->toPlainText().isEmpty());
        QVERIFY(!w->Text4->toPlainText().isEmpty());
        QCOMPARE(visiblePictures(w), 1);
        QVERIFY(!w->Image2.at(1)->isHidden());
        QCOMPARE(w->Label5->text(), QString::number(IntroVideoLength));
    }

    // The length of the file alone decides: without a file the still picture stays, with the
    // expected length the player replaces it, and with another length the player area shows but no
    // player is made.
    void video_data()
    {
        QTest::addColumn<qint64>("length");  // -1: no file
        QTest::addColumn<bool>("stillShown");
        QTest::addColumn<bool>("playerShown");
        QTest::addColumn<bool>("plays");
        QTest::newRow("no file") << qint64(-1) << true << false << false;
        QTest::newRow("expected length") << IntroVideoLength << false << true << true;
        QTest::newRow("other length") << qint64(1000) << true << true << false;
    }
    void video()
    {
        QFETCH(qint64, length);
        QFETCH(bool, stillShown);
        QFETCH(bool, playerShown);
        QFETCH(bool, plays);
        ProgramFolderFixture folder;
        // The file has to be there before prgInfoLoad, since the result is already checked right
        // after loading. It holds nothing but zero bytes, so the "plays" column means only that a
        // player object exists.
        if (length >= 0)
            folder.write("Brindacore.avi", QByteArray(length, '\0'));
        PrgInfo *w = prgInfoLoad(caldrimontInfo());
        QCOMPARE(!w->Image8->isHidden(), stillShown);
        QCOMPARE(!w->MediaPlayer1->isHidden(), playerShown);
        QCOMPARE(w->player != nullptr, plays);
    }

    // A tick is 500 ms and a round has 15 frames. 300 ms make no tick, so nothing has changed yet;
    // 7020 ms make 14 ticks and show frame 14; 15500 ms make 31 ticks, and 31 less two rounds of
    // 15 is frame 1.
    void catchUpAnimation_data()
    {
        QTest::addColumn<int>("elapsedMs");
        QTest::addColumn<int>("shownFrame");  // -1: all 15 still shown
        QTest::newRow("under one tick") << 300 << -1;
        QTest::newRow("fourteen ticks") << 14 * 500 + 20 << 14;
        QTest::newRow("a round and two") << 31 * 500 << 1;
    }
    void catchUpAnimation()
    {
        // A dialog built late shows what one loaded earlier would by now,
        // and its animation goes on.
        QFETCH(int, elapsedMs);
        QFETCH(int, shownFrame);
        ProgramFolderFixture folder;
        PrgInfo *w = prgInfoLoad(caldrimontInfo());
        w->catchUpAnimation(elapsedMs);
        if (shownFrame < 0) {
            QCOMPARE(visibleFrames(w), 15);
        } else {
            QCOMPARE(visibleFrames(w), 1);
            QVERIFY(!w->Image1.at(shownFrame)->isHidden());
        }
        // Waits for the timer instead of testing it once, so it may also be started a little later
        // from the event loop.
        QTRY_VERIFY(w->Timer1->isActive());
    }

    void animation()
    {
        ProgramFolderFixture folder;
        PrgInfo *w = prgInfoLoad(caldrimontInfo());
        // With the timer stopped, the calls to tick below are the only steps the animation takes.
        w->Timer1->stop();
        QCOMPARE(visibleFrames(w), 15);
        // The dialog starts with all 15 frames showing, and 14 ticks bring it down to the last
        // one. The next tick starts again at frame 0, and from then on one frame shows at a time.
        for (int i = 1; i <= 14; ++i)
            w->tick();
        QCOMPARE(visibleFrames(w), 1);
        QVERIFY(!w->Image1.at(14)->isHidden());
        w->tick();
        QCOMPARE(visibleFrames(w), 1);
        QVERIFY(!w->Image1.at(0)->isHidden());
        w->tick();
        QVERIFY(!w->Image1.at(1)->isHidden());
    }

    void sameItemTwice()
    {
        ProgramFolderFixture folder;
        PrgInfo *w = prgInfoLoad(caldrimontInfo());
        w->ImageCombo1->setCurrentIndex(6);
        w->ImageCombo1_Click();
        // Choosing the item that is already shown must not hide its picture, as could happen if
        // the old picture were hidden after the new one is shown.
        w->ImageCombo1_Click();
        QCOMPARE(visiblePictures(w), 1);
        QVERIFY(!w->Image2.at(6)->isHidden());
    }

    void clozeKeepsStateCloseBoxUnloads()
    {
        ProgramFolderFixture folder;
        PrgInfo *w = showPrgInfo(caldrimontInfo());
        w->SSTab1->setCurrentIndex(2);
        w->ImageCombo1->setCurrentIndex(4);
        w->ImageCombo1_Click();
        // The Cloze button only hides the dialog, so the next showPrgInfo returns the same object
        // with its tab and item unchanged.
        QTest::mouseClick(w->Cloze, Qt::LeftButton);
        QVERIFY(!w->isVisible());
        PrgInfo *again = showPrgInfo(caldrimontInfo());
        QCOMPARE(again, w);
        QCOMPARE(again->SSTab1->currentIndex(), 2);
        QCOMPARE(again->ImageCombo1->currentIndex(), 4);

        again->close();
        // close() leaves the deletion pending, and it has to be carried out before prgInfoWindow
        // can be null. From here on w and again point to a deleted object and must not be used.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!prgInfoWindow());
        PrgInfo *fresh = showPrgInfo(caldrimontInfo());
        QCOMPARE(fresh->SSTab1->currentIndex(), 0);
        QCOMPARE(fresh->ImageCombo1->currentIndex(), 1);
        QCOMPARE(fresh->pos(), QPoint(150, 50));
    }

    void pointerFeedback()
    {
        ProgramFolderFixture folder;
        PrgInfo *w = showPrgInfo(caldrimontInfo());
        // The window must be on screen before the pointer moves, or the moves may not reach the
        // widgets.
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QColor blue(0, 0, 0xFF), orangeRed(255, 15, 0);
        // Over Close: the heading turns orange-red and the caption bold, and
        // further moves over the button keep it so.
        QTest::mouseMove(w->Cloze, QPoint(5, 5));
        QTest::mouseMove(w->Cloze, QPoint(10, 8));
        QCOMPARE(w->Label1_0->palette().color(QPalette::WindowText), orangeRed);
        QVERIFY(w->Cloze->font().bold());
        // Over the bare dialog everything goes back.
        QTest::mouseMove(w, QPoint(3, w->height() - 3));
        QCOMPARE(w->Label1_0->palette().color(QPalette::WindowText), blue);
        QVERIFY(!w->Cloze->font().bold());
        QVERIFY(!w->Image7->isHidden());
        // Over Image7 it hides and uncovers Image6; a move over the tab page
        // is not one over the bare dialog.
        QTest::mouseMove(w->Image7, QPoint(5, 5));
        QTest::mouseMove(w->Image7, QPoint(8, 8));
        QVERIFY(w->Image7->isHidden());
        QTest::mouseMove(w->Label21, QPoint(5, 5));
        QTest::mouseMove(w->Label21, QPoint(9, 9));
        QVERIFY(w->Image7->isHidden());
    }

    void onlyABareClickHides()
    {
        ProgramFolderFixture folder;
        PrgInfo *w = showPrgInfo(caldrimontInfo());
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // Clicks on the tab pages and their labels leave the dialog open.
        QTest::mouseClick(w->Label21, Qt::LeftButton);
        QVERIFY(w->isVisible());
        QTest::mouseClick(w->Label22, Qt::LeftButton);
        QVERIFY(w->isVisible());
        QTest::mouseClick(w->Label1_0, Qt::LeftButton);
        QVERIFY(w->isVisible());
        // A click on the dialog's own surface hides it.
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(3, w->height() - 3));
        QVERIFY(!w->isVisible());
        // The click hides the dialog without unloading it: the same object is still the current
        // one.
        QCOMPARE(prgInfoWindow(), w);
    }

    void pelltraxAndWendrift()
    {
        ProgramFolderFixture folder;
        PrgInfo *w = showPrgInfo(pelltraxInfo());
        QVERIFY(!(w->windowFlags() & Qt::WindowStaysOnTopHint));
        QVERIFY(!(w->windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(w->ImageCombo1->count(), 17);
        QCOMPARE(w->ImageCombo1->currentIndex(), 2);
        QCOMPARE(w->Text1->toPlainText(), w->itemTexts.at(5));
        QCOMPARE(w->SSTab1->tabText(0), QStringLiteral("Kavro 7.07"));
        QCOMPARE(w->Label12->text(), QStringLiteral("USE 'KAVRO', THE ENERGY SAVER"));
        // The line scrolls 100 twips a tick and comes back at 6300.
        w->Timer1->stop();
        // -2910 is less than 100 twips from -3000, so one tick takes the line to its left end and
        // the next one brings it back at 6300. The timer is stopped so that no tick of its own
        // comes between.
        w->Label12->move(suite::px(-2910), w->Label12->y());
        w->tick();
        QCOMPARE(w->Label12->x(), suite::px(-3000) );
        w->tick();
        QCOMPARE(w->Label12->x(), suite::px(6300));
        // Closing is refused: it only hides.
        w->close();
        // Any pending deletion is carried out first, so finding the same window afterwards proves
        // that close() did not schedule one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(prgInfoWindow(), w);
        QVERIFY(!w->isVisible());
    }

    // Compares nothing: it saves a picture of each of the five tabs, prginfo1.png to prginfo5.png,
    // to be looked at by eye.
    void screenshots()
    {
        ProgramFolderFixture folder;
        PrgInfo *w = showPrgInfo(caldrimontInfo());
        for (int t = 0; t < 5; ++t) {
            w->SSTab1->setCurrentIndex(t);
            suite::test::saveScreenshot(w->grab(), QStringLiteral("prginfo%1.png").arg(t + 1));
        }
    }
};

QTEST_MAIN(TestPrgInfo)
#include "tst_prginfo.moc"

// The winding temperature window: results, messages, the formula and the
// material.
#include "pelltrax/temperature/windows/windingtemperwindow.h"
#include "shared/ui/application.h"
#include "tests/pelltrax/pelltraxcase.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

using namespace pelltrax;
using suite::test::PelltraxCase;

// Works on one WindingTemper window per case, opened by the test itself and reached afterwards
// through `w`. The figures depend on the readings, the material option and the last Execute, so
// the tests vary these in turn and watch which of them changes or hides the four result labels.
class TestWindingTemper : public QObject, suite::test::WindowTest<WindingTemper> {
    Q_OBJECT

    WindingTemper *open() { return openWindow(); }
    // Visible means on screen, so a label inside a hidden parent does not count as shown.
    bool resultsShown() const
    {
        return w->Label7->isVisible() && w->Label6->isVisible() && w->Label11->isVisible() && w->Label5->isVisible();
    }
    // Not the opposite of resultsShown(): isHidden() asks whether the label itself was hidden, and
    // a hidden parent alone does not make it true. With some labels shown and others hidden both
    // functions return false, so a half-updated window fails either check.
    bool resultsHidden() const
    {
        return w->Label7->isHidden() && w->Label6->isHidden() && w->Label11->isHidden() && w->Label5->isHidden();
    }

private slots:
    void initTestCase() { suite::installFontSubstitutions(); }
    void init() { start(); }
    void cleanup() { finish(); }

    void opensWithAluminium()
    {
        WindingTemper *t = open();
        QCOMPARE(t->windowTitle(), QStringLiteral("Winding Temperature of Transformers"));
        QVERIFY(t->Option2->isChecked());
        QVERIFY(t->Image1->isVisible());
        QVERIFY(t->Image2->isHidden());
        QVERIFY(resultsHidden());
        QCOMPARE(t->statusPanels.at(0)->text(), QStringLiteral("Transformer Winding Material is Aluminium"));
        QCOMPARE(t->FormulaShow->text(), QStringLiteral("Show Formula"));
    }

    void execute_data()
    {
        QTest::addColumn<bool>("testValues");
        QTest::addColumn<bool>("copper");
        QTest::addColumn<QString>("hot");
        QTest::addColumn<QString>("rise");
        // In each row the two figures differ by 22.0, for instance 61.9 − 39.9, because the rise
        // is the hot winding temperature less the ambient at that time. Copper comes out higher
        // than aluminium for the same readings.
        QTest::newRow("defaults, aluminium") << false << false << "61.9°C" << "39.9°C";
        QTest::newRow("defaults, copper") << false << true << "63.4°C" << "41.4°C";
        QTest::newRow("test values, aluminium") << true << false << "63.8°C" << "41.8°C";
        QTest::newRow("test values, copper") << true << true << "65.4°C" << "43.4°C";
    }
    void execute()
    {
        QFETCH(bool, testValues);
        QFETCH(bool, copper);
        QFETCH(QString, hot);
        QFETCH(QString, rise);
        WindingTemper *t = open();
        if (testValues)
            t->TestValues->click();
        // Aluminium is already chosen when the window opens, so only the copper rows need a click.
        if (copper)
            t->Option1->click();
        t->Execute->click();
        // An empty record list shows that the inputs passed without a message.
        QVERIFY(c->responder().records().isEmpty());
        QCOMPARE(t->Label6->text(), hot);
        QCOMPARE(t->Label5->text(), rise);
        QVERIFY(resultsShown());
        t->TestValues->click();
        QVERIFY(resultsHidden());
    }

    void materialAfterACalculation()
    {
        WindingTemper *t = open();
        t->Execute->click();
        // Choosing a material updates the status panel and the frame colour at once but does not
        // calculate.
        t->Option1->click();
        QCOMPARE(t->statusPanels.at(0)->text(), QStringLiteral("Transformer Winding Material is Copper"));
        QCOMPARE(t->Frame4->palette().color(QPalette::WindowText), suite::vbColor(0x000080));
        // The shown figures stay until the next Execute.
        QCOMPARE(t->Label6->text(), QStringLiteral("61.9°C"));
        t->Execute->click();
        QCOMPARE(t->Label6->text(), QStringLiteral("63.4°C"));
        t->Option2->click();
        QCOMPARE(t->Frame4->palette().color(QPalette::WindowText), QColor(Qt::white));
    }

    void failedCheck_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("warning");
        // The refused values sit on or just past a limit: -50 itself is outside, as is a
        // resistance of 0. Temperatures are refused with a warning icon, resistances with none.
        QTest::newRow("cold ambient -50") << int(BoxColdAmbient) << "-50" << true;
        QTest::newRow("hot ambient 200.1") << int(BoxHotAmbient) << "200.1" << true;
        QTest::newRow("cold resistance 0") << int(BoxColdResistance) << "0" << false;
        QTest::newRow("hot resistance 1000.5") << int(BoxHotResistance) << "1000.5" << false;
    }
    void failedCheck()
    {
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(bool, warning);
        WindingTemper *t = open();
        // A good run comes first so that there are results on screen; otherwise the later check
        // that a failure hides them would prove nothing.
        t->Execute->click();
        QVERIFY(resultsShown());
        t->Text.at(box)->setText(text);
        t->Execute->click();
        QCOMPARE(c->responder().messages().size(), 1);
        QCOMPARE(c->responder().last().icon, warning ? suite::prompt::Icon::Warning : suite::prompt::Icon::None);
        QVERIFY(t->Text.at(box)->text().isEmpty());
        QVERIFY(!t->InputsValid);
        QVERIFY(resultsHidden());
        // The refused value is still the one held.
        t->Execute->click();
        // The responder keeps its messages for the whole test, so 2 means one from each refused
        // Execute. The emptied box does not count as a new value.
        QCOMPARE(c->responder().messages().size(), 2);
    }

    void formula()
    {
        WindingTemper *t = open();
        t->Execute->click();
        // Image1 and Image2 take turns: showing the formula hides the first and the results along
        // with it.
        t->FormulaShow->click();
        QCOMPARE(t->FormulaShow->text(), QStringLiteral("Hide Formula"));
        QVERIFY(t->Image2->isVisible());
        QVERIFY(t->Image1->isHidden());
        QVERIFY(resultsHidden());
        suite::test::saveScreenshot(t->grab(), QStringLiteral("pelltrax_windingtemper_formula.png"));
        // Execute brings the panel back but leaves the caption.
        t->Execute->click();
        QVERIFY(t->Image1->isVisible());
        QVERIFY(t->Image2->isHidden());
        QVERIFY(resultsShown());
        QCOMPARE(t->FormulaShow->text(), QStringLiteral("Hide Formula"));
        // The click follows the caption, not the panel on view. As the caption still reads "Hide
        // Formula", the click puts back "Show Formula", and the results already on screen stay.
        t->FormulaShow->click();
        QCOMPARE(t->FormulaShow->text(), QStringLiteral("Show Formula"));
        QVERIFY(t->Image1->isVisible());
        QVERIFY(resultsShown());
    }

    void menusAndFeedback()
    {
        WindingTemper *t = open();
        t->Helpz->click();
        QCOMPARE(c->responder().messages().size(), 1);
        t->Helpzm->trigger();
        // Still 1: triggering the menu entry raises no message of its own, and the window records
        // at the end show that it opened no window either.
        QCOMPARE(c->responder().messages().size(), 1);
        t->prginfor->click();
        PelltraxCase::pointerOver(t->FormulaShow);
        QCOMPARE(t->FormulaShow->palette().color(QPalette::Button), suite::vbColor(0xC0FFC0));
        PelltraxCase::pointerOver(t->centralWidget());
        QCOMPARE(t->FormulaShow->palette().color(QPalette::Button), QApplication::palette().color(QPalette::Button));
        // The pointer goes over one title line and the colour is read from another, which shows
        // that the lines change together. Moving to the box around them sets the resting colour.
        PelltraxCase::pointerOver(t->title.lines.at(1));
        QCOMPARE(t->title.lines.at(0)->palette().color(QPalette::WindowText), suite::vbColor(0x0000FF));
        PelltraxCase::pointerOver(t->title.box);
        QCOMPARE(t->title.lines.at(0)->palette().color(QPalette::WindowText), suite::vbColor(0x008000));
        t->Back->trigger();
        QCOMPARE(c->windowRecords(), (QStringList{"show prginfo", "show Main"}));
        // Back shows the main window and also hides this one.
        QVERIFY(t->isHidden());
    }

    void screenshot()
    {
        WindingTemper *t = open();
        // Without a calculation the result labels would be missing from the picture.
        t->Execute->click();
        const QImage picture = t->grab().toImage();
        QVERIFY(suite::test::painted(picture));
        suite::test::saveScreenshot(picture, QStringLiteral("pelltrax_windingtemper.png"));
    }
};

QTEST_MAIN(TestWindingTemper)
#include "tst_windingtemper.moc"

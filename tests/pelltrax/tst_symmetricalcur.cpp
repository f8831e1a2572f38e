// The short-circuit current window: the band lookup, the checks' messages and
// the result.
#include "pelltrax/faultcurrent/windows/symmetricalcurwindow.h"
#include "pelltrax/state/moduletrans.h"
#include "shared/ui/application.h"
#include "tests/pelltrax/pelltraxcase.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace pelltrax;
using suite::test::PelltraxCase;

// Drives a real SymmetricalCur window by setting texts and clicking buttons, then reads its
// widgets and state members directly. QtTest runs init() before and cleanup() after each test
// function and each data row, so start() and finish() bracket every case. QObject has to stay the
// first base, as moc requires.
class TestSymmetricalCur : public QObject, suite::test::WindowTest<SymmetricalCur> {
    Q_OBJECT

    SymmetricalCur *open()
    {
        // The data are loaded before the window opens, so nothing the window does can run ahead of
        // them.
        LoadStandardData();
        return openWindow();
    }
    QLineEdit *box(int i) const { return w->Text.at(i); }
    // True only with both labels on screen. The negated form is therefore already met when one of
    // the two is hidden.
    bool resultShown() const { return w->Label11->isVisible() && w->Label12->isVisible(); }

private slots:
    void initTestCase() { suite::installFontSubstitutions(); }
    void init() { start(); }
    void cleanup() { finish(); }

    void opensWithTheDefaults()
    {
        SymmetricalCur *s = open();
        QCOMPARE(s->windowTitle(), QStringLiteral("Symmetrical Short Circuit Currents for Transformers"));
        QCOMPARE(s->Label14->text(), QStringLiteral("500"));
        QCOMPARE(s->Label9->text(), QStringLiteral("NA"));
        QVERIFY(!resultShown());
        // No lookup has run yet: the band 0 checked next is the starting value, not a result for
        // the system voltage.
        QVERIFY(!s->BandLookupDone);
        QCOMPARE(s->VoltageBand, 0);
        for (int i = 0; i < ShortCircuitBoxes; ++i)
            QCOMPARE(box(i)->text(), shortCircuitStartTexts().at(i));
    }

    // QtTest calls this before execute() and then runs execute() once for each row, fetching the
    // columns by name.
    void execute_data()
    {
        QTest::addColumn<bool>("testValues");
        QTest::addColumn<QString>("rated");
        QTest::addColumn<QString>("fault");
        QTest::newRow("defaults") << false << "5.2" << ".10";
        QTest::newRow("test values") << true << "262.4" << "3.22";
    }
    void execute()
    {
        QFETCH(bool, testValues);
        QFETCH(QString, rated);
        QFETCH(QString, fault);
        SymmetricalCur *s = open();
        if (testValues)
            s->TestValues->click();
        s->Execute->click();
        QVERIFY(c->responder().records().isEmpty());
        QVERIFY(s->InputsValid);
        QCOMPARE(s->Label9->text(), rated);
        QCOMPARE(s->Label11->text(), fault);
        QVERIFY(resultShown());
        // Test Values hides the result again.
        s->TestValues->click();
        // A result left on screen would belong to the inputs before the click.
        QVERIFY(!resultShown());
    }

    void thirtyThreeKilovolts()
    {
        SymmetricalCur *s = open();
        // Setting the text is enough to start the lookup: the label, the winding box and the band
        // are checked before Execute is clicked.
        box(BoxSystemKV)->setText(QStringLiteral("33"));
        QCOMPARE(s->Label14->text(), QStringLiteral("1000"));
        QCOMPARE(box(BoxWindingKV)->text(), QStringLiteral("33"));
        QCOMPARE(s->VoltageBand, 6);
        s->Execute->click();
        // The lookup copies the voltage to the winding box but leaves the fault MVA box alone. The
        // 1000 in Label14 would have passed, whereas the opening text lies outside 700 to 3000 and
        // is refused.
        QCOMPARE(c->responder().messageTexts(),
                 QStringList{"Short Circuit MVA capacity at this System Voltage should\r\nbe between 700 and 3000 MVA."});
        QCOMPARE(c->responder().last().icon, suite::prompt::Icon::Warning);
        // The refused box is emptied, and the rated current in Label9 is blank as well, so a
        // failed check leaves no figure behind.
        QVERIFY(box(BoxFaultMVA)->text().isEmpty());
        QVERIFY(!resultShown());
        QVERIFY(s->Label9->text().isEmpty());
    }

    void belowTheFirstRowCountsToTheFirstBand()
    {
        SymmetricalCur *s = open();
        // Going through 33 kV first moves the band to 6. Without this step the 0 expected below
        // could be just the starting value.
        box(BoxSystemKV)->setText(QStringLiteral("33"));
        box(BoxSystemKV)->setText(QStringLiteral("0.4"));
        QCOMPARE(s->VoltageBand, 0);
        QCOMPARE(s->Label14->text(), QStringLiteral("30"));
        QCOMPARE(box(BoxWindingKV)->text(), QStringLiteral("0.4"));
        // The opening fault MVA and impedance belong to another voltage, so both are replaced by
        // values this band accepts; 30 is the figure Label14 shows.
        box(BoxFaultMVA)->setText(QStringLiteral("30"));
        box(BoxImpedancePct)->setText(QStringLiteral("4"));
        s->Execute->click();
        QVERIFY(s->InputsValid);
    }

    void fourHundredKilovoltsUseTheLastRow()
    {
        SymmetricalCur *s = open();
        box(BoxSystemKV)->setText(QStringLiteral("410"));
        QCOMPARE(s->VoltageBand, 11);
        QCOMPARE(s->Label14->text(), QStringLiteral("40000"));
        // The upper limit belongs to the range: 40000 passes and 40001 is refused.
        box(BoxFaultMVA)->setText(QStringLiteral("40000"));
        s->Execute->click();
        QVERIFY(s->InputsValid);
        box(BoxFaultMVA)->setText(QStringLiteral("40001"));
        s->Execute->click();
        QCOMPARE(c->responder().messageTexts(),
                 QStringList{"Short Circuit MVA capacity at this System Voltage should\r\nbe between 28000 and 40000 MVA."});
    }

    void systemVoltageOutOfRange()
    {
        SymmetricalCur *s = open();
        box(BoxSystemKV)->setText(QStringLiteral("500"));
        const QString message = QStringLiteral("System Voltage should be positive upto 420kV only.");
        // The lookup itself refuses 500, so the message is there before Execute. It also empties
        // the box, and the single entry shows that the emptying brings up no second message.
        QCOMPARE(c->responder().messageTexts(), QStringList{message});
        QCOMPARE(c->responder().last().icon, suite::prompt::Icon::None);
        QVERIFY(box(BoxSystemKV)->text().isEmpty());
        QVERIFY(!s->BandLookupDone);
        // As the lookup did not complete, Execute runs it again and the same message comes a
        // second time.
        s->Execute->click();
        QCOMPARE(c->responder().messageTexts(), (QStringList{message, message}));
        QVERIFY(!s->InputsValid);
        QVERIFY(!resultShown());
    }

    void voltageMatch_data()
    {
        QTest::addColumn<QString>("winding");
        QTest::addColumn<bool>("valid");
        // The limits are 20% either side of 11 kV and count as inside: 11 × 1.2 = 13.2 and 11 ×
        // 0.8 = 8.8 pass, while 13.3 and 8.7 fail.
        QTest::newRow("13.2 kV") << "13.2" << true;
        QTest::newRow("13.3 kV") << "13.3" << false;
        QTest::newRow("8.8 kV") << "8.8" << true;
        QTest::newRow("8.7 kV") << "8.7" << false;
    }
    void voltageMatch()
    {
        QFETCH(QString, winding);
        QFETCH(bool, valid);
        SymmetricalCur *s = open();
        // The system voltage has to come first, because its lookup writes over the winding box. A
        // line edit signals a change only when the text differs, and "11.0" differs from "11" at
        // the same voltage. Were the lookup still pending, Execute would run it and replace the
        // winding text under test.
        box(BoxSystemKV)->setText(QStringLiteral("11.0"));
        box(BoxWindingKV)->setText(winding);
        s->Execute->click();
        QCOMPARE(s->InputsValid, valid);
        if (!valid) {
            QCOMPARE(c->responder().messageTexts(),
                     QStringList{"Difference between System Voltage And Rated Voltage of Transformer\r\nwinding is "
                                 "very high. Their difference should be limited to ±20% only."});
            QCOMPARE(c->responder().last().icon, suite::prompt::Icon::Warning);
            // No box is emptied.
            QCOMPARE(box(BoxWindingKV)->text(), winding);
        }
    }

    void lookupRunsBeforeTheFirstExecute()
    {
        SymmetricalCur *s = open();
        // 10 kV is within 20% of 11 and would pass as it stands. Only the 11 found in the box
        // afterwards proves that Execute ran the pending lookup before its checks.
        box(BoxWindingKV)->setText(QStringLiteral("10"));
        s->Execute->click();
        QCOMPARE(box(BoxWindingKV)->text(), QStringLiteral("11"));
        QVERIFY(s->InputsValid);
    }

    void textThatIsNoNumberKeepsTheLastValue()
    {
        SymmetricalCur *s = open();
        // Before any number the value is 0, which the range refuses ...
        box(BoxRatedKVA)->setText(QStringLiteral("abc"));
        s->Execute->click();
        QCOMPARE(c->responder().messageTexts(),
                 QStringList{"Rated kVA of transformer should lie between 5 and 200000 only."});
        QVERIFY(!s->InputsValid);
        // ... afterwards the last number read stays in force.
        box(BoxRatedKVA)->setText(QStringLiteral("100"));
        s->Execute->click();
        box(BoxRatedKVA)->setText(QStringLiteral("abc"));
        s->Execute->click();
        QVERIFY(s->InputsValid);
        // This is the current for the 100 kVA kept from before: 100 / (√3 × 11) = 5.249, shown as
        // 5.2.
        QCOMPARE(s->Label9->text(), QStringLiteral("5.2"));
    }

    void menusAndButtons()
    {
        SymmetricalCur *s = open();
        s->Helpz->click();
        QCOMPARE(c->responder().messages().size(), 1);
        s->prginfor->click();
        s->About->trigger();
        s->Back->trigger();
        // The button and the menu entry lead to the same window, hence the repeated record. The
        // list is compared in order, so Back has to come last.
        QCOMPARE(c->windowRecords(), (QStringList{"show prginfo", "show prginfo", "show Main"}));
        QVERIFY(s->isHidden());
        for (QToolButton *b : {s->prginfor, s->Helpz})
            QVERIFY(!b->accessibleName().isEmpty());
    }

    void pointerFeedback()
    {
        SymmetricalCur *s = open();
        PelltraxCase::pointerOver(s->TestValues);
        QCOMPARE(s->TestValues->palette().color(QPalette::Button), suite::vbColor(0xFFFFC0));
        PelltraxCase::pointerOver(s->prginfor);
        QCOMPARE(s->prginfor->palette().color(QPalette::Button), suite::vbColor(0xC0E0FF));
        // Moving over the frame resets the Test Values button but leaves prginfor highlighted;
        // that one is reset by the central widget. The order of these moves matters, since each
        // check builds on the colours left by the previous one.
        PelltraxCase::pointerOver(s->Frame2);
        QCOMPARE(s->TestValues->palette().color(QPalette::Button), QApplication::palette().color(QPalette::Button));
        QCOMPARE(s->prginfor->palette().color(QPalette::Button), suite::vbColor(0xC0E0FF));
        PelltraxCase::pointerOver(s->centralWidget());
        QCOMPARE(s->prginfor->palette().color(QPalette::Button), QApplication::palette().color(QPalette::Button));
    }

    void screenshot()
    {
        SymmetricalCur *s = open();
        // Values and a result are put in first, so that the picture shows the result labels too.
        s->TestValues->click();
        s->Execute->click();
        const QImage picture = s->grab().toImage();
        QVERIFY(suite::test::painted(picture));
        suite::test::saveScreenshot(picture, QStringLiteral("pelltrax_symmetricalcur.png"));
    }
};

// The tests create widgets, which need the QApplication that this macro sets up. The moc include
// after it is required because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestSymmetricalCur)
#include "tst_symmetricalcur.moc"

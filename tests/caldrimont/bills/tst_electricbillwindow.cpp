// The bill window as the user meets it: the example bill, ClearCells and
// Test Data, the box guard, the mark, the defects, the ideal power factor,
// the meter list and Add Meter, Home and the refused close.

#include "caldrimont/bills/billcals.h"
#include "caldrimont/bills/billdb.h"
#include "caldrimont/bills/windows/electricbillwindow.h"
#include "caldrimont/bills/tariffs.h"
#include "shared/ui/accessibility.h"
#include "shared/ui/application.h"
#include "shared/ui/prompt.h"
#include "shared/core/dates.h"
#include "shared/core/programfolder.h"
#include "shared/core/textfile.h"
#include "tests/caldrimont/bills/billcalcinput.h"
#include "tests/caldrimont/bills/billsidecase.h"
#include "tests/support/accessiblechanges.h"
#include "tests/support/pointer.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QSet>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

// Drives a real ElectricBill window through clicks, key presses, menu actions and direct handler
// calls, then checks its box texts, button states and shared figures, the files it writes and the
// prompts it raises. Each test gets its own temporary surroundings from init, creates the window
// through start or startOnBillDay, and has both torn down by cleanup, window first. BillState,
// Tariff and billWindowState() are shared outside the window, so tests read results there and
// sometimes seed values to prove that a step changes them. Prompts go to a scripted responder,
// which records their text, icon and buttons and supplies answers or file names queued before the
// click that needs them.
Q_DECLARE_METATYPE(suite::prompt::Icon)
Q_DECLARE_METATYPE(suite::prompt::Answer)

using namespace caldrimont;
using suite::prompt::Icon;
using suite::test::fixture;

namespace {

// Builds the text of a meter file with two CRLF lines to a meter, the ID and then its kVA. A count
// of 2 gives M-0 with 100 and M-1 with 101, so IDs and capacities are all distinct and no pair can
// be taken for a duplicate.
QByteArray meterPairs(int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += "M-" + QByteArray::number(i) + "\r\n" + QByteArray::number(100 + i) + "\r\n";
    return bytes;
}

}  // namespace

// Qt Test finds the tests by their slots. A slot whose name ends in _data fills the rows for the
// slot without that ending, which then runs once a row, with init and cleanup around every run. A
// failed check returns from the slot at once, so what must be undone belongs in cleanup or before
// the checks.
class TestElectricBillWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<suite::test::CaldrimontCase> m_case;
    // Declared after m_case, so that even without cleanup the window would be destroyed before the
    // surroundings it works in. It is null until start runs; a test that touches it earlier
    // crashes.
    std::unique_ptr<ElectricBill> w;

    // The reference belongs to the current m_case and is good only between init and cleanup. Do
    // not keep it from one run to the next.
    suite::prompt::ScriptedResponder &prompts() { return m_case->responder(); }

    // The start-up's part: the month names, the window's hidden load, the
    // meter list.
    void start(const QByteArray &meters = "MTR1\r\n500\r\nMtr-2\r\n1000\r\n")
    {
        // The file must be in place before LoadMeterList reads it, and the window must exist by
        // then, since the tests look for the meters in its Combo4 as soon as start returns. The
        // default list has two meters with different capacities, 500 and 1000, so a wrong choice
        // shows in the kVA label.
        m_case->folder().write("Mtr_Ids.txt", meters);
        FillMonthNames();
        w = std::make_unique<ElectricBill>();
        LoadMeterList();
    }

private slots:
    // Runs once, ahead of the first init. Both calls act on the whole application rather than on
    // one window, so they are made before any window is created.
    void initTestCase()
    {
        suite::installFontSubstitutions();
        suite::access::install();
    }

    // Runs before every test and every data row, so no row sees the boxes, files or prompts of the
    // one before.
    void init()
    {
        m_case = suite::test::billSideWindowCase(true);
        // This state lives outside the window and would outlast it. Without the reset, a record
        // counter or meter index left by one test would turn up in the next window.
        billWindowState() = BillWindowState();
    }

    // Runs after a failed test too. The window goes first, while its folder and responder still
    // exist, and the fixed time is replaced by a null QDateTime so that one test's date does not
    // carry over to the next.
    void cleanup()
    {
        w.reset();
        m_case.reset();
        suite::clock::setFixed(QDateTime());
    }

    // The start-up's part with the clock at 20 March 2004, a week before
    // the example bill is due.
    void startOnBillDay()
    {
        // The clock is set before the window is made, so loading and Execute see the same day. The
        // date also reaches the output: showAndHideCalculations expects 20/03/04 in the head of
        // the sheet.
        suite::clock::setFixed(QDateTime(QDate(2004, 3, 20), QTime(9, 5, 7)));
        start();
        w->show();
    }

    // Reads the colour from the box's own palette, which is where the window marks a figure as red
    // or blue. The box number must be a valid index of Text1.
    QColor textColour(int box) const { return w->Text1[size_t(box)]->palette().color(QPalette::Text); }

    // The expected boxes are the example bill with the tariff's figures laid over it, compared as
    // a whole, so a change in any box fails the test.
    void firstShowingShowsTheExampleBill()
    {
        start();
        // Set after the window is made but before it is shown, so the 12 in Label9 shows that the
        // counter is taken up at the showing.
        billWindowState().recordCounter = QStringLiteral("12");
        w->show();
        BillBoxTexts expected = exampleBill();
        // The tariff's boxes by number. On the first showing they carry formatted texts such as
        // 11000. and 7.50, while clearCellsThenTestData expects the plain 11000 and 7.5 for the
        // same figures. The comparison is by text, so the two forms can not be swapped.
        const QMap<int, QString> tariff = {{5, "11000."}, {19, "7.50"},  {20, "10.00"}, {21, "3.0743"},
                                           {22, "0.06"},   {23, "1200.00"}, {43, "1.00"}};
        for (auto it = tariff.cbegin(); it != tariff.cend(); ++it)
            expected[size_t(it.key())] = it.value();
        QCOMPARE(w->boxTexts(), expected);
        QCOMPARE(w->Text1[16]->text(), QStringLiteral("26490"));
        QCOMPARE(w->Label1[24]->text(), QStringLiteral("Total Hours"));
        QCOMPARE(w->Combo1->currentText(), QStringLiteral("January"));
        QCOMPARE(w->Combo2->currentText(), QStringLiteral("2004"));
        QCOMPARE(w->Combo3->currentText(), QStringLiteral("Before due Date"));
        QCOMPARE(w->Combo4->currentText(), QStringLiteral("MTR1"));
        QCOMPARE(w->Label18->text(), QStringLiteral("500"));
        QCOMPARE(w->MeterTransKVA, 500.0);
        QCOMPARE(w->Label9->text(), QStringLiteral("12"));
        QCOMPARE(w->Label14->text(), QStringLiteral("Not OK"));
        QCOMPARE(w->StatusPanel[0]->text(), QStringLiteral("Electric Bill Analysis"));
        QCOMPARE(w->StatusPanel[3]->text(), QStringLiteral("ComA"));
        QCOMPARE(BillState.IdealPF, 0.96);
        QVERIFY(!w->Frame1->isVisible());
        QVERIFY(!w->Frame7->isVisible());
        // Locked and typed boxes.
        QVERIFY(w->Text1[31]->isReadOnly());
        QVERIFY(!w->Text1[9]->isReadOnly());
        QVERIFY(!w->Text1[17]->isEnabled());
        QVERIFY(prompts().records().isEmpty());

        // Choosing the second meter shows its kVA.
        w->Combo4->setCurrentIndex(1);
        // QComboBox keeps its activated signal for a choice made by the user, and setting the
        // index from code does not send it. The handler is therefore called by hand, here and
        // wherever a test changes the meter.
        w->Combo4_Click();
        QCOMPARE(w->Label18->text(), QStringLiteral("1000"));
        QCOMPARE(billWindowState().meterIndex, 1);
    }

    // Month and payment are both moved off their first entry beforehand, to tell apart what
    // ClearCells resets and what it keeps: the payment goes back to Before due Date, the month
    // stays at May.
    void clearCellsThenTestData()
    {
        start();
        w->Combo1->setCurrentIndex(4);
        w->Combo3->setCurrentIndex(1);
        w->Clear->click();
        // Every box is expected to hold 0 except the date in box 1 and the tariff's seven boxes,
        // which a clear must leave filled because they belong to the rates and not to the bill.
        BillBoxTexts cleared;
        cleared.fill(QStringLiteral("0"));
        cleared[1] = "26/03/2004";
        const QMap<int, QString> tariff = {{5, "11000"}, {19, "7.5"},  {20, "10"}, {21, "3.0743"},
                                           {22, "0.06"},  {23, "1200"}, {43, "1"}};
        for (auto it = tariff.cbegin(); it != tariff.cend(); ++it)
            cleared[size_t(it.key())] = it.value();
        QCOMPARE(w->boxTexts(), cleared);
        QCOMPARE(w->Combo3->currentText(), QStringLiteral("Before due Date"));
        QCOMPARE(w->Combo1->currentText(), QStringLiteral("May"));

        w->TestValues_Click();
        // The boxes are copied once, so the checks below look at one state. Box 5 still holds the
        // tariff's 11000, and box 31 is 0 because test data fills in a bill without working out
        // its total.
        const BillBoxTexts t = w->boxTexts();
        QCOMPARE(t[0], QStringLiteral("51040200052"));
        QCOMPARE(t[1], QStringLiteral("26/02/2004"));
        QCOMPARE(t[24], QStringLiteral("720.00"));
        QCOMPARE(t[5], QStringLiteral("11000"));
        QCOMPARE(t[31], QStringLiteral("0"));
        // The test bill is consistent: (205820 - 137841) x 4 = 13610 + 258306.
        QCOMPARE((t[9].toDouble() - t[8].toDouble()) * t[3].toDouble(), t[15].toDouble() + t[16].toDouble());
    }

    // Deletes the text by key press, as a user would, rather than by setting it. The box must put
    // a 0 in place of the empty text at once, without waiting for the focus to leave.
    void emptiedBoxHoldsZero()
    {
        start();
        w->Text1[12]->selectAll();
        QTest::keyClick(w->Text1[12], Qt::Key_Backspace);
        QCOMPARE(w->Text1[12]->text(), QStringLiteral("0"));
    }

    // Both labels work the same mark: a click on Label15 turns it to OK and a click on Label14
    // turns it back. The window is shown first because real mouse events are sent.
    void markToggles()
    {
        start();
        w->show();
        QTest::mouseClick(w->Label15, Qt::LeftButton);
        QCOMPARE(w->Label14->text(), QStringLiteral("OK"));
        QTest::mouseClick(w->Label14, Qt::LeftButton);
        QCOMPARE(w->Label14->text(), QStringLiteral("Not OK"));
    }

    // The sign that counts as bad differs by box. Box 2 is red when negative, as with -3, while
    // box 39 is blue at 0 and red at the 2388.00 of executeAfterDueDate. Zero therefore falls on
    // the blue side for box 39.
    void highlightDefects()
    {
        start();
        w->Text1[7]->setText("5");
        w->Text1[2]->setText("-3");
        w->Text1[39]->setText("0");
        w->Text1[40]->setText("-1");
        w->HighlightDefects();
        const auto colour = [&](int n) { return w->Text1[size_t(n)]->palette().color(QPalette::Text); };
        QCOMPARE(colour(7), QColor(Qt::red));
        QCOMPARE(colour(2), QColor(Qt::red));
        QCOMPARE(colour(39), QColor(Qt::blue));
        QCOMPARE(colour(40), QColor(Qt::blue));
    }

    // The accepted range is above 0 up to and including 1: 0 and 1.01 are refused, 1 is taken, and
    // a text that is no number is refused as well. The refused rows expect 0.96 because opening
    // the frame has already put that value back.
    void idealPowerFactor_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<double>("value");
        QTest::newRow("0") << "0" << false << 0.96;
        QTest::newRow("1.01") << "1.01" << false << 0.96;
        QTest::newRow("abc") << "abc" << false << 0.96;
        QTest::newRow("1") << "1" << true << 1.0;
        QTest::newRow("0.9") << "0.9" << true << 0.9;
    }
    void idealPowerFactor()
    {
        QFETCH(QString, typed);
        QFETCH(bool, taken);
        QFETCH(double, value);
        start();
        w->show();
        // A value other than the default, so that the next check proves the opening of the frame
        // resets it to 0.96. Without the seed the check would pass even if nothing happened.
        BillState.IdealPF = 0.5;
        w->Idealpf_Click();
        QCOMPARE(BillState.IdealPF, 0.96);
        QVERIFY(w->Frame7->isVisible());
        w->Text10->setText(typed);
        w->Command2->click();
        QCOMPARE(BillState.IdealPF, value);
        // OK answers with exactly one message either way. Only the icon and the frame differ: a
        // refusal keeps the frame open so the value can be corrected, an accepted value closes it.
        QCOMPARE(prompts().messages().size(), 1);
        QCOMPARE(prompts().last().icon, taken ? Icon::Information : Icon::Warning);
        QCOMPARE(w->Frame7->isVisible(), !taken);
        if (taken)
            QCOMPARE(prompts().last().text, QStringLiteral("Ideal PF value changed to ") + typed);
    }

    // What the user cannot see or use cannot be pressed through the
    // accessibility interface either: the ideal-PF frame's OK does nothing
    // while the frame is hidden, and works once it is shown.
    void hiddenControlsOutOfReach()
    {
        start();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QVERIFY(!w->Frame7->isVisible());
        // A control without an accessible interface, or without actions, gives an empty list,
        // which the checks read as offering nothing.
        const auto actions = [](QWidget *control) {
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(control);
            return a && a->actionInterface() ? a->actionInterface()->actionNames() : QStringList();
        };
        // The three actions that amount to using a button. Others, such as setting the focus, do
        // not count as a press here.
        const QStringList presses{QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::toggleAction(),
                                  QAccessibleActionInterface::showMenuAction()};
        int hidden = 0;
        for (QAbstractButton *b : w->findChildren<QAbstractButton *>()) {
            const QStringList names = actions(b);
            const bool offered = std::any_of(presses.begin(), presses.end(), [&](const QString &p) { return names.contains(p); });
            // The comparison works in both directions: a hidden or disabled button that offers a
            // press fails, and so does a usable button that offers none. isVisible is also false
            // for a button whose frame is hidden, which is the case for the OK and Cancel of
            // Frame7.
            QVERIFY2(offered == (b->isVisible() && b->isEnabled()), qPrintable(b->objectName() + QLatin1Char(' ') + names.join(QLatin1Char(','))));
            hidden += b->isVisible() ? 0 : 1;
        }
        QVERIFY(hidden >= 2);  // at least the frame's Cancel and OK

        // 0.8 is neither the default 0.96 nor the 0.9 typed next, so any effect of the forced
        // press would show, whether it reset the value or took the typed one.
        BillState.IdealPF = 0.8;
        w->Text10->setText(QStringLiteral("0.9"));
        QAccessibleInterface *ok = QAccessible::queryAccessibleInterface(w->Command2);
        QVERIFY(ok && ok->state().invisible);
        QVERIFY(ok->actionInterface());
        // Asks for the press outright although the list of actions does not offer it, since a
        // client may call it without looking at the list first.
        ok->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(BillState.IdealPF, 0.8);
        QVERIFY(prompts().records().isEmpty());

        w->Idealpf_Click();
        w->Text10->setText(QStringLiteral("0.9"));
        QVERIFY(actions(w->Command2).contains(QAccessibleActionInterface::pressAction()));
        // The same interface that was fetched while the frame was hidden is used again. It must
        // follow the button's present state and not the state at the time it was fetched.
        ok->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(BillState.IdealPF, 0.9);
        QVERIFY(!w->Frame7->isVisible());

        // Nor can a box, list, sheet or choice that is hidden or disabled be
        // changed: the frames' boxes, the calculation sheet, the meter
        // choice while it is off, the lists of bills and meters.
        const qsizetype asked = prompts().records().size();
        int boxes = 0;
        for (QWidget *control : w->findChildren<QWidget *>()) {
            const bool takesInput = qobject_cast<QLineEdit *>(control) || qobject_cast<QComboBox *>(control) ||
                                    qobject_cast<QPlainTextEdit *>(control) || qobject_cast<QTextEdit *>(control) ||
                                    qobject_cast<QAbstractSpinBox *>(control) || qobject_cast<QAbstractSlider *>(control) ||
                                    qobject_cast<QAbstractItemView *>(control);
            // Only controls that take input and are not on view are tried. Those on view may
            // rightly change and would prove nothing.
            if (!takesInput || suite::access::onView(control))
                continue;
            ++boxes;
            for (const suite::test::AccessibleChange &r : suite::test::accessibleChanges(control)) {
                // The state is read afresh before each route, so a failure names the very route
                // that changed the control.
                const QString before = suite::test::shownState(control);
                r.run();
                QVERIFY2(suite::test::shownState(control) == before, qPrintable(control->objectName() + QLatin1String(": ") + r.route));
            }
        }
        QVERIFY(boxes >= 4);  // Text10, Text2, Text9 and the sheet at least
        QCOMPARE(prompts().records().size(), asked);
    }

    // A box in a frame the user has not opened cannot be filled in through
    // the accessibility interface; once the menu opens its frame, it can.
    void hiddenBoxesOutOfReach_data()
    {
        // The rows hold object names, the box's and that of the menu action that opens its frame.
        // Both are looked up with findChild, so renaming either object in the window breaks the
        // row.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("command");
        QTest::newRow("ideal PF in Frame7") << "Text10" << "Idealpf";
        QTest::newRow("meter ID in Frame1") << "Text2" << "AddMtrNo";
        QTest::newRow("meter kVA in Frame1") << "Text9" << "AddMtrNo";
    }
    void hiddenBoxesOutOfReach()
    {
        QFETCH(QString, box);
        QFETCH(QString, command);
        start();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        auto *e = w->findChild<QLineEdit *>(box);
        QVERIFY(e && !e->isVisible());
        // One state taken before all the routes is enough here, as none of them may alter the box.
        const QString shown = suite::test::shownState(e);
        const QList<suite::test::AccessibleChange> routes = suite::test::accessibleChanges(e);
        // Keeps the loop from passing on an empty or shortened list of routes.
        QVERIFY(routes.size() >= 8);
        for (const suite::test::AccessibleChange &r : routes) {
            r.run();
            QVERIFY2(suite::test::shownState(e) == shown, qPrintable(r.route));
        }
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(e);
        QVERIFY(a->state().invisible);
        QVERIFY(a->actionInterface()->actionNames().isEmpty());
        // The box is read all the same, by the caption beside it.
        QCOMPARE(a->text(QAccessible::Value), e->text());
        QVERIFY(!a->text(QAccessible::Name).isEmpty());

        // Opens the frame through its menu action, the user's own way, rather than by showing the
        // frame directly.
        w->findChild<QAction *>(command)->trigger();
        QVERIFY(e->isVisible());
        // The interface fetched while the box was hidden must now let the change through. Two
        // routes are tried with different values, 0.9 by replacing the whole text and 0.8 by
        // setting the value, so the second can not pass on the first one's result.
        a->editableTextInterface()->replaceText(0, a->textInterface()->characterCount(), QStringLiteral("0.9"));
        QCOMPARE(e->text(), QStringLiteral("0.9"));
        a->setText(QAccessible::Value, QStringLiteral("0.8"));
        QCOMPARE(e->text(), QStringLiteral("0.8"));
        QVERIFY(!a->actionInterface()->actionNames().isEmpty());
    }

    // Three different values show what Cancel leaves behind. The 0.8 from before is lost when the
    // frame opens, the typed 0.7 is not taken, and the 0.96 set by the opening remains.
    void idealPowerFactorCancelled()
    {
        start();
        w->show();
        BillState.IdealPF = 0.8;
        w->Idealpf_Click();
        w->Text10->setText("0.7");
        w->Command1->click();
        QCOMPARE(BillState.IdealPF, 0.96);
        QVERIFY(!w->Frame7->isVisible());
        QVERIFY(prompts().records().isEmpty());
    }

    // A last pair without its kVA is not listed and no meter is selected.
    void incompleteMeterFile()
    {
        // With a complete file the first meter is selected and its kVA shown. Here M-101 is
        // listed, yet the index stays at -1 and the kVA label at 0.
        start(fixture("billdb/mtr_incomplete.txt"));
        QCOMPARE(w->Combo4->count(), 1);
        QCOMPARE(w->Combo4->itemText(0), QStringLiteral("M-101"));
        QCOMPARE(w->Combo4->currentIndex(), -1);
        QCOMPARE(w->Label18->text(), QStringLiteral("0"));
    }

    // A new meter is added at the end of the file and of the list, without moving the selection:
    // the first meter and its 500 kVA stay on view. The typed ID also stays in its box after the
    // frame has closed.
    void addMeter()
    {
        start();
        w->show();
        w->AddMtrNo_Click();
        QVERIFY(w->Frame1->isVisible());
        w->Text2->setText("NEW-3");
        w->Text9->setText("250.5");
        w->Add_Mtr_ID->click();
        QCOMPARE(prompts().messageTexts(), QStringList{"Meter ID NEW-3 Added in the Record."});
        QCOMPARE(prompts().last().icon, Icon::Information);
        QVERIFY(!w->Frame1->isVisible());
        // 250.5 is kept as the whole number 250, in the file and in MeterKVA alike. This value
        // fits both cutting off the fraction and rounding halves to the even number, so it does
        // not settle which of the two is used.
        SUITE_COMPARE_BYTES(m_case->folder().read("Mtr_Ids.txt"),
                            QByteArray("MTR1\r\n500\r\nMtr-2\r\n1000\r\nNEW-3\r\n250\r\n"));
        QCOMPARE(w->Combo4->count(), 3);
        QCOMPARE(w->Combo4->itemText(2), QStringLiteral("NEW-3"));
        QCOMPARE(w->Combo4->currentIndex(), 0);
        QCOMPARE(w->Label18->text(), QStringLiteral("500"));
        QCOMPARE(BillState.MeterKVA[2], 250);
        QCOMPARE(w->Text2->text(), QStringLiteral("NEW-3"));
    }

    // Every refusal comes before anything is written, so the file's pairs
    // never shift.
    void addMeterRefused_data()
    {
        // Only the duplicate closes the frame; after every other refusal it stays open for a
        // correction. The duplicate differs from MTR1 in case alone, so IDs are compared without
        // regard to case. A kVA of 0.9 falls below the least capacity of 1.
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("kva");
        QTest::addColumn<QString>("message");
        QTest::addColumn<Icon>("icon");
        QTest::addColumn<bool>("frameStays");
        const QString invalid = "Meter ID must be valid Filename characters.\r\n"
                                "Avoid the use of the following characters:\r\n"
                                "\t\\ / : * ? < > | and Qoutes";
        const QString blanks = "Meter ID can't hold a comma, nor begin or end with a blank.";
        QTest::newRow("empty") << "" << "500" << "Meter Identification Number can't be a Null." << Icon::Warning
                               << true;
        QTest::newRow("kVA below 1") << "M-9" << "0.9" << "Transformer kVA capacity can't be less than 1."
                                     << Icon::Warning << true;
        QTest::newRow("duplicate in other case")
            << "mtr1" << "500" << "Meter Number mtr1 is Already in Records." << Icon::Information << false;
        QTest::newRow("slash") << "M/9" << "500" << invalid << Icon::Critical << true;
        QTest::newRow("double quote") << "\"M9" << "500" << invalid << Icon::Critical << true;
        QTest::newRow("comma") << "M,9" << "500" << blanks << Icon::Warning << true;
        QTest::newRow("leading blank") << " M9" << "500" << blanks << Icon::Warning << true;
        QTest::newRow("trailing blank") << "M9 " << "500" << blanks << Icon::Warning << true;
        QTest::newRow("kVA not a number") << "M9" << "5x" << "13\r\nType mismatch" << Icon::None << true;
    }
    void addMeterRefused()
    {
        QFETCH(QString, id);
        QFETCH(QString, kva);
        QFETCH(QString, message);
        QFETCH(Icon, icon);
        QFETCH(bool, frameStays);
        start();
        w->show();
        // Read before the attempt, so the later comparison is byte for byte with the file as it
        // really stood.
        const QByteArray before = m_case->folder().read("Mtr_Ids.txt");
        w->AddMtrNo_Click();
        w->Text2->setText(id);
        w->Text9->setText(kva);
        w->Add_Mtr_ID_Click();
        QCOMPARE(prompts().messageTexts(), QStringList{message});
        QCOMPARE(prompts().last().icon, icon);
        QCOMPARE(w->Frame1->isVisible(), frameStays);
        SUITE_COMPARE_BYTES(m_case->folder().read("Mtr_Ids.txt"), before);
        QCOMPARE(w->Combo4->count(), 2);
        // The list in memory is checked besides the file and the combo box. If one of the three
        // took the meter and the others did not, positions in them would no longer agree.
        QCOMPARE(BillState.MeterIds.size(), 2);
    }

    // The list is filled to its limit of 101 meters, M-0 to M-100, all of which must load. One
    // more is then refused with the file unchanged. The handler is called without opening the
    // frame, as only the limit matters here.
    void meter102Refused()
    {
        start(meterPairs(MaxMeters));
        QCOMPARE(w->Combo4->count(), MaxMeters);
        const QByteArray before = m_case->folder().read("Mtr_Ids.txt");
        w->Text2->setText("M-NEW");
        w->Text9->setText("100");
        w->Add_Mtr_ID_Click();
        QCOMPARE(prompts().messageTexts(), QStringList{"The meter list is full: it holds 101 meters."});
        SUITE_COMPARE_BYTES(m_case->folder().read("Mtr_Ids.txt"), before);
        QCOMPARE(w->Combo4->count(), MaxMeters);
    }

    // Cancel treats the two boxes differently: the ID is emptied, the kVA of 300 stays for the
    // next time.
    void cancelAddEmptiesTheId()
    {
        start();
        w->show();
        w->AddMtrNo_Click();
        w->Text2->setText("X");
        w->Text9->setText("300");
        w->CancelAdd->click();
        QVERIFY(!w->Frame1->isVisible());
        QCOMPARE(w->Text2->text(), QString());
        QCOMPARE(w->Text9->text(), QStringLiteral("300"));
    }

    // Home and the close box bring the hub back and only hide the window;
    // the tariff command shows the tariff window.
    void homeAndRefusedClose()
    {
        start();
        w->show();
        // A typed text that would be lost if closing destroyed or reloaded the window. Finding it
        // again after the close shows that the window was only hidden.
        w->Text1[0]->setText("123");
        w->Home_Click();
        QVERIFY(!w->isVisible());
        w->show();
        w->close();
        QVERIFY(!w->isVisible());
        QCOMPARE(w->Text1[0]->text(), QStringLiteral("123"));
        w->Tariffs_Click();
        // The first entry comes from Home, the second from the close box and the third from the
        // tariff command. Showing the bill window directly leaves no entry, so the order can be
        // checked exactly.
        QCOMPARE(m_case->windowRecords(), (QStringList{"show Main", "show Main", "show RatesInfo"}));
    }

    // Follows the example bill through Execute. Save Record and the sheet are off beforehand and
    // on afterwards, and the total must agree between box 31 and BillFigures. The hand-set OK mark
    // is not touched by a calculation.
    void executeDefaultBill()
    {
        startOnBillDay();
        QVERIFY(!w->AddDatabase->isEnabled());
        QVERIFY(!w->ShowCalc->isEnabled());
        w->CheckData->click();
        QVERIFY(prompts().records().isEmpty());
        QCOMPARE(w->Text1[25]->text(), QStringLiteral("26490"));
        QCOMPARE(w->Text1[26]->text(), QStringLiteral("0.61"));
        QCOMPARE(w->Text1[46]->text(), QStringLiteral("22.1"));
        QCOMPARE(w->Text1[31]->text(), QStringLiteral("90009.00"));
        QCOMPARE(w->BillFigures.BillTotal, 90009.0);
        // The rebate is 0.1 for each unit billed: 26490 units give 2649, the amount that
        // executeAfterDueDate finds with its sign turned.
        QCOMPARE(Tariff.BillRates.RebateTimely, 0.1);
        QCOMPARE(textColour(7), QColor(Qt::red));
        QCOMPARE(textColour(2), QColor(Qt::blue));
        QCOMPARE(textColour(40), QColor(Qt::blue));
        QVERIFY(w->AddDatabase->isEnabled());
        QVERIFY(w->ShowCalc->isEnabled());
        QCOMPARE(w->Label14->text(), QStringLiteral("Not OK"));
    }

    // The payment choice enters the bill: changed after Execute, it takes
    // Save Record and the sheet away until the next Execute. The month, the
    // year and the meter do not enter it, and leave both as they are.
    void paymentChangedAfterExecute()
    {
        startOnBillDay();
        w->CheckData->click();
        // A change of month or meter after Execute must leave both commands enabled. The meter's
        // handler is called as well, so the full effect of a user's choice is covered.
        w->Combo1->setCurrentIndex(5);
        w->Combo4->setCurrentIndex(1);
        w->Combo4_Click();
        QVERIFY(w->AddDatabase->isEnabled());
        QVERIFY(w->ShowCalc->isEnabled());
        // Setting the index is enough here, with no handler called. The window reacts to any
        // change of the payment choice, including one made by code.
        w->Combo3->setCurrentIndex(1);
        QVERIFY(!w->AddDatabase->isEnabled());
        QVERIFY(!w->ShowCalc->isEnabled());
        w->CheckData->click();
        QVERIFY(w->AddDatabase->isEnabled());
        // ExecutedPayment holds the choice the last Execute worked with, so it moves to After due
        // Date only once the bill is executed again.
        QCOMPARE(w->ExecutedPayment, QStringLiteral("After due Date"));
    }

    void executeAfterDueDate()
    {
        startOnBillDay();
        // 45 days after 27 March 2004 is 11 May, which counts as 2 months late. The clock is moved
        // after the window was made, so the lateness must be worked out at Execute and not at the
        // load.
        suite::clock::setFixed(QDateTime(QDate(2004, 3, 27).addDays(45), QTime(12, 0)));
        w->Combo3->setCurrentIndex(1);
        w->CheckData->click();
        // 26490 units at 0.1 make 2649, now with a minus sign because the rebate is lost. With the
        // late charge in box 39 the total rises from 90009 to 97894.
        QCOMPARE(w->Text1[2]->text(), QStringLiteral("-2649.00"));
        QCOMPARE(w->Text1[39]->text(), QStringLiteral("2388.00"));
        QCOMPARE(w->Text1[31]->text(), QStringLiteral("97894.00"));
        QCOMPARE(textColour(2), QColor(Qt::red));
        QCOMPARE(textColour(39), QColor(Qt::red));
        QCOMPARE(int(w->BillFigures.MonthsLate), 2);
    }

    // The rows come from the shared input header: a box, the text to put in it, the message
    // expected and the text the box is left with. A row with an empty message is one that Execute
    // must accept.
    void executeChecks_data() { suite::test::addCheckRows(); }
    void executeChecks()
    {
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(QString, reset);
        startOnBillDay();
        w->CheckData->click();  // an earlier bill, ready to save
        QVERIFY(w->AddDatabase->isEnabled());
        w->Text1[size_t(box)]->setText(text);
        w->CheckData->click();
        if (message.isEmpty()) {
            QVERIFY(prompts().records().isEmpty());
            QVERIFY(w->AddDatabase->isEnabled());
            return;
        }
        QCOMPARE(prompts().messageTexts(), QStringList{message});
        QCOMPARE(prompts().last().icon, Icon::Warning);
        QCOMPARE(w->Text1[size_t(box)]->text(), reset);
        // Stopped: nothing of the earlier bill is left ready to save or to work out.
        QVERIFY(!w->AddDatabase->isEnabled());
        QVERIFY(!w->ShowCalc->isEnabled());
        // The stopped Execute empties the figures but not the total on view: box 31 still reads
        // 90009.00 from the earlier bill. Saving must therefore go by the figures and the disabled
        // commands, not by that box.
        QCOMPARE(w->BillFigures.BillTotal, 0.0);
        QCOMPARE(w->Text1[31]->text(), QStringLiteral("90009.00"));
    }

    void splitQuestion_data()
    {
        QTest::addColumn<suite::prompt::Answer>("answer");
        QTest::addColumn<QString>("total");
        QTest::addColumn<bool>("saveable");
        // Answering No ends with a total of 0.00 and nothing to save; Yes goes on with the units
        // of the split.
        QTest::newRow("No") << suite::prompt::Answer::No << "0.00" << false;
        // 26500 units billed: energy 3.0743 x 26500 = 81468.95 -> 81469, LF 13.76 % with a penalty of
        // 0.2 x 400 x 6.2353 x 789.02 x 0.61 / 100 = 2400.8 -> 2401, rebate 2650, net 81220; interim
        // 1590 (domestic 0.6 -> 1), duties 5909 and 2.97 -> 3, interim duties 119 and 0.1 -> 0;
        // total 81220 + 1590 + 119 + 5909 + 3 + 1200 = 90041.
        QTest::newRow("Yes") << suite::prompt::Answer::Yes << "90041.00" << true;
    }
    void splitQuestion()
    {
        QFETCH(suite::prompt::Answer, answer);
        QFETCH(QString, total);
        QFETCH(bool, saveable);
        startOnBillDay();
        // Box 16 holds 26490, so 10 in box 15 brings the split to 26500, against the 26490 units
        // in box 25. That difference of 10 is what raises the question.
        w->Text1[15]->setText(QStringLiteral("10"));
        // The answer is queued before the click, because the question is asked and answered while
        // the click is still being handled.
        prompts().answer(answer);
        w->CheckData->click();
        QCOMPARE(prompts().messages().size(), 1);
        QCOMPARE(prompts().last().buttons, suite::prompt::Buttons::YesNo);
        QVERIFY(prompts().last().text.endsWith(QStringLiteral("WOULD YOU LIKE TO CONTINUE..?")));
        QCOMPARE(w->Text1[25]->text(), QStringLiteral("26490"));
        QCOMPARE(w->Text1[31]->text(), total);
        QCOMPARE(w->AddDatabase->isEnabled(), saveable);
    }

    // With 1 in box 11 and 399 in box 12, the power factor in box 27 reads 0.00. Execute then
    // stops with a single warning, leaves the total at 0.00 and does not enable Save Record.
    void powerFactorShowingZeroRefused()
    {
        startOnBillDay();
        w->Text1[11]->setText(QStringLiteral("1"));
        w->Text1[12]->setText(QStringLiteral("399"));
        w->CheckData->click();
        QCOMPARE(prompts().messages().size(), 1);
        QCOMPARE(prompts().last().icon, Icon::Warning);
        QCOMPARE(w->Text1[27]->text(), QStringLiteral("0.00"));
        QCOMPARE(w->Text1[31]->text(), QStringLiteral("0.00"));
        QVERIFY(!w->AddDatabase->isEnabled());
    }

    void showAndHideCalculations()
    {
        startOnBillDay();
        w->CheckData->click();
        // One action does both jobs: it writes the sheet to the results folder and opens the pane,
        // and the next trigger closes the pane again. Its caption tells which of the two comes
        // next.
        w->ShowCalc->trigger();
        QCOMPARE(w->ShowCalc->text(), QStringLiteral("Hide Calculations"));
        QVERIFY(w->Text7->isVisible());
        const QString path = suite::folders::inResults(QLatin1String(BillCalsFileName));
        const QByteArray written = suite::readWholeFile(path);
        // The line count fixes the layout of the sheet, so a line added or dropped anywhere fails
        // here even if the lines checked below are still right.
        QCOMPARE(written.count("\r\n"), 136);
        QVERIFY(written.contains("Meter ID No. = MTR1\r\n"));
        QVERIFY(written.contains("Power Supply Company   = ComA\r\n"));
        QVERIFY(written.contains("\t= 90009.00\r\n"));
        // The file ends its lines with CRLF, but the text of the pane has a plain line feed, which
        // is why the pane is compared with \n.
        const QString pane = w->Text7->toPlainText();
        QVERIFY(pane.startsWith(QStringLiteral("CALCULATION RESULTS FOR ELECTRICITY BILL\n   \t(Data executed on 20/03/04")));
        QVERIFY(prompts().records().isEmpty());

        // A box typed over takes the sheet away with Save Record: it no
        // longer stands for the bill on view, and it is not written again.
        const QByteArray sheet = suite::readWholeFile(path);
        // Typed as key presses over the selected text, so the change reaches the window in the way
        // a user's edit does.
        w->Text1[0]->selectAll();
        QTest::keyClicks(w->Text1[0], QStringLiteral("999"));
        QVERIFY(!w->Text7->isVisible());
        QCOMPARE(w->ShowCalc->text(), QStringLiteral("Show Calculations"));
        QVERIFY(!w->ShowCalc->isEnabled());
        QVERIFY(!w->AddDatabase->isEnabled());
        // Qt ignores a trigger on a disabled action. The pane stays closed and the file keeps its
        // bytes, which the next two checks confirm.
        w->ShowCalc->trigger();
        QVERIFY(!w->Text7->isVisible());
        QCOMPARE(suite::readWholeFile(path), sheet);
        // The next Execute brings it back; hiding writes it again, with the
        // window as it stands.
        w->CheckData->click();
        // First trigger after the new Execute opens the pane, the second closes it. The sheet on
        // disk must then carry the new bill number 999.
        w->ShowCalc->trigger();
        QVERIFY(w->Text7->isVisible());
        w->ShowCalc->trigger();
        QCOMPARE(w->ShowCalc->text(), QStringLiteral("Show Calculations"));
        QVERIFY(!w->Text7->isVisible());
        QVERIFY(suite::readWholeFile(path).contains("Bill No. = 999\r\n"));

        // Clear hides nothing more and a click with a TOTAL of 0 does nothing.
        w->ShowCalc->trigger();
        w->Clear->click();
        QVERIFY(!w->Text7->isVisible());
        QCOMPARE(w->ShowCalc->text(), QStringLiteral("Show Calculations"));
        // The sheet is removed first, so that if the trigger did write anything the file would be
        // there again.
        QFile::remove(path);
        w->ShowCalc->trigger();
        QVERIFY(!w->Text7->isVisible());
        QVERIFY(!QFile::exists(path));
        QVERIFY(!w->AddDatabase->isEnabled());
    }

    // A sheet that cannot be written is reported, and the pane shows the
    // bill on view, never an earlier sheet.
    void unwritableResultsFolder()
    {
        startOnBillDay();
        w->CheckData->click();
        // Shown and then hidden, which leaves a sheet of the first bill on disk with the pane
        // closed. That is the earlier sheet which must not turn up later.
        w->ShowCalc->trigger();
        w->ShowCalc->trigger();
        const QString folder = suite::folders::resultsFolder();
        const QString path = suite::folders::inResults(QLatin1String(BillCalsFileName));
        const QByteArray earlier = suite::readWholeFile(path);
        // The folder read-only, and the sheet's name taken by a folder, which
        // stops a superuser too.
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir(folder).mkdir(QLatin1String(BillCalsFileName)));
        QFile(folder).setPermissions(QFile::ReadOwner | QFile::ExeOwner);

        // A different bill with another total, 889187.00 against 90009.00, so the pane's text
        // tells which of the two it shows.
        w->TestValues_Click();
        w->CheckData->click();
        // Execute itself raises nothing. The one warning counted below therefore comes from
        // showing the sheet.
        QVERIFY(prompts().records().isEmpty());
        w->ShowCalc->trigger();
        // Given back before the checks, because a failed check leaves the function at once and the
        // temporary folder could then not be emptied.
        QFile(folder).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(prompts().messages().size(), 1);
        QCOMPARE(prompts().last().icon, Icon::Warning);
        QVERIFY(w->Text7->isVisible());
        const QString pane = w->Text7->toPlainText();
        QVERIFY(pane.contains(QStringLiteral("Bill No. = 51040200052")));
        QVERIFY(pane.contains(QStringLiteral("\t= 889187.00")));
        QVERIFY(!pane.contains(QStringLiteral("90009")));
        // Makes sure the earlier sheet really held 90009.00; otherwise its absence from the pane
        // would prove nothing.
        QVERIFY(earlier.contains("90009.00"));
    }

    void screenshotWithCalculations()
    {
        startOnBillDay();
        w->CheckData->click();
        const QImage calculated = w->grab().toImage();
        QVERIFY(suite::test::painted(calculated));
        QVERIFY(suite::test::saveScreenshot(calculated, QStringLiteral("electricbill-executed.png")));
        w->ShowCalc->trigger();
        // Checked with the sheet open, so the pane must have an accessible name as well as the
        // controls seen at the start.
        QCOMPARE(suite::test::unnamedControl(w.get()), QString());
        const QImage sheet = w->grab().toImage();
        QVERIFY(suite::test::painted(sheet));
        QVERIFY(suite::test::saveScreenshot(sheet, QStringLiteral("electricbill-sheet.png")));
    }

    // A bill executed and then cleared is no bill to save: ClearCells takes
    // its total away with the boxes.
    void billFileRefusedAfterClear()
    {
        startOnBillDay();
        w->CheckData->click();
        QCOMPARE(w->BillFigures.BillTotal, 90009.0);
        w->Clear->click();
        QCOMPARE(w->BillFigures.BillTotal, 0.0);
        QCOMPARE(w->BillFigures.NetUnits, 0.0);
        QCOMPARE(w->BillFigures.MaxDemandKVA, 0.0);
        // A file name is queued although none should be asked for. If Save went on in spite of the
        // empty bill, it would find a name and the file would appear, so the test can not pass for
        // want of an answer.
        prompts().fileName(m_case->folder().file(QStringLiteral("Results/cleared.bll")));
        w->Save_Click();
        QCOMPARE(prompts().messageTexts(), QStringList{"No valid data found to Save. Execute & then Try Saving."});
        QCOMPARE(prompts().last().icon, Icon::Warning);
        QVERIFY(!QFile::exists(m_case->folder().file(QStringLiteral("Results/cleared.bll"))));
        // Test Data clears the bill too.
        w->CheckData->click();
        w->TestValues_Click();
        // Drops the first refusal, so that the list compared below holds only the message of the
        // second attempt.
        prompts().clear();
        w->Save_Click();
        QCOMPARE(prompts().messageTexts(), QStringList{"No valid data found to Save. Execute & then Try Saving."});
    }

    // A text the file would not give back is refused before a file is
    // chosen, naming its box; nothing is written.
    void billFileRefusesTextsItCanNotKeep_data()
    {
        // One case for a quote inside the text, one for a quote at its end and one for the sign
        // U+2264, which the Western European set lacks. Each row also gives the caption the
        // message must use for its box.
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("caption");
        QTest::newRow("quote in the bill number") << 0 << "B\"7" << "Bill No.";
        QTest::newRow("quote after the production") << 45 << "1200\"" << "Production/month in Te";
        QTest::newRow("outside the set") << 14 << "0 \u2264" << "Rebate Hours";
    }
    void billFileRefusesTextsItCanNotKeep()
    {
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(QString, caption);
        startOnBillDay();
        // Pasted over the box's text.
        QLineEdit *typed = w->Text1[size_t(box)];
        typed->selectAll();
        // Inserting over the selection counts as an edit, as pasting does. The box must take the
        // text unchanged, and Execute must accept it too, so that the refusal is clearly the work
        // of Save.
        typed->insert(text);
        QCOMPARE(typed->text(), text);
        w->CheckData->click();
        QVERIFY(prompts().records().isEmpty());
        const QString path = m_case->folder().file(QStringLiteral("Results/bill.bll"));
        prompts().fileName(path);
        w->Save_Click();
        // A single record, and that a message box, proves that no file dialog was opened before
        // the refusal.
        QCOMPARE(prompts().records().size(), 1);
        QCOMPARE(prompts().last().kind, suite::prompt::Record::MessageBox);
        QCOMPARE(prompts().last().icon, Icon::Warning);
        QCOMPARE(prompts().last().text,
                 QStringLiteral("The text of ") + caption
                     + QStringLiteral(" can not be kept in a bill file: a double quote, a line break or a character "
                                      "outside the Western European set does not read back. Nothing was saved."));
        QVERIFY(!QFile::exists(path));
    }

    // Saved, then opened with the meter at another place in the list.
    void billFileRoundTrip()
    {
        // The choices are all moved off their first entries, to March, After due Date and Mtr-2,
        // so that a field left out of the file could not pass by holding its default.
        startOnBillDay();
        w->Combo1->setCurrentIndex(2);
        w->Combo3->setCurrentIndex(1);
        w->Combo4->setCurrentIndex(1);
        w->Combo4_Click();
        w->CheckData->click();
        const BillBoxTexts saved = w->boxTexts();
        const QString path = m_case->folder().file(QStringLiteral("Results/march.bll"));
        prompts().fileName(path);
        w->Save_Click();
        QCOMPARE(prompts().last().kind, suite::prompt::Record::SaveFile);
        QCOMPARE(prompts().last().text, QStringLiteral("Electric Bill Files (*.bll)|*.bll"));
        const QByteArray bytes = suite::readWholeFile(path);
        // Three lines for the meter, five for month and year, three for the payment, then a
        // caption and a text for each of the 47 boxes: 11 + 94 = 105.
        QCOMPARE(bytes.count("\r\n"), 105);
        // A choice is stored as its caption, its text and its position in the list. The 1 is the
        // place Mtr-2 had when the bill was saved, which the second half of the test makes out of
        // date.
        QVERIFY(bytes.startsWith("\"Meter ID No.\"\r\n\"Mtr-2\"\r\n1\r\n\"Bill Cycle\"\r\n\"March\"\r\n2\r\n"));
        // The plus-minus sign is the single byte B1, not the two bytes UTF-8 would use.
        QVERIFY(bytes.contains("\"Rebate for timely payment (\xb1)\"\r\n\"-2649.00\"\r\n"));

        // Another run: the meter list in another order, the bill cleared.
        w.reset();
        start("Mtr-2\r\n1000\r\nMTR1\r\n500\r\n");
        w->show();
        prompts().fileName(path);
        w->Open_Click();
        QCOMPARE(w->boxTexts(), saved);
        QCOMPARE(w->Combo1->currentText(), QStringLiteral("March"));
        QCOMPARE(w->Combo3->currentText(), QStringLiteral("After due Date"));
        // The meter is found by its ID. Going by the stored position 1 would pick MTR1 with 500
        // kVA; Mtr-2 now stands at 0 and shows its 1000.
        QCOMPARE(w->Combo4->currentIndex(), 0);
        QCOMPARE(w->Label18->text(), QStringLiteral("1000"));
        // An opened bill is for viewing: Execute is off along with Save Record and the sheet.
        QVERIFY(!w->CheckData->isEnabled());
        QVERIFY(!w->AddDatabase->isEnabled());
        QVERIFY(!w->ShowCalc->isEnabled());
    }

    void billFileRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::newRow("short file") << QByteArray("\"Meter ID No.\"\r\n\"MTR1\"\r\n0\r\n") << "Insufficiant Data or Corrupt File.";
        QTest::newRow("another text") << QByteArray("just a line of notes\r\n") << "Insufficiant Data or Corrupt File.";
        // A file of full length, 11 lines and 47 pairs, so it gets past the check for a short file
        // and fails only because M-9 is not in the list.
        QByteArray unknown = "\"Meter ID No.\"\r\n\"M-9\"\r\n0\r\n\"Bill Cycle\"\r\n\"May\"\r\n4\r\n\"2004\"\r\n24\r\n"
                             "\"Payment made\"\r\n\"Before due Date\"\r\n0\r\n";
        for (int n = 0; n < 47; ++n)
            unknown += "\"c\"\r\n\"5\"\r\n";
        QTest::newRow("unknown meter") << unknown << "Meter not Registered in the List.";
        // The same file with a known meter, and May's position 4 changed to 12. The months stand
        // at positions 0 to 11, so 12 is the first one out of range.
        QByteArray position = unknown;
        position.replace("M-9", "MTR1").replace("\r\n4\r\n", "\r\n12\r\n");
        QTest::newRow("month position 12") << position << "380\r\nInvalid property value";
    }
    void billFileRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        startOnBillDay();
        // A marker that no file here contains. Afterwards it tells whether the window was cleared,
        // which gives 0, or left alone.
        w->Text1[0]->setText(QStringLiteral("kept"));
        m_case->folder().write(QStringLiteral("Results/bad.bll"), bytes);
        prompts().fileName(m_case->folder().file(QStringLiteral("Results/bad.bll")));
        w->Open_Click();
        QCOMPARE(prompts().messageTexts(), QStringList{message});
        QCOMPARE(w->Combo1->currentText(), QStringLiteral("January"));
        // A meter not listed clears the window; anything else leaves it as it was.
        QCOMPARE(w->Text1[0]->text(), message.startsWith(QStringLiteral("Meter")) ? QStringLiteral("0") : QStringLiteral("kept"));
    }

    // The badge: the pointer over the upper copy uncovers the one beneath;
    // over the window's ground it is covered again.
    void badgeFeedback()
    {
        start();
        w->show();
        QVERIFY(w->Image1->isVisible());
        QVERIFY(w->Image2->isVisible());
        QCOMPARE(w->Image2->geometry(), w->Image1->geometry());
        QCOMPARE(w->Image1->pixmap().size(), QSize(112, 35));
        QVERIFY(w->Image1->pixmap().toImage() != w->Image2->pixmap().toImage());
        QVERIFY(suite::test::painted(w->Image1->pixmap()));
        suite::test::pointerOver(w->Image2);
        QVERIFY(w->Image2->isHidden());
        QVERIFY(w->Image1->isVisible());
        // Moving onto the window's ground, not just off the badge, is what brings the upper
        // picture back.
        suite::test::pointerOver(w->centralWidget());
        QVERIFY(w->Image2->isVisible());
    }

    // The right column is dense: no two of its controls share a pixel, but
    // the two lists and the two badges, which lie one over the other.
    void sideColumnControlsDoNotOverlap()
    {
        start();
        w->show();
        QList<QWidget *> side;
        // Takes the window's direct children that begin no further left than Label13. The
        // calculation pane Text7 is left out, as it opens over other controls. Hidden controls are
        // included, since their geometry counts once they are shown.
        for (QWidget *c : w->centralWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (c->geometry().left() >= w->Label13->geometry().left() && c != w->Text7)
                side << c;
        QVERIFY(side.size() > 15);
        // Pairs are held as sets, so it does not matter in which order the loop meets the two. A
        // new pair of controls meant to lie on each other has to be added here.
        const QList<QSet<QWidget *>> stacked = {{w->DataList1, w->List1}, {w->Image1, w->Image2}};
        for (int i = 0; i < side.size(); ++i)
            for (int j = i + 1; j < side.size(); ++j) {
                if (stacked.contains(QSet<QWidget *>{side[i], side[j]}))
                    continue;
                // The message carries object names and accessible names, since a control without
                // an object name could not be told otherwise.
                QVERIFY2(!side[i]->geometry().intersects(side[j]->geometry()),
                         qPrintable(side[i]->objectName() + " / " + side[j]->objectName() + " / "
                                    + side[i]->accessibleName() + side[j]->accessibleName()));
            }
        // Not overlapping is not enough: a control pushed past the edge of the central widget
        // would clear its neighbours and still be cut off.
        for (QWidget *c : side)
            QVERIFY2(w->centralWidget()->rect().contains(c->geometry()), qPrintable(c->objectName()));
    }

    // Saves a picture of the plain window and of each of its two frames, and checks that every
    // control has an accessible name and that the window was really painted.
    void screenshot()
    {
        start();
        w->show();
        QCOMPARE(suite::test::unnamedControl(w.get()), QString());
        const QImage image = w->grab().toImage();
        QVERIFY(suite::test::painted(image));
        QVERIFY(suite::test::saveScreenshot(image, QStringLiteral("electricbill.png")));
        w->Idealpf_Click();
        QVERIFY(suite::test::saveScreenshot(w->grab(), QStringLiteral("electricbill-idealpf.png")));
        // Closes the ideal power factor frame before the next one opens, so that each picture
        // shows one frame only.
        w->Command1_Click();
        w->AddMtrNo_Click();
        QVERIFY(suite::test::saveScreenshot(w->grab(), QStringLiteral("electricbill-addmeter.png")));
    }
};

// Supplies main with an application object, which the widgets need. The class with Q_OBJECT is
// defined in this source file, so its generated moc code has to be included after it.
QTEST_MAIN(TestElectricBillWindow)
#include "tst_electricbillwindow.moc"

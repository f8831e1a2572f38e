/*
 * Drives the RegDropOHLm window through its own widgets and checks the outcome in three places:
 * the global records such as LineCase and ResultCode, the prompts caught by the scripted
 * responder, and the requests collected in hub->calls. A typical test opens the window under a
 * program code, fills it with DefaultValues, changes one box and calls Execute. An accepted case
 * stores its inputs and requests a result window, a refused one leaves a message and requests
 * nothing, and a failed calculation normally ends in an exit request. ProgramCode has to be set
 * before the window loads, and the fixtures are rebuilt around every data row.
 */
#include "caldrimont/analyses/windows/regdropwindow.h"
#include "caldrimont/analyses/windows/regdropdiagram.h"
#include "caldrimont/conductors/windows/acsrlistwindow.h"
#include "shared/ui/application.h"
#include "shared/ui/prompt.h"
#include "tests/caldrimont/analyses/regulationcalls.h"
#include "tests/support/caldrimontcase.h"

#include <QDir>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <cmath>
#include <memory>

using namespace caldrimont;
using suite::prompt::Icon;
using suite::prompt::ScriptedResponder;

namespace {
// These texts are compared character for character with what the window shows, including the \r\n
// break inside kLoadFactor, so any change of wording in the window has to be made here too.
const QString kVoltage = QStringLiteral("Voltage should be positive upto 99.");
const QString kTemperature = QStringLiteral("Temperature value should not be more than 120°C");
const QString kLoadFactor = QStringLiteral("Load factor of the cable system should be\r\nany positive value less than 1.");
const QString kPaths = QStringLiteral("No. of parallel paths must be a positive integer upto 10.");
}  // namespace

// QtTest runs each private slot as a test, once per row where a matching _data slot exists. init
// and cleanup run around each row, not just around each function.
class TestRegDropWindow : public QObject {
    Q_OBJECT
private:
    // Owns the surroundings of the current row. responder and folder below point into it, so they
    // are valid only from init until cleanup resets it.
    std::unique_ptr<suite::test::CaldrimontCase> testCase;
    std::unique_ptr<caldrimont::test::RegulationCalls> hub;
    ScriptedResponder *responder = nullptr;
    suite::test::ProgramFolderFixture *folder = nullptr;
    QStringList &calls() { return hub->calls; }  // requests and exits, in order

    // Opens the window the way the tests need it. The program code goes in first because it
    // decides the layout: 311 gives one fixed path, 312 gives an editable count. The returned
    // pointer belongs to the slot and must not be used after unload.
    RegDropOHLm *open(int programCode)
    {
        ProgramCode = qint16(programCode);
        RegDropOHLm *w = regDropOHLmSlot().load();
        w->Form_Load();
        w->show();
        return w;
    }
    QStringList visibleCodes(RegDropOHLm *w) const
    {
        QStringList texts;
        // isHidden tells whether a box itself was hidden, whereas isVisible would also be false
        // whenever the whole window is hidden. The list therefore stays right after Execute or
        // Home has hidden the window.
        for (QLineEdit *box : w->Text4)
            if (!box->isHidden())
                texts << box->text();
        return texts;
    }

private slots:
    void initTestCase() { suite::installFontSubstitutions(); }

    void init()
    {
        suite::test::CaldrimontCase::Options options;
        options.recordWindows = false;
        // A fixed clock, one hour after the session start set below, keeps the session time the
        // same on every run.
        options.state.clock = QDateTime(QDate(2026, 12, 21), QTime(10, 0));
        testCase = std::make_unique<suite::test::CaldrimontCase>(options);
        responder = &testCase->responder();
        folder = &testCase->folder();
        hub = std::make_unique<caldrimont::test::RegulationCalls>(
            windowname::RegDropOHLm, suite::WindowRegistry::slotEntry(regDropOHLmSlot()));
        SessionLog.SessionCount = 1;
        SessionLog.SessionStart = QDateTime(QDate(2026, 12, 21), QTime(9, 0));
    }
    void cleanup()
    {
        // Teardown runs in the reverse order of init. The window goes first and pending events are
        // handled while the hub and the test case still exist, so nothing left in the queue meets
        // a destroyed fixture.
        regDropOHLmSlot().unload();
        QCoreApplication::processEvents();
        hub.reset();
        testCase.reset();
    }

    void layoutByProgramCode_data()
    {
        QTest::addColumn<int>("programCode");
        QTest::addColumn<QString>("count");
        QTest::addColumn<bool>("editable");
        QTest::newRow("single") << 311 << "1" << false;
        QTest::newRow("multiple") << 312 << "3" << true;
    }
    void layoutByProgramCode()
    {
        QFETCH(int, programCode);
        QFETCH(QString, count);
        QFETCH(bool, editable);
        RegDropOHLm *w = open(programCode);
        QCOMPARE(w->Text9->text(), count);
        QCOMPARE(w->Text9->isEnabled(), editable);
        // The expected list is built from the count: for 312 it is three boxes showing 13, and for
        // 311 a single one. This checks the number of visible boxes and their texts in one
        // comparison.
        QCOMPARE(visibleCodes(w), QStringList(count.toInt(), QStringLiteral("13")));
        QCOMPARE(LineCase.PathCount, qint16(count.toInt()));
        QCOMPARE(w->Text6->text(), QStringLiteral("700"));
        QVERIFY(!w->Text6->isEnabled());
        QCOMPARE(LineCase.MeanSpacing, 700.0);
        // The main window's second Form_Load gives the same window.
        w->Text4[0]->setText(QStringLiteral("7"));
        w->Form_Load();
        // A repeated Form_Load must keep both the instance and the typed 7. If it put the initial
        // texts back, the box would read 13 again.
        QCOMPARE(regDropOHLmSlot().get(), w);
        QCOMPARE(w->Text4[0]->text(), QStringLiteral("7"));
        QCOMPARE(responder->records().size(), 0);
    }

    void spacingShownWhole()
    {
        // Set before the window opens, because Form_Load fills the spacing box from this record.
        // 881.7 is shown as 882, and Execute then reads the box back, so the stored value becomes
        // 882.0 and the fraction is gone.
        LineCase.MeanSpacing = 881.7;
        RegDropOHLm *w = open(312);
        QCOMPARE(w->Text6->text(), QStringLiteral("882"));
        w->DefaultValues();
        w->Execute();
        QCOMPARE(LineCase.MeanSpacing, 882.0);
        // Result code 18 belongs to the sending-end case of 312, so this also shows that the
        // sending end is chosen when neither option has been clicked.
        QCOMPARE(calls(), QStringList({QStringLiteral("load 18"), QStringLiteral("show")}));
        QVERIFY(w->isHidden());
    }

    void pathCountBox_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<bool>("refused");
        const QString c = QStringLiteral("13");
        QTest::newRow("5") << "5" << QStringList(5, c) << false;
        QTest::newRow("10") << "10" << QStringList(10, c) << false;
        // A half goes to the even neighbour, so 2.5 gives two paths. Rounding halves up would give
        // three, which is also the count the window opens with. The typed text stays 2.5.
        QTest::newRow("2.5 to even") << "2.5" << QStringList(2, c) << false;
        QTest::newRow("11") << "11" << QStringList(3, c) << true;
        QTest::newRow("0") << "0" << QStringList(3, c) << true;
        QTest::newRow("-2") << "-2" << QStringList(3, c) << true;
        QTest::newRow("empty") << "" << QStringList(3, c) << true;
        QTest::newRow("abc") << "abc" << QStringList(3, c) << true;
        // 70000 does not fit the 16-bit path count, so it must be refused before it is narrowed.
        // Wrapped to 16 bits it would turn into 4464.
        QTest::newRow("70000") << "70000" << QStringList(3, c) << true;
    }
    void pathCountBox()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, codes);
        QFETCH(bool, refused);
        RegDropOHLm *w = open(312);
        // Setting the text is enough to trigger the check; no Execute is needed. A refused entry
        // puts 3 back into the box and leaves the three paths as they were, and restoring the text
        // must not cause a second message.
        w->Text9->setText(typed);
        QCOMPARE(visibleCodes(w), codes);
        QCOMPARE(LineCase.PathCount, qint16(codes.size()));
        QCOMPARE(responder->messageTexts(), refused ? QStringList(kPaths) : QStringList());
        QCOMPARE(w->Text9->text(), refused ? QStringLiteral("3") : typed);
        if (refused)
            QCOMPARE(responder->last().icon, Icon::None);
        for (int i = 0; i < codes.size(); ++i)
            QVERIFY(w->Text4[i]->isEnabled());
    }

    // Each check with its boundary, in the sending-end (Option1) or
    // receiving-end (Option2) case.
    void checks_data()
    {
        QTest::addColumn<bool>("sending");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");  // empty: accepted
        QTest::newRow("99 kV") << true << "Text1" << "99" << "";
        QTest::newRow("99.01 kV") << true << "Text1" << "99.01" << kVoltage;
        QTest::newRow("0 kV") << true << "Text1" << "0" << kVoltage;
        QTest::newRow("0 kW") << true << "Text2" << "0"
                              << "KiloWatt must be a positive value greater than 0.";
        QTest::newRow("pf -1") << false << "Text3" << "-1" << "";
        QTest::newRow("pf 1.01") << true << "Text3" << "1.01" << "Power factor should lie between -1 and +1.";
        QTest::newRow("lf 1") << true << "Text8" << "1" << kLoadFactor;
        QTest::newRow("lf 0") << true << "Text8" << "0" << kLoadFactor;
        QTest::newRow("lf 0.05") << true << "Text8" << "0.05" << "";
        QTest::newRow("2000 km") << false << "Text5" << "2000" << "";
        QTest::newRow("2000.5 km") << true << "Text5" << "2000.5"
                                   << "Length of overhead line must be positive upto 2000 km.";
        QTest::newRow("0 km") << false << "Text5" << "0" << "Length of overhead line must be positive upto 2000 km.";
        const QString spacing = QStringLiteral("Spacing between conductors must be between 100 and 12000 mm.");
        QTest::newRow("spacing 100") << true << "Text6" << "100" << "";
        QTest::newRow("spacing 12000") << false << "Text6" << "12000" << "";
        QTest::newRow("spacing 99") << true << "Text6" << "99" << spacing;
        QTest::newRow("spacing 12001") << false << "Text6" << "12001" << spacing;
        // The lower temperature limit applies to the sending-end case only: -250 is refused there
        // and accepted for the receiving end, while the upper limit of 120 holds for both.
        QTest::newRow("-250 sending") << true << "Text7" << "-250" << kTemperature;
        QTest::newRow("-250 receiving") << false << "Text7" << "-250" << "";
        QTest::newRow("-241.5 sending") << true << "Text7" << "-241.5" << "";
        QTest::newRow("120 sending") << true << "Text7" << "120" << "";
        QTest::newRow("120 receiving") << false << "Text7" << "120" << "";
        QTest::newRow("120.5 sending") << true << "Text7" << "120.5" << kTemperature;
        QTest::newRow("120.5 receiving") << false << "Text7" << "120.5" << kTemperature;
    }
    void checks()
    {
        QFETCH(bool, sending);
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, message);
        RegDropOHLm *w = open(311);
        // Default values make every other box acceptable, so a message can only come from the one
        // box changed below. The option is clicked before Execute because some limits depend on
        // it.
        w->DefaultValues();
        (sending ? w->Option1 : w->Option2)->click();
        auto *edit = w->findChild<QLineEdit *>(box);
        QVERIFY(edit);
        edit->setText(text);
        w->Execute();
        if (message.isEmpty()) {
            QCOMPARE(responder->messageTexts(), QStringList());
            QCOMPARE(calls().first(), QStringLiteral("load ") + (sending ? "17" : "19"));
            // The box holds kilovolts and the record holds volts after an accepted run: 99 in the
            // box is stored as 99000.
            QCOMPARE(LineCase.SystemVoltage, w->Text1->text().toDouble() * 1000);
        } else {
            QCOMPARE(responder->messageTexts(), QStringList(message));
            QCOMPARE(responder->last().icon, Icon::None);
            // A refusal empties the offending box and leaves the window open for another entry.
            // Nothing may have been requested by then.
            QCOMPARE(edit->text(), QString());
            QVERIFY(calls().isEmpty());
            QVERIFY(!w->isHidden());
        }
    }

    void resultCodeByCase_data()
    {
        QTest::addColumn<int>("programCode");
        QTest::addColumn<bool>("sending");
        QTest::addColumn<int>("resultCode");
        QTest::newRow("311 Vs") << 311 << true << 17;
        QTest::newRow("312 Vs") << 312 << true << 18;
        QTest::newRow("311 Vr") << 311 << false << 19;
        QTest::newRow("312 Vr") << 312 << false << 26;
        // A program code other than 311 and 312 selects no result code. The 5 stored before the
        // window opens survives Execute, and the request becomes "load 5".
        QTest::newRow("other code") << 0 << true << 5;
    }
    void resultCodeByCase()
    {
        QFETCH(int, programCode);
        QFETCH(bool, sending);
        QFETCH(int, resultCode);
        ResultCode = 5;
        RegDropOHLm *w = open(programCode);
        w->DefaultValues();
        (sending ? w->Option1 : w->Option2)->click();
        // Each case has its own picture: Picture2[1] shows for the sending end and Picture3[0] for
        // the receiving end, never both.
        QCOMPARE(w->Picture2[1]->isHidden(), !sending);
        QCOMPARE(w->Picture3[0]->isHidden(), sending);
        w->Execute();
        QCOMPARE(ResultCode, qint16(resultCode));
        QCOMPARE(calls(), QStringList({QStringLiteral("load %1").arg(resultCode), QStringLiteral("show")}));
        // The same 11 kV is kept in two units: volts in LineCase, and kilovolts in the receiving
        // voltage of the results, which is checked for the receiving-end case only.
        QCOMPARE(LineCase.SystemVoltage, 11000.0);
        if (!sending)
            QCOMPARE(AnalysisResults.EconomicResult.ReceivingVoltage, 11.0);
    }

    void conductorCodeRefused_data()
    {
        QTest::addColumn<bool>("sending");
        QTest::addColumn<QString>("code");
        QTest::newRow("0 sending") << true << "0";
        QTest::newRow("21 receiving") << false << "21";
        QTest::newRow("too large for a code") << true << "99999";
    }
    void conductorCodeRefused()
    {
        QFETCH(bool, sending);
        QFETCH(QString, code);
        RegDropOHLm *w = open(312);
        // Four paths put the bad code at index 2 between good ones, so the checks below can show
        // that only the offending box is emptied and its neighbour keeps 13.
        w->Text9->setText(QStringLiteral("4"));
        w->DefaultValues();
        (sending ? w->Option1 : w->Option2)->click();
        w->Text4[2]->setText(code);
        w->Execute();
        QCOMPARE(w->Text4[2]->text(), QString());
        QCOMPARE(w->Text4[1]->text(), QStringLiteral("13"));
        // value(0) yields an empty string when no message came, which splits into one line. The
        // size check then fails cleanly before any line is indexed.
        const QStringList lines = responder->messageTexts().value(0).split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 13);
        QCOMPARE(lines[0], sending ? QStringLiteral("Conductor codes from the list below be given")
                                   : QStringLiteral("Conductor code from the list below be given"));
        QCOMPARE(lines[1], QStringLiteral("for the OHL conductor between 1 & 20 only."));
        QCOMPARE(lines[2], QString());
        QCOMPARE(lines[3], QStringLiteral("1      SQUIRREL\t11      TIGER"));
        QCOMPARE(lines[8], QStringLiteral("6      MINK \t16      BEAR"));
        QCOMPARE(lines[12], QStringLiteral("10      DOG \t20      ELK "));
        QVERIFY(calls().isEmpty());
    }

    void resetThenExecute()
    {
        RegDropOHLm *w = open(312);
        w->DefaultValues();
        w->Reset();
        QCOMPARE(w->Text9->text(), QStringLiteral("2"));
        QCOMPARE(visibleCodes(w), QStringList(2, QString()));
        QCOMPARE(w->Text6->text(), QStringLiteral("700"));
        // Reset clears the record but not the spacing box, so the two disagree until the next
        // Execute. The power factor is set to 5, which lies outside the accepted range of -1 to
        // +1.
        QCOMPARE(LineCase.MeanSpacing, 0.0);
        QCOMPARE(LineCase.PowerFactor, 5.0);
        // Several boxes are blank now, yet just one message is expected: the checks stop at the
        // first failure, and voltage comes first.
        w->Execute();
        QCOMPARE(responder->messageTexts(), QStringList(kVoltage));
        // Fill everything but the temperature.
        responder->clear();
        w->Text1->setText(QStringLiteral("11"));
        w->Text2->setText(QStringLiteral("5000"));
        w->Text3->setText(QStringLiteral("0.86"));
        w->Text8->setText(QStringLiteral("0.6"));
        w->Text4[0]->setText(QStringLiteral("13"));
        w->Text4[1]->setText(QStringLiteral("13"));
        w->Text5->setText(QStringLiteral("6"));
        w->Execute();
        // The temperature is checked after the other inputs, so spacing and path count have
        // already been stored when it is refused. A blank temperature gets the same message as one
        // that is too high.
        QCOMPARE(responder->messageTexts(), QStringList(kTemperature));
        QCOMPARE(LineCase.MeanSpacing, 700.0);  // read again from its box
        QCOMPARE(LineCase.PathCount, qint16(2));
    }

    void resetLeavesSingleCountAlone()
    {
        RegDropOHLm *w = open(311);
        w->Reset();
        QCOMPARE(w->Text9->text(), QStringLiteral("1"));
        // For 311 the count box is fixed, so Reset leaves its 1 in place while the stored count
        // drops to 0. Execute reads the box again and restores 1.
        QCOMPARE(LineCase.PathCount, qint16(0));
        w->DefaultValues();
        QCOMPARE(w->Text9->text(), QStringLiteral("1"));
        w->Execute();
        QCOMPARE(LineCase.PathCount, qint16(1));
        QCOMPARE(calls().size(), 2);
    }

    void nonNumericVoltageReusesVolts()
    {
        RegDropOHLm *w = open(311);
        w->DefaultValues();
        w->Execute();
        QCOMPARE(LineCase.SystemVoltage, 11000.0);
        // The first run has hidden the window, recorded its requests and left 11000 in the record.
        // The list is emptied and the window shown again so that the checks below concern the
        // second run alone.
        calls().clear();
        w->show();
        w->Text1->setText(QStringLiteral("abc"));
        w->Execute();
        QCOMPARE(responder->messageTexts(), QStringList(kVoltage));
        QVERIFY(calls().isEmpty());
    }

    void overloadEndsTheProgram()
    {
        RegDropOHLm *w = open(311);
        w->DefaultValues();
        // 2000 km is the longest length the input check accepts, so the case gets past the checks
        // and fails in the calculation itself.
        w->Text5->setText(QStringLiteral("2000"));
        w->Execute();
        QCOMPARE(responder->messages().size(), 1);
        QCOMPARE(responder->last().icon, Icon::Critical);
        QCOMPARE(responder->last().text, suite::prompt::joinLines(seriousCalculationLines()));
        QCOMPARE(calls(), QStringList(QStringLiteral("exit")));
        QVERIFY(folder->read(QStringLiteral("Popul.ppl")).startsWith(" 1 "));
        // Nothing of the failed case reached the results.
        QCOMPARE(LineCase.SystemVoltage, 11.0);
    }

    // One path of a thin conductor: the biquadratic has its root, but the
    // resistance worked back from the losses at the typed voltage exceeds the
    // path impedance. The four-line message sends the user to the other case,
    // which solves the same line.
    void inadequateCapacityEndsTheProgram()
    {
        RegDropOHLm *w = open(311);
        w->DefaultValues();
        w->Text4[0]->setText(QStringLiteral("7"));
        w->Execute();
        QCOMPARE(responder->messages().size(), 1);
        QCOMPARE(responder->last().icon, Icon::Critical);
        QCOMPARE(responder->last().text, suite::prompt::joinLines(inadequateCapacityLines()));
        QCOMPARE(responder->last().text.split(QStringLiteral("\r\n")).first(),
                 QStringLiteral("Error, it might be one that the power being handled at the given voltage, number"));
        QCOMPARE(calls(), QStringList(QStringLiteral("exit")));
        QCOMPARE(LineCase.SystemVoltage, 11.0);

        // The same window is used again after the failure, which works because the exit request is
        // only recorded here and the process goes on. Both lists are emptied so that the
        // receiving-end run is judged by itself.
        calls().clear();
        responder->clear();
        w->Option2->click();
        w->Execute();
        QCOMPARE(responder->records().size(), 0);
        QCOMPARE(calls(), QStringList({QStringLiteral("load 19"), QStringLiteral("show")}));
    }

    void overloadWhenTheExitReturns()
    {
        // A folder with the log's name makes it impossible to open the log as a file. The exit is
        // then not carried out and control comes back to Execute, which adds the general message
        // after the critical one and leaves the window open.
        QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("Popul.ppl")));  // the log cannot be written
        RegDropOHLm *w = open(311);
        w->DefaultValues();
        w->Text5->setText(QStringLiteral("2000"));
        w->Execute();
        const auto messages = responder->messages();
        QCOMPARE(messages.size(), 2);
        QCOMPARE(messages[0].icon, Icon::Critical);
        QCOMPARE(messages[1].icon, Icon::None);
        QCOMPARE(messages[1].text, QStringLiteral("Serious error during calculation, check your input data, QUITTING."));
        QVERIFY(!calls().contains(QStringLiteral("exit")));
        QVERIFY(!calls().contains(QStringLiteral("show")));
        QVERIFY(!w->isHidden());
    }

    void zeroPowerFactorEndsTheProgram_data()
    {
        QTest::addColumn<bool>("sending");
        QTest::newRow("sending") << true;
        QTest::newRow("receiving") << false;
    }
    void zeroPowerFactorEndsTheProgram()
    {
        QFETCH(bool, sending);
        RegDropOHLm *w = open(312);
        w->DefaultValues();
        (sending ? w->Option1 : w->Option2)->click();
        // Zero lies between -1 and +1, so the range check lets it through and the calculation
        // fails instead. This failure gives the plain message without an icon, unlike the critical
        // one for an overload, and still requests the exit.
        w->Text3->setText(QStringLiteral("0"));
        w->Execute();
        QCOMPARE(responder->messageTexts(),
                 QStringList(QStringLiteral("Serious error during calculation, check your input data, QUITTING.")));
        QCOMPARE(responder->last().icon, Icon::None);
        QCOMPARE(calls(), QStringList(QStringLiteral("exit")));
    }

    void homeAndCloseBox()
    {
        RegDropOHLm *w = open(312);
        w->Text1->setText(QStringLiteral("33"));
        w->Command1->click();
        QVERIFY(w->isHidden());
        QCOMPARE(calls(), QStringList(QStringLiteral("main")));
        // Home only hides the window, so the slot still holds the same instance with the typed 33.
        QCOMPARE(regDropOHLmSlot().get()->Text1->text(), QStringLiteral("33"));
        w->show();
        w->close();
        // Closing leads to a deferred deletion, which processEvents may leave waiting outside an
        // event loop. Sending these events explicitly makes the slot empty before it is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!regDropOHLmSlot().isLoaded());
        QCOMPARE(calls().size(), 2);
        RegDropOHLm *again = open(312);
        QCOMPARE(again->Text1->text(), QStringLiteral("11"));  // design text again
    }

    void commandsReachTheirWindows()
    {
        RegDropOHLm *w = open(311);
        w->Command5->click();
        QCOMPARE(calls(), QStringList(QStringLiteral("about")));
        w->Command4->click();
        QVERIFY(acsrList()->isVisible());
        QVERIFY(acsrList()->listText().contains(QStringLiteral("LYNX")));
        // Hidden again so that this second window does not stay on screen for the steps that
        // follow.
        acsrList()->hide();
        w->Helpz->trigger();
        QCOMPARE(responder->last().text, QString::fromLatin1(suite::NoHelpText));
        QCOMPARE(responder->last().title, QStringLiteral("Regulation and Drop in Overhead Lines"));
    }

    void exitMenu()
    {
        RegDropOHLm *w = open(311);
        QStringList menus;
        // actions() also returns entries that are not visible, so all four captions are listed
        // whatever is showing. They are compared in menu bar order and letter for letter.
        for (QAction *a : w->menuBar()->actions())
            menus << a->text();
        QCOMPARE(menus, QStringList({QStringLiteral("Exit"), QStringLiteral("Home"),
                                     QStringLiteral("Show Claculations"), QStringLiteral("Help")}));
        w->Exitz->trigger();
        QCOMPARE(calls(), QStringList(QStringLiteral("exit")));
        QVERIFY(!w->CalDetailsRegDrop->isVisible());
    }

    void renderPictures()
    {
        // SUITE_RENDER_DIR names a folder to write the window pictures into.
        const QString dir = qEnvironmentVariable("SUITE_RENDER_DIR");
        suite::installFontSubstitutions();
        for (int code : {311, 312}) {
            RegDropOHLm *w = open(code);
            for (bool sending : {true, false}) {
                (sending ? w->Option1 : w->Option2)->click();
                // Lets the changes caused by the click take effect before the window is grabbed.
                QCoreApplication::processEvents();
                const QImage picture = w->grab().toImage();
                QVERIFY(suite::test::painted(picture));
                // The paint check runs in every case, but files are written only when the variable
                // is set. The receiving end of 312, for example, goes to regdrop-312-vr.png.
                if (!dir.isEmpty())
                    QVERIFY(picture.save(
                        QStringLiteral("%1/regdrop-%2-%3.png").arg(dir).arg(code).arg(sending ? "vs" : "vr")));
            }
            // The program code shapes the window as it loads, so the old one is unloaded and
            // really deleted before the next code opens a new one.
            regDropOHLmSlot().unload();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
};

// Supplies main with the application object that widgets need. The moc output is included below it
// because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TestRegDropWindow)
#include "tst_regdropwindow.moc"

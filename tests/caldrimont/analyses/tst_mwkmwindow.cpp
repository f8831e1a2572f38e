/*
 * Drives the MW-km window as a user would and watches what leaves it: messages through the
 * scripted responder, requests to other windows through the hub, and figures through LineCase and
 * AnalysisResults. An accepted Execute reads the boxes, writes the results, asks for the result
 * sheet and hides the window; a refused one shows a message, empties the failing box and stays
 * open. The window comes from mwkmOHLSlot() and keeps its texts while hidden, but not once it is
 * closed. init() builds the test case before the hub, and cleanup() goes the other way with the
 * window first.
 */
#include "caldrimont/analyses/windows/mwkmwindow.h"
#include "shared/ui/application.h"
#include "shared/ui/prompt.h"
#include "tests/caldrimont/analyses/regulationcalls.h"
#include "tests/support/caldrimontcase.h"

#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>
#include <cmath>
#include <memory>

using namespace caldrimont;
using suite::prompt::Icon;
using suite::prompt::ScriptedResponder;

namespace {
// The messages are typed out in full here, so a change of wording in the program shows up as a
// failing test.
const QString kVoltage = QStringLiteral("Transmission voltage must be between 0.415 & 400 kV.");
const QString kSpan = QStringLiteral("Span should be between 10 and 1000 m.");
const QString kRegulation = QStringLiteral("Percentage regulation of the line must be between -6 & 15 but not 0.");
const QString kPf = QStringLiteral("Power factor should lie in the range from (-1) to (+1) excluding 0.");
const QString kTemperature = QStringLiteral("Temperature must be in the range between -241.5°C & 120°C.");
}  // namespace

class TestMWkmWindow : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<suite::test::CaldrimontCase> testCase;
    std::unique_ptr<caldrimont::test::RegulationCalls> hub;
    // Borrowed from testCase, which init() builds anew for each test; it must not be used after
    // cleanup().
    ScriptedResponder *responder = nullptr;
    QStringList &calls() { return hub->calls; }  // requests and exits, in order

    // Listed in the order in which Execute checks them: voltage, span, regulation, power factor,
    // temperature. The row column of checks_data() is an index into this list, so the two must
    // change together.
    QList<QLineEdit *> boxes(MWkmOHL *w) const { return {w->Text2_0, w->Text3, w->Text4, w->Text5, w->Text6_1}; }

private slots:
    // Runs once, before the first init(), so the substitutions are in place before a window is
    // built.
    void initTestCase() { suite::installFontSubstitutions(); }

    void init()
    {
        suite::test::CaldrimontCase::Options options;
        options.recordWindows = false;
        testCase = std::make_unique<suite::test::CaldrimontCase>(options);
        responder = &testCase->responder();
        hub = std::make_unique<caldrimont::test::RegulationCalls>(windowname::MWkmOHL,
                                                                  suite::WindowRegistry::slotEntry(mwkmOHLSlot()));
    }
    void cleanup()
    {
        // The window goes first, while the hub and the test case it works with still exist.
        mwkmOHLSlot().unload();
        hub.reset();
        testCase.reset();
    }

    void designTextsWorkedExample()
    {
        // The example conductor goes into the program's own table, because the window calculates
        // from CondTable and not from a copy held by the test.
        CondTable.R20[0] = 0.2;
        CondTable.X50[0] = 0.35;
        CondTable.UTS[0] = 3000;
        CondTable.WeightPerKm[0] = 500;
        CondTable.Radius[0] = 7;
        MWkmOHL *w = mwkmOHLSlot().show();
        QCOMPARE(w->Text4->text(), QStringLiteral("5"));
        w->ExecuteButton->click();
        QCOMPARE(ResultCode, qint16(16));
        // The sheet is shown first, then its page is built.
        QCOMPARE(calls(), QStringList({QStringLiteral("show"), QStringLiteral("load 16")}));
        QVERIFY(w->isHidden());
        QVERIFY(std::abs(LineCase.SystemVoltage - 19.053) < 0.0005);
        QVERIFY(std::abs(AnalysisResults.MWkmResults.MWkmTable[0][0] - 159.47) < 0.005);
        QVERIFY(std::abs(AnalysisResults.MWkmResults.MWkmTable[0][8] - 144.86) < 0.005);
        QVERIFY(std::abs(AnalysisResults.MWkmResults.PFMaxLimit[0] - 0.5165) < 0.00005);
        // Slot 0 was compared with the worked figures; the other conductors only have to be filled
        // in. Column 3 is the one for 40 °C.
        for (int i = 1; i < ActiveConductors; ++i)
            QVERIFY(AnalysisResults.MWkmResults.MWkmTable[i][3] > 0);
        QCOMPARE(responder->records().size(), 0);

        // Twice with the same texts: the same results, the voltage read again.
        const MWkmResultsData first = AnalysisResults.MWkmResults;
        // The first run left 19.053 in LineCase while the box still holds 33. Execute has to start
        // from the box: starting from the stored value would end at 33 / 3 = 11.
        mwkmOHLSlot().show();
        w->Executez->trigger();
        // Compares the whole block bit by bit, so a difference in the last digit of one figure
        // counts, which QCOMPARE on doubles would let pass.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(&AnalysisResults.MWkmResults), sizeof AnalysisResults.MWkmResults),
                 QByteArray(reinterpret_cast<const char *>(&first), sizeof first));
        QCOMPARE(LineCase.SystemVoltage, 33 / std::sqrt(3.0));
    }

    void checks_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");  // empty: accepted
        // The limits themselves are accepted and values just beyond them refused: 0.415 passes and
        // 0.41 does not.
        QTest::newRow("0.415 kV") << 0 << "0.415" << "";
        QTest::newRow("400 kV") << 0 << "400" << "";
        QTest::newRow("0.41 kV") << 0 << "0.41" << kVoltage;
        QTest::newRow("400.1 kV") << 0 << "400.1" << kVoltage;
        QTest::newRow("span 10") << 1 << "10" << "";
        QTest::newRow("span 1000") << 1 << "1000" << "";
        QTest::newRow("span 9.9") << 1 << "9.9" << kSpan;
        QTest::newRow("span 1001") << 1 << "1001" << kSpan;
        QTest::newRow("regulation -6") << 2 << "-6" << "";
        QTest::newRow("regulation 15") << 2 << "15" << "";
        // Lies between -6 and 15 and is refused all the same, as is the power factor 0 further
        // down.
        QTest::newRow("regulation 0") << 2 << "0" << kRegulation;
        QTest::newRow("regulation 15.1") << 2 << "15.1" << kRegulation;
        QTest::newRow("regulation -6.1") << 2 << "-6.1" << kRegulation;
        QTest::newRow("pf -1") << 3 << "-1" << "";
        QTest::newRow("pf 1") << 3 << "1" << "";
        QTest::newRow("pf 0") << 3 << "0" << kPf;
        QTest::newRow("pf 1.01") << 3 << "1.01" << kPf;
        QTest::newRow("-241.5 °C") << 4 << "-241.5" << "";
        QTest::newRow("120 °C") << 4 << "120" << "";
        QTest::newRow("-241.6 °C") << 4 << "-241.6" << kTemperature;
        QTest::newRow("120.5 °C") << 4 << "120.5" << kTemperature;
    }
    void checks()
    {
        QFETCH(int, row);
        QFETCH(QString, text);
        QFETCH(QString, message);
        MWkmOHL *w = mwkmOHLSlot().show();
        const auto edits = boxes(w);
        edits[row]->setText(text);
        AnalysisResults.MWkmResults.MWkmTable[0][0] = -1;  // an earlier run's figure
        w->Execute();
        // The code is 16 after a refusal too, so it does not tell whether a run has taken place.
        QCOMPARE(ResultCode, qint16(16));
        if (message.isEmpty()) {
            QCOMPARE(calls(), QStringList({QStringLiteral("show"), QStringLiteral("load 16")}));
        } else {
            // The fields read so far, the failing one included, keep their
            // new values; the voltage is still the typed line voltage and the
            // earlier results stay.
            const double read[] = {LineCase.SystemVoltage, LineCase.SpanLength, LineCase.PermissibleRegulation,
                                   LineCase.PowerFactor, LineCase.CondTemperature};
            // The failing box is empty by now, so its value is compared with the text the test
            // typed; the boxes before it still hold theirs.
            for (int r = 0; r <= row; ++r)
                QCOMPARE(read[r], (r == row ? text : edits[r]->text()).toDouble());
            QCOMPARE(AnalysisResults.MWkmResults.MWkmTable[0][0], -1.0);
            QCOMPARE(responder->messageTexts(), QStringList(message));
            QCOMPARE(responder->last().icon, Icon::None);
            QCOMPARE(edits[row]->text(), QString());
            for (int r = 0; r < 5; ++r)
                if (r != row)
                    QVERIFY(!edits[r]->text().isEmpty());
            QVERIFY(calls().isEmpty());
            QVERIFY(!w->isHidden());
        }
    }

    void unityPowerFactorAtLowestTemperature()
    {
        MWkmOHL *w = mwkmOHLSlot().show();
        // Each of the two values is accepted, but together they make sin φ and the resistance 0,
        // and column 8 loses its divisor.
        w->Text5->setText(QStringLiteral("1"));
        w->Text6_1->setText(QStringLiteral("-241.5"));
        w->Execute();
        // A note about the unbounded column, then the hand-over as usual.
        QCOMPARE(responder->messages().size(), 1);
        QCOMPARE(responder->last().icon, Icon::Information);
        QCOMPARE(calls(), QStringList({QStringLiteral("show"), QStringLiteral("load 16")}));
        for (int i = 0; i < ActiveConductors; ++i) {
            // The mark is in the run, while the block the sheet is built from has a finite number
            // and no infinity.
            QVERIFY(w->lastRun().Undefined.MWkmTable[i][8]);
            QVERIFY(std::isfinite(AnalysisResults.MWkmResults.MWkmTable[i][8]));
        }
    }

    void resetThenExecute()
    {
        MWkmOHL *w = mwkmOHLSlot().show();
        w->Reset();
        for (QLineEdit *box : boxes(w))
            QCOMPARE(box->text(), QString());
        // Reset leaves values outside the accepted ranges behind the empty boxes. An empty box
        // falls back on the stored value, so it is refused instead of passing with a figure from
        // an earlier case.
        QCOMPARE(LineCase.PowerFactor, 5.0);
        QCOMPARE(LineCase.CondTemperature, 300.0);
        w->Execute();
        QCOMPARE(responder->messageTexts(), QStringList(kVoltage));
        w->DefaultValues();
        // The default regulation is 9, not the 5 the window opens with.
        QCOMPARE(w->Text4->text(), QStringLiteral("9"));
        QCOMPARE(w->Text5->text(), QStringLiteral("0.9"));
        QCOMPARE(LineCase.PowerFactor, 5.0);  // boxes only
        // Only the temperature left empty: refused on the stored 300.
        w->Text6_1->clear();
        // Drops the voltage message of the first attempt, so that the list below holds just the
        // new one.
        responder->clear();
        w->Execute();
        QCOMPARE(responder->messageTexts(), QStringList(kTemperature));
        // The voltage was read from its box before the temperature failed. It is still the line
        // voltage, since the change to phase voltage belongs to a completed run.
        QCOMPARE(LineCase.SystemVoltage, 33.0);
    }

    // A temperature text that does not read: the stored temperature is used,
    // and the box shows it.
    void unreadableTemperatureShowsTheValueUsed_data()
    {
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");  // empty: refused, the box cleared
        QTest::newRow("letters") << 40.0 << "abc" << "40";
        QTest::newRow("empty") << -12.5 << "" << "-12.5";
        // A number followed by letters is unreadable as a whole: the 60 is not picked out, and the
        // stored 55 is used.
        QTest::newRow("unit typed") << 55.0 << "60 C" << "55";
        QTest::newRow("stored out of range") << 300.0 << "abc" << "";
    }
    void unreadableTemperatureShowsTheValueUsed()
    {
        QFETCH(double, stored);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        LineCase.CondTemperature = stored;
        MWkmOHL *w = mwkmOHLSlot().show();
        w->Text6_1->setText(text);
        w->Execute();
        QCOMPARE(LineCase.CondTemperature, stored);
        QCOMPARE(w->Text6_1->text(), shown);
        // Nothing has run in this window when the check refuses, so lastRun() still has a
        // temperature of 0. A completed run makes two calls, the show and the load.
        QCOMPARE(w->lastRun().CondTemperature, shown.isEmpty() ? 0.0 : stored);
        QCOMPARE(calls().size(), shown.isEmpty() ? 0 : 2);
    }

    void homeCloseAndMenus()
    {
        MWkmOHL *w = mwkmOHLSlot().show();
        QStringList menus;
        for (QAction *a : w->menuBar()->actions())
            menus << a->text();
        QCOMPARE(menus, QStringList({QStringLiteral("Exit"), QStringLiteral("Home"), QStringLiteral("Reset"),
                                     QStringLiteral("DefaultValues"), QStringLiteral("Execute"),
                                     QStringLiteral("About")}));
        w->Text3->setText(QStringLiteral("300"));
        w->HomeButton->click();
        QVERIFY(w->isHidden());
        QCOMPARE(calls(), QStringList(QStringLiteral("main")));
        // Home only hides the window, so it comes back with the 300 typed before.
        QCOMPARE(mwkmOHLSlot().show()->Text3->text(), QStringLiteral("300"));
        w->close();
        // Closing deletes the window by a deferred delete, which would wait for the event loop. It
        // is sent by hand so that the slot is empty at the next check; w must not be used from
        // here on.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!mwkmOHLSlot().isLoaded());
        QCOMPARE(mwkmOHLSlot().show()->Text3->text(), QStringLiteral("240"));
        // The hub only records the exit, so the window is still there for the help button
        // afterwards.
        mwkmOHLSlot().get()->Exitz->trigger();
        QCOMPARE(calls().last(), QStringLiteral("exit"));
        mwkmOHLSlot().get()->Command5->click();
        QCOMPARE(responder->last().text, QString::fromLatin1(suite::NoHelpText));
        QCOMPARE(responder->last().title, QStringLiteral("MW-km of  OHLs with ACSR conductors"));
    }

    void renderPicture()
    {
        // SUITE_RENDER_DIR names a folder to write the window picture into.
        const QString dir = qEnvironmentVariable("SUITE_RENDER_DIR");
        suite::installFontSubstitutions();
        MWkmOHL *w = mwkmOHLSlot().show();
        // Lets the pending show and layout events run before the picture is taken.
        QCoreApplication::processEvents();
        const QImage picture = w->grab().toImage();
        // Checked with or without a folder; only the saving depends on SUITE_RENDER_DIR.
        QVERIFY(suite::test::painted(picture));
        if (!dir.isEmpty())
            QVERIFY(picture.save(dir + QStringLiteral("/mwkm.png")));
    }
};

// Widgets need the full application object, which QTEST_MAIN creates.
QTEST_MAIN(TestMWkmWindow)
#include "tst_mwkmwindow.moc"

/*
 * Drives the real inputs window by its buttons and boxes and checks what the user would see and
 * what is left behind. Prompts are met by a scripted responder, and calls to other windows are
 * read back as a list of strings, so a run can be followed from the click through the checks and
 * calculation to the results sheet. The tests also read the global case, the global results and
 * the report files in the test's program folder. A window that has run successfully is hidden but
 * stays loaded, whereas going home unloads it.
 */
#include "caldrimont/analyses/economic.h"
#include "caldrimont/analyses/windows/inputswindow.h"
#include "shared/ui/application.h"
#include "shared/ui/prompt.h"
#include "tests/caldrimont/analyses/economicwindows.h"
#include "tests/support/caldrimontcase.h"
#include "tests/support/testfolder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace caldrimont;
using suite::prompt::Answer;
using suite::prompt::Icon;
using suite::prompt::ScriptedResponder;

class TestInputsWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void loadShowsTheIndexOfTheDay();
    void executeHandsOverToTheResultsSheet();
    void failedCheckActsOnItsBox_data();
    void failedCheckActsOnItsBox();
    void clearCellsThenExecuteListsTheConductors();
    void declinedBadResultsStayInTheWindow();
    void badResultsYesGoesOnWithTheRaisedCircuits();
    void unreachableLoadIsReported();
    void writeFailureShowsNumberAndDescription();
    void refusedInterestRateDoesNotReachTheCase();
    void testValuesAndDoubleClick();
    void pictureSwap();
    void homeUnloadsAndShowsMain();
    void reloadStartsAfresh();
    void render();

private:
    // Returns the live list by reference, so it grows with each recorded call within a test and
    // must not be used after cleanup().
    const QStringList &m_calls() const { return m_windows->calls(); }

    // Declared before m_windows so that, as in cleanup(), the windows are destroyed first.
    std::unique_ptr<suite::test::CaldrimontCase> m_case;
    std::unique_ptr<caldrimont::test::EconomicWindows> m_windows;
    // Not owned: it points into m_case and is valid only as long as that lives.
    suite::test::ProgramFolderFixture *m_folder = nullptr;
};

void TestInputsWindow::init()
{
    suite::test::CaldrimontCase::Options options;
    // A fixed date keeps the index of the day constant: 279 months after September 2003 it is
    // 4325.
    options.state.clock = QDateTime(QDate(2026, 12, 21), QTime(10, 30, 0));
    options.recordWindows = false;
    m_case = std::make_unique<suite::test::CaldrimontCase>(options);
    // Built after the case. The inputs window itself does not turn up in calls(); the tests find
    // ResultRDC, acsrList, AreaConstantC and Main there.
    m_windows = std::make_unique<caldrimont::test::EconomicWindows>(QStringList{windowname::inputs});
    m_folder = &m_case->folder();
    LineCase.ConductorCodeRead = 0;
}

// Takes things down in the reverse order of init(), so the windows go while the program state
// still exists, and the pointer into the case is cleared last.
void TestInputsWindow::cleanup()
{
    m_windows.reset();
    m_case.reset();
    m_folder = nullptr;
}

void TestInputsWindow::loadShowsTheIndexOfTheDay()
{
    inputs *w = loadInputsWindow();
    QCOMPARE(w->windowTitle(), QStringLiteral("Most Economical OHL Conductor Selection"));
    QCOMPARE(w->Label17->text(), QStringLiteral("Estimated value for the using country as on 21/12/2026 is"));
    QCOMPARE(w->Label19->text(), QStringLiteral("4325"));
    QCOMPARE(w->Label20->text(), QStringLiteral("Rupees"));
    QCOMPARE(w->texts(), designTexts());
    // 279 months at 5/1200 each make 1395/1200, and 2000 x 2.1625 gives the 4325 shown above.
    QCOMPARE(w->values().AreaIndexGrowth, 1 + 1395.0 / 1200);
    QCOMPARE(CommonTables.AreaIndexBase, 2000.0);  // not changed by the window

    // The currency word comes from CurrencyName, whatever the design text.
    unloadInputsWindow();
    // Deferred deletes normally wait for the event loop, which a test function does not return to
    // here. Running them now makes sure the old window is gone before the next one loads.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    CommonTables.CurrencyName = QStringLiteral("Dollar");
    QCOMPARE(loadInputsWindow()->Label20->text(), QStringLiteral("Dollar"));
}

void TestInputsWindow::executeHandsOverToTheResultsSheet()
{
    inputs *w = showInputsWindow();
    w->TestValues_Click();
    // Has to exist before the click, so that it is in place should the run raise a prompt.
    ScriptedResponder responder;
    w->Command3->click();
    QVERIFY(responder.records().isEmpty());
    // The sheet is loaded first and shown second, and the list is compared whole, so an additional
    // call would fail the test too.
    QCOMPARE(m_calls(), (QStringList{"formLoad ResultRDC 27", "show ResultRDC"}));
    QVERIFY(w->isHidden());
    QCOMPARE(inputsWindow(), w);  // hidden, still loaded with its boxes
    QCOMPARE(w->texts(), testValueTexts());
    QCOMPARE(AnalysisResults.EconomicResult.MaxSag, 287.0);
    // Code 13 of the test values, counted from zero.
    QCOMPARE(LineCase.CondIndex, 12.0);
    QVERIFY(QFile::exists(m_folder->file(QStringLiteral("Results/graphdatgen.txt"))));
    SUITE_COMPARE_BYTES(m_folder->read(QStringLiteral("Results/mecond.rpt")),
                        suite::test::fixture(QStringLiteral("economic/mecond-testvalues.rpt")));
}

// A failed check tells its message and acts on its own box only (emptied,
// or the area constant put back to 2300); nothing is handed over and the
// results sheet keeps its page.
void TestInputsWindow::failedCheckActsOnItsBox_data()
{
    QTest::addColumn<bool>("testValues");  // the test values first, else the design texts
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("left");  // the box's text afterwards
    QTest::newRow("temperature") << true << "Text5" << "-242.6" << "Temperature value should not be more than 120°C"
                                 << "";
    QTest::newRow("area constant") << false << "Text3" << "19.9"
                                   << "Value of conductor area constant should lie between 20 and 20000." << "2300";
    QTest::newRow("power factor zero") << true << "Text6" << "0" << "Power factor should lie between -1 and +1."
                                       << "";
}

void TestInputsWindow::failedCheckActsOnItsBox()
{
    QFETCH(bool, testValues);
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, message);
    QFETCH(QString, left);
    inputs *w = showInputsWindow();
    if (testValues)
        w->TestValues_Click();
    // The rows name boxes by object name. findChild() returns null for an unknown name, which the
    // next line turns into a failed test instead of a crash.
    QLineEdit *edit = w->findChild<QLineEdit *>(box);
    QVERIFY(edit);
    edit->setText(text);
    ScriptedResponder responder;
    w->Command3_Click();
    // Holds 27 even though the run was refused, so this value does not show that the results sheet
    // was reached.
    QCOMPARE(ResultCode, qint16(27));
    QCOMPARE(responder.messages().size(), 1);
    QCOMPARE(responder.last().text, message);
    QCOMPARE(responder.last().icon, Icon::None);
    QCOMPARE(responder.last().buttons, suite::prompt::Buttons::Ok);
    QCOMPARE(edit->text(), left);
    // A neighbouring box must keep its test value; the row that tests Text6 itself is left out.
    if (testValues && edit != w->Text6)
        QCOMPARE(w->Text6->text(), QStringLiteral("0.86"));
    QVERIFY(m_calls().isEmpty());
    QVERIFY(w->isVisible());
}

void TestInputsWindow::clearCellsThenExecuteListsTheConductors()
{
    inputs *w = showInputsWindow();
    w->Command2->click();
    // The enum values serve as indexes from 0 to InputBoxCount - 1, so this covers each box once.
    for (int b = 0; b < InputBoxCount; ++b)
        QVERIFY(w->box(InputBox(b))->text().isEmpty());
    ScriptedResponder responder;
    w->Command3_Click();
    QCOMPARE(responder.messages().size(), 1);
    // The double line break comes from the empty third line of the message list.
    QVERIFY(responder.last().text.startsWith(
        QStringLiteral("Conductor code from the list below be given\r\nfor the OHL conductor between 1 & 20 only.\r\n\r\n"
                       "1      SQUIRREL\t11      TIGER\r\n")));
    QVERIFY(responder.last().text.endsWith(QStringLiteral("10      DOG \t20      ELK ")));
    QCOMPARE(w->Text1->text(), QString());
}

void TestInputsWindow::declinedBadResultsStayInTheWindow()
{
    inputs *w = showInputsWindow();
    w->TestValues_Click();
    // A limit of 1 percent regulation needs more circuits than the 3 that are most economical,
    // which makes the run stop and ask.
    w->Text12->setText(QStringLiteral("1"));
    ScriptedResponder responder;
    responder.answer(Answer::No);
    w->Command3_Click();
    QCOMPARE(responder.messages().size(), 1);
    QCOMPARE(responder.last().icon, Icon::Critical);
    QCOMPARE(responder.last().buttons, suite::prompt::Buttons::YesNo);
    QCOMPARE(responder.last().text, w->lastRun().message.join(QStringLiteral("\r\n")));
    QVERIFY(responder.last().text.startsWith(
        QStringLiteral("With the set value of regulation, you can not arrive at a most economical\r\n"
                       "condition (3x80 mm²) conductors of  with your following data values:")));
    QVERIFY(m_calls().isEmpty());
    QVERIFY(w->isVisible());
    // No graph data is written, since the question comes before that step.
    QVERIFY(!QFile::exists(m_folder->file(QStringLiteral("Results/graphdatgen.txt"))));
    QCOMPARE(w->Text12->text(), QStringLiteral("1"));
    // What the run found before the question stays; the steps after it did not run.
    QCOMPARE(AnalysisResults.EconomicResult.EconomicCircuits, qint16(3));
    QVERIFY(AnalysisResults.EconomicResult.RegulationCircuits > 3);
    // A completed run with the test values gives 287; the 0 shows that the sag was not worked out.
    QCOMPARE(AnalysisResults.EconomicResult.MaxSag, 0.0);
    // The input checks had passed and stored their values before the question, so declining does
    // not take them back.
    QCOMPARE(LineCase.SpanLength, 90.0);
}

void TestInputsWindow::badResultsYesGoesOnWithTheRaisedCircuits()
{
    inputs *w = showInputsWindow();
    w->TestValues_Click();
    w->Text12->setText(QStringLiteral("1"));
    ScriptedResponder responder;
    responder.answer(Answer::Yes);
    w->Command3_Click();
    QCOMPARE(responder.messages().size(), 1);
    QCOMPARE(m_calls(), (QStringList{"formLoad ResultRDC 27", "show ResultRDC"}));
    QVERIFY(AnalysisResults.EconomicResult.EconomicCircuits > 3);
    // After Yes, the count needed for regulation replaces the economic one, so both fields agree
    // from then on.
    QCOMPARE(AnalysisResults.EconomicResult.EconomicCircuits, AnalysisResults.EconomicResult.RegulationCircuits);
    QVERIFY(QFile::exists(m_folder->file(QStringLiteral("Results/mecond.rpt"))));
}

void TestInputsWindow::unreachableLoadIsReported()
{
    inputs *w = showInputsWindow();
    w->TestValues_Click();
    // The reference matters: it changes the table itself, not a copy. With no rating left, no
    // number of circuits can carry the load, and the run ends with a message and no hand-over.
    for (double &rating : CondTable.CurrentRating)
        rating = 0;  // a user's set without ratings
    ScriptedResponder responder;
    w->Command3_Click();
    QCOMPARE(responder.messages().size(), 1);
    QCOMPARE(responder.last().icon, Icon::None);
    QVERIFY(responder.last().text.contains(QStringLiteral("10922 circuits")));
    QVERIFY(m_calls().isEmpty());
}

void TestInputsWindow::writeFailureShowsNumberAndDescription()
{
    // A folder in the place of the file: the file can not be written.
    QVERIFY(QDir().mkpath(m_folder->file(QStringLiteral("Results/graphdatgen.txt"))));
    inputs *w = showInputsWindow();
    w->TestValues_Click();
    ScriptedResponder responder;
    w->Command3_Click();
    QCOMPARE(responder.messages().size(), 1);
    QCOMPARE(responder.last().icon, Icon::None);
    const QStringList lines = responder.last().text.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 2);
    // toInt() gives 0 for a text that is not a number, so this also proves that the first line
    // holds only the error number.
    QVERIFY(lines.at(0).toInt() > 0);
    QVERIFY(!QFile::exists(m_folder->file(QStringLiteral("Results/mecond.rpt"))));  // the rest was skipped
    // Unlike a refused input, a write error does not keep the user in the window: the results
    // sheet is still loaded and shown.
    QCOMPARE(m_calls(), (QStringList{"formLoad ResultRDC 27", "show ResultRDC"}));
}

void TestInputsWindow::refusedInterestRateDoesNotReachTheCase()
{
    inputs *w = showInputsWindow();
    w->TestValues_Click();
    ScriptedResponder responder;
    w->Command3_Click();
    QCOMPARE(LineCase.InterestRate, QStringLiteral("18"));
    // The successful run hid the window, so it is brought back for the second try.
    w->show();
    w->Text7->setText(QStringLiteral("1e309"));
    w->Command3_Click();
    QCOMPARE(responder.last().text,
             QStringLiteral("Percentage sum of interest and depreciation\r\nshould lie between 1 and 100."));
    QCOMPARE(w->Text7->text(), QString());
    // The results sheet, shown again, reads the last good rate.
    QCOMPARE(LineCase.InterestRate, QStringLiteral("18"));
}

void TestInputsWindow::testValuesAndDoubleClick()
{
    inputs *w = showInputsWindow();
    w->TestValues->click();
    QCOMPARE(w->texts(), testValueTexts());
    QTest::mouseDClick(w->Text3, Qt::LeftButton);
    // The double click replaces the 2150 of the test values with the index of the day.
    QCOMPARE(w->Text3->text(), QStringLiteral("4325"));
    w->CondCodes->click();
    QCOMPARE(m_calls(), QStringList{"show acsrList"});
    w->AreaConstant->click();
    QCOMPARE(m_calls().last(), QStringLiteral("show AreaConstantC"));
    QVERIFY(w->isHidden());
    QCOMPARE(inputsWindow(), w);
}

void TestInputsWindow::pictureSwap()
{
    inputs *w = showInputsWindow();
    QVERIFY(w->sampleGraphShown());
    w->Intersect->click();
    QVERIFY(!w->sampleGraphShown());
    // isVisible() is true only while the window itself is shown too, so this test needs
    // showInputsWindow() and not just a load.
    QVERIFY(w->Image1_0->isVisible());
    QTest::mouseClick(w->Image1_0, Qt::LeftButton);
    QVERIFY(w->sampleGraphShown());
}

void TestInputsWindow::homeUnloadsAndShowsMain()
{
    inputs *w = showInputsWindow();
    w->Home->trigger();
    QCOMPARE(m_calls(), QStringList{"show Main"});
    // w must not be used from here on, because going home has unloaded the window.
    QVERIFY(!inputsWindow());
    // Closing the window has to take the same way as Home: a second "show Main" is recorded and
    // nothing stays loaded.
    showInputsWindow()->close();
    QCOMPARE(m_calls(), (QStringList{"show Main", "show Main"}));
    QVERIFY(!inputsWindow());
}

void TestInputsWindow::reloadStartsAfresh()
{
    inputs *w = showInputsWindow();
    QCOMPARE(w->Label19->text(), QStringLiteral("4325"));
    w->Text2->setText(QStringLiteral("33"));
    w->TestValues_Click();
    // Set after TestValues_Click(), which fills this box again. The 33 gives class 5, a value that
    // a reloaded window must not inherit.
    w->Text2->setText(QStringLiteral("33"));
    ScriptedResponder responder;
    w->Command3_Click();
    QCOMPARE(int(w->values().VoltageClass), 5);
    unloadInputsWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The old pointer is dead after the deferred delete, so w takes the new window before it is
    // read again.
    w = showInputsWindow();
    QCOMPARE(w->Label19->text(), QStringLiteral("4325"));  // same day, same index
    QCOMPARE(int(w->values().VoltageClass), 0);
    QCOMPARE(w->texts(), designTexts());
}

void TestInputsWindow::render()
{
    suite::initProgram(QStringLiteral("Caldrimont"), QStringLiteral("Caldrimont"));  // the program's fonts
    inputs *w = showInputsWindow();
    // Waits until the window is on the screen; grabbing earlier could catch it before it is laid
    // out and painted.
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const QPixmap pm = w->grab();
    QVERIFY(suite::test::painted(pm));
    const QString dir = qEnvironmentVariable("SUITE_SCREENSHOT_DIR");
    // Pictures are saved only when the environment variable names a folder. Otherwise the test
    // just checks that something was painted.
    if (!dir.isEmpty()) {
        pm.save(QDir(dir).filePath(QStringLiteral("inputs.png")));
        // Swaps the sample graph for the explanation, so the second picture shows the other state
        // of the window.
        w->Intersect_Click();
        w->grab().save(QDir(dir).filePath(QStringLiteral("inputs-explanation.png")));
    }
}

// Widgets need a full QApplication, which this macro creates, unlike the guiless one used for the
// plain checks.
QTEST_MAIN(TestInputsWindow)
#include "tst_inputs_window.moc"

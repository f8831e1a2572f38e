#include "caldrimont/analyses/economic.h"
#include "caldrimont/analyses/inputs.h"
#include "caldrimont/hub.h"
#include "shared/core/dates.h"
#include "shared/ui/application.h"
#include "shared/ui/prompt.h"
#include "tests/support/testfolder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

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
    void failedCheckKeepsResultCodeAndEmptiesTheBox();
    void areaIndexFailurePuts2300();
    void clearCellsThenExecuteListsTheConductors();
    void declinedBadResultsStayInTheWindow();
    void powerFactorZeroIsRefused();
    void testValuesAndDoubleClick();
    void pictureSwap();
    void homeUnloadsAndShowsMain();
    void reloadStartsAfresh();
    void render();

private:
    QStringList m_calls;
    std::unique_ptr<suite::test::ProgramFolderFixture> m_folder;
};

void TestInputsWindow::init()
{
    resetModuleState();
    resetInputsValues();
    LoadCommonData();
    LoadDefaultACSR();
    ConductorCodeRead = 0;
    suite::clock::setFixed(QDateTime(QDate(2026, 12, 21), QTime(10, 30, 0)));
    m_folder = std::make_unique<suite::test::ProgramFolderFixture>();
    m_calls.clear();
    hub::showMain = [this] { m_calls << "showMain"; };
    hub::showAbout = [this] { m_calls << "showAbout"; };
    hub::loadResultsSheet = [this] { m_calls << QStringLiteral("loadResultsSheet %1").arg(ResultCode); };
    hub::showResultsSheet = [this] { m_calls << "showResultsSheet"; };
    hub::showWindow = [this](const QString &w) { m_calls << "showWindow " + w; };
}

void TestInputsWindow::cleanup()
{
    unloadInputsWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    hub::showMain = {};
    hub::showAbout = {};
    hub::loadResultsSheet = {};
    hub::showResultsSheet = {};
    hub::showWindow = {};
    suite::clock::setFixed(QDateTime());
    m_folder.reset();
}

void TestInputsWindow::loadShowsTheIndexOfTheDay()
{
    inputs *w = loadInputsWindow();
    QCOMPARE(w->windowTitle(), QStringLiteral("Most Economical OHL Conductor Selection"));
    QCOMPARE(w->Label17->text(), QStringLiteral("Estimated value for the using country as on 21/12/2026 is"));
    QCOMPARE(w->Label19->text(), QStringLiteral("4325"));
    QCOMPARE(w->Label20->text(), QStringLiteral("Rupees"));
    QCOMPARE(w->texts(), designTexts());
    QCOMPARE(InputsValues.AreaIndexGrowth, 1 + 1395.0 / 1200);
    QCOMPARE(AreaIndexBase, 2000.0);  // not changed by the window

    // The currency word comes from CurrencyName, whatever the design text.
    unloadInputsWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    CurrencyName = QStringLiteral("Dollar");
    QCOMPARE(loadInputsWindow()->Label20->text(), QStringLiteral("Dollar"));
}

void TestInputsWindow::executeHandsOverToTheResultsSheet()
{
    inputs *w = showInputsWindow();
    w->TestValues_Click();
    ScriptedResponder responder;
    w->Command3->click();
    QVERIFY(responder.records().isEmpty());
    QCOMPARE(m_calls, (QStringList{"loadResultsSheet 27", "showResultsSheet"}));
    QVERIFY(w->isHidden());
    QCOMPARE(inputsWindow(), w);  // hidden, still loaded with its boxes
    QCOMPARE(w->texts(), testValueTexts());
    QCOMPARE(EconomicResult.MaxSag, 287.0);
    QCOMPARE(LineCase.CondIndex, 12.0);
    QVERIFY(QFile::exists(m_folder->file(QStringLiteral("Results/graphdatgen.txt"))));
    SUITE_COMPARE_BYTES(m_folder->read(QStringLiteral("Results/mecond.rpt")),
                        suite::test::fixture(QStringLiteral("economic/mecond-testvalues.rpt")));
}

void TestInputsWindow::failedCheckKeepsResultCodeAndEmptiesTheBox()
{
    inputs *w = showInputsWindow();
    w->TestValues_Click();
    w->Text5->setText(QStringLiteral("-242.6"));
    ScriptedResponder responder;
    w->Command3_Click();
    QCOMPARE(ResultCode, qint16(27));
    QCOMPARE(responder.messages().size(), 1);
    QCOMPARE(responder.last().text, QStringLiteral("Temperature value should not be more than 120°C"));
    QCOMPARE(responder.last().icon, Icon::None);
    QCOMPARE(responder.last().buttons, suite::prompt::Buttons::Ok);
    QCOMPARE(w->Text5->text(), QString());
    QCOMPARE(w->Text6->text(), QStringLiteral("0.86"));
    QVERIFY(m_calls.isEmpty());
    QVERIFY(w->isVisible());
}

void TestInputsWindow::areaIndexFailurePuts2300()
{
    inputs *w = showInputsWindow();
    w->Text3->setText(QStringLiteral("19.9"));
    ScriptedResponder responder;
    w->Command3_Click();
    QCOMPARE(w->Text3->text(), QStringLiteral("2300"));
    QCOMPARE(responder.last().text,
             QStringLiteral("Value of conductor area constant should lie between 20 and 20000."));
}

void TestInputsWindow::clearCellsThenExecuteListsTheConductors()
{
    inputs *w = showInputsWindow();
    w->Command2->click();
    for (int b = 0; b < InputBoxCount; ++b)
        QVERIFY(w->box(InputBox(b))->text().isEmpty());
    ScriptedResponder responder;
    w->Command3_Click();
    QCOMPARE(responder.messages().size(), 1);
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
    w->Text12->setText(QStringLiteral("1"));
    ScriptedResponder responder;
    responder.answer(Answer::No);
    w->Command3_Click();
    QCOMPARE(responder.messages().size(), 1);
    QCOMPARE(responder.last().icon, Icon::Critical);
    QVERIFY(m_calls.isEmpty());
    QVERIFY(w->isVisible());
    QVERIFY(!QFile::exists(m_folder->file(QStringLiteral("Results/graphdatgen.txt"))));
    QCOMPARE(w->Text12->text(), QStringLiteral("1"));
}

void TestInputsWindow::powerFactorZeroIsRefused()
{
    inputs *w = showInputsWindow();
    w->TestValues_Click();
    w->Text6->setText(QStringLiteral("0"));
    ScriptedResponder responder;
    w->Command3_Click();
    QCOMPARE(responder.last().text, QStringLiteral("Power factor should lie between -1 and +1."));
    QCOMPARE(w->Text6->text(), QString());
    QVERIFY(m_calls.isEmpty());
}

void TestInputsWindow::testValuesAndDoubleClick()
{
    inputs *w = showInputsWindow();
    w->TestValues->click();
    QCOMPARE(w->texts(), testValueTexts());
    QTest::mouseDClick(w->Text3, Qt::LeftButton);
    QCOMPARE(w->Text3->text(), QStringLiteral("4325"));
    w->CondCodes->click();
    QCOMPARE(m_calls, QStringList{"showWindow acsrList"});
    w->AreaConstant->click();
    QCOMPARE(m_calls.last(), QStringLiteral("showWindow AreaConstantC"));
    QVERIFY(w->isHidden());
    QCOMPARE(inputsWindow(), w);
}

void TestInputsWindow::pictureSwap()
{
    inputs *w = showInputsWindow();
    QVERIFY(w->sampleGraphShown());
    w->Intersect->click();
    QVERIFY(!w->sampleGraphShown());
    QVERIFY(w->Image1_0->isVisible());
    QTest::mouseClick(w->Image1_0, Qt::LeftButton);
    QVERIFY(w->sampleGraphShown());
}

void TestInputsWindow::homeUnloadsAndShowsMain()
{
    inputs *w = showInputsWindow();
    w->Home->trigger();
    QCOMPARE(m_calls, QStringList{"showMain"});
    QVERIFY(!inputsWindow());
    showInputsWindow()->close();
    QCOMPARE(m_calls, (QStringList{"showMain", "showMain"}));
    QVERIFY(!inputsWindow());
}

void TestInputsWindow::reloadStartsAfresh()
{
    inputs *w = showInputsWindow();
    QCOMPARE(w->Label19->text(), QStringLiteral("4325"));
    w->Text2->setText(QStringLiteral("33"));
    w->TestValues_Click();
    w->Text2->setText(QStringLiteral("33"));
    ScriptedResponder responder;
    w->Command3_Click();
    QCOMPARE(int(InputsValues.VoltageClass), 5);
    unloadInputsWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w = showInputsWindow();
    QCOMPARE(w->Label19->text(), QStringLiteral("4325"));  // same day, same index
    QCOMPARE(int(InputsValues.VoltageClass), 0);
    QCOMPARE(w->texts(), designTexts());
}

void TestInputsWindow::render()
{
    suite::initProgram(QStringLiteral("Caldrimont"), QStringLiteral("Caldrimont"));  // the program's fonts
    inputs *w = showInputsWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const QPixmap pm = w->grab();
    QVERIFY(!pm.isNull());
    const QString dir = qEnvironmentVariable("SUITE_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        pm.save(QDir(dir).filePath(QStringLiteral("inputs.png")));
        w->Intersect_Click();
        w->grab().save(QDir(dir).filePath(QStringLiteral("inputs-explanation.png")));
    }
}

QTEST_MAIN(TestInputsWindow)
#include "tst_inputs_window.moc"

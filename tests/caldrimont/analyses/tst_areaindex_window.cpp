/*
 * Drives the area constant window and checks what each action leaves behind. A test shows the
 * window, fills boxes and clicks buttons or calls the click handlers directly, then compares
 * labels, the messages caught by ScriptedResponder, the shared CommonTables and, for conversions,
 * the boxes of the inputs window. The expected figures grow out of the opening values: k 2030,
 * area index base 2000, and 49.55 rupees to 1.00 of the other currency. CommonTables is shared
 * state that Convert changes and SetToRs puts back, so init builds a fresh case before each test
 * and cleanup takes it down.
 */
#include "caldrimont/analyses/windows/areaindexwindow.h"
#include "caldrimont/analyses/windows/inputswindow.h"
#include "caldrimont/state/linestate.h"
#include "shared/core/textfile.h"
#include "shared/ui/application.h"
#include "shared/ui/prompt.h"
#include "tests/caldrimont/analyses/economicwindows.h"
#include "tests/support/caldrimontcase.h"
#include "tests/support/testfolder.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace caldrimont;
using suite::prompt::Icon;
using suite::prompt::ScriptedResponder;

namespace {
// The rupee costs in CommonTables before any conversion. Tests compare the whole array, so one
// changed entry fails them; entry 4, 316000, is the one followed through a conversion.
const std::array<double, 7> StartCosts{132000, 132000, 256000, 290000, 316000, 412000, 0};

// Qt carries out deleteLater only when control returns to an event loop, which does not happen in
// the middle of a test. Sending the deferred deletions by hand makes a closed window really go, so
// that areaConstantWindow() can be checked for null right after close().
void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
}  // namespace

// Qt Test runs the private slots in the order declared, with init and cleanup around each test and
// around each row of a data-driven one. A slot ending in _data only supplies the rows for the test
// of the same name.
class TestAreaIndexWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void loadState();
    void calculateK();
    void clearAllThenCalculateShowsNothing();
    void negativeAreaComesFirst();
    void findK();
    void refusedBox_data();
    void refusedBox();
    void method3();
    void convertRefusesAnUnusableRatio();
    void convertAndSetToRupees();
    void convertLoadsTheInputsWindowWhenNeeded();
    void currencyReachesTheInputBoxes_data();
    void currencyReachesTheInputBoxes();
    void convertStaysDisabledAcrossReload();
    void setToRupeesBeforeAnyConvert();
    void currencyNameTheFilesCannotCarry_data();
    void currencyNameTheFilesCannotCarry();
    void saveAndOpenRoundTrip();
    void openShortFileKeepsTheBoxes();
    void openCancelledIsQuiet();
    void homeHidesCloseUnloads();
    void render();

private:
    // Refers to the list inside m_windows, so it must be asked for again once m_windows has been
    // replaced, as currencyReachesTheInputBoxes does.
    const QStringList &m_calls() const { return m_windows->calls(); }

    // Members are destroyed in reverse order, so m_windows goes before m_case even without
    // cleanup.
    std::unique_ptr<suite::test::CaldrimontCase> m_case;
    std::unique_ptr<caldrimont::test::EconomicWindows> m_windows;
    // Borrowed from m_case, never deleted here.
    suite::test::ProgramFolderFixture *m_folder = nullptr;
};

// The case comes first, since the folder pointer is taken from it and the conversion flag is set
// once it stands.
void TestAreaIndexWindow::init()
{
    suite::test::CaldrimontCase::Options options;
    // A fixed clock makes the dates and times on the window predictable: 21/12/26 and 10:30:00 in
    // the status panels, and 21/12/26 in the Find K result.
    options.state.clock = QDateTime(QDate(2026, 12, 21), QTime(10, 30, 0));
    options.recordWindows = false;
    m_case = std::make_unique<suite::test::CaldrimontCase>(options);
    // Only the windows named here are really opened. A request for another one is noted as a call,
    // which is how homeHidesCloseUnloads sees "show Main".
    m_windows = std::make_unique<caldrimont::test::EconomicWindows>(
        QStringList{windowname::AreaConstantC, windowname::inputs});
    m_folder = &m_case->folder();
    // Some tests end with a conversion in force, such as convertLoadsTheInputsWindowWhenNeeded. A
    // flag left set would make Convert start out disabled in the next test.
    CommonTables.CurrencyConversionInForce = false;
}

void TestAreaIndexWindow::cleanup()
{
    // Reverse of the order in init; the folder pointer is cleared last because its target went
    // with the case.
    m_windows.reset();
    m_case.reset();
    m_folder = nullptr;
}

void TestAreaIndexWindow::loadState()
{
    AreaConstantC *w = showAreaConstantWindow();
    QCOMPARE(w->windowTitle(), QStringLiteral("Finding Area Constant "));
    QCOMPARE(w->Label3[7]->text(), QStringLiteral("Lady Bird"));
    QCOMPARE(w->Text2[0]->text(), QStringLiteral("30"));
    QCOMPARE(w->Text1[0]->text(), QStringLiteral("19800"));
    QCOMPARE(w->Text2[14]->text(), QStringLiteral("325"));
    QCOMPARE(w->Text1[14]->text(), QStringLiteral("201100"));
    QCOMPARE(w->Label6->text(), QStringLiteral("2030"));
    QCOMPARE(w->Text8->text(), QStringLiteral("2034"));
    // The opening text carries the base date and the unscaled k. Find K replaces both, with the
    // clock's date and the inflated value.
    QCOMPARE(w->Label13->text(), QStringLiteral("Value on 01/01/04    2030"));
    QCOMPARE(w->Label20->text(), QStringLiteral("k= Value (Your Country)"));
    QCOMPARE(w->statusText(), QStringLiteral("Cost per km DATA are that of India for the year 2004"));
    QCOMPARE(w->StatusPanels[1]->text(), QStringLiteral("Kavro for OHL"));
    QCOMPARE(w->StatusPanels[2]->text(), QStringLiteral("21/12/26"));
    QCOMPARE(w->StatusPanels[3]->text(), QStringLiteral("10:30:00"));
    QVERIFY(w->Convert->isEnabled());
    QVERIFY(w->SetToRs->isEnabled());
}

void TestAreaIndexWindow::calculateK()
{
    AreaConstantC *w = showAreaConstantWindow();
    // The label already shows 2030 on opening, so it is emptied first; otherwise the check would
    // pass even if Calculate did nothing.
    w->Label6->setText(QString());
    w->Calculate->click();
    QCOMPARE(w->Label6->text(), QStringLiteral("2030"));
    QCOMPARE(w->statusText(), QStringLiteral("Calculate area index based on given data"));
}

void TestAreaIndexWindow::clearAllThenCalculateShowsNothing()
{
    AreaConstantC *w = showAreaConstantWindow();
    // With no data left, Calculate neither complains nor writes a result: the 2030 from before
    // stays on the label.
    w->Setzero->click();
    QCOMPARE(w->statusText(), QStringLiteral("Clear all data cells"));
    ScriptedResponder responder;
    w->Calculate->click();
    QVERIFY(responder.records().isEmpty());
    QCOMPARE(w->Label6->text(), QStringLiteral("2030"));
}

void TestAreaIndexWindow::negativeAreaComesFirst()
{
    AreaConstantC *w = showAreaConstantWindow();
    // Two faults at once, to fix the order of checking. The area in the ninth row is reported
    // before the cost in the second row, so areas are checked before costs. Each run stops at its
    // first fault and empties only that box, which is why the second run gets as far as the cost.
    w->Text2[8]->setText(QStringLiteral("-5"));
    w->Text1[1]->setText(QStringLiteral("-1"));
    ScriptedResponder responder;
    w->Calculate_Click();
    QCOMPARE(responder.messages().size(), 1);
    QCOMPARE(responder.last().text, QStringLiteral("Cross sectional area of conductor can not be negative."));
    QCOMPARE(responder.last().icon, Icon::Critical);
    QCOMPARE(w->Text2[8]->text(), QString());
    QCOMPARE(w->Text1[1]->text(), QStringLiteral("-1"));
    w->Calculate_Click();
    QCOMPARE(responder.last().text, QStringLiteral("Conductor cost can not be negative."));
    QCOMPARE(w->Text1[1]->text(), QString());
}

void TestAreaIndexWindow::findK()
{
    AreaConstantC *w = showAreaConstantWindow();
    ScriptedResponder responder;
    w->FindK->click();
    // The inflation percentage is a simple sum, not compounded: 2030 with 14.9 per cent gives 2030
    // + 302.47 = 2332.47, shown as 2332. With 1 per cent it is 2050.3, shown as 2050.
    QCOMPARE(w->Label13->text(), QStringLiteral("Value on 21/12/26    2332"));
    QCOMPARE(w->statusText(), QStringLiteral("Find area index based on inflation of currency value"));
    w->Text4->setText(QStringLiteral("1"));
    w->FindK_Click();
    QCOMPARE(w->Label13->text(), QStringLiteral("Value on 21/12/26    2050"));
    // 30000 fits a signed 16-bit integer, but adding 50 per cent gives 45000, above the limit of
    // 32767. It is the result that overflows, and the label must keep the 2050 of the previous
    // run.
    w->Text3->setText(QStringLiteral("30000"));
    w->Text4->setText(QStringLiteral("50"));
    const int before = int(responder.messages().size());
    w->FindK_Click();  // beyond 16 bits: a message, the program runs on
    QCOMPARE(int(responder.messages().size()), before + 1);
    QCOMPARE(w->Label13->text(), QStringLiteral("Value on 21/12/26    2050"));
}

void TestAreaIndexWindow::method3()
{
    AreaConstantC *w = showAreaConstantWindow();
    // The result follows the typing, with no button pressed, and text that is not a number counts
    // as 0. The detour also matters for the next step: 138 is the opening value, and setText emits
    // textChanged only when the text differs.
    w->Text7->setText(QStringLiteral("abc"));
    QCOMPARE(w->Text8->text(), QStringLiteral("0"));
    w->Text7->setText(QStringLiteral("138"));
    QCOMPARE(w->Text8->text(), QStringLiteral("2034"));
}

// A box of the window by its name.
static QLineEdit *boxNamed(AreaConstantC *w, const QString &name)
{
    // An unknown name yields a null pointer, which the test would then dereference, so a new row
    // may only name a box listed here.
    const QHash<QString, QLineEdit *> boxes{{QStringLiteral("Text3"), w->Text3}, {QStringLiteral("Text4"), w->Text4},
                                            {QStringLiteral("Text5"), w->Text5}, {QStringLiteral("Text6"), w->Text6}};
    return boxes.value(name);
}

// A box Find K or Convert refuses: its message, the box back at its opening
// value, and nothing worked out or converted.
void TestAreaIndexWindow::refusedBox_data()
{
    QTest::addColumn<bool>("convert");  // Convert, else Find K
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("left");
    // 0.5 is positive yet below the limit; findK shows that 1 itself is accepted. The last column
    // is the opening value the box must return to.
    QTest::newRow("find k, inflation 0.5")
        << false << "Text4" << "0.5" << "Sum of Percentage inflation should be a positive value greater than 1." << "14.9";
    QTest::newRow("find k, area constant not a number")
        << false << "Text3" << "x" << "Conductor Area constant must be a positive value." << "2030";
    QTest::newRow("convert, rupee value 0") << true << "Text5" << "0" << "Rupee value must be a positive number."
                                            << "49.55";
    QTest::newRow("convert, rupee equivalent -1")
        << true << "Text6" << "-1" << "Rupee Equivalent must be a positive number." << "1.00";
}

void TestAreaIndexWindow::refusedBox()
{
    QFETCH(bool, convert);
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, message);
    QFETCH(QString, left);
    AreaConstantC *w = showAreaConstantWindow();
    QLineEdit *edit = boxNamed(w, box);
    ScriptedResponder responder;
    // A successful Find K first puts a result of its own on the label, so the later comparison
    // shows that a refused run leaves the last good result alone. The responder still counts one
    // message, so this first run must be silent.
    if (!convert)
        w->FindK->click();
    const QString shown = w->Label13->text();
    edit->setText(text);
    if (convert)
        w->Convert->click();
    else
        w->FindK_Click();
    QCOMPARE(responder.messages().size(), 1);
    QCOMPARE(responder.last().text, message);
    QCOMPARE(responder.last().icon, Icon::Critical);
    QCOMPARE(edit->text(), left);
    QCOMPARE(w->Label13->text(), shown);
    // A refusal must come before anything is written: base, costs, currency name and flag are all
    // as at the start.
    QCOMPARE(CommonTables.AreaIndexBase, 2000.0);
    QCOMPARE(CommonTables.VoltageClassCost, StartCosts);
    QCOMPARE(CommonTables.CurrencyName, QStringLiteral("Rupees"));
    QVERIFY(!CommonTables.CurrencyConversionInForce);
}

void TestAreaIndexWindow::convertRefusesAnUnusableRatio()
{
    // Loaded before the attempt so that its box can be shown to be untouched afterwards.
    inputs *in = loadInputsWindow();
    AreaConstantC *w = showAreaConstantWindow();
    // Each value is positive and passes the checks of refusedBox, but the ratio is the second
    // divided by the first, 1E+600, far beyond what a double can hold. Convert has to check the
    // ratio itself before scaling anything with it.
    w->Text5->setText(QStringLiteral("1E-300"));
    w->Text6->setText(QStringLiteral("1E+300"));
    ScriptedResponder responder;
    w->Convert->click();
    QCOMPARE(responder.messages().size(), 1);
    QCOMPARE(responder.last().icon, Icon::Critical);
    QVERIFY(responder.last().text.startsWith(QStringLiteral("These two values give a conversion ratio")));
    QCOMPARE(CommonTables.AreaIndexBase, 2000.0);
    QCOMPARE(CommonTables.VoltageClassCost, StartCosts);
    QCOMPARE(CommonTables.CurrencyName, QStringLiteral("Rupees"));
    QCOMPARE(w->Label20->text(), QStringLiteral("k= Value (Your Country)"));
    QCOMPARE(in->Text11->text(), QStringLiteral("3.05"));
    QVERIFY(w->Convert->isEnabled());

    // Method 3 with a price beyond any k keeps the program running.
    w->Text7->setText(QStringLiteral("1E+308"));
    QCOMPARE(w->Text8->text(), QString());
}

void TestAreaIndexWindow::convertAndSetToRupees()
{
    inputs *in = loadInputsWindow();
    AreaConstantC *w = showAreaConstantWindow();
    ScriptedResponder responder;
    w->Convert->click();
    // The k converted is the 2030 on the window, not the base of 2000: 2030 / 49.55 = 40.97. The
    // new base is that figure to one decimal, 41.0.
    QCOMPARE(w->Label20->text(), QStringLiteral("k=40.97 (Your Country)"));
    QCOMPARE(CommonTables.AreaIndexBase, 41.0);
    QCOMPARE(CommonTables.CurrencyName, QStringLiteral("Dollar"));
    // 316000 / 49.55 = 6377.397, stored rounded as 6377.4. The rounding loses information, which
    // matters on the way back.
    QCOMPARE(CommonTables.VoltageClassCost[4], 6377.4);
    QCOMPARE(in->Label19->text(), QStringLiteral("41"));
    QCOMPARE(in->Text3->text(), QStringLiteral("41"));
    QCOMPARE(in->Label20->text(), QStringLiteral("Dollar"));
    // The money boxes are scaled by the same ratio and shown with two decimals: 3.05 / 49.55 =
    // 0.06 and 200 / 49.55 = 4.04.
    QCOMPARE(in->Text11->text(), QStringLiteral("0.06"));
    QCOMPARE(in->Text13->text(), QStringLiteral("4.04"));
    QCOMPARE(responder.last().text,
             QStringLiteral("Now, this program will use this changed currency Dollar\r\n"
                            "instead of the default currency Rs. (Indian Rupees),\r\n"
                            "as per your given conversion ratio."));
    QCOMPARE(responder.last().icon, Icon::Information);
    QVERIFY(!w->Convert->isEnabled());
    QVERIFY(w->SetToRs->isEnabled());

    // Going back has to restore the saved rupee figures, not multiply: 6377.4 x 49.55 is about
    // 316000.2, and 41.0 x 49.55 is 2031.55 instead of 2000. The two buttons swap their enabled
    // states, while the currency name typed in Text9 stays.
    w->SetToRs->click();
    QCOMPARE(CommonTables.AreaIndexBase, 2000.0);
    QCOMPARE(CommonTables.VoltageClassCost, StartCosts);
    QCOMPARE(CommonTables.CurrencyName, QStringLiteral("Rupees"));
    QCOMPARE(in->Label19->text(), QStringLiteral("2000"));
    QCOMPARE(in->Label20->text(), QStringLiteral("Rupees"));
    QCOMPARE(in->Text11->text(), QStringLiteral("3.05"));
    QCOMPARE(in->Text13->text(), QStringLiteral("200"));
    QCOMPARE(w->Label20->text(), QStringLiteral("k= Value (Your Country)"));
    QCOMPARE(responder.last().text,
             QStringLiteral("Now, this program will use the default currency Rs. (Indian Rupees)"));
    QVERIFY(w->Convert->isEnabled());
    QVERIFY(!w->SetToRs->isEnabled());
    QCOMPARE(w->Text9->text(), QStringLiteral("Dollar"));
}

void TestAreaIndexWindow::convertLoadsTheInputsWindowWhenNeeded()
{
    // Guards the premise: nothing has loaded the inputs window yet. Convert must load it to
    // rescale its boxes, but without showing it to the user.
    QVERIFY(!inputsWindow());
    AreaConstantC *w = showAreaConstantWindow();
    ScriptedResponder responder;
    w->Convert_Click();
    inputs *in = inputsWindow();
    QVERIFY(in);
    QVERIFY(in->isHidden());
    QCOMPARE(in->Text3->text(), QStringLiteral("41"));
    QCOMPARE(in->Text11->text(), QStringLiteral("0.06"));
}

// The input window is told of the currency its boxes are now in, with the
// ratio, and on the way back to rupees of the currency alone; carried out,
// its boxes show it.
void TestAreaIndexWindow::currencyReachesTheInputBoxes_data()
{
    QTest::addColumn<bool>("recorded");
    QTest::newRow("recorded") << true;
    QTest::newRow("carried out") << false;
}

void TestAreaIndexWindow::currencyReachesTheInputBoxes()
{
    QFETCH(bool, recorded);
    if (recorded) {
        // The input window not registered: its requests are recorded.
        m_windows.reset();
        // The old object is reset before this one is built. A plain assignment would construct the
        // new one while the old still existed and destroy the old one last.
        m_windows = std::make_unique<caldrimont::test::EconomicWindows>(QStringList{windowname::AreaConstantC});
    }
    AreaConstantC *w = showAreaConstantWindow();
    w->Text5->setText(QStringLiteral("50"));
    w->Text9->setText(QStringLiteral("Euro"));
    ScriptedResponder responder;
    w->Convert_Click();
    // 2030 / 50 = 40.6. Here the ratio is 1.00 / 50 = 0.02, the figure passed on to the inputs
    // window.
    QCOMPARE(CommonTables.AreaIndexBase, 40.6);
    if (recorded) {
        QCOMPARE(m_calls(), QStringList{"update inputs currency=Euro ratio=0.02"});
    } else {
        inputs *in = inputsWindow();
        QVERIFY(in && in->isHidden());
        QCOMPARE(in->Label19->text(), QStringLiteral("40.6"));
        QCOMPARE(in->Text3->text(), QStringLiteral("40.6"));
        QCOMPARE(in->Label20->text(), QStringLiteral("Euro"));
        QCOMPARE(in->Text11->text(), QStringLiteral("0.06"));
        QCOMPARE(in->Text13->text(), QStringLiteral("4.00"));
    }
    w->SetToRs_Click();
    if (recorded) {
        QCOMPARE(m_calls(), (QStringList{"update inputs currency=Euro ratio=0.02", "update inputs currency=Rupees"}));
        QVERIFY(!inputsWindow());
    } else {
        inputs *in = inputsWindow();
        QCOMPARE(in->Label19->text(), QStringLiteral("2000"));
        QCOMPARE(in->Text3->text(), QStringLiteral("2000"));
        QCOMPARE(in->Label20->text(), QStringLiteral("Rupees"));
        QCOMPARE(in->Text11->text(), QStringLiteral("3.05"));
        QCOMPARE(in->Text13->text(), QStringLiteral("200"));
    }
}

void TestAreaIndexWindow::convertStaysDisabledAcrossReload()
{
    AreaConstantC *w = showAreaConstantWindow();
    ScriptedResponder responder;
    w->Convert_Click();
    // A copy, not a reference, so it keeps the converted costs whatever the second call does to
    // the table.
    const auto converted = CommonTables.VoltageClassCost;
    w->close();
    flushDeletes();
    QVERIFY(!areaConstantWindow());
    w = showAreaConstantWindow();
    QVERIFY(!w->Convert->isEnabled());
    // Called directly because click() does nothing on a disabled button. A second scaling would
    // turn 6377.4 into about 128.7, and the 0.06 in the inputs window into 0.00.
    w->Convert_Click();  // even when called: the money base is not scaled twice
    QCOMPARE(CommonTables.VoltageClassCost, converted);
    QCOMPARE(loadInputsWindow()->Text11->text(), QStringLiteral("0.06"));
    // The window that converted is gone, yet its successor can still go back exactly. The rupee
    // figures must therefore be kept somewhere that outlives the window.
    w->SetToRs_Click();
    QCOMPARE(CommonTables.VoltageClassCost, StartCosts);
    QCOMPARE(CommonTables.AreaIndexBase, 2000.0);
}

void TestAreaIndexWindow::setToRupeesBeforeAnyConvert()
{
    AreaConstantC *w = showAreaConstantWindow();
    ScriptedResponder responder;
    // No conversion has saved any figures yet, so going back must leave the tables as they are and
    // not fill them with blanks or zeros. It must not spoil what a later conversion saves either.
    w->SetToRs_Click();
    QCOMPARE(CommonTables.AreaIndexBase, 2000.0);
    QCOMPARE(CommonTables.VoltageClassCost, StartCosts);
    QCOMPARE(CommonTables.CurrencyName, QStringLiteral("Rupees"));
    // A conversion afterwards still works and returns exactly.
    w->Convert_Click();
    w->SetToRs_Click();
    QCOMPARE(CommonTables.VoltageClassCost, StartCosts);
}

void TestAreaIndexWindow::currencyNameTheFilesCannotCarry_data()
{
    QTest::addColumn<QString>("name");
    // Each name is unwritable in its own way: a leading quote mark, a character outside Latin-1,
    // and a break that would split a line of text in two.
    QTest::newRow("quote first") << QStringLiteral("\"Dollar");
    QTest::newRow("rupee sign") << QString::fromUtf8("\u20B9");
    QTest::newRow("line break") << QStringLiteral("US\nDollar");
}

void TestAreaIndexWindow::currencyNameTheFilesCannotCarry()
{
    QFETCH(QString, name);
    AreaConstantC *w = showAreaConstantWindow();
    ScriptedResponder responder;
    w->Text9->setText(name);
    w->Convert_Click();
    // The list must hold this one message and nothing else, so the notice of a successful
    // conversion may not follow it.
    QCOMPARE(responder.messageTexts(), QStringList{QString::fromLatin1(suite::UnwritableNameMessage)});
    QCOMPARE(responder.last().icon, Icon::Critical);
    QCOMPARE(CommonTables.CurrencyName, QStringLiteral("Rupees"));
    QCOMPARE(CommonTables.VoltageClassCost, StartCosts);
    QVERIFY(w->Convert->isEnabled());
}

void TestAreaIndexWindow::saveAndOpenRoundTrip()
{
    AreaConstantC *w = showAreaConstantWindow();
    w->Text1[2]->setText(QStringLiteral("28650.5"));
    ScriptedResponder responder;
    // Given without an extension; the file read back below is set2004.txt, so saving adds it.
    responder.fileName(m_folder->file(QStringLiteral("Results/set2004")));
    w->SaveData->click();
    QCOMPARE(responder.records().size(), 1);
    QCOMPARE(responder.last().kind, suite::prompt::Record::SaveFile);
    QCOMPARE(responder.last().text, QStringLiteral("Document Files (*.txt)|*.txt|All Files (*.*)|*.*"));
    QCOMPARE(QDir(responder.last().folder).canonicalPath(),
             QDir(m_folder->file(QStringLiteral("Results"))).canonicalPath());
    QCOMPARE(w->statusText(), QStringLiteral("Save the DATA SET of conductors size and cost/km"));
    const QByteArray saved = m_folder->read(QStringLiteral("Results/set2004.txt"));
    // Each row has the cost first, padded to 14 columns, then the area, and ends in CR LF. The
    // edited 28650.5 keeps its decimal.
    QVERIFY(saved.startsWith("19800         30\r\n26900         40\r\n28650.5       48\r\n"));

    // Emptying the boxes first ensures that the values checked next come from the file.
    w->Setzero_Click();
    responder.fileName(m_folder->file(QStringLiteral("Results/set2004.txt")));
    w->OpenOld->click();
    QCOMPARE(responder.last().kind, suite::prompt::Record::OpenFile);
    QCOMPARE(responder.last().text, QStringLiteral("Kavro Files(*.txt)|*.txt"));
    QCOMPARE(w->Text1[2]->text(), QStringLiteral("28650.5"));
    QCOMPARE(w->Text2[2]->text(), QStringLiteral("48"));
    QCOMPARE(w->Text1[14]->text(), QStringLiteral("201100"));
    QCOMPARE(w->Text2[14]->text(), QStringLiteral("325"));
    QCOMPARE(w->statusText(), QStringLiteral("Open an old DATA SET for finding area index"));
    // The last file is offered again.
    responder.cancelFile();
    w->OpenOld_Click();
    QCOMPARE(responder.last().defaultText, m_folder->file(QStringLiteral("Results/set2004.txt")));
}

void TestAreaIndexWindow::openShortFileKeepsTheBoxes()
{
    // The first row is complete and the second lacks its area. Box 0 still holds the typed 1 and
    // not 19800, so the file must be read in full before any box is filled.
    m_folder->write(QStringLiteral("Results/short.txt"), "19800         30\r\n26900\r\n");
    AreaConstantC *w = showAreaConstantWindow();
    w->Text1[0]->setText(QStringLiteral("1"));
    ScriptedResponder responder;
    responder.fileName(m_folder->file(QStringLiteral("Results/short.txt")));
    w->OpenOld_Click();
    QCOMPARE(responder.messages().size(), 1);
    QCOMPARE(responder.last().text, QStringLiteral("The data file does not have sufficient data"));
    QCOMPARE(responder.last().icon, Icon::Warning);
    QCOMPARE(w->Text1[0]->text(), QStringLiteral("1"));

    // Words in place of numbers take a different path from missing ones: an error number is
    // reported, again with the boxes untouched.
    m_folder->write(QStringLiteral("Results/words.txt"), "cost area\r\n");
    responder.fileName(m_folder->file(QStringLiteral("Results/words.txt")));
    w->OpenOld_Click();
    QCOMPARE(responder.last().text, QStringLiteral("Error while loading file.\r\nError no. 13"));
    QCOMPARE(w->Text1[0]->text(), QStringLiteral("1"));
}

void TestAreaIndexWindow::openCancelledIsQuiet()
{
    AreaConstantC *w = showAreaConstantWindow();
    ScriptedResponder responder;
    // Each file dialog needs its own scripted answer, so the cancel is given again before saving.
    // A cancelled save must leave no file behind.
    responder.cancelFile();
    w->OpenOld_Click();
    QCOMPARE(responder.messages().size(), 0);
    QCOMPARE(w->Text1[0]->text(), QStringLiteral("19800"));
    responder.cancelFile();
    w->SaveData_Click();
    QVERIFY(QDir(m_folder->file(QStringLiteral("Results"))).entryList(QDir::Files).isEmpty());
}

void TestAreaIndexWindow::homeHidesCloseUnloads()
{
    AreaConstantC *w = showAreaConstantWindow();
    w->Text7->setText(QStringLiteral("200"));
    // Home only hides the window: showing it again returns the same object with the typed 200
    // still in place. Closing destroys it, so w must not be used after flushDeletes, and the next
    // window opens with 138 again.
    w->Home->trigger();
    QCOMPARE(m_calls(), QStringList{"show Main"});
    QVERIFY(w->isHidden());
    QCOMPARE(showAreaConstantWindow(), w);
    QCOMPARE(w->Text7->text(), QStringLiteral("200"));
    w->close();
    flushDeletes();
    QVERIFY(!areaConstantWindow());
    QCOMPARE(m_calls().size(), 2);
    QCOMPARE(showAreaConstantWindow()->Text7->text(), QStringLiteral("138"));
}

void TestAreaIndexWindow::render()
{
    suite::initProgram(QStringLiteral("Caldrimont"), QStringLiteral("Caldrimont"));  // the program's fonts
    AreaConstantC *w = showAreaConstantWindow();
    // Waits until the window is really on screen before it is grabbed.
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const QPixmap pm = w->grab();
    QVERIFY(suite::test::painted(pm));
    const QString dir = qEnvironmentVariable("SUITE_SCREENSHOT_DIR");
    // Without this variable the test only checks that something was painted; pictures are written
    // on request.
    if (!dir.isEmpty()) {
        pm.save(QDir(dir).filePath(QStringLiteral("areaconstant.png")));
        ScriptedResponder responder;
        // A ratio of 1000 / 2.5 = 400 makes the amounts grow instead of shrink, 200 becoming
        // 80000, so the pictures show long figures and a long currency name.
        w->Text6->setText(QStringLiteral("1000.00"));
        w->Text9->setText(QStringLiteral("Kuwaiti Dinar"));
        w->Text5->setText(QStringLiteral("2.5"));
        w->Convert_Click();
        w->grab().save(QDir(dir).filePath(QStringLiteral("areaconstant-converted.png")));
        inputs *in = loadInputsWindow();
        in->show();
        in->grab().save(QDir(dir).filePath(QStringLiteral("inputs-converted.png")));
    }
}

// The tests use widgets, so this main creates a full QApplication. The moc file is included below
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestAreaIndexWindow)
#include "tst_areaindex_window.moc"

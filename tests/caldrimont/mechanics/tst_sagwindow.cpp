// The sag-tension window: what it adds to the calculation (order of checks
// and resets, enabling, the panel, the worked calculation on screen and on
// disk, the saved report and the grid menu).

#include "caldrimont/mechanics/windows/sagwindow.h"
#include "caldrimont/mechanics/sagworking.h"
#include "caldrimont/state/linestate.h"
#include "caldrimont/registry/program.h"
#include "shared/core/dates.h"
#include "shared/core/numtext.h"
#include "shared/core/programfolder.h"
#include "shared/core/textfile.h"
#include "shared/grid/flexgrid.h"
#include "shared/grid/gridmenu.h"
#include "shared/core/gridtext.h"
#include "shared/ui/application.h"
#include "shared/ui/prompt.h"
#include "tests/support/caldrimontcase.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

using namespace caldrimont;
using suite::prompt::ScriptedResponder;
using suite::test::CaldrimontCase;

namespace {

// The moment the results' footers and the worked calculation carry.
CaldrimontCase::Options caseOptions(bool recordWindows = true)
{
    CaldrimontCase::Options o;
    // The clock is fixed so that expected texts can hold a date and time: executeTestData looks
    // for "21/12/26 at 10:30:00" in the grid footer, and workedCalculation compares a whole file
    // byte for byte with a stored one. Changing this moment means changing those expectations too.
    o.state.clock = QDateTime(QDate(2026, 12, 21), QTime(10, 30, 0));
    // With true, requests to show other windows end up in windowRecords(), which
    // otherWindowsAskedOfTheRegistry reads. homeGoesBackAndUnloads passes false because it needs
    // them really carried out.
    o.recordWindows = recordWindows;
    return o;
}

}  // namespace

// Drives the real window through its click handlers and boxes, then reads back boxes, grids,
// scripted prompts and written files. Qt Test calls init and cleanup around every test function
// and every data row, so a seven-row test gets seven fresh cases. Results still have to be
// produced inside the test that reads them, usually through executedTestData. The window works on
// shared state such as LineCase and CondTable, which is why a case is set up before the window and
// outlives it.
class TestSagWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<CaldrimontCase> m_case;
    // Borrowed from m_case, like m_prompts: both point into the case and are valid only as long as
    // it lives, so startCase sets them again after replacing it.
    suite::test::ProgramFolderFixture *m_folder = nullptr;
    ScriptedResponder *m_prompts = nullptr;
    std::unique_ptr<Sag> m_sag;

    // Replaces the whole environment. The window goes first because it was opened within the old
    // case, and the old case is destroyed before make_unique runs; assigning directly would build
    // the new case while the old one still existed. Besides init, homeGoesBackAndUnloads calls
    // this in mid-test to change the recording option.
    void startCase(bool recordWindows)
    {
        m_sag.reset();
        m_case.reset();
        m_case = std::make_unique<CaldrimontCase>(caseOptions(recordWindows));
        m_folder = &m_case->folder();
        m_prompts = &m_case->responder();
    }

    // Form_Load is called by hand because constructing the window does not fill in its opening
    // values for the tests. The window is not shown here, so a test that checks isVisible() on a
    // child widget has to call show() first. The reference stays valid until m_sag is reset or
    // openSag runs again.
    Sag &openSag()
    {
        m_sag = std::make_unique<Sag>();
        m_sag->Form_Load();
        return *m_sag;
    }
    // The common starting point for tests that need results: test data loaded, then calculated,
    // with the grid filled and CalDetails enabled. executeTestData proves that this path raises no
    // prompt, so later tests can count messages from zero.
    Sag &executedTestData()
    {
        Sag &w = openSag();
        w.TestValues_Click();
        w.Execute_Click();
        return w;
    }
    void saveImage(QWidget *w, const QString &name) { suite::test::saveScreenshot(w->grab(), name); }

private slots:
    // Runs once, before the first window is built, so that the screenshots and the frame geometry
    // test are laid out with the substituted fonts.
    void initTestCase() { suite::installFontSubstitutions(); }
    void init() { startCase(true); }
    void cleanup()
    {
        // The window is destroyed while its case still exists, and the two borrowed pointers are
        // cleared before the object they point into goes.
        m_sag.reset();
        m_prompts = nullptr;
        m_folder = nullptr;
        m_case.reset();
    }

    void opening()
    {
        Sag &w = openSag();
        QCOMPARE(w.windowTitle(), QStringLiteral("Sag and Tension Calculations of Overhead Lines"));
        QCOMPARE(w.Text2->text(), QStringLiteral("12"));
        QCOMPARE(w.Text6->text(), QStringLiteral("194.04"));
        QCOMPARE(w.Text16->text(), QStringLiteral("18.13"));
        QCOMPARE(w.Text17->text(), QStringLiteral("726"));
        QCOMPARE(w.Text18->text(), QStringLiteral("6720"));
        QVERIFY(!w.Text6->isEnabled());
        QVERIFY(w.Check2->isChecked() && !w.Check1->isChecked());
        QVERIFY(w.Option3[1]->isChecked());
        QVERIFY(!w.CalDetails->isEnabled());
        QVERIFY(!w.CloseEquation->isVisible());
        // The ice box opens at 12.7 although the minimum temperature opens at 5 °C. The rule that
        // clears the ice acts on an edit, not on loading, as minimumTemperatureRule shows next.
        QCOMPARE(w.Text1[15]->text(), QStringLiteral("12.7"));
        QCOMPARE(w.MSFlexGrid1->textMatrix(0, 0), QString());
        // The stored index is one less than the code in the box: 12 on screen, 11.0 here.
        QCOMPARE(LineCase.CondIndex, 11.0);
        QVERIFY(m_prompts->records().isEmpty());
        w.show();
        saveImage(&w, QStringLiteral("sag_opening.png"));
    }

    // Pins an order of writes. With the minimum at 5 °C an edit of any box sets the ice to 0, so
    // the test data must write -18 into Text1[2] before 12.7 into Text1[15]; the other way round,
    // a later write would wipe the ice again.
    void minimumTemperatureRule()
    {
        Sag &w = openSag();
        w.Text1[16]->setText(QStringLiteral("700"));  // any box: the minimum of 5 °C clears the ice
        QCOMPARE(w.Text1[15]->text(), QStringLiteral("0"));
        w.TestValues_Click();  // -18 °C arrives before the ice thickness
        QCOMPARE(w.Text1[15]->text(), QStringLiteral("12.7"));
    }

    void codeWhileTyping_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("name");
        QTest::newRow("21") << "21" << true << "PANTHER";
        QTest::newRow("0") << "0" << true << "PANTHER";
        // A fraction is accepted and rounded. 2.5 and 3.5 must both reach WEASEL, which rules out
        // simple schemes: truncating would give codes 2 and 3, rounding halves up would give 3 and
        // 4.
        QTest::newRow("2.5") << "2.5" << false << "WEASEL";
        QTest::newRow("3.5") << "3.5" << false << "WEASEL";
        // The range is tested on the number as typed, before rounding: 20.4 would round to a valid
        // 20 but is above the limit of 20, so it is refused.
        QTest::newRow("20.4") << "20.4" << true << "PANTHER";
    }
    void codeWhileTyping()
    {
        QFETCH(QString, code);
        QFETCH(bool, refused);
        QFETCH(QString, name);
        Sag &w = openSag();
        w.Text2->setText(code);
        // setText alone triggers the check, with no Execute. One message is expected and not two,
        // although the handler puts 14 into the same box and so changes it again: 14 is in range
        // and must pass silently.
        QCOMPARE(m_prompts->messageTexts().size(), refused ? 1 : 0);
        if (refused) {
            QCOMPARE(m_prompts->messageTexts().first(),
                     QStringLiteral("Conductor code from the list below be given\r\nfor the OHL conductor between 1 & 20 only."));
            QCOMPARE(w.Text2->text(), QStringLiteral("14"));
        }
        // The slot is looked up from the stored index, so this ties together three things that
        // must agree after typing: LineCase, the conductor table and the strength shown in Text18.
        const int slot = sag::conductorSlot(LineCase.CondIndex);
        QCOMPARE(CondTable.CondName[slot], name);
        QCOMPARE(w.Text18->text(), suite::plainNumber(CondTable.UTS[slot]));
    }

    void editValues()
    {
        Sag &w = openSag();
        w.EditCondVal_Click();
        QVERIFY(w.Text6->isEnabled());
        QCOMPARE(w.EditCondVal->text(), QStringLiteral("Lock values"));
        QCOMPARE(m_prompts->last().icon, suite::prompt::Icon::Critical);
        QVERIFY(m_prompts->last().text.startsWith(QStringLiteral("\t            W  A  R  N  I  N  G\r\n\r\nIT IS")));
        w.Text2->setText(QStringLiteral("13"));  // a code change locks, the caption stays
        QVERIFY(!w.Text6->isEnabled());
        QCOMPARE(w.EditCondVal->text(), QStringLiteral("Lock values"));
        // The code change locked the boxes without touching the toggle, so this click is still the
        // second half of the first one: it returns the caption to "Edit values" and the toggle to
        // 0. Unlocking again would take a further click.
        w.EditCondVal_Click();
        QCOMPARE(w.EditCondVal->text(), QStringLiteral("Edit values"));
        QCOMPARE(w.editToggle(), 0);
    }

    void executeTestData()
    {
        Sag &w = executedTestData();
        QVERIFY(m_prompts->records().isEmpty());
        QVERIFY(w.CalDetails->isEnabled());
        suite::FlexGrid *g = w.MSFlexGrid1;
        // textMatrix takes row, then column, both from 0. The row and column numbers here and in
        // the tests below depend on the grid's fixed layout, so an inserted row shifts many
        // expectations at once.
        QCOMPARE(g->textMatrix(0, 1), QStringLiteral("Description of OHL"));
        QCOMPARE(g->textMatrix(2, 6), QStringLiteral("5092"));
        QCOMPARE(g->textMatrix(8, 7), QStringLiteral("25.0**"));
        QCOMPARE(g->cellForeColor(2, 11), QColor(255, 0, 0));
        QCOMPARE(g->cellForeColor(8, 11), QColor(0, 128, 0));
        QCOMPARE(g->textMatrix(27, 4), QStringLiteral("...Generated by Kavro 7.07 on 21/12/26 at 10:30:00"));
        QCOMPARE(g->textMatrix(9, 0), QString());
        w.show();
        saveImage(&w, QStringLiteral("sag_testdata.png"));
        // One button both shows and hides the load factors: the first click fills MSFlexGrid2 and
        // shows it, the second hides it and sets the caption back to "Show LFs". The window was
        // shown above, so isVisible() reflects the toggle itself.
        w.DisplayCondLFs_Click();
        QCOMPARE(w.MSFlexGrid2->textMatrix(1, 1), QStringLiteral("2.960"));
        QCOMPARE(w.MSFlexGrid2->textMatrix(0, 1), QString::fromUtf8("-18°C"));
        saveImage(&w, QStringLiteral("sag_loadfactors.png"));
        w.DisplayCondLFs_Click();
        QVERIFY(!w.MSFlexGrid2->isVisible());
        QCOMPARE(w.DisplayCondLFs->text(), QStringLiteral("Show LFs"));
    }

    void executeRefusalResetsTheBox()
    {
        Sag &w = openSag();
        w.TestValues_Click();
        w.Text6->setText(QString());
        w.Execute_Click();
        QCOMPARE(m_prompts->messageTexts().size(), 1);
        QCOMPARE(m_prompts->messageTexts().first(),
                 QStringLiteral("Value of overall cross sectional area should lie between \r\n21.0 and 601.0."));
        QCOMPARE(m_prompts->last().icon, suite::prompt::Icon::None);
        // The box gets back the area of the conductor in use, 260.82 from the test data, and not
        // the 194.04 the window opened with.
        QCOMPARE(w.Text6->text(), QStringLiteral("260.82"));
        QVERIFY(!w.CalDetails->isEnabled());
        // Both tick boxes cleared: the one message with an icon.
        w.Check2->setChecked(false);
        // The area box was already put right by the refusal, so this Execute gets past the area
        // check and reaches the one for the tick boxes.
        w.Execute_Click();
        QCOMPARE(m_prompts->last().text, QStringLiteral("Check either of the starting point %UTS Load"));
        QCOMPARE(m_prompts->last().icon, suite::prompt::Icon::Warning);
    }

    // The α fault: Execute, empty the α box, Execute again: the same results.
    void alphaBoxEmptiedAfterExecute()
    {
        Sag &w = executedTestData();
        const QString tension = w.MSFlexGrid1->textMatrix(10, 6);
        w.Text1[3]->setText(QString());
        w.Execute_Click();
        QVERIFY(m_prompts->records().isEmpty());
        QCOMPARE(w.MSFlexGrid1->textMatrix(10, 6), tension);
        // The coefficient is shown here scaled by a million: 17.73 is the 1.773E-05 that saveAs
        // finds in the report. It proves that the stored value was used and not a zero from the
        // empty box.
        QCOMPARE(w.MSFlexGrid1->textMatrix(26, 10), QStringLiteral("17.73"));
    }

    // A box that is not numeric keeps the value stored before it; Execute
    // puts that value back into the box, so the screen shows what was used.
    void nonNumericBoxShowsTheValueUsed_data()
    {
        QTest::addColumn<bool>("executedBefore");
        QTest::addColumn<int>("index");  // Text1(index)
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("minimum temperature, letters") << true << 2 << "abc" << "-18";
        QTest::newRow("minimum temperature, empty") << true << 2 << "" << "-18";
        QTest::newRow("wind pressure, letters") << true << 11 << "x" << "40";
        QTest::newRow("wind pressure, blanks") << true << 11 << "   " << "40";
        QTest::newRow("ice thickness, letters") << true << 15 << "thick" << "12.7";
        QTest::newRow("ice thickness, empty") << true << 15 << "" << "12.7";
        // Before any Execute the stored wind pressure is the opening 0.
        QTest::newRow("wind pressure, first Execute") << false << 11 << "x" << "0";
    }
    void nonNumericBoxShowsTheValueUsed()
    {
        QFETCH(bool, executedBefore);
        QFETCH(int, index);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        Sag &w = executedBefore ? executedTestData() : openSag();
        const QString tension = w.MSFlexGrid1->textMatrix(2, 6);
        w.Text1[index]->setText(text);
        // Read after the edit and not before it, because changing a box can itself clear the ice
        // through the minimum-temperature rule. What is tested is that Execute's own writing back
        // of a value does not set off that rule a second time.
        const QString ice = w.Text1[15]->text();
        w.Execute_Click();
        QVERIFY(m_prompts->records().isEmpty());
        QVERIFY(w.CalDetails->isEnabled());
        QCOMPARE(w.Text1[index]->text(), shown);
        if (index != 15)  // the ice box is not changed by putting a value back
            QCOMPARE(w.Text1[15]->text(), ice);
        // Without an earlier Execute there are no results to compare with, so the tension read
        // above counts only for rows that had calculated before.
        if (executedBefore)
            QCOMPARE(w.MSFlexGrid1->textMatrix(2, 6), tension);
        // The value calculated with is the one shown.
        if (index == 11)
            QCOMPARE(w.state().typed.windPressure, suite::numericValue(shown).value());
    }

    // First a successful Find on the opening values, then a refused one. The refusal must reset
    // the coefficient to 2.14 and leave the 151.3 already in the pressure box alone, so a bad
    // entry never costs the user the last good pressure.
    void windPressureFrame()
    {
        Sag &w = openSag();
        w.FindWindPressure_Click();
        QCOMPARE(w.Text1[11]->text(), QStringLiteral("151.3"));
        w.Text12->setText(QStringLiteral("7"));
        w.FindWindPressure_Click();
        QCOMPARE(m_prompts->last().text,
                 QStringLiteral("Gust Response Coefficient should lie between 1.00 and 5.00 only."));
        QCOMPARE(w.Text12->text(), QStringLiteral("2.14"));
        QCOMPARE(w.Text1[11]->text(), QStringLiteral("151.3"));
    }

    void informationItems()
    {
        Sag &w = openSag();
        // Needed for the isVisible() checks below, which are false for any child of a window that
        // is not on screen.
        w.show();
        w.DragCoeff->click();
        QVERIFY(w.Text14->isVisible());
        QCOMPARE(w.Text14->toPlainText().split('\n').at(4), QStringLiteral("  Drag coefficient for Conductor     = 1.0"));
        w.DragCoeff->click();
        QVERIFY(!w.Text14->isVisible());
        w.DragCoeff->click();
        // Drag coefficient and gust response share one column, so opening the second closes the
        // first. Risk coefficient and wind pressure share the other column, and the two columns do
        // not affect each other.
        w.GustResponse->click();
        QVERIFY(!w.Text14->isVisible());
        QVERIFY(w.Picture3_0->isVisible());
        w.RiskCoeff->click();  // the other column stays
        QVERIFY(w.Picture1->isVisible() && w.Picture3_0->isVisible());
        saveImage(&w, QStringLiteral("sag_information.png"));
        w.WindPress->click();
        QVERIFY(!w.Picture1->isVisible() && w.Picture3_1->isVisible());
        saveImage(&w, QStringLiteral("sag_windzones.png"));
        w.Reliability->click();
        w.Terrain->click();
        saveImage(&w, QStringLiteral("sag_information2.png"));
    }

    // The panel: the stated values, and the edge cases that now give the root.
    void tensionEquationPanel_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("z");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("message");
        QTest::newRow("defaults") << "-170" << "422130000" << "697.548" << false;
        // The rows fit F²(F - A) = Z. An empty A counts as 0, which leaves F³ = 8 and F = 2.
        QTest::newRow("empty A, Z 8") << "" << "8" << "2.000" << false;
        QTest::newRow("Z 0, A -170") << "-170" << "0" << "0.000" << false;
        // With Z = 0 and A = 1000 the exact root is 1000, while the expected text is 999.993. The
        // texts therefore pin the figure at which the solver stops, and a change to its step or
        // stopping rule shows up here.
        QTest::newRow("Z 0, A 1000 (was 0.000)") << "1000" << "0" << "999.993" << false;
        QTest::newRow("A 1000, Z 1 (was 2.400)") << "1000" << "1" << "999.990" << false;
        QTest::newRow("A 100, Z -1 (was -2.400)") << "100" << "-1" << "No solution" << true;
        QTest::newRow("A -170, Z -5 (never ended)") << "-170" << "-5" << "No solution" << true;
    }
    void tensionEquationPanel()
    {
        QFETCH(QString, a);
        QFETCH(QString, z);
        QFETCH(QString, shown);
        QFETCH(bool, message);
        Sag &w = executedTestData();
        // Kept to prove that the panel only covers the results: after CloseEqn_Click the same cell
        // must hold the same text without another Execute.
        const QString before = w.MSFlexGrid1->textMatrix(8, 6);
        w.EquationSolve_Click();
        // isVisibleTo(&w) asks whether the widget would be visible if the window were shown. The
        // window is not shown yet at this point, so plain isVisible() would be false whatever the
        // panel did.
        QVERIFY(!w.MSFlexGrid1->isVisibleTo(&w) && !w.Execute->isVisibleTo(&w));
        QVERIFY(w.CloseEquation->isVisible() && !w.EquationSolve->isVisible());
        w.Text3->setText(a);
        w.Text4->setText(z);
        w.FindF_Click();
        QCOMPARE(w.Text5_1->text(), shown);
        QCOMPARE(m_prompts->messageTexts().size(), message ? 1 : 0);
        w.show();
        if (QTest::currentDataTag() == QLatin1String("defaults"))
            saveImage(&w, QStringLiteral("sag_panel.png"));
        w.CloseEqn_Click();
        QVERIFY(w.MSFlexGrid1->isVisibleTo(&w) && w.Execute->isVisibleTo(&w));
        QCOMPARE(w.MSFlexGrid1->textMatrix(8, 6), before);
        QVERIFY(!w.CloseEquation->isVisible());
    }

    void workedCalculation()
    {
        Sag &w = executedTestData();
        w.show();
        w.CalDetails_Click();
        QVERIFY(w.Text15->isVisible());
        QCOMPARE(w.CalDetails->text(), QStringLiteral("Hide Calculations"));
        // While the worked calculation is on screen these actions and the information buttons are
        // locked, so the user has to hide it before leaving or opening another panel.
        for (QAction *a : {w.EquationSolve, w.SaveAs, w.Home})
            QVERIFY(!a->isEnabled());
        QVERIFY(!w.WindPress->isEnabled() && !w.Reliability->isEnabled() && !w.RiskCoeff->isEnabled());
        const QByteArray file = m_folder->read(QStringLiteral("Results/_SagCals.txt"));
        QCOMPARE(suite::splitLines(suite::fromWindows1252(file)).size(), 257);
        // The comparison is on raw bytes, so it covers the Windows-1252 encoding and the line ends
        // as well as the text. The line count above comes first because it gives a much clearer
        // failure when a line is added or lost.
        SUITE_COMPARE_BYTES(file, suite::test::fixture("sag/testdata_sagcals.txt"));
        QVERIFY(w.Text15->toPlainText().startsWith(QStringLiteral("CALCULATION RESULTS")));
        QVERIFY(w.Text15->toPlainText().endsWith(QStringLiteral("Brindacore\n   ")));
        saveImage(&w, QStringLiteral("sag_workedcalc.png"));

        // A code typed since Execute does not bring another conductor's data in.
        w.CalDetails_Click();
        QVERIFY(!w.Text15->isVisible());
        // Typing a code changes the stored conductor at once, but the worked calculation must keep
        // describing the last Execute: the name stays PANTHER although the box now says 12.
        w.Text2->setText(QStringLiteral("12"));
        w.Option3[0]->setChecked(true);  // the starting option of the last Execute still holds
        w.CalDetails_Click();
        QCOMPARE(w.workedCalculation().at(48),
                 QString::fromUtf8("\t\t= Sqrt[(ZeroWind)² + (Weight_Cond)²] / (Weight_Cond)"));
        QVERIFY(w.workedCalculation().at(5).endsWith(QStringLiteral("PANTHER")));
        QVERIFY(w.Text15->toPlainText().contains(QStringLiteral("= PANTHER\n")));
        QVERIFY(m_prompts->records().isEmpty());
    }

    void workedCalculation_unwritableFile()
    {
        Sag &w = executedTestData();
        QDir(m_folder->path()).mkpath(QStringLiteral("Results/_SagCals.txt"));  // a folder where the file goes
        w.CalDetails_Click();
        QCOMPARE(m_prompts->messages().size(), 1);
        QCOMPARE(m_prompts->last().icon, suite::prompt::Icon::Warning);
        QVERIFY(m_prompts->last().text.startsWith(QStringLiteral("The worked calculation could not be saved as")));
        // What is shown is the calculation in hand, composed in memory.
        QVERIFY(w.Text15->toPlainText().contains(QStringLiteral("Name of OHL Conductor = PANTHER")));
    }

    void saveAs()
    {
        Sag &w = executedTestData();
        const QString path = m_folder->file(QStringLiteral("Results/span.txt"));
        // The answer has to be queued before the click, because the save dialog is answered from
        // the script while SaveAs_Click is still running.
        m_prompts->fileName(path);
        w.SaveAs_Click();
        QCOMPARE(m_prompts->last().kind, suite::prompt::Record::SaveFile);
        QCOMPARE(m_prompts->last().folder, suite::folders::resultsFolder());
        const QStringList lines = suite::splitLines(suite::fromWindows1252(m_folder->read(QStringLiteral("Results/span.txt"))));
        QCOMPARE(lines.at(4), QStringLiteral("Name of OHL Conductor            \tPANTHER"));
        QCOMPARE(lines.at(9), QString::fromUtf8("Coefficient of linear expansion/°C\t1.773E-05"));
        // Eleven tabs separate twelve columns, the same width that gridMenu finds on the
        // clipboard. An empty grid row is still written in full, as eleven tabs, so the columns
        // stay aligned when the report is opened in a spreadsheet.
        QCOMPARE(lines.at(26).count('\t'), 11);
        QVERIFY(lines.at(34).contains(QStringLiteral("25.0**\t")));
        QCOMPARE(lines.at(42), QString(11, '\t'));
        // A cancelled dialog writes nothing.
        m_prompts->cancelFile();
        // The file from the first save has to go, or its presence would hide whether the cancelled
        // dialog wrote anything.
        QFile::remove(path);
        w.SaveAs_Click();
        QVERIFY(!QFile::exists(path));
        QCOMPARE(m_prompts->messages().size(), 0);
    }

    void saveAs_failureSaysSo()
    {
        Sag &w = openSag();
        // A folder with the chosen name makes opening the file for writing fail without depending
        // on access rights. Nothing has been calculated here, so this also shows that saving can
        // be asked for before any Execute.
        QDir(m_folder->path()).mkpath(QStringLiteral("Results/taken.txt"));
        m_prompts->fileName(m_folder->file(QStringLiteral("Results/taken.txt")));
        w.SaveAs_Click();
        QCOMPARE(m_prompts->messages().size(), 1);
        QCOMPARE(m_prompts->last().icon, suite::prompt::Icon::None);
    }

    void gridMenu()
    {
        Sag &w = executedTestData();
        suite::GridMenu *pop = w.pop;
        QVERIFY(!pop->isPasteEnabled());
        pop->run(suite::GridCommand::SelectAll);
        // Select All is disabled once the whole grid is selected, and is available again after a
        // smaller selection, which the end of the cut and paste step checks.
        QVERIFY(!pop->action(suite::GridCommand::SelectAll)->isEnabled());
        pop->run(suite::GridCommand::Copy);
        const QList<QStringList> rows = suite::gridtext::split(QGuiApplication::clipboard()->text());
        QCOMPARE(rows.size(), 40);
        QCOMPARE(rows.first().size(), 12);
        QCOMPARE(rows.at(0).at(0), QStringLiteral("Temp."));
        QVERIFY(pop->isPasteEnabled());

        // Cut: the cells keep their texts; one paste uses the block up.
        w.MSFlexGrid1->select(2, 6, 3, 7);
        pop->run(suite::GridCommand::Cut);
        QCOMPARE(w.MSFlexGrid1->textMatrix(2, 6), QStringLiteral("5092"));
        w.MSFlexGrid1->select(30, 2, 30, 2);
        // A single target cell is enough: the 2 by 2 block spreads down and to the right from it.
        // Cell (2, 6) lands on (30, 2) and cell (3, 7) on (31, 3).
        pop->run(suite::GridCommand::Paste);
        QCOMPARE(w.MSFlexGrid1->textMatrix(30, 2), QStringLiteral("5092"));
        QCOMPARE(w.MSFlexGrid1->textMatrix(31, 3), w.MSFlexGrid1->textMatrix(3, 7));
        QCOMPARE(QGuiApplication::clipboard()->text(), QString());
        QVERIFY(!pop->isPasteEnabled());
        QVERIFY(pop->action(suite::GridCommand::SelectAll)->isEnabled());

        // Copy: any number of pastes.
        w.MSFlexGrid1->select(8, 6, 8, 6);
        pop->run(suite::GridCommand::Copy);
        w.MSFlexGrid1->select(35, 3, 35, 3);
        pop->run(suite::GridCommand::Paste);
        w.MSFlexGrid1->select(36, 3, 36, 3);
        pop->run(suite::GridCommand::Paste);
        // The second target is the one checked, since it shows that the first paste did not use
        // the copy up. 2233 is the text of the copied cell (8, 6).
        QCOMPARE(w.MSFlexGrid1->textMatrix(36, 3), QStringLiteral("2233"));
        QVERIFY(pop->isPasteEnabled());
        pop->run(suite::GridCommand::ClearClipboard);
        QVERIFY(!pop->isPasteEnabled());
    }

    // The registry carries the requests out here: the window is unloaded
    // from its slot, and the main window's entry counts its showings.
    void homeGoesBackAndUnloads()
    {
        // Replaces the recording case that init made, so that the registry entries added below are
        // really called.
        startCase(false);
        int mainShown = 0;
        suite::WindowRegistry &r = windows();
        r.add(windowname::Main, {[]() -> QWidget * { return nullptr; }, {}, {}, [&mainShown] { ++mainShown; }, {}, {}});
        r.add(windowname::Sag, suite::WindowRegistry::slotEntry(sagSlot()));
        Sag *w = showSag();
        QVERIFY(sagSlot().isLoaded());
        w->Home_Click();
        QCOMPARE(mainShown, 1);
        QVERIFY(!sagSlot().isLoaded());
        // No event loop runs between these calls, so a window released with a deferred delete
        // would linger. This delivers the pending deletion now, before the next showSag builds a
        // new window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        w = showSag();
        // The window is a new one and not the old one shown again, so it starts from the opening
        // code. Closing it must then lead back to the main window just as Home does, which takes
        // the count to 2.
        QCOMPARE(w->Text2->text(), QStringLiteral("12"));
        w->close();
        QCOMPARE(mainShown, 2);
        QVERIFY(!sagSlot().isLoaded());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        r.remove(windowname::Sag);
        // The Main entry holds a reference to the local mainShown, so it must leave the registry
        // before this function returns.
        r.remove(windowname::Main);
    }

    // The conductor list, About and Home are asked of the registry.
    void otherWindowsAskedOfTheRegistry()
    {
        Sag &w = openSag();
        w.show();
        w.CondCodes->click();
        w.Aboutz->trigger();
        w.Home->trigger();
        QCOMPARE(m_case->windowRecords(), (QStringList{"show acsrList", "show prginfo", "show Main"}));
        QVERIFY(!w.isVisible());
    }

    void exitEndsTheProgram()
    {
        SessionLog.SessionCount = 1;
        SessionLog.SessionStart = suite::clock::now();
        Sag &w = openSag();
        w.Exits_Click();
        QCOMPARE(m_case->exits().size(), 1);
    }

    // Every control of a frame lies inside the frame's contents, below the
    // line that runs under its title.
    void framesHoldTheirControls()
    {
        Sag &w = openSag();
        w.show();
        for (QGroupBox *frame : w.findChildren<QGroupBox *>()) {
            QStyleOptionGroupBox opt;
            opt.initFrom(frame);
            // The title and the sub-controls must be set before asking the style, because the
            // contents rectangle it returns depends on the room taken by the title and the frame.
            opt.text = frame->title();
            opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            const QRect inside =
                frame->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxContents, frame);
            // Direct children only: their geometry is in the frame's own coordinates, the same as
            // the rectangle above. A grandchild's geometry is relative to its own parent and could
            // not be compared with it.
            for (QWidget *child : frame->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
                if (child->isHidden())
                    continue;
                QVERIFY2(inside.contains(child->geometry()),
                         qPrintable(frame->title() + QStringLiteral(": ") + child->metaObject()->className() + QLatin1Char(' ')
                                    + (qobject_cast<QLabel *>(child) ? qobject_cast<QLabel *>(child)->text() : QString())));
            }
        }
    }

    // Execute on the opening values (5 °C with 12.7 mm in the ice box): the
    // minimum-temperature rows carry no ice, like their loading factors.
    void executeOpeningValues()
    {
        Sag &w = openSag();
        w.Execute_Click();
        QVERIFY(m_prompts->records().isEmpty());
        suite::FlexGrid *g = w.MSFlexGrid1;
        QCOMPARE(g->textMatrix(2, 0), QStringLiteral("5"));
        QCOMPARE(g->textMatrix(2, 2), QStringLiteral("0.726"));
        // Rows 2 and 6 must agree in the three loading columns, which holds only if the 12.7 still
        // standing in the ice box is left out at a minimum of 5 °C.
        for (int c = 2; c <= 4; ++c)
            QCOMPARE(g->textMatrix(2, c), g->textMatrix(6, c));
        for (int c : {2, 4})
            QCOMPARE(g->textMatrix(4, c), g->textMatrix(8, c));
        QCOMPARE(g->textMatrix(4, 3), QStringLiteral("0"));
    }

    // The diameter box is shown only: editing it changes no result.
    void diameterBoxIsNotRead()
    {
        Sag &w = executedTestData();
        QStringList before;
        // Rows 2 to 15 in all twelve columns are gathered in the same order before and after, so
        // the two lists can be compared directly.
        for (int r = 2; r <= 15; ++r)
            for (int c = 0; c <= 11; ++c)
                before << w.MSFlexGrid1->textMatrix(r, c);
        w.EditCondVal_Click();
        w.Text16->setText(QStringLiteral("40"));
        w.Execute_Click();
        QStringList after;
        for (int r = 2; r <= 15; ++r)
            for (int c = 0; c <= 11; ++c)
                after << w.MSFlexGrid1->textMatrix(r, c);
        QCOMPARE(after, before);
        // The description below the results also ignores the box: it keeps 21 although 40 was
        // typed.
        QCOMPARE(w.MSFlexGrid1->textMatrix(19, 2), QStringLiteral("21"));
    }

    // The highest pressure "Find" can give is refused by Execute.
    void findThenExecuteRefusesTooHighAPressure()
    {
        Sag &w = openSag();
        w.TestValues_Click();
        const QStringList boxes{"55", "3", "1.3", "1.08", "1.2", "5"};
        QLineEdit *edits[6] = {w.Text7, w.Text8, w.Text9, w.Text10, w.Text11, w.Text12};
        // Both lists run in the same order, Text7 to Text12, so the index pairs each value with
        // its box.
        for (int i = 0; i < 6; ++i)
            edits[i]->setText(boxes[i]);
        w.FindWindPressure_Click();
        // Find accepts the six entries without a message, since its checks concern them and not
        // the product. The limit of 1000 belongs to Execute, which refuses 1157.4 and leaves
        // CalDetails disabled.
        QCOMPARE(w.Text1[11]->text(), QStringLiteral("1157.4"));
        QVERIFY(m_prompts->records().isEmpty());
        w.Execute_Click();
        QCOMPARE(m_prompts->last().text,
                 QStringLiteral("Wind pressure at minimum temperature should be positive upto 1000 kg/sq.m."));
        QVERIFY(!w.CalDetails->isEnabled());
    }

    // A Results folder removed between two clicks is made again.
    void workedCalculation_resultsFolderRemoved()
    {
        Sag &w = executedTestData();
        w.CalDetails_Click();
        QVERIFY(QDir(m_folder->file(QStringLiteral("Results"))).removeRecursively());
        w.CalDetails_Click();
        QVERIFY(QFile::exists(m_folder->file(QStringLiteral("Results/_SagCals.txt"))));
        QVERIFY(m_prompts->records().isEmpty());
    }

    void clearData()
    {
        Sag &w = executedTestData();
        // At the test data's -18 °C the ice would stay at 12.7. A minimum of 5 °C brings the ice
        // rule into play, so 0 is expected in the ice box below.
        w.Text1[2]->setText(QStringLiteral("5"));
        w.ClearCells_Click();
        QVERIFY(!w.CalDetails->isEnabled());
        QCOMPARE(w.Text1[15]->text(), QStringLiteral("0"));
        QCOMPARE(w.Text1[3]->text(), QString());
        // The stored index returns to 0 while Text18 still shows the strength of a conductor, so
        // after a clear the index cannot be worked out from what the boxes show.
        QCOMPARE(LineCase.CondIndex, 0.0);
        QCOMPARE(w.Text18->text(), QStringLiteral("8934"));  // the conductor shown again
        QCOMPARE(w.MSFlexGrid1->textMatrix(2, 6), QStringLiteral("5092"));  // the grid stays
    }
};

// Supplies main() with a QApplication, which the widgets and the clipboard need. The moc file is
// included below because a Q_OBJECT class defined in a .cpp file needs its generated code in the
// same translation unit.
QTEST_MAIN(TestSagWindow)
#include "tst_sagwindow.moc"

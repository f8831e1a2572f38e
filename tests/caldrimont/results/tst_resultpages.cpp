/*
 * Tests the result pages from the numbers of a worked case to the bytes on disk. A helper loads a
 * case into the shared state, buildPage() turns it into a page of text cells, and the page is then
 * written as result files, exported as text or stored as a sheet. Because the state is global, a
 * helper must run before any single value is changed, and a page must be built again to show the
 * change. Whole files are compared with golden files; single cells, labels and failures are
 * checked directly.
 */
#include "caldrimont/results/resultfiles.h"
#include "caldrimont/results/resultpages.h"
#include "shared/core/errors.h"
#include "shared/core/numtext.h"
#include "shared/core/programfolder.h"
#include "shared/core/textfile.h"
#include "tests/caldrimont/results/resultcases.h"
#include "tests/support/caldrimontstate.h"
#include "tests/support/testfolder.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <functional>
#include <memory>

using namespace caldrimont;
using namespace caldrimont::results;

namespace {

// Compares with a golden file of tests/fixtures/results; a missing or
// different one leaves the actual bytes for review (SUITE_REVIEW_DIR).
void compareGolden(const QByteArray &actual, const QString &name)
{
    const QString path = suite::test::fixturePath(QStringLiteral("results/") + name);
    QFile f(path);
    // The review copy must be made before the comparison below, which may end the function. A
    // golden file that does not exist yet takes the same way, so a new one can be made from the
    // copy.
    if (!f.open(QIODevice::ReadOnly) || f.readAll() != actual)
        suite::test::keepForReview(QStringLiteral("results-golden/") + name, actual);
    SUITE_COMPARE_BYTES(actual, suite::test::fixture(QStringLiteral("results/") + name));
}

// Splits at CR LF. Text that ends with a line break leaves an empty piece at the end, which is no
// line and is dropped: "a", CR LF, "b", CR LF gives 2.
QStringList lines(const QByteArray &bytes)
{
    QStringList l = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    // Only one empty piece goes, so blank lines at the end of a file still count.
    if (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    return l;
}

}  // namespace

// The tests share no state: a new CaldrimontState is made before each one and dropped after it. It
// also provides the program folder in which the Results files are written.
class TestResultPages : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        m_state = std::make_unique<suite::test::CaldrimontState>();
        // Set explicitly because the kind is written into regdrop.rpt and read back by several
        // tests.
        ConductorSet.ConductorKind = QStringLiteral("ACSR");
    }
    // Also runs when a check failed halfway, so changed tables and written files do not reach the
    // next test.
    void cleanup() { m_state.reset(); }

    void mostEconomicalCells_data();
    void mostEconomicalCells();
    void mostEconomicalRegulationCase();
    void interestRateText_data();
    void interestRateText();
    void pagesAreBuiltFromTheirInputs_data();
    void pagesAreBuiltFromTheirInputs();
    void mostEconomicalCurrency();
    void labelLengths_data();
    void labelLengths();

    void sendingEndOnePath();
    void sendingEndThreePaths();
    void multipleTitleWithOnePath_data();
    void multipleTitleWithOnePath();
    void tenPathsFitTheGrids();
    void receivingEndOnePath();
    void receivingEndThreePaths();
    void badConductorCodeStopsThePage();

    void mwkmPage();
    void conductorDataTitles_data();
    void conductorDataTitles();
    void conductorDataCells();
    void otherCodesBuildNothing();

    void goldenFiles_data();
    void goldenFiles();
    void threePathsLeaveRegdropAlone();
    void buildingTwiceGivesTheSameFiles();
    void permissibleRegulation_data();
    void permissibleRegulation();
    void smallEnergyLossReadsBack();
    void commaInNamesIsQuoted();
    void plainNamesUnquoted();
    void unwritableFileIsReported();
    void missingResultsFolderIsCreated();

    void textExportOfMWkm();
    void textExportDiffersByTrailingTabs();
    void textExportOfConductorData();
    void sheetFileShape();
    void sheetFileOfMWkm();

private:
    std::unique_ptr<suite::test::CaldrimontState> m_state;
};

// ---- page 27 ------------------------------------------------------------------

void TestResultPages::mostEconomicalCells_data()
{
    QTest::addColumn<bool>("input");
    // Rows and columns are those of the grid, whose row 0 and column 0 are the header and the
    // serial number. Row 1 is therefore the first line of data, column 1 its label and column 2
    // its value.
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("text");
    QTest::newRow("limit") << true << 1 << 2 << "LYNX (110 mm²)";
    QTest::newRow("voltage") << true << 2 << 2 << "11.000";
    QTest::newRow("load") << true << 3 << 2 << "5000.0";
    QTest::newRow("pf") << true << 4 << 2 << "0.860";
    QTest::newRow("lf") << true << 5 << 2 << "0.600";
    QTest::newRow("length") << true << 6 << 2 << "6.0";
    QTest::newRow("span") << true << 7 << 2 << "90";
    QTest::newRow("temperature") << true << 8 << 2 << "40.0";
    QTest::newRow("regulation") << true << 9 << 2 << "9.000";
    QTest::newRow("area index") << true << 10 << 2 << "2150.00";
    QTest::newRow("interest") << true << 11 << 2 << "18.00";
    QTest::newRow("unit cost") << true << 12 << 2 << "2.300";
    // The blanks at the end belong to the label. The currency name is part of it, so its length
    // changes with the currency.
    QTest::newRow("unit cost label") << true << 12 << 1 << "Cost of unit electricity in Rupees           ";
    QTest::newRow("serial") << true << 12 << 0 << "12";
    // A cell the page does not fill must read as empty text.
    QTest::newRow("remarks empty") << true << 1 << 3 << "";
    QTest::newRow("feeders label") << false << 1 << 1 << "Most economical number of OHL feeder(s)           ";
    QTest::newRow("feeders") << false << 1 << 2 << "3";
    QTest::newRow("feeders unit") << false << 1 << 3 << "Circuit(s)";
    QTest::newRow("conductor") << false << 2 << 2 << "TIGER";
    QTest::newRow("conductor area") << false << 2 << 3 << "80 mm²";
    QTest::newRow("receiving kV") << false << 3 << 2 << "10.616";
    QTest::newRow("sending pf") << false << 4 << 2 << "0.8538";
    QTest::newRow("sending pf unit") << false << 4 << 3 << "";
    QTest::newRow("regulation %") << false << 5 << 2 << "3.61";
    QTest::newRow("drop") << false << 6 << 2 << "225.64";
    QTest::newRow("losses") << false << 7 << 2 << "65.83";
    QTest::newRow("efficiency") << false << 8 << 2 << "98.7";
    QTest::newRow("current") << false << 9 << 2 << "305.2";
    QTest::newRow("disruptive kV") << false << 10 << 2 << "12.3";
    QTest::newRow("corona") << false << 11 << 2 << "0.000";
    // The kWh of the page keep a decimal, whereas the regulation pages show whole kWh.
    QTest::newRow("energy loss plain") << false << 12 << 2 << "345678.4";
    QTest::newRow("resistance") << false << 13 << 2 << "1.435";
    QTest::newRow("reactance") << false << 14 << 2 << "1.692";
    QTest::newRow("capacitance") << false << 15 << 2 << "0.074";
    QTest::newRow("sag") << false << 16 << 2 << "287";
    // Truncated and not rounded, like the cost in row 19. A rounding format here would change the
    // last digit in some cases.
    QTest::newRow("spacing truncated") << false << 17 << 2 << "767";
    QTest::newRow("capacity") << false << 18 << 2 << "1234.5678";
    QTest::newRow("capacity unit") << false << 18 << 3 << "kWkm/ 5% rg";
    QTest::newRow("cost truncated") << false << 19 << 2 << "830169";
    QTest::newRow("cost label") << false << 19 << 1 << "Cost of selected OHL & conductor /km in Rupees";
    QTest::newRow("cost unit") << false << 19 << 3 << "per km";
    QTest::newRow("row 20") << false << 20 << 2 << "80 mm²";
    // The count in this unit is the number of economic feeders, not the number in row 1 when the
    // set regulation asks for more. mostEconomicalRegulationCase() tells the two apart.
    QTest::newRow("row 20 unit") << false << 20 << 3 << "3 x TIGER";
    QTest::newRow("row 20 remarks") << false << 20 << 4 << "";
    QTest::newRow("least circuits") << false << 21 << 2 << "1";
    QTest::newRow("least circuits unit") << false << 21 << 3 << "TIGER";
    QTest::newRow("by current") << false << 22 << 2 << "80 mm²";
    QTest::newRow("by current unit") << false << 22 << 3 << "2 x TIGER";
}

void TestResultPages::mostEconomicalCells()
{
    QFETCH(bool, input);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QString, text);
    resultcases::economicExample();
    const ResultPage page = buildPage(27);
    // Checked before the cell: a page that stopped early still has cells, but those after the stop
    // are empty, and the message would then point at the wrong cause.
    QVERIFY(page.complete);
    QCOMPARE(input ? page.InputCells[row][col] : page.OutputCells[row][col], text);
}

// The interest rate is kept as typed; the page reads its value, or its
// leading number when the text is not numeric.
void TestResultPages::interestRateText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<QString>("cell");
    QTest::newRow("numeric") << "18" << true << "18.00";
    // Blanks around a number do not matter, and an exponent is read as one: "1.5E1" is 15.
    QTest::newRow("blanks around") << " 18.5 " << true << "18.50";
    QTest::newRow("exponent") << "1.5E1" << true << "15.00";
    // Too small for a double, so it becomes 0 and is no error. The format shows no digit before
    // the point, hence ".00".
    QTest::newRow("too small reads zero") << "1e-400" << true << ".00";
    // Not a number as a whole, so its leading part counts: 18. Text with no digits in front, such
    // as "abc", gives 0.
    QTest::newRow("leading number") << "18 %" << true << "18.00";
    QTest::newRow("no number") << "abc" << true << ".00";
    // Neither a value nor a leading number that a double holds: the page
    // ends as any failure while it is filled ends it.
    QTest::newRow("too large") << "1e309" << false << "";
}

void TestResultPages::interestRateText()
{
    QFETCH(QString, text);
    QFETCH(bool, complete);
    QFETCH(QString, cell);
    resultcases::economicExample();
    // Must follow economicExample(), which fills the case and would overwrite it.
    LineCase.InterestRate = text;
    const ResultPage page = buildPage(27);
    // For "1e309", beyond the largest double of about 1.8e308, the page must report itself
    // incomplete and carry the overflow number instead of showing a cell.
    QCOMPARE(page.complete, complete);
    if (complete)
        QCOMPARE(page.InputCells[11][2], cell);
    else
        QCOMPARE(page.failureNumber, int(suite::err::Overflow));
}

// Each page kind is laid out from its inputs alone: the shared state reset
// after the inputs were gathered changes nothing.
void TestResultPages::pagesAreBuiltFromTheirInputs_data()
{
    QTest::addColumn<int>("code");
    // Covers each of the four builders: 27 economic, 16 MW-km, 20 and 23 conductor data, and 17,
    // 18, 19 and 26 regulation.
    for (int code : {16, 17, 18, 19, 20, 23, 26, 27})
        QTest::addRow("%d", code) << code;
}

void TestResultPages::pagesAreBuiltFromTheirInputs()
{
    QFETCH(int, code);
    resultcases::forPage(code);
    // The reference: the page as built directly from the shared state, taken before that state is
    // reset.
    const ResultPage fromState = buildPage(qint16(code));
    QVERIFY(fromState.complete);
    // This lambda is called on the spot. Each branch gathers its inputs at that moment and stores
    // them in the function it returns, which builds the page later. The common std::function type
    // is needed because every lambda has a type of its own.
    const auto builder = [code]() -> std::function<ResultPage()> {
        const qint16 c = qint16(code);
        if (c == 27)
            return [in = economicPageInput()] { return buildEconomicPage(in); };
        if (c == 16)
            return [in = mwkmPageInput()] { return buildMWkmPage(in); };
        if (isConductorDataPage(c))
            return [in = conductorDataPageInput(c)] { return buildConductorDataPage(in); };
        return [in = regulationPageInput(c)] { return buildRegulationPage(in); };
    }();
    // The reset between gathering and building is the point of the test: a builder that still
    // looks at the shared state would now read reset values and give other cells.
    resetModuleState();
    const ResultPage fromInputs = builder();
    QVERIFY(fromInputs.complete);
    QCOMPARE(fromInputs.title, fromState.title);
    QCOMPARE(fromInputs.inputHeader, fromState.inputHeader);
    QCOMPARE(fromInputs.outputHeader, fromState.outputHeader);
    // Compared as whole grids, so a difference in any cell shows, also in rows that no other test
    // names.
    QVERIFY(fromInputs.InputCells == fromState.InputCells);
    QVERIFY(fromInputs.OutputCells == fromState.OutputCells);
    QCOMPARE(fromInputs.OutputCols, fromState.OutputCols);
}

void TestResultPages::mostEconomicalRegulationCase()
{
    resultcases::economicExample();
    ResultPage page = buildPage(27);
    QCOMPARE(page.title, QStringLiteral("RESULTS OF MOST ECONOMICAL CONDUCTOR SELECTION"));
    QCOMPARE(page.subtitle, QStringLiteral("RESULTS ARE BASED ON THE FOLLOWING INPUT"));
    QVERIFY(page.showCurves);
    QVERIFY(!page.showLoadData);
    // The counts are the last indices in use, not sizes. The input header names four columns, 0 to
    // 3, and 2 is the INPUT column; the remarks stay outside.
    QCOMPARE(page.InputRows, 12);
    QCOMPARE(page.InputCols, 2);
    QCOMPARE(page.OutputRows, 22);
    QCOMPARE(page.OutputCols, 4);
    QCOMPARE(page.inputHeader, QStringLiteral("^SL.NO.|< D E S C R I P T I O N |^INPUT|<REMARKS"));
    QCOMPARE(page.outputHeader, QStringLiteral("^S.N.|<D E S C R I P T I O N |^OUTPUT|^UNIT|<REMARKS"));
    // Column 4 is set again after the run over 2 to 15.
    QCOMPARE(page.outputWidths.last().col, 4);
    QCOMPARE(page.outputWidths.last().sizing, zs(19));

    // Equal counts keep the economic wording.
    AnalysisResults.EconomicResult.RegulationCircuits = 3;
    // The page does not follow the state by itself, so it is built again after the change. With 3
    // circuits for the regulation and 3 economic feeders there is nothing to tell apart.
    page = buildPage(27);
    QCOMPARE(page.OutputCells[2][1], QStringLiteral("Most economical Conductor selected for the OHL    "));
    QCOMPARE(page.OutputCells[20][4], QString());

    // Now the two counts differ: 3 circuits to keep the set regulation against 2 economic feeders.
    // Row 1 shows the 3 and changes its wording, row 20 shows the 2.
    AnalysisResults.EconomicResult.RegulationCircuits = 3;
    AnalysisResults.EconomicResult.EconomicFeeders = 2;
    AnalysisResults.EconomicResult.EconomicRegulation = 8.456;
    page = buildPage(27);
    QCOMPARE(page.OutputCells[1][1], QStringLiteral("Selected no. of feeder(s) for the set regulation  "));
    QCOMPARE(page.OutputCells[1][2], QStringLiteral("3"));
    QCOMPARE(page.OutputCells[2][1], QStringLiteral("Selected Conductor for the OHL feeder(s)          "));
    // The remark gives the regulation of the economic choice, 8.456 rounded to two decimals. It
    // appears only when the counts differ.
    QCOMPARE(page.OutputCells[20][4], QStringLiteral("8.46% Regulation"));
    // The economic count, though row 1 of the same page says 3.
    QCOMPARE(page.OutputCells[20][3], QStringLiteral("2 x TIGER"));
}

void TestResultPages::mostEconomicalCurrency()
{
    resultcases::economicExample();
    // The currency is read when the page is built, and both labels that name it must follow.
    CommonTables.CurrencyName = QStringLiteral("Dollars");
    const ResultPage page = buildPage(27);
    QCOMPARE(page.InputCells[12][1], QStringLiteral("Cost of unit electricity in Dollars           "));
    QCOMPARE(page.OutputCells[19][1], QStringLiteral("Cost of selected OHL & conductor /km in Dollars"));
}

void TestResultPages::labelLengths_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("input");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    // The length counts the blanks that fill a label up. They are written to the result files
    // before the tab, so a changed length changes the files too.
    QTest::addColumn<int>("length");
    // Row 12 is left out because it names the currency; the output row 19 is missing below for the
    // same reason.
    QTest::newRow("27 input") << 27 << true << 1 << 11 << 49;
    QTest::newRow("27 output 1-9") << 27 << false << 1 << 9 << 50;
    QTest::newRow("27 output 10") << 27 << false << 10 << 10 << 49;
    QTest::newRow("27 output 11-18") << 27 << false << 11 << 18 << 47;
    QTest::newRow("27 output 20-21") << 27 << false << 20 << 21 << 47;
    QTest::newRow("27 output 22") << 27 << false << 22 << 22 << 48;
    QTest::newRow("17 input") << 17 << true << 1 << 8 << 40;
    QTest::newRow("17 output 1-8") << 17 << false << 1 << 8 << 44;
    // Row 9 is missing from these ranges: its label holds the conductor temperature, "75°C" or
    // "62.5°C", and so has no fixed length.
    QTest::newRow("17 output 10-21") << 17 << false << 10 << 21 << 41;
    QTest::newRow("19 input") << 19 << true << 1 << 8 << 40;
    QTest::newRow("19 output 1-8") << 19 << false << 1 << 8 << 44;
    QTest::newRow("19 output 10-23") << 19 << false << 10 << 23 << 41;
    QTest::newRow("19 output 24") << 19 << false << 24 << 24 << 35;
    QTest::newRow("16 input") << 16 << true << 1 << 5 << 40;
}

void TestResultPages::labelLengths()
{
    QFETCH(int, code);
    QFETCH(bool, input);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(int, length);
    // Loads the case that belongs to the code. What remains after 27, 17 and 19 is 16, the MW-km
    // page.
    if (code == 27)
        resultcases::economicExample();
    else if (code == 17)
        resultcases::sendingEndOnePath();
    else if (code == 19)
        resultcases::receivingEndOnePath();
    else
        resultcases::mwkmExample();
    const ResultPage page = buildPage(qint16(code));
    QVERIFY(page.complete);
    // Every row of the range is checked, and the message shows the label in brackets, so that
    // missing or extra blanks at its end can be seen.
    for (int r = first; r <= last; ++r) {
        const QString label = input ? page.InputCells[r][1] : page.OutputCells[r][1];
        QVERIFY2(label.size() == length, qPrintable(QStringLiteral("row %1: [%2]").arg(r).arg(label)));
    }
}

// ---- regulation pages ---------------------------------------------------------

void TestResultPages::sendingEndOnePath()
{
    resultcases::sendingEndOnePath();
    const ResultPage page = buildPage(17);
    QVERIFY(page.complete);
    QCOMPARE(page.title, QStringLiteral("REGULATION AND VOLTAGE DROP IN SINGLE CONDUCTOR OHL (Vs GIVEN)"));
    QCOMPARE(page.subtitle, QStringLiteral("WHEN SENDING END VOLTAGE IS KNOWN"));
    QCOMPARE(page.inputHeader, QStringLiteral("^Sl.No.|<Description|^INPUT|^Remarks"));
    QCOMPARE(page.outputHeader, QStringLiteral("^S.N.|<Description|^Unit|^OUTPUT|^Remarks"));
    QCOMPARE(page.InputCols, 2);
    QCOMPARE(page.OutputCols, 3);
    QCOMPARE(page.OutputRows, 21);
    // With one path the case is also kept in regdrop.rpt, the file from which the report later
    // takes its case.
    QVERIFY(page.writesRegDrop);
    const auto &in = page.InputCells;
    const auto &out = page.OutputCells;
    QCOMPARE(in[1][2], QStringLiteral("11.000"));
    QCOMPARE(in[2][2], QStringLiteral("5000"));
    QCOMPARE(in[5][2], QStringLiteral("TIGER"));
    QCOMPARE(in[6][2], QStringLiteral("6.0"));
    QCOMPARE(in[7][2], QStringLiteral("1000"));
    QCOMPARE(in[8][2], QStringLiteral("75.0"));
    QCOMPARE(out[1][3], QStringLiteral("5000.0"));
    QCOMPARE(out[2][3], QStringLiteral("10.616"));
    QCOMPARE(out[5][3], QStringLiteral("100.00"));  // 173.2 V line to line
    QCOMPARE(out[6][3], QStringLiteral("345678"));
    QCOMPARE(out[9][1], QStringLiteral("Resistance/ conductor of the OHL at 75°C"));
    QCOMPARE(out[9][2], QStringLiteral("Ohms"));
    QCOMPARE(out[9][3], QStringLiteral("1.4345"));
    // A dash marks a quantity this kind of run does not give; the row is kept so that the
    // numbering stays the same.
    QCOMPARE(out[11][3], QStringLiteral("-"));
    QCOMPARE(out[13][3], QStringLiteral("1.17"));
    QCOMPARE(out[15][3], QStringLiteral("380.123"));
    QCOMPARE(out[17][3], QStringLiteral("23.5"));
    QCOMPARE(out[18][3], QStringLiteral("2.2183"));
    QCOMPARE(out[19][3], QStringLiteral("80"));
    QCOMPARE(out[20][3], QStringLiteral("128"));
    QCOMPARE(out[21][3], QStringLiteral("295"));
    // With a single path there is nothing to combine, so the column after the output stays empty.
    QCOMPARE(out[1][4], QString());  // no COMBINED column
    QCOMPARE(page.outputCopyLastCol, 3);

    // 415.6 V: three decimals in a path column.
    AnalysisResults.PathResults.PathReceivingVoltage[0] = 415.6;
    // 415.6 V is 0.4156 kV, shown as 0.416. The page is built again because the earlier one holds
    // finished text.
    QCOMPARE(buildPage(17).OutputCells[2][3], QStringLiteral("0.416"));
}

void TestResultPages::sendingEndThreePaths()
{
    resultcases::sendingEndThreePaths();
    const ResultPage page = buildPage(18);
    QVERIFY(page.complete);
    QCOMPARE(page.title, QStringLiteral("REGULATION AND VOLTAGE DROP IN MULTIPLE CONDUCTOR OHL (Vs GIVEN)"));
    QCOMPARE(page.inputHeader, QStringLiteral("^S.N.|<Description|^INPUT1|^INPUT2|^INPUT3|^Remarks"));
    QCOMPARE(page.outputHeader,
             QStringLiteral("^S.N.|<Description|^Unit|^OUTPUT1|^OUTPUT2|^OUTPUT3|^COMBINED|^Remarks"));
    // One label column and three inputs. The output has 6: label, unit, three paths and the
    // combined value.
    QCOMPARE(page.InputCols, 4);
    QCOMPARE(page.OutputCols, 6);
    // Several paths do not fit the single case of regdrop.rpt, so that file is not written.
    QVERIFY(!page.writesRegDrop);
    const auto &in = page.InputCells;
    const auto &out = page.OutputCells;
    // With several paths the load is marked "(p)" and is the same in each input column. With one
    // path the figure stands alone, as "5000".
    for (int c = 2; c <= 4; ++c)
        QCOMPARE(in[2][c], QStringLiteral("2000(p)"));
    QCOMPARE(in[5][2], QStringLiteral("TIGER"));
    QCOMPARE(in[5][3], QStringLiteral("WOLF"));
    QCOMPARE(in[5][4], QStringLiteral("LYNX"));
    QCOMPARE(in[1][5], QString());
    // The decimal appears only where it is needed: 62.5°C here, but 75°C without a point on the
    // one-path page.
    QCOMPARE(out[9][1], QStringLiteral("Resistance/ conductor of the OHL at 62.5°C"));
    QCOMPARE(out[1][5], QStringLiteral("719.4"));
    QCOMPARE(out[19][5], QStringLiteral("110"));
    // COMBINED, column 6.
    QCOMPARE(out[1][6], QStringLiteral("2000.0"));
    QCOMPARE(out[2][6], QStringLiteral("32.4"));  // one decimal only
    QCOMPARE(out[3][6], QStringLiteral("0.8925"));
    QCOMPARE(out[5][6], QStringLiteral("560.09"));
    QCOMPARE(out[6][6], QStringLiteral("36300"));
    QCOMPARE(out[7][6], QStringLiteral("19.29"));
    QCOMPARE(out[8][6], QStringLiteral("12.63"));
    QCOMPARE(out[9][6], QStringLiteral("1.3000"));
    QCOMPARE(out[10][6], QStringLiteral("2.3333"));
    QCOMPARE(out[12][6], QStringLiteral("0.6600"));
    QCOMPARE(out[13][6], QStringLiteral("1.25"));
    QCOMPARE(out[14][6], QStringLiteral("99.31"));
    QCOMPARE(out[15][6], QStringLiteral("131.200"));
    QCOMPARE(out[16][6], QStringLiteral("38.9"));
    QCOMPARE(out[18][6], QStringLiteral("2.9876"));
    // These rows have a value per path but none for the line as a whole. The dash keeps them apart
    // from cells that were not filled.
    for (int r : {11, 17, 19, 20, 21})
        QCOMPARE(out[r][6], QStringLiteral("-"));
    QCOMPARE(out[1][7], QString());

    // 415.6 V: one decimal in the COMBINED column, three in a path column.
    AnalysisResults.PathResults.PathReceivingVoltage[0] = 415.6;
    // The combined value stands in the slot after the last path: with three paths, 0 to 2 are the
    // paths and 3 is the combination.
    AnalysisResults.PathResults.PathReceivingVoltage[3] = 415.6;
    const ResultPage low = buildPage(18);
    // One voltage, two formats: 0.4156 kV gives 0.416 in the path column and 0.4 in the combined
    // one.
    QCOMPARE(low.OutputCells[2][3], QStringLiteral("0.416"));
    QCOMPARE(low.OutputCells[2][6], QStringLiteral("0.4"));
}

void TestResultPages::multipleTitleWithOnePath_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("title");
    QTest::newRow("18") << 18 << "REGULATION AND VOLTAGE DROP IN MULTIPLE CONDUCTOR OHL (Vs GIVEN)";
    QTest::newRow("26") << 26 << "REGULATION AND VOLTAGE DROP IN MULTIPLE CONDUCTOR OHL (Vr GIVEN)";
}

void TestResultPages::multipleTitleWithOnePath()
{
    // The title follows the page code, while everything else follows the number of paths: a
    // multiple-conductor run with one path keeps its title but has the plain headers, no combined
    // column and a regdrop.rpt.
    QFETCH(int, code);
    QFETCH(QString, title);
    if (code == 18)
        resultcases::sendingEndOnePath(18);
    else
        resultcases::receivingEndOnePath(26);
    const ResultPage page = buildPage(qint16(code));
    QVERIFY(page.complete);
    QCOMPARE(page.title, title);
    QCOMPARE(page.inputHeader, QStringLiteral("^Sl.No.|<Description|^INPUT|^Remarks"));
    QCOMPARE(page.outputHeader, QStringLiteral("^S.N.|<Description|^Unit|^OUTPUT|^Remarks"));
    QCOMPARE(page.InputCells[2][2], code == 18 ? QStringLiteral("5000") : QStringLiteral("3000"));
    QCOMPARE(page.OutputCols, 3);
    QCOMPARE(page.OutputCells[1][4], QString());
    QVERIFY(page.writesRegDrop);
}

void TestResultPages::tenPathsFitTheGrids()
{
    resultcases::sendingEndThreePaths();
    // Ten paths are the most a case may have; badConductorCodeStopsThePage() shows that 11 stop
    // the page.
    LineCase.PathCount = 10;
    LineCase.PathCondCodes = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10};
    const ResultPage page = buildPage(18);
    QVERIFY(page.complete);
    // Counts the separators plus one: serial number, description, ten inputs and remarks make 13.
    // The output adds unit and combined value, which makes 15.
    QCOMPARE(page.inputHeader.count(QLatin1Char('|')) + 1, 13);
    QCOMPARE(page.outputHeader.count(QLatin1Char('|')) + 1, 15);
    QVERIFY(page.inputHeader.contains(QStringLiteral("|^INPUT10|^Remarks")));
    QVERIFY(page.outputHeader.contains(QStringLiteral("|^OUTPUT10|^COMBINED|^Remarks")));
    // If the grids were narrower than the headers, the last columns of a ten-path case would have
    // no cells.
    QVERIFY(13 <= InputGridCols && 15 <= OutputGridCols);
    QCOMPARE(page.InputCols, 11);
    // The last column in use: label 1, unit 2, paths 3 to 12 and the combined value in 13.
    QCOMPARE(page.OutputCols, 13);
    QCOMPARE(page.OutputCells[19][13], QStringLiteral("-"));
    // The tenth path stands in column 11, after serial number and label. The blank after DOG
    // belongs to the name in the table and must not be trimmed.
    QCOMPARE(page.InputCells[5][11], QStringLiteral("DOG "));
}

void TestResultPages::receivingEndOnePath()
{
    resultcases::receivingEndOnePath();
    const ResultPage page = buildPage(19);
    QVERIFY(page.complete);
    QCOMPARE(page.title, QStringLiteral("REGULATION AND VOLTAGE DROP IN SINGLE CONDUCTOR OHL (Vr GIVEN)"));
    QCOMPARE(page.subtitle, QStringLiteral("WHEN RECEIVING END VOLTAGE IS KNOWN"));
    // Three rows more than the sending-end page, so from row 14 on a row number does not mean the
    // same quantity on both pages.
    QCOMPARE(page.OutputRows, 24);
    QCOMPARE(page.OutputCols, 3);
    const auto &in = page.InputCells;
    const auto &out = page.OutputCells;
    // Padded to 40 characters like the labels of the sending-end page, so the tab after it falls
    // in the same place in the file.
    QCOMPARE(in[1][1], QStringLiteral("Receiving end voltage in kV             "));
    QCOMPARE(in[5][1], QStringLiteral("Name of overhead line conductor         "));
    QCOMPARE(in[2][2], QStringLiteral("3000"));
    QCOMPARE(out[1][3], QStringLiteral("3000.0"));
    QCOMPARE(out[2][3], QStringLiteral("11.457"));
    QCOMPARE(out[3][3], QStringLiteral("196.23"));
    QCOMPARE(out[6][3], QStringLiteral("151235"));
    QCOMPARE(out[9][1], QStringLiteral("Resistance/ conductor of the OHL at 40°C"));
    QCOMPARE(out[11][3], QStringLiteral("98.51"));
    QCOMPARE(out[13][3], QStringLiteral("1.17"));
    QCOMPARE(out[14][3], QStringLiteral("0.098"));
    // The three capacitor currents are three different quantities.
    QCOMPARE(out[15][3], QStringLiteral("0.033"));
    QCOMPARE(out[16][3], QStringLiteral("0.131"));
    QCOMPARE(out[17][3], QStringLiteral("0.034"));
    QCOMPARE(out[18][3], QStringLiteral("23.5"));
    QCOMPARE(out[23][2], QStringLiteral("k.Ohms"));
    QCOMPARE(out[23][3], QStringLiteral("32.5"));
    QCOMPARE(out[24][3], QStringLiteral("263.5"));
}

void TestResultPages::receivingEndThreePaths()
{
    resultcases::receivingEndThreePaths();
    const ResultPage page = buildPage(26);
    QVERIFY(page.complete);
    QCOMPARE(page.InputCols, 4);
    QCOMPARE(page.OutputCols, 6);
    QVERIFY(!page.writesRegDrop);
    const auto &out = page.OutputCells;
    QCOMPARE(page.InputCells[2][3], QStringLiteral("2000(p)"));
    // No decimal here, while the combined power of the sending-end page reads "2000.0". The two
    // pages do not share this format.
    QCOMPARE(out[1][6], QStringLiteral("2000"));
    QCOMPARE(out[2][6], QStringLiteral("33.542"));
    QCOMPARE(out[9][6], QStringLiteral("1.5000"));
    QCOMPARE(out[13][6], QStringLiteral("1.25"));
    QCOMPARE(out[15][6], QStringLiteral("3.201"));
    QCOMPARE(out[16][6], QStringLiteral("3.802"));
    QCOMPARE(out[17][6], QStringLiteral("3.203"));
    QCOMPARE(out[18][6], QStringLiteral("61.3"));
    QCOMPARE(out[19][6], QStringLiteral("2.5000"));
    // These four rows have no combined value, but row 24 after them has one again, so the dashes
    // can't be made by filling to the end.
    for (int r = 20; r <= 23; ++r)
        QCOMPARE(out[r][6], QStringLiteral("-"));
    QCOMPARE(out[24][6], QStringLiteral("303.3"));
}

void TestResultPages::badConductorCodeStopsThePage()
{
    resultcases::sendingEndOnePath();
    // Codes count from 1 and the table has 20 named conductors. Code 21 leads to the spare slot,
    // which must stop the page instead of giving an empty name.
    LineCase.PathCondCodes[0] = 21;
    ResultPage page = buildPage(17);
    // Built but not complete: the code is known and the title is set, and the failure came while
    // the cells were being filled. An unknown code gives built = false instead.
    QVERIFY(page.built);
    QVERIFY(!page.complete);
    QCOMPARE(page.failureNumber, 9);
    QVERIFY(!page.title.isEmpty());

    // Loads the case afresh, so that the bad code is gone and only the path count of 11 can stop
    // the page.
    resultcases::sendingEndOnePath();
    LineCase.PathCount = 11;
    QVERIFY(!buildPage(17).complete);

    suite::test::ProgramFolderFixture &folder = m_state->folder();
    // Stands for the result of an earlier run. The failed page must neither overwrite nor delete
    // it.
    folder.write(QStringLiteral("Results/_regdropsnd.rpt"), "earlier");
    page = buildPage(17);
    WriteOutcome outcome = writePageFiles(page);
    QVERIFY(outcome.written.isEmpty());
    QCOMPARE(folder.read(QStringLiteral("Results/_regdropsnd.rpt")), QByteArray("earlier"));
    // The earlier file is named, so that it is not taken for this case.
    QCOMPARE(outcome.pageFailure, 9);
    // Only files that exist are named: regdrop.rpt would belong to this page too, but there is
    // none in the folder.
    QCOMPARE(outcome.notWritten, QStringList{folder.file(QStringLiteral("Results/_regdropsnd.rpt"))});
    const QString message = failureMessage(outcome).join(QLatin1Char('\n'));
    QVERIFY(message.contains(QStringLiteral("_regdropsnd.rpt")));
    QVERIFY(message.contains(QStringLiteral("still holds an earlier case")));

    // With no earlier files there is nothing to warn of.
    QFile::remove(folder.file(QStringLiteral("Results/_regdropsnd.rpt")));
    // The same failed page, but now no old file can be mistaken for its result, so the outcome
    // reports no failure and there is no message.
    outcome = writePageFiles(page);
    QCOMPARE(outcome.pageFailure, 0);
    QVERIFY(failureMessage(outcome).isEmpty());

    // Page 27 with a slot that names no conductor: "_mec.rpt" is named.
    resultcases::economicExample();
    // This index counts from 0, unlike the path codes: 20 is the same spare slot that code 21
    // leads to.
    AnalysisResults.EconomicResult.EconomicCondIndex = 20;
    folder.write(QStringLiteral("Results/_mec.rpt"), "earlier");
    page = buildPage(27);
    QVERIFY(!page.complete);
    outcome = writePageFiles(page);
    // Page 27 owns only this file; the files of the regulation pages are not its concern.
    QCOMPARE(outcome.notWritten, QStringList{folder.file(QStringLiteral("Results/_mec.rpt"))});
    QCOMPARE(folder.read(QStringLiteral("Results/_mec.rpt")), QByteArray("earlier"));
}

// ---- MW-km and conductor data ---------------------------------------------------

void TestResultPages::mwkmPage()
{
    resultcases::mwkmExample();
    const ResultPage page = buildPage(16);
    QVERIFY(page.complete);
    QCOMPARE(page.title, QStringLiteral("MW-km CAPACITY OF OVERHEAD LINES WITH ACSR CONDUCTORS"));
    QCOMPARE(page.subtitle, QStringLiteral("RESULTS ARE BASED ON THE FOLLOWING DATA:"));
    // The header and two more rows, the titles and the column numbers 01 to 16, stay in place when
    // the table scrolls. The conductors start at row 3.
    QCOMPARE(page.outputFixedRows, 3);
    QVERIFY(page.outputWidths.isEmpty());
    // Column 0 and the 16 columns of data make 17.
    QCOMPARE(page.outputHeader.split(QLatin1Char('|')).size(), 17);
    QCOMPARE(page.InputRows, 5);
    QCOMPARE(page.InputCols, 3);
    // The two rows under the header and 20 conductors.
    QCOMPARE(page.OutputRows, 22);
    QCOMPARE(page.OutputCols, 16);
    const auto &in = page.InputCells;
    const auto &out = page.OutputCells;
    QCOMPARE(in[1][2], QStringLiteral("11.000"));  // 6.351 kV phase
    QCOMPARE(in[2][2], QStringLiteral("9.00"));
    QCOMPARE(in[3][2], QStringLiteral("0.900"));
    QCOMPARE(in[4][2], QStringLiteral("240.00"));
    QCOMPARE(in[5][2], QStringLiteral("75.0"));
    QCOMPARE(out[1][1], QStringLiteral("Name"));
    // The first capacity column is for the temperature of the case, the 75.0 of the input. The
    // columns after it run over fixed temperatures from 10°C in column 3 to 80°C in column 10.
    QCOMPARE(out[1][2], QStringLiteral("75°C"));
    QCOMPARE(out[1][3], QStringLiteral("10°C"));
    QCOMPARE(out[1][10], QStringLiteral("80°C"));
    QCOMPARE(out[1][12], QStringLiteral("in kg/ km."));
    QCOMPARE(out[1][15], QStringLiteral("max.lim."));
    QCOMPARE(out[1][16], QStringLiteral("  in mm."));
    QCOMPARE(out[2][1], QStringLiteral("01"));
    QCOMPARE(out[2][16], QStringLiteral("16"));
    QCOMPARE(out[1][0], QString());
    QCOMPARE(out[2][0], QString());
    // Slot 0, the worked example.
    QCOMPARE(out[3][0], QStringLiteral("1"));
    QCOMPARE(out[3][1], QStringLiteral("SQUIRREL"));
    // The capacity falls as the conductor gets warmer: 159.5 at 10°C, 144.9 at 75°C and 137.9 at
    // 80°C. A mix-up of the columns would break this order.
    QCOMPARE(out[3][2], QStringLiteral("144.9"));
    QCOMPARE(out[3][3], QStringLiteral("159.5"));
    QCOMPARE(out[3][10], QStringLiteral("137.9"));
    QCOMPARE(out[3][11], QStringLiteral("85.0"));
    QCOMPARE(out[3][12], QStringLiteral("345.0"));
    QCOMPARE(out[3][15], QStringLiteral("0.517"));
    QCOMPARE(out[3][16], QStringLiteral("1100"));
    // Row r holds slot r - 3 and shows its number counted from 1, so row 22 is slot 19 with serial
    // number 20.
    QCOMPARE(out[22][0], QStringLiteral("20"));
    QCOMPARE(out[22][1], QStringLiteral("ELK "));
    QCOMPARE(out[23][1], QString());  // the spare slot is never shown

    CondTable.CondName[0] = QStringLiteral("X");
    ConductorSet.ConductorKind = QStringLiteral("AAAC");
    // Neither the changed name nor the kind now set alters the title of this page.
    QCOMPARE(buildPage(16).title, QStringLiteral("MW-km CAPACITY OF OVERHEAD LINES WITH ACSR CONDUCTORS"));
}

void TestResultPages::conductorDataTitles_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("subtitle");
    // Codes 20 to 22 are ACSR and 23 to 25 AAAC, each in the order default, generated, user's.
    QTest::newRow("20") << 20 << "DEFAULT DATA FOR OVERHEAD LINE CONDUCTORS (ACSR)" << "RESULTS ARE FOR ACSR CONDUCTORS";
    QTest::newRow("21") << 21 << "GENERATED DATA FOR OVERHEAD LINE CONDUCTORS (ACSR)"
                        << "RESULTS ARE FOR ACSR CONDUCTORS";
    QTest::newRow("22") << 22 << "USER'S DATA FOR OVERHEAD LINE CONDUCTORS (ACSR)" << "RESULTS ARE FOR ACSR CONDUCTORS";
    QTest::newRow("23") << 23 << "DEFAULT DATA FOR OVERHEAD LINE CONDUCTORS (AAAC)"
                        << "RESULTS ARE FOR ALL AL. ALLOY CONDUCTORS";
    QTest::newRow("24") << 24 << "GENERATED DATA FOR OVERHEAD LINE CONDUCTORS (AAAC)"
                        << "RESULTS ARE FOR ALL AL. ALLOY CONDUCTORS";
    // The only AAAC page whose subtitle uses the short name, so the subtitle can't be derived from
    // the kind alone.
    QTest::newRow("25") << 25 << "USER'S DATA FOR OVERHEAD LINE CONDUCTORS (AAAC)" << "RESULTS ARE FOR AAAC CONDUCTORS";
}

void TestResultPages::conductorDataTitles()
{
    QFETCH(int, code);
    QFETCH(QString, title);
    QFETCH(QString, subtitle);
    // No case is loaded and the kind in the state is ACSR for all six rows, so the titles must
    // come from the code.
    const ResultPage page = buildPage(qint16(code));
    QVERIFY(page.complete);
    QCOMPARE(page.title, title);
    QCOMPARE(page.subtitle, subtitle);
    QVERIFY(page.showLoadData);
    QVERIFY(!page.showCurves);
    // The serial number and the name stay in view when the table scrolls sideways.
    QCOMPARE(page.outputFixedCols, 2);
    // Conductor data has no result text, so writing this page creates no file in Results.
    QCOMPARE(page.resultText, ResultText::None);
}

void TestResultPages::conductorDataCells()
{
    // The one value of this page that the user's case supplies; it comes back in row 11.
    LineCase.MeanSpacing = 700;
    ResultPage page = buildPage(20);
    const auto &in = page.InputCells;
    const auto &out = page.OutputCells;
    QCOMPARE(page.InputRows, 11);
    QCOMPARE(page.InputCols, 3);
    // One row more than there are conductors: row 21 belongs to the spare slot and its cells stay
    // empty.
    QCOMPARE(page.OutputRows, 21);
    QCOMPARE(page.OutputCols, 11);
    QCOMPARE(in[1][2], QStringLiteral("2.740"));
    QCOMPARE(in[2][2], QStringLiteral("7.850"));
    QCOMPARE(in[3][2], QStringLiteral("13.0"));
    QCOMPARE(in[4][2], QStringLiteral("29.9"));
    QCOMPARE(in[5][2], QStringLiteral("143.0"));
    QCOMPARE(in[6][2], QStringLiteral("17.86"));
    QCOMPARE(in[8][2], QStringLiteral("150.00"));
    QCOMPARE(in[9][2], QStringLiteral("8.8x10^(-12)"));
    QCOMPARE(in[10][2], QStringLiteral("20.0"));
    QCOMPARE(in[11][2], QStringLiteral("700"));
    QCOMPARE(out[1][0], QStringLiteral("1"));
    QCOMPARE(out[1][1], QStringLiteral("SQUIRREL"));
    QCOMPARE(out[1][2], QStringLiteral("13"));
    QCOMPARE(out[1][3], QStringLiteral("21"));
    QCOMPARE(out[1][4], QStringLiteral("75"));
    // The table keeps the radius and the page shows the diameter: 2 x 3.165 = 6.330.
    QCOMPARE(out[1][5], QStringLiteral("6.330"));  // radius 3.165
    QCOMPARE(out[1][6], QStringLiteral("1.3740"));
    QCOMPARE(out[1][8], QStringLiteral("85"));
    QCOMPARE(out[1][9], QStringLiteral("756"));
    QCOMPARE(out[1][10], QString());
    QCOMPARE(out[20][1], QStringLiteral("ELK "));
    QCOMPARE(out[21][1], QString());

    LineCase.MeanSpacing = 5;  // "###00" keeps two digits
    QCOMPARE(buildPage(23).InputCells[11][2], QStringLiteral("05"));

    // The default AAAC set, as the conductor setup loads it for page 23.
    LoadDefaultAAAC();
    // Page 23 shows whatever the table holds, so the set must be loaded first. The build just
    // above used the same code on the ACSR data.
    page = buildPage(23);
    QCOMPARE(page.title, QStringLiteral("DEFAULT DATA FOR OVERHEAD LINE CONDUCTORS (AAAC)"));
    const QStringList row1 = {QStringLiteral("1"),     QStringLiteral("AAAC7/2.00"), QStringLiteral("14"),
                              QStringLiteral("22"),    QStringLiteral("103"),        QStringLiteral("6.000"),
                              QStringLiteral("1.5410")};
    // Covers columns 0 to 6; columns 8 and 9 are checked on their own below.
    for (int c = 0; c < row1.size(); ++c)
        QCOMPARE(page.OutputCells[1][c], row1[c]);
    QCOMPARE(page.OutputCells[1][8], QStringLiteral("60"));
    QCOMPARE(page.OutputCells[1][9], QStringLiteral("657"));
    QCOMPARE(page.OutputCells[21][1], QString());
}

void TestResultPages::otherCodesBuildNothing()
{
    // 15 and 28 lie directly outside the known codes 16 to 27; 0 and 311 lie far from them. None
    // may fail with an error: the page simply reports that it was not built.
    for (qint16 code : {qint16(0), qint16(15), qint16(28), qint16(311)}) {
        const ResultPage page = buildPage(code);
        QVERIFY(!page.built);
        QVERIFY(page.title.isEmpty());
    }
}

// ---- result files --------------------------------------------------------------

void TestResultPages::goldenFiles_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("golden");
    // Follows from the layout: 3 lines of title and input heading, the input rows, 2 lines before
    // the results, then the output rows. For page 27 that is 3 + 12 + 2 + 22 = 39, for page 17 it
    // is 3 + 8 + 2 + 21 = 34.
    QTest::addColumn<int>("lineCount");
    QTest::newRow("_mec.rpt") << 27 << "_mec.rpt" << "mec.rpt" << 39;
    QTest::newRow("_regdropsnd.rpt") << 17 << "_regdropsnd.rpt" << "regdropsnd-1path.rpt" << 34;
    // Not a text for reading but a record of three lines: the numbers with the conductor's name
    // first, the currency last.
    QTest::newRow("regdrop.rpt sending") << 17 << "regdrop.rpt" << "regdrop-snd.rpt" << 3;
    QTest::newRow("_regdroprcv.rpt") << 19 << "_regdroprcv.rpt" << "regdroprcv-1path.rpt" << 37;
    QTest::newRow("regdrop.rpt receiving") << 19 << "regdrop.rpt" << "regdrop-rcv.rpt" << 3;
    QTest::newRow("_regdropsnd.rpt 3 paths") << 18 << "_regdropsnd.rpt" << "regdropsnd-3paths.rpt" << 34;
    QTest::newRow("_regdroprcv.rpt 3 paths") << 26 << "_regdroprcv.rpt" << "regdroprcv-3paths.rpt" << 37;
}

void TestResultPages::goldenFiles()
{
    QFETCH(int, state);
    QFETCH(QString, file);
    QFETCH(QString, golden);
    QFETCH(int, lineCount);
    // The data uses only five codes, so the default branch is 26, the receiving end with three
    // paths.
    switch (state) {
    case 27: resultcases::economicExample(); break;
    case 17: resultcases::sendingEndOnePath(); break;
    case 18: resultcases::sendingEndThreePaths(); break;
    case 19: resultcases::receivingEndOnePath(); break;
    default: resultcases::receivingEndThreePaths(); break;
    }
    suite::test::ProgramFolderFixture &folder = m_state->folder();
    // Not const, because writing the files stores the path of the result text in the page.
    ResultPage page = buildPage(qint16(state));
    const WriteOutcome outcome = writePageFiles(page);
    QVERIFY(!outcome.failure);
    const QByteArray bytes = folder.read(QStringLiteral("Results/") + file);
    // Comes before the comparison of bytes, so a missing or extra line is reported as such.
    QCOMPARE(lines(bytes).size(), lineCount);
    compareGolden(bytes, golden);
}

void TestResultPages::threePathsLeaveRegdropAlone()
{
    resultcases::sendingEndThreePaths();
    suite::test::ProgramFolderFixture &folder = m_state->folder();
    // Both files are there beforehand, so that a write or a removal would show.
    folder.write(QStringLiteral("Results/regdrop.rpt"), "earlier case\r\n");
    folder.write(QStringLiteral("Results/_mec.rpt"), "economic\r\n");
    ResultPage page = buildPage(18);
    const WriteOutcome outcome = writePageFiles(page);
    // The whole list is compared: exactly one file written, although regdrop.rpt is also a file of
    // the regulation pages.
    QCOMPARE(outcome.written, QStringList{folder.file(QStringLiteral("Results/_regdropsnd.rpt"))});
    QCOMPARE(folder.read(QStringLiteral("Results/regdrop.rpt")), QByteArray("earlier case\r\n"));
    QCOMPARE(folder.read(QStringLiteral("Results/_mec.rpt")), QByteArray("economic\r\n"));
    // Also set in a run that does not write regdrop.rpt. 33000 V is the upper end of the 9 percent
    // range.
    QCOMPARE(LineCase.PermissibleRegulation, 9.0);  // 33000 V
    QCOMPARE(page.ResultTextFile, folder.file(QStringLiteral("Results/_regdropsnd.rpt")));
    // Input lines carry the description and three inputs, each with a TAB.
    const QStringList l = lines(folder.read(QStringLiteral("Results/_regdropsnd.rpt")));
    QCOMPARE(l[3], QStringLiteral("1. Sending end voltage in kV               \t33.000\t33.000\t33.000\t"));
    QVERIFY(l[13].endsWith(QStringLiteral("\t2000.0")));  // output row 1 ends with the combined value
}

void TestResultPages::buildingTwiceGivesTheSameFiles()
{
    resultcases::economicExample();
    suite::test::ProgramFolderFixture &folder = m_state->folder();
    folder.write(QStringLiteral("Results/regdrop.rpt"), "r");
    folder.write(QStringLiteral("Results/_regdropsnd.rpt"), "s");
    ResultPage first = buildPage(27);
    writePageFiles(first);
    // Read before the second build, which writes over the same file.
    const QByteArray once = folder.read(QStringLiteral("Results/_mec.rpt"));
    ResultPage second = buildPage(27);
    writePageFiles(second);
    QCOMPARE(folder.read(QStringLiteral("Results/_mec.rpt")), once);
    // Not only the file but the cells must agree: building or writing a page may not change the
    // values that the next build reads.
    QCOMPARE(first.InputCells, second.InputCells);
    QCOMPARE(first.OutputCells, second.OutputCells);
    // Page 27 leaves the regulation files alone.
    QCOMPARE(folder.read(QStringLiteral("Results/regdrop.rpt")), QByteArray("r"));
    QCOMPARE(folder.read(QStringLiteral("Results/_regdropsnd.rpt")), QByteArray("s"));
}

void TestResultPages::permissibleRegulation_data()
{
    QTest::addColumn<double>("volts");
    QTest::addColumn<double>("percent");
    QTest::addColumn<QString>("item1");
    QTest::addColumn<double>("kV");
    // The limits are inclusive: up to 650 V gives 6, up to 33000 V gives 9, and above that 12.5.
    // The rows stand on both sides of each limit. The voltage is stored in kV with no zero before
    // the point and the point kept after whole numbers: ".415", "11.".
    QTest::newRow("415") << 415.0 << 6.0 << ".415" << 0.415;
    QTest::newRow("650") << 650.0 << 6.0 << ".65" << 0.65;
    QTest::newRow("651") << 651.0 << 9.0 << ".651" << 0.651;
    QTest::newRow("11000") << 11000.0 << 9.0 << "11." << 11.0;
    QTest::newRow("33000") << 33000.0 << 9.0 << "33." << 33.0;
    QTest::newRow("33001") << 33001.0 << 12.5 << "33.001" << 33.001;
}

void TestResultPages::permissibleRegulation()
{
    QFETCH(double, volts);
    QFETCH(double, percent);
    QFETCH(QString, item1);
    QFETCH(double, kV);
    resultcases::sendingEndOnePath();
    // Changed after the case is loaded, and only the voltage, so that the other items of the
    // record keep their places.
    LineCase.SystemVoltage = volts;
    suite::test::ProgramFolderFixture &folder = m_state->folder();
    ResultPage page = buildPage(17);
    QVERIFY(!writePageFiles(page).failure);
    QCOMPARE(LineCase.PermissibleRegulation, percent);
    const QString line1 = lines(folder.read(QStringLiteral("Results/regdrop.rpt"))).value(0);
    // The blank after the item is compared too. Without it ".65" would also match ".651".
    QCOMPARE(line1.left(item1.size() + 1), item1 + QLatin1Char(' '));
    const RegDropRecord rec = readRegDrop(folder.read(QStringLiteral("Results/regdrop.rpt")));
    // Both unusual spellings must come back as numbers: ".415" as 0.415 and "11." as 11.
    QCOMPARE(rec.numbers[0], kV);
}

void TestResultPages::smallEnergyLossReadsBack()
{
    resultcases::sendingEndOnePath();
    // Less than half a kWh rounds to 0, and a mask made only of # signs shows no digit for 0. The
    // item must still be written as "0", or the reader would take the next item in its place.
    AnalysisResults.PathResults.PathEnergyLoss[0] = 0.3;
    suite::test::ProgramFolderFixture &folder = m_state->folder();
    ResultPage page = buildPage(17);
    QVERIFY(!writePageFiles(page).failure);
    const QByteArray bytes = folder.read(QStringLiteral("Results/regdrop.rpt"));
    const QString line1 = lines(bytes).value(0);
    // Item 9 starts in its own zone (column 112 counted from 0).
    QCOMPARE(line1.mid(112, 2), QStringLiteral("0 "));
    const RegDropRecord rec = readRegDrop(bytes);
    // The items on either side of number 8 are checked as well, since a lost item would show as a
    // shift of all that follow.
    QCOMPARE(rec.numbers[7], 3.61);
    QCOMPARE(rec.numbers[8], 0.0);
    QCOMPARE(rec.numbers[9], 65.8);
    QCOMPARE(rec.numbers[10], 305.2);
    QCOMPARE(rec.numbers[12], 80.0);
    QCOMPARE(rec.numbers[13], 128.0);
    // Trimmed because names in the table may carry a blank at the end.
    QCOMPARE(rec.condName.trimmed(), QStringLiteral("TIGER"));
    QCOMPARE(rec.conductorKind, QStringLiteral("ACSR"));
    QCOMPARE(rec.currencyName, QStringLiteral("Rupees"));

    // From 0.5 kWh on the bytes are those of the "#######" mask.
    for (double loss : {0.5, 1.0, 345678.4}) {
        AnalysisResults.PathResults.PathEnergyLoss[0] = loss;
        page = buildPage(17);
        writePageFiles(page);
        const QString l = lines(folder.read(QStringLiteral("Results/regdrop.rpt"))).value(0);
        const QString item = suite::formatMask(loss, QStringLiteral("#######"));
        // The blank after the item shows that the number ends there and has no further digits.
        QCOMPARE(l.mid(112, item.size() + 1), item + QLatin1Char(' '));
    }
}

void TestResultPages::commaInNamesIsQuoted()
{
    resultcases::sendingEndOnePath();
    // Slot 10 is the conductor of this case, TIGER with code 11.
    CondTable.CondName[10] = QStringLiteral("TIGER,2");
    CommonTables.CurrencyName = QStringLiteral("Dollars, US");
    suite::test::ProgramFolderFixture &folder = m_state->folder();
    ResultPage page = buildPage(17);
    QVERIFY(!writePageFiles(page).failure);
    const QByteArray bytes = folder.read(QStringLiteral("Results/regdrop.rpt"));
    const QStringList l = lines(bytes);
    // A comma separates items in this file. Without the quotes the reader would stop at TIGER and
    // take the 2 for the next item.
    QVERIFY(l[0].endsWith(QStringLiteral("\"TIGER,2\"")));
    QCOMPARE(l[2], QStringLiteral("\"Dollars, US\""));
    // Reading must take the quotes off again and put the name back whole. The kind after it shows
    // that the reader did not lose its place.
    const RegDropRecord rec = readRegDrop(bytes);
    QCOMPARE(rec.condName, QStringLiteral("TIGER,2"));
    QCOMPARE(rec.conductorKind, QStringLiteral("ACSR"));
    QCOMPARE(rec.currencyName, QStringLiteral("Dollars, US"));
}

void TestResultPages::plainNamesUnquoted()
{
    // Quotes are added for a comma; a blank at the end or an apostrophe does not call for them.
    // Existing files with plain names thus keep their bytes.
    QCOMPARE(suite::textItem(QStringLiteral("ELK ")), QStringLiteral("ELK "));
    QCOMPARE(suite::textItem(QStringLiteral("User's Type")), QStringLiteral("User's Type"));
    QCOMPARE(suite::textItem(QStringLiteral("A,B")), QStringLiteral("\"A,B\""));

    // "ELK " ends line 1 with its blank.
    resultcases::sendingEndOnePath();
    // Code 20 is slot 19, whose name ends with a blank.
    LineCase.PathCondCodes[0] = 20;
    suite::test::ProgramFolderFixture &folder = m_state->folder();
    ResultPage page = buildPage(17);
    writePageFiles(page);
    QVERIFY(lines(folder.read(QStringLiteral("Results/regdrop.rpt"))).value(0).endsWith(QStringLiteral(" ELK ")));
}

void TestResultPages::unwritableFileIsReported()
{
    resultcases::sendingEndOnePath();
    suite::test::ProgramFolderFixture &folder = m_state->folder();
    // The old text must survive, since the failure comes with the other file of the page.
    folder.write(QStringLiteral("Results/_regdropsnd.rpt"), "earlier");
    // A folder where regdrop.rpt belongs: the file cannot be written.
    QDir().mkpath(folder.file(QStringLiteral("Results/regdrop.rpt")));
    ResultPage page = buildPage(17);
    const WriteOutcome outcome = writePageFiles(page);
    QVERIFY(outcome.failure);
    // The failure names the file that could not be written, while notWritten names the one that
    // was left as it was. The user needs both, because the second still shows an older case.
    QCOMPARE(outcome.failure->path, folder.file(QStringLiteral("Results/regdrop.rpt")));
    QCOMPARE(outcome.notWritten, QStringList{folder.file(QStringLiteral("Results/_regdropsnd.rpt"))});
    const QStringList message = failureMessage(outcome);
    QVERIFY(message.first().contains(QStringLiteral("regdrop.rpt")));
    QVERIFY(message.join(QLatin1Char('\n')).contains(QStringLiteral("_regdropsnd.rpt")));
    // The record and the text belong together, so when regdrop.rpt fails the text is not replaced
    // either; otherwise the two would be of different cases.
    QCOMPARE(folder.read(QStringLiteral("Results/_regdropsnd.rpt")), QByteArray("earlier"));

    // A stale file of the failed name is removed so it cannot pass as this case.
    resultcases::economicExample();
    folder.write(QStringLiteral("Results/_mec.rpt"), "stale");
    // A user with full rights can write anywhere whatever the permissions say, so the rest could
    // not fail as intended. What was checked above still counts.
    if (QFileInfo(QStringLiteral("/root")).isWritable())
        QSKIP("file permissions do not hold for this user");
    // Without the right to write in the folder, no file in it can be created, renamed or deleted,
    // though existing ones can still be reached.
    QFile::setPermissions(folder.file(QStringLiteral("Results")), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    page = buildPage(27);
    const WriteOutcome second = writePageFiles(page);
    // Given back before the checks: a failing check returns at once, and the temporary folder
    // could then not be emptied.
    QFile::setPermissions(folder.file(QStringLiteral("Results")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY(second.failure);
    QVERIFY(second.failure->earlierLeft);  // a read-only folder keeps it
    QVERIFY(failureMessage(second).join(QLatin1Char('\n')).contains(QStringLiteral("still holds an earlier case")));
}

void TestResultPages::missingResultsFolderIsCreated()
{
    resultcases::receivingEndOnePath();
    suite::test::ProgramFolderFixture &folder = m_state->folder();
    // Makes sure of the starting point: if the folder were already there, the test would prove
    // nothing.
    QVERIFY(!QFileInfo::exists(folder.file(QStringLiteral("Results"))));
    ResultPage page = buildPage(19);
    const WriteOutcome outcome = writePageFiles(page);
    QVERIFY(!outcome.failure);
    // With one path both the record and the text are written, and the folder must exist before the
    // first of them.
    QCOMPARE(outcome.written.size(), 2);
    QVERIFY(QFileInfo::exists(folder.file(QStringLiteral("Results/regdrop.rpt"))));
    QVERIFY(QFileInfo::exists(folder.file(QStringLiteral("Results/_regdroprcv.rpt"))));
    QCOMPARE(LineCase.PermissibleRegulation, 9.0);
    const RegDropRecord rec = readRegDrop(folder.read(QStringLiteral("Results/regdrop.rpt")));
    // The record's first number is the voltage given for the run, here that of the receiving end,
    // in kV.
    QCOMPARE(rec.numbers[0], 11.0);  // the receiving-end voltage
}

// ---- sheet files and export -----------------------------------------------------

void TestResultPages::textExportOfMWkm()
{
    resultcases::mwkmExample();
    const ResultPage page = buildPage(16);
    // The export takes the copied cells and the counts separately, so it writes only the rows and
    // columns the page uses and not the whole grid.
    const QByteArray bytes = exportTextBytes(page.title, copiedInputCells(page), page.InputRows, page.InputCols,
                                             copiedOutputCells(page), page.OutputRows, page.OutputCols);
    const QStringList l = lines(bytes);
    // Title, blank line and heading, 5 inputs, 2 lines before the results and 22 output rows: 32
    // lines.
    QCOMPARE(l.size(), 3 + 5 + 2 + 22);
    QCOMPARE(l[0], page.title);
    QCOMPARE(l[2], QStringLiteral("INPUT DATA :"));
    // Each of the three columns is followed by a tab, so the empty remarks column shows as a
    // second tab at the end.
    QCOMPARE(l[3], QStringLiteral("1. Transmission voltage of the system in kV\t11.000\t\t"));
    QCOMPARE(l[9], QStringLiteral("R e s u l t s :"));
    for (int i = 10; i < 32; ++i) {
        // One tab after each of the 16 columns. The serial number has none of its own: it is
        // joined to the first column with two blanks, as in "1  SQUIRREL".
        QCOMPARE(l[i].count(QLatin1Char('\t')), 16);
        QVERIFY(l[i].endsWith(QLatin1Char('\t')));
    }
    QVERIFY(l[12].startsWith(QStringLiteral("1  SQUIRREL\t144.9\t")));
    // The title rows have no serial number, so only the two joining blanks stand before the name.
    QVERIFY(l[10].startsWith(QStringLiteral("  Name\t75°C\t10°C")));
    compareGolden(bytes, QStringLiteral("export-mwkm.txt"));
}

void TestResultPages::textExportDiffersByTrailingTabs()
{
    resultcases::sendingEndOnePath();
    suite::test::ProgramFolderFixture &folder = m_state->folder();
    // Both outputs come from the same page object, so any difference lies in the writers.
    ResultPage page = buildPage(17);
    writePageFiles(page);
    const QStringList result = lines(folder.read(QStringLiteral("Results/_regdropsnd.rpt")));
    const QStringList exported =
        lines(exportTextBytes(page.title, copiedInputCells(page), page.InputRows, page.InputCols,
                              copiedOutputCells(page), page.OutputRows, page.OutputCols));
    QCOMPARE(exported.size(), result.size());
    for (int i = 0; i < result.size(); ++i) {
        if (i >= 13)
            QCOMPARE(exported[i], result[i] + QLatin1Char('\t'));
        else
            QCOMPARE(exported[i], result[i]);
    }
    QCOMPARE(result[3], QStringLiteral("1. Sending end voltage in kV               \t11.000\t"));
}

void TestResultPages::textExportOfConductorData()
{
    LineCase.MeanSpacing = 700;
    const ResultPage page = buildPage(20);
    const QStringList l =
        lines(exportTextBytes(page.title, copiedInputCells(page), page.InputRows, page.InputCols,
                              copiedOutputCells(page), page.OutputRows, page.OutputCols));
    // 3 + 11 + 2 + 21 = 37 lines, the last one for the spare slot.
    QCOMPARE(l.size(), 3 + 11 + 2 + 21);
    QCOMPARE(l[0], QStringLiteral("DEFAULT DATA FOR OVERHEAD LINE CONDUCTORS (ACSR)"));
    QCOMPARE(l[3], QStringLiteral("1. Specific gravity of Aluminium\t2.740\t\t"));
    QCOMPARE(l[13], QStringLiteral("11. Equiv.spacing between conductors in mm\t700\t\t"));
    // Columns 1 to 11 are written, each with a tab. The last two are empty, which gives three tabs
    // in a row after 756.
    QCOMPARE(l[16], QStringLiteral("1  SQUIRREL\t13\t21\t75\t6.330\t1.3740\t0.3550\t85\t756\t\t\t"));
    QCOMPARE(l[35], QStringLiteral("20  ELK \t300\t477\t670\t31.500\t0.0610\t0.2350\t2196\t20240\t\t\t"));
    // The spare slot is not shown, yet its row is exported empty.
    QCOMPARE(l[36], QStringLiteral("  \t\t\t\t\t\t\t\t\t\t\t"));
}

void TestResultPages::sheetFileShape()
{
    LineCase.MeanSpacing = 700;
    const ResultPage page = buildPage(20);
    // Here the whole grid is taken, whatever part of it the page uses, so every sheet file has the
    // same shape.
    const QByteArray bytes = sheetFileBytes(bodyText(copiedInputCells(page), InputGridRows, InputGridCols),
                                            bodyText(copiedOutputCells(page), OutputGridRows, OutputGridCols));
    // Each of the two bodies is one quoted item on a line of its own. Inside an item the rows are
    // parted by a lone CR, so CR LF occurs only at the end of an item.
    QCOMPARE(bytes.count("\r\n"), 2);
    const QList<QByteArray> items = bytes.split('\n');
    QCOMPARE(items.size(), 3);
    QVERIFY(items[0].startsWith("\"") && items[0].endsWith("\"\r"));
    // Takes off the quote in front and the quote and CR behind, three characters in all.
    const QByteArray input = items[0].mid(1, items[0].size() - 3);
    const QByteArray output = items[1].mid(1, items[1].size() - 3);
    // Counts separators plus one. This page uses 11 input rows, and the rest up to 19 are written
    // as rows of empty cells; the output is filled to 34 in the same way.
    QCOMPARE(input.count('\r') + 1, 19);
    for (const QByteArray &row : input.split('\r'))
        QCOMPARE(row.count('\t') + 1, 15);
    QCOMPARE(output.count('\r') + 1, 34);
    for (const QByteArray &row : output.split('\r'))
        QCOMPARE(row.count('\t') + 1, 19);
    // The body starts at column 1: the conductor names of the fixed column are in.
    QVERIFY(output.startsWith("SQUIRREL\t13\t21\t75\t6.330\t"));
    // The serial numbers of column 0 are not in the file, so an item begins with the first label.
    QVERIFY(input.startsWith("Specific gravity of Aluminium\t2.740\t"));
    compareGolden(bytes, QStringLiteral("sheet-acsr.grd"));
}

// The body starts at row 1 even where the grid has three fixed rows.
void TestResultPages::sheetFileOfMWkm()
{
    resultcases::mwkmExample();
    const ResultPage page = buildPage(16);
    const QString output = bodyText(copiedOutputCells(page), OutputGridRows, OutputGridCols);
    const QStringList rows = output.split(QLatin1Char('\r'));
    // The same number of rows as for the conductor data, although this page has 22 output rows and
    // not 21.
    QCOMPARE(rows.size(), 34);
    QVERIFY(rows[0].startsWith(QStringLiteral("Name\t75°C\t10°C\t")));
    // The titles and column numbers are saved as part of the body. Skipping all fixed rows would
    // lose them and move each conductor up by two.
    QVERIFY(rows[1].startsWith(QStringLiteral("01\t02\t03\t")));
    QVERIFY(rows[2].startsWith(QStringLiteral("SQUIRREL\t144.9\t")));
}

// Creates only a QCoreApplication: the pages are plain text cells, so these tests need no display.
QTEST_GUILESS_MAIN(TestResultPages)
#include "tst_resultpages.moc"

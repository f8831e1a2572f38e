// The results sheet's pages and files after the real calculations of the
// economic, regulation and MW-km windows, with their example values.

#include "caldrimont/analyses/economic.h"
#include "caldrimont/analyses/inputscheck.h"
#include "caldrimont/analyses/mwkm.h"
#include "caldrimont/analyses/regdrop.h"
#include "caldrimont/results/auditreport.h"
#include "caldrimont/results/resultfiles.h"
#include "caldrimont/results/resultpages.h"
#include "shared/core/errors.h"
#include "shared/core/numtext.h"
#include "shared/core/programfolder.h"
#include "shared/core/textfile.h"
#include "tests/caldrimont/results/resultcases.h"
#include "tests/support/caldrimontstate.h"
#include "tests/support/testfolder.h"

#include <QDate>
#include <QRegularExpression>
#include <QTest>
#include <memory>
#include <cmath>

using namespace caldrimont;
using namespace caldrimont::results;

namespace {

// The regulation window's "Default Values" (11 kV, 5000 kW, pf 0.86, LF 0.6,
// code 13, 6 km, 40 °C) with its spacing of 1200 mm, as Execute stores them.
void regulationDefaults(int paths)
{
    resultcases::startUp();
    LineCase.SystemVoltage = 11;
    LineCase.LoadKW = 5000;
    LineCase.PowerFactor = 0.86;
    LineCase.LoadFactor = 0.6;
    LineCase.LineLength = 6;
    LineCase.CondTemperature = 40;
    LineCase.PathCount = qint16(paths);
    // All ten path slots get code 13 whatever the path count, so slot 0 keeps LYNX when a caller
    // overrides slots 1 and 2 for further paths.
    for (int i = 0; i < 10; ++i)
        LineCase.PathCondCodes[i] = 13;
    LineCase.MeanSpacing = 1200;
}

// Splits a written file at CR LF and drops the single empty entry that a closing line end leaves,
// so "a\r\nb\r\n" counts as 2 lines, not 3. Blank lines before the end still count, and an empty
// file gives an empty list. Latin-1 turns each byte into one character, so a sign such as ² cannot
// upset the split.
QStringList lines(const QByteArray &bytes)
{
    QStringList l = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    if (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    return l;
}

}  // namespace

// Qt Test calls init before and cleanup after each test function, and again for each data row, so
// no case sees the globals or files of the one before. Within a case the order matters: fill
// LineCase, run the calculation, build the page from its results, then write the page's files.
class TestResultsRun : public QObject {
    Q_OBJECT
private slots:
    // The old state is destroyed in cleanup, before init makes the next one. Assigning over a live
    // pointer here would construct the second state while the first still existed.
    void init() { m_state = std::make_unique<suite::test::CaldrimontState>(); }
    void cleanup() { m_state.reset(); }
    void economicWorkedExample();
    void regulationOnePath_data();
    void regulationOnePath();
    void regulationThreePaths_data();
    void regulationThreePaths();
    void mwkmDefaults();
    void reportReadsTheSheetFiles();
    void auditReportFromTheProgramsOwnFiles_data();
    void auditReportFromTheProgramsOwnFiles();

private:
    std::unique_ptr<suite::test::CaldrimontState> m_state;
};

// Takes the example texts through the input check, the economic run and page 27, then compares the
// cells as finished text, so a changed number of decimals fails as surely as a changed value.
void TestResultsRun::economicWorkedExample()
{
    resultcases::startUp();
    LineCase.ConductorCodeRead = 0;
    InputsWindowValues window;
    // A fixed date keeps the index growth, and with it the expected costs, independent of the day
    // the test runs.
    window.AreaIndexGrowth = areaIndexGrowthOn(QDate(2026, 12, 21));
    InputTexts texts = testValueTexts();
    // The check also stores the texts in LineCase, so the load factor read on the next line is the
    // one from the window. Moving the form factor above this call would work it out from an older
    // value.
    QVERIFY(checkAndStoreInputs(texts, window.VoltageClass).passed);
    LineCase.LoadFormFactor = FormFactor(LineCase.LoadFactor);
    const EconomicRun run = Execute_inputs(window, true);
    QCOMPARE(run.outcome, EconomicOutcome::Completed);
    ResultCode = 27;

    const ResultPage page = buildPage(27);
    QVERIFY(page.complete);
    // Cells are addressed as [row][column], and the rows and columns checked here count from 1.
    const auto &in = page.InputCells;
    const auto &out = page.OutputCells;
    QCOMPARE(in[1][2], QStringLiteral("LYNX (110 mm²)"));  // code 13
    QCOMPARE(in[2][2], QStringLiteral("11.000"));
    QCOMPARE(in[3][2], QStringLiteral("5000.0"));
    QCOMPARE(in[9][2], QStringLiteral("9.000"));
    QCOMPARE(in[10][2], QStringLiteral("2150.00"));
    QCOMPARE(in[11][2], QStringLiteral("18.00"));
    QCOMPARE(in[12][2], QStringLiteral("2.300"));
    // Three feeders of TIGER; the thermal rule asks for two.
    QCOMPARE(out[1][1], QStringLiteral("Most economical number of OHL feeder(s)           "));
    QCOMPARE(out[1][2], QStringLiteral("3"));
    QCOMPARE(out[2][2], QStringLiteral("TIGER"));
    QCOMPARE(out[2][3], QStringLiteral("80 mm²"));
    QCOMPARE(out[3][2], QStringLiteral("10.616"));
    QCOMPARE(out[4][2], QStringLiteral("0.8538"));
    QCOMPARE(out[5][2], QStringLiteral("3.61"));
    QCOMPARE(out[6][2], QStringLiteral("225.64"));
    QCOMPARE(out[7][2], QStringLiteral("65.83"));
    QCOMPARE(out[8][2], QStringLiteral("98.7"));
    QCOMPARE(out[9][2], QStringLiteral("305.2"));
    QCOMPARE(out[11][2], QStringLiteral("0.000"));
    QCOMPARE(out[14][2], QStringLiteral("1.692"));
    QCOMPARE(out[15][2], QStringLiteral("0.074"));
    QCOMPARE(out[16][2], QStringLiteral("287"));
    QCOMPARE(out[17][2], QStringLiteral("767"));
    QCOMPARE(out[18][3], QStringLiteral("kWkm/ 5% rg"));
    QCOMPARE(out[20][3], QStringLiteral("3 x TIGER"));
    QCOMPARE(out[20][4], QString());
    QCOMPARE(out[22][2], QStringLiteral("80 mm²"));
    QCOMPARE(out[22][3], QStringLiteral("2 x TIGER"));

    suite::test::ProgramFolderFixture &folder = m_state->folder();
    // The page is const and the references above point into it, so the writer is given a copy of
    // its own.
    ResultPage written = page;
    QVERIFY(!writePageFiles(written).failure);
    QCOMPARE(lines(folder.read(QStringLiteral("Results/_mec.rpt"))).size(), 39);
}

// Codes 17 and 18 belong to the sending-end case, 19 and 26 to the receiving-end case. Codes 18
// and 26 are the multiple-path pages, run here with a single path.
void TestResultsRun::regulationOnePath_data()
{
    QTest::addColumn<int>("code");
    QTest::newRow("17") << 17;
    QTest::newRow("19") << 19;
    QTest::newRow("18 one path") << 18;
    QTest::newRow("26 one path") << 26;
}

// Runs one path under each of the four codes, then checks the page, the "regdrop.rpt" record and
// the text file against each other and against an MW-km figure worked out independently.
void TestResultsRun::regulationOnePath()
{
    QFETCH(int, code);
    regulationDefaults(1);
    const bool sending = code == 17 || code == 18;
    QVERIFY(!runRegulation(sending ? RegulationCase::SendingEndKnown : RegulationCase::ReceivingEndKnown));
    // The run leaves the voltage in volts: the 11 set by the defaults is 11000 from here on. The
    // record read back below must show 11 again, so the sheet has to convert it.
    QCOMPARE(LineCase.SystemVoltage, 11000.0);
    ResultCode = qint16(code);
    suite::test::ProgramFolderFixture &folder = m_state->folder();
    ResultPage page = buildPage(ResultCode);
    QVERIFY(page.complete);
    // The title follows the code and not the path count, so 18 and 26 say MULTIPLE even with one
    // path, while the table keeps its three columns.
    QCOMPARE(page.title.contains(QStringLiteral("MULTIPLE")), code == 18 || code == 26);
    QCOMPARE(page.OutputCols, 3);
    QCOMPARE(page.InputCells[5][2], QStringLiteral("LYNX"));
    const WriteOutcome outcome = writePageFiles(page);
    QVERIFY(!outcome.failure);
    QCOMPARE(outcome.written.size(), 2);
    // The defaults above do not set this limit. It enters the expected MW-km below as 0.09.
    QCOMPARE(LineCase.PermissibleRegulation, 9.0);

    // "regdrop.rpt" carries what the sheet shows.
    const RegDropRecord rec = readRegDrop(folder.read(QStringLiteral("Results/regdrop.rpt")));
    QCOMPARE(rec.numbers[0], 11.0);
    QCOMPARE(rec.numbers[1], 5000.0);
    QCOMPARE(rec.numbers[5], 1200.0);
    // The regulation stands one row lower on the receiving-end page, while the energy loss is in
    // row 6 on both.
    const int regulationRow = sending ? 4 : 5;
    // The number from the file is put through the sheet's mask again, so the two are compared as
    // the text a user sees.
    QCOMPARE(suite::formatMask(rec.numbers[7], QStringLiteral("##0.00")), page.OutputCells[regulationRow][3]);
    QCOMPARE(suite::plainNumber(rec.numbers[8]), page.OutputCells[6][3]);
    QCOMPARE(rec.numbers[12], 110.0);
    QCOMPARE(rec.numbers[13], 183.0);
    QCOMPARE(rec.condName, QStringLiteral("LYNX"));
    QVERIFY(rec.numbers[11] > 0);
    // The MW-km of the conductor from its own line constants.
    const double r = AnalysisResults.PathResults.PathResistance[0] / 6, x = AnalysisResults.PathResults.PathReactance[0] / 6;
    // MW-km = kV² × pf × regulation / (pf × r + sin φ × x), with 121 = 11², 9 % as 0.09 and sin φ
    // = √(1 − 0.86²) ≈ 0.510. r and x are per km, the path totals having been divided by the 6 km
    // length.
    const double mwkm = 121 * 0.86 * 0.09 / (0.86 * r + std::sqrt(1 - 0.86 * 0.86) * x);
    // The file holds the figure to two decimals, so the expected value is rounded the same way
    // before comparing.
    QCOMPARE(rec.numbers[11], std::round(mwkm * 100) / 100);
    QCOMPARE(lines(folder.read(sending ? QStringLiteral("Results/_regdropsnd.rpt")
                                       : QStringLiteral("Results/_regdroprcv.rpt")))
                 .size(),
             sending ? 34 : 37);
}

void TestResultsRun::regulationThreePaths_data()
{
    QTest::addColumn<int>("code");
    QTest::newRow("18") << 18;
    QTest::newRow("26") << 26;
}

// Three different conductors, codes 13, 11 and 15, share one load. The page gains a column for
// each further path and a combined one, and the one-path record must stay as it was.
void TestResultsRun::regulationThreePaths()
{
    QFETCH(int, code);
    regulationDefaults(3);
    LineCase.PathCondCodes[1] = 11;
    LineCase.PathCondCodes[2] = 15;
    const bool sending = code == 18;
    QVERIFY(!runRegulation(sending ? RegulationCase::SendingEndKnown : RegulationCase::ReceivingEndKnown));
    ResultCode = qint16(code);
    suite::test::ProgramFolderFixture &folder = m_state->folder();
    // A marker stands in for the record of an earlier one-path run. A multiple-path page must not
    // replace it, which the last check confirms byte for byte.
    folder.write(QStringLiteral("Results/regdrop.rpt"), "earlier\r\n");
    ResultPage page = buildPage(ResultCode);
    QVERIFY(page.complete);
    QCOMPARE(page.OutputCols, 6);
    const auto &out = page.OutputCells;
    QCOMPARE(page.InputCells[2][2], QStringLiteral("5000(p)"));
    QCOMPARE(page.InputCells[5][3], QStringLiteral("TIGER"));
    QCOMPARE(page.InputCells[5][4], QStringLiteral("LION"));
    // The path loads add up to the whole load in the COMBINED column.
    double shares = 0;
    for (int p = 0; p < 3; ++p)
        shares += AnalysisResults.PathResults.PathLoadShare[p];
    // The shares come from floating-point division, so their sum is held to a small tolerance
    // instead of exact equality.
    QVERIFY(std::abs(shares - 5000) < 1e-6);
    QCOMPARE(out[1][6], sending ? QStringLiteral("5000.0") : QStringLiteral("5000"));
    if (sending) {
        QCOMPARE(out[7][6], suite::formatMask(AnalysisResults.PathResults.TotalLosses, QStringLiteral("##0.00")));
        QCOMPARE(out[8][6], suite::formatMask(AnalysisResults.EconomicResult.LossesRms, QStringLiteral("###0.00")));
        // These rows have no combined figure, and the page must show a dash there, not a blank or
        // a zero.
        for (int r : {11, 17, 19, 20, 21})
            QCOMPARE(out[r][6], QStringLiteral("-"));
    } else {
        for (int r = 20; r <= 23; ++r)
            QCOMPARE(out[r][6], QStringLiteral("-"));
        // Paths use slots 0 to 2, and slot 3, just after the last path, holds the combined sending
        // voltage.
        QCOMPARE(out[2][6], suite::formatMask(AnalysisResults.PathResults.PathSendingVoltage[3], QStringLiteral("#0.000")));
    }
    QVERIFY(!writePageFiles(page).failure);
    QCOMPARE(folder.read(QStringLiteral("Results/regdrop.rpt")), QByteArray("earlier\r\n"));
}

// Sets only the fields the MW-km window supplies, then checks that page 16 lays out the result
// tables without shifting a row or column.
void TestResultsRun::mwkmDefaults()
{
    resultcases::startUp();
    // The MW-km window's "Default Values": 33 kV, span 240 m, 9 %, pf 0.9, 55 °C.
    LineCase.SystemVoltage = 33;
    LineCase.SpanLength = 240;
    LineCase.PermissibleRegulation = 9;
    LineCase.PowerFactor = 0.9;
    LineCase.CondTemperature = 55;
    runMWkm();
    ResultCode = 16;
    const ResultPage page = buildPage(16);
    QVERIFY(page.complete);
    QCOMPARE(page.InputCells[1][2], QStringLiteral("33.000"));  // back to line kV
    QCOMPARE(page.OutputCells[1][2], QStringLiteral("55°C"));
    // Conductor k, counted from 0, is shown in row 3 + k, so the twenty conductors fill rows 3 to
    // 22. Cell column 2 takes table column 8, and the weights are multiplied by 1000 before
    // masking.
    for (int k = 0; k < 20; ++k) {
        QCOMPARE(page.OutputCells[3 + k][1], CondTable.CondName[k]);
        QCOMPARE(page.OutputCells[3 + k][2], suite::formatMask(AnalysisResults.MWkmResults.MWkmTable[k][8], QStringLiteral("###.0")));
        QCOMPARE(page.OutputCells[3 + k][12],
                 suite::formatMask(AnalysisResults.MWkmResults.EffectiveWeight[k] * 1000, QStringLiteral("###.0")));
    }
}

// The energy-audit report reads "regdrop.rpt" as this sheet writes it: a
// loss below 0.5 kWh and names with commas keep every item in its place.
void TestResultsRun::reportReadsTheSheetFiles()
{
    resultcases::startUp();
    LineCase.ConductorCodeRead = 0;
    InputsWindowValues window;
    window.AreaIndexGrowth = areaIndexGrowthOn(QDate(2026, 12, 21));
    InputTexts texts = testValueTexts();
    QVERIFY(checkAndStoreInputs(texts, window.VoltageClass).passed);
    LineCase.LoadFormFactor = FormFactor(LineCase.LoadFactor);
    const EconomicRun run = Execute_inputs(window, true);
    QCOMPARE(run.outcome, EconomicOutcome::Completed);
    // The repeats take the finished run, so they come after it. They leave the proposed case's
    // files in the results folder, which ReadCaseFiles needs beside "regdrop.rpt".
    ExecuteRepeats_inputs(window, run);

    regulationDefaults(1);
    // Conductor codes count from 1 and the name table from 0, so code 11 is the entry CondName[10]
    // renamed below.
    LineCase.PathCondCodes[0] = 11;
    QVERIFY(!runRegulation(RegulationCase::SendingEndKnown));
    // Must stand between the run, which would overwrite it, and buildPage, which reads it. 0.3 is
    // written as 0, hence the 0.0 expected from the file.
    AnalysisResults.PathResults.PathEnergyLoss[0] = 0.3;
    CondTable.CondName[10] = QStringLiteral("TIGER, old");
    ConductorSet.ConductorKind = QStringLiteral("User's Type");
    ResultCode = 17;
    ResultPage page = buildPage(17);
    QVERIFY(!writePageFiles(page).failure);

    const CaseFiles files = ReadCaseFiles(suite::folders::resultsFolder());
    const ExistingCaseData &existing = files.existing;
    const ProposedCaseData &proposed = files.proposed;
    QCOMPARE(existing.ExistingVoltage, 11.0);
    QCOMPARE(existing.ExistingLoad, 5000.0);
    QCOMPARE(existing.ExistingEnergyLoss, 0.0);
    // The file holds the losses already rounded, so both sides are masked to one decimal;
    // comparing the raw numbers would fail on the digits lost.
    QCOMPARE(suite::formatMask(existing.ExistingLosses, QStringLiteral("##0.0")),
             suite::formatMask(AnalysisResults.PathResults.PathLossesRms[0], QStringLiteral("##0.0")));
    QCOMPARE(existing.ExistingCuArea, 80.0);
    QCOMPARE(existing.ExistingAlArea, 128.0);
    QCOMPARE(existing.ExistingCondName, QStringLiteral("TIGER, old"));
    QCOMPARE(existing.ExistingKind, QStringLiteral("User's Type"));
    QCOMPARE(existing.ExistingCurrency, QStringLiteral("Rupees"));
    // An empty result means the two cases agree. Both runs used 11 kV and 5000 kW, so no
    // difference may be reported.
    QVERIFY(!CheckSameCase(existing, proposed));
}

// One line through the program's own writers, as a user makes the report: a
// one-path regulation run with its sheet, an economic run on the same line
// with its sheet and case files, then the report read back from them. Small
// loads write masked items such as "." and "0", which must read back too.
void TestResultsRun::auditReportFromTheProgramsOwnFiles_data()
{
    // The columns are texts because they go into the input boxes and pass through the same check
    // as typed values.
    QTest::addColumn<QString>("voltage");
    QTest::addColumn<QString>("load");
    QTest::addColumn<QString>("length");
    QTest::newRow("worked example") << "11" << "5000" << "6";
    QTest::newRow("losses below 0.05 kW") << "11" << "46" << "0.39";
    QTest::newRow("2 kW over 10 m") << "11" << "2" << "0.01";
    QTest::newRow("small 33 kV line") << "33" << "300" << "0.5";
    QTest::newRow("long 33 kV line") << "33" << "8000" << "25";
}

void TestResultsRun::auditReportFromTheProgramsOwnFiles()
{
    QFETCH(QString, voltage);
    QFETCH(QString, load);
    QFETCH(QString, length);
    const QString results = suite::folders::resultsFolder();

    // The economic run, with its sheet and the two case files of its sweep.
    resultcases::startUp();
    LineCase.ConductorCodeRead = 0;
    InputsWindowValues window;
    window.AreaIndexGrowth = areaIndexGrowthOn(QDate(2026, 12, 21));
    InputTexts texts = testValueTexts();
    // Only these three boxes differ between the rows; the others keep the example values.
    texts[VoltageBox] = voltage;
    texts[LoadBox] = load;
    texts[LengthBox] = length;
    QVERIFY(checkAndStoreInputs(texts, window.VoltageClass).passed);
    LineCase.LoadFormFactor = FormFactor(LineCase.LoadFactor);
    // Kept before any calculation changes LineCase. The regulation run starts from this copy, and
    // the report's voltage is compared with it, because LineCase itself is in volts by then.
    const LineCaseData economicCase = LineCase;
    const EconomicRun run = Execute_inputs(window, true);
    QCOMPARE(run.outcome, EconomicOutcome::Completed);
    ExecuteRepeats_inputs(window, run);
    ResultCode = 27;
    ResultPage economicPage = buildPage(27);
    QVERIFY(economicPage.complete);
    QVERIFY(!writePageFiles(economicPage).failure);

    // The regulation run of the same line with its existing conductor.
    LineCase = economicCase;
    // With a path count of 1 the page writes "regdrop.rpt", the existing-conductor side of the
    // report. Voltage, load and length come from the copy, which is what lets CheckSameCase accept
    // the pair.
    LineCase.PathCount = 1;
    LineCase.PathCondCodes[0] = 13;
    LineCase.MeanSpacing = 1200;  // the spacing the regulation window's defaults give
    QVERIFY(!runRegulation(RegulationCase::SendingEndKnown));
    ResultCode = 17;
    ResultPage regulationPage = buildPage(17);
    QVERIFY(regulationPage.complete);
    QVERIFY(!writePageFiles(regulationPage).failure);

    // The report, as its window composes it.
    const ReportDiscovery discovery = FindLatestResults(results);
    // Confirm is expected only now that both sheets have been written. The discovery also supplies
    // the regulation title and text path passed on below.
    QCOMPARE(discovery.outcome, ReportDiscovery::Outcome::Confirm);
    CaseFiles files;
    try {
        files = ReadCaseFiles(results);
    } catch (const ReportFailure &f) {
        QFAIL(qPrintable(QStringLiteral("the case files do not read back: ") + f.message));
    }
    QCOMPARE(CheckSameCase(files.existing, files.proposed), std::nullopt);
    QCOMPARE(files.existing.ExistingVoltage, economicCase.SystemVoltage);
    QCOMPARE(files.proposed.ProposedLoad, economicCase.LoadKW);
    AuditReportInput input;
    input.existing = files.existing;
    input.proposed = files.proposed;
    input.standardVoltages = CommonTables.StandardVoltages;
    input.projectName = QStringLiteral("Feeder 7");
    input.today = QDate(2026, 12, 21);
    input.conductorKind = ConductorSet.ConductorKind;
    input.regulationTitle = discovery.RegulationTitle;
    input.regulationTextPath = discovery.RegulationTextPath;
    input.economicTextPath = results + QStringLiteral("/_mec.rpt");
    try {
        const AuditReport report = ComposeAuditReport(input);
        QVERIFY(!report.page1.isEmpty());
        QVERIFY(!report.page2.isEmpty());
        QVERIFY(!report.page3.isEmpty());
        // The word boundaries matter: without them "nan" would be found inside an ordinary word
        // such as "finance". Being static, the pattern is built once for all the rows.
        static const QRegularExpression notANumber(QStringLiteral("\\b(nan|inf)\\b"),
                                                   QRegularExpression::CaseInsensitiveOption);
        QVERIFY(!report.page1.contains(notANumber));
    } catch (const ReportFailure &f) {
        // A report that cannot be made must say why; a saving of nothing is
        // such a case (no payback), never a file that does not read.
        QVERIFY2(f.number != suite::err::TypeMismatch && f.number != suite::err::InputPastEnd, qPrintable(f.message));
    }
}

// The guiless main creates a QCoreApplication, so the tests need no display. The .moc include has
// to follow because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestResultsRun)
#include "tst_resultsrun.moc"

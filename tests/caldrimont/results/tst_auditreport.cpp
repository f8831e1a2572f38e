#include "caldrimont/conductors/modulekavro.h"
#include "caldrimont/hub.h"
#include "caldrimont/results/auditreport.h"
#include "caldrimont/results/reportwindow.h"
#include "shared/core/dates.h"
#include "shared/core/numtext.h"
#include "shared/core/programfolder.h"
#include "shared/core/textfile.h"
#include "shared/ui/application.h"
#include "shared/ui/prompt.h"
#include "tests/support/testfolder.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

using namespace caldrimont;
using suite::prompt::Answer;
using suite::prompt::ScriptedResponder;

namespace {

// The worked case: an existing line and its most economical replacement.
struct Case {
    double voltage = 11, load = 2000, pf = 0.85, lf = 0.6, length = 10, spacing = 1000, temp = 65;
    double existingRegulation = 8.5, existingEnergy = 150000, existingLosses = 40, current = 123.5, mwkm = 4.5;
    double existingCu = 20, existingAl = 31;
    QString existingName = QStringLiteral("WEASEL");
    QString existingCurrency = QStringLiteral("Rupees");
    double proposedVoltage = 11, proposedLoad = 2000, proposedPf = 0.85, proposedLf = 0.6, proposedLength = 10,
           proposedTemp = 65;
    double proposedRegulation = 3.61, areaIndex = 2000, unitCost = 4, losses = 25, capacity = 3000;
    int circuits = 3, condIndex = 9;
    double cu = 65, al = 105, energy = 90000, condCost = 180000, capitalCost = 812000, supportCost = 316000,
           mdRate = 150;
    QString name = QStringLiteral("DOG ");
    QString currency = QStringLiteral("Rupees");
    int graphLines = 7;
};

void writeCase(const suite::test::ProgramFolderFixture &dir, const Case &c)
{
    using suite::PrintLine;
    suite::TextFileWriter reg;
    reg.line(PrintLine()
                 .zone(suite::formatMask(c.voltage, QStringLiteral("##.###")))
                 .zone(c.load).zone(c.pf).zone(c.lf).zone(c.length).zone(c.spacing).zone(c.temp)
                 .zone(suite::formatMask(c.existingRegulation, QStringLiteral("#0.00")))
                 .zone(suite::formatMask(c.existingEnergy, QStringLiteral("######0")))
                 .zone(suite::formatMask(c.existingLosses, QStringLiteral("##0.0")))
                 .zone(suite::formatMask(c.current, QStringLiteral("###.0")))
                 .zone(c.mwkm).zone(c.existingCu).zone(c.existingAl).zone(c.existingName));
    reg.line(QStringLiteral("ACSR")).line(c.existingCurrency);
    reg.save(dir.file(QStringLiteral("Results/regdrop.rpt")));

    suite::TextFileWriter me;
    me.line(PrintLine()
                .zone(c.proposedVoltage).zone(c.proposedLoad).zone(c.proposedPf).zone(c.proposedLf)
                .zone(c.proposedLength).zone(c.proposedTemp)
                .zone(suite::formatMask(c.proposedRegulation, QStringLiteral("##0.00")))
                .zone(c.areaIndex).zone(QStringLiteral("15")).zone(c.unitCost).zone(QStringLiteral("512.3"))
                .zone(suite::formatMask(c.losses, QStringLiteral("###.#"))).zone(QStringLiteral("105.0"))
                .zone(suite::formatMask(c.capacity, QStringLiteral("#####")))
                .zone(double(c.circuits)).zone(double(c.condIndex)).zone(c.cu)
                .zone(suite::formatMask(c.al, QStringLiteral("####")))
                .zone(suite::formatMask(c.energy, QStringLiteral("#####")))
                .zone(c.condCost).zone(c.capitalCost).zone(c.supportCost).zone(c.mdRate).zone(c.name));
    me.line(c.currency);
    me.save(dir.file(QStringLiteral("Results/mecond.rpt")));

    suite::TextFileWriter g;
    for (int i = 0; i < c.graphLines; ++i)
        g.line(PrintLine().zone(double(i == c.graphLines - 1 ? 2 : 3)).zone(double(i)).zone(30.0 + i).zone(1000.0)
                   .zone(2000.0).zone(100.0).zone(140.0).zone(10.0).zone(QStringLiteral("15")).zone(4.0)
                   .zone(QStringLiteral("DOG ")));
    g.save(dir.file(QStringLiteral("Results/graphdatgen.txt")));
}

void writeTexts(const suite::test::ProgramFolderFixture &dir, bool sending, bool receiving, bool economic,
                int lines = 20, qint64 sendingMs = 60000, qint64 receivingMs = 30000)
{
    auto text = [&](const QString &title) {
        suite::TextFileWriter w;
        w.line(title);
        for (int i = 1; i < lines; ++i)
            w.line(QStringLiteral("row %1\tvalue").arg(i));
        return w;
    };
    const QDateTime base(QDate(2026, 12, 20), QTime(9, 0, 0));
    auto put = [&](const QString &name, const QString &title, qint64 ms) {
        const QString path = dir.file(QStringLiteral("Results/") + name);
        text(title).save(path);
        QFile f(path);
        f.open(QIODevice::ReadWrite);
        f.setFileTime(base.addMSecs(ms), QFileDevice::FileModificationTime);
    };
    if (sending)
        put(QStringLiteral("_regdropsnd.rpt"), QStringLiteral("SENDING TEXT"), sendingMs);
    if (receiving)
        put(QStringLiteral("_regdroprcv.rpt"), QStringLiteral("RECEIVING TEXT"), receivingMs);
    if (economic)
        put(QStringLiteral("_mec.rpt"), QStringLiteral("ECONOMIC TEXT"), 0);
}

ExistingCaseData existingOf(const Case &c)
{
    ExistingCaseData e;
    e.ExistingVoltage = c.voltage;
    e.ExistingLoad = c.load;
    e.ExistingPowerFactor = c.pf;
    e.ExistingLoadFactor = c.lf;
    e.ExistingLength = c.length;
    e.ExistingTemperature = c.temp;
    e.ExistingRegulation = c.existingRegulation;
    e.ExistingEnergyLoss = c.existingEnergy;
    e.ExistingLosses = c.existingLosses;
    e.ExistingCuArea = c.existingCu;
    e.ExistingCurrency = c.existingCurrency;
    return e;
}

ProposedCaseData proposedOf(const Case &c)
{
    ProposedCaseData p;
    p.ProposedVoltage = c.proposedVoltage;
    p.ProposedLoad = c.proposedLoad;
    p.ProposedPowerFactor = c.proposedPf;
    p.ProposedLoadFactor = c.proposedLf;
    p.ProposedLength = c.proposedLength;
    p.ProposedTemperature = c.proposedTemp;
    p.ProposedRegulation = c.proposedRegulation;
    p.ProposedAreaIndex = c.areaIndex;
    p.ProposedUnitCost = c.unitCost;
    p.ProposedLosses = c.losses;
    p.ProposedCapacity = c.capacity;
    p.ProposedCircuits = qint16(c.circuits);
    p.ProposedEnergyLoss = c.energy;
    p.ProposedConductorCost = c.condCost;
    p.ProposedCapitalCost = c.capitalCost;
    p.ProposedSupportCost = c.supportCost;
    p.ProposedMDRate = c.mdRate;
    p.ProposedCurrency = c.currency;
    return p;
}

}  // namespace

class TestAuditReport : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { suite::installFontSubstitutions(); }
    void init();
    void cleanup();
    void workedFigures();
    void verdicts_data();
    void verdicts();
    void extraStructures_data();
    void extraStructures();
    void tinySavingIsNotImplemented();
    void maskedAmounts();
    void otherCurrency();
    void overflowIsNamed();
    void discovery_data();
    void discovery();
    void sameCase_data();
    void sameCase();
    void differentCasesCloseTheReport_data() { sameCase_data(); }
    void differentCasesCloseTheReport();
    void readsTheCaseFiles();
    void fullReport();
    void pagingCycle();
    void savingAndRenaming();
    void answeringNoLeavesMainShown();
    void failuresAreNamed_data();
    void failuresAreNamed();
    void caseBoxCaptions();
    void pointerFeedback();
    void closeBoxShowsMain();
    void screenshot();

private:
    std::unique_ptr<suite::test::ProgramFolderFixture> m_dir;
    int m_mainShown = 0;
    QStringList m_hidden;
};

void TestAuditReport::init()
{
    resetModuleState();
    LoadCommonData();
    ConductorKind = QStringLiteral("ACSR");
    m_dir = std::make_unique<suite::test::ProgramFolderFixture>();
    suite::folders::resultsFolder();
    suite::clock::setFixed(QDateTime(QDate(2026, 12, 21), QTime(10, 0, 0)));
    m_mainShown = 0;
    m_hidden.clear();
    hub::showMain = [this] { ++m_mainShown; };
    hub::hideWindow = [this](const QString &w) { m_hidden << w; };
}

void TestAuditReport::cleanup()
{
    hub::showMain = {};
    hub::hideWindow = {};
    suite::clock::setFixed(QDateTime());
    m_dir.reset();
}

void TestAuditReport::workedFigures()
{
    const Case c;
    const AuditFigures f = computeAuditFigures(existingOf(c), proposedOf(c));
    QCOMPARE(f.LossCostLakh, 6.0);
    QCOMPARE(f.EnergySaving, 60000.0);
    QCOMPARE(f.EnergySavingLakh, 2.4);
    QCOMPARE(f.DemandReduction, 15.0);
    QCOMPARE(f.DemandSavingLakh, 0.27);
    QCOMPARE(f.NewConductorCostLakh, 18.0);
    QCOMPARE(f.ExistingConductorsShown, 4.0);
    QCOMPARE(f.ExtraStructures, qint16(1));
    QCOMPARE(f.StructureCostLakh, 3.16);
    QCOMPARE(f.CostPerKmLakh, 8.12);
    QCOMPARE(f.DowntimeLoss, 4.29);
    QCOMPARE(f.TotalCostText, QStringLiteral("21.450"));
    QCOMPARE(f.ProposedMWkm, 9.0);
    QCOMPARE(f.PaybackYears, 8.03);
    QCOMPARE(f.Recommendation, QStringLiteral("IMPLEMENT THE FINDINGS"));
    QCOMPARE(f.RegulationComparison, QStringLiteral("BETTER"));

    const QString page = composePage1(existingOf(c), proposedOf(c), f, QStringLiteral("Test Project\n"),
                                      QDate(2026, 12, 21), QStringLiteral("ACSR"), QString::fromLatin1(SendingTitle));
    for (const char *piece : {"equivalent to Rupees 6 lakh(s) per annum", "annual saving of 60000 kWh",
                              "equivalent to Rupees 2.4 lakh(s) per annum", "leads to a gain of 15 kVA",
                              "saving of Rupees 0.27 lakh(s)", "Gross monitory saving will be Rupees 2.67 lakh(s)",
                              "will be Rupees 18 lakh(s) only", "which will be about Rupees 4 lakh(s)",
                              "per phase will be 3 and additional", "structures (on rail poles) will be 1.",
                              "structures will be Rupees 3.16 lakh(s).", "approximately Rupees 8.12 lakh(s) per km.",
                              "come to Rupees 4.29 lakh(s) only.", "comes to Rupees 21.450 lakh(s).",
                              "most economical conductor will be 9 MWkm.", "scheme will be 8.03 years.",
                              "RECOMMENDATION:\t\tIMPLEMENT THE FINDINGS\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\nReport generated by Kavro 7.07\r\n\r\n\r\n\r\n",
                              "WORKS/ PROJECT: Test Project\r\n\r\nReport Date: 21/12/26\r\n",
                              "suggested line alongwith benefits", "equivalent spacing  between", "annual load  factor",
                              "1. RESULTS OF REGULATION & DROP WHEN SENDING VOLTAGE IS KNOWN\r\n"})
        QVERIFY2(page.contains(QString::fromLatin1(piece)), piece);
    QVERIFY(page.startsWith(QStringLiteral("ENERGY AUDIT REPORT OF OVERHEAD LINE\r\nAND ITS MOST ECONOMICAL CONDUCTOR\r\n\r\n")));
    QVERIFY(page.endsWith(QStringLiteral("Report generated by Kavro 7.07\r\n\r\n\r\n\r\n")));
}

void TestAuditReport::verdicts_data()
{
    QTest::addColumn<double>("kv");
    QTest::addColumn<double>("regulation");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("11 kV at 9") << 11.0 << 9.0 << "OK";
    QTest::newRow("11 kV at 9.01") << 11.0 << 9.01 << "NOT OK";
    QTest::newRow("0.415 kV at 6") << 0.415 << 6.0 << "OK";
    QTest::newRow("0.415 kV at 6.5") << 0.415 << 6.5 << "NOT OK";
    QTest::newRow("33 kV at 1") << 33.0 << 1.0 << "OK";
    QTest::newRow("132 kV") << 132.0 << 1.0 << "NOT OK";
    QTest::newRow("220 kV") << 220.0 << 0.5 << "NOT OK";
    QTest::newRow("11.5 kV") << 11.5 << 1.0 << "NOT OK";
}

void TestAuditReport::verdicts()
{
    QFETCH(double, kv);
    QFETCH(double, regulation);
    QFETCH(QString, verdict);
    QCOMPARE(regulationVerdict(kv, regulation), verdict);
}

void TestAuditReport::extraStructures_data()
{
    QTest::addColumn<int>("circuits");
    QTest::addColumn<int>("extra");
    for (auto [n, e] : {std::pair{1, 0}, {2, 0}, {3, 1}, {4, 1}, {5, 2}, {6, 2}})
        QTest::addRow("%d circuits", n) << n << e;
}

void TestAuditReport::extraStructures()
{
    QFETCH(int, circuits);
    QFETCH(int, extra);
    Case c;
    c.circuits = circuits;
    QCOMPARE(int(computeAuditFigures(existingOf(c), proposedOf(c)).ExtraStructures), extra);
}

void TestAuditReport::tinySavingIsNotImplemented()
{
    Case c;
    c.energy = c.existingEnergy - 10;  // 10 kWh at 4 is 0.0004 lakh
    const AuditFigures f = computeAuditFigures(existingOf(c), proposedOf(c));
    QCOMPARE(f.EnergySavingLakh, 0.0);
    QVERIFY(f.DemandSavingLakh > 0);
    QCOMPARE(f.Recommendation, QStringLiteral("DON'T IMPLEMENT THE FINDINGS"));
    c.energy = c.existingEnergy + 5000;
    const AuditFigures g = computeAuditFigures(existingOf(c), proposedOf(c));
    QCOMPARE(g.EnergySaving, -5000.0);
    QCOMPARE(g.Recommendation, QStringLiteral("DON'T IMPLEMENT THE FINDINGS"));
    c.proposedRegulation = c.existingRegulation;
    QCOMPARE(computeAuditFigures(existingOf(c), proposedOf(c)).RegulationComparison, QStringLiteral("SAME AS"));
    // Both savings negative against a positive cost: a negative payback.
    c.losses = c.existingLosses + 10;  // -10 kVA at 150 a month is -0.18 lakh
    const AuditFigures h = computeAuditFigures(existingOf(c), proposedOf(c));
    QCOMPARE(h.EnergySavingLakh + h.DemandSavingLakh, -0.2 - 0.18);
    QCOMPARE(h.PaybackYears, -56.45);  // 21.450 / -0.38
}

void TestAuditReport::maskedAmounts()
{
    Case c;
    c.condCost = 125000;     // 12.5 lakh of new conductors
    c.supportCost = 150000;  // 1.5 lakh of structures, less 4 of the existing: 10 net
    const AuditFigures f = computeAuditFigures(existingOf(c), proposedOf(c));
    QCOMPARE(f.TotalCostText, QStringLiteral("12.500"));
    const QString page = composePage1(existingOf(c), proposedOf(c), f, QStringLiteral("Test Project\n"),
                                      QDate(2026, 12, 21), QStringLiteral("ACSR"), QString::fromLatin1(SendingTitle));
    QVERIFY(page.contains(QStringLiteral("will be Rupees 12.5 lakh(s) only towards")));
    QVERIFY(page.contains(QStringLiteral("comes to Rupees 12.500 lakh(s).")));
}

void TestAuditReport::otherCurrency()
{
    Case c;
    c.currency = c.existingCurrency = QStringLiteral("Dollars");
    const AuditFigures f = computeAuditFigures(existingOf(c), proposedOf(c));
    const QString page = composePage1(existingOf(c), proposedOf(c), f, QStringLiteral("Test Project\n"),
                                      QDate(2026, 12, 21), QStringLiteral("ACSR"), QString::fromLatin1(SendingTitle));
    QVERIFY(!page.contains(QStringLiteral("Rupees")));
    QCOMPARE(page.count(QStringLiteral("Dollars ")), 14);  // every money amount of the page
}

void TestAuditReport::overflowIsNamed()
{
    Case c;
    c.existingEnergy = 1e308;  // its worth in lakh no longer fits a number
    try {
        computeAuditFigures(existingOf(c), proposedOf(c));
        QFAIL("no failure");
    } catch (const ReportFailure &f) {
        QCOMPARE(f.number, 6);
        QVERIFY(f.message.startsWith(QStringLiteral("A figure of the report is too large")));
    }
}

void TestAuditReport::discovery_data()
{
    QTest::addColumn<bool>("sending");
    QTest::addColumn<bool>("receiving");
    QTest::addColumn<bool>("economic");
    QTest::addColumn<QString>("page2");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<qint64>("sendingMs");
    QTest::addColumn<qint64>("receivingMs");
    const QString noRegulation = QStringLiteral(
        "Energy Audit Report can be generated only after executing Regulation &\r\n"
        "Voltage Drop Program(s) for Sending or Receiving End voltage condition.");
    const QString noEconomic = QStringLiteral(
        "Energy Audit Report can be generated only after executing\r\nMost Economical Conductor Selection Program.");
    const qint64 s = 60000, r = 30000;
    QTest::newRow("all, sending newer") << true << true << true << "_regdropsnd.rpt" << SendingTitle << "" << s << r;
    QTest::newRow("all, receiving newer")
        << true << true << true << "_regdroprcv.rpt" << ReceivingTitle << "" << r << s;
    // Within the same whole second the receiving-end text is taken.
    QTest::newRow("all, same second")
        << true << true << true << "_regdroprcv.rpt" << ReceivingTitle << "" << s + 700 << s + 100;
    QTest::newRow("sending only") << true << false << true << "_regdropsnd.rpt" << SendingTitle << "" << s << r;
    QTest::newRow("receiving only") << false << true << true << "_regdroprcv.rpt" << ReceivingTitle << "" << s << r;
    QTest::newRow("no regulation text") << false << false << true << "" << "" << noRegulation << s << r;
    QTest::newRow("nothing at all") << false << false << false << "" << "" << noRegulation << s << r;
    QTest::newRow("no economic text") << true << true << false << "" << "" << noEconomic << s << r;
}

void TestAuditReport::discovery()
{
    QFETCH(bool, sending);
    QFETCH(bool, receiving);
    QFETCH(bool, economic);
    QFETCH(QString, page2);
    QFETCH(QString, title);
    QFETCH(QString, refusal);
    QFETCH(qint64, sendingMs);
    QFETCH(qint64, receivingMs);
    writeTexts(*m_dir, sending, receiving, economic, 20, sendingMs, receivingMs);
    const ReportDiscovery d = findLatestResults(suite::folders::resultsFolder());
    QCOMPARE(d.refusal, refusal);
    if (!page2.isEmpty()) {
        QCOMPARE(QFileInfo(d.RegulationTextPath).fileName(), page2);
        QCOMPARE(d.RegulationTitle, title);
        QVERIFY(d.question.startsWith(QStringLiteral(
            "Your Data for Most Economical Conductor & Regulation and Voltage Drop\r\nhave been generated on the following dates:\r\n\r\n"
            "20/12/26 09:00:00\t   (Most Economical Conductor Selection)\r\n")));
        QVERIFY(d.question.endsWith(QStringLiteral("MOST ECONOMICAL CONDUCTOR SELECTION  &\r\n") + title
                                    + QStringLiteral("\r\n\r\nWould you like to continue...\r\n")));
    }
    if (receiving && !sending)  // the sending line repeats the receiving date
        QVERIFY(d.question.contains(QStringLiteral("20/12/26 09:00:30\t   (Regul. & Volt. drop- Sending V known)")));
    if (sending && receiving && economic)  // dates to the whole second
        QVERIFY(d.question.contains(suite::dates::generalDate(QDateTime(QDate(2026, 12, 20), QTime(9, 0, 0)).addSecs(sendingMs / 1000))
                                    + QStringLiteral("\t   (Regul. & Volt. drop- Sending V known)")));
}

void TestAuditReport::sameCase_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("message");
    QTest::newRow("same") << "" << 0.0 << "";
    QTest::newRow("voltage") << "voltage" << 11.5
                             << "Voltage of the systems are 11 and 11.5 kV. This program can not\r\n"
                                "make report based on these different values system voltages.";
    QTest::newRow("load") << "load" << 2000.5
                          << "Load on the the systems are 2000 and 2000.5 kW. This program can not\r\n"
                             "make report based on these different values system Loads.";
    QTest::newRow("power factor") << "pf" << 0.9
                                  << "Power factor of the loads are 0.85 and 0.9. This program can not\r\n"
                                     "make report based on these different values of load power factors.";
    QTest::newRow("load factor") << "lf" << 0.7
                                 << "Annual Load factor of the systems are 0.6 and 0.7. This program can not\r\n"
                                    "make report based on these different values of annual load factors.";
    QTest::newRow("temperature") << "temp" << 75.0
                                 << QString::fromUtf8("Conductor temperatures of the systems are 65 and 75 °C. This program can not\r\n"
                                                      "make report based on these different values of conductor temperatures.");
    QTest::newRow("length") << "length" << 12.0
                            << "Length of Overhead lines of the systems are 10 and 12 km. This program can not\r\n"
                               "make report based on these different values of Overhead line lengths.";
    QTest::newRow("currency") << "currency" << 0.0
                              << "Both your data are based on different currecies i.e. Rupees and Dollars. This\r\n"
                                 "program can not make report based on these different currencies. Go to\r\n"
                                 "Conductor Index calculation. Set your currency in the International\r\n"
                                 "Utility. Now, re-do calculations for Most Economical Conductor and\r\n"
                                 "Regulation & Voltage drop for single conductor. Then, TRY to generate\r\n"
                                 "this report again.";
}

void TestAuditReport::sameCase()
{
    QFETCH(QString, field);
    QFETCH(double, value);
    QFETCH(QString, message);
    Case c;
    if (field == "voltage") {
        c.proposedVoltage = value;
        c.proposedLoad = 3000;  // only the first difference is reported
    }
    if (field == "load")
        c.proposedLoad = value;
    if (field == "pf")
        c.proposedPf = value;
    if (field == "lf")
        c.proposedLf = value;
    if (field == "temp")
        c.proposedTemp = value;
    if (field == "length")
        c.proposedLength = value;
    if (field == "currency")
        c.currency = QStringLiteral("Dollars");
    const auto result = checkSameCase(existingOf(c), proposedOf(c));
    QCOMPARE(result.value_or(QString()), message);
}

// The same differences, written to the two case files and met by the load.
void TestAuditReport::differentCasesCloseTheReport()
{
    QFETCH(QString, field);
    QFETCH(double, value);
    QFETCH(QString, message);
    Case c;
    if (field == "voltage") {
        c.proposedVoltage = value;
        c.proposedLoad = 3000;
    }
    if (field == "load")
        c.proposedLoad = value;
    if (field == "pf")
        c.proposedPf = value;
    if (field == "lf")
        c.proposedLf = value;
    if (field == "temp")
        c.proposedTemp = value;
    if (field == "length")
        c.proposedLength = value;
    if (field == "currency")
        c.currency = QStringLiteral("Dollars");
    writeCase(*m_dir, c);
    writeTexts(*m_dir, true, true, true);
    ScriptedResponder script;
    script.answer(Answer::Yes);
    CreateReport w;
    QCOMPARE(w.Form_Load(), message.isEmpty());
    if (message.isEmpty()) {
        QCOMPARE(script.messages().size(), 1);  // the question only
        return;
    }
    QCOMPARE(script.messages().size(), 2);
    QCOMPARE(script.last().text, message);
    QCOMPARE(script.last().icon, suite::prompt::Icon::Critical);
    QVERIFY(w.abandoned());
}

void TestAuditReport::readsTheCaseFiles()
{
    Case c;
    c.voltage = c.proposedVoltage = 0.4156;  // the sheet keeps three decimals
    writeCase(*m_dir, c);
    ExistingCaseData e;
    ProposedCaseData p;
    double circuits = 0;
    readCaseFiles(suite::folders::resultsFolder(), e, p, circuits);
    QCOMPARE(circuits, 2.0);  // the circuits of the last line of the sweep
    QCOMPARE(e.ExistingVoltage, 0.416);
    QCOMPARE(e.ExistingCondName, QStringLiteral("WEASEL"));
    QCOMPARE(e.ExistingCurrency, QStringLiteral("Rupees"));
    QCOMPARE(e.ExistingEnergyLoss, 150000.0);
    QCOMPARE(p.ProposedCircuits, qint16(3));
    QCOMPARE(p.ProposedCondName, QStringLiteral("DOG "));
    QCOMPARE(p.ProposedCurrency, QStringLiteral("Rupees"));
    QCOMPARE(p.ProposedMDRate, 150.0);
    QCOMPARE(p.ProposedAlArea, 105.0);
    QVERIFY(checkSameCase(e, p).value_or(QString()).startsWith(QStringLiteral("Voltage of the systems are 0.416 and 0.4156 kV.")));
}

void TestAuditReport::fullReport()
{
    writeCase(*m_dir, Case());
    writeTexts(*m_dir, true, true, true);
    ScriptedResponder script;
    script.answer(Answer::Yes);
    CreateReport w;
    QVERIFY(w.Form_Load());
    QCOMPARE(script.messages().size(), 1);
    QCOMPARE(script.last().icon, suite::prompt::Icon::Information);
    QCOMPARE(m_hidden, QStringList{QStringLiteral("Main")});
    QCOMPARE(EconomicResult.CurrentCircuits, 2.0);
    QCOMPARE(w.Text1[0]->text(), QStringLiteral("11"));
    QCOMPARE(w.Text1[2]->text(), QStringLiteral("0.85"));
    QCOMPARE(w.Text1[8]->text(), QStringLiteral("WEASEL"));
    QCOMPARE(w.Text6[3]->text(), QStringLiteral("10"));
    QVERIFY(w.pageText(2).startsWith(QStringLiteral("SENDING TEXT\r\nrow 1\tvalue\r\n")));
    QVERIFY(w.pageText(2).endsWith(QStringLiteral("row 19\tvalue\r\n") + QStringLiteral("\r\n").repeated(9)));
    QVERIFY(w.pageText(3).startsWith(QStringLiteral("ECONOMIC TEXT\r\n")));
    QVERIFY(w.pageText(3).endsWith(QStringLiteral("row 19\tvalue\r\n")));
    QVERIFY(w.pageText(1).contains(QStringLiteral("scheme will be 8.03 years.")));

    // A change of a case box by the program is answered and put back.
    script.clear();
    w.Text1[1]->setText(QStringLiteral("999"));
    QCOMPARE(w.Text1[1]->text(), QStringLiteral("2000"));
    QCOMPARE(script.messages().size(), 1);
    QCOMPARE(script.last().icon, suite::prompt::Icon::Warning);
}

void TestAuditReport::pagingCycle()
{
    writeCase(*m_dir, Case());
    writeTexts(*m_dir, true, true, true);
    ScriptedResponder script;
    script.answer(Answer::Yes);
    CreateReport w;
    QVERIFY(w.Form_Load());
    w.show();
    QCOMPARE(w.visiblePage(), 1);
    w.ShowNextClick();
    QCOMPARE(w.visiblePage(), 2);
    w.ShowNextClick();
    QCOMPARE(w.visiblePage(), 3);
    w.ShowNextClick();
    QCOMPARE(w.visiblePage(), 1);
    QTest::mouseDClick(w.Text3->viewport(), Qt::LeftButton);  // does not move the Show Next cycle
    QCOMPARE(w.visiblePage(), 2);
    w.ShowNextClick();
    QCOMPARE(w.visiblePage(), 2);
    QTest::mouseDClick(w.Text4->viewport(), Qt::LeftButton);
    QCOMPARE(w.visiblePage(), 3);
    QTest::mouseDClick(w.Text5->viewport(), Qt::LeftButton);
    QCOMPARE(w.visiblePage(), 1);
}

void TestAuditReport::savingAndRenaming()
{
    writeCase(*m_dir, Case());
    writeTexts(*m_dir, false, true, true);
    ScriptedResponder script;
    script.answer(Answer::Yes);
    CreateReport w;
    QVERIFY(w.Form_Load());
    QVERIFY(w.pageText(1).contains(QStringLiteral("WORKS/ PROJECT: Test Project\r\n\r\nReport Date: 21/12/26")));
    QVERIFY(w.pageText(1).contains(QStringLiteral("1. RESULTS OF REGULATION & DROP WHEN RECEIVING VOLTAGE IS KNOWN")));
    w.Text2->setPlainText(QStringLiteral("Feeder 7 of Unit B"));
    QVERIFY(w.pageText(1).contains(QStringLiteral("WORKS/ PROJECT: Feeder 7 of Unit B\r\nReport Date: 21/12/26")));

    const QString path = m_dir->file(QStringLiteral("Results/report.doc"));
    script.fileName(path);
    w.SaveReportClick();
    QCOMPARE(script.last().text, QStringLiteral("Text files (*.txt)|*.txt|Document files (*.doc)|*.doc|All files (*.*)|*.*"));
    const QByteArray saved = m_dir->read(QStringLiteral("Results/report.doc"));
    QCOMPARE(saved, suite::toLatin1Bytes(w.pageText(1) + "\r\n" + w.pageText(2) + "\r\n" + w.pageText(3) + "\r\n"));
    QVERIFY(saved.contains("WORKS/ PROJECT: Feeder 7 of Unit B"));
    QVERIFY(saved.contains("mm\xb2 equivalent aluminium area"));

    script.clear();
    script.cancelFile();
    w.SaveReportClick();
    QVERIFY(script.messages().isEmpty());

    script.fileName(m_dir->file(QStringLiteral("nowhere/report.txt")));
    w.SaveReportClick();
    QCOMPARE(script.messageTexts().last(),
             QStringLiteral("Unkown error while saving file ") + m_dir->file(QStringLiteral("nowhere/report.txt")));
}

void TestAuditReport::answeringNoLeavesMainShown()
{
    writeCase(*m_dir, Case());
    writeTexts(*m_dir, true, true, true);
    ScriptedResponder script;
    script.answer(Answer::No);
    openAuditReport();
    QCOMPARE(m_mainShown, 1);
    QVERIFY(m_hidden.isEmpty());
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *t : windows)
        QVERIFY(!qobject_cast<CreateReport *>(t));
}

void TestAuditReport::failuresAreNamed_data()
{
    QTest::addColumn<QString>("defect");
    QTest::addColumn<QString>("message");
    QTest::newRow("zero saving") << "zero saving"
                                 << "The pay back period can not be worked out: the energy and demand savings come to zero.";
    QTest::newRow("eight lines") << "eight lines"
                                 << "The file 'graphdatgen.txt' holds 8 lines; a most economical conductor run writes at most 7.";
    QTest::newRow("long result text") << "long text"
                                      << "The result file '_mec.rpt' holds 52 lines; a page of the report takes at most 51.";
    QTest::newRow("short case file") << "short"
                                     << "The file 'regdrop.rpt' ends too early: it does not hold a whole case.";
    QTest::newRow("text for a number") << "text"
                                       << "The file 'mecond.rpt' holds a text where a number is due: it is not a result file of this program.";
    QTest::newRow("missing case file") << "missing"
                                       << "One of the file(s)  'regdrop.rpt'  or  'mecond.rpt'  created by this program\r\n"
                                          "have been deleted. It is recommended to run the base programs required\r\n"
                                          "for the report again to get results.";
}

void TestAuditReport::failuresAreNamed()
{
    QFETCH(QString, defect);
    QFETCH(QString, message);
    Case c;
    if (defect == "zero saving") {
        c.energy = c.existingEnergy;
        c.losses = c.existingLosses;
    }
    if (defect == "eight lines")
        c.graphLines = 8;
    writeCase(*m_dir, c);
    writeTexts(*m_dir, true, true, true, defect == "long text" ? 52 : 20);
    if (defect == "short")
        m_dir->write(QStringLiteral("Results/regdrop.rpt"), " 11            2000 \r\n");
    if (defect == "text")
        m_dir->write(QStringLiteral("Results/mecond.rpt"), " 11  abc\r\n");
    if (defect == "missing")
        QFile::remove(m_dir->file(QStringLiteral("Results/mecond.rpt")));
    ScriptedResponder script;
    script.answer(Answer::Yes);
    openAuditReport();
    QCOMPARE(script.messages().size(), 2);
    QCOMPARE(script.last().text, message);
    QCOMPARE(script.last().icon, suite::prompt::Icon::Critical);
    QCOMPARE(m_mainShown, 1);
}

void TestAuditReport::caseBoxCaptions()
{
    CreateReport w;
    const QStringList expected = {QStringLiteral("1. Line Voltage in kV"),
                                  QStringLiteral("2. Power through the line in kW"),
                                  QStringLiteral("3. Power factor"),
                                  QStringLiteral("4. Length of overhead line in km"),
                                  QString::fromUtf8("5. Conductor temp. in°C"),
                                  QStringLiteral("6. Annual Load Factor"),
                                  QStringLiteral("7. Cost of unit Energy"),
                                  QStringLiteral("8. Max. Demand charge per kVA/ month"),
                                  QStringLiteral("9. Existing conductor's name"),
                                  QStringLiteral("10. Conductor Area  Index")};
    for (int i = 0; i < 10; ++i) {
        auto *l = w.findChild<QLabel *>(QStringLiteral("Label1_%1").arg(i));
        QVERIFY(l);
        QCOMPARE(l->text(), expected.at(i));
    }
}

void TestAuditReport::pointerFeedback()
{
    writeCase(*m_dir, Case());
    writeTexts(*m_dir, true, true, true);
    ScriptedResponder script;
    script.answer(Answer::Yes);
    CreateReport w;
    QVERIFY(w.Form_Load());
    w.show();
    const QString important = w.Label3->text();
    QVERIFY(important.startsWith(QStringLiteral("IMPORTANT:      This report")));
    auto moveOver = [](QWidget *target) {
        const QPointF at(10, 10);
        QMouseEvent move(QEvent::MouseMove, at, target->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
    };
    moveOver(w.Label3);
    QCOMPARE(w.Label3->text(), QStringLiteral("Remove mouse! read instructions carefully..."));
    QCOMPARE(w.Label3->font().pointSizeF(), 24.0);
    moveOver(w.Text3->viewport());
    QCOMPARE(w.Label3->text(), important);
    QCOMPARE(w.Label3->font().pointSizeF(), 8.0);

    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(w.SaveReport, &enter);
    QCOMPARE(w.SaveReport->palette().color(QPalette::Button), QColor(0xC0, 0xFF, 0xC0));
    QApplication::sendEvent(w.ShowNext, &enter);
    QCOMPARE(w.ShowNext->palette().color(QPalette::Button), QColor(0xFF, 0xE0, 0xC0));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(w.SaveReport, &leave);
    QCOMPARE(w.SaveReport->palette().color(QPalette::Button), w.palette().color(QPalette::Button));
}

void TestAuditReport::closeBoxShowsMain()
{
    writeCase(*m_dir, Case());
    writeTexts(*m_dir, true, true, true);
    ScriptedResponder script;
    script.answer(Answer::Yes);
    QPointer<CreateReport> w = new CreateReport;
    QVERIFY(w->Form_Load());
    w->show();
    w->close();
    QCOMPARE(m_mainShown, 1);
    QTRY_VERIFY(w.isNull());  // unloaded
}

void TestAuditReport::screenshot()
{
    writeCase(*m_dir, Case());
    writeTexts(*m_dir, true, true, true);
    ScriptedResponder script;
    script.answer(Answer::Yes);
    CreateReport w;
    QVERIFY(w.Form_Load());
    w.show();
    // The pages print in bold.
    for (QPlainTextEdit *page : {w.Text3, w.Text4, w.Text5})
        QVERIFY(QFontInfo(page->font()).bold());
    QVERIFY(suite::test::saveScreenshot(w.grab(), QStringLiteral("report.png")));
    w.ShowNextClick();
    QVERIFY(suite::test::saveScreenshot(w.grab(), QStringLiteral("report-page2.png")));
    w.ShowNextClick();
    QVERIFY(suite::test::saveScreenshot(w.grab(), QStringLiteral("report-page3.png")));
}

QTEST_MAIN(TestAuditReport)
#include "tst_auditreport.moc"

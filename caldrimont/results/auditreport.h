#pragma once

// The energy-audit report without its window: which result files it is made
// from, the two cases read from them, their check and the composed pages.
// Each step is a function of its inputs; the window asks the questions and
// shows the messages that the outcomes carry.

#include <QDateTime>
#include <QString>
#include <array>
#include <optional>

namespace caldrimont {

// The existing line, as the results sheet's "regdrop.rpt" describes it.
struct ExistingCaseData {
    double ExistingVoltage = 0, ExistingLoad = 0, ExistingPowerFactor = 0, ExistingLoadFactor = 0,
           ExistingLength = 0, ExistingSpacing = 0, ExistingTemperature = 0, ExistingRegulation = 0,
           ExistingEnergyLoss = 0, ExistingLosses = 0, ExistingCurrent = 0, ExistingMWkm = 0,
           ExistingCuArea = 0, ExistingAlArea = 0;
    QString ExistingCondName, ExistingKind, ExistingCurrency;
};

// The most economical conductor, as "mecond.rpt" describes it.
struct ProposedCaseData {
    double ProposedVoltage = 0, ProposedLoad = 0, ProposedPowerFactor = 0, ProposedLoadFactor = 0,
           ProposedLength = 0, ProposedTemperature = 0, ProposedRegulation = 0, ProposedAreaIndex = 0,
           ProposedInterestRate = 0, ProposedUnitCost = 0, ProposedVoltageDrop = 0, ProposedLosses = 0,
           ProposedLineCurrent = 0, ProposedCapacity = 0;
    qint16 ProposedCircuits = 0, ProposedCondIndex = 0;
    double ProposedCuArea = 0, ProposedAlArea = 0, ProposedEnergyLoss = 0, ProposedConductorCost = 0,
           ProposedCapitalCost = 0, ProposedSupportCost = 0, ProposedMDRate = 0;
    QString ProposedCondName, ProposedCurrency;
};

inline constexpr const char *SendingTitle = "REGULATION & DROP WHEN SENDING VOLTAGE IS KNOWN";
inline constexpr const char *ReceivingTitle = "REGULATION & DROP WHEN RECEIVING VOLTAGE IS KNOWN";

// Which result texts exist, how old they are and which one page 2 shows.
struct ReportDiscovery {
    enum class Outcome {
        Refused,  // a needed result text is missing: show `refusal` and give up
        Confirm,  // ask `question` (Yes/No); No gives up, Yes reads the case files
    };
    Outcome outcome = Outcome::Refused;
    QDateTime SendingTextDate, ReceivingTextDate, EconomicTextDate;  // invalid: the zero date
    bool SendingTextMissing = false, ReceivingTextMissing = false, EconomicTextMissing = false;
    QString RegulationTextPath;
    QString RegulationTitle;
    // Set when the report cannot be made: the warning to show.
    QString refusal;
    // The confirmation question (empty when refused).
    QString question;
};
ReportDiscovery FindLatestResults(const QString &resultsFolder);

// A failure of the report's reading or figures: the run-time error number and
// the message that names its cause.
struct ReportFailure {
    int number = 0;
    QString message;
    // The circuits "graphdatgen.txt" gave before a later failure of the
    // reading (the program keeps them, as it keeps them after a good one).
    std::optional<double> currentCircuits = std::nullopt;
};

// The two cases of the report and the circuits of the last line of
// "graphdatgen.txt" (the program's CurrentCircuits).
struct CaseFiles {
    ExistingCaseData existing;
    ProposedCaseData proposed;
    double currentCircuits = 0;
};
// Reads "graphdatgen.txt" (for the circuits of its last line), "regdrop.rpt"
// and "mecond.rpt". Throws ReportFailure, which carries the circuits of the
// last line read when the failure came after them.
CaseFiles ReadCaseFiles(const QString &resultsFolder);

// The message that refuses two cases which differ, if they do.
std::optional<QString> CheckSameCase(const ExistingCaseData &e, const ProposedCaseData &p);

// The standard voltages in kV (the program's StandardVoltages).
using StandardVoltageTable = std::array<double, 8>;

// "OK" when the voltage is one of the six standard voltages up to 33 kV and
// the regulation within its limit, else "NOT OK".
QString regulationVerdict(double voltageKV, double regulationPercent, const StandardVoltageTable &standardVoltages);

struct AuditFigures {
    double LossCostLakh = 0, EnergySaving = 0, EnergySavingLakh = 0, DemandReduction = 0, DemandSavingLakh = 0,
           StructureCostLakh = 0, NewConductorCostLakh = 0, ExistingConductorValue = 0, NetInvestment = 0,
           DowntimeLoss = 0, PaybackYears = 0, ExistingConductorsShown = 0, ProposedMWkm = 0, CostPerKmLakh = 0;
    QString TotalCostText;
    qint16 ExtraStructures = 0;
    QString ExistingVerdict, ProposedVerdict, RegulationComparison, Recommendation;
};
// Works out the figures in the report's order of masking. Throws ReportFailure
// for a zero saving (no payback) or an overflow.
AuditFigures computeAuditFigures(const ExistingCaseData &e, const ProposedCaseData &p,
                                 const StandardVoltageTable &standardVoltages);

// Page 1 as running text with CR LF line ends.
QString composePage1(const ExistingCaseData &e, const ProposedCaseData &p, const AuditFigures &f,
                     const QString &projectName, const QDate &today, const QString &conductorKind,
                     const QString &regulationTitle);

// A result text as a page: every line followed by CR LF, then `extraLineEnds`
// more. Throws ReportFailure (53 missing, 9 more than 51 lines).
QString resultTextPage(const QString &path, int extraLineEnds);

// What the report is composed from.
struct AuditReportInput {
    ExistingCaseData existing;
    ProposedCaseData proposed;
    StandardVoltageTable standardVoltages{};
    QString projectName;  // the name typed for the report
    QDate today;
    QString conductorKind;
    QString regulationTitle;     // from the discovery
    QString regulationTextPath;  // page 2
    QString economicTextPath;    // page 3, "_mec.rpt"
};
struct AuditReport {
    AuditFigures figures;
    QString page1, page2, page3;  // CR LF line ends
};
// The figures, page 1 and the two result texts as pages 2 and 3, in this
// order. Throws ReportFailure.
AuditReport ComposeAuditReport(const AuditReportInput &in);

// The three pages of a saved report, each followed by CR LF, in Latin-1.
QByteArray savedReport(const QString &page1, const QString &page2, const QString &page3);

}  // namespace caldrimont

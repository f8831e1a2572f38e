#include "caldrimont/results/auditreport.h"

#include "shared/core/dates.h"
#include "shared/core/errors.h"
#include "shared/core/numtext.h"
#include "shared/core/textfile.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>

namespace caldrimont {

namespace {

const QString CrLf = QStringLiteral("\r\n");

QString num(double v) { return suite::plainNumber(v); }

// Formats with a display mask and reads the text back as a number.
double masked(double v, const char *mask)
{
    return suite::formatMask(v, QString::fromLatin1(mask)).toDouble();
}

[[noreturn]] void fail(int number, const QString &message) { throw ReportFailure{number, message}; }

QString fileFailure(const QString &file, const suite::RuntimeError &e)
{
    switch (e.number()) {
    case suite::err::InputPastEnd:
        return QStringLiteral("The file '%1' ends too early: it does not hold a whole case.").arg(file);
    case suite::err::TypeMismatch:
        return QStringLiteral("The file '%1' holds a text where a number is due: it is not a result file of this program.")
            .arg(file);
    default:
        return QStringLiteral("The file '%1' can not be read (error %2: %3).").arg(file).arg(e.number()).arg(e.description());
    }
}

// Last-modified time to whole seconds; nothing when the file is missing.
std::optional<QDateTime> fileDate(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return std::nullopt;
    const QDateTime t = info.lastModified();
    return QDateTime(t.date(), QTime(t.time().hour(), t.time().minute(), t.time().second()));
}

QString promptDate(const QDateTime &t)
{
    return t.isValid() ? suite::dates::generalDate(t) : QStringLiteral("--/--/-- --:--:--");
}

}  // namespace

ReportDiscovery FindLatestResults(const QString &resultsFolder)
{
    const QDir dir(resultsFolder);
    const QString receiving = dir.filePath(QStringLiteral("_regdroprcv.rpt"));
    const QString sending = dir.filePath(QStringLiteral("_regdropsnd.rpt"));
    const QString economic = dir.filePath(QStringLiteral("_mec.rpt"));
    ReportDiscovery d;
    if (auto t = fileDate(receiving))
        d.ReceivingTextDate = *t;
    else
        d.ReceivingTextMissing = true;  // the sending step copies the (zero) receiving date
    if (auto t = fileDate(sending)) {
        d.SendingTextDate = *t;
    } else {
        d.SendingTextMissing = true;
        d.SendingTextDate = d.ReceivingTextDate;
    }
    if (auto t = fileDate(economic))
        d.EconomicTextDate = *t;
    else
        d.EconomicTextMissing = true;

    if (!d.SendingTextMissing && !d.ReceivingTextMissing) {
        d.RegulationTextPath = receiving;
        if (suite::dates::secondsBetween(d.ReceivingTextDate, d.SendingTextDate) > 0)
            d.RegulationTextPath = sending;
    } else if (!d.SendingTextMissing) {
        d.RegulationTextPath = sending;
        d.RegulationTitle = QString::fromLatin1(SendingTitle);
    } else if (!d.ReceivingTextMissing) {
        d.RegulationTextPath = receiving;
        d.RegulationTitle = QString::fromLatin1(ReceivingTitle);
    } else {
        d.refusal = QStringLiteral("Energy Audit Report can be generated only after executing Regulation &") + CrLf
            + QStringLiteral("Voltage Drop Program(s) for Sending or Receiving End voltage condition.");
        return d;
    }
    if (d.EconomicTextMissing) {
        d.refusal = QStringLiteral("Energy Audit Report can be generated only after executing") + CrLf
            + QStringLiteral("Most Economical Conductor Selection Program.");
        return d;
    }
    if (!d.SendingTextMissing && !d.ReceivingTextMissing)
        d.RegulationTitle = QString::fromLatin1(d.SendingTextDate > d.ReceivingTextDate ? SendingTitle : ReceivingTitle);

    const QString tab = QStringLiteral("\t");
    d.outcome = ReportDiscovery::Outcome::Confirm;
    d.question = QStringList{
        QStringLiteral("Your Data for Most Economical Conductor & Regulation and Voltage Drop"),
        QStringLiteral("have been generated on the following dates:"),
        QString(),
        promptDate(d.EconomicTextDate) + tab + QStringLiteral("   (Most Economical Conductor Selection)"),
        promptDate(d.SendingTextDate) + tab + QStringLiteral("   (Regul. & Volt. drop- Sending V known)"),
        promptDate(d.ReceivingTextDate) + tab + QStringLiteral("   (Regul. & Volt. drop- Receiving V known)"),
        QString(),
        QStringLiteral("DATA of the following will be used for the Report:"),
        QString(),
        QStringLiteral("MOST ECONOMICAL CONDUCTOR SELECTION  &"),
        d.RegulationTitle,
        QString(),
        QStringLiteral("Would you like to continue..."),
        QString()}.join(CrLf);
    return d;
}

CaseFiles ReadCaseFiles(const QString &resultsFolder)
{
    CaseFiles files;
    ExistingCaseData &e = files.existing;
    ProposedCaseData &p = files.proposed;
    std::optional<double> currentCircuits;
    const QDir dir(resultsFolder);
    QString file = QStringLiteral("graphdatgen.txt");
    try {
        const QByteArray bytes = suite::readWholeFile(dir.filePath(file));
        const qsizetype lines = suite::splitLines(suite::fromWindows1252(bytes)).size();
        if (lines > 7)
            fail(suite::err::SubscriptOutOfRange,
                 QStringLiteral("The file 'graphdatgen.txt' holds %1 lines; a most economical conductor run writes at most 7.")
                     .arg(lines));
        suite::ItemReader r(bytes);
        for (qsizetype i = 0; i < lines; ++i) {
            currentCircuits = r.readNumber();
            for (int k = 0; k < 9; ++k)
                r.readNumber();
            r.readText();
        }

        file = QStringLiteral("regdrop.rpt");
        suite::ItemReader reg = suite::ItemReader::fromFile(dir.filePath(file));
        for (double *v : {&e.ExistingVoltage, &e.ExistingLoad, &e.ExistingPowerFactor, &e.ExistingLoadFactor,
                          &e.ExistingLength, &e.ExistingSpacing, &e.ExistingTemperature, &e.ExistingRegulation,
                          &e.ExistingEnergyLoss, &e.ExistingLosses, &e.ExistingCurrent, &e.ExistingMWkm,
                          &e.ExistingCuArea, &e.ExistingAlArea})
            *v = reg.readNumber();
        e.ExistingCondName = reg.readText();
        e.ExistingKind = reg.readText();
        e.ExistingCurrency = reg.readText();

        file = QStringLiteral("mecond.rpt");
        suite::ItemReader me = suite::ItemReader::fromFile(dir.filePath(file));
        for (double *v : {&p.ProposedVoltage, &p.ProposedLoad, &p.ProposedPowerFactor, &p.ProposedLoadFactor,
                          &p.ProposedLength, &p.ProposedTemperature, &p.ProposedRegulation, &p.ProposedAreaIndex,
                          &p.ProposedInterestRate, &p.ProposedUnitCost, &p.ProposedVoltageDrop, &p.ProposedLosses,
                          &p.ProposedLineCurrent, &p.ProposedCapacity})
            *v = me.readNumber();
        p.ProposedCircuits = me.readInt16();
        p.ProposedCondIndex = me.readInt16();
        for (double *v : {&p.ProposedCuArea, &p.ProposedAlArea, &p.ProposedEnergyLoss, &p.ProposedConductorCost,
                          &p.ProposedCapitalCost, &p.ProposedSupportCost, &p.ProposedMDRate})
            *v = me.readNumber();
        p.ProposedCondName = me.readText();
        p.ProposedCurrency = me.readLine();
    } catch (const suite::RuntimeError &err) {
        const bool missing = err.number() == suite::err::FileNotFound || err.number() == suite::err::PathNotFound;
        throw ReportFailure{missing ? suite::err::FileNotFound : err.number(),
                            missing ? QString() : fileFailure(file, err), currentCircuits};
    }
    files.currentCircuits = currentCircuits.value_or(0);
    return files;
}

std::optional<QString> CheckSameCase(const ExistingCaseData &e, const ProposedCaseData &p)
{
    struct Pair {
        double existing, proposed;
        const char *lead, *tail, *second;
    };
    const Pair pairs[] = {
        {e.ExistingVoltage, p.ProposedVoltage, "Voltage of the systems are ", " kV. This program can not",
         "make report based on these different values system voltages."},
        {e.ExistingLoad, p.ProposedLoad, "Load on the the systems are ", " kW. This program can not",
         "make report based on these different values system Loads."},
        {e.ExistingPowerFactor, p.ProposedPowerFactor, "Power factor of the loads are ", ". This program can not",
         "make report based on these different values of load power factors."},
        {e.ExistingLoadFactor, p.ProposedLoadFactor, "Annual Load factor of the systems are ", ". This program can not",
         "make report based on these different values of annual load factors."},
        {e.ExistingTemperature, p.ProposedTemperature, "Conductor temperatures of the systems are ",
         " \xb0" "C. This program can not", "make report based on these different values of conductor temperatures."},
        {e.ExistingLength, p.ProposedLength, "Length of Overhead lines of the systems are ", " km. This program can not",
         "make report based on these different values of Overhead line lengths."},
    };
    for (const Pair &pair : pairs) {
        if (pair.existing != pair.proposed)
            return QString::fromLatin1(pair.lead) + num(pair.existing) + QStringLiteral(" and ") + num(pair.proposed)
                + QString::fromLatin1(pair.tail) + CrLf + QString::fromLatin1(pair.second);
    }
    if (e.ExistingCurrency != p.ProposedCurrency)
        return QStringLiteral("Both your data are based on different currecies i.e. ") + e.ExistingCurrency
            + QStringLiteral(" and ") + p.ProposedCurrency + QStringLiteral(". This") + CrLf
            + QStringLiteral("program can not make report based on these different currencies. Go to") + CrLf
            + QStringLiteral("Conductor Index calculation. Set your currency in the International") + CrLf
            + QStringLiteral("Utility. Now, re-do calculations for Most Economical Conductor and") + CrLf
            + QStringLiteral("Regulation & Voltage drop for single conductor. Then, TRY to generate") + CrLf
            + QStringLiteral("this report again.");
    return std::nullopt;
}

QString regulationVerdict(double voltageKV, double regulationPercent, const StandardVoltageTable &standardVoltages)
{
    static const double limits[6] = {6, 6, 9, 9, 9, 9};
    for (int i = 0; i < 6; ++i)
        if (voltageKV == standardVoltages[size_t(i)] && regulationPercent <= limits[i])
            return QStringLiteral("OK");
    return QStringLiteral("NOT OK");
}

AuditFigures computeAuditFigures(const ExistingCaseData &e, const ProposedCaseData &p,
                                 const StandardVoltageTable &standardVoltages)
{
    AuditFigures f;
    try {
        f.LossCostLakh = masked(e.ExistingEnergyLoss * p.ProposedUnitCost / 100000, "##0.000");
        f.EnergySaving = suite::checkedFinite(e.ExistingEnergyLoss - p.ProposedEnergyLoss);
        f.EnergySavingLakh = masked(f.EnergySaving * p.ProposedUnitCost / 100000, "##0.000");
        f.DemandReduction = masked(e.ExistingLosses - p.ProposedLosses, "###0.000");
        f.DemandSavingLakh = masked(p.ProposedMDRate * 12 * f.DemandReduction / 100000, "#0.000");
        f.StructureCostLakh = suite::checkedFinite(p.ProposedSupportCost / 100000);
        f.NewConductorCostLakh = suite::checkedFinite(p.ProposedLength * p.ProposedConductorCost / 100000);
        f.ExistingConductorValue = suite::checkedFinite(e.ExistingLength * p.ProposedAreaIndex * e.ExistingCuArea / 100000);
        f.NetInvestment = masked(f.NewConductorCostLakh + f.StructureCostLakh - f.ExistingConductorValue, "###0.000");
        f.NewConductorCostLakh = masked(f.NewConductorCostLakh, "###0.000");
        f.DowntimeLoss = masked(f.NetInvestment * 0.25, "###0.000");
        f.TotalCostText = suite::formatMask(f.NetInvestment * 1.25, QStringLiteral("###0.000"));
        const double savings = f.DemandSavingLakh + f.EnergySavingLakh;
        if (savings == 0)
            fail(suite::err::DivisionByZero,
                 QStringLiteral("The pay back period can not be worked out: the energy and demand savings come to zero."));
        f.PaybackYears = masked(f.TotalCostText.toDouble() / savings, "#0.00");
        f.StructureCostLakh = masked(f.StructureCostLakh, "###0.000");
        f.ExistingConductorsShown = masked(p.ProposedAreaIndex * e.ExistingCuArea * p.ProposedLength / 100000, "##0.000");
        f.ProposedMWkm = masked(p.ProposedCircuits * p.ProposedCapacity / 1000, "##0.000");
        f.ExtraStructures = suite::toInt16((p.ProposedCircuits + 0.5) / 2 - 1);
        f.CostPerKmLakh = masked(p.ProposedCapitalCost / 100000, "###0.000");
    } catch (const suite::RuntimeError &err) {
        fail(err.number(), QStringLiteral("A figure of the report is too large to be worked out (error %1: %2).")
                               .arg(err.number())
                               .arg(err.description()));
    }
    f.ExistingVerdict = regulationVerdict(e.ExistingVoltage, e.ExistingRegulation, standardVoltages);
    f.ProposedVerdict = regulationVerdict(p.ProposedVoltage, p.ProposedRegulation, standardVoltages);
    f.RegulationComparison = p.ProposedRegulation < e.ExistingRegulation ? QStringLiteral("BETTER")
        : p.ProposedRegulation > e.ExistingRegulation                    ? QStringLiteral("POORER")
                                                                         : QStringLiteral("SAME AS");
    f.Recommendation = f.EnergySavingLakh > 0 ? QStringLiteral("IMPLEMENT THE FINDINGS")
                                              : QStringLiteral("DON'T IMPLEMENT THE FINDINGS");
    return f;
}

namespace {
QString composeInvestment(const ExistingCaseData &e, const ProposedCaseData &p, const AuditFigures &f,
                          const QString &regulationTitle);
}  // namespace

QString composePage1(const ExistingCaseData &e, const ProposedCaseData &p, const AuditFigures &f,
                     const QString &projectName, const QDate &today, const QString &conductorKind,
                     const QString &regulationTitle)
{
    const QString cur = p.ProposedCurrency;
    QString name = projectName;
    name.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\n'), CrLf);
    QString t;
    t += QStringLiteral("ENERGY AUDIT REPORT OF OVERHEAD LINE") + CrLf + QStringLiteral("AND ITS MOST ECONOMICAL CONDUCTOR")
        + CrLf + CrLf + QStringLiteral("WORKS/ PROJECT: ") + name + CrLf + QStringLiteral("Report Date: ")
        + suite::dates::shortDate(today) + CrLf + CrLf + QStringLiteral("CASE STUDY:") + CrLf;
    t += QStringLiteral("A ") + num(e.ExistingLength) + QStringLiteral(" km long, ") + num(e.ExistingVoltage)
        + QStringLiteral(" kV overhead line with ") + conductorKind + QStringLiteral(" '") + e.ExistingCondName
        + QStringLiteral("' conductor having ") + num(e.ExistingAlArea)
        + QString::fromUtf8(" mm² equivalent aluminium area, delivers ")
        + QStringLiteral("power to a certain works having an electrical load of ") + num(e.ExistingLoad)
        + QStringLiteral(" kW at ") + num(e.ExistingPowerFactor) + QStringLiteral(" power factor. The equivalent spacing  ")
        + QStringLiteral("between overhead line conductors is ") + num(e.ExistingSpacing)
        + QStringLiteral(" mm and its temperature is ") + num(e.ExistingTemperature)
        + QString::fromUtf8("°C. The annual load  ") + QStringLiteral("factor of the works is ") + num(e.ExistingLoadFactor)
        + QStringLiteral(".") + CrLf + CrLf;
    t += QStringLiteral("Generate report of this existing line suggesting Most Economical Conductor")
        + QStringLiteral(" for the above system. Also generate information of the suggested line along")
        + QStringLiteral("with benefits over the existing one. Take cost of unit energy as ") + cur + QStringLiteral(" ")
        + num(p.ProposedUnitCost) + QStringLiteral(", rate of maximum demand charge as ") + cur + QStringLiteral(" ")
        + num(p.ProposedMDRate) + QStringLiteral(" per kVA per month and conductor Area Index as ")
        + num(p.ProposedAreaIndex) + QStringLiteral(".") + CrLf + CrLf;
    t += QStringLiteral("ANALYSIS REPORT:") + CrLf
        + QStringLiteral("The overhead line under examination is making an annual transmission loss of ")
        + num(e.ExistingEnergyLoss) + QStringLiteral(" kWh of energy. This loss of energy is equivalent to ") + cur
        + QStringLiteral(" ") + num(f.LossCostLakh) + QStringLiteral(" lakh(s) per annum at the rate of ") + cur
        + QStringLiteral(" ") + num(p.ProposedUnitCost) + QStringLiteral(" per kWh energy charge.") + CrLf + CrLf;
    t += QStringLiteral("Voltage Regulation in the existing overhead line is ") + num(e.ExistingRegulation)
        + QStringLiteral(" percent. This Regulation is ") + f.ExistingVerdict
        + QStringLiteral(" as per Indian Electricity Rules.") + CrLf + CrLf;
    t += QStringLiteral("Loading capacity of the existing overhead line is ") + num(e.ExistingMWkm)
        + QStringLiteral(" MWkm under the given peripheral conditions.") + CrLf + CrLf;
    t += QStringLiteral("Current through the overhead line is ") + num(e.ExistingCurrent)
        + QStringLiteral(" ampere(s) for the given load of ") + num(e.ExistingLoad) + QStringLiteral(" kW.") + CrLf + CrLf;
    t += QStringLiteral("Most Economical Conductor for the overhead line under the given boundary conditions is ")
        + QString::number(p.ProposedCircuits) + QStringLiteral(" circuit(s) of ") + p.ProposedCondName
        + QStringLiteral(" conductor having cross sectional area of ") + num(p.ProposedAlArea)
        + QString::fromUtf8(" mm² (Equivalent aluminium area) i.e. ") + num(p.ProposedCuArea)
        + QString::fromUtf8(" mm² equivalent nominal copper area.") + CrLf + CrLf;
    t += QStringLiteral("The Most Economical Conductor will reduce the annual line losses from ") + num(e.ExistingEnergyLoss)
        + QStringLiteral(" kWh to ") + num(p.ProposedEnergyLoss) + QStringLiteral(" kWh leading to an annual saving of ")
        + num(f.EnergySaving) + QStringLiteral(" kWh. In monitory terms this saving is equivalent to ") + cur
        + QStringLiteral(" ") + num(f.EnergySavingLakh) + QStringLiteral(" lakh(s) per annum.") + CrLf + CrLf;
    return t + composeInvestment(e, p, f, regulationTitle);
}

namespace {

// Page 1 from the demand saving on: the investment, the payback and the
// recommendation.
QString composeInvestment(const ExistingCaseData &e, const ProposedCaseData &p, const AuditFigures &f,
                          const QString &regulationTitle)
{
    const QString cur = p.ProposedCurrency;
    QString t;
    t += QStringLiteral("Equivalent loss part of kVA demand (rms) will reduce from ") + num(e.ExistingLosses)
        + QStringLiteral(" kVA (rms) to ") + num(p.ProposedLosses) + QStringLiteral(" kVA (rms). This reduction ")
        + QStringLiteral("in kVA demand leads to a gain of ") + num(f.DemandReduction)
        + QStringLiteral(" kVA. The loading capacity of the line increases accordingly within the same")
        + QStringLiteral(" contract demand. Further this reduction in kVA is equivalent to a saving of ") + cur
        + QStringLiteral(" ") + num(f.DemandSavingLakh) + QStringLiteral(" lakh(s) per annum at the rate of ") + cur
        + QStringLiteral(" ") + num(p.ProposedMDRate) + QStringLiteral(" per kVA of Maximum Demand per month.") + CrLf
        + CrLf;
    t += QStringLiteral("Gross monitory saving will be ") + cur + QStringLiteral(" ")
        + num(f.DemandSavingLakh + f.EnergySavingLakh) + QStringLiteral(" lakh(s) per annum.") + CrLf + CrLf;
    t += QStringLiteral("One time investment on re-organization of ") + num(p.ProposedLength)
        + QStringLiteral(" km overhead line will be ") + cur + QStringLiteral(" ") + num(f.NewConductorCostLakh)
        + QStringLiteral(" lakh(s) only towards the cost of conductors and its associated accessories. ")
        + QStringLiteral("This amount does not include the cost of existing conductors, which will be about ") + cur
        + QStringLiteral(" ") + num(f.ExistingConductorsShown)
        + QStringLiteral(" lakh(s) only, had it been new conductors. However, it is to be noted that this Re-")
        + QStringLiteral("organization scheme has considered the continuation of the services of the existing ")
        + QStringLiteral("overhead line and its conductor.") + CrLf + CrLf;
    t += QStringLiteral("In the re-organized arrangement of Most Economical Conductor, the number of")
        + QStringLiteral(" circuits/ parallel conductors/ bundled conductors per phase will be ")
        + QString::number(p.ProposedCircuits)
        + QStringLiteral(" and additional number of parallel overhead line structures (on rail poles) will be ")
        + QString::number(f.ExtraStructures) + QStringLiteral(". Thus the additional cost of structures will be ") + cur
        + QStringLiteral(" ") + num(f.StructureCostLakh) + QStringLiteral(" lakh(s).") + CrLf + CrLf;
    t += QStringLiteral("Estimated cost of exclusively new overhead line(s) as suggested above, with the ")
        + QStringLiteral("Most Economical Conductors will be approximately ") + cur + QStringLiteral(" ")
        + num(f.CostPerKmLakh) + QStringLiteral(" lakh(s) per km.")
        + QStringLiteral(" This estimation is based on the Conductor Index of ") + num(p.ProposedAreaIndex)
        + QStringLiteral(" and rail pole structure for the overhead line.") + CrLf + CrLf;
    t += QStringLiteral("Assuming the production losses due to the downtime of the overhead ")
        + QStringLiteral("to be 25% of the additional investment in re-organization, the downtime losses come to ") + cur
        + QStringLiteral(" ") + num(f.DowntimeLoss) + QStringLiteral(" lakh(s) only.") + CrLf + CrLf;
    t += QStringLiteral("The total cost of re-organization, comprising of investment on additional conductors & related accessories, ")
        + QStringLiteral("investment on additional overhead line structures and downtime losses, comes to ") + cur
        + QStringLiteral(" ") + f.TotalCostText + QStringLiteral(" lakh(s).") + CrLf + CrLf;
    t += QStringLiteral("Loading capacity of the line with the most economical conductor will be ") + num(f.ProposedMWkm)
        + QStringLiteral(" MWkm.") + CrLf + CrLf;
    t += QStringLiteral("Voltage Regulation in the new overhead line will be ") + num(p.ProposedRegulation)
        + QStringLiteral(" percent. This Regulation is ") + f.RegulationComparison
        + QStringLiteral(" than that in the existing line and is ") + f.ProposedVerdict
        + QStringLiteral(" as per Indian Electricity Rules.") + CrLf + CrLf;
    t += QStringLiteral("For more details, the following annexed result sheets, obtained from the computerized program, ")
        + QStringLiteral("may be consulted:") + CrLf + CrLf + QStringLiteral("1. RESULTS OF ") + regulationTitle + CrLf
        + QStringLiteral("2. RESULTS OF MOST ECONOMICAL CONDUCTOR SELECTION") + CrLf + CrLf;
    t += QStringLiteral("Pay Back period of this re-organization scheme will be ") + num(f.PaybackYears)
        + QStringLiteral(" years.") + CrLf + CrLf;
    t += QStringLiteral("RECOMMENDATION:\t\t") + f.Recommendation + CrLf.repeated(11)
        + QStringLiteral("Report generated by Kavro 7.07") + CrLf.repeated(4);
    return t;
}

}  // namespace

QString resultTextPage(const QString &path, int extraLineEnds)
{
    QByteArray bytes;
    try {
        bytes = suite::readWholeFile(path);
    } catch (const suite::RuntimeError &err) {
        if (err.number() == suite::err::FileNotFound || err.number() == suite::err::PathNotFound)
            fail(suite::err::FileNotFound, QString());
        fail(err.number(), fileFailure(QFileInfo(path).fileName(), err));
    }
    const QStringList lines = suite::splitLines(suite::fromWindows1252(bytes));
    if (lines.size() > 51)
        fail(suite::err::SubscriptOutOfRange,
             QStringLiteral("The result file '%1' holds %2 lines; a page of the report takes at most 51.")
                 .arg(QFileInfo(path).fileName())
                 .arg(lines.size()));
    QString page;
    for (const QString &l : lines)
        page += l + CrLf;
    return page + CrLf.repeated(extraLineEnds);
}

AuditReport ComposeAuditReport(const AuditReportInput &in)
{
    AuditReport report;
    report.figures = computeAuditFigures(in.existing, in.proposed, in.standardVoltages);
    report.page1 = composePage1(in.existing, in.proposed, report.figures, in.projectName, in.today, in.conductorKind,
                                in.regulationTitle);
    report.page3 = resultTextPage(in.economicTextPath, 0);
    report.page2 = resultTextPage(in.regulationTextPath, 9);
    return report;
}

QByteArray savedReport(const QString &page1, const QString &page2, const QString &page3)
{
    return suite::toLatin1Bytes(page1 + CrLf + page2 + CrLf + page3 + CrLf);
}

}  // namespace caldrimont

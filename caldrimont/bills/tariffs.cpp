/*
 * Keeps the supply agencies' tariff data and the window model that shows it in step with the
 * stored settings and the rate files. A load reads the settings first, because they give the
 * captions and the selected slot, and then reads that slot's rate file into Tariff.TariffRates and
 * the slot's boxes. LoadTariffValues later turns those rates into BillRates and the bill window's
 * texts. The state is shared through Tariff, ratesInfo() and billTariffDisplay(). Failures while
 * reading or writing rate files are collected in a TariffReport, and two signals announce changes.
 */
#include "caldrimont/bills/tariffs.h"

#include "caldrimont/state/programevents.h"
#include "shared/core/errors.h"
#include "shared/core/numtext.h"
#include "shared/core/programfolder.h"
#include "shared/core/textfile.h"

#include <QDir>

namespace caldrimont {

namespace {

// The rate boxes as the window is designed, before any file is read.
const char *const DesignBoxTexts[RateFileItems] = {
    "10", "10", "1.25", "20", "20", "1.00", "3.0743", "6", "7.50", "10.00", "10.00", "1200", "1.0",
    "06/01/2003", "11000"};

void notifyRatesInfo() { emit programEvents().ratesInfoChanged(); }

void notifyBillDisplay() { emit programEvents().billDisplayChanged(); }

// The comparison is exact, letter case included; -1 means that no slot has this name.
int slotOfFile(const QString &fileName)
{
    for (int s = 0; s < AgencyCount; ++s)
        if (fileName == rateFileName(s))
            return s;
    return -1;
}

// The path of the file named by RateFileName. Only the names of the slot
// table are accepted, so the path always stays inside SystemPath().
QString chosenRateFilePath()
{
    const int slot = slotOfFile(Tariff.RateFileName);
    if (slot < 0)
        throw suite::RuntimeError(suite::err::BadFileName);
    return rateFilePath(slot);
}

// The stored selection as a slot: the leading number of the text, rounded
// half to even; a text that is no number, or a slot that does not exist,
// gives slot 0.
int storedSlot(const QString &text)
{
    // With six agencies, "5.5" rounds to 6, which is past the last slot, and so gives 0. A
    // conversion that throws ends in the same fallback, so callers can index with the result
    // unchecked.
    try {
        const int n = suite::toInt16(suite::leadingNumber(text));
        return n >= 0 && n < AgencyCount ? n : 0;
    } catch (const suite::RuntimeError &) {
        return 0;
    }
}

}  // namespace

// The slot is not range-checked here; chosenRateFilePath and UpdateRates both check it before
// calling.
QString rateFilePath(int slot)
{
    return SystemPath() + QLatin1Char('/') + rateFileName(slot);
}

RatesInfoModel::RatesInfoModel()
{
    // Until settings and files are read, every slot shows the same design texts, and its tab
    // caption equals its option caption.
    for (int s = 0; s < AgencyCount; ++s) {
        optionCaptions[size_t(s)] = QLatin1String(agencySlots()[size_t(s)].designCaption);
        tabCaptions[size_t(s)] = optionCaptions[size_t(s)];
        for (int i = 0; i < RateFileItems; ++i)
            boxes[size_t(s)][size_t(i)] = QLatin1String(DesignBoxTexts[i]);
    }
}

RatesInfoModel &ratesInfo()
{
    // One instance lives for the whole run. Unloading and resetting assign a new value to it, so
    // references already taken stay valid.
    static RatesInfoModel model;
    return model;
}

QString ratesInfoNote()
{
    return QStringLiteral("   Users of this Software are requested not to change any ") +
           QStringLiteral("DATA in this section unless its impact on the Assessment of ") +
           QStringLiteral("Energy Bill amount is known and clearly understood.") + QStringLiteral("\r\n") +
           QStringLiteral("   Assessment of Bill Amount after making change in this ") +
           QStringLiteral("section may not tally with those already ") +
           QStringLiteral("incorporated in the DATABANK of this Software before changing.") +
           QStringLiteral("\r\n\r\n") + QStringLiteral("\t\t") + QStringLiteral("Courtesy: .....Brindacore");
}

BillTariffDisplay &billTariffDisplay()
{
    static BillTariffDisplay display;
    return display;
}

TariffReport loadRatesInfo()
{
    RatesInfoModel &m = ratesInfo();
    TariffReport report;
    if (m.loaded)
        return report;
    // Set before the work starts, because the steps below emit signals: a handler that calls
    // loadRatesInfo again gets an empty report instead of starting a second load.
    m.loaded = true;
    report += SupplyCos_Click();
    // Needs the captions and the selected slot left by SupplyCos_Click. If the stored slot
    // differed from the selected one, Option1_Click has already read the file, and the problems of
    // both readings are added to the report.
    report += ReadCoRates();
    m.note = ratesInfoNote();
    for (int s = 0; s < AgencyCount; ++s)
        m.tabCaptions[size_t(s)] = Tariff.BillSettings[size_t(s) + 1];
    notifyRatesInfo();
    return report;
}

bool ratesInfoLoaded() { return ratesInfo().loaded; }

void RatesInfo_Unload()
{
    // Drops box texts that were typed but not stored, and clears loaded, so the next loadRatesInfo
    // reads everything again.
    ratesInfo() = RatesInfoModel();
    notifyRatesInfo();
}

TariffReport SupplyCos_Click()
{
    RatesInfoModel &m = ratesInfo();
    TariffReport report;
    // 1. The password is kept as its digest; without a stored value the
    // installation's password stands in for it, and slot 0 stays empty
    // rather than hold it in the clear or stretch it before a check needs
    // it. (Slot 0 is filled last, once the first run has reset the value.)
    for (int s = 0; s < AgencyCount; ++s)
        Tariff.BillSettings[size_t(s) + 1] = billSetting(QLatin1String(agencySlots()[size_t(s)].settingsKey));
    // BillSettings holds the password digest at 0, the agency names at 1 to 6 (slot + 1) and the
    // selection at 7.
    Tariff.BillSettings[7] = billSetting(QLatin1String(SelectedAgencyKey));
    // 2.
    for (int s = 0; s < AgencyCount; ++s)
        m.optionCaptions[size_t(s)] = Tariff.BillSettings[size_t(s) + 1];
    // 3. First run (or the names lost): the defaults, and the password back
    // to the installation's.
    const bool firstRun = Tariff.BillSettings[1].isEmpty();
    // Slot 0's name alone decides whether this is a first run; an empty stored name counts the
    // same as a missing one.
    if (firstRun)
        resetBillPassword();
    Tariff.BillSettings[0] = billSetting(QLatin1String(BillPasswordKey));
    if (firstRun) {
        for (int s = 0; s < AgencyCount; ++s) {
            const QString name = QLatin1String(agencySlots()[size_t(s)].settingsKey);
            // The settings key doubles as the default short name, so the first agency starts out
            // named ComA under the key ComA.
            setBillSetting(name, name);
            Tariff.BillSettings[size_t(s) + 1] = name;
            m.optionCaptions[size_t(s)] = name;
        }
        // BillSettings[7] keeps the text read above, so the value stored here is not used until
        // the settings are read again.
        setBillSetting(QLatin1String(SelectedAgencyKey), QStringLiteral("5"));
    }
    // 4. Selecting another button runs the agency choice.
    int n = 0;
    if (!Tariff.BillSettings[7].isEmpty()) {
        n = storedSlot(Tariff.BillSettings[7]);
        // An unchanged slot skips the agency choice, and with it the reading of the rate file;
        // loadRatesInfo reads the file afterwards in either case.
        if (n != m.selectedSlot)
            report += Option1_Click(n);
    }
    // 5.
    billTariffDisplay().electricBillPanel = m.optionCaptions[size_t(n)];
    notifyRatesInfo();
    notifyBillDisplay();
    return report;
}

void TabsDisable()
{
    // Emits nothing itself; the callers announce the change once the right tab is enabled again.
    ratesInfo().tabEnabled.fill(false);
}

TariffReport Option1_Click(int slot)
{
    // A slot outside the range changes nothing and returns an empty report.
    if (slot < 0 || slot >= AgencyCount)
        return {};
    RatesInfoModel &m = ratesInfo();
    m.selectedSlot = slot;
    TabsDisable();
    m.tabEnabled[size_t(slot)] = true;
    m.title = m.optionCaptions[size_t(slot)];
    // Only a heading goes into the rules box here; the rule text itself is fetched by
    // ReadRuleFile.
    m.rules = m.optionCaptions[size_t(slot)] + QStringLiteral(" TARIFF RULES");
    m.showRulesEnabled = true;
    setBillSetting(QLatin1String(SelectedAgencyKey), QString::number(slot));
    return ReadCoRates();
}

TariffReport ReadCoRates()
{
    RatesInfoModel &m = ratesInfo();
    TabsDisable();
    // Slots 0 to 4 are taken as they are, and anything else becomes 5, the last slot: 3 stays 3,
    // while -1 and 9 both give 5.
    const int s = m.selectedSlot >= 0 && m.selectedSlot < AgencyCount - 1 ? m.selectedSlot : AgencyCount - 1;
    // Must come before ReadAgencyRates, which finds the file through RateFileName and uses its
    // argument only to pick the boxes. The two have to name the same slot, or one agency's rates
    // would land in another's boxes.
    Tariff.RateFileName = rateFileName(s);
    const TariffReport report = ReadAgencyRates(s);
    m.tabEnabled[size_t(s)] = true;
    // Set even when the reading failed, so the name follows the selection and does not prove that
    // the rates were read.
    Tariff.SupplyCoName = m.optionCaptions[size_t(s)];
    notifyRatesInfo();
    return report;
}

TariffReport ReadCoRatesEdit()
{
    RatesInfoModel &m = ratesInfo();
    const int s = m.selectedSlot;
    if (s < 0 || s >= AgencyCount)
        return {};
    Tariff.RateFileName = rateFileName(s);
    const TariffReport report = ReadAgencyRates(s);
    Tariff.SupplyCoName = m.optionCaptions[size_t(s)];
    notifyRatesInfo();
    return report;
}

void WriteInitialRate()
{
    // Errors pass to the caller; ReadAgencyRates turns them into a reported problem.
    suite::saveWholeFile(chosenRateFilePath(), initialRateFileBytes());
}

TariffReport ReadAgencyRates(int slot)
{
    if (slot < 0 || slot >= AgencyCount)
        return {};
    TariffReport report;
    try {
        const QString path = chosenRateFilePath();
        QByteArray bytes;
        try {
            bytes = suite::readWholeFile(path);
        } catch (const suite::RuntimeError &e) {
            // Only a missing file or folder leads to writing the defaults. Any other error goes to
            // the outer handler, so a file that exists but cannot be read is not overwritten.
            if (e.number() != suite::err::FileNotFound && e.number() != suite::err::PathNotFound)
                throw;
            // A missing file is made with the defaults and read once more.
            // When it cannot be made the defaults are still used, from
            // memory, and the failure is told.
            try {
                WriteInitialRate();
                bytes = suite::readWholeFile(path);
            } catch (const suite::RuntimeError &w) {
                report.problems.append({w.number(), w.description(), false, true});
                bytes = initialRateFileBytes();
            }
        }
        const RateFileOutcome outcome = readRateItems(bytes, Tariff.TariffRates, ratesInfo().boxes[size_t(slot)]);
        // An incomplete reading is still reported by number and description; running out of input
        // also sets corruptedFile, which selects the fixed message.
        if (!outcome.complete())
            report.problems.append({outcome.errorNumber, outcome.description,
                                    outcome.errorNumber == suite::err::InputPastEnd});
    } catch (const suite::RuntimeError &e) {
        report.problems.append({e.number(), e.description(), false});
    }
    notifyRatesInfo();
    return report;
}

void EditRates(int slot)
{
    if (slot < 0 || slot >= AgencyCount)
        return;
    ratesInfo().editing[size_t(slot)] = true;
    notifyRatesInfo();
}

TariffReport UpdateRates(int slot)
{
    if (slot < 0 || slot >= AgencyCount)
        return {};
    RatesInfoModel &m = ratesInfo();
    TariffReport report;
    // The result is a box index, so 0 is a refusal of the first box and only a negative value lets
    // the write go ahead.
    if (const int bad = firstUnstorableRate(m.boxes[size_t(slot)]); bad >= 0) {
        TariffProblem refused;
        refused.refusal = unstorableRateMessage(bad);
        report.problems.append(refused);
        return report;
    }
    try {
        // The path comes from the slot, not from RateFileName, so a tab other than the last one
        // read can be stored.
        suite::saveWholeFile(rateFilePath(slot), rateFileBytes(m.boxes[size_t(slot)]));
        // Reached only if the write did not throw, which is what keeps the boxes open after a
        // failure.
        m.editing[size_t(slot)] = false;
    } catch (const suite::RuntimeError &e) {
        report.problems.append({e.number(), e.description(), false, true});
    }
    notifyRatesInfo();
    return report;
}

QString renamePrompt()
{
    // The selected slot indexes the captions unchecked; this relies on Option1_Click accepting
    // only existing slots.
    const RatesInfoModel &m = ratesInfo();
    return QStringLiteral("Enter Short Name of the Company you want to replace for ") +
           m.optionCaptions[size_t(m.selectedSlot)] + QLatin1Char('.');
}

bool isValidShortName(const QString &name)
{
    // The name also names the agency's rule file in the program folder.
    return !name.isEmpty() && name.size() <= MaxShortNameLength && !name.contains(QLatin1Char('/')) &&
           !name.contains(QLatin1Char('\\')) && name != QLatin1String(".") && name != QLatin1String("..");
}

RenameOutcome renameSelectedAgency(const std::optional<QString> &answer)
{
    if (!answer || !isValidShortName(*answer))
        return {false, QLatin1String(InvalidShortNameMessage)};
    RatesInfoModel &m = ratesInfo();
    const int s = m.selectedSlot;
    // The caption also determines the rule file: after a rename to "ABC", ReadRuleFile looks for
    // "ABC.txt".
    m.optionCaptions[size_t(s)] = *answer;
    Tariff.SupplyCoName = *answer;
    setBillSetting(QLatin1String(SelectedAgencyKey), QString::number(s));
    billTariffDisplay().electricBillPanel = *answer;
    setBillSetting(QLatin1String(agencySlots()[size_t(s)].settingsKey), *answer);
    m.tabCaptions[size_t(s)] = *answer;
    notifyRatesInfo();
    notifyBillDisplay();
    return {true, QLatin1String(ShortNameChangedMessage)};
}

QStringList ruleFileNotFoundMessage()
{
    return {QStringLiteral("Rule File not found. Create Rule file like 'CompanyName.txt' and"),
            QStringLiteral("keep it in application folder. Exit & Run again to take effect.")};
}

QString ruleFilePath(const QString &shortName)
{
    if (!isValidShortName(shortName))
        return QString();
    return QDir(suite::folders::programFolder()).filePath(shortName + QStringLiteral(".txt"));
}

RuleFileOutcome ReadRuleFile()
{
    RatesInfoModel &m = ratesInfo();
    const QString caption = m.optionCaptions[size_t(m.selectedSlot)];
    // The title changes before the file is opened, so it shows the agency's name even when the
    // rules cannot be read.
    m.title = caption;
    RuleFileOutcome outcome;
    try {
        const QString path = ruleFilePath(caption);
        if (path.isEmpty())
            throw suite::RuntimeError(suite::err::BadFileName);
        const QStringList lines = suite::splitLines(suite::fromWindows1252(suite::readWholeFile(path)));
        // Exactly 501 lines pass; 502 raise the error and end as Failed.
        if (lines.size() > MaxRuleLines)
            throw suite::RuntimeError(suite::err::SubscriptOutOfRange);
        // The text is built aside and assigned only when complete. Lines "A" and "B" become CR LF,
        // A, CR LF, B, so the box starts with an empty line.
        QString text;
        for (const QString &line : lines)
            text += QStringLiteral("\r\n") + line;
        m.rules = text;
    } catch (const suite::RuntimeError &e) {
        // Only a missing file counts as NotFound; a missing folder or a refused name ends as
        // Failed and leaves Show Rules enabled.
        if (e.number() == suite::err::FileNotFound) {
            outcome.kind = RuleFileOutcome::NotFound;
            m.showRulesEnabled = false;
        } else {
            outcome = {RuleFileOutcome::Failed, e.number(), e.description()};
        }
    }
    notifyRatesInfo();
    return outcome;
}

void LoadTariffValues()
{
    // Works from the rates in memory and reads no file, so the wanted agency's rates must have
    // been read beforehand.
    Tariff.BillRates = billRatesFrom(Tariff.TariffRates);
    BillTariffDisplay &d = billTariffDisplay();
    for (const BillTariffBox &b : billTariffBoxes(Tariff.BillRates))
        d.electricBillBoxes[b.box] = b.text;
    d.electricBillPanel = Tariff.SupplyCoName;
    d.reportPanel = Tariff.SupplyCoName;
    d.chartPanel = Tariff.SupplyCoName;
    notifyBillDisplay();
}

void resetTariffState()
{
    // Resets memory only: stored settings and rate files are untouched, and no signal is emitted.
    Tariff.TariffRates.fill(0);
    Tariff.BillRates = BillRateValues();
    Tariff.SupplyCoName.clear();
    Tariff.BillSettings.fill(QString());
    Tariff.RateFileName.clear();
    ratesInfo() = RatesInfoModel();
    billTariffDisplay() = BillTariffDisplay();
}

}  // namespace caldrimont

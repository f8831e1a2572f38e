#pragma once

// The tariff in force on the bill side: the settings of the six supply
// agencies, the selected agency's rate file read into TariffRates, its short
// name SupplyCoName, and BillRates for the bill calculation. The tariff
// window RatesInfo shows and edits this state; while the window is hidden
// (from start-up on) its controls are kept in ratesInfo(), which the window
// shows when it is built. Every procedure runs on the user-interface thread.
// TariffRates, BillRates, SupplyCoName, BillSettings and RateFileName are
// program state (caldrimont/state/billstate.h). Nothing here asks or tells
// the user anything: a reading that fails comes back in a TariffReport,
// which the windows side shows (billsideloads.h).

#include "caldrimont/bills/tariffsettings.h"
#include "caldrimont/bills/tariffsfile.h"
#include "caldrimont/state/billstate.h"

#include <QList>
#include <QMap>
#include <QStringList>
#include <QString>
#include <array>
#include <optional>

namespace caldrimont {

// --- What a reading leaves for the user to be told ------------------------
struct TariffProblem {
    int errorNumber = 0;
    QString description;
    // A rate file too short to hold its items: told as
    // CorruptedTariffMessage rather than by its number.
    bool corruptedFile = false;
    // A rate file that could not be made or written (the system folder may
    // be closed to the user): told with the critical icon.
    bool fileNotWritten = false;
    // A box text refused before anything was written: told as it stands,
    // with the warning icon.
    QString refusal = {};
};
// Every reading of a rate file that did not end complete, in order.
struct TariffReport {
    QList<TariffProblem> problems;
    bool clean() const { return problems.isEmpty(); }
    TariffReport &operator+=(const TariffReport &other)
    {
        problems += other.problems;
        return *this;
    }
};
inline constexpr const char *CorruptedTariffMessage = "Corrupted Tariff File, Contact Software Vendor.";

// The full path of a slot's rate file: SystemPath() and the slot's name.
QString rateFilePath(int slot);

// --- The tariff window's controls while it has no widgets -----------------
struct RatesInfoModel {
    bool loaded = false;
    std::array<QString, AgencyCount> optionCaptions;  // Option1(0..5)
    int selectedSlot = 0;                              // the selected Option1 (slot 0 at design)
    std::array<QString, AgencyCount> tabCaptions;      // SSTab1 tabs 0..5 (tab 6 is "INFO")
    std::array<bool, AgencyCount> tabEnabled{{true, true, true, true, true, true}};
    std::array<RateBoxTexts, AgencyCount> boxes;       // each slot's 13 rates, date, voltage
    QString title;                                     // Text3
    QString rules = QStringLiteral("TARIFF RULES\r\n");  // Text4
    bool showRulesEnabled = true;
    QString note;                                      // Text2
    // Edit pressed on a slot's tab: its boxes unlocked, Edit disabled and
    // Update enabled, until Update stores them.
    std::array<bool, AgencyCount> editing{};
    RatesInfoModel();
};
RatesInfoModel &ratesInfo();

// The tariff window's note, as its load writes it.
QString ratesInfoNote();

// --- What LoadTariffValues hands to the bill windows ----------------------
struct BillTariffDisplay {
    QMap<int, QString> electricBillBoxes;  // Text1(n) of the bill window
    // Panel 4 of the status bars ("Company" until an agency name arrives).
    QString electricBillPanel = QStringLiteral("Company");
    QString reportPanel = QStringLiteral("Company");
    QString chartPanel = QStringLiteral("Company");
};
BillTariffDisplay &billTariffDisplay();

// Each change of ratesInfo() is announced by programEvents().ratesInfoChanged,
// each of billTariffDisplay() by programEvents().billDisplayChanged.

// --- Procedures -----------------------------------------------------------
// The tariff window's load as far as it is data: the settings
// (SupplyCos_Click), the selected agency's file (ReadCoRates), the note and
// the tab captions. Runs once until RatesInfo_Unload; RatesInfo_Load of
// billsideloads.h runs it and tells its problems.
TariffReport loadRatesInfo();
bool ratesInfoLoaded();
// The window's close box unloads it: its controls go back to their design;
// the module state stays.
void RatesInfo_Unload();

// Reads the settings (first run: stores the defaults), sets the option
// captions, restores the stored selection and writes the selected agency's
// name into panel 4 of the bill window.
TariffReport SupplyCos_Click();
// The agency choice: Option1(slot) clicked.
TariffReport Option1_Click(int slot);
// The selected slot's file into TariffRates and its boxes; only that slot's
// tab enabled; SupplyCoName.
TariffReport ReadCoRates();
// The same without touching the tabs (the window's Close).
TariffReport ReadCoRatesEdit();
// Disables the six agency tabs.
void TabsDisable();
// Reads the file named by RateFileName into TariffRates and the boxes of
// `slot`. A missing file is created with the defaults and read. A short file
// comes back as a corrupted file; any other failure with its number and
// description.
TariffReport ReadAgencyRates(int slot);
// Writes the default rate file at SystemPath() and RateFileName.
void WriteInitialRate();

// Edit on a slot's tab: its 15 boxes may be typed in.
void EditRates(int slot);
// Update on a slot's tab: the texts of its 15 boxes, unchanged, become its
// rate file; the boxes are locked again. A rate or voltage box whose text
// would not read back as its number (empty, not a number) is refused before
// anything is written, and the boxes stay open. The rates
// take effect when the file is read again (at the latest at Close), so the
// bill window is not refreshed here. A file that cannot be written comes
// back as a problem and the boxes stay open for another try.
TariffReport UpdateRates(int slot);

// --- Rename of the selected agency's short name ----------------------------
inline constexpr const char *InvalidShortNameMessage = "Enter a valid and Short Company Name.";
inline constexpr const char *ShortNameChangedMessage = "Company Name Changed successfully.";
inline constexpr int MaxShortNameLength = 5;
// The question of the rename for the selected agency.
QString renamePrompt();
// One to five characters that can name a rule file inside the program
// folder: no "/" or "\", and neither "." nor "..".
bool isValidShortName(const QString &name);
struct RenameOutcome {
    bool renamed = false;
    QString message;  // a warning when refused, an information when renamed
};
// The answer of the rename (nothing: cancelled). A refused answer changes
// nothing; an accepted one becomes the selected agency's caption, tab
// caption, SupplyCoName and stored short name, the selection is stored and
// the bill window's panel 4 shows it.
RenameOutcome renameSelectedAgency(const std::optional<QString> &answer);

// --- The agency's rule text -----------------------------------------------
inline constexpr int MaxRuleLines = 501;
// The warning for a missing rule file, its two lines.
QStringList ruleFileNotFoundMessage();
// The rule text of an agency: "<short name>.txt" in the program folder;
// empty for a name that would lead outside it.
QString ruleFilePath(const QString &shortName);
struct RuleFileOutcome {
    enum Kind { Shown, NotFound, Failed } kind = Shown;
    int errorNumber = 0;  // Failed: the error and its description
    QString description;
};
// Show Rules: the selected agency's name into the title, its rule text
// (each line after a CR LF, at most MaxRuleLines lines) into the rules box.
// A missing file disables Show Rules until the next agency choice; a
// failure leaves the rules box as it was.
RuleFileOutcome ReadRuleFile();

// TariffRates into BillRates, the bill window's tariff boxes, and
// SupplyCoName into panel 4 of the bill, report and chart windows.
void LoadTariffValues();

// Everything above back to its process-start value (tests).
void resetTariffState();

}  // namespace caldrimont

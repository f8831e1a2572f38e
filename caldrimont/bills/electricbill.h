#pragma once

// The bill window's data, apart from its widgets: the 47 boxes of one HT
// bill with their captions and design texts, what ClearCells and Test Data
// put in them, the defects its colours point out, the ideal power factor
// and the addition of a meter to the meter list. Everything here is a
// function of its inputs, except AddMeter, the one adapter that writes the
// meter list and the program's meter tables.

#include "caldrimont/state/billstate.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace caldrimont {

// --- The boxes Text1(0) to Text1(46) -----------------------------------------
inline constexpr int BillBoxCount = 47;
using BillBoxTexts = std::array<QString, BillBoxCount>;

// How a box is filled, which also gives its colour.
enum class BillBoxRole {
    Typed,     // the user's input
    Disabled,  // shown, never typed (commercial units)
    Tariff,    // the selected agency's rate (maroon)
    Result,    // a calculated amount (blue)
    Total,     // the bill's TOTAL (dark red, large type)
};
struct BillBox {
    const char *caption;      // Label1(n)
    const char *designText;   // the example bill
    BillBoxRole role;
};
const std::array<BillBox, BillBoxCount> &billBoxes();

// The example bill the window opens with.
BillBoxTexts exampleBill();
// The due date ClearCells leaves.
inline constexpr const char *ClearedDueDate = "26/03/2004";
// ClearCells: every box "0", the due date, and the tariff boxes with the
// current rates as plain numbers (no display mask).
BillBoxTexts clearedBill(const BillRateValues &rates);
// Test Data: the cleared bill with the test bill's inputs.
BillBoxTexts testDataBill(const BillRateValues &rates);

// The box guard: an emptied box holds "0".
QString guardedBoxText(const QString &text);

// HighlightDefects: boxes 7, 39 and 40 are defects when above 0, box 2 when
// below 0; the others of the four are shown in blue.
inline constexpr std::array<int, 4> DefectBoxes = {7, 2, 39, 40};
bool isDefect(int box, const QString &text);

// --- The Checked mark (Label14) --------------------------------------------
inline constexpr const char *NotOkMark = "Not OK";
inline constexpr const char *OkMark = "OK";
QString toggledMark(const QString &mark);

// --- The ideal power factor --------------------------------------------------
struct IdealPfOutcome {
    bool accepted = false;
    double value = 0;
    QString message;  // information when taken, warning when refused
};
// The value typed in Text10: its leading number, taken only in (0, 1], since
// the kVAr requirement divides by it and takes the root of one minus its
// square.
IdealPfOutcome idealPfFrom(const QString &text);

// --- Adding a meter ---------------------------------------------------------
struct AddMeterOutcome {
    enum Kind {
        Added,      // written; information
        Warning,    // refused; the frame stays for a correction
        Duplicate,  // already listed; information, the frame closes
        Critical,   // refused as a name; the frame stays
        Failed,     // an error number and description, no icon
    } kind = Added;
    QStringList message;
    qint32 kva = 0;  // Added: the whole-number kVA written
    bool closesFrame() const { return kind == Added || kind == Duplicate; }
};
// The ordered checks of Add, before anything is written: an ID, a kVA of at
// least 1, not listed yet (letter case aside), a valid file name, no comma
// and no blank at either end (the list is read item by item, so such an ID
// would not come back as written), room in the list, a kVA that converts.
AddMeterOutcome checkNewMeter(const QString &id, const QString &kvaText, const QStringList &listed);
// The checks against MeterIds; an accepted meter is appended to "Mtr_Ids.txt"
// in the program folder and takes the next place in MeterIds and MeterKVA.
// The report and chart windows' lists are filled at start-up only.
AddMeterOutcome AddMeter(const QString &id, const QString &kvaText);

}  // namespace caldrimont

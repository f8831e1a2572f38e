#pragma once

// The checks that "Execute" of the sag-tension window runs on its boxes, in
// their fixed order, and the conductor copies the window keeps. Plain data so
// the order and the messages can be tested without a window.

#include "caldrimont/mechanics/sagtension.h"
#include "caldrimont/state/linestate.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace caldrimont::sag {

// One conductor of the active table as the sag window reads it.
struct TableConductor {
    QString name;
    double alArea = 0;       // mm²
    double weightPerKm = 0;  // kg/km
    double uts = 0;          // kg
    double radius = 0;       // mm
};
using ConductorTable = std::array<TableConductor, 20>;

// Slots 0..19 of a conductor table (the program's CondTable) as the sag
// window reads them.
ConductorTable conductorTable(const CondTableData &table);

// The window's own copies of the conductor data, slot = code − 1; edits made
// through "Edit values" change only these. Slot 20 is never filled.
struct ConductorCopies {
    std::array<double, 21> area{};        // mm² (1.26 × AlArea when loaded)
    std::array<double, 21> weightPerKm{}; // kg/km as typed
    std::array<double, 21> uts{};         // kg
    std::array<double, 21> radius{};      // mm

    static ConductorCopies fromTable(const ConductorTable &table);
};

// The box texts that Execute reads.
struct ExecuteBoxes {
    QString code;          // Text2
    QString area;          // Text6
    QString weight;        // Text17
    QString uts;           // Text18
    QString alpha;         // Text1(3)
    QString modulusInitial;  // Text1(4)
    QString modulusFinal;    // Text1(5)
    QString normalSpan;    // Text1(16)
    QString rulingSpan;    // Text1(1)
    QString tempMin;       // Text1(2)
    QString tempEveryday;  // Text1(9)
    QString tempMax;       // Text1(10)
    QString windPressure;  // Text1(11)
    QString worstLimitPct; // Text1(12)
    QString noLoadLimitPct;  // Text1(14)
    QString iceThickness;  // Text1(15)
    QString iceSpecificGravity;  // Text1(0)
    bool worstLoadStart = false;   // Check1
    bool minimumLoadStart = false; // Check2
    int startTemperature = 1;      // Option3 index
};

// Which box a refusal names.
enum class SagBox {
    Code, Area, Weight, Uts, Alpha, ModulusInitial, ModulusFinal, NormalSpan, RulingSpan, TempMin,
    TempEveryday, TempMax, WindPressure, WorstLimitPct, NoLoadLimitPct, IceThickness, IceSpecificGravity,
    StartPoint
};

struct ExecuteRefusal {
    int row = 0;                       // 1..18, the order of the checks
    SagBox box = SagBox::Code;
    QStringList lines;                 // message lines (joined by CR LF)
    bool exclamation = false;          // only the starting-point message has an icon
    std::optional<QString> resetText;  // what goes back into the box
};

// The state Execute works on: the typed values (kept in the units typed, so a
// box that is not numeric keeps the last value as it was typed), the copies
// and the shared conductor index (code − 1).
struct SagWorkingState {
    SagInputs typed;
    ConductorCopies copies;
    double condIndex = 0;
};

// The slot of a conductor index: the nearest whole number, halves to even.
int conductorSlot(double condIndex);

// The conductor-code message, with its ten list lines.
QStringList codeMessageLines(const ConductorTable &table);

// Runs the checks in order, storing each value as it is taken (so earlier rows
// keep their new values when a later one fails). Returns the first refusal, or
// nothing when every row passed; then `state.typed` and the copies are ready
// for calculateSag.
std::optional<ExecuteRefusal> checkExecute(const ExecuteBoxes &boxes, const ConductorTable &table,
                                           SagWorkingState &state, double pi);

// The radius estimate for an area that is not in the table.
void radiusFromArea(double area, int slot, const ConductorTable &table, ConductorCopies &copies, double pi);

// The snapshot of the conductor in the given slot, weight in kg/m.
SagConductor conductorSnapshot(const ConductorCopies &copies, const ConductorTable &table, int slot);

}  // namespace caldrimont::sag

#pragma once

// What every cable calculation of Wendrift shares: the tables of the 20
// standard three-core cables (a cable is named by its code, its row plus
// one, in ascending order of cross-section), the load and form factors, the
// voltage classes with their loss tangents, and the session state that the
// exit routine records.

#include <QDateTime>
#include <QString>
#include <array>

namespace wendrift {

inline constexpr int CableRows = 20;
inline constexpr int CableSlots = 23;  // rows 20 to 22 stay 0
inline constexpr int FactorRows = 11;
inline constexpr int VoltageClassRows = 6;  // of 11 slots; the rest hold 0

using CableTable = std::array<double, CableSlots>;
using FactorTable = std::array<double, FactorRows>;

// The tables as a value, so that a calculation can work on a copy.
struct CableTables {
    CableTable CableSizeMM2{}, CuResistance20{}, AlResistance20{}, CuRatingA{}, AlRatingA{}, CuReactance50{},
        AlReactance50{}, CableCapacitance{}, CableXc50{};
    FactorTable CableLoadFactors{}, CableFormFactors{}, CableVoltageClassKV{}, CableTanDelta{};
    double CablePi = 0;
};

// The published tables, with the capacitive reactance at 50 Hz worked out.
CableTables standardCableTables();

// The tables as the windows read them: 0 until InitCableTables fills them at
// the main window's start-up (the cost window puts the published sizes back
// when it loads). They outlive the windows because every cable window, each
// time it is opened, hands a copy of them to its calculation.
extern CableTables Cables;

// Fills every table (again: the same values).
void InitCableTables();
// A copy of the shared tables.
CableTables currentCableTables();

// The text of the cable-code window: the 20 codes with their sizes.
QString cableCodeList(const CableTables &tables);

// The current session: its number and the moment it began, set by the main
// window's start-up and recorded by EndProgram when the program ends, after
// every window has gone.
struct SessionData {
    qint32 SessionCount = 0;
    QDateTime SessionStart;
};
extern SessionData ThisSession;

// Whether the regulation window was last opened for several cables in
// parallel (its box for their number enabled) or for one. The main window
// writes it when one of its two regulation options is chosen, then asks the
// registry to show that window by name; the window reads it each time it is
// shown, so the choice stands until the next one, whichever windows come
// and go between.
extern bool RegulationForParallelCables;

// Everything back to the state before start-up (tests).
void resetModuleState();

}  // namespace wendrift

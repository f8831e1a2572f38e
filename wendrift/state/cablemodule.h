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
    CableTable sizeMM2{}, cuResistance20{}, alResistance20{}, cuRatingA{}, alRatingA{}, cuReactance50{},
        alReactance50{}, capacitance{}, xc50{};
    FactorTable loadFactors{}, formFactors{}, voltageClassKV{}, tanDelta{};
    double pi = 0;
};

// The published tables, with the capacitive reactance at 50 Hz worked out.
CableTables standardCableTables();

// The tables as the windows read them: 0 until InitCableTables fills them.
extern CableTable CableSizeMM2, CuResistance20, AlResistance20, CuRatingA, AlRatingA, CuReactance50,
    AlReactance50, CableCapacitance, CableXc50;
extern FactorTable CableLoadFactors, CableFormFactors, CableVoltageClassKV, CableTanDelta;
extern double CablePi;

// Fills every table (again: the same values).
void InitCableTables();
// The shared tables as one value, and back.
CableTables currentCableTables();

// The text of the cable-code window: the 20 codes with their sizes.
QString cableCodeList(const CableTables &tables);

// The number of the current session and the moment it began, set by the
// main window's start-up and recorded by EndProgram.
extern qint32 SessionCount;
extern QDateTime SessionStart;

// Whether the regulation window was last opened for several cables in
// parallel (its box for their number enabled) or for one.
extern bool RegulationForParallelCables;

// Everything back to the state before start-up (tests).
void resetModuleState();

}  // namespace wendrift

#pragma once

// What the transformer windows share beyond their own controls: the standard
// tables of system voltages and transformer ratings, and the session state
// that the exit routine records. (The total of the logged sessions that the
// usage-log viewer read last is suite::dialogs::SessionTotalSeconds.)

#include <QDateTime>
#include <QString>
#include <array>

namespace pelltrax {

inline constexpr int VoltageSlots = 13;  // rows 0 to 11 filled
inline constexpr int RatingSlots = 51;   // rows 0 to 46 filled
inline constexpr int VoltageRows = 12;
inline constexpr int RatingRows = 47;

using VoltageTable = std::array<double, VoltageSlots>;
using RatingTable = std::array<double, RatingSlots>;

// The standard tables as they are published; the unfilled slots hold 0.
struct StandardTables {
    VoltageTable SystemVoltageKV{};
    VoltageTable SystemFaultMVA{};
    RatingTable StandardRatingKVA{};
    RatingTable StandardImpedancePct{};
};
StandardTables standardTables();

// The tables as the windows read them: 0 until LoadStandardData fills them
// at the main window's start-up; nothing else writes them. They outlive the
// windows because the standards and fault-current windows look them up each
// time they are opened, long after the start-up that filled them.
extern StandardTables Standard;

// Fills the four tables (again: the same values).
void LoadStandardData();

// The current session: its number and the moment it began, set by the main
// window's start-up and recorded by EndProgram when the program ends, after
// every window has gone.
struct SessionData {
    qint16 SessionCount = 0;
    QDateTime SessionStart;
};
extern SessionData ThisSession;

// The session number of the last record of the usage log: the records are
// read one after another until the end or the first that cannot be read, so
// a damaged line costs only the records after it; 0 without a log.
qint16 lastLoggedSession(const QString &logPath);
// The number of the session after `last`; past the 16-bit range the count
// starts again at 1.
qint16 nextSession(qint16 last);

// Everything back to the state before start-up (tests).
void resetModuleState();

}  // namespace pelltrax

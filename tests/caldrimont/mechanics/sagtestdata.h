#pragma once

// The default ACSR set and the sag window's "Test Data", for the sag tests.

#include "caldrimont/mechanics/sagchecks.h"
#include "caldrimont/state/linestate.h"

namespace sagtest {

// The default ACSR set as the sag window reads it; a CaldrimontState must be
// alive, which loads it (and Pi) as the program does at start-up.
inline caldrimont::sag::ConductorTable defaultAcsr() { return caldrimont::sag::conductorTable(caldrimont::CondTable); }

inline double pi() { return caldrimont::CommonTables.Pi; }

// "Test Data" as the boxes hold it after the button, code 14.
inline caldrimont::sag::ExecuteBoxes testDataBoxes()
{
    caldrimont::sag::ExecuteBoxes b;
    b.code = "14";
    b.area = "260.82";
    b.weight = "974";
    b.uts = "8934";
    b.iceSpecificGravity = "0.9168";
    b.rulingSpan = "305";
    b.tempMin = "-18";
    b.alpha = "17.73";
    b.modulusInitial = "6489";
    b.modulusFinal = "7870";
    b.tempEveryday = "32";
    b.tempMax = "55";
    b.windPressure = "40";
    b.worstLimitPct = "50";
    b.noLoadLimitPct = "25";
    b.iceThickness = "12.7";
    b.normalSpan = "305";
    b.worstLoadStart = false;
    b.minimumLoadStart = true;
    b.startTemperature = 1;
    return b;
}

inline caldrimont::sag::SagResults testDataResults()
{
    using namespace caldrimont::sag;
    const ConductorTable table = defaultAcsr();
    SagWorkingState s;
    s.copies = ConductorCopies::fromTable(table);
    s.condIndex = 11;
    checkExecute(testDataBoxes(), table, s, pi());
    const int slot = conductorSlot(s.condIndex);
    SagResults r = calculateSag(s.typed, conductorSnapshot(s.copies, table, slot), pi());
    r.conductorSlot = slot;
    return r;
}

}  // namespace sagtest

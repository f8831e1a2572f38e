#pragma once

// The default ACSR set and the sag window's "Test Data", for the sag tests.

#include "caldrimont/mechanics/sagchecks.h"

namespace sagtest {

inline caldrimont::sag::ConductorTable defaultAcsr()
{
    struct Row {
        const char *name;
        double al, uts, wt, rad;
    };
    static const Row rows[20] = {
        {"SQUIRREL", 21, 756, 85, 3.165}, {"GOPHER", 26, 952, 106, 3.54},   {"WEASEL", 31, 1106, 128, 3.89},
        {"FERRET", 42, 1503, 171, 4.5},   {"RABBIT", 52, 1813, 214, 5.025}, {"MINK ", 62, 2207, 255, 5.49},
        {"BEAVER", 73, 2613, 303, 5.99},  {"RACOON", 78, 2675, 319, 6.135}, {"CAT ", 95, 2982, 385, 6.78},
        {"DOG ", 105, 3215, 394, 7.075},  {"TIGER", 128, 5790, 604, 8.26},  {"WOLF", 154, 6720, 726, 9.065},
        {"LYNX", 183, 7950, 844, 9.77},   {"PANTHER", 207, 8934, 974, 10.5}, {"LION", 233, 10210, 1097, 11.13},
        {"BEAR", 258, 11310, 1217, 11.73}, {"GOAT", 317, 13780, 1492, 12.98}, {"SHEEP", 366, 15910, 1726, 13.97},
        {"DEER", 419, 18230, 1977, 14.95}, {"ELK ", 477, 20240, 2196, 15.75},
    };
    caldrimont::sag::ConductorTable t;
    for (int i = 0; i < 20; ++i)
        t[i] = {QString::fromLatin1(rows[i].name), rows[i].al, rows[i].wt, rows[i].uts, rows[i].rad};
    return t;
}

inline constexpr double Pi = 3.141592654;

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
    checkExecute(testDataBoxes(), table, s, Pi);
    const int slot = conductorSlot(s.condIndex);
    SagResults r = calculateSag(s.typed, conductorSnapshot(s.copies, table, slot), Pi);
    r.conductorSlot = slot;
    return r;
}

}  // namespace sagtest

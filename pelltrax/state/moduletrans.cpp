/*
 * Builds the standard voltage, fault, rating and impedance tables and works out session numbers
 * from the usage log. LoadStandardData copies a freshly built set into Standard, while
 * standardTables itself touches no global state. Numbering takes two steps: lastLoggedSession
 * finds the last number and nextSession derives the new one from it; neither writes ThisSession.
 */
#include "pelltrax/state/moduletrans.h"

#include "shared/core/textfile.h"

#include <QFileInfo>
#include <exception>
#include <limits>

namespace pelltrax {

StandardTables Standard;
SessionData ThisSession;

StandardTables standardTables()
{
    StandardTables t;
    // Row i of the two arrays belongs together: row 4 pairs 11 kV with 500 MVA.
    const double voltages[VoltageRows] = {0.415, 0.55, 3.3, 6.6, 11, 22, 33, 66, 110, 132, 220, 400};
    const double faults[VoltageRows] = {30, 35, 200, 500, 500, 500, 1000, 3000, 6000, 10000, 20000, 40000};
    for (int i = 0; i < VoltageRows; ++i) {
        t.SystemVoltageKV[i] = voltages[i];
        t.SystemFaultMVA[i] = faults[i];
    }
    // The R10 series of preferred numbers from 5 to 200000 kVA.
    const double ratings[RatingRows] = {5,     6.3,   8,     10,    12.5,   16,     20,     25,    31.5,  40,
                                        50,    63,    80,    100,   125,    160,    200,    250,   315,   400,
                                        500,   630,   800,   1000,  1250,   1600,   2000,   2500,  3150,  4000,
                                        5000,  6300,  8000,  10000, 12500,  16000,  20000,  25000, 31500, 40000,
                                        50000, 63000, 80000, 100000, 125000, 160000, 200000};
    // The impedance of each band of ratings: the last row of the band and its per cent.
    struct Band {
        int lastRow;
        double percent;
    };
    const Band bands[] = {{21, 4}, {24, 5}, {28, 6.25}, {31, 7.15}, {34, 8.35}, {37, 10}, {46, 12.5}};
    int band = 0;
    for (int i = 0; i < RatingRows; ++i) {
        // One step per row is enough because each band covers at least one row. Row 21 (630 kVA)
        // still gets 4 per cent, row 22 (800 kVA) moves on to 5. The last band must reach the last
        // rating row, or band would run past the array.
        if (i > bands[band].lastRow)
            ++band;
        t.StandardRatingKVA[i] = ratings[i];
        t.StandardImpedancePct[i] = bands[band].percent;
    }
    return t;
}

void LoadStandardData()
{
    Standard = standardTables();
}

qint16 lastLoggedSession(const QString &logPath)
{
    qint16 last = 0;
    if (!QFileInfo::exists(logPath))
        return last;
    try {
        suite::ItemReader reader = suite::ItemReader::fromFile(logPath);
        while (!reader.atEnd()) {
            reader.skipEmptyLines();
            // The assignment happens only after a successful read, so an exception here leaves the
            // number of the record before.
            last = reader.readInt16();
            reader.readLine();
        }
    } catch (const std::exception &) {
        // What was read before the damage counts.
    }
    return last;
}

qint16 nextSession(qint16 last)
{
    // 0, the answer for no log, gives 1 and 41 gives 42; 32767 and negative numbers give 1.
    return last >= std::numeric_limits<qint16>::max() || last < 0 ? qint16(1) : qint16(last + 1);
}

void resetModuleState()
{
    Standard = StandardTables();
    ThisSession = SessionData();
}

}  // namespace pelltrax

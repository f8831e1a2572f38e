#pragma once

// The shared state of Caldrimont's bill side: what the bill, tariff, report
// and chart windows all read for the whole run, with the types it is kept in.

#include "shared/core/connection.h"

#include <QString>
#include <QStringList>
#include <array>
#include <memory>

namespace caldrimont {

// The bill side's database connection as the exit routine sees it. The bill
// module owns the real connection and installs an object of this kind in
// BillState.BillConnection when it creates the connection; no object means
// the database was never connected.
using BillConnectionHandle = suite::ClosableConnection;

inline constexpr int MaxMeters = 101;

// What the bill, report and chart windows share of the bill database. Its
// data layer (billdb.h) writes the connection, the record count and the
// meter list; the windows' loads write the month lists and the bill window
// its ideal power factor. It outlives the windows because they are loaded
// and unloaded at will while the connection, the count and the meter list
// stand for the whole run, and the exit routine closes the connection after
// every window has gone.
struct BillStateData {
    std::shared_ptr<BillConnectionHandle> BillConnection;

    // The number of stored bills, as the last CountRecord found it, raised
    // by a save and lowered by a removal; 64-bit, as the table's IDs are.
    qint64 RecordCount = 0;

    // The meters of the meter list (at most MaxMeters) and the kVA of each,
    // parallel to MeterIds (the bill window's meter list keeps the file order).
    std::array<qint32, MaxMeters> MeterKVA{};
    QStringList MeterIds;

    // "January" to "December" after FillMonthNames; "Jan" to "Dec" after
    // FillMonthAbbreviations (the report and chart windows fill it when they load).
    QStringList MonthNames;
    QStringList MonthAbbrevs;

    // The ideal (maximum) power factor of the bill window; 0.96 from its load.
    double IdealPF = 0;
};
extern BillStateData BillState;

// Tariff.TariffRates: 0 to 12 the rates of the selected agency in file
// order, 13 the supply voltage in volts; 14 and 15 unused.
using TariffRateArray = std::array<double, 16>;

// Tariff.BillRates: the tariff in the units of the bill calculation.
struct BillRateValues {
    double RebateTimely = 0;     // rupees per kWh
    double PenaltyLate = 0;      // rupees per kWh
    double SurchargeLate = 0;    // fraction per month
    double PenaltyLowLF = 0;     // rupees per kWh
    double RebateHighLF = 0;     // rupees per kWh
    double PenaltyExcessCD = 0;  // fraction of the net energy bill
    double EnergyCharge = 0;     // rupees per kWh
    double InterimCharge = 0;    // rupees per kWh
    double DutyInd = 0;          // percent
    double DutyDom = 0;          // percent
    double DutyCom = 0;          // percent
    double MeterRent = 0;        // rupees per month
    double AvailComp = 0;        // percent
    double SupplyVolts = 0;      // volts
};

// The tariff in force. Only the tariff layer (tariffs.h) writes it: at
// start-up from the stored settings and the selected agency's rate file,
// and again when the tariff window changes the agency or its rates. It
// outlives the windows because the tariff window is built only when first
// shown (from start-up on it is hidden) while the bill window prices every
// bill with what was read, whichever windows are open.
struct TariffData {
    TariffRateArray TariffRates{};
    BillRateValues BillRates;
    // The short name of the selected agency.
    QString SupplyCoName;
    // As the tariff window's load read them: 0 Billwd (its stored digest,
    // never the clear password), 1 to 6 ComA to ComF, 7 OptValue.
    std::array<QString, 8> BillSettings;
    // The file name of the slot chosen for reading ("Dps.dll" ...).
    QString RateFileName;
};
extern TariffData Tariff;

// Puts the bill side's state back to its process-start value.
void resetBillState();

// The folder of the tariff files, without a trailing separator; never empty.
QString SystemPath();

}  // namespace caldrimont

#pragma once

// The loads of the tariff window and the bill window as the windows side
// runs them: the data layer's load, then whatever the reading of the rate
// files left to be told, shown through the prompt layer.

#include "caldrimont/bills/tariffs.h"

class QWidget;

namespace caldrimont {

// Each problem in turn: a short rate file as "Corrupted Tariff File,
// Contact Software Vendor.", any other failure as its number and
// description; without an icon, except for a rate file that could not be
// made or written, which is critical.
void reportTariffProblems(QWidget *parent, const TariffReport &report);

// The tariff window's load (loadRatesInfo), its problems told.
void RatesInfo_Load();
// The bill window's load (loadElectricBill), the problems of the tariff
// window's load it ran told.
void ElectricBill_Load();

}  // namespace caldrimont

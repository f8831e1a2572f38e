#pragma once

// The cost per km of a power cable of one of five voltage grades at the base
// date 1 June 2003 (thousands of Rupees), carried to a costing date by the
// monthly inflation; the costs of all 20 sizes for "RcntExec.txt"; and the
// table of the copper and aluminium metal costs.

#include "wendrift/costing/costrates.h"
#include "wendrift/state/cablemodule.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace wendrift {

inline constexpr const char *RecentRunFileName = "RcntExec.txt";

inline constexpr double CostVoltageV[] = {1100, 3300, 6600, 11000, 33000};
inline constexpr double CoreFactors[] = {3, 3.5, 4};
QString metalName(bool copper);          // "Al", "Cu"
QString armourName(bool armoured);       // "Armoured", "Un-Armoured"
QString insulationName(int insulation);  // "PVC", "XLPE", "PILC"

struct CostChoice {
    int voltage = 0;  // option 0 to 4
    bool copper = false;
    int core = 0;  // 0 "3-Core", 1 "3½-Core", 2 "4-Core"
    bool armoured = true;
    int insulation = 0;  // 0 PVC, 1 XLPE, 2 PILC
    int sizeRow = 9;     // the row of the size chosen
};

// The extra cost per km of all cores of copper over aluminium of one size.
double copperExtraCost(const CostRates &rates, double coreFactor, double sizeMM2);
// The cost per km at the base date of a size, with its copper extra cost d.
double baseCost(const CostChoice &choice, double sizeMM2, double d);

struct CostRun {
    bool ok = false;
    QString message;  // the costing date is refused
    int months = 0;
    double cost = 0, inflation = 0, netCost = 0;
    QByteArray recentRunBytes;  // "RcntExec.txt"
};
// One run of Find Cable Cost with the costing date as typed.
CostRun findCableCost(const CostChoice &choice, const CostRates &rates, const QString &costingDate,
                      const CableTables &tables);
QString costDescription(const CostChoice &choice);

// The text of the copper cost table.
QString copperCostTable(const CostRates &rates, double coreFactor, const CableTables &tables);

}  // namespace wendrift

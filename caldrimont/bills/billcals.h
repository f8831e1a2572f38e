#pragma once

// The calculation sheet of the bill window: the worked account of the last
// Execute, line by line, composed in memory from the window's texts, the
// tariff and the bill's figures. The window saves it as "_BillCals.txt" in
// the Results folder and shows the same lines in its pane.

#include "caldrimont/bills/billcalc.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>

namespace caldrimont {

inline constexpr const char *BillCalsFileName = "_BillCals.txt";

struct BillCalsInput {
    BillBoxTexts boxes;       // Text1(0..46) as they stand at the click
    QString month, year;      // Combo1, Combo2
    QString payment;          // Combo3
    QString meter;            // Combo4
    QString supplyCoName;
    std::array<double, 6> tariffSlots{};  // TariffRates slots 0 to 5, as the file holds them
    BillRateValues rates;     // BillRates at the click
    BillFigureValues figures; // BillFigures of the last Execute
    QDateTime executedAt;
};

// The sheet's lines, without line ends.
QStringList composeBillCals(const BillCalsInput &in);
// The lines as the file holds them: Latin-1, each ending CR LF.
QByteArray billCalsBytes(const QStringList &lines);
// The pane's text: every line after the first indented by three blanks.
QString billCalsDisplayText(const QStringList &lines);

}  // namespace caldrimont

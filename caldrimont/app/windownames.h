#pragma once

// The names under which Caldrimont's windows stand in its window registry
// (windows()); every request for a window, and every test that names one,
// uses these.

#include <QString>

namespace caldrimont::windowname {

inline const QString Main = QStringLiteral("Main");  // the hub
inline const QString prginfo = QStringLiteral("prginfo");
inline const QString Readme = QStringLiteral("Readme");
// The conductor data.
inline const QString GenData = QStringLiteral("GenData");
inline const QString AddCond = QStringLiteral("AddCond");
inline const QString acsrList = QStringLiteral("acsrList");
// The line analyses.
inline const QString inputs = QStringLiteral("inputs");
inline const QString AreaConstantC = QStringLiteral("AreaConstantC");
inline const QString graph = QStringLiteral("graph");
inline const QString RegDropOHLm = QStringLiteral("RegDropOHLm");
inline const QString MWkmOHL = QStringLiteral("MWkmOHL");
// The results.
inline const QString ResultRDC = QStringLiteral("ResultRDC");
inline const QString CreateReport = QStringLiteral("CreateReport");
// The mechanics and the cost of a line.
inline const QString Sag = QStringLiteral("Sag");
inline const QString OHLCosting = QStringLiteral("OHLCosting");
// The bill side.
inline const QString ElectricBill = QStringLiteral("ElectricBill");
inline const QString RatesInfo = QStringLiteral("RatesInfo");
inline const QString ElBillRpt = QStringLiteral("ElBillRpt");
inline const QString ElBillCht = QStringLiteral("ElBillCht");

}  // namespace caldrimont::windowname

#pragma once

// The names under which Wendrift's windows stand in its window registry
// (windows()); every request for a window, and every test that names one,
// uses these.

#include <QString>

namespace wendrift::windowname {

inline const QString Main = QStringLiteral("Main");  // the hub
inline const QString prginfo = QStringLiteral("prginfo");
inline const QString CablesList = QStringLiteral("CablesList");
inline const QString InputSection = QStringLiteral("InputSection");
inline const QString PropertiesCable = QStringLiteral("PropertiesCable");
inline const QString CableCost = QStringLiteral("CableCost");
inline const QString VdropRegul = QStringLiteral("VdropRegul");

}  // namespace wendrift::windowname

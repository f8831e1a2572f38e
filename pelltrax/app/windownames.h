#pragma once

// The names under which Pelltrax's windows stand in its window registry
// (windows()); every request for a window, and every test that names one,
// uses these.

#include <QString>

namespace pelltrax::windowname {

inline const QString Main = QStringLiteral("Main");  // the hub
inline const QString prginfo = QStringLiteral("prginfo");
inline const QString Readme = QStringLiteral("Readme");
inline const QString PercentZ = QStringLiteral("PercentZ");
inline const QString StdSizeImp = QStringLiteral("StdSizeImp");
inline const QString SymmetricalCur = QStringLiteral("SymmetricalCur");
inline const QString WindingTemper = QStringLiteral("WindingTemper");
inline const QString StarDelta = QStringLiteral("StarDelta");
inline const QString Connections = QStringLiteral("Connections");
inline const QString PowerBalance = QStringLiteral("PowerBalance");
inline const QString Factors = QStringLiteral("Factors");

}  // namespace pelltrax::windowname

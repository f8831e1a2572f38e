#pragma once

// The names under which Kavro Technology's windows stand in its window
// registry (windows()); every request for a window, and every test that
// names one, uses these.

#include <QString>

namespace manualbrowser::windowname {

inline const QString Main = QStringLiteral("Main");  // frmKavroAcrobs, the topic list and the 16 documents
inline const QString Document = QStringLiteral("Document");  // the viewer a document opens in

}  // namespace manualbrowser::windowname

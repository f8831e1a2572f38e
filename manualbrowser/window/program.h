#pragma once

// Kavro Technology's windows as the rest of the program reaches them.

#include "shared/ui/registry.h"

namespace manualbrowser {

// The program's windows by their names: "Main" (frmKavroAcrobs, the topic
// list and the 16 documents) and "Document" (the viewer a document opens
// in). The program's wiring fills it at start-up.
suite::WindowRegistry &windows();

inline const QString MainName = QStringLiteral("Main");
inline const QString ViewerName = QStringLiteral("Document");

}  // namespace manualbrowser

#pragma once

// The sixteen standard vector groups of three-phase two-winding
// transformers: how each winding is connected and by how many hours of the
// clock (30° each) the low-voltage phasors lag the high-voltage ones.

#include <QList>
#include <QString>

namespace pelltrax {

struct VectorGroup {
    QString caption;  // "Dd0 (Delta - Delta Zero Hour)"
    QString symbol;   // "Dd0"
    bool hvDelta = false;
    bool lvDelta = false;
    int hour = 0;  // 0 .. 11
};

inline constexpr int VectorGroupCount = 16;
const QList<VectorGroup> &vectorGroups();

}  // namespace pelltrax

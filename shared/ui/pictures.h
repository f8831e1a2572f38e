#pragma once

#include "shared/ui/windowlayer.h"

#include <QColor>
#include <QIcon>
#include <QString>

namespace suite {

// Small button pictures the windows draw for themselves.
namespace pictures {
// A calculator key with a green arrow: the Execute buttons of the line windows.
QIcon calculatorKey();
// A filled disc with one white letter ("i" for information, "?" for help).
QIcon letterDisc(const QColor &disc, const QString &letter, bool italic = false);
}  // namespace pictures

}  // namespace suite

#pragma once

// What the files of the main window share: its texts and colours.

#include "shared/ui/window.h"

#include <QColor>
#include <QString>

namespace caldrimont::mainparts {

inline constexpr const char *StatusText1 = "Kavro Version 7.07 for OHL & Cables Energy Audit";
inline constexpr const char *DataSetNote = "To change Data Set, select Option-1 and choose desired Data Set.";

inline const QColor LightGreen = suite::vbColor(0xC0FFC0);
inline const QColor LightRed = suite::vbColor(0xC0C0FF);
inline const QColor Red = suite::vbColor(0xFF);
inline const QColor LabelBlue = suite::vbColor(0xC00000);
inline const QColor DarkRed = suite::vbColor(0x80);

}  // namespace caldrimont::mainparts

#pragma once

// Grid text: the text form of a block of grid cells that the grids exchange
// with the clipboard and that several saved files hold. Cells are separated by
// TAB, rows by CR. QtCore only, so file code can use it without a window.

#include <QList>
#include <QString>
#include <QStringList>

namespace suite::gridtext {

inline constexpr QChar CellSeparator = u'\t';
inline constexpr QChar RowSeparator = u'\r';

// Rows of cells joined into grid text: "a\tb\rc\td" (no separator after the
// last row).
QString join(const QList<QStringList> &rows);

// Grid text split into rows of cells. A CR ends a row; CR LF and a lone LF
// (text put on the clipboard by other programs) end a row as well. One line
// break at the very end of text that carries LF breaks ends the last row
// rather than starting an empty one. An empty text is one row of one empty
// cell, as a one-cell block with an empty cell is written.
QList<QStringList> split(const QString &text);

}  // namespace suite::gridtext

#pragma once

// What a user sees of a window on a real screen: checks for tests that run
// under a window manager (suite_test WM), where windows get frames and the
// screen has a work area.

#include <QString>
#include <QStringList>

class QPlainTextEdit;
class QWidget;

namespace suite {
class FlexGrid;
}

namespace suite::test {

// Shows the window and waits until the window manager has framed and mapped
// it; false when it never did.
bool showFramed(QWidget *window);

// Hides the window and waits until the window manager has let it go.
void hideFramed(QWidget *window);

// What lies outside the screen's work area of the window's frame, as the
// window manager has drawn it, as a message; empty when the whole frame is
// inside.
QString outsideWorkArea(const QWidget *window);

// Every cut the grid makes of what it holds, one message each: a shown
// column wider than the grid's visible area, or a text that does not show
// whole even with the grid scrolled to put it as far up and left as it
// goes: the text in the grid's font (bold where the cell is), laid out as
// the grid draws it, must lie inside the rectangle the grid draws it in
// and inside the visible part of the viewport. Empty when every text shows
// whole; the grid is left scrolled as it was.
QStringList cutGridTexts(suite::FlexGrid *grid);

// Every status panel of the window (the labels of its status bar) that
// cuts its caption or reaches past the window's edge, one message each.
QStringList cutStatusPanels(const QWidget *window);
// The grids on view in a window that a screen reader can name only by
// their object names (or not at all).
QStringList unnamedGrids(const QWidget *window);

// Whether the grid, scrolled as far down as it goes, shows its last row
// whole; the grid is left scrolled there.
bool showsEveryRow(suite::FlexGrid *grid);

// Whether the text pane shows every line of its text without scrolling.
bool showsEveryLine(const QPlainTextEdit *pane);

// The whole screen as the user sees it, kept for review (SUITE_REVIEW_DIR).
bool saveScreen(const QString &name);

}  // namespace suite::test

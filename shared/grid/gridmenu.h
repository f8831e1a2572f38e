#pragma once

#include "shared/ui/windowlayer.h"

// The pop-up commands of the results grids. Every window offers its own
// choice of them, with its own captions and order, on a menu that opens where
// the right mouse button is released over its grid. The commands move blocks
// of cells through the system clipboard as grid text.
//
//   auto *pop = new suite::GridMenu(MSFlexGrid1, {
//       {suite::GridCommand::SelectAll, "Select All", "SelectIn"},
//       suite::GridMenuItem::separator(),
//       {suite::GridCommand::Copy, "Copy Selection", "CopyIn"},
//       {suite::GridCommand::Cut, "Cut Selection", "CutIn"},
//       {suite::GridCommand::Paste, "Paste Selection", "PasteIn"},
//   }, options);
//
// The GridMenu is a child of the grid and lives as long as it; it owns its
// QMenu.

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

#include "shared/grid/flexgrid.h"

class QAction;
class QMenu;

namespace suite {

enum class GridCommand {
    SelectAll,       // active cell (0, 0), far corner the last row and column
    Copy,            // the selection's grid text to the clipboard
    Cut,             // copy, then the cells as the window wants them (options)
    Paste,           // the clipboard's text into a block the shape of the last copy
    EmptyCells,      // empties the selected cells (the clipboard is untouched)
    ClearSelection,  // collapses the selection onto a set cell
    ClearClipboard,  // empties the clipboard
};

// What a window's grid remembers between a copy or cut and the pastes that
// follow it: the far corner of the copied selection minus its active cell
// (negative when it was selected upward or leftward), and whether the block
// was cut, so that it is pasted once only.
struct GridClipState {
    qint16 pasteRowSpan = 0;
    qint16 pasteColSpan = 0;
    bool cutPending = false;
};

struct GridMenuItem {
    GridCommand command = GridCommand::Copy;
    QString caption;        // used exactly, trailing blanks included
    QString name;           // object name of the action ("popCopy")
    QKeySequence shortcut;  // shown in the menu; active while the grid's window is
    bool isSeparator = false;

    GridMenuItem() = default;
    GridMenuItem(GridCommand c, QString cap, QString n = {}, QKeySequence key = {})
        : command(c), caption(std::move(cap)), name(std::move(n)), shortcut(std::move(key)) {}
    static GridMenuItem separator()
    {
        GridMenuItem item;
        item.isSeparator = true;
        return item;
    }
};

// Which cells "empty the selected cells" (and a cut that empties) reaches.
enum class EmptyRule {
    Block,          // every cell between the active cell and the far corner
    DownRightOnly,  // rows from row() to rowSel(), columns from col() to
                    // colSel() counting upward only: a selection made upward
                    // or leftward empties nothing
};

struct GridMenuOptions {
    // Whether Paste is enabled when the menu is made (a window that loads
    // anew makes a new menu).
    bool pasteEnabledAtStart = false;
    // Cut: whether the cut cells are emptied after their text is on the
    // clipboard (by `emptyRule`), unless `cutCells` is given, which then does
    // what the window wants with them instead.
    bool cutEmptiesCells = true;
    std::function<void(FlexGrid &)> cutCells;
    EmptyRule emptyRule = EmptyRule::Block;
    // Clear Selection: the cell the selection collapses onto.
    int clearSelectionRow = 1;
    int clearSelectionCol = 1;
    // Clear Clipboard disables Paste.
    bool clearClipboardDisablesPaste = true;
    // Opens the menu on a right-button release over the grid.
    bool openOnRightClick = true;
};

class GridMenu : public QObject {
    Q_OBJECT
public:
    GridMenu(FlexGrid *grid, const QList<GridMenuItem> &items, const GridMenuOptions &options = {},
             const QString &title = {});
    ~GridMenu() override;

    FlexGrid *grid() const { return m_grid; }
    QMenu *menu() const { return m_menu; }
    // The action of a command, nullptr when the window does not offer it. A
    // window may put the same action into a menu of its menu bar; enabling it
    // then acts on both places.
    QAction *action(GridCommand command) const;
    const GridMenuOptions &options() const { return m_options; }

    GridClipState &state() { return *m_state; }
    const GridClipState &state() const { return *m_state; }
    // Two grids of one window that keep one clipboard state: after this both
    // menus use the same spans and cut flag, and a copy or cut in either
    // disables the other's Paste.
    void shareWith(GridMenu &other);

    // Runs a command whether or not it is offered or enabled (the windows'
    // own procedures, such as selecting the whole grid before saving it).
    void run(GridCommand command);
    void setPasteEnabled(bool enabled);
    bool isPasteEnabled() const { return m_pasteEnabled; }
    // Shows the menu at a point in global coordinates.
    void popup(const QPoint &globalPos);

    // The block laid by a paste: the active cell kept, the far corner moved
    // by the spans; a corner that falls outside the grid puts the far corner
    // on the last row and column instead. The row is set before the column,
    // so a column that fits still takes its place after a row that did not,
    // while a column that does not fit leaves the row on the last row too.
    static CellBlock pasteTarget(const FlexGrid &grid, int rowSpan, int colSpan);
    // Empties the selected cells by a rule.
    static void emptySelection(FlexGrid &grid, EmptyRule rule);

signals:
    // After each command has run (menus use it for the enabling that differs
    // between windows).
    void commandDone(suite::GridCommand command);
    // A paste used up a cut block: the spans are 0, the clipboard is empty
    // and Paste is disabled.
    void cutPasted();

private:
    void copy(bool cut);
    void paste();
    void disablePasteOfSharers();

    QPointer<FlexGrid> m_grid;
    QMenu *m_menu = nullptr;
    GridMenuOptions m_options;
    std::shared_ptr<GridClipState> m_state;
    QList<QPointer<GridMenu>> m_sharers;
    QList<QPair<GridCommand, QAction *>> m_actions;
    bool m_pasteEnabled = false;
};

}  // namespace suite

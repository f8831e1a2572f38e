#include "shared/grid/gridmenu.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <limits>

namespace suite {

namespace {
qint16 toSpan(int span)
{
    return qint16(std::clamp(span, int(std::numeric_limits<qint16>::min()), int(std::numeric_limits<qint16>::max())));
}
}  // namespace

GridMenu::GridMenu(FlexGrid *grid, const QList<GridMenuItem> &items, const GridMenuOptions &options,
                   const QString &title)
    : QObject(grid), m_grid(grid), m_options(options), m_state(std::make_shared<GridClipState>())
{
    m_menu = new QMenu(title);
    for (const GridMenuItem &item : items) {
        if (item.isSeparator) {
            m_menu->addSeparator();
            continue;
        }
        QAction *act = m_menu->addAction(item.caption);
        if (!item.name.isEmpty())
            act->setObjectName(item.name);
        if (!item.shortcut.isEmpty()) {
            act->setShortcut(item.shortcut);
            act->setShortcutContext(Qt::WindowShortcut);
            // The menu is only shown now and then; the shortcut works
            // whenever the grid's window is active.
            grid->addAction(act);
        }
        const GridCommand command = item.command;
        connect(act, &QAction::triggered, this, [this, command] { run(command); });
        m_actions.append({command, act});
    }
    setPasteEnabled(m_options.pasteEnabledAtStart);
    if (m_options.openOnRightClick)
        connect(grid, &FlexGrid::rightReleased, this, [this](const QPoint &pos) { popup(pos); });
}

GridMenu::~GridMenu() { delete m_menu; }

QAction *GridMenu::action(GridCommand command) const
{
    for (const auto &pair : m_actions)
        if (pair.first == command)
            return pair.second;
    return nullptr;
}

void GridMenu::shareWith(GridMenu &other)
{
    if (&other == this)
        return;
    m_state = other.m_state;
    if (!m_sharers.contains(&other))
        m_sharers.append(&other);
    if (!other.m_sharers.contains(this))
        other.m_sharers.append(this);
}

void GridMenu::setPasteEnabled(bool enabled)
{
    m_pasteEnabled = enabled;
    for (const auto &pair : m_actions)
        if (pair.first == GridCommand::Paste)
            pair.second->setEnabled(enabled);
}

void GridMenu::popup(const QPoint &globalPos) { m_menu->popup(globalPos); }

void GridMenu::disablePasteOfSharers()
{
    for (const QPointer<GridMenu> &other : std::as_const(m_sharers))
        if (other)
            other->setPasteEnabled(false);
}

CellBlock GridMenu::pasteTarget(const FlexGrid &grid, int rowSpan, int colSpan)
{
    const int lastRow = grid.rows() - 1, lastCol = grid.cols() - 1;
    const int row = grid.row(), col = grid.col();
    int rowSel = row, colSel = col;
    // The far corner's row is set first, then its column; a value that falls
    // outside the grid sends the far corner to the last row and column.
    const int wantRow = row + rowSpan;
    if (wantRow >= 0 && wantRow <= lastRow) {
        rowSel = wantRow;
    } else {
        rowSel = lastRow;
        colSel = lastCol;
    }
    const int wantCol = col + colSpan;
    if (wantCol >= 0 && wantCol <= lastCol) {
        colSel = wantCol;
    } else {
        rowSel = lastRow;
        colSel = lastCol;
    }
    return {row, col, rowSel, colSel};
}

void GridMenu::emptySelection(FlexGrid &grid, EmptyRule rule)
{
    const CellBlock sel = grid.selection();
    if (rule == EmptyRule::DownRightOnly && (sel.row2 < sel.row1 || sel.col2 < sel.col1))
        return;
    grid.emptyCells(sel);
}

void GridMenu::copy(bool cut)
{
    FlexGrid &g = *m_grid;
    const QString text = g.clip();
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
    if (cut) {
        if (m_options.cutCells)
            m_options.cutCells(g);
        else if (m_options.cutEmptiesCells)
            emptySelection(g, m_options.emptyRule);
    }
    m_state->pasteRowSpan = toSpan(g.rowSel() - g.row());
    m_state->pasteColSpan = toSpan(g.colSel() - g.col());
    setPasteEnabled(true);
    disablePasteOfSharers();
    if (cut)
        m_state->cutPending = true;
}

void GridMenu::paste()
{
    FlexGrid &g = *m_grid;
    if (g.rows() == 0 || g.cols() == 0)
        return;
    QClipboard *clipboard = QGuiApplication::clipboard();
    const QMimeData *mime = clipboard->mimeData();
    const bool hasText = mime && mime->hasText();
    const QString text = hasText ? clipboard->text() : QString();

    // Collapse onto the active cell, then widen to the copied block's shape.
    g.setRow(g.row());
    g.setCol(g.col());
    const CellBlock target = pasteTarget(g, m_state->pasteRowSpan, m_state->pasteColSpan);
    g.select(target.row1, target.col1, target.row2, target.col2);
    // An empty clipboard leaves the cells as they are rather than wiping the
    // block's first cell.
    if (hasText)
        g.setClip(text);

    if (m_state->cutPending) {
        m_state->cutPending = false;
        m_state->pasteRowSpan = 0;
        m_state->pasteColSpan = 0;
        clipboard->clear();
        setPasteEnabled(false);
        emit cutPasted();
    }
}

void GridMenu::run(GridCommand command)
{
    if (!m_grid)
        return;
    FlexGrid &g = *m_grid;
    switch (command) {
    case GridCommand::SelectAll:
        g.selectAll();
        break;
    case GridCommand::Copy:
        copy(false);
        break;
    case GridCommand::Cut:
        copy(true);
        break;
    case GridCommand::Paste:
        paste();
        break;
    case GridCommand::EmptyCells:
        emptySelection(g, m_options.emptyRule);
        break;
    case GridCommand::ClearSelection:
        g.setRow(m_options.clearSelectionRow);
        g.setCol(m_options.clearSelectionCol);
        break;
    case GridCommand::ClearClipboard:
        QGuiApplication::clipboard()->clear();
        if (m_options.clearClipboardDisablesPaste)
            setPasteEnabled(false);
        break;
    }
    emit commandDone(command);
}

}  // namespace suite

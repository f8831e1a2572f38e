#include "shared/grid/accessiblegrid.h"

#include "shared/grid/flexgrid.h"
#include "shared/ui/accessibility.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <utility>

namespace suite {

// Selections a reader makes, made as the user's own: the window hears of
// them as it hears of the keyboard's.
class GridAccess {
public:
    static void select(FlexGrid *grid, int row, int col, int rowSel, int colSel)
    {
        grid->setSelectionInternal(row, col, rowSel, colSel, true);
        grid->showCell(rowSel, colSel);
        grid->showCell(row, col);
    }
};

namespace {

GridAnnouncer &announcer()
{
    static GridAnnouncer to = QAccessible::updateAccessibility;
    return to;
}

bool movableCell(const FlexGrid *grid, int row, int col)
{
    return row >= grid->fixedRows() && col >= grid->fixedCols() && row < grid->rows() && col < grid->cols();
}

// The keyboard moves among the movable cells only, and only where the grid
// has some.
bool usable(const FlexGrid *grid)
{
    return access::onView(grid) && grid->rows() > grid->fixedRows() && grid->cols() > grid->fixedCols();
}

// A cell of the grid: a table cell where it is movable, a column header in
// the fixed rows (the corner's fixed cells among them: they caption the
// column of row headers), a row header in the fixed columns below them.
class AccessibleGridCell : public QAccessibleInterface,
                           public QAccessibleTableCellInterface,
                           public QAccessibleActionInterface {
public:
    AccessibleGridCell(FlexGrid *grid, int row, int col) : m_grid(grid), m_row(row), m_col(col) {}

    bool movable() const { return isValid() && movableCell(m_grid, m_row, m_col); }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (!movable())
            return nullptr;
        if (t == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface *>(this);
        if (t == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }

    bool isValid() const override { return m_grid && m_row < m_grid->rows() && m_col < m_grid->cols(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_grid ? m_grid->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_grid.data()); }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        return isValid() && t == QAccessible::Name ? m_grid->textMatrix(m_row, m_col) : QString();
    }
    // Only the program writes a grid's cells.
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        const QRect r = m_grid->cellRect(m_row, m_col);
        return r.isEmpty() ? QRect() : QRect(m_grid->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override
    {
        if (!isValid() || movable())
            return QAccessible::Cell;
        return m_row < m_grid->fixedRows() ? QAccessible::ColumnHeader : QAccessible::RowHeader;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        if (!isValid()) {
            s.invisible = true;
            return s;
        }
        if (!m_grid->isVisible() || m_grid->cellRect(m_row, m_col).isEmpty())
            s.invisible = true;
        if (!m_grid->isEnabled())
            s.disabled = true;
        if (movable()) {
            s.selectable = true;
            s.focusable = true;
            s.extSelectable = true;
            s.selected = m_grid->selection().contains(m_row, m_col);
            s.focused = m_row == m_grid->row() && m_col == m_grid->col();
        }
        return s;
    }

    // QAccessibleTableCellInterface
    bool isSelected() const override { return movable() && m_grid->selection().contains(m_row, m_col); }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return headers(true); }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return headers(false); }
    int columnIndex() const override { return movable() ? m_col - m_grid->fixedCols() : -1; }
    int rowIndex() const override { return movable() ? m_row - m_grid->fixedRows() : -1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

    // QAccessibleActionInterface: the cell made the active one, as the
    // arrow keys make it.
    QStringList actionNames() const override
    {
        if (!movable() || !usable(m_grid))
            return {};
        return {setFocusAction()};
    }
    void doAction(const QString &name) override
    {
        if (!actionNames().contains(name))
            return;
        m_grid->setFocus(Qt::OtherFocusReason);
        GridAccess::select(m_grid, m_row, m_col, m_row, m_col);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    // The fixed cells above (before) the cell, top to bottom (left to
    // right).
    QList<QAccessibleInterface *> headers(bool ofColumn) const
    {
        QList<QAccessibleInterface *> cells;
        QAccessibleInterface *grid = parent();
        if (!movable() || !grid)
            return cells;
        const int count = ofColumn ? m_grid->fixedRows() : m_grid->fixedCols();
        for (int i = 0; i < count; ++i)
            if (QAccessibleInterface *h = grid->child(ofColumn ? i * m_grid->cols() + m_col : m_row * m_grid->cols() + i))
                cells << h;
        return cells;
    }

    QPointer<FlexGrid> m_grid;
    int m_row, m_col;
};

class AccessibleGrid : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit AccessibleGrid(FlexGrid *grid)
        : QAccessibleWidget(grid, QAccessible::Table), m_active(grid->row(), grid->col()), m_block(grid->selection())
    {
        m_watch = QObject::connect(grid, &FlexGrid::selectionChanged, grid, [this] { announce(); });
    }
    ~AccessibleGrid() override
    {
        QObject::disconnect(m_watch);
        for (QAccessible::Id id : std::as_const(m_cells))
            QAccessible::deleteAccessibleInterface(id);
    }

    FlexGrid *grid() const { return static_cast<FlexGrid *>(widget()); }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // Named as the window names it, or by its own name.
    QString text(QAccessible::Text t) const override
    {
        const QString s = QAccessibleWidget::text(t);
        return t == QAccessible::Name && s.isEmpty() ? grid()->objectName() : s;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }
    QStringList actionNames() const override
    {
        return access::onView(grid()) ? QAccessibleWidget::actionNames() : QStringList();
    }
    void doAction(const QString &name) override
    {
        if (access::onView(grid()))
            QAccessibleWidget::doAction(name);
    }

    // Every cell of the grid, row by row.
    int childCount() const override { return grid()->rows() * grid()->cols(); }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        return cell(index / grid()->cols(), index % grid()->cols());
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        auto *c = dynamic_cast<const AccessibleGridCell *>(child);
        if (!c || !c->isValid())
            return -1;
        const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface *>(child));
        for (auto i = m_cells.cbegin(); i != m_cells.cend(); ++i)
            if (i.value() == id)
                return i.key().first * grid()->cols() + i.key().second;
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QPoint at = grid()->cellAt(grid()->viewport()->mapFromGlobal(QPoint(x, y)));
        return at.x() >= 0 && at.y() >= 0 ? cell(at.y(), at.x()) : nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        return grid()->hasFocus() ? cell(grid()->row(), grid()->col()) : nullptr;
    }

    // QAccessibleTableInterface, over the movable cells.
    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    int rowCount() const override { return std::max(0, grid()->rows() - grid()->fixedRows()); }
    int columnCount() const override { return std::max(0, grid()->cols() - grid()->fixedCols()); }
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
            return nullptr;
        return cell(row + grid()->fixedRows(), column + grid()->fixedCols());
    }
    QString columnDescription(int column) const override { return captions(column, true); }
    QString rowDescription(int row) const override { return captions(row, false); }
    int selectedCellCount() const override { return int(selectedCells().size()); }
    QList<QAccessibleInterface *> selectedCells() const override
    {
        QList<QAccessibleInterface *> cells;
        const CellBlock block = grid()->selection();
        for (int r = std::max(block.top(), grid()->fixedRows()); r <= block.bottom(); ++r)
            for (int c = std::max(block.left(), grid()->fixedCols()); c <= block.right(); ++c)
                cells << cell(r, c);
        return cells;
    }
    int selectedColumnCount() const override { return int(selectedColumns().size()); }
    int selectedRowCount() const override { return int(selectedRows().size()); }
    QList<int> selectedColumns() const override
    {
        return access::indexesWhere(columnCount(), [this](int c) { return isColumnSelected(c); });
    }
    QList<int> selectedRows() const override
    {
        return access::indexesWhere(rowCount(), [this](int r) { return isRowSelected(r); });
    }
    bool isColumnSelected(int column) const override
    {
        const CellBlock b = grid()->selection();
        const int c = column + grid()->fixedCols();
        return column >= 0 && column < columnCount() && rowCount() > 0 && c >= b.left() && c <= b.right()
               && b.top() <= grid()->fixedRows() && b.bottom() >= grid()->rows() - 1;
    }
    bool isRowSelected(int row) const override
    {
        const CellBlock b = grid()->selection();
        const int r = row + grid()->fixedRows();
        return row >= 0 && row < rowCount() && columnCount() > 0 && r >= b.top() && r <= b.bottom()
               && b.left() <= grid()->fixedCols() && b.right() >= grid()->cols() - 1;
    }
    // A whole row (column) of movable cells, as Home and Shift+End (a
    // click on its heading) select it. The grid always has a selection:
    // nothing is unselected but by selecting something else.
    bool selectRow(int row) override
    {
        FlexGrid *g = grid();
        if (!usable(g) || row < 0 || row >= rowCount())
            return false;
        GridAccess::select(g, row + g->fixedRows(), g->fixedCols(), row + g->fixedRows(), g->cols() - 1);
        return true;
    }
    bool selectColumn(int column) override
    {
        FlexGrid *g = grid();
        if (!usable(g) || column < 0 || column >= columnCount())
            return false;
        GridAccess::select(g, g->fixedRows(), column + g->fixedCols(), g->rows() - 1, column + g->fixedCols());
        return true;
    }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

private:
    // The cell at a place of the grid, made once and read from the grid
    // whenever asked.
    QAccessibleInterface *cell(int row, int col) const
    {
        if (row < 0 || col < 0 || row >= grid()->rows() || col >= grid()->cols())
            return nullptr;
        const std::pair place(row, col);
        if (auto made = m_cells.constFind(place); made != m_cells.cend())
            if (QAccessibleInterface *i = QAccessible::accessibleInterface(*made))
                return i;
        auto *made = new AccessibleGridCell(grid(), row, col);
        m_cells.insert(place, QAccessible::registerAccessibleInterface(made));
        return made;
    }
    // The texts of a movable column's fixed rows (a row's fixed columns),
    // as the grid shows them above it (before it).
    QString captions(int at, bool ofColumn) const
    {
        FlexGrid *g = grid();
        QStringList texts;
        if (at < 0 || at >= (ofColumn ? columnCount() : rowCount()))
            return QString();
        const int count = ofColumn ? g->fixedRows() : g->fixedCols();
        for (int i = 0; i < count; ++i) {
            const QString t = ofColumn ? g->textMatrix(i, at + g->fixedCols()) : g->textMatrix(at + g->fixedRows(), i);
            if (!t.isEmpty())
                texts << t;
        }
        return texts.join(QLatin1Char(' '));
    }

    // A reader asks for the active cell only when told that the focus
    // moved: each move of it, by the keyboard, a click or the program, is
    // announced while the grid has the focus, and each change of the
    // selected block while the grid is shown (one cell selected in place of
    // the block, or many changed at once).
    void announce()
    {
        FlexGrid *g = grid();
        const std::pair active(g->row(), g->col());
        const CellBlock block = g->selection();
        const bool moved = active != m_active, reselected = !(block == m_block);
        m_active = active;
        m_block = block;
        // A grid without a row or a column has no cell to name.
        if (g->rows() == 0 || g->cols() == 0)
            return;
        if (reselected && g->isVisible()) {
            const bool one = block.rowCount() == 1 && block.colCount() == 1;
            QAccessibleEvent event(g, one ? QAccessible::Selection : QAccessible::SelectionWithin);
            if (one)
                event.setChild(block.top() * g->cols() + block.left());
            announcer()(&event);
        }
        if (moved && g->hasFocus()) {
            QAccessibleEvent event(g, QAccessible::Focus);
            event.setChild(active.first * g->cols() + active.second);
            announcer()(&event);
        }
    }

    mutable QHash<std::pair<int, int>, QAccessible::Id> m_cells;
    QMetaObject::Connection m_watch;
    // The active cell and the selected block as they stood at the last
    // change.
    std::pair<int, int> m_active;
    CellBlock m_block;
};

}  // namespace

QAccessibleInterface *accessibleGrid(QWidget *widget)
{
    auto *grid = qobject_cast<FlexGrid *>(widget);
    return grid ? new AccessibleGrid(grid) : nullptr;
}

GridAnnouncer announceGridsTo(GridAnnouncer to)
{
    return std::exchange(announcer(), to ? to : QAccessible::updateAccessibility);
}

}  // namespace suite

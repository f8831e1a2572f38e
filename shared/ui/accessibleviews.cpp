/*
 * Presents Qt's lists, tables and trees to a screen reader as a numbered grid of items and
 * headers. viewInterface() wraps a widget in an AccessibleView, which asks a short-lived ViewShape
 * for the current rows, columns and child numbers and makes the item, header and corner interfaces
 * on demand. Those are registered with QAccessible, and the view keeps their ids by child number
 * until the model changes or its own interface goes. The parts read the model when asked, so they
 * test isValid() before using it. Changes pass usable() first, then go through the model or the
 * selection.
 */
#include "shared/ui/accessibleviews.h"

#include "shared/ui/accessibility.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QListView>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QTableView>
#include <QTreeView>

namespace suite::access {

namespace {

// The name a screen reader reads for an item or a header: its accessible
// text where the model gives one, else what it shows.
QString shownName(const QVariant &accessible, const QVariant &display)
{
    // Validity decides, not content: an accessible text that is set but empty is read as an empty
    // name.
    return accessible.isValid() ? accessible.toString() : display.toString();
}

// What a list, a table or a tree shows, as rows and columns of items, with a
// row of column headers above (tables and trees) and a column of row headers
// before (tables). Children are numbered row by row, headers first, as Qt
// numbers them in the focus and selection it announces; a tree's rows are
// the rows it shows, expanded branches included.
class ViewShape {
public:
    // The casts settle the kind of view once, and the other methods branch on which pointer is
    // set. No counts are stored, so a shape answers from the view and model as they are at the
    // call.
    explicit ViewShape(const QAbstractItemView *view) : m_view(view)
    {
        m_table = qobject_cast<const QTableView *>(view);
        m_tree = qobject_cast<const QTreeView *>(view);
        m_list = m_table || m_tree ? nullptr : qobject_cast<const QListView *>(view);
    }

    QAccessible::Role role() const
    {
        return m_tree ? QAccessible::Tree : m_table ? QAccessible::Table : QAccessible::List;
    }
    QAccessible::Role itemRole() const
    {
        return m_tree ? QAccessible::TreeItem : m_table ? QAccessible::Cell : QAccessible::ListItem;
    }
    QHeaderView *columnHeader() const
    {
        return m_table ? m_table->horizontalHeader() : m_tree ? m_tree->header() : nullptr;
    }
    QHeaderView *rowHeader() const { return m_table ? m_table->verticalHeader() : nullptr; }
    // A header counts while it exists, even when hidden, so hiding one does not renumber the
    // children.
    int headerRows() const { return columnHeader() ? 1 : 0; }
    int headerCols() const { return rowHeader() ? 1 : 0; }

    QAbstractItemModel *model() const { return m_view->model(); }
    int rows() const
    {
        if (!model())
            return 0;
        // A tree's rows have to be counted by walking what is expanded; rowCount() would give only
        // the top level under the root index.
        return m_tree ? int(treeRows().size()) : model()->rowCount(m_view->rootIndex());
    }
    int cols() const
    {
        if (!model())
            return 0;
        // A list shows a single column of its model, whatever columnCount() says; index() and
        // colOf() translate between column 0 here and modelColumn().
        return m_list ? 1 : model()->columnCount(m_view->rootIndex());
    }
    // The corner where the headers meet is counted too. A table of 3 rows and 4 columns has (3 +
    // 1) * (4 + 1) = 20 children, a tree of 3 shown rows and 2 columns (3 + 1) * 2 = 8, and a list
    // of 3 entries has 3.
    int childCount() const { return (rows() + headerRows()) * (cols() + headerCols()); }

    // The item at a row and column of the shape.
    QModelIndex index(int row, int col) const
    {
        // A place out of range gives an invalid index, and so does a header's place (-1), so
        // callers can test the result.
        if (!model() || row < 0 || col < 0 || row >= rows() || col >= cols())
            return QModelIndex();
        if (m_tree) {
            // treeRows() holds the items of column 0; the other columns of a row are siblings
            // under the same parent.
            const QModelIndex first = treeRows().at(row);
            return first.sibling(first.row(), col);
        }
        if (m_list)
            return model()->index(row, m_list->modelColumn(), m_view->rootIndex());
        return model()->index(row, col, m_view->rootIndex());
    }
    int rowOf(const QModelIndex &index) const
    {
        if (!index.isValid())
            return -1;
        // Brought to column 0 first, since that is what treeRows() lists. An item inside a
        // collapsed branch is not found and gives -1.
        if (m_tree)
            return int(treeRows().indexOf(index.sibling(index.row(), 0)));
        return index.parent() == m_view->rootIndex() ? index.row() : -1;
    }
    int colOf(const QModelIndex &index) const
    {
        if (!index.isValid())
            return -1;
        if (m_list)
            return index.column() == m_list->modelColumn() ? 0 : -1;
        return index.column();
    }

    // A child's number from its row and column, -1 standing for the header
    // row or column.
    int child(int row, int col) const { return (row + headerRows()) * (cols() + headerCols()) + col + headerCols(); }
    // The row and column of a child's number.
    std::pair<int, int> place(int child) const
    {
        // The inverse of child(). In a table of 4 columns, across is 5: child 0 gives (-1, -1),
        // the corner; 3 gives (-1, 2), a column header; 5 gives (0, -1), a row header; 6 gives (0,
        // 0), the first cell.
        const int across = cols() + headerCols();
        // With no columns and no row headers, as in a list without a model, the division below
        // would be by zero. -2 is neither an item's place nor a header's.
        if (across == 0)
            return {-2, -2};
        return {child / across - headerRows(), child % across - headerCols()};
    }

    bool selectsItems() const
    {
        // A true result also means that there is a selection model; toggle() and selectLine() rely
        // on this when they use it without a null test of their own.
        return m_view->selectionModel() && m_view->selectionMode() != QAbstractItemView::NoSelection;
    }

private:
    // A tree's rows as it shows them: each row, then its children while it
    // is expanded.
    QList<QModelIndex> treeRows() const
    {
        // Walked anew at each call, so expanding and collapsing a branch need no notice here. A
        // model must be set: rows() and index() check for one, and rowOf() starts from a valid
        // index. In an empty model the first index is invalid and the list stays empty.
        QList<QModelIndex> shown;
        QModelIndex at = model()->index(0, 0, m_view->rootIndex());
        while (at.isValid()) {
            shown << at;
            at = m_tree->indexBelow(at);
        }
        return shown;
    }

    const QAbstractItemView *m_view;
    const QTableView *m_table = nullptr;
    const QTreeView *m_tree = nullptr;
    const QListView *m_list = nullptr;
};

// The flag to combine with a selection command so that it covers the whole row or column where the
// view selects that way. NoUpdate is zero, so for single items it adds nothing.
QItemSelectionModel::SelectionFlags behaviourFlags(const QAbstractItemView *view)
{
    switch (view->selectionBehavior()) {
    case QAbstractItemView::SelectRows: return QItemSelectionModel::Rows;
    case QAbstractItemView::SelectColumns: return QItemSelectionModel::Columns;
    default: return QItemSelectionModel::NoUpdate;
    }
}

// What every item and header of a view shares: the view it stands in.
class AccessibleViewPart : public QAccessibleInterface {
public:
    explicit AccessibleViewPart(QAbstractItemView *view) : m_view(view) {}

    QAbstractItemView *view() const { return m_view.data(); }
    bool usable() const { return onView(m_view.data()); }

    // A part is no QObject of its own, so Qt knows it by the id it gets when
    // AccessibleView::child() registers it.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_view ? m_view->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_view.data()); }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    void setText(QAccessible::Text, const QString &) override {}

protected:
    // The state that comes from the view alone; items, headers and the corner start from it and
    // add their own. A destroyed view counts as invisible.
    QAccessible::State viewState() const
    {
        QAccessible::State s;
        if (!m_view || !m_view->isVisible())
            s.invisible = true;
        if (m_view && !m_view->isEnabled())
            s.disabled = true;
        return s;
    }
    // A rectangle of `on` in screen coordinates, empty where the view does
    // not show it.
    static QRect global(const QWidget *on, const QRect &r)
    {
        return r.isEmpty() ? QRect() : QRect(on->mapToGlobal(r.topLeft()), r.size());
    }

    // Turns null when the view is destroyed, so a part that is asked after that can tell.
    QPointer<QAbstractItemView> m_view;
};

// An item: a list's entry, a table's cell, a tree's row in a column.
class AccessibleItem : public AccessibleViewPart,
                       public QAccessibleTableCellInterface,
                       public QAccessibleActionInterface {
public:
    AccessibleItem(QAbstractItemView *view, const QModelIndex &index) : AccessibleViewPart(view), m_index(index) {}

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        // The casts matter with several base classes: the caller gets a void pointer and reads it
        // as the interface it asked for, so it must point at that base within the object.
        if (t == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface *>(this);
        if (t == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }

    // The persistent index turns invalid when its row is removed or the model is reset; comparing
    // the models catches a view that has been given another one.
    bool isValid() const override { return m_view && m_index.isValid() && m_index.model() == m_view->model(); }
    QModelIndex index() const { return m_index; }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return QString();
        if (t == QAccessible::Name)
            return shownName(m_index.data(Qt::AccessibleTextRole), m_index.data(Qt::DisplayRole));
        if (t == QAccessible::Description)
            return m_index.data(Qt::AccessibleDescriptionRole).toString();
        return QString();
    }
    // A text is rewritten only where the user could edit the item in
    // place: in a view on view that is not read-only, in an editable item.
    void setText(QAccessible::Text t, const QString &text) override
    {
        // Name and Value both write the same edit data. Whether the new text is kept is up to the
        // model, as the result of setData() is not passed on.
        if (t != QAccessible::Name && t != QAccessible::Value)
            return;
        if (!isValid() || !usable() || m_view->editTriggers() == QAbstractItemView::NoEditTriggers
            || !(m_index.flags() & Qt::ItemIsEditable) || !(m_index.flags() & Qt::ItemIsEnabled))
            return;
        m_view->model()->setData(m_index, text, Qt::EditRole);
    }
    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        // visualRect() is in the viewport's coordinates, not the view's, so the viewport has to
        // map it.
        return global(m_view->viewport(), m_view->visualRect(m_index));
    }
    QAccessible::Role role() const override { return m_view ? ViewShape(m_view).itemRole() : QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State s = viewState();
        if (!isValid())
            return s;
        // An item scrolled out of the viewport is invisible even while the view itself is shown.
        if (!m_view->viewport()->rect().intersects(m_view->visualRect(m_index)))
            s.invisible = true;
        const Qt::ItemFlags flags = m_index.flags();
        if (!(flags & Qt::ItemIsEnabled))
            s.disabled = true;
        // Selected and focused are independent, since the current item need not be selected.
        // Focused means current in this view, whether or not the view has the keyboard focus.
        if (QItemSelectionModel *model = m_view->selectionModel()) {
            if (model->isSelected(m_index))
                s.selected = true;
            if (model->currentIndex() == m_index)
                s.focused = true;
        }
        // A missing check state is an invalid variant, which toInt() reads as 0, the value of
        // Qt::Unchecked, so neither checked nor mixed is set for it.
        const QVariant check = m_index.data(Qt::CheckStateRole);
        if ((flags & Qt::ItemIsUserCheckable) && check.isValid())
            s.checkable = true;
        if (check.toInt() == Qt::Checked)
            s.checked = true;
        if (check.toInt() == Qt::PartiallyChecked)
            s.checkStateMixed = true;
        if (flags & Qt::ItemIsSelectable) {
            s.selectable = true;
            s.focusable = true;
            if (m_view->selectionMode() == QAbstractItemView::MultiSelection)
                s.multiSelectable = true;
            if (m_view->selectionMode() == QAbstractItemView::ExtendedSelection)
                s.extSelectable = true;
        }
        // A tree's branches hang on the items of column 0, so only those say that they expand.
        if (auto *tree = qobject_cast<QTreeView *>(m_view.data()); tree && m_index.column() == 0) {
            if (m_index.model()->hasChildren(m_index))
                s.expandable = true;
            if (tree->isExpanded(m_index))
                s.expanded = true;
        }
        // This describes the item alone; setText() asks more before it writes, namely that the
        // view is usable and the item enabled.
        if ((flags & Qt::ItemIsEditable) && m_view->editTriggers() != QAbstractItemView::NoEditTriggers)
            s.editable = true;
        else
            s.readOnly = true;
        return s;
    }

    // QAccessibleTableCellInterface
    bool isSelected() const override
    {
        return isValid() && m_view->selectionModel() && m_view->selectionModel()->isSelected(m_index);
    }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return headerCells(true); }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return headerCells(false); }
    int columnIndex() const override { return isValid() ? ViewShape(m_view).colOf(m_index) : -1; }
    // Counts shown rows, not the index's own row: the first child of an expanded first branch of a
    // tree is at row 1, although its index says row 0.
    int rowIndex() const override { return isValid() ? ViewShape(m_view).rowOf(m_index) : -1; }
    int columnExtent() const override
    {
        auto *table = qobject_cast<QTableView *>(m_view.data());
        return table && isValid() ? std::max(1, table->columnSpan(m_index.row(), m_index.column())) : 1;
    }
    int rowExtent() const override
    {
        auto *table = qobject_cast<QTableView *>(m_view.data());
        return table && isValid() ? std::max(1, table->rowSpan(m_index.row(), m_index.column())) : 1;
    }
    QAccessibleInterface *table() const override { return parent(); }

    // QAccessibleActionInterface: the item made current, as the keyboard
    // makes it (which selects it where the view's selection follows the
    // current item), and toggled: a check box ticked or cleared, as Space
    // does, or else its selection, as Ctrl+Space toggles it.
    QStringList actionNames() const override
    {
        if (!isValid() || !usable() || !(m_index.flags() & Qt::ItemIsEnabled))
            return {};
        QStringList names;
        // A check box comes first: an item that can be both ticked and selected is ticked by this
        // action, and its selection is not toggled.
        if (checkable() || (ViewShape(m_view).selectsItems() && (m_index.flags() & Qt::ItemIsSelectable)))
            names << toggleAction();
        names << setFocusAction();
        return names;
    }
    void doAction(const QString &name) override
    {
        // The list is worked out again at the call, so an action read earlier is refused if the
        // view has since been hidden or disabled or the item has gone. This also guards the
        // pointers used below.
        if (!actionNames().contains(name))
            return;
        if (name == setFocusAction()) {
            m_view->setFocus(Qt::OtherFocusReason);
            m_view->setCurrentIndex(m_index);
        } else if (name == toggleAction()) {
            if (checkable())
                tick();
            else
                toggle();
        }
    }
    QStringList keyBindingsForAction(const QString &name) const override
    {
        if (name == toggleAction())
            return {QKeySequence(checkable() ? QKeyCombination(Qt::Key_Space) : Qt::ControlModifier | Qt::Key_Space)
                        .toString(QKeySequence::NativeText)};
        return {};
    }

private:
    QList<QAccessibleInterface *> headerCells(bool ofColumn) const
    {
        // The headers are taken from the view's child(), so they are the same registered
        // interfaces that walking its children gives. For the cell at row 1, column 2 of a table
        // with 4 columns, the column header is child 0 * 5 + 2 + 1 = 3 and the row header is child
        // 2 * 5 + 0 = 10.
        QAccessibleInterface *view = parent();
        if (!isValid() || !view)
            return {};
        const ViewShape shape(m_view);
        // Without the header, -1 would be numbered as some other child: in a tree of 2 columns,
        // child(1, -1) is 2 * 2 - 1 = 3, which is the item at row 0, column 1.
        if (ofColumn ? !shape.columnHeader() : !shape.rowHeader())
            return {};
        const int row = shape.rowOf(m_index), col = shape.colOf(m_index);
        QAccessibleInterface *header = view->child(ofColumn ? shape.child(-1, col) : shape.child(row, -1));
        return header ? QList<QAccessibleInterface *>{header} : QList<QAccessibleInterface *>{};
    }
    // An item with a check box the user ticks.
    bool checkable() const
    {
        // The flag says that the user may tick the item, the check state that there is a box to
        // tick; both are needed.
        return (m_index.flags() & Qt::ItemIsUserCheckable) && m_index.data(Qt::CheckStateRole).isValid();
    }
    // The next check state, set as the view's delegate sets it on Space:
    // the model tells the window as it tells it of the user's own tick.
    void tick()
    {
        // With three states the cycle is unchecked (0), partially checked (1), checked (2) and
        // back to 0 by the modulo. With two, checked turns unchecked and anything else, a partial
        // state included, turns checked.
        const auto state = Qt::CheckState(m_index.data(Qt::CheckStateRole).toInt());
        const Qt::CheckState next = (m_index.flags() & Qt::ItemIsUserTristate) ? Qt::CheckState((state + 1) % 3)
                                    : state == Qt::Checked                     ? Qt::Unchecked
                                                                               : Qt::Checked;
        m_view->model()->setData(m_index, next, Qt::CheckStateRole);
    }
    void toggle()
    {
        // Reached only for an item without a check box for which actionNames() offered the toggle,
        // so there is a selection model and the mode is not NoSelection.
        QItemSelectionModel *model = m_view->selectionModel();
        const QItemSelectionModel::SelectionFlags rows = behaviourFlags(m_view);
        const bool selected = model->isSelected(m_index);
        // setCurrentIndex() moves the current item and applies the selection command in one call,
        // so the toggled item also becomes the current one.
        switch (m_view->selectionMode()) {
        case QAbstractItemView::SingleSelection:
        case QAbstractItemView::ContiguousSelection:
            // One item (or one run) at a time: choosing it chooses it alone.
            model->setCurrentIndex(m_index, (selected ? QItemSelectionModel::Deselect
                                                      : QItemSelectionModel::ClearAndSelect) | rows);
            break;
        default:
            // Flips this item, or its whole row or column through the added flag, and leaves the
            // rest of the selection as it was.
            model->setCurrentIndex(m_index, QItemSelectionModel::Toggle | rows);
            break;
        }
    }

    // Persistent, so it stays with its item while rows come and go around it. The item may then
    // stand at another number than the one it was made for, which AccessibleView::child() checks.
    QPersistentModelIndex m_index;
};

// A header cell: a column's caption above, a row's before.
class AccessibleHeaderCell : public AccessibleViewPart {
public:
    AccessibleHeaderCell(QAbstractItemView *view, int section, Qt::Orientation orientation)
        : AccessibleViewPart(view), m_section(section), m_orientation(orientation)
    {
    }

    QHeaderView *header() const
    {
        // The header is looked up at each call and not kept, since a view can be given another
        // one.
        if (!m_view)
            return nullptr;
        const ViewShape shape(m_view);
        return m_orientation == Qt::Horizontal ? shape.columnHeader() : shape.rowHeader();
    }
    bool isValid() const override
    {
        // This test lets text() and rect() use the model and the header without null tests of
        // their own.
        if (!m_view || !m_view->model() || !header())
            return false;
        const ViewShape shape(m_view);
        return m_section >= 0 && m_section < (m_orientation == Qt::Horizontal ? shape.cols() : shape.rows());
    }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return QString();
        QAbstractItemModel *model = m_view->model();
        if (t == QAccessible::Name)
            return shownName(model->headerData(m_section, m_orientation, Qt::AccessibleTextRole),
                             model->headerData(m_section, m_orientation, Qt::DisplayRole));
        if (t == QAccessible::Description)
            return model->headerData(m_section, m_orientation, Qt::AccessibleDescriptionRole).toString();
        return QString();
    }
    QRect rect() const override
    {
        QHeaderView *h = header();
        // isValid() goes first: it rules out a null header and a section out of range before
        // either is used.
        if (!isValid() || !h->isVisible() || h->isSectionHidden(m_section))
            return QRect();
        const int at = h->sectionViewportPosition(m_section), size = h->sectionSize(m_section);
        // The section runs along the header and fills its thickness: a column at 120, 80 wide, in
        // a header 24 high gives a rectangle at (120, 0) of 80 by 24 in the header's viewport.
        const QRect r = m_orientation == Qt::Horizontal ? QRect(at, 0, size, h->height()) : QRect(0, at, h->width(), size);
        return global(h->viewport(), r);
    }
    QAccessible::Role role() const override
    {
        return m_orientation == Qt::Horizontal ? QAccessible::ColumnHeader : QAccessible::RowHeader;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = viewState();
        QHeaderView *h = header();
        if (!h || !h->isVisible() || (isValid() && h->isSectionHidden(m_section)))
            s.invisible = true;
        s.readOnly = true;
        return s;
    }

private:
    // The model's column or row number, not the position on screen, so it stays with its caption
    // when the user drags sections into another order.
    int m_section;
    Qt::Orientation m_orientation;
};

// The corner between a table's headers, which selects every cell where
// the view lets the user select more than one.
class AccessibleCorner : public AccessibleViewPart, public QAccessibleActionInterface {
public:
    using AccessibleViewPart::AccessibleViewPart;

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }
    // Does not depend on the model: a table has this corner as child 0 even with no rows or
    // columns.
    bool isValid() const override { return qobject_cast<QTableView *>(m_view.data()) != nullptr; }
    QString text(QAccessible::Text) const override { return QString(); }
    QRect rect() const override
    {
        auto *table = qobject_cast<QTableView *>(m_view.data());
        if (!table)
            return QRect();
        // The place is worked out from the viewport: left by the row header's width and up by the
        // column header's height. With the viewport at (41, 21), a row header 40 wide and a column
        // header 20 high, it is at (1, 1) and 40 by 20. A hidden header counts 0, which makes the
        // rectangle empty.
        const QHeaderView *rows = table->verticalHeader(), *cols = table->horizontalHeader();
        return global(table, QRect(table->viewport()->x() - (rows->isVisible() ? rows->width() : 0),
                                   table->viewport()->y() - (cols->isVisible() ? cols->height() : 0),
                                   rows->isVisible() ? rows->width() : 0, cols->isVisible() ? cols->height() : 0));
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override
    {
        QAccessible::State s = viewState();
        if (rect().isEmpty())
            s.invisible = true;
        return s;
    }
    QStringList actionNames() const override
    {
        auto *table = qobject_cast<QTableView *>(m_view.data());
        // The null test goes first, as the others use the pointer. An empty rectangle, as when a
        // header is hidden, leaves no corner to press.
        if (!table || !usable() || !table->isCornerButtonEnabled() || rect().isEmpty() || !ViewShape(table).selectsItems()
            || table->selectionMode() == QAbstractItemView::SingleSelection)
            return {};
        return {pressAction()};
    }
    void doAction(const QString &name) override
    {
        if (actionNames().contains(name))
            m_view->selectAll();
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

// A list, a table or a tree.
class AccessibleView : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit AccessibleView(QAbstractItemView *view) : QAccessibleWidget(view, ViewShape(view).role()) {}
    // The children are registered with QAccessible and have no C++ owner, so they are deleted here
    // by their ids.
    ~AccessibleView() override { forget(); }

    // The cast holds because the constructor takes nothing but an item view.
    QAbstractItemView *view() const { return static_cast<QAbstractItemView *>(widget()); }
    ViewShape shape() const { return ViewShape(view()); }
    bool usable() const { return onView(view()); }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QStringList actionNames() const override { return usable() ? QAccessibleWidget::actionNames() : QStringList(); }
    void doAction(const QString &name) override
    {
        // Tested here as well as in actionNames(), since a client can send a name without having
        // asked for the list.
        if (usable())
            QAccessibleWidget::doAction(name);
    }

    int childCount() const override { return shape().childCount(); }
    QAccessibleInterface *child(int index) const override
    {
        // Parts are made here, kept under their child numbers and handed out again, so that asking
        // twice gives the same interface while it still fits.
        const ViewShape s = shape();
        if (index < 0 || index >= s.childCount())
            return nullptr;
        // An item is reused only while its index is the one now shown at that number. After a row
        // is inserted above, the persistent index of the item kept under number 6 has moved from
        // row 0 to row 1, no longer matches place (0, 0), and the item is made anew.
        if (auto made = m_children.constFind(index); made != m_children.cend())
            if (QAccessibleInterface *i = QAccessible::accessibleInterface(*made); i && i->isValid())
                if (auto *item = dynamic_cast<AccessibleItem *>(i); !item || item->index() == s.index(s.place(index).first, s.place(index).second))
                    return i;
        // Made again where the model changed under it unannounced (rows
        // moved, say): the item at a place is the one shown there.
        const auto [row, col] = s.place(index);
        // A negative row means the header row and a negative column the header column. The corner
        // is both, so it has to be tested before either.
        QAccessibleInterface *made = nullptr;
        if (row < 0 && col < 0)
            made = new AccessibleCorner(view());
        else if (row < 0)
            made = new AccessibleHeaderCell(view(), col, Qt::Horizontal);
        else if (col < 0)
            made = new AccessibleHeaderCell(view(), row, Qt::Vertical);
        else
            made = new AccessibleItem(view(), s.index(row, col));
        // The kept interface is deleted before its number is given to the new one; otherwise it
        // would stay registered with no id left here to delete it by.
        if (auto old = m_children.constFind(index); old != m_children.cend())
            QAccessible::deleteAccessibleInterface(*old);
        m_children.insert(index, QAccessible::registerAccessibleInterface(made));
        return made;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        // Found by id, so only a part that child() made and still keeps is recognised. A number
        // left over from before the view shrank gives -1.
        const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface *>(child));
        for (auto i = m_children.cbegin(); i != m_children.cend(); ++i)
            if (i.value() == id)
                return i.key() < childCount() ? i.key() : -1;
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // Answers for the viewport only, and gives null for a point on empty space where indexAt()
        // finds no item.
        const QPoint at = view()->viewport()->mapFromGlobal(QPoint(x, y));
        if (!view()->viewport()->rect().contains(at))
            return nullptr;
        const QModelIndex index = view()->indexAt(at);
        return index.isValid() ? cell(index) : nullptr;
    }
    QAccessibleInterface *focusChild() const override { return cell(view()->currentIndex()); }

    // QAccessibleTableInterface
    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        const ViewShape s = shape();
        // Tested here because child() takes header numbers too: row -1 would otherwise give a
        // header cell.
        if (row < 0 || column < 0 || row >= s.rows() || column >= s.cols())
            return nullptr;
        return child(s.child(row, column));
    }
    int selectedCellCount() const override { return int(selectedCells().size()); }
    QList<QAccessibleInterface *> selectedCells() const override
    {
        QList<QAccessibleInterface *> cells;
        if (!view()->selectionModel())
            return cells;
        // selectedIndexes() promises no order, so the items are sorted by row, then column: (1, 3)
        // comes before (2, 0). Selected items that are not shown, as in a collapsed branch, have
        // row -1 and are dropped by cell().
        QModelIndexList chosen = view()->selectionModel()->selectedIndexes();
        const ViewShape s = shape();
        std::sort(chosen.begin(), chosen.end(), [&s](const QModelIndex &a, const QModelIndex &b) {
            return std::pair(s.rowOf(a), s.colOf(a)) < std::pair(s.rowOf(b), s.colOf(b));
        });
        for (const QModelIndex &index : std::as_const(chosen))
            if (QAccessibleInterface *c = cell(index))
                cells << c;
        return cells;
    }
    QString columnDescription(int column) const override
    {
        const ViewShape s = shape();
        return s.model() && s.columnHeader() ? s.model()->headerData(column, Qt::Horizontal).toString() : QString();
    }
    QString rowDescription(int row) const override
    {
        const ViewShape s = shape();
        return s.model() && s.rowHeader() ? s.model()->headerData(row, Qt::Vertical).toString() : QString();
    }
    int selectedColumnCount() const override { return int(selectedColumns().size()); }
    int selectedRowCount() const override { return int(selectedRows().size()); }
    int columnCount() const override { return shape().cols(); }
    int rowCount() const override { return shape().rows(); }
    QList<int> selectedColumns() const override
    {
        return indexesWhere(columnCount(), [this](int c) { return isColumnSelected(c); });
    }
    QList<int> selectedRows() const override
    {
        return indexesWhere(rowCount(), [this](int r) { return isRowSelected(r); });
    }
    bool isColumnSelected(int column) const override
    {
        const ViewShape s = shape();
        // With no rows the loop would find nothing unselected and call the column selected, so
        // that case is answered first. A column out of range gets an invalid index, which is not
        // selected.
        if (!view()->selectionModel() || s.rows() == 0)
            return false;
        for (int r = 0; r < s.rows(); ++r)
            if (!view()->selectionModel()->isSelected(s.index(r, column)))
                return false;
        return true;
    }
    bool isRowSelected(int row) const override
    {
        const ViewShape s = shape();
        if (!view()->selectionModel() || s.cols() == 0 || row < 0 || row >= s.rows())
            return false;
        for (int c = 0; c < s.cols(); ++c)
            if (!view()->selectionModel()->isSelected(s.index(row, c)))
                return false;
        return true;
    }
    // The four calls share selectLine(): the second argument tells a row from a column, the third
    // selecting from unselecting.
    bool selectRow(int row) override { return selectLine(row, true, true); }
    bool selectColumn(int column) override { return selectLine(column, false, true); }
    bool unselectRow(int row) override { return selectLine(row, true, false); }
    bool unselectColumn(int column) override { return selectLine(column, false, false); }

    // Rows or columns came or went: the items are found again when next
    // asked for.
    void modelChange(QAccessibleTableModelChangeEvent *) override { forget(); }

private:
    QAccessibleInterface *cell(const QModelIndex &index) const
    {
        // Null for an index that the view does not show, an invalid one included.
        const ViewShape s = shape();
        const int row = s.rowOf(index), col = s.colOf(index);
        return row >= 0 && col >= 0 ? child(s.child(row, col)) : nullptr;
    }
    // A whole row or column selected or not, where the user could select
    // it so: a view on view whose selection takes whole rows (columns) or
    // single items of a one-column (one-row) view, alone unless the view
    // lets the user select more than one.
    bool selectLine(int at, bool isRow, bool select)
    {
        const ViewShape s = shape();
        QItemSelectionModel *model = view()->selectionModel();
        if (!usable() || !s.selectsItems() || at < 0 || at >= (isRow ? s.rows() : s.cols()))
            return false;
        const QAbstractItemView::SelectionBehavior behaviour = view()->selectionBehavior();
        const int across = isRow ? s.cols() : s.rows();
        if (behaviour == (isRow ? QAbstractItemView::SelectColumns : QAbstractItemView::SelectRows))
            return false;
        // Where items are selected singly and one at a time, a line of several cells cannot be
        // selected; a list's row, which is one cell, can.
        if (behaviour == QAbstractItemView::SelectItems && across > 1
            && view()->selectionMode() == QAbstractItemView::SingleSelection)
            return false;
        // The line is the range between its end cells: row 2 of a table with 4 columns runs from
        // (2, 0) to (2, 3). A line without cells gives invalid ends and is refused below.
        const QModelIndex first = isRow ? s.index(at, 0) : s.index(0, at);
        const QModelIndex last = isRow ? s.index(at, s.cols() - 1) : s.index(s.rows() - 1, at);
        if (!first.isValid() || !last.isValid())
            return false;
        // Unselecting takes out this line alone. Selecting adds to what is selected, except in the
        // single and contiguous modes, which allow one item or one run, so the rest is cleared.
        QItemSelectionModel::SelectionFlags how = select ? QItemSelectionModel::Select : QItemSelectionModel::Deselect;
        if (select && (view()->selectionMode() == QAbstractItemView::SingleSelection
                       || view()->selectionMode() == QAbstractItemView::ContiguousSelection))
            how = QItemSelectionModel::ClearAndSelect;
        // A tree's row spans the branches between its columns' items only
        // where they share a parent, which a shown row's items do.
        model->select(QItemSelection(first, last), how);
        // NoUpdate moves the current item without touching the selection just made. Unselecting
        // leaves the current item where it is.
        if (select)
            model->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
        return true;
    }
    void forget()
    {
        // The interfaces are deleted along with their ids, so a pointer got from child() must not
        // be used after this; it has to be asked for again.
        for (QAccessible::Id id : std::as_const(m_children))
            QAccessible::deleteAccessibleInterface(id);
        m_children.clear();
    }

    // Child number to registered id, mutable because child() is const and fills it. Ids are kept,
    // not pointers, since accessibleInterface() gives null for an id whose interface has been
    // deleted.
    mutable QHash<int, QAccessible::Id> m_children;
};

}  // namespace

QAccessibleInterface *viewInterface(QWidget *widget)
{
    // The casts also accept subclasses such as QTreeWidget. Other item views, QHeaderView among
    // them, get null because ViewShape has no layout for them. The caller takes over the new
    // interface.
    auto *view = qobject_cast<QAbstractItemView *>(widget);
    if (!view || (!qobject_cast<QListView *>(view) && !qobject_cast<QTableView *>(view) && !qobject_cast<QTreeView *>(view)))
        return nullptr;
    return new AccessibleView(view);
}

}  // namespace suite::access

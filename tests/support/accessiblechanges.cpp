/*
 * Lists the ways a control can be changed through its accessible interface as runnable routes, and
 * renders what the control shows as one string, so that a caller can compare that string before
 * and after a route. accessibleChanges gathers routes from the control, its direct children and
 * the first items of a child that is a table. addRoutes asks one interface what it supports and
 * calls itself for a table's cells. A route keeps a way to find its interface, not a pointer to
 * it, and does nothing when none is found. shownState chooses the rendering by the control's
 * class.
 */
#include "tests/support/accessiblechanges.h"

#include "shared/grid/flexgrid.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace suite::test {

namespace {

// Tried on each interface whether or not it lists them, since doAction takes a plain name. Built
// once and shared by reference, so callers that add names work on a copy.
const QStringList &knownActions()
{
    static const QStringList names{
        QAccessibleActionInterface::pressAction(),    QAccessibleActionInterface::showMenuAction(),
        QAccessibleActionInterface::toggleAction(),   QAccessibleActionInterface::increaseAction(),
        QAccessibleActionInterface::decreaseAction(), QAccessibleActionInterface::setFocusAction(),
        QAccessibleActionInterface::scrollUpAction(), QAccessibleActionInterface::scrollDownAction(),
        QAccessibleActionInterface::nextPageAction(), QAccessibleActionInterface::previousPageAction()};
    return names;
}

// A text other than `current`, of two characters (a selection of one differs
// from one of all), which every kind of control under test takes.
QString otherText(const QString &current)
{
    // Only "70" itself gives "80"; other texts, the empty one included, give "70".
    return current == QLatin1String("70") ? QStringLiteral("80") : QStringLiteral("70");
}

// The routes of one interface, found again by `find` each time one runs:
// Qt may replace an interface while its widget lives.
void addRoutes(QList<AccessibleChange> &routes, const std::function<QAccessibleInterface *()> &find,
               const QString &prefix, bool changesOnView)
{
    // This first look only decides which routes to offer. A null, such as a cell the table does
    // not have, adds none.
    QAccessibleInterface *a = find();
    if (!a)
        return;
    const auto route = [&](const QString &name, bool changes, std::function<void(QAccessibleInterface *)> run) {
        // find and run are copied into the route, which runs after this call has returned. The
        // mark needs both the caller's flag and the route's own, so a cell passed with false has
        // even its insertText unmarked.
        routes.append({prefix + name, [find, run] {
                           if (QAccessibleInterface *i = find())
                               run(i);
                       },
                       changesOnView && changes});
    };
    const bool editable = a->editableTextInterface() != nullptr;
    // Offered without editable text too, but then not marked as a change.
    route(QStringLiteral("setText(Value)"), editable, [](QAccessibleInterface *i) {
        i->setText(QAccessible::Value, otherText(i->text(QAccessible::Value)));
    });
    if (a->textInterface()) {
        route(QStringLiteral("setCursorPosition"), true, [](QAccessibleInterface *i) {
            QAccessibleTextInterface *t = i->textInterface();
            // Goes to the end from the start, and to the start from anywhere else: in "70", 0
            // becomes 2, and 1 or 2 becomes 0. An empty text leaves it at 0.
            t->setCursorPosition(t->cursorPosition() == 0 ? t->characterCount() : 0);
        });
        route(QStringLiteral("addSelection"), true, [](QAccessibleInterface *i) {
            i->textInterface()->addSelection(0, 1);
        });
        route(QStringLiteral("setSelection"), true, [](QAccessibleInterface *i) {
            QAccessibleTextInterface *t = i->textInterface();
            t->setSelection(0, 0, t->characterCount());
        });
        // Makes no selection itself, so one must exist beforehand for this to change what is
        // shown.
        route(QStringLiteral("removeSelection"), true, [](QAccessibleInterface *i) {
            i->textInterface()->removeSelection(0);
        });
        // Unmarked because scrolling alone alters neither the text nor the caret.
        route(QStringLiteral("scrollToSubstring"), false, [](QAccessibleInterface *i) {
            i->textInterface()->scrollToSubstring(0, 1);
        });
    }
    if (editable) {
        route(QStringLiteral("insertText"), true, [](QAccessibleInterface *i) {
            i->editableTextInterface()->insertText(0, QStringLiteral("1"));
        });
        route(QStringLiteral("deleteText"), true, [](QAccessibleInterface *i) {
            i->editableTextInterface()->deleteText(0, 1);
        });
        route(QStringLiteral("replaceText"), true, [](QAccessibleInterface *i) {
            // The whole length is replaced, so "70" becomes "80" and not "800". Without a text
            // interface the length is unknown and one character is taken.
            const int count = i->textInterface() ? i->textInterface()->characterCount() : 1;
            i->editableTextInterface()->replaceText(0, count, otherText(i->text(QAccessible::Value)));
        });
    }
    if (a->valueInterface()) {
        route(QStringLiteral("setCurrentValue"), true, [](QAccessibleInterface *i) {
            QAccessibleValueInterface *v = i->valueInterface();
            const QVariant least = v->minimumValue();
            // Picks whichever end of the range differs from the present value: in 0 to 100, 40
            // goes to 0 and 0 goes to 100. A range of a single value cannot change.
            v->setCurrentValue(v->currentValue() != least ? least : v->maximumValue());
        });
    }
    if (a->tableCellInterface()) {
        // An item's text rewritten by the name a reader reads it by.
        route(QStringLiteral("setText(Name)"), false, [](QAccessibleInterface *i) {
            i->setText(QAccessible::Name, otherText(i->text(QAccessible::Name)));
        });
    }
    if (QAccessibleTableInterface *table = a->tableInterface()) {
        // The cap of three keeps the list short for long tables: 100 rows still give six row
        // routes, select and unselect for rows 0 to 2.
        for (int row = 0; row < std::min(table->rowCount(), 3); ++row) {
            route(QStringLiteral("selectRow %1").arg(row), false,
                  [row](QAccessibleInterface *i) { i->tableInterface()->selectRow(row); });
            route(QStringLiteral("unselectRow %1").arg(row), false,
                  [row](QAccessibleInterface *i) { i->tableInterface()->unselectRow(row); });
        }
        for (int col = 0; col < std::min(table->columnCount(), 3); ++col) {
            route(QStringLiteral("selectColumn %1").arg(col), false,
                  [col](QAccessibleInterface *i) { i->tableInterface()->selectColumn(col); });
            route(QStringLiteral("unselectColumn %1").arg(col), false,
                  [col](QAccessibleInterface *i) { i->tableInterface()->unselectColumn(col); });
        }
        // The same through the cells the table names.
        for (int row = 0; row < std::min(table->rowCount(), 3); ++row)
            for (int col = 0; col < std::min(table->columnCount(), 2); ++col) {
                // Starts from the table's own find on each run, so a cell is never held on to
                // between runs; at most six cells are named.
                const auto cell = [find, row, col]() -> QAccessibleInterface * {
                    QAccessibleInterface *i = find();
                    return i && i->tableInterface() ? i->tableInterface()->cellAt(row, col) : nullptr;
                };
                // Prefixes add up, so under "child 0: " a name reads "child 0: cellAt(2, 1):
                // setText(Name)".
                addRoutes(routes, cell, prefix + QStringLiteral("cellAt(%1, %2): ").arg(row).arg(col), false);
            }
    }
    QStringList actions = knownActions();
    if (QAccessibleActionInterface *act = a->actionInterface())
        for (const QString &name : act->actionNames())
            if (!actions.contains(name))
                actions << name;
    // Known names come first, then those the interface reports beyond them, each once. With no
    // action interface at run time the route does nothing.
    for (const QString &name : actions)
        route(QStringLiteral("doAction(%1)").arg(name), false, [name](QAccessibleInterface *i) {
            if (QAccessibleActionInterface *act = i->actionInterface())
                act->doAction(name);
        });
}

// Every item's text, row by row (a tree's children after their parent),
// then the current item and the selected ones.
void listItems(const QAbstractItemModel *model, const QModelIndex &parent, QStringList &texts)
{
    // Children are followed from column 0 only, where Qt's models by convention hang them. A row
    // without children ends the descent.
    for (int r = 0; r < model->rowCount(parent); ++r) {
        QStringList row;
        for (int c = 0; c < model->columnCount(parent); ++c)
            row << model->index(r, c, parent).data().toString();
        texts << row.join(QLatin1Char(','));
        listItems(model, model->index(r, 0, parent), texts);
    }
}

// Gives the path from the model's top level down: row 1 inside row 2 is "2,0/1,0". It climbs past
// a view's root index, so paths do not start at that root.
QString place(const QModelIndex &index)
{
    if (!index.isValid())
        return QStringLiteral("none");
    return (index.parent().isValid() ? place(index.parent()) + QLatin1Char('/') : QString())
           + QStringLiteral("%1,%2").arg(index.row()).arg(index.column());
}

}  // namespace

// A list of "a" and "b" with the second current and selected gives "a;b|current 1,0|selected
// 1,0|checked ". A view without a model still yields the labels, with "none" as the current item.
QString shownItems(QAbstractItemView *view)
{
    QStringList texts;
    if (view->model())
        listItems(view->model(), view->rootIndex(), texts);
    QStringList selected;
    if (view->selectionModel())
        for (const QModelIndex &index : view->selectionModel()->selectedIndexes())
            selected << place(index);
    // Qt does not promise an order for selected indexes; sorting makes equal selections give equal
    // strings. The order is that of text, so "10,0" comes before "2,0".
    selected.sort();
    return texts.join(QLatin1Char(';')) + QStringLiteral("|current ") + place(view->currentIndex())
           + QStringLiteral("|selected ") + selected.join(QLatin1Char(' ')) + QStringLiteral("|checked ")
           + checkedItems(view);
}

QString checkedItems(QAbstractItemView *view)
{
    QStringList checked;
    // A std::function, so that the lambda can call itself by name for the rows below.
    const std::function<void(const QModelIndex &)> walk = [&](const QModelIndex &parent) {
        const QAbstractItemModel *model = view->model();
        for (int r = 0; r < model->rowCount(parent); ++r) {
            for (int c = 0; c < model->columnCount(parent); ++c) {
                const QVariant state = model->index(r, c, parent).data(Qt::CheckStateRole);
                // An invalid state means the item has no check box, which is left out just like an
                // unticked one.
                if (state.isValid() && state.toInt() != Qt::Unchecked)
                    checked << place(model->index(r, c, parent))
                                   + (state.toInt() == Qt::PartiallyChecked ? QStringLiteral("~") : QString());
            }
            walk(model->index(r, 0, parent));
        }
    };
    // walk uses the model without testing it, so a view without one must not get there.
    if (view->model())
        walk(view->rootIndex());
    return checked.join(QLatin1Char(' '));
}

QString shownGrid(const FlexGrid *grid)
{
    const CellBlock b = grid->selection();
    // The arg calls bind to the literal before the + joins it, so a "%1" inside a cell's text is
    // left alone.
    return grid->gridText() + QStringLiteral("|active %1,%2|block %3,%4 %5,%6")
                                  .arg(grid->row())
                                  .arg(grid->col())
                                  .arg(b.top())
                                  .arg(b.left())
                                  .arg(b.bottom())
                                  .arg(b.right());
}

// The routes hold the bare control pointer, so the control must outlive the list.
QList<AccessibleChange> accessibleChanges(QWidget *control)
{
    QList<AccessibleChange> routes;
    const auto own = [control] { return QAccessible::queryAccessibleInterface(control); };
    addRoutes(routes, own, QString(), true);
    QAccessibleInterface *a = own();
    // A control without an accessible interface gives an empty list. Children are found by
    // position on each run, so a route follows whatever then stands at that index.
    for (int c = 0; a && c < a->childCount(); ++c) {
        const auto child = [own, c]() -> QAccessibleInterface * {
            QAccessibleInterface *i = own();
            return i ? i->child(c) : nullptr;
        };
        QAccessibleInterface *ci = child();
        if (!ci)
            continue;
        // A line of its own (an editable combo box's) changes the control;
        // a list or a scroll bar may not.
        const bool line = qobject_cast<QLineEdit *>(ci->object()) != nullptr;
        const QString prefix = QStringLiteral("child %1: ").arg(c);
        addRoutes(routes, child, prefix, line);
        if (ci->tableInterface()) {
            // Reaches items through child(), as a reader walking the tree would, besides the
            // cellAt routes addRoutes has already added.
            for (int r = 0; r < std::min(ci->childCount(), 3); ++r) {
                const auto cell = [child, r]() -> QAccessibleInterface * {
                    QAccessibleInterface *i = child();
                    return i ? i->child(r) : nullptr;
                };
                addRoutes(routes, cell, prefix + QStringLiteral("row %1: ").arg(r), false);
            }
        }
    }
    return routes;
}

// A control of none of these classes still reports its caret and anchor. A combo box without a
// line keeps an empty field in its place, so the fields stay aligned.
QString shownState(QWidget *control)
{
    QStringList shown;
    if (auto *e = qobject_cast<QLineEdit *>(control))
        shown << e->text();
    else if (auto *c = qobject_cast<QComboBox *>(control))
        shown << QString::number(c->currentIndex()) << c->currentText()
              << (c->lineEdit() ? c->lineEdit()->text() : QString())
              << (c->view()->isVisible() ? QStringLiteral("open") : QStringLiteral("closed"));
    else if (auto *t = qobject_cast<QTextEdit *>(control))
        shown << t->toPlainText() << QString::number(t->textCursor().position())
              << QString::number(t->textCursor().anchor());
    else if (auto *p = qobject_cast<QPlainTextEdit *>(control))
        shown << p->toPlainText() << QString::number(p->textCursor().position())
              << QString::number(p->textCursor().anchor());
    else if (auto *s = qobject_cast<QAbstractSpinBox *>(control))
        shown << s->text();
    else if (auto *l = qobject_cast<QAbstractSlider *>(control))
        shown << QString::number(l->value());
    else if (auto *v = qobject_cast<QAbstractItemView *>(control))
        shown << shownItems(v);
    else if (auto *g = qobject_cast<FlexGrid *>(control))
        shown << shownGrid(g);
    // Shows a selection that the text alone would miss: a line edit with "70" selected from its
    // start gives "70|caret 2|anchor 0". A control that does not answer the query counts as 0. In
    // text edits Qt counts this caret within its paragraph, hence the document positions added
    // above.
    shown << QStringLiteral("caret %1").arg(control->inputMethodQuery(Qt::ImCursorPosition).toInt())
          << QStringLiteral("anchor %1").arg(control->inputMethodQuery(Qt::ImAnchorPosition).toInt());
    return shown.join(QLatin1Char('|'));
}

}  // namespace suite::test

// What a screen reader is given of the suite's plain widgets, whatever Qt
// asked for before they took their final form.

#include "shared/grid/accessiblegrid.h"
#include "shared/grid/flexgrid.h"
#include "shared/ui/accessibility.h"
#include "tests/support/accessiblechanges.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QHeaderView>
#include <QListWidget>
#include <QSpinBox>
#include <QStringListModel>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>
#include <QWidget>

namespace {

// A control of `kind` holding 42 (its text, its value, its choice), named
// "Span".
QWidget *control(const QString &kind, QWidget *parent)
{
    QWidget *w = nullptr;
    if (kind == QLatin1String("line edit")) {
        w = new QLineEdit(QStringLiteral("42"), parent);
    } else if (kind.endsWith(QLatin1String("combo box"))) {
        auto *c = new QComboBox(parent);
        c->setEditable(kind.startsWith(QLatin1String("editable")));
        c->addItems({QStringLiteral("36"), QStringLiteral("42"), QStringLiteral("48")});
        c->setCurrentIndex(1);
        w = c;
    } else if (kind == QLatin1String("text edit")) {
        w = new QTextEdit(QStringLiteral("42"), parent);
    } else if (kind == QLatin1String("plain text edit")) {
        w = new QPlainTextEdit(QStringLiteral("42"), parent);
    } else if (kind == QLatin1String("spin box")) {
        auto *s = new QSpinBox(parent);
        s->setRange(0, 1000);
        s->setValue(42);
        w = s;
    } else if (kind == QLatin1String("double spin box")) {
        auto *s = new QDoubleSpinBox(parent);
        s->setRange(0, 1000);
        s->setValue(42);
        w = s;
    } else {
        QAbstractSlider *s = kind == QLatin1String("scroll bar") ? static_cast<QAbstractSlider *>(new QScrollBar(parent))
                                                                 : new QSlider(parent);
        s->setRange(0, 100);
        s->setValue(42);
        w = s;
    }
    w->setAccessibleName(QStringLiteral("Span"));
    w->resize(120, w->sizeHint().height());
    return w;
}

// A window with a frame filling it, in which the control under test stands.
struct Stage {
    // Where a control is put, as each table's rows name it.
    static constexpr const char *Places[] = {"on view", "in a hidden frame", "disabled"};

    QWidget window;
    QWidget *frame = new QWidget(&window);
    Stage()
    {
        window.resize(300, 200);
        frame->resize(300, 200);
    }
    // Shows the window, then puts `control` where `place` says: "on view",
    // "in a hidden frame" or "disabled".
    bool show(QWidget *control, const QString &place)
    {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return false;
        if (place == QLatin1String("in a hidden frame"))
            frame->hide();
        else if (place == QLatin1String("disabled"))
            control->setEnabled(false);
        return true;
    }
};

// A view of `kind` whose second row reads 42, current and selected: a list
// of 36, 42, 48, or a table or tree of those with a second column of units
// ("Meter", "Units" above), whose first row holds a branch in a tree.
QAbstractItemView *itemView(const QString &kind, QWidget *parent)
{
    const QStringList meters{QStringLiteral("36"), QStringLiteral("42"), QStringLiteral("48")};
    const QStringList units{QStringLiteral("110"), QStringLiteral("220"), QStringLiteral("330")};
    QAbstractItemView *v = nullptr;
    if (kind == QLatin1String("list widget")) {
        auto *l = new QListWidget(parent);
        l->addItems(meters);
        v = l;
    } else if (kind.endsWith(QLatin1String("list view"))) {
        auto *l = new QListView(parent);
        l->setModel(new QStringListModel(meters, l));
        v = l;
    } else if (kind.endsWith(QLatin1String("table widget"))) {
        auto *t = new QTableWidget(3, 2, parent);
        t->setHorizontalHeaderLabels({QStringLiteral("Meter"), QStringLiteral("Units")});
        for (int r = 0; r < 3; ++r) {
            t->setItem(r, 0, new QTableWidgetItem(meters.at(r)));
            t->setItem(r, 1, new QTableWidgetItem(units.at(r)));
        }
        t->setSelectionBehavior(QAbstractItemView::SelectRows);
        v = t;
    } else {
        auto *t = new QTreeWidget(parent);
        t->setHeaderLabels({QStringLiteral("Meter"), QStringLiteral("Units")});
        for (int r = 0; r < 3; ++r)
            t->addTopLevelItem(new QTreeWidgetItem(QStringList{meters.at(r), units.at(r)}));
        new QTreeWidgetItem(t->topLevelItem(2), QStringList{QStringLiteral("49"), QStringLiteral("440")});
        t->expandAll();
        v = t;
    }
    if (kind.startsWith(QLatin1String("read-only")))
        v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setCurrentIndex(v->model()->index(1, 0));
    v->setAccessibleName(QStringLiteral("Meters"));
    v->resize(260, 180);
    return v;
}

// A view of `kind` whose three rows ("36", "42", "48") have check boxes,
// the second one ticked.
QAbstractItemView *checkView(const QString &kind, QWidget *parent)
{
    QAbstractItemView *v = itemView(kind, parent);
    QAbstractItemModel *model = v->model();
    for (int r = 0; r < model->rowCount(); ++r) {
        const QModelIndex index = model->index(r, 0);
        if (auto *l = qobject_cast<QListWidget *>(v))
            l->item(r)->setFlags(l->item(r)->flags() | Qt::ItemIsUserCheckable);
        else if (auto *t = qobject_cast<QTableWidget *>(v))
            t->item(r, 0)->setFlags(t->item(r, 0)->flags() | Qt::ItemIsUserCheckable);
        else if (auto *t = qobject_cast<QTreeWidget *>(v))
            t->topLevelItem(r)->setFlags(t->topLevelItem(r)->flags() | Qt::ItemIsUserCheckable);
        model->setData(index, r == 1 ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    }
    return v;
}

// A results grid of 6 rows and 4 columns, `fixedRows` of them headings
// ("Head 1", "Unit 1" above column 1) and `fixedCols` serial numbers
// ("S2" before row 2); its other cells read their row and column ("32" at
// row 3, column 2), the active one.
suite::FlexGrid *resultGrid(int fixedRows, int fixedCols, QWidget *parent)
{
    auto *g = new suite::FlexGrid(6, 4, fixedRows, fixedCols, parent);
    g->setObjectName(QStringLiteral("MSFlexGrid1"));
    for (int r = 0; r < g->rows(); ++r)
        for (int c = 0; c < g->cols(); ++c) {
            QString text = QString::number(r * 10 + c);
            if (r < fixedRows)
                text = (r == 0 ? QStringLiteral("Head %1") : QStringLiteral("Unit %1")).arg(c);
            else if (c < fixedCols)
                text = QStringLiteral("S%1").arg(r);
            g->setTextMatrix(r, c, text);
        }
    g->select(3, 2, 3, 2);
    g->resize(280, 180);
    return g;
}

// What a screen reader hears of a grid's focus and selection while it
// lasts, each announcement with what it names ("Focus 1,2 33": the table's
// row 1, column 2, reading 33; "SelectionWithin MSFlexGrid1": the grid).
// Qt passes announcements on only while a platform's reader is active,
// which no public call makes it, so the grids' are taken in its place.
struct Listener {
    QStringList heard;
    suite::GridAnnouncer previous = suite::announceGridsTo(hear);
    static inline Listener *current = nullptr;

    Listener() { current = this; }
    ~Listener()
    {
        suite::announceGridsTo(previous);
        current = nullptr;
    }
    static void hear(QAccessibleEvent *event)
    {
        static const QHash<QAccessible::Event, QString> kinds{{QAccessible::Focus, QStringLiteral("Focus")},
                                                              {QAccessible::Selection, QStringLiteral("Selection")},
                                                              {QAccessible::SelectionAdd, QStringLiteral("SelectionAdd")},
                                                              {QAccessible::SelectionRemove, QStringLiteral("SelectionRemove")},
                                                              {QAccessible::SelectionWithin, QStringLiteral("SelectionWithin")}};
        QAccessibleInterface *named = event->accessibleInterface();
        if (!current || !kinds.contains(event->type()) || !named)
            return;
        QString what = named->text(QAccessible::Name);
        if (QAccessibleTableCellInterface *cell = named->tableCellInterface())
            what = QStringLiteral("%1,%2 %3").arg(cell->rowIndex()).arg(cell->columnIndex()).arg(what);
        current->heard << kinds.value(event->type()) + QLatin1Char(' ') + what;
    }
};

}  // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { suite::access::install(); }

    // A plain widget made a window after its interface was made is announced
    // as a window all the same.
    void plainWidgetBecomesWindow()
    {
        QWidget owner;
        auto *list = new QWidget(&owner);
        list->setWindowTitle(QStringLiteral("Current List of Cables"));
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(list);
        QVERIFY(a);
        QVERIFY(a->role() != QAccessible::Window);
        list->setWindowFlags(Qt::Window);
        list->show();
        QCOMPARE(QAccessible::queryAccessibleInterface(list)->role(), QAccessible::Window);
        QCOMPARE(QAccessible::queryAccessibleInterface(list)->text(QAccessible::Name),
                 QStringLiteral("Current List of Cables"));
    }

    // A label made a choice after Qt made its interface (its text set, a
    // name given) gets the choice's interface, with the press action.
    void choiceAfterInterfaceMade()
    {
        QWidget window;
        auto *caption = new QLabel(QStringLiteral("Dd0"), &window);
        caption->setAccessibleName(QStringLiteral("Dd0"));
        QCOMPARE(QAccessible::queryAccessibleInterface(caption)->role(), QAccessible::StaticText);
        int chosen = 0;
        suite::access::choice(caption, [&chosen] { ++chosen; });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(caption);
        QCOMPARE(a->role(), QAccessible::Button);
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Dd0"));
        QVERIFY(a->actionInterface());
        a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(chosen, 1);
        QTest::keyClick(caption, Qt::Key_Space);
        QCOMPARE(chosen, 2);
        // Hidden, it can be neither pressed nor chosen by key.
        caption->hide();
        QVERIFY(a->actionInterface()->actionNames().isEmpty());
        a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(chosen, 2);
    }

    // A button or check box offers its press only while it is on view and
    // enabled.
    void buttonsOnViewOnly_data()
    {
        QTest::addColumn<bool>("check");
        QTest::newRow("button") << false;
        QTest::newRow("check box") << true;
    }
    void buttonsOnViewOnly()
    {
        QFETCH(bool, check);
        QWidget window;
        auto *frame = new QWidget(&window);
        QAbstractButton *b = check ? static_cast<QAbstractButton *>(new QCheckBox(QStringLiteral("&Keep"), frame))
                                   : new QPushButton(QStringLiteral("&Keep"), frame);
        int clicks = 0;
        connect(b, &QAbstractButton::clicked, this, [&clicks] { ++clicks; });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(b);
        QCOMPARE(a->role(), check ? QAccessible::CheckBox : QAccessible::Button);
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Keep"));
        const QString press =
            check ? QAccessibleActionInterface::toggleAction() : QAccessibleActionInterface::pressAction();
        QVERIFY(a->actionInterface()->actionNames().contains(press));
        a->actionInterface()->doAction(press);
        QCOMPARE(clicks, 1);
        QCOMPARE(a->state().checked, check);

        frame->hide();
        QVERIFY(a->state().invisible);
        QVERIFY(a->actionInterface()->actionNames().isEmpty());
        a->actionInterface()->doAction(press);
        frame->show();
        b->setEnabled(false);
        QVERIFY(a->actionInterface()->actionNames().isEmpty());
        a->actionInterface()->doAction(press);
        QCOMPARE(clicks, 1);
    }

    // A control that takes text or a value is read by a screen reader as
    // Qt presents it, and changed through it only while it is on view and
    // enabled: neither its text, value, caret or selection nor its list
    // change while it stands in a hidden frame or is disabled, and it
    // offers no action.
    void editsOnViewOnly_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("place");
        const QList<std::pair<const char *, QAccessible::Role>> kinds{
            {"line edit", QAccessible::EditableText},  {"combo box", QAccessible::ComboBox},
            {"editable combo box", QAccessible::ComboBox}, {"text edit", QAccessible::EditableText},
            {"plain text edit", QAccessible::EditableText}, {"spin box", QAccessible::SpinBox},
            {"double spin box", QAccessible::SpinBox},  {"scroll bar", QAccessible::ScrollBar},
            {"slider", QAccessible::Slider}};
        for (const auto &[kind, role] : kinds)
            for (const char *place : Stage::Places)
                QTest::addRow("%s %s", kind, place) << QString::fromLatin1(kind) << int(role) << QString::fromLatin1(place);
    }
    void editsOnViewOnly()
    {
        QFETCH(QString, kind);
        QFETCH(int, role);
        QFETCH(QString, place);
        Stage stage;
        QWidget *c = control(kind, stage.frame);
        QVERIFY(stage.show(c, place));
        const bool onView = place == QLatin1String("on view");

        // What a screen reader reads is what the control shows.
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(c);
        QVERIFY(a);
        QCOMPARE(int(a->role()), role);
        auto *combo = qobject_cast<QComboBox *>(c);
        // A combo box is announced by its choice, its caption being its
        // label's.
        QCOMPARE(a->text(QAccessible::Name), combo ? QStringLiteral("42") : QStringLiteral("Span"));
        QCOMPARE(a->text(QAccessible::Value), kind.startsWith(QLatin1String("double")) ? QStringLiteral("42.00")
                                                                                       : QStringLiteral("42"));
        QCOMPARE(a->state().invisible, place == QLatin1String("in a hidden frame"));
        QCOMPARE(a->state().disabled, place == QLatin1String("disabled"));
        if (QAccessibleTextInterface *t = a->textInterface()) {
            QCOMPARE(t->text(0, t->characterCount()), a->text(QAccessible::Value));
            QCOMPARE(t->cursorPosition(), c->inputMethodQuery(Qt::ImCursorPosition).toInt());
            int start = -1, end = -1;
            QCOMPARE(t->textAtOffset(0, QAccessible::WordBoundary, &start, &end), a->text(QAccessible::Value));
            QCOMPARE(std::pair(start, end), std::pair(0, t->characterCount()));
            QVERIFY(a->editableTextInterface());
            QVERIFY(a->state().editable);
            if (onView) {
                // Where a character stands, and the selection as the
                // reader made it.
                const QRect second = t->characterRect(1);
                QVERIFY(second.width() > 0 && second.height() > 0);
                QCOMPARE(t->offsetAtPoint(second.topLeft() + QPoint(1, second.height() / 2)), 1);
                t->setSelection(0, 0, 1);
                QCOMPARE(t->selectionCount(), 1);
                t->selection(0, &start, &end);
                QCOMPARE(std::pair(start, end), std::pair(0, 1));
                QCOMPARE(t->cursorPosition(), c->inputMethodQuery(Qt::ImCursorPosition).toInt());
            }
        }
        if (QAccessibleValueInterface *v = a->valueInterface())
            QCOMPARE(v->currentValue().toDouble(), 42.0);
        if (combo) {
            QCOMPARE(a->childCount(), combo->isEditable() ? 2 : 1);
            QCOMPARE(a->child(0)->object(), static_cast<QObject *>(combo->view()));
            if (combo->isEditable())
                QCOMPARE(a->child(1)->text(QAccessible::Value), QStringLiteral("42"));
            // Its list reads its choices.
            QAccessibleInterface *list = a->child(0);
            QCOMPARE(list->role(), QAccessible::List);
            QCOMPARE(list->childCount(), 3);
            QCOMPARE(list->child(1)->role(), QAccessible::ListItem);
            QCOMPARE(list->child(1)->text(QAccessible::Name), QStringLiteral("42"));
            QCOMPARE(list->indexOfChild(list->child(2)), 2);
            QCOMPARE(list->child(1)->parent(), list);
            if (onView)
                QCOMPARE(a->actionInterface()->actionNames(),
                         (QStringList{QAccessibleActionInterface::showMenuAction(), QAccessibleActionInterface::pressAction()}));
        }
        if (combo || qobject_cast<QAbstractSpinBox *>(c))
            QCOMPARE(!a->actionInterface()->actionNames().isEmpty(), onView);
        else if (!onView)
            QVERIFY(!a->actionInterface() || a->actionInterface()->actionNames().isEmpty());

        // Every route a screen reader has changes the control on view and
        // none changes it elsewhere.
        const QList<suite::test::AccessibleChange> routes = suite::test::accessibleChanges(c);
        // (A combo box that takes no text is changed by its list only.)
        QCOMPARE(std::any_of(routes.begin(), routes.end(), [](const auto &r) { return r.changesOnView; }),
                 !combo || combo->isEditable());
        int changed = 0;
        for (const suite::test::AccessibleChange &r : routes) {
            const QString before = suite::test::shownState(c);
            r.run();
            const QString after = suite::test::shownState(c);
            if (onView && r.changesOnView)
                QVERIFY2(after != before, qPrintable(r.route + QLatin1String(": ") + before));
            else if (!onView)
                QVERIFY2(after == before, qPrintable(r.route + QLatin1String(": ") + before + QLatin1String(" -> ") + after));
            changed += after != before ? 1 : 0;
            if (combo)
                combo->hidePopup();
        }
        if (onView && combo && !combo->isEditable())
            QVERIFY(changed >= 1);  // its list opened by its action

        // A read-only line is read as an editable text that is read-only,
        // and keeps its text.
        if (auto *line = qobject_cast<QLineEdit *>(c); line && onView) {
            line->setReadOnly(true);
            QVERIFY(a->state().readOnly && a->state().editable);
            const QString kept = line->text();
            a->editableTextInterface()->insertText(0, QStringLiteral("1"));
            a->setText(QAccessible::Value, QStringLiteral("5"));
            QCOMPARE(line->text(), kept);
        }
    }

    // A list, a table or a tree is read by a screen reader as Qt presents
    // it: its rows and columns, headers, item texts, current and selected
    // items. On view, a reader moves its current item and selection as the
    // keyboard does, and rewrites texts only where the user could edit them
    // in place; in a hidden frame or disabled, nothing changes.
    void viewsOnViewOnly_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("place");
        QTest::addColumn<bool>("editable");
        const QList<std::tuple<const char *, QAccessible::Role, bool>> kinds{
            {"list widget", QAccessible::List, false},
            {"list view", QAccessible::List, true},
            {"read-only list view", QAccessible::List, false},
            {"table widget", QAccessible::Table, true},
            {"read-only table widget", QAccessible::Table, false},
            {"tree widget", QAccessible::Tree, false}};
        for (const auto &[kind, role, editable] : kinds)
            for (const char *place : Stage::Places)
                QTest::addRow("%s %s", kind, place)
                    << QString::fromLatin1(kind) << int(role) << QString::fromLatin1(place) << editable;
    }
    void viewsOnViewOnly()
    {
        QFETCH(QString, kind);
        QFETCH(int, role);
        QFETCH(QString, place);
        QFETCH(bool, editable);
        Stage stage;
        QAbstractItemView *v = itemView(kind, stage.frame);
        QVERIFY(stage.show(v, place));
        const bool onView = place == QLatin1String("on view");
        const bool table = role != QAccessible::List;

        // What a screen reader reads is what the view shows.
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(v);
        QVERIFY(a);
        QCOMPARE(int(a->role()), role);
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Meters"));
        QCOMPARE(a->state().invisible, place == QLatin1String("in a hidden frame"));
        QCOMPARE(a->state().disabled, place == QLatin1String("disabled"));
        QAccessibleTableInterface *t = a->tableInterface();
        QVERIFY(t);
        QCOMPARE(t->rowCount(), role == QAccessible::Tree ? 4 : 3);
        QCOMPARE(t->columnCount(), table ? 2 : 1);
        QAccessibleInterface *item = t->cellAt(1, 0);
        QVERIFY(item);
        QCOMPARE(int(item->role()),
                 int(role == QAccessible::List ? QAccessible::ListItem
                                               : role == QAccessible::Table ? QAccessible::Cell : QAccessible::TreeItem));
        QCOMPARE(item->text(QAccessible::Name), QStringLiteral("42"));
        QVERIFY(item->state().selected);
        QVERIFY(item->state().focused);
        QCOMPARE(item->state().invisible, !onView && place != QLatin1String("disabled"));
        QCOMPARE(item->parent(), a);
        QCOMPARE(a->child(a->indexOfChild(item)), item);
        QVERIFY(item->tableCellInterface());
        QCOMPARE(item->tableCellInterface()->rowIndex(), 1);
        QCOMPARE(item->tableCellInterface()->columnIndex(), 0);
        QVERIFY(item->tableCellInterface()->isSelected());
        QCOMPARE(t->selectedCellCount(), table ? 2 : 1);
        if (table) {
            QCOMPARE(t->cellAt(1, 1)->text(QAccessible::Name), QStringLiteral("220"));
            const QList<QAccessibleInterface *> headers = t->cellAt(1, 1)->tableCellInterface()->columnHeaderCells();
            QCOMPARE(headers.size(), 1);
            QCOMPARE(headers.first()->role(), QAccessible::ColumnHeader);
            QCOMPARE(headers.first()->text(QAccessible::Name), QStringLiteral("Units"));
            QCOMPARE(t->columnDescription(1), QStringLiteral("Units"));
        }
        if (role == QAccessible::Tree)
            QCOMPARE(t->cellAt(3, 0)->text(QAccessible::Name), QStringLiteral("49"));
        if (!onView)
            QVERIFY(!item->actionInterface() || item->actionInterface()->actionNames().isEmpty());
        else
            QVERIFY(item->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));

        // Every route a screen reader has: on view, some move the
        // selection, and texts change only where the user could edit them;
        // elsewhere none changes anything.
        const QList<suite::test::AccessibleChange> routes = suite::test::accessibleChanges(v);
        QVERIFY(routes.size() > 20);
        const auto texts = [](const QString &shown) { return shown.section(QLatin1Char('|'), 0, 0); };
        bool selectionMoved = false, textsChanged = false;
        for (const suite::test::AccessibleChange &r : routes) {
            const QString before = suite::test::shownItems(v);
            r.run();
            const QString after = suite::test::shownItems(v);
            if (!onView)
                QVERIFY2(after == before, qPrintable(r.route + QLatin1String(": ") + before + QLatin1String(" -> ") + after));
            else if (!editable)
                QVERIFY2(texts(after) == texts(before), qPrintable(r.route + QLatin1String(": ") + before + QLatin1String(" -> ") + after));
            textsChanged = textsChanged || texts(after) != texts(before);
            selectionMoved = selectionMoved || after.section(QLatin1Char('|'), 1) != before.section(QLatin1Char('|'), 1);
        }
        QCOMPARE(selectionMoved, onView);
        QCOMPARE(textsChanged, onView && editable);
    }

    // Items with check boxes are ticked by their toggle action as Space
    // ticks them, while the view is on view and enabled: the model tells
    // the window as it tells it of the user's tick. In a hidden frame or
    // disabled, an item reads as ticked or not and cannot be ticked.
    void checkableItemsOnViewOnly_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("place");
        for (const char *kind : {"list widget", "table widget", "tree widget"})
            for (const char *place : Stage::Places)
                QTest::addRow("%s %s", kind, place) << QString::fromLatin1(kind) << QString::fromLatin1(place);
    }
    void checkableItemsOnViewOnly()
    {
        QFETCH(QString, kind);
        QFETCH(QString, place);
        Stage stage;
        QAbstractItemView *v = checkView(kind, stage.frame);
        QVERIFY(stage.show(v, place));
        const bool onView = place == QLatin1String("on view");
        int told = 0;
        connect(v->model(), &QAbstractItemModel::dataChanged, this,
                [&told](const QModelIndex &, const QModelIndex &, const QList<int> &roles) {
                    if (roles.isEmpty() || roles.contains(Qt::CheckStateRole))
                        ++told;
                });

        QAccessibleTableInterface *t = QAccessible::queryAccessibleInterface(v)->tableInterface();
        QVERIFY(t);
        QAccessibleInterface *first = t->cellAt(0, 0), *second = t->cellAt(1, 0);
        QVERIFY(first->state().checkable && !first->state().checked);
        QVERIFY(second->state().checkable && second->state().checked);
        const QString selection = suite::test::shownItems(v).section(QLatin1Char('|'), 1, 2);
        const QString toggle = QAccessibleActionInterface::toggleAction();
        QCOMPARE(first->actionInterface()->actionNames().contains(toggle), onView);
        if (onView)
            QCOMPARE(first->actionInterface()->keyBindingsForAction(toggle), QStringList{QStringLiteral("Space")});

        first->actionInterface()->doAction(toggle);
        second->actionInterface()->doAction(toggle);
        QCOMPARE(suite::test::checkedItems(v), onView ? QStringLiteral("0,0") : QStringLiteral("1,0"));
        QCOMPARE(first->state().checked, onView);
        QCOMPARE(told, onView ? 2 : 0);
        // Ticking moves neither the current item nor the selection.
        QCOMPARE(suite::test::shownItems(v).section(QLatin1Char('|'), 1, 2), selection);

        // Space on the current item does the same, and the action undoes it.
        if (onView) {
            v->setFocus();
            QTest::keyClick(v, Qt::Key_Space);
            QCOMPARE(suite::test::checkedItems(v), QStringLiteral("0,0 1,0"));
            second->actionInterface()->doAction(toggle);
            QCOMPARE(suite::test::checkedItems(v), QStringLiteral("0,0"));
        }
    }

    // A results grid is read by a screen reader as a table: its movable
    // cells with their texts, the fixed rows above as column headers and
    // the fixed columns before as row headers, the active cell focused and
    // the selected block selected, named by its accessible name or its
    // own. On view, a reader moves the active cell and the selection as the
    // keyboard does, and the window hears of it as of the user's moves; no
    // route rewrites a cell. In a hidden frame or disabled, nothing changes.
    void gridOnViewOnly_data()
    {
        QTest::addColumn<int>("fixedRows");
        QTest::addColumn<int>("fixedCols");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("place");
        const QList<std::tuple<const char *, int, int, const char *>> shapes{
            {"headings and serials", 2, 1, "Regulation"},
            {"one heading", 1, 0, ""},
            {"no fixed cells", 0, 0, ""}};
        for (const auto &[shape, rows, cols, name] : shapes)
            for (const char *place : Stage::Places)
                QTest::addRow("%s %s", shape, place)
                    << rows << cols << QString::fromLatin1(name) << QString::fromLatin1(place);
    }
    void gridOnViewOnly()
    {
        QFETCH(int, fixedRows);
        QFETCH(int, fixedCols);
        QFETCH(QString, name);
        QFETCH(QString, place);
        Stage stage;
        suite::FlexGrid *g = resultGrid(fixedRows, fixedCols, stage.frame);
        if (!name.isEmpty())
            g->setAccessibleName(name);
        QVERIFY(stage.show(g, place));
        const bool onView = place == QLatin1String("on view");
        int userMoves = 0;
        connect(g, &suite::FlexGrid::userSelectionChanged, this, [&userMoves] { ++userMoves; });

        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(g);
        QVERIFY(a);
        QCOMPARE(a->role(), QAccessible::Table);
        QCOMPARE(a->text(QAccessible::Name), name.isEmpty() ? QStringLiteral("MSFlexGrid1") : name);
        QCOMPARE(a->state().invisible, place == QLatin1String("in a hidden frame"));
        QCOMPARE(a->state().disabled, place == QLatin1String("disabled"));
        QAccessibleTableInterface *t = a->tableInterface();
        QVERIFY(t);
        QCOMPARE(t->rowCount(), 6 - fixedRows);
        QCOMPARE(t->columnCount(), 4 - fixedCols);

        // Every cell, row by row, as the grid holds it; the movable ones
        // are the table's cells.
        QCOMPARE(a->childCount(), 24);
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 4; ++c) {
                QAccessibleInterface *child = a->child(r * 4 + c);
                QVERIFY(child);
                QCOMPARE(child->text(QAccessible::Name), g->textMatrix(r, c));
                QCOMPARE(child->parent(), a);
                QCOMPARE(a->indexOfChild(child), r * 4 + c);
                const QAccessible::Role role = r < fixedRows   ? QAccessible::ColumnHeader
                                               : c < fixedCols ? QAccessible::RowHeader
                                                               : QAccessible::Cell;
                QCOMPARE(child->role(), role);
                if (role != QAccessible::Cell)
                    continue;
                QCOMPARE(t->cellAt(r - fixedRows, c - fixedCols), child);
                QAccessibleTableCellInterface *cell = child->tableCellInterface();
                QVERIFY(cell);
                QCOMPARE(std::pair(cell->rowIndex(), cell->columnIndex()), std::pair(r - fixedRows, c - fixedCols));
                QCOMPARE(cell->table(), a);
            }

        // The headers of the active cell (row 3, column 2) and what it
        // reads.
        QAccessibleInterface *active = a->child(3 * 4 + 2);
        QCOMPARE(active->text(QAccessible::Name), QStringLiteral("32"));
        QVERIFY(active->state().focused && active->state().selected && active->state().readOnly);
        QCOMPARE(active->state().invisible, !onView && place != QLatin1String("disabled"));
        QCOMPARE(active->state().disabled, place == QLatin1String("disabled"));
        QStringList heads, serials;
        for (QAccessibleInterface *h : active->tableCellInterface()->columnHeaderCells())
            heads << h->text(QAccessible::Name);
        for (QAccessibleInterface *h : active->tableCellInterface()->rowHeaderCells())
            serials << h->text(QAccessible::Name);
        QCOMPARE(heads, (QStringList{QStringLiteral("Head 2"), QStringLiteral("Unit 2")}.mid(0, fixedRows)));
        QCOMPARE(serials, fixedCols ? QStringList{QStringLiteral("S3")} : QStringList());
        QCOMPARE(t->columnDescription(2 - fixedCols), heads.join(QLatin1Char(' ')));
        QCOMPARE(t->selectedCellCount(), 1);
        QCOMPARE(t->selectedCells().value(0), active);
        // A block of four, the fixed cells it takes in left out.
        g->select(1, 0, 2, 2);
        QCOMPARE(t->selectedCellCount(), (2 - std::max(0, fixedRows - 1)) * (3 - fixedCols));
        g->select(3, 2, 3, 2);
        if (onView) {
            const QRect shown = g->cellRect(3, 2);
            QCOMPARE(active->rect(), QRect(g->viewport()->mapToGlobal(shown.topLeft()), shown.size()));
            QCOMPARE(a->childAt(active->rect().center().x(), active->rect().center().y()), active);
        }
        QCOMPARE(!active->actionInterface()->actionNames().isEmpty(), onView);

        // Every route a screen reader has: on view, some move the active
        // cell or the selection, none rewrites a cell; elsewhere none
        // changes anything.
        const QList<suite::test::AccessibleChange> routes = suite::test::accessibleChanges(g);
        QVERIFY(routes.size() > 20);
        const auto texts = [](const QString &shown) { return shown.section(QLatin1Char('|'), 0, 0); };
        bool selectionMoved = false;
        for (const suite::test::AccessibleChange &r : routes) {
            const QString before = suite::test::shownGrid(g);
            r.run();
            const QString after = suite::test::shownGrid(g);
            if (!onView)
                QVERIFY2(after == before, qPrintable(r.route + QLatin1String(": ") + before + QLatin1String(" -> ") + after));
            QVERIFY2(texts(after) == texts(before), qPrintable(r.route));
            selectionMoved = selectionMoved || after != before;
        }
        QCOMPARE(selectionMoved, onView);
        QCOMPARE(userMoves > 0, onView);
        if (!onView)
            return;
        // A cell made active, a row and a column selected, as the keyboard
        // and the headings select them.
        a->child(5 * 4 + 3)->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
        QCOMPARE(suite::test::shownGrid(g).section(QLatin1Char('|'), 1), QStringLiteral("active 5,3|block 5,3 5,3"));
        QVERIFY(g->hasFocus());
        QCOMPARE(a->focusChild(), a->child(5 * 4 + 3));
        QVERIFY(t->selectRow(4 - fixedRows));
        QCOMPARE(g->selection(), (suite::CellBlock{4, fixedCols, 4, 3}));
        QCOMPARE(t->selectedRows(), QList<int>{4 - fixedRows});
        QVERIFY(t->selectColumn(1));
        QCOMPARE(g->selection(), (suite::CellBlock{fixedRows, fixedCols + 1, 5, fixedCols + 1}));
        QCOMPARE(t->selectedColumns(), QList<int>{1});
        QVERIFY(!t->unselectColumn(1));
    }

    // A reader is told where the active cell went as the user moves it (the
    // keys, a click), and what became selected, as it is told of a table's:
    // the focus only while the grid has it, the selection while the grid is
    // shown. The grid has two heading rows and a column of serials; the
    // active cell is row 3, column 2 ("32"), the table's 1,1.
    void gridAnnouncesMoves_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("move");
        QTest::addColumn<QStringList>("heard");
        QTest::newRow("arrow right") << "focused" << "Right" << QStringList{"Selection 1,2 33", "Focus 1,2 33"};
        QTest::newRow("arrow down") << "focused" << "Down" << QStringList{"Selection 2,1 42", "Focus 2,1 42"};
        QTest::newRow("Home") << "focused" << "Home" << QStringList{"Selection 1,0 31", "Focus 1,0 31"};
        QTest::newRow("Page Down") << "focused" << "PgDown" << QStringList{"Selection 3,1 52", "Focus 3,1 52"};
        QTest::newRow("click on a cell") << "focused" << "click 4,3" << QStringList{"Selection 2,2 43", "Focus 2,2 43"};
        QTest::newRow("click on an unfocused grid")
            << "unfocused" << "click 4,3" << QStringList{"Selection 2,2 43", "Focus 2,2 43"};
        QTest::newRow("block extended") << "focused" << "Shift+Right" << QStringList{"SelectionWithin MSFlexGrid1"};
        QTest::newRow("unfocused") << "unfocused" << "Right" << QStringList{"Selection 1,2 33"};
        QTest::newRow("in a hidden frame") << "in a hidden frame" << "Right" << QStringList();
        // The program empties the grid: no cell is left to name.
        QTest::newRow("every row removed") << "focused" << "no rows" << QStringList();
    }
    void gridAnnouncesMoves()
    {
        QFETCH(QString, place);
        QFETCH(QString, move);
        QFETCH(QStringList, heard);
        Stage stage;
        suite::FlexGrid *g = resultGrid(2, 1, stage.frame);
        auto *elsewhere = new QLineEdit(&stage.window);
        elsewhere->move(0, 185);
        Listener listener;
        QVERIFY(stage.show(g, place));
        QApplication::setActiveWindow(&stage.window);
        QVERIFY(QTest::qWaitForWindowActive(&stage.window));
        (place == QLatin1String("focused") ? static_cast<QWidget *>(g) : elsewhere)->setFocus();
        QCOMPARE(g->hasFocus(), place == QLatin1String("focused"));
        // A reader has read the window before the user moves.
        QVERIFY(QAccessible::queryAccessibleInterface(g));
        listener.heard.clear();

        if (move == QLatin1String("no rows")) {
            g->setRows(0);
        } else if (move.startsWith(QLatin1String("click "))) {
            const QStringList at = move.mid(6).split(QLatin1Char(','));
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->cellRect(at.at(0).toInt(), at.at(1).toInt()).center());
        } else {
            const QKeyCombination key = QKeySequence::fromString(move)[0];
            QTest::keyClick(g, key.key(), key.keyboardModifiers());
        }
        QVERIFY(g->selection() != (suite::CellBlock{3, 2, 3, 2}));
        QCOMPARE(listener.heard, heard);
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"

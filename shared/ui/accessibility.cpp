#include "shared/ui/accessibility.h"

#include "shared/ui/accessibleedits.h"
#include "shared/ui/accessibleviews.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace suite::access {

namespace {

// The command of a choice, kept as a child of its widget, whose keys it
// watches.
class Choice : public QObject {
public:
    Choice(QWidget *widget, std::function<void()> activate, QAccessible::Role role)
        : QObject(widget), activate(std::move(activate)), role(role)
    {
        setObjectName(QStringLiteral("suite_choice"));
    }
    std::function<void()> activate;
    QAccessible::Role role;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = static_cast<QWidget *>(watched);
        switch (event->type()) {
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space)
                return false;
            if (onView(widget))
                activate();
            return true;
        }
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            // A choice without a frame of its own shows one while it has the
            // focus, so that the keyboard user sees where it stands.
            if (auto *frame = qobject_cast<QFrame *>(widget); frame && frame->property("suite_focusFrame").toBool())
                frame->setFrameShape(event->type() == QEvent::FocusIn ? QFrame::Box : QFrame::NoFrame);
            return false;
        default: return false;
        }
    }
};

Choice *choiceOf(QObject *object)
{
    return object->findChild<Choice *>(QStringLiteral("suite_choice"), Qt::FindDirectChildrenOnly);
}

class AccessibleChoice : public QAccessibleWidget {
public:
    AccessibleChoice(QWidget *widget, Choice *choice) : QAccessibleWidget(widget, choice->role), m_choice(choice) {}

    QStringList actionNames() const override
    {
        if (!onView(widget()))
            return {};
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &name) override
    {
        if (!onView(widget()))
            return;
        if (name == pressAction())
            m_choice->activate();
        else
            QAccessibleWidget::doAction(name);
    }
    QStringList keyBindingsForAction(const QString &name) const override
    {
        if (name == pressAction())
            return {QStringLiteral("Return"), QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(name);
    }

private:
    Choice *m_choice;
};

QString withoutMnemonics(QString text)
{
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

QMenu *menuOf(QAbstractButton *b)
{
    if (auto *p = qobject_cast<QPushButton *>(b))
        return p->menu();
    if (auto *t = qobject_cast<QToolButton *>(b))
        return t->menu();
    return nullptr;
}

QAccessible::Role buttonRole(QAbstractButton *b)
{
    if (qobject_cast<QCheckBox *>(b))
        return QAccessible::CheckBox;
    if (qobject_cast<QRadioButton *>(b))
        return QAccessible::RadioButton;
    return menuOf(b) ? QAccessible::ButtonMenu : QAccessible::Button;
}

// A button as Qt presents it, whose actions stay out of reach while it is
// not on view.
class AccessibleButton : public QAccessibleWidget {
public:
    explicit AccessibleButton(QAbstractButton *b) : QAccessibleWidget(b, buttonRole(b)) {}

    QAbstractButton *button() const { return static_cast<QAbstractButton *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        QString s;
        if (t == QAccessible::Name) {
            s = widget()->accessibleName();
            if (s.isEmpty())
                s = withoutMnemonics(button()->text());
        } else if (t == QAccessible::Accelerator) {
            s = button()->shortcut().toString(QKeySequence::NativeText);
        }
        return s.isEmpty() ? QAccessibleWidget::text(t) : s;
    }
    QAccessible::State state() const override
    {
        QAccessible::State st = QAccessibleWidget::state();
        QAbstractButton *b = button();
        st.checkable = b->isCheckable();
        st.checked = b->isChecked();
        if (auto *c = qobject_cast<QCheckBox *>(b); c && c->checkState() == Qt::PartiallyChecked)
            st.checkStateMixed = true;
        st.pressed = b->isDown();
        if (auto *p = qobject_cast<QPushButton *>(b))
            st.defaultButton = p->isDefault();
        st.hasPopup = menuOf(b) != nullptr;
        return st;
    }
    QStringList actionNames() const override
    {
        if (!onView(widget()))
            return {};
        QStringList names{menuOf(button()) ? showMenuAction() : pressAction()};
        if (button()->isCheckable())
            names << toggleAction();
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &name) override
    {
        if (!onView(widget()))
            return;
        QAbstractButton *b = button();
        if (name == pressAction() || name == showMenuAction()) {
            if (auto *p = qobject_cast<QPushButton *>(b); p && p->menu())
                p->showMenu();
            else if (auto *t = qobject_cast<QToolButton *>(b); t && t->menu())
                t->showMenu();
            else
                b->click();
        } else if (name == toggleAction()) {
            b->click();
        } else {
            QAccessibleWidget::doAction(name);
        }
    }
    QStringList keyBindingsForAction(const QString &name) const override
    {
        if (name == pressAction() && !button()->shortcut().isEmpty())
            return {button()->shortcut().toString(QKeySequence::NativeText)};
        return QAccessibleWidget::keyBindingsForAction(name);
    }
};

// A plain widget, announced as a window while it is one. The role is read
// when asked: the interface is made the first time anything asks for it,
// which may be before the widget was made a window of its own.
class AccessiblePlainWidget : public QAccessibleWidget {
public:
    explicit AccessiblePlainWidget(QWidget *widget) : QAccessibleWidget(widget) {}
    QAccessible::Role role() const override
    {
        return widget()->isWindow() ? QAccessible::Window : QAccessibleWidget::role();
    }
};

QList<InterfaceMaker> &makers()
{
    static QList<InterfaceMaker> handedIn;
    return handedIn;
}

// Drops the interface Qt made and keeps for `widget` unless `ours` says it
// is the one the factory gives out now.
void dropMade(QWidget *widget, const std::function<bool(QAccessibleInterface *)> &ours)
{
    if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(widget); made && !ours(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

// Called for each class of an object from the most derived on; the suite's
// factory is asked before Qt's.
QAccessibleInterface *factory(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (Choice *c = choiceOf(object))
        return new AccessibleChoice(widget, c);
    for (InterfaceMaker maker : std::as_const(makers()))
        if (QAccessibleInterface *served = maker(widget))
            return served;
    if (auto *b = qobject_cast<QAbstractButton *>(widget))
        return new AccessibleButton(b);
    // Controls that take text or a value, whatever class of the program's
    // own stands above them.
    if (QAccessibleInterface *edit = editInterface(widget))
        return edit;
    // Lists, tables and trees (after a combo box's list, which is an edit's).
    if (QAccessibleInterface *view = viewInterface(widget))
        return view;
    // A plain widget: no class above it said what it is, and Qt would
    // announce it as a filler even where it stands as a window.
    if (className == QLatin1String("QWidget"))
        return new AccessiblePlainWidget(widget);
    return nullptr;
}

}  // namespace

void install()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(factory);
}

void choice(QWidget *widget, std::function<void()> activate, QAccessible::Role role)
{
    install();
    auto *c = new Choice(widget, std::move(activate), role);
    widget->installEventFilter(c);
    // Qt makes and keeps a widget's interface the first time anything asks
    // for it, and it asks on every change it announces (a name, a tool tip,
    // a child's text), however early in the widget's construction: an
    // interface made before the widget was a choice is dropped, so that the
    // next one asked for is the choice's.
    dropMade(widget, [](QAccessibleInterface *made) { return dynamic_cast<AccessibleChoice *>(made) != nullptr; });
    widget->setFocusPolicy(Qt::StrongFocus);
    if (auto *frame = qobject_cast<QFrame *>(widget); frame && frame->frameShape() == QFrame::NoFrame)
        frame->setProperty("suite_focusFrame", true);
}

void serve(InterfaceMaker maker, QWidget *built)
{
    install();
    if (!makers().contains(maker))
        makers().append(maker);
    // Any interface made for the widget so far was made while its base
    // class was being built (a scroll area's, say), not the maker's.
    if (built)
        dropMade(built, [](QAccessibleInterface *) { return false; });
}

bool onView(const QWidget *widget)
{
    return widget && widget->isVisible() && widget->isEnabled() && !widget->window()->isMinimized();
}

}  // namespace suite::access

/*
 * Gives out the accessible interfaces of text fields, text pages, sliders, spin boxes and combo
 * boxes, with editInterface() choosing one by the widget's type. Requests to change something are
 * checked against the widget's current visibility and enabled state before they reach it. For
 * text, a shared base brings the reader's offsets into range and passes them to a few virtual
 * hooks, which each kind of control fills in with its own caret, selection and editing calls. A
 * spin box forwards text requests to the interface of the line edit inside it. A combo box has its
 * list and, when editable, its line as children, and the list makes an interface for a choice when
 * it is first asked for.
 */
#include "shared/ui/accessibleedits.h"

#include "shared/ui/accessibility.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QDial>
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <type_traits>

namespace suite::access {

namespace {

// An offset a screen reader gives, kept inside a text of `count` characters;
// -1 stands for the end.
int within(int offset, int count)
{
    // With 5 characters, -1 gives 5, 9 gives 5 and 3 stays 3. With an empty text each offset gives
    // 0, so the result is a valid caret position.
    return offset < 0 ? count : std::min(offset, count);
}

// What every control below shares: actions only while it is on view.
class AccessibleControl : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    // Asked anew on each call and not remembered, because a screen reader may keep the interface
    // long after the widget has been hidden or disabled.
    bool usable() const { return onView(widget()); }

    QStringList actionNames() const override { return usable() ? QAccessibleWidget::actionNames() : QStringList(); }
    // Checks again although actionNames() already hides the names: a reader may send a name it was
    // given while the control was still on view.
    void doAction(const QString &name) override
    {
        if (usable())
            QAccessibleWidget::doAction(name);
    }
};

// A text a screen reader reads and edits by offsets, over what a kind of
// control offers: its text as read, its caret and selection, replacing a
// range, and where a character stands. Nothing moves or changes while the
// control is not on view, and nothing is edited while it is read-only.
class AccessibleText : public AccessibleControl,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface {
public:
    using AccessibleControl::AccessibleControl;

    // The casts matter. With several base classes, each interface lies at its own address inside
    // the object, and the caller turns the returned void pointer straight back into that
    // interface. Returning a plain `this` would hand it the wrong part.
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        // Other kinds, the action interface among them, come from Qt's widget interface.
        return AccessibleControl::interface_cast(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = AccessibleControl::state();
        s.selectableText = true;
        // Exactly one of the two flags is added here, from the control's state at the time of the
        // call.
        if (readOnly())
            s.readOnly = true;
        else
            s.editable = true;
        return s;
    }

    QString text(QAccessible::Text t) const override
    {
        // The value is the whole text as the control lets it be read, which for a password line is
        // the mask. Names and descriptions stay with Qt.
        return t == QAccessible::Value ? all() : AccessibleControl::text(t);
    }
    void setText(QAccessible::Text t, const QString &text) override
    {
        // Setting the value replaces everything from 0 to the end. It goes through replaceText(),
        // so the checks for visibility and read-only hold here too.
        if (t == QAccessible::Value)
            replaceText(0, characterCount(), text);
        else
            AccessibleControl::setText(t, text);
    }

    // QAccessibleTextInterface
    int characterCount() const override { return int(all().size()); }
    QString text(int startOffset, int endOffset) const override
    {
        const QString s = all();
        const int start = within(startOffset, int(s.size()));
        // For "hello", offsets 1 and 3 give "el", and 1 and -1 give "ello", as -1 becomes 5.
        // Offsets 4 and 2 would give a length of -2, which mid() takes as "to the end"; raising it
        // to 0 gives an empty text instead.
        return s.mid(start, std::max(0, within(endOffset, int(s.size())) - start));
    }
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        // One run without attributes: the suite's texts carry no styling a
        // reader must announce.
        Q_UNUSED(offset);
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }
    int selectionCount() const override
    {
        // The hook reports the caret twice when nothing is selected, so equal ends mean no
        // selection. These controls have one selection at most.
        int start = 0, end = 0;
        selected(&start, &end);
        return start != end ? 1 : 0;
    }
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // An index other than 0 leaves both offsets at 0, as set above.
        if (selectionIndex == 0)
            selected(startOffset, endOffset);
    }
    // There is one selection to be had, so adding one replaces the one that stands.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        // Selecting from the caret to the caret drops the selection and leaves the caret where it
        // is.
        if (selectionIndex == 0 && usable())
            select(cursorPosition(), cursorPosition());
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex != 0 || !usable())
            return;
        const int count = characterCount();
        // The order of the two is kept: the start becomes the anchor and the end the caret. A
        // start of 5 and an end of 2 select backwards, with the caret at 2.
        select(within(startOffset, count), within(endOffset, count));
    }
    void setCursorPosition(int position) override
    {
        if (usable())
            select(within(position, characterCount()), within(position, characterCount()));
    }

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, QString()); }
    // An empty range removes nothing, so this is a pure insertion. An offset of -1 appends at the
    // end.
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    // The one way in for deleting, inserting and setting the value, so the checks here cover them
    // all.
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        if (!usable() || readOnly())
            return;
        const int count = characterCount();
        const int start = within(startOffset, count), end = within(endOffset, count);
        // The hook gets an ordered range inside the text. On "hello", replacing 4 to 1 with "x"
        // becomes the range 1 to 4 and leaves "hxo".
        replace(std::min(start, end), std::max(start, end), text);
    }

protected:
    // The text that offsets count in. characterCount() is its length unless a subclass counts in
    // another way, and then the two must agree.
    virtual QString all() const = 0;
    virtual bool readOnly() const = 0;
    // The selection from `*start` to `*end`; both the caret when there is none.
    virtual void selected(int *start, int *end) const = 0;
    // Selects from `anchor` to `caret`, which stands at `caret`.
    virtual void select(int anchor, int caret) = 0;
    // Called by replaceText() alone, with 0 <= start <= end <= characterCount() and the checks
    // already made. An implementation need not repeat them.
    virtual void replace(int start, int end, const QString &text) = 0;
};

// A line edit. Text put in goes through the line's own editing, as typed
// text does: its validator and length limit hold, and its edits are
// announced as the user's.
class AccessibleLine : public AccessibleText {
public:
    explicit AccessibleLine(QLineEdit *e) : AccessibleText(e, QAccessible::EditableText) {}

    QLineEdit *line() const { return static_cast<QLineEdit *>(widget()); }

    using AccessibleText::text;
    // The using declaration above keeps the overload with two offsets visible, which this override
    // would otherwise hide. A value that is empty falls back to Qt's answer, and a description
    // that is still empty falls back to the placeholder.
    QString text(QAccessible::Text t) const override
    {
        QString s = t == QAccessible::Value ? all() : QString();
        if (s.isEmpty())
            s = AccessibleControl::text(t);
        if (s.isEmpty() && t == QAccessible::Description)
            s = line()->placeholderText();
        return s;
    }
    QAccessible::State state() const override
    {
        // A read-only line is still announced as an editable text, as Qt
        // announces it.
        QAccessible::State s = AccessibleText::state();
        s.editable = true;
        // True for each echo mode but Normal, so also for a line that shows nothing and for one
        // that shows its letters only while they are typed.
        s.passwordEdit = line()->echoMode() != QLineEdit::Normal;
        return s;
    }

    int cursorPosition() const override { return line()->cursorPosition(); }
    // Qt tells where the caret is but not where a given character is, so the place is worked out
    // from the caret. With the caret at x = 50 and 30 pixels of text before it, the text begins at
    // 20; a character with 12 pixels before it then stands at 32. The origin may be negative when
    // the line has scrolled.
    QRect characterRect(int offset) const override
    {
        // Where the caret stands tells how far the line has scrolled and
        // where its text begins.
        const QString shown = line()->displayText();
        const int at = within(offset, int(shown.size()));
        const QFontMetrics metrics(line()->font());
        const QRect caret = line()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int origin = caret.x() - metrics.horizontalAdvance(shown.left(line()->cursorPosition()));
        const int x = origin + metrics.horizontalAdvance(shown.left(at));
        // The place after the last character has no width but is still a valid offset.
        const int width = at < shown.size() ? metrics.horizontalAdvance(shown.at(at)) : 0;
        return QRect(line()->mapToGlobal(QPoint(x, caret.y())), QSize(width, caret.height()));
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return line()->cursorPositionAt(line()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        // The line shows where its caret stands.
        if (!usable())
            return;
        // The end goes first and the start second, so that the start is in view when both do not
        // fit. This moves the user's real caret and drops the selection.
        setCursorPosition(endIndex);
        setCursorPosition(startIndex);
    }

protected:
    QString all() const override
    {
        // Decides what a reader learns of a hidden text. With NoEcho it gets nothing, so the
        // character count is 0 too. In the password modes it gets one asterisk for each character:
        // eight typed letters read as "********", which keeps offsets in step with the line.
        switch (line()->echoMode()) {
        case QLineEdit::Normal: return line()->text();
        case QLineEdit::NoEcho: return QString();
        default: return QString(line()->text().size(), QLatin1Char('*'));
        }
    }
    bool readOnly() const override { return line()->isReadOnly(); }
    void selected(int *start, int *end) const override
    {
        // Without a selection QLineEdit gives -1 for its start, so the caret has to be asked for
        // instead.
        if (line()->hasSelectedText()) {
            *start = line()->selectionStart();
            *end = line()->selectionEnd();
        } else {
            *start = *end = line()->cursorPosition();
        }
    }
    void select(int anchor, int caret) override
    {
        if (anchor == caret) {
            line()->deselect();
            line()->setCursorPosition(caret);
        } else {
            // QLineEdit takes a start and a length, and a negative length selects backwards.
            // Anchor 5 and caret 2 give a length of -3 and leave the caret at 2.
            line()->setSelection(anchor, caret - anchor);
        }
    }
    void replace(int start, int end, const QString &text) override
    {
        // insert() puts its text in place of the selection, so the range has to be selected first.
        // An empty range only moves the caret there, and an empty text just deletes the range.
        select(start, end);
        line()->insert(text);
    }
};

// A page of text: a text edit, a plain text edit or a text browser.
template <class Edit>
class AccessiblePage : public AccessibleText {
public:
    // The role is given by the maker, because a text browser and a text edit share this class but
    // are announced differently.
    AccessiblePage(Edit *e, QAccessible::Role role) : AccessibleText(e, role) {}

    Edit *edit() const { return static_cast<Edit *>(widget()); }

    QAccessible::State state() const override
    {
        QAccessible::State s = AccessibleText::state();
        s.multiLine = true;
        return s;
    }

    // A text document counts the paragraph end that closes it, which is no character to a reader:
    // "abc" counts 4 there and an empty page 1. Taking 1 off gives 3 and 0, which are also the
    // last positions a cursor can take.
    int characterCount() const override { return std::max(0, edit()->document()->characterCount() - 1); }
    QString text(int startOffset, int endOffset) const override
    {
        const int count = characterCount();
        QTextCursor c(edit()->document());
        c.setPosition(within(startOffset, count));
        c.setPosition(within(endOffset, count), QTextCursor::KeepAnchor);
        // A cursor gives paragraph breaks as U+2029. They become line feeds, as in the text
        // toPlainText() gives, and each remains one character, so offsets still fit.
        return c.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    }
    using AccessibleText::text;
    int cursorPosition() const override { return edit()->textCursor().position(); }
    QRect characterRect(int offset) const override
    {
        QTextCursor c(edit()->document());
        c.setPosition(within(offset, characterCount()));
        QRect r = edit()->cursorRect(c);
        const QChar ch = edit()->document()->characterAt(c.position());
        // The cursor's rectangle is only as wide as a caret, so it is widened to the character. A
        // paragraph end is not printable and gets a width of 0, which also covers the offset at
        // the end of the text.
        r.setWidth(ch.isPrint() ? QFontMetrics(c.charFormat().font()).horizontalAdvance(ch) : 0);
        // Cursor rectangles are measured in the viewport, not in the edit with its frame, so the
        // viewport has to do the mapping.
        r.moveTopLeft(edit()->viewport()->mapToGlobal(r.topLeft()));
        return r;
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return edit()->cursorForPosition(edit()->viewport()->mapFromGlobal(point)).position();
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        if (!usable())
            return;
        const int count = characterCount();
        QTextCursor c(edit()->document());
        c.setPosition(within(startIndex, count));
        QRect r = edit()->cursorRect(c);
        c.setPosition(within(endIndex, count));
        // The rectangle now spans both ends of the range. Unlike in a line edit, the caret stays
        // where it is and only the scroll bar moves.
        r = r.united(edit()->cursorRect(c));
        // A plain text edit scrolls by lines, a text edit by pixels.
        const int unit = std::is_same_v<Edit, QPlainTextEdit> ? std::max(1, edit()->fontMetrics().lineSpacing()) : 1;
        const QRect view = edit()->viewport()->rect();
        QScrollBar *bar = edit()->verticalScrollBar();
        // The distance is rounded up to whole units, so that the last part of a line is not left
        // out. With lines of 20 pixels and a bottom 45 pixels too low, (45 + 19) / 20 scrolls by 3
        // lines; a text edit with unit 1 scrolls by 45. When the range begins above the view, its
        // start is what gets shown.
        if (r.top() < view.top())
            bar->setValue(bar->value() - (view.top() - r.top() + unit - 1) / unit);
        else if (r.bottom() > view.bottom())
            bar->setValue(bar->value() + (r.bottom() - view.bottom() + unit - 1) / unit);
    }

protected:
    QString all() const override { return edit()->toPlainText(); }
    bool readOnly() const override { return edit()->isReadOnly(); }
    void selected(int *start, int *end) const override
    {
        const QTextCursor c = edit()->textCursor();
        *start = c.selectionStart();
        *end = c.selectionEnd();
    }
    void select(int anchor, int caret) override
    {
        QTextCursor c = edit()->textCursor();
        c.setPosition(anchor);
        c.setPosition(caret, QTextCursor::KeepAnchor);
        // textCursor() returns a copy, so moving it changes nothing on the page until it is set
        // back. Equal anchor and caret leave a plain caret without a selection.
        edit()->setTextCursor(c);
    }
    void replace(int start, int end, const QString &text) override
    {
        // A cursor of its own on the document leaves the user's selection out of it. Such a cursor
        // can write even when the edit is read-only, so the check in replaceText() is what stops
        // that.
        QTextCursor c(edit()->document());
        c.setPosition(start);
        c.setPosition(end, QTextCursor::KeepAnchor);
        c.insertText(text);
    }
};

// A slider or a scroll bar: its value, set only while it is on view.
class AccessibleSlider : public AccessibleControl, public QAccessibleValueInterface {
public:
    explicit AccessibleSlider(QAbstractSlider *s) : AccessibleControl(s, sliderRole(s)) {}

    QAbstractSlider *slider() const { return static_cast<QAbstractSlider *>(widget()); }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return AccessibleControl::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? QString::number(slider()->value()) : AccessibleControl::text(t);
    }

    QVariant currentValue() const override { return slider()->value(); }
    void setCurrentValue(const QVariant &value) override
    {
        // QAbstractSlider keeps the value between its minimum and maximum: with a range of 0 to
        // 100, a request for 150 sets 100.
        if (usable())
            slider()->setValue(value.toInt());
    }
    QVariant maximumValue() const override { return slider()->maximum(); }
    QVariant minimumValue() const override { return slider()->minimum(); }
    QVariant minimumStepSize() const override { return slider()->singleStep(); }

private:
    static QAccessible::Role sliderRole(QAbstractSlider *s)
    {
        // Scroll bars and dials are recognised first, as all three share the base class. Anything
        // else is taken as a slider.
        if (qobject_cast<QScrollBar *>(s))
            return QAccessible::ScrollBar;
        return qobject_cast<QDial *>(s) ? QAccessible::Dial : QAccessible::Slider;
    }
};

// A spin box: its value, its line's text, and a step up or down.
class AccessibleSpin : public AccessibleControl,
                       public QAccessibleValueInterface,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface {
public:
    explicit AccessibleSpin(QAbstractSpinBox *s) : AccessibleControl(s, QAccessible::SpinBox) {}

    QAbstractSpinBox *spin() const { return static_cast<QAbstractSpinBox *>(widget()); }
    // The condition for each change of value or text below. Reading and selecting do not need it.
    bool changeable() const { return usable() && !spin()->isReadOnly(); }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        switch (t) {
        case QAccessible::ValueInterface:
            // Spin boxes for numbers have a "value" property, while date and time edits share the
            // base class without it. Those offer no value interface, and the reader uses their
            // text.
            return spin()->property("value").isValid() ? static_cast<QAccessibleValueInterface *>(this) : nullptr;
        case QAccessible::TextInterface:
            // The text methods below use lineText() without testing it for null, so the interface
            // is given out only while there is a line that has one.
            return lineText() ? static_cast<QAccessibleTextInterface *>(this) : nullptr;
        case QAccessible::EditableTextInterface:
            return lineText() ? static_cast<QAccessibleEditableTextInterface *>(this) : nullptr;
        default: return AccessibleControl::interface_cast(t);
        }
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? spin()->text() : AccessibleControl::text(t);
    }
    using QAccessibleTextInterface::text;
    void setText(QAccessible::Text t, const QString &text) override
    {
        if (t == QAccessible::Value)
            replaceText(0, characterCount(), text);
        else
            AccessibleControl::setText(t, text);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = AccessibleControl::state();
        if (spin()->isReadOnly())
            s.readOnly = true;
        else
            s.editable = true;
        return s;
    }
    QStringList actionNames() const override
    {
        if (!usable())
            return {};
        // A read-only spin box still lists both steps; doAction() then ignores them.
        return QStringList{increaseAction(), decreaseAction()} + AccessibleControl::actionNames();
    }
    void doAction(const QString &name) override
    {
        // Both step names end here even when nothing may change, and only other names go on to
        // Qt's own handling.
        if (name == increaseAction() || name == decreaseAction()) {
            if (changeable())
                name == increaseAction() ? spin()->stepUp() : spin()->stepDown();
        } else {
            AccessibleControl::doAction(name);
        }
    }

    // QAccessibleValueInterface
    QVariant currentValue() const override { return spin()->property("value"); }
    void setCurrentValue(const QVariant &value) override
    {
        // Set by property name, so that whole-number and decimal spin boxes work through the same
        // line.
        if (changeable())
            spin()->setProperty("value", value);
    }
    QVariant maximumValue() const override { return spin()->property("maximum"); }
    QVariant minimumValue() const override { return spin()->property("minimum"); }
    QVariant minimumStepSize() const override { return spin()->property("singleStep"); }

    // The line's text, caret and selection, as its own interface gives
    // them; it refuses changes while the spin box is hidden or disabled,
    // as the line then is too.
    int characterCount() const override { return lineText()->characterCount(); }
    QString text(int startOffset, int endOffset) const override { return lineText()->text(startOffset, endOffset); }
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        return lineText()->attributes(offset, startOffset, endOffset);
    }
    int cursorPosition() const override { return lineText()->cursorPosition(); }
    QRect characterRect(int offset) const override { return lineText()->characterRect(offset); }
    int offsetAtPoint(const QPoint &point) const override { return lineText()->offsetAtPoint(point); }
    int selectionCount() const override { return lineText()->selectionCount(); }
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        lineText()->selection(selectionIndex, startOffset, endOffset);
    }
    void addSelection(int startOffset, int endOffset) override { lineText()->addSelection(startOffset, endOffset); }
    void removeSelection(int selectionIndex) override { lineText()->removeSelection(selectionIndex); }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        lineText()->setSelection(selectionIndex, startOffset, endOffset);
    }
    void setCursorPosition(int position) override { lineText()->setCursorPosition(position); }
    void scrollToSubstring(int startIndex, int endIndex) override { lineText()->scrollToSubstring(startIndex, endIndex); }
    void deleteText(int startOffset, int endOffset) override
    {
        if (changeable())
            lineEdits()->deleteText(startOffset, endOffset);
    }
    void insertText(int offset, const QString &text) override
    {
        if (changeable())
            lineEdits()->insertText(offset, text);
    }
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        if (changeable())
            lineEdits()->replaceText(startOffset, endOffset, text);
    }

private:
    // Looks for the line among the direct children, since QAbstractSpinBox does not make its
    // lineEdit() public. It is looked up on each call because a spin box can be given another
    // line. The interface belongs to Qt's cache and must not be deleted here.
    QAccessibleInterface *line() const
    {
        auto *e = spin()->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
        return e ? QAccessible::queryAccessibleInterface(e) : nullptr;
    }
    QAccessibleTextInterface *lineText() const
    {
        QAccessibleInterface *l = line();
        return l ? l->textInterface() : nullptr;
    }
    QAccessibleEditableTextInterface *lineEdits() const
    {
        // Stands in when the line has no editing interface, so the callers can use the result
        // without a null test and the edit simply does nothing. It holds no state, so one shared
        // object is enough.
        static struct : QAccessibleEditableTextInterface {
            void deleteText(int, int) override {}
            void insertText(int, const QString &) override {}
            void replaceText(int, int, const QString &) override {}
        } none;
        QAccessibleInterface *l = line();
        QAccessibleEditableTextInterface *e = l ? l->editableTextInterface() : nullptr;
        return e ? e : &none;
    }
};

// A choice in a combo box's list. Qt's own lets a screen reader rewrite the
// choice's text; this one only reads it.
class AccessibleListChoice : public QAccessibleInterface {
public:
    AccessibleListChoice(QComboBox *combo, QAbstractItemView *view, int row) : m_combo(combo), m_view(view), m_row(row) {}

    QModelIndex index() const
    {
        // Worked out on each call from the row number. After rows are inserted or removed, the
        // same object therefore stands for whatever choice is now in that row. The column and root
        // are those the combo box itself shows.
        return m_combo && m_view ? m_combo->model()->index(m_row, m_combo->modelColumn(), m_combo->rootModelIndex())
                                 : QModelIndex();
    }

    // Turns false when the combo box or its list is gone, or when the model no longer has the row.
    bool isValid() const override { return index().isValid(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_view ? m_view->window()->windowHandle() : nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_view.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QString();
        // An accessible text given by the model goes before the displayed one, which matters for
        // choices shown by a picture or a short form.
        return index().data(Qt::AccessibleTextRole).isValid() ? index().data(Qt::AccessibleTextRole).toString()
                                                             : index().data(Qt::DisplayRole).toString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!m_view)
            return QRect();
        const QRect r = m_view->visualRect(index());
        return QRect(m_view->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!m_view || !m_view->isVisible())
            s.invisible = true;
        s.selectable = true;
        s.focusable = true;
        if (m_view && m_view->selectionModel() && m_view->selectionModel()->isSelected(index()))
            s.selected = true;
        // Being the current row is not enough: the list itself must have the keyboard focus too.
        if (m_view && m_view->currentIndex() == index() && m_view->hasFocus())
            s.focused = true;
        return s;
    }

    // The interface (the view's list) the choice belongs to.
    const void *owner() const { return m_view.data(); }
    int row() const { return m_row; }

private:
    // Guarded pointers, because a reader may hold the choice longer than the widgets live. They
    // turn null by themselves and the methods above test for that.
    QPointer<QComboBox> m_combo;
    QPointer<QAbstractItemView> m_view;
    int m_row;
};

// A combo box's list: its choices, to be read. The combo box opens it and
// the keyboard chooses in it.
class AccessibleComboList : public AccessibleControl {
public:
    AccessibleComboList(QAbstractItemView *view, QComboBox *combo)
        : AccessibleControl(view, QAccessible::List), m_combo(combo)
    {
    }
    ~AccessibleComboList() override
    {
        // The choices have no QObject whose end would clear them from Qt's cache, so the list that
        // registered them removes them here, by id.
        for (QAccessible::Id id : std::as_const(m_choices))
            QAccessible::deleteAccessibleInterface(id);
    }

    QAbstractItemView *view() const { return static_cast<QAbstractItemView *>(widget()); }

    // The list has no actions: the combo box has them.
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::ActionInterface ? nullptr : AccessibleControl::interface_cast(t);
    }

    int childCount() const override { return m_combo ? m_combo->count() : 0; }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // The same row gives the same interface, so a reader can recognise a choice it has seen.
        // Qt may have deleted the interface behind a remembered id; the lookup then gives null and
        // a new one is made, whose id replaces the old.
        if (auto made = m_choices.constFind(index); made != m_choices.cend())
            if (QAccessibleInterface *i = QAccessible::accessibleInterface(*made))
                return i;
        auto *choice = new AccessibleListChoice(m_combo, view(), index);
        // Registering hands the choice over to Qt's cache. Only its id is kept here, so there is
        // no pointer that could outlive it.
        m_choices.insert(index, QAccessible::registerAccessibleInterface(choice));
        return choice;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (auto *choice = dynamic_cast<const AccessibleListChoice *>(child); choice && choice->owner() == view())
            return choice->row() < childCount() ? choice->row() : -1;
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QModelIndex at = view()->indexAt(view()->viewport()->mapFromGlobal(QPoint(x, y)));
        return at.isValid() ? child(at.row()) : nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        return view()->currentIndex().isValid() ? child(view()->currentIndex().row()) : nullptr;
    }

private:
    QPointer<QComboBox> m_combo;
    // Ids by row. Mutable because child() is const but fills it on demand.
    mutable QHash<int, QAccessible::Id> m_choices;
};

// A combo box, announced by its choice (its caption comes from its label)
// and opened by its actions.
class AccessibleCombo : public AccessibleControl {
public:
    explicit AccessibleCombo(QComboBox *c) : AccessibleControl(c, QAccessible::ComboBox) {}

    QComboBox *combo() const { return static_cast<QComboBox *>(widget()); }

    // The list is child 0 and the line, in an editable combo box, child 1. child() and
    // indexOfChild() must keep to the same numbers.
    int childCount() const override { return combo()->isEditable() ? 2 : 1; }
    QAccessibleInterface *child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(combo()->view());
        if (index == 1 && combo()->isEditable())
            return QAccessible::queryAccessibleInterface(combo()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        // Compared by the widget behind the interface, so it does not matter which interface
        // object the reader passes in.
        if (child->object() == combo()->view())
            return 0;
        if (combo()->isEditable() && child->object() == combo()->lineEdit())
            return 1;
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // Only the line can be hit inside the combo box, as the list stands in its own pop-up.
        // lineEdit() is null when the combo box is not editable, and null is the answer then.
        if (QLineEdit *line = combo()->lineEdit(); line && line->rect().contains(line->mapFromGlobal(QPoint(x, y))))
            return child(1);
        return nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        // An editable combo box is its line's focus proxy: the line is
        // what has the focus.
        return combo()->isEditable() ? child(1) : nullptr;
    }
    QString text(QAccessible::Text t) const override
    {
        QString s;
        if (t == QAccessible::Name || t == QAccessible::Value)
            s = combo()->isEditable() ? combo()->lineEdit()->text() : combo()->currentText();
        else if (t == QAccessible::Accelerator)
            s = QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
        // With nothing chosen or typed the text is empty, and Qt's own answer is used instead.
        return s.isEmpty() ? AccessibleControl::text(t) : s;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = AccessibleControl::state();
        s.expandable = true;
        s.expanded = combo()->view()->isVisible();
        if (combo()->isEditable())
            s.editable = true;
        return s;
    }
    QStringList actionNames() const override
    {
        if (!usable())
            return {};
        return {showMenuAction(), pressAction()};
    }
    void doAction(const QString &name) override
    {
        if (!usable())
            return;
        if (name == showMenuAction() || name == pressAction()) {
            // Both actions switch the list: they close it when it is open and open it otherwise.
            if (combo()->view()->isVisible())
                combo()->hidePopup();
            else
                combo()->showPopup();
        } else {
            AccessibleControl::doAction(name);
        }
    }
    QStringList keyBindingsForAction(const QString &name) const override
    {
        if (name == showMenuAction())
            return {QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText)};
        return AccessibleControl::keyBindingsForAction(name);
    }
};

// The combo box whose list `view` is: the list stands in a pop-up of the
// combo box's own. (Asking the combo box for its view here could make one
// while it is still making it.)
QComboBox *listOf(QAbstractItemView *view)
{
    // The pop-up's class is private to Qt, so it can be recognised only by its class name; its
    // parent is the combo box. A list view standing by itself has another parent and gives null.
    QWidget *popup = view->parentWidget();
    return popup && popup->inherits("QComboBoxPrivateContainer") ? qobject_cast<QComboBox *>(popup->parentWidget())
                                                                 : nullptr;
}

}  // namespace

QAccessibleInterface *editInterface(QWidget *widget)
{
    if (auto *e = qobject_cast<QLineEdit *>(widget))
        return new AccessibleLine(e);
    if (auto *c = qobject_cast<QComboBox *>(widget))
        return new AccessibleCombo(c);
    // Has to come before QTextEdit, which QTextBrowser derives from. Otherwise a browser would
    // match there and be announced as an editable text.
    if (auto *b = qobject_cast<QTextBrowser *>(widget))
        return new AccessiblePage<QTextEdit>(b, QAccessible::StaticText);
    if (auto *t = qobject_cast<QTextEdit *>(widget))
        return new AccessiblePage<QTextEdit>(t, QAccessible::EditableText);
    if (auto *p = qobject_cast<QPlainTextEdit *>(widget))
        return new AccessiblePage<QPlainTextEdit>(p, QAccessible::EditableText);
    if (auto *s = qobject_cast<QAbstractSpinBox *>(widget))
        return new AccessibleSpin(s);
    if (auto *s = qobject_cast<QAbstractSlider *>(widget))
        return new AccessibleSlider(s);
    // Only the list of a combo box is taken here. Other lists, tables and trees fall through to
    // the null below, which tells the caller that the widget is none of these controls.
    if (auto *v = qobject_cast<QAbstractItemView *>(widget))
        if (QComboBox *c = listOf(v))
            return new AccessibleComboList(v, c);
    return nullptr;
}

}  // namespace suite::access

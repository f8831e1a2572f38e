/*
 * Shows the cable codes as read-only text in a small fixed window with an OK button. The window
 * lives in a slot, and its registry entry writes the list from the current cable tables before
 * each show, so the text follows the tables. Mouse events pass through one event filter that
 * colours the button.
 */
#include "wendrift/cablecodes/cablelistwindow.h"

#include "shared/ui/controls.h"
#include "wendrift/app/windownames.h"
#include "wendrift/state/cablemodule.h"

#include <QApplication>
#include <QEvent>
#include <QPlainTextEdit>
#include <QPushButton>

namespace wendrift {

namespace {
// The hex value in the note has its bytes in blue, green, red order, the reverse of QColor's
// arguments.
const QColor ButtonHover(0xFF, 0xE0, 0xC0);  // &HC0E0FF
}

CablesList::CablesList(QWidget *parent) : QWidget(parent)
{
    setObjectName(windowname::CablesList);
    setWindowTitle(QStringLiteral("Current List of Cables"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    // Closing the window deletes it, whereas OK only hides it.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(suite::px(3900), suite::px(7200));
    // Without tracking, moves arrive only while a mouse button is held down, and the hover colour
    // would not follow the pointer.
    setMouseTracking(true);
    installEventFilter(this);

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setGeometry(0, 0, width(), height() - suite::px(600));
    Text1->setFont(suite::controls::captionFont());
    Text1->setTabStopDistance(suite::px(900));
    suite::controls::setBoxColours(Text1, QApplication::palette().color(QPalette::ToolTipBase), Qt::blue);

    Command1 = suite::controls::button(this, QStringLiteral("OK"),
                                       QRect(width() / 2 - suite::px(600), height() - suite::px(540), suite::px(1200),
                                             suite::px(480)),
                                       QStringLiteral("Command1"));
    Command1->setAccessibleName(QStringLiteral("Hide the list of cables"));
    Command1->setMouseTracking(true);
    Command1->installEventFilter(this);
    connect(Command1, &QPushButton::clicked, this, &QWidget::hide);
}

bool CablesList::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        // Moves over the button light it; those over the window itself, which filters its own
        // events too, put the normal face back.
        suite::controls::setButtonFace(Command1, watched == Command1
                                                     ? ButtonHover
                                                     : QApplication::palette().color(QPalette::Button));
    }
    return QWidget::eventFilter(watched, event);
}

suite::WindowSlot<CablesList> &cablesListSlot()
{
    static suite::WindowSlot<CablesList> slot;
    return slot;
}

void ShowCableCodes()
{
    // load() supplies the window to write to, so the text can be set before it is shown.
    cablesListSlot().load()->Text1->setPlainText(cableCodeList(currentCableTables()));
}

suite::WindowRegistry::Entry cablesListEntry()
{
    suite::WindowRegistry::Entry e = suite::WindowRegistry::slotEntry(cablesListSlot());
    // Replaces the slot's plain show and leaves the entry's other parts as slotEntry() made them.
    e.show = [] {
        ShowCableCodes();
        cablesListSlot().show();
    };
    return e;
}

}  // namespace wendrift

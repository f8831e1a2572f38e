/*
 * Builds the widgets that the calculation windows have in common, from the fixed window frame down
 * to banner, prompt frame and picture buttons. fixedClient returns the client widget that can then
 * serve as parent for the other parts. HoverFaces is the one piece with state: buttons and grounds
 * are registered first, and the mouse moves that the window passes to filter then colour a button
 * or send faces back through resetFaces.
 */
#include "pelltrax/parts/windowparts.h"

#include "pelltrax/registry/program.h"
#include "shared/ui/application.h"
#include "shared/ui/controls.h"
#include "shared/ui/window.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QToolButton>

namespace pelltrax::parts {

QWidget *fixedClient(QMainWindow *window, const QString &name, const QString &title, int clientWidth,
                     int clientHeight)
{
    window->setObjectName(name);
    window->setWindowTitle(title);
    // Qt::CustomizeWindowHint switches off the default title bar hints, so only those named here
    // count; leaving out the maximise hint is what removes that button.
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint);
    window->setFont(suite::controls::captionFont());
    auto *client = new QWidget(window);
    client->setObjectName(name + QStringLiteral("Client"));
    window->setCentralWidget(client);
    client->setFixedSize(suite::px(clientWidth), suite::px(clientHeight));
    // The menu bar's size hint is read once, here, so a menu filled later is not counted. A client
    // 400 pixels high under a 22 pixel bar gives a window of 422.
    window->setFixedSize(suite::px(clientWidth), suite::px(clientHeight) + window->menuBar()->sizeHint().height());
    return client;
}

void centreOnScreen(QWidget *window)
{
    // With no primary screen the window stays where it is. On an available area of 1920 x 1080 at
    // the origin, an 800 x 600 window moves to (959 - 399, 539 - 299) = (560, 240).
    if (const QScreen *screen = QApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - window->rect().center());
}

QLabel *picture(QWidget *parent, const QPixmap &pm, const QRect &geometry, const QString &objectName)
{
    QLabel *l = suite::controls::label(parent, QString(), geometry);
    l->setObjectName(objectName);
    l->setPixmap(pm);
    return l;
}

QToolButton *pictureButton(QWidget *parent, const QPixmap &pm, const QRect &geometry, const QString &objectName,
                           const QString &accessibleName, bool tip)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(objectName);
    b->setGeometry(geometry);
    b->setIcon(QIcon(pm));
    // Leaves two pixels free around the icon on each side.
    b->setIconSize(geometry.size() - QSize(4, 4));
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setAccessibleName(accessibleName);
    if (tip)
        b->setToolTip(accessibleName);
    return b;
}

TitleBanner titleBanner(QWidget *parent, const QRect &geometry, const QString &first, const QString &second)
{
    TitleBanner t;
    t.box = suite::controls::label(parent, QString(), geometry);
    t.box->setObjectName(QStringLiteral("Picture1"));
    t.box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    t.box->setMouseTracking(true);
    const int half = geometry.height() / 2;
    // The text members refer to the caller's strings, so the table must stay local to this call.
    // Entry 0 is the upper line although its label is named Label1_1.
    const struct {
        const QString &text;
        const char *family;
        double size;
        const char *name;
    } lines[] = {{first, "Tahoma", 15.75, "Label1_1"}, {second, "Rockwell", 24, "Label1_0"}};
    for (int i = 0; i < 2; ++i) {
        QLabel *l = suite::controls::label(t.box, lines[i].text, QRect(0, i * half, geometry.width(), half),
                                           {Qt::AlignCenter, false});
        l->setObjectName(QString::fromLatin1(lines[i].name));
        l->setFont(suite::designFont(QString::fromLatin1(lines[i].family), lines[i].size, true));
        l->setMouseTracking(true);
        suite::controls::setTextColour(l, suite::vbColor(TitleGreen));
        t.lines << l;
    }
    return t;
}

PromptFrame promptFrame(QWidget *parent, const QRect &geometry, const QPixmap &info, const QPixmap &help)
{
    PromptFrame f;
    f.frame = new QGroupBox(parent);
    f.frame->setObjectName(QStringLiteral("Frame1"));
    f.frame->setGeometry(geometry);
    suite::controls::label(f.frame, QStringLiteral("You are required to feed the following informations"),
                           suite::twipsRect(120, 150, 4200, 330));
    // The buttons are placed from the right edge inwards, each as large as its picture. If px(90)
    // is 6 and px(60) is 4, a frame 500 wide with 32 pixel pictures puts Helpz at 462 and prginfor
    // at 426.
    const int right = geometry.width() - suite::px(90);
    const QRect helpAt(right - help.width(), suite::px(90), help.width(), help.height());
    const QRect infoAt(helpAt.left() - suite::px(60) - info.width(), helpAt.top(), info.width(), info.height());
    f.prginfor = pictureButton(f.frame, info, infoAt, QStringLiteral("prginfor"), QStringLiteral("About Program"), true);
    f.Helpz = pictureButton(f.frame, help, helpAt, QStringLiteral("Helpz"), QStringLiteral("Help"), true);
    QObject::connect(f.prginfor, &QToolButton::clicked, f.frame, [] { windows().show(windowname::prginfo); });
    QWidget *frame = f.frame;
    // The frame is also the context object, so the connection ends with it and the captured
    // pointer is not used afterwards.
    QObject::connect(f.Helpz, &QToolButton::clicked, frame, [frame] { suite::showHelpContents(frame->window()); });
    return f;
}

// Mouse tracking makes moves arrive with no mouse button held; without it filter would see drags
// only. The widget pointer is kept as it is, so the button must outlive the use of this object.
void HoverFaces::add(QWidget *button, quint32 hover)
{
    button->setMouseTracking(true);
    button->setAutoFillBackground(true);
    m_buttons.append({button, suite::vbColor(hover)});
}

void HoverFaces::addGround(QWidget *ground, const QList<QWidget *> &buttons)
{
    ground->setMouseTracking(true);
    m_grounds.append({ground, buttons});
}

// Buttons are searched before grounds and the first match ends the search. A move onto one button
// does not reset another; only a ground does that.
bool HoverFaces::filter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseMove)
        return false;
    for (const Entry &e : m_buttons) {
        if (watched == e.button) {
            suite::controls::setButtonFace(e.button, e.hover);
            return true;
        }
    }
    for (const Ground &g : m_grounds) {
        if (watched == g.ground) {
            resetFaces(g.buttons);
            return true;
        }
    }
    return false;
}

// Walks the registered buttons, so a widget in the list that was never passed to add is ignored.
// The colour comes from the application palette at the time of the call.
void HoverFaces::resetFaces(const QList<QWidget *> &buttons)
{
    for (const Entry &e : m_buttons)
        if (buttons.isEmpty() || buttons.contains(e.button))
            suite::controls::setButtonFace(e.button, QApplication::palette().color(QPalette::Button));
}

}  // namespace pelltrax::parts

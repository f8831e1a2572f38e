#include "shared/ui/window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMargins>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QWindow>
#include <algorithm>

namespace suite {

QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

void setTwipsGeometry(QWidget *w, int left, int top, int width, int height)
{
    w->setGeometry(twipsRect(left, top, width, height));
}

void setFixedTwipsSize(QWidget *w, int width, int height) { w->setFixedSize(px(width), px(height)); }

QColor vbColor(quint32 bgr) { return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)); }

quint32 toVbColor(const QColor &c) { return quint32(c.red()) | (quint32(c.green()) << 8) | (quint32(c.blue()) << 16); }

QFont designFont(const QString &family, double pointSize, bool bold, bool italic)
{
    // A design family is asked for by the installed families that stand for
    // it: the same faces, found at once instead of after a fallback search
    // of the font configuration for every design name.
    QFont f(family);
    if (const QStringList installed = QFont::substitutes(family); !installed.isEmpty())
        f.setFamilies(installed);
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

BusyCursor::BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
BusyCursor::~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }

namespace {

class HoverFilter : public QObject {
public:
    HoverFilter(QWidget *target, const HoverStyle &hover, std::function<void()> onEnter,
                std::function<void()> onLeave)
        : QObject(target), m_hover(hover), m_onEnter(std::move(onEnter)), m_onLeave(std::move(onLeave))
    {
        target->setAttribute(Qt::WA_Hover, true);
        target->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *obj, QEvent *event) override
    {
        auto *w = static_cast<QWidget *>(obj);
        if (event->type() == QEvent::Enter) {
            m_saved = w->palette();
            QPalette p = m_saved;
            if (m_hover.foreground.isValid()) {
                p.setColor(QPalette::WindowText, m_hover.foreground);
                p.setColor(QPalette::ButtonText, m_hover.foreground);
                p.setColor(QPalette::Text, m_hover.foreground);
            }
            if (m_hover.background.isValid()) {
                p.setColor(QPalette::Window, m_hover.background);
                p.setColor(QPalette::Button, m_hover.background);
                w->setAutoFillBackground(true);
            }
            w->setPalette(p);
            if (m_onEnter)
                m_onEnter();
        } else if (event->type() == QEvent::Leave) {
            w->setPalette(m_saved);
            if (m_onLeave)
                m_onLeave();
        }
        return false;
    }

private:
    HoverStyle m_hover;
    std::function<void()> m_onEnter, m_onLeave;
    QPalette m_saved;
};

class HideOnCloseFilter : public QObject {
public:
    HideOnCloseFilter(QWidget *w, std::function<void()> onClose) : QObject(w), m_onClose(std::move(onClose))
    {
        w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *obj, QEvent *event) override
    {
        if (event->type() == QEvent::Close && obj == parent()) {
            event->ignore();
            static_cast<QWidget *>(obj)->hide();
            if (m_onClose)
                m_onClose();
            return true;
        }
        return false;
    }

private:
    std::function<void()> m_onClose;
};

// The frame a window manager puts around a window, as last seen on any
// window: a window about to be shown for the first time has none yet, and
// the frames of one program's windows are alike.
QMargins &lastFrameMargins()
{
    static QMargins margins;
    return margins;
}

// The frame the window manager has drawn around a shown window, as the
// platform reads it now. None while the window has no frame yet, or while
// the manager is still putting one around it: read in the middle of that, a
// frame can come out smaller than the window (negative on a side), or with
// the window still in its top-left corner (all of the frame on the right and
// at the foot). A widget's own frameGeometry() keeps the margins read at its
// last move, however wrong, until it moves again; the platform window reads
// them again once the manager has set the frame's extents.
QMargins frameMargins(const QWidget *w)
{
    const QWindow *handle = w->windowHandle();
    if (!handle || !w->testAttribute(Qt::WA_WState_Created))
        return QMargins();
    const QMargins m = handle->frameMargins();
    const bool inside = m.left() >= 0 && m.top() >= 0 && m.right() >= 0 && m.bottom() >= 0;
    const bool cornered = m.left() == 0 && m.top() == 0 && (m.right() > 0 || m.bottom() > 0);
    return inside && !cornered ? m : QMargins();
}

// The frame a window has, or, not framed yet, the one it will get: the
// frames of one program's windows are alike, so the last one seen, or that
// of another window on screen.
QMargins comingFrameMargins(const QWidget *window)
{
    QMargins m = window->isVisible() ? frameMargins(window) : QMargins();
    if (!m.isNull())
        return m;
    if (!lastFrameMargins().isNull())
        return lastFrameMargins();
    for (const QWidget *other : QApplication::topLevelWidgets()) {
        if (other != window && other->isVisible() && !(m = frameMargins(other)).isNull())
            return lastFrameMargins() = m;
    }
    return QMargins();
}

QRect workArea(const QWidget *w, const QPoint &near)
{
    const QScreen *screen = QGuiApplication::screenAt(near);
    if (!screen)
        screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// The frame moved as little as it takes to lie inside the work area; a frame
// larger than the area keeps its top-left corner inside.
QRect insideArea(QRect frame, const QRect &area)
{
    if (area.isEmpty())
        return frame;
    frame.moveRight(std::min(frame.right(), area.right()));
    frame.moveBottom(std::min(frame.bottom(), area.bottom()));
    frame.moveLeft(std::max(frame.left(), area.left()));
    frame.moveTop(std::max(frame.top(), area.top()));
    return frame;
}

// Places a window by its frame. The window manager keeps a window's client
// area where the program puts it and draws the frame around it, so the
// client goes inside the frame's margins.
void placeFrame(QWidget *w, const QRect &frame, const QMargins &margins)
{
    const QPoint client = frame.topLeft() + QPoint(margins.left(), margins.top());
    if (w->testAttribute(Qt::WA_WState_Created)) {
        w->setGeometry(QRect(client, w->size()));
        // A place the window already has is still given to the window
        // manager as the program's, not left to the manager's own choice.
        if (QWindow *handle = w->windowHandle())
            handle->setPosition(client);
    } else
        w->move(client - QPoint(margins.left(), margins.top()));  // not yet created: the place is the frame's
}

// A window's frame, read now: its client area with the frame's margins.
QRect frameNow(const QWidget *w, const QMargins &margins) { return w->geometry().marginsAdded(margins); }

class PlaceFilter : public QObject {
public:
    static constexpr const char *Name = "suite_windowplace";

    PlaceFilter(QWidget *w, std::shared_ptr<std::optional<QPoint>> place) : QObject(w), m_place(std::move(place))
    {
        setObjectName(QLatin1String(Name));
        w->installEventFilter(this);
        // The window manager sets a frame's extents without a move of the
        // window to tell of it: until they are known, they are read again.
        m_retry.setSingleShot(true);
        m_retry.setInterval(RetryMs);
        connect(&m_retry, &QTimer::timeout, this, [this] { keepFrameInside(); });
    }

    // The window's frame is checked again until the window manager has
    // settled it inside the work area: the program has shown, moved or
    // resized the window, and the manager moves and sizes the frame after
    // it, in its own time.
    void settle()
    {
        m_settling = m_awaitingManager = true;
        m_tries = m_corrections = 0;
        keepFrameInside();
    }

protected:
    bool eventFilter(QObject *obj, QEvent *event) override
    {
        auto *w = static_cast<QWidget *>(parent());
        const QEvent::Type type = event->type();
        const bool geometry = type == QEvent::Move || type == QEvent::Resize;
        if (obj == m_handle && (type == QEvent::Expose || geometry)) {
            // The window manager's framing, or its answer to the program's
            // move: a move of the window's handle comes from the manager.
            m_awaitingManager = false;
            frameChanged(w);
        } else if (obj == w && geometry) {
            // The program's own move or resize of a shown window is settled
            // as its showing is; the user's drags and resizes come through
            // the window manager, and the frame then goes where the user
            // puts it.
            if (!event->spontaneous() && w->isVisible() && !m_placing) {
                if (!m_settling)
                    m_tries = m_corrections = 0;
                m_settling = m_awaitingManager = true;
            }
            frameChanged(w);
        }
        if (obj != w || !w->isWindow() || event->spontaneous())  // minimising is not leaving
            return false;
        if (type == QEvent::Hide) {
            // The frame's place, by the frame last seen: the client area
            // alone would come back lower by the title bar each time.
            m_retry.stop();
            m_settling = false;
            const QMargins margins = m_margins.isNull() ? comingFrameMargins(w) : m_margins;
            *m_place = w->geometry().topLeft() - QPoint(margins.left(), margins.top());
        } else if (type == QEvent::Show) {
            placeOnShow(w);
        }
        return false;
    }

private:
    static constexpr int RetryMs = 50;
    static constexpr int MaxTries = 100;      // 5 s for the window manager to frame the window
    static constexpr int MaxCorrections = 3;  // a manager that will not have the place is not fought

    // Before the window is mapped, so the window manager keeps the place.
    void placeOnShow(QWidget *w)
    {
        const QMargins margins = m_margins.isNull() ? comingFrameMargins(w) : m_margins;
        const QSize frameSize = w->size().grownBy(margins);
        QRect frame;
        if (*m_place) {
            frame = QRect(**m_place, frameSize);
        } else if (w->testAttribute(Qt::WA_Moved)) {
            frame = QRect(w->pos(), frameSize);  // the place it gives itself
        } else {
            // Centred in the work area rather than wherever the window
            // manager finds room, which may be against the screen's edge.
            const QRect area = workArea(w, QCursor::pos());
            frame = QRect(QPoint(), frameSize);
            frame.moveCenter(area.center());
        }
        place(w, insideArea(frame, workArea(w, frame.center())), margins);
        // The real frame is known once the window is on screen.
        if (QWindow *handle = w->windowHandle(); handle && handle != m_handle) {
            m_handle = handle;
            handle->installEventFilter(this);
        }
        m_settling = m_awaitingManager = true;
        m_tries = m_corrections = 0;
    }

    void place(QWidget *w, const QRect &frame, const QMargins &margins)
    {
        m_placing = true;
        placeFrame(w, frame, margins);
        m_placing = false;
    }

    void frameChanged(QWidget *w)
    {
        if (m_settling) {
            keepFrameInside();
        } else if (const QMargins margins = frameMargins(w); !margins.isNull() && w->isVisible()) {
            m_margins = lastFrameMargins() = margins;
        }
    }

    void keepFrameInside()
    {
        auto *w = static_cast<QWidget *>(parent());
        if (!m_settling || m_placing || !w->isVisible() || !m_handle)
            return;
        const QMargins margins = m_handle->isExposed() ? frameMargins(w) : QMargins();
        if (!margins.isNull()) {
            m_margins = lastFrameMargins() = margins;
            const QRect frame = frameNow(w, margins);
            const QRect inside = insideArea(frame, workArea(w, frame.center()));
            if (inside != frame && m_corrections < MaxCorrections) {
                ++m_corrections;
                place(w, inside, margins);
                m_awaitingManager = true;
            } else if (!m_awaitingManager || inside != frame) {
                // Settled: the manager has framed the window where the
                // program put it, inside the work area.
                m_retry.stop();
                m_settling = false;
                return;
            }
        }
        // Not framed yet, the frame not yet read whole, or the manager's
        // answer to the program's place still to come: it sets a frame's
        // extents without a move of the window to tell of it.
        if (++m_tries <= MaxTries)
            m_retry.start();
        else
            m_settling = false;  // a window manager that draws no frame, or keeps quiet
    }

    std::shared_ptr<std::optional<QPoint>> m_place;
    QMargins m_margins;  // of the frame last seen
    QPointer<QWindow> m_handle;
    QTimer m_retry;
    bool m_settling = false;
    bool m_awaitingManager = false;
    bool m_placing = false;
    int m_tries = 0;
    int m_corrections = 0;
};

PlaceFilter *placeFilter(QWidget *window)
{
    return window->findChild<PlaceFilter *>(QLatin1String(PlaceFilter::Name), Qt::FindDirectChildrenOnly);
}

}  // namespace

void WindowPlace::follow(QWidget *window)
{
    // One place to a window: the first to follow it keeps it.
    if (window && !placeFilter(window))
        new PlaceFilter(window, m_place);
}

void keepInsideWorkArea(QWidget *window)
{
    const QMargins margins = comingFrameMargins(window);
    const QRect frame = window->geometry().marginsAdded(margins);
    const QRect inside = insideArea(frame, workArea(window, frame.center()));
    if (inside != frame)
        placeFrame(window, inside, margins);
    if (PlaceFilter *filter = placeFilter(window); filter && window->isVisible())
        filter->settle();
}

std::optional<QRect> drawnFrame(const QWidget *window)
{
    const QMargins margins = window->isVisible() ? frameMargins(window) : QMargins();
    if (margins.isNull())
        return std::nullopt;
    return frameNow(window, margins);
}

int roomToGrow(const QWidget *window)
{
    const QMargins margins = comingFrameMargins(window);
    const QRect frame = frameNow(window, margins);
    return std::max(0, workArea(window, frame.center()).width() - frame.width());
}

int heightOverWorkArea(const QWidget *window)
{
    const QMargins margins = comingFrameMargins(window);
    // Before it is shown, a window's size is its layout's.
    const int height = (window->isVisible() ? window->height() : window->sizeHint().height()) + margins.top() +
                       margins.bottom();
    const QPoint near = window->isVisible() ? frameNow(window, margins).center() : QCursor::pos();
    const QRect area = workArea(window, near);
    return area.isEmpty() ? 0 : std::max(0, height - area.height());
}

namespace {
// The scroll area a window's client area is shown in where it is too large
// for the screen, and what the window holds around that area (menu and
// status bars).
constexpr const char *ClientScrollName = "suite_clientscroll";
constexpr const char *ClientChromeProperty = "suite_clientchrome";
}  // namespace

namespace {
QScrollArea *clientScroll(const QMainWindow *window)
{
    QWidget *central = window->centralWidget();
    return central && central->objectName() == QLatin1String(ClientScrollName) ? qobject_cast<QScrollArea *>(central)
                                                                                : nullptr;
}
}  // namespace

QWidget *clientArea(const QMainWindow *window)
{
    QScrollArea *scroll = clientScroll(window);
    return scroll ? scroll->widget() : window->centralWidget();
}

bool fitClientToWorkArea(QMainWindow *window)
{
    // Drawn off any screen, a window keeps its design: the offscreen
    // platform's screen is a fixed 800 x 600 nobody looks at.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return false;
    QWidget *central = window->centralWidget();
    QScrollArea *scroll = clientScroll(window);
    QWidget *client = scroll ? scroll->widget() : central;
    if (!client)
        return false;
    // Only a window of fixed size, or with a client area of fixed size, has
    // a design that can be too large: any other is sized by its layout and
    // by the user.
    auto fixed = [](const QWidget *w) { return w->minimumSize() == w->maximumSize(); };
    if (!scroll && !fixed(window) && !fixed(client))
        return false;
    QSize chrome;
    if (scroll) {
        chrome = scroll->property(ClientChromeProperty).toSize();
    } else {
        if (QLayout *layout = window->layout())
            layout->activate();  // the client's size is the layout's
        chrome = window->size() - client->size();
    }
    const QSize design = client->size();
    const QRect area = workArea(window, window->geometry().center());
    if (area.isEmpty())
        return false;
    const QSize room = area.size().shrunkBy(comingFrameMargins(window)) - chrome;
    if (design.width() <= room.width() && design.height() <= room.height()) {
        if (!scroll)
            return false;
        // As designed again, on a screen large enough.
        window->setCentralWidget(scroll->takeWidget());  // the scroll area goes with the swap
        client->show();
        window->setFixedSize(design + chrome);
        return true;
    }
    // A scroll bar one way takes room the other way.
    const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window);
    bool across = design.width() > room.width(), down = design.height() > room.height();
    if (across && !down)
        down = design.height() + bar > room.height();
    if (down && !across)
        across = design.width() + bar > room.width();
    const QSize view(std::min(room.width(), design.width() + (down ? bar : 0)),
                     std::min(room.height(), design.height() + (across ? bar : 0)));
    if (!scroll) {
        window->takeCentralWidget();
        scroll = new QScrollArea(window);
        scroll->setObjectName(QLatin1String(ClientScrollName));
        scroll->setProperty(ClientChromeProperty, chrome);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setFocusPolicy(Qt::NoFocus);  // not a stop of its own in the tab order
        scroll->setWidget(client);
        client->resize(design);
        window->setCentralWidget(scroll);
        // A control reached by the keyboard comes into view.
        QObject::connect(qApp, &QApplication::focusChanged, scroll, [scroll](QWidget *, QWidget *now) {
            if (now && scroll->widget() && scroll->widget()->isAncestorOf(now))
                scroll->ensureWidgetVisible(now);
        });
    }
    if (view + chrome == window->size())
        return false;
    window->setFixedSize(view + chrome);
    return true;
}

void hideOnClose(QWidget *window, std::function<void()> onClose)
{
    new HideOnCloseFilter(window, std::move(onClose));
}

void addHoverFeedback(QWidget *target, const HoverStyle &hover, std::function<void()> onEnter,
                      std::function<void()> onLeave)
{
    new HoverFilter(target, hover, std::move(onEnter), std::move(onLeave));
}

}  // namespace suite

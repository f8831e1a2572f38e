#pragma once

#include "shared/ui/windowlayer.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QAbstractButton;
class QMainWindow;
class QStatusBar;

namespace suite {

// Places and sizes are given in twips, 15 to a pixel.
constexpr int TwipsPerPixel = 15;
constexpr int px(int twips) { return (twips + TwipsPerPixel / 2) / TwipsPerPixel; }
constexpr int twips(int pixels) { return pixels * TwipsPerPixel; }
QRect twipsRect(int left, int top, int width, int height);
void setTwipsGeometry(QWidget *w, int left, int top, int width, int height);
// A window's client area of the given outer size in twips, fixed.
void setFixedTwipsSize(QWidget *w, int width, int height);

// A colour written &HBBGGRR, blue in the high byte.
QColor vbColor(quint32 bgr);
quint32 toVbColor(const QColor &c);

// A font by the name the windows were designed with; the substitution table
// maps it onto an installed metric-compatible family.
QFont designFont(const QString &family, double pointSize, bool bold = false, bool italic = false);

// The hourglass for as long as it lives.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

// Pointer feedback: while the pointer is over `target` its text colour (or
// background) changes and `onEnter` runs (for example to put its caption in
// the status bar); leaving restores the colours.
struct HoverStyle {
    QColor foreground;  // invalid: unchanged
    QColor background;  // invalid: unchanged
};
void addHoverFeedback(QWidget *target, const HoverStyle &hover, std::function<void()> onEnter = {},
                      std::function<void()> onLeave = {});

// A window whose close box only hides it (the bill windows live for the whole
// run); `onClose` runs after the hide.
void hideOnClose(QWidget *window, std::function<void()> onClose = {});

// Where a window's frame stood when the user last left it. Showing it again,
// or a fresh instance of it, brings the frame back there instead of wherever
// the window manager would put it; until it has been left once, the window
// keeps the place it gives itself, or is centred in the screen's work area
// when it gives itself none. Every place is kept inside the work area, frame
// included.
class WindowPlace {
public:
    // Takes the place of `window` whenever it is hidden and gives it back
    // whenever it is shown; one place may follow one instance after another.
    void follow(QWidget *window);
    std::optional<QPoint> place() const { return *m_place; }

private:
    std::shared_ptr<std::optional<QPoint>> m_place = std::make_shared<std::optional<QPoint>>();
};

// The frame the window manager has drawn around a shown window, as read
// now; none while the window has no frame, or the manager is still putting
// one around it. (A widget's frameGeometry() may keep a frame read halfway
// through for as long as the window stays where it is.)
std::optional<QRect> drawnFrame(const QWidget *window);
// Moves a shown window, frame included, as little as it takes to lie inside
// its screen's work area (after it has grown, for one), and checks it again
// once the window manager has framed it at its new size.
void keepInsideWorkArea(QWidget *window);
// The width a window may still grow by and stay inside its screen's work
// area, frame included.
int roomToGrow(const QWidget *window);
// How much taller a window is, frame included, than its screen's work area;
// 0 when it fits.
int heightOverWorkArea(const QWidget *window);
// A main window whose client area, as designed, leaves its frame larger than
// the screen's work area shows that client area inside a scroll area as large
// as the work area allows, so that nothing is cut and every control stays in
// reach (the view follows the keyboard focus); a window that fits is left as
// designed. Called again on a screen large enough, it takes the scroll area
// away. Returns whether the window's size changed.
bool fitClientToWorkArea(QMainWindow *window);
// The window's client area as designed: its central widget, or the widget
// inside the scroll area that fitClientToWorkArea put in its place.
QWidget *clientArea(const QMainWindow *window);

// One instance of a window: loaded on first use, kept while hidden, destroyed
// by unload so that the next use starts afresh.
template <typename W>
class WindowSlot {
public:
    using Factory = std::function<W *()>;
    explicit WindowSlot(Factory factory = [] { return new W(); }) : m_factory(std::move(factory)) {}

    W *load()
    {
        if (!m_window) {
            m_window = m_factory();
            m_place.follow(m_window);
        }
        return m_window;
    }
    W *get() const { return m_window; }
    bool isLoaded() const { return !m_window.isNull(); }
    W *show()
    {
        W *w = load();
        w->show();
        w->raise();
        w->activateWindow();
        return w;
    }
    void hide()
    {
        if (m_window)
            m_window->hide();
    }
    void unload()
    {
        if (m_window) {
            W *w = m_window;
            m_window = nullptr;
            w->hide();
            w->deleteLater();
        }
    }

private:
    Factory m_factory;
    QPointer<W> m_window;
    WindowPlace m_place;  // outlives each instance
};

}  // namespace suite

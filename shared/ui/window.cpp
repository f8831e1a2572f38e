#include "shared/ui/window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>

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

class PlaceFilter : public QObject {
public:
    PlaceFilter(QWidget *w, std::shared_ptr<std::optional<QPoint>> place) : QObject(w), m_place(std::move(place))
    {
        w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *obj, QEvent *event) override
    {
        auto *w = static_cast<QWidget *>(obj);
        if (obj != parent() || !w->isWindow() || event->spontaneous())  // minimising is not leaving
            return false;
        if (event->type() == QEvent::Hide)
            *m_place = w->pos();
        else if (event->type() == QEvent::Show && *m_place)
            w->move(**m_place);  // before the window is mapped, so the window manager keeps it
        return false;
    }

private:
    std::shared_ptr<std::optional<QPoint>> m_place;
};

}  // namespace

void WindowPlace::follow(QWidget *window)
{
    if (window)
        new PlaceFilter(window, m_place);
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

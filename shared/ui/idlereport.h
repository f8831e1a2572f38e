#pragma once

// How the start-up figures of tools/bench are taken.

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <pthread.h>
#include <sys/resource.h>
#include <thread>
#include <time.h>
#include <unistd.h>

namespace suite {

// The start-up measurement, taken where a user sees the start end. With
// SUITE_IDLE_REPORT naming a file, a watching thread waits until a top-level
// window has had its first paint (so its frame has been flushed to the
// screen), the timers the windows and the application object run at that
// point (those of up to five seconds) have each timed out once, and the
// event loop has then had nothing to do for 50 ms. The CPU seconds of the
// process so far (the watcher's own left out) and its resident memory go
// into that file ("cpu_s rss_kb") and the process ends at once: nothing of
// the program's own ending runs, so no file of the program changes. With
// SUITE_IDLE_PICTURE naming a file as well, the painted window's frame as it
// stands on the screen at that point is saved there (PNG) before the end, so
// that two builds can be compared pixel for pixel. Inline,
// so that a plain Qt program can be measured the same way without the
// suite's libraries.
namespace idlereport {

inline constexpr long QuietNs = 50'000'000;
inline constexpr int LongestTimerMs = 5000;

// What the main thread tells the watcher; set in the main thread only.
struct State : QObject {
    std::atomic<bool> painted{false};
    std::atomic<bool> looping{false};
    std::atomic<bool> timersListed{false};
    std::atomic<bool> timersDone{false};
    std::atomic<bool> checkQueued{false};
    QList<QPointer<QTimer>> waiting;
    QPointer<QWidget> paintedWindow;

    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !painted.load() && object->isWidgetType()) {
            const auto *w = static_cast<QWidget *>(object);
            if (w->isWindow() && w->isVisible()) {
                paintedWindow = const_cast<QWidget *>(w);
                painted = true;
            }
        }
        return false;
    }

    // The timers running once the window is painted; each must time out once.
    void listTimers()
    {
        QList<QTimer *> timers = qApp->findChildren<QTimer *>();
        for (QWidget *w : QApplication::topLevelWidgets())
            timers += w->findChildren<QTimer *>();
        for (QTimer *t : timers) {
            if (!t->isActive() || t->interval() > LongestTimerMs)
                continue;
            waiting.append(t);
            // Connected after the program's own slots, so it runs after them.
            connect(t, &QTimer::timeout, this, [this, t] { waiting.removeAll(QPointer<QTimer>(t)); });
        }
        checkTimers();
        timersListed = true;
    }

    // A timer that went or was stopped before it timed out waits no more.
    void checkTimers()
    {
        waiting.removeIf([](const QPointer<QTimer> &t) { return !t || !t->isActive(); });
        if (waiting.isEmpty())
            timersDone = true;
        checkQueued = false;
    }

    // The painted window as the screen holds it (what was last flushed), not
    // painted again.
    void savePicture(const QByteArray &path) const
    {
        if (!paintedWindow || !paintedWindow->windowHandle())
            return;
        if (QScreen *screen = paintedWindow->windowHandle()->screen())
            screen->grabWindow(paintedWindow->winId()).save(QString::fromLocal8Bit(path), "PNG");
    }
};

inline long nanoseconds(clockid_t clock)
{
    timespec ts{};
    ::clock_gettime(clock, &ts);
    return long(ts.tv_sec) * 1'000'000'000L + ts.tv_nsec;
}

inline double seconds(const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; }

// Resident memory in KiB, read without the heap (the watcher allocates nothing).
inline long residentKiB()
{
    char text[4096];
    const int fd = ::open("/proc/self/status", O_RDONLY);
    if (fd < 0)
        return 0;
    const ssize_t n = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    text[n > 0 ? n : 0] = '\0';
    const char *line = std::strstr(text, "VmRSS:");
    return line ? std::strtol(line + 6, nullptr, 10) : 0;
}

inline void watch(State *state, clockid_t mainClock, QByteArray path)
{
    long lastCpu = -1;
    long quietSince = nanoseconds(CLOCK_MONOTONIC);
    long lastCheck = 0;
    for (;;) {
        const timespec step{0, 5'000'000};
        ::nanosleep(&step, nullptr);
        const long now = nanoseconds(CLOCK_MONOTONIC);
        const long cpu = nanoseconds(mainClock);
        if (cpu != lastCpu) {
            lastCpu = cpu;
            quietSince = now;
        }
        if (!state->painted || !state->looping || now - quietSince < QuietNs)
            continue;
        if (!state->timersDone) {
            // The main thread lists the timers once; after that it is asked
            // only now and then whether any went without timing out.
            const bool ask = !state->timersListed ? lastCheck == 0 : now - lastCheck > 10 * QuietNs;
            if (ask && !state->checkQueued.exchange(true)) {
                lastCheck = now;
                QMetaObject::invokeMethod(state, [state] {
                    if (state->timersListed)
                        state->checkTimers();
                    else
                        state->listTimers();
                }, Qt::QueuedConnection);
            }
            continue;
        }
        rusage all{};
        rusage own{};
        ::getrusage(RUSAGE_SELF, &all);
        ::getrusage(RUSAGE_THREAD, &own);
        const double cpuSeconds = seconds(all.ru_utime) + seconds(all.ru_stime) - seconds(own.ru_utime)
            - seconds(own.ru_stime);
        char line[64];
        const int length = std::snprintf(line, sizeof line, "%.6f %ld\n", cpuSeconds, residentKiB());
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            [[maybe_unused]] const ssize_t written = ::write(fd, line, size_t(length));
            ::close(fd);
        }
        const QByteArray picture = qgetenv("SUITE_IDLE_PICTURE");
        if (!picture.isEmpty())
            QMetaObject::invokeMethod(state, [state, picture] { state->savePicture(picture); },
                                      Qt::BlockingQueuedConnection);
        std::_Exit(0);
    }
}

}  // namespace idlereport

inline void reportWhenIdle()
{
    const QByteArray path = qgetenv("SUITE_IDLE_REPORT");
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    clockid_t mainClock{};
    if (path.isEmpty() || !dispatcher || !qApp || ::pthread_getcpuclockid(::pthread_self(), &mainClock) != 0)
        return;
    auto *state = new idlereport::State;
    state->setParent(qApp);
    qApp->installEventFilter(state);
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, state,
                     [state] { state->looping = true; }, Qt::SingleShotConnection);
    std::thread(idlereport::watch, state, mainClock, path).detach();
}

}  // namespace suite

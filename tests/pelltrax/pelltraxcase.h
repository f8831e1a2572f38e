#pragma once

// What a test of Pelltrax's windows starts from: a fresh program folder, the
// program's state reset, a fixed clock, a scripted responder answering every
// prompt, the window registry recorded instead of opening windows (unless
// asked otherwise), the exit routine and the launcher recorded instead of
// ending the test or starting a program. Make one in init() and drop it in
// cleanup().

#include "shared/ui/prompt.h"
#include "tests/support/registryrecorder.h"
#include "tests/support/testfolder.h"

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QStringList>
#include <memory>

class QWidget;

namespace suite::test {

class PelltraxCase {
public:
    static inline const QDateTime Clock{QDate(2026, 5, 4), QTime(10, 30)};

    explicit PelltraxCase(bool recordWindows = true);
    ~PelltraxCase();
    PelltraxCase(const PelltraxCase &) = delete;
    PelltraxCase &operator=(const PelltraxCase &) = delete;

    ProgramFolderFixture &folder() { return m_folder; }
    prompt::ScriptedResponder &responder() { return *m_responder; }
    QStringList windowRecords() const { return m_recorder ? m_recorder->records() : QStringList(); }
    const QList<int> &exits() const { return m_exits; }
    const QStringList &launched() const { return m_launched; }

    // The usage log as EndProgram writes it: one record per session number,
    // each half an hour long.
    void writeLog(const QList<int> &sessions, const QByteArray &extraLine = {});
    QByteArray log() const;

    // The pointer moving over a control, as the window's feedback sees it.
    static void pointerOver(QWidget *w);

private:
    ProgramFolderFixture m_folder;
    std::unique_ptr<prompt::ScriptedResponder> m_responder;
    std::unique_ptr<RegistryRecorder> m_recorder;
    QList<int> m_exits;
    QStringList m_launched;
};

// What a test of one work window holds: the case and the window, made by
// openWindow() and dropped, window first, by finish(). A test class derives
// from it beside QObject and calls start() and finish() from init() and
// cleanup().
template <typename W>
class WindowTest {
protected:
    std::unique_ptr<PelltraxCase> c;
    std::unique_ptr<W> w;

    void start() { c = std::make_unique<PelltraxCase>(); }
    void finish()
    {
        w.reset();
        c.reset();
    }
    W *openWindow(bool shown = true)
    {
        w = std::make_unique<W>();
        if (shown)
            w->show();
        return w.get();
    }
};

}  // namespace suite::test

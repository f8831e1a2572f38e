#pragma once

// What a test of Wendrift's windows starts from: a fresh program folder, the
// program's state reset with the cable tables filled, a fixed clock, a
// scripted responder answering every prompt, the window registry recorded
// instead of opening windows (unless asked otherwise) and the exit routine
// recorded instead of ending the test. Make one in init() and drop it in
// cleanup().

#include "shared/ui/prompt.h"
#include "tests/support/registryrecorder.h"
#include "tests/support/testfolder.h"

#include <QDateTime>
#include <QList>
#include <QStringList>
#include <memory>

namespace suite::test {

class WendriftCase {
public:
    static inline const QDateTime Clock{QDate(2026, 5, 4), QTime(10, 30)};

    explicit WendriftCase(bool recordWindows = true);
    ~WendriftCase();
    WendriftCase(const WendriftCase &) = delete;
    WendriftCase &operator=(const WendriftCase &) = delete;

    ProgramFolderFixture &folder() { return m_folder; }
    prompt::ScriptedResponder &responder() { return *m_responder; }
    QStringList windowRecords() const { return m_recorder ? m_recorder->records() : QStringList(); }
    const QList<int> &exits() const { return m_exits; }

    // The usage log "DedIru.ppl" as EndProgram writes it: one record per
    // session number, each `seconds` long.
    void writeLog(const QList<int> &sessions, int seconds = 1800);
    QByteArray log() const;

private:
    ProgramFolderFixture m_folder;
    std::unique_ptr<prompt::ScriptedResponder> m_responder;
    std::unique_ptr<RegistryRecorder> m_recorder;
    QList<int> m_exits;
};

}  // namespace suite::test

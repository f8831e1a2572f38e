#pragma once

// What a test of Wendrift's windows starts from: a program's case
// (ProgramCase: fresh folder, fixed clock, scripted responder, the window
// registry recorded unless asked otherwise, the exit routine recorded) with
// the program's state reset and the cable tables filled. Make one in init()
// and drop it in cleanup().

#include "tests/support/programcase.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>

namespace suite::test {

class WendriftCase : public ProgramCase {
public:
    static inline const QDateTime Clock{QDate(2026, 5, 4), QTime(10, 30)};

    explicit WendriftCase(bool recordWindows = true);

    // The usage log "DedIru.ppl" as EndProgram writes it: one record per
    // session number, each `seconds` long.
    void writeLog(const QList<int> &sessions, int seconds = 1800);
    QByteArray log() const;
};

}  // namespace suite::test

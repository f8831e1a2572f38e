#pragma once

// What a test of Pelltrax's windows starts from: a program's case
// (ProgramCase: fresh folder, fixed clock, scripted responder, the window
// registry recorded unless asked otherwise, the exit routine and the launcher
// recorded) with the program's state reset. Make one in init() and drop it in
// cleanup().

#include "tests/support/programcase.h"

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QList>

class QWidget;

namespace suite::test {

class PelltraxCase : public ProgramCase {
public:
    static inline const QDateTime Clock{QDate(2026, 5, 4), QTime(10, 30)};

    explicit PelltraxCase(bool recordWindows = true);

    // The usage log as EndProgram writes it: one record per session number,
    // each half an hour long.
    void writeLog(const QList<int> &sessions, const QByteArray &extraLine = {});
    QByteArray log() const;

    // The pointer moving over a control, as the window's feedback sees it.
    static void pointerOver(QWidget *w);
};

// What a test of one Pelltrax work window holds (see CaseWithWindow).
template <typename W>
using WindowTest = CaseWithWindow<PelltraxCase, W>;

}  // namespace suite::test

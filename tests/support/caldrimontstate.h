#pragma once

// What a test of Caldrimont's calculations starts from: the program state
// reset, the common tables and the default ACSR set loaded, a fixed clock and
// a fresh program folder; all put back when it goes. Make one in init() and
// drop it in cleanup(), so that no case sees another's state.

#include "tests/support/programstate.h"

#include <QDateTime>

namespace suite::test {

class CaldrimontState : public ProgramState {
public:
    struct Options {
        bool loadCommonTables = true;  // LoadCommonData and LoadDefaultACSR
        QDateTime clock = QDateTime(QDate(2024, 6, 15), QTime(10, 30, 0));  // invalid: the real clock
    };
    CaldrimontState();
    explicit CaldrimontState(const Options &options);

    // How the program's state starts and ends for a test, for the windows'
    // case too.
    static ProgramState::Setup setup(const Options &options);
};

}  // namespace suite::test

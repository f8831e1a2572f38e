#pragma once

// What a test of a program starts from, whichever the program: a fresh
// program folder, the program's state put to its start, and the clock the
// test sets; all put back when it goes. Each program's starting state
// (CaldrimontState, and the cases built on ProgramCase) says only how its
// state starts and ends. Make one in init() and drop it in cleanup(), so that
// no case sees another's state.

#include "tests/support/testfolder.h"

#include <QDateTime>
#include <functional>

namespace suite::test {

class ProgramState {
public:
    struct Setup {
        QDateTime clock;             // invalid: the real clock
        std::function<void()> start;  // the program's state at its start; empty: nothing
        std::function<void()> end;    // put back when the case goes; empty: nothing
    };
    explicit ProgramState(Setup setup);
    virtual ~ProgramState();
    ProgramState(const ProgramState &) = delete;
    ProgramState &operator=(const ProgramState &) = delete;

    ProgramFolderFixture &folder() { return m_folder; }
    const ProgramFolderFixture &folder() const { return m_folder; }

private:
    ProgramFolderFixture m_folder;
    std::function<void()> m_end;
};

}  // namespace suite::test

#pragma once

// What a test of Caldrimont's windows starts from: the calculation tests'
// starting state (CaldrimontState) with the rest of a program's case
// (ProgramCase: a scripted responder, the window registry recorded instead of
// opening windows, the exit routine recorded instead of ending the test).
// Make one in init() and drop it in cleanup(), so that no case sees another's
// state.

#include "tests/support/caldrimontstate.h"
#include "tests/support/programcase.h"

namespace suite::test {

class CaldrimontCase : public ProgramCase {
public:
    struct Options {
        CaldrimontState::Options state;
        bool recordWindows = true;  // the registry records instead of opening
    };
    CaldrimontCase();
    explicit CaldrimontCase(const Options &options);
};

}  // namespace suite::test

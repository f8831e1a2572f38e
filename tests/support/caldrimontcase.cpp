/*
 * Passes CaldrimontState's setup to the shared case, then has the Caldrimont windows recorded if
 * the options ask for it.
 */
#include "tests/support/caldrimontcase.h"

#include "caldrimont/registry/program.h"

namespace suite::test {

CaldrimontCase::CaldrimontCase() : CaldrimontCase(Options{}) {}

CaldrimontCase::CaldrimontCase(const Options &options) : ProgramCase(Setup{CaldrimontState::setup(options.state)})
{
    if (options.recordWindows)
        recordWindows(caldrimont::windows());
}

}  // namespace suite::test

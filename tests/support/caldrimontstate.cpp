/*
 * Turns the options into the clock, starting step and ending step that ProgramState is built from.
 */
#include "tests/support/caldrimontstate.h"

#include "caldrimont/conductors/conductordata.h"
#include "caldrimont/state/linestate.h"

namespace suite::test {

CaldrimontState::CaldrimontState() : CaldrimontState(Options{}) {}

CaldrimontState::CaldrimontState(const Options &options) : ProgramState(setup(options)) {}

ProgramState::Setup CaldrimontState::setup(const Options &options)
{
    // The flag is copied into the step, which therefore does not need options to live on.
    return {options.clock,
            [loadCommonTables = options.loadCommonTables] {
                // Must precede the loads, which fill the state it resets.
                caldrimont::resetModuleState();
                if (loadCommonTables) {
                    caldrimont::LoadCommonData();
                    caldrimont::LoadDefaultACSR();
                }
            },
            [] { caldrimont::resetModuleState(); }};
}

}  // namespace suite::test

#include "tests/support/caldrimontstate.h"

#include "caldrimont/conductors/conductordata.h"
#include "caldrimont/state/linestate.h"
#include "shared/core/dates.h"

namespace suite::test {

CaldrimontState::CaldrimontState() : CaldrimontState(Options{}) {}

CaldrimontState::CaldrimontState(const Options &options)
{
    caldrimont::resetModuleState();
    if (options.loadCommonTables) {
        caldrimont::LoadCommonData();
        caldrimont::LoadDefaultACSR();
    }
    clock::setFixed(options.clock);
}

CaldrimontState::~CaldrimontState()
{
    clock::setFixed(QDateTime());
    caldrimont::resetModuleState();
}

}  // namespace suite::test

#pragma once

// The end of a window test on the bill database.

#include "caldrimont/bills/billdb.h"
#include "shared/core/errors.h"

namespace suite::test {

// The bill connection closed at the end of a test, whatever state the test
// left it in.
inline void closeBillDatabase()
{
    if (!caldrimont::billConnectionCreated())
        return;
    try {
        caldrimont::CloseBillConnection();
    } catch (const suite::RuntimeError &) {
    }
}

}  // namespace suite::test

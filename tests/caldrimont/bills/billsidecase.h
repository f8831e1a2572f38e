#pragma once

// What a test of the bill side's windows starts from: the Caldrimont test
// case with the real window registry and the real clock, the program's
// settings emptied and the bill side's models at their design. Make one in
// init() and drop it in cleanup().

#include "tests/caldrimont/bills/billsidestate.h"
#include "tests/support/caldrimontcase.h"

#include <QSettings>
#include <memory>

namespace suite::test {

inline std::unique_ptr<CaldrimontCase> billSideWindowCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Brindacore"));
    QCoreApplication::setApplicationName(QStringLiteral("Caldrimont"));
    QSettings().clear();
    CaldrimontCase::Options options;
    options.state = {false, QDateTime()};
    options.recordWindows = false;
    auto c = std::make_unique<CaldrimontCase>(options);
    BillSideState::restart();
    return c;
}

}  // namespace suite::test

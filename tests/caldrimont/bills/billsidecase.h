#pragma once

// What a test of the bill side's windows starts from: the Caldrimont test
// case with the real clock, the program's settings emptied and the bill
// side's models at their design; the window registry real, or recorded when
// `recordWindows` (a window then asks for others without opening them). Make
// one in init() and drop it in cleanup().

#include "tests/support/testfolder.h"
#include "tests/caldrimont/bills/billsidestate.h"
#include "tests/support/caldrimontcase.h"

#include <QAbstractButton>
#include <QImage>
#include <QLineEdit>
#include <QSettings>
#include <memory>

namespace suite::test {

inline std::unique_ptr<CaldrimontCase> billSideWindowCase(bool recordWindows = false)
{
    QCoreApplication::setOrganizationName(QStringLiteral("Brindacore"));
    QCoreApplication::setApplicationName(QStringLiteral("Caldrimont"));
    QSettings().clear();
    CaldrimontCase::Options options;
    options.state = {false, QDateTime()};
    options.recordWindows = recordWindows;
    auto c = std::make_unique<CaldrimontCase>(options);
    writeInstallation(c->folder());
    BillSideState::restart();
    return c;
}

// The object name of the first visible button or box of `window` that a
// screen reader could not name; empty when every one has a name.
inline QString unnamedControl(const QWidget *window)
{
    for (const QAbstractButton *b : window->findChildren<QAbstractButton *>())
        if (b->isVisibleTo(window) && b->text().isEmpty() && b->accessibleName().isEmpty())
            return b->objectName();
    for (const QLineEdit *e : window->findChildren<QLineEdit *>())
        if (e->accessibleName().isEmpty())
            return e->objectName().isEmpty() ? QStringLiteral("a box") : e->objectName();
    return QString();
}

}  // namespace suite::test

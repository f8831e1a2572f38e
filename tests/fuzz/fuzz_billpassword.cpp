// The stored removal password: any bytes as the stored value are told apart
// as a digest or not and checked against a typed text in a bounded time
// (the round count of a stored digest is never taken from the value); the
// digest of any text matches that text again, and only that text.

#include "tests/fuzz/fuzzsupport.h"

#include "caldrimont/bills/tariffsettings.h"

#include <QCoreApplication>
#include <QElapsedTimer>

using namespace caldrimont;

SUITE_FUZZ_ENTRY
{
    static const bool named = [] {
        QCoreApplication::setOrganizationName(QStringLiteral("Kavro Fuzz"));
        QCoreApplication::setApplicationName(QStringLiteral("billpassword"));
        return true;
    }();
    (void)named;
    const QString value = QString::fromUtf8(suite::fuzz::input(data, size));
    QElapsedTimer clock;
    clock.start();
    const bool digest = isBillPasswordDigest(value);
    const bool matches = matchesBillPassword(value, value);
    // A stored value that is no digest is compared as it stands.
    if (!digest && !value.startsWith(QLatin1String("pbkdf2-sha256:")))
        FUZZ_CHECK(matches);
    // One digest of the program's own round count at most.
    FUZZ_CHECK(clock.elapsed() < 5000);

    const QString stored = billPasswordDigest(value);
    FUZZ_CHECK(isBillPasswordDigest(stored));
    FUZZ_CHECK(matchesBillPassword(stored, value));
    FUZZ_CHECK(!matchesBillPassword(stored, value + QLatin1Char('x')));
    return 0;
}

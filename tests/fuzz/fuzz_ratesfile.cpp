// The rates file "RateCons.txt" of Wendrift's cable cost estimate, from any
// bytes: whatever it holds, the rates taken lie within the rates dialog's
// bounds (a damaged file leaves the defaults in place of what it lacks), the
// dialog accepts them as it shows them, and they are written and read back
// the same.

#include "tests/fuzz/fuzzsupport.h"

#include "wendrift/costing/costrates.h"

SUITE_FUZZ_ENTRY
{
    const wendrift::RatesRead first = wendrift::readRatesBytes(suite::fuzz::input(data, size));
    FUZZ_CHECK(first.valuesRead >= 0 && first.valuesRead <= 5);
    const wendrift::RatesCheck shown = wendrift::checkRates(wendrift::ratesTexts(first.rates));
    FUZZ_CHECK(shown.ok);
    const wendrift::RatesRead second = wendrift::readRatesBytes(wendrift::ratesFileBytes(first.rates));
    FUZZ_CHECK(!second.damaged());
    const std::array<double, 5> a = first.rates.values(), b = second.rates.values();
    for (int k = 0; k < 5; ++k)
        FUZZ_CHECK(suite::fuzz::sameNumber(a[k], b[k]));
    return 0;
}

// Tariff files: any bytes read as a rate file; a complete file written again
// from its boxes, as the tariff window's Update does, reads back the same.

#include "tests/fuzz/fuzzsupport.h"

#include "caldrimont/bills/tariffsfile.h"
#include "shared/core/textfile.h"

using namespace caldrimont;

SUITE_FUZZ_ENTRY
{
    TariffRateArray rates{};
    RateBoxTexts boxes;
    const RateFileOutcome outcome = readRateItems(suite::fuzz::input(data, size), rates, boxes);
    if (!outcome.complete())
        return 0;
    // Update writes the date box as it stands: only a date that needs no
    // quotes comes back as it was.
    if (suite::textItem(boxes[RateFileDateItem]) != boxes[RateFileDateItem])
        return 0;
    // The numbers a complete file shows are numbers Update stores.
    FUZZ_CHECK(firstUnstorableRate(boxes) == -1);
    TariffRateArray ratesBack{};
    RateBoxTexts boxesBack;
    FUZZ_CHECK(readRateItems(rateFileBytes(boxes), ratesBack, boxesBack).complete());
    for (int i = 0; i < RateFileItems; ++i)
        FUZZ_CHECK(i == RateFileDateItem ? boxesBack[size_t(i)] == boxes[size_t(i)]
                                         : suite::fuzz::sameNumber(boxesBack[size_t(i)].toDouble(), boxes[size_t(i)].toDouble()));
    return 0;
}

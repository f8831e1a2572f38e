// Area-index data sets: any bytes read as (cost, area) pairs; the pairs of a
// data set written again as the window writes it read back the same.

#include "tests/fuzz/fuzzsupport.h"

#include "caldrimont/analyses/areaindex.h"
#include "shared/core/errors.h"
#include "shared/core/numtext.h"

using namespace caldrimont;

SUITE_FUZZ_ENTRY
{
    std::vector<std::pair<double, double>> pairs;
    try {
        pairs = readAreaCostDataSet(suite::fuzz::input(data, size));
    } catch (const suite::RuntimeError &) {
        return 0;
    }
    if (pairs.size() > size_t(AreaCostRows))
        return 0;  // a file of 16 pairs reads, but the window keeps 15 rows
    AreaCostTexts costs, areas;
    for (size_t i = 0; i < pairs.size(); ++i) {
        costs[i] = suite::plainNumber(pairs[i].first);
        areas[i] = suite::plainNumber(pairs[i].second);
    }
    const auto back = readAreaCostDataSet(areaCostDataSetBytes(costs, areas));
    FUZZ_CHECK(back.size() == pairs.size());
    for (size_t i = 0; i < pairs.size(); ++i) {
        FUZZ_CHECK(suite::fuzz::sameNumber(back[i].first, pairs[i].first));
        FUZZ_CHECK(suite::fuzz::sameNumber(back[i].second, pairs[i].second));
    }
    return 0;
}

/*
 * Works out the conductor area index k from rows of areas and costs, from an older index and
 * inflation, or from the aluminium price, and moves the money base into another currency and back.
 * The index functions only turn texts or numbers into a result and leave reporting to the caller.
 * The currency functions share CommonTables: applyCurrencyConversion checks the ratio, converts a
 * copy, saves the backups and then overwrites, and restoreRupees puts those backups back.
 */
#include "caldrimont/analyses/areaindex.h"

#include "caldrimont/state/linestate.h"
#include "shared/core/errors.h"
#include "shared/core/numtext.h"
#include "shared/core/textfile.h"

#include <cmath>
#include <limits>

namespace caldrimont {

const std::array<QString, AreaCostRows> &areaCostRowNames()
{
    // The three tables are matched by index, so a row moved in one must move in the others: row 0
    // is Rabbit, area 30, cost 19800.
    static const std::array<QString, AreaCostRows> names{
        QStringLiteral("Rabbit"), QStringLiteral("Mink"),      QStringLiteral("Racoon"),
        QStringLiteral("Dog"),    QStringLiteral("Wolf"),      QStringLiteral("Panther"),
        QStringLiteral("Weasel"), QStringLiteral("Lady Bird"), QStringLiteral("Ant"),
        QStringLiteral("Fly"),    QStringLiteral("Grasshopper"), QStringLiteral("Wasp"),
        QStringLiteral("Caterpillar"), QStringLiteral("Chafer"), QStringLiteral("Scorpion")};
    return names;
}

const std::array<double, AreaCostRows> &areaCosts2004Areas()
{
    static const std::array<double, AreaCostRows> a{30, 40, 48, 65, 95, 133, 20, 25, 30, 40, 50, 65, 110, 130, 325};
    return a;
}

const std::array<double, AreaCostRows> &areaCosts2004Costs()
{
    static const std::array<double, AreaCostRows> c{19800, 26900, 28600, 39000, 69900, 93600, 14100, 16100,
                                                    19900, 23900, 31600, 39800, 70200, 80500, 201100};
    return c;
}

AreaIndexFromCosts areaIndexFromCosts(const AreaCostTexts &areaTexts, const AreaCostTexts &costTexts)
{
    std::array<double, AreaCostRows> area{}, cost{};
    // Every area is read before any cost, so a negative area is reported first.
    for (int i = 0; i < AreaCostRows; ++i) {
        // A text that does not read as a number counts as 0, which drops its row in the summing
        // loop instead of being reported.
        area[i] = suite::numericValue(areaTexts[i]).value_or(0.0);
        if (area[i] < 0)
            return {AreaIndexFromCosts::NegativeArea, i, 0};
    }
    for (int i = 0; i < AreaCostRows; ++i) {
        cost[i] = suite::numericValue(costTexts[i]).value_or(0.0);
        if (cost[i] < 0)
            return {AreaIndexFromCosts::NegativeCost, i, 0};
    }
    double sumArea = 0, sumCost = 0;
    for (int i = 0; i < AreaCostRows; ++i) {
        if (area[i] == 0 || cost[i] == 0)
            continue;  // a row without both takes no part
        sumArea += area[i];
        sumCost += cost[i];
    }
    if (sumArea == 0)
        return {};
    // The 2004 tables sum to 775000 over 1206, so 3.159 * 642.62 = 2030.04 and k is 2030, the
    // index that the currency functions convert.
    const double k = std::nearbyint(3.159 * (sumCost / sumArea));
    if (!std::isfinite(k) || k > std::numeric_limits<qint16>::max())
        return {};
    return {AreaIndexFromCosts::Found, -1, qint16(k)};
}

std::optional<qint16> inflatedAreaIndex(double a, double p)
{
    // For a = 2030 and p = 10 this gives 2030 * 1.1 = 2233.
    const double k = std::nearbyint(a * (p / 100.0 + 1.0));
    if (!std::isfinite(k) || k > std::numeric_limits<qint16>::max() || k < std::numeric_limits<qint16>::min())
        return std::nullopt;
    return qint16(k);
}

QString aluminiumPriceAreaIndex(const QString &priceText)
{
    const double price = suite::numericValue(priceText).value_or(0.0);
    // The factors multiply to about 14.74, so a price of 100 gives 1473.8 before the mask is
    // applied.
    const double k = 3 * 2.71 * price * 1.6 * 1.03 * 1.1;
    if (!std::isfinite(k))
        return QString();
    return suite::formatMask(k, QStringLiteral("#####0"));
}

QByteArray areaCostDataSetBytes(const AreaCostTexts &costs, const AreaCostTexts &areas)
{
    suite::TextFileWriter out;
    for (int i = 0; i < AreaCostRows; ++i) {
        suite::PrintLine line;
        // Cost goes before area, the order readAreaCostDataSet takes them in. The parameters share
        // one type and stand the other way round in areaIndexFromCosts, so the compiler will not
        // notice a swap.
        line.zone(costs[i]).zone(areas[i]);
        out.line(line);
    }
    return out.bytes();
}

std::vector<std::pair<double, double>> readAreaCostDataSet(const QByteArray &bytes)
{
    suite::ItemReader in(bytes);
    std::vector<std::pair<double, double>> pairs;
    while (!in.atEnd()) {
        // Tested before reading, so a further item after 16 pairs raises this error even when its
        // pair is incomplete. Sixteen is one more than AreaCostRows, so a caller filling rows must
        // check the count.
        if (pairs.size() >= 16)
            suite::raise(suite::err::SubscriptOutOfRange);
        const double cost = in.readNumber();
        const double area = in.readNumber();
        pairs.emplace_back(cost, area);
    }
    return pairs;
}

QString convertedIndexCaption(double ratio)
{
    return QStringLiteral("k=") + suite::formatMask(2030 * ratio, QStringLiteral("####0.00"))
           + QStringLiteral(" (Your Country)");
}

namespace {
double oneDecimal(double value)
{
    // Rounds by formatting and reading back, so the stored number is the one its text shows: 40.97
    // becomes 41.0.
    return suite::numericValue(suite::formatMask(value, QStringLiteral("#####0.0"))).value_or(0.0);
}
}  // namespace

bool usableConversionRatio(double ratio, const MoneyBase &base)
{
    if (!std::isfinite(ratio) || !(ratio > 0) || !std::isfinite(2030 * ratio))
        return false;
    for (int i = 0; i <= 5; ++i)
        if (!std::isfinite(ratio * base.VoltageClassCost[i]))
            return false;
    // A small ratio can pass the finite tests and still round to nothing: 2030 * 0.00002 = 0.04
    // becomes 0.0 and is refused.
    return oneDecimal(2030 * ratio) > 0;
}

MoneyBase convertedMoneyBase(const MoneyBase &base, double ratio)
{
    MoneyBase converted = base;
    for (int i = 0; i <= 5; ++i)
        converted.VoltageClassCost[i] = oneDecimal(ratio * base.VoltageClassCost[i]);
    converted.AreaIndexBase = oneDecimal(2030 * ratio);
    return converted;
}

namespace {
MoneyBase programMoneyBase() { return {CommonTables.AreaIndexBase, CommonTables.VoltageClassCost}; }
}  // namespace

bool applyCurrencyConversion(double ratio, const QString &currencyName)
{
    const MoneyBase base = programMoneyBase();
    // Refusing a second conversion protects the backups, which would otherwise be overwritten with
    // converted values and lose the rupee figures.
    if (CommonTables.CurrencyConversionInForce || !usableConversionRatio(ratio, base))
        return false;
    const MoneyBase converted = convertedMoneyBase(base, ratio);
    for (int i = 0; i <= 5; ++i)
        CommonTables.VoltageClassCostBackup[i] = CommonTables.VoltageClassCost[i];
    CommonTables.AreaIndexBaseBackup = CommonTables.AreaIndexBase;
    CommonTables.VoltageClassCost = converted.VoltageClassCost;
    CommonTables.AreaIndexBase = converted.AreaIndexBase;
    CommonTables.CurrencyName = currencyName;
    CommonTables.CurrencyConversionInForce = true;
    return true;
}

bool restoreRupees()
{
    const bool restored = CommonTables.CurrencyConversionInForce;
    if (restored) {
        // Copying the backups avoids the rounding that dividing by the ratio would bring in: 2030
        // at 1/49.55 is stored as 41.0, which divides back to 2031.55.
        for (int i = 0; i <= 5; ++i)
            CommonTables.VoltageClassCost[i] = CommonTables.VoltageClassCostBackup[i];
        CommonTables.AreaIndexBase = CommonTables.AreaIndexBaseBackup;
    }
    CommonTables.CurrencyName = QStringLiteral("Rupees");
    CommonTables.CurrencyConversionInForce = false;
    return restored;
}

QString scaledMoneyText(const QString &text, double ratio)
{
    const auto v = suite::numericValue(text);
    if (!v || !std::isfinite(ratio * *v))
        return text;
    return suite::formatMask(ratio * *v, QStringLiteral("##0.00"));
}

}  // namespace caldrimont

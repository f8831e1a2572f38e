#pragma once

// Finding the conductor area index k (from conductor areas and costs, by
// inflation, from the price of aluminium), the area-index data set file, and
// the conversion of the program's money to another currency and back.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace caldrimont {

inline constexpr int AreaCostRows = 15;
using AreaCostTexts = std::array<QString, AreaCostRows>;

// The conductor names of the 15 rows and their 2004 (India) areas and costs.
const std::array<QString, AreaCostRows> &areaCostRowNames();
const std::array<double, AreaCostRows> &areaCosts2004Areas();
const std::array<double, AreaCostRows> &areaCosts2004Costs();

// k from the rows' areas and costs ("Calculate k").
struct AreaIndexFromCosts {
    enum Kind { Found, NegativeArea, NegativeCost, NoResult } kind = NoResult;
    int row = -1;   // 0-based row of a negative value
    qint16 k = 0;   // Found
};
AreaIndexFromCosts areaIndexFromCosts(const AreaCostTexts &areas, const AreaCostTexts &costs);

// k raised by a total inflation percentage ("Find k"); the caller checks
// a > 0 and p >= 1. Nothing when k does not fit 16 bits.
std::optional<qint16> inflatedAreaIndex(double a, double p);

// k from the price of one kg of aluminium (method 3), as shown ("#####0");
// empty when the price is so large that k is beyond a double.
QString aluminiumPriceAreaIndex(const QString &priceText);

// The data set file: per row the cost text, blanks to the next print zone,
// the area text; 15 lines with CR LF.
QByteArray areaCostDataSetBytes(const AreaCostTexts &costs, const AreaCostTexts &areas);
// Reads (cost, area) pairs item by item; error 62 when the file ends inside a
// pair, 9 for a 17th pair, 13 for an item that is not a number
// (suite::RuntimeError).
std::vector<std::pair<double, double>> readAreaCostDataSet(const QByteArray &bytes);

// The money base of the program: the base area index and the line cost per
// km of each voltage class, in CurrencyName.
struct MoneyBase {
    double AreaIndexBase = 0;
    std::array<double, 7> VoltageClassCost{};
};

// "k=40.97 (Your Country)" for a ratio of 1/49.55.
QString convertedIndexCaption(double ratio);
// Whether a ratio gives a usable money base: every converted value finite
// and the converted area index above 0 at one decimal. A ratio from extreme
// box values (1E+300 rupees) would otherwise put an infinite or zero index
// into every later calculation.
bool usableConversionRatio(double ratio, const MoneyBase &base);
// The base converted by ratio (other currency per rupee), each value at one
// decimal; the new area index comes from the 2004 index 2030, not from the
// base's. Slot 6 of the costs stays as it is.
MoneyBase convertedMoneyBase(const MoneyBase &base, double ratio);

// Currency conversion of the program's money base (CommonTables: AreaIndexBase,
// VoltageClassCost, their backups and CurrencyConversionInForce).
// Converts the money base by ratio and sets CurrencyName. Returns false,
// changing nothing, while a conversion is in force or when the ratio is not
// usable.
bool applyCurrencyConversion(double ratio, const QString &currencyName);
// Back to rupees: restores the money base when a conversion is in force, and
// sets CurrencyName "Rupees". Returns whether anything was restored.
bool restoreRupees();
// A money box of the inputs window scaled by ratio ("##0.00"); a text that is
// not a number, or whose scaled value is beyond a double, is left as it is.
QString scaledMoneyText(const QString &text, double ratio);

}  // namespace caldrimont

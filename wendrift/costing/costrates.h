#pragma once

// The rates of the cable cost estimate (the specific gravities and prices per
// kg of aluminium and copper, and the monthly inflation of cable costs), their
// file "RateCons.txt" (five numbers, read item by item) and the checks of the
// dialog that changes them.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>

namespace wendrift {

inline constexpr const char *RatesFileName = "RateCons.txt";

struct CostRates {
    std::array<double, 2> density{};  // (0) aluminium, (1) copper
    std::array<double, 2> priceKg{};  // Rupees per kg
    double inflationPerMonth = 0;     // percent of the base cost
    std::array<double, 5> values() const { return {density[0], density[1], priceKg[0], priceKg[1], inflationPerMonth}; }
    static CostRates fromValues(const std::array<double, 5> &v);
};
CostRates defaultRates();

// The message shown when the file is missing, and the file then written.
QStringList missingRatesMessage();
// The five numbers one to a line, as the reader reads them back.
QByteArray ratesFileBytes(const CostRates &rates);

// A rates file read: a damaged one is told, and the defaults stand in for
// every value from the first that could not be read or lies outside the
// dialog's bounds.
struct RatesRead {
    CostRates rates;
    int valuesRead = 0;
    bool damaged() const { return valuesRead < 5; }
};
RatesRead readRatesBytes(const QByteArray &bytes);
QString damagedRatesMessage(int valuesRead);

// The dialog's five box texts judged in box order by their leading numbers.
struct RatesCheck {
    bool ok = false;
    QString message;  // the first failure
    CostRates rates;  // the numbers taken
};
RatesCheck checkRates(const QStringList &texts);

// A number as the dialog's boxes show it.
QStringList ratesTexts(const CostRates &rates);

}  // namespace wendrift

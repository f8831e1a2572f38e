/*
 * Moves the five cost rates between three forms: the CostRates struct, the lines of the rates file
 * and the texts of the dialog's boxes. The file reader and the dialog check judge a number by the
 * same table of bounds, but fail differently: the reader fills in defaults and reports how many
 * values it took, while the check stops with a message and hands back no rates. The order
 * aluminium density, copper density, aluminium price, copper price, inflation ties the arrays,
 * bounds, texts and lines together by index.
 */
#include "wendrift/costing/costrates.h"

#include "shared/core/errors.h"
#include "shared/core/numtext.h"
#include "shared/core/textfile.h"

namespace wendrift {

namespace {

// The dialog's bounds of each value, inclusive, which the file's values
// keep too.
struct Bound {
    double low, high;
    const char *message;
    // A NaN fails both comparisons, so it is refused like a number out of range.
    bool holds(double v) const { return v >= low && v <= high; }
};
// Row k judges value k of CostRates::values(), so a row moved here would test a price against a
// density's limits.
const Bound Bounds[] = {
    {2, 3, "Check density of Aluminum. Must be between 2 & 3."},
    {8, 10, "Check density of Copper. Must be between 8 & 10."},
    {60, 400, "Check cost of Aluminum/kg. Must be between 60 & 400."},
    {100, 800, "Check cost of Copper/kg. Must be between 100 & 800."},
    {0, 1, "Check inflation/month rate for Cables. Must be between 0 & 1."},
};

}  // namespace

// The inverse of values(): both must keep one order, or saved rates would come back under the
// wrong names.
CostRates CostRates::fromValues(const std::array<double, 5> &v)
{
    CostRates r;
    r.density = {v[0], v[1]};
    r.priceKg = {v[2], v[3]};
    r.inflationPerMonth = v[4];
    return r;
}

// The numbers must stay within Bounds, as the reader refuses others. missingRatesMessage() repeats
// them as text and has to change with them.
CostRates defaultRates()
{
    return CostRates::fromValues({2.703, 8.93, 120, 200, 0.11});
}

QStringList missingRatesMessage()
{
    return {QStringLiteral("File named 'RatesCons.txt' not found, it is being created afresh"),
            QStringLiteral("for your reference the following initial values are being taken."),
            QStringLiteral("You can change these  values from the 'Options' menu item in"),
            QStringLiteral("'Cable Costing Section'."),
            QString(),
            QStringLiteral("Density of Aluminium       2.703"),
            QStringLiteral("Density of Copper           8.93"),
            QStringLiteral("Cost of Al/kg in Rs.        120.00"),
            QStringLiteral("Cost of Cu/kg in Rs.       200.00"),
            QStringLiteral("Rate of cable inflation     0.11% per month")};
}

QByteArray ratesFileBytes(const CostRates &rates)
{
    suite::TextFileWriter file;
    for (double v : rates.values())
        file.line(suite::fileNumber(v));
    return file.bytes();
}

RatesRead readRatesBytes(const QByteArray &bytes)
{
    RatesRead out;
    std::array<double, 5> values = defaultRates().values();
    try {
        suite::ItemReader reader(bytes);
        for (int k = 0; k < 5; ++k) {
            values[k] = reader.readNumber();
            // A value the dialog would refuse is damage like text where a
            // number belongs.
            if (!Bounds[k].holds(values[k]))
                throw suite::RuntimeError(suite::err::TypeMismatch);
            // Counted after the bounds check, so valuesRead is also the index of the first value
            // that failed.
            ++out.valuesRead;
        }
    } catch (const suite::RuntimeError &) {
        // The defaults stand for what could not be read.
        const std::array<double, 5> defaults = defaultRates().values();
        // With a third number of 50, valuesRead is 2: both densities are kept, and the 50 already
        // stored is replaced by 120, as are the values after it by their defaults.
        for (int k = out.valuesRead; k < 5; ++k)
            values[k] = defaults[k];
    }
    out.rates = CostRates::fromValues(values);
    return out;
}

QString damagedRatesMessage(int valuesRead)
{
    return QStringLiteral("The file 'RateCons.txt' is damaged: only %1 of its 5 values could be read.").arg(valuesRead) +
           QStringLiteral("\r\nThe initial values are taken for the others; you can change them from the 'Options' "
                          "menu item.");
}

RatesCheck checkRates(const QStringList &texts)
{
    RatesCheck out;
    std::array<double, 5> values{};
    for (int k = 0; k < 5; ++k) {
        // value() gives an empty text for an index past the end, so a list shorter than five does
        // not read out of range.
        values[k] = suite::leadingNumber(texts.value(k));
        if (!Bounds[k].holds(values[k])) {
            out.message = QString::fromLatin1(Bounds[k].message);
            return out;
        }
    }
    out.rates = CostRates::fromValues(values);
    out.ok = true;
    return out;
}

QStringList ratesTexts(const CostRates &rates)
{
    QStringList out;
    for (double v : rates.values())
        out << suite::plainNumber(v);
    return out;
}

}  // namespace wendrift

#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace suite {

// Shortest text of a number as messages and unmasked boxes show it:
// at most 15 significant digits, "0.85", "305", "-5", "1.773E-05".
QString plainNumber(double value);

// A number as a file receives it item by item: a blank or "-" in front, one
// blank after and no zero before the point: " 500 ", " .85 ", "-.5 ".
QString fileNumber(double value);

// The same text without the trailing blank (" .85", "-.5"), for the places
// where a file item is followed directly by another.
QString fileNumberBare(double value);

// A number through a display mask: "#" an optional digit, "0" a digit always
// shown, "." the point (always printed). Rounded half away from zero at the
// mask's last place, on the value taken to 15 significant digits.
QString formatMask(double value, const QString &mask);

// Whole-number conversions. Rounding is half to even; a value outside the
// type's range is error 6.
std::int16_t toInt16(double value);
std::int32_t toInt32(double value);
std::int64_t toInt64(double value);
// The whole part (toward zero), range-checked the same way.
std::int16_t truncInt16(double value);
std::int32_t truncInt32(double value);
// Largest whole number not above the value, range-checked.
std::int32_t floorInt32(double value);
// 16- and 32-bit sums and products that report an overflow as error 6.
std::int16_t addInt16(std::int32_t a, std::int32_t b);
std::int32_t addInt32(std::int64_t a, std::int64_t b);
std::int32_t mulInt32(std::int64_t a, std::int64_t b);
// Half-to-even rounding of a double to a whole double (bill amounts).
double roundHalfEven(double value);

// A box text is numeric when it holds blanks, an optional sign, digits with at
// most one point and an optional exponent; an empty text is not numeric.
bool isNumericText(const QString &text);
// The value of a numeric box text, nothing otherwise.
std::optional<double> numericValue(const QString &text);
// Takes a box into `stored` only when its text is numeric; returns whether it did.
bool takeNumeric(const QString &text, double &stored);

// The leading number of a text, ignoring blanks inside it: "120m" is 120,
// "abc" is 0, " 1 2" is 12.
double leadingNumber(const QString &text);
// The value of a numeric text, else its leading number. The leading number is
// worked out only for a text that does not read: it may raise an overflow of
// its own, which must not stop a text that does.
double numericOrLeading(const QString &text);

}  // namespace suite

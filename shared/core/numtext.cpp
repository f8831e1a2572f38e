#include "shared/core/numtext.h"

#include "shared/core/errors.h"

#include <QRegularExpression>
#include <charconv>
#include <cmath>
#include <limits>

namespace suite {

namespace {

// printf's "%.<precision>g" or "%.<precision>e" of a finite value, always with
// the point: the C library's own printf follows the user's locale once the
// application has set it up, and a decimal comma would split file items.
QByteArray cFormat(double value, std::chars_format format, int precision)
{
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, format, precision);
    return QByteArray(buf, int(r.ptr - buf));
}

// A finite value to 15 significant digits, "%.15g" or "%.14e". Next to the
// largest double, rounding to 15 digits goes past it and the text would read
// back as an overflow: the digits are cut there instead.
QByteArray fifteenDigits(double value, std::chars_format format)
{
    const bool general = format == std::chars_format::general;
    const QByteArray text = cFormat(value, format, general ? 15 : 14);
    double back = 0.0;
    if (std::fabs(value) < 1.0
        || std::from_chars(text.constData(), text.constData() + text.size(), back).ec != std::errc::result_out_of_range)
        return text;
    const QByteArray exact = cFormat(value, std::chars_format::scientific, 16);
    const int e = exact.indexOf('e');
    QByteArray digits = exact.left(e - 2);  // 15 significant digits, cut
    while (general && digits.endsWith('0'))
        digits.chop(1);
    if (digits.endsWith('.'))
        digits.chop(1);
    return digits + exact.mid(e);
}

}  // namespace

QString plainNumber(double value)
{
    checkedFinite(value);
    if (value == 0.0)
        return QStringLiteral("0");
    return QString::fromLatin1(fifteenDigits(value, std::chars_format::general).toUpper());
}

QString fileNumberBare(double value)
{
    QString text = plainNumber(value);
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QLatin1String("-0.")))
        text.remove(1, 1);
    if (!text.startsWith(QLatin1Char('-')))
        text.prepend(QLatin1Char(' '));
    return text;
}

QString fileNumber(double value)
{
    return fileNumberBare(value) + QLatin1Char(' ');
}

namespace {

// Decimal digits of |value| to 15 significant digits: digits and the power of
// ten of the first digit.
struct Decimal {
    QByteArray digits;  // no leading zeros unless the value is zero
    int pointPos = 0;   // digits before the decimal point (may be <= 0)
};

Decimal decimalOf(double value)
{
    Decimal d;
    if (value == 0.0) {
        d.digits = "0";
        d.pointPos = 1;
        return d;
    }
    // d.dddddddddddddde[+-]xx
    const QByteArray s = fifteenDigits(std::fabs(value), std::chars_format::scientific);
    const int e = s.indexOf('e');
    d.digits = s.left(1) + s.mid(2, e - 2);
    d.pointPos = s.mid(e + 1).toInt() + 1;
    return d;
}

// Rounds the decimal to `places` digits after the point, half away from zero.
// Returns integer and fraction digit strings.
void roundDecimal(const Decimal &d, int places, QByteArray &intPart, QByteArray &fracPart)
{
    // Lay the digits out over positions: integer digits then `places` decimals.
    QByteArray all;
    int intCount = std::max(d.pointPos, 0);
    if (d.pointPos >= 0) {
        all = d.digits;
        while (all.size() < d.pointPos)
            all.append('0');
    } else {
        all = QByteArray(-d.pointPos, '0') + d.digits;
    }
    // all now represents digits with the point after intCount digits.
    const int keep = intCount + places;
    bool roundUp = false;
    if (all.size() > keep) {
        roundUp = all.at(keep) >= '5';
        all.truncate(keep);
    }
    while (all.size() < keep)
        all.append('0');
    if (roundUp) {
        int i = all.size() - 1;
        while (i >= 0) {
            if (all[i] == '9') {
                all[i] = '0';
                --i;
            } else {
                all[i] = char(all[i] + 1);
                break;
            }
        }
        if (i < 0) {
            all.prepend('1');
            ++intCount;
        }
    }
    intPart = all.left(intCount);
    fracPart = all.mid(intCount);
    // strip leading zeros of the integer part
    int lead = 0;
    while (lead < intPart.size() && intPart.at(lead) == '0')
        ++lead;
    intPart = intPart.mid(lead);
}

}  // namespace

QString formatMask(double value, const QString &mask)
{
    checkedFinite(value);
    const int point = mask.indexOf(QLatin1Char('.'));
    const QString intMask = point < 0 ? mask : mask.left(point);
    const QString fracMask = point < 0 ? QString() : mask.mid(point + 1);
    const int places = int(fracMask.size());
    // A "0" forces a digit in its own place and in every place to its right,
    // so "0#" always shows two digits ("05") and "##0" at least one.
    int intZeros = 0;
    const int firstZero = int(intMask.indexOf(QLatin1Char('0')));
    if (firstZero >= 0)
        for (QChar c : intMask.mid(firstZero))
            if (c == QLatin1Char('0') || c == QLatin1Char('#'))
                ++intZeros;

    QByteArray intPart, fracPart;
    roundDecimal(decimalOf(value), places, intPart, fracPart);

    while (intPart.size() < intZeros)
        intPart.prepend('0');
    // Trailing optional decimals that are zero are not shown.
    int lastShown = places;
    while (lastShown > 0 && fracMask.at(lastShown - 1) == QLatin1Char('#')
           && fracPart.at(lastShown - 1) == '0')
        --lastShown;
    fracPart.truncate(lastShown);

    bool isZero = true;
    for (char c : intPart + fracPart)
        isZero = isZero && c == '0';
    QString out;
    if (value < 0 && !isZero)
        out += QLatin1Char('-');
    out += QString::fromLatin1(intPart);
    if (point >= 0) {
        out += QLatin1Char('.');
        out += QString::fromLatin1(fracPart);
    }
    return out;
}

namespace {

// `whole` has no fraction. The upper bound is the power of two just above the
// type's maximum: that maximum has no exact double for 64 bits, and the
// nearest double to it is already out of range.
template <typename T>
T checkedWhole(double whole)
{
    if (!std::isfinite(whole) || whole < double(std::numeric_limits<T>::min())
        || whole >= -double(std::numeric_limits<T>::min()))
        raise(err::Overflow);
    return T(whole);
}

}  // namespace

double roundHalfEven(double value)
{
    checkedFinite(value);
    return std::nearbyint(value);  // the default rounding mode is to nearest, ties to even
}

std::int16_t toInt16(double value) { return checkedWhole<std::int16_t>(roundHalfEven(value)); }
std::int32_t toInt32(double value) { return checkedWhole<std::int32_t>(roundHalfEven(value)); }
std::int64_t toInt64(double value) { return checkedWhole<std::int64_t>(roundHalfEven(value)); }
std::int16_t truncInt16(double value)
{
    checkedFinite(value);
    return checkedWhole<std::int16_t>(std::trunc(value));
}
std::int32_t truncInt32(double value)
{
    checkedFinite(value);
    return checkedWhole<std::int32_t>(std::trunc(value));
}
std::int32_t floorInt32(double value)
{
    checkedFinite(value);
    return checkedWhole<std::int32_t>(std::floor(value));
}

std::int16_t addInt16(std::int32_t a, std::int32_t b) { return checkedWhole<std::int16_t>(double(a) + double(b)); }

std::int32_t addInt32(std::int64_t a, std::int64_t b)
{
    const std::int64_t sum = a + b;
    if (sum < std::numeric_limits<std::int32_t>::min() || sum > std::numeric_limits<std::int32_t>::max())
        raise(err::Overflow);
    return std::int32_t(sum);
}

std::int32_t mulInt32(std::int64_t a, std::int64_t b)
{
    std::int64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product) || product < std::numeric_limits<std::int32_t>::min()
        || product > std::numeric_limits<std::int32_t>::max())
        raise(err::Overflow);
    return std::int32_t(product);
}

bool isNumericText(const QString &text)
{
    static const QRegularExpression re(
        QStringLiteral("^\\s*[+-]?\\s*(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?\\s*$"));
    return re.match(text).hasMatch();
}

std::optional<double> numericValue(const QString &text)
{
    if (!isNumericText(text))
        return std::nullopt;
    QString t = text.simplified();
    t.remove(QLatin1Char(' '));
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok && v == 0.0)
        return 0.0;  // too small for a double (1E-400): it reads as zero
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

bool takeNumeric(const QString &text, double &stored)
{
    if (auto v = numericValue(text)) {
        stored = *v;
        return true;
    }
    return false;
}

double leadingNumber(const QString &text)
{
    // Blanks, tabs and line feeds are skipped anywhere in the number.
    QString s;
    for (QChar c : text)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            s += c;
    // The longest start of the form [+-](digits[.digits] | .digits)
    // [(e|d)[+-]digits], read by hand: a pattern would cost more to prepare
    // than most callers spend on all their numbers.
    const qsizetype n = s.size();
    const auto digit = [&s, n](qsizetype k) { return k < n && s[k] >= QLatin1Char('0') && s[k] <= QLatin1Char('9'); };
    qsizetype i = 0;
    if (i < n && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-')))
        ++i;
    if (digit(i)) {
        while (digit(i))
            ++i;
        if (i < n && s[i] == QLatin1Char('.'))
            ++i;
    } else if (i < n && s[i] == QLatin1Char('.') && digit(i + 1)) {
        ++i;
    } else {
        return 0.0;
    }
    while (digit(i))
        ++i;
    if (i < n && QStringView(u"eEdD").contains(s[i])) {
        qsizetype k = i + 1;
        if (k < n && (s[k] == QLatin1Char('+') || s[k] == QLatin1Char('-')))
            ++k;
        if (digit(k)) {
            while (digit(k))
                ++k;
            i = k;
        }
    }
    QString num = s.left(i);
    num.replace(QLatin1Char('d'), QLatin1Char('e')).replace(QLatin1Char('D'), QLatin1Char('e'));
    bool ok = false;
    const double v = num.toDouble(&ok);
    if (!ok && v == 0.0)
        return 0.0;  // too small for a double: zero; only a value too large overflows
    if (!ok || !std::isfinite(v))
        raise(err::Overflow);
    return v;
}

double numericOrLeading(const QString &text)
{
    if (const std::optional<double> value = numericValue(text))
        return *value;
    return leadingNumber(text);
}

}  // namespace suite

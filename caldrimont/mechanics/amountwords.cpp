#include "caldrimont/mechanics/amountwords.h"

#include <array>

namespace caldrimont {

namespace {

// Index 0 and 28 are empty; 1..19 the words of 1 to 19; 18 + d the tens word
// of a tens digit d (2 to 9).
const std::array<const char *, 29> NumberWords = {
    "",        "One",     "Two",       "Three",    "Four",     "Five",    "Six",     "Seven",
    "Eight",   "Nine",    "Ten",       "Eleven",   "Twelve",   "Thirteen", "Fourteen", "Fifteen",
    "Sixteen", "Seventeen", "Eighteen", "Nineteen", "Twenty",  "Thirty",  "Forty",   "Fifty",
    "Sixty",   "Seventy", "Eighty",    "Ninety",   ""};

// Words of a two-digit group; a tens word is joined to its units word.
QString twoDigits(int tens, int units)
{
    if (tens == 1)
        return QLatin1String(NumberWords[10 + units]);
    QString words;
    if (tens != 0)
        words += QLatin1String(NumberWords[18 + tens]);
    words += QLatin1String(NumberWords[units]);
    return words;
}

}  // namespace

std::optional<QString> AmountInWords(qint32 amount)
{
    // A negative amount has negative digits, which index no word (and a
    // negative tens digit would silently pick a wrong one), so it is refused
    // as a whole; ten digits go past the crore group.
    if (amount < 0 || amount > 999999999)
        return std::nullopt;

    // Digits units first: 0 units, 1 tens, 2 hundreds, 3 thousands,
    // 4 ten-thousands, 5 lakhs, 6 ten-lakhs, 7 crores, 8 ten-crores.
    std::array<int, 11> digits{};
    int position = 0;
    for (qint32 rest = amount; rest != 0; rest /= 10)
        digits[position++] = rest % 10;

    struct Group {
        int tens;
        int units;
        const char *word;
    };
    static const std::array<Group, 3> groups = {{{8, 7, " Crore "}, {6, 5, " Lakh "}, {4, 3, " Thousand "}}};

    QString words;
    for (const Group &g : groups) {
        const int t = digits[g.tens];
        const int u = digits[g.units];
        if (t == 0 && u == 0)
            continue;
        words += twoDigits(t, u);
        words += QLatin1String(g.word);
    }
    const int hundreds = digits[2];
    words += QLatin1String(NumberWords[hundreds]);
    if (hundreds != 0)
        words += QStringLiteral(" Hundred ");
    words += twoDigits(digits[1], digits[0]);

    return QStringLiteral("Rupees ") + words + QStringLiteral(" Only.");
}

}  // namespace caldrimont

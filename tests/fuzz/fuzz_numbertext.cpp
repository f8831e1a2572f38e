// Number texts: box texts, leading numbers and file items from any bytes; and
// any double, as a file item, a plain number and through the masks, reads
// back as the value it was written from.

#include "tests/fuzz/fuzzsupport.h"

#include "shared/core/errors.h"
#include "shared/core/numtext.h"
#include "shared/core/textfile.h"

#include <cstring>

using namespace suite;

namespace {

void readBack(double value)
{
    if (!std::isfinite(value))
        return;
    ItemReader items((fileNumber(value) + QStringLiteral(",") + fileNumberBare(value) + QStringLiteral("\r\n")).toLatin1());
    FUZZ_CHECK(fuzz::sameNumber(items.readNumber(), value));
    FUZZ_CHECK(fuzz::sameNumber(items.readNumber(), value));
    const auto plain = numericValue(plainNumber(value));
    FUZZ_CHECK(plain && fuzz::sameNumber(*plain, value));

    struct Mask {
        const char *text;
        double step;  // the mask's last place
    };
    for (const Mask &m : {Mask{"###.#", 0.1}, Mask{"0.00", 0.01}, Mask{"##0.00", 0.01}, Mask{"#####0", 1},
                          Mask{"0#", 1}, Mask{"#.0000", 0.0001}, Mask{"0.", 1}}) {
        const QString masked = formatMask(value, QString::fromLatin1(m.text));
        ItemReader r((masked + QStringLiteral("\r\n")).toLatin1());
        const double back = masked.isEmpty() ? 0.0 : r.readNumber();
        FUZZ_CHECK(std::fabs(back - value) <= m.step * 0.5000001 + 1e-14 * std::fabs(value));
    }
}

}  // namespace

SUITE_FUZZ_ENTRY
{
    const QByteArray bytes = fuzz::input(data, size);
    const QString text = fromWindows1252(bytes);
    const auto value = numericValue(text);
    if (value)
        FUZZ_CHECK(isNumericText(text) && std::isfinite(*value));
    try {
        FUZZ_CHECK(std::isfinite(leadingNumber(text)));
    } catch (const RuntimeError &e) {
        FUZZ_CHECK(e.number() == err::Overflow);
    }
    ItemReader reader(bytes);
    try {
        while (!reader.atEnd())
            FUZZ_CHECK(std::isfinite(reader.readNumber()));
    } catch (const RuntimeError &) {
    }
    ItemReader whole(bytes);
    try {
        while (!whole.atEnd()) {
            whole.readInt16();
            whole.readInt32();
        }
    } catch (const RuntimeError &) {
    }

    // The first eight-byte groups as doubles.
    for (std::size_t at = 0; at + sizeof(double) <= std::min<std::size_t>(size, 4 * sizeof(double)); at += sizeof(double)) {
        double v = 0;
        std::memcpy(&v, data + at, sizeof v);
        readBack(v);
    }
    if (value)
        readBack(*value);
    return 0;
}

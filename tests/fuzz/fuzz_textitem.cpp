// Text items: the reader over any bytes, and every line that the format can
// carry written as a text item and read back unchanged.

#include "tests/fuzz/fuzzsupport.h"

#include "shared/core/errors.h"
#include "shared/core/textfile.h"

using namespace suite;

SUITE_FUZZ_ENTRY
{
    const QByteArray bytes = fuzz::input(data, size);
    ItemReader reader(bytes);
    try {
        while (!reader.atEnd())
            reader.readText();
    } catch (const RuntimeError &) {
    }
    ItemReader lines(bytes);
    try {
        while (!lines.atEnd())
            lines.readLine();
    } catch (const RuntimeError &) {
    }

    for (const QString &line : splitLines(fromWindows1252(bytes))) {
        if (!canWriteAsItem(line))
            continue;
        ItemReader back(TextFileWriter().line(textItem(line)).line(DataLine().text(QStringLiteral("x")).number(1)).bytes());
        FUZZ_CHECK(back.readText() == line);
        FUZZ_CHECK(back.readText() == QStringLiteral("x"));
        FUZZ_CHECK(back.readNumber() == 1.0);
        FUZZ_CHECK(back.atEnd());
    }
    return 0;
}

/*
 * Turns a cable choice into the bytes of a cable file and back, and into the lines of its text
 * report. Writing and reading follow the same fixed order of items, so a change to one needs the
 * same change in the other. Reading gives a case only when the items are complete and the metal,
 * temperature and soil values pass.
 */
#include "wendrift/sizing/cablechoicefiles.h"

#include "shared/core/dates.h"
#include "shared/core/errors.h"
#include "shared/core/numtext.h"
#include "shared/core/textfile.h"
#include "wendrift/sizing/cablelimits.h"
#include "wendrift/sizing/quotedfile.h"

namespace wendrift {

namespace {

// The 16 boxes, the four answers, the heading and the grid text make the 22 items that
// readCableFile expects.
QStringList items(const CableCase &c)
{
    QStringList out;
    for (int box : CableBoxes)
        out << c.boxes[box];
    out << c.answers << c.heading << c.gridText;
    return out;
}

}  // namespace

CableFileBytes cableFileBytes(const CableCase &c)
{
    const QuotedFileBytes file = quotedFileBytes(items(c));
    return {file.bytes, file.refusal};
}

std::optional<CableCase> readCableFile(const QByteArray &bytes)
{
    CableCase c;
    try {
        suite::ItemReader reader(bytes);
        for (int box : CableBoxes)
            c.boxes[box] = reader.readText();
        for (int k = 0; k < 4; ++k)
            c.answers << reader.readText();
        c.heading = reader.readText();
        // The grid text must come last: it runs over several lines, so it is read up to its
        // closing quote.
        const std::optional<QString> grid = readQuotedGridText(reader);
        if (!grid)
            return std::nullopt;
        c.gridText = *grid;
        // A number too large for a double is refused with the file, as an
        // out-of-range one is.
        const double temperature = suite::leadingNumber(c.boxes[8]);
        const double soil = suite::leadingNumber(c.boxes[16]);
        if (!knownMetal(c.boxes[7]) || temperatureOutOfRange(temperature) || soil < 10 || soil > 900)
            return std::nullopt;
    } catch (const suite::RuntimeError &) {
        return std::nullopt;
    }
    return c;
}

QStringList cableReportLines(const CableReport &r)
{
    QStringList out;
    out << r.title.toUpper() << QString() << QStringLiteral("INPUT DATA:");
    for (int box : CableBoxes)
        out << cableBoxCaption(box) + QStringLiteral(" = ") + r.shown.boxes[box];
    out << QString() << QStringLiteral("OUTPUT RESULTS:");
    // value() gives an empty text for an index the list lacks, so a short list still yields four
    // lines.
    for (int k = 0; k < 4; ++k)
        out << r.headings.value(k) + QStringLiteral(" = ") + r.shown.answers.value(k);
    out << QString() << r.shown.heading.toUpper();
    for (const QStringList &row : r.gridRows)
        out << row.value(0) + QStringLiteral(" = ") + row.value(1);
    out << QString() << QStringLiteral("Generated from Kavro Wendrift (") + suite::dates::shortDate(r.date) +
                            QStringLiteral(")");
    return out;
}

}  // namespace wendrift

/*
 * Turns the standard data into text ready for the grid, and the cells of a shown grid into the
 * lines of a text file. Both table builders fill the same ReferenceTable, so one display routine
 * can show either. savedTableLines works from the grid's cells instead, and relies on the same
 * layout: two heading rows, then the entries.
 */
#include "pelltrax/standards/standardtables.h"

#include "shared/core/dates.h"
#include "shared/core/numtext.h"

namespace pelltrax {

namespace {

QString serial(int n) { return suite::formatMask(n, QStringLiteral("##")); }

// A cell past the end of the rows or of its row reads as empty text, so a short row still gives a
// full line. Only the upper ends are checked: row and col must not be negative.
QString cell(const QList<QStringList> &cells, int row, int col)
{
    return row < cells.size() && col < cells.at(row).size() ? cells.at(row).at(col) : QString();
}

}  // namespace

ReferenceTable standardCapacityTable(const RatingTable &ratingKVA, const RatingTable &impedancePct)
{
    ReferenceTable t;
    t.format = QStringLiteral("^  Sl.  |^Standard Size     |^Impedance Voltage|^ Remarks ");
    t.secondLine = {QStringLiteral("No."), QStringLiteral("As per IS"), QStringLiteral("in percent"), QString()};
    t.widthTexts = {QStringLiteral("ZZZZZ"), QString(18, QLatin1Char('Z')), QString(19, QLatin1Char('Z')),
                    QStringLiteral("ZZZ ZZZZ ZZZZZ ZZZZZ")};
    // Up to 800 kVA the sizes are given in kVA, from 1 MVA on in MVA.
    for (int n = 1; n <= RatingRows; ++n) {
        const double kva = ratingKVA[n - 1];
        // The unit goes by position, not by size: entry 24 is the first divided by 1000, so 1000
        // there shows as 1.0 MVA. A rating inserted before it moves the change of unit.
        const QString size = n <= 23 ? suite::formatMask(kva, QStringLiteral("###0.0#")) + QStringLiteral("   kVA")
                                     : suite::formatMask(kva / 1000, QStringLiteral("###.0#")) + QStringLiteral("   MVA");
        t.rows << QStringList{serial(n), size,
                              suite::formatMask(impedancePct[n - 1], QStringLiteral("##.00#")) + QStringLiteral(" %"),
                              QString()};
    }
    t.status = QStringLiteral(" Standard Capacity of Transformers");
    return t;
}

ReferenceTable faultLevelTable(const VoltageTable &voltageKV, const VoltageTable &faultMVA)
{
    ReferenceTable t;
    t.format = QStringLiteral("^  Sl.  |^Standard System     |^Short Circuit|^ Remarks ");
    t.secondLine = {QStringLiteral("No."), QStringLiteral("Voltage in kV"), QStringLiteral("MVA"), QString()};
    t.widthTexts = {QStringLiteral("ZZZZZ"), QString(20, QLatin1Char('Z')), QString(20, QLatin1Char('Z')),
                    QStringLiteral("ZZZ ZZZZ ZZZZZ ZZZZZ")};
    // The two low voltages show their third decimal.
    for (int n = 1; n <= VoltageRows; ++n) {
        // Also by position: entries 1 and 2 must stay the low voltages.
        const bool low = n <= 2;
        t.rows << QStringList{
            serial(n),
            suite::formatMask(voltageKV[n - 1], low ? QStringLiteral("0.0##") : QStringLiteral("###0.0")) +
                QStringLiteral("   kV"),
            suite::formatMask(faultMVA[n - 1], low ? QStringLiteral("####") : QStringLiteral("######")) +
                QStringLiteral("  MVA"),
            QString()};
    }
    t.status = QStringLiteral(" Short Circuit MVA for different System Voltages");
    return t;
}

QStringList savedTableLines(const QList<QStringList> &cells, int rowCount, const QDate &made)
{
    const QChar tab(QLatin1Char('\t'));
    QStringList lines{QString()};
    QStringList headings;
    for (int c = 0; c < StdSizeGridCols; ++c)
        headings << cell(cells, 0, c);
    lines << headings.join(tab);
    lines << cell(cells, 1, 0) + tab + cell(cells, 1, 1) + tab + tab + cell(cells, 1, 2) + tab + cell(cells, 1, 3);
    lines << QString();
    // Entries start at grid row 2, so the last is row rowCount + 1: three entries fill rows 2 to
    // 4.
    for (int r = 2; r <= rowCount + 1; ++r)
        lines << cell(cells, r, 0) + tab + cell(cells, r, 1) + tab + tab + cell(cells, r, 2) + tab + tab +
                     cell(cells, r, 3);
    lines << QString();
    lines << QStringLiteral("Generated from Pelltrax (") + suite::dates::shortDate(made) + QLatin1Char(')');
    return lines;
}

}  // namespace pelltrax

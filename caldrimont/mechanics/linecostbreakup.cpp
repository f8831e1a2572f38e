/*
 * Turns a finished cost result and the window's texts into the six-column cell table of the
 * break-up, and turns the grid's texts into the bytes of a saved file. Amounts are taken over from
 * the result as they are, while unit rates are mostly worked back from an amount and its quantity.
 * The functions share no state, but row numbers tie them together: the bold cells and the row
 * heights refer to the rows that CostCells fills, so moving a row means changing all three.
 */
#include "caldrimont/mechanics/linecostbreakup.h"

#include "shared/core/dates.h"
#include "shared/core/numtext.h"
#include "shared/core/textfile.h"

#include <cmath>

namespace caldrimont {

namespace {

QString whole(qint64 value) { return QString::number(value); }

// The whole part below a quotient, as the unit rates are shown. A quotient
// that is no number (a count of 0) leaves the rate empty rather than print a
// figure made up by the conversion.
QString wholeBelow(double value)
{
    // The limit of 9.0e15 is far inside the qint64 range, so the cast below stays defined for
    // every value that gets past this test.
    if (!std::isfinite(value) || std::fabs(value) >= 9.0e15)
        return QString();
    // Rounds down, not to the nearest: 1234.9 shows as 1234, so rate times quantity may fall short
    // of the amount beside it.
    return QString::number(static_cast<qint64>(std::floor(value)));
}

}  // namespace

CostCellTable CostCells(const LineCostResult &r, double alArea, const CostBreakUpTexts &t)
{
    CostCellTable c;
    auto row = [&c](int n, const QString &sn, const QString &item, const QString &unit, const QString &qnty,
                    const QString &rate, const QString &amount) {
        c[n] = {sn, item, unit, qnty, rate, amount};
    };

    row(1, QStringLiteral("01"),
        t.ConductorTypeText + QStringLiteral(" '") + t.ConductorNameText
            + QStringLiteral("' Conductor having eq. Al csa=") + suite::plainNumber(alArea) + QStringLiteral(" mm\u00B2"),
        QStringLiteral("km"), suite::plainNumber(r.ConductorKm), wholeBelow(r.ConductorCost / r.ConductorKm),
        whole(r.ConductorCost));
    row(2, QStringLiteral("02"), t.StructureText + QStringLiteral(" of height ") + t.HeightText, QStringLiteral("no."),
        whole(r.SupportCount), wholeBelow(r.SupportUnitCost * r.EscalationFactor), whole(r.SupportsCost));
    row(3, QStringLiteral("03"), r.InsulatorText + QStringLiteral(" Type Insulators"), QStringLiteral("no."),
        whole(r.InsulatorCount), whole(r.InsulatorUnitPrice), whole(r.InsulatorsCost));
    // The cast makes this a floating-point division. Dividing integers by a support count of 0
    // would be undefined; as a double it gives infinity or NaN, which wholeBelow shows as an empty
    // rate.
    row(4, QStringLiteral("04"), QStringLiteral("Line Hardwares- brackets/clamps etc."), QStringLiteral("set"),
        whole(r.SupportCount), wholeBelow(double(r.HardwareCost) / r.SupportCount), whole(r.HardwareCost));
    // The quantity text and the divisor are two copies of the same 1.1 km; change them together,
    // or the rate no longer matches the quantity.
    row(5, QStringLiteral("05"), r.EarthWireText + QStringLiteral(" Galvanized Earth Wire"), QStringLiteral("km"),
        QStringLiteral("1.1"), wholeBelow(r.EarthWireCost / 1.1), whole(r.EarthWireCost));
    row(6, QStringLiteral("06"), QStringLiteral("PCC Work at Pole/ Tower Sites"), QStringLiteral("no."),
        whole(r.SupportCount), wholeBelow(double(r.PccWorkCost) / r.SupportCount), whole(r.PccWorkCost));
    row(7, QStringLiteral("07"), QStringLiteral("Earthings at Pole/ Tower Sites"), QStringLiteral("no."),
        QStringLiteral("2"), wholeBelow(r.EarthingCost / 2.0), whole(r.EarthingCost));
    row(8, QString(), QStringLiteral("SUB-TOTAL"), QString(), QString(), QString(), whole(r.SubTotal));
    // The sub-total stands in the rate column because this row's amount is a percentage of it, not
    // a price times a count.
    row(9, QStringLiteral("08"),
        QStringLiteral("Transportation, erection, bracket and insulator fitting, wire stranding, supervision etc."),
        QStringLiteral("LS"), QStringLiteral("25%"), whole(r.SubTotal), whole(r.TransportCost));
    row(10, QString(), QStringLiteral("GRAND-TOTAL"), QString(), QString(), QString(), whole(r.GrandTotal));
    c[11][1] = t.WordsCaption + QStringLiteral(" (As on ") + suite::dates::shortDate(t.Today) + QStringLiteral(")");
    c[13][1] = QStringLiteral("INPUTS:");
    const std::array<std::pair<QString, QString>, 7> inputs = {{
        {costlabels::Voltage, t.VoltageText},
        {costlabels::Circuit, t.CircuitText},
        {costlabels::ConductorType, t.ConductorTypeText},
        {costlabels::ConductorName, t.ConductorNameText},
        {costlabels::Structure, t.StructureText},
        {costlabels::Height, t.HeightText},
        {costlabels::Span, t.SpanText},
    }};
    // The seven inputs fill rows 14 to 20, and 20 is the last row of the table; an eighth would
    // write past the array unless CostCellRows grows.
    for (int i = 0; i < 7; ++i) {
        c[14 + i][1] = inputs[i].first;
        c[14 + i][5] = inputs[i].second;
    }
    return c;
}

bool IsBoldCostCell(int row, int column)
{
    return ((row == 8 || row == 10) && (column == 1 || column == 5)) || (row == 13 && column == 1);
}

int CostRowHeight(int row)
{
    switch (row) {
    case 1: case 2: case 3: case 4: case 5: return 600;
    case 6: case 7: return 400;
    case 8: return 500;
    case 9: return 800;
    case 10: return 500;
    case 11: return 800;
    default: return 0;
    }
}

QString CostGridTitle(double kV)
{
    return suite::plainNumber(kV) + QStringLiteral(" kV OVERHEAD LINES - COST BREAK-UP FOR ONE km LINE");
}

QByteArray SavedCostBreakUp(const QString &title, const QList<QStringList> &gridRows)
{
    suite::TextFileWriter file;
    file.line(title.toUpper());
    file.line();
    for (int r = 0; r < CostCellRows; ++r) {
        QStringList cols = r < gridRows.size() ? gridRows.at(r) : QStringList();
        // Short rows are padded here and long ones cut below, so each line has eight columns and
        // seven tabs, even for a row absent from gridRows.
        while (cols.size() < 8)
            cols.append(QString());
        file.line(cols.mid(0, 8).join(QLatin1Char('\t')));
    }
    file.line();
    return file.bytes();
}

}  // namespace caldrimont

/*
 * Composes the text table of a solved case, and turns the inputs and the grid's text into file
 * bytes or report lines. A layout describes a result row by two functions, one for a cable's cell
 * and one for the combined cell. The table is built by writing the input block into an emptied
 * table and then calling those functions to fill the rows above it. The writer and the reader of
 * the regulation file follow one fixed order of items, so a change to one needs the same change in
 * the other. No state is kept here between calls.
 */
#include "wendrift/regulation/regulationfiles.h"

#include "shared/core/dates.h"
#include "shared/core/errors.h"
#include "shared/core/numtext.h"
#include "shared/core/textfile.h"
#include "wendrift/sizing/quotedfile.h"

#include <algorithm>
#include <functional>

namespace wendrift::vdrop {

namespace {

// Fills the cells that have no value to show, and also joins the cable codes in the input block.
const QString Dash = QStringLiteral("-");

// One row of a results layout: its description and unit, the text of a
// cable's column (by slot) and of the combined column.
struct LayoutRow {
    QString description, unit;
    // The slot counts from 0, so cable 1 is slot 0. The combined text is asked for only when there
    // is more than one cable.
    std::function<QString(int slot)> cell;
    std::function<QString()> combined;
};

QString padded(const char *text, int blanks)
{
    return QString::fromUtf8(text) + QString(blanks, QLatin1Char(' '));
}

// The rows made here hold functions that refer back to this object and, through it, to the case,
// results and tables. All of them must outlive the rows, as they do inside resultTable.
class Layout {
public:
    Layout(const CableCase &c, const CableResults &r, const CableTables &t) : m_c(c), m_r(r), m_t(t) {}

    // A field of the results: each cable by its slot, the combined column
    // by the equivalent path's slot, both through the same mask.
    LayoutRow field(const char *text, int blanks, const char *unit, const PathValues CableResults::*f,
                    const char *mask, double scale = 1) const
    {
        const QString m = QString::fromLatin1(mask);
        // The scale divides before formatting: a receiving voltage of 11000 volts with a scale of
        // 1000 is shown as 11 kV.
        auto cell = [this, f, m, scale](int slot) { return suite::formatMask((m_r.*f)[slot] / scale, m); };
        // The equivalent path lies just after the last cable: with three cables in slots 0 to 2,
        // the combined column reads slot 3.
        const int n = m_c.CableCount;
        return {padded(text, blanks), QString::fromLatin1(unit), cell, [cell, n] { return cell(n); }};
    }
    // For values that belong to the whole system: the same text goes into every cable's column and
    // into the combined one.
    LayoutRow same(const char *text, int blanks, const char *unit, std::function<QString()> value) const
    {
        return {padded(text, blanks), QString::fromLatin1(unit), [value](int) { return value(); }, value};
    }
    // Replaces only the combined text, for rows whose total stands outside the slots. The cable
    // cells keep the functions they had.
    LayoutRow withTotal(LayoutRow row, double total, const char *mask) const
    {
        row.combined = [total, m = QString::fromLatin1(mask)] { return suite::formatMask(total, m); };
        return row;
    }
    LayoutRow equivalentZ(const char *text, int blanks) const
    {
        const QString z = suite::formatMask(m_r.EquivalentZ, QStringLiteral("#0.0000"));
        // The impedance is that of all paths together, so a cable's own column shows it only when
        // that cable is the whole system. With several cables it appears under the combined column
        // alone.
        const bool one = m_c.CableCount == 1;
        return {padded(text, blanks), QStringLiteral("Ohms"), [z, one](int) { return one ? z : Dash; },
                [z] { return z; }};
    }
    LayoutRow formFactor(const char *mask) const
    {
        return same("Form factor of the system.", 15, "Factor",
                    [v = m_c.CaseFormFactor, m = QString::fromLatin1(mask)] { return suite::formatMask(v, m); });
    }
    LayoutRow metal(int blanks) const
    {
        return same("Type of conductor material of the cable", blanks, "Type", [m = m_c.CaseMetal] { return m; });
    }
    // Cables of different sizes have no single area to state, so the combined column gets a dash.
    LayoutRow area(const char *text, int blanks) const
    {
        return {padded(text, blanks), QStringLiteral("sq.mm."),
                [this](int slot) { return suite::formatMask(m_t.CableSizeMM2[row(slot)], QStringLiteral("###0")); },
                [] { return Dash; }};
    }
    LayoutRow rating(int blanks) const
    {
        // Metal other than CU, in either letter case, reads the aluminium ratings. The pointer
        // leads into the caller's tables and is kept by the row's function.
        const CableTable *rating = m_c.copper() ? &m_t.CuRatingA : &m_t.AlRatingA;
        return {padded("Current carrying capacity of cable(s)", blanks), QStringLiteral("Amps."),
                [this, rating](int slot) { return suite::formatMask((*rating)[row(slot)], QStringLiteral("###0")); },
                [t = m_r.TotalRatingA] { return suite::formatMask(t, QStringLiteral("###0")); }};
    }
    LayoutRow resistance(const char *text) const
    {
        LayoutRow row = field(text, 0, "Ohms", &CableResults::PathR, "0.0000");
        // The temperature becomes part of the description, so a case at 70 degrees ends in "at
        // 70°C".
        row.description += QStringLiteral(" ") + suite::plainNumber(m_c.CaseTempC) + QStringLiteral("°C");
        return row;
    }
    LayoutRow load(const char *cellMask, const char *totalMask) const
    {
        // The combined column shows the load of the case itself instead of a value from the share
        // slots.
        return withTotal(field("Receiving end load shared by cable path", 1, "kW", &CableResults::ShareKW, cellMask),
                         m_c.CaseLoadKW, totalMask);
    }

    QList<LayoutRow> sendingEnd() const
    {
        // The order of this list is the order of the rows on screen. Its 19 entries fill rows 1 to
        // 19 and leave row 20 blank above the input block; a longer list would need inputBlockRow
        // moved down.
        const CableResults &r = m_r;
        return {
            load("###0.0", "###0.0"),
            field("Receiving end voltage of the cable", 12, "kV", &CableResults::RecvVolts, "##0.000", 1000),
            field("Sending end power factor", 20, "Factor", &CableResults::SendPF, "0.0000"),
            field("Percentage voltage regulation", 15, "%", &CableResults::RegPct, "##0.00"),
            field("Voltage drop in the cable/ phase", 12, "Volts", &CableResults::DropVolts, "##0.00"),
            field("Annual energy losses in the cable(s)", 8, "kWh", &CableResults::EnergyLossKWh, "#######"),
            withTotal(field("Total cable losses (Maxm.)", 18, "kW", &CableResults::LossKW, "##0.00"),
                      r.TotalLossKW, "##0.00"),
            withTotal(field("Total cable losses (rms value)", 14, "kW", &CableResults::RmsLossKW, "###0.00"),
                      r.TotalRmsLossKW, "###0.00"),
            resistance("Resistance/ conductor of the cable at"),
            field("Inductive React./ conductor of the cable", 1, "Ohms", &CableResults::PathX, "0.0000"),
            same("Capacitive React./ conductor of the cable", 0, "Ohms", [] { return Dash; }),
            field("Capacitance/ conductor of the cable", 6, "MFD", &CableResults::PathC, "0.0000"),
            formFactor("0.00"),
            field("Line efficiency of the cable(s) system", 3, "%", &CableResults::EffPct, "##.00"),
            field("Current through conductor of the cable", 3, "Amps.", &CableResults::LoadAmps, "####.0"),
            equivalentZ("Equivalent impedance/ phase of cable(s)", 5),
            metal(2),
            area("Cross sectional area of the cable(s)", 8),
            rating(7),
        };
    }

    QList<LayoutRow> receivingEnd() const
    {
        // These 23 entries fill rows 1 to 23, with row 24 left blank before the input block at row
        // 25. The text report also stops at row 23, so a row added here must be matched in both
        // places.
        return {
            load("####.0", "#####"),
            field("Sending end voltage of the cable (L-L)", 8, "kV", &CableResults::SendKV, "#0.000"),
            field("Sending end current/ phase of the system", 7, "Amps.", &CableResults::SendAmps, "###0.00"),
            field("Sending end power factor of the system", 9, "Factor", &CableResults::SendPF, "0.0000"),
            field("Percentage voltage regulation of the system", 0, "%", &CableResults::RegPct, "##0.00"),
            field("Annual energy losses in the cable(s)", 4, "kWh", &CableResults::EnergyLossKWh, "#######"),
            field("Total losses (max. in eq. kW) in the system", 0, "kW", &CableResults::LossKW, "##0.00"),
            field("Total line losses (rms eq. kW) in the system", 0, "kW", &CableResults::RmsLossKW, "###0.00"),
            resistance("Resist./phase/cond. of the cable at"),
            field("Inductive react./phase/cond. of the cable", 0, "Ohms", &CableResults::PathX, "0.0000"),
            field("Line efficiency of the cable feeding system.", 7, "%", &CableResults::EffPct, "#0.00"),
            field("Receiving end current/ phase in cable(s)", 2, "Amps.", &CableResults::LoadAmps, "###0.00"),
            formFactor("#.00"),
            field("Total Capacitance/ phase of the cable(s)", 6, "MFD", &CableResults::PathC, "#0.000"),
            field("Receiving end capacitor current", 10, "Amps.", &CableResults::CapAmpsRecv, "#0.000"),
            field("Cable line mid point capacitor current", 0, "Amps.", &CableResults::CapAmpsMid, "#0.000"),
            field("Sending end capacitor current", 12, "Amps.", &CableResults::CapAmpsSend, "#0.000"),
            withTotal(field("Capacitive react./phase/cond. of the cable", 1, "k.Ohms", &CableResults::PathXc, "###0.0"),
                      m_r.EquivalentXc, "###0.0"),
            equivalentZ("Equivalent impedance/ phase of cable(s)", 7),
            metal(7),
            area("Cross sectional area of cable(s)", 7),
            rating(3),
            field("Voltage DROP per phase in the cable(s)", 2, "Volts", &CableResults::DropVolts, "###0.0"),
        };
    }

private:
    // The clamp keeps the index inside the tables whatever the code is: code 7 gives row 6, while
    // code 0 would give -1 and is brought up to row 0.
    int row(int slot) const { return std::clamp(tableRow(m_c.CableCodes[slot]), 0, CableRows - 1); }

    const CableCase &m_c;
    const CableResults &m_r;
    const CableTables &m_t;
};

// The texts of the five code boxes, in order.
QStringList codeTexts(const RegulationBoxes &boxes)
{
    QStringList codes;
    // All five places are returned, the empty ones included, so the position in the list still
    // tells the cable.
    for (int box = FirstCodeBox; box < BoxSlots; ++box)
        codes << boxes[box];
    return codes;
}

// Fifteen items: the mode label, the thirteen boxes and the grid text. readRegulationFile takes
// them back in this same order, without any names to go by.
QStringList fileItems(const RegulationFile &f)
{
    QStringList items{f.modeLabel};
    for (int box : InputBoxes)
        items << f.boxes[box];
    items << f.gridText;
    return items;
}

}  // namespace

int inputBlockRow(Mode mode)
{
    // The heading stands two rows below the last result of each layout, which has 23 rows in one
    // mode and 19 in the other.
    return mode == Mode::ReceivingEnd ? 25 : 21;
}

int lastResultRow(Mode mode)
{
    // Below the heading come nine input rows, a blank row and the closing line. The last row is
    // therefore 36 or 32, inside the 40 rows of the grid.
    return inputBlockRow(mode) + 11;
}

QString resultFormat(int count)
{
    QString f = QStringLiteral("^S.N.|<Description|^Unit");
    // One cable gets no combined column, since it would repeat the cable's own. With two cables
    // the header has seven columns, and with five it has ten.
    if (count == 1)
        return f + QStringLiteral("|^OUTPUT|^Remarks");
    for (int i = 1; i <= count; ++i)
        f += QStringLiteral("|^OUTPUT%1").arg(i);
    return f + QStringLiteral("|^COMBINED|^Remarks");
}

QString columnSizing(int col)
{
    return QString(col == 0 ? 4 : col == 1 ? 31 : 9, QLatin1Char('Z'));
}

QString modeLabel(Mode mode)
{
    // This text is also the first item of a saved file and is compared when the file is opened, so
    // new wording would stop older files from selecting their mode.
    return QStringLiteral("Option - ") + modeCaption(mode);
}

void WriteInputBlock(ResultTable &table, const InputBlock &in)
{
    // Everything is emptied here, results included, so this must run before any result row is
    // written.
    table = ResultTable();
    const int a = inputBlockRow(in.mode);
    table[a][1] = QStringLiteral("Input for ") + modeCaption(in.mode);
    for (int k = 0; k < int(std::size(ShownBoxes)); ++k) {
        const int box = ShownBoxes[k];
        std::array<QString, TableCols> &row = table[a + 1 + k];
        row[0] = QString::number(k + 1);
        row[1] = boxCaption(box, in.mode);
        // The five codes share one cell: 7 and 7 with three empty boxes become "7-7---".
        row[2] = box == FirstCodeBox ? codeTexts(in.boxes).join(Dash) : in.boxes[box];
    }
    table[a + 11][1] = QStringLiteral("Results generated by Wendrift 3.05");
}

ResultTable resultTable(const InputBlock &in, const CableCase &c, const CableResults &r, const CableTables &t)
{
    ResultTable table;
    // The input block goes in first because writing it empties the table; done later, it would
    // wipe the results.
    WriteInputBlock(table, in);
    const Layout layout(c, r, t);
    const QList<LayoutRow> rows = in.mode == Mode::ReceivingEnd ? layout.receivingEnd() : layout.sendingEnd();
    const int n = c.CableCount;
    for (int k = 0; k < rows.size(); ++k) {
        const LayoutRow &row = rows.at(k);
        // Row 0 is left empty because the grid's header comes from the format string.
        std::array<QString, TableCols> &cells = table[k + 1];
        cells[0] = QString::number(k + 1);
        cells[1] = row.description;
        cells[2] = row.unit;
        for (int slot = 0; slot < n; ++slot)
            cells[3 + slot] = row.cell(slot);
        // The combined cell follows the last cable, at column 5 for two cables and column 8 for
        // five.
        if (n > 1)
            cells[3 + n] = row.combined();
    }
    return table;
}

RegulationFileBytes regulationFileBytes(const RegulationFile &f)
{
    return quotedFileBytes(fileItems(f));
}

RegulationRead readRegulationFile(const QByteArray &bytes)
{
    RegulationRead read;
    // A reference into the result, so the items read before a failure are still handed back.
    LoadedValues &v = read.loaded;
    try {
        suite::ItemReader reader(bytes);
        // Slot 14 lies just past the box slots 0 to 13, so the label cannot collide with a box.
        v[14] = reader.readText();
        for (int box : InputBoxes)
            v[box] = reader.readText();
        const std::optional<QString> grid = readQuotedGridText(reader);
        if (!grid) {
            read.outcome = RegulationRead::Outcome::NotKavro;
            return read;
        }
        // Filled before the metal and the numbers are checked, so a caller has to look at the
        // outcome before using it.
        read.gridText = *grid;
    } catch (const suite::RuntimeError &) {
        read.outcome = RegulationRead::Outcome::NotKavro;
        return read;
    }
    if (!knownMetal(v[7])) {
        read.outcome = RegulationRead::Outcome::NotKavro;
        return read;
    }
    const std::optional<double> temperature = suite::numericValue(v[8]);
    // The count is converted only when the temperature was a number. Either one failing as a
    // number is a load error, while a number outside its range marks the file as not Kavro.
    const std::optional<double> count = temperature ? suite::numericValue(v[0]) : std::nullopt;
    if (!temperature || !count)
        read.outcome = RegulationRead::Outcome::LoadError;
    else if (temperatureOutOfRange(*temperature) || *count < 1 || *count > MaxCables)
        read.outcome = RegulationRead::Outcome::NotKavro;
    return read;
}

QStringList regulationReportLines(const RegulationReport &r)
{
    QStringList out{QStringLiteral("VOLTAGE REGULATION, DROP, LOSSES ETC. IN CABLES"), r.modeLabel, QString(),
                    QStringLiteral("INPUT DATA:")};
    // The codes are left out of this loop and follow on one line of their own, after the other
    // inputs.
    for (int box : {0, 1, 3, 4, 5, 6, 7, 8})
        out << boxCaption(box, r.mode) + QStringLiteral(" = ") + r.boxes[box];
    out << boxCaption(FirstCodeBox) + QStringLiteral(" = ") + codeTexts(r.boxes).join(QStringLiteral("    "));
    out << QString() << QStringLiteral("OUTPUT RESULTS:") << QStringLiteral("CALCULATED PARAMETERS OF THE CABLE(S)");
    // Tabs keep the columns apart, so a grid row stays one line that a spreadsheet can split
    // again.
    for (const QStringList &row : r.gridRows)
        out << row.join(QLatin1Char('\t'));
    out << QString()
        << QStringLiteral("Generated by Kavro Wendrift (") + suite::dates::shortDate(r.date) + QStringLiteral(")");
    return out;
}

QString regulationFileName(const QString &chosen)
{
    // The letter case of the ending does not matter: "a.ERD" stays as it is, while "a.txt" becomes
    // "a.txt.erd".
    return chosen.right(4).toLower() == QLatin1String(".erd") ? chosen : chosen + QStringLiteral(".erd");
}

}  // namespace wendrift::vdrop

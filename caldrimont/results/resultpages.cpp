/*
 * Builds the results pages in memory: a page code goes in, and a page with its titles, column
 * headers, widths and formatted cell text comes out. buildPage picks the page kind, an adapter
 * gathers the inputs from the shared state, and the build function for that kind works from those
 * inputs alone. Each build function hands builtPage a layout step followed by a fill step; the
 * order matters because a fill that fails still leaves the headings in place. Cells are addressed
 * as row, then column, with row 0 left to the header text, so body rows start at 1. Range errors
 * are raised as suite errors, and builtPage turns them into a failure number on the page.
 */
#include "caldrimont/results/resultpages.h"

#include "caldrimont/state/linestate.h"
#include "shared/core/errors.h"
#include "shared/core/numtext.h"

#include <QStringList>
#include <cmath>

namespace caldrimont::results {

namespace {

// The mask passes through fromLatin1, so a mask must stay within Latin-1; the degree sign and
// similar units are added outside the mask.
QString fm(double value, const char *mask) { return suite::formatMask(value, QString::fromLatin1(mask)); }
QString plain(double value) { return suite::plainNumber(value); }
// Cuts the fraction off towards zero instead of rounding: 1250.9 is shown as 1250.
QString whole(double value) { return suite::plainNumber(std::trunc(value)); }
QString serial(int n) { return QString::number(n); }

// The slot of a conductor code (1 to 20); any other code names no conductor
// that a page may show.
int slotOfCode(int code)
{
    // Codes count from 1 and the table columns from 0, so code 1 gives slot 0 and code 20 gives
    // slot 19. Code 0 raises the error too, before it could index the table at -1.
    if (code < 1 || code > ActiveConductors)
        suite::raise(suite::err::SubscriptOutOfRange);
    return code - 1;
}

// For indexes that already count from 0, such as CondIndex and the economic results. Passing a
// path's conductor code here would pick the next conductor, so those go through slotOfCode.
int checkedSlot(int slot)
{
    if (slot < 0 || slot >= ActiveConductors)
        suite::raise(suite::err::SubscriptOutOfRange);
    return slot;
}

// Returns the number of paths once it is known to lie in 1 to 10. The regulation pages use it both
// as a loop limit and as the index of the whole-line element in the path arrays, so a bad count
// has to stop the page before either use.
int checkedPathCount(const LineCaseData &lc)
{
    const int n = lc.PathCount;
    if (n < 1 || n > 10)
        suite::raise(suite::err::SubscriptOutOfRange);
    return n;
}

// Appends one entry per column with both ends included: 2 to 15 adds fourteen entries. It doesn't
// look for an entry the list already has for a column.
void widths(QList<ColumnWidth> &list, int from, int to, const QString &sizing)
{
    for (int c = from; c <= to; ++c)
        list.append({c, sizing});
}

// ---- page 27 ---------------------------------------------------------------

void layoutMostEconomical(ResultPage &page)
{
    page.showCurves = true;
    page.inputHeader = QStringLiteral("^SL.NO.|< D E S C R I P T I O N |^INPUT|<REMARKS");
    page.inputWidths = {{0, zs(7)}, {1, zs(39)}};
    widths(page.inputWidths, 2, 15, zs(17));
    page.outputHeader = QStringLiteral("^S.N.|<D E S C R I P T I O N |^OUTPUT|^UNIT|<REMARKS");
    page.outputWidths = {{0, zs(5)}, {1, zs(43)}};
    widths(page.outputWidths, 2, 15, zs(12));
    // The range above has already added column 4 with twelve Zs. This second entry is wider and
    // stands behind the first, so code that applies the list in order ends with the nineteen;
    // moving this line above the range would reverse that.
    page.outputWidths.append({4, zs(19)});
    page.title = QStringLiteral("RESULTS OF MOST ECONOMICAL CONDUCTOR SELECTION");
    page.subtitle = QStringLiteral("RESULTS ARE BASED ON THE FOLLOWING INPUT");
    page.resultText = ResultText::MostEconomical;
}

// Declared ahead because fillMostEconomical calls it as its last step.
void fillMostEconomicalOutputs(ResultPage &page, const EconomicPageInput &input);

// Fills the input half of page 27 and then calls fillMostEconomicalOutputs for the output half. An
// index error in the outputs therefore leaves the input cells and their counts filled in, on a
// page that isn't complete.
void fillMostEconomical(ResultPage &page, const EconomicPageInput &input)
{
    const LineCaseData &lc = input.lineCase;
    const CondTableData &ct = input.table;
    const QString &currency = input.currencyName;
    auto &in = page.InputCells;

    // CondIndex is used as a slot counting from 0, unlike the path codes. The check comes before
    // the first cell is written, so a bad index leaves a page with headings and no cells.
    const int limit = checkedSlot(suite::toInt16(lc.CondIndex));
    const double interest = suite::numericOrLeading(lc.InterestRate);
    // Labels and values are two lists matched by position, so a row added to one needs its partner
    // at the same place in the other, and the loop limit and InputRows must grow with them. The
    // labels end in padding spaces; the last one gets its eleven after the currency name, so its
    // length follows that name.
    const QStringList inLabels = {
        QStringLiteral("Limiting conductor size for the overhead line    "),
        QStringLiteral("OHL system voltage in kV (Sending end)           "),
        QStringLiteral("Loading capacity of OHL in kW                    "),
        QStringLiteral("Power factor of the load on overhead line        "),
        QStringLiteral("Annual Load factor of the system                 "),
        QStringLiteral("Length of the overhead line in km                "),
        QStringLiteral("Average span of the overhead line in m           "),
        QStringLiteral("Overhead line Conductor temperature in °C        "),
        QStringLiteral("Permissible voltage regulation in percent (%)    "),
        QStringLiteral("Inflated value of cond. area constant            "),
        QStringLiteral("Annual interest+depr. of conductor cost in %     "),
        QStringLiteral("Cost of unit electricity in ") + currency + QString(11, QLatin1Char(' ')),
    };
    // SystemVoltage is shown undivided here, so for this page it must already be in kV. The
    // regulation pages divide the same field by 1000 and the MW-km page multiplies it by the
    // square root of 3, so the field's unit depends on the kind of case in hand.
    const QStringList inValues = {
        ct.CondName[limit] + QStringLiteral(" (") + plain(ct.CuArea[limit]) + QStringLiteral(" mm²)"),
        fm(lc.SystemVoltage, "##.000"),
        fm(lc.LoadKW, "####.0"),
        fm(lc.PowerFactor, "0.000"),
        fm(lc.LoadFactor, "0.000"),
        fm(lc.LineLength, "####.0"),
        fm(lc.SpanLength, "#####"),
        fm(lc.CondTemperature, "###.0"),
        fm(lc.PermissibleRegulation, "##.000"),
        fm(lc.AreaIndex, "#####.00"),
        fm(interest, "##.00"),
        fm(lc.UnitEnergyCost, "#0.000"),
    };
    // Rows count from 1 below the header and the lists from 0, hence r - 1: row 12 takes element
    // 11, the unit energy cost.
    for (int r = 1; r <= 12; ++r) {
        in[r][0] = serial(r);
        in[r][1] = inLabels[r - 1];
        in[r][2] = inValues[r - 1];
    }
    page.InputRows = 12;
    page.InputCols = 2;
    fillMostEconomicalOutputs(page, input);
}

// Rows 1, 2 and 20 are written directly because their text depends on the kind of selection or
// needs the conductor's name; the others come from a table. Together they fill rows 1 to 22.
void fillMostEconomicalOutputs(ResultPage &page, const EconomicPageInput &input)
{
    const EconomicResultData &er = input.economic;
    const CondTableData &ct = input.table;
    const QString &currency = input.currencyName;
    auto &out = page.OutputCells;

    // The set regulation decides the selection when it needs more circuits than economy does. With
    // 3 regulation circuits against 2 economic feeders, row 1 shows 3; with 2 against 2 the
    // comparison is false and the page keeps the economic wording.
    const bool regulationCase = er.RegulationCircuits > er.EconomicFeeders;
    // Both slots are checked before any output cell is written, so a bad index can't leave a
    // half-filled output grid.
    const int econ = checkedSlot(er.EconomicCondIndex);
    const int byCurrent = checkedSlot(er.CurrentCondIndex);

    // The serial numbers go in first for all rows, because the rows below aren't written in
    // numerical order.
    for (int r = 1; r <= 22; ++r)
        out[r][0] = serial(r);
    if (regulationCase) {
        out[1][1] = QStringLiteral("Selected no. of feeder(s) for the set regulation  ");
        out[1][2] = fm(er.RegulationCircuits, "##");
        out[2][1] = QStringLiteral("Selected Conductor for the OHL feeder(s)          ");
    } else {
        out[1][1] = QStringLiteral("Most economical number of OHL feeder(s)           ");
        out[1][2] = fm(er.EconomicFeeders, "##");
        out[2][1] = QStringLiteral("Most economical Conductor selected for the OHL    ");
    }
    out[1][3] = QStringLiteral("Circuit(s)");
    out[2][2] = ct.CondName[econ];
    out[2][3] = plain(ct.CuArea[econ]) + QStringLiteral(" mm²");
    // Row 20 describes the same conductor as row 2. Its unit column holds the feeder count and the
    // name, such as "2 x " before the name, and the count is EconomicFeeders even when row 1 shows
    // the regulation circuits.
    out[20][1] = QStringLiteral("Most economical conductor's equiv. Cu cs area  ");
    out[20][2] = plain(ct.CuArea[econ]) + QStringLiteral(" mm²");
    out[20][3] = plain(er.EconomicFeeders) + QStringLiteral(" x ") + ct.CondName[econ];
    // The remark gives the regulation belonging to the economic choice, next to that choice in row
    // 20. It appears only when the regulation overruled it.
    if (regulationCase)
        out[20][4] = fm(er.EconomicRegulation, "#0.00") + QStringLiteral("% Regulation");

    // Each entry carries its own row number since the table leaves out rows 1, 2 and 20; position
    // in the list means nothing here, unlike the label lists of the other pages.
    struct Row {
        int row;
        QString label, value, unit;
    };
    // The unit column isn't a plain unit in every row: row 18 puts the regulation behind the
    // capacity in "kWkm/", and rows 21 and 22 name a conductor there. Row 21 takes the economic
    // conductor and row 22 the one chosen by current. Row 10 turns volts into kV, so 21100 is
    // shown as 21.1. The empty unit of row 4 overwrites the cell with empty text.
    const QList<Row> rows = {
        {3, QStringLiteral("Receiving end voltage of the OHL                  "), fm(er.ReceivingVoltage, "##.000"),
         QStringLiteral("kV")},
        {4, QStringLiteral("Sending end power factor of the OHL               "), fm(er.SendingPF, "0.0000"), {}},
        {5, QStringLiteral("Percentage voltage regulation of OHL              "), fm(er.RegulationPercent, "#0.00"),
         QStringLiteral("%")},
        {6, QStringLiteral("Voltage drop in the overhead line/phase           "), fm(er.VoltageDrop, "####.00"),
         QStringLiteral("Volts")},
        {7, QStringLiteral("Total overhead line losses (rms)                  "), fm(er.LossesRms, "###.00"),
         QStringLiteral("kW")},
        {8, QStringLiteral("Line efficiency of the OHL system                 "), fm(er.Efficiency, "###.0"),
         QStringLiteral("%")},
        {9, QStringLiteral("Current through the overhead line                 "), fm(er.LineCurrent, "####.0"),
         QStringLiteral("Amps")},
        {10, QStringLiteral("Disruptive critical voltage/phase                "),
         fm(er.DisruptiveVoltage / 1000, "###.0"), QStringLiteral("kV")},
        {11, QStringLiteral("Total corona loss in the OH Line               "), fm(er.CoronaLoss, "#0.000"),
         QStringLiteral("kW")},
        {12, QStringLiteral("Annual energy loss in the OH Line              "), plain(er.AnnualEnergyLoss),
         QStringLiteral("kWh")},
        {13, QStringLiteral("Total resistance/ phase of the OH Line         "), fm(er.ResistancePerPhase, "#0.000"),
         QStringLiteral("Ohms")},
        {14, QStringLiteral("Total inductive reactance/ phase of OHL        "), fm(er.ReactancePerPhase, "#0.000"),
         QStringLiteral("Ohms")},
        {15, QStringLiteral("Total capacitance of the line/ phase of OHL    "), fm(er.Capacitance, "##0.000"),
         QStringLiteral("MFD")},
        {16, QStringLiteral("Maximum sag of the overhead line               "), plain(er.MaxSag), QStringLiteral("mm")},
        {17, QStringLiteral("Recommended spacing between conductors         "), whole(er.RecommendedSpacing),
         QStringLiteral("mm")},
        {18, QStringLiteral("Standard capacity of the selected OHL/feeder   "), plain(er.StandardCapacity),
         QStringLiteral("kWkm/ ") + plain(er.StdCapacityRegulation) + QStringLiteral("% rg")},
        {19, QStringLiteral("Cost of selected OHL & conductor /km in ") + currency, whole(er.CostPerKm),
         QStringLiteral("per km")},
        {21, QStringLiteral("Least no. of circuits for the given regulation "), plain(er.RegulationCircuits),
         ct.CondName[econ]},
        {22, QStringLiteral("Cond. selected on the basis of max. load current"),
         plain(ct.CuArea[byCurrent]) + QStringLiteral(" mm²"),
         plain(er.CurrentCircuits) + QStringLiteral(" x ") + ct.CondName[byCurrent]},
    };
    for (const Row &row : rows) {
        out[row.row][1] = row.label;
        out[row.row][2] = row.value;
        out[row.row][3] = row.unit;
    }
    page.OutputRows = 22;
    page.OutputCols = 4;
    // One column beyond InputCols: column 3 is the REMARKS column of the header, which this page
    // leaves empty but still includes in the copy.
    page.inputCopyLastCol = 3;
    page.outputCopyLastCol = 4;
}

// ---- regulation pages (17, 18, 19, 26) ---------------------------------------

void layoutRegulation(ResultPage &page, const LineCaseData &lc, bool sendingEnd)
{
    const qint16 code = page.resultCode;
    // The code decides between the single and multiple titles, while sendingEnd decides the rest
    // of the wording: 17 is single and 18 multiple with the sending voltage given, 19 single and
    // 26 multiple with the receiving voltage given.
    const bool single = code == 17 || code == 19;
    const QString given = sendingEnd ? QStringLiteral("(Vs GIVEN)") : QStringLiteral("(Vr GIVEN)");
    page.title = (single ? QStringLiteral("REGULATION AND VOLTAGE DROP IN SINGLE CONDUCTOR OHL ")
                         : QStringLiteral("REGULATION AND VOLTAGE DROP IN MULTIPLE CONDUCTOR OHL ")) +
                 given;
    page.subtitle = sendingEnd ? QStringLiteral("WHEN SENDING END VOLTAGE IS KNOWN")
                               : QStringLiteral("WHEN RECEIVING END VOLTAGE IS KNOWN");

    // The layout follows the number of paths, not the code: 18 or 26 with one
    // path has the multiple title over single-path columns.
    const int n = checkedPathCount(lc);
    // The count was checked just above, after the titles were set, so an impossible number of
    // paths gives a page with titles but without column headers.
    if (n == 1) {
        page.inputHeader = QStringLiteral("^Sl.No.|<Description|^INPUT|^Remarks");
        page.outputHeader = QStringLiteral("^S.N.|<Description|^Unit|^OUTPUT|^Remarks");
    } else {
        page.inputHeader = QStringLiteral("^S.N.|<Description");
        page.outputHeader = QStringLiteral("^S.N.|<Description|^Unit");
        // The header text fixes the column numbers that the fill functions use. With two paths the
        // inputs stand in columns 2 and 3, the outputs in 3 and 4 because the unit comes first,
        // and COMBINED in column 5. Changing the order here means changing p + 1, p + 2 and n + 3
        // there.
        for (int p = 1; p <= n; ++p) {
            page.inputHeader += QStringLiteral("|^INPUT") + QString::number(p);
            page.outputHeader += QStringLiteral("|^OUTPUT") + QString::number(p);
        }
        page.inputHeader += QStringLiteral("|^Remarks");
        page.outputHeader += QStringLiteral("|^COMBINED|^Remarks");
    }
    page.inputWidths = {{0, zs(8)}, {1, zs(37)}};
    // The sending-end pages end their input widths at column 14 and the receiving-end pages at 15;
    // the output widths reach 15 on both.
    widths(page.inputWidths, 2, sendingEnd ? 14 : 15, zs(12));
    page.outputWidths = {{0, zs(7)}, {1, zs(40)}};
    widths(page.outputWidths, 2, 15, zs(12));
    page.resultText = sendingEnd ? ResultText::SendingEnd : ResultText::ReceivingEnd;
    // regdrop.rpt describes a single path, so the page asks for it by the number of paths. Code 18
    // or 26 with one path sets the flag as well.
    page.writesRegDrop = n == 1;
}

// Shared by both regulation fills. sendingEnd changes only the wording of two labels; the values
// come from the same fields either way, so SystemVoltage is the given voltage at whichever end the
// page is about.
void fillRegulationInputs(ResultPage &page, const RegulationPageInput &input, int n, bool sendingEnd)
{
    const LineCaseData &lc = input.lineCase;
    auto &in = page.InputCells;
    const QStringList labels = {
        sendingEnd ? QStringLiteral("Sending end voltage in kV               ")
                   : QStringLiteral("Receiving end voltage in kV             "),
        QStringLiteral("Receiving end Load in kW                "),
        QStringLiteral("Power factor of the load                "),
        QStringLiteral("Load factor of the system               "),
        sendingEnd ? QStringLiteral("Name of overhead line Conductor         ")
                   : QStringLiteral("Name of overhead line conductor         "),
        QStringLiteral("Length of the overhead line in km       "),
        QStringLiteral("Equiv.spacing between conductors in mm  "),
        QStringLiteral("OHL Conductor temperature in °C         "),
    };
    for (int r = 1; r <= 8; ++r) {
        in[r][0] = serial(r);
        in[r][1] = labels[r - 1];
    }
    // With several paths the full load is repeated in each path's column and marked, so 5000
    // becomes "5000(p)". The share that a path really carries is in output row 1.
    const QString load = fm(lc.LoadKW, "#####") + (n > 1 ? QStringLiteral("(p)") : QString());
    for (int p = 1; p <= n; ++p) {
        const int c = p + 1;
        // A bad code raises the error here, with the columns of earlier paths already filled and
        // InputRows not yet set. Of the eight rows only the conductor name differs between paths;
        // the others repeat the values of the case.
        const int slot = slotOfCode(lc.PathCondCodes[p - 1]);
        // The regulation cases hold this voltage in volts: 33000 is shown as 33.000.
        in[1][c] = fm(lc.SystemVoltage / 1000, "#0.000");
        in[2][c] = load;
        in[3][c] = fm(lc.PowerFactor, "0.000");
        in[4][c] = fm(lc.LoadFactor, "0.000");
        in[5][c] = input.table.CondName[slot];
        in[6][c] = fm(lc.LineLength, "###0.0");
        in[7][c] = fm(input.meanSpacing, "#####");
        in[8][c] = fm(lc.CondTemperature, "###.0");
    }
    page.InputRows = 8;
    // Columns 0 and 1 hold the serial number and label, so the last path is in column n + 1: three
    // paths give 4. The count is the index of the last filled column, not the number of columns.
    page.InputCols = qint16(n + 1);
}

// The label names the case's own temperature, without forced decimals: 65 gives "at 65°C". It has
// to be built for each page, so it can't be a fixed text like its neighbours in the label lists.
QString resistanceLabel(const LineCaseData &lc)
{
    return QStringLiteral("Resistance/ conductor of the OHL at ") + plain(lc.CondTemperature) +
           QStringLiteral("°C");
}

// Writes one column per path from elements 0 to n - 1 of the path arrays and, with more than one
// path, a combined column from element n and a few whole-line fields. The inputs are filled first,
// so a bad conductor code is already caught there.
void fillSendingEnd(ResultPage &page, const RegulationPageInput &input)
{
    const LineCaseData &lc = input.lineCase;
    const int n = checkedPathCount(lc);
    fillRegulationInputs(page, input, n, true);
    const PathResultsData &pr = input.paths;
    const CondTableData &ct = input.table;
    auto &out = page.OutputCells;
    // Turns the stored voltage drop into the value per phase that row 5 announces: 1000 V is shown
    // as 577.35.
    const double root3 = std::sqrt(3.0);

    // Matched to the rows by position: element r - 1 labels row r, and the numbered assignments
    // below rely on it. Moving a label means moving its value line and the combined column's line
    // as well.
    const QList<QPair<QString, QString>> labels = {
        {QStringLiteral("Receiving end load shared by conductor path "), QStringLiteral("kW")},
        {QStringLiteral("Receiving end voltage of the OHL            "), QStringLiteral("kV")},
        {QStringLiteral("Sending end power factor                    "), QStringLiteral("Factor")},
        {QStringLiteral("Percentage voltage regulation               "), QStringLiteral("%")},
        {QStringLiteral("Voltage drop in the overhead line/ phase    "), QStringLiteral("Volts")},
        {QStringLiteral("Annual energy losses in the overhead line   "), QStringLiteral("kWh")},
        {QStringLiteral("Total line losses (Maxm.)                   "), QStringLiteral("kW")},
        {QStringLiteral("Total line losses (rms value)               "), QStringLiteral("kW")},
        {resistanceLabel(lc), QStringLiteral("Ohms")},
        {QStringLiteral("Inductive React./ conductor of the OHL.  "), QStringLiteral("Ohms")},
        {QStringLiteral("Capacitive React./ conductor of the OHL. "), QStringLiteral("Ohms")},
        {QStringLiteral("Capacitance/ conductor of the OHL.       "), QStringLiteral("MFD")},
        {QStringLiteral("Form factor of the system.               "), QStringLiteral("Factor")},
        {QStringLiteral("Line efficiency of the OHL system.       "), QStringLiteral("%")},
        {QStringLiteral("Surge impedance of the OHL.              "), QStringLiteral("Ohms")},
        {QStringLiteral("Current through conductor of the OHL     "), QStringLiteral("Amps.")},
        {QStringLiteral("Disruptive critical voltage/ phase       "), QStringLiteral("kV")},
        {QStringLiteral("Equivalent impedance/ phase of OHL       "), QStringLiteral("Ohms")},
        {QStringLiteral("Equivalent Cu cs area of conductor       "), QStringLiteral("sq.mm.")},
        {QStringLiteral("Equivalent Al cs area of conductor       "), QStringLiteral("sq.mm.")},
        {QStringLiteral("Current carrying capacity of conductor   "), QStringLiteral("Amps.")},
    };
    for (int r = 1; r <= 21; ++r) {
        out[r][0] = serial(r);
        out[r][1] = labels[r - 1].first;
        out[r][2] = labels[r - 1].second;
    }
    // Three numberings meet here: path p counts from 1, its array element is p - 1, and its column
    // is p + 2 because serial number, label and unit come first. Path 1 reads element 0 and writes
    // column 3.
    for (int p = 1; p <= n; ++p) {
        const int i = p - 1;
        const int c = p + 2;
        const int slot = slotOfCode(lc.PathCondCodes[i]);
        out[1][c] = fm(pr.PathLoadShare[i], "###0.0");
        out[2][c] = fm(pr.PathReceivingVoltage[i] / 1000, "##0.0##");
        out[3][c] = fm(pr.PathSendingPF[i], "0.0000");
        out[4][c] = fm(pr.PathRegulation[i], "##0.00");
        out[5][c] = fm(pr.PathVoltageDrop[i] / root3, "###.00");
        out[6][c] = fm(pr.PathEnergyLoss[i], "#######");
        out[7][c] = fm(pr.PathLossesMax[i], "##0.00");
        out[8][c] = fm(pr.PathLossesRms[i], "###0.00");
        out[9][c] = fm(pr.PathResistance[i], "0.0000");
        out[10][c] = fm(pr.PathReactance[i], "0.0000");
        // This page prints no figure for capacitive reactance, so row 11 holds a dash in the path
        // columns and again in the combined one. The receiving-end page does show it, in row 23.
        out[11][c] = QStringLiteral("-");
        out[12][c] = fm(pr.PathCapacitance[i], "0.0000");
        out[13][c] = fm(lc.LoadFormFactor, "0.00");
        out[14][c] = fm(pr.PathEfficiency[i], "##.00");
        out[15][c] = fm(pr.PathSurgeImpedance[i], "##.000");
        out[16][c] = fm(pr.PathCurrent[i], "####.0");
        out[17][c] = fm(pr.PathDisruptiveVoltage[i] / 1000, "###.0");
        // Stored in volts and shown in kV, as in row 2.
        out[18][c] = fm(pr.EquivalentImpedance, "#0.0000");
        out[19][c] = fm(ct.CuArea[slot], "###0");
        out[20][c] = fm(ct.AlArea[slot], "###0");
        out[21][c] = fm(ct.CurrentRating[slot], "###0");
    }
    page.OutputRows = 21;
    // The index of the last filled column. One path ends at column 3, with no combined column;
    // three paths fill columns 3 to 5 and the combined column makes it 6.
    page.OutputCols = qint16(n == 1 ? n + 2 : n + 3);
    // With one path the combined column would only repeat it, so it is left out, in step with the
    // header from layoutRegulation.
    if (n > 1) {
        const int c = n + 3;
        const EconomicResultData &er = input.economic;
        out[1][c] = fm(lc.LoadKW, "###0.0");
        // Element n is the one right after the last path and stands for the whole line. With ten
        // paths this reads element 10, so the path arrays need eleven places.
        out[2][c] = fm(pr.PathReceivingVoltage[n] / 1000, "##0.0");
        out[3][c] = fm(pr.PathSendingPF[n], "0.0000");
        out[4][c] = fm(pr.PathRegulation[n], "##0.00");
        out[5][c] = fm(pr.PathVoltageDrop[n] / root3, "###.00");
        out[6][c] = fm(pr.PathEnergyLoss[n], "#######");
        out[7][c] = fm(pr.TotalLosses, "##0.00");
        // The rms losses, resistance and reactance of the whole line come from the economic
        // results, not from the path arrays. That's why the regulation input carries those
        // results; the receiving-end page doesn't use them.
        out[8][c] = fm(er.LossesRms, "###0.00");
        out[9][c] = fm(er.ResistancePerPhase, "0.0000");
        out[10][c] = fm(er.ReactancePerPhase, "0.0000");
        out[12][c] = fm(pr.PathCapacitance[n], "0.0000");
        out[13][c] = fm(lc.LoadFormFactor, "0.00");
        out[14][c] = fm(pr.PathEfficiency[n], "##.00");
        out[15][c] = fm(pr.PathSurgeImpedance[n], "##.000");
        out[16][c] = fm(pr.EquivalentCurrent, "####.0");
        out[18][c] = fm(pr.EquivalentImpedance, "#0.0000");
        // These rows have no single figure for the combined line: a disruptive voltage, the
        // conductor areas and a current rating belong to a conductor, and row 11 is a dash
        // throughout.
        for (int r : {11, 17, 19, 20, 21})
            out[r][c] = QStringLiteral("-");
    }
    page.inputCopyLastCol = page.InputCols;
    page.outputCopyLastCol = page.OutputCols;
}

// Works like fillSendingEnd with 24 rows of its own. The rows that exist both for a path and for
// the whole line share one lambda, so a mask changed there changes both kinds of column.
void fillReceivingEnd(ResultPage &page, const RegulationPageInput &input)
{
    const LineCaseData &lc = input.lineCase;
    const int n = checkedPathCount(lc);
    fillRegulationInputs(page, input, n, false);
    const PathResultsData &pr = input.paths;
    const CondTableData &ct = input.table;
    auto &out = page.OutputCells;

    // Matched by position as on the sending-end page, but the two lists number their quantities
    // differently: line efficiency is row 11 here and row 14 there. Row numbers can't be carried
    // over from one page to the other.
    const QList<QPair<QString, QString>> labels = {
        {QStringLiteral("Receiving end load shared by conductor path "), QStringLiteral("kW")},
        {QStringLiteral("Sending end voltage of the OHL (L-L)        "), QStringLiteral("kV")},
        {QStringLiteral("Sending end current/ phase of the OHL       "), QStringLiteral("Amps.")},
        {QStringLiteral("Sending end power factor of the OHL         "), QStringLiteral("Factor")},
        {QStringLiteral("Percentage voltage regulation of the line   "), QStringLiteral("%")},
        {QStringLiteral("Annual energy losses in the overhead line   "), QStringLiteral("kWh")},
        {QStringLiteral("Total line losses (maximum in eq. kW)       "), QStringLiteral("kW")},
        {QStringLiteral("Total line losses (rms value in eq. kW)     "), QStringLiteral("kW")},
        {resistanceLabel(lc), QStringLiteral("Ohms")},
        {QStringLiteral("Inductive React./ conductor of the OHL   "), QStringLiteral("Ohms")},
        {QStringLiteral("Line efficiency of the OHL system.       "), QStringLiteral("%")},
        {QStringLiteral("Receiving end current/ phase of the OHL  "), QStringLiteral("Amps.")},
        {QStringLiteral("Form factor of the system.               "), QStringLiteral("Factor")},
        {QStringLiteral("Total Capacitance/ phase of the OHL      "), QStringLiteral("MFD")},
        {QStringLiteral("Receiving end capacitor current          "), QStringLiteral("Amps.")},
        {QStringLiteral("Overhead line mid point capacitor current"), QStringLiteral("Amps.")},
        {QStringLiteral("Sending end capacitor current            "), QStringLiteral("Amps.")},
        {QStringLiteral("Disruptive critical voltage/ phase       "), QStringLiteral("kV")},
        {QStringLiteral("Equivalent impedance/ phase of OHL       "), QStringLiteral("Ohms")},
        {QStringLiteral("Equivalent Cu cs area of conductor       "), QStringLiteral("sq.mm.")},
        {QStringLiteral("Equivalent Al cs area of conductor       "), QStringLiteral("sq.mm.")},
        {QStringLiteral("Current carrying capacity of conductor   "), QStringLiteral("Amps.")},
        {QStringLiteral("Capacitive React./ conductor of the OHL  "), QStringLiteral("k.Ohms")},
        {QStringLiteral("Voltage DROP per phase in the OHL  "), QStringLiteral("Volts")},
    };
    for (int r = 1; r <= 24; ++r) {
        out[r][0] = serial(r);
        out[r][1] = labels[r - 1].first;
        out[r][2] = labels[r - 1].second;
    }
    // The rows that come from the path arrays, element i: the path, or the
    // whole line at element PathCount.
    auto arrays = [&](int c, int i) {
        out[2][c] = fm(pr.PathSendingVoltage[i], "#0.000");
        out[3][c] = fm(pr.PathSendingCurrent[i], "###0.00");
        out[4][c] = fm(pr.PathSendingPF[i], "0.0000");
        out[5][c] = fm(pr.PathRegulation[i], "##0.00");
        out[6][c] = fm(pr.PathEnergyLoss[i], "#######");
        out[7][c] = fm(pr.PathLossesMax[i], "##0.00");
        out[8][c] = fm(pr.PathLossesRms[i], "###0.00");
        out[9][c] = fm(pr.PathResistance[i], "0.0000");
        out[10][c] = fm(pr.PathReactance[i], "0.0000");
        out[11][c] = fm(pr.PathEfficiency[i], "#0.00");
        out[12][c] = fm(pr.PathCurrent[i], "###0.00");
        out[13][c] = fm(lc.LoadFormFactor, "#.00");
        out[14][c] = fm(pr.PathCapacitance[i], "#0.000");
        out[15][c] = fm(pr.PathReceivingCapCurrent[i], "#0.000");
        out[16][c] = fm(pr.PathMidCapCurrent[i], "#0.000");
        out[17][c] = fm(pr.PathSendingCapCurrent[i], "#0.000");
        out[18][c] = fm(pr.PathDisruptiveVoltage[i] / 1000, "##0.0");
        out[19][c] = fm(pr.EquivalentImpedance, "#0.0000");
        out[24][c] = fm(pr.PathVoltageDrop[i], "###0.0");
    };
    // Row 1 and rows 20 to 23 stay outside the lambda, because the combined column takes its load
    // from the case and shows dashes for the conductor's own data.
    for (int p = 1; p <= n; ++p) {
        const int i = p - 1;
        const int c = p + 2;
        const int slot = slotOfCode(lc.PathCondCodes[i]);
        out[1][c] = fm(pr.PathLoadShare[i], "####.0");
        arrays(c, i);
        out[20][c] = fm(ct.CuArea[slot], "###0");
        out[21][c] = fm(ct.AlArea[slot], "###0");
        out[22][c] = fm(ct.CurrentRating[slot], "###0");
        // The unit on this row is k.Ohms, hence the division: 250000 ohms is shown as 250.0.
        out[23][c] = fm(pr.PathCapReactance[i] / 1000, "###0.0");
    }
    page.OutputRows = 24;
    page.OutputCols = qint16(n == 1 ? n + 2 : n + 3);
    if (n > 1) {
        const int c = n + 3;
        out[1][c] = fm(lc.LoadKW, "#####");
        // Passing n as the element picks the whole-line figures that follow the last path.
        arrays(c, n);
        for (int r = 20; r <= 23; ++r)
            out[r][c] = QStringLiteral("-");
    }
    page.inputCopyLastCol = page.InputCols;
    page.outputCopyLastCol = page.OutputCols;
}

// ---- page 16 ---------------------------------------------------------------

void layoutMWkm(ResultPage &page)
{
    page.inputHeader = QStringLiteral("^Sl.No.|<Description|^INPUT|^Remarks");
    page.inputWidths = {{0, zs(8)}, {1, zs(37)}, {2, zs(11)}, {3, QStringLiteral("ZZZ ZZZZ ZZZZZ ZZZZZ")}};
    page.title = QStringLiteral("MW-km CAPACITY OF OVERHEAD LINES WITH ACSR CONDUCTORS");
    page.subtitle = QStringLiteral("RESULTS ARE BASED ON THE FOLLOWING DATA:");
    // The header row is followed by two more heading rows, which fillMWkm writes as output rows 1
    // and 2. All three stay fixed, and the conductors begin at row 3.
    page.outputFixedRows = 3;
    page.outputHeader = QStringLiteral(
        "^Sl.No.|     Conductor     |^ MW-km |^ MW-km |^ MW-km |^ MW-km |^ MW-km |^ MW-km |^ MW-km |^ MW-km "
        "|^ MW-km |^  Weight  |^Effective Wt.|^   MW-km   |^  MVAr-km  |^     pf at     |^ Recom.Spacing ");
}

// Fills five input rows and an output table with one row per conductor. The output has two heading
// rows of its own, so conductor k goes to row 3 + k.
void fillMWkm(ResultPage &page, const MWkmPageInput &input)
{
    const LineCaseData &lc = input.lineCase;
    auto &in = page.InputCells;
    auto &out = page.OutputCells;
    const QStringList labels = {
        QStringLiteral("Transmission voltage of the system in kV"),
        QStringLiteral("Percentage regulation as specified      "),
        QStringLiteral("Power factor of the system              "),
        QStringLiteral("Span of the overhead line in m          "),
        QStringLiteral("Temperature of the OHL conductor in °C  "),
    };
    // For this page the voltage is held per phase, and the factor turns it into the line voltage:
    // 6.351 kV is shown as 11.000.
    const QStringList values = {
        fm(lc.SystemVoltage * std::sqrt(3.0), "###.000"),
        fm(lc.PermissibleRegulation, "##.00"),
        fm(lc.PowerFactor, "0.000"),
        fm(lc.SpanLength, "#.00"),
        fm(lc.CondTemperature, "###.0"),
    };
    for (int r = 1; r <= 5; ++r) {
        in[r][0] = serial(r);
        in[r][1] = labels[r - 1];
        in[r][2] = values[r - 1];
    }
    page.InputRows = 5;
    page.InputCols = 3;

    out[1][1] = QStringLiteral("Name");
    // Column 2 is headed with the temperature of the case. The eight fixed temperatures follow in
    // columns 3 to 10, from 10°C to 80°C.
    out[1][2] = plain(lc.CondTemperature) + QStringLiteral("°C");
    for (int t = 1; t <= 8; ++t)
        out[1][2 + t] = QString::number(t * 10) + QStringLiteral("°C");
    out[1][11] = QStringLiteral("in kg/ km.");
    out[1][12] = QStringLiteral("in kg/ km.");
    for (int c = 13; c <= 15; ++c)
        out[1][c] = QStringLiteral("max.lim.");
    out[1][16] = QStringLiteral("  in mm.");
    // The second heading row numbers the columns with two digits, so column 7 reads "07".
    for (int c = 1; c <= 16; ++c)
        out[2][c] = QStringLiteral("%1").arg(c, 2, 10, QLatin1Char('0'));

    const MWkmResultsData &mw = input.mwkm;
    const CondTableData &ct = input.table;
    // Slots 0 to 19 fill rows 3 to 22, which is the OutputRows set below. That number is written
    // out, so a change of ActiveConductors has to be carried over to it.
    for (int k = 0; k < ActiveConductors; ++k) {
        auto &row = out[3 + k];
        row[0] = serial(k + 1);
        row[1] = ct.CondName[k];
        // The last element of a conductor's row, 8, belongs to the case's temperature although it
        // is shown first; elements 0 to 7 belong to the fixed ones. Element 4 is the 50°C figure
        // and lands in column 7.
        row[2] = fm(mw.MWkmTable[k][8], "###.0");
        for (int t = 0; t < 8; ++t)
            row[3 + t] = fm(mw.MWkmTable[k][t], "###.0");
        row[11] = fm(ct.WeightPerKm[k], "###.0");
        // Scaled by 1000 to match the kg/km heading: 0.45 is shown as 450.0. The plain weight in
        // the column before is already per km.
        row[12] = fm(mw.EffectiveWeight[k] * 1000, "###.0");
        row[13] = fm(mw.MWkmMaxLimit[k], "###.0");
        row[14] = fm(mw.MVArkmMaxLimit[k], "###.0");
        row[15] = fm(mw.PFMaxLimit[k], "0.000");
        row[16] = fm(mw.RecomSpacing[k], "####");
    }
    page.OutputRows = 22;
    page.OutputCols = 16;
    page.inputCopyLastCol = 2;
    page.outputCopyLastCol = 16;
}

// ---- pages 20 to 25 --------------------------------------------------------

void layoutConductorData(ResultPage &page)
{
    page.showLoadData = true;
    // Keeps the serial number and conductor name fixed beside the data columns.
    page.outputFixedCols = 2;
    page.outputFixedRows = 1;
    static const char *const titles[] = {
        "DEFAULT DATA FOR OVERHEAD LINE CONDUCTORS (ACSR)", "GENERATED DATA FOR OVERHEAD LINE CONDUCTORS (ACSR)",
        "USER'S DATA FOR OVERHEAD LINE CONDUCTORS (ACSR)",  "DEFAULT DATA FOR OVERHEAD LINE CONDUCTORS (AAAC)",
        "GENERATED DATA FOR OVERHEAD LINE CONDUCTORS (AAAC)", "USER'S DATA FOR OVERHEAD LINE CONDUCTORS (AAAC)",
    };
    // Codes 20 to 25 become 0 to 5, the index into the six titles. buildPage lets only these codes
    // through; a direct caller of buildConductorDataPage has to keep to the same range, since the
    // index isn't checked here.
    const int k = page.resultCode - 20;
    page.title = QString::fromLatin1(titles[k]);
    // Codes 20 to 22 get the first text, 23 and 24 the second and 25 the last.
    page.subtitle = k <= 2   ? QStringLiteral("RESULTS ARE FOR ACSR CONDUCTORS")
                    : k <= 4 ? QStringLiteral("RESULTS ARE FOR ALL AL. ALLOY CONDUCTORS")
                             : QStringLiteral("RESULTS ARE FOR AAAC CONDUCTORS");
    page.inputHeader = QStringLiteral("^SL.NO.|< C O N S T A N T S |^VALUE");
    page.inputWidths = {{0, zs(7)}, {1, zs(43)}};
    widths(page.inputWidths, 2, 15, zs(14));
    page.outputHeader = QStringLiteral(
        "^S.N.|<Conductor|^Eq. Cu mm²|^Eq. Al mm²|^CCC Amps|^Dia. in mm|^r/km ohm|^xl/km ohm|^Wt/km (kg)|^UTS in "
        "kg|^Remarks");
    page.outputWidths = {{0, zs(5)}, {1, zs(13)}};
    widths(page.outputWidths, 2, 15, zs(12));
}

// The first half lists the material constants and the second the conductor table. The same fill
// serves all six codes: the code changes the titles, while the figures are whatever constants and
// table the input holds.
void fillConductorData(ResultPage &page, const ConductorDataPageInput &input)
{
    const MaterialConstantsData &mc = input.constants;
    auto &in = page.InputCells;
    auto &out = page.OutputCells;
    // Label and value stand side by side, so rows can be moved as a unit. The permittivity and the
    // normal temperature are fixed texts: changing the material constants doesn't alter them.
    const QList<QPair<QString, QString>> rows = {
        {QStringLiteral("Specific gravity of Aluminium"), fm(mc.AlSpecificGravity, "##.000")},
        {QStringLiteral("Specific gravity of Steel"), fm(mc.SteelSpecificGravity, "##.000")},
        {QStringLiteral("Ultimate Tensile strength of Aluminium in kg/mm²"), fm(mc.AlUTS, "###0.0")},
        {QStringLiteral("Ultimate Tensile strength of Al Alloy in kg/mm²"), fm(mc.AlloyUTS, "###0.0")},
        {QStringLiteral("Ultimate Tensile strength of Steel in kg/mm²"), fm(mc.SteelUTS, "###0.0")},
        {QStringLiteral("Electrical Resistivity of Copper ohm mm²/km"), fm(mc.CuResistivity, "#0.00")},
        {QStringLiteral("Electrical Resistivity of Aluminium ohm mm²/km"), fm(mc.AlResistivity, "#0.00")},
        {QStringLiteral("Electrical Resistivity of Steel ohm mm²/km"), fm(mc.SteelResistivity, "##0.00")},
        {QStringLiteral("Permittivity of free space"), QStringLiteral("8.8x10^(-12)")},
        {QStringLiteral("Normal Temperature in °C"), QStringLiteral("20.0")},
        {QStringLiteral("Equiv.spacing between conductors in mm"), fm(input.meanSpacing, "###00")},
    };
    for (int r = 1; r <= 11; ++r) {
        in[r][0] = serial(r);
        in[r][1] = rows[r - 1].first;
        in[r][2] = rows[r - 1].second;
    }
    page.InputRows = 11;
    page.InputCols = 3;

    const CondTableData &ct = input.table;
    // Slot i goes to row i + 1, below the header. The Remarks column, 10, gets no text here.
    for (int i = 0; i < ActiveConductors; ++i) {
        auto &row = out[i + 1];
        row[0] = serial(i + 1);
        row[1] = ct.CondName[i];
        row[2] = fm(ct.CuArea[i], "###0");
        row[3] = fm(ct.AlArea[i], "###0");
        row[4] = fm(ct.CurrentRating[i], "###0");
        // The table holds the radius and the heading asks for the diameter: 7.05 is shown as
        // 14.100.
        row[5] = fm(2 * ct.Radius[i], "#0.000");
        row[6] = fm(ct.R20[i], "#0.0000");
        row[7] = fm(ct.X50[i], "#0.0000");
        row[8] = fm(ct.WeightPerKm[i], "####0");
        row[9] = fm(ct.UTS[i], "####0");
    }
    page.OutputRows = 21;
    page.OutputCols = 11;
    page.inputCopyLastCol = 2;
    page.outputCopyLastCol = 11;
}

}  // namespace

// A sizing sample for a column: the width is given as a text of n letters, so zs(5) is "ZZZZZ". It
// sits outside the unnamed namespace because it is part of the interface.
QString zs(int n) { return QString(n, QLatin1Char('Z')); }

bool isRegulationPage(qint16 code) { return code == 17 || code == 18 || code == 19 || code == 26; }
// The other two regulation codes, 19 and 26, are the receiving-end ones. buildRegulationPage
// treats any code that fails this test as receiving-end, so callers should check isRegulationPage
// first, as buildPage does.
bool isSendingEndPage(qint16 code) { return code == 17 || code == 18; }
bool isConductorDataPage(qint16 code) { return code >= 20 && code <= 25; }

namespace {

// A page kind's layout and filling; a failure while filling leaves the page
// incomplete with its error number.
template <typename Steps>
ResultPage builtPage(qint16 resultCode, Steps steps)
{
    // The code is set before the steps run because the layout functions read it from the page.
    ResultPage page;
    page.resultCode = resultCode;
    page.built = true;
    try {
        steps(page);
        // Reached only when layout and fill have both run through, so cell counts and copy limits
        // can be relied on when this is set. Without it they may be partly set.
        page.complete = true;
    } catch (const suite::RuntimeError &e) {
        // Only suite errors end here; any other exception passes on to the caller and no page is
        // returned. The page keeps whatever was laid out and filled before the error.
        page.failureNumber = e.number();
    }
    return page;
}

}  // namespace

// The lambda refers to the caller's input, which is fine because builtPage runs it before
// returning. The other build functions do the same.
ResultPage buildEconomicPage(const EconomicPageInput &in)
{
    return builtPage(27, [&](ResultPage &page) {
        layoutMostEconomical(page);
        fillMostEconomical(page, in);
    });
}

// The sending or receiving side is worked out once from the code and given to the layout, and the
// same value picks the fill function, so headings and rows can't disagree.
ResultPage buildRegulationPage(const RegulationPageInput &in)
{
    return builtPage(in.resultCode, [&](ResultPage &page) {
        const bool sending = isSendingEndPage(in.resultCode);
        layoutRegulation(page, in.lineCase, sending);
        if (sending)
            fillSendingEnd(page, in);
        else
            fillReceivingEnd(page, in);
    });
}

ResultPage buildMWkmPage(const MWkmPageInput &in)
{
    return builtPage(16, [&](ResultPage &page) {
        layoutMWkm(page);
        fillMWkm(page, in);
    });
}

ResultPage buildConductorDataPage(const ConductorDataPageInput &in)
{
    return builtPage(in.resultCode, [&](ResultPage &page) {
        layoutConductorData(page);
        fillConductorData(page, in);
    });
}

// The braces fill the input by position, so this order must follow the order of the fields in
// EconomicPageInput. The same goes for the adapters below.
EconomicPageInput economicPageInput() { return {LineCase, AnalysisResults.EconomicResult, CondTable, CommonTables.CurrencyName}; }

RegulationPageInput regulationPageInput(qint16 resultCode)
{
    // The mean spacing is passed on its own although it comes from the line case: the fill
    // functions read it from the input, so a direct caller must set it separately.
    return {resultCode, LineCase, AnalysisResults.PathResults, AnalysisResults.EconomicResult, CondTable, LineCase.MeanSpacing};
}

MWkmPageInput mwkmPageInput() { return {LineCase, AnalysisResults.MWkmResults, CondTable}; }

ConductorDataPageInput conductorDataPageInput(qint16 resultCode)
{
    return {resultCode, MaterialConstants, CondTable, LineCase.MeanSpacing};
}

// Reads the shared state at the moment of the call, so the calculation for this page has to be
// finished first. Failures while building don't throw suite errors out of here; the caller has to
// look at the page's complete flag.
ResultPage buildPage(qint16 resultCode)
{
    if (resultCode == 27)
        return buildEconomicPage(economicPageInput());
    if (isRegulationPage(resultCode))
        return buildRegulationPage(regulationPageInput(resultCode));
    if (resultCode == 16)
        return buildMWkmPage(mwkmPageInput());
    if (isConductorDataPage(resultCode))
        return buildConductorDataPage(conductorDataPageInput(resultCode));
    // A code that belongs to no page kind isn't an error: the page comes back with its code and
    // nothing laid out, and without passing through builtPage.
    ResultPage page;
    page.resultCode = resultCode;
    return page;
}

}  // namespace caldrimont::results

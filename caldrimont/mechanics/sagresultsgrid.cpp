/*
 * Formats finished sag results as cell texts. composeResultsGrid passes one ResultsGridText
 * through four helpers that fill separate areas of it, then adds the footer. Stresses, tensions
 * and sags arrive already solved; the work done here is unit conversion, the split of the sag into
 * vertical and horizontal parts, and the check of three tensions against their limits.
 * composeLoadFactorGrid fills its own small grid independently.
 */
#include "caldrimont/mechanics/sagresultsgrid.h"

#include "shared/core/dates.h"
#include "shared/core/numtext.h"

#include <cmath>

namespace caldrimont::sag {

namespace {
QString T(double v) { return suite::plainNumber(v); }
QString M(double v, const char *mask) { return suite::formatMask(v, QString::fromLatin1(mask)); }
// Literals here hold characters such as ° and ², so they must be decoded as UTF-8; the masks given
// to M are plain ASCII.
QString L(const char *text) { return QString::fromUtf8(text); }
}  // namespace

QString resultsFormatString()
{
    // Each part starts with one alignment character, which putHeadings cuts off to get the
    // heading. There must be exactly ResultsCols parts, because putHeadings indexes the split list
    // without checking its length.
    return L("^Temp.|<Description of OHL|^Cond.+Ice|^Wind load|^Eqv. load|^Stress|^Tension|^Tension|^SagDefl|"
             "^SagVert|^SagHrz|<Remarks");
}

std::array<int, ResultsCols> resultsSizingLetters() { return {8, 20, 13, 10, 10, 10, 10, 10, 10, 10, 10, 53}; }

QString limitRemark(double uts, double pct, double tension, bool *within)
{
    // The comparison is strict: with a UTS of 10000 kg and a 40 % limit, 3999 kg is within but
    // exactly 4000 kg counts as beyond.
    const bool ok = uts * pct / 100 > tension;
    if (within)
        *within = ok;
    return ok ? L("Ok, Tension within the limit of ") + T(pct) + L("%.")
              : L("Tension beyond the limit of ") + T(pct) + L("%.");
}

namespace {

// Rows 0 and 1: the headings and the units.
void putHeadings(ResultsGridText &g)
{
    const QStringList header = resultsFormatString().split(QLatin1Char('|'));
    for (int c = 0; c < ResultsCols; ++c)
        g.cells[0][c] = header[c].mid(1);
    const char *units[ResultsCols] = {"in °C", "  / c o n d i t i o n  ", "kg/m.", "kg/m.", "kg/m.", "kg/sq.cm.",
                                      "in kg", "% UTS", "in mm", "in mm", "in mm", ""};
    for (int c = 0; c < ResultsCols; ++c)
        g.cells[1][c] = L(units[c]);
}

// The eleven load-case rows.
void putLoadCases(ResultsGridText &g, const SagResults &r)
{
    const double uts = r.conductor.uts;
    const double w = r.weightPerM;
    enum Kind { Full, W36, None };
    struct RowSpec {
        int row;
        int temp;       // 0 minimum, 1 everyday, 2 maximum
        const char *description;
        Kind kind;
        bool initial;   // the initial-modulus checks
        int mark;       // StartMarks slot 1..6, 0 none
    };
    // Rows 5, 9 and 13 are left out as gaps between the temperature groups. The marks follow the
    // slots set by workOutStart: 1 to 3 are full wind at minimum, everyday and maximum, 4 to 6 the
    // same without wind. The 36 % rows have no mark since no start uses that load.
    const RowSpec rows[] = {
        {2, 0, "WITH FULL WIND LOAD", Full, false, 1},   {3, 0, "WITH 36% WIND LOAD", W36, false, 0},
        {4, 0, "WITHOUT WIND LOAD", None, false, 4},     {6, 1, "WITH FULL WIND LOAD", Full, false, 2},
        {7, 1, "WITH 36% WIND LOAD", W36, false, 0},     {8, 1, "WITHOUT WIND LOAD", None, false, 5},
        {10, 2, "WITH FULL WIND LOAD", Full, false, 3},  {11, 2, "WITH 36% WIND LOAD", W36, false, 0},
        {12, 2, "WITHOUT WIND LOAD", None, false, 6},    {14, 1, "No wind load (Initial)", None, true, 0},
        {15, 1, "Initial with wind load", Full, true, 0},
    };
    for (const RowSpec &s : rows) {
        auto &cell = g.cells[s.row];
        const int load = s.kind == Full ? FullWind : s.kind == W36 ? Wind36 : NoWind;
        double S, Tn, D;
        if (s.initial) {
            // The initial-modulus arrays are indexed 0 for no wind and 1 for full wind, unlike the
            // Load values.
            const int k = s.kind == None ? 0 : 1;
            S = r.stressInitial[k];
            Tn = r.tensionInitial[k];
            D = r.sagInitial[k];
        } else {
            S = r.stress[load][s.temp];
            Tn = r.tension[load][s.temp];
            D = r.sag[load][s.temp];
        }
        const double q = r.loadingFactor[load][s.temp];
        // Rows 2 to 4 show the iced loads. A minimum above 0 °C needs no special case: the ice
        // thickness is then taken as 0, so the ice weight is 0 and the iced wind load equals the
        // bare one.
        const bool minimumRow = s.row <= 4;
        cell[0] = T(r.caseTemps[s.temp]);
        cell[1] = L(s.description);
        cell[2] = M(minimumRow ? w + r.iceWeight : w, "##0.000");
        switch (s.kind) {
        case Full:
            cell[3] = M(minimumRow ? r.windLoadIced : r.windLoadBare, "##0.000");
            break;
        case W36:
            cell[3] = M(0.36 * (minimumRow ? r.windLoadIced : r.windLoadBare), "##0.000");
            break;
        case None:
            cell[3] = minimumRow ? L("0") : M(0, "##0.000");
            break;
        }
        // The loading factor is the resultant load divided by the bare weight, so multiplying by
        // the weight gives kg/m again.
        cell[4] = M(q * w, "##0.000");
        // From kg/m² to kg/cm²: 8,000,000 becomes 800.
        cell[5] = M(S / 10000, "######");
        cell[6] = M(Tn, "######");
        // The slots count from 1, hence the subtraction. Just the starting case holds "**"; the
        // other slots append an empty text.
        cell[7] = M(Tn * 100 / uts, "###.0") + (s.mark ? r.startMarks[s.mark - 1] : QString());
        cell[8] = M(D * 1000, "######");
        // Without wind the conductor hangs straight down, so the vertical sag is the whole sag.
        if (s.kind == None) {
            cell[9] = cell[8];
            cell[10] = L("0");
        } else {
            // The deflected sag is resolved along the swing angle, which is in degrees from the
            // vertical: 2 m at 30° gives 1732 mm vertical and 1000 mm horizontal.
            const double theta = s.kind == Full ? r.swingAngle[0] : r.swingAngle[1];
            const double pi = r.pi;
            cell[9] = M(D * 1000 * std::cos(pi * theta / 180), "######");
            cell[10] = M(D * 1000 * std::sin(pi * theta / 180), "######");
        }
    }
}

// Column 11: the limit remarks, the swing and the factor of safety.
void putRemarks(ResultsGridText &g, const SagResults &r)
{
    const SagInputs &in = r.inputs;
    const double uts = r.conductor.uts;
    bool within = false;
    // Each limitRemark call overwrites `within`, so its result must be stored in `remarks` before
    // the next call.
    g.cells[2][11] = limitRemark(uts, in.worstLimitPct, r.tension[FullWind][Minimum], &within);
    g.remarks.push_back({2, within});
    g.cells[3][11] = L("  Swing from vertical = ") + M(r.swingAngle[0], "##0.0") + L("° at full wind");
    g.cells[4][11] = L("  Swing from vertical = ") + M(r.swingAngle[1], "##0.0") + L("° at 36% wind");
    // The starting tension is a percentage of the UTS, so this is 100 divided by that percentage:
    // a 25 % start shows 4.00 and 25% UTS. A starting tension of 0 would divide by zero.
    g.cells[5][11] = L(" ** Assumed Factor of Safety = ") + M(uts / r.startTension, "#0.00") + L(" at ")
                     + T(r.startTension * 100 / uts) + L("% UTS");
    g.cells[8][11] = limitRemark(uts, in.noLoadLimitPct, r.tension[NoWind][Everyday], &within);
    g.remarks.push_back({8, within});
    g.cells[14][11] = limitRemark(uts, in.initialLimitPct, r.tensionInitial[0], &within);
    g.remarks.push_back({14, within});
}

// Rows 17 to 27: the input data.
void putInputData(ResultsGridText &g, const SagResults &r)
{
    const SagInputs &in = r.inputs;
    const double uts = r.conductor.uts;
    const SagConductor &c = r.conductor;
    // The right half is mirrored, with the value in column 10 and its label in column 11, so the
    // arguments run label, value, value, label.
    auto block = [&g](int row, const QString &a, const QString &b, const QString &x, const QString &y) {
        g.cells[row][1] = a;
        g.cells[row][2] = b;
        g.cells[row][10] = x;
        g.cells[row][11] = y;
    };
    block(17, L("INPUT DATA"), L("VALUE"), L("VALUE"), L("INPUT DATA"));
    // The moduli and alpha are held in calculation units and are scaled back here to the figures
    // the user typed.
    block(18, L("Conductor name"), c.name, T(r.modulusInitial / 1e6), L("Initial Modulus of Elasticity in  kg/m²"));
    block(19, L("Conductor dia. in mm."), T(2 * c.radius), T(r.modulusFinal / 1e6),
          L("Final Modulus of Elasticity in  kg/m²"));
    block(20, L("Cond. CS Area in mm²"), M(c.area, "####.00"), T(in.windPressure), L("Wind pressure in kg/m²"));
    block(21, L("Conductor Wt. in kg/m"), M(c.weightPerM, "#0.0000"), T(in.worstLimitPct),
          L("% Limiting tension (Worst at given °C)"));
    block(22, L("Conductor UTS in kg"), M(uts, "######"), T(in.initialLimitPct), L("% Initial limiting tension"));
    block(23, L("OHL normal span in m"), T(in.normalSpan), T(in.noLoadLimitPct),
          L("% Limiting tension (No wind at given °C)"));
    block(24, L("OHL ruling span in m"), T(in.rulingSpan), T(in.iceThickness), L("Thickness of ice in mm"));
    block(25, L("Minimum temp. in °C"), T(in.tempMin), T(in.iceSpecificGravity), L("Specific gravity of ice"));
    block(26, L("Everyday temp. in °C"), T(in.tempEveryday), T(r.alpha * 1e6), L("x 10^(-6) Coeff. of linear exp./°C"));
    block(27, L("Maximum temp. in °C"), T(in.tempMax), QString(), QString());
}

}  // namespace

ResultsGridText composeResultsGrid(const SagResults &r, const QDateTime &now)
{
    // Needs the output of calculateSag, since the remarks divide by the starting tension. Rows 28
    // to 39 stay empty.
    ResultsGridText g;
    putHeadings(g);
    putLoadCases(g, r);
    putRemarks(g, r);
    putInputData(g, r);
    g.cells[27][4] = L("...Generated by Kavro 7.07 on ") + suite::dates::shortDate(now.date()) + L(" at ")
                     + suite::dates::longTime(now.time());
    return g;
}

LoadFactorGridText composeLoadFactorGrid(const SagResults &r)
{
    LoadFactorGridText g;
    // The temperatures are part of the format string, so it has to be rebuilt for each
    // calculation. Its four parts also supply row 0, less their alignment character.
    g.formatString = L("^WIND LOAD|^") + T(r.caseTemps[0]) + L("°C|^") + T(r.caseTemps[1]) + L("°C|^")
                     + T(r.caseTemps[2]) + L("°C");
    const QStringList head = g.formatString.split(QLatin1Char('|'));
    for (int c = 0; c < 4; ++c)
        g.cells[0][c] = head[c].mid(1);
    g.cells[1][0] = L("100% Wind");
    g.cells[2][0] = L("36% Wind");
    g.cells[3][0] = L("NO Wind");
    // Grid row and column 0 hold labels, hence the shift by one. The labels above must keep the
    // order of the Load values.
    for (int j = 1; j <= 3; ++j)
        for (int i = 1; i <= 3; ++i)
            g.cells[j][i] = M(r.loadingFactor[j - 1][i - 1], "##.000");
    return g;
}

}  // namespace caldrimont::sag

#include "caldrimont/conductors/conductordata.h"

#include "shared/core/errors.h"
#include "shared/core/numtext.h"
#include "shared/core/programfolder.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace caldrimont {

void LoadCommonData()
{
    MaterialConstants.SteelUTSCalc = 134;
    MaterialConstants.SteelUTS = 143;
    MaterialConstants.AlUTS = 13;
    MaterialConstants.AlloyUTS = 29.94;
    MaterialConstants.AlSpecificGravity = 2.74;
    MaterialConstants.SteelSpecificGravity = 7.85;
    MaterialConstants.AlResistivity = 28.7;
    MaterialConstants.SteelResistivity = 150;
    MaterialConstants.CuResistivity = 17.86;

    CommonTables.Pi = 3.141592654;
    CommonTables.AreaIndexBase = 2000;
    CommonTables.CurrencyName = QStringLiteral("Rupees");

    CommonTables.StandardVoltages = {0.415, 0.55, 3.3, 6.6, 11, 33, 132, 220};
    // Slot 6 is not a voltage class the economic input can reach; it is left as it is.
    const double classCost[6] = {132000, 132000, 256000, 290000, 316000, 412000};
    for (int i = 0; i < 6; ++i)
        CommonTables.VoltageClassCost[i] = classCost[i];
    CommonTables.LoadFactorTable = {0.1, 0.15, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0};
    CommonTables.FormFactorTable = {2.3, 1.93, 1.77, 1.52, 1.37, 1.25, 1.17, 1.1, 1.06, 1.03, 1};

    CostingTablesData &c = CostingTables;
    c.CircuitTypes = {QStringLiteral("Single Circuit"), QStringLiteral("Double Circuit")};
    c.ConductorTypes = {QStringLiteral("ACSR"), QStringLiteral("AAAC")};
    c.SupportTypes = {QStringLiteral("Steel Tubular Pole"), QStringLiteral("PCC Pole (400kg)"),
                      QStringLiteral("Rail Pole (52kg/m)"), QStringLiteral("Tower Structure")};
    c.SteelPoleHeights = {QStringLiteral("8 metres"),  QStringLiteral("9 metres"),  QStringLiteral("10 metres"),
                          QStringLiteral("11 metres"), QStringLiteral("12 metres"), QStringLiteral("13 metres"),
                          QStringLiteral("16 metres")};
    c.PCCPoleHeights = {QStringLiteral("8 m (Solid)"), QStringLiteral("9 m (Solid)"),
                        QStringLiteral("9.5 m (Virendeel)"), QStringLiteral("9.5 m (Solid)")};
    c.RailPoleHeights = {QStringLiteral("9 metres"),  QStringLiteral("9.5 metres"), QStringLiteral("10 metres"),
                         QStringLiteral("11 metres"), QStringLiteral("12 metres"),  QStringLiteral("13 metres"),
                         QStringLiteral("15 metres")};
    c.TowerHeights = {QStringLiteral("12m & Base 2.6m"), QStringLiteral("15m & Base 3.5m"),
                      QStringLiteral("18m & Base 4.2m"), QStringLiteral("21m & Base 5.0m"),
                      QStringLiteral("24m & Base 5.8m"), QStringLiteral("27m & Base 6.7m"),
                      QStringLiteral("30m & Base 7.5m"), QStringLiteral("33m & Base 8.4m"),
                      QStringLiteral("36m & Base 9.3m")};
    // Entries beyond each type's height list stay as they are (0 from start).
    const double steel[7] = {4500, 5400, 8200, 11600, 14800, 17400, 21000};
    const double pcc[4] = {1600, 3000, 3300, 3500};
    const double rail[7] = {15000, 17000, 19000, 23000, 27000, 31000, 39000};
    const double tower[9] = {60000, 80000, 100000, 120000, 142000, 162000, 180000, 205000, 225000};
    for (int h = 0; h < 7; ++h)
        c.SupportCost[0][h] = steel[h];
    for (int h = 0; h < 4; ++h)
        c.SupportCost[1][h] = pcc[h];
    for (int h = 0; h < 7; ++h)
        c.SupportCost[2][h] = rail[h];
    for (int h = 0; h < 9; ++h)
        c.SupportCost[3][h] = tower[h];
    c.PinInsulatorRateLT = 110;
    c.PinInsulatorRate11kV = 250;
    c.DiscInsulatorRate = 400;
    c.DiscStringExtraRate = 500;
    c.EarthWireRate = 25000;
}

namespace {

struct DefaultRow {
    const char *name;
    double cuArea, rating, r20, x50, alArea, uts, weight, radius;
};

// Names keep their trailing blank: stored files and the list show them so.
const DefaultRow kDefaultACSR[ActiveConductors] = {
    {"SQUIRREL", 13, 75, 1.374, 0.355, 21, 756, 85, 3.165},
    {"GOPHER", 16, 80, 1.09, 0.349, 26, 952, 106, 3.54},
    {"WEASEL", 20, 94, 0.9116, 0.345, 31, 1106, 128, 3.89},
    {"FERRET", 25, 136, 0.672, 0.339, 42, 1503, 171, 4.5},
    {"RABBIT", 30, 156, 0.5449, 0.335, 52, 1813, 214, 5.025},
    {"MINK ", 40, 167, 0.4565, 0.333, 62, 2207, 255, 5.49},
    {"BEAVER", 45, 186, 0.3906, 0.33, 73, 2613, 303, 5.99},
    {"RACOON", 48, 204, 0.3656, 0.329, 78, 2675, 319, 6.135},
    {"CAT ", 55, 226, 0.315, 0.327, 95, 2982, 385, 6.78},
    {"DOG ", 65, 240, 0.2745, 0.315, 105, 3215, 394, 7.075},
    {"TIGER", 80, 295, 0.2221, 0.282, 128, 5790, 604, 8.26},
    {"WOLF", 95, 335, 0.1844, 0.266, 154, 6720, 726, 9.065},
    {"LYNX", 110, 360, 0.1554, 0.261, 183, 7950, 844, 9.77},
    {"PANTHER", 130, 400, 0.1375, 0.256, 207, 8934, 974, 10.5},
    {"LION", 140, 430, 0.1223, 0.252, 233, 10210, 1097, 11.13},
    {"BEAR", 160, 470, 0.1102, 0.25, 258, 11310, 1217, 11.73},
    {"GOAT", 185, 525, 0.08988, 0.244, 317, 13780, 1492, 12.98},
    {"SHEEP", 225, 550, 0.07771, 0.24, 366, 15910, 1726, 13.97},
    {"DEER", 260, 630, 0.06786, 0.237, 419, 18230, 1977, 14.95},
    {"ELK ", 300, 670, 0.061, 0.235, 477, 20240, 2196, 15.75},
};

// X50 is worked out on loading (column left 0 here).
const DefaultRow kDefaultAAAC[ActiveConductors] = {
    {"AAAC7/2.00", 14, 103, 1.541, 0, 22, 657, 60, 3.0},
    {"AAAC7/2.50", 21, 137, 0.99, 0, 34, 1031, 94, 3.75},
    {"AAAC7/3.15", 34, 188, 0.621, 0, 55, 1634, 149, 4.725},
    {"AAAC7/3.81", 50, 240, 0.425, 0, 80, 2386, 218, 5.715},
    {"AAAC7/4.26", 63, 278, 0.339, 0, 100, 2983, 273, 6.39},
    {"AAAC19/2.89", 78, 321, 0.2735, 0, 125, 3735, 343, 7.225},
    {"AAAC19/3.15", 93, 359, 0.229, 0, 148, 4434, 407, 7.875},
    {"AAAC19/3.40", 108, 397, 0.1969, 0, 173, 5152, 474, 8.5},
    {"AAAC19/3.66", 125, 437, 0.171, 0, 200, 5980, 549, 9.15},
    {"AAAC19/3.94", 145, 481, 0.1471, 0, 232, 6937, 637, 9.85},
    {"AAAC37/3.15", 180, 554, 0.1182, 0, 288, 8635, 794, 11.025},
    {"AAAC37/3.45", 216, 624, 0.0984, 0, 346, 10355, 953, 12.075},
    {"AAAC37/3.71", 250, 687, 0.0829, 0, 400, 11967, 1102, 12.985},
    {"AAAC37/4.00", 291, 757, 0.0734, 0, 465, 13902, 1281, 14.0},
    {"AAAC61/3.31", 328, 820, 0.0651, 0, 525, 14886, 1448, 14.895},
    {"AAAC61/3.45", 356, 865, 0.0598, 0, 570, 16173, 1574, 15.525},
    {"AAAC61/3.55", 378, 899, 0.0568, 0, 604, 17124, 1666, 15.975},
    {"AAAC61/3.66", 401, 935, 0.0534, 0, 642, 18189, 1771, 16.47},
    {"AAAC61/3.81", 434, 985, 0.0492, 0, 695, 19699, 1919, 17.145},
    {"AAAC61/4.00", 479, 1050, 0.0446, 0, 767, 21714, 2116, 18.0},
};

// Strand counts of the AAAC sets, by slot: the count in each conductor's name.
qint16 aaacStrands(int slot)
{
    if (slot < 5)
        return 7;
    if (slot < 10)
        return 19;
    if (slot < 14)
        return 37;
    return 61;
}

// The default AAAC reactance uses the fixed 700 mm spacing, not MeanSpacing.
constexpr double DefaultAAACSpacing = 700;

void putRow(CondTableData &t, int i, const DefaultRow &r)
{
    t.setRow(i, {QString::fromLatin1(r.name), r.cuArea, r.rating, r.r20, r.x50, r.alArea, r.uts, r.weight, r.radius});
}

double reactance(double spacing, double radius, double pi)
{
    // Inductive reactance at 50 Hz, ohm/km.
    const double ratio = suite::checkedDivide(spacing, radius);
    return suite::checkedFinite((2 * suite::checkedLog(ratio) + 0.5) * pi / 100);
}

}  // namespace

void LoadDefaultACSR(CondTableData &table)
{
    for (int i = 0; i < ActiveConductors; ++i)
        putRow(table, i, kDefaultACSR[i]);
}

void LoadDefaultAAAC(CondTableData &table)
{
    for (int i = 0; i < ActiveConductors; ++i) {
        putRow(table, i, kDefaultAAAC[i]);
        table.X50[i] = (2 * std::log(DefaultAAACSpacing / table.Radius[i]) + 0.5) * CommonTables.Pi / 100;
    }
}

void LoadDefaultACSR()
{
    LoadDefaultACSR(CondTable);
    for (int i = 0; i < ActiveConductors; ++i) {
        ConductorSet.ACSRAlStrandDia[i] = 0;
        ConductorSet.ACSRSteelStrandDia[i] = 0;
    }
}

void LoadDefaultAAAC()
{
    LoadDefaultAAAC(CondTable);
    for (int i = 0; i < ActiveConductors; ++i) {
        ConductorSet.AAACStrandCount[i] = aaacStrands(i);
        ConductorSet.AAACStrandDia[i] = 0;
    }
}

ACSRStrandSet acsrStrandSet()
{
    static const double alDia[ActiveConductors] = {2.11, 2.36, 2.59, 3.0,  3.35, 3.66, 3.99, 4.09, 4.5,  4.72,
                                                   2.36, 2.59, 2.79, 3.0,  3.18, 3.35, 3.71, 3.99, 4.27, 4.5};
    ACSRStrandSet set;
    for (std::size_t i = 0; i < std::size_t(ActiveConductors); ++i) {
        set.CondName[i] = QString::fromLatin1(kDefaultACSR[i].name);
        set.CuArea[i] = kDefaultACSR[i].cuArea;
        set.Strands.AlStrandCount[i] = i < 10 ? 6 : 30;
        set.Strands.SteelStrandCount[i] = i < 9 ? 1 : 7;
        set.Strands.AlStrandDia[i] = alDia[i];
        // DOG is the one conductor whose steel core has strands of its own size.
        set.Strands.SteelStrandDia[i] = i == 9 ? 1.57 : alDia[i];
    }
    return set;
}

AAACStrandSet aaacStrandSet()
{
    static const double dia[ActiveConductors] = {2.0,  2.5,  3.15, 3.81, 4.26, 2.89, 3.15, 3.4,  3.66, 3.94,
                                                 3.15, 3.45, 3.71, 4.0,  3.31, 3.45, 3.55, 3.66, 3.81, 4.0};
    AAACStrandSet set;
    for (std::size_t i = 0; i < std::size_t(ActiveConductors); ++i) {
        set.CondName[i] = QString::fromLatin1(kDefaultAAAC[i].name);
        set.CuArea[i] = kDefaultAAAC[i].cuArea;
        set.Strands.StrandDia[i] = dia[i];
        set.Strands.StrandCount[i] = aaacStrands(int(i));
        set.Strands.CalcStrandCount[i] = aaacStrands(int(i));
    }
    return set;
}

namespace {

CalculatedFields fieldsOf(const CondTableData &t)
{
    return {t.R20, t.UTS, t.AlArea, t.WeightPerKm, t.Radius, t.CurrentRating, t.X50};
}

// Slots 0..19 of a table and its strand tables from a set; slot 20 stays.
template <typename Set>
void putNamesAndAreas(CondTableData &t, const Set &set)
{
    for (std::size_t i = 0; i < std::size_t(ActiveConductors); ++i) {
        t.CondName[i] = set.CondName[i];
        t.CuArea[i] = set.CuArea[i];
    }
}

template <typename T>
void putActive(std::array<T, CondSlots> &to, const std::array<T, CondSlots> &from)
{
    std::copy_n(from.begin(), ActiveConductors, to.begin());
}

void putFields(CondTableData &t, const CalculatedFields &f)
{
    putActive(t.R20, f.R20);
    putActive(t.UTS, f.UTS);
    putActive(t.AlArea, f.AlArea);
    putActive(t.WeightPerKm, f.WeightPerKm);
    putActive(t.Radius, f.Radius);
    putActive(t.CurrentRating, f.CurrentRating);
    putActive(t.X50, f.X50);
}

}  // namespace

CalculatedFields calculateACSRSet(const ACSRSetInput &in)
{
    const MaterialConstantsData &m = in.Constants;
    const ACSRStrands &s = in.Strands;
    const double pi = in.Pi;
    CalculatedFields t = fieldsOf(in.Table);
    for (std::size_t i = 0; i < std::size_t(ActiveConductors); ++i) {
        const double dAl = s.AlStrandDia[i];
        const double dSt = s.SteelStrandDia[i];
        const double aAl = dAl * dAl * pi * s.AlStrandCount[i] / 4;
        const double aSt = dSt * dSt * pi * s.SteelStrandCount[i] / 4;
        const double rAl = suite::checkedDivide(m.AlResistivity, aAl);
        const double rSt = suite::checkedDivide(m.SteelResistivity, aSt);
        t.R20[i] = suite::checkedFinite(suite::checkedDivide(rAl * rSt, rAl + rSt));
        // Only DOG uses the edited steel strength; the others keep the fixed one.
        if (i == 9)
            t.UTS[i] = m.SteelUTS * aSt + m.AlUTS * aAl;
        else
            t.UTS[i] = m.AlUTS * aAl + m.SteelUTSCalc * aSt;
        // Left to right, as the stored sets were worked out: (A_st x rho_al) / rho_st.
        t.AlArea[i] = aAl + suite::checkedDivide(aSt * m.AlResistivity, m.SteelResistivity);
        t.WeightPerKm[i] = m.SteelSpecificGravity * aSt + m.AlSpecificGravity * aAl;
        if (s.AlStrandCount[i] == 6) {
            t.Radius[i] = 1.5 * dAl;
            t.CurrentRating[i] = 2.04 * t.AlArea[i] + 30;
        } else if (s.AlStrandCount[i] == 30) {
            t.Radius[i] = 3.5 * dAl;
            t.CurrentRating[i] = 1.15 * t.AlArea[i] + 130;
        }
        t.X50[i] = reactance(in.MeanSpacing, t.Radius[i], pi);
        suite::checkedFinite(t.UTS[i]);
        suite::checkedFinite(t.AlArea[i]);
        suite::checkedFinite(t.WeightPerKm[i]);
        suite::checkedFinite(t.CurrentRating[i]);
    }
    return t;
}

CalculatedFields calculateAAACSet(const AAACSetInput &in)
{
    const MaterialConstantsData &m = in.Constants;
    const double pi = in.Pi;
    CalculatedFields t = fieldsOf(in.Table);
    for (std::size_t i = 0; i < std::size_t(ActiveConductors); ++i) {
        const double d = in.Strands.StrandDia[i];
        const int n = in.Strands.CalcStrandCount[i];
        const double a = d * d * pi * n / 4;
        // The alloy's resistivity is 1.1854 times that of aluminium.
        t.R20[i] = suite::checkedFinite(suite::checkedDivide(m.AlResistivity * 1.1854, a));
        t.UTS[i] = suite::checkedFinite(m.AlloyUTS * a);
        t.AlArea[i] = a;
        t.WeightPerKm[i] = suite::checkedFinite(m.AlSpecificGravity * a);
        switch (n) {
        case 7:
            t.Radius[i] = 1.5 * d;
            t.CurrentRating[i] = 2.3325 * a + 55;
            break;
        case 19:
            t.Radius[i] = 2.5 * d;
            t.CurrentRating[i] = 1.34 * a + 170;
            break;
        case 37:
            t.Radius[i] = 3.5 * d;
            t.CurrentRating[i] = 0.9031 * a + 320;
            break;
        case 61:
            t.Radius[i] = 4.5 * d;
            t.CurrentRating[i] = 0.7626 * a + 423;
            break;
        default:
            break;
        }
        t.X50[i] = reactance(in.MeanSpacing, t.Radius[i], pi);
    }
    return t;
}

// --- The entry points on the shared state ---------------------------------

void LoadACSRStrandData()
{
    const ACSRStrandSet set = acsrStrandSet();
    putNamesAndAreas(CondTable, set);
    putActive(ConductorSet.ACSRAlStrandDia, set.Strands.AlStrandDia);
    putActive(ConductorSet.ACSRSteelStrandDia, set.Strands.SteelStrandDia);
    putActive(ConductorSet.ACSRAlStrandCount, set.Strands.AlStrandCount);
    putActive(ConductorSet.ACSRSteelStrandCount, set.Strands.SteelStrandCount);
}

void LoadAAACStrandData()
{
    const AAACStrandSet set = aaacStrandSet();
    putNamesAndAreas(CondTable, set);
    putActive(ConductorSet.AAACStrandDia, set.Strands.StrandDia);
    putActive(ConductorSet.AAACStrandCount, set.Strands.StrandCount);
    putActive(ConductorSet.AAACCalcStrandCount, set.Strands.CalcStrandCount);
}

void CalculateACSRData()
{
    const ACSRSetInput in{{ConductorSet.ACSRAlStrandDia, ConductorSet.ACSRSteelStrandDia, ConductorSet.ACSRAlStrandCount, ConductorSet.ACSRSteelStrandCount},
                          MaterialConstants, LineCase.MeanSpacing, CommonTables.Pi, CondTable};
    putFields(CondTable, calculateACSRSet(in));
}

void CalculateAAACData()
{
    const AAACSetInput in{{ConductorSet.AAACStrandDia, ConductorSet.AAACStrandCount, ConductorSet.AAACCalcStrandCount}, MaterialConstants, LineCase.MeanSpacing, CommonTables.Pi,
                          CondTable};
    putFields(CondTable, calculateAAACSet(in));
}

QString conductorListText(const CondTableData &table)
{
    QStringList lines;
    lines << QString() << QStringLiteral("Following is the current list of ACSR/AAAC conductors:") << QString()
          << QStringLiteral("    No.     CS Area     COND. NAME") << QString();
    for (int code = 1; code <= ActiveConductors; ++code) {
        const int slot = code - 1;
        QString row;
        row += QString(code <= 9 ? 6 : 4, QLatin1Char(' '));
        row += QString::number(code);
        row += QString(code <= 12 ? 6 : 5, QLatin1Char(' '));
        row += suite::formatMask(table.CuArea[slot], QStringLiteral("###.0"));
        row += QStringLiteral(" mm\u00B2    ");
        row += table.CondName[slot];
        lines << row;
    }
    lines << QString()
          << QStringLiteral(
                 "CS Area is Nominal Cu equivalent. This program will use these codes between 1..20 for the conductors.");
    return lines.join(QStringLiteral("\r\n"));
}

}  // namespace caldrimont

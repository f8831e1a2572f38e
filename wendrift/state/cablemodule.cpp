/*
 * Keeps the shared cable tables and builds them from one constant array. Data goes from Rows
 * through standardCableTables, which spreads each row over parallel tables, into Cables when
 * InitCableTables runs; before that, and after resetModuleState, the tables hold 0.
 * currentCableTables hands out a copy, while cableCodeList prints from whichever tables it is
 * given.
 */
#include "wendrift/state/cablemodule.h"

#include "shared/core/numtext.h"

namespace wendrift {

CableTables Cables;
SessionData ThisSession;
bool RegulationForParallelCables = false;

namespace {

// The rows fill these fields by position and all are doubles, so a changed order here would still
// compile but put values in the wrong tables.
struct CableRow {
    double size, cuR, alR, cuA, alA, cuX, alX, c;
};

// By code 1 to 20.
constexpr CableRow Rows[CableRows] = {
    {1.5, 11.77, 19.41, 17, 13, 0.214, 0.13, 0.165},
    {2.5, 7.118, 11.75, 24, 18, 0.204, 0.125, 0.18},
    {4, 4.596, 7.585, 30, 23, 0.17, 0.123, 0.2},
    {6, 2.942, 4.854, 39, 30, 0.125, 0.121, 0.22},
    {10, 1.693, 3.019, 52, 40, 0.105, 0.118, 0.25},
    {16, 1.149, 1.914, 66, 51, 0.095, 0.115, 0.28},
    {25, 0.6614, 1.102, 90, 70, 0.086, 0.113, 0.385},
    {35, 0.5309, 0.8849, 110, 86, 0.083, 0.11, 0.42},
    {50, 0.378, 0.6299, 135, 105, 0.08, 0.104, 0.46},
    {70, 0.2441, 0.4068, 165, 130, 0.074, 0.097, 0.5},
    {95, 0.1959, 0.3265, 200, 155, 0.072, 0.097, 0.535},
    {120, 0.1483, 0.2471, 230, 180, 0.07, 0.0941, 0.565},
    {150, 0.1254, 0.209, 265, 205, 0.069, 0.091, 0.595},
    {185, 0.1007, 0.1678, 305, 240, 0.0681, 0.0901, 0.625},
    {225, 0.091, 0.1337, 340, 270, 0.067, 0.088, 0.655},
    {240, 0.07688, 0.1165, 355, 280, 0.0665, 0.086, 0.665},
    {300, 0.06108, 0.1018, 400, 315, 0.066, 0.086, 0.7},
    {400, 0.04242, 0.07069, 455, 375, 0.065, 0.083, 0.745},
    {500, 0.03, 0.0583, 530, 430, 0.064, 0.0791, 0.825},
    {625, 0.02, 0.0509, 600, 480, 0.063, 0.077, 0.875},
};

}  // namespace

CableTables standardCableTables()
{
    CableTables t;
    t.CablePi = 3.141592654;
    for (int r = 0; r < CableRows; ++r) {
        const CableRow &c = Rows[r];
        t.CableSizeMM2[r] = c.size;
        t.CuResistance20[r] = c.cuR;
        t.AlResistance20[r] = c.alR;
        t.CuRatingA[r] = c.cuA;
        t.AlRatingA[r] = c.alA;
        t.CuReactance50[r] = c.cuX;
        t.AlReactance50[r] = c.alX;
        // In µF per km, hence the 1e6 in the reactance below: 0.165 gives 1e6 / 51.84 / 1000,
        // about 19.29. A zero here would divide by zero.
        t.CableCapacitance[r] = c.c;
        // kΩ for one km, with the cable side's own value of π.
        t.CableXc50[r] = 1e6 / (2 * t.CablePi * 50 * c.c) / 1000;
    }
    // Paired by index with the form factors: load factor 0.5 goes with 1.25.
    t.CableLoadFactors = {0.1, 0.15, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0};
    t.CableFormFactors = {2.3, 1.93, 1.77, 1.52, 1.37, 1.25, 1.17, 1.1, 1.06, 1.03, 1.0};
    // Paired by index with the loss tangents, so 11 kV takes 0.012; slots past the sixth are
    // zeroed by the short list.
    t.CableVoltageClassKV = {0.415, 0.55, 3.3, 6.6, 11, 33};
    t.CableTanDelta = {0, 0, 0.007, 0.01, 0.012, 0.024};
    return t;
}

CableTables currentCableTables()
{
    return Cables;
}

void InitCableTables()
{
    Cables = standardCableTables();
}

QString cableCodeList(const CableTables &tables)
{
    const QString nl = QStringLiteral("\r\n");
    QString text = QStringLiteral("THE LIST BELOW IS THE CODE") + nl + QStringLiteral("FOR THE CABLES OF STANDARD") +
                   nl + QStringLiteral("NOMINAL CROSS SECTIONAL") + nl + QStringLiteral("AREA SHOWN AGAINST EACH:") +
                   nl + nl + QStringLiteral("CABLE CODE\tCS Area") + nl + nl;
    // Codes start at 1 and slots at 0: code 7 reads slot 6, 25 mm².
    for (int c = 1; c <= CableRows; ++c) {
        text += QLatin1Char('\t') + QString::number(c) + QLatin1Char('\t') +
                suite::formatMask(tables.CableSizeMM2[c - 1], QStringLiteral("###.0")) + QStringLiteral("   mm²") + nl;
    }
    text += nl + QStringLiteral("USE ONLY THESE CODES FOR") + nl + QStringLiteral("THIS SOFTWARE PROGRAMS");
    return text;
}

void resetModuleState()
{
    Cables = CableTables();
    ThisSession = SessionData();
    RegulationForParallelCables = false;
}

}  // namespace wendrift

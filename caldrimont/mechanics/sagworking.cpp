/*
 * Writes the whole sag calculation out as lines of text, the way it would be set down by hand:
 * formula, formula with numbers, result. composeSagCals runs five section writers in a fixed
 * order, each appending to the same list, so a later section can lean on constants and symbols
 * that an earlier one has printed. The solved values come from SagResults and are merely scaled
 * and formatted; no stress is searched for here. The finished list then becomes either file bytes
 * or text for display.
 */
#include "caldrimont/mechanics/sagworking.h"

#include "shared/core/dates.h"
#include "shared/core/numtext.h"
#include "shared/core/textfile.h"

namespace caldrimont::sag {

namespace {

QString T(double v) { return suite::plainNumber(v); }
QString M(double v, const char *mask) { return suite::formatMask(v, QString::fromLatin1(mask)); }
// The wording is full of characters such as ², × and å, so literals must be decoded as UTF-8.
QString L(const char *text) { return QString::fromUtf8(text); }

const QString Tab = QStringLiteral("\t");

// The fixed wording for one load. The numbers go between the pieces, so eqOpen and eqMiddle belong
// together: a bracket opened in the first is closed in the second.
struct LoadBlock {
    const char *title;
    bool stressLine;  // the full-wind block explains how the stress is found
    const char *groupTitle;
    const char *eqOpen;
    const char *eqMiddle;
    const char *stressTitle;
    const char *firstEquals;
    const char *secondEquals;
};

// Indexed by the Load values, the same index that selects the results, so the order must stay full
// wind, 36 % wind, no wind. The spacing differs from block to block and is part of the printed
// text.
const LoadBlock Blocks[3] = {
    {"VALUES OF  Z, STRESS AND TENSION AT FULL WIND AND DIFFERENT TEMPS. ", true, "VALUES AT FULL WIND & ",
     "f² = [f- (", " × 10^6 )] = ", "Stress (f) at Full Wind & ", "       = ", "       = "},
    {"VALUES OF  Z, STRESS AND TENSION AT 36% WIND LOAD AND DIFFERENT TEMPS. ", false,
     "VALUES AT 36% WIND LOAD & ", "f² = [f- ", " × 10^6 ] = ", "Stress (f) at 36% Wind Load & ", "      = ",
     "      ="},
    {"VALUES OF  Z, STRESS AND TENSION AT NO WIND LOAD AND DIFFERENT TEMPS. ", false,
     "VALUES AT NO WIND LOAD & ", "f² = [f- ", " × 10^6 ] = ", "Stress (f) at NO Wind Load & ", "      = ",
     "      = "},
};


// Texts that more than one section repeats.
QString deltaText(const SagResults &r) { return M(r.delta, "######"); }
QString startFactorText(const SagResults &r) { return M(r.startLoadFactor, "#0.0##"); }
// Z0 is printed in units of 10^18. With a ruling span of 250 m, a density of 3450 kg/m³ and a
// final modulus of 8 × 10^9 kg/m², (250 × 3450)² × 8 × 10^9 / 24 is about 247.97 × 10^18.
QString z0ExponentText(const SagResults &r) { return M(r.z0 / 1e18, "####0.0000"); }

// Heading and input data.
void appendInputs(QStringList &o, const SagResults &r, const QDateTime &executedAt)
{
    const SagInputs &in = r.inputs;
    const SagConductor &c = r.conductor;
    o << L("CALCULATION RESULTS FOR SAG AND TENSION OF OVERHEAD LINE");
    // The time comes from the caller; no clock is read here.
    o << Tab + L("(Data executed on ") + suite::dates::shortDate(executedAt.date()) + L(" at ")
             + suite::dates::longTime(executedAt.time()) + L(")");
    o << QString();
    o << L("I N P U T   D A T A :");
    o << QString();
    o << L("Name of OHL Conductor = ") + c.name;
    o << L("Overall conductor dia. in mm. = ") + T(2 * c.radius);
    o << L("Cross sectional area in mm² A = ") + T(c.area);
    o << L("Weight of cond. in kg/m  Wc = ") + T(c.weightPerM);
    o << L("Ultimate Tensile strength in kg UTS = ") + T(c.uts);
    // Alpha and the two moduli are stored in calculation units, so the scaling here undoes
    // toCalculationUnits: a modulus typed as 8000 is held as 8 × 10^9 and printed as 8000 again.
    // The other inputs are printed as typed.
    o << L("Coefficient of linear exp./°C (alpha) å = ") + T(r.alpha * 1e6) + L(" × 10^-6");
    o << L("Modulus of Elast.'Initial' kg/m² E = ") + T(r.modulusInitial * 1e-6);
    o << L("Mod. of Elasticity 'Final' kg/m² E = ") + T(r.modulusFinal * 1e-6);
    o << L("Normal Span of overhead line in m span = ") + T(in.normalSpan);
    o << L("Ruling Span of overhead line in m span = ") + T(in.rulingSpan);
    o << L("Minimum temp. of conductor in °C = ") + T(in.tempMin);
    o << L("Everyday temp of conductor in °C = ") + T(in.tempEveryday);
    o << L("Maximum temp.of conductor  in °C = ") + T(in.tempMax);
    o << L("Wind pressure in kg/sq.m. = ") + T(in.windPressure);
    o << L("Percentage Worst Limiting Tension = ") + T(in.worstLimitPct);
    o << L("% Initial Limiting Tension at no load = ") + T(in.initialLimitPct);
    o << L("% Final Limiting Tension at no load = ") + T(in.noLoadLimitPct);
    o << L("Thickness of ice layer in mm = ") + T(in.iceThickness);
    o << L("Specific gravity of ice = ") + T(in.iceSpecificGravity);
}

// The tension equation and the starting condition.
void appendStartingCondition(QStringList &o, const SagResults &r)
{
    const SagInputs &in = r.inputs;
    const SagConductor &c = r.conductor;
    // Works back from the starting tension, which must not be 0. With a UTS of 10000 kg and a 25 %
    // limit the starting tension is 2500 kg and the factor is 4; tPrime then returns to 2500 kg,
    // so the printed division agrees with its result.
    const double fos = c.uts / r.startTension;
    const double tPrime = c.uts / fos;
    o << QString();
    o << L("C A L C U L A T I O N S :");
    o << QString();
    o << L("TENSION EQUATION IN TERMS OF STRESS IS GIVEN BY:");
    o << QString();
    o << L("f² = [f-(K - å × (t2-t1) × E)] = Z0 × (Loading Factor)²");
    o << QString();
    o << Tab + L("Where     Z0 = (span × Delta)² × E / 24");
    o << Tab + Tab + L("  t2 = Cond. temperature correspondig to stress f");
    o << Tab + Tab + L("  t1 = Cond. temperature correspondig to stress f1");
    o << Tab + Tab + L("  å = Coefficient of linear expansion of cond. material");
    o << Tab + Tab + L("  E = Modulus of Elasticity (Final)");
    o << Tab + Tab + L("  K = f1 - (span × Delta × Loading factor)² × E / (24 × f1²)");
    o << Tab + Tab + L("  f1 = Stress corresponding to temperature t1");
    o << QString();
    o << L("GIVEN STARTING CONDITION:");
    o << r.startMode + L(" and ") + T(r.startTemp) + L("°C       Factor of Safety = ") + M(fos, "##.00");
    o << QString();
    o << L("Tension T = UTS / FoS = ") + T(c.uts) + L(" / ") + M(fos, "##.00") + L(" = ") + M(tPrime, "#####")
             + L(" kg.");
    // The area is in mm², hence the 10^-6: 2500 kg on 500 mm² is 5 × 10^6 kg/m².
    o << L("Corresponding stress f1 = T/A = ") + M(tPrime, "#####") + L(" / (") + T(c.area) + L(" × 10^-6) = ")
             + M(r.startStress / 1e6, "#0.000") + L(" × 10^6 kg/m²");
    o << L("Conductor density-   Delta = Wc/A = ") + T(r.weightPerM) + L(" / [") + T(c.area)
             + L(" × 10^(-6)] = ") + M(r.delta, "######") + L(" kg/cu.m.");
    // The diameter is turned from mm into m: a radius of 14 mm under 50 kg/m² gives 50 × 0.028 =
    // 1.4 kg/m.
    o << L("Wind load = Wind pressure × conductor dia. = ") + T(in.windPressure) + L(" × ")
             + M(2 * c.radius / 1000, "#0.#####") + L(" = ") + M(r.windLoadBare, "#0.####") + L(" kg/m.");
    o << QString();
    o << L("Loading factor corresponding to ") + r.startMode + L(" = Effective load on cond./ Conductor weight");
    const bool minimumStart = in.startTemperature == 0;
    // The branches below compare startMode with the exact texts that workOutLoads stores, so a
    // change of wording there must be made here too. If both starts are ticked, "No Wind" wins
    // there and the no-wind row wins in workOutStart, so the text and the chosen case agree.
    const bool noWind = r.startMode == QLatin1String("No Wind");
    const QString q1 = startFactorText(r);
    const QString wSum = M(r.weightPerM + r.iceWeight, "#0.####");
    // At the minimum temperature the ice sleeve counts in both the weight and the wind load. With
    // 1 kg/m of conductor, 0.5 kg/m of ice and 2 kg/m of wind the factor is Sqrt(2² + 1.5²) / 1 =
    // 2.5.
    if (minimumStart && r.startMode == QLatin1String("Full Wind")) {
        o << Tab + Tab + L("= Sqrt[(WindLoad_Ice+Cond)² + (Weight_Ice+Cond)²] / (Weight_Cond)");
        o << Tab + Tab + L("= Sqrt(") + M(r.windLoadIced, "#0.####") + L("² + ") + wSum + L("²) / ")
                 + T(r.weightPerM) + L(" = ") + q1;
    } else if (minimumStart && noWind) {
        o << Tab + Tab + L("= Sqrt[(ZeroWind)² + (Weight_Ice+Cond)²] / (Weight_Cond)");
        o << Tab + Tab + L("= Sqrt(") + M(0, "#0.####") + L("² + ") + wSum + L("²) / ") + T(r.weightPerM)
                 + L(" = ") + q1;
    } else if (noWind) {
        o << Tab + Tab + L("= Sqrt[(ZeroWind)² + (Weight_Cond)²] / (Weight_Cond)");
        o << Tab + Tab + L("= Sqrt(") + M(0, "#0.####") + L("² + ") + M(r.weightPerM, "#0.####") + L("²) / ")
                 + T(r.weightPerM) + L(" = ") + q1;
    } else {
        o << Tab + Tab + L("= Sqrt[(Wind_Load)² + (Weight_Cond)²] / (Weight_Cond)");
        o << Tab + Tab + L("= Sqrt(") + M(r.windLoadBare, "#0.0###") + L("² + ") + M(r.weightPerM, "#0.####")
                 + L("²) / ") + T(r.weightPerM) + L(" = ") + q1;
    }
    o << QString();
}

// Constant K, the sags at the starting condition, the swing and A'.
void appendConstants(QStringList &o, const SagResults &r)
{
    const SagInputs &in = r.inputs;
    const QString delta6 = deltaText(r);
    const QString q1 = startFactorText(r);
    o << L("Constant K = stress - (span × Delta × Loading factor)² × Mod. of Elas./ (24 × stress²)");
    // The stress is printed in units of 10^6, so its square carries 10^12. K can be negative: with
    // f1 = 5 × 10^6, Z0 = 247.97 × 10^18 and a loading factor of 1, the second term is about 9.919
    // × 10^6 and K about -4.919 × 10^6.
    o << L("Or   K = ") + M(r.startStress / 1e6, "#0.000") + L(" × 10^6 - (") + T(in.rulingSpan) + L(" × ")
             + delta6 + L(" × ") + q1 + L(")² × ") + T(r.modulusFinal / 1e6) + L(" × 10^6") + L(" / ( 24 × ")
             + M(r.startStress / 1e6, "#0.0##") + L("² × 10^12)");
    o << L("        = ") + M(r.constK / 1e6, "##0.0###") + L(" × 10^6");
    o << QString();
    o << L("Now   Sag = EffectiveConductorLoad × span² / (8 × Tension)");
    o << L("            = Delta × LoadingFactor × span² / (8 × stress)");
    // The sag takes the normal span, while K and Z0 take the ruling span: the ruling span governs
    // how the tension changes, the normal span how far the conductor hangs.
    o << L("            = ") + delta6 + L(" × ") + q1 + L(" × ") + T(in.normalSpan) + L("² / (8 × ")
             + M(r.startStress / 1e6, "##0.0###") + L(" × 10^6)");
    o << Tab + L("     = ") + M(r.sagStartDeflected, "#0.000") + L(" m         (Deflected)");
    o << QString();
    o << L("Vertical Sag = Delta × NoWind_LoadingFactor × span² / (8 × stress)");
    // These are the factors workOutStart used for sagStartVertical. For 3450 kg/m³, a loading
    // factor of 1, 250 m and 5 × 10^6 kg/m² they give about 5.39 m.
    o << Tab + L("       = ") + M(r.delta, "#####0") + L(" × ") + M(r.loadingFactor[NoWind][Minimum], "#0.0##")
             + L(" × ") + T(in.normalSpan) + L("² / (8 × ") + M(r.startStress / 1e6, "#0.0##") + L(" × 10^6)");
    o << Tab + L("       = ") + M(r.sagStartVertical, "#0.0##") + L(" m");
    o << QString();
    o << L("Swing from Vertical at Full Wind Load & 36% Wind Load:");
    o << L("Angle of swing = Arctan (Wind load/ Dead wt. of conductor)");
    o << L("Full load swing Angle      = ") + M(r.swingAngle[0], "#0.0") + L("°");
    o << L("36% Wind load swing Angle  = ") + M(r.swingAngle[1], "#0.0") + L("°");
    o << QString();
    o << L("Note: Values of Vertical & Horizontal components of Sags can be found");
    o << L("       using these angles suitably for different loading conditions.");
    o << QString();
    o << L("Values of  K - å × (t2-t1) × E at ") + T(r.caseTemps[0]) + L("°C, ") + T(r.caseTemps[1]) + L("°C, ")
             + T(r.caseTemps[2]) + L("°C respectively are:");
    o << QString();
    // Only the three constants for the final modulus are listed; the fourth belongs to the
    // initial-modulus checks. At the starting temperature the value is K itself. With alpha 20 ×
    // 10^-6 and a modulus of 8 × 10^9, each degree above it takes off 0.16 × 10^6.
    for (int i = 0; i < 3; ++i) {
        o << L(" K - å × t × E  = ") + M(r.constK / 1e6, "##0.0000") + L(" × 10^6") + L(" - ")
                 + M(r.alpha * 1e6, "##0.000") + L(" × 10^-6") + L(" × (") + T(r.caseTemps[i]) + L(" - ")
                 + T(r.startTemp) + L(") × ") + T(r.modulusFinal / 1e6) + L(" × 10^6");
        o << Tab + Tab + L("= ") + M(r.constAPrime[i] / 1e6, "###.0000") + L(" × 10^6");
    }
    o << QString();
}

// One case solved: the equation f²(f − A) = Z with its numbers, the stress,
// the tension and the sag at one temperature.
struct Solution {
    // Both callers fill this by position, and several neighbouring fields are plain doubles, so a
    // changed order would still compile and print numbers in the wrong places. All numbers are in
    // calculation units; appendSolution does the scaling.
    QString temperature;
    const char *eqOpen;
    const char *eqMiddle;
    double a, z;
    const char *stressTitle;
    double stress, tension, loadFactor;
    const char *firstEquals;
    const char *secondEquals;
    double sag;
};

void appendSolution(QStringList &o, const SagResults &r, const Solution &s)
{
    const QString &t = s.temperature;
    o << L("Solving the obtained equation for Stress/ Tension  at ") + t + L("°C:");
    // With f and A in units of 10^6, f²(f − A) comes out in units of 10^18, which is why Z is
    // divided by that. As a check, f = 5 and A = -4.919 give 25 × 9.919, or about 247.97.
    o << L(s.eqOpen) + M(s.a / 1e6, "###.0000") + L(s.eqMiddle) + M(s.z / 1e18, "####0.0000") + L(" × 10^18");
    o << L(s.stressTitle) + t + L("°C = ") + M(s.stress / 1e6, "###.0000") + L(" × 10^6 kg/m² (by iterative method)");
    // Repeats the multiplication behind the stored tension: 5 × 10^6 kg/m² on 500 mm² is 2500 kg.
    o << L("Tension at ") + t + L("°C = Stress × Area = ") + M(s.stress / 1e6, "###.0000") + L(" × 10^6") + L(" × ")
             + T(r.conductor.area) + L(" × 10^-6");
    o << Tab + L("          = ") + M(s.tension, "#####") + L(" kg");
    o << L("Sag at ") + t + L("°C = Delta × Loading factor × span² / (8 × stress)");
    o << Tab + L(s.firstEquals) + deltaText(r) + L(" × ") + M(s.loadFactor, "#0.0##") + L(" × ")
             + T(r.inputs.normalSpan) + L("² / (8 × ") + M(s.stress / 1e6, "#0.000") + L(" × 10^6)");
    o << Tab + L(s.secondEquals) + M(s.sag, "#0.000") + L(" m");
    o << QString();
}

// Z0 and the nine load cases.
void appendLoadCases(QStringList &o, const SagResults &r)
{
    const SagInputs &in = r.inputs;
    const QString z0Text = z0ExponentText(r);
    const QString delta6 = deltaText(r);
    o << L("Value of  Z0 is given by:");
    o << QString();
    o << L("Z0 = (") + T(in.rulingSpan) + L(" × ") + delta6 + L(")² × ") + T(r.modulusFinal / 1e6) + L(" × 10^6")
             + L(" / ") + L("24");
    o << L("    = ") + M(r.z0 / 1e18, "###0.0000") + L(" × 10^18");
    o << QString();

    // One index selects the wording in Blocks and the row in every result array, so both must
    // follow the Load values.
    for (int load = 0; load < 3; ++load) {
        const LoadBlock &b = Blocks[load];
        o << L(b.title);
        if (b.stressLine)
            o << L("Stress is found from the Tension equation by putting values of Z and K-å.(t2-t1).E");
        o << QString();
        for (int i = 0; i < 3; ++i) {
            const QString t = T(r.caseTemps[i]);
            const double q = r.loadingFactor[load][i];
            const double z = r.z[load][i];
            const double f = r.stress[load][i];
            o << L(b.groupTitle) + t + L("°C:");
            o << QString();
            // The factors are shown rounded, but the result on the next line comes from the full
            // stored Z, so multiplying the printed figures can differ in the last digits. A
            // loading factor of 1.5 turns 247.97 into about 557.93.
            o << L("Z = Z0 × (Load factor)² = ") + z0Text + L(" × 10^18 × ") + M(q, "#0.0##") + L("²");
            o << L("   = ") + M(z / 1e18, "####0.0000") + L(" × 10^18");
            o << QString();
            // The constant A' depends on the temperature alone and is shared by the three loads;
            // the load enters through Z.
            appendSolution(o, r,
                           {t, b.eqOpen, b.eqMiddle, r.constAPrime[i], z, b.stressTitle, f, r.tension[load][i], q,
                            b.firstEquals, b.secondEquals, r.sag[load][i]});
        }
    }
}

// The two checks with the initial modulus at the everyday temperature.
void appendInitialModulusChecks(QStringList &o, const SagResults &r)
{
    const QString z0Text = z0ExponentText(r);
    struct Check {
        const char *title;
        const char *groupTitle;
        const char *zTitle;
        int load;
        const char *stressTitle;
    };
    // The order must match checkLoads in solveCases, no wind first, because k also selects the
    // stored Z, stress, tension and sag of each check.
    const Check checks[2] = {
        {"NO WIND LOAD AND EVERYDAY TEMPERATURE ", "VALUES AT NO WIND LOAD & ", "Z = Z0 × (Load factor)²", NoWind,
         "Stress (f) at NO Wind Load & "},
        {"FULL WIND LOAD AND EVERYDAY TEMPERATURE ", "VALUES AT FULL WIND LOAD & ", "Z = Z0 × (Load Factor)²",
         FullWind, "Stress (f) at FULL Wind Load & "},
    };
    const QString te = T(r.caseTemps[1]);
    for (int k = 0; k < 2; ++k) {
        const Check &ck = checks[k];
        const double q = r.loadingFactor[ck.load][Everyday];
        // Slots 3 and 4 hold the Z of the two checks. Slots 0 to 2 are reused for each load in
        // solveCases, which is why the nine load cases read r.z instead.
        const double z = r.zValues[3 + k];
        const double f = r.stressInitial[k];
        o << L("CHECKING PARAMETERS WITH INITIAL MODULUS OF ELASTICITY AT");
        o << L(ck.title);
        o << QString();
        o << L(ck.groupTitle) + te + L("°C:");
        o << QString();
        o << L(ck.zTitle);
        // Z0 contains the final modulus, so the ratio exchanges it for the initial one: 6000 over
        // 8000 turns 247.97 into about 185.98 at a loading factor of 1.
        o << L("   = ") + z0Text + L(" × 10^18 × ") + M(q, "#0.0##") + L("² × ") + T(r.modulusInitial / 1e6)
                 + L(" × 10^6 / (") + T(r.modulusFinal / 1e6) + L(" × 10^6)");
        o << L("   = ") + M(z / 1e18, "####0.0000") + L(" × 10^18");
        o << QString();
        // Both checks share constant 3, which workOutStart built with the initial modulus; the
        // constants for the final modulus would not fit this Z.
        appendSolution(o, r,
                       {te, "f² = [f- ", " × 10^6 ] = ", r.constAPrime[3], z, ck.stressTitle, f, r.tensionInitial[k], q,
                        "      = ", "      = ", r.sagInitial[k]});
    }
}

}  // namespace

QStringList composeSagCals(const SagResults &r, const QDateTime &executedAt)
{
    // Expects results from calculateSag. The starting condition divides by the starting tension,
    // which is still 0 in what uncalculated returns.
    QStringList o;
    appendInputs(o, r, executedAt);
    appendStartingCondition(o, r);
    appendConstants(o, r);
    appendLoadCases(o, r);
    appendInitialModulusChecks(o, r);
    o << QString();
    o << L("Calculations generated by Kavro 7.07 from Brindacore");
    return o;
}

QByteArray sagCalsBytes(const QStringList &lines)
{
    suite::TextFileWriter w;
    for (const QString &l : lines)
        w.line(l);
    return w.bytes();
}

// The three blanks after each line end indent the line that follows, so the first line gets no
// indent from here and the text ends in a line of blanks. Lines "A" and "B" give "A", CR LF, "
// B", CR LF, "   "; an empty list gives an empty text.
QString sagCalsDisplayText(const QStringList &lines)
{
    QString text;
    for (const QString &l : lines)
        text += l + QStringLiteral("\r\n   ");
    return text;
}

}  // namespace caldrimont::sag

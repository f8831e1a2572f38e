/*
 * Picks a cable size and a number of parallel cables for a load, and works out the voltages,
 * losses and derating of the pick. checkCableInputs turns the box texts into CableInputs and a
 * fault area; selectCables searches the size table for an answer by fault area, by rms current and
 * by regulation; evaluateCable takes one of these answers and fills the CableParameters that
 * cableResultRows formats. Nothing is remembered between calls: the caller carries the inputs,
 * selections and tables from step to step. Derating takes effect only through the tables passed
 * in, since deratedTables returns a scaled copy.
 */
#include "wendrift/sizing/cablechoice.h"

#include "shared/core/numtext.h"
#include "wendrift/sizing/cablelimits.h"

#include <cmath>
#include <optional>

namespace wendrift {

namespace {

const QString CRLF = QStringLiteral("\r\n");

// The most cables in parallel a search tries before it gives up: far beyond
// any answer the checks let through, so only inputs no cable can serve reach it.
constexpr int SearchLimit = 10000;

// One input box: its number, its caption, and the texts it gets as defaults or from one of three
// test sets. The number is the key, not the row: there is no row for 12 or 13, so box 14 sits in
// the thirteenth row.
struct BoxDesign {
    int box;
    const char *caption;
    const char *defaults, *set1, *set2, *set3;
};

// In the order in which the boxes are written.
const BoxDesign Boxes[] = {
    {0, "Max. std. size of cable CSA in mm²", "50", "625", "240", "120"},
    {1, "Receiving end voltage in kV(L-L)", "0.55", "3.3", "3.3", "11"},
    {2, "Permissible % voltage regulation (upto 60)", "5", "6", "9", "7"},
    {3, "Load at the receiving end in kW", "150", "1000", "300", "2000"},
    {4, "Power factor of the load", "0.78", "0.88", "0.86", "0.89"},
    {5, "Load factor of the cable", "0.62", "0.56", "0.6", "0.54"},
    {6, "Length of the cable in m", "250", "560", "300", "1200"},
    {7, "Mention the type  of cable (Al/Cu)", "cu", "cu", "cu", "al"},
    {8, "Maximum Cable conductor temp. in °C", "60", "55", "40", "65"},
    {9, "Symmetrical short circuit current in kA", "4.2", "13.2", "5", "13.2"},
    {10, "Break time of ckt. breaker in sec (0.2 - 1.2)", "1.02", "0.95", "0.75", "0.8"},
    {11, "Maximum GROUND temperature in °C (30°)", "30", "30", "25", "20"},
    {14, "Maximum AMBIENT air temp. in °C (40°C)", "40", "42", "40", "45"},
    {15, "DEPTH of cable laying in cm (75...540cm)", "0", "100", "0", "500"},
    {16, "SOIL RESISTIVITY (Normal 150°C cm/ W)", "150", "140", "130", "180"},
    {17, "Designed Current protection (Upto 2 times)", "1.5", "1.4", "1", "1.34"},
};

// A linear search by box number, because row positions and box numbers part after box 11. Gives
// null for a number without a row, so callers that take any number must check.
const BoxDesign *design(int box)
{
    for (const BoxDesign &d : Boxes) {
        if (d.box == box)
            return &d;
    }
    return nullptr;
}

// The column is a pointer to member, so one loop serves the defaults and all three test sets.
// Boxes without a row keep the text a fresh CableBoxTexts has. The texts are read as UTF-8, like
// the captions, which hold ² and °.
CableBoxTexts boxTexts(const char *BoxDesign::*column)
{
    CableBoxTexts t;
    for (const BoxDesign &d : Boxes)
        t[d.box] = QString::fromUtf8(d.*column);
    return t;
}

// The power factor's magnitude and sign: currents and their squares use the
// magnitude, only the reactive part of the drop takes the sign.
double magnitude(double pf)
{
    return std::abs(pf);
}
double reactiveSign(double pf)
{
    return pf < 0 ? -1.0 : 1.0;
}
// Squaring drops the sign of the power factor, which reactiveSign brings back where it matters.
// Beyond ±1 the root would be NaN; checkCableInputs rejects such values first.
double sine(double pf)
{
    return std::sqrt(1 - pf * pf);
}

// Scales a resistance at 20 °C linearly to another temperature, with the same constants for copper
// and aluminium. At 20 the factor is 261.5 / 261.5 = 1; at 60 it is 301.5 / 261.5, about 1.153.
double atTemperature(double r20, double celsius)
{
    return (celsius + 241.5) * r20 / 261.5;
}

// Returns a reference into the tables handed in, as the two pickers below do, so the result must
// not outlive them.
const CableTable &resistances(const CableTables &t, bool copper)
{
    return copper ? t.CuResistance20 : t.AlResistance20;
}
const CableTable &reactances(const CableTables &t, bool copper)
{
    return copper ? t.CuReactance50 : t.AlReactance50;
}
const CableTable &ratings(const CableTables &t, bool copper)
{
    return copper ? t.CuRatingA : t.AlRatingA;
}

// Steps 2 to 6 of the voltages: n cables in parallel share the current.
void cableVoltages(CableParameters &p, double pf, double current, double n)
{
    // The caller must have set r, x and vrKV. The receiving voltage is the reference phasor: a is
    // the drop in phase with it and b the drop at right angles, both in volts per phase, hence the
    // divisions by 1000 when they meet kV values.
    const double cosine = magnitude(pf), s = reactiveSign(pf), sin = sine(pf);
    p.activeA = cosine * current / n;
    p.reactiveA = sin * current / n;
    p.a = (p.r * cosine + s * sin * p.x) * current / n;
    p.b = (cosine * p.x - s * sin * p.r) * current / n;
    p.dropV = std::sqrt(p.a * p.a + p.b * p.b);
    p.vsInPhase = p.a / 1000 + p.vrKV;
    p.vsQuadrature = p.b / 1000;
    p.vsKV = std::sqrt(p.vsInPhase * p.vsInPhase + p.vsQuadrature * p.vsQuadrature);
    // Measured against the in-phase part of the sending voltage, not against the receiving
    // voltage. With 0.3175 kV received and 10 V of in-phase drop it is 0.01 / 0.3275, about 3.05
    // %. The absolute value makes a voltage rise, possible with a negative power factor, count
    // like a drop.
    p.regulationPct = std::abs((p.vsInPhase - p.vrKV) * 100 / p.vsInPhase);
    // The angle takes the sign of the power factor, so delta adds to it or works against it. The
    // sending power factor is a cosine and no longer shows that sign.
    p.phiR = std::atan(s * sin / cosine);
    p.delta = std::atan(p.b * 0.001 / p.vsInPhase);
    p.phiS = p.delta + p.phiR;
    p.sendingPF = std::cos(p.phiS);
}

// Runs after cableVoltages, whose vsKV it turns into the line voltage, and needs count, c and both
// currents set. Resistance and capacitance are those of one cable, so the loss is worked out per
// cable and multiplied by n.
void cableLosses(CableParameters &p, const CableInputs &in, const CableTables &t)
{
    const double n = p.count;
    // The current splits evenly, so the square falls with n² while the cables add up with n: two
    // cables lose half of what one of the same size would.
    p.averageLossKW = std::pow(p.rmsCurrentA / n, 2) * 3 * p.r * 0.001 * n;
    p.maximumLossKW = std::pow(p.loadCurrentA / n, 2) * 3 * p.r * n * 0.001;
    // Finds the first voltage class not below the cable voltage, starting at row 1. If k runs up
    // to VoltageClassRows there is no tangent to read, and the dielectric loss becomes zero
    // instead of the index leaving the table.
    int k = 1;
    while (k <= 5 && in.voltageKV > t.CableVoltageClassKV[k])
        ++k;
    const double tangent = k >= VoltageClassRows ? 0.0 : t.CableTanDelta[k];
    p.dielectricKW = in.voltageKV * in.voltageKV * p.c * 0.3141592654 * tangent * n;
    p.sheathKW = (p.dielectricKW + p.averageLossKW) * 0.02;
    p.totalAverageKW = p.dielectricKW + p.averageLossKW + p.sheathKW;
    p.annualKWh = p.totalAverageKW * 8760;
    // Efficiency is taken at full load, with the maximum conductor loss, while the yearly energy
    // above uses the average. The sheath part in both is 2 % of the dielectric and average
    // conductor loss.
    p.efficiencyPct = in.loadKW * 100 / (p.maximumLossKW + in.loadKW + p.dielectricKW + p.sheathKW);
    p.sendingLineKV = std::sqrt(3.0) * p.vsKV;
}

CableAnswer answerAt(const CableTables &t, int index, int count)
{
    return {index, count, t.CableSizeMM2[index]};
}

// The first size from `from` to `last` that `fits`, with as few cables in
// parallel as it takes; nothing past the search limit.
template <typename Fits>
std::optional<CableAnswer> firstFit(const CableTables &t, int from, int last, Fits fits)
{
    // The count is the outer loop, so one large cable is preferred to two small ones, and within a
    // count the lowest index wins. For a fault area of 300 mm² with 240 as the largest size, n = 1
    // fails and n = 2 takes the first size of at least 150.
    for (int n = 1; n <= SearchLimit; ++n) {
        for (int i = from; i <= last; ++i) {
            if (fits(i, n))
                return answerAt(t, i, n);
        }
    }
    return std::nullopt;
}

}  // namespace

// A number without a row, such as 12, gives an empty caption.
QString cableBoxCaption(int box)
{
    const BoxDesign *d = design(box);
    return d ? QString::fromUtf8(d->caption) : QString();
}

CableBoxTexts cableDefaults()
{
    return boxTexts(&BoxDesign::defaults);
}

// Any set other than 1 or 2 gives the third one.
CableBoxTexts cableTestData(int set)
{
    return boxTexts(set == 1 ? &BoxDesign::set1 : set == 2 ? &BoxDesign::set2 : &BoxDesign::set3);
}

// The limits go from high to low and the first match wins: 0.55 kV gives 6, 3.3 kV gives 9 and 36
// kV gives 12.5. checkCableInputs offers the result as the replacement for a refused regulation
// value.
double standardRegulation(double v)
{
    if (v >= 36)
        return 12.5;
    if (v >= 3)
        return 9;
    if (v > 0.01)
        return 6;
    return 0;
}

// Stops at the first failure, so the order matters: later checks use values that earlier ones have
// accepted. The inputs start as the previous ones and are overwritten box by box, so a failed
// check returns a mix of newly taken and previous values, and faultAreaMM2 is not yet computed
// unless the very last check is the one that fails.
CableCheck checkCableInputs(const CableBoxTexts &texts, const CableInputs &previous, const CableTables &t)
{
    CableCheck c;
    CableInputs &in = c.inputs;
    in = previous;
    // Records the message and, where one box is to blame, its number and a replacement text, then
    // returns a copy of c. A box of -1 means that the inputs fail together. It does not touch
    // valid, which is set only at the very end.
    auto fail = [&c](const QString &message, int box = -1, const QString &reset = QString()) {
        c.message = message;
        c.resetBox = box;
        c.resetText = reset;
        return c;
    };
    auto take = [&texts](int box, double &value) { suite::takeNumeric(texts[box], value); };

    // Text that is no number counts as 0 and is refused, so the size never falls back on the
    // previous one, as maxSizeIndex might suggest.
    const double size = suite::numericValue(texts[0]).value_or(0);
    int index = -1;
    // An exact comparison: only a size found in the table passes, and index stays -1 otherwise.
    for (int r = 0; r < CableRows; ++r) {
        if (t.CableSizeMM2[r] == size)
            index = r;
    }
    if (size <= 0 || size > 625 || index < 0)
        return fail(QStringLiteral("You have set a non-standard conductor size. Cable size") + CRLF +
                        QStringLiteral("must be an standard positive value upto 625 mm²."),
                    0);
    // This row is the upper end of the searches in selectCables, and the capacity checks below use
    // it as the largest cable allowed.
    in.maxSizeIndex = index;

    take(1, in.voltageKV);
    if (in.voltageKV <= 0 || in.voltageKV > 40)
        return fail(QStringLiteral("Rated voltage of cable must NOT be more than 40kV."), 1);
    const double standard = standardRegulation(in.voltageKV);
    take(2, in.regulationPct);
    if (in.regulationPct <= 0 || in.regulationPct > 60) {
        // Must be set before fail, which returns a copy of c.
        c.information = true;
        return fail(QStringLiteral("Check voltage regulation value. Must be positive upto 60.") + CRLF +
                        QStringLiteral("Permissible percentage voltage regulation at ") +
                        suite::plainNumber(in.voltageKV) + QStringLiteral(" kV as") + CRLF +
                        QStringLiteral("per Indian Standard is ") + suite::plainNumber(standard) +
                        QStringLiteral("%."),
                    2, suite::plainNumber(standard));
    }
    take(3, in.loadKW);
    if (in.loadKW <= 0)
        return fail(QStringLiteral("Check receiving end load in kW. Must be a positive value."), 3);
    take(4, in.powerFactor);
    if (in.powerFactor == 0 || in.powerFactor < -1 || in.powerFactor > 1)
        return fail(QStringLiteral("Check power factor, value must be between -1 and +1."), 4);
    take(5, in.loadFactor);
    if (in.loadFactor <= 0 || in.loadFactor > 1)
        return fail(QStringLiteral("Check load factor, value must be positive upto 1."), 5);
    take(6, in.lengthM);
    if (in.lengthM <= 0 || in.lengthM > 20000)
        return fail(QStringLiteral("Check cable length, value must be positive upto 20000m."), 6);
    if (!knownMetal(texts[7]))
        return fail(QStringLiteral("Type of Cable should be either copper (cu) or Aluminium (al)."), 7);
    // Stored before in.copper() is first asked, a few lines below.
    in.metal = texts[7].toUpper();

    const int m = in.maxSizeIndex;
    // The tables are per km and the length is in metres. The resistance is still the one at 20 °C,
    // because the conductor temperature has not been read yet.
    double r = resistances(t, in.copper())[m] * in.lengthM / 1000;
    const double x = reactances(t, in.copper())[m] * in.lengthM / 1000;
    // Compares apparent power in kVA on both sides. With 0.55 kV, 150 kW and a power factor of
    // 0.78 the load is 192.3 kVA, so the largest size needs a rating of about 40.4 A for five
    // cables to pass. The ratings are used as they stand in the tables passed in.
    if (std::sqrt(3.0) * in.voltageKV * ratings(t, in.copper())[m] * MaxParallelCables <
        in.loadKW / magnitude(in.powerFactor))
        return fail(QStringLiteral("Check your input data. Maximum cable size and power factor to be handled are") +
                    CRLF + QStringLiteral("beyond limit even with 5 parallel cables of the set maximum size."));

    take(8, in.conductorC);
    if (temperatureOutOfRange(in.conductorC))
        return fail(QStringLiteral("Cable temperature should lie between -30°C and 120°C."), 8,
                    QStringLiteral("45"));
    // From here on r is the resistance at working temperature, as the regulation check at the end
    // needs it. The reactance gets no correction.
    r = atTemperature(r, in.conductorC);
    take(9, in.faultKA);
    if (in.faultKA <= 0 || in.faultKA > 70)
        return fail(QStringLiteral("Symmetrical short circuit current should be positive upto 70kA."), 9,
                    QStringLiteral("30"));
    take(10, in.breakerS);
    if (in.breakerS < 0.2 || in.breakerS > 1.2)
        return fail(QStringLiteral("Break time should lie between 0.2 and 1.2 in sec."), 10, QStringLiteral("1.0"));
    take(14, in.ambientC);
    if (temperatureOutOfRange(in.ambientC))
        return fail(QStringLiteral("Ambient air temperature should lie between -30°C and 120°C."), 14,
                    QStringLiteral("40"));
    take(15, in.depthCm);
    in.depthCm = std::max(in.depthCm, 0.0);  // a negative depth is a cable in air
    if (in.depthCm > 600)
        return fail(QStringLiteral("Depth of cable laying in cm must not exceed 600."), 15, QStringLiteral("0"));
    take(16, in.soil);
    if (in.soil < 10 || in.soil > 900)
        return fail(QStringLiteral("Soil Resistivity should lie between 10 and 900."), 16, QStringLiteral("150"));
    take(17, in.protection);
    if (in.protection < 1 || in.protection > 2)
        return fail(QStringLiteral("Designed current protection should lie between 1.00 and 2.00"), 17);
    take(11, in.groundC);
    if (in.groundC > 90 || in.groundC < 0)
        return fail(QStringLiteral("Ground temperature should lie between 0°C and 90°C."), 11, QStringLiteral("30"));

    // The conductor area that the fault current needs for the breaker time, growing with the
    // square root of that time. With 4.2 kA, 1.02 s and copper it is 4.2 * 1.08 * 1.00995 /
    // 0.1168, about 39.2 mm²; aluminium has the smaller divisor and needs more.
    c.faultAreaMM2 = in.faultKA * 1.08 * std::sqrt(in.breakerS) / (in.copper() ? 0.1168 : 0.0778);

    // The load times the length that the largest cables, five in parallel,
    // can carry within the permissible regulation.
    const double pf = magnitude(in.powerFactor);
    const double drop = reactiveSign(in.powerFactor) * sine(in.powerFactor) * x + pf * r;
    // With a negative power factor the reactive part can cancel or outweigh the resistive one. The
    // limit then has no meaning, and the guard also keeps a zero out of the division.
    if (drop > 0) {
        const double limit = in.voltageKV * in.voltageKV * pf * in.regulationPct * 1000 * MaxParallelCables /
                             (drop * 100);
        if (in.lengthM / 1000 * in.loadKW > limit)
            return fail(QStringLiteral("Check your input data (kW & km). Even ") +
                        QString::number(MaxParallelCables) + QStringLiteral(" largest size") + CRLF +
                        QStringLiteral("cables in parallel can't do the job."));
    }
    c.valid = true;
    return c;
}

// Four separate factors for the current ratings; they are not multiplied together here. The exact
// reference values, 30 and 40 °C and a soil value of 150, give 1.0 directly instead of going
// through the formula.
Derating deratingFactors(const CableInputs &in)
{
    Derating d;
    // Falls in a straight line from 1.0 at 75 cm to 0.89 at 540 cm, then stays there. A cable in
    // air has depth 0 and so gets 1.0.
    d.depth = in.depthCm <= 75 ? 1.0 : in.depthCm < 540 ? 1 - (in.depthCm - 75) * 0.11 / 465 : 0.89;
    d.ground = in.groundC == 30 ? 1.0 : 1.17 - (in.groundC - 15) * 0.19 / 15;
    // The sloping part meets the fixed end value: at 400 it gives 1.08 - 300 / 800 = 0.705. A soil
    // value of 180 gives 0.98.
    d.soil = in.soil <= 50 ? 1.08 : in.soil == 150 ? 1.0 : in.soil >= 400 ? 0.705 : 1.08 - (in.soil - 100) / 800;
    d.ambient = in.ambientC == 40 ? 1.0 : 1.25 - (in.ambientC - 25) * 7 / 400;
    return d;
}

// Scales only the current ratings, for both metals; resistances, reactances and sizes stay as they
// are. Start from the original tables each time, because passing in a derated copy multiplies the
// factors.
CableTables deratedTables(const CableTables &tables, double factor)
{
    CableTables t = tables;
    for (int r = 0; r < CableRows; ++r) {
        t.CuRatingA[r] *= factor;
        t.AlRatingA[r] *= factor;
    }
    return t;
}

// Needs load factors that ascend from row to row. Beyond the last one the last form factor is
// returned; below the first one the first interval is used.
double choiceFormFactor(double lf, const CableTables &t)
{
    int j = 0;
    while (j < FactorRows - 1 && lf > t.CableLoadFactors[j + 1])
        ++j;
    if (j == FactorRows - 1)
        return t.CableFormFactors[j];
    // An exact table value must be caught here, since the crossed formula below would give the
    // form factor of row j at this point.
    if (lf == t.CableLoadFactors[j + 1])
        return t.CableFormFactors[j + 1];
    // Crossed weights: just above LF(j) the value is near FF(j+1).
    return t.CableFormFactors[j + 1] + (t.CableFormFactors[j] - t.CableFormFactors[j + 1]) * (lf - t.CableLoadFactors[j]) /
                                      (t.CableLoadFactors[j + 1] - t.CableLoadFactors[j]);
}

QString answerCaption(const CableAnswer &a)
{
    return QString::number(a.count) + QStringLiteral(" Cable(s) of ") + suite::plainNumber(a.size) +
           QStringLiteral(" sq.mm.");
}

// Does no derating itself: the rms search sees the laying conditions only if the tables passed in
// are already derated. The form factor and currents are filled in even when a search fails, but
// done is set only when all three succeed.
CableSelections selectCables(const CableInputs &in, double faultArea, const CableTables &t)
{
    CableSelections s;
    const int last = in.maxSizeIndex;
    // The parallel cables share the fault area equally, so each must cover faultArea / n.
    const auto fault = firstFit(t, 0, last, [&](int i, int n) { return t.CableSizeMM2[i] >= faultArea / n; });

    s.formFactor = choiceFormFactor(in.loadFactor, t);
    // The three-phase line current: 150 kW at 0.55 kV and a power factor of 0.78 give about 201.9
    // A. Load factor and form factor then reduce it to the rms current that the rating search
    // works with.
    s.loadCurrentA = in.loadKW / (std::sqrt(3.0) * in.voltageKV * magnitude(in.powerFactor));
    s.rmsCurrentA = s.loadCurrentA * in.loadFactor * s.formFactor;
    const double target = 1.67 * s.rmsCurrentA;
    const CableTable &rating = ratings(t, in.copper());
    // The smallest size never serves by load current, unless it is the only
    // one allowed.
    const auto rms = firstFit(t, std::min(1, last), last, [&](int i, int n) { return rating[i] >= target / n; });

    const double vr = in.voltageKV / std::sqrt(3.0);
    // Tries each size with just the fields cableVoltages reads. Dividing the current by n and
    // passing 1 gives the same drop as passing n.
    const auto regulation = firstFit(t, 0, last, [&](int i, int n) {
        CableParameters p;
        p.vrKV = vr;
        p.r = atTemperature(resistances(t, in.copper())[i] * in.lengthM / 1000, in.conductorC);
        p.x = reactances(t, in.copper())[i] * in.lengthM / 1000;
        cableVoltages(p, in.powerFactor, s.loadCurrentA / n, 1);
        return p.regulationPct <= in.regulationPct;
    });
    if (!fault || !rms || !regulation) {
        s.message = QStringLiteral("No cable of the sizes allowed can serve this load under these laying "
                                   "conditions.") +
                    CRLF + QStringLiteral("Check the input data.");
        return s;
    }
    s.fault = *fault;
    s.rms = *rms;
    s.regulation = *regulation;
    s.done = true;
    return s;
}

// Without finished selections it returns at once, with neither a message nor valid set, so callers
// must test valid and not just the message.
CableEvaluation evaluateCable(const CableInputs &in, const CableSelections &s, CableChoice choice,
                              const CableTables &t)
{
    CableEvaluation e;
    if (!s.done)
        return e;
    switch (choice) {
    case CableChoice::Fault:
        e.answer = s.fault;
        break;
    case CableChoice::Rms:
        e.answer = s.rms;
        break;
    case CableChoice::Regulation:
        e.answer = s.regulation;
        break;
    case CableChoice::Recommended:
        // Only the recommended choice limits the number of parallel cables, and all three answers
        // must keep to it, not just the one taken. The single choices can return larger counts.
        if (s.rms.count > MaxParallelCables || s.regulation.count > MaxParallelCables ||
            s.fault.count > MaxParallelCables) {
            e.message = QStringLiteral("The number of parallel cables are more than ") +
                        QString::number(MaxParallelCables) + QStringLiteral(". You should") + CRLF +
                        QStringLiteral("check the input data or look for other alternative.");
            return e;
        }
        if (s.fault.total() > s.regulation.total() && s.fault.total() > s.rms.total())
            e.answer = s.fault;
        else if (s.regulation.total() > s.fault.total() && s.regulation.total() > s.rms.total())
            e.answer = s.regulation;
        else
            e.answer = s.rms;
        break;
    }
    // A reference into the result, so everything below fills e directly. All the fields set here
    // must be in place before cableVoltages, and cableLosses comes last because it reads vsKV.
    CableParameters &p = e.parameters;
    const int i = e.answer.index;
    p.count = e.answer.count;
    p.size = e.answer.size;
    p.r = atTemperature(resistances(t, in.copper())[i] * in.lengthM / 1000, in.conductorC);
    p.x = reactances(t, in.copper())[i] * in.lengthM / 1000;
    p.c = t.CableCapacitance[i] * in.lengthM / 1000;
    p.vrKV = in.voltageKV / std::sqrt(3.0);
    p.loadCurrentA = s.loadCurrentA;
    p.rmsCurrentA = s.rmsCurrentA;
    cableVoltages(p, in.powerFactor, p.loadCurrentA, p.count);
    cableLosses(p, in, t);
    // Catches infinities and NaN from a division by zero or an invalid root. The answer and
    // parameters stay filled in, so valid alone tells whether they can be used.
    if (!std::isfinite(p.efficiencyPct) || !std::isfinite(p.sendingPF) || !std::isfinite(p.regulationPct)) {
        e.message = QStringLiteral("Execute input data, get results and then try this option.");
        return e;
    }
    e.valid = true;
    return e;
}

// The rows come out in the order of the table below. Dielectric and sheath losses are kept in kW
// and shown in watts, and the maximum total is put together here because cableLosses stores only
// the average total.
QList<ResultRow> cableResultRows(const CableParameters &p, const Derating &d)
{
    struct Row {
        const char *description;
        double value;
        const char *mask;
    };
    const Row rows[] = {
        {"Required number of the cable lengths in parallel", p.count, "##"},
        {"Cross Sectional Area of the selected cable sq.mm.", p.size, "###.0"},
        {"Percentage voltage regulation (%)", p.regulationPct, "##0.000"},
        {"Voltage drop in the cable/phase in Volts", p.dropV, "###0.0"},
        {"Annual energy loss in the selected cable in kWh", p.annualKWh, "######"},
        {"Percentage line efficiency of the cable (%)", p.efficiencyPct, "##0.0"},
        {"Resistance of the cable/phase/conductor in ohms", p.r, "#0.0000"},
        {"Ind. reactance of the cable/phase/conductor in ohms", p.x, "#0.0000"},
        {"Capacitance of each cable/phase in MFD", p.c, "#0.0000"},
        {"Total losses in the cable (Average)- kW component", p.totalAverageKW, "#0.000"},
        {"Total losses in the cable (Maximum)- kW component", p.maximumLossKW + p.dielectricKW + p.sheathKW,
         "#0.000"},
        {"Total dielectric losses in the cable- Watt component", p.dielectricKW * 1000, "###0.0"},
        {"Total sheath loss in the cable- Watt component", p.sheathKW * 1000, "###0.0"},
        {"Sending end power factor", p.sendingPF, "0.000"},
        {"Sending end voltage (L-L) in kV", p.sendingLineKV, "#0.000"},
        {"Calculated RMS current based on LF & FF in Amperes", p.rmsCurrentA, "###0.0"},
        {"Maximum load current in Amperes", p.loadCurrentA, "###0.0"},
        {"Derating factor due to ambient temperature", d.ambient, "0.000"},
        {"Derating factor due to ground temperature", d.ground, "0.000"},
        {"Derating factor due to depth of cable laying", d.depth, "0.000"},
        {"Derating factor due to soil resistivity", d.soil, "0.000"},
    };
    QList<ResultRow> out;
    // Descriptions and masks are read as Latin-1, unlike the UTF-8 captions, so a character such
    // as ² added to them would come out garbled.
    for (const Row &r : rows)
        out.append({QString::fromLatin1(r.description), suite::formatMask(r.value, QString::fromLatin1(r.mask))});
    return out;
}

}  // namespace wendrift

#pragma once

// Sag and tension of one overhead-line span under wind and ice, from one
// starting condition. Plain data in, plain data out; no window involved.

#include <QString>
#include <array>

namespace caldrimont::sag {

// The cubic change-of-state equation f²(f − A) = Z, searched from above the
// way the engineers' hand method does it: halve, then creep down by 0.9999 and
// by 0.99999 until the last point with f²(f − A) ≤ Z.
struct StressSolution {
    enum Status {
        Ok,             // stress holds the root (from below, within 1e-5 relative)
        NegativeZ,      // Z < 0: no stress can come out of the equation
        NotFinite,      // A or Z is not a finite number
        NotConverged,   // an iteration cap was reached (never for finite A, Z ≥ 0)
    };
    double stress = 0;
    Status status = Ok;
    bool ok() const { return status == Ok; }
};

// Caps of the three stages; far above what any finite case with Z ≥ 0 needs
// (at most about 1,100 halvings, 6,932 and 18,233 steps).
inline constexpr int HalvingCap = 4000;
inline constexpr int CoarseStepCap = 10000;
inline constexpr int FineStepCap = 25000;

// The search starts from f = Z. When that start does not lie above the root
// (f²(f − A) ≤ Z there, e.g. A = 1000, Z = 1), it starts from max(A, 0) + ∛Z
// instead, which always does; so the answer is the positive root, never the
// start scaled by 2.4.
StressSolution findStress(double a, double z);

// g(f) = f²(f − A), the left-hand side of the equation.
inline double stressEquation(double f, double a) { return f * f * (f - a); }

// The conductor as Execute found it (a snapshot, so that later code changes in
// the window never mix one conductor's data with another's results).
struct SagConductor {
    QString name;        // CondName, trailing blank kept
    double area = 0;     // mm²
    double weightPerM = 0;  // kg/m
    double uts = 0;      // kg
    double radius = 0;   // mm
};

// The boundary conditions in the units the user typed them.
struct SagInputs {
    double alpha = 0;           // 10^-6 per °C
    double modulusInitial = 0;  // 10^6 kg/m² (kg/mm²)
    double modulusFinal = 0;    // 10^6 kg/m²
    double normalSpan = 0;      // m
    double rulingSpan = 0;      // m
    double tempMin = 0, tempEveryday = 0, tempMax = 0;  // °C
    double windPressure = 0;    // kg/m²
    double worstLimitPct = 0;   // % UTS
    double initialLimitPct = 0; // % UTS
    double noLoadLimitPct = 0;  // % UTS
    double iceThickness = 0;    // mm
    double iceSpecificGravity = 0;
    bool worstLoadStart = false;    // start from the worst-load limit with full wind
    bool minimumLoadStart = true;   // start from the no-load limit without wind
    int startTemperature = 1;       // 0 minimum, 1 everyday, 2 maximum
};

enum Load { FullWind = 0, Wind36 = 1, NoWind = 2 };
enum Temp { Minimum = 0, Everyday = 1, Maximum = 2 };

struct SagResults {
    bool valid = false;  // false until the first calculation
    SagInputs inputs;        // as typed, taken at Execute
    SagConductor conductor;  // taken at Execute
    int conductorSlot = 0;   // code − 1 at Execute
    double pi = 3.141592654;

    // Working values in calculation units.
    double alpha = 0;           // per °C
    double modulusInitial = 0;  // kg/m²
    double modulusFinal = 0;    // kg/m²

    double delta = 0;        // kg/m³
    double weightPerM = 0;   // kg/m
    double iceWeight = 0;    // kg/m
    double windLoadBare = 0; // kg/m
    double windLoadIced = 0; // kg/m
    double loadingFactor[3][3] = {};  // [load][temperature]
    double caseTemps[3] = {};
    double z0 = 0;
    double startTemp = 0, startLoadFactor = 0, startTension = 0, startStress = 0;
    QString startMode;
    std::array<QString, 6> startMarks;  // "**" in the slot of the starting case
    double constK = 0;
    double constAPrime[4] = {};  // [3]: the constant of the initial-modulus checks
    double zValues[5] = {};
    double z[3][3] = {};        // [load][temperature]
    double stress[3][3] = {};   // kg/m²
    double tension[3][3] = {};  // kg
    double sag[3][3] = {};      // m
    double stressInitial[2] = {}, tensionInitial[2] = {}, sagInitial[2] = {};  // [0] no wind, [1] full wind
    double sagStartDeflected = 0, sagStartVertical = 0;
    double swingAngle[2] = {};  // degrees: [0] full wind, [1] 36 % wind
};

// Works out the nine load cases, the two initial-modulus checks and the
// swing. Throws suite::RuntimeError(5) when no starting point is chosen or a
// stress cannot be found (inputs that passed the window's checks never do).
SagResults calculateSag(const SagInputs &inputs, const SagConductor &conductor, double pi);

// What the report shows before any calculation: the inputs and conductor as
// they stand, converted to calculation units, with no results (valid false).
SagResults uncalculated(const SagInputs &inputs, const SagConductor &conductor);

}  // namespace caldrimont::sag

/*
 * Fills the global line state with ready-made inputs and results, so a results sheet can be tested
 * without running a solver. Nothing is calculated here: a changed input leaves the results beside
 * it as they were, and both have to be edited together. The examples share the same globals and
 * begin with startUp, so the last one called is the one in force. forPage picks an example by page
 * code. Path results sit in arrays with one slot per path and a further one, at index PathCount,
 * for the line as a whole.
 */
#pragma once

// Known states of the line side for the results-sheet tests: the economic
// worked example, regulation runs of one and three paths with either end
// known, the MW-km example and the default conductor sets. Each function
// starts from the state right after start-up.

#include "caldrimont/conductors/conductordata.h"
#include "caldrimont/state/linestate.h"

namespace resultcases {

using namespace caldrimont;

// The reset has to come first, or it would act on the data just loaded. The conductor kind is set
// last, so it stands whatever the loaders leave in it.
inline void startUp()
{
    resetModuleState();
    LoadCommonData();
    LoadDefaultACSR();
    ConductorSet.ConductorKind = QStringLiteral("ACSR");
}

// The test values of the most-economical window (code 13, 11 kV, k 2150,
// 6 km, 5000 kW, 40 °C, pf 0.86, 18 %, span 90 m, LF 0.6, 2.30, 9 %, 200) with
// the results of its worked example: TIGER (slot 10) on three feeders.
inline void economicExample()
{
    // ResultCode and ProgramCode are not set in this example, unlike in the regulation and MW-km
    // ones; they stay as startUp leaves them.
    startUp();
    LineCaseData &lc = LineCase;
    // Counted from 0, so code 13 is kept as 12.
    lc.CondIndex = 12;
    // In kilovolts, whereas the regulation runs below keep volts in the same field.
    lc.SystemVoltage = 11;
    lc.AreaIndex = 2150;
    lc.LineLength = 6;
    lc.LoadKW = 5000;
    lc.CondTemperature = 40;
    lc.PowerFactor = 0.86;
    lc.InterestRate = QStringLiteral("18");
    lc.SpanLength = 90;
    lc.LoadFactor = 0.6;
    lc.UnitEnergyCost = 2.30;
    lc.PermissibleRegulation = 9;
    lc.MDRate = 200;
    lc.LoadFormFactor = 1.17;

    EconomicResultData &er = AnalysisResults.EconomicResult;
    // Fits the inputs above: 5000 / (1.732 × 11 × 0.86) is about 305.15 A.
    er.LineCurrent = 305.1512;
    er.CurrentCircuits = 2;
    er.CurrentCondIndex = 10;
    er.EconomicFeeders = 3;
    er.EconomicCondIndex = 10;
    er.EconomicCircuits = 3;
    er.RegulationCircuits = 1;
    er.RegulationPercent = 3.6128;
    er.EconomicRegulation = 3.6128;
    er.ResistancePerPhase = 1.43452;
    er.ReactancePerPhase = 1.692;
    er.ReceivingVoltage = 10.61577;
    er.LossesRms = 65.8312;
    er.CoronaLoss = 0;
    er.MaxSag = 287;
    er.RecommendedSpacing = 767.75;
    er.Capacitance = 0.07355;
    er.Efficiency = 98.7012;
    er.CostPerKm = 830169.36;
    er.SendingPF = 0.85381;
    er.VoltageDrop = 225.6418;
    er.DisruptiveVoltage = 12345;
    er.AnnualEnergyLoss = 345678.4;
    er.StandardCapacity = 1234.5678;
    er.StdCapacityRegulation = 5;
}

// A regulation run on TIGER with one path, the sending-end voltage 11 kV
// known (volts, as the solver leaves it), conductor at 75 °C.
inline void sendingEndOnePath(qint16 resultCode = 17)
{
    // The default 17 goes with program code 311. Passing 18 gives the same one-path numbers under
    // the codes that sendingEndThreePaths uses, 18 and 312.
    startUp();
    ResultCode = resultCode;
    ProgramCode = resultCode == 17 ? 311 : 312;
    LineCaseData &lc = LineCase;
    lc.SystemVoltage = 11000;
    lc.LoadKW = 5000;
    lc.PowerFactor = 0.86;
    lc.LoadFactor = 0.6;
    lc.LoadFormFactor = 1.17;
    lc.LineLength = 6;
    lc.CondTemperature = 75;
    lc.PathCount = 1;
    // Codes count from 1 and slots from 0: TIGER is in slot 10, so its code is 11.
    lc.PathCondCodes[0] = 11;
    lc.PathCondCodes[1] = 10;
    LineCase.MeanSpacing = 1000;

    PathResultsData &pr = AnalysisResults.PathResults;
    // With one path, slot 0 is the path and slot 1 the whole line, so both get the same values. A
    // sheet that reads either one shows the same figures.
    for (int i : {0, 1}) {
        pr.PathLoadShare[i] = 5000;
        // In volts, like SystemVoltage: (11000 - 10616.43) / 10616.43 gives the regulation of
        // about 3.613 %.
        pr.PathReceivingVoltage[i] = 10616.43;
        pr.PathSendingPF[i] = 0.85381;
        pr.PathRegulation[i] = 3.6128;
        pr.PathVoltageDrop[i] = 173.2;
        pr.PathEnergyLoss[i] = 345678.4;
        pr.PathLossesMax[i] = 98.7654;
        pr.PathLossesRms[i] = 65.8312;
        pr.PathResistance[i] = 1.43452;
        pr.PathReactance[i] = 1.692;
        pr.PathCapacitance[i] = 0.07355;
        pr.PathEfficiency[i] = 98.7012;
        pr.PathSurgeImpedance[i] = 380.1234;
        pr.PathCurrent[i] = 305.1512;
        pr.PathDisruptiveVoltage[i] = 23456;
    }
    // The magnitude of the path's resistance and reactance: the root of 1.43452² + 1.692² is about
    // 2.218.
    pr.EquivalentImpedance = 2.21834;
    pr.EquivalentCurrent = 305.1512;
    pr.TotalLosses = 98.7654;
    // These three belong to the economic result, yet the sending-end examples fill them as well;
    // the receiving-end ones leave them alone.
    AnalysisResults.EconomicResult.LossesRms = 65.8312;
    AnalysisResults.EconomicResult.ResistancePerPhase = 1.43452;
    AnalysisResults.EconomicResult.ReactancePerPhase = 1.692;
}

// Three paths (TIGER, WOLF, LYNX) sharing 2000 kW, sending end 33 kV known.
inline void sendingEndThreePaths()
{
    startUp();
    ResultCode = 18;
    ProgramCode = 312;
    LineCaseData &lc = LineCase;
    lc.SystemVoltage = 33000;
    lc.LoadKW = 2000;
    lc.PowerFactor = 0.9;
    lc.LoadFactor = 0.5;
    lc.LoadFormFactor = 1.25;
    lc.LineLength = 20;
    lc.CondTemperature = 62.5;
    lc.PathCount = 3;
    // The first three are the codes of the paths; the fourth entry lies past PathCount, as the
    // second does in the one-path run.
    lc.PathCondCodes = {11, 12, 13, 10};
    LineCase.MeanSpacing = 1200;

    PathResultsData &pr = AnalysisResults.PathResults;
    // The shares add up to the load: 600.4 + 680.25 + 719.35 = 2000. Keep that sum when changing
    // one.
    const double share[] = {600.4, 680.25, 719.35};
    // Values step with i, so a column that takes its figure from the wrong path shows a different
    // number.
    for (int i = 0; i < 3; ++i) {
        pr.PathLoadShare[i] = share[i];
        pr.PathReceivingVoltage[i] = 32500.5 - i * 10;
        pr.PathSendingPF[i] = 0.8912 + i * 0.001;
        pr.PathRegulation[i] = 1.52 + i * 0.01;
        pr.PathVoltageDrop[i] = 866.03 - i;
        pr.PathEnergyLoss[i] = 12000.6 + i * 100;
        pr.PathLossesMax[i] = 5.431 + i;
        pr.PathLossesRms[i] = 3.21 + i;
        pr.PathResistance[i] = 4.8 - i * 0.5;
        pr.PathReactance[i] = 7.1 - i * 0.1;
        pr.PathCapacitance[i] = 0.21 + i * 0.01;
        pr.PathEfficiency[i] = 99.31 - i * 0.01;
        pr.PathSurgeImpedance[i] = 390.5 - i;
        pr.PathCurrent[i] = 11.7 + i;
        pr.PathDisruptiveVoltage[i] = 60123 + i * 1000;
    }
    // Slot 3 describes the three paths together. It is set by hand for these quantities only; load
    // share, losses, resistance, reactance and current get no value here, and their totals are in
    // the fields that follow or in the inputs.
    pr.PathReceivingVoltage[3] = 32440.7;
    pr.PathSendingPF[3] = 0.8925;
    pr.PathRegulation[3] = 1.725;
    pr.PathVoltageDrop[3] = 970.1;
    pr.PathEnergyLoss[3] = 36300.2;
    pr.PathCapacitance[3] = 0.66;
    pr.PathEfficiency[3] = 99.305;
    pr.PathSurgeImpedance[3] = 131.2;
    pr.EquivalentImpedance = 2.9876;
    pr.EquivalentCurrent = 38.85;
    // The sum of the three maximum losses: 5.431 + 6.431 + 7.431 = 19.293. LossesRms below is made
    // the same way, 3.21 + 4.21 + 5.21 = 12.63.
    pr.TotalLosses = 19.293;
    AnalysisResults.EconomicResult.LossesRms = 12.63;
    AnalysisResults.EconomicResult.ResistancePerPhase = 1.3;
    AnalysisResults.EconomicResult.ReactancePerPhase = 2.3333;
}

// One path on TIGER with the receiving-end voltage 11 kV known, 40 °C.
inline void receivingEndOnePath(qint16 resultCode = 19)
{
    startUp();
    ResultCode = resultCode;
    // Follows the same rule as the sending end: 19 goes with 311, and 26 or another code with 312.
    ProgramCode = resultCode == 19 ? 311 : 312;
    LineCaseData &lc = LineCase;
    lc.SystemVoltage = 11000;
    lc.LoadKW = 3000;
    lc.PowerFactor = 0.8;
    lc.LoadFactor = 0.6;
    lc.LoadFormFactor = 1.17;
    lc.LineLength = 8;
    lc.CondTemperature = 40;
    lc.PathCount = 1;
    lc.PathCondCodes[0] = 11;
    LineCase.MeanSpacing = 900;

    PathResultsData &pr = AnalysisResults.PathResults;
    for (int i : {0, 1}) {
        pr.PathLoadShare[i] = 3000;
        // In kilovolts, although SystemVoltage is in volts. (11.4567 - 11) / 11 gives the
        // regulation of 4.152 %.
        pr.PathSendingVoltage[i] = 11.4567;
        pr.PathSendingCurrent[i] = 196.234;
        pr.PathSendingPF[i] = 0.7912;
        pr.PathRegulation[i] = 4.152;
        pr.PathEnergyLoss[i] = 151234.6;
        pr.PathLossesMax[i] = 45.678;
        pr.PathLossesRms[i] = 30.456;
        pr.PathResistance[i] = 1.9003;
        pr.PathReactance[i] = 2.256;
        pr.PathEfficiency[i] = 98.51;
        // Current at the receiving end: 3000 / (1.732 × 11 × 0.8) is about 196.8 A.
        // PathSendingCurrent is a separate figure and slightly lower.
        pr.PathCurrent[i] = 196.82;
        pr.PathCapacitance[i] = 0.0981;
        pr.PathReceivingCapCurrent[i] = 0.0326;
        pr.PathMidCapCurrent[i] = 0.1305;
        pr.PathSendingCapCurrent[i] = 0.0341;
        pr.PathDisruptiveVoltage[i] = 23456;
        pr.PathCapReactance[i] = 32456.7;
        pr.PathVoltageDrop[i] = 263.45;
    }
    pr.EquivalentImpedance = 2.9493;
}

inline void receivingEndThreePaths()
{
    startUp();
    ResultCode = 26;
    ProgramCode = 312;
    LineCaseData &lc = LineCase;
    lc.SystemVoltage = 33000;
    lc.LoadKW = 2000;
    lc.PowerFactor = 0.9;
    lc.LoadFactor = 0.5;
    lc.LoadFormFactor = 1.25;
    lc.LineLength = 20;
    lc.CondTemperature = 40;
    lc.PathCount = 3;
    lc.PathCondCodes = {11, 12, 13, 10};
    LineCase.MeanSpacing = 1200;
    PathResultsData &pr = AnalysisResults.PathResults;
    // Runs through slot 3, so the whole line is filled along with the paths; its load share is the
    // full 2000 kW. Power factor, efficiency and capacitive reactance are equal in all four slots,
    // so these cannot show a mix-up of paths.
    for (int i = 0; i <= 3; ++i) {
        pr.PathLoadShare[i] = i < 3 ? 666.7 : 2000;
        pr.PathSendingVoltage[i] = 33.512 + i * 0.01;
        pr.PathSendingCurrent[i] = 13.1 + i;
        pr.PathSendingPF[i] = 0.8955;
        pr.PathRegulation[i] = 1.55 + i * 0.1;
        pr.PathEnergyLoss[i] = 10000.4 + i;
        pr.PathLossesMax[i] = 4.5 + i;
        pr.PathLossesRms[i] = 2.9 + i;
        pr.PathResistance[i] = 4.5 - i;
        pr.PathReactance[i] = 7.0 - i;
        pr.PathEfficiency[i] = 99.4;
        pr.PathCurrent[i] = 12.9 + i;
        pr.PathCapacitance[i] = 0.2 + i;
        pr.PathReceivingCapCurrent[i] = 0.201 + i;
        pr.PathMidCapCurrent[i] = 0.802 + i;
        pr.PathSendingCapCurrent[i] = 0.203 + i;
        pr.PathDisruptiveVoltage[i] = 61000 + i * 100;
        pr.PathCapReactance[i] = 15915.5;
        pr.PathVoltageDrop[i] = 300.25 + i;
    }
    pr.EquivalentImpedance = 2.5;
}

// The MW-km run of the MW-km window's design texts on the default ACSR set,
// the phase voltage left in kV; slot 0 carries the worked example.
inline void mwkmExample()
{
    startUp();
    ResultCode = 16;
    ProgramCode = 313;
    // Phase voltage of an 11 kV line: 11 / 1.732 is about 6.351.
    LineCase.SystemVoltage = 6.351;
    LineCase.PermissibleRegulation = 9;
    LineCase.PowerFactor = 0.9;
    LineCase.SpanLength = 240;
    LineCase.CondTemperature = 75;
    MWkmResultsData &mw = AnalysisResults.MWkmResults;
    const double temps[] = {159.47, 155.97, 152.63, 149.43, 146.35, 143.41, 140.57, 137.85};
    // Fills 21 conductor slots, 0 to 20. Adding k leaves slot 0 with the plain figures and sets
    // the others apart: column 0 runs from 159.47 to 179.47.
    for (int k = 0; k <= 20; ++k) {
        for (int t = 0; t < 8; ++t)
            mw.MWkmTable[k][t] = temps[t] + k;
        // Column 8 comes after the eight figures from temps and has its own starting value.
        mw.MWkmTable[k][8] = 144.86 + k;
        mw.MWkmMaxLimit[k] = 200.04 + k;
        mw.MVArkmMaxLimit[k] = 180.06 + k;
        mw.PFMaxLimit[k] = 0.5165;
        mw.EffectiveWeight[k] = 0.345 + k * 0.01;
        mw.RecomSpacing[k] = 1100.4 + k;
    }
}

// The state each page code is shown from: the example of its kind, the
// default ACSR set with a 700 mm spacing for the conductor data pages.
inline void forPage(int code)
{
    // The one-path examples get their code passed on, so ResultCode matches the page even if their
    // defaults change. Code 27 and the default branch do not store the code. A code not listed is
    // no error: it gets the conductor data state.
    switch (code) {
    case 16: mwkmExample(); break;
    case 17: sendingEndOnePath(17); break;
    case 18: sendingEndThreePaths(); break;
    case 19: receivingEndOnePath(19); break;
    case 26: receivingEndThreePaths(); break;
    case 27: economicExample(); break;
    default: startUp(); LineCase.MeanSpacing = 700; break;
    }
}

}  // namespace resultcases

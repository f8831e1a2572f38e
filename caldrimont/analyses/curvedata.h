#pragma once

#include <QString>
#include <array>

namespace caldrimont {

// The annual-cost sweep of the most-economical-conductor run as the curve
// window holds it: rows 1 to 7 (slot 0 stays empty), money in the run's
// currency.
struct CurveData {
    static constexpr int MaxRows = 7;
    qint16 CurveCount = 0;
    std::array<double, MaxRows + 1> CurveArea{};
    std::array<QString, MaxRows + 1> CurveCondName{};
    std::array<double, MaxRows + 1> CurveIntDep{};
    std::array<double, MaxRows + 1> CurveLossAmount{};
    double CurveCircuits = 0;
    double CurveMax = 0;
};

// Reads "graphdatgen.txt": counts its lines, reads the eleven items of each
// into the rows and works out the two annual costs and their maximum. The
// reading stops at the first error, keeping what was read; the error number
// is returned (0 when all went well: 53 missing file, 9 an eighth line, any
// other number for a short or malformed line).
int loadCurveFile(const QString &path, CurveData &data);

// Plot geometry in twips of the picture, worked out anew for each drawing.
struct CurveGeometry {
    static constexpr double PlotLeft = 600;
    static constexpr double PlotBottom = 6100;
    double PlotTop = 100;
    double PlotRight = 10600;
    double PlotWidth = 10000;
    double PlotHeight = 6000;
    double XScale = 0;
    double XShift = 0;
    double YScale = 0;
    double YUnit = 0;
    double XUnit = 0;
    bool valid = false;  // scales worked out
    std::array<double, CurveData::MaxRows + 1> PointX{};
    std::array<double, CurveData::MaxRows + 1> LossPointY{};
    std::array<double, CurveData::MaxRows + 1> IntDepPointY{};
};

// The geometry for the given size steps. Throws suite::RuntimeError 9 for
// more than seven rows and 11 when the area span or the largest amount is 0
// (no curves to draw).
CurveGeometry curveGeometry(const CurveData &data, double heightStep, double widthStep);

// The area (mm²) and amount ('000) under a point of the picture.
struct CurveReadout {
    QString area;    // "CS Area in sq.mm. = ..."
    QString amount;  // "Amount in '000 = ..."
};
CurveReadout curveReadout(const CurveGeometry &g, double x, double y);

// The values of the case that label the drawing, as they stand in memory.
struct CurveCaseInfo {
    double SystemVoltage = 0;
    double LoadKW = 0;
    double LineLength = 0;
    double LoadFactor = 0;
    QString InterestRate;
    double RegulationCircuits = 0;
    double EconomicFeeders = 0;
};

// The two texts of the case line, "11.000 kV/ 2000 kW/ 2.50 km." and
// "LF: 0.60 / Id: 15.0 %.". The interest rate is the value of its text when
// that reads as a number, else the text's leading number (which raises error
// 6 for a number too large to hold).
QString curveCaseLine(const CurveCaseInfo &info);
QString curveRatesLine(const CurveCaseInfo &info);
double curveInterestRate(const QString &text);

}  // namespace caldrimont

/*
 * Turns the sweep file into plotted points, and a pointer position back into figures.
 * loadCurveFile fills a CurveData, curveGeometry derives scales and twip positions from it, and
 * curveReadout inverts those scales, so a change to one formula needs the matching change in the
 * other. The text functions at the end format the case for the drawing. Loading errors come back
 * as numbers, while curveGeometry throws.
 */
#include "caldrimont/analyses/curvedata.h"

#include "shared/core/errors.h"
#include "shared/core/numtext.h"
#include "shared/core/textfile.h"

#include <cmath>

namespace caldrimont {

using suite::RuntimeError;

int loadCurveFile(const QString &path, CurveData &data)
{
    try {
        const QByteArray bytes = suite::readWholeFile(path);
        // The count is stored before any row is read, so a file of eight lines leaves CurveCount
        // at 8 with seven rows filled; curveGeometry turns such data down.
        data.CurveCount = qint16(suite::splitLines(suite::fromWindows1252(bytes)).size());
        suite::ItemReader reader(bytes);
        std::array<double, CurveData::MaxRows + 1> energyLoss{}, condCost{};
        double length = 0, rate = 0, unitCost = 0;
        for (int i = 1; i <= data.CurveCount; ++i) {
            if (i > CurveData::MaxRows)
                suite::raise(suite::err::SubscriptOutOfRange);
            data.CurveCircuits = reader.readNumber();
            reader.readNumber();  // conductor index
            data.CurveArea[i] = reader.readNumber();
            energyLoss[i] = reader.readNumber();
            reader.readNumber();  // area index
            condCost[i] = reader.readNumber();
            reader.readNumber();  // capital cost
            length = reader.readNumber();
            rate = reader.readNumber();
            unitCost = reader.readNumber();
            data.CurveCondName[i] = reader.readText();
        }
        // A second pass, since circuits, length, rate and unit cost are those of the last row read
        // and are applied to every row. After a reading error it is not reached, and the costs and
        // the maximum keep their former values.
        for (int i = 1; i <= data.CurveCount; ++i) {
            data.CurveIntDep[i] = suite::checkedFinite(condCost[i] * data.CurveCircuits * length * rate / 100);
            data.CurveLossAmount[i] = std::trunc(suite::checkedFinite(unitCost * energyLoss[i]));
        }
        // One maximum serves both curves, so that they share a Y scale.
        data.CurveMax = data.CurveLossAmount[1];
        for (int i = 1; i <= data.CurveCount; ++i) {
            if (i > 1 && data.CurveLossAmount[i] > data.CurveMax)
                data.CurveMax = data.CurveLossAmount[i];
            if (data.CurveIntDep[i] > data.CurveMax)
                data.CurveMax = data.CurveIntDep[i];
        }
        return 0;
    } catch (const RuntimeError &e) {
        return e.number();
    }
}

CurveGeometry curveGeometry(const CurveData &data, double heightStep, double widthStep)
{
    if (data.CurveCount > CurveData::MaxRows)
        suite::raise(suite::err::SubscriptOutOfRange);
    CurveGeometry g;
    g.PlotTop = 100 + heightStep;
    g.PlotRight = 10600 - widthStep;
    g.PlotWidth = g.PlotRight - CurveGeometry::PlotLeft;
    g.PlotHeight = CurveGeometry::PlotBottom - g.PlotTop;
    const int n = data.CurveCount;  // 0 for an empty or missing file
    // Last area less first, so the rows are expected in rising order. A single row, or no rows in
    // a fresh CurveData, gives 0, which the divide below does not accept.
    const double span = data.CurveArea[std::max(n, 0)] - data.CurveArea[1];
    g.XScale = suite::checkedDivide(g.PlotWidth, span * 1.05);
    // The 1.05 above leaves room on the right and the 50 on the left. For areas 30 to 130 and no
    // size steps, XScale is 10000 / 105 = 95.24 and XShift is 2807.1, which puts the first point
    // at 650 and the last at 10173.8, inside PlotRight.
    g.XShift = g.XScale * data.CurveArea[1] - 50;
    g.YScale = suite::checkedDivide(g.PlotHeight, data.CurveMax);
    // A tenth of the maximum, in thousands: 85000 gives 8.5.
    g.YUnit = suite::formatMask(data.CurveMax / 10000, QStringLiteral("####0.0")).toDouble();
    g.XUnit = suite::formatMask(span / 10, QStringLiteral("##0.0")).toDouble();
    g.valid = true;
    for (int i = 1; i <= n; ++i) {
        g.PointX[i] = data.CurveArea[i] * g.XScale - g.XShift + CurveGeometry::PlotLeft;
        g.LossPointY[i] = CurveGeometry::PlotBottom - data.CurveLossAmount[i] * g.YScale;
        g.IntDepPointY[i] = CurveGeometry::PlotBottom - data.CurveIntDep[i] * g.YScale;
    }
    return g;
}

CurveReadout curveReadout(const CurveGeometry &g, double x, double y)
{
    // A step that cannot be worked out shows 0, as before any drawing.
    double area = 0, amount = 0;
    if (g.valid && g.XScale != 0 && g.YScale != 0) {
        // Inverse of PointX. With the scales for areas 30 to 130, x = 700 gives 2907.1 / 95.24 =
        // 30.5, shown as 30.
        const double a = (x - CurveGeometry::PlotLeft + g.XShift) / g.XScale;
        const double m = (CurveGeometry::PlotBottom - y) / (g.YScale * 1000);
        if (std::isfinite(a))
            area = std::floor(a);
        if (std::isfinite(m))
            amount = m;
    }
    CurveReadout r;
    r.area = QStringLiteral("CS Area in sq.mm. = ") + suite::plainNumber(area);
    r.amount = QStringLiteral("Amount in '000 = ") + suite::formatMask(amount, QStringLiteral("####0.0"));
    return r;
}

double curveInterestRate(const QString &text)
{
    return suite::numericOrLeading(text);
}

QString curveCaseLine(const CurveCaseInfo &info)
{
    return suite::formatMask(info.SystemVoltage, QStringLiteral("#0.000")) + QStringLiteral(" kV/ ") +
           suite::formatMask(info.LoadKW, QStringLiteral("#####")) + QStringLiteral(" kW/ ") +
           suite::formatMask(info.LineLength, QStringLiteral("###.00")) + QStringLiteral(" km.");
}

QString curveRatesLine(const CurveCaseInfo &info)
{
    return QStringLiteral("LF: ") + suite::formatMask(info.LoadFactor, QStringLiteral("0.00")) +
           QStringLiteral(" / Id: ") + suite::formatMask(curveInterestRate(info.InterestRate), QStringLiteral("##.0")) +
           QStringLiteral(" %.");
}

}  // namespace caldrimont

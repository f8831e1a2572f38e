/*
 * Paints the two cost curves of a conductor study, with frame, scales and legend, into a QImage,
 * and shows such an image in a widget. The drawing functions take positions in twips and turn them
 * into pixels at the last moment. The widget keeps three layers: a persistent image, a substitute
 * that can stand in for it, and an overlay painted on top. Painting into the persistent image or
 * the overlay schedules no repaint, so the caller asks for one afterwards; refresh() does, but it
 * also wipes the overlay, so grid lines must be drawn after it.
 */
#include "caldrimont/analyses/windows/curvepicture.h"

#include "caldrimont/state/linestate.h"
#include "shared/core/numtext.h"
#include "shared/ui/window.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <vector>

namespace caldrimont {

namespace {

constexpr double Tw = suite::TwipsPerPixel;
// At 15 twips to the pixel, (4400, 800) becomes about (293.3, 53.3); the fractions are kept.
QPointF at(double x, double y) { return QPointF(x / Tw, y / Tw); }

// Drawing texts: the face is ours to choose, the sizes and weights are the
// drawing's.
QFont drawFont(double points, bool bold)
{
    QFont f = suite::designFont(QStringLiteral("Arial"), points, bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// The box in pixels of a text with its top-left corner at (x, y) twips.
QRectF textBox(const QPainter &p, double x, double y, const QString &text, double points, bool bold)
{
    // Measuring for the painter's own device makes the box follow the image's dots per inch, as
    // the printed text does.
    const QFontMetricsF fm(drawFont(points, bold), p.device());
    return QRectF(x / Tw, y / Tw, fm.horizontalAdvance(text), fm.height());
}

// Prints a text with its top-left corner at (x, y) twips (or, without
// `draw`, only finds its place); returns the x in twips where the next text
// on the same line starts. `boxes` collects the places taken.
double print(QPainter &p, double x, double y, const QString &text, const QColor &colour, double points,
             bool bold, bool draw = true, QList<QRectF> *boxes = nullptr)
{
    const QFont f = drawFont(points, bold);
    const QFontMetricsF fm(f, p.device());
    if (draw) {
        p.setFont(f);
        p.setPen(colour);
        // drawText takes the baseline, so the ascent is added to make y the top of the text.
        p.drawText(QPointF(x / Tw, y / Tw + fm.ascent()), text);
    }
    if (boxes)
        boxes->append(textBox(p, x, y, text, points, bold));
    // The pixel width goes back to twips: a text 40 pixels wide moves x on by 600.
    return x + fm.horizontalAdvance(text) * Tw;
}

// The y in twips nearest to `y` at which a text printed from x is clear of
// every box taken: a label whose place falls on the legend moves up or down
// just past it.
double clearOf(const QList<QRectF> &taken, const QPainter &p, double x, double y, const QString &text, double points,
               bool bold)
{
    const QRectF box = textBox(p, x, y, text, points, bold);
    auto clearAfter = [&](double dy) {
        const QRectF moved = box.translated(0, dy);
        return std::none_of(taken.begin(), taken.end(), [&](const QRectF &t) { return t.intersects(moved); });
    };
    if (clearAfter(0))
        return y;
    // Each taken box offers two moves, one ending a pixel above it and one starting a pixel below
    // it. With the text at 100 to 112 and a box at 105 to 120, these are -8 and 21 pixels. The
    // shortest is tried first, and each is tested against all the boxes, because stepping past one
    // may land on another. Here -8 would give y - 120 twips.
    std::vector<double> moves;
    for (const QRectF &t : taken) {
        moves.push_back(t.top() - box.bottom() - 1);
        moves.push_back(t.bottom() - box.top() + 1);
    }
    std::sort(moves.begin(), moves.end(), [](double a, double b) { return std::abs(a) < std::abs(b); });
    for (double dy : moves)
        if (clearAfter(dy))
            return y + dy * Tw;
    return y;
}

QString bare(double v) { return suite::fileNumber(v); }

struct Texts {
    // Case line and legend, as drawing steps 6 and 7 place them.
    // Without `draw` the texts are only placed; `boxes` collects their places.
    static void caseAndLegend(QPainter &p, const CurveData &data, const CurveGeometry &g, const CurveCaseInfo &info,
                              double hs, double ws, bool draw, QList<QRectF> *boxes)
    {
        // This hides the outer print so that `draw` and `boxes` reach every text below; the
        // qualified name is needed to get at the outer one.
        auto print = [&](QPainter &p, double x, double y, const QString &text, const QColor &colour, double points,
                         bool bold) { return caldrimont::print(p, x, y, text, colour, points, bold, draw, boxes); };
        if (info.LoadKW > 0) {
            // With a case to show, a plot shrunk past 1600 twips either way
            // leaves no room for the case line nor for the legend.
            if (ws > 1600 || hs > 1600)
                return;
            const QColor grey = QColor(100, 100, 100);
            // Texts move left by ws and down by hs: with ws 600 and hs 300 this one starts at
            // (3800, 1100).
            print(p, 4400 - ws, hs + 800, curveCaseLine(info), grey, 8, true);
            print(p, 4700 - ws, hs + 1000, curveRatesLine(info), grey, 8, true);
        }
        // With no load to show, a large hs gets this far, and the width alone decides whether the
        // legend appears.
        if (ws > 1600)
            return;
        const double next = print(p, 7350 - ws, hs + 200, QStringLiteral("*"), QColor(0, 0, 255), 16, true);
        print(p, next, hs + 200, QStringLiteral(" _ Annual Energy loss in Amt. '000"), QColor(0, 0, 255), 8, true);
        print(p, 7300 - ws, hs + 400, QStringLiteral(" x _ Annual int. & dep. of conductor"), QColor(80, 0, 0), 8,
              true);
        const QColor green = QColor(0, 64, 0);
        print(p, 7400 - ws, hs + 800, QStringLiteral("Y-axis per unit in Amt. '000 = ") + bare(g.YUnit), green, 8, true);
        print(p, 7400 - ws, hs + 1000, QStringLiteral("X-axis per unit in sq.mm.   = ") + bare(g.XUnit), green, 8, true);
        print(p, 7400 - ws, hs + 1200, QStringLiteral("Number of OHL circuit(s)   = ") + bare(data.CurveCircuits), green,
              8, true);
        const QColor blue = QColor(0, 0, 120);
        print(p, 3000 - ws, hs + 200, QStringLiteral("CS area coressponding to intersection of "), blue, 8, true);
        print(p, 3000 - ws, hs + 400, QStringLiteral("curves is the most economical conductor. "), blue, 8, true);
    }
};

void line(QPainter &p, double x1, double y1, double x2, double y2, const QColor &colour, double widthPx = 1,
          Qt::PenStyle style = Qt::SolidLine)
{
    QPen pen(colour, widthPx, style);
    // Qt's default square cap would carry each line half a pen width past its end points.
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.drawLine(at(x1, y1), at(x2, y2));
}

}  // namespace

// Takes the values as they are at the call; a later change of the line case shows after another
// call and another drawing.
CurveCaseInfo currentCurveCase()
{
    CurveCaseInfo info;
    info.SystemVoltage = LineCase.SystemVoltage;
    info.LoadKW = LineCase.LoadKW;
    info.LineLength = LineCase.LineLength;
    info.LoadFactor = LineCase.LoadFactor;
    info.InterestRate = LineCase.InterestRate;
    info.RegulationCircuits = AnalysisResults.EconomicResult.RegulationCircuits;
    info.EconomicFeeders = AnalysisResults.EconomicResult.EconomicFeeders;
    return info;
}

// Asks the palette at each call, while the widget keeps the colour it got when built until
// setBackground() changes it.
QColor tooltipBackground() { return QToolTip::palette().color(QPalette::ToolTipBase); }

// Later steps paint over earlier ones, so the order matters. In `boxes` the legend list is
// replaced but the labels are appended, so a struct used twice must be emptied first.
void drawCurves(QImage &image, const QColor &background, const CurveData &data, const CurveGeometry &g,
                const CurveCaseInfo &info, double hs, double ws, bool details, CurveTextBoxes *boxes)
{
    image.fill(background);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);

    // Equal counts print no warning. Its place is not collected, so the point labels do not avoid
    // it.
    if (info.RegulationCircuits > info.EconomicFeeders && ws <= 1600 && hs <= 1600) {
        print(p, 1500 - ws / 2, hs + 2000, QStringLiteral("NO ECONOMICAL CONDUCTORS UNDER"), QColor(255, 0, 0), 20, true);
        print(p, 2050 - ws / 2, hs + 2500, QStringLiteral("  THE SPECIFIED CONDITIONS"), QColor(255, 0, 0), 20, true);
    }
    // Shifts the axis title left as the plot narrows: a PlotRight of 9000 with ws 1800 gives 0.8
    // and x = 1920. The floor of 0.25 keeps x at 600 or more.
    double e = (g.PlotRight - ws) / g.PlotRight;
    if (e < 0.25)
        e = 0.25;
    print(p, 2400 * e, 6250, QStringLiteral("Cross sectional area of conductors in sq.mm. ---> "), QColor(0, 0, 220), 10,
          false);
    // This must be filled before the points are drawn, since their labels look for room around it.
    // If the legend was left out for lack of room the list is empty, and labels stay where they
    // were asked to go.
    QList<QRectF> legend;
    Texts::caseAndLegend(p, data, g, info, hs, ws, details, &legend);
    if (boxes)
        boxes->legend = legend;

    // Frame: its left side is the Y axis and its bottom the X axis.
    QPen frame(Qt::black, 2);
    // Qt's default bevel join would cut the corners of the frame.
    frame.setJoinStyle(Qt::MiterJoin);
    p.setPen(frame);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(at(CurveGeometry::PlotLeft, g.PlotTop), QSizeF(g.PlotWidth / Tw, g.PlotHeight / Tw)));

    // The points run from 1 to n, so the arrays must reach index n. A single point gets its marks
    // but no curve segment, and zero points leave just the frame and scales.
    const int n = data.CurveCount;
    for (int i = 2; i <= n; ++i)
        line(p, g.PointX[i - 1], g.LossPointY[i - 1], g.PointX[i], g.LossPointY[i], QColor(0, 0, 255));
    for (int i = 2; i <= n; ++i)
        line(p, g.PointX[i - 1], g.IntDepPointY[i - 1], g.PointX[i], g.IntDepPointY[i], QColor(80, 0, 0));

    const QColor tickGreen(20, 118, 64);
    for (int i = 1; i <= n; ++i) {
        const double x = g.PointX[i];
        print(p, x, g.LossPointY[i] - 100, QStringLiteral("*"), QColor(0, 0, 255), 16, true);
        // Labels are kept clear of the legend but not of one another; the box recorded is the
        // place after any move.
        auto label = [&](double lx, double ly, const QString &text, const QColor &colour, bool bold) {
            print(p, lx, clearOf(legend, p, lx, ly, text, 8, bold), text, colour, 8, bold, true,
                  boxes ? &boxes->labels : nullptr);
        };
        label(x + 80, g.LossPointY[i] - 280, data.CurveCondName[i], QColor(0, 0, 255), false);
        // Amounts are shown in thousands, as the legend says: 45300 is passed on as 45.3.
        label(x + 180, g.LossPointY[i] - 100,
              suite::formatMask(data.CurveLossAmount[i] / 1000, QStringLiteral("#####.0")), QColor(255, 0, 0), true);
        // Leads across to the Y axis so that the loss can be read off the scale.
        line(p, x, g.LossPointY[i], CurveGeometry::PlotLeft, g.LossPointY[i], QColor(0, 0, 255), 1, Qt::DotLine);
        print(p, x, g.IntDepPointY[i] - 120, QStringLiteral("x"), QColor(80, 0, 0), 8, true);
        label(x + 100, g.IntDepPointY[i], suite::formatMask(data.CurveIntDep[i] / 1000, QStringLiteral("#####.0")),
              QColor(80, 0, 0), false);
        print(p, x + 10, CurveGeometry::PlotBottom - 12, QStringLiteral("|"), tickGreen, 8, true);
        print(p, x - 9, CurveGeometry::PlotBottom, bare(data.CurveArea[i]), tickGreen, 8, true);
        // Both lines rise from the same foot. The second covers the first where they overlap, so
        // green is visible just where the loss point lies higher.
        line(p, x + 40, CurveGeometry::PlotBottom - 10, x + 40, g.LossPointY[i], tickGreen);
        line(p, x + 40, CurveGeometry::PlotBottom - 10, x + 40, g.IntDepPointY[i], QColor(228, 0, 255));
    }

    const QColor axisBlue(0, 0, 255);
    // Eleven ticks, both ends included. Y ticks are placed from the top but their figures from the
    // bottom, so the figures grow upwards: with a YUnit of 2.5, k = 4 prints 10.0 four tenths of
    // the way up.
    for (int k = 0; k <= 10; ++k) {
        const double yTick = g.PlotTop + k * g.PlotHeight / 10;
        line(p, CurveGeometry::PlotLeft, yTick, CurveGeometry::PlotLeft - 100, yTick, axisBlue);
        print(p, 40, CurveGeometry::PlotBottom - k * g.PlotHeight / 10 - 80,
              suite::formatMask(k * g.YUnit, QStringLiteral("####0.0")), axisBlue, 8, true);
        const double xTick = CurveGeometry::PlotLeft + k * g.PlotWidth / 10;
        line(p, xTick, CurveGeometry::PlotBottom, xTick, CurveGeometry::PlotBottom - 150, axisBlue);
    }
}

// Steps 0 and 10 are left out because they fall on the frame. The overlay is not cleared here, so
// lines for another geometry would join those already there.
void drawGridOverlay(QImage &overlay, const CurveGeometry &g)
{
    QPainter p(&overlay);
    for (int k = 1; k <= 9; ++k) {
        const double y = g.PlotTop + k * g.PlotHeight / 10;
        line(p, CurveGeometry::PlotLeft, y, g.PlotRight, y, QColor(200, 200, 200));
        const double x = CurveGeometry::PlotLeft + k * g.PlotWidth / 10;
        line(p, x, CurveGeometry::PlotBottom, x, CurveGeometry::PlotBottom - g.PlotHeight, QColor(200, 200, 200));
    }
}

// The overlay takes its size from the persistent image, which must therefore stay declared before
// it in the class. At 15 twips to the pixel the picture is 720 by 440 pixels.
CurvePicture::CurvePicture(QWidget *parent)
    : QWidget(parent),
      m_persistent(suite::px(CurvePictureWidth), suite::px(CurvePictureHeight), QImage::Format_RGB32),
      m_overlay(m_persistent.size(), QImage::Format_ARGB32_Premultiplied),
      m_background(tooltipBackground())
{
    // The image is drawn at the screen's 96 dots per inch, 15 twips a dot.
    m_persistent.setDotsPerMeterX(3780);
    // 3780 dots per metre times 0.0254 is about 96 per inch, which makes an 8 point font about
    // 10.7 pixels; another value would change every text size and box.
    m_persistent.setDotsPerMeterY(3780);
    m_overlay.setDotsPerMeterX(3780);
    m_overlay.setDotsPerMeterY(3780);
    setFixedSize(m_persistent.size());
    // Without tracking, Qt reports moves just while a button is held.
    setMouseTracking(true);
    // Comes after setFixedSize because it compares the image with size(), and it gives the new
    // images their first defined pixels.
    clearPicture();
}

void CurvePicture::clearPicture()
{
    // persistent() hands out a writable reference, so the image may have been replaced by one of
    // another size or format. A new QImage does not inherit the resolution, so it is set again.
    if (m_persistent.size() != size() || m_persistent.format() != QImage::Format_RGB32) {
        m_persistent = QImage(size(), QImage::Format_RGB32);
        m_persistent.setDotsPerMeterX(3780);
        m_persistent.setDotsPerMeterY(3780);
    }
    m_persistent.fill(m_background);
    refresh();
}

// The image goes in unscaled from the top-left corner: a smaller one leaves background around it,
// a larger one is cropped.
void CurvePicture::setPicture(const QImage &image)
{
    m_persistent.fill(m_background);
    QPainter p(&m_persistent);
    p.drawImage(0, 0, image);
    // The painter is still open on the image here, which works because update() just schedules the
    // paint event.
    refresh();
}

void CurvePicture::showInstead(const QImage &image)
{
    // A null image brings the persistent one back, since paintEvent tests for null.
    m_instead = image;
    update();
}

void CurvePicture::refresh()
{
    m_overlay.fill(Qt::transparent);
    m_instead = QImage();
    update();
}

void CurvePicture::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawImage(0, 0, m_instead.isNull() ? m_persistent : m_instead);
    // Goes last so that its lines lie over whichever image is shown; its transparent pixels let
    // that image through.
    p.drawImage(0, 0, m_overlay);
}

void CurvePicture::mouseMoveEvent(QMouseEvent *e)
{
    // Reported in the twips the curve geometry uses: pixel 100 becomes 1500. During a drag the
    // position can lie outside the picture, even below zero.
    emit pointerMoved(e->position().x() * Tw, e->position().y() * Tw);
}

void CurvePicture::mouseReleaseEvent(QMouseEvent *e)
{
    // The position is sent in screen coordinates, which is what a popup menu is placed by.
    if (e->button() == Qt::RightButton)
        emit popupRequested(e->globalPosition().toPoint());
}

}  // namespace caldrimont

#pragma once

#include "caldrimont/analyses/curvedata.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QWidget>

namespace caldrimont {

CurveCaseInfo currentCurveCase();  // from LineCase and EconomicResult

// The picture's size in twips and the system tool-tip background it starts on.
inline constexpr int CurvePictureWidth = 10800;
inline constexpr int CurvePictureHeight = 6600;
QColor tooltipBackground();

// Where the texts of a drawing went, in pixels: the case line, legend and
// note, and the labels of the points.
struct CurveTextBoxes {
    QList<QRectF> legend, labels;
};
// Draws the curves, frame, scales and, with `details`, the case line and
// legend onto a cleared image of the picture's size. The labels of the
// points keep clear of the legend's place whether it is drawn or not.
void drawCurves(QImage &image, const QColor &background, const CurveData &data, const CurveGeometry &g,
                const CurveCaseInfo &info, double heightStep, double widthStep, bool details = true,
                CurveTextBoxes *boxes = nullptr);
// Nine light-grey lines each way over the plot.
void drawGridOverlay(QImage &overlay, const CurveGeometry &g);

// The picture box: a persistent image that drawings go into, and an overlay
// that exists on the screen only until the next refresh.
class CurvePicture : public QWidget {
    Q_OBJECT
public:
    explicit CurvePicture(QWidget *parent = nullptr);

    QImage &persistent() { return m_persistent; }
    const QImage &persistent() const { return m_persistent; }
    QImage &overlay() { return m_overlay; }
    QColor background() const { return m_background; }
    void setBackground(const QColor &c) { m_background = c; }
    // Clears the image to the background, dropping any opened picture.
    void clearPicture();
    void setPicture(const QImage &image);
    // Shows `image` in place of the persistent image until the next refresh;
    // the persistent image, which is saved and copied, stays as it is, and
    // the overlay stays over it.
    void showInstead(const QImage &image);
    // Repaints from the persistent image: every overlay goes.
    void refresh();

signals:
    void pointerMoved(double xTwips, double yTwips);
    void popupRequested(const QPoint &globalPos);

protected:
    void paintEvent(QPaintEvent *) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    QImage m_persistent;
    QImage m_overlay;
    QImage m_instead;  // null: the persistent image is shown
    QColor m_background;
};

}  // namespace caldrimont

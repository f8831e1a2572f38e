#pragma once

#include "caldrimont/analyses/curvedata.h"

#include <QColor>
#include <QImage>
#include <QWidget>

namespace caldrimont {

CurveCaseInfo currentCurveCase();  // from LineCase and EconomicResult

// The picture's size in twips and the system tool-tip background it starts on.
inline constexpr int CurvePictureWidth = 10800;
inline constexpr int CurvePictureHeight = 6600;
QColor tooltipBackground();

// Draws the curves, frame, scales, case line and legend onto a cleared image
// of the picture's size.
void drawCurves(QImage &image, const QColor &background, const CurveData &data, const CurveGeometry &g,
                const CurveCaseInfo &info, double heightStep, double widthStep);
// Prints the case and legend texts in `colour` over an overlay image, which
// hides them on the normal background.
void drawDetailsMask(QImage &overlay, const QColor &colour, const CurveData &data, const CurveGeometry &g,
                     const CurveCaseInfo &info, double heightStep, double widthStep);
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
    QColor m_background;
};

}  // namespace caldrimont

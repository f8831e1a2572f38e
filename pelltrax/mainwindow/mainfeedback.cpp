// MainT: the colours of the options and their frame, the title's caption and the animation.

#include "pelltrax/mainwindow/mainwindow.h"

#include "shared/ui/controls.h"
#include "shared/ui/window.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace pelltrax {

using namespace suite::hubcolours;

namespace {
QColor buttonFace()
{
    return QApplication::palette().color(QPalette::Button);
}
}  // namespace

void MainT::setFrameCaptionColour(const QColor &colour)
{
    // Only the caption: the options keep the style's text colours.
    suite::controls::setEnabledTextColour(Frame1, colour);
    for (const HubOption &o : options())
        suite::controls::setEnabledTextColour(o.button, QApplication::palette().color(QPalette::WindowText));
}

void MainT::ResetOptionColours()
{
    for (const HubOption &o : options())
        suite::controls::setBackground(o.button, buttonFace());
    setFrameCaptionColour(Red);
}

void MainT::groundHover()
{
    setFrameCaptionColour(QApplication::palette().color(QPalette::ButtonText));
    Label1->hide();
}

// The title's caption: shown in dark red under the pointer, red over itself.
bool MainT::hover(QObject *watched, QEvent::Type type)
{
    if (watched == Picture1) {
        Label1->show();
        suite::controls::setEnabledTextColour(Label1, DarkRed);
        return true;
    }
    if (watched == Label1) {
        suite::controls::setEnabledTextColour(Label1, Red);
        return true;
    }
    return HubWindow::hover(watched, type);
}

const QList<QList<int>> &MainT::animationCycles()
{
    static const QList<QList<int>> cycles = {{10, 9, 8}, {11, 12, 13}, {16, 15, 14}, {17, 18, 19}};
    return cycles;
}

void MainT::Timer2_Timer()
{
    // One step of each stack: the first visible icon of the cycle makes way
    // for the next; when neither of the first two shows, the cycle restarts.
    for (const QList<int> &cycle : animationCycles()) {
        QLabel *first = animationIcon(cycle.at(0)), *second = animationIcon(cycle.at(1)),
               *third = animationIcon(cycle.at(2));
        if (!first->isHidden()) {
            second->show();
            first->hide();
        } else if (!second->isHidden()) {
            third->show();
            second->hide();
        } else {
            first->show();
            third->hide();
        }
    }
}

}  // namespace pelltrax

// MainT: pointer feedback, the pictures, the status bar and the animation.

#include "pelltrax/mainwindow/mainwindow.h"

#include "shared/ui/controls.h"
#include "shared/ui/window.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

namespace pelltrax {

namespace {
const QColor LightGreen = suite::vbColor(0xC0FFC0);
const QColor LightRed = suite::vbColor(0xC0C0FF);
const QColor Red = suite::vbColor(0xFF);
const QColor DarkRed = suite::vbColor(0x80);
const char *StatusText1 = "Pelltrax Version 2.00 for Transformers & Energy Audit";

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

void MainT::backgroundHover()
{
    ResetOptionColours();
    for (QLabel *l : {Label9, Label3})
        suite::controls::setEnabledTextColour(l, DarkRed);
    for (QPushButton *b : {KavroOut, KavroIn, Wendriftz})
        suite::controls::setButtonFace(b, buttonFace());
    setFrameCaptionColour(QApplication::palette().color(QPalette::ButtonText));
    Picture1->show();
    Picture3->hide();
    Picture4->hide();
    Image1->show();
    Image3->show();
    Label19->hide();
    Label1->hide();
}

// The pointer over a control; true when the control answered it.
bool MainT::hover(QObject *watched, QEvent::Type)
{
    if (watched == Frame1 ||
        (qobject_cast<QRadioButton *>(watched) && !static_cast<QWidget *>(watched)->isEnabled())) {
        // A disabled option takes no pointer of its own: it is the frame's.
        ResetOptionColours();
        Label19->hide();
        statusPanels.at(0)->setText(QString::fromLatin1(StatusText1));
        return true;
    }
    if (const HubOption *o = optionOf(watched)) {
        ResetOptionColours();
        suite::controls::setBackground(o->button, LightGreen);
        statusPanels.at(0)->setText(o->caption);
        return true;
    }
    if (watched == KavroIn) {
        suite::controls::setButtonFace(KavroIn, LightRed);
        Label19->show();
    } else if (watched == KavroOut) {
        suite::controls::setButtonFace(KavroOut, LightRed);
    } else if (watched == Wendriftz) {
        suite::controls::setButtonFace(Wendriftz, LightGreen);
    } else if (watched == Label3 || watched == Label9) {
        for (QLabel *l : {Label9, Label3})
            suite::controls::setEnabledTextColour(l, Red);
    } else if (watched == Picture1) {
        Label1->show();
        suite::controls::setEnabledTextColour(Label1, DarkRed);
    } else if (watched == Label1) {
        suite::controls::setEnabledTextColour(Label1, Red);
    } else if (watched == Label19 || watched == Image1 || watched == Image3) {
        // The top picture goes, so the one beneath shows and takes clicks.
        static_cast<QWidget *>(watched)->hide();
    } else {
        return false;
    }
    return true;
}

// A left click on a control; true when the control answered it.
bool MainT::click(QObject *watched)
{
    if (watched == Picture1 || watched == Picture3 || watched == Picture4) {
        pictureClicked(static_cast<QWidget *>(watched));
    } else if (watched == Label8) {
        Label8_Click();
    } else if (watched == Image4 || watched == Image2) {
        toolbarClicked(4);
    } else if (watched == Label3 || watched == Label9) {
        ShowSessionLog();
    } else if (const qsizetype panel = statusPanels.indexOf(static_cast<QLabel *>(watched)); panel >= 0) {
        statusPanelClicked(int(panel) + 1);
    } else {
        return false;
    }
    return true;
}

bool MainT::panelInset(int panel) const
{
    return statusPanels.at(panel - 1)->frameShadow() == QFrame::Sunken;
}

void MainT::statusPanelClicked(int panel)
{
    // Every panel with the clicked one's text turns over: inset to raised,
    // any other bevel to inset.
    const QString text = statusPanels.at(panel - 1)->text();
    for (QLabel *l : std::as_const(statusPanels)) {
        if (l->text() == text)
            l->setFrameShadow(l->frameShadow() == QFrame::Sunken ? QFrame::Raised : QFrame::Sunken);
    }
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

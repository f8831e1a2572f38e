// Main: the colours of the options and their frame, and the moving label.

#include "caldrimont/mainwindow/mainwindow.h"

#include "caldrimont/mainwindow/mainparts.h"
#include "shared/ui/controls.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>


namespace caldrimont {

// --- Feedback and animation -----------------------------------------------

void Main::setOptionBackground(QRadioButton *option, const QColor &colour)
{
    QPalette p = option->palette();
    p.setColor(QPalette::Window, colour);
    p.setColor(QPalette::Button, colour);
    option->setPalette(p);
}

void Main::setFrameCaptionColour(const QColor &colour)
{
    // The options inherit the frame's palette: its disabled text colour
    // stays the style's.
    QPalette p = Frame1->palette();
    p.setColor(QPalette::Active, QPalette::WindowText, colour);
    p.setColor(QPalette::Inactive, QPalette::WindowText, colour);
    Frame1->setPalette(p);
    // The options keep their own text colours whatever the frame's caption.
    for (const HubOption &o : options()) {
        const QColor own = o.button->property("textColour").value<QColor>();
        suite::controls::setEnabledTextColour(o.button, own.isValid() ? own : QApplication::palette().color(QPalette::WindowText));
    }
}

void Main::markConductorDataLoaded()
{
    // Purple for the rest of the session.
    Option6->setProperty("textColour", suite::vbColor(0x800080));
    suite::controls::setEnabledTextColour(Option6, suite::vbColor(0x800080));
}

void Main::ResetOptionColours()
{
    const QColor face = QApplication::palette().color(QPalette::Button);
    for (const HubOption &o : options())
        setOptionBackground(o.button, face);
    setFrameCaptionColour(mainparts::Red);
}

void Main::groundHover()
{
    setFrameCaptionColour(QApplication::palette().color(QPalette::ButtonText));
    Image5->show();
}

void Main::Image6_Click()
{
    if (MarqueeStopped) {
        Timer1->start(200);
        MarqueeStopped = false;
    } else {
        Timer1->stop();
        Timer1->setInterval(0);
        MarqueeStopped = true;
    }
}

int Main::marqueeLeft() const
{
    return m_marqueeLeft;
}

void Main::setMarqueeLeft(int twips)
{
    // The edge is kept in twips, so that it runs down in exact steps of 100
    // twips; the label stands at the nearest pixel.
    m_marqueeLeft = twips;
    Label18->move(suite::px(twips), Label18->y());
}

void Main::Timer1_Timer()
{
    int left = marqueeLeft() - 100;
    MarqueeColour += 500;
    if (MarqueeColour > 5000000)
        MarqueeColour = 0;
    suite::controls::setEnabledTextColour(Label18, suite::vbColor(quint32(MarqueeColour)));
    if (left <= 2100)
        left = 7170;
    setMarqueeLeft(left);
}

}  // namespace caldrimont

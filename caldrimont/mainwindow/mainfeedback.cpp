// Main: pointer feedback, the pictures, the moving label and the status panels.

#include "caldrimont/mainwindow/mainwindow.h"

#include "caldrimont/mainwindow/mainparts.h"
#include "shared/dialogs/session.h"
#include "shared/ui/controls.h"
#include "shared/ui/prompt.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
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

void Main::backgroundHover()
{
    ResetOptionColours();
    suite::controls::setEnabledTextColour(Label16, mainparts::LabelBlue);
    suite::controls::setEnabledTextColour(Label17, mainparts::LabelBlue);
    suite::controls::setEnabledTextColour(Label9, mainparts::DarkRed);
    suite::controls::setEnabledTextColour(Label3, mainparts::DarkRed);
    const QColor face = QApplication::palette().color(QPalette::Button);
    for (QPushButton *b : {KavroIn, KavroOut, Wendriftz})
        suite::controls::setButtonFace(b, face);
    setFrameCaptionColour(QApplication::palette().color(QPalette::ButtonText));
    Picture1->show();
    Picture3->hide();
    Picture4->hide();
    Image1->show();
    Image3->show();
    Image5->show();
    Label19->hide();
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

void Main::setPanelBevel(int panel, bool inset)
{
    QLabel *l = statusPanels.at(panel - 1);
    m_panelInset[panel - 1] = inset;
    l->setFrameStyle(QFrame::Panel | (inset ? QFrame::Sunken : QFrame::Raised));
}

bool Main::panelInset(int panel) const
{
    return m_panelInset.at(panel - 1);
}

void Main::statusPanelClicked(int panel)
{
    const QString text = statusPanels.at(panel - 1)->text();
    for (int i = 1; i <= 4; ++i) {
        if (statusPanels.at(i - 1)->text() == text)
            setPanelBevel(i, !panelInset(i));
    }
}

bool Main::hover(QObject *watched, QEvent::Type t)
{
    bool handled = true;
    if (watched == Frame1 || (qobject_cast<QRadioButton *>(watched) &&
                                     !static_cast<QWidget *>(watched)->isEnabled())) {
        // A disabled option takes no pointer of its own: the pointer is
        // over the frame.
        if (t == QEvent::MouseMove) {
            ResetOptionColours();
            Label19->hide();
            statusPanels.at(0)->setText(QString::fromLatin1(mainparts::StatusText1));
        }
    } else if (auto *b = qobject_cast<QRadioButton *>(watched); b && b != Option5) {
        if (const HubOption *o = optionOf(b)) {
            ResetOptionColours();
            setOptionBackground(b, mainparts::LightGreen);
            statusPanels.at(0)->setText(o->caption);
        }
    } else if (watched == KavroIn) {
        suite::controls::setButtonFace(KavroIn, mainparts::LightRed);
        Label19->show();
    } else if (watched == KavroOut) {
        suite::controls::setButtonFace(KavroOut, mainparts::LightRed);
    } else if (watched == Wendriftz) {
        suite::controls::setButtonFace(Wendriftz, mainparts::LightGreen);
    } else if (watched == Label3 || watched == Label9) {
        suite::controls::setEnabledTextColour(Label3, mainparts::Red);
        suite::controls::setEnabledTextColour(Label9, mainparts::Red);
    } else if (watched == Label16 || watched == Label17) {
        suite::controls::setEnabledTextColour(Label16, mainparts::Red);
        suite::controls::setEnabledTextColour(Label17, mainparts::Red);
    } else if (watched == Label19) {
        Label19->hide();
    } else if (watched == Image1) {
        Image1->hide();
    } else if (watched == Image3) {
        Image3->hide();
    } else {
        handled = false;
    }
    return handled;
}

bool Main::click(QObject *watched)
{
    if (watched == Picture1 || watched == Picture3 || watched == Picture4) {
        pictureClicked(static_cast<QWidget *>(watched));
        return true;
    }
    if (watched == Label8) {
        Label8_Click();
        return true;
    }
    if (watched == Image4 || watched == Image2) {
        toolbarClicked(4);
        return true;
    }
    if (watched == Image5) {
        Image4->show();
        Image5->hide();
        return true;
    }
    if (watched == Image6) {
        Image6_Click();
        return true;
    }
    if (watched == Label3 || watched == Label9) {
        suite::dialogs::ShowSessionLog(suite::dialogs::caldrimontSession());
        return true;
    }
    if (watched == Label16 || watched == Label17) {
        suite::prompt::message(this, QString::fromLatin1(mainparts::DataSetNote), suite::prompt::Icon::Information);
        return true;
    }
    for (int i = 0; i < statusPanels.size(); ++i) {
        if (watched == statusPanels.at(i)) {
            statusPanelClicked(i + 1);
            return true;
        }
    }
    return false;
}

}  // namespace caldrimont

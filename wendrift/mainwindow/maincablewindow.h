#pragma once

// MainCable: the window with which Wendrift starts. Its load records the
// start of the session, numbers it from the usage log and fills the cable
// tables; then it is the hub from which every work window is opened and to
// which every one returns. Every way out of it ends the program through
// EndProgram.

#include "shared/ui/hubwindow.h"

#include <QColor>
#include <QList>
#include <QString>

class QAction;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QRadioButton;
class QTimer;

namespace wendrift {

// An option with no window is the exit.
using suite::HubOption;

class MainCable : public suite::HubWindow {
    Q_OBJECT
public:
    explicit MainCable(QWidget *parent = nullptr);
    ~MainCable() override;

    // The window's load, run once.
    void startUp();

    // --- Controls ---
    QGroupBox *Frame1 = nullptr, *Frame2 = nullptr, *Frame3 = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr, *Option3 = nullptr, *Option4 = nullptr,
                 *Option5 = nullptr, *Option6 = nullptr, *Option7 = nullptr;
    QLabel *Label1 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr, *Label6 = nullptr,
           *Label7 = nullptr, *Image1 = nullptr;
    QList<QLabel *> Image4;  // eleven frames of the icon
    QPlainTextEdit *Text1 = nullptr;
    // statusPanels: panels 1 and 2 at 0 and 1.
    QTimer *Timer1 = nullptr, *Timer2 = nullptr, *Timer3 = nullptr;
    QAction *Exitz = nullptr, *About = nullptr, *Help = nullptr, *Disclaimer = nullptr;

    // options(): the six options in display order.

    // --- Behaviour (public so that tests and the wiring reach it) ---
    void ReadPopul();
    void ResetOptionColours() override;
    void ShowSessionLog();
    void TotalTime();
    void Help_Click();
    void Disclaimer_Click() { toggleDisclaimer(); }
    void AnimateIcon();
    void NoImageVisible();
    void Image4_Click();
    void Timer2_Timer();
    void Timer3_Timer();
    void Label5_Click();

    // The disclaimer paragraphs written into Text1.
    static QString disclaimerText();

    // The colours of the design, in the order red, green, blue.
    static const QColor OptionHover, CreditGreen, CreditLight;

protected:
    void endProgram() override;
    void optionChosen(const HubOption &option) override;
    void groundHover() override;

private:
    void build();
    void buildMenus();
    void buildOptions();
    void buildRightSide();
    void buildFooter();
    void buildTimers();
};

// The one main window, created by main.cpp (nullptr before).
MainCable *mainWindow();

}  // namespace wendrift

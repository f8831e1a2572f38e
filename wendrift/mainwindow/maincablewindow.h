#pragma once

// MainCable: the window with which Wendrift starts. Its load records the
// start of the session, numbers it from the usage log and fills the cable
// tables; then it is the hub from which every work window is opened and to
// which every one returns. Every way out of it ends the program through
// EndProgram.

#include <QColor>
#include <QList>
#include <QMainWindow>
#include <QString>

class QAction;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QRadioButton;
class QTimer;

namespace wendrift {

// One option of the hub: the button and the window it opens.
struct HubOption {
    QRadioButton *button = nullptr;
    QString name;     // "Option1", ...
    QString caption;  // as designed (the button shows it wrapped)
    QString window;   // the window's name in the registry; empty: the exit
};

class MainCable : public QMainWindow {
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
    QList<QLabel *> statusPanels;  // panels 1 and 2 at 0 and 1
    QTimer *Timer1 = nullptr, *Timer2 = nullptr, *Timer3 = nullptr;
    QAction *Exitz = nullptr, *About = nullptr, *Help = nullptr, *Disclaimer = nullptr;

    // The six options in display order.
    const QList<HubOption> &options() const { return m_options; }

    // --- Behaviour (public so that tests and the wiring reach it) ---
    void ReadPopul();
    void optionClicked(QRadioButton *option);
    void ResetColor();
    void ShowSessionLog();
    void TotalTime();
    void Help_Click();
    void Disclaimer_Click();
    void AnimateIcon();
    void NoImageVisible();
    void Image4_Click();
    void Timer2_Timer();
    void Timer3_Timer();
    void Label5_Click();

    bool DisclaimerShown = false;
    // The disclaimer paragraphs written into Text1.
    static QString disclaimerText();

    // The colours of the design, in the order red, green, blue.
    static const QColor OptionHover, CreditGreen, CreditLight;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void buildMenus();
    void buildOptions();
    void buildRightSide();
    void buildFooter();
    void buildTimers();
    void watch(QWidget *w);
    void hoverOption(QRadioButton *option);
    void setStatusText(const QString &text);
    bool click(QObject *watched);

    QList<HubOption> m_options;
    bool m_started = false;
};

// The one main window, created by main.cpp (nullptr before).
MainCable *mainWindow();

}  // namespace wendrift

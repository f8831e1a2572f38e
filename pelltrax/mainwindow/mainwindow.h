#pragma once

// MainT: the window with which Pelltrax starts. Its load numbers the session
// from the usage log, loads the program information, looks for the sibling
// programs and fills the standard tables; then it is the hub from which every
// work window is opened and to which every one returns. Every way out of it
// ends the program through EndProgram.

#include "shared/ui/hubwindow.h"

#include <QColor>
#include <QList>
#include <QString>

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class QToolButton;
class QWidget;

namespace pelltrax {

// The sibling programs as installed beside Pelltrax.
inline constexpr const char *CableProgramFile = "Wendrift";
inline constexpr const char *ConductorProgramFile = "Caldrimont";
inline constexpr const char *TrelliskProgramFile = "Trellisk";

using suite::HubOption;

class MainT : public suite::HubWindow {
    Q_OBJECT
public:
    explicit MainT(QWidget *parent = nullptr);
    ~MainT() override;

    // The start-up sequence; the window's load, run once.
    void startUp();

    // --- Controls ---
    QWidget *Toolbar1 = nullptr;
    QList<QToolButton *> toolbarButtons;  // indexes 1..7 at 0..6
    QGroupBox *Frame1 = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr, *Option3 = nullptr, *Option4 = nullptr,
                 *Option5 = nullptr, *Option6 = nullptr, *Option7 = nullptr, *Option8 = nullptr,
                 *Option9 = nullptr, *Option10 = nullptr;
    QWidget *Picture1 = nullptr, *Picture3 = nullptr, *Picture4 = nullptr;
    QLabel *Label1 = nullptr, *Label8 = nullptr, *Label20 = nullptr, *Label19 = nullptr;
    QLabel *Label9 = nullptr, *Label3 = nullptr;
    QPlainTextEdit *Text1 = nullptr;
    QWidget *Frame3 = nullptr, *Frame4 = nullptr;
    QLabel *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr, *Image4 = nullptr;
    QTimer *Timer2 = nullptr;
    QPushButton *KavroIn = nullptr, *Wendriftz = nullptr, *KavroOut = nullptr;
    // statusPanels: panels 1..4 at 0..3.

    QAction *FileExit = nullptr, *Wendrift = nullptr, *Trellisk = nullptr, *Caldrimont = nullptr,
            *Disclaimer = nullptr, *about = nullptr;
    QMenu *Brindacore = nullptr;

    // The animated icons Image8 to Image19.
    QLabel *animationIcon(int number) const;
    // The four stacks of three icons in the order of their cycles.
    static const QList<QList<int>> &animationCycles();

    // options(): the nine options in display order; progressTexts(): the
    // texts written into Label20 during start-up.

    // --- Behaviour (public so that tests and the wiring reach it) ---
    void KavroIn_Click();
    void toolbarClicked(int index);  // 1-based
    void ShowScreenSetupAdvice();
    void ShowSessionLog();
    void ResetOptionColours() override;
    void Timer2_Timer();

    // The disclaimer paragraphs written into Text1.
    static QString disclaimerText();

protected:
    void endProgram() override;
    void groundHover() override;
    bool hover(QObject *watched, QEvent::Type type) override;

private:
    void build();
    void buildMenus();
    void buildToolbar();
    void buildOptions();
    void buildPictures();
    void buildPanels();
    void buildButtons();
    void buildStatusBar();
    void readSessionCount();
    void setFrameCaptionColour(const QColor &colour);

    QList<QLabel *> m_icons;  // Image8..Image19 at 0..11
};

// The one main window, created by main.cpp (nullptr before).
MainT *mainWindow();

}  // namespace pelltrax

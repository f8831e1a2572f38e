#pragma once

// Main: the window with which Caldrimont starts. Its load runs the start-up
// sequence (usage log, common tables, conductor list, month names, probes of
// the sibling programs, the bill windows' state prepared); then it is the hub
// from which every work window is opened and to which every one returns.

#include "shared/ui/hubwindow.h"

#include <QList>
#include <QString>
#include <functional>

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class QToolButton;
class QWidget;

namespace caldrimont {

// The sibling programs as installed beside Caldrimont.
inline constexpr const char *CableProgramFile = "Wendrift";
inline constexpr const char *ManualProgramFile = "Kavro Technology";
inline constexpr const char *TransformerProgramFile = "Pelltrax";

// An option's programCode, when set, becomes ProgramCode before its window opens.
using suite::HubOption;

class Main : public suite::HubWindow {
    Q_OBJECT
public:
    explicit Main(QWidget *parent = nullptr);
    ~Main() override;

    // The start-up sequence; the window's load, run once.
    void startUp();

    // --- Controls ---
    QWidget *Toolbar1 = nullptr;
    QList<QToolButton *> toolbarButtons;  // indexes 1..7 at 0..6
    QGroupBox *Frame1 = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr, *Option3 = nullptr, *Option4 = nullptr,
                 *Option5 = nullptr, *Option6 = nullptr, *Option7 = nullptr, *Option8 = nullptr,
                 *Option9 = nullptr, *Option10 = nullptr, *Option11 = nullptr, *Option12 = nullptr,
                 *Option13 = nullptr, *Option14 = nullptr;
    QPushButton *KavroIn = nullptr, *Wendriftz = nullptr, *KavroOut = nullptr;
    QLabel *Label9 = nullptr, *Label3 = nullptr, *Label16 = nullptr, *Label17 = nullptr;
    QLabel *Label20 = nullptr, *Label19 = nullptr, *Label18 = nullptr, *Label8 = nullptr;
    QPlainTextEdit *Text1 = nullptr;
    QWidget *Picture1 = nullptr, *Picture3 = nullptr, *Picture4 = nullptr;
    QLabel *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr, *Image4 = nullptr, *Image5 = nullptr,
           *Image6 = nullptr;
    QTimer *Timer1 = nullptr;
    // statusPanels: panels 1..4 at 0..3.

    QAction *FileExit = nullptr, *CheckData = nullptr, *Currencyz = nullptr, *KavroTechnology = nullptr,
            *Wendrift = nullptr, *Transformers = nullptr, *Disclaimer = nullptr, *about = nullptr;
    QMenu *CaldrimontMenu = nullptr, *BrindacoreMenu = nullptr;

    // options(): the 13 options in display order; progressTexts(): the texts
    // written into Label20 during start-up.

    // --- Behaviour (public so that tests and the other windows reach it) ---
    void KavroIn_Click();
    void toolbarClicked(int index);  // 1-based
    // Caldrimont goes on rather than ending with nothing started.
    void RunCableProgram() { runSibling(QString::fromLatin1(CableProgramFile)); }
    void ShowScreenSetupAdvice();
    void showCurrencyNote();
    void ResetOptionColours() override;
    void Image6_Click();
    void Timer1_Timer();
    // The results sheet's "Load these Data to Use": Option6's caption turns
    // purple for the session.
    void markConductorDataLoaded();

    qint32 MarqueeColour = 0;
    bool MarqueeStopped = false;
    // Label18's left edge in twips.
    int marqueeLeft() const;
    void setMarqueeLeft(int twips);

    // The disclaimer paragraphs written into Text1.
    static QString disclaimerText();

protected:
    void closeEvent(QCloseEvent *event) override;
    void endProgram() override;
    void optionChosen(const HubOption &option) override;
    void setOptionBackground(QRadioButton *option, const QColor &colour) override;
    void groundHover() override;

private:
    void build();
    void buildMenus();
    void buildToolbar();
    void buildOptions();
    void buildPictures();
    void runStep(const std::function<void()> &step);
    void readSessionCount();
    void setFrameCaptionColour(const QColor &colour);

    int m_marqueeLeft = 0;  // twips
};

// The one main window, created by main.cpp (nullptr before).
Main *mainWindow();

}  // namespace caldrimont

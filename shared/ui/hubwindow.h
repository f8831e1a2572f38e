#pragma once

// HubWindow: what the main windows of the programs share. Each program starts
// with its hub, opens every work window from one of its options and comes back
// to it; the hub also starts the sibling programs, shows the disclaimer,
// answers the pointer, carries the start picture and the status panels. A
// program's main window declares its layout, its options, its panels and the
// colours its controls answer the pointer with; the hub does the rest.

#include "shared/ui/controls.h"
#include "shared/ui/windowlayer.h"

#include <QColor>
#include <QEvent>
#include <QList>
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <functional>

class QAction;
class QLabel;
class QPlainTextEdit;
class QRadioButton;

namespace suite {

class WindowRegistry;

// The colours with which the hubs answer the pointer.
namespace hubcolours {
inline const QColor LightGreen(0xC0, 0xFF, 0xC0);  // &HC0FFC0
inline const QColor LightRed(0xFF, 0xC0, 0xC0);    // &HC0C0FF
inline const QColor Red(0xFF, 0x00, 0x00);         // &HFF
inline const QColor DarkRed(0x80, 0x00, 0x00);     // &H80
}  // namespace hubcolours

// What the registry is asked for before an option's window is shown.
enum class OptionPrepare {
    None,
    Load,      // the window is loaded first
    FormLoad,  // its load runs again (it starts afresh on every opening)
};

// Where the hub goes while an option's window opens.
enum class OptionHub {
    HiddenAfter,      // hidden once the window is shown
    HiddenFirst,      // hidden before the window is asked for
    LeftToTheWindow,  // the window hides the hub itself, or closes and leaves it
};

// What becomes of a failure to open an option's window.
enum class OptionFailure {
    Unhandled,   // it goes on to the caller
    Reported,    // a message says why; the hub stays in front
    PassedOver,  // nothing: the window has said why itself
};

// One option of a hub: the button, the window it opens and how.
struct HubOption {
    QRadioButton *button = nullptr;
    QString name;     // "Option6", ...
    QString caption;  // as designed (the button shows it wrapped)
    QString window;   // the window's name in the registry; empty: the option ends the program
    int programCode = -1;  // the code handed to the window; -1: none
    OptionPrepare prepare = OptionPrepare::None;
    OptionHub hub = OptionHub::HiddenAfter;
    bool hourglass = true;  // the hourglass while the window opens
    OptionFailure failure = OptionFailure::Unhandled;
};

// Which colour of a control the pointer changes.
enum class LitPart {
    EnabledText,  // its text while it is enabled (disabled, it keeps the style's grey)
    Text,         // its text in every state
    Face,         // a button's face
};

// Controls that answer the pointer together (a caption and its value): lit
// while the pointer is over any of them, at rest again once it reaches the
// window's ground.
struct HubLit {
    QList<QWidget *> group;
    LitPart part = LitPart::EnabledText;
    QColor lit;
    QColor resting;  // invalid: the style's button face
    // Shown while the group is lit (a note beside a button); hidden again
    // on the ground, over the options' frame and when the pointer reaches it.
    QWidget *reveals = nullptr;
    // The control's text shows in the first status panel while it is lit.
    bool captionToStatus = false;
};

class HubWindow : public QMainWindow {
    Q_OBJECT
public:
    // The caption above the disclaimer.
    static QString disclaimerTitle();

    // The options in display order.
    const QList<HubOption> &options() const { return m_options; }
    QList<QRadioButton *> optionButtons() const;
    // An option clicked: its window opens as the option says.
    void optionClicked(QRadioButton *option);

    // Starts the sibling program installed as `fileName`, as its launchers do.
    void runSibling(const QString &fileName);

    // The progress texts written during start-up, in order.
    const QStringList &progressTexts() const { return m_progress; }

    // Shows the disclaimer over the start picture, or hides it again.
    void toggleDisclaimer();
    bool DisclaimerShown = false;

    // The start picture clicked: the title, then the second picture, then
    // the third, then the title again.
    void pictureClicked(QWidget *picture);
    // The title's "Click": straight to the third picture.
    void Label8_Click();

    // The status panels, left to right (panel 1 at 0).
    QList<QLabel *> statusPanels;
    // Raised or inset, per status panel (1-based).
    bool panelInset(int panel) const;
    // A panel clicked: every panel with its text turns its bevel over.
    void statusPanelClicked(int panel);

    // The options' colours at rest, and the caption of their frame.
    virtual void ResetOptionColours() = 0;
    // The pointer over the window's ground: every lit control at rest, the
    // start picture back to the title, what the pointer uncovered covered
    // again and what it revealed hidden.
    void backgroundHover();

protected:
    explicit HubWindow(QWidget *parent = nullptr);

    // The program's own exit routine.
    virtual void endProgram() = 0;

    // The window's client, named, its size in twips fixed; the pointer over
    // it is over the window's ground.
    QWidget *buildClient(const QString &name, int width, int height);

    // --- Options ---
    // The option is watched and opens its window when clicked.
    void addOption(const HubOption &option);
    const HubOption *optionOf(const QObject *button) const;
    // The registry that opens the options' windows, and the captionless
    // option that takes the selection back, so that each option can be
    // clicked again.
    void setOptionRegistry(WindowRegistry &registry, QRadioButton *noOption);
    // An option chosen, its window not yet asked for: the program state it
    // hands over.
    virtual void optionChosen(const HubOption &) {}

    // --- Start-up ---
    // True the first time only: the start-up sequence runs once.
    bool beginStartUp();
    // Writes a step of the start-up into the progress line.
    void progress(const QString &text);
    void setProgressLine(QLabel *line) { m_progressLine = line; }

    // --- Sibling programs ---
    enum class LaunchFailure {
        EndAnyway,  // the hub ends whether the program started or not
        StayOpen,   // the hub comes back with a message naming the program
    };
    // A program installed beside this one, the start-up step that looks for
    // it and its launch controls (actions or widgets), disabled when it is
    // missing.
    struct Sibling {
        QString fileName;
        QString progress;
        QList<QObject *> controls;
    };
    void setSiblings(const QList<Sibling> &siblings, LaunchFailure onFailure);
    // Each sibling looked for in turn, its step written into the progress line.
    void probeSiblings();

    // --- Disclaimer ---
    // The text area, its caption, the menu command that toggles them and the
    // paragraphs shown. With raiseCaption the caption is raised with the text.
    void setDisclaimer(QPlainTextEdit *text, QLabel *caption, QAction *command, const QString &paragraphs,
                       bool raiseCaption);

    // --- Start picture ---
    // The title and the two pictures beneath it, and the title's "Click"
    // (nullptr: none). With raiseShown the picture that a click shows is
    // raised over the others.
    void setStartPictures(QWidget *title, QWidget *second, QWidget *third, bool raiseShown,
                          QWidget *skip = nullptr);

    // --- Status panels ---
    // The strip of sunken panels along the foot of the client (its size in
    // twips), in a strip named `stripName` (empty: unnamed); a click on a
    // panel turns bevels over. The first panel's text is the one it comes
    // back to over the options' frame.
    void buildStatusStrip(int clientWidth, int clientHeight, const QList<controls::StatusPanel> &panels,
                          const QString &stripName = {});
    // Panels laid out by the window itself (a status bar's).
    void setStatusPanels(const QList<QLabel *> &panels) { statusPanels = panels; }
    // The first panel's text.
    void showStatus(const QString &text);

    // --- Pointer feedback ---
    // Mouse tracking on, and the hub sees the widget's events.
    void watch(QWidget *w);
    // With it, the pointer entering a control answers as a move over it does.
    void setFeedbackOnEnter(bool on) { m_feedbackOnEnter = on; }
    // The option under the pointer: its background and (if valid) its text
    // colour. With alone, the other options go out first.
    void setOptionColours(const QColor &lit, const QColor &litText, bool alone);
    // The frame of the options: the pointer over it, or over an option that
    // is disabled and so takes no pointer of its own, puts the options out,
    // hides what was revealed and shows the first panel's own text again.
    void setOptionFrame(QWidget *frame) { m_optionFrame = frame; }
    void addLit(const HubLit &lit) { m_lits.append(lit); }
    // A picture lying over another: the pointer takes it away, the ground
    // brings it back; a click on the one beneath runs `open`.
    void addCover(QWidget *top, QWidget *beneath, std::function<void()> open);
    // A control that the pointer over it puts at rest, before the move goes
    // on to what lies beneath.
    void addRestArea(QWidget *area) { m_restAreas.append(area); }
    // What a left click on any of the controls does.
    void addClick(const QList<QWidget *> &controls, std::function<void()> action);
    // The background of an option (its window, and what else the style
    // paints it with).
    virtual void setOptionBackground(QRadioButton *option, const QColor &colour);
    // What the ground does besides: the program's own.
    virtual void groundHover() {}
    // The pointer over a control (a move or, if set, an entry); true when the
    // control answered a move, which then goes no further: the frame and the
    // window's ground would otherwise undo its colours at once.
    virtual bool hover(QObject *watched, QEvent::Type type);
    // A left click on a control; true when the control answered it.
    virtual bool click(QObject *watched);

    bool eventFilter(QObject *watched, QEvent *event) override;
    // Every close request runs the exit routine; the close box closes.
    void closeEvent(QCloseEvent *event) override;

private:
    void openOptionWindow(const HubOption &option);
    void light(const HubLit &lit, QObject *watched);
    void rest(const HubLit &lit);
    void hideRevealed();

    QList<HubOption> m_options;
    QList<Sibling> m_siblings;
    LaunchFailure m_launchFailure = LaunchFailure::EndAnyway;
    WindowRegistry *m_registry = nullptr;
    QRadioButton *m_noOption = nullptr;
    QStringList m_progress;
    QLabel *m_progressLine = nullptr;
    bool m_started = false;
    bool m_feedbackOnEnter = false;

    QPlainTextEdit *m_disclaimerText = nullptr;
    QLabel *m_disclaimerCaption = nullptr;
    QAction *m_disclaimerCommand = nullptr;
    QString m_disclaimerParagraphs;
    bool m_raiseDisclaimerCaption = false;

    QWidget *m_title = nullptr, *m_second = nullptr, *m_third = nullptr, *m_skip = nullptr;
    bool m_raiseShownPicture = false;

    QString m_restingStatus;
    QWidget *m_optionFrame = nullptr;
    QColor m_optionLit, m_optionLitText;
    bool m_optionLitAlone = true;
    QList<HubLit> m_lits;
    struct Cover {
        QWidget *top, *beneath;
        std::function<void()> open;
    };
    QList<Cover> m_covers;
    QList<QWidget *> m_restAreas;
    struct Click {
        QList<QWidget *> controls;
        std::function<void()> action;
    };
    QList<Click> m_clicks;
};

}  // namespace suite

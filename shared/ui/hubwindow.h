#pragma once

// HubWindow: what the main windows of the programs share. Each program starts
// with its hub, opens every work window from one of its options and comes back
// to it; the hub also starts the sibling programs, shows the disclaimer,
// answers the pointer and carries the start picture. A program's main window
// keeps only its layout, its options and what they do.

#include "shared/ui/windowlayer.h"

#include <QEvent>
#include <QList>
#include <QMainWindow>
#include <QString>
#include <QStringList>

class QAction;
class QLabel;
class QPlainTextEdit;
class QRadioButton;

namespace suite {

// One option of a hub: the button, the window it opens and how.
struct HubOption {
    QRadioButton *button = nullptr;
    QString name;     // "Option6", ...
    QString caption;  // as designed (the button shows it wrapped)
    QString window;   // the window's name in the registry; empty: none
    int programCode = -1;  // the code handed to the window; -1: none
};

class HubWindow : public QMainWindow {
    Q_OBJECT
public:
    // The caption above the disclaimer.
    static QString disclaimerTitle();

    // The options in display order.
    const QList<HubOption> &options() const { return m_options; }
    QList<QRadioButton *> optionButtons() const;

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

protected:
    explicit HubWindow(QWidget *parent = nullptr);

    // The program's own exit routine.
    virtual void endProgram() = 0;

    // --- Options ---
    void addOption(const HubOption &option) { m_options.append(option); }
    const HubOption *optionOf(const QObject *button) const;

    // --- Start-up ---
    // True the first time only: the start-up sequence runs once.
    bool beginStartUp();
    // Writes a step of the start-up into the progress line.
    void progress(const QString &text);
    void setProgressLine(QLabel *line) { m_progressLine = line; }

    // --- Sibling programs ---
    // A missing program disables its launch controls (actions or widgets).
    void probeSibling(const QString &fileName, const QList<QObject *> &controls);
    enum class LaunchFailure {
        EndAnyway,  // the hub ends whether the program started or not
        StayOpen,   // the hub comes back with a message naming the program
    };
    void launchSibling(const QString &fileName, LaunchFailure onFailure, const QString &programName = {});

    // --- Disclaimer ---
    // The text area, its caption, the menu command that toggles them and the
    // paragraphs shown. With raiseCaption the caption is raised with the text.
    void setDisclaimer(QPlainTextEdit *text, QLabel *caption, QAction *command, const QString &paragraphs,
                       bool raiseCaption);

    // --- Start picture ---
    // The title and the two pictures beneath it. With raiseShown the picture
    // that a click shows is raised over the others.
    void setStartPictures(QWidget *title, QWidget *second, QWidget *third, bool raiseShown);

    // --- Pointer feedback ---
    // Mouse tracking on, and the hub sees the widget's events.
    void watch(QWidget *w);
    // With it, the pointer entering a control answers as a move over it does.
    void setFeedbackOnEnter(bool on) { m_feedbackOnEnter = on; }
    // The pointer over the window's ground (the central widget).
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
    QList<HubOption> m_options;
    QStringList m_progress;
    QLabel *m_progressLine = nullptr;
    bool m_started = false;
    bool m_feedbackOnEnter = false;

    QPlainTextEdit *m_disclaimerText = nullptr;
    QLabel *m_disclaimerCaption = nullptr;
    QAction *m_disclaimerCommand = nullptr;
    QString m_disclaimerParagraphs;
    bool m_raiseDisclaimerCaption = false;

    QWidget *m_title = nullptr, *m_second = nullptr, *m_third = nullptr;
    bool m_raiseShownPicture = false;
};

}  // namespace suite

// HubWindow: the options, the start-up progress, the sibling programs, the
// disclaimer, the start picture and the pointer feedback of a main window.

#include "shared/ui/hubwindow.h"

#include "shared/ui/application.h"
#include "shared/ui/prompt.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace suite {

HubWindow::HubWindow(QWidget *parent) : QMainWindow(parent) {}

QString HubWindow::disclaimerTitle()
{
    return QStringLiteral("Disclaimer: Terms of using this Software");
}

// --- Options ----------------------------------------------------------------

QList<QRadioButton *> HubWindow::optionButtons() const
{
    QList<QRadioButton *> list;
    for (const HubOption &o : m_options)
        list << o.button;
    return list;
}

const HubOption *HubWindow::optionOf(const QObject *button) const
{
    for (const HubOption &o : m_options)
        if (o.button == button)
            return &o;
    return nullptr;
}

// --- Start-up ---------------------------------------------------------------

bool HubWindow::beginStartUp()
{
    if (m_started)
        return false;
    m_started = true;
    return true;
}

void HubWindow::progress(const QString &text)
{
    m_progressLine->setText(text);
    m_progress << text;
    m_progressLine->repaint();
}

// --- Sibling programs -------------------------------------------------------

void HubWindow::probeSibling(const QString &fileName, const QList<QObject *> &controls)
{
    if (probeProgram(fileName))
        return;
    for (QObject *o : controls) {
        if (auto *a = qobject_cast<QAction *>(o))
            a->setEnabled(false);
        else if (auto *w = qobject_cast<QWidget *>(o))
            w->setEnabled(false);
    }
}

void HubWindow::launchSibling(const QString &fileName, LaunchFailure onFailure, const QString &programName)
{
    hide();
    const bool started = launchProgram(fileName);
    if (onFailure == LaunchFailure::EndAnyway) {
        endProgram();
        return;
    }
    if (!started) {
        // The program goes on rather than ending with nothing started.
        show();
        prompt::message(this, QStringLiteral("%1 could not be started.").arg(programName), prompt::Icon::Critical);
        return;
    }
    endProgram();
    // The exit routine returns only when it could not end the program; the
    // user must not be left without a window.
    if (!isVisible())
        show();
}

// --- Disclaimer -------------------------------------------------------------

void HubWindow::setDisclaimer(QPlainTextEdit *text, QLabel *caption, QAction *command, const QString &paragraphs,
                              bool raiseCaption)
{
    m_disclaimerText = text;
    m_disclaimerCaption = caption;
    m_disclaimerCommand = command;
    m_disclaimerParagraphs = paragraphs;
    m_raiseDisclaimerCaption = raiseCaption;
}

void HubWindow::toggleDisclaimer()
{
    const bool show = !DisclaimerShown;
    if (show) {
        // The caption may have served as the progress line.
        m_disclaimerCaption->setText(disclaimerTitle());
    }
    m_disclaimerText->setVisible(show);
    m_disclaimerCaption->setVisible(show);
    if (show) {
        m_disclaimerText->raise();
        if (m_raiseDisclaimerCaption)
            m_disclaimerCaption->raise();
    }
    m_disclaimerCommand->setText(show ? QStringLiteral("Hide Disclaimer") : QStringLiteral("Show Disclaimer"));
    m_disclaimerText->setPlainText(m_disclaimerParagraphs);
    DisclaimerShown = show;
}

// --- Start picture ----------------------------------------------------------

void HubWindow::setStartPictures(QWidget *title, QWidget *second, QWidget *third, bool raiseShown)
{
    m_title = title;
    m_second = second;
    m_third = third;
    m_raiseShownPicture = raiseShown;
}

void HubWindow::pictureClicked(QWidget *picture)
{
    QWidget *next = picture == m_title ? m_second : picture == m_second ? m_third : picture == m_third ? m_title : nullptr;
    if (!next)
        return;
    for (QWidget *p : {m_title, m_third, m_second})
        p->setVisible(p == next);
    if (m_raiseShownPicture)
        next->raise();
}

void HubWindow::Label8_Click()
{
    m_third->show();
    m_third->raise();
    m_title->hide();
}

// --- Pointer feedback -------------------------------------------------------

void HubWindow::watch(QWidget *w)
{
    w->setMouseTracking(true);
    w->installEventFilter(this);
}

bool HubWindow::hover(QObject *, QEvent::Type)
{
    return false;
}

bool HubWindow::click(QObject *)
{
    return false;
}

bool HubWindow::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type t = event->type();
    if (t == QEvent::MouseMove || (t == QEvent::Enter && m_feedbackOnEnter)) {
        if (watched == centralWidget()) {
            if (t == QEvent::MouseMove)
                groundHover();
        } else if (hover(watched, t) && t == QEvent::MouseMove) {
            return true;
        }
    } else if (t == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton &&
               click(watched)) {
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void HubWindow::closeEvent(QCloseEvent *event)
{
    endProgram();
    event->accept();
}

}  // namespace suite

// MainCable: start-up, the options' program state and colours, the usage
// log, help, the disclaimer and the animation.

#include "wendrift/mainwindow/maincablewindow.h"

#include "shared/core/dates.h"
#include "shared/core/numtext.h"
#include "shared/core/programfolder.h"
#include "shared/core/usagelog.h"
#include "shared/dialogs/session.h"
#include "shared/ui/application.h"
#include "shared/ui/controls.h"
#include "wendrift/state/cablemodule.h"
#include "wendrift/registry/program.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStatusBar>
#include <QTimer>

namespace wendrift {

void MainCable::startUp()
{
    // On false nothing below happens: no session start is taken, no window is shown and the timers
    // stay idle.
    if (!beginStartUp())
        return;
    ThisSession.SessionStart = suite::clock::now();
    show();
    ReadPopul();
    InitCableTables();
    // start() without a number uses the intervals set in buildTimers(). The timers start after
    // show(), because AnimateIcon() looks for a frame that is not hidden.
    for (QTimer *t : {Timer1, Timer2, Timer3})
        t->start();
}

void MainCable::ReadPopul()
{
    // A missing or unreadable log counts from the session number as it
    // stands, without a message.
    try {
        ThisSession.SessionCount = qint32(suite::usagelog::lastSessionNumber(
            suite::folders::inProgramFolder(QString::fromLatin1(suite::usagelog::WendriftLog))));
    } catch (...) {
        // Any failure: the count is only shown and logged, never worth a stop.
    }
    // If the log's last session is 41, this one is 42. After a failed read the assignment above
    // has not happened, so the count goes on from the value it had.
    ThisSession.SessionCount = suite::addInt32(ThisSession.SessionCount, 1);
    Label4->setText(QString::number(ThisSession.SessionCount));
}

// Option3 and Option6 open the same window, and RegulationForParallelCables is what tells it which
// was chosen. Other options leave the flag as it was.
void MainCable::optionChosen(const HubOption &option)
{
    // Paints the frame's own colour over the button, so that it does not keep its hover colour.
    suite::controls::setBackground(option.button, Frame1->palette().color(QPalette::Window));
    // The selection leaves the option before its window opens.
    Option4->setChecked(true);
    // The regulation window asks for the number of cables in parallel only
    // when it was opened for several cables.
    if (option.button == Option3 || option.button == Option6)
        RegulationForParallelCables = option.button == Option6;
}

void MainCable::endProgram()
{
    // Should the exit routine come back, the close box still closes.
    EndProgram();
}

void MainCable::ResetOptionColours()
{
    suite::controls::setTextColour(Frame1, Qt::red);
    // Taken from the frame rather than fixed, so the options blend with whatever palette the frame
    // has.
    const QColor ground = Frame1->palette().color(QPalette::Window);
    for (const HubOption &o : options()) {
        suite::controls::setBackground(o.button, ground);
        suite::controls::setTextColour(o.button, Qt::black);
    }
}

void MainCable::ShowSessionLog()
{
    suite::dialogs::SessionVariant v = suite::dialogs::wendriftSession();
    // The columns are measured in the main window's font.
    v.widthFont = font();
    suite::dialogs::ShowSessionLog(v);
}

void MainCable::TotalTime()
{
    suite::dialogs::TotalTime();
}

void MainCable::Help_Click()
{
    suite::showHelpContents(this);
}

QString MainCable::disclaimerText()
{
    const QStringList paragraphs = {
        QStringLiteral("Congratulations User!"),
        QStringLiteral("The results of this package have been tested against hand calculations, cable makers' "
                       "data and site measurements ever since its introduction, and it has been developed further "
                       "with new calculations and an easier way of working. This program can be run on any Windows "
                       "Version after Windows 95."),
        QStringLiteral("In spite of all our best efforts, this product may have some un-experienced bugs. Any bugs, if "
                       "identified by any user, will be warmly welcomed."),
        QStringLiteral("Terms of use: the vendors, authors, proprietors and their authorised persons are not "
                       "responsible for any loss or damage suffered directly or indirectly due to the use, misuse or "
                       "non-performance of this software, or due to the application of its results to any cable, "
                       "installation or decision. No claims can be made as to its suitability for a particular "
                       "purpose."),
    };
    // The double line break leaves an empty line between paragraphs.
    return paragraphs.join(QStringLiteral("\r\n\r\n"));
}

void MainCable::NoImageVisible()
{
    for (QLabel *l : std::as_const(Image4))
        l->hide();
}

// The visible frame is the only record of how far the animation has come: the loop finds it, hides
// the frames and shows its successor. With frame 10 on show, k is 10 and (10 + 1) % 11 is 0, so
// frame 9 follows. If every frame were hidden, nothing would change.
void MainCable::AnimateIcon()
{
    // The frames turn 9, 8, ... 1, 0, 10 and back to 9.
    static const int order[] = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 10};
    constexpr int count = int(std::size(order));
    for (int k = 0; k < count; ++k) {
        // isHidden() tells the label's own state, while isVisible() would be false for all frames
        // whenever the hub itself is hidden, and the animation would lose its place.
        if (!Image4.at(order[k])->isHidden()) {
            NoImageVisible();
            Image4.at(order[(k + 1) % count])->show();
            return;
        }
    }
}

// Stopping leaves the current frame on show, and a later click carries on from it.
void MainCable::Image4_Click()
{
    if (Timer1->isActive())
        Timer1->stop();
    else
        Timer1->start(500);
}

// The label's colour serves as the state, so no flag is kept. A colour other than the two credit
// colours is left alone.
void MainCable::Timer2_Timer()
{
    const QColor now = Label3->palette().color(QPalette::WindowText);
    if (now == CreditGreen)
        suite::controls::setTextColour(Label3, CreditLight);
    else if (now == CreditLight)
        suite::controls::setTextColour(Label3, CreditGreen);
}

void MainCable::Timer3_Timer()
{
    // Turns the second status panel between enabled and greyed at each tick, whatever colour the
    // heading has.
    statusPanels.at(1)->setEnabled(!statusPanels.at(1)->isEnabled());
    const QColor now = Label5->palette().color(QPalette::WindowText);
    const QColor cycle[] = {Qt::red, Qt::yellow, Qt::blue};
    // Red turns to yellow, yellow to blue and blue back to red. A colour outside the cycle, such
    // as the black of a stopped heading, matches nothing and stays.
    for (int k = 0; k < 3; ++k) {
        if (now == cycle[k]) {
            suite::controls::setTextColour(Label5, cycle[(k + 1) % 3]);
            return;
        }
    }
}

void MainCable::Label5_Click()
{
    if (Timer3->isActive()) {
        Timer3->stop();
        suite::controls::setTextColour(Label5, Qt::black);
    } else {
        // Black is not in the cycle of Timer3_Timer(), so the heading needs a colour from it
        // before the timer runs again.
        suite::controls::setTextColour(Label5, Qt::red);
        Timer3->start(2000);
    }
}

void MainCable::groundHover()
{
    showStatus(QStringLiteral("Select one of the Options"));
}

}  // namespace wendrift

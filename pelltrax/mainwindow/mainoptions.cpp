// MainT: the start button, the options, the toolbar, the menus, the
// launchers and the disclaimer.

#include "pelltrax/mainwindow/mainwindow.h"

#include "pelltrax/registry/program.h"
#include "shared/dialogs/session.h"
#include "shared/ui/application.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

namespace pelltrax {

// Turns clicks into actions once the window is built: it unlocks the options, leaves the program,
// starts sibling programs and opens the small dialogs. buildOptions creates the options disabled,
// so KavroIn_Click has to run before one can be chosen. The toolbar, the About entry and the
// covered pictures share toolbarClicked, so a change to its numbering touches all of them.
void MainT::KavroIn_Click()
{
    // The only way to the options; pressed once for the whole run.
    KavroIn->setEnabled(false);
    for (QRadioButton *o : optionButtons())
        o->setEnabled(true);
}

void MainT::endProgram()
{
    EndProgram();
}

// The position in the table is the button number less one and must follow the order of the texts
// in buildToolbar. Button 5, for example, runs actions[4], the launcher of CableProgramFile.
void MainT::toolbarClicked(int index)
{
    // By button: 2, "Check Current Data", does nothing.
    const std::function<void()> actions[] = {
        [] { EndProgram(); },
        [] {},
        [this] { ShowScreenSetupAdvice(); },
        [] { windows().show(windowname::prginfo); },
        [this] { runSibling(QString::fromLatin1(CableProgramFile)); },
        [this] { runSibling(QString::fromLatin1(TrelliskProgramFile)); },
        [this] { runSibling(QString::fromLatin1(ConductorProgramFile)); },
    };
    // An index outside 1 to 7 is ignored, so 0 or 8 never reads beyond the table.
    if (index >= 1 && index <= int(std::size(actions)))
        actions[index - 1]();
}

void MainT::ShowScreenSetupAdvice()
{
    suite::showScreenSetupAdvice(this);
}

void MainT::ShowSessionLog()
{
    suite::dialogs::ShowSessionLog(suite::dialogs::pelltraxSession());
}

QString MainT::disclaimerText()
{
    const QStringList paragraphs = {
        QStringLiteral("Congratulations User!"),
        QStringLiteral("The results of this package have been checked against hand calculations and test "
                       "certificates of power transformers ever since its first version came out in 1992 for DOS. "
                       "It has since been developed further for 32-bit Windows, with new calculations and an easier "
                       "way of working. This program can be run on any Windows Version after Windows 95."),
        QStringLiteral("In spite of all our best efforts, this product may have some un-experienced bugs. Any bugs, if "
                       "identified by any user, will be warmly welcomed."),
        QStringLiteral("Terms of use: the vendors, authors, proprietors and their authorised persons are not "
                       "responsible for any loss or damage suffered directly or indirectly due to the use, misuse or "
                       "non-performance of this software, or due to the application of its results to any "
                       "transformer, installation or decision. No claims can be made as to its suitability for a "
                       "particular purpose."),
    };
    // The double line break leaves one blank line between paragraphs and none after the last.
    return paragraphs.join(QStringLiteral("\r\n\r\n"));
}

}  // namespace pelltrax

// Main: the start button, the options, the toolbar, the menus and the sibling programs.

#include "caldrimont/mainwindow/mainwindow.h"

#include "caldrimont/bills/billdb.h"
#include "caldrimont/state/linestate.h"
#include "caldrimont/registry/program.h"
#include "shared/core/errors.h"
#include "shared/ui/application.h"
#include "shared/ui/prompt.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>


namespace caldrimont {

// --- Start button, options and exits ---------------------------------------

void Main::KavroIn_Click()
{
    KavroIn->setEnabled(false);
    for (QRadioButton *o : optionButtons())
        o->setEnabled(true);
    try {
        OpenBillDatabase();
        CountRecord();
        Combo5_data();
    } catch (const suite::RuntimeError &e) {
        if (e.number() == suite::err::DataSourceMissing) {
            suite::prompt::message(this,
                                   QStringList{QStringLiteral("Data Source Name not set. Connect your database file"),
                                               QStringLiteral("making User DSN as Brindacore and then try again.")},
                                   suite::prompt::Icon::Critical);
            Option2->setEnabled(false);
            Option13->setEnabled(false);
            Option14->setEnabled(false);
        }
        // Any other failure (a database without Table1, say) is passed over:
        // the options keep the state they reached.
    } catch (const std::exception &) {
    }
}

void Main::optionChosen(const HubOption &option)
{
    if (option.programCode >= 0)
        ProgramCode = qint16(option.programCode);
}

void Main::closeEvent(QCloseEvent *event)
{
    // Every close request runs the exit routine. When the routine could not
    // end the program (the usage log could not be written, say) the hub
    // stays open, so the user is not left with a program running unseen.
    endProgram();
    if (suite::programEnding() || !isVisible())
        event->accept();
    else
        event->ignore();
}

// --- Toolbar, menus and the sibling programs --------------------------------

void Main::toolbarClicked(int index)
{
    switch (index) {
    case 1:
        EndProgram();
        break;
    case 2:
        windows().show(windowname::acsrList);
        break;
    case 3:
        ShowScreenSetupAdvice();
        break;
    case 4:
        windows().show(windowname::prginfo);
        break;
    case 5:
        RunCableProgram();
        break;
    case 6:
        runSibling(QString::fromLatin1(ManualProgramFile));
        break;
    case 7:
        runSibling(QString::fromLatin1(TransformerProgramFile));
        break;
    default:
        break;
    }
}

void Main::endProgram()
{
    EndProgram();
}

void Main::showCurrencyNote()
{
    suite::prompt::message(this, QStringLiteral("CURRENTLY...\r\nCurrency in use of this program is ") + CommonTables.CurrencyName,
                           suite::prompt::Icon::Information);
}

void Main::ShowScreenSetupAdvice()
{
    suite::showScreenSetupAdvice(this);
}

QString Main::disclaimerText()
{
    const QStringList paragraphs = {
        QStringLiteral("Congratulations User!"),
        QStringLiteral("Thank you for choosing this product. It is a collection of the engineering technology of "
                       "overhead transmission lines and power cables, and the program on cables comes free with it. "
                       "If energy audit in these fields is your interest, you will find here more than you "
                       "expected."),
        QStringLiteral("The results of this software package are tested since its introduction in 1992, of course in "
                       "DOS mode. Since 1992, the software has gone continued technological updating alongwith a good "
                       "looking and user-friendly getup in Windows 32 bit machines. This program can be run on any "
                       "Windows Version after Windows 95."),
        QStringLiteral("In spite of all our best efforts, this product may have some un-experienced bugs. Any bugs, if "
                       "identified by any user, will be warmly welcomed."),
        QStringLiteral("You may not modify or alter this program in any way. Further, the vendors, authors, proprietors "
                       "or our authorised persons shall not be responsible for any loss or damage suffered directly or "
                       "indirectly due to use/ misuse/ non-performance of the software or implementation of the "
                       "results obtained from this Software. No claims can be made as to its suitability for a "
                       "particular purpose."),
    };
    QString text;
    for (const QString &p : paragraphs)
        text += p + QStringLiteral("\n\n");
    return text;
}

}  // namespace caldrimont

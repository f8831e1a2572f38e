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
    for (QRadioButton *o : {Option1, Option3, Option4, Option6, Option7, Option8, Option9, Option10, Option11,
                            Option12, Option2, Option13, Option14})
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

void Main::optionClicked(QRadioButton *option)
{
    const HubOption *opt = optionOf(option);
    if (!opt)
        return;
    const QString &w = opt->window;
    auto showIt = [&] { windows().show(w); };

    if (opt->name == QLatin1String("Option11")) {
        // The report checks its files while it loads and either closes
        // itself (the hub stays in front) or hides the hub itself.
        setCursor(Qt::WaitCursor);
        ProgramCode = qint16(opt->programCode);
        try {
            showIt();
        } catch (...) {
            // Passed over: the report has closed itself and said why, or hidden the hub.
        }
        Option5->setChecked(true);
        unsetCursor();
        return;
    }

    const bool hourglass = opt->name != QLatin1String("Option4");
    if (hourglass)
        setCursor(Qt::WaitCursor);
    if (opt->programCode >= 0)
        ProgramCode = qint16(opt->programCode);
    const bool hideFirst = opt->name == QLatin1String("Option6");
    if (hideFirst)
        hide();
    const bool failed = !suite::prompt::guarded(
        this,
        [&] {
            if (w == windowname::RegDropOHLm || w == windowname::Readme)
                windows().formLoad(w);
            else if (w == windowname::OHLCosting || w == windowname::ElectricBill ||
                     w == windowname::ElBillRpt)
                windows().load(w);
            showIt();
        },
        suite::prompt::Icon::Critical);
    Option5->setChecked(true);
    if (hourglass)
        unsetCursor();
    // A window that could not be opened leaves the hub in front (Option6
    // hid it already), so the user is never left without a window.
    if (failed)
        show();
    else if (!hideFirst)
        hide();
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
        RunManualProgram();
        break;
    case 7:
        RunTransformerProgram();
        break;
    default:
        break;
    }
}

void Main::endProgram()
{
    EndProgram();
}

void Main::ProbeCableProgram()
{
    probeSibling(QString::fromLatin1(CableProgramFile), {Wendrift, Wendriftz, toolbarButtons.at(4)});
}

void Main::ProbeManualProgram()
{
    probeSibling(QString::fromLatin1(ManualProgramFile), {KavroTechnology, toolbarButtons.at(5)});
}

void Main::ProbeTransformerProgram()
{
    probeSibling(QString::fromLatin1(TransformerProgramFile), {Transformers, toolbarButtons.at(6)});
}

// Caldrimont goes on rather than ending with nothing started.
void Main::RunCableProgram()
{
    launchSibling(QString::fromLatin1(CableProgramFile), LaunchFailure::StayOpen, QStringLiteral("Wendrift"));
}

void Main::RunManualProgram()
{
    launchSibling(QString::fromLatin1(ManualProgramFile), LaunchFailure::StayOpen,
                  QStringLiteral("Kavro Technology"));
}

void Main::RunTransformerProgram()
{
    launchSibling(QString::fromLatin1(TransformerProgramFile), LaunchFailure::StayOpen, QStringLiteral("Pelltrax"));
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

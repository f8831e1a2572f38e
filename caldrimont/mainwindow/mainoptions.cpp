// Main: the start button, the options, the toolbar, the menus and the sibling programs.

#include "caldrimont/mainwindow/mainwindow.h"

#include "caldrimont/bills/billdb.h"
#include "caldrimont/state/linestate.h"
#include "caldrimont/state/windows/program.h"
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

QList<QRadioButton *> Main::optionButtons() const
{
    QList<QRadioButton *> list;
    for (const HubOption &o : m_options)
        list << o.button;
    return list;
}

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
    const HubOption *opt = nullptr;
    for (const HubOption &o : m_options)
        if (o.button == option)
            opt = &o;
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
    EndProgram();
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

void Main::ProbeCableProgram()
{
    if (!suite::probeProgram(QString::fromLatin1(CableProgramFile))) {
        Wendrift->setEnabled(false);
        Wendriftz->setEnabled(false);
        toolbarButtons.at(4)->setEnabled(false);
    }
}

void Main::ProbeManualProgram()
{
    if (!suite::probeProgram(QString::fromLatin1(ManualProgramFile))) {
        KavroTechnology->setEnabled(false);
        toolbarButtons.at(5)->setEnabled(false);
    }
}

void Main::ProbeTransformerProgram()
{
    if (!suite::probeProgram(QString::fromLatin1(TransformerProgramFile))) {
        Transformers->setEnabled(false);
        toolbarButtons.at(6)->setEnabled(false);
    }
}

void Main::launch(const QString &fileName, const QString &programName)
{
    hide();
    const bool started = suite::launchProgram(fileName);
    if (!started) {
        // Caldrimont goes on rather than ending with nothing started.
        show();
        suite::prompt::message(this, QStringLiteral("%1 could not be started.").arg(programName),
                               suite::prompt::Icon::Critical);
        return;
    }
    EndProgram();
    // EndProgram returns only when it could not end the program; the user
    // must not be left without a window.
    if (!isVisible())
        show();
}

void Main::RunCableProgram()
{
    launch(QString::fromLatin1(CableProgramFile), QStringLiteral("Wendrift"));
}

void Main::RunManualProgram()
{
    launch(QString::fromLatin1(ManualProgramFile), QStringLiteral("Kavro Technology"));
}

void Main::RunTransformerProgram()
{
    launch(QString::fromLatin1(TransformerProgramFile), QStringLiteral("Pelltrax"));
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

void Main::toggleDisclaimer()
{
    if (!DisclaimerShown) {
        Text1->show();
        Label20->setText(QStringLiteral("Disclaimer: Terms of using this Software"));
        Label20->show();
        Text1->raise();
        Label20->raise();
        Disclaimer->setText(QStringLiteral("Hide Disclaimer"));
    } else {
        Text1->hide();
        Label20->hide();
        Disclaimer->setText(QStringLiteral("Show Disclaimer"));
    }
    Text1->setPlainText(disclaimerText());
    DisclaimerShown = !DisclaimerShown;
}

}  // namespace caldrimont

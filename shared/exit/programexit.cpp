#include "shared/exit/programexit.h"

#include "shared/core/dates.h"
#include "shared/core/errors.h"
#include "shared/core/programfolder.h"
#include "shared/core/textfile.h"
#include "shared/core/usagelog.h"
#include "shared/ui/application.h"
#include "shared/ui/prompt.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <exception>

namespace suite {

namespace {

void defaultExit(int code)
{
    setProgramEnding(true);
    if (!QCoreApplication::instance())
        std::exit(code);
    if (qobject_cast<QApplication *>(QCoreApplication::instance())) {
        const auto windows = QApplication::topLevelWidgets();
        for (QWidget *w : windows)
            w->hide();
    }
    // Leaves every running event loop, nested ones included; loops started
    // after this return at once, so no handler runs on.
    QCoreApplication::exit(code);
}

// The session whose record is already in the log: when a later step failed
// and the user exits again, the session is not logged twice.
struct Logged {
    QString path;
    qint32 number = 0;
    QDateTime start;
    bool valid = false;
} g_logged;

bool anyWindowVisible()
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return true;
    const auto windows = QApplication::topLevelWidgets();
    for (const QWidget *w : windows) {
        const Qt::WindowType type = w->windowType();
        if (w->isVisible() && type != Qt::ToolTip && type != Qt::Popup && type != Qt::Desktop &&
            type != Qt::SplashScreen)
            return true;
    }
    return false;
}

void keepSomethingOnScreen(const std::function<void()> &showMainWindow)
{
    if (!showMainWindow || !QCoreApplication::instance())
        return;
    // Checked once the caller's handler has finished: a close box hides its
    // window only after the handler returns.
    QTimer::singleShot(0, QCoreApplication::instance(), [showMainWindow] {
        if (!anyWindowVisible())
            showMainWindow();
    });
}
}  // namespace

std::function<void(int)> exitProcess = defaultExit;

void setDefaultExitProcess()
{
    exitProcess = defaultExit;
    setProgramEnding(false);
    g_logged = Logged{};
}

ExitVariant caldrimontExit()
{
    return {QString::fromLatin1(suite::usagelog::CaldrimontLog), true, ExitVariant::FileOpenMessage::FourLines,
            ExitVariant::OtherFailure::ReturnToCaller};
}

ExitVariant pelltraxExit()
{
    return {QString::fromLatin1(suite::usagelog::PelltraxLog), false, ExitVariant::FileOpenMessage::FourLines,
            ExitVariant::OtherFailure::ShowErrorAndEnd};
}

ExitVariant wendriftExit()
{
    return {QString::fromLatin1(suite::usagelog::WendriftLog), false, ExitVariant::FileOpenMessage::ThreeLines,
            ExitVariant::OtherFailure::ShowErrorAndEnd};
}

QStringList fileOpenMessageLines(ExitVariant::FileOpenMessage form)
{
    if (form == ExitVariant::FileOpenMessage::ThreeLines)
        return {QStringLiteral("Unexpected error has occured within the Program."),
                QStringLiteral("Contact your Software vendor. Continued use of this"),
                QStringLiteral("package may lead to some other complications.")};
    return {QStringLiteral("Unexpected error has occured within the"),
            QStringLiteral("Program. Contact your Software vendor."),
            QStringLiteral("Continued use of this package may lead"), QStringLiteral("to some other complications.")};
}

ExitOutcome endSession(const ExitVariant &variant, const SessionFacts &session, ClosableConnection *connection,
                       const std::function<void()> &showMainWindow, QWidget *parent)
{
    if (programEnding())
        return ExitOutcome::Ended;

    int number = 0;
    QString description;
    bool recordWritten = false;
    try {
        const QString path = suite::folders::inProgramFolder(variant.logFileName);
        // One reading of the clock serves the end item and the length, so the
        // two always agree.
        const bool alreadyLogged = g_logged.valid && g_logged.path == path && g_logged.number == session.number &&
                                   g_logged.start == session.start;
        if (!alreadyLogged) {
            const QDateTime end = suite::clock::now();
            const QString line = suite::usagelog::recordLine(session.number, session.start, end);
            // The append closes the log on every path and cuts a part-written
            // record back off, so the log never ends in half a record.
            suite::TextFileWriter().line(line).append(path);
            g_logged = {path, session.number, session.start, true};
        }
        recordWritten = true;
        if (variant.closesBillConnection) {
            if (!connection)
                suite::raise(suite::err::ObjectNotSet);
            if (!connection->isOpen())
                suite::raise(suite::err::ObjectClosed);
            connection->close();
        }
        exitProcess(0);
        return ExitOutcome::Ended;
    } catch (const suite::RuntimeError &e) {
        number = e.number();
        description = e.description();
    } catch (const std::exception &e) {
        // Anything else that a file or database layer throws counts as an
        // unexpected failure of the step.
        number = suite::err::PathFileAccess;
        description = QString::fromLocal8Bit(e.what());
    }

    if (number == suite::err::FileAlreadyOpen) {
        suite::prompt::message(parent, fileOpenMessageLines(variant.fileOpenMessage), suite::prompt::Icon::Critical);
        exitProcess(0);
        return ExitOutcome::Ended;
    }
    if (variant.closesBillConnection && recordWritten &&
        (number == suite::err::ObjectNotSet || number == suite::err::ObjectClosed)) {
        // Never connected, or the data source was missing: nothing to close.
        exitProcess(0);
        return ExitOutcome::Ended;
    }
    if (variant.otherFailure == ExitVariant::OtherFailure::ShowErrorAndEnd) {
        suite::prompt::errorMessage(parent, number, description);
        exitProcess(0);
        return ExitOutcome::Ended;
    }
    keepSomethingOnScreen(showMainWindow);
    return ExitOutcome::Returned;
}

}  // namespace suite

/*
 * Sets up what a program of the suite needs around its event loop and offers the services its
 * windows share: help and advice boxes, termination signals, modules loaded on demand and sibling
 * programs. initProgram() expects the application object to exist, since the locale it corrects is
 * the one that object took. Signals reach the event loop through a socket pair, so the termination
 * callback runs as ordinary Qt code and not in the signal handler. The ending flag, the launcher
 * and the socket pair are process-wide.
 */
#include "shared/ui/application.h"

#include "shared/core/programfolder.h"
#include "shared/ui/accessibility.h"
#include "shared/ui/idlereport.h"
#include "shared/ui/prompt.h"

#include <QApplication>
#include <QFileInfo>
#include <QFont>
#include <QLibrary>
#include <QProcess>
#include <QSocketNotifier>
#include <QWidget>

#include <clocale>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace suite {

void installFontSubstitutions()
{
    struct Pair {
        const char *design;
        const char *installed;
    };
    static const Pair table[] = {
        {"Arial", "Liberation Sans"},       {"MS Sans Serif", "Liberation Sans"},
        {"Microsoft Sans Serif", "Liberation Sans"},
        {"Tahoma", "Liberation Sans"},      {"Verdana", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"}, {"Courier New", "Liberation Mono"},
        {"Courier", "Liberation Mono"},     {"Comic Sans MS", "Comic Neue"},
        {"System", "Liberation Sans"},     {"Engravers MT", "Liberation Serif"},
    };
    // One installed family each: a font that names a second family searches
    // the font configuration for its fallbacks whenever one of its faces is
    // loaded; with one, the search waits for a character the face lacks.
    for (const Pair &p : table)
        QFont::insertSubstitution(QString::fromLatin1(p.design), QString::fromLatin1(p.installed));
}

namespace {
bool g_programEnding = false;
}

bool programEnding() { return g_programEnding; }
void setProgramEnding(bool ending) { g_programEnding = ending; }

void initProgram(const QString &applicationName, const QString &messageTitle)
{
    // The application object took the user's locale for the C library; its
    // number conversions must keep the point, whatever that locale writes.
    std::setlocale(LC_NUMERIC, "C");
    QCoreApplication::setApplicationName(applicationName);
    QCoreApplication::setOrganizationName(QStringLiteral("Brindacore"));
    installFontSubstitutions();
    QFont font(QStringLiteral("MS Sans Serif"), 8);
    // Works only after installFontSubstitutions() has filled the table: substitutes() then gives
    // Liberation Sans for MS Sans Serif, where an unknown family would give an empty list.
    font.setFamilies(QFont::substitutes(font.family()));  // the installed faces it stands for
    QApplication::setFont(font);
    prompt::setApplicationTitle(messageTitle);
    access::install();
    reportWhenIdle();
}

namespace {
// [0] is the end the event loop reads, [1] the end the signal handler writes; -1 marks a pair not
// made yet.
int g_signalPipe[2] = {-1, -1};

// Runs in signal context, where few calls are allowed; write() is one of them. The byte only wakes
// the notifier and its value is not looked at, so the three signals lead to the same callback.
void onSignal(int)
{
    const char c = 1;
    [[maybe_unused]] auto n = ::write(g_signalPipe[1], &c, 1);
}
}  // namespace

void installTerminationHandler(std::function<void()> onTerminate)
{
    // The pair is made once and reused by later calls. If it cannot be made, no handler is
    // installed and the signals keep the effect they had.
    if (g_signalPipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe) != 0)
        return;
    auto *notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [notifier, onTerminate] {
        // Off while the callback runs: it may open a nested event loop, where a further signal
        // would start it again inside itself. One byte is read per activation, so that signal
        // waits until the notifier is on again.
        notifier->setEnabled(false);
        char c;
        [[maybe_unused]] auto n = ::read(g_signalPipe[0], &c, 1);
        if (onTerminate)
            onTerminate();
        else
            QCoreApplication::quit();
        notifier->setEnabled(true);
    });
    struct sigaction sa {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    // System calls interrupted by a signal are resumed where the system can do so, instead of
    // failing with EINTR.
    sa.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGHUP, &sa, nullptr);
}

void showHelpContents(QWidget *caller)
{
    prompt::message(caller, QString::fromLatin1(NoHelpText), prompt::Icon::Information, prompt::Buttons::Ok,
                    caller ? caller->window()->windowTitle() : QString());
}

void showHelpKeyword(QWidget *caller, const QString &)
{
    showHelpContents(caller);
}

void showScreenSetupAdvice(QWidget *caller)
{
    prompt::message(caller,
                    QStringList{QStringLiteral("Check your computer for the following Settings for"),
                                QStringLiteral("proper running of this Software:"), QString(),
                                QStringLiteral("1. Set Screen Resolution to 800x600 pixels"),
                                QStringLiteral("2. Set color to:"), QStringLiteral("\t(a) High color (16bit) or"),
                                QStringLiteral("\t(b) True color (32bit)"),
                                QStringLiteral("METHOD: Right click mouse on Desktop, go to"),
                                QStringLiteral("'Settings' and then change 'Colors' and 'Screen"),
                                QStringLiteral("area' settings as desired.")},
                    prompt::Icon::Information);
}

// Execute permission is not asked for, so a file can pass here and still be refused by
// launchProgram().
bool probeProgram(const QString &fileName)
{
    const QFileInfo info(folders::inProgramFolder(fileName));
    return info.exists() && info.isFile();
}

namespace {
ProgramLauncher g_launcher;
}

void setProgramLauncher(ProgramLauncher launcher) { g_launcher = std::move(launcher); }

QFunctionPointer moduleEntry(const char *name, const char *symbol)
{
    QLibrary module(QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(name));
    if (!module.load()) {
        module.setFileName(QStringLiteral(SUITE_MODULE_DIR "/") + QLatin1String(name));
        module.load();
    }
    // Also reached when both loads failed: resolve() then gives null, so one warning covers a
    // missing module and a missing symbol. The local QLibrary does not unload the module when it
    // goes, so the entry stays valid for the caller.
    const QFunctionPointer entry = module.resolve(symbol);
    if (!entry)
        qWarning("The module %s cannot be used: %s", name, qPrintable(module.errorString()));
    return entry;
}

bool launchProgram(const QString &fileName)
{
    // An installed launcher replaces everything below, the executable check included.
    if (g_launcher)
        return g_launcher(fileName);
    const QString path = folders::inProgramFolder(fileName);
    if (!QFileInfo(path).isExecutable())
        return false;
    // Detached, so the sibling outlives this program. True means that the process was started, not
    // that its window came up.
    return QProcess::startDetached(path, {}, folders::programFolder());
}

}  // namespace suite

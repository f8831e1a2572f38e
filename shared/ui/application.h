#pragma once

#include "shared/ui/windowlayer.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QString>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sys/resource.h>

class QWidget;

namespace suite {

// Font names the windows were designed with, mapped onto installed
// metric-compatible families.
void installFontSubstitutions();

// What every program does before its first window: the font table, the
// application's name and the title of its message boxes.
void initProgram(const QString &applicationName, const QString &messageTitle);

// A termination request from the system (SIGTERM, SIGINT, SIGHUP) runs
// `onTerminate` inside the event loop, so the program ends the way its own
// exit does.
void installTerminationHandler(std::function<void()> onTerminate);

// True once the program has begun to end (its exit routine ran): a close
// event arriving while the windows go finds nothing to go back to.
bool programEnding();
void setProgramEnding(bool ending);

// Help: there are no help files on this system, so both calls say so with the
// information icon and the calling window's caption as title.
void showHelpContents(QWidget *caller);
void showHelpKeyword(QWidget *caller, const QString &keyword = QStringLiteral("CONTENTS"));
inline constexpr const char *NoHelpText =
    "Unable to display Help Contents. There is no Help associated with this project.";

// The advice on the screen settings that the hubs' toolbars offer (the
// information icon, the program's title).
void showScreenSetupAdvice(QWidget *caller);

// Sibling programs: a program file in the program folder, started by its
// absolute path without a shell or arguments, with the program folder as its
// working folder.
bool probeProgram(const QString &fileName);
bool launchProgram(const QString &fileName);
// What launchProgram starts instead, for a test that must not start a
// program; an empty one puts the real launcher back.
using ProgramLauncher = std::function<bool(const QString &fileName)>;
void setProgramLauncher(ProgramLauncher launcher);

// The entry `symbol` of a module the programs load only when it is needed
// (a library that would otherwise slow every start): the module `name` next
// to the program, else in the build's program folder, where a test finds it.
// Nothing, with a warning that says why, when it cannot be loaded.
QFunctionPointer moduleEntry(const char *name, const char *symbol);

// The start-up measurement. With SUITE_IDLE_REPORT naming a file, the first
// time the event loop has nothing left to do while a window is shown, the
// CPU seconds and the resident memory of the process so far go into that file
// ("cpu_s rss_kb") and the process ends at once: nothing of the program's own
// ending runs, so no file of the program changes. Inline, so that a plain Qt
// program can be measured the same way without the suite's libraries.
inline void reportWhenIdle()
{
    static const QByteArray path = qgetenv("SUITE_IDLE_REPORT");
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    if (path.isEmpty() || !dispatcher)
        return;
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, qApp, [] {
        bool shown = false;
        for (QWindow *w : QGuiApplication::topLevelWindows())
            shown = shown || w->isVisible();
        if (!shown)
            return;
        rusage usage{};
        ::getrusage(RUSAGE_SELF, &usage);
        const double cpu = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
        long rss = 0;
        if (std::FILE *status = std::fopen("/proc/self/status", "r")) {
            char line[256];
            while (std::fgets(line, sizeof line, status))
                if (std::sscanf(line, "VmRSS: %ld", &rss) == 1)
                    break;
            std::fclose(status);
        }
        if (std::FILE *out = std::fopen(path.constData(), "w")) {
            std::fprintf(out, "%.6f %ld\n", cpu, rss);
            std::fclose(out);
        }
        std::_Exit(0);
    });
}

}  // namespace suite

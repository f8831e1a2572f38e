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

}  // namespace suite

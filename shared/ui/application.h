#pragma once

#include "shared/ui/windowlayer.h"

#include <QString>
#include <functional>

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

}  // namespace suite

#pragma once

// Wendrift's windows as the rest of the program reaches them, and its exit.

#include "shared/ui/registry.h"
#include "wendrift/app/windownames.h"

class QWidget;

namespace wendrift {

// The program's windows by their names (windowname::Main, MainCable, the hub
// to which every work window returns, and the others of
// wendrift/app/windownames.h). The program's wiring fills it at start-up; a
// name it does not hold says its part is not available.
suite::WindowRegistry &windows();

// The exit routine: appends the session record to "DedIru.ppl" and ends the
// process through suite::exitProcess. A failure is shown and the process ends
// all the same, so no caller goes on with a session it could not record.
void EndProgram();

// What every Save As of a results window checks first: nothing is saved
// while a file is only shown, nor before anything was worked out. False
// when the save must not go on; the reason has then been shown.
bool saveAllowed(QWidget *parent, bool fileShown, bool executed);

}  // namespace wendrift

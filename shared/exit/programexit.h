#pragma once

// The exit routine of the engineering programs. Each program appends one
// session record to its own usage log and ends; the three differ only in the
// log's name, whether they close the bill database, the wording of the
// "file already open" message and what they do on any other failure, so the
// routine is written once and each program passes its variant:
//
//   suite::endSession(suite::wendriftExit(), {SessionCount, SessionStart},
//                     nullptr, [] { showMainWindow(); });
//
// It uses no program's state, so each program links it alone.

#include "shared/ui/windowlayer.h"
#include "shared/core/connection.h"
#include "shared/ui/application.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace suite {



struct ExitVariant {
    enum class FileOpenMessage { FourLines, ThreeLines };
    enum class OtherFailure {
        ReturnToCaller,   // no message, the program keeps running
        ShowErrorAndEnd,  // number CR LF description, then the process ends
    };
    QString logFileName;              // in the program folder
    bool closesBillConnection = false;  // errors 91/3704 then mean "nothing to close"
    FileOpenMessage fileOpenMessage = FileOpenMessage::FourLines;
    OtherFailure otherFailure = OtherFailure::ReturnToCaller;
};

ExitVariant caldrimontExit();  // "Popul.ppl", closes the bill database
ExitVariant pelltraxExit();    // "Vivizaz.ppl", shows any other error and ends
ExitVariant wendriftExit();    // "DedIru.ppl", three-line message, shows any other error and ends

// The critical message shown when the log is already open.
QStringList fileOpenMessageLines(ExitVariant::FileOpenMessage form);

// How the process ends, one for the whole run: the exit routines call it
// whichever window asked for the exit. It starts as the default, which hides
// every window and leaves the event loops with the code given (no handler
// runs afterwards; main() then returns and the settings are written out);
// setDefaultExitProcess puts the default back. Tests install a recorder; a
// window that must know whether an exit request ended the process wraps it
// for that one call.
extern std::function<void(int exitCode)> exitProcess;
void setDefaultExitProcess();

// What a returning exit routine left behind.
enum class ExitOutcome {
    Ended,     // exitProcess was called
    Returned,  // a failure: the program keeps running
};

struct SessionFacts {
    qint32 number = 0;
    QDateTime start;
};

// Appends the record, closes the connection (when the variant does) and
// calls exitProcess. `connection` may be null (never connected).
// `showMainWindow` runs, on return after a failure, when no top-level window
// is visible any more (the caller was the hidden main window's close box or
// a launcher), so the program never runs on with nothing on screen.
ExitOutcome endSession(const ExitVariant &variant, const SessionFacts &session,
                       ClosableConnection *connection, const std::function<void()> &showMainWindow = {},
                       QWidget *parent = nullptr);

}  // namespace suite

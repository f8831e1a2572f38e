#pragma once

#include "shared/ui/windowlayer.h"

// The usage-log viewer: the Session window lists every logged session of the
// program, newest first, with the total time of all of them. Caldrimont,
// Pelltrax and Wendrift carry the same viewer with their own log, captions,
// slices and widths (the variants below).

#include "shared/dialogs/sessionlog.h"
#include "shared/ui/window.h"

#include <QFont>
#include <QStringList>
#include <QWidget>

class QLabel;

namespace suite {
class FlexGrid;
}

namespace suite::dialogs {

struct SessionVariant {
    QString logFileName;   // in the program folder
    QString caption;       // of the window
    QString heading;       // Label1
    bool toolWindow = true;  // fixed tool window, not in the task bar
    SessionSlices slices;
    QStringList widthSamples;  // columns 0 to 3
    QFont widthFont;           // the widths are measured in this font
    bool clickHighlights = true;  // a grid click also selects the row to column 3
    QString dayWord;
    QString totalDesignText;  // Label3 before the first total
};

SessionVariant caldrimontSession();
SessionVariant pelltraxSession();
SessionVariant wendriftSession();

class Session : public QWidget {
    Q_OBJECT
public:
    explicit Session(const SessionVariant &variant, QWidget *parent = nullptr);

    const SessionVariant &variant() const { return m_variant; }

    QLabel *Label1 = nullptr;  // heading
    suite::FlexGrid *MSFlexGrid1 = nullptr;
    QLabel *Label4 = nullptr;  // "Selected..."
    QLabel *Label2 = nullptr;  // the selected record
    QLabel *Label3 = nullptr;  // total time

    // Label2 := the four cells of a row joined by five blanks.
    void showRow(int row);

private:
    void gridClicked(int row, int col);
    SessionVariant m_variant;
};

// The one Session window of the program (closing it unloads it).
Session *sessionWindow();

// The sum of the session lengths that ShowSessionLog last read, in seconds
// (0 before the first reading). Only ShowSessionLog writes it; TotalTime and
// the main windows read it. It is kept between openings because closing the
// Session window unloads it while the total stays as it was read until the
// next opening reads the log again.
extern qint32 SessionTotalSeconds;

// Shows Session and fills it from the program's log, newest first. An error
// closes the log and shows "Error " number CR LF description (critical);
// the window then stays as the error left it.
void ShowSessionLog(const SessionVariant &variant);
// Writes the total line into Session.Label3 from SessionTotalSeconds.
void TotalTime();

}  // namespace suite::dialogs

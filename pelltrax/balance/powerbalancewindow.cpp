/*
 * Builds the fixed-size note shown before the power-balance workbook and carries out the move to
 * the spreadsheet. The constructor lays out the texts, buttons, icons and status panels; Back and
 * Cancel both go home and hide the window. GoExcelClick hides the note, finds the shipped
 * workbook, makes or reuses the user's copy in Results, opens that copy and ends the program. A
 * step that fails brings the note back after a message.
 */
#include "pelltrax/balance/powerbalancewindow.h"

#include "pelltrax/balance/workbookopener.h"
#include "pelltrax/pictures/mainpictures.h"
#include "pelltrax/registry/program.h"
#include "pelltrax/parts/statusbar.h"
#include "pelltrax/parts/windowparts.h"
#include "shared/core/dates.h"
#include "shared/core/programfolder.h"
#include "shared/ui/controls.h"
#include "shared/ui/prompt.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace pelltrax {

namespace {

// Sizes here are in twips, 1440 to the inch. At 96 dots per inch 15 twips make a pixel, so the
// client area is 393 by 246 pixels.
constexpr int ClientWidth = 5895;
constexpr int ClientHeight = 3690;

}  // namespace

suite::WindowSlot<PowerBalance> &powerBalanceSlot()
{
    static suite::WindowSlot<PowerBalance> slot;
    return slot;
}

PowerBalance::PowerBalance(QWidget *parent) : suite::WorkWindow(windows(), windowname::PowerBalance, parent)
{
    QWidget *client = parts::fixedClient(this, windowname::PowerBalance, QStringLiteral("Power and Energy Balance"),
                                         ClientWidth, ClientHeight);
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    Label1 = suite::controls::label(client, QStringLiteral("ATTENTION USER!"), suite::twipsRect(120, 60, 5655, 480),
                                    {Qt::AlignCenter, false});
    Label1->setObjectName(QStringLiteral("Label1_0"));
    Label1->setFont(suite::designFont(QStringLiteral("Comic Sans MS"), 14.25, true));
    // Visual Basic colours keep red in the low byte and blue in the high one, so 0x0000FF is red
    // and the 0xFF0000 of Label2 is blue.
    suite::controls::setTextColour(Label1, suite::vbColor(0x0000FF));
    auto *frame = new QGroupBox(client);
    frame->setObjectName(QStringLiteral("Frame1"));
    suite::setTwipsGeometry(frame, 120, 540, 5655, 2040);
    Label2 = suite::controls::label(
        frame,
        QStringLiteral(" FROM HERE, YOU WILL WORK IN AN EXCEL WORKSHEET. YOU WILL HAVE TO FILL UP THE REQUIRED DATA "
                       "THERE AND BY PRESSING 'CTRL+S' OR 'CTRL+D' REQUIRED RESULTS CAN BE OBTAINED BY EITHER METHOD. "
                       "USE 'CTRL+R' TO RESET PREVIOUS RESULTS."),
        suite::twipsRect(120, 120, 5415, 1800), {Qt::AlignCenter, true});
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(suite::designFont(QStringLiteral("Comic Sans MS"), 9.75, true));
    suite::controls::setTextColour(Label2, suite::vbColor(0xFF0000));
    // Pairs each button with the member that keeps its pointer, so that one loop builds all three.
    // The lefts lie 1380 twips apart and a button is 1320 wide, which leaves gaps of 60: Back ends
    // at 2220 and Cancel begins at 2280.
    const struct {
        QPushButton *PowerBalance::*member;
        const char *name, *caption;
        int left;
    } buttons[] = {{&PowerBalance::GoBack, "GoBack", "Back", 900},
                   {&PowerBalance::Cancel, "Cancel", "Cancel", 2280},
                   {&PowerBalance::GoExcel, "GoExcel", "Go Excel", 3660}};
    for (const auto &b : buttons)
        this->*b.member = suite::controls::button(client, QString::fromLatin1(b.caption),
                                                  suite::twipsRect(b.left, 2700, 1320, 420), QString::fromLatin1(b.name));
    for (int k = 0; k < 2; ++k) {
        // The icons stand symmetrically: the first begins 240 twips from the left edge, the second
        // ends at 5175 + 480 = 5655, which is 240 short of the right edge.
        const QRect icon = suite::twipsRect(k == 0 ? 240 : 5175, 2670, 480, 480);
        parts::picture(client, mainpictures::stackIcon(k, k, icon.size()), icon, QStringLiteral("Image%1").arg(k + 1));
    }
    connect(GoBack, &QPushButton::clicked, this, [this] { goHome(Leaving::Hide); });
    connect(Cancel, &QPushButton::clicked, this, [this] { goHome(Leaving::Hide); });
    connect(GoExcel, &QPushButton::clicked, this, &PowerBalance::GoExcelClick);
    // The panel widths add up to ClientWidth: 2500 + 2000 + 1395 = 5895. The date is read once,
    // while the window is built, and nothing in this class renews it.
    statusPanels = buildStatusPanels(client, ClientWidth, ClientHeight,
                                     {{2500, QStringLiteral("Power and Energy Balance")},
                                      {2000, QStringLiteral("Brindacore Software")},
                                      {1395, suite::dates::shortDate(suite::clock::today())}});
    parts::centreOnScreen(this);
}

// Each failure returns early through refuse, so EndProgram is reached only when openInSpreadsheet
// has reported success.
void PowerBalance::GoExcelClick()
{
    hide();
    const QString workbook = suite::folders::inProgramFolder(QString::fromLatin1(WorkbookFile));
    // Without the workbook, or without a program that opens it, the user is
    // told which file it is and stays in Pelltrax.
    const auto refuse = [this](const char *what, const QString &file) {
        // The window is already hidden here, so show has to follow the message; otherwise the user
        // would be left without the note.
        suite::prompt::message(this, QString::fromLatin1(what) + QStringLiteral("\r\n") + file,
                               suite::prompt::Icon::Warning);
        show();
    };
    // Tested before the copy is made, because workingCopy returns a copy that is already there
    // without looking at the shipped file.
    if (!QFileInfo(workbook).isFile())
        return refuse("The following file is missing...", workbook);
    // The user works in a copy of the shipped workbook in Results, so that
    // saving the sheets never changes the one the program brings.
    const QString copy = suite::folders::inResults(QString::fromLatin1(WorkbookFile));
    // Only success matters here: the folder is taken from copy and workingCopy keeps the shipped
    // file's name, so both paths end in the same file.
    if (!workingCopy(workbook, QFileInfo(copy).absolutePath()))
        return refuse("The workbook could not be copied to the following file...", copy);
    if (!openInSpreadsheet(copy))
        return refuse("The spreadsheet program could not open the following file...", copy);
    EndProgram();
}

}  // namespace pelltrax

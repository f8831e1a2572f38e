/*
 * Runs the percentage-impedance window: ten input boxes and a choice of winding material on the
 * left, a results grid with a calculation pane over it on the right. Execute takes the box texts
 * into the held readings, checks them, calculates, and refills the grid. The held readings, the
 * rated currents, the results and the ImpedanceExecuted flag carry the outcome from one step to
 * the next and on to the outputs. The saved files and the pane are made from this held state, not
 * from a new calculation, so text typed after the last Execute does not alter the results. Mouse
 * moves are filtered separately to colour the buttons under the pointer.
 */
#include "pelltrax/impedance/windows/percentzwindow.h"

#include "pelltrax/registry/program.h"
#include "pelltrax/parts/statusbar.h"
#include "pelltrax/parts/windowparts.h"
#include "shared/core/dates.h"
#include "shared/core/numtext.h"
#include "shared/core/programfolder.h"
#include "shared/core/textfile.h"
#include "shared/grid/flexgrid.h"
#include "shared/grid/gridmenu.h"
#include "shared/ui/window.h"
#include "shared/ui/application.h"
#include "shared/ui/controls.h"
#include "shared/ui/prompt.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <algorithm>

namespace pelltrax {

namespace {

// The client size is in twips, like the geometry of the controls. The frames are laid out to it:
// Frame2 starts at 5940, is 5730 wide and so ends at 11670, 120 short of the right edge.
constexpr int ClientWidth = 11790;
constexpr int ClientHeight = 7665;

// The buttons along the foot of the input frame and their hover colours.
struct FootButton {
    // A pointer to the window's own button member, so the loop in buildInputs can fill that member
    // and eventFilter can compare against it.
    QPushButton *PercentZ::*member;
    const char *name, *caption;
    quint32 hover;
    void (PercentZ::*click)();
};
// Home has no click method here because its command takes an argument; buildInputs connects it by
// hand. The loop there counts to 4, so a new entry needs that bound and the button spacing changed
// as well.
const FootButton FootButtons[] = {
    {&PercentZ::Home, "Home", "Home", 0xC0FFC0, nullptr},
    {&PercentZ::Reset, "Reset", "Reset", 0xC0E0FF, &PercentZ::ResetClick},
    {&PercentZ::TestValues, "TestValues", "Test Values", 0xFFFFC0, &PercentZ::TestValuesClick},
    {&PercentZ::Execute, "Execute", "Execute", 0xC0C0FF, &PercentZ::ExecuteClick},
};

// The colour of the buttons when the window opens (&H8000000A).
const QColor StartFace(0xD4, 0xD0, 0xC8);

}  // namespace

suite::WindowSlot<PercentZ> &percentZSlot()
{
    // Built on the first call and shared by every later one, so the program has a single slot for
    // this window.
    static suite::WindowSlot<PercentZ> slot;
    return slot;
}

PercentZ::PercentZ(QWidget *parent) : suite::WorkWindow(windows(), windowname::PercentZ, parent)
{
    // Everything must exist before Execute runs, since it reads the boxes and the material option
    // and writes to the grid. The start texts pass every check (5.26 A measured against 5.25 A
    // rated, for one), so opening the window raises no message.
    build();
    // The window's load runs Execute once on the texts the boxes start with.
    ExecuteClick();
}

void PercentZ::build()
{
    buildMenus();
    // The client comes before the three builders below, which fetch it again through
    // centralWidget().
    QWidget *client = parts::fixedClient(this, windowname::PercentZ, QStringLiteral("Percentage Impedance and Calculation of Losses"), ClientWidth, ClientHeight);
    // Without tracking, Qt reports moves only while a mouse button is held, and the hover colours
    // would not be cleared. The frames and the foot buttons need the same pair of calls.
    client->setMouseTracking(true);
    client->installEventFilter(this);
    buildInputs();
    buildResults();
    buildStatusBar();
    parts::centreOnScreen(this);
}

void PercentZ::buildMenus()
{
    // Back and the Home button leave in the same way: the window is hidden rather than closed.
    Back = addMenuCommand(QStringLiteral("&Back"), QStringLiteral("Back"), [this] { goHome(Leaving::Hide); });
    About = addMenuCommand(QStringLiteral("&About"), QStringLiteral("About"),
                           [] { windows().show(windowname::prginfo); });
    ShowCalculations = addMenuCommand(QStringLiteral("Show &Calculations"), QStringLiteral("ShowCalculations"),
                                      [this] { ShowCalculationsClick(); });
    SaveMenu = menuBar()->addMenu(QStringLiteral("&Save"));
    SaveMenu->setObjectName(QStringLiteral("Save"));
    ResultsWithInput = SaveMenu->addAction(QStringLiteral("&Results with Input"));
    ResultsWithInput->setObjectName(QStringLiteral("ResultsWithInput"));
    connect(ResultsWithInput, &QAction::triggered, this, &PercentZ::SaveResultsWithInput);
    CalculationsAndInput = SaveMenu->addAction(QStringLiteral("Calulations and &Input"));
    CalculationsAndInput->setObjectName(QStringLiteral("CalculationsAndInput"));
    connect(CalculationsAndInput, &QAction::triggered, this, &PercentZ::SaveCalculationsAndInput);
    Help = addMenuCommand(QStringLiteral("&Help"), QStringLiteral("Help"), [this] { suite::showHelpContents(this); });
}

void PercentZ::buildInputs()
{
    QWidget *client = centralWidget();
    // The banner over the inputs.
    auto *banner = suite::controls::label(client, QString(), suite::twipsRect(120, 60, 5700, 900));
    banner->setObjectName(QStringLiteral("Picture1"));
    suite::controls::setBackground(banner, suite::vbColor(0x800000));
    banner->setAutoFillBackground(true);
    const QFont bannerFont = suite::designFont(QStringLiteral("Comic Sans MS"), 12, true);
    const char *titles[] = {"IMPEDANCE AND LOSSES IN", "TRANSFORMERS"};
    // The two title lines start at 60 and 450 and are 390 high, so they end at 840, inside the
    // banner's 900.
    for (int i = 0; i < 2; ++i) {
        QLabel *t = suite::controls::label(banner, QString::fromLatin1(titles[i]), suite::twipsRect(0, 60 + i * 390, 5700, 390),
                                           {Qt::AlignCenter, false});
        t->setFont(bannerFont);
        suite::controls::setTextColour(t, suite::vbColor(0x00FFFF));
    }

    Frame1 = new QGroupBox(QStringLiteral("Data Input Section"), client);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    suite::setTwipsGeometry(Frame1, 120, 1020, 5700, 6240);
    Frame1->setMouseTracking(true);
    Frame1->installEventFilter(this);

    suite::controls::label(Frame1, QStringLiteral("Select Winding material"), suite::twipsRect(150, 300, 2250, 330));
    Option2 = suite::controls::option(Frame1, QStringLiteral("Aluminium"), suite::twipsRect(2460, 300, 1500, 330),
                                      QStringLiteral("Option2"));
    Option1 = suite::controls::option(Frame1, QStringLiteral("Copper"), suite::twipsRect(4080, 300, 1350, 330),
                                      QStringLiteral("Option1"));
    // Aluminium is the material of the Execute that the constructor runs. Changing the option
    // later takes effect only at the next Execute that passes its checks, as CalculateImpedance is
    // where it is read.
    Option2->setChecked(true);

    const QFont boxFont = suite::designFont(QStringLiteral("Comic Sans MS"), 9.75, true);
    for (int i = 0; i < ImpedanceBoxes; ++i) {
        // Rows are 480 apart: the last box starts at 780 + 9 * 480 = 5100 and ends at 5490, above
        // the buttons at 5640. An eleventh row would run into them.
        const int y = 780 + i * 480;
        QLabel *l = suite::controls::label(Frame1, impedanceCaptions().at(i), suite::twipsRect(150, y, 4290, 390));
        l->setObjectName(QStringLiteral("Label9_%1").arg(i));
        QLineEdit *box = suite::controls::box(Frame1, suite::twipsRect(4500, y, 1050, 390),
                                              QStringLiteral("Text1_%1").arg(i), impedanceStartTexts().at(i));
        box->setFont(boxFont);
        box->setAccessibleName(impedanceCaptions().at(i));
        suite::controls::setTextColour(box, suite::vbColor(0x80));
        // Appending in loop order makes the list index equal to the ImpedanceBox number.
        // CheckImpedanceInputs relies on this when it clears the failed box, and boxTexts when it
        // hands over the texts.
        Label9 << l;
        Text1 << box;
    }
    for (int i = 0; i < 4; ++i) {
        const FootButton &b = FootButtons[i];
        // Buttons are 1260 wide at steps of 1380, so the fourth spans 4290 to 5550 within the
        // frame's 5700.
        QPushButton *button = suite::controls::button(Frame1, QString::fromLatin1(b.caption),
                                                      suite::twipsRect(150 + i * 1380, 5640, 1260, 420),
                                                      QString::fromLatin1(b.name));
        button->setAutoFillBackground(true);
        button->setMouseTracking(true);
        button->installEventFilter(this);
        this->*b.member = button;
        // Home's entry is null and must be skipped here.
        if (b.click)
            connect(button, &QPushButton::clicked, this, b.click);
    }
    connect(Home, &QPushButton::clicked, this, [this] { goHome(Leaving::Hide); });
    for (QPushButton *b : {Home, Reset, TestValues, Execute})
        suite::controls::setButtonFace(b, StartFace);
}

void PercentZ::buildResults()
{
    QWidget *client = centralWidget();
    Frame2 = new QGroupBox(client);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    // Both frames end at 7260 (60 + 7200 here, 1020 + 6240 for Frame1), which leaves 405 twips of
    // the client height below them.
    suite::setTwipsGeometry(Frame2, 5940, 60, 5730, 7200);
    Frame2->setMouseTracking(true);
    Frame2->installEventFilter(this);
    QLabel *heading = suite::controls::label(Frame2, QStringLiteral("R E S U L T S"),
                                             suite::twipsRect(120, 120, 5490, 360), {Qt::AlignCenter, false});
    heading->setFont(suite::designFont(QStringLiteral("Comic Sans MS"), 11.25, true));
    suite::controls::setTextColour(heading, suite::vbColor(0x800000));

    MSFlexGrid1 = new suite::FlexGrid(ImpedanceGridRows, 2, 2, 1, Frame2);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->setAccessibleName(QStringLiteral("Percentage impedance results"));
    suite::setTwipsGeometry(MSFlexGrid1, 120, 540, 5490, 6540);
    popup = new suite::GridMenu(MSFlexGrid1,
                                {
                                    {suite::GridCommand::Copy, QStringLiteral("Copy Selection"), QStringLiteral("popCopy")},
                                    {suite::GridCommand::Cut, QStringLiteral("Cut Selection"), QStringLiteral("popCut")},
                                    {suite::GridCommand::Paste, QStringLiteral("Paste"), QStringLiteral("popPaste")},
                                    suite::GridMenuItem::separator(),
                                    {suite::GridCommand::SelectAll, QStringLiteral("Select All"),
                                     QStringLiteral("popSelectAll")},
                                    suite::GridMenuItem::separator(),
                                    {suite::GridCommand::ClearClipboard, QStringLiteral("Clear Clipboard"),
                                     QStringLiteral("popClearClip")},
                                },
                                [] {
                                    // The options are put together in a lambda that is called on
                                    // the spot, so only the two settings that differ need naming.
                                    suite::GridMenuOptions o;
                                    o.pasteEnabledAtStart = true;
                                    // A cut empties only what lies from the
                                    // active cell down and to the right.
                                    o.emptyRule = suite::EmptyRule::DownRightOnly;
                                    return o;
                                }(),
                                QStringLiteral("Pop Up"));

    // The calculation pane lies over the heading and the grid.
    Text2 = new QPlainTextEdit(Frame2);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setReadOnly(true);
    // Each line of the sheet stays on one line, and long formulas are reached with the horizontal
    // scroll bar.
    Text2->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text2->setFont(suite::designFont(QStringLiteral("Comic Sans MS"), 11.25, true));
    suite::controls::setBackground(Text2, suite::vbColor(0x800000));
    suite::controls::setTextColour(Text2, suite::vbColor(0x00FFFF));
    suite::setTwipsGeometry(Text2, 60, 60, 5610, 7080);
    // The pane starts hidden so that the grid is seen first; ShowCalculationsClick turns it on and
    // off.
    Text2->hide();
    // Made last because it takes the frame, the heading and the pane along with the grid.
    // FillImpedanceGrid calls it on every refill, so it must exist before the first Execute.
    m_widening = std::make_unique<suite::GridWidening>(MSFlexGrid1, QList<QWidget *>{Frame2, heading, Text2});
}

void PercentZ::buildStatusBar()
{
    // One reading of the clock serves both panels, so the date and the time cannot fall on
    // different sides of midnight. The four panel widths add up to ClientWidth: 4800 + 3000 + 2000
    // + 1990 = 11790.
    const QDateTime now = suite::clock::now();
    statusPanels = buildStatusPanels(centralWidget(), ClientWidth, ClientHeight,
                                     {{4800, QStringLiteral("Percentage Impedance & Losses in Transformers")},
                                      {3000, QStringLiteral("Brindacore Software")},
                                      {2000, suite::dates::shortDate(now.date())},
                                      {1990, suite::dates::longTime(now.time())}});
}

// --- Execute ---------------------------------------------------------------

void PercentZ::ExecuteClick()
{
    // The order matters: the check sets the readings, the currents and the flag that the
    // calculation depends on, and the grid shows what both leave behind. The grid is refilled
    // after a failed check too, with the failed box already emptied.
    CheckImpedanceInputs();
    CalculateImpedance();
    FillImpedanceGrid();
}

void PercentZ::CheckImpedanceInputs()
{
    // Each box is read just before its test; a box without a number keeps
    // the value last taken from it, and the boxes after a failing test keep
    // theirs for the next Execute.
    const ImpedanceCheck check = takeImpedanceInputs(boxTexts(), held);
    // Empty when a reading up to the impedance voltage failed; the currents of an earlier run then
    // stay. When only the measured current or the loss failed, Ip and Is are renewed while the
    // other results remain those of the last run that passed.
    if (check.currents) {
        // Worked out before the last two checks, whatever they say.
        m_currents = *check.currents;
        results.Ip = m_currents.Ip;
        results.Is = m_currents.Is;
    }
    ImpedanceExecuted = check.passed();
    if (!ImpedanceExecuted) {
        // Only the text goes; the rejected value remains in `held`. If HV was 500 and the box is
        // left empty, the next Execute tests 500 again and fails again, until a new number is
        // typed.
        Text1.at(check.failedBox)->clear();
        suite::prompt::message(this, check.message, suite::prompt::Icon::Warning);
    }
}

void PercentZ::CalculateImpedance()
{
    // Readings that failed may hold a zero divisor, such as a measured current of 0, and
    // m_currents may still belong to earlier readings.
    if (!ImpedanceExecuted)
        return;
    // Replaces the whole result, so no value of an earlier run survives, not even a reactance that
    // is now undefined.
    results = calculateImpedance(held, m_currents, Option1->isChecked());
    MSFlexGrid1->setGridColor(Option1->isChecked() ? suite::vbColor(0x0000FF) : suite::vbColor(0xC0C0C0));
}

QStringList PercentZ::boxTexts() const
{
    // The texts are in ImpedanceBox order, as takeImpedanceInputs looks each one up by its box
    // number.
    QStringList texts;
    for (const QLineEdit *box : Text1)
        texts << box->text();
    return texts;
}

ImpedanceOutputInputs PercentZ::outputInputs() const
{
    // The readings and the texts can differ: a box edited after Execute shows its new text here
    // beside the reading last taken.
    return {held, boxTexts(), results};
}

void PercentZ::FillImpedanceGrid()
{
    suite::FlexGrid *g = MSFlexGrid1;
    g->setFixedRows(2);
    // Clearing comes before the format string and the row texts, which then fill the emptied grid.
    g->clear();
    g->setFormatString(QString::fromLatin1(ImpedanceGridFormat));
    const QList<QStringList> rows = impedanceGridTexts(outputInputs(), suite::clock::today());
    // Each column as wide as its sizing text in the window's font, and no
    // narrower than its widest cell, so that no text is cut.
    const char *widths[] = {"ZZZZ", "ZZZZZZZZZXZZZZZZZZZZZZZZZZZZZZZZ", "ZZZZZZZX", "ZZZ ZZZ"};
    const int cellMargin = suite::twips(8);
    // Only the first four columns are sized here, one for each entry of `widths`; the remarks
    // column is left alone.
    for (int c = 0; c < 4; ++c) {
        int twips = suite::FlexGrid::textWidthTwips(QString::fromLatin1(widths[c]), font());
        // The sizing text is measured in the window's font but the cells in the grid's own, and
        // only the cells get the margin. Row 0 counts as well, so the headings also fit.
        for (const QStringList &row : rows)
            twips = std::max(twips, suite::FlexGrid::textWidthTwips(row.at(c), g->font()) + cellMargin);
        g->setColWidth(c, twips);
    }
    // Starts at 1 because row 0 was written by the format string.
    for (int r = 1; r < rows.size(); ++r)
        g->setRowTexts(r, rows.at(r));
    // The sizing texts are the design; the window widens, as far as the
    // screen lets it, so that every column, the units too, shows whole.
    m_widening->fit();
}

void PercentZ::TestValuesClick()
{
    // Only the texts change; the material, the results and the grid wait for Execute.
    for (int i = 0; i < ImpedanceBoxes; ++i)
        Text1.at(i)->setText(impedanceTestTexts().at(i));
}

void PercentZ::ResetClick()
{
    // The held readings and the results are untouched. Execute on the emptied boxes therefore
    // works with the values taken last.
    for (QLineEdit *box : Text1)
        box->clear();
}

// --- Outputs ---------------------------------------------------------------

std::optional<QString> PercentZ::chooseFile()
{
    suite::prompt::FileRequest request;
    request.filter = QStringLiteral("All Text Files only (*.txt)|*.txt");
    request.folder = suite::folders::resultsFolder();
    request.defaultExtension = QStringLiteral("txt");
    // Lets the user type the name of a new file.
    request.mustExist = false;
    return suite::prompt::saveFile(this, request);
}

void PercentZ::saveLines(const QStringList &lines, const QString &path)
{
    // The file is replaced as a whole; a failure is reported.
    suite::TextFileWriter file;
    for (const QString &line : lines)
        file.line(line);
    suite::prompt::guarded(this, [&] { file.save(path); });
}

// `lines` is a function rather than a finished list, so the text is made only once a file has been
// chosen. A cancelled dialog writes nothing, and the calculation sheet is stamped with the time
// after the dialog, not before it.
void PercentZ::saveUnderChosenName(bool executed, const std::function<QStringList()> &lines)
{
    if (!executed) {
        suite::prompt::message(this, QStringLiteral("Execute the program before saving."),
                               suite::prompt::Icon::Warning);
        return;
    }
    if (const std::optional<QString> path = chooseFile())
        saveLines(lines(), *path);
}

void PercentZ::SaveResultsWithInput()
{
    // The grid is rebuilt first, so the file always holds the computed
    // results, whatever the pop-up commands did to the cells.
    FillImpedanceGrid();
    // The test and the function both read the refilled grid, so the file repeats the cells as
    // shown, row by row.
    saveUnderChosenName(!MSFlexGrid1->textMatrix(2, 1).isEmpty(), [this] {
        QList<QStringList> cells;
        for (int r = 0; r < MSFlexGrid1->rows(); ++r) {
            QStringList row;
            for (int c = 0; c < MSFlexGrid1->cols(); ++c)
                row << MSFlexGrid1->textMatrix(r, c);
            cells << row;
        }
        return resultsWithInputsLines(cells);
    });
}

void PercentZ::SaveCalculationsAndInput()
{
    // Goes by the flag of the last Execute: after a failed check the user gets the message instead
    // of a sheet.
    saveUnderChosenName(ImpedanceExecuted, [this] { return calculationSheet(); });
}

QStringList PercentZ::calculationSheet() const
{
    return calculationSheetLines(outputInputs(), suite::clock::now());
}

void PercentZ::ShowCalculationsClick()
{
    // After a failed check there is nothing to show.
    if (!ImpedanceExecuted)
        return;
    // isHidden tells the pane's own state, whereas isVisible would also be false whenever a parent
    // is not showing.
    const bool show = Text2->isHidden();
    Text2->setVisible(show);
    if (show)
        Text2->raise();
    ShowCalculations->setText(show ? QStringLiteral("Hide Calculations") : QStringLiteral("Show Calculations"));
    // The sheet is made once: the pane shows it and the file receives it.
    const QStringList sheet = calculationSheet();
    Text2->setPlainText(calculationPaneText(sheet).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // The name and folder are fixed, so no dialog appears and each new sheet takes the place of
    // the one before.
    saveLines(sheet, suite::folders::inResults(QString::fromLatin1(CalculationSheetFile)));
}

// --- Pointer feedback -------------------------------------------------------

void PercentZ::resetButtonColours()
{
    // Goes back to the palette's button colour, not to StartFace, which therefore lasts only until
    // the first reset or hover.
    for (QPushButton *b : {Home, Reset, TestValues, Execute})
        suite::controls::setButtonFace(b, QApplication::palette().color(QPalette::Button));
}

bool PercentZ::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove) {
        // Reaching the bare client or a frame means the pointer has left the buttons, so all four
        // lose their hover colour.
        if (watched == suite::clientArea(this) || watched == Frame1 || watched == Frame2) {
            resetButtonColours();
        } else {
            for (const FootButton &b : FootButtons) {
                if (watched == this->*b.member) {
                    suite::controls::setButtonFace(this->*b.member, suite::vbColor(b.hover));
                    // The move goes no further: the frame would undo the colour.
                    return true;
                }
            }
        }
    }
    // Everything else, including moves over the client and the frames, goes on to the base class.
    return suite::WorkWindow::eventFilter(watched, event);
}

}  // namespace pelltrax

/*
 * Shows one of two reference tables in a grid, saves the one on show as text, and runs a small
 * animation beside it. The table buttons build a ReferenceTable and hand it to showTable, which
 * also records the entry count that SaveAsClick later reads back from the grid. Two timers, one
 * for each direction, drive animationStep, and the widgets' own visibility is the only record of
 * where the animation stands. Pointer moves reach eventFilter from the title, the picture, the
 * grid and the ground, and change only the title's colour and the marker.
 */
#include "pelltrax/standards/windows/stdsizeimpwindow.h"

#include "pelltrax/pictures/mainpictures.h"
#include "pelltrax/registry/program.h"
#include "pelltrax/parts/statusbar.h"
#include "pelltrax/parts/windowparts.h"
#include "shared/core/dates.h"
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
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace pelltrax {

namespace {

constexpr int ClientWidth = 8700;
constexpr int ClientHeight = 6840;
constexpr int AnimationInterval = 1000;
constexpr int IconInterval = 500;

// The one visible icon moves along `order`: the first of the first two that
// is visible hands over to the next; otherwise the first comes back.
void moveIcon(const QList<QToolButton *> &icons, const int (&order)[3])
{
    // The visible icon is itself the state, so no counter is kept. With order {0, 2, 1} and icon 2
    // on show, the second pass finds it and picks icon 1; with icon 1 on show neither pass matches
    // and icon 0 returns.
    int show = order[0];
    for (int i = 0; i < 2; ++i) {
        if (icons.at(order[i])->isVisible()) {
            show = order[i + 1];
            break;
        }
    }
    // Each icon is set, not only the pair that changes, so one icon is left on whatever was shown
    // before.
    for (int k = 0; k < 3; ++k)
        icons.at(k)->setVisible(k == show);
}

// The frames follow `order`: a visible frame of the first two hands over to
// the next and hides; otherwise the first shows and the last hides.
void moveFrame(const QList<QLabel *> &frames, const int (&order)[3])
{
    // Only two frames are touched in a step, unlike the icons. With order {2, 1, 0}, frame 2 gives
    // way to 1, then 1 to 0; then neither of the first two is visible, so 2 shows and 0 hides.
    for (int i = 0; i < 2; ++i) {
        if (frames.at(order[i])->isVisible()) {
            frames.at(order[i + 1])->show();
            frames.at(order[i])->hide();
            return;
        }
    }
    frames.at(order[0])->show();
    frames.at(order[2])->hide();
}

// Visual Basic colours carry blue in the high byte and red in the low one, the reverse of
// 0xRRGGBB.
const QColor Blue = suite::vbColor(0xFF0000);
const QColor Red = suite::vbColor(0x0000FF);

}  // namespace

suite::WindowSlot<StdSizeImp> &stdSizeImpSlot()
{
    static suite::WindowSlot<StdSizeImp> slot;
    return slot;
}

// The controls must exist before StdTransfClick, which writes to the grid, both table buttons and
// the first status panel. The window opens on the capacity table with the animation running
// forward.
StdSizeImp::StdSizeImp(QWidget *parent) : suite::WorkWindow(windows(), windowname::StdSizeImp, parent)
{
    build();
    StdTransfClick();
    Timer1->start(AnimationInterval);
}

void StdSizeImp::build()
{
    // The three build steps after the client area place their controls on centralWidget(), so
    // fixedClient has to come before them.
    buildMenus();
    QWidget *client = parts::fixedClient(this, windowname::StdSizeImp, QStringLiteral(" Transformers - Standard Size and Percentage Impedance Voltage"), ClientWidth, ClientHeight);
    // Qt reports moves without a pressed button only to widgets that track the mouse; the title,
    // the picture and the grid's viewport need the same setting for their feedback.
    client->setMouseTracking(true);
    client->installEventFilter(this);
    buildPictures();
    buildAnimation();
    buildGrid();
    statusPanels = buildStatusPanels(client, ClientWidth, ClientHeight,
                                     {{4200, QStringLiteral("Transformer Properties")},
                                      {2400, QStringLiteral("Brindacore Software")},
                                      {2070, suite::dates::shortDate(suite::clock::today())}});
    parts::centreOnScreen(this);
}

void StdSizeImp::buildMenus()
{
    Back = addMenuCommand(QStringLiteral("Back"), QStringLiteral("Back"), [this] { goHome(Leaving::Unload); });
    SaveAs = addMenuCommand(QStringLiteral("Save As Text"), QStringLiteral("SaveAs"), [this] { SaveAsClick(); });
    StopAnimation = addMenuCommand(QStringLiteral("Stop Animation"), QStringLiteral("StopAnimation"),
                                   [this] { StopAnimationClick(); });
    About = addMenuCommand(QStringLiteral("About"), QStringLiteral("About"),
                           [] { windows().show(windowname::prginfo); });
    Help = addMenuCommand(QStringLiteral("Help"), QStringLiteral("Help"), [this] { suite::showHelpContents(this); });
}

void StdSizeImp::buildPictures()
{
    QWidget *client = centralWidget();
    Label3 = suite::controls::label(client, QStringLiteral("TRANSFORMERS PROPERTIES"),
                                    suite::twipsRect(60, 30, 2820, 600), {Qt::AlignCenter, true});
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setFont(suite::designFont(QStringLiteral("Comic Sans MS"), 12, true));
    Label3->setMouseTracking(true);
    Label3->installEventFilter(this);
    suite::controls::setTextColour(Label3, Blue);

    const QRect image1 = suite::twipsRect(195, 660, 2490, 2310);
    Image1 = parts::picture(client, mainpictures::transformerPicture(image1.size()), image1, QStringLiteral("Image1"));
    Image1->setMouseTracking(true);
    Image1->installEventFilter(this);
    const QRect marker = suite::twipsRect(2325, 2610, 300, 300);
    Image6 = parts::picture(client, mainpictures::markerPicture(marker.size()), marker, QStringLiteral("Image6"));
    // Hidden until the pointer moves over Image1; eventFilter shows it and hides it again.
    Image6->hide();

    for (int k = 0; k < 3; ++k) {
        // The icons stand 660 twips apart, at 555, 1215 and 1875, which leaves 180 between them.
        const QRect r = suite::twipsRect(555 + k * 660, 3030, 480, 480);
        QToolButton *icon = parts::pictureButton(client, mainpictures::stackIcon(k, k, r.size()), r,
                                          QStringLiteral("Image4_%1").arg(k), QStringLiteral("Click to Animate"), true);
        connect(icon, &QToolButton::clicked, this, &StdSizeImp::Image4Click);
        Image4 << icon;
    }
}

void StdSizeImp::buildAnimation()
{
    QWidget *client = centralWidget();
    Frame1 = new QFrame(client);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    suite::setTwipsGeometry(Frame1, 120, 3600, 2640, 1440);
    suite::controls::setBackground(Frame1, Qt::black);
    Frame1->setAutoFillBackground(true);
    // The three frames share one rectangle that fills Frame1, so the animation consists of showing
    // and hiding them, never of moving them.
    const QRect frame = suite::twipsRect(0, 0, 2640, 1440);
    for (int k = 0; k < 3; ++k)
        Image2 << parts::picture(Frame1, mainpictures::deltaStarFrame(frame.size(), k), frame,
                          QStringLiteral("Image2_%1").arg(k));
    // Both arrows share this place and swap on each click. The animation starts forward, so the
    // arrow offered first is the backward one and Image3 begins hidden.
    const QRect arrow = suite::twipsRect(2220, 1080, 390, 330);
    Image5 = parts::pictureButton(Frame1, mainpictures::turnArrow(arrow.size(), true), arrow, QStringLiteral("Image5"),
                           QStringLiteral("Run the animation backwards"));
    Image3 = parts::pictureButton(Frame1, mainpictures::turnArrow(arrow.size(), false), arrow, QStringLiteral("Image3"),
                           QStringLiteral("Run the animation forwards"));
    Image3->hide();
    connect(Image5, &QToolButton::clicked, this, &StdSizeImp::Image5Click);
    connect(Image3, &QToolButton::clicked, this, &StdSizeImp::Image3Click);

    StdTransf = suite::controls::button(client, QStringLiteral("Std. Capacity"), suite::twipsRect(120, 5160, 2640, 420),
                                        QStringLiteral("StdTransf"));
    cmdScMVA = suite::controls::button(client, QStringLiteral("Short Ckt. MVA"),
                                       suite::twipsRect(120, 5700, 2640, 420), QStringLiteral("cmdScMVA"));
    connect(StdTransf, &QPushButton::clicked, this, &StdSizeImp::StdTransfClick);
    connect(cmdScMVA, &QPushButton::clicked, this, &StdSizeImp::cmdScMVAClick);

    // One timer for each direction, owned by the window. Neither is started here: the constructor
    // starts Timer1 once the first table is up.
    Timer1 = new QTimer(this);
    Timer2 = new QTimer(this);
    connect(Timer1, &QTimer::timeout, this, &StdSizeImp::forwardStep);
    connect(Timer2, &QTimer::timeout, this, &StdSizeImp::backwardStep);
}

void StdSizeImp::buildGrid()
{
    MSFlexGrid1 = new suite::FlexGrid(StdSizeGridRows, StdSizeGridCols, 2, 1, centralWidget());
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->setAccessibleName(QStringLiteral("Standard sizes and impedances"));
    suite::setTwipsGeometry(MSFlexGrid1, 2940, 60, 5655, 6330);
    // In a scrolling widget the mouse events of the cells arrive at the viewport, so tracking and
    // the filter are set there and not on the grid itself.
    MSFlexGrid1->viewport()->setMouseTracking(true);
    MSFlexGrid1->viewport()->installEventFilter(this);
    suite::GridMenuOptions options;
    // Row 2, column 1 is the size or voltage of the first entry: rows 0 and 1 hold headings,
    // column 0 the serial numbers.
    options.clearSelectionRow = 2;
    options.clearSelectionCol = 1;
    GridPopup = new suite::GridMenu(
        MSFlexGrid1,
        {
            {suite::GridCommand::SelectAll, QStringLiteral("Select All Grids"), QStringLiteral("SelectIn")},
            suite::GridMenuItem::separator(),
            {suite::GridCommand::Copy, QStringLiteral("Copy Selection"), QStringLiteral("CopyIn")},
            suite::GridMenuItem::separator(),
            {suite::GridCommand::ClearSelection, QStringLiteral("Clear Selection"), QStringLiteral("ClearSelection")},
            {suite::GridCommand::ClearClipboard, QStringLiteral("Clear Clipboard"), QStringLiteral("ClearClipboard")},
        },
        options);
    // Clearing the clipboard clears the selection too.
    connect(GridPopup, &suite::GridMenu::commandDone, this, [this](suite::GridCommand command) {
        // The test lets only ClearClipboard through, so a report of the ClearSelection run from
        // here does not start another.
        if (command == suite::GridCommand::ClearClipboard)
            GridPopup->run(suite::GridCommand::ClearSelection);
    });
}

// --- Tables ----------------------------------------------------------------

void StdSizeImp::showTable(const ReferenceTable &table)
{
    suite::FlexGrid *g = MSFlexGrid1;
    // The old table is cleared first, since the new one may have fewer entries and would leave the
    // last rows of the old on show. The grid has 60 rows, two of them headings, so 58 entries fit.
    g->clear();
    g->setFixedRows(2);
    g->setFormatString(table.format);
    g->setRowTexts(1, table.secondLine);
    // Each column as wide as its sizing text, and no narrower than its
    // widest cell, so that no text is cut.
    const int cellMargin = suite::twips(8);
    for (int c = 0; c < StdSizeGridCols; ++c) {
        // The sizing text is measured in the window's font, the entries in the grid's own font
        // with a margin added; the wider wins. Both are read with at(), so a table must bring a
        // sizing text and a cell for each of the four columns.
        int width = suite::FlexGrid::textWidthTwips(table.widthTexts.at(c), font());
        for (const QStringList &row : table.rows)
            width = std::max(width, suite::FlexGrid::textWidthTwips(row.at(c), g->font()) + cellMargin);
        g->setColWidth(c, width);
    }
    for (int n = 0; n < table.rows.size(); ++n)
        g->setRowTexts(n + 2, table.rows.at(n));
    // SaveAsClick goes by this count to know how many grid rows belong to the table, so it must
    // change together with the grid's contents.
    TableRowCount = int(table.rows.size());
    statusPanels.at(0)->setText(table.status);
}

void StdSizeImp::StdTransfClick()
{
    showTable(standardCapacityTable(Standard.StandardRatingKVA, Standard.StandardImpedancePct));
    // The button of the table on show is disabled and the other enabled, so the pair also tells
    // which table is up.
    StdTransf->setEnabled(false);
    cmdScMVA->setEnabled(true);
}

void StdSizeImp::cmdScMVAClick()
{
    showTable(faultLevelTable(Standard.SystemVoltageKV, Standard.SystemFaultMVA));
    StdTransf->setEnabled(true);
    cmdScMVA->setEnabled(false);
}

void StdSizeImp::SaveAsClick()
{
    suite::prompt::FileRequest request;
    request.filter = QStringLiteral("All Text Files only (*.txt)|*.txt");
    request.folder = suite::folders::resultsFolder();
    request.mustExist = false;
    const std::optional<QString> path = suite::prompt::saveFile(this, request);
    // No path means that no file was chosen, and nothing is written.
    if (!path)
        return;
    QList<QStringList> cells;
    // Two heading rows and the entries: with three entries, rows 0 to 4 are read. The texts come
    // from the grid, so the file repeats what is on show without building the table again.
    for (int r = 0; r <= TableRowCount + 1; ++r) {
        QStringList row;
        for (int c = 0; c < StdSizeGridCols; ++c)
            row << MSFlexGrid1->textMatrix(r, c);
        cells << row;
    }
    // The lines are gathered first; the chosen path is used only by save, which runs inside
    // guarded.
    suite::TextFileWriter file;
    for (const QString &line : savedTableLines(cells, TableRowCount, suite::clock::today()))
        file.line(line);
    suite::prompt::guarded(this, [&] { file.save(*path); });
}

// --- Animation -------------------------------------------------------------

void StdSizeImp::animationStep(bool forward)
{
    // Forward the icons run 0, 1, 2 and the frames 2, 1, 0; backward the icons run 0, 2, 1 and the
    // frames 0, 1, 2. The lists are cyclic, and each step goes on from whatever is visible, so a
    // change of direction does not jump back to a first picture.
    static const int iconsForward[3] = {0, 1, 2}, iconsBackward[3] = {0, 2, 1};
    static const int framesForward[3] = {2, 1, 0}, framesBackward[3] = {0, 1, 2};
    moveIcon(Image4, forward ? iconsForward : iconsBackward);
    moveFrame(Image2, forward ? framesForward : framesBackward);
}

void StdSizeImp::forwardStep() { animationStep(true); }
void StdSizeImp::backwardStep() { animationStep(false); }

void StdSizeImp::StopAnimationClick()
{
    // Stopping an idle QTimer does nothing, so there is no need to ask which one runs. Either
    // arrow button enables the menu entry again.
    Timer1->stop();
    Timer2->stop();
    StopAnimation->setEnabled(false);
}

void StdSizeImp::Image5Click()
{
    // The timers are swapped within one handler, so no step can fall between the two calls. The
    // arrows swap with them, which leaves the opposite direction on offer.
    StopAnimation->setEnabled(true);
    Timer2->start(AnimationInterval);
    Timer1->stop();
    Image5->hide();
    Image3->show();
}

void StdSizeImp::Image3Click()
{
    StopAnimation->setEnabled(true);
    Timer2->stop();
    // The interval is given anew at each start: after an icon has set Timer1 to 500 ms, this arrow
    // brings it back to 1000 ms.
    Timer1->start(AnimationInterval);
    Image3->hide();
    Image5->show();
}

void StdSizeImp::Image4Click()
{
    // Started from an icon, Timer1 steps every 500 ms, twice as fast as after the constructor or
    // the forward arrow.
    if (Timer1->isActive())
        Timer1->stop();
    else
        Timer1->start(IconInterval);
}

// --- Pointer feedback -------------------------------------------------------

bool StdSizeImp::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove) {
        // The pictures' moves go no further: the ground would undo them.
        if (watched == Label3) {
            suite::controls::setTextColour(Label3, Red);
            return true;
        }
        if (watched == Image1) {
            // The marker's rectangle lies within the picture's (2325 to 2625 across, in 195 to
            // 2685), so it has to be raised to be seen.
            Image6->show();
            Image6->raise();
            return true;
        }
        // Over the grid or the ground the title turns blue again, but the event is not consumed:
        // it goes on to the base class, as does every event that is not a move.
        if (watched == MSFlexGrid1->viewport()) {
            suite::controls::setTextColour(Label3, Blue);
        } else if (watched == suite::clientArea(this)) {
            suite::controls::setTextColour(Label3, Blue);
            Image6->hide();
        }
    }
    return suite::WorkWindow::eventFilter(watched, event);
}

}  // namespace pelltrax

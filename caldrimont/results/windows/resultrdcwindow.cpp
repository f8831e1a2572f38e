/*
 * Shows one page of results as an input grid above an output grid, writes the page's files and
 * leads the user on to the next window. Form_Load takes the page from results::buildPage into
 * m_page, applyPage copies it into the titles and grids, and the two save commands read the grids
 * back. The controls and menus must exist before the first Form_Load, because applyPage uses them.
 * Back, loading the data, showing the curves and the close box all pass through closingSteps,
 * which changes the shared ProgramCode and ResultCode. The sheet is held in one slot, and its page
 * number reaches the constructor through g_creationPage.
 */
#include "caldrimont/results/windows/resultrdcwindow.h"

#include "caldrimont/results/resultfiles.h"
#include "caldrimont/state/linestate.h"
#include "caldrimont/registry/program.h"
#include "caldrimont/state/programevents.h"
#include "shared/core/errors.h"
#include "shared/core/programfolder.h"
#include "shared/core/textfile.h"
#include "shared/grid/flexgrid.h"
#include "shared/grid/gridmenu.h"
#include "shared/ui/application.h"
#include "shared/ui/controls.h"
#include "shared/ui/prompt.h"
#include "shared/ui/registry.h"
#include "shared/ui/window.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>

namespace caldrimont {

using suite::prompt::Icon;

namespace {

// Serves both as the window title and as the heading of the warning about result files that could
// not be written.
const QString Caption = QStringLiteral("Results of the OHL Properties and Selection program");

// The fixed pictures beside the grids: the block's name in stacked letters.
class SidePicture : public QWidget {
public:
    SidePicture(const QString &word, QWidget *parent) : QWidget(parent), m_word(word) {}

protected:
    // Draws one letter per line, each in a band one font height tall, and centres the whole stack.
    // With five letters, a 16 pixel step and a height of 113, the stack is 80 high and starts at
    // (113 - 80) / 2 = 16. A word taller than the widget gives a negative top, so it is cut off at
    // both ends alike.
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        QLinearGradient g(0, 0, width(), 0);
        g.setColorAt(0, QColor(0, 0, 160));
        g.setColorAt(1, QColor(70, 110, 220));
        p.fillRect(rect(), g);
        p.setPen(Qt::white);
        QFont f = suite::designFont(QStringLiteral("MS Sans Serif"), 9.75, true);
        p.setFont(f);
        const int step = QFontMetrics(f).height();
        const int top = (height() - step * int(m_word.size())) / 2;
        for (int i = 0; i < m_word.size(); ++i)
            p.drawText(QRect(0, top + i * step, width(), step), Qt::AlignCenter, m_word.mid(i, 1));
    }

private:
    QString m_word;
};

// The page a sheet that is not loaded yet is created for.
qint16 g_creationPage = 0;

// The slot is made on first use. Its factory takes no arguments and reads g_creationPage at the
// moment it runs, so the page must be stored there before load() is called.
suite::WindowSlot<ResultRDC> &slot()
{
    static suite::WindowSlot<ResultRDC> s([] { return new ResultRDC(g_creationPage); });
    return s;
}

QString g_ownClipboardText;
// Tells "nothing noted yet" from a noted text that happens to be empty; without it an empty
// clipboard text would match the initial value.
bool g_ownClipboardNoted = false;

// The returned function keeps the bare grid pointer and reads the cells when called, so it must
// not outlive the grid. SaveClick uses it up within one statement.
results::CellText gridCells(const suite::FlexGrid *grid)
{
    return [grid](int r, int c) { return grid->textMatrix(r, c); };
}

}  // namespace

void noteOwnClipboardText(const QString &text)
{
    g_ownClipboardText = text;
    g_ownClipboardNoted = true;
}

void clearOwnClipboard()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    // Two tests, either of which is enough: Qt still owns the clipboard, or the text on it equals
    // what was last noted. The second recognises our text when Qt no longer reports ownership. If
    // neither holds, both the clipboard and the note stay as they are.
    if (clipboard->ownsClipboard() || (g_ownClipboardNoted && clipboard->text() == g_ownClipboardText)) {
        clipboard->clear();
        g_ownClipboardNoted = false;
        g_ownClipboardText.clear();
    }
}

ResultRDC::ResultRDC(qint16 page, QWidget *parent) : suite::WorkWindow(windows(), windowname::ResultRDC, parent)
{
    setObjectName(windowname::ResultRDC);
    setWindowTitle(Caption);
    // Closing destroys the sheet, but Qt defers the deletion until control is back in the event
    // loop. That is why the commands below may still touch members after close().
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) & ~Qt::WindowMaximizeButtonHint);
    buildControls();
    buildMenus();
    buildGridMenus();
    // Must come last: it fills the grids, shows or hides Command5 and ShowCurves, and may open a
    // warning over the window.
    Form_Load(page);
}

void ResultRDC::buildControls()
{
    auto *client = new QWidget(this);
    setCentralWidget(client);
    const QFont sans = suite::designFont(QStringLiteral("MS Sans Serif"), 8.25);
    client->setFont(sans);
    setFont(sans);
    // The designed form is 8310 twips high with its caption and menu; the
    // output grid ends at 8055 twips of the client area, so the client area
    // takes what the controls need.
    client->setFixedSize(suite::px(11880), suite::px(8055 + 150));
    move(suite::px(45), suite::px(570));

    // The four titles: transparent, sized to their texts, at their designed
    // places (the page's titles are placed again once they are known).
    const QFont heading = suite::designFont(QStringLiteral("MS Sans Serif"), 9.75, true);
    // Visual Basic colours keep blue in the high byte, so 0xC00000 is a dark blue and not a red.
    const QColor blue = suite::vbColor(0xC00000);
    const QColor black = Qt::black;
    // Each row names the label member it fills through a pointer to member, so one loop creates
    // all the titles. The rows with an empty text get theirs from applyPage.
    const struct {
        QLabel *ResultRDC::*member;
        QString text;
        int x, y;
        QFont font;
        QColor colour;
    } titles[] = {
        {&ResultRDC::Label2, QStringLiteral("INPUT DATA"), 3840, 0, heading, black},
        {&ResultRDC::Label4, QString(), 5520, 0, suite::designFont(QStringLiteral("Comic Sans MS"), 9.75, true), blue},
        {&ResultRDC::Label1, QString(), 6120, 3240, suite::designFont(QStringLiteral("Comic Sans MS"), 12, true), blue},
        {&ResultRDC::Label3, QStringLiteral("RESULTING OUTPUT"), 3735, 3525, heading, black},
    };
    for (const auto &t : titles) {
        QLabel *l = suite::controls::label(client, t.text, QRect());
        l->setFont(t.font);
        suite::controls::setTextColour(l, t.colour);
        l->setAttribute(Qt::WA_TranslucentBackground);
        l->move(suite::px(t.x), suite::px(t.y));
        l->adjustSize();
        this->*t.member = l;
    }
    Label1->setAlignment(Qt::AlignCenter);

    Picture1 = new SidePicture(QStringLiteral("INPUT"), client);
    suite::setTwipsGeometry(Picture1, 240, 720, 375, 1695);
    Picture2 = new SidePicture(QStringLiteral("OUTPUT"), client);
    suite::setTwipsGeometry(Picture2, 240, 3960, 375, 3735);

    Grid = new suite::FlexGrid(results::InputGridRows, results::InputGridCols, 1, 1, client);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setAccessibleName(QStringLiteral("Input data"));
    Grid->setFont(sans);
    suite::setTwipsGeometry(Grid, 780, 240, 10695, 2895);
    Grid2 = new suite::FlexGrid(results::OutputGridRows, results::OutputGridCols, 1, 1, client);
    Grid2->setObjectName(QStringLiteral("Grid2"));
    Grid2->setAccessibleName(QStringLiteral("Results"));
    Grid2->setFont(sans);
    suite::setTwipsGeometry(Grid2, 780, 3840, 10695, 4215);

    Command5 = suite::controls::button(client, QStringLiteral("Load these Data to Use"),
                                       suite::twipsRect(120, 3240, 1935, 375), QStringLiteral("Command5"));
    Command5->setStyleSheet(QStringLiteral("QPushButton { background-color: #FFFFC0; border: 1px solid #808080; }"
                                           "QPushButton:pressed { background-color: #E0E0A0; }"));
    // Hidden until applyPage finds that the page offers its data for loading.
    Command5->hide();
    connect(Command5, &QPushButton::clicked, this, &ResultRDC::LoadDataClick);
}

void ResultRDC::buildMenus()
{
    // Menu bar, in its designed order.
    ExitRDC = addMenuCommand(QStringLiteral("E&xit"), QStringLiteral("ExitRDC"), [this] { ExitClick(); });
    Back = addMenuCommand(QStringLiteral("&Back"), QStringLiteral("Back"), [this] { BackClick(); });
    SaveAs = menuBar()->addMenu(QStringLiteral("Save &As"));
    SaveAs->setObjectName(QStringLiteral("SaveAs"));
    FileSaveAs = SaveAs->addAction(QStringLiteral("&Kavro File (*.grd)"));
    FileSaveAs->setObjectName(QStringLiteral("FileSaveAs"));
    Save = SaveAs->addAction(QStringLiteral("&Text Document (*.txt)"));
    Save->setObjectName(QStringLiteral("Save"));
    connect(FileSaveAs, &QAction::triggered, this, &ResultRDC::FileSaveAsClick);
    connect(Save, &QAction::triggered, this, &ResultRDC::SaveClick);
    ShowCurves = addMenuCommand(QStringLiteral("Show Curves"), QStringLiteral("ShowCurves"), [this] { ShowCurvesClick(); });
    ShowCurves->setVisible(false);
    Aboutz = addMenuCommand(QStringLiteral("About"), QStringLiteral("Aboutz"), [this] { AboutClick(); });
    Helpz = addMenuCommand(QStringLiteral("Help"), QStringLiteral("Helpz"), [this] { HelpClick(); });
}

void ResultRDC::buildGridMenus()
{
    // The grids' pop-up menus: one design on two grids, sharing the spans of
    // the last copy and the cut flag.
    using suite::GridCommand;
    using suite::GridMenuItem;
    suite::GridMenuOptions options;
    options.pasteEnabledAtStart = false;
    options.cutEmptiesCells = true;
    options.emptyRule = suite::EmptyRule::Block;
    options.clearClipboardDisablesPaste = true;
    pop = new suite::GridMenu(Grid,
                              {{GridCommand::Copy, QStringLiteral("Copy Input Selection"), QStringLiteral("popCopy")},
                               {GridCommand::Cut, QStringLiteral("Cut Input Selection"), QStringLiteral("popCut")},
                               {GridCommand::Paste, QStringLiteral("Paste Input "), QStringLiteral("popPaste")},
                               GridMenuItem::separator(),
                               {GridCommand::SelectAll, QStringLiteral("Select All Input "),
                                QStringLiteral("popSelectAll")},
                               {GridCommand::ClearClipboard, QStringLiteral("Clear Clipboard Input Contents"),
                                QStringLiteral("popClearClip")}},
                              options, QStringLiteral("pop"));
    pop2 = new suite::GridMenu(Grid2,
                               {{GridCommand::Copy, QStringLiteral("Copy Output Selection"), QStringLiteral("pop2Copy")},
                                {GridCommand::Cut, QStringLiteral("Cut Output Selection"), QStringLiteral("pop2Cut")},
                                {GridCommand::Paste, QStringLiteral("Paste Output "), QStringLiteral("pop2Paste")},
                                GridMenuItem::separator(),
                                {GridCommand::SelectAll, QStringLiteral("Select All Output "),
                                 QStringLiteral("pop2SelectAll")},
                                {GridCommand::ClearClipboard, QStringLiteral("Clear Clipboard Output Contents"),
                                 QStringLiteral("pop2ClearClip")}},
                               options, QStringLiteral("pop2"));
    // Needs both menus to exist already; from here on a copy or cut in one grid is known to the
    // menu of the other.
    pop2->shareWith(*pop);
    pop->menu()->setObjectName(QStringLiteral("pop"));
    pop2->menu()->setObjectName(QStringLiteral("pop2"));
    Edit = new QMenu(QStringLiteral("Edit Input"), this);
    Edito = new QMenu(QStringLiteral("Edit Output"), this);
    for (GridCommand c :
         {GridCommand::Copy, GridCommand::Cut, GridCommand::Paste, GridCommand::SelectAll, GridCommand::ClearClipboard}) {
        // The same action objects go into both menus, so enabling or renaming one shows in both
        // places.
        Edit->addAction(pop->action(c));
        Edito->addAction(pop2->action(c));
    }
    for (suite::GridMenu *m : {pop, pop2}) {
        // Reads the text back from the clipboard instead of from the grid, so the note is exactly
        // what clearOwnClipboard will later compare. Only copy and cut put grid text there, so the
        // other commands leave the note alone.
        connect(m, &suite::GridMenu::commandDone, this, [](GridCommand c) {
            if (c == GridCommand::Copy || c == GridCommand::Cut)
                noteOwnClipboardText(QGuiApplication::clipboard()->text());
        });
    }

}

ResultRDC::~ResultRDC() = default;

void ResultRDC::Form_Load(qint16 page)
{
    // closingSteps and BackClick go by this stored code rather than by the shared ResultCode,
    // which may have changed since the page was built.
    m_code = page;
    m_page = results::buildPage(page);
    applyPage();
    // The files are written after the page is laid out, so a failed write still leaves the results
    // on screen. A successful write clears m_lastWarning, and the same failure is then reported
    // again if it comes back later.
    const results::WriteOutcome outcome = results::writePageFiles(m_page);
    if (outcome.failure || outcome.pageFailure)
        reportFileFailure(results::failureMessage(outcome));
    else
        m_lastWarning.clear();
}

// Works in three stages. A page that was not built leaves both grids cleared; one that is built
// but not complete gets titles, headers and column widths; only a complete page gets its cells.
void ResultRDC::applyPage()
{
    using results::ColumnWidth;
    ShowCurves->setVisible(m_page.showCurves);
    // Must be set before placeTitles runs, which leaves room for this button only if it is to be
    // visible.
    Command5->setVisible(m_page.showLoadData);
    Grid->clear();
    Grid2->clear();
    if (!m_page.built)
        return;
    Label1->setText(m_page.title);
    Label4->setText(m_page.subtitle);
    placeTitles();

    const QFont measure = font();
    Grid->setFixedRows(1);
    Grid->setFixedCols(1);
    Grid->setFormatString(m_page.inputHeader);
    for (const ColumnWidth &w : m_page.inputWidths)
        Grid->setColWidthFor(w.col, w.sizing, measure);
    Grid2->setFixedRows(m_page.outputFixedRows);
    Grid2->setFixedCols(m_page.outputFixedCols);
    Grid2->setFormatString(m_page.outputHeader);
    for (const ColumnWidth &w : m_page.outputWidths)
        Grid2->setColWidthFor(w.col, w.sizing, measure);

    if (!m_page.complete)
        return;
    // Row 0 holds the header from the format string, so the data starts at 1. Both bounds are
    // inclusive: InputRows of 3 copies rows 1, 2 and 3, and 0 copies nothing.
    for (int r = 1; r <= m_page.InputRows; ++r)
        for (int c = 0; c <= m_page.inputCopyLastCol; ++c)
            Grid->setTextMatrix(r, c, m_page.InputCells[r][c]);
    for (int r = 1; r <= m_page.OutputRows; ++r)
        for (int c = 0; c <= m_page.outputCopyLastCol; ++c)
            Grid2->setTextMatrix(r, c, m_page.OutputCells[r][c]);
}

// The titles keep their designed places as long as they fit; a long title is
// centred over the output grid and never runs past the window's edge or into
// the button beside it.
void ResultRDC::placeTitles()
{
    const int clientWidth = suite::clientArea(this)->width();
    for (QLabel *l : {Label4, Label1}) {
        // Start from the designed size each time: a long title of an earlier
        // page may have made it smaller.
        QFont f = suite::designFont(QStringLiteral("Comic Sans MS"), l == Label1 ? 12 : 9.75, true);
        l->setFont(f);
        l->adjustSize();
        // isVisibleTo asks whether the button would show along with the window. isVisible would be
        // false while the constructor runs, since the window itself is not on screen yet, and the
        // title would then be laid over the button.
        const int left = l == Label1 && Command5->isVisibleTo(this) ? Command5->geometry().right() + 8 : 8;
        // Shrinks by half a point until the title fits with 8 pixels free on the right, or the
        // size is no longer above 7. Starting from 12 points the smallest size is 7; from 9.75 it
        // is 6.75, because 7.25 still allows one more step.
        while (l->width() > clientWidth - left - 8 && f.pointSizeF() > 7) {
            f.setPointSizeF(f.pointSizeF() - 0.5);
            l->setFont(f);
            l->adjustSize();
        }
        int x = l == Label1 ? Grid2->geometry().center().x() - l->width() / 2 : suite::px(5520);
        // The right edge is applied first and the left margin last, so the left margin wins when
        // both cannot be kept. In a client area 792 wide, a title 300 wide wanted at 600 moves to
        // 792 - 8 - 300 = 484.
        x = std::max(left, std::min(x, clientWidth - 8 - l->width()));
        l->move(x, suite::px(l == Label1 ? 3240 : 0));
    }
    // The output title sits between the two grids, clear of RESULTING OUTPUT.
    if (Label1->geometry().intersects(Label3->geometry()))
        Label1->move(Label1->x(), Label3->y() - Label1->height());
    if (Label4->geometry().intersects(Label2->geometry()))
        Label4->move(Label2->geometry().right() + 12, Label4->y());
}

void ResultRDC::reportFileFailure(const QStringList &lines)
{
    // A page is built twice on most hand-overs; the same failure is told once.
    if (lines == m_lastWarning)
        return;
    m_lastWarning = lines;
    suite::prompt::message(this, lines, Icon::Warning, suite::prompt::Buttons::Ok, Caption);
}

// The commands call this before close(), and closeEvent calls it again; m_closed makes the second
// call do nothing. Through the close box, closeEvent is the first caller, so the steps run on that
// way out too.
void ResultRDC::closingSteps()
{
    if (m_closed)
        return;
    m_closed = true;
    // These codes are reset to 0 here, so a caller that still needs ProgramCode has to copy it
    // beforehand, as BackClick does.
    if (ProgramCode >= 310 && ProgramCode <= 313) {
        ProgramCode = 0;
        registry().show(QString::fromLatin1(HubName));
    }
    if (m_code == 27) {
        ResultCode = 0;
        registry().show(QString::fromLatin1(HubName));
    }
}

void ResultRDC::closeEvent(QCloseEvent *event)
{
    closingSteps();
    event->accept();
}

void ResultRDC::BackClick()
{
    const qint16 noteResult = m_code;
    // Taken before closingSteps, which may set ProgramCode to 0. With 312 on entry, the shared
    // value is 0 after the steps, and the regulation branch puts 312 back from this copy.
    const qint16 noteProgram = ProgramCode;
    hide();
    closingSteps();
    close();
    clearOwnClipboard();
    // By the page first, so that one Back shows one window.
    if (results::isConductorDataPage(noteResult)) {
        ProgramCode = 310;
        registry().show(windowname::GenData);
    } else if (results::isRegulationPage(noteResult)) {
        // A noted 311 or 312 is restored as it was. Otherwise the page decides: pages 17 and 19
        // give 311 and the other regulation pages 312. The code is set before the window is shown,
        // so the window can read it while it loads.
        if (noteProgram == 311 || noteProgram == 312)
            ProgramCode = noteProgram;
        else
            ProgramCode = (noteResult == 17 || noteResult == 19) ? 311 : 312;
        registry().show(windowname::RegDropOHLm);
    } else if (noteResult == 16) {
        registry().show(windowname::MWkmOHL);
    } else if (noteResult == 27) {
        registry().show(windowname::inputs);
    } else {
        registry().show(QString::fromLatin1(HubName));
    }
}

void ResultRDC::LoadDataClick()
{
    hide();
    closingSteps();
    close();
    clearOwnClipboard();
    // Sent before the hub is shown and before ResultCode is reset, so directly connected receivers
    // still find the code of the page whose data was accepted.
    emit programEvents().conductorDataLoaded();
    registry().show(QString::fromLatin1(HubName));
    ResultCode = 0;
    Command5->hide();
}

void ResultRDC::ShowCurvesClick()
{
    closingSteps();
    close();
    registry().show(windowname::graph);
}

void ResultRDC::ExitClick() { EndProgram(); }

void ResultRDC::AboutClick() { registry().show(windowname::prginfo); }

void ResultRDC::HelpClick() { suite::showHelpContents(this); }

void ResultRDC::SelectGridBody(suite::FlexGrid *grid)
{
    // Row 0 and column 0 are left out: a grid of 5 rows and 4 columns is selected from (1, 1) to
    // (4, 3).
    grid->select(1, 1, grid->rows() - 1, grid->cols() - 1);
}

namespace {

// Gives no name when the user cancels or the name is empty, and the callers then return without
// writing.
std::optional<QString> askSaveName(QWidget *parent, const QString &filter, const QString &extension)
{
    suite::prompt::FileRequest request;
    request.filter = filter;
    request.folder = suite::folders::resultsFolder();
    request.fileName = QString();
    request.defaultExtension = extension;
    request.overwritePrompt = false;
    request.mustExist = false;
    std::optional<QString> name = suite::prompt::saveFile(parent, request);
    if (!name || name->isEmpty())
        return std::nullopt;
    // The extension is added only when the name has none: "sheet" becomes "sheet.GRD", while
    // "sheet.dat" stays as typed.
    if (QFileInfo(*name).suffix().isEmpty())
        *name += QLatin1Char('.') + extension;
    return name;
}

}  // namespace

void ResultRDC::FileSaveAsClick()
{
    // The user must know the sheet was not saved.
    suite::prompt::guarded(this, [this] {
        try {
            const auto name =
                askSaveName(this, QStringLiteral("Kavro Files Only (*.GRD)|*.GRD"), QStringLiteral("GRD"));
            if (!name)
                return;
            // clip() returns the text of the current selection, so each grid's body must be
            // selected before it is read. Cells that were cut or pasted on screen are therefore
            // saved as they now stand.
            SelectGridBody(Grid2);
            const QString output = Grid2->clip();
            SelectGridBody(Grid);
            const QString input = Grid->clip();
            Grid->select(0, 0, 0, 0);
            Grid2->select(0, 0, 0, 0);
            suite::saveWholeFile(*name, results::sheetFileBytes(input, output));
        } catch (...) {
            // Takes the selection back on failure as well, then passes the error on to guarded,
            // which surrounds the whole command.
            Grid->select(0, 0, 0, 0);
            Grid2->select(0, 0, 0, 0);
            throw;
        }
    });
}

void ResultRDC::SaveClick()
{
    suite::prompt::guarded(this, [this] {
        const auto name =
            askSaveName(this, QStringLiteral("Document Files Only (*.txt)|*.TXT"), QStringLiteral("TXT"));
        if (!name)
            return;
        m_page.ResultTextFile = *name;
        // The cell texts come from the grids, so changes made on screen are exported, but the row
        // and column counts come from m_page as it was built.
        suite::saveWholeFile(*name, results::exportTextBytes(Label1->text(), gridCells(Grid), m_page.InputRows,
                                                             m_page.InputCols, gridCells(Grid2), m_page.OutputRows,
                                                             m_page.OutputCols));
    });
}

ResultRDC *resultRDC() { return slot().get(); }

ResultRDC *loadResultRDC(qint16 page)
{
    // Stored first because load() may run the factory at once. When the sheet is already loaded
    // the page has no effect here, and the sheet keeps the one it shows.
    g_creationPage = page;
    return slot().load();
}

// A sheet that was not loaded builds its page twice, once in the constructor and once here; one
// already loaded is switched to the new page by this call.
void formLoadResultRDC(qint16 page) { loadResultRDC(page)->Form_Load(page); }

void showResultRDC(qint16 page) { suite::showInFront(loadResultRDC(page)); }

suite::WindowRegistry::Entry resultRDCEntry()
{
    suite::WindowRegistry::Entry e{[]() -> QWidget * { return loadResultRDC(0); },
                                   []() -> QWidget * { return resultRDC(); }, [] { formLoadResultRDC(0); },
                                   [] { showResultRDC(0); }, {}, {}};
    // A QVariant that holds no number converts to 0, which is the same page code a bare request
    // uses.
    e.formLoadWith = [](const QVariant &page) { formLoadResultRDC(qint16(page.toInt())); };
    e.showWith = [](const QVariant &page) { showResultRDC(qint16(page.toInt())); };
    return e;
}

}  // namespace caldrimont

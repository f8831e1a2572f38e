/*
 * Shows a window that tabulates cable properties for copper or aluminium at the temperature and
 * frequency typed in two boxes. A metal button sends the box texts through cableProperties and
 * writes the answer into the boxes, the captions and the grid from row 2 down. The grid is also
 * the store that both save commands read, and an opened .prp file puts its text back into it. An
 * edit in either box empties the data rows, so the boxes have to be written before the metal
 * caption and the grid, and saving is refused until the rows are filled again.
 */
#include "wendrift/sizing/windows/propertiescablewindow.h"

#include "shared/core/dates.h"
#include "shared/core/numtext.h"
#include "shared/core/programfolder.h"
#include "shared/core/textfile.h"
#include "shared/grid/flexgrid.h"
#include "shared/grid/gridmenu.h"
#include "shared/ui/application.h"
#include "shared/ui/controls.h"
#include "shared/ui/prompt.h"
#include "wendrift/sizing/cableproperties.h"
#include "wendrift/registry/program.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace wendrift {

// The hex in the remark has blue first and red last, while QColor takes red first: &H8080FF is
// blue 80, green 80, red FF.
const QColor PropertiesCable::CopperLines(0xFF, 0x80, 0x80);     // &H8080FF
const QColor PropertiesCable::AluminiumLines(0xC0, 0xC0, 0xC0);  // &HC0C0C0

namespace {

// Stands in Label8 while no metal's results are on show: at load and after each emptying of the
// data rows.
const QString CondType = QStringLiteral("Cond.type");

// One frame of the icon: a cable end with 1, 2 or 3 cores lit.
QPixmap iconFrame(int frame)
{
    // A new pixmap holds undefined pixels, so it is filled with transparent before the round cable
    // end is drawn; the corners outside the circle then let the window show through.
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0x30, 0x30, 0x30));
    p.drawEllipse(1, 1, 30, 30);
    // Centres of the cores with y growing downwards: top, lower left, lower right. Just the core
    // whose index equals frame gets the bright brush, so frame 1 lights the one at (9, 21).
    const QPointF cores[] = {{16, 9}, {9, 21}, {23, 21}};
    for (int k = 0; k < 3; ++k) {
        p.setBrush(k == frame ? QColor(0xFF, 0xA0, 0x30) : QColor(0xA0, 0x60, 0x30));
        p.drawEllipse(cores[k], 5.5, 5.5);
    }
    return pm;
}

}  // namespace

suite::WindowSlot<PropertiesCable> &propertiesCableSlot()
{
    // A function-local static is made on the first call and then shared, so callers all work on
    // the same slot.
    static suite::WindowSlot<PropertiesCable> slot;
    return slot;
}

// The controls must exist before the caption, headings and timer are touched, so build() comes
// first.
PropertiesCable::PropertiesCable(QWidget *parent)
    : suite::WorkWindow(windows(), windowname::PropertiesCable, parent)
{
    build();
    // Replaces the caption set while building, as no metal has been calculated yet.
    Label8->setText(CondType);
    setHeaders();
    Timer1->start();
}

void PropertiesCable::build()
{
    setObjectName(windowname::PropertiesCable);
    setWindowTitle(QStringLiteral("Wendrift - Cable Properties"));
    // CustomizeWindowHint drops the default title bar set, so just the hints listed here apply.
    // There is no maximise button among them, which suits the fixed size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(suite::controls::captionFont());
    // Done before the window height is fixed below, because the menu bar's size hint depends on
    // the entries it already holds.
    buildMenus();
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("PropertiesCableClient"));
    setCentralWidget(client);
    client->setFixedSize(912, 500);
    // The client area keeps its full 500 pixels of height; the menu bar is added on top of that,
    // whatever its height is in the user's style and font.
    setFixedSize(912, 500 + menuBar()->sizeHint().height());
    buildControls();
}

void PropertiesCable::buildMenus()
{
    Back = addMenuCommand(QStringLiteral("&Back"), QStringLiteral("Back"), [this] { goHome(Leaving::Unload); });
    OpenKavro = addMenuCommand(QStringLiteral("Open Kavro"), QStringLiteral("OpenKavro"),
                               [this] { OpenKavro_Click(); });
    QMenu *save = menuBar()->addMenu(QStringLiteral("&Save File"));
    save->setObjectName(QStringLiteral("SaveFile"));
    SaveAs = save->addAction(QStringLiteral("Save As &Text File"));
    SaveAs->setObjectName(QStringLiteral("SaveAs"));
    connect(SaveAs, &QAction::triggered, this, &PropertiesCable::SaveAs_Click);
    TestSave = save->addAction(QStringLiteral("Save as &Kavro File"));
    TestSave->setObjectName(QStringLiteral("TestSave"));
    connect(TestSave, &QAction::triggered, this, &PropertiesCable::SavePropertiesFile);
    About = addMenuCommand(QStringLiteral("&About"), QStringLiteral("About"),
                           [] { windows().show(windowname::prginfo); });
    Help = addMenuCommand(QStringLiteral("&Help"), QStringLiteral("Help"), [this] { suite::showHelpContents(this); });
}

void PropertiesCable::buildControls()
{
    QWidget *client = centralWidget();
    const QFont title = suite::designFont(QStringLiteral("Comic Sans MS"), 12, true);
    // One row per caption of the heading line. The loop takes only y and height from geometry; x
    // and width are worked out there from the font.
    struct Part {
        QLabel **member;
        const char *name, *text;
        QRect geometry;
    };
    const Part parts[] = {
        {&Label3, "Label3", "CABLE PROPERTIES AT", QRect(150, 8, 230, 30)},
        {&Label4, "Label4", "20.0", QRect(380, 8, 60, 30)},
        {&Label5, "Label5", "°C TEMPERATURE AND", QRect(440, 8, 240, 30)},
        {&Label6, "Label6", "50.0", QRect(680, 8, 60, 30)},
        {&Label7, "Label7", "Hz FREQUENCY", QRect(740, 8, 180, 30)},
    };
    // One line across the top, each part as wide as its text (the numbers
    // as wide as the widest they show).
    const QFontMetrics metrics(title);
    int x = 200;
    for (const Part &p : parts) {
        // The degree sign is outside ASCII, so the text is decoded as UTF-8; the object names are
        // plain ASCII and can go through Latin-1.
        const QString text = QString::fromUtf8(p.text);
        // Label4 and Label6 change after each calculation, but the labels are placed once.
        // Reserving the width of a long number keeps a later value from being cut off, and the 12
        // pixels leave a gap between neighbours.
        const int width = metrics.horizontalAdvance(p.member == &Label4 || p.member == &Label6 ? QStringLiteral("-241.0") : text) + 12;
        QLabel *l = suite::controls::label(client, text, QRect(x, p.geometry.y(), width, p.geometry.height()),
                                           {Qt::AlignCenter});
        // Moves the start of the next caption to the right edge of this one, which is why the
        // order of the table is the order on screen.
        x += width;
        l->setObjectName(QString::fromLatin1(p.name));
        l->setFont(title);
        suite::controls::setTextColour(l, Qt::blue);
        *p.member = l;
    }
    Label8 = suite::controls::label(client, QStringLiteral("Aluminium"), QRect(10, 50, 180, 34), {Qt::AlignCenter});
    Label8->setObjectName(QStringLiteral("Label8"));
    QFont metal = suite::designFont(QStringLiteral("Comic Sans MS"), 14.25, true);
    metal.setUnderline(true);
    Label8->setFont(metal);

    Label1 = suite::controls::label(client, QStringLiteral("Temp. in °C"), QRect(10, 96, 110, 24));
    Text1 = suite::controls::box(client, QRect(124, 96, 66, 24), QStringLiteral("Text1"), QStringLiteral("20"));
    Label2 = suite::controls::label(client, QStringLiteral("Frequency in Hz"), QRect(10, 128, 110, 24));
    Text2 = suite::controls::box(client, QRect(124, 128, 66, 24), QStringLiteral("Text2"), QStringLiteral("50"));
    Text1->setAccessibleName(Label1->text());
    Text2->setAccessibleName(Label2->text());
    suite::controls::setTextColour(Text1, Qt::red);
    suite::controls::setTextColour(Text2, QColor(0x80, 0, 0));
    // The boxes already hold 20 and 50 here, so those first texts do not fire the slot. The slot
    // writes to MSFlexGrid1, which is created further down: no box text may change between this
    // connection and that point.
    for (QLineEdit *t : {Text1, Text2})
        connect(t, &QLineEdit::textChanged, this, &PropertiesCable::emptyDataRows);
    Label9 = suite::controls::label(client, QStringLiteral("Property values are per phase per km"),
                                    QRect(10, 160, 180, 40), {Qt::AlignCenter, true});

    cmdCopper = suite::controls::button(client, QStringLiteral("Copper"), QRect(30, 212, 140, 32),
                                        QStringLiteral("cmdCopper"));
    suite::controls::setButtonFace(cmdCopper, QColor(0xFF, 0xC0, 0xC0));
    cmdAluminium = suite::controls::button(client, QStringLiteral("Aluminium"), QRect(30, 252, 140, 32),
                                           QStringLiteral("cmdAluminium"));
    suite::controls::setButtonFace(cmdAluminium, QColor(0xE0, 0xE0, 0xE0));
    ClearFlex = suite::controls::button(client, QStringLiteral("Clear"), QRect(30, 292, 140, 32),
                                        QStringLiteral("ClearFlex"));
    Homez = suite::controls::button(client, QStringLiteral("Home"), QRect(30, 332, 140, 32), QStringLiteral("Homez"));
    connect(cmdCopper, &QPushButton::clicked, this, [this] { calculate(true); });
    connect(cmdAluminium, &QPushButton::clicked, this, [this] { calculate(false); });
    connect(ClearFlex, &QPushButton::clicked, this, &PropertiesCable::ClearFlex_Click);
    connect(Homez, &QPushButton::clicked, this, [this] { goHome(Leaving::Unload); });

    // The three frames lie on the same spot and the timer shows one at a time. Their order in
    // Image4 is the order of the animation.
    for (int i = 0; i < 3; ++i) {
        auto *l = new QLabel(client);
        l->setObjectName(QStringLiteral("Image4_%1").arg(i));
        l->setGeometry(20, 450, 32, 32);
        l->setPixmap(iconFrame(i));
        l->setAccessibleName(QStringLiteral("Animated icon"));
        // QLabel has no clicked signal, so clicks on the icon are caught in eventFilter().
        l->installEventFilter(this);
        Image4 << l;
    }
    Timer1 = new QTimer(this);
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &PropertiesCable::Timer1_Timer);

    // Rows 0 and 1 hold headings and units, column 0 the row captions; results start at row 2,
    // column 1.
    MSFlexGrid1 = new suite::FlexGrid(PropertyRows, PropertyCols, 2, 1, client);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->setGeometry(200, 50, 704, 442);
    MSFlexGrid1->setFont(suite::designFont(QStringLiteral("MS Sans Serif"), 8.25));
    MSFlexGrid1->setAccessibleName(QStringLiteral("Cable properties"));
    suite::GridMenuOptions options;
    options.clearSelectionRow = 2;
    GridPopup = new suite::GridMenu(
        MSFlexGrid1,
        {{suite::GridCommand::SelectAll, QStringLiteral("Select All Grids"), QStringLiteral("SelectIn")},
         suite::GridMenuItem::separator(),
         {suite::GridCommand::Copy, QStringLiteral("Copy Selection"), QStringLiteral("CopyIn")},
         suite::GridMenuItem::separator(),
         {suite::GridCommand::ClearSelection, QStringLiteral("Clear Selection"), QStringLiteral("ClearSelection")},
         {suite::GridCommand::ClearClipboard, QStringLiteral("Clear Clipboard"), QStringLiteral("ClearClipboard")}},
        options);
    // Clearing the clipboard also collapses the selection.
    connect(GridPopup, &suite::GridMenu::commandDone, this, [this](suite::GridCommand c) {
        // The test for this one command also keeps the handler from looping if run() reports
        // ClearSelection through the same signal.
        if (c == suite::GridCommand::ClearClipboard)
            GridPopup->run(suite::GridCommand::ClearSelection);
    });
}

void PropertiesCable::setHeaders()
{
    // Clearing wipes cell text, so it has to come before the headings and units are written.
    MSFlexGrid1->clear();
    MSFlexGrid1->setFormatString(propertiesFormatString());
    MSFlexGrid1->setRowTexts(1, propertiesUnits());
}

// Runs on each change of a box, so that results never stay beside inputs they were not calculated
// from. It blanks cell (2, 1) too, which makes executed() refuse a save.
void PropertiesCable::emptyDataRows()
{
    // Starts at 2 to leave the headings and units alone; 21 is the last row that the text report
    // reads as well.
    for (int r = 2; r <= 21; ++r)
        MSFlexGrid1->setRowTexts(r, QStringList(PropertyCols, QString()));
    Label8->setText(CondType);
}

void PropertiesCable::ClearFlex_Click()
{
    // Clearing the boxes empties the rows through textChanged, but a box that is already empty
    // sends no signal, so the rows are emptied here in any case.
    emptyDataRows();
    Text1->clear();
    Text2->clear();
}

// Takes the texts as typed and leaves their checking to cableProperties(), which hands back
// corrected texts, captions and rows, or a message with the box to reset.
void PropertiesCable::calculate(bool copper)
{
    MSFlexGrid1->setGridColor(copper ? CopperLines : AluminiumLines);
    const PropertiesTable t =
        cableProperties({Text1->text(), Text2->text(), FrequencyHz, copper}, currentCableTables());
    // Must stay ahead of the captions and rows below: a changed text fires emptyDataRows(), which
    // would wipe fresh results and set Label8 back.
    if (Text1->text() != t.temperatureText)
        Text1->setText(t.temperatureText);
    if (Text2->text() != t.frequencyText)
        Text2->setText(t.frequencyText);
    // Kept for the next call, which passes it in again beside the frequency text. It is stored
    // before the validity test, so a refused run updates it too.
    FrequencyHz = t.frequency;
    if (!t.valid) {
        // The message comes before the reset, so the refused entry is still in its box when the
        // message is raised. Box 1 is the temperature; any other number means the frequency.
        // Label4 and Label6 keep their earlier values.
        suite::prompt::message(this, t.message, suite::prompt::Icon::Warning);
        (t.resetBox == 1 ? Text1 : Text2)->setText(t.resetText);
        return;
    }
    Label4->setText(t.temperatureCaption);
    Label6->setText(t.frequencyCaption);
    Label8->setText(t.metalCaption);
    // Result row 0 goes to grid row 2, below the headings and units.
    for (int r = 0; r < t.rows.size(); ++r)
        MSFlexGrid1->setRowTexts(r + 2, t.rows.at(r));
}

// Judges by the first result cell rather than by a flag, so a table loaded from a file can be
// saved as well, while one emptied by an edit cannot.
bool PropertiesCable::executed()
{
    if (!MSFlexGrid1->textMatrix(2, 1).isEmpty())
        return true;
    suite::prompt::message(this, QStringLiteral("Execute the program before saving."), suite::prompt::Icon::Warning);
    return false;
}

void PropertiesCable::SaveAs_Click()
{
    if (!executed())
        return;
    suite::prompt::guarded(this, [this] {
        QDir().mkpath(suite::folders::resultsFolder());
        suite::prompt::FileRequest request;
        request.filter = QStringLiteral("All Text Files only (*.txt)|*.txt");
        request.folder = suite::folders::resultsFolder();
        request.mustExist = false;
        const std::optional<QString> path = suite::prompt::saveFile(this, request);
        // No path, or an empty one, ends the command with nothing written.
        if (!path || path->isEmpty())
            return;
        QList<QStringList> cells;
        // Rows 0 and 1 are included, so the report gets the headings and units along with the 20
        // result rows.
        for (int r = 0; r <= 21; ++r) {
            QStringList row;
            for (int c = 0; c < PropertyCols; ++c)
                row << MSFlexGrid1->textMatrix(r, c);
            cells << row;
        }
        suite::TextFileWriter file;
        for (const QString &line :
             propertiesReportLines(Label8->text(), Label4->text(), Label6->text(), cells, suite::clock::today()))
            file.line(line);
        // The report is put together in memory first and handed over in one piece.
        suite::saveWholeFile(*path, file.bytes());
    });
}

void PropertiesCable::SavePropertiesFile()
{
    if (!executed())
        return;
    suite::prompt::guarded(this, [this] {
        QDir().mkpath(suite::folders::resultsFolder());
        suite::prompt::FileRequest request;
        request.filter = QStringLiteral("Cable Properties Files only (*.prp)|*.prp");
        request.folder = suite::folders::resultsFolder();
        request.mustExist = false;
        std::optional<QString> path = suite::prompt::saveFile(this, request);
        if (!path || path->isEmpty())
            return;
        // The test ignores case: "a.PRP" is kept, "a" becomes "a.prp" and "a.txt" becomes
        // "a.txt.prp".
        if (!path->toLower().endsWith(QLatin1String(".prp")))
            *path += QStringLiteral(".prp");
        // clip() gives the text of the selected cells, so the whole grid is selected first.
        // openFile() selects in the same way before setClip(), which puts each cell back where it
        // came from; change both together.
        GridPopup->run(suite::GridCommand::SelectAll);
        const PropertiesFileBytes file =
            propertiesFileBytes({Text1->text(), Text2->text(), Label8->text(), MSFlexGrid1->clip()});
        // Takes the selection back to a single cell before the result is judged, so a refused save
        // does not leave the grid selected.
        MSFlexGrid1->select(0, 0, 0, 0);
        if (!file.refusal.isEmpty()) {
            suite::prompt::message(this, file.refusal, suite::prompt::Icon::Warning);
            return;
        }
        suite::saveWholeFile(*path, file.bytes);
    });
}

void PropertiesCable::OpenKavro_Click()
{
    suite::prompt::guarded(this, [this] { openFile(); });
}

void PropertiesCable::openFile()
{
    suite::prompt::FileRequest request;
    request.filter = QStringLiteral("Cable Properties Files only (*.prp)|*.prp");
    request.folder = suite::folders::resultsFolder();
    const std::optional<QString> path = suite::prompt::openFile(this, request);
    if (!path || path->isEmpty())
        return;
    const PropertiesFileContents c = readPropertiesFile(suite::readWholeFile(*path));
    // Judged before the grid is cleared: a file that is too short leaves the present table as it
    // is.
    if (c.outcome == PropertiesRead::Short) {
        suite::prompt::message(this, QStringLiteral("The file is not an Kavro file. You can't load\r\n"
                                                    "or edit other format files in this editor"),
                               suite::prompt::Icon::Critical);
        return;
    }
    // Read whole: the table is cleared before the file is judged.
    MSFlexGrid1->clear();
    if (c.outcome == PropertiesRead::NotANumber) {
        suite::prompt::message(this, QStringLiteral("Error while loading file."));
        return;
    }
    if (c.outcome == PropertiesRead::WrongKind) {
        suite::prompt::message(this, QStringLiteral("The file is not an Kavro file. You can't load\r\n"
                                                    "or edit other format files in this editor"),
                               suite::prompt::Icon::Critical);
        return;
    }
    const PropertiesFile &f = c.file;
    // The comparison is exact and case-sensitive; any other metal text gets the aluminium line
    // colour.
    MSFlexGrid1->setGridColor(f.metal == QLatin1String("Copper") ? CopperLines : AluminiumLines);
    // Both boxes come before Label8 and the grid text, since their textChanged signal empties the
    // data rows and resets Label8.
    Text1->setText(f.temperatureText);
    Text2->setText(f.frequencyText);
    // The captions are derived from the box texts, not read from the file; a text that is not a
    // number counts as 0.
    Label4->setText(suite::formatMask(suite::numericValue(f.temperatureText).value_or(0), QStringLiteral("###.0")));
    Label6->setText(suite::formatMask(suite::numericValue(f.frequencyText).value_or(0), QStringLiteral("##.0")));
    Label8->setText(f.metal);
    GridPopup->run(suite::GridCommand::SelectAll);
    MSFlexGrid1->setClip(f.gridText);
    // Drops the selection needed for setClip() and leaves the first result cell current.
    MSFlexGrid1->select(2, 1, 2, 1);
}

void PropertiesCable::Timer1_Timer()
{
    // Steps 0 to 1, 1 to 2 and 2 back to 0. Before the first tick in an open window all three
    // labels show, so the first test wins and frame 1 follows. isHidden() tells a label's own
    // state even while the window is off screen, where isVisible() would be false for all three.
    const int next = !Image4.at(0)->isHidden() ? 1 : !Image4.at(1)->isHidden() ? 2 : 0;
    for (int i = 0; i < 3; ++i)
        Image4.at(i)->setVisible(i == next);
}

// Toggles the animation; stopping it leaves the current frame on show, and the next start goes on
// from there.
void PropertiesCable::Image4_Click()
{
    if (Timer1->isActive())
        Timer1->stop();
    else
        Timer1->start(500);
}

bool PropertiesCable::eventFilter(QObject *watched, QEvent *event)
{
    // The type is tested first because the cast to QMouseEvent is valid only for mouse events. The
    // cast to QLabel serves just to compare pointers with the three icons, so other watched
    // objects fall through to the base class.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton &&
        Image4.contains(static_cast<QLabel *>(watched))) {
        Image4_Click();
        return true;
    }
    return suite::WorkWindow::eventFilter(watched, event);
}

}  // namespace wendrift

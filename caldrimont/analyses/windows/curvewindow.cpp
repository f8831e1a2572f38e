/*
 * Runs a fixed-size window that plots curves from a results text file and lets the user resize,
 * save and copy the plot. The constructor builds menus, controls and connections in that order,
 * then reads the file into m_data; no curve is drawn until ShowCurrent runs. ShowCurrent turns
 * m_data and the two step values into m_geometry and paints the picture's persistent image, which
 * saving and copying read. The size buttons and Normalize change the steps and go back through
 * ShowCurrent. The grid, details and pointer read-out work from the stored m_geometry.
 */
#include "caldrimont/analyses/windows/curvewindow.h"

#include "caldrimont/analyses/windows/curvepicture.h"
#include "caldrimont/state/linestate.h"
#include "caldrimont/registry/program.h"
#include "shared/core/errors.h"
#include "shared/core/programfolder.h"
#include "shared/ui/application.h"
#include "shared/ui/controls.h"
#include "shared/ui/prompt.h"
#include "shared/ui/window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSaveFile>
#include <functional>

namespace caldrimont {

using suite::prompt::Icon;

namespace {

// Positions are given in twips and turned into pixels by twipsRect. At 15 twips to the pixel the
// default height of 375 gives a button 25 pixels high.
QPushButton *button(QWidget *parent, const QString &text, int x, int y, int w, int h = 375)
{
    return suite::controls::button(parent, text, suite::twipsRect(x, y, w, h));
}

QLabel *label(QWidget *parent, const QString &text, int x, int y, int w, int h)
{
    return suite::controls::label(parent, text, suite::twipsRect(x, y, w, h));
}

}  // namespace

// The member pointers for buttons, labels and actions have no initial value, so the build steps
// must run before anything reads them: connectControls needs both the popup actions and the
// buttons, and Loading disables actions made by buildMenus.
graph::graph(QWidget *parent) : suite::WorkWindow(windows(), windowname::graph, parent)
{
    setObjectName(windowname::graph);
    setWindowTitle(QStringLiteral("Most Economical Conductor Selection for Overhead Lines"));
    // Closing destroys the window, so the steps and the details and grid flags start again from
    // zero the next time one is made.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *client = new QWidget(this);
    setCentralWidget(client);
    client->setFixedSize(suite::px(11880), suite::px(7935));
    const QFont sans = suite::designFont(QStringLiteral("MS Sans Serif"), 8.25);
    client->setFont(sans);

    buildMenus();
    buildControls(client);
    connectControls();
    adjustSize();
    setFixedSize(size());
    Loading();
}

void graph::buildMenus()
{
    // Each row holds the address of a member pointer, which the loop below fills with the action
    // it creates. A new command needs its member, caption, name and handler in one row.
    const struct {
        QAction **action;
        const char *caption;
        const char *name;
        std::function<void()> run;
    } commands[] = {
        {&Exits, "E&xit", "Exits", [] { EndProgram(); }},
        {&HomeMenu, "Ho&me", "HomeMenu", [this] { Home(); }},
        {&BackData, "&Back Data", "BackData", [this] { BackDataClick(); }},
        {&OpnExisting, "&Open Existing", "OpnExisting", [this] { OpenExisting(); }},
        {&ShowCurrentMenu, "Show &Current", "ShowCurrent", [this] { ShowCurrent(); }},
        {&ShowGrids, "&Grids", "ShowGrids", [this] { GridsToggle(); }},
        {&Details, "&Details(-)", "Details", [this] { DetailsToggle(); }},
        {&SaveG, "&Save Graph", "SaveG", [this] { SaveGraph(); }},
        {&About, "Abo&ut", "About", [] { windows().show(windowname::prginfo); }},
        {&Helpz, "H&elp", "Helpz", [this] { suite::showHelpKeyword(this); }},
    };
    for (const auto &c : commands)
        *c.action = addMenuCommand(QString::fromUtf8(c.caption), QString::fromLatin1(c.name), c.run);

    pop = new QMenu(QStringLiteral("pop"), this);
    popCopy = pop->addAction(QStringLiteral("Copy Image"));
    popSave = pop->addAction(QStringLiteral("Save Graph"));
    popDetails = pop->addAction(QStringLiteral("Details(-)"));
    popNormal = pop->addAction(QStringLiteral("Normalize Curves"));
    popShowGrids = pop->addAction(QStringLiteral("Show Grids"));
    popRemoveGrids = pop->addAction(QStringLiteral("Remove Grids"));
}

// The picture, its captions and read-out, and the curve tools.
void graph::buildControls(QWidget *client)
{
    Picture1 = new CurvePicture(client);
    suite::setTwipsGeometry(Picture1, 540, 720, CurvePictureWidth, CurvePictureHeight);

    Label11 = label(client, QStringLiteral("MOST ECONOMICAL ACSR CONDUCTOR SELECTION FOR OHLs"), 2025, 240, 8400, 420);
    Label11->setFont(suite::designFont(QStringLiteral("Comic Sans MS"), 12, true));
    Label11->setStyleSheet(QStringLiteral("color: #000080"));

    auto *Text1 = label(client, QString(), 240, 840, 240, 5175);
    QString letters;
    // The axis title is set upright, one letter to a line. Splitting on an empty separator yields
    // the single characters plus an empty part at each end, which SkipEmptyParts drops. One blank
    // line parts the words, so the text runs L, o, s, s, e, s, blank, A, m and so on.
    for (const QString &word : {QStringLiteral("Losses"), QStringLiteral("Amount"), QStringLiteral("Thousand")}) {
        if (!letters.isEmpty())
            letters += QStringLiteral("\n\n");
        letters += QStringList(word.split(QString(), Qt::SkipEmptyParts)).join(QLatin1Char('\n'));
    }
    Text1->setText(letters);
    Text1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Text1->setFont(suite::designFont(QStringLiteral("Times New Roman"), 9.75, true));
    Text1->setStyleSheet(QStringLiteral("color: blue"));

    const QFont boldSans = suite::designFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    LabelXX = label(client, QStringLiteral("CS Area in sq.mm. = 0"), 2040, 0, 2600, 240);
    LabelYY = label(client, QStringLiteral("Amount in '000 = 0"), 4680, 0, 2400, 240);
    for (QLabel *l : {LabelXX, LabelYY}) {
        l->setFont(boldSans);
        // A plain colour rule would hold in the disabled state as well, so the grey has its own
        // selector; it shows when PointerAt or setCurveTools disables the read-outs.
        l->setStyleSheet(QStringLiteral("QLabel { color: blue } QLabel:disabled { color: grey }"));
    }
    Label4 = label(client, QStringLiteral("(Values valid for Current Curves only)"), 7080, 0, 3300, 240);
    Label4->setStyleSheet(QStringLiteral("color: blue"));

    Command1 = button(client, QStringLiteral("i"), 480, 60, 420, 420);
    suite::controls::describe(Command1, QStringLiteral("About Program"));
    Command1->setFont(suite::designFont(QStringLiteral("Times New Roman"), 12, true));
    Helpzc = button(client, QStringLiteral("?"), 10440, 60, 420, 420);
    suite::controls::describe(Helpzc, QStringLiteral("Help"));
    Helpzc->setFont(suite::designFont(QStringLiteral("Times New Roman"), 12, true));

    Command2 = button(client, QStringLiteral("ShowCurrent"), 1440, 7440, 1335);
    ShowDetails = button(client, QStringLiteral("Details (-)"), 3000, 7440, 1200);
    IncreaseHeight = button(client, QString::fromUtf8("\u25B2"), 4320, 7440, 450);
    IncreaseHeight->setFont(suite::designFont(QStringLiteral("MS Sans Serif"), 12, true));
    suite::controls::describe(IncreaseHeight, QStringLiteral("Increase height"));
    Label1 = label(client, QStringLiteral("Height"), 4800, 7560, 700, 255);
    Label1->setAlignment(Qt::AlignCenter);
    ReduceHeight = button(client, QString::fromUtf8("\u25BC"), 5520, 7440, 450);
    suite::controls::describe(ReduceHeight, QStringLiteral("Reduce height"));
    Normal = button(client, QStringLiteral("Normalize"), 6300, 7440, 1100);
    IncreaseWidth = button(client, QString::fromUtf8("\u25B6"), 7560, 7440, 450);
    suite::controls::describe(IncreaseWidth, QStringLiteral("Increase width"));
    Label2 = label(client, QStringLiteral("Width"), 8040, 7560, 580, 255);
    Label2->setAlignment(Qt::AlignCenter);
    ReduceWidth = button(client, QString::fromUtf8("\u25C0"), 8640, 7440, 450);
    suite::controls::describe(ReduceWidth, QStringLiteral("Reduce width"));
    Save = button(client, QStringLiteral("SaveGraph"), 9480, 7440, 1200);
}

void graph::connectControls()
{
    connect(Command2, &QPushButton::clicked, this, [this] { ShowCurrent(); });
    connect(popShowGrids, &QAction::triggered, this, [this] { GridsToggle(); });
    connect(popDetails, &QAction::triggered, this, [this] { DetailsToggle(); });
    connect(ShowDetails, &QPushButton::clicked, this, [this] { DetailsToggle(); });
    connect(Save, &QPushButton::clicked, this, [this] { SaveGraph(); });
    connect(popSave, &QAction::triggered, this, [this] { SaveGraph(); });
    connect(popCopy, &QAction::triggered, this, [this] { CopyImage(); });
    connect(Normal, &QPushButton::clicked, this, [this] { NormalClick(); });
    connect(popNormal, &QAction::triggered, this, [this] { NormalClick(); });
    connect(popRemoveGrids, &QAction::triggered, this, [this] { NormalClick(); });
    connect(ReduceHeight, &QPushButton::clicked, this, [this] { ReduceHeightClick(); });
    connect(IncreaseHeight, &QPushButton::clicked, this, [this] { IncreaseHeightClick(); });
    connect(ReduceWidth, &QPushButton::clicked, this, [this] { ReduceWidthClick(); });
    connect(IncreaseWidth, &QPushButton::clicked, this, [this] { IncreaseWidthClick(); });
    connect(Command1, &QPushButton::clicked, this, [] { windows().show(windowname::prginfo); });
    connect(Helpzc, &QPushButton::clicked, this, [this] { suite::showHelpContents(this); });
    connect(Picture1, &CurvePicture::pointerMoved, this, [this](double x, double y) { PointerAt(x, y); });
    // QMenu::popup expects a global screen position and returns at once, without waiting for a
    // choice.
    connect(Picture1, &CurvePicture::popupRequested, this, [this](const QPoint &p) { pop->popup(p); });
}

// Prepares the window without drawing. A failed load leaves the window open, so the user can still
// open a saved picture.
void graph::Loading()
{
    // A ProgramCode of 314 shows this window without its Back Data command; closeEvent clears the
    // code again.
    if (ProgramCode == 314)
        BackData->setVisible(false);
    for (QAction *a : {ShowGrids, popShowGrids, popRemoveGrids, popNormal})
        a->setEnabled(false);

    // loadCurveFile reports by error number, with 0 for success. A missing file and a file with
    // too little data each have their own message.
    switch (loadCurveFile(suite::folders::inProgramFolder(QStringLiteral("Results/graphdatgen.txt")), m_data)) {
    case 0:
        break;
    case suite::err::FileNotFound:
        suite::prompt::message(this,
                               QStringList{QStringLiteral("Data file graphdatgen.txt not found in the working directory."),
                                           QStringLiteral("Generate this file from the application and TRY again.")},
                               Icon::Critical);
        break;
    case suite::err::SubscriptOutOfRange:
        suite::prompt::message(this, QStringLiteral("Insufficient data in the graphdatgen.txt file."), Icon::Critical);
        break;
    default:
        break;
    }
}

// Reports the same ten widgets and six actions that setCurveTools switches, under fixed names. A
// control added to one list belongs in the other too.
QList<QPair<QString, bool>> graph::curveToolStates() const
{
    return {{QStringLiteral("ReduceHeight"), ReduceHeight->isEnabled()},
            {QStringLiteral("IncreaseHeight"), IncreaseHeight->isEnabled()},
            {QStringLiteral("ReduceWidth"), ReduceWidth->isEnabled()},
            {QStringLiteral("IncreaseWidth"), IncreaseWidth->isEnabled()},
            {QStringLiteral("Normal"), Normal->isEnabled()},
            {QStringLiteral("ShowDetails"), ShowDetails->isEnabled()},
            {QStringLiteral("Label1"), Label1->isEnabled()},
            {QStringLiteral("Label2"), Label2->isEnabled()},
            {QStringLiteral("LabelXX"), LabelXX->isEnabled()},
            {QStringLiteral("LabelYY"), LabelYY->isEnabled()},
            {QStringLiteral("ShowGrids"), ShowGrids->isEnabled()},
            {QStringLiteral("Details"), Details->isEnabled()},
            {QStringLiteral("popDetails"), popDetails->isEnabled()},
            {QStringLiteral("popShowGrids"), popShowGrids->isEnabled()},
            {QStringLiteral("popRemoveGrids"), popRemoveGrids->isEnabled()},
            {QStringLiteral("popNormal"), popNormal->isEnabled()}};
}

QString graph::detailsCaption() const { return ShowDetails->text(); }

void graph::setCurveTools(bool enabled)
{
    for (QWidget *w : std::initializer_list<QWidget *>{ReduceHeight, IncreaseHeight, ReduceWidth, IncreaseWidth, Normal,
                                                       ShowDetails, Label1, Label2, LabelXX, LabelYY})
        w->setEnabled(enabled);
    for (QAction *a : {ShowGrids, Details, popDetails, popShowGrids, popRemoveGrids, popNormal})
        a->setEnabled(enabled);
}

// The button, the menu command and the popup entry share one caption, which names the next action:
// (-) offers to hide the details, (+) to show them.
void graph::setDetailsCaptions(const QString &caption)
{
    ShowDetails->setText(caption);
    Details->setText(caption);
    popDetails->setText(caption);
}

// Redraws the curves from m_data with the present steps. A division by zero raised on the way
// means there is nothing to plot and is answered with a message; after a RuntimeError of any
// number the curve tools are off.
void graph::ShowCurrent()
{
    setCurveTools(true);
    try {
        // Stored in the member because the read-out, the grid and the details toggle use it later.
        // When curveGeometry throws, the earlier geometry stays, and the disabled tools keep it
        // out of use.
        m_geometry = curveGeometry(m_data, m_heightStep, m_widthStep);
        Picture1->clearPicture();
        drawCurves(Picture1->persistent(), Picture1->background(), m_data, m_geometry, currentCurveCase(), m_heightStep,
                   m_widthStep);
        Picture1->refresh();
    } catch (const suite::RuntimeError &e) {
        if (e.number() == suite::err::DivisionByZero)
            suite::prompt::message(this,
                                   QStringList{QStringLiteral("There is no any data to generate curves,"),
                                               QStringLiteral("and/ or no curve to reduce height/width,"),
                                               QStringLiteral("and/ or no curve to normalize.")},
                                   Icon::Critical);
        setCurveTools(false);
    }
}

// Normal's enabled state serves as the sign that the curve tools are on. While they are off, as
// after opening a saved picture, a pointer position has no curve to be measured against, so the
// read-outs are greyed and keep their last text.
void graph::PointerAt(double x, double y)
{
    if (!Normal->isEnabled()) {
        LabelXX->setEnabled(false);
        LabelYY->setEnabled(false);
        return;
    }
    const CurveReadout r = curveReadout(m_geometry, x, y);
    LabelXX->setText(r.area);
    LabelYY->setText(r.amount);
}

// Takes the step by reference, so one routine serves both directions of both axes. Steps grow as
// the curve shrinks: two presses of Reduce height take m_heightStep from 0 to 200, and one press
// of Increase height then brings it to 100.
void graph::stepAndDraw(double &step, double delta)
{
    step += delta;
    ShowCurrent();
}

void graph::ReduceHeightClick() { stepAndDraw(m_heightStep, 100); }
void graph::IncreaseHeightClick() { stepAndDraw(m_heightStep, -100); }
void graph::ReduceWidthClick() { stepAndDraw(m_widthStep, 100); }
void graph::IncreaseWidthClick() { stepAndDraw(m_widthStep, -100); }

// Returns to the drawing with both steps at zero. The background is set again because SaveGraph
// turns it white and leaves it so.
void graph::NormalClick()
{
    Picture1->setBackground(tooltipBackground());
    m_heightStep = 0;
    m_widthStep = 0;
    ShowCurrent();
}

// Hides the texts on a copy and leaves the persistent image as ShowCurrent drew it, which is why
// showing them again needs just a refresh.
void graph::DetailsToggle()
{
    if (m_detailsHidden == 0) {
        // Far reduced curves keep their texts: a step of 1600 still lets them be hidden, while
        // 1700 on either axis ends here with flag and captions unchanged.
        if (m_widthStep > 1600 || m_heightStep > 1600)
            return;
        // The picture is drawn again without the texts rather than printed
        // over, which would leave their smoothed outlines; the grid overlay
        // stays over it.
        if (m_geometry.valid) {
            QImage withoutDetails = Picture1->persistent().copy();
            drawCurves(withoutDetails, Picture1->background(), m_data, m_geometry, currentCurveCase(), m_heightStep,
                       m_widthStep, false);
            Picture1->showInstead(withoutDetails);
        }
        setDetailsCaptions(QStringLiteral("Details(+)"));
        m_detailsHidden = 1;
    } else {
        setDetailsCaptions(QStringLiteral("Details(-)"));
        Picture1->refresh();
        m_detailsHidden = 0;
    }
}

// Grid lines go on the picture's overlay and not into the persistent image, so a refresh can take
// them away and they do not appear in a saved or copied picture.
void graph::GridsToggle()
{
    if (m_gridsShown == 0) {
        if (m_geometry.valid)
            drawGridOverlay(Picture1->overlay(), m_geometry);
        Picture1->update();
        m_gridsShown = 1;
    } else {
        setDetailsCaptions(QStringLiteral("Details(-)"));
        Picture1->refresh();
        m_gridsShown = 0;
    }
}

namespace {
const QString PictureFilter = QStringLiteral("Picture Files (*.bmp)|*.bmp|Picture Files (*.dib)|*.dib");
}

void graph::SaveGraph()
{
    suite::prompt::FileRequest r;
    r.folder = suite::folders::resultsFolder();
    r.defaultExtension = QStringLiteral("bmp");
    r.filter = PictureFilter;
    r.overwritePrompt = false;
    const auto path = suite::prompt::saveFile(this, r);
    if (!path || path->isEmpty())
        return;
    // IncreaseHeight is disabled once a picture file has been opened or a drawing has failed. The
    // image is then saved as it stands, since redrawing would put curves in place of the opened
    // picture. Otherwise the curves are redrawn on white first.
    if (IncreaseHeight->isEnabled()) {
        Picture1->setBackground(Qt::white);
        ShowCurrent();
    }
    if (!writePicture(*path))
        suite::prompt::message(this, QStringList{QStringLiteral("The graph could not be saved as"), *path},
                               Icon::Critical);
}

bool graph::writePicture(const QString &path) const
{
    // Saved under a ".dib" name too, the file is a Windows bitmap. It is
    // written beside the target and put in its place only when complete, so
    // that a save cut short leaves the earlier picture as it was. A picture
    // that could not be written is said so, not left to look saved.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, "BMP");
    if (!writer.write(Picture1->persistent())) {
        file.cancelWriting();
        return false;
    }
    // commit moves the finished file into place, and its result also covers a write error that
    // comes to light at the end.
    return file.commit();
}

// Shows a saved picture in place of the curves and turns the curve tools off, since the image
// carries no geometry for them. A successful ShowCurrent brings the curves and the tools back.
void graph::OpenExisting()
{
    suite::prompt::FileRequest r;
    r.folder = suite::folders::resultsFolder();
    r.defaultExtension = QStringLiteral("bmp");
    r.filter = PictureFilter;
    r.mustExist = false;  // a typed name of a missing file is answered below
    const auto path = suite::prompt::openFile(this, r);
    if (!path || path->isEmpty())
        return;
    QImageReader reader(*path, "BMP");
    const QImage image = reader.read();
    if (image.isNull()) {
        const QFileInfo info(*path);
        // QImageReader gives a null image for each kind of failure, so the cause is worked out
        // from the disk: an existing file gives 481, a missing file in an existing folder
        // FileNotFound, and a missing folder PathNotFound.
        const int number = info.exists()                ? 481  // not a picture
            : info.absoluteDir().exists()               ? int(suite::err::FileNotFound)
                                                        : int(suite::err::PathNotFound);
        if (number == suite::err::FileNotFound)
            suite::prompt::message(this, QStringLiteral("The file does not exist. Check path and filename."),
                                   Icon::Critical);
        suite::prompt::message(this,
                               QStringList{QStringLiteral("Error while opening picture file. Check file"),
                                           QStringLiteral("format etc. Error No.- ") + QString::number(number)},
                               Icon::Critical);
        // A missing folder is answered by making the results folder, and
        // the command goes on past the failed load.
        if (number != suite::err::PathNotFound)
            return;
        suite::folders::resultsFolder();
    } else {
        Picture1->setPicture(image);
    }
    // The read-out labels are not in this list; PointerAt greys them at the next pointer move, on
    // finding Normal disabled.
    for (QWidget *w : std::initializer_list<QWidget *>{ReduceHeight, IncreaseHeight, ReduceWidth, IncreaseWidth, Label1,
                                                       Label2, Normal, ShowDetails})
        w->setEnabled(false);
    for (QAction *a : {ShowGrids, Details, popDetails, popShowGrids, popRemoveGrids, popNormal})
        a->setEnabled(false);
}

void graph::CopyImage()
{
    QClipboard *cb = QGuiApplication::clipboard();
    cb->clear();
    cb->setImage(Picture1->persistent());
}

// Home, Back Data and the close box all close the window, which unloads it
// (it is deleted on close) and brings the hub back.
void graph::Home() { close(); }

// The inputs window is shown before this one closes. close comes last because it leads to the
// deletion of this object.
void graph::BackDataClick()
{
    windows().show(windowname::inputs);
    close();
}

// ProgramCode is used up here: setting it to 0 lets the next window show Back Data, unless the
// code is set again in between.
void graph::closeEvent(QCloseEvent *e)
{
    if (ProgramCode == 314) {
        BackData->setVisible(true);
        ProgramCode = 0;
    }
    suite::WorkWindow::closeEvent(e);
}

}  // namespace caldrimont

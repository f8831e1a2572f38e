#include "caldrimont/conductors/windows/addcondwindow.h"

#include "caldrimont/conductors/conductorfile.h"
#include "caldrimont/conductors/datafileeditor.h"
#include "caldrimont/conductors/gendatachecks.h"
#include "caldrimont/registry/program.h"
#include "caldrimont/state/programevents.h"
#include "shared/core/errors.h"
#include "shared/core/numtext.h"
#include "shared/core/programfolder.h"
#include "shared/core/textfile.h"
#include "shared/ui/window.h"
#include "shared/ui/application.h"
#include "shared/ui/controls.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>
#include <limits>

namespace caldrimont {

namespace {

using suite::prompt::Answer;
using suite::prompt::Buttons;
using suite::prompt::Icon;

const QString kFilter = QStringLiteral("Data Files (*.txt)|*.txt");
const QString kKavro = QStringLiteral("Kavro");

// The hover pictures: a stranded conductor, bare (Image3) and with its
// name plate (Image2) over it.
QPixmap conductorPicture(bool plate)
{
    QPixmap pm(72, 72);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(80, 80, 80), 1));
    p.setBrush(QColor(200, 200, 210));
    p.drawEllipse(QRectF(6, 6, 60, 60));
    p.setBrush(plate ? QColor(230, 200, 120) : QColor(150, 150, 160));
    for (int i = 0; i < 6; ++i) {
        const double a = i * 3.14159265 / 3;
        p.drawEllipse(QPointF(36 + 18 * std::cos(a), 36 + 18 * std::sin(a)), 8, 8);
    }
    p.setBrush(QColor(120, 120, 130));
    p.drawEllipse(QPointF(36, 36), 8, 8);
    if (plate) {
        p.setBrush(QColor(0, 0, 128));
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRectF(4, 52, 64, 16), 3, 3);
        p.setPen(Qt::white);
        p.setFont(suite::designFont(QStringLiteral("MS Sans Serif"), 7, true));
        p.drawText(QRectF(4, 52, 64, 16), Qt::AlignCenter, QStringLiteral("OHL DATA"));
    }
    return pm;
}

}  // namespace
AddCond::AddCond(EditorState &state, QWidget *parent)
    : suite::WorkWindow(windows(), windowname::AddCond, parent), m_state(state)
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setObjectName(windowname::AddCond);
    setWindowTitle(QStringLiteral("Add Conductors/ Include Data File"));
    buildControls();
    Form_Load();
}

QString AddCond::instructionText()
{
    const QString t = QStringLiteral("\t");
    const QStringList lines{
        QStringLiteral("               SEE HELP FILE FOR MORE INFORMATION"),
        QString(),
        QStringLiteral("This option will allow you to include one or more conductors"),
        QStringLiteral("of your own choice and specifications. It must be noted here,"),
        QStringLiteral("that the user shall have to provide all the following data for"),
        QStringLiteral("each of the conductors to be included."),
        QString(),
        t + QStringLiteral("1.  Conductor code to be excluded from the set"),
        t + QStringLiteral("2.  Equivalent copper area in sq.mm."),
        t + QStringLiteral("3.  Equivalent aluminium area in sq.mm."),
        t + QStringLiteral("4.  Current carrying capacity in Amps."),
        t + QStringLiteral("5.  Resistance per km in Ohms at 20 deg. cel."),
        t + QStringLiteral("6.  Inductive reactance per km at 50 Hz frequency"),
        t + QStringLiteral("7.  Ultimate Tensile strength of conductor in kg"),
        t + QStringLiteral("8.  Weight of conductor in kg/km."),
        t + QStringLiteral("9.  Redius of overall conductor im mm."),
        t + QStringLiteral("10. Name of conductor"),
        QString(),
        QStringLiteral("However, the user will be guided by the program about the"),
        QStringLiteral("range of individual data at the time of entery. The second"),
        QStringLiteral("important point to be noted is that the total number of"),
        QStringLiteral("conductors ( Existing+Included) must not be more than 20."),
        QStringLiteral("You will have to exclude (temporarily) equal number"),
        QStringLiteral("of conductors from the existing list of 20 conductors to"),
        QStringLiteral("accomodate the newer ones so as to keep the number 20"),
        QStringLiteral("only."),
        QString(),
        QStringLiteral("Alternatively, you can make  file of your own conductors data"),
        QStringLiteral("and include it in the application at run time. Your data file may"),
        QStringLiteral("contain either of the two options given hereunder:"),
        QString(),
        t + QStringLiteral("1. Data set for ONE conductor"),
        t + QStringLiteral("2. Data set for 20 conductors in sequentially"),
        t + QStringLiteral("    increasing order of cross sectional area of"),
        t + QStringLiteral("    conductors."),
        QString(),
        QStringLiteral("Any abnormal data may lead to termination of the execution of"),
        QStringLiteral("the program or erroneous results."),
        QString(),
        QStringLiteral("SEE HELP FILE FOR MORE INFORMATION"),
    };
    return lines.join(QStringLiteral("\r\n"));
}


void AddCond::buildControls()
{
    Exits = addMenuCommand(QStringLiteral("E&xit"), QStringLiteral("Exits"), [] { EndProgram(); });
    Backz = addMenuCommand(QStringLiteral("&Back"), QStringLiteral("Backz"), [this] { Backz_Click(); });
    ShowList = addMenuCommand(QStringLiteral("Show &List"), QStringLiteral("ShowList"), [] { windows().show(windowname::acsrList); });
    About = addMenuCommand(QStringLiteral("&About"), QStringLiteral("About"),
                           [] { windows().show(windowname::prginfo); });
    Helpz = addMenuCommand(QStringLiteral("H&elp"), QStringLiteral("Helpz"),
                           [this] { suite::showHelpKeyword(this, QStringLiteral("CONTENTS")); });

    auto *surface = new QWidget(this);
    surface->setObjectName(QStringLiteral("surface"));
    surface->setFont(suite::controls::captionFont());
    surface->setAutoFillBackground(true);
    surface->setMouseTracking(true);
    surface->installEventFilter(this);
    setCentralWidget(surface);
    setFixedSize(940, 640 + menuBar()->sizeHint().height());

    Label1 = suite::controls::label(surface, QStringLiteral("CHANGE WORKING DATA - ADD CONDUCTOR or DATA FILE"),
                                    QRect(8, 4, 520, 28));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(suite::designFont(QStringLiteral("Comic Sans MS"), 12, true));
    suite::controls::setTextColour(Label1, QColor(128, 0, 0));
    Label5 = suite::controls::label(surface, QStringLiteral("ADD ACSR DATA"), QRect(8, 34, 300, 22));
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setFont(suite::designFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    suite::controls::setTextColour(Label5, QColor(0, 0, 160));

    buildEntryFrame(surface);
    buildCommands(surface);
    buildPictures(surface);
    buildTextPanels(surface);

    // Design states.
    Command5->setEnabled(false);
    OkReturn->setEnabled(false);
    Text4->setEnabled(false);
    setOkReturnLit(false);
    setBackColour(QApplication::palette().color(QPalette::Window));
}

// The entry frame: the nine boxes of one conductor, with Enter; the code box
// of Remove below it.
void AddCond::buildEntryFrame(QWidget *surface)
{
    Frame1 = new QGroupBox(surface);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(8, 58, 440, 300);
    Frame1->setMouseTracking(true);
    Frame1->installEventFilter(this);
    const char *boxCaptions[9] = {"Cross sectional area (Cu equiv.) in sq.mm.", "Name of the conductor to include",
                                  "Cross sectional area (Al equiv.) in sq.mm.", "Current carrying capacity in Amps.",
                                  "Resistance per km at 20 \u00b0C in ohms",   "Inductive reactance per km at 50 Hz.",
                                  "Radius of overall conductor in mm.",        "Tensile strength of conductor in kg/sq.mm.",
                                  "Weight of conductor in kg per km"};
    for (int i = 0; i < 9; ++i) {
        const int y = 14 + i * 30;
        captions[std::size_t(i)] = suite::controls::label(Frame1, QString::fromUtf8(boxCaptions[i]), QRect(8, y, 266, 24));
        Text2[std::size_t(i)] =
            suite::controls::box(Frame1, QRect(276, y, i == 0 ? 92 : 154, 24), QStringLiteral("Text2_%1").arg(i));
    }
    Command8 = suite::controls::button(Frame1, QStringLiteral("Enter"), QRect(372, 14, 58, 24),
                                       QStringLiteral("Command8"));
    connect(Command8, &QPushButton::clicked, this, &AddCond::Command8_Click);
    Text4 = suite::controls::box(surface, QRect(384, 366, 64, 26), QStringLiteral("Text4"), QStringLiteral("20"));
}

// The commands below the entry frame, in the order they are made.
void AddCond::buildCommands(QWidget *surface)
{
    struct Command {
        QPushButton *AddCond::*button;
        const char *name;
        const char *caption;
        QRect geometry;
        void (AddCond::*handler)();
    };
    const Command commands[] = {
        {&AddCond::Command5, "Command5", "Remove (1..20) Conductor No.", QRect(180, 366, 200, 26),
         &AddCond::Command5_Click},
        {&AddCond::Command2, "Command2", "Add conductor", QRect(8, 366, 166, 26), &AddCond::Command2_Click},
        {&AddCond::Command1, "Command1", "Accept cond. data", QRect(8, 398, 166, 26), &AddCond::Command1_Click},
        {&AddCond::Command3, "Command3", "Include Data File", QRect(180, 398, 268, 26), &AddCond::Command3_Click},
        {&AddCond::Command4, "Command4", "Show Highest Conductor Data ", QRect(8, 430, 218, 26),
         &AddCond::Command4_Click},
        {&AddCond::Command6, "Command6", "Show smallest Conductor Data", QRect(230, 430, 218, 26),
         &AddCond::Command6_Click},
        {&AddCond::Command7, "Command7", "Clear Data Cells", QRect(8, 462, 142, 26), &AddCond::Command7_Click},
        {&AddCond::Command9, "Command9", "Reset", QRect(154, 462, 142, 26), &AddCond::Command9_Click},
        {&AddCond::Command10, "Command10", "Show List", QRect(300, 462, 148, 26), nullptr},
        {&AddCond::OkReturn, "OkReturn", "Show changed data", QRect(8, 494, 218, 30), &AddCond::OkReturn_Click},
    };
    for (const Command &c : commands) {
        QPushButton *b =
            suite::controls::button(surface, QString::fromLatin1(c.caption), c.geometry, QString::fromLatin1(c.name));
        this->*c.button = b;
        if (c.handler)
            connect(b, &QPushButton::clicked, this, c.handler);
    }
    connect(Command10, &QPushButton::clicked, this, [] { windows().show(windowname::acsrList); });
    OkReturn->setAutoFillBackground(true);
    for (QPushButton *b : {Command1, Command2, Command3, Command4, Command5, Command6, Command7, Command8, Command9})
        suite::addHoverFeedback(b, {QColor(), suite::vbColor(0xC0C0FF)});
}

void AddCond::buildPictures(QWidget *surface)
{
    Image3 = new QLabel(surface);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setPixmap(conductorPicture(false));
    Image3->setGeometry(300, 530, 72, 72);
    Image2 = new QLabel(surface);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setPixmap(conductorPicture(true));
    Image2->setGeometry(300, 530, 72, 72);
    Image2->installEventFilter(this);
}

// The instruction panel and the data-file viewer and editor.
void AddCond::buildTextPanels(QWidget *surface)
{
    Text1 = new QPlainTextEdit(surface);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setFont(suite::designFont(QStringLiteral("MS Sans Serif"), 8.25, false));
    Text1->setTabStopDistance(24);
    Text1->setGeometry(456, 8, 476, 300);
    // White on black; the scroll bars keep their own colours.
    QPalette ip = Text1->palette();
    ip.setColor(QPalette::Base, Qt::black);
    ip.setColor(QPalette::Text, Qt::white);
    Text1->setPalette(ip);

    Frame2 = new QGroupBox(QStringLiteral("Data file editor"), surface);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(456, 314, 476, 320);
    using suite::controls::button;
    OpenDataFile = button(Frame2, QStringLiteral("Open datafile to Edit/ View"), QRect(8, 20, 186, 26),
                          QStringLiteral("OpenDataFile"));
    SaveEdited = button(Frame2, QStringLiteral("Save Edited datafile"), QRect(198, 20, 140, 26),
                        QStringLiteral("SaveEdited"));
    Locks = button(Frame2, QStringLiteral("Lock"), QRect(342, 20, 56, 26), QStringLiteral("Locks"));
    ClearText = button(Frame2, QStringLiteral("Clear Text"), QRect(402, 20, 66, 26), QStringLiteral("ClearText"));
    Label3 = suite::controls::label(Frame2, QStringLiteral("View File:"), QRect(8, 52, 66, 20));
    Label3->setObjectName(QStringLiteral("Label3"));
    Label4 = suite::controls::label(Frame2, noFileLabel(), QRect(76, 52, 392, 20));
    Label4->setObjectName(QStringLiteral("Label4"));
    suite::controls::setTextColour(Label4, QColor(0, 0, 160));
    Text3 = new QPlainTextEdit(Frame2);
    Text3->setObjectName(QStringLiteral("Text3"));
    Text3->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text3->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text3->setFont(suite::designFont(QStringLiteral("Courier New"), 9));
    Text3->setTabStopDistance(64);
    Text3->setGeometry(8, 76, 460, 236);
    SaveEdited->setEnabled(false);
    connect(OpenDataFile, &QPushButton::clicked, this, &AddCond::OpenDataFile_Click);
    connect(SaveEdited, &QPushButton::clicked, this, &AddCond::SaveEdited_Click);
    connect(Locks, &QPushButton::clicked, this, &AddCond::Locks_Click);
    connect(ClearText, &QPushButton::clicked, this, &AddCond::ClearText_Click);
}

void AddCond::Form_Load()
{
    showConductor(0);
    Command1->setEnabled(false);
    Command8->setEnabled(false);
    QString panel = instructionText();
    panel.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    Text1->setPlainText(panel);
}

void AddCond::setBackColour(const QColor &colour)
{
    m_backColour = colour;
    if (QWidget *c = centralWidget()) {
        QPalette pal = c->palette();
        pal.setColor(QPalette::Window, colour);
        c->setPalette(pal);
    }
}

void AddCond::showConductor(int slot)
{
    Text2[0]->setText(suite::plainNumber(CondTable.CuArea.at(std::size_t(slot))));
    Text2[1]->setText(CondTable.CondName.at(std::size_t(slot)));
    for (int box = 2; box <= 8; ++box) {
        const CondField f = boxField(box);
        Text2[std::size_t(box)]->setText(suite::formatMask(fieldOf(CondTable, f, slot), tableMask(f)));
    }
}

void AddCond::setNineBoxesEnabled(bool on)
{
    for (QLineEdit *box : Text2)
        box->setEnabled(on);
}

void AddCond::setOkReturnLit(bool lit)
{
    QPalette pal = OkReturn->palette();
    pal.setColor(QPalette::Button, lit ? QColor(Qt::white) : QApplication::palette().color(QPalette::Window));
    OkReturn->setPalette(pal);
}

void AddCond::setViewerText(const QString &text)
{
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    Text3->setPlainText(shown);
}

QString AddCond::viewerText() const { return Text3->toPlainText(); }

Answer AddCond::recorded(const QString &text, Icon icon, Buttons buttons)
{
    const Answer a = suite::prompt::message(this, text, icon, buttons);
    m_state.FileConductorPending = false;
    return a;
}

bool AddCond::requiresAaac() const
{
    // The setup window's choice while it is loaded, else the data set's.
    const QVariant kind = windows().query(windowname::GenData, QStringLiteral("kind"));
    if (kind.isValid())
        return kind.toString() == QLatin1String("AAAC");
    return ResultCode == 25;
}

std::optional<QString> AddCond::chooseDataFile(bool mustExist)
{
    suite::prompt::FileRequest r;
    r.filter = kFilter;
    r.folder = suite::folders::programFolder();
    r.mustExist = mustExist;
    r.overwritePrompt = false;
    return suite::prompt::openFile(this, r);
}

// --- Replacing one conductor ---------------------------------------------

void AddCond::Command2_Click()
{
    Command5->setEnabled(true);
    Text4->setEnabled(true);
    for (QWidget *w : {static_cast<QWidget *>(Command1), static_cast<QWidget *>(Command3),
                       static_cast<QWidget *>(Command7), static_cast<QWidget *>(Command8),
                       static_cast<QWidget *>(Command2)})
        w->setEnabled(false);
    setNineBoxesEnabled(false);
}

void AddCond::Command5_Click()
{
    int code = m_state.TargetSlot;
    if (const auto v = suite::numericValue(Text4->text())) {
        try {
            code = suite::toInt16(*v);
        } catch (const suite::RuntimeError &) {
            code = std::numeric_limits<int>::max();  // beyond 16 bits: out of range
        }
    }
    if (code < 1 || code > ActiveConductors) {
        Text4->clear();
        recorded(QStringLiteral("Conductor code should lie between 1 and 20."), Icon::Critical);
        return;
    }
    m_state.TargetSlot = qint16(code - 1);
    for (QWidget *w : {static_cast<QWidget *>(Command4), static_cast<QWidget *>(Command5),
                       static_cast<QWidget *>(Command6), static_cast<QWidget *>(Command9),
                       static_cast<QWidget *>(Text4)})
        w->setEnabled(false);
    Command8->setEnabled(true);
    Text2[0]->setEnabled(true);
}

void AddCond::Command8_Click()
{
    // Values taken from a data file may be too large to interpolate; such an
    // error is reported and leaves the window as it was.
    suite::prompt::guarded(this, [this] { enter(); });
}

void AddCond::enter()
{
    // The count only ever selects a name suffix; it stops at the largest
    // Integer instead of overflowing.
    if (m_state.EnterCount < std::numeric_limits<qint16>::max())
        ++m_state.EnterCount;
    suite::takeNumeric(Text2[0]->text(), m_state.CandidateConductor.CuArea);
    const double x = m_state.CandidateConductor.CuArea;
    const AreaPlacement place = placeArea(CondTable, x);
    int k = place.k;
    double r = place.r;
    switch (place.kind) {
    case AreaPlacement::NoArea:
        Text2[0]->clear();
        recorded(noAreaMessage(), Icon::Critical);
        return;
    case AreaPlacement::BelowSmallest:
        recorded(belowSmallestMessage(CondTable.CuArea[0]), Icon::Critical);
        return;
    case AreaPlacement::AboveLargest:
        Command8->setEnabled(false);
        fillSpareSlot(CondTable, r, m_state.CandidateConductor);
        break;
    case AreaPlacement::EqualArea:
        if (suite::prompt::message(this, equalAreaQuestion(x), Icon::Critical, Buttons::YesNo) == Answer::No)
            return;
        break;
    case AreaPlacement::Between:
        break;
    }
    if (x == CondTable.CuArea[19]) {
        k = 19;
        r = 0;
        Command8->setEnabled(false);
        fillSpareSlot(CondTable, r, m_state.CandidateConductor);
    }
    m_state.NeighbourIndex = qint16(k);
    m_state.InterpolationRatio = r;
    for (int box = 1; box <= 8; ++box) {
        QLineEdit *b = Text2[std::size_t(box)];
        b->setEnabled(true);
        suite::controls::setTextColour(b, QColor(0, 0, 255));
        b->clear();
    }
    Text2[1]->setText(QStringLiteral("NewCond ") + nameSuffix(m_state.EnterCount));
    for (int box = 2; box <= 8; ++box)
        Text2[std::size_t(box)]->setText(suggestionText(CondTable, boxField(box), k, r));
    Command1->setEnabled(true);
    Command9->setEnabled(true);
    Command8->setEnabled(false);
    Text2[0]->setEnabled(false);
}

void AddCond::Command1_Click() { suite::prompt::guarded(this, [this] { accept(); }); }

void AddCond::accept()
{
    if (m_state.FileConductorPending) {
        Text2[0]->setText(kKavro);
        for (int box = 2; box <= 8; ++box)
            Text2[std::size_t(box)]->setText(kKavro);
    }
    if (Text2[1]->text().isEmpty()) {
        recorded(noNameMessage(), Icon::Critical);
        return;
    }
    // The name goes into the result files as a text item.
    if (!suite::canWriteAsItem(Text2[1]->text())) {
        recorded(QString::fromLatin1(suite::UnwritableNameMessage), Icon::Critical);
        return;
    }
    if (!m_state.FileConductorPending)
        m_state.CandidateConductor.CondName = Text2[1]->text();
    const int k = m_state.NeighbourIndex;
    for (int box = 2; box <= 8; ++box) {
        const CondField f = boxField(box);
        double &value = fieldRef(m_state.CandidateConductor, f);
        suite::takeNumeric(Text2[std::size_t(box)]->text(), value);
        const QString message = rangeMessage(CondTable, f, k, value);
        if (!message.isEmpty()) {
            recorded(message, Icon::Critical);
            return;
        }
    }
    bool matched = false;
    writeCandidate(CondTable, m_state.CandidateConductor, m_state.TargetSlot, &matched);
    if (matched)
        m_state.FileConductorPending = false;
    sort_arrange();
    Command1->setEnabled(false);
    Command9->setEnabled(false);
    OkReturn->setEnabled(true);
    setOkReturnLit(true);
    const QString label = ownDataLabel(ResultCode);
    if (!label.isEmpty())
        emit programEvents().dataSetLabelChanged(label);
    windows().update(windowname::GenData);
}

void AddCond::sort_arrange() { sortArrange(CondTable, m_state.TargetSlot); }

void AddCond::Command4_Click()
{
    showConductor(19);
    Command1->setEnabled(false);
}

void AddCond::Command6_Click()
{
    showConductor(0);
    Command1->setEnabled(false);
}

void AddCond::Command7_Click()
{
    for (QLineEdit *box : Text2)
        box->clear();
    Command1->setEnabled(false);
}

void AddCond::Command9_Click()
{
    for (QWidget *w : {static_cast<QWidget *>(Command2), static_cast<QWidget *>(Command3),
                       static_cast<QWidget *>(Command4), static_cast<QWidget *>(Command6),
                       static_cast<QWidget *>(Command7)})
        w->setEnabled(true);
    setNineBoxesEnabled(true);
    Text4->clear();
    Command1->setEnabled(false);
    Command5->setEnabled(false);
    Command8->setEnabled(false);
}

void AddCond::OkReturn_Click()
{
    // The page of the user's table: the data set chosen, 22 or 25. Built by
    // the request, so showing the loaded sheet needs no page.
    windows().formLoad(windowname::ResultRDC, ResultCode);
    windows().show(windowname::ResultRDC);
    Command9->setEnabled(true);
    OkReturn->setEnabled(false);
    setOkReturnLit(false);
    Text3->clear();
    hide();
    windows().hide(windowname::GenData);
}

void AddCond::Backz_Click()
{
    Text3->clear();
    hide();
    windows().show(windowname::GenData);
}

void AddCond::closeEvent(QCloseEvent *event)
{
    // The close box goes back to the setup window, not to the hub, and
    // unloads the editor; its state stays for the next opening.
    Backz_Click();
    event->accept();
    if (registry().loaded(registryName()) == this)
        registry().unload(registryName());
}

bool AddCond::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove && watched == suite::clientArea(this))
        Image2->show();
    else if (event->type() == QEvent::Enter && watched == Image2)
        Image2->hide();
    return suite::WorkWindow::eventFilter(watched, event);
}

// --- User data files -----------------------------------------------------

void AddCond::Command3_Click()
{
    const Answer a = recorded(includeChoiceQuestion(), Icon::Question, Buttons::YesNoCancel);
    if (a == Answer::Yes)
        IncludeOneConductorFile();
    else if (a == Answer::No)
        includeTwentyConductorFile();
}

bool AddCond::takeIncludeFile()
{
    const auto path = chooseDataFile(true);
    if (!path) {
        Command2->setEnabled(true);
        return false;
    }
    m_state.DataFilePath = *path;
    const bool aaac = requiresAaac();
    if (!dataFileNameFits(m_state.DataFilePath, aaac)) {
        suite::prompt::message(this, dataFileNameMessage(m_state.DataFilePath, aaac), Icon::Warning);
        return false;
    }
    return true;
}

void AddCond::IncludeOneConductorFile()
{
    Command2_Click();
    Command5->setEnabled(false);
    if (!takeIncludeFile())
        return;
    OneConductorRecord rec;
    try {
        rec = readOneConductorRecord(suite::readWholeFile(m_state.DataFilePath));
    } catch (const std::exception &) {
        suite::prompt::message(this, openErrorMessage());
        return;
    }
    m_state.CandidateConductor = rec.values;
    setViewerText(recordViewerText(rec.code, rec.values));
    if (m_state.CandidateConductor.CuArea < 13) {
        recorded(smallAreaMessage(m_state.DataFilePath), Icon::Critical);
        return;
    }
    m_state.FileConductorPending = true;
    const bool codeValid = rec.code >= 1 && rec.code <= ActiveConductors;
    // A code outside 1..20 names no slot; it is refused below, and the slot
    // of the next insert stays as it was.
    if (codeValid)
        m_state.TargetSlot = qint16(rec.code - 1);
    Text2[0]->setText(kKavro);
    for (int box = 2; box <= 8; ++box)
        Text2[std::size_t(box)]->setText(kKavro);
    if (m_state.CandidateConductor.CondName.isEmpty()) {
        recorded(noNameMessage(), Icon::Critical);
        return;
    }
    int match = -1;
    for (int i = 0; i < ActiveConductors; ++i)
        if (CondTable.CuArea[std::size_t(i)] == m_state.CandidateConductor.CuArea)
            match = i;
    if (match >= 0) {
        CondTable.setRow(match, m_state.CandidateConductor);
        m_state.FileConductorPending = false;
    }
    if (!codeValid) {
        suite::prompt::message(this, openErrorMessage());
        return;
    }
    if (match < 0)
        CondTable.setRow(m_state.TargetSlot, m_state.CandidateConductor);
    sort_arrange();
    Command1->setEnabled(false);
    OkReturn->setEnabled(true);
    setOkReturnLit(true);
}

void AddCond::includeTwentyConductorFile()
{
    Command2->setEnabled(false);
    if (!takeIncludeFile())
        return;
    QString viewer;
    try {
        readTwentyConductorRecords(suite::readWholeFile(m_state.DataFilePath), m_state.FileTable, &viewer);
    } catch (const suite::RuntimeError &e) {
        setViewerText(viewer);
        if (e.number() == suite::err::InputPastEnd)
            recorded(insufficientDataMessage(), Icon::Critical);
        else
            suite::prompt::message(this, loadErrorMessage(e.number()));
        return;
    }
    setViewerText(viewer);
    Filter_FileData();
    Command3->setEnabled(false);
}

void AddCond::Filter_FileData()
{
    const FileTableCheck check = checkFileTable(m_state.FileTable, m_state.DataFilePath);
    if (!check.refusal.isEmpty()) {
        if (check.recorded)
            recorded(check.refusal, Icon::Critical);
        else
            suite::prompt::message(this, check.refusal, Icon::Critical);
        return;
    }
    for (int n : check.equalNamePairs)
        if (recorded(equalNamesQuestion(n, m_state.DataFilePath), Icon::Information, Buttons::YesNo) == Answer::Yes)
            return;
    if (recorded(ownDataQuestion(), Icon::Warning, Buttons::YesNo) == Answer::No) {
        m_state.FileConductorPending = false;
        return;
    }
    copyFileTable(m_state.FileTable, CondTable);
    Command1->setEnabled(false);
    Command9->setEnabled(false);
    OkReturn->setEnabled(true);
    const QString label = ownDataLabel(ResultCode);
    if (!label.isEmpty())
        emit programEvents().dataSetLabelChanged(label);
    windows().update(windowname::GenData);
}

// --- The data-file editor ------------------------------------------------

void AddCond::OpenDataFile_Click()
{
    const auto path = chooseDataFile(true);
    if (!path)
        return;
    m_state.DataFilePath = *path;
    m_state.EditedFilePath = *path;
    try {
        setViewerText(readDataFileText(*path));
    } catch (const suite::RuntimeError &e) {
        suite::prompt::message(this, loadErrorMessage(e.number()));
        return;
    }
    SaveEdited->setEnabled(true);
    Label4->setText(*path);
}

void AddCond::SaveEdited_Click()
{
    // A refused (read-only) file is offered a new name; any other failure is
    // reported as it is.
    bool refused = false;
    suite::prompt::guarded(this, [&] {
        try {
            writeDataFileText(m_state.EditedFilePath, viewerText());
            SaveEdited->setEnabled(false);
        } catch (const suite::RuntimeError &e) {
            if (e.number() != suite::err::PathFileAccess)
                throw;
            refused = true;
        }
    });
    if (refused && suite::prompt::message(this, readOnlyQuestion(), Icon::Warning, Buttons::YesNo) != Answer::No)
        SaveDataFileAs();
}

void AddCond::SaveDataFileAs()
{
    suite::prompt::guarded(this, [this] {
        const auto path = chooseDataFile(false);
        if (!path)
            suite::raise(suite::err::DialogCancelled);
        writeDataFileText(*path, viewerText());
        SaveEdited->setEnabled(false);
    });
}

void AddCond::Locks_Click()
{
    if (Locks->text() == QLatin1String("Lock")) {
        Text3->setReadOnly(true);
        Locks->setText(QStringLiteral("Unlock"));
    } else {
        Text3->setReadOnly(false);
        Locks->setText(QStringLiteral("Lock"));
    }
}

void AddCond::ClearText_Click()
{
    Text3->clear();
    Label4->setText(noFileLabel());
    SaveEdited->setEnabled(false);
}

EditorState &addCondState()
{
    static EditorState state;
    return state;
}

suite::WindowSlot<AddCond> &addCondSlot()
{
    static suite::WindowSlot<AddCond> slot([] { return new AddCond(addCondState()); });
    return slot;
}

suite::WindowRegistry::Entry addCondEntry()
{
    suite::WindowRegistry::Entry e = suite::WindowRegistry::slotEntry(addCondSlot());
    e.formLoad = [] { addCondSlot().load()->Form_Load(); };
    // The setup window's colour (a QColor), taken while it is loaded hidden.
    e.update = [](const QVariant &colour) { addCondSlot().load()->setBackColour(colour.value<QColor>()); };
    // Shown for a kind of conductor ("ACSR", "AAAC") the user's own data
    // are entered for: the caption names it and Reset is offered.
    e.showWith = [](const QVariant &kind) {
        AddCond *editor = addCondSlot().load();
        editor->Label5->setText(QStringLiteral("ADD ") + kind.toString() + QStringLiteral(" DATA"));
        editor->Command9->setEnabled(true);
        suite::showInFront(editor);
    };
    return e;
}

}  // namespace caldrimont

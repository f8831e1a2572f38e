// MainCable: its controls as designed, and its pictures.

#include "wendrift/mainwindow/maincablewindow.h"

#include "shared/ui/controls.h"
#include "shared/ui/window.h"
#include "wendrift/mainwindow/mainpictures.h"
#include "wendrift/registry/program.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QStatusBar>
#include <QTimer>

namespace wendrift {

namespace {
// Null until a MainCable is constructed and again after it is destroyed, so callers of
// mainWindow() have to allow for null.
QPointer<MainCable> g_main;

// The client's size in twips, the unit of the twipsRect() positions below; suite::px() turns it
// into pixels. The right column ends at 5880 + 5460 = 11340 and the icon at 6480 + 480 = 6960, so
// both still fit.
constexpr int ClientWidth = 11595;
constexpr int ClientHeight = 6990;
}  // namespace

const QColor MainCable::OptionHover(0xC0, 0xFF, 0xC0);  // &HC0FFC0
const QColor MainCable::CreditGreen(0x00, 0x80, 0x00);  // &H8000
const QColor MainCable::CreditLight(0x80, 0xFF, 0x80);  // &H80FF80

MainCable *mainWindow()
{
    return g_main;
}

MainCable::MainCable(QWidget *parent) : suite::HubWindow(parent)
{
    // Set before build(), so that mainWindow() already answers while the controls are being made,
    // though some of its members are still null then.
    g_main = this;
    build();
}

MainCable::~MainCable()
{
    // Cleared before the base destructors run, so that code they reach does not get a
    // half-destroyed window. The test leaves the pointer alone if a later MainCable has taken it
    // over.
    if (g_main == this)
        g_main = nullptr;
}

void MainCable::build()
{
    setObjectName(QStringLiteral("MainCable"));
    setWindowTitle(QStringLiteral("Cables Main Option Window"));
    // The order of these calls matters. buildMenus() makes the Disclaimer action that
    // buildRightSide() hands on by value, and buildClient() comes before the builders that place
    // their controls on centralWidget(). The frames must exist before the loop below uses them.
    buildMenus();
    buildClient(QStringLiteral("MainCableClient"), ClientWidth, ClientHeight);

    buildOptions();
    buildRightSide();
    buildFooter();
    buildTimers();
    // The pointer over a frame puts every option and note out.
    for (QWidget *frame : {Frame1, Frame2, Frame3})
        addRestArea(frame);

    QStatusBar *bar = statusBar();
    bar->setSizeGripEnabled(false);
    const char *panels[] = {"Option Selection", "Brindacore"};
    QList<QLabel *> labels;
    for (const char *text : panels) {
        auto *l = new QLabel(QString::fromLatin1(text));
        l->setFont(suite::controls::captionFont());
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        labels << l;
    }
    // Has to come before the lines below, which take the labels back out of statusPanels.
    setStatusPanels(labels);
    // The stretch of 1 gives this panel the width the other leaves over. The permanent widget
    // stays at the right end, where temporary messages of the status bar do not cover it.
    bar->addWidget(statusPanels.at(0), 1);
    bar->addPermanentWidget(statusPanels.at(1));
    statusPanels.at(1)->setMinimumWidth(suite::px(2400));
    statusPanels.at(1)->setAlignment(Qt::AlignCenter);
    // Menu bar and status bar take their height from the window, so both are added to the
    // client's. Their size hints are read last, once their contents and fonts are set.
    setFixedSize(suite::px(ClientWidth),
                 suite::px(ClientHeight) + menuBar()->sizeHint().height() + bar->sizeHint().height());
}

void MainCable::buildMenus()
{
    QMenuBar *bar = menuBar();
    bar->setFont(suite::controls::captionFont());
    // One row for each command, with the address of the member that receives its action, so a new
    // command needs a row here and a member in the class.
    struct Command {
        QAction **member;
        const char *name, *caption;
        std::function<void()> run;
    };
    const Command commands[] = {
        {&Exitz, "Exitz", "E&xit", [] { EndProgram(); }},
        {&About, "About", "&About", [] { windows().show(windowname::prginfo); }},
        {&Help, "Help", "&Help", [this] { Help_Click(); }},
        {&Disclaimer, "Disclaimer", "&Show Disclaimer", [this] { Disclaimer_Click(); }},
    };
    for (const Command &c : commands) {
        // The actions sit on the bar itself, without a drop-down menu, so one click runs them.
        QAction *a = bar->addAction(QString::fromLatin1(c.caption));
        a->setObjectName(QString::fromLatin1(c.name));
        // The connection keeps its own copy of the function, so it outlives the local table. With
        // the window as context it ends when the window is destroyed.
        connect(a, &QAction::triggered, this, c.run);
        *c.member = a;
    }
}

void MainCable::buildOptions()
{
    QWidget *client = centralWidget();
    Label5 = suite::controls::label(client, QStringLiteral("CABLES"), suite::twipsRect(240, 60, 5400, 660),
                                    {Qt::AlignCenter});
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setFont(suite::designFont(QStringLiteral("Comic Sans MS"), 24, true));
    Label5->setToolTip(QStringLiteral("Stop..Start"));
    // Blue belongs to the cycle of Timer3_Timer(), which ignores other colours; from here the
    // first tick turns the heading red.
    suite::controls::setTextColour(Label5, Qt::blue);
    watch(Label5);
    addClick({Label5}, [this] { Label5_Click(); });

    Frame1 = new QGroupBox(QStringLiteral("Select from the Options:"), client);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFont(suite::controls::captionFont());
    Frame1->setGeometry(suite::twipsRect(240, 780, 5400, 4860));
    watch(Frame1);

    // Each option hides the hub before its window opens; the last ends the
    // program.
    struct Design {
        // The address of the class member that receives the button, so that optionChosen() can
        // later compare against Option3 and Option6.
        QRadioButton **member;
        const char *name;
        QString window;
        const char *caption;
    };
    // The rows run from top to bottom as shown, which is not the order of the option numbers.
    // Option3 and Option6 name the same window on purpose; optionChosen() sets the flag that
    // separates them.
    const Design designs[] = {
        {&Option1, "Option1", windowname::PropertiesCable,
         "Cable properties and constants at different Temperatures and Frequencies for Copper and Aluminium"},
        {&Option2, "Option2", windowname::InputSection, "Wendrift for feeding a 3-phase Load"},
        {&Option3, "Option3", windowname::VdropRegul,
         "Single 3-Core Cable's Voltage Regulation, Drop, Line Losses, Efficiency etc. feeding a 3-phase load"},
        {&Option6, "Option6", windowname::VdropRegul,
         "Multiple 3-Core Cable's Voltage Regulation, Drop, Line Losses, Efficiency etc. feeding a 3-phase load"},
        {&Option7, "Option7", windowname::CableCost,
         "Cable Costing for 1.1kV, 3.3kV, 6.6kV, 11kV and 33kV grade PVC, XLPE and PILC Cables"},
        {&Option5, "Option5", "", "Exit from this program"},
    };
    const int width = suite::px(5100);
    // With steps of 690 the six options start at 360, 1050 and so on to 3810, and Option4 follows
    // at 4500 and ends at 4800, just inside the frame's 4860. A seventh row would push Option4 out
    // of the frame unless the sizes change.
    int top = 360;
    for (const Design &d : designs) {
        const QString caption = QString::fromUtf8(d.caption);
        // Created without a caption, because the wrapping below is measured in the button's own
        // font, which exists only once the button does.
        QRadioButton *o = suite::controls::option(Frame1, {}, suite::twipsRect(150, top, 5100, 660),
                                                  QString::fromLatin1(d.name));
        // The text is wrapped to 4700 of the 5100 twips, which leaves room for the round mark
        // beside it.
        o->setText(suite::controls::wrappedCaption(caption, o->font(), width - suite::px(400)));
        // The unwrapped caption, so that a screen reader gets the sentence without the line breaks
        // put in for the layout.
        o->setAccessibleName(caption);
        *d.member = o;
        addOption({o, QString::fromLatin1(d.name), caption, d.window, -1, suite::OptionPrepare::None,
                   suite::OptionHub::HiddenFirst, false});
        top += 690;
    }
    // Selected in place of the clicked option, so that none stays selected.
    Option4 = suite::controls::option(Frame1, {}, suite::twipsRect(150, top, 300, 300),
                                      QStringLiteral("Option4"));
    Option4->setAccessibleName(QStringLiteral("No option selected"));
    // Radio buttons with the same parent exclude one another, so checking Option4 clears the
    // others as long as it stays a child of Frame1. optionChosen() relies on this after each
    // choice.
    Option4->setChecked(true);
    setOptionRegistry(windows(), Option4);
    setOptionColours(OptionHover, Qt::blue, false);

    Frame3 = new QGroupBox(client);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    Frame3->setGeometry(suite::twipsRect(240, 5700, 5400, 780));
    watch(Frame3);
    Label6 = suite::controls::label(Frame3, QStringLiteral("SUITABLE FOR NETWORK ANALYSIS AND ENERGY AUDITS"),
                                    suite::twipsRect(60, 180, 5280, 480), {Qt::AlignCenter});
    Label6->setObjectName(QStringLiteral("Label6"));
    Label6->setFont(suite::controls::captionFont());
    watch(Label6);
    addLit({{Label6}, suite::LitPart::Text, Qt::blue, Qt::black, nullptr, true});
}

void MainCable::buildRightSide()
{
    QWidget *client = centralWidget();
    // Picture and disclaimer text share this rectangle, so they are meant to be seen in turn, not
    // together.
    const QRect picture = suite::twipsRect(5880, 420, 5460, 4080);
    Image1 = new QLabel(client);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(picture);
    Image1->setPixmap(mainpictures::startPicture("cable"));
    Image1->setAccessibleName(QStringLiteral("A three-core power cable"));

    Text1 = new QPlainTextEdit(client);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(picture);
    Text1->setReadOnly(true);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setFont(suite::designFont(QStringLiteral("Comic Sans MS"), 9.75));
    // Hidden at the start: it is created after Image1 on the same spot and would otherwise cover
    // the picture.
    Text1->hide();

    Label7 = suite::controls::label(client, disclaimerTitle(),
                                    suite::twipsRect(5880, 120, 5460, 300), {Qt::AlignCenter});
    Label7->setObjectName(QStringLiteral("Label7"));
    Label7->setFont(suite::controls::captionFont());
    suite::controls::setTextColour(Label7, Qt::red);
    Label7->hide();
    setDisclaimer(Text1, Label7, Disclaimer, disclaimerText(), false);

    Frame2 = new QGroupBox(QStringLiteral("Important"), client);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setFont(suite::controls::captionFont());
    Frame2->setGeometry(suite::twipsRect(5880, 4620, 5460, 1860));
    watch(Frame2);
    Label1 = suite::controls::label(
        Frame2,
        QStringLiteral("Every result holds for three-core PVC, XLPE or PILC power cables of the standard sizes "
                       "listed by the program. Check the laying conditions, the fault level of the supply and the "
                       "protection before a cable is ordered."),
        suite::twipsRect(120, 300, 5220, 1440), {Qt::AlignLeft | Qt::AlignTop, true});
    Label1->setObjectName(QStringLiteral("Label1"));
    watch(Label1);
    addLit({{Label1}, suite::LitPart::Text, Qt::blue, Qt::black});
}

void MainCable::buildFooter()
{
    QWidget *client = centralWidget();
    // Under the note, the credit line, the session number and the icon.
    Label3 = suite::controls::label(client, QStringLiteral("A Brindacore Product"),
                                    suite::twipsRect(5880, 6540, 3000, 300), {Qt::AlignLeft | Qt::AlignVCenter});
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setFont(suite::controls::captionFont());
    Label3->setToolTip(QStringLiteral("Click for more"));
    // Has to be CreditGreen or CreditLight, since Timer2_Timer() swaps just these two and would
    // leave another colour unchanged.
    suite::controls::setTextColour(Label3, CreditGreen);
    watch(Label3);
    addClick({Label3}, [] { windows().show(windowname::prginfo); });

    // The 0 stands until ReadPopul() writes the session number during startUp().
    Label4 = suite::controls::label(client, QStringLiteral("0"), suite::twipsRect(9300, 6540, 1200, 300),
                                    {Qt::AlignCenter});
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setFont(suite::controls::captionFont());
    Label4->setToolTip(QStringLiteral("Click for details"));
    watch(Label4);
    addClick({Label4}, [this] { ShowSessionLog(); });

    const QRect spot = suite::twipsRect(10800, 6480, 480, 480);
    // The frames lie on one spot, and AnimateIcon() keeps one of them on show. It reads Image4 by
    // the indices 0 to 10, so IconFrames must not be less than 11.
    for (int i = 0; i < mainpictures::IconFrames; ++i) {
        auto *l = new QLabel(client);
        l->setObjectName(QStringLiteral("Image4_%1").arg(i));
        l->setGeometry(spot);
        l->setPixmap(mainpictures::startPicture(mainpictures::iconFrameNames[i]));
        l->setToolTip(QStringLiteral("Click to Stop"));
        l->setAccessibleName(QStringLiteral("Animated icon"));
        watch(l);
        Image4 << l;
    }
    // The handler is set for the whole list, because any frame may be the one showing when the
    // user clicks.
    addClick({Image4.begin(), Image4.end()}, [this] { Image4_Click(); });
}

// Makes the timers without starting them; startUp() does that once the window is shown.
// Image4_Click() and Label5_Click() restart theirs with 500 and 2000 written out again, so an
// interval changed here has to be changed there too.
void MainCable::buildTimers()
{
    struct Design {
        QTimer **member;
        const char *name;
        int interval;
        void (MainCable::*tick)();
    };
    const Design designs[] = {
        {&Timer1, "Timer1", 500, &MainCable::AnimateIcon},
        {&Timer2, "Timer2", 2250, &MainCable::Timer2_Timer},
        {&Timer3, "Timer3", 2000, &MainCable::Timer3_Timer},
    };
    for (const Design &d : designs) {
        // The window is the parent and deletes the timers with itself, so no tick reaches a
        // destroyed window.
        auto *t = new QTimer(this);
        t->setObjectName(QString::fromLatin1(d.name));
        t->setInterval(d.interval);
        connect(t, &QTimer::timeout, this, d.tick);
        *d.member = t;
    }
}

}  // namespace wendrift

// MainT: its controls as designed.

#include "pelltrax/mainwindow/mainwindow.h"

#include "pelltrax/pictures/mainpictures.h"
#include "pelltrax/parts/statusbar.h"
#include "pelltrax/registry/program.h"
#include "shared/core/dates.h"
#include "shared/ui/controls.h"
#include "shared/ui/window.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

namespace pelltrax {

namespace {
// Creates the controls of the hub window and keeps the pointer through which mainWindow() finds
// it. The constructor runs build(), which calls one builder for each region; positions are mostly
// given in twips and converted to pixels on the way. The builders store the controls in the
// members of MainT and register them with HubWindow through calls such as addOption, addLit and
// addCover. Their order matters, because a registration takes the pointer as it stands and some
// builders use controls of an earlier one.
QPointer<MainT> g_main;

// The client area below the menu bar, in twips.
constexpr int ClientWidth = 11790;
constexpr int ClientHeight = 7215;
}  // namespace

// Gives nullptr before the window exists and again once its destructor has run, so callers have to
// allow for both.
MainT *mainWindow()
{
    return g_main;
}

MainT::MainT(QWidget *parent) : suite::HubWindow(parent)
{
    // Set before build(), so that mainWindow() already answers while the controls are being
    // created. Code reached from a builder may still find some control members null.
    g_main = this;
    build();
}

MainT::~MainT()
{
    // Only the window that is registered clears the pointer; a newer MainT would keep its own
    // entry. The QPointer would clear itself only in the base destructors, when the MainT part is
    // already gone.
    if (g_main == this)
        g_main = nullptr;
}

void MainT::build()
{
    setObjectName(QStringLiteral("MainT"));
    setWindowTitle(QStringLiteral(" Pelltrax / Load Analysis"));
    // The usage-log viewer measures its columns in this font.
    setFont(suite::designFont(QStringLiteral("Comic Sans MS"), 14.25, true));

    // The menus come first: the disclaimer and the sibling list take their actions, and the window
    // height below needs a filled menu bar to measure.
    buildMenus();
    buildClient(QStringLiteral("MainTClient"), ClientWidth, ClientHeight);
    // ClientHeight covers only the area under the menu bar, so the bar's own height is added.
    // Without it the status strip at the bottom would be cut off.
    setFixedSize(suite::px(ClientWidth), suite::px(ClientHeight) + menuBar()->sizeHint().height());

    buildToolbar();
    buildOptions();
    buildPictures();
    buildPanels();
    buildButtons();
    buildStatusBar();
    // Comes after the builders because each entry copies the control pointers, which would still
    // be null earlier. The toolbar positions count from 0: at(4) is the fifth button, Wendrift.
    // CableProgramFile has three controls, as it can also be started from the push button
    // Wendriftz.
    setSiblings({{QString::fromLatin1(CableProgramFile), QStringLiteral("Searching for Wendrift Software..."),
                  {Wendrift, Wendriftz, toolbarButtons.at(4)}},
                 {QString::fromLatin1(ConductorProgramFile), QStringLiteral("Searching for Kavro Caldrimont..."),
                  {Caldrimont, toolbarButtons.at(6)}},
                 {QString::fromLatin1(TrelliskProgramFile), QStringLiteral("Searching for Trellisk write-up..."),
                  {Trellisk, toolbarButtons.at(5)}}},
                LaunchFailure::EndAnyway);
}

void MainT::buildMenus()
{
    QMenuBar *bar = menuBar();
    bar->setFont(suite::controls::captionFont());
    FileExit = bar->addAction(QStringLiteral("E&xit"));
    FileExit->setObjectName(QStringLiteral("FileExit"));
    connect(FileExit, &QAction::triggered, this, [] { EndProgram(); });

    Brindacore = bar->addMenu(QStringLiteral("&From Brindacore"));
    Brindacore->setObjectName(QStringLiteral("Brindacore"));
    // The member field is the address of a MainT pointer, so one loop can create the action and
    // store it in the right member.
    struct Launcher {
        QAction **member;
        const char *name, *caption;
        QKeyCombination key;
        const char *program;
    };
    const Launcher launchers[] = {
        {&Wendrift, "Wendrift", "&Wendrift", Qt::CTRL | Qt::Key_S, CableProgramFile},
        {&Trellisk, "Trellisk", "&Trellisk", Qt::CTRL | Qt::Key_T, TrelliskProgramFile},
        {&Caldrimont, "Caldrimont", "Kavro &Caldrimont", Qt::CTRL | Qt::Key_M, ConductorProgramFile},
    };
    for (const Launcher &l : launchers) {
        QAction *a = Brindacore->addAction(QString::fromLatin1(l.caption));
        a->setObjectName(QString::fromLatin1(l.name));
        a->setShortcut(QKeySequence(l.key));
        // The program name is captured as a pointer by value. The table is gone when the action is
        // triggered, but the string literal it points to lives as long as the program.
        connect(a, &QAction::triggered, this, [this, program = l.program] { runSibling(QString::fromLatin1(program)); });
        *l.member = a;
    }

    Disclaimer = bar->addAction(QStringLiteral("Sho&w Disclaimer"));
    Disclaimer->setObjectName(QStringLiteral("Disclaimer"));
    connect(Disclaimer, &QAction::triggered, this, &MainT::toggleDisclaimer);
    about = bar->addAction(QStringLiteral("A&bout"));
    about->setObjectName(QStringLiteral("about"));
    // Goes through toolbar button 4, so that the menu entry and the button open the same program
    // information.
    connect(about, &QAction::triggered, this, [this] { toolbarClicked(4); });
}

void MainT::buildToolbar()
{
    QWidget *client = centralWidget();
    Toolbar1 = new QWidget(client);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    suite::setTwipsGeometry(Toolbar1, 0, 0, ClientWidth, 450);
    // The order fixes the button numbers: text i belongs to button i + 1, to its picture and to
    // entry i of the table in toolbarClicked. Moving a text means moving the others with it, and
    // the positions used in setSiblings.
    const char *texts[] = {"Exit Program", "Check Current Data", "Check your Screen Setup", "About Program",
                           "Wendrift", "Trellisk", "Kavro Caldrimont"};
    int x = 4;
    for (int i = 0; i < 7; ++i) {
        auto *b = new QToolButton(Toolbar1);
        const QString text = QString::fromLatin1(texts[i]);
        b->setObjectName(QStringLiteral("Toolbar1Button%1").arg(i + 1));
        b->setToolTip(text);
        b->setAccessibleName(text);
        // qPrintable points into a temporary that lasts until the end of this statement, so the
        // name is valid during the call but must not be kept.
        b->setIcon(QIcon(mainpictures::startPicture(qPrintable(QStringLiteral("toolbar%1").arg(i + 1)))));
        b->setIconSize(QSize(20, 20));
        b->setAutoRaise(true);
        // The exit stands apart, and so do the three launchers.
        if (i == 1 || i == 4)
            x += 10;
        // Buttons are 28 pixels apart with 10 more before the second and the fifth, which puts
        // their left edges at 4, 42, 70, 98, 136, 164 and 192.
        b->setGeometry(x, 1, 26, 26);
        x += 28;
        // i is captured by value, since the loop has long ended when a button is clicked;
        // toolbarClicked counts from 1.
        connect(b, &QToolButton::clicked, this, [this, i] { toolbarClicked(i + 1); });
        toolbarButtons.append(b);
    }
    auto *line = new QFrame(client);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    // The line lies across the lower edge of the toolbar and stays visible because it is created
    // after it: later siblings are stacked on top.
    line->setGeometry(0, suite::px(450) - 1, suite::px(ClientWidth), 2);
}

void MainT::buildOptions()
{
    // The caption is measured in the frame's own font only.
    Frame1 = new QGroupBox(centralWidget());
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFont(suite::controls::captionFont());
    Frame1->setTitle(QStringLiteral("Select your option...."));
    suite::setTwipsGeometry(Frame1, 195, 600, 4590, 6180);
    watch(Frame1);

    // Every window but the factors opens under the hourglass.
    using suite::OptionHub, suite::OptionPrepare;
    // The defaults cover the usual case, so a row names only what differs from it. The order of
    // the fields matters, as the rows are filled by position.
    struct Def {
        QRadioButton **member;
        const char *name, *caption;
        QString window;
        OptionPrepare prepare = OptionPrepare::None;
        OptionHub hub = OptionHub::HiddenAfter;
        bool hourglass = true;
    };
    // The rows stand in display order, which is not the order of the option numbers: Option6 is at
    // the top and Option10 at the bottom.
    const Def defs[] = {
        {&Option6, "Option6", "Standard Transformer Sizes as per Indian Standard Specifications", windowname::StdSizeImp,
         OptionPrepare::None, OptionHub::HiddenFirst},
        {&Option4, "Option4", "Important Factors and Definitions Commonly used in Transformer Analysis", windowname::Factors,
         OptionPrepare::None, OptionHub::HiddenAfter, false},
        {&Option1, "Option1", "Transformer Capacity Selection based on loading conditions", windowname::PowerBalance},
        {&Option7, "Option7", "Symmetrical Short Circuit Current for Three Phase Two Winding Transformers",
         windowname::SymmetricalCur},
        {&Option8, "Option8", "Percentage Voltage Impedance and Losses calculations of Transformers", windowname::PercentZ},
        {&Option3, "Option3", "Temperature Rise Calculations for 3-Phase Power Transformers", windowname::WindingTemper},
        {&Option2, "Option2", "Transformer Connections and their Vector Representation", windowname::Connections},
        {&Option9, "Option9", "Star Delta Conversion of Three Phase Transformers", windowname::StarDelta},
        // The readme viewer starts at its start page on every opening.
        {&Option10, "Option10", "Read important features of this Software for extracting maximum utility",
         windowname::Readme, OptionPrepare::FormLoad},
    };
    const QFont font = suite::controls::captionFont();
    // In twips within the frame. The ninth row starts at 330 + 8 * 640 = 5450 and is 600 high, so
    // it ends at 6050, inside the frame's 6180. A tenth row would not fit.
    const int top = 330, step = 640;
    int row = 0;
    for (const Def &d : defs) {
        const QString caption = QString::fromLatin1(d.caption);
        const QRect place = suite::twipsRect(720, top + row * step, 3255, step - 40);
        auto *b = suite::controls::option(
            Frame1, suite::controls::wrappedCaption(caption, font, place.width() - 24), place,
            QString::fromLatin1(d.name));
        b->setFont(font);
        // The visible caption is wrapped to the width of the button; assistive tools get the
        // unbroken text.
        b->setAccessibleName(caption);
        // Stays disabled until KavroIn_Click enables the options.
        b->setEnabled(false);
        *d.member = b;
        addOption({b, QString::fromLatin1(d.name), caption, d.window, -1, d.prepare, d.hub, d.hourglass});
        ++row;
    }
    // The captionless option keeps the selection, so that each of the nine
    // can be clicked again.
    Option5 = suite::controls::option(Frame1, QString(), suite::twipsRect(255, 3090, 255, 255),
                                      QStringLiteral("Option5"));
    Option5->setAccessibleName(QStringLiteral("No option chosen"));
    // Radio buttons with the same parent exclude one another, so checking this one leaves none of
    // the nine selected.
    Option5->setChecked(true);
    setOptionRegistry(windows(), Option5);
    setOptionFrame(Frame1);
    setOptionColours(suite::hubcolours::LightGreen, {}, true);
    // Needs the options registered above, because it walks through options(). It also turns the
    // frame caption red, which the next call sets back to the normal text colour for the start.
    ResetOptionColours();
    setFrameCaptionColour(QApplication::palette().color(QPalette::ButtonText));
}

void MainT::buildPictures()
{
    QWidget *client = centralWidget();
    const QRect area = suite::twipsRect(5280, 900, 6210, 2700);
    // Start-up shows the title; the two pictures that follow it are painted
    // when first shown.
    auto picture = [&](std::function<QPixmap()> paint, const char *name) {
        // The painter is moved into the label, which keeps it until the picture is needed.
        auto *l = new suite::controls::PaintedOnShow(client, std::move(paint));
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(area);
        l->setCursor(Qt::PointingHandCursor);
        watch(l);
        return l;
    };
    // The size is captured by value because the painter may run long after this method has
    // returned and its area is gone.
    Picture4 = picture([size = area.size()] { return mainpictures::windingsPicture(size); }, "Picture4");
    Picture3 = picture([size = area.size()] { return mainpictures::phasorPicture(size); }, "Picture3");
    Picture1 = picture([] { return mainpictures::startPicture("title"); }, "Picture1");
    // The three pictures share one rectangle, so only Picture1 may show at the start.
    Picture3->hide();
    Picture4->hide();
    setStartPictures(Picture1, Picture4, Picture3, true, Label8);

    // A child of Picture1, so it disappears with the picture and its position counts from the
    // picture's corner.
    Label1 = new QLabel(QStringLiteral("TRANSFORMERS"), Picture1);
    Label1->setFont(suite::designFont(QStringLiteral("Engravers MT"), 21.75, true));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setGeometry(0, area.height() - 58, area.width(), 40);
    // Hidden until hover() finds the pointer over Picture1; groundHover() hides it again.
    Label1->hide();
    watch(Label1);
    Label8 = new QLabel(QStringLiteral("Click"), Picture1);
    Label8->setFont(suite::controls::captionFont());
    suite::controls::setEnabledTextColour(Label8, QColor(0xFF, 0xFF, 0x80));
    Label8->setGeometry(area.width() - 46, area.height() - 22, 40, 18);
    Label8->setCursor(Qt::PointingHandCursor);
    watch(Label8);

    // The disclaimer lies over the pictures; its caption above them serves
    // as the progress line during start-up.
    Label20 = suite::controls::label(client, disclaimerTitle(),
                                     suite::twipsRect(5280, 540, 6210, 330));
    Label20->setFont(suite::designFont(QStringLiteral("Comic Sans MS"), 9.75, true));
    suite::controls::setEnabledTextColour(Label20, suite::vbColor(0x800080));
    // startUp() shows this line while it reports progress, then hides it and puts the disclaimer
    // title back as its text.
    Label20->hide();
    Text1 = suite::controls::textArea(client, suite::designFont(QStringLiteral("Arial"), 8.25));
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    suite::controls::setBackground(Text1, QApplication::palette().color(QPalette::ToolTipBase));
    suite::controls::setTextColour(Text1, suite::vbColor(0xFF0000));
    // Covers the same rectangle as the pictures and lies above them because it is created later.
    Text1->setGeometry(area);
    Text1->hide();
    setProgressLine(Label20);
    // The action Disclaimer comes from buildMenus, so the menus have to be built before the
    // pictures.
    setDisclaimer(Text1, Label20, Disclaimer, disclaimerText(), true);
}

void MainT::buildPanels()
{
    QWidget *client = centralWidget();
    // Two black panels, each with two stacks of three icons laid on top of
    // one another.
    const int panelTop = 3720, panelWidth = 3045, panelHeight = 1080;
    // Runs on through both panels from 0 to 11 and gives the object names Image8 to Image19, in
    // the order of m_icons.
    int icon = 0;
    for (int p = 0; p < 2; ++p) {
        auto *frame = new QLabel(client);
        frame->setObjectName(p == 0 ? QStringLiteral("Frame3") : QStringLiteral("Frame4"));
        // The second panel starts at 5280 + 3045 + 120 = 8445 and ends at 11490, the right edge of
        // the picture area above it.
        suite::setTwipsGeometry(frame, 5280 + p * (panelWidth + 120), panelTop, panelWidth, panelHeight);
        frame->setPixmap(mainpictures::startPicture(p == 0 ? "panel0" : "panel1"));
        (p == 0 ? Frame3 : Frame4) = frame;
        for (int s = 0; s < 2; ++s) {
            for (int k = 0; k < 3; ++k) {
                auto *l = new QLabel(frame);
                l->setObjectName(QStringLiteral("Image%1").arg(8 + icon));
                // The name holds the stack and the step. The last icon of the third stack has p =
                // 1, s = 0 and k = 2, which gives "stack22" for Image16.
                l->setPixmap(mainpictures::startPicture(qPrintable(QStringLiteral("stack%1%2").arg(p * 2 + s).arg(k))));
                // The stacks sit 16 pixels from the left and right edges of the panel: width - 56
                // leaves 16 beyond an icon 40 wide. The three icons of a stack share one place,
                // and none is hidden here; Timer2_Timer hides them one by one, so after two steps
                // a single icon is left in each stack.
                l->setGeometry(s == 0 ? 16 : frame->width() - 56, (frame->height() - 40) / 2, 40, 40);
                m_icons.append(l);
                ++icon;
            }
        }
    }
    Timer2 = new QTimer(this);
    // One step a second, so a stack repeats every three seconds.
    Timer2->setInterval(1000);
    connect(Timer2, &QTimer::timeout, this, &MainT::Timer2_Timer);
    Timer2->start();

    // Kept in a variable because the caption is also measured in it below; another font there
    // would put the count in the wrong place.
    const QFont labelFont = suite::designFont(QStringLiteral("Comic Sans MS"), 9.75, true);
    Label9 = suite::controls::label(client, QStringLiteral("Number of sessions of this Application: "),
                                    suite::twipsRect(5280, 4920, 3600, 330));
    // The text is only a start value; readSessionCount() writes the real number during start-up.
    Label3 = suite::controls::label(client, QStringLiteral("1"), suite::twipsRect(8880, 4920, 1200, 330));
    for (QLabel *l : {Label9, Label3}) {
        l->setFont(labelFont);
        suite::controls::setEnabledTextColour(l, suite::vbColor(0x80));
        l->setCursor(Qt::PointingHandCursor);
        watch(l);
    }
    addLit({{Label9, Label3}, suite::LitPart::EnabledText, suite::hubcolours::Red, suite::hubcolours::DarkRed});
    addClick({Label3, Label9}, [this] { ShowSessionLog(); });
    // The count follows its caption, trailing blank included.
    Label3->move(Label9->x() + QFontMetrics(labelFont).horizontalAdvance(Label9->text()), Label3->y());
}

void MainT::buildButtons()
{
    QWidget *client = centralWidget();
    const QFont font = suite::controls::captionFont();
    // As in buildMenus, the member field lets the loop store each button in its MainT pointer.
    struct Def {
        QPushButton **member;
        const char *name, *caption;
        int left;
    };
    const Def defs[] = {{&KavroIn, "KavroIn", "Evaluate", 5280},
                        {&Wendriftz, "Wendriftz", "Select Cable", 6960},
                        {&KavroOut, "KavroOut", "E&xit", 8640}};
    for (const Def &d : defs) {
        QPushButton *b = suite::controls::button(client, QString::fromLatin1(d.caption),
                                                 suite::twipsRect(d.left, 5430, 1560, 450), QString::fromLatin1(d.name));
        b->setFont(font);
        b->setAutoFillBackground(true);
        watch(b);
        *d.member = b;
    }
    connect(KavroIn, &QPushButton::clicked, this, &MainT::KavroIn_Click);
    connect(Wendriftz, &QPushButton::clicked, this, [this] { runSibling(QString::fromLatin1(CableProgramFile)); });
    connect(KavroOut, &QPushButton::clicked, this, [] { EndProgram(); });

    // Image1 lies over Image4 and Image3 over Image2: the pointer uncovers
    // the picture beneath, which opens the program information.
    auto picture = [&](const QPixmap &pm, const char *name, const QRect &place) {
        auto *l = new QLabel(client);
        l->setObjectName(QString::fromLatin1(name));
        l->setPixmap(pm);
        l->setGeometry(place);
        // The background is filled so that transparent parts of a picture do not let the one
        // beneath show through.
        l->setAutoFillBackground(true);
        watch(l);
        return l;
    };
    const QRect small = suite::twipsRect(10620, 4890, 660, 750);
    const QRect badge = suite::twipsRect(9930, 6030, 1605, 480);
    // The order of creation decides which picture is on top: the lower one of each pair has to be
    // created before its cover.
    Image4 = picture(mainpictures::startPicture("info"), "Image4", small);
    Image1 = picture(mainpictures::startPicture("coil"), "Image1", small);
    Image2 = picture(mainpictures::startPicture("aboutBadge"), "Image2", badge);
    Image3 = picture(mainpictures::startPicture("releaseBadge"), "Image3", badge);
    Image4->setCursor(Qt::PointingHandCursor);
    Image2->setCursor(Qt::PointingHandCursor);
    // Both pairs open the program information through toolbar button 4, like the About entry of
    // the menu.
    addCover(Image1, Image4, [this] { toolbarClicked(4); });
    addCover(Image3, Image2, [this] { toolbarClicked(4); });

    // Created before the addLit call for KavroIn, which takes this pointer; further down it would
    // be passed as null.
    Label19 = suite::controls::label(client,
                                     QStringLiteral("I have read and accept the Disclaimer terms  of this Software"),
                                     suite::twipsRect(5280, 6090, 4560, 300), {Qt::AlignCenter, false});
    Label19->setFont(suite::designFont(QStringLiteral("Comic Sans MS"), 9.75, true));
    suite::controls::setEnabledTextColour(Label19, suite::vbColor(0xC0));
    Label19->hide();
    watch(Label19);
    using namespace suite::hubcolours;
    addLit({{KavroIn}, suite::LitPart::Face, LightRed, {}, Label19});
    addLit({{KavroOut}, suite::LitPart::Face, LightRed, {}});
    addLit({{Wendriftz}, suite::LitPart::Face, LightGreen, {}});
}

void MainT::buildStatusBar()
{
    // The four panel widths add up to 5400 + 1800 + 2200 + 2390 = 11790, the whole of ClientWidth;
    // widening one means narrowing another. The date is turned into text once, here, so it does
    // not change if the program runs past midnight.
    buildStatusStrip(ClientWidth, ClientHeight,
                     {{5400, QStringLiteral("Pelltrax Version 2.00 for Transformers & Energy Audit")},
                      {1800, QStringLiteral("Released Mar-2004")},
                      {2200, QStringLiteral("Brindacore Software")},
                      {2390, suite::dates::shortDate(suite::clock::today())}},
                     QLatin1String(StatusBarName));
}

// Image8 is at position 0, so 19 gives position 11. A number outside 8 to 19 gives nullptr instead
// of failing, but Timer2_Timer uses the result unchecked, so the numbers in animationCycles() have
// to stay in that range.
QLabel *MainT::animationIcon(int number) const
{
    return m_icons.value(number - 8);
}

}  // namespace pelltrax

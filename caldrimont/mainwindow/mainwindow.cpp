// Main: its controls as designed.

#include "caldrimont/mainwindow/mainwindow.h"

#include "caldrimont/mainwindow/mainparts.h"
#include "caldrimont/mainwindow/mainpictures.h"
#include "caldrimont/registry/program.h"
#include "caldrimont/state/programevents.h"
#include "shared/core/dates.h"
#include "shared/dialogs/session.h"
#include "shared/ui/controls.h"
#include "shared/ui/prompt.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>


namespace caldrimont {

namespace {
QPointer<Main> g_main;
}  // namespace

Main *mainWindow()
{
    return g_main;
}

Main::Main(QWidget *parent) : suite::HubWindow(parent)
{
    g_main = this;
    build();
    // The hub comes back where the user left it, not where the window
    // manager would put it anew.
    suite::WindowPlace().follow(this);
    connect(&programEvents(), &ProgramEvents::dataSetLabelChanged, this, [this](const QString &caption) {
        Label17->setText(caption);
    });
    connect(&programEvents(), &ProgramEvents::conductorDataLoaded, this, &Main::markConductorDataLoaded);
}

Main::~Main()
{
    if (g_main == this)
        g_main = nullptr;
}

// --- Layout -------------------------------------------------------------

void Main::build()
{
    setWindowTitle(QStringLiteral(" Most Economical Conductor Selection"));
    setFont(suite::designFont(QStringLiteral("Comic Sans MS"), 14.25, true));

    buildMenus();
    // 11910 x 8295 twips outside: the client below the menu bar.
    const int clientWidth = 11790, clientHeight = 7620;
    QWidget *client = buildClient(QStringLiteral("MainClient"), clientWidth, clientHeight);
    setFixedSize(suite::px(clientWidth), suite::px(clientHeight) + menuBar()->sizeHint().height());

    buildToolbar();
    buildPictures();
    buildOptions();

    const QFont labelFont = suite::designFont(QStringLiteral("Comic Sans MS"), 9.75, true);
    Label16 = new QLabel(QStringLiteral("If not changed, this program will use :  "), client);
    Label16->setFont(labelFont);
    suite::setTwipsGeometry(Label16, 5280, 3810, 3240, 315);
    Label17 = new QLabel(QStringLiteral("Default ACSR cond. data"), client);
    Label17->setFont(labelFont);
    suite::setTwipsGeometry(Label17, 8520, 3810, 3120, 315);
    Label9 = new QLabel(QStringLiteral("Number of sessions of this Application: "), client);
    Label9->setFont(labelFont);
    suite::setTwipsGeometry(Label9, 5280, 4185, 3240, 315);
    Label3 = new QLabel(QStringLiteral("1"), client);
    Label3->setFont(labelFont);
    suite::setTwipsGeometry(Label3, 8520, 4185, 1200, 315);
    // Each value follows its caption, trailing blanks included.
    const QFontMetrics lfm(labelFont);
    Label17->move(Label16->x() + lfm.horizontalAdvance(Label16->text()), Label17->y());
    Label3->move(Label9->x() + lfm.horizontalAdvance(Label9->text()) + lfm.horizontalAdvance(QLatin1Char(' ')),
                 Label3->y());
    for (QLabel *l : {Label16, Label17})
        suite::controls::setEnabledTextColour(l, mainparts::LabelBlue);
    for (QLabel *l : {Label9, Label3})
        suite::controls::setEnabledTextColour(l, mainparts::DarkRed);
    for (QLabel *l : {Label16, Label17, Label9, Label3})
        watch(l);
    addLit({{Label16, Label17}, suite::LitPart::EnabledText, mainparts::Red, mainparts::LabelBlue});
    addLit({{Label9, Label3}, suite::LitPart::EnabledText, mainparts::Red, mainparts::DarkRed});
    addClick({Label3, Label9}, [] { suite::dialogs::ShowSessionLog(suite::dialogs::caldrimontSession()); });
    addClick({Label16, Label17}, [this] {
        suite::prompt::message(this, QString::fromLatin1(mainparts::DataSetNote), suite::prompt::Icon::Information);
    });

    const QFont buttonFont = suite::designFont(QStringLiteral("Comic Sans MS"), 9.75, true);
    KavroIn = new QPushButton(QStringLiteral("Select"), client);
    Wendriftz = new QPushButton(QStringLiteral("Select Cable"), client);
    KavroOut = new QPushButton(QStringLiteral("E&xit"), client);
    suite::setTwipsGeometry(KavroIn, 5280, 4680, 1920, 450);
    suite::setTwipsGeometry(Wendriftz, 7380, 4680, 1920, 450);
    suite::setTwipsGeometry(KavroOut, 9480, 4680, 1920, 450);
    for (QPushButton *b : {KavroIn, Wendriftz, KavroOut}) {
        b->setFont(buttonFont);
        watch(b);
        b->setAutoFillBackground(true);
    }
    connect(KavroIn, &QPushButton::clicked, this, &Main::KavroIn_Click);
    connect(Wendriftz, &QPushButton::clicked, this, &Main::RunCableProgram);
    connect(KavroOut, &QPushButton::clicked, this, [] { EndProgram(); });

    Label19 = new QLabel(QStringLiteral("I have read and accept the Disclaimer terms  of this Software"), client);
    Label19->setFont(suite::designFont(QStringLiteral("Comic Sans MS"), 8.25, true));
    suite::controls::setEnabledTextColour(Label19, mainparts::Red);
    suite::setTwipsGeometry(Label19, 5280, 5190, 6120, 285);
    Label19->hide();
    watch(Label19);
    addLit({{KavroIn}, suite::LitPart::Face, mainparts::LightRed, {}, Label19});
    addLit({{KavroOut}, suite::LitPart::Face, mainparts::LightRed, {}});
    addLit({{Wendriftz}, suite::LitPart::Face, mainparts::LightGreen, {}});

    // The disclaimer lies over the title pictures, its title above it.
    Label20 = new QLabel(disclaimerTitle(), client);
    Label20->setFont(suite::designFont(QStringLiteral("Comic Sans MS"), 9.75, true));
    suite::controls::setEnabledTextColour(Label20, suite::vbColor(0x800080));
    suite::setTwipsGeometry(Label20, 5280, 480, 6255, 315);
    Label20->hide();
    Text1 = suite::controls::textArea(client, suite::designFont(QStringLiteral("Arial"), 8.25));
    Text1->setReadOnly(true);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    {
        QPalette p = Text1->palette();
        p.setColor(QPalette::Base, QApplication::palette().color(QPalette::ToolTipBase));
        p.setColor(QPalette::Text, suite::vbColor(0xFF0000));
        Text1->setPalette(p);
    }
    suite::setTwipsGeometry(Text1, 5280, 810, 6255, 2895);
    Text1->hide();
    setProgressLine(Label20);
    setDisclaimer(Text1, Label20, Disclaimer, disclaimerText(), true);
    // A pointer entering a control answers as a move over it does.
    setFeedbackOnEnter(true);

    // Small pictures: Image1 over Image4, Image3 over Image2.
    Image4 = new QLabel(client);
    Image4->setPixmap(mainpictures::startPicture("info"));
    suite::setTwipsGeometry(Image4, 10860, 5880, 540, 750);
    Image1 = new QLabel(client);
    Image1->setPixmap(mainpictures::startPicture("tower"));
    suite::setTwipsGeometry(Image1, 10860, 5880, 540, 750);
    Image2 = new QLabel(client);
    Image2->setPixmap(mainpictures::startPicture("aboutBadge"));
    suite::setTwipsGeometry(Image2, 9990, 6795, 1605, 480);
    Image3 = new QLabel(client);
    Image3->setPixmap(mainpictures::startPicture("releaseBadge"));
    suite::setTwipsGeometry(Image3, 9990, 6795, 1605, 480);
    // The pictures on top hide the ones beneath them wholly.
    for (QLabel *l : {Image1, Image3})
        l->setAutoFillBackground(true);
    for (QLabel *l : {Image1, Image2, Image3, Image4}) {
        watch(l);
        l->setCursor(Qt::PointingHandCursor);
    }
    Image1->setCursor(Qt::ArrowCursor);
    Image3->setCursor(Qt::ArrowCursor);
    addCover(Image1, Image4, [this] { toolbarClicked(4); });
    addCover(Image3, Image2, [this] { toolbarClicked(4); });

    // The moving label runs in a strip that Image5 covers until clicked.
    Image6 = new QLabel(client);
    Image6->setPixmap(mainpictures::startPicture("marqueeTrack"));
    suite::setTwipsGeometry(Image6, 5280, 6855, 4620, 360);
    Label18 = new QLabel(QStringLiteral("Brindacore"), client);
    Label18->setFont(suite::designFont(QStringLiteral("Times New Roman"), 9.75, true, true));
    suite::controls::setEnabledTextColour(Label18, suite::vbColor(0x800000));
    suite::setTwipsGeometry(Label18, 8910, 6900, 975, 270);
    m_marqueeLeft = 8910;
    Label18->setAttribute(Qt::WA_TransparentForMouseEvents);
    Image5 = new QLabel(client);
    Image5->setPixmap(mainpictures::startPicture("marqueeCover"));
    suite::setTwipsGeometry(Image5, 5280, 6855, 4620, 360);
    for (QLabel *l : {Image5, Image6}) {
        l->installEventFilter(this);
        l->setCursor(Qt::PointingHandCursor);
    }
    addClick({Image5}, [this] {
        Image4->show();
        Image5->hide();
    });
    addClick({Image6}, [this] { Image6_Click(); });
    // The frame of options lies over the strip's left end, so the label
    // runs behind it.
    Frame1->raise();

    Timer1 = new QTimer(this);
    Timer1->setInterval(250);
    connect(Timer1, &QTimer::timeout, this, &Main::Timer1_Timer);
    Timer1->start();

    setSiblings({{QString::fromLatin1(CableProgramFile), QStringLiteral("Searching for Wendrift Software..."),
                  {Wendrift, Wendriftz, toolbarButtons.at(4)}},
                 {QString::fromLatin1(ManualProgramFile), QStringLiteral("Searching for Kavro Technology pages..."),
                  {KavroTechnology, toolbarButtons.at(5)}},
                 {QString::fromLatin1(TransformerProgramFile), QStringLiteral("Searching for Pelltrax Software..."),
                  {Transformers, toolbarButtons.at(6)}}},
                LaunchFailure::StayOpen);

    buildStatusStrip(clientWidth, clientHeight,
                     {{5400, QString::fromLatin1(mainparts::StatusText1)},
                      {1800, QStringLiteral("Release 2005")},
                      {1800, QStringLiteral("Brindacore")},
                      {2790, suite::dates::shortDate(suite::clock::today())}});
}

void Main::buildMenus()
{
    QMenuBar *bar = menuBar();
    bar->setFont(suite::designFont(QStringLiteral("MS Sans Serif"), 8.25));
    FileExit = bar->addAction(QStringLiteral("E&xit"));
    connect(FileExit, &QAction::triggered, this, [] { EndProgram(); });

    CaldrimontMenu = bar->addMenu(QStringLiteral("&Caldrimont"));
    CheckData = CaldrimontMenu->addAction(QStringLiteral("Check &Data"));
    CheckData->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    Currencyz = CaldrimontMenu->addAction(QStringLiteral("Check &Currency"));
    Currencyz->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    connect(CheckData, &QAction::triggered, this, [this] { toolbarClicked(2); });
    connect(Currencyz, &QAction::triggered, this, &Main::showCurrencyNote);

    BrindacoreMenu = bar->addMenu(QStringLiteral("&From Brindacore"));
    KavroTechnology = BrindacoreMenu->addAction(QStringLiteral("&Kavro Technology"));
    KavroTechnology->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    Wendrift = BrindacoreMenu->addAction(QStringLiteral("&Wendrift"));
    Wendrift->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    Transformers = BrindacoreMenu->addAction(QStringLiteral("&Pelltrax"));
    Transformers->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    connect(KavroTechnology, &QAction::triggered, this, [this] { runSibling(QString::fromLatin1(ManualProgramFile)); });
    connect(Wendrift, &QAction::triggered, this, &Main::RunCableProgram);
    connect(Transformers, &QAction::triggered, this,
            [this] { runSibling(QString::fromLatin1(TransformerProgramFile)); });

    Disclaimer = bar->addAction(QStringLiteral("Sho&w Disclaimer"));
    connect(Disclaimer, &QAction::triggered, this, &Main::toggleDisclaimer);
    about = bar->addAction(QStringLiteral("A&bout"));
    connect(about, &QAction::triggered, this, [this] { toolbarClicked(4); });
}

void Main::buildToolbar()
{
    QWidget *client = centralWidget();
    Toolbar1 = new QWidget(client);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    suite::setTwipsGeometry(Toolbar1, 0, 0, 11790, 450);
    const char *tips[] = {"Exit Program", "Check Current Data", "Check your Screen Setup", "About Program",
                          "Wendrift", "Technology behind Kavro Software", "Pelltrax"};
    for (int i = 0; i < 7; ++i) {
        auto *b = new QToolButton(Toolbar1);
        suite::controls::describe(b, QString::fromLatin1(tips[i]));
        b->setIcon(QIcon(mainpictures::startPicture(qPrintable(QStringLiteral("toolbar%1").arg(i + 1)))));
        b->setIconSize(QSize(20, 20));
        b->setAutoRaise(true);
        // A gap after the exit button and before the three launchers.
        const int gap = (i >= 1 ? 8 : 0) + (i >= 4 ? 8 : 0);
        b->setGeometry(4 + i * 28 + gap, 1, 26, 26);
        connect(b, &QToolButton::clicked, this, [this, i] { toolbarClicked(i + 1); });
        toolbarButtons.append(b);
    }
    auto *line = new QFrame(client);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(0, suite::px(450) - 1, suite::px(11790), 2);
}

void Main::buildOptions()
{
    QWidget *client = centralWidget();
    // The caption is measured in the frame's own font only.
    Frame1 = new QGroupBox(client);
    Frame1->setFont(suite::designFont(QStringLiteral("Comic Sans MS"), 9.75, true));
    Frame1->setTitle(QStringLiteral("Select your option...."));
    suite::setTwipsGeometry(Frame1, 90, 510, 5100, 6660);
    watch(Frame1);

    // Every window but the area index opens under the hourglass; a window
    // that cannot be opened says why and leaves the hub in front.
    using suite::OptionFailure, suite::OptionHub, suite::OptionPrepare;
    struct Def {
        QRadioButton **member;
        const char *name;
        const char *caption;
        QString window;
        int code = -1;
        OptionPrepare prepare = OptionPrepare::None;
        OptionHub hub = OptionHub::HiddenAfter;
        bool hourglass = true;
        OptionFailure failure = OptionFailure::Reported;
    };
    const Def defs[] = {
        {&Option6, "Option6", "Select/ Generate Data of AAC/ AAAC/ ACSR Conductors for the programs", windowname::GenData,
         310, OptionPrepare::None, OptionHub::HiddenFirst},
        {&Option4, "Option4", "Establish Conductor Area Index required to find Most Economical Conductor",
         windowname::AreaConstantC, -1, OptionPrepare::None, OptionHub::HiddenAfter, false},
        {&Option1, "Option1", "Most Economical Conductor Selection of Overhead Line (AAC/ AAAC/ ACSR)", windowname::inputs},
        {&Option7, "Option7", "Regulation and Voltage Drop in OHL (Single Conductor/ phase)", windowname::RegDropOHLm, 311,
         OptionPrepare::FormLoad},
        {&Option8, "Option8", "Regulation and Voltage Drop in OHL (Multiple Conductors/ phase)", windowname::RegDropOHLm,
         312, OptionPrepare::FormLoad},
        // The report checks its files while it loads and either closes
        // itself (the hub stays in front) or hides the hub itself.
        {&Option11, "Option11", "Create Energy Audit Report of overhead line based on results of Options 3 and 4",
         windowname::CreateReport, 555, OptionPrepare::None, OptionHub::LeftToTheWindow, true,
         OptionFailure::PassedOver},
        {&Option9, "Option9", "MW-km of  AAC/ AAAC and ACSR Conductors of overhead lines", windowname::MWkmOHL, 313},
        {&Option12, "Option12", "Determination of Sag and Tension of Overhead Lines", windowname::Sag},
        {&Option14, "Option14", "Cost Estimation of Overhead Lines with Different Specifications", windowname::OHLCosting,
         -1, OptionPrepare::Load},
        {&Option2, "Option2", "Electric Bills Checking and Database Entry of Monthly Energy Bill Records",
         windowname::ElectricBill, -1, OptionPrepare::Load},
        {&Option13, "Option13", "Presentation and Graphical Display of Energy Bill Analysis for a specified period",
         windowname::ElBillRpt, -1, OptionPrepare::Load},
        {&Option3, "Option3", "View Existing Graphs of Most Economical Conductor Selection", windowname::graph, 314},
        {&Option10, "Option10", "Read important features of this Software for extracting maximum utility", windowname::Readme,
         -1, OptionPrepare::FormLoad},
    };
    const QFont optionFont = suite::designFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    const int rowTwips = 480, top = 390;
    const int textWidth = suite::px(5100 - 420) - 26;
    int row = 0;
    for (const Def &d : defs) {
        auto *b = new QRadioButton(suite::controls::wrappedCaption(QString::fromLatin1(d.caption), optionFont, textWidth),
                                  Frame1);
        b->setObjectName(QString::fromLatin1(d.name));
        b->setFont(optionFont);
        b->setEnabled(false);
        suite::setTwipsGeometry(b, 330, top + row * rowTwips, 5100 - 420, rowTwips - 30);
        *d.member = b;
        addOption({b, QString::fromLatin1(d.name), QString::fromLatin1(d.caption), d.window, d.code, d.prepare, d.hub,
                   d.hourglass, d.failure});
        ++row;
    }
    // The captionless option at the left edge keeps the selection.
    Option5 = new QRadioButton(Frame1);
    Option5->setObjectName(QStringLiteral("Option5"));
    suite::setTwipsGeometry(Option5, 45, top, 255, 255);
    Option5->setChecked(true);
    setOptionRegistry(windows(), Option5);
    setOptionFrame(Frame1);
    setOptionColours(mainparts::LightGreen, {}, true);
    ResetOptionColours();
    setFrameCaptionColour(QApplication::palette().color(QPalette::ButtonText));
}

void Main::buildPictures()
{
    QWidget *client = centralWidget();
    const QSize size(suite::px(6255), suite::px(2895));
    auto picture = [&](std::function<QPixmap()> paint) {
        auto *l = new suite::controls::PaintedOnShow(client, std::move(paint));
        suite::setTwipsGeometry(l, 5280, 810, 6255, 2895);
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
        return l;
    };
    Picture4 = picture([size] { return mainpictures::linePicture(size); });
    Picture1 = picture([] { return mainpictures::startPicture("title"); });
    Picture3 = picture([size] { return mainpictures::conductorPicture(size); });

    // The labels that Picture1 carries.
    auto label = [&](const QString &text, const QFont &font, const QColor &colour, int y, int h) {
        auto *l = new QLabel(text, Picture1);
        l->setFont(font);
        suite::controls::setEnabledTextColour(l, colour);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        l->setGeometry(0, y, size.width(), h);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        return l;
    };
    label(QStringLiteral("TRANSMISSION LINES"), suite::designFont(QStringLiteral("Times New Roman"), 20.25, true),
          QColor(0xFF, 0xFF, 0xFF), 26, 40);
    label(QStringLiteral("Most Economical Conductor Selection"),
          suite::designFont(QStringLiteral("Comic Sans MS"), 14.25, true), QColor(0xFF, 0xF0, 0x90), 72, 32);
    label(QStringLiteral(" - A detailed Analysis"), suite::designFont(QStringLiteral("Comic Sans MS"), 11.25, true, true),
          QColor(0xE0, 0xF0, 0xFF), 106, 26);
    Label8 = new QLabel(QStringLiteral("Click"), Picture1);
    Label8->setFont(suite::designFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    suite::controls::setEnabledTextColour(Label8, QColor(0xFF, 0xFF, 0x80));
    Label8->setGeometry(size.width() - 46, size.height() - 24, 40, 18);
    Label8->setCursor(Qt::PointingHandCursor);
    Label8->installEventFilter(this);

    // The line picture lies wholly under the title until the title is
    // clicked away, so it is painted only then.
    Picture4->hide();
    Picture3->hide();
    Picture1->raise();
    setStartPictures(Picture1, Picture4, Picture3, false, Label8);
}

}  // namespace caldrimont

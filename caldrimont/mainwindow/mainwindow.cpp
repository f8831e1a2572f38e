#include "caldrimont/mainwindow/mainwindow.h"

#include "caldrimont/bills/billdb.h"
#include "caldrimont/conductors/acsrlist.h"
#include "caldrimont/conductors/modulekavro.h"
#include "shared/exit/programexit.h"
#include "caldrimont/hub.h"
#include "caldrimont/mainwindow/mainpictures.h"
#include "caldrimont/state/program.h"
#include "shared/core/dates.h"
#include "shared/core/errors.h"
#include "shared/core/programfolder.h"
#include "shared/core/textfile.h"
#include "shared/dialogs/prginfo.h"
#include "shared/dialogs/session.h"
#include "shared/ui/application.h"
#include "shared/ui/prompt.h"
#include "shared/ui/window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

#include <exception>

namespace caldrimont {

namespace {

QPointer<Main> g_main;

const char *const StatusText1 = "Kavro Version 7.07 for OHL & Cables Energy Audit";
const char *const DataSetNote = "To change Data Set, select Option-1 and choose desired Data Set.";

const QColor LightGreen = suite::vbColor(0xC0FFC0);
const QColor LightRed = suite::vbColor(0xC0C0FF);
const QColor Red = suite::vbColor(0xFF);
const QColor LabelBlue = suite::vbColor(0xC00000);
const QColor DarkRed = suite::vbColor(0x80);

void setTextColour(QWidget *w, const QColor &c)
{
    // The disabled colours stay the style's, so that an option that cannot
    // be pressed (before the start button, or the bill options without a
    // data source) looks greyed whatever its own colour.
    QPalette p = w->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(g, QPalette::WindowText, c);
        p.setColor(g, QPalette::ButtonText, c);
        p.setColor(g, QPalette::Text, c);
    }
    w->setPalette(p);
}

void setButtonFace(QPushButton *b, const QColor &c)
{
    QPalette p = b->palette();
    p.setColor(QPalette::Button, c);
    b->setPalette(p);
}

// Breaks a caption into lines that fit a width; the buttons of the hub show
// their long captions on two lines.
QString wrapped(const QString &caption, const QFontMetrics &fm, int width)
{
    QStringList lines;
    QString line;
    for (const QString &word : caption.split(QLatin1Char(' '))) {
        const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && fm.horizontalAdvance(candidate) > width) {
            lines << line;
            line = word;
        } else {
            line = candidate;
        }
    }
    lines << line;
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

MainLinks &mainLinks()
{
    static MainLinks links;
    return links;
}

Main *mainWindow()
{
    return g_main;
}

Main::Main(QWidget *parent) : QMainWindow(parent)
{
    g_main = this;
    m_panelInset = {false, false, false, false};
    build();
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
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(suite::designFont(QStringLiteral("Comic Sans MS"), 14.25, true));

    buildMenus();
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("MainClient"));
    client->setMouseTracking(true);
    client->installEventFilter(this);
    setCentralWidget(client);
    // 11910 x 8295 twips outside: the client below the menu bar.
    const int clientWidth = 11790, clientHeight = 7620;
    client->setFixedSize(suite::px(clientWidth), suite::px(clientHeight));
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
        setTextColour(l, LabelBlue);
    for (QLabel *l : {Label9, Label3})
        setTextColour(l, DarkRed);
    for (QLabel *l : {Label16, Label17, Label9, Label3}) {
        l->setMouseTracking(true);
        l->installEventFilter(this);
    }

    const QFont buttonFont = suite::designFont(QStringLiteral("Comic Sans MS"), 9.75, true);
    KavroIn = new QPushButton(QStringLiteral("Select"), client);
    Wendriftz = new QPushButton(QStringLiteral("Select Cable"), client);
    KavroOut = new QPushButton(QStringLiteral("E&xit"), client);
    suite::setTwipsGeometry(KavroIn, 5280, 4680, 1920, 450);
    suite::setTwipsGeometry(Wendriftz, 7380, 4680, 1920, 450);
    suite::setTwipsGeometry(KavroOut, 9480, 4680, 1920, 450);
    for (QPushButton *b : {KavroIn, Wendriftz, KavroOut}) {
        b->setFont(buttonFont);
        b->setMouseTracking(true);
        b->installEventFilter(this);
        b->setAutoFillBackground(true);
    }
    connect(KavroIn, &QPushButton::clicked, this, &Main::KavroIn_Click);
    connect(Wendriftz, &QPushButton::clicked, this, &Main::RunCableProgram);
    connect(KavroOut, &QPushButton::clicked, this, [] { EndProgram(); });

    Label19 = new QLabel(QStringLiteral("I have read and accept the Disclaimer terms  of this Software"), client);
    Label19->setFont(suite::designFont(QStringLiteral("Comic Sans MS"), 8.25, true));
    setTextColour(Label19, Red);
    suite::setTwipsGeometry(Label19, 5280, 5190, 6120, 285);
    Label19->hide();
    Label19->setMouseTracking(true);
    Label19->installEventFilter(this);

    // The disclaimer lies over the title pictures, its title above it.
    Label20 = new QLabel(QStringLiteral("Disclaimer: Terms of using this Software"), client);
    Label20->setFont(suite::designFont(QStringLiteral("Comic Sans MS"), 9.75, true));
    setTextColour(Label20, suite::vbColor(0x800080));
    suite::setTwipsGeometry(Label20, 5280, 480, 6255, 315);
    Label20->hide();
    Text1 = new QPlainTextEdit(client);
    Text1->setReadOnly(true);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setFont(suite::designFont(QStringLiteral("Arial"), 8.25));
    {
        QPalette p = Text1->palette();
        p.setColor(QPalette::Base, QApplication::palette().color(QPalette::ToolTipBase));
        p.setColor(QPalette::Text, suite::vbColor(0xFF0000));
        Text1->setPalette(p);
    }
    suite::setTwipsGeometry(Text1, 5280, 810, 6255, 2895);
    Text1->hide();

    // Small pictures: Image1 over Image4, Image3 over Image2.
    Image4 = new QLabel(client);
    Image4->setPixmap(mainpictures::infoPicture(QSize(36, 50)));
    suite::setTwipsGeometry(Image4, 10860, 5880, 540, 750);
    Image1 = new QLabel(client);
    Image1->setPixmap(mainpictures::towerPicture(QSize(36, 50)));
    suite::setTwipsGeometry(Image1, 10860, 5880, 540, 750);
    Image2 = new QLabel(client);
    Image2->setPixmap(mainpictures::aboutBadge(QSize(107, 32)));
    suite::setTwipsGeometry(Image2, 9990, 6795, 1605, 480);
    Image3 = new QLabel(client);
    Image3->setPixmap(mainpictures::releaseBadge(QSize(107, 32)));
    suite::setTwipsGeometry(Image3, 9990, 6795, 1605, 480);
    // The pictures on top hide the ones beneath them wholly.
    for (QLabel *l : {Image1, Image3})
        l->setAutoFillBackground(true);
    for (QLabel *l : {Image1, Image2, Image3, Image4}) {
        l->setMouseTracking(true);
        l->installEventFilter(this);
        l->setCursor(Qt::PointingHandCursor);
    }
    Image1->setCursor(Qt::ArrowCursor);
    Image3->setCursor(Qt::ArrowCursor);

    // The moving label runs in a strip that Image5 covers until clicked.
    Image6 = new QLabel(client);
    Image6->setPixmap(mainpictures::marqueeTrack(QSize(suite::px(4620), suite::px(360))));
    suite::setTwipsGeometry(Image6, 5280, 6855, 4620, 360);
    Label18 = new QLabel(QStringLiteral("Brindacore"), client);
    Label18->setFont(suite::designFont(QStringLiteral("Times New Roman"), 9.75, true, true));
    setTextColour(Label18, suite::vbColor(0x800000));
    suite::setTwipsGeometry(Label18, 8910, 6900, 975, 270);
    m_marqueeLeft = 8910;
    Label18->setAttribute(Qt::WA_TransparentForMouseEvents);
    Image5 = new QLabel(client);
    Image5->setPixmap(mainpictures::marqueeCover(QSize(suite::px(4620), suite::px(360))));
    suite::setTwipsGeometry(Image5, 5280, 6855, 4620, 360);
    for (QLabel *l : {Image5, Image6}) {
        l->installEventFilter(this);
        l->setCursor(Qt::PointingHandCursor);
    }
    // The frame of options lies over the strip's left end, so the label
    // runs behind it.
    Frame1->raise();

    Timer1 = new QTimer(this);
    Timer1->setInterval(250);
    connect(Timer1, &QTimer::timeout, this, &Main::Timer1_Timer);
    Timer1->start();

    // Status bar: four panels.
    auto *status = new QWidget(client);
    suite::setTwipsGeometry(status, 0, clientHeight - 345, clientWidth, 345);
    const int widths[] = {5400, 1800, 1800, 2790};
    int left = 30;
    const QString texts[] = {QString::fromLatin1(StatusText1), QStringLiteral("Release 2005"),
                             QStringLiteral("Brindacore"), suite::dates::shortDate(suite::clock::today())};
    for (int i = 0; i < 4; ++i) {
        auto *panel = new QLabel(texts[i], status);
        panel->setFont(suite::designFont(QStringLiteral("MS Sans Serif"), 8.25));
        panel->setIndent(4);
        suite::setTwipsGeometry(panel, left, 30, widths[i] - 30, 300);
        left += widths[i];
        panel->installEventFilter(this);
        statusPanels.append(panel);
        setPanelBevel(i + 1, true);
    }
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
    connect(KavroTechnology, &QAction::triggered, this, &Main::RunManualProgram);
    connect(Wendrift, &QAction::triggered, this, &Main::RunCableProgram);
    connect(Transformers, &QAction::triggered, this, &Main::RunTransformerProgram);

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
        b->setToolTip(QString::fromLatin1(tips[i]));
        b->setIcon(QIcon(mainpictures::toolbarIcon(i + 1)));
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
    Frame1 = new QGroupBox(QStringLiteral("Select your option...."), client);
    Frame1->setFont(suite::designFont(QStringLiteral("Comic Sans MS"), 9.75, true));
    suite::setTwipsGeometry(Frame1, 90, 510, 5100, 6660);
    Frame1->setMouseTracking(true);
    Frame1->installEventFilter(this);

    struct Def {
        QRadioButton **member;
        const char *name;
        const char *caption;
        const char *window;
        int code;
    };
    const Def defs[] = {
        {&Option6, "Option6", "Select/ Generate Data of AAC/ AAAC/ ACSR Conductors for the programs", "GenData", 310},
        {&Option4, "Option4", "Establish Conductor Area Index required to find Most Economical Conductor",
         "AreaConstantC", -1},
        {&Option1, "Option1", "Most Economical Conductor Selection of Overhead Line (AAC/ AAAC/ ACSR)", "inputs", -1},
        {&Option7, "Option7", "Regulation and Voltage Drop in OHL (Single Conductor/ phase)", "RegDropOHLm", 311},
        {&Option8, "Option8", "Regulation and Voltage Drop in OHL (Multiple Conductors/ phase)", "RegDropOHLm", 312},
        {&Option11, "Option11", "Create Energy Audit Report of overhead line based on results of Options 3 and 4",
         "CreateReport", 555},
        {&Option9, "Option9", "MW-km of  AAC/ AAAC and ACSR Conductors of overhead lines", "MWkmOHL", 313},
        {&Option12, "Option12", "Determination of Sag and Tension of Overhead Lines", "Sag", -1},
        {&Option14, "Option14", "Cost Estimation of Overhead Lines with Different Specifications", "OHLCosting", -1},
        {&Option2, "Option2", "Electric Bills Checking and Database Entry of Monthly Energy Bill Records",
         "ElectricBill", -1},
        {&Option13, "Option13", "Presentation and Graphical Display of Energy Bill Analysis for a specified period",
         "ElBillRpt", -1},
        {&Option3, "Option3", "View Existing Graphs of Most Economical Conductor Selection", "graph", 314},
        {&Option10, "Option10", "Read important features of this Software for extracting maximum utility", "Readme",
         -1},
    };
    const QFont optionFont = suite::designFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    const QFontMetrics fm(optionFont);
    const int rowTwips = 480, top = 390;
    const int textWidth = suite::px(5100 - 420) - 26;
    int row = 0;
    for (const Def &d : defs) {
        auto *b = new QRadioButton(wrapped(QString::fromLatin1(d.caption), fm, textWidth), Frame1);
        b->setObjectName(QString::fromLatin1(d.name));
        b->setFont(optionFont);
        b->setEnabled(false);
        b->setAutoFillBackground(true);
        b->setMouseTracking(true);
        b->installEventFilter(this);
        suite::setTwipsGeometry(b, 330, top + row * rowTwips, 5100 - 420, rowTwips - 30);
        *d.member = b;
        m_options.append({b, QString::fromLatin1(d.name), QString::fromLatin1(d.caption),
                          QString::fromLatin1(d.window), d.code});
        connect(b, &QRadioButton::clicked, this, [this, b] { optionClicked(b); });
        ++row;
    }
    // The captionless option at the left edge keeps the selection.
    Option5 = new QRadioButton(Frame1);
    Option5->setObjectName(QStringLiteral("Option5"));
    suite::setTwipsGeometry(Option5, 45, top, 255, 255);
    Option5->setChecked(true);
    ResetOptionColours();
    setFrameCaptionColour(QApplication::palette().color(QPalette::ButtonText));
}

void Main::buildPictures()
{
    QWidget *client = centralWidget();
    const QSize size(suite::px(6255), suite::px(2895));
    auto picture = [&](const QPixmap &pm) {
        auto *l = new QLabel(client);
        l->setPixmap(pm);
        suite::setTwipsGeometry(l, 5280, 810, 6255, 2895);
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
        return l;
    };
    Picture4 = picture(mainpictures::linePicture(size));
    Picture1 = picture(mainpictures::titleBackground(size));
    Picture3 = picture(mainpictures::conductorPicture(size));

    // The labels that Picture1 carries.
    auto label = [&](const QString &text, const QFont &font, const QColor &colour, int y, int h) {
        auto *l = new QLabel(text, Picture1);
        l->setFont(font);
        setTextColour(l, colour);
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
    setTextColour(Label8, QColor(0xFF, 0xFF, 0x80));
    Label8->setGeometry(size.width() - 46, size.height() - 24, 40, 18);
    Label8->setCursor(Qt::PointingHandCursor);
    Label8->installEventFilter(this);

    Picture3->hide();
    Picture1->raise();
}

// --- Start-up -------------------------------------------------------------

void Main::progress(const QString &text)
{
    Label20->setText(text);
    m_progress << text;
    Label20->repaint();
}

void Main::runStep(const std::function<void()> &step)
{
    // A failing step is reported once and the sequence goes on: the session
    // has been counted already and must not be counted again.
    try {
        step();
    } catch (const suite::RuntimeError &e) {
        suite::prompt::errorMessage(this, e.number(), e.description(), suite::prompt::Icon::Critical);
    } catch (const std::exception &e) {
        suite::prompt::errorMessage(this, suite::err::PathFileAccess, QString::fromLocal8Bit(e.what()),
                                    suite::prompt::Icon::Critical);
    }
}

void Main::readSessionCount()
{
    // The number of the last record read counts; any error ends the reading
    // with what was read so far (nothing when the log is missing).
    qint32 last = 0;
    const QString path = suite::folders::inProgramFolder(QStringLiteral("Popul.ppl"));
    if (QFileInfo::exists(path)) {
        try {
            suite::ItemReader reader = suite::ItemReader::fromFile(path);
            while (!reader.atEnd()) {
                const qint32 n = reader.readInt32();
                last = n;
                reader.readLine();
            }
        } catch (const std::exception &) {
        }
    }
    SessionCount = last;
}

void Main::startUp()
{
    if (m_started)
        return;
    m_started = true;

    // 1.
    setCursor(Qt::WaitCursor);
    show();
    Label20->show();
    // 2.
    progress(QStringLiteral("Checking popularity file..."));
    ConductorKind = QStringLiteral("ACSR");
    // 3.
    readSessionCount();
    // 4. A log at the end of the 32-bit range starts again at 1.
    SessionCount = SessionCount >= std::numeric_limits<qint32>::max() || SessionCount < 0 ? 1 : SessionCount + 1;
    SessionStart = suite::clock::now();
    Label3->setText(QString::number(SessionCount));
    // 5.
    progress(QStringLiteral("Reading Common Data..."));
    runStep([] { LoadCommonData(); });
    runStep([] { LoadDefaultACSR(); });
    runStep([] { FillConductorList(); });
    runStep([] { FillMonthNames(); });
    // 6.
    progress(QStringLiteral("Searching for Wendrift Software..."));
    ProbeCableProgram();
    progress(QStringLiteral("Searching for Kavro Technology pages..."));
    ProbeManualProgram();
    progress(QStringLiteral("Searching for Pelltrax Software..."));
    ProbeTransformerProgram();
    // 7.
    Image6_Click();
    // 8. to 12.
    BillSide &bills = billSide();
    progress(QStringLiteral("Connecting Database Loading Kavro. Tariffs..."));
    runStep([&] {
        if (bills.loadRatesInfo)
            bills.loadRatesInfo();
    });
    progress(QStringLiteral("Loading Electric Bill Data Entry......"));
    runStep([&] {
        if (bills.loadElectricBill)
            bills.loadElectricBill();
    });
    progress(QStringLiteral("Loading Electric Bill Reporting......"));
    runStep([&] {
        if (bills.loadElBillRpt)
            bills.loadElBillRpt();
    });
    progress(QStringLiteral("Loading Electric Bill Charting..."));
    runStep([&] {
        if (bills.loadElBillCht)
            bills.loadElBillCht();
    });
    progress(QStringLiteral("Loading Kavro Bill Graphics..."));
    runStep([&] {
        if (bills.loadTariffValues)
            bills.loadTariffValues();
    });
    runStep([&] {
        if (bills.loadMeterList)
            bills.loadMeterList();
        else
            LoadMeterList();
    });
    // 13.
    unsetCursor();
    Label20->setText(QStringLiteral("Disclaimer: Terms of using this Software"));
    Label20->hide();
}

// --- Start button, options and exits ---------------------------------------

QList<QRadioButton *> Main::optionButtons() const
{
    QList<QRadioButton *> list;
    for (const HubOption &o : m_options)
        list << o.button;
    return list;
}

void Main::KavroIn_Click()
{
    KavroIn->setEnabled(false);
    for (QRadioButton *o : {Option1, Option3, Option4, Option6, Option7, Option8, Option9, Option10, Option11,
                            Option12, Option2, Option13, Option14})
        o->setEnabled(true);
    try {
        OpenBillDatabase();
        CountRecord();
        Combo5_data();
    } catch (const suite::RuntimeError &e) {
        if (e.number() == suite::err::DataSourceMissing) {
            suite::prompt::message(this,
                                   QStringList{QStringLiteral("Data Source Name not set. Connect your database file"),
                                               QStringLiteral("making User DSN as Brindacore and then try again.")},
                                   suite::prompt::Icon::Critical);
            Option2->setEnabled(false);
            Option13->setEnabled(false);
            Option14->setEnabled(false);
        }
        // Any other failure (a database without Table1, say) is passed over:
        // the options keep the state they reached.
    } catch (const std::exception &) {
    }
}

void Main::optionClicked(QRadioButton *option)
{
    const HubOption *opt = nullptr;
    for (const HubOption &o : m_options)
        if (o.button == option)
            opt = &o;
    if (!opt)
        return;
    MainLinks &links = mainLinks();
    const QString &w = opt->window;
    auto showIt = [&] {
        if (links.showWindow)
            links.showWindow(w);
        else
            hub::call(hub::showWindow, w);
    };

    if (opt->name == QLatin1String("Option11")) {
        // The report checks its files while it loads and either closes
        // itself (the hub stays in front) or hides the hub itself.
        setCursor(Qt::WaitCursor);
        ProgramCode = qint16(opt->programCode);
        try {
            showIt();
        } catch (...) {
        }
        Option5->setChecked(true);
        unsetCursor();
        return;
    }

    const bool hourglass = opt->name != QLatin1String("Option4");
    if (hourglass)
        setCursor(Qt::WaitCursor);
    if (opt->programCode >= 0)
        ProgramCode = qint16(opt->programCode);
    const bool hideFirst = opt->name == QLatin1String("Option6");
    if (hideFirst)
        hide();
    bool failed = false;
    try {
        if (w == QLatin1String("RegDropOHLm") || w == QLatin1String("Readme")) {
            if (links.formLoadWindow)
                links.formLoadWindow(w);
        } else if (w == QLatin1String("OHLCosting") || w == QLatin1String("ElectricBill") ||
                   w == QLatin1String("ElBillRpt")) {
            if (links.loadWindow)
                links.loadWindow(w);
        }
        showIt();
    } catch (const suite::RuntimeError &e) {
        failed = true;
        suite::prompt::errorMessage(this, e.number(), e.description(), suite::prompt::Icon::Critical);
    } catch (const std::exception &e) {
        failed = true;
        suite::prompt::errorMessage(this, suite::err::PathFileAccess, QString::fromLocal8Bit(e.what()),
                                    suite::prompt::Icon::Critical);
    }
    Option5->setChecked(true);
    if (hourglass)
        unsetCursor();
    // A window that could not be opened leaves the hub in front (Option6
    // hid it already), so the user is never left without a window.
    if (failed)
        show();
    else if (!hideFirst)
        hide();
}

void Main::closeEvent(QCloseEvent *event)
{
    // Every close request runs the exit routine. When the routine could not
    // end the program (the usage log could not be written, say) the hub
    // stays open, so the user is not left with a program running unseen.
    EndProgram();
    if (suite::programEnding() || !isVisible())
        event->accept();
    else
        event->ignore();
}

// --- Toolbar, menus and the sibling programs --------------------------------

void Main::toolbarClicked(int index)
{
    MainLinks &links = mainLinks();
    switch (index) {
    case 1:
        EndProgram();
        break;
    case 2:
        if (links.showConductorList)
            links.showConductorList();
        else
            showConductorList();
        break;
    case 3:
        ShowScreenSetupAdvice();
        break;
    case 4:
        if (links.showAbout)
            links.showAbout();
        else
            suite::dialogs::showPrgInfo(suite::dialogs::caldrimontInfo());
        break;
    case 5:
        RunCableProgram();
        break;
    case 6:
        RunManualProgram();
        break;
    case 7:
        RunTransformerProgram();
        break;
    default:
        break;
    }
}

void Main::ProbeCableProgram()
{
    if (!suite::probeProgram(QString::fromLatin1(CableProgramFile))) {
        Wendrift->setEnabled(false);
        Wendriftz->setEnabled(false);
        toolbarButtons.at(4)->setEnabled(false);
    }
}

void Main::ProbeManualProgram()
{
    if (!suite::probeProgram(QString::fromLatin1(ManualProgramFile))) {
        KavroTechnology->setEnabled(false);
        toolbarButtons.at(5)->setEnabled(false);
    }
}

void Main::ProbeTransformerProgram()
{
    if (!suite::probeProgram(QString::fromLatin1(TransformerProgramFile))) {
        Transformers->setEnabled(false);
        toolbarButtons.at(6)->setEnabled(false);
    }
}

void Main::launch(const QString &fileName, const QString &programName)
{
    hide();
    MainLinks &links = mainLinks();
    const bool started = links.launch ? links.launch(fileName) : suite::launchProgram(fileName);
    if (!started) {
        // Caldrimont goes on rather than ending with nothing started.
        show();
        suite::prompt::message(this, QStringLiteral("%1 could not be started.").arg(programName),
                               suite::prompt::Icon::Critical);
        return;
    }
    EndProgram();
    // EndProgram returns only when it could not end the program; the user
    // must not be left without a window.
    if (!isVisible())
        show();
}

void Main::RunCableProgram()
{
    launch(QString::fromLatin1(CableProgramFile), QStringLiteral("Wendrift"));
}

void Main::RunManualProgram()
{
    launch(QString::fromLatin1(ManualProgramFile), QStringLiteral("Kavro Technology"));
}

void Main::RunTransformerProgram()
{
    launch(QString::fromLatin1(TransformerProgramFile), QStringLiteral("Pelltrax"));
}

void Main::showCurrencyNote()
{
    suite::prompt::message(this, QStringLiteral("CURRENTLY...\r\nCurrency in use of this program is ") + CurrencyName,
                           suite::prompt::Icon::Information);
}

void Main::ShowScreenSetupAdvice()
{
    suite::prompt::message(this,
                           QStringList{QStringLiteral("Check your computer for the following Settings for"),
                                       QStringLiteral("proper running of this Software:"), QString(),
                                       QStringLiteral("1. Set Screen Resolution to 800x600 pixels"),
                                       QStringLiteral("2. Set color to:"), QStringLiteral("\t(a) High color (16bit) or"),
                                       QStringLiteral("\t(b) True color (32bit)"),
                                       QStringLiteral("METHOD: Right click mouse on Desktop, go to"),
                                       QStringLiteral("'Settings' and then change 'Colors' and 'Screen"),
                                       QStringLiteral("area' settings as desired.")},
                           suite::prompt::Icon::Information);
}

QString Main::disclaimerText()
{
    const QStringList paragraphs = {
        QStringLiteral("Congratulations User!"),
        QStringLiteral("Thank you for choosing this product. It is a collection of the engineering technology of "
                       "overhead transmission lines and power cables, and the program on cables comes free with it. "
                       "If energy audit in these fields is your interest, you will find here more than you "
                       "expected."),
        QStringLiteral("The results of this software package are tested since its introduction in 1992, of course in "
                       "DOS mode. Since 1992, the software has gone continued technological updating alongwith a good "
                       "looking and user-friendly getup in Windows 32 bit machines. This program can be run on any "
                       "Windows Version after Windows 95."),
        QStringLiteral("In spite of all our best efforts, this product may have some un-experienced bugs. Any bugs, if "
                       "identified by any user, will be warmly welcomed."),
        QStringLiteral("You may not modify or alter this program in any way. Further, the vendors, authors, proprietors "
                       "or our authorised persons shall not be responsible for any loss or damage suffered directly or "
                       "indirectly due to use/ misuse/ non-performance of the software or implementation of the "
                       "results obtained from this Software. No claims can be made as to its suitability for a "
                       "particular purpose."),
    };
    QString text;
    for (const QString &p : paragraphs)
        text += p + QStringLiteral("\n\n");
    return text;
}

void Main::toggleDisclaimer()
{
    if (!DisclaimerShown) {
        Text1->show();
        Label20->setText(QStringLiteral("Disclaimer: Terms of using this Software"));
        Label20->show();
        Text1->raise();
        Label20->raise();
        Disclaimer->setText(QStringLiteral("Hide Disclaimer"));
    } else {
        Text1->hide();
        Label20->hide();
        Disclaimer->setText(QStringLiteral("Show Disclaimer"));
    }
    Text1->setPlainText(disclaimerText());
    DisclaimerShown = !DisclaimerShown;
}

// --- Feedback and animation -----------------------------------------------

void Main::setOptionBackground(QRadioButton *option, const QColor &colour)
{
    QPalette p = option->palette();
    p.setColor(QPalette::Window, colour);
    p.setColor(QPalette::Button, colour);
    option->setPalette(p);
}

void Main::setFrameCaptionColour(const QColor &colour)
{
    // The options inherit the frame's palette: its disabled text colour
    // stays the style's.
    QPalette p = Frame1->palette();
    p.setColor(QPalette::Active, QPalette::WindowText, colour);
    p.setColor(QPalette::Inactive, QPalette::WindowText, colour);
    Frame1->setPalette(p);
    // The options keep their own text colours whatever the frame's caption.
    for (const HubOption &o : m_options) {
        const QColor own = o.button->property("textColour").value<QColor>();
        setTextColour(o.button, own.isValid() ? own : QApplication::palette().color(QPalette::WindowText));
    }
}

void Main::markConductorDataLoaded()
{
    // Purple for the rest of the session.
    Option6->setProperty("textColour", suite::vbColor(0x800080));
    setTextColour(Option6, suite::vbColor(0x800080));
}

void Main::ResetOptionColours()
{
    const QColor face = QApplication::palette().color(QPalette::Button);
    for (const HubOption &o : m_options)
        setOptionBackground(o.button, face);
    setFrameCaptionColour(Red);
}

void Main::backgroundHover()
{
    ResetOptionColours();
    setTextColour(Label16, LabelBlue);
    setTextColour(Label17, LabelBlue);
    setTextColour(Label9, DarkRed);
    setTextColour(Label3, DarkRed);
    const QColor face = QApplication::palette().color(QPalette::Button);
    for (QPushButton *b : {KavroIn, KavroOut, Wendriftz})
        setButtonFace(b, face);
    setFrameCaptionColour(QApplication::palette().color(QPalette::ButtonText));
    Picture1->show();
    Picture3->hide();
    Picture4->hide();
    Image1->show();
    Image3->show();
    Image5->show();
    Label19->hide();
}

void Main::Image6_Click()
{
    if (MarqueeStopped) {
        Timer1->start(200);
        MarqueeStopped = false;
    } else {
        Timer1->stop();
        Timer1->setInterval(0);
        MarqueeStopped = true;
    }
}

int Main::marqueeLeft() const
{
    return m_marqueeLeft;
}

void Main::setMarqueeLeft(int twips)
{
    // The edge is kept in twips, so that it runs down in exact steps of 100
    // twips; the label stands at the nearest pixel.
    m_marqueeLeft = twips;
    Label18->move(suite::px(twips), Label18->y());
}

void Main::Timer1_Timer()
{
    int left = marqueeLeft() - 100;
    MarqueeColour += 500;
    if (MarqueeColour > 5000000)
        MarqueeColour = 0;
    setTextColour(Label18, suite::vbColor(quint32(MarqueeColour)));
    if (left <= 2100)
        left = 7170;
    setMarqueeLeft(left);
}

void Main::setPanelBevel(int panel, bool inset)
{
    QLabel *l = statusPanels.at(panel - 1);
    m_panelInset[panel - 1] = inset;
    l->setFrameStyle(QFrame::Panel | (inset ? QFrame::Sunken : QFrame::Raised));
}

bool Main::panelInset(int panel) const
{
    return m_panelInset.at(panel - 1);
}

void Main::statusPanelClicked(int panel)
{
    const QString text = statusPanels.at(panel - 1)->text();
    for (int i = 1; i <= 4; ++i) {
        if (statusPanels.at(i - 1)->text() == text)
            setPanelBevel(i, !panelInset(i));
    }
}

void Main::pictureClicked(QWidget *picture)
{
    if (picture == Picture1) {
        Picture1->hide();
        Picture3->hide();
        Picture4->show();
    } else if (picture == Picture4) {
        Picture1->hide();
        Picture4->hide();
        Picture3->show();
    } else if (picture == Picture3) {
        Picture3->hide();
        Picture4->hide();
        Picture1->show();
    }
}

void Main::Label8_Click()
{
    Picture3->show();
    Picture1->hide();
    Picture3->raise();
}

bool Main::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type t = event->type();
    if (t == QEvent::MouseMove || t == QEvent::Enter) {
        // A move that a control answers goes no further: the frame and the
        // window's ground would otherwise undo its colours at once.
        bool handled = true;
        if (watched == centralWidget()) {
            if (t == QEvent::MouseMove)
                backgroundHover();
            handled = false;
        } else if (watched == Frame1 || (qobject_cast<QRadioButton *>(watched) &&
                                         !static_cast<QWidget *>(watched)->isEnabled())) {
            // A disabled option takes no pointer of its own: the pointer is
            // over the frame.
            if (t == QEvent::MouseMove) {
                ResetOptionColours();
                Label19->hide();
                statusPanels.at(0)->setText(QString::fromLatin1(StatusText1));
            }
        } else if (auto *b = qobject_cast<QRadioButton *>(watched); b && b != Option5) {
            for (const HubOption &o : m_options) {
                if (o.button == b) {
                    ResetOptionColours();
                    setOptionBackground(b, LightGreen);
                    statusPanels.at(0)->setText(o.caption);
                }
            }
        } else if (watched == KavroIn) {
            setButtonFace(KavroIn, LightRed);
            Label19->show();
        } else if (watched == KavroOut) {
            setButtonFace(KavroOut, LightRed);
        } else if (watched == Wendriftz) {
            setButtonFace(Wendriftz, LightGreen);
        } else if (watched == Label3 || watched == Label9) {
            setTextColour(Label3, Red);
            setTextColour(Label9, Red);
        } else if (watched == Label16 || watched == Label17) {
            setTextColour(Label16, Red);
            setTextColour(Label17, Red);
        } else if (watched == Label19) {
            Label19->hide();
        } else if (watched == Image1) {
            Image1->hide();
        } else if (watched == Image3) {
            Image3->hide();
        } else {
            handled = false;
        }
        if (handled && t == QEvent::MouseMove)
            return true;
    } else if (t == QEvent::MouseButtonRelease) {
        auto *me = static_cast<QMouseEvent *>(event);
        if (me->button() != Qt::LeftButton)
            return QMainWindow::eventFilter(watched, event);
        if (watched == Picture1 || watched == Picture3 || watched == Picture4) {
            pictureClicked(static_cast<QWidget *>(watched));
            return true;
        }
        if (watched == Label8) {
            Label8_Click();
            return true;
        }
        if (watched == Image4 || watched == Image2) {
            toolbarClicked(4);
            return true;
        }
        if (watched == Image5) {
            Image4->show();
            Image5->hide();
            return true;
        }
        if (watched == Image6) {
            Image6_Click();
            return true;
        }
        if (watched == Label3 || watched == Label9) {
            suite::dialogs::ShowSessionLog(suite::dialogs::caldrimontSession());
            return true;
        }
        if (watched == Label16 || watched == Label17) {
            suite::prompt::message(this, QString::fromLatin1(DataSetNote), suite::prompt::Icon::Information);
            return true;
        }
        for (int i = 0; i < statusPanels.size(); ++i) {
            if (watched == statusPanels.at(i)) {
                statusPanelClicked(i + 1);
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// --- Hub ----------------------------------------------------------------

void installMainHub(Main *main)
{
    QPointer<Main> m(main);
    hub::showMain = [m] {
        if (m) {
            m->show();
            m->raise();
        }
    };
    hub::setDataSetLabel = [m](const QString &caption) {
        if (m)
            m->Label17->setText(caption);
    };
    if (!hub::showAbout)
        hub::showAbout = [] { suite::dialogs::showPrgInfo(suite::dialogs::caldrimontInfo()); };
}

}  // namespace caldrimont

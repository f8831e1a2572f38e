/*
 * Runs the window that charts electric bills: the user picks fields, meters and a period on the
 * panel, a mode in the menu and a display type below the chart. sChart_Click checks the selection,
 * has the builder of the current mode form a ChartTable and keeps it in Chart. The appearance
 * commands change only members such as SeriesColours or LegendPointSize and then call draw(),
 * which paints the kept table again without a new query. draw() also chooses between the 2-D graph
 * and the 3-D view, which share one place in Frame6. The click count and the stored colours live
 * in elBillCht(), outside the window.
 */
#include "caldrimont/billanalysis/windows/billchartwindow.h"

#include "caldrimont/billanalysis/billanalysisstartup.h"
#include "caldrimont/billanalysis/billhelptexts.h"
#include "caldrimont/billanalysis/windows/billselectionpanel.h"
#include "caldrimont/billanalysis/windows/chart3dview.h"
#include "caldrimont/bills/billdb.h"
#include "caldrimont/bills/tariffs.h"
#include "caldrimont/state/billstate.h"
#include "caldrimont/registry/program.h"
#include "caldrimont/state/programevents.h"
#include "shared/core/errors.h"
#include "shared/ui/application.h"
#include "shared/ui/controls.h"
#include "shared/ui/pictures.h"
#include "shared/ui/prompt.h"
#include "shared/ui/window.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>

namespace caldrimont {

namespace {

using suite::twipsRect;
using suite::prompt::Icon;


// One chart mode: its menu entry and shortcut, the state of the panel's controls while it is
// chosen, and the title over the chart. buildMenus makes the entries from these rows and setMode
// applies them.
struct ModeEntry {
    ElBillCht::Mode mode;
    const char *name;
    const char *caption;
    Qt::Key key;
    bool toEnabled, fromMonthShown, toMonthShown, levelsEnabled;
    const char *title;
};
// A row's position here is also its position in ModeEntries, so setMode can tick the right menu
// entry with the same index.
constexpr ModeEntry Modes[] = {
    {ElBillCht::TwelveMonths, "Onemtr12mnths", "SF/SM/12M     (Trend - Twelve months One Meter Data)", Qt::Key_T, true,
     true, true, true, "MONTHLY TREND OF SELECTED FIELD FOR SELECTED METER (SF/SM/12M)"},
    {ElBillCht::PeriodShares, "Allmtr12mnths", "SF/MM/Pd-TT  (Sharing - Multiple Meters for Given Period)", Qt::Key_A,
     true, true, true, false, "TREND OF THE SELECTED FIELD FOR SELECTED METERS (SF/MM/Pd-TT)"},
    {ElBillCht::OneMonthMeters, "AllMtr1Month", "MF/MM/1M-SY  (Sharing - Multiple Meters Same Month)", Qt::Key_S, false,
     true, true, true, "ONE month COMPARATIVE VIEW FOR SELECTED FIELDS AND METERS (MF/MM/1M-SY)"},
    {ElBillCht::MonthTwoYears, "CorresMonth", "SF/SM/1M-DY   (Comparison - Same Month of two Years)", Qt::Key_M, true,
     true, false, true, "COMPARISON BY MONTH FOR SELECTED FIELD AND METER (SF/SM/1M-DY)"},
    {ElBillCht::YearTotals, "CorresYear", "SF/SM/DY-TT  (Comparison - Same field in different Years)", Qt::Key_Y, true,
     false, false, false, "COMPARISON BY years FOR SELECTED FIELD AND METER (SF/SM/DY-TT)"},
};
constexpr const char *Abbreviations[][2] = {
    {"comm1", "Abbr.:   SM - Single Meter           SF - Single Field"},
    {"comm5", "             MM - Multiple Meter       MF - Multiple Field"},
    {"comm2", "            12M - 12 Months            1M - One Month"},
    {"comm3", "            Pd-TT - Period's Total     DY-TT - Diff. year's Total"},
    {"comm4", "            SY - Same Year              DY - Different Years"},
};
// The boxes of levels rather than amounts, which the adding modes disable.
constexpr int LevelBoxes[] = {0, 1, 6, 7, 8, 10, 13};
// The position of a caption is cast to Kind when its button is clicked, and draw() indexes its 2-D
// kinds the same way, so the three orders must stay equal.
constexpr const char *KindCaptions[] = {"Bar Chart", "2d-Line", "3d-Line", "2d-Area", "3d-View", "Pie Chart"};
const QColor FirstSeriesColour(120, 0, 0);

// The slot is made on the first call, so it does not depend on the order in which static objects
// of different sources are set up.
suite::WindowSlot<ElBillCht> &slot()
{
    static suite::WindowSlot<ElBillCht> s;
    return s;
}

}  // namespace

// Builds the panel first, then the chart area, then the menus, because the later steps use the
// widgets of the earlier ones. SetClr and setMode come last: both can reach draw(), which needs
// the chart widgets, and setMode also needs the panel, the title label and the mode entries.
ElBillCht::ElBillCht(QWidget *parent) : suite::WorkWindow(windows(), windowname::ElBillCht, parent)
{
    QWidget *central = setUpBillAnalysisWindow(
        this, windowname::ElBillCht, QStringLiteral(" Report Presentation, Bill Analysis and Graphical Display Section"));
    Panel = new BillSelectionPanel(elBillCht().period, central);
    Panel->setGeometry(twipsRect(0, 0, BillPanelWidth, 7200));
    // "ALL FIELDS" has no meaning for a chart.
    Panel->Check2->setEnabled(false);
    GoReport = suite::controls::button(central, QString(), twipsRect(60, 7260, 510, 420), QStringLiteral("GoReport"));
    GoReport->setIcon(suite::pictures::letterDisc(QColor(0, 0, 0x80), QStringLiteral("R")));
    GoReport->setToolTip(QStringLiteral("Go Report Section"));
    GoReport->setAccessibleName(QStringLiteral("Go Report Section"));
    cmdClear = suite::controls::button(central, QStringLiteral("Clear"), twipsRect(630, 7260, 840, 420),
                                       QStringLiteral("cmdClear"));
    sChart = suite::controls::button(central, QStringLiteral("Show Chart"), twipsRect(1530, 7260, 1080, 420),
                                     QStringLiteral("sChart"));
    connect(GoReport, &QPushButton::clicked, this, [this] { GoReport_Click(); });
    connect(cmdClear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    connect(sChart, &QPushButton::clicked, this, [this] { sChart_Click(); });
    buildChartArea(central);
    buildMenus();
    StatusPanel = finishBillAnalysisWindow(
        this, Panel, Choice,
        QStringLiteral("Electric Bill Graphical Analysis (Set System Date to 'dd/MM/yy' Format)"),
        [] { return billTariffDisplay().chartPanel; });
    // The startup state can change while the window exists. This handler refreshes the period and
    // the View Setting menu; a second one, connected below, takes over the colours and redraws.
    connect(&programEvents(), &ProgramEvents::billChartStartupChanged, this, [this] {
        Panel->showPeriod();
        ViewSetting->setEnabled(elBillCht().viewSettingEnabled);
    });
    SeriesColours[0] = FirstSeriesColour;
    SetClr();
    connect(&programEvents(), &ProgramEvents::billChartStartupChanged, this, [this] { SetClr(); });
    setMode(TwelveMonths);
}

void ElBillCht::buildChartArea(QWidget *central)
{
    Label1 = suite::controls::label(central, QString(), twipsRect(2670, 60, 9180, 315), {Qt::AlignCenter});
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(suite::controls::captionFont());
    suite::controls::setTextColour(Label1, QColor(0, 0, 0x80));

    Frame6 = new QGroupBox(central);
    Frame6->setObjectName(QStringLiteral("Frame6"));
    Frame6->setGeometry(twipsRect(2670, 405, 9180, 7320));
    // The graph module is loaded with the window, which is built when first
    // shown: Qt Charts stays out of the program's start.
    const auto createGraph =
        reinterpret_cast<CreateChart2dGraphFunction>(suite::moduleEntry(GraphModule, CreateChart2dGraphSymbol));
    // Without the module a bare QGraphicsView takes the graph's place, so MSChart1 is never null
    // and the geometry, event filter and image code need no special case. Only m_graph2d tells
    // whether charts can be drawn in 2-D.
    m_graph2d = createGraph ? createGraph(Frame6) : nullptr;
    MSChart1 = m_graph2d ? m_graph2d->widget() : new QGraphicsView(Frame6);
    MSChart1->setObjectName(QStringLiteral("MSChart1"));
    MSChart1->setAccessibleName(QStringLiteral("Chart"));
    MSChart1->setGeometry(twipsRect(60, 60, 9060, 6180));
    MSChart1->setRenderHint(QPainter::Antialiasing);
    // A graphics view receives its mouse events on the viewport, not on itself, so the filter must
    // sit there for eventFilter to see the releases.
    MSChart1->viewport()->installEventFilter(this);
    FootNote = suite::controls::label(Frame6, QString(), twipsRect(60, 6270, 9060, 300), {Qt::AlignCenter});
    FootNote->setObjectName(QStringLiteral("FootNote"));
    Frame7 = new QGroupBox(QStringLiteral("Select Display Type"), Frame6);
    Frame7->setObjectName(QStringLiteral("Frame7"));
    Frame7->setFont(suite::controls::captionFont());
    Frame7->setGeometry(twipsRect(60, 6600, 9060, 660));
    for (int i = 0; i < 6; ++i) {
        // The buttons stand 1480 twips apart and are 1400 wide, so number 2 starts at 150 + 2960 =
        // 3110 with a gap of 80 before the next.
        Option1[size_t(i)] = suite::controls::option(Frame7, QLatin1String(KindCaptions[i]),
                                                     twipsRect(150 + i * 1480, 270, 1400, 300),
                                                     QStringLiteral("Option1_%1").arg(i));
        connect(Option1[size_t(i)], &QRadioButton::clicked, this, [this, i] { setKind(Kind(i)); });
    }
    // setChecked does not emit clicked, so marking the first kind here does not run setKind or
    // draw while the window is still being built.
    Option1[0]->setChecked(true);

    const QuickHelpPane pane = addQuickHelpPane(
        central, Frame6->geometry(), QStringLiteral("VISUAL DISPLAY OF ENERGY BILL ANALYSIS RESULTS"), this);
    Text1 = pane.text;
    Text2 = pane.banner;
}

void ElBillCht::buildMenus()
{
    addMenuCommand(QStringLiteral("&Home"), QStringLiteral("Home"), [this] { goHome(Leaving::Hide); });
    QMenu *options = menuBar()->addMenu(QStringLiteral("&Chart Options"));
    options->setObjectName(QStringLiteral("ChartOption"));
    auto *group = new QActionGroup(this);
    for (size_t i = 0; i < std::size(Modes); ++i) {
        QAction *a = options->addAction(QLatin1String(Modes[i].caption));
        a->setObjectName(QLatin1String(Modes[i].name));
        a->setShortcut(QKeySequence(Qt::CTRL | Modes[i].key));
        a->setCheckable(true);
        group->addAction(a);
        // A copy for the lambda, which runs long after this loop has ended.
        const Mode mode = Modes[i].mode;
        connect(a, &QAction::triggered, this, [this, mode] { setMode(mode); });
        ModeEntries[i] = a;
    }
    options->addSeparator();
    for (const auto &abbr : Abbreviations) {
        QAction *a = options->addAction(QLatin1String(abbr[1]));
        a->setObjectName(QLatin1String(abbr[0]));
        if (QLatin1String(abbr[0]) != QLatin1String("comm5"))
            connect(a, &QAction::triggered, this, [this] {
                suite::prompt::message(this, QStringLiteral("Abbreviations used for menu items"), Icon::Information);
            });
    }
    QMenu *view = menuBar()->addMenu(QStringLiteral("&View Setting"));
    buildViewSetting(view);
    ViewSetting = view->menuAction();
    ViewSetting->setObjectName(QStringLiteral("ViewSetting"));
    ViewSetting->setEnabled(elBillCht().viewSettingEnabled);
    addMenuCommand(QStringLiteral("&ReportSection"), QStringLiteral("ReportSection"), [this] { GoReport_Click(); });
    addMenuCommand(QStringLiteral("&Quick Help?"), QStringLiteral("MayIHelpU"), [this] { MayIHelpU_Click(); });
    addMenuCommand(QStringLiteral("Hel&p"), QStringLiteral("Helpz"), [this] { suite::showHelpContents(this); });
}

void ElBillCht::buildViewSetting(QMenu *menu)
{
    // Adds one named entry to a menu. An empty command leaves the entry without a handler, as for
    // SaveViewSetting; the returned action lets the caller make it checkable or keep it.
    auto entry = [this](QMenu *m, const char *caption, const char *name, std::function<void()> command) {
        QAction *a = m->addAction(QLatin1String(caption));
        a->setObjectName(QLatin1String(name));
        if (command)
            connect(a, &QAction::triggered, this, std::move(command));
        return a;
    };
    QMenu *places = menu->addMenu(QStringLiteral("Change Legend Position"));
    places->menuAction()->setObjectName(QStringLiteral("LegendPosition"));
    auto *placeGroup = new QActionGroup(this);
    for (const LegendPlaceEntry &e : LegendPlaces) {
        const LegendPlace place = e.place;
        QAction *a = entry(places, e.caption, e.name, [this, place] { setLegendPlace(place); });
        a->setCheckable(true);
        placeGroup->addAction(a);
        // Indexed by the code of the place, not by the order in the menu: "Legend on Top" is added
        // first but has code 1 and goes to LegendEntries[1].
        LegendEntries[size_t(place)] = a;
    }
    LegendEntries[size_t(ChartLegendPlace)]->setChecked(true);
    menu->addSeparator();
    NoLegend = entry(menu, "Remove Legend", "NoLegend", [this] { setLegendVisible(false); });
    ShowLegend = entry(menu, "Show Legend", "ShowLegend", [this] { setLegendVisible(true); });
    menu->addSeparator();
    NoFootNote = entry(menu, "Remove FootNote", "NoFootNote", [this] { setFootNoteShown(false); });
    ShowFootNote = entry(menu, "Show FootNote", "ShowFootNote", [this] { setFootNoteShown(true); });
    // These pairs are in no action group, so Qt would let a click on a ticked entry clear its
    // mark. The handlers therefore set both marks of their pair again on each click.
    for (QAction *a : {NoLegend, ShowLegend, NoFootNote, ShowFootNote})
        a->setCheckable(true);
    ShowLegend->setChecked(true);
    ShowFootNote->setChecked(true);
    menu->addSeparator();
    ChangeBGCol = entry(menu, "Change Background Color", "ChangeBGCol", [this] { ChangeBGCol_Click(); });
    ChangeBrdClr = entry(menu, "Change Border Color", "ChangeBrdClr", [this] { ChangeBrdClr_Click(); });
    menu->addSeparator();
    for (int i = 0; i < SeriesColourEntries; ++i) {
        QAction *a = menu->addAction(seriesColourCaption(i));
        a->setObjectName(QStringLiteral("SeriesCols_%1").arg(i));
        a->setEnabled(false);  // Show Chart enables one a meter
        connect(a, &QAction::triggered, this, [this, i] { SeriesCols_Click(i); });
        SeriesCols[size_t(i)] = a;
    }
    menu->addSeparator();
    ChangeFontSize = entry(menu, "Change Legend FontSize", "ChangeFontSize", [this] { ChangeFontSize_Click(); });
    FNFontSize = entry(menu, "Change FootNote FontSize", "FNFontSize", [this] { FNFontSize_Click(); });
    menu->addSeparator();
    // The colours are saved at each change; nothing else is kept.
    SaveViewSetting = entry(menu, "Save Chart View Settings", "SaveViewSetting", nullptr);

    popCh = new QMenu(this);
    popCh->setObjectName(QStringLiteral("popCh"));
    CopyChart = entry(popCh, "Copy Chart to Export", "CopyChart", [this] { copyChart(); });
    popCh->addSeparator();
    ClearClipboard = entry(popCh, "Clear Clipboard", "ClearClipboard", [] { QGuiApplication::clipboard()->clear(); });
    // Opening the menu leaves a copy on the clipboard whatever is chosen.
    connect(popCh, &QMenu::aboutToShow, this, [this] { copyChart(); });
}

// Serves both the menu and sChart_Click. When the call comes from code no menu entry was clicked,
// so the mark is set here; the exclusive action group clears the previous one.
void ElBillCht::setLegendPlace(LegendPlace place)
{
    LegendLocation = place;
    LegendEntries[size_t(place)]->setChecked(true);
    draw();
}

void ElBillCht::setLegendVisible(bool visible)
{
    LegendVisible = visible;
    ShowLegend->setChecked(visible);
    NoLegend->setChecked(!visible);
    draw();
}

void ElBillCht::setFootNoteShown(bool shown)
{
    FootNoteText = shown ? QStringLiteral("FootNote") : QString();
    ShowFootNote->setChecked(shown);
    NoFootNote->setChecked(!shown);
    FootNote->setText(FootNoteText);
}

// Asks for a colour and leaves it in PickedColour, which the colour commands share. The next
// dialog therefore opens on the last colour picked, whichever command asked for it. On false
// PickedColour is unchanged and callers must stop.
bool ElBillCht::FindRGB()
{
    suite::prompt::ColourRequest r;
    r.initial = QColor(PickedColour.red, PickedColour.green, PickedColour.blue);
    const std::optional<QColor> c = suite::prompt::colour(this, r);
    if (!c || !c->isValid())
        return false;  // cancelled: nothing changes
    const qint32 value = qint32(suite::toVbColor(*c));
    PickedColour = {RedFromRGB(value), GreenFromRGB(value), BlueFromRGB(value)};
    return true;
}

// The background (first three numbers of the record) or the border (last
// three): on the chart at once, then into Settings.stt with the other half.
void ElBillCht::changeStoredColour(int first, std::optional<QColor> &onChart)
{
    // `first` is 0 for the background and 3 for the border; with 3 the picked parts go to items 3,
    // 4 and 5 and the background's three numbers stay as they are.
    if (!FindRGB())
        return;
    ChartColourRecord &c = elBillCht().ChartColours;
    c[size_t(first)] = PickedColour.red;
    c[size_t(first) + 1] = PickedColour.green;
    c[size_t(first) + 2] = PickedColour.blue;
    onChart = QColor(PickedColour.red, PickedColour.green, PickedColour.blue);
    draw();
    // The record is updated before this call because SaveChartColours is handed no colours. Saving
    // comes after draw(), so the new colour is already on the chart whatever becomes of the file.
    suite::prompt::guarded(this, [] { SaveChartColours(); });
}

void ElBillCht::ChangeBGCol_Click() { changeStoredColour(0, Backdrop); }

void ElBillCht::ChangeBrdClr_Click() { changeStoredColour(3, Border); }

void ElBillCht::SeriesCols_Click(int index)
{
    if (!FindRGB())
        return;
    // Kept only in the window: the next Show Chart that reaches its drawing step puts the starting
    // colours back.
    SeriesColours[size_t(index)] = QColor(PickedColour.red, PickedColour.green, PickedColour.blue);
    draw();
}

// `points` refers to the member behind the legend's or the footnote's size. It is written only
// after a valid answer, so a cancelled question or a refused size such as 0 or 80 keeps the old
// one, and draw() applies the new one.
void ElBillCht::askFontSize(const QString &promptText, int &points)
{
    const std::optional<QString> answer = suite::prompt::input(this, promptText);
    if (!answer)
        return;  // cancelled
    const std::optional<int> size = chartFontSize(*answer);
    if (!size) {
        suite::prompt::message(this, QLatin1String(InvalidFontSize), Icon::Warning);
        return;
    }
    points = *size;
    draw();
}

void ElBillCht::ChangeFontSize_Click()
{
    askFontSize(QStringLiteral("ENTER NEW FONT SIZE FOR THE LEGEND"), LegendPointSize);
}

void ElBillCht::FNFontSize_Click()
{
    askFontSize(QStringLiteral("ENTER NEW FONT SIZE FOR THE FOOTNOTE"), FootNotePointSize);
}

void ElBillCht::SetClr()
{
    // Returning here also skips draw(), so Backdrop and Border keep the values they had.
    if (!elBillCht().coloursApplied)
        return;  // a damaged file: the chart keeps its design
    const ChartColourValues v = chartColourValues(elBillCht().ChartColours);
    Backdrop = suite::vbColor(v.backdrop);
    Border = suite::vbColor(v.border);
    draw();
}

// Expects Choice to be filled already by CheckFields and CheckMeters. All entries are switched off
// first, so those of an earlier, larger selection do not stay enabled.
void ElBillCht::DisEnableSeries()
{
    for (QAction *a : SeriesCols)
        a->setEnabled(false);
    if (Choice.FieldCount == 0)
        return;
    // With 3 meters the first three entries are enabled; with 9 the limit is the six entries that
    // exist.
    for (int i = 0; i < std::min(int(Choice.MeterCount), SeriesColourEntries); ++i)
        SeriesCols[size_t(i)]->setEnabled(true);
}

void ElBillCht::MSChart1_Click()
{
    // A reference into the shared state, so assigning to it moves the stored count on. The click
    // counts on a 2-D chart too: ViewDegrees keeps the angle, and draw() hands it to the 3-D view
    // when one is next shown.
    qint16 &angle = elBillCht().ViewAngle;
    const ViewStep step = viewStep(angle);
    angle = step.nextAngle;
    if (!step.turns)
        return;
    ViewDegrees = step.degrees;
    if (View3d)
        View3d->setViewAngle(ViewDegrees);
}

void ElBillCht::MSChart1_MouseUp(Qt::MouseButton button, const QPoint &globalPos)
{
    if (button == Qt::RightButton)
        popCh->popup(globalPos);
}

QImage ElBillCht::chartImage() const
{
    if (showing3d())
        return View3d->image();
    return MSChart1->grab().toImage();
}

void ElBillCht::copyChart() { QGuiApplication::clipboard()->setImage(chartImage()); }

// isHidden() is true only for a widget that was itself hidden, so the view still counts as showing
// while its frame or the window is off the screen. That lets setKind judge the result of draw()
// without depending on the window's visibility.
bool ElBillCht::showing3d() const { return View3d && !View3d->isHidden() && threeDimensional(); }

bool ElBillCht::threeDimensional() const { return DisplayKind == Kind::Line3d || DisplayKind == Kind::View3d; }

bool ElBillCht::eventFilter(QObject *watched, QEvent *event)
{
    // Releases on the 2-D chart come through here; those on the 3-D view arrive by its released
    // signal, connected in draw(), and lead to the same two calls. Returning false lets the chart
    // process the release as well.
    if (watched == MSChart1->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton)
            MSChart1_Click();
        MSChart1_MouseUp(mouse->button(), mouse->globalPosition().toPoint());
        return false;
    }
    if (watched == Text1->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        Text1_DblClick();
        // The double click that closes the help is used up here, so the text box does not also act
        // on it, for instance by selecting a word.
        return true;
    }
    return suite::WorkWindow::eventFilter(watched, event);
}

// Applies the row of the mode to the panel, the menu and the title, then empties the chart, since
// the old data belongs to another mode. Year totals, for example, hide both month boxes and
// disable the level fields.
void ElBillCht::setMode(Mode mode)
{
    ChartMode = mode;
    for (size_t i = 0; i < std::size(Modes); ++i) {
        const ModeEntry &m = Modes[i];
        if (m.mode != mode)
            continue;
        Panel->FrameTo->setEnabled(m.toEnabled);
        Panel->Combo1->setVisible(m.fromMonthShown);
        Panel->Combo3->setVisible(m.toMonthShown);
        ModeEntries[i]->setChecked(true);
        for (int b : LevelBoxes)
            Panel->Check1[size_t(b)]->setEnabled(m.levelsEnabled);
        Label1->setText(QLatin1String(m.title));
    }
    emptyChart();
}

// Drops the data and the footnote but keeps colours, legend and font sizes, so the next chart is
// drawn with them unless Show Chart resets them.
void ElBillCht::emptyChart()
{
    Chart = ChartTable();
    FootNoteText.clear();
    FootNote->clear();
    draw();
}

// Takes the period from the boxes as they stand at the call. The field names are not filled in
// here, because fetching them can fail; sChart_Click adds them under guard.
ChartRequest ElBillCht::request() const
{
    ChartRequest r;
    r.choice = Choice;
    r.fromMonth = Panel->Combo1->currentText();
    r.fromYear = Panel->Combo2->currentText();
    r.toMonth = Panel->Combo3->currentText();
    r.toYear = Panel->Combo4->currentText();
    r.pieChart = DisplayKind == Kind::Pie;
    r.monthAbbrevs = BillState.MonthAbbrevs;
    return r;
}

void ElBillCht::sChart_Click()
{
    // Told once for each window; the flag keeps later clicks quiet. The work goes on regardless,
    // as the 3-D view does not depend on the 2-D module.
    if (!m_graph2d && !m_toldNoCharts) {
        m_toldNoCharts = true;
        suite::prompt::message(this, QLatin1String(NoChartsMessage), Icon::Warning);
    }
    Panel->CheckFields(Choice);
    if (Choice.FieldCount == 0) {
        suite::prompt::message(this, QStringLiteral("No Field(s) Selected to Display"), Icon::Warning);
        return;
    }
    Panel->CheckMeters(Choice);
    if (Choice.MeterCount == 0) {
        suite::prompt::message(this, QStringLiteral("No Meter(s) Selected to Display"), Icon::Warning);
        return;
    }
    // From here on the old chart is gone. The two checks above return earlier and leave it on
    // view, whereas a refusal by the mode below leaves an empty chart.
    emptyChart();
    setLegendPlace(ChartLegendPlace);
    DisEnableSeries();
    ViewSetting->setEnabled(true);
    elBillCht().viewSettingEnabled = true;
    // Month and year comparison need exactly one field and one meter. Period shares allow several
    // meters but one field, so 2 fields with 1 meter are refused there; the other two modes take
    // any selection that got this far.
    const bool oneOfEach = Choice.FieldCount == 1 && Choice.MeterCount == 1;
    const char *refusal = nullptr;
    if (ChartMode == MonthTwoYears && !oneOfEach)
        refusal = "Select only one FIELD and one METER for Monthly Comparison.";
    else if (ChartMode == YearTotals && !oneOfEach)
        refusal = "Select only one FIELD and one METER for Annual Comparison.";
    else if (ChartMode == PeriodShares && Choice.FieldCount > 1)
        refusal = "Select only one FIELD at a time in this Mode.";
    if (refusal) {
        suite::prompt::message(this, QLatin1String(refusal), Icon::Warning);
        return;
    }
    ChartOutcome out;
    {
        // Lives only to the end of this block, so the busy cursor is gone before the messages
        // below wait for the user.
        const suite::BusyCursor busy;
        bool formed = true;
        try {
            Panel->TestPeriod(Choice);
        } catch (const suite::RuntimeError &) {
            // TestPeriod reports a bad period by throwing. It is only noted here, so that the
            // field names are still fetched first and a failure there takes precedence over the
            // date warning.
            formed = false;
        }
        ChartRequest r = request();
        // Without the column names there is nothing to chart; the failure has
        // been told once, and the builder is not run to tell it again.
        const bool named = suite::prompt::guarded(this, [&] { r.fieldNames = billFieldNames(); });
        // Nothing is done on purpose: `out` stays empty and the code below draws an empty chart.
        if (!named) {
        } else if (!formed) {
            out.kind = ChartOutcome::Message::Warning;
            out.message = {QLatin1String(DateFormatWarning)};
        } else {
            const QSqlDatabase db = billDatabase();
            switch (ChartMode) {
            case TwelveMonths: out = ChartTwelveMonthTrend(db, r); break;
            case OneMonthMeters: out = ShowChartAllMeter(db, r); break;
            case MonthTwoYears: out = ChartMonthTwoYears(db, r); break;
            case YearTotals: out = ChartYearTotals(db, r); break;
            // The remaining mode, PeriodShares.
            default: out = Trend_Area_Annual(db, r); break;
            }
        }
    }
    if (!out.notice.isEmpty())
        suite::prompt::message(this, out.notice, Icon::Information);
    // Taken over even when the outcome failed, so the chart shows what the builder returned, and
    // the message about the failure follows after the drawing.
    Chart = out.chart;
    FootNoteText = Chart.footnote;
    FootNote->setText(FootNoteText);
    // The chart's footnote is on view again: the marks say so.
    ShowFootNote->setChecked(true);
    NoFootNote->setChecked(false);
    // Colours picked for the previous chart belonged to its series; only the first gets a fixed
    // colour, the others are left unset.
    SeriesColours.fill(std::nullopt);
    SeriesColours[0] = FirstSeriesColour;
    draw();
    if (out.failed())
        suite::prompt::message(this, out.message,
                               out.kind == ChartOutcome::Message::Warning ? Icon::Warning : Icon::None);
}

void ElBillCht::setKind(Kind kind)
{
    DisplayKind = kind;
    // Must run before the test below: draw() makes, shows or hides the 3-D view, and showing3d()
    // reads the result.
    draw();
    // Without OpenGL the same data is shown in the 2-D kind.
    if (threeDimensional() && !showing3d())
        suite::prompt::message(this, QLatin1String(No3dViewMessage), Icon::Information);
}

// Paints Chart with the present settings and may be called at any time after buildChartArea.
// Exactly one of MSChart1 and the 3-D view is left shown, since both cover the same area.
void ElBillCht::draw()
{
    if (FootNote) {
        QFont f = FootNote->font();
        if (FootNotePointSize > 0)
            f.setPointSize(FootNotePointSize);
        FootNote->setFont(f);
    }
    if (threeDimensional()) {
        // m_openGL is unset until the first 3-D kind is drawn and then keeps the answer. A failed
        // attempt is thus not repeated at each redraw, and View3d is non-null whenever the value
        // is true.
        if (!m_openGL) {
            // The graph module is loaded with the first 3-D chart; without
            // OpenGL or the module every 3-D kind draws in 2-D.
            View3d = openGLAvailable() ? Chart3dView::create(Frame6) : nullptr;
            m_openGL = View3d != nullptr;
            if (View3d) {
                View3d->setObjectName(QStringLiteral("View3d"));
                View3d->setGeometry(MSChart1->geometry());
                connect(View3d, &Chart3dView::released, this, [this](Qt::MouseButton b, const QPoint &at) {
                    if (b == Qt::LeftButton)
                        MSChart1_Click();
                    MSChart1_MouseUp(b, at);
                });
            }
        }
        if (*m_openGL) {
            View3d->draw(Chart, DisplayKind == Kind::View3d ? Chart3dView::Kind::Bars : Chart3dView::Kind::Ribbons,
                         look());
            // Given again at each draw, so the angle reached by earlier clicks carries over to a
            // view that was only just made.
            View3d->setViewAngle(ViewDegrees);
            View3d->show();
            MSChart1->hide();
            return;
        }
    }
    if (View3d)
        View3d->hide();
    MSChart1->show();
    if (!m_graph2d)
        return;  // the empty view stays
    // The kinds in the order of Kind; the 3-D ones in 2-D.
    constexpr Chart2dKind Kinds2d[] = {Chart2dKind::Bars,  Chart2dKind::Lines, Chart2dKind::Lines,
                                       Chart2dKind::Areas, Chart2dKind::Bars,  Chart2dKind::Pie};
    // The cast picks by position: "3d-Line" is 2 and gives Lines, "3d-View" is 4 and gives Bars,
    // the flat forms of ribbons and 3-D bars.
    m_graph2d->draw(Chart, Kinds2d[int(DisplayKind)], look());
}

// Built afresh for each drawing from the members, so the 2-D and the 3-D graph get the same
// settings and neither has to be told of a single change.
ChartLook ElBillCht::look() const
{
    return ChartLook{SeriesColours, Backdrop, Border, LegendLocation, LegendVisible, double(LegendPointSize)};
}

// The help text takes the place of the chart frame, and Show Chart is disabled while the chart is
// out of sight. Text1_DblClick undoes all three steps.
void ElBillCht::MayIHelpU_Click()
{
    QuickHelpPane{Text1, Text2}.show(chartHelpText());
    Frame6->hide();
    sChart->setEnabled(false);
}

void ElBillCht::Text1_DblClick()
{
    QuickHelpPane{Text1, Text2}.hide();
    sChart->setEnabled(true);
    Frame6->show();
}

void ElBillCht::GoReport_Click()
{
    windows().show(windowname::ElBillRpt);
    hide();
}

// Both functions go through the same slot, so the window returned here is the one that the
// registry entry below manages.
ElBillCht *elBillChtWindow() { return slot().get(); }

suite::WindowRegistry::Entry elBillChtEntry() { return billAnalysisEntry(slot(), &ElBillCht_Load); }

}  // namespace caldrimont

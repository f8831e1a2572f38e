/*
 * Builds the bill chart window and draws its charts. The menu picks a mode, which sets the usable
 * panel controls and empties the chart; the Show Chart button then gathers fields, meters and
 * period into Choice, calls the builder of that mode and keeps the resulting table in Chart.
 * Drawing reads only Chart and DisplayKind, so another display type redraws the kept table without
 * a query. The chart frame and the help pane occupy the same place and are shown in turn.
 */
#include "caldrimont/billanalysis/billchartwindow.h"

#include "caldrimont/billanalysis/billanalysisstartup.h"
#include "caldrimont/billanalysis/billhelptexts.h"
#include "caldrimont/billanalysis/billselectionpanel.h"
#include "caldrimont/bills/billdb.h"
#include "caldrimont/bills/tariffs.h"
#include "caldrimont/state/billstate.h"
#include "caldrimont/state/program.h"
#include "caldrimont/state/session.h"
#include "shared/core/errors.h"
#include "shared/ui/application.h"
#include "shared/ui/controls.h"
#include "shared/ui/pictures.h"
#include "shared/ui/prompt.h"
#include "shared/ui/window.h"

#include <QActionGroup>
#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QMenu>
#include <QMenuBar>
#include <QPieSeries>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QValueAxis>

namespace caldrimont {

namespace {

using suite::twipsRect;
using suite::prompt::Icon;


// One row per mode: its menu entry, the heading above the chart and the panel controls it allows.
// The flags drive, in order, FrameTo, the FROM month list, the TO month list and the LevelBoxes.
struct ModeEntry {
    ElBillCht::Mode mode;
    const char *name;
    const char *caption;
    Qt::Key key;
    bool toEnabled, fromMonthShown, toMonthShown, levelsEnabled;
    const char *title;
};
// Rows share their index with ModeEntries, which buildMenus fills in this order, while setMode
// finds a row by its mode. A new mode needs a row here, room in ModeEntries and a case in
// sChart_Click, whose default charts period shares.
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
// Each pair holds the object name of a menu line and its text.
constexpr const char *Abbreviations[][2] = {
    {"comm1", "Abbr.:   SM - Single Meter           SF - Single Field"},
    {"comm5", "             MM - Multiple Meter       MF - Multiple Field"},
    {"comm2", "            12M - 12 Months            1M - One Month"},
    {"comm3", "            Pd-TT - Period's Total     DY-TT - Diff. year's Total"},
    {"comm4", "            SY - Same Year              DY - Different Years"},
};
// The boxes of levels rather than amounts, which the adding modes disable.
constexpr int LevelBoxes[] = {0, 1, 6, 7, 8, 10, 13};
// The position of a caption is cast to Kind when its button is clicked, so the order must follow
// that enum.
constexpr const char *KindCaptions[] = {"Bar Chart", "2d-Line", "3d-Line", "2d-Area", "3d-View", "Pie Chart"};
const QColor FirstSeriesColour(120, 0, 0);

// The category axis; twelve month labels fit when they stand upright.
QBarCategoryAxis *categoryAxis(const QStringList &labels)
{
    // The axis has no parent here; the chart takes ownership of it in addAxis.
    auto *x = new QBarCategoryAxis();
    x->append(labels);
    if (labels.size() > 6)
        x->setLabelsAngle(-90);
    return x;
}

// One slot serves both elBillChtWindow and the registry entry, so the two refer to the same
// window.
suite::WindowSlot<ElBillCht> &slot()
{
    static suite::WindowSlot<ElBillCht> s;
    return s;
}

}  // namespace

// The order of building matters: the panel, chart area and menus must exist before setMode at the
// end, which touches all three.
ElBillCht::ElBillCht(QWidget *parent) : suite::WorkWindow(windows(), QLatin1String(Name), parent)
{
    QWidget *central = setUpBillAnalysisWindow(
        this, QLatin1String(Name), QStringLiteral(" Report Presentation, Bill Analysis and Graphical Display Section"));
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
    // If the start-up load finishes after the window is built, this brings the period lists and
    // the menu state up to date.
    connect(&session(), &Session::billChartStartupChanged, this, [this] {
        Panel->showPeriod();
        ViewSetting->setEnabled(elBillCht().viewSettingEnabled);
    });
    // Gives the window its first heading, menu tick and panel state, and draws an empty chart.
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
    // The chart and the display type buttons both sit inside Frame6, so hiding that frame for the
    // help text hides them together.
    MSChart1 = new QChartView(Frame6);
    MSChart1->setObjectName(QStringLiteral("MSChart1"));
    MSChart1->setAccessibleName(QStringLiteral("Chart"));
    MSChart1->setGeometry(twipsRect(60, 60, 9060, 6480));
    MSChart1->setRenderHint(QPainter::Antialiasing);
    Frame7 = new QGroupBox(QStringLiteral("Select Display Type"), Frame6);
    Frame7->setObjectName(QStringLiteral("Frame7"));
    Frame7->setFont(suite::controls::captionFont());
    Frame7->setGeometry(twipsRect(60, 6600, 9060, 660));
    for (int i = 0; i < 6; ++i) {
        Option1[size_t(i)] = suite::controls::option(Frame7, QLatin1String(KindCaptions[i]),
                                                     twipsRect(150 + i * 1480, 270, 1400, 300),
                                                     QStringLiteral("Option1_%1").arg(i));
        // Each handler keeps its own copy of i; captured by reference, it would refer to a loop
        // variable that is gone by the time of the click.
        connect(Option1[size_t(i)], &QRadioButton::clicked, this, [this, i] { setKind(Kind(i)); });
    }
    // Checking a button from code does not emit clicked, so setKind is not run and nothing is
    // drawn before the window is complete.
    Option1[0]->setChecked(true);

    // The pane gets the geometry of Frame6, so only one of the two should be visible at a time.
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
    // The group is exclusive, so ticking one mode clears the tick of the one before.
    auto *group = new QActionGroup(this);
    for (size_t i = 0; i < std::size(Modes); ++i) {
        QAction *a = options->addAction(QLatin1String(Modes[i].caption));
        a->setObjectName(QLatin1String(Modes[i].name));
        a->setShortcut(QKeySequence(Qt::CTRL | Modes[i].key));
        a->setCheckable(true);
        group->addAction(a);
        const Mode mode = Modes[i].mode;
        // The handler listens to triggered and not toggled, because setMode itself ticks the entry
        // with setChecked, which emits only toggled; otherwise it would be entered again.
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
    ViewSetting = menuBar()->addMenu(QStringLiteral("&View Setting"))->menuAction();
    ViewSetting->setObjectName(QStringLiteral("ViewSetting"));
    // Taken from the start-up record, so a window built after the load begins with the right
    // state; the handler in the constructor covers the other order.
    ViewSetting->setEnabled(elBillCht().viewSettingEnabled);
    addMenuCommand(QStringLiteral("&ReportSection"), QStringLiteral("ReportSection"), [this] { GoReport_Click(); });
    addMenuCommand(QStringLiteral("&Quick Help?"), QStringLiteral("MayIHelpU"), [this] { MayIHelpU_Click(); });
    addMenuCommand(QStringLiteral("Hel&p"), QStringLiteral("Helpz"), [this] { suite::showHelpContents(this); });
}

bool ElBillCht::eventFilter(QObject *watched, QEvent *event)
{
    // Mouse events of a QPlainTextEdit reach its viewport and not the edit itself, so the viewport
    // is what must be compared. Returning true consumes the double click, which would otherwise
    // select a word.
    if (watched == Text1->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        Text1_DblClick();
        return true;
    }
    return suite::WorkWindow::eventFilter(watched, event);
}

void ElBillCht::setMode(Mode mode)
{
    ChartMode = mode;
    for (size_t i = 0; i < std::size(Modes); ++i) {
        const ModeEntry &m = Modes[i];
        if (m.mode != mode)
            continue;
        // A disabled frame disables the lists in it as well. For the same-month mode this locks
        // TO, as the builder takes the period from FROM; the mode of yearly totals hides both
        // month lists instead.
        Panel->FrameTo->setEnabled(m.toEnabled);
        Panel->Combo1->setVisible(m.fromMonthShown);
        Panel->Combo3->setVisible(m.toMonthShown);
        ModeEntries[i]->setChecked(true);
        for (int b : LevelBoxes)
            Panel->Check1[size_t(b)]->setEnabled(m.levelsEnabled);
        Label1->setText(QLatin1String(m.title));
    }
    // The table on show was laid out for the earlier mode and would not fit the new heading.
    emptyChart();
}

void ElBillCht::emptyChart()
{
    Chart = ChartTable();
    draw();
}

ChartRequest ElBillCht::request() const
{
    // Choice must already hold the fields, meters and period from the panel. The field names are
    // left empty here and filled in by sChart_Click.
    ChartRequest r;
    r.choice = Choice;
    r.fromMonth = Panel->Combo1->currentText();
    r.fromYear = Panel->Combo2->currentText();
    r.toMonth = Panel->Combo3->currentText();
    r.toYear = Panel->Combo4->currentText();
    // Fixed when the chart is requested: the share labels of periodShares are made from this flag,
    // and changing the display type later redraws the table with the labels it has.
    r.pieChart = DisplayKind == Kind::Pie;
    r.monthAbbrevs = MonthAbbrevs;
    return r;
}

// Fields and meters are checked first, then the limits of the mode, then the period. Each refusal
// returns before the database is queried for bills.
void ElBillCht::sChart_Click()
{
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
    // From here on the old chart is gone, even if the mode refuses the selection below; the two
    // returns above leave it in place.
    emptyChart();
    ViewSetting->setEnabled(true);
    // The record is set along with the menu, because the start-up handler copies the record back
    // into the menu.
    elBillCht().viewSettingEnabled = true;
    const bool oneOfEach = Choice.FieldCount == 1 && Choice.MeterCount == 1;
    // Twelve-month mode is not refused here: its builder charts the first meter and field and
    // sends a notice. The same-month mode takes several of both, and period shares several meters
    // but one field.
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
        // The busy cursor lasts until the end of this block, so the notice and failure messages
        // after it appear with the normal pointer.
        const suite::BusyCursor busy;
        bool formed = true;
        // A period that cannot be formed is only remembered here and becomes the date format
        // warning below, without calling a builder.
        try {
            Panel->TestPeriod(Choice);
        } catch (const suite::RuntimeError &) {
            formed = false;
        }
        ChartRequest r = request();
        suite::prompt::guarded(this, [&] { r.fieldNames = billFieldNames(); });
        if (!formed) {
            out.kind = ChartOutcome::Message::Warning;
            out.message = {QLatin1String(DateFormatWarning)};
        } else {
            const QSqlDatabase db = billDatabase();
            switch (ChartMode) {
            case TwelveMonths: out = ChartTwelveMonthTrend(db, r); break;
            case OneMonthMeters: out = ShowChartAllMeter(db, r); break;
            case MonthTwoYears: out = ChartMonthTwoYears(db, r); break;
            case YearTotals: out = ChartYearTotals(db, r); break;
            default: out = Trend_Area_Annual(db, r); break;
            }
        }
    }
    if (!out.notice.isEmpty())
        suite::prompt::message(this, out.notice, Icon::Information);
    // Drawn before the failure message, so the chart behind the box already matches the outcome;
    // after a failure with a warning that is an empty chart.
    Chart = out.chart;
    draw();
    if (out.failed())
        suite::prompt::message(this, out.message,
                               out.kind == ChartOutcome::Message::Warning ? Icon::Warning : Icon::None);
}

void ElBillCht::setKind(Kind kind)
{
    DisplayKind = kind;
    draw();
    // This build draws no 3-D charts: the same data is shown in the 2-D kind.
    if (kind == Kind::Line3d || kind == Kind::View3d)
        suite::prompt::message(this, QLatin1String(No3dViewMessage), Icon::Information);
}

// Builds a fresh QChart from the kept table each time, instead of changing the one on show. An
// empty table gives a chart without series or axes.
void ElBillCht::draw()
{
    auto *chart = new QChart();
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setTitle(Chart.footnote);
    const int rows = Chart.rowCount(), cols = Chart.columnCount();
    if (cols > 0 && rows > 0) {
        if (DisplayKind == Kind::Pie) {
            // One pie, of the first row, one slice per column.
            auto *pie = new QPieSeries();
            // A pie cannot show a negative part, so such a value counts as 0 and gets an empty
            // slice, while its label still shows the figure.
            for (int c = 0; c < cols; ++c)
                pie->append(Chart.columnLabels[c], std::max(Chart.value(0, c), 0.0));
            if (!pie->slices().isEmpty())
                pie->slices().first()->setBrush(FirstSeriesColour);
            chart->addSeries(pie);
        } else if (DisplayKind == Kind::Bar || DisplayKind == Kind::View3d) {
            auto *bars = new QBarSeries();
            for (int c = 0; c < cols; ++c) {
                auto *set = new QBarSet(Chart.columnLabels[c]);
                // A set needs one value for each row, in row order, because the bars are matched
                // to the categories of the axis by position.
                for (int r = 0; r < rows; ++r)
                    *set << Chart.value(r, c);
                if (c == 0)
                    set->setColor(FirstSeriesColour);
                bars->append(set);
            }
            chart->addSeries(bars);
            // Series and axis must both belong to the chart before attachAxis can join them, which
            // fixes the order of these calls.
            QBarCategoryAxis *x = categoryAxis(Chart.rowLabels);
            chart->addAxis(x, Qt::AlignBottom);
            bars->attachAxis(x);
            auto *y = new QValueAxis();
            chart->addAxis(y, Qt::AlignLeft);
            bars->attachAxis(y);
        } else {
            // The axes are made once, ahead of the loop, and shared by the lines, so that all
            // columns are measured on one scale.
            QBarCategoryAxis *x = categoryAxis(Chart.rowLabels);
            chart->addAxis(x, Qt::AlignBottom);
            auto *y = new QValueAxis();
            chart->addAxis(y, Qt::AlignLeft);
            double top = 0;
            for (int c = 0; c < cols; ++c) {
                auto *line = new QLineSeries();
                line->setName(Chart.columnLabels[c]);
                for (int r = 0; r < rows; ++r) {
                    // The x value is the row index; a category axis centres its entry i on i, so
                    // each point stands above its label.
                    line->append(r, Chart.value(r, c));
                    top = std::max(top, Chart.value(r, c));
                }
                QAbstractSeries *series = line;
                if (DisplayKind == Kind::Area2d) {
                    auto *area = new QAreaSeries(line);
                    // An area series does not own its boundary line.
                    line->setParent(area);
                    // The legend shows the name of the series added to the chart, which is now the
                    // area and not its line.
                    area->setName(line->name());
                    if (c == 0)
                        area->setColor(FirstSeriesColour);
                    series = area;
                } else if (c == 0) {
                    line->setColor(FirstSeriesColour);
                }
                chart->addSeries(series);
                series->attachAxis(x);
                series->attachAxis(y);
            }
            // Leaves a tenth of space above the highest point: a top of 200 gives an axis from 0
            // to 220. With nothing above 0 the axis runs to 1, since a range from 0 to 0 would
            // have no height.
            y->setRange(0, top > 0 ? top * 1.1 : 1);
        }
    }
    // setChart hands the previous chart back to the caller, so it is deleted here, after the view
    // has stopped using it. Its series and axes go with it.
    QChart *old = MSChart1->chart();
    MSChart1->setChart(chart);
    delete old;
}

void ElBillCht::MayIHelpU_Click()
{
    QuickHelpPane{Text1, Text2}.show(chartHelpText());
    Frame6->hide();
    // Show Chart is disabled while the help covers the chart, or a new chart would be drawn in a
    // hidden frame. Text1_DblClick undoes all three steps.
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
    // The report window is reached by its registered name. This window is hidden and not closed,
    // so its selections and chart are still there on return.
    windows().show(QStringLiteral("ElBillRpt"));
    hide();
}

ElBillCht *elBillChtWindow() { return slot().get(); }

// Ties the window's slot to ElBillCht_Load, which prepares the state that the constructor reads.
suite::WindowRegistry::Entry elBillChtEntry() { return billAnalysisEntry(slot(), &ElBillCht_Load); }

}  // namespace caldrimont

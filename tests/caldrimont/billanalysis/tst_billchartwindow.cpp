// The bill chart window as the user works it: the modes and what they
// enable, the checks of Show Chart, a chart of each mode on bills of an ODBC
// data source, the display types, Quick Help, Clear and the way back; the
// appearance: legend, footnote, colours and their file, font sizes, the
// view step and the chart's pop-up menu.

#include "caldrimont/billanalysis/billanalysisstartup.h"
#include "caldrimont/billanalysis/windows/billchartwindow.h"
#include "caldrimont/billanalysis/billhelptexts.h"
#include "caldrimont/billanalysis/windows/billselectionpanel.h"
#include "caldrimont/bills/billdb.h"
#include "caldrimont/state/billstate.h"
#include "shared/ui/accessibility.h"
#include "shared/ui/application.h"
#include "tests/caldrimont/billanalysis/billchartcase.h"
#include "tests/support/odbcfixture.h"
#include "tests/support/testfolder.h"

#include <QAccessible>
#include <QAction>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QGuiApplication>
#include <QLegend>
#include <QLegendMarker>
#include <QMenu>
#include <QMimeData>
#include <QPieSeries>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace caldrimont;
using suite::prompt::Icon;
using suite::test::OdbcFixture;

namespace {

// Builds one INSERT for Table1. Each arg() call fills the lowest marker still open, so the chain
// has to keep the order of the markers. The month is padded to two digits: month 3 of 2004 becomes
// '2004-03-01'.
QString bill(const QString &meter, int year, int month, double units, double total)
{
    return QStringLiteral("INSERT INTO Table1 (MeterNo, BillCycle, BillNumber, Units_cons, Tot_Bill) "
                          "VALUES ('%1', '%2-%3-01', 'B', %4, %5)")
        .arg(meter)
        .arg(year)
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(units)
        .arg(total);
}

// Gives 48 bills: two meters, two years, twelve months. Units differ in every row, because 2005
// adds 50 and M-2 adds 30 to 100 per month: M-2 in March 2005 has 300 + 50 + 30 = 380. The total
// depends on the month alone, 3000 for any March.
QStringList twoYearsOfBills()
{
    QStringList rows;
    // The meter names double as data: m[2] is the digit after "M-", and it decides whether the 30
    // extra units are added.
    for (const char *m : {"M-1", "M-2"})
        for (int y = 2004; y <= 2005; ++y)
            for (int month = 1; month <= 12; ++month)
                rows.append(bill(m, y, month, 100 * month + (y - 2004) * 50 + (m[2] == '2' ? 30 : 0), 1000 * month));
    return rows;
}

}  // namespace

// Drives one chart window per test through its menu entries, panel and click handlers, then reads
// back the chart table, the drawn chart and the recorded prompts. A test that charts bills calls
// openBills() first; start() has to come before any use of w. Answers to questions are queued
// before the action that asks, because the responder is consulted during the action.
class TestBillChartWindow : public QObject {
    Q_OBJECT

    suite::test::BillChartCase m_chart;
    // These two are references to the smart pointers themselves, not to what they point at, so
    // they stay right when begin() or start() puts a new object in place. Members are initialised
    // in the order of their declaration, so m_chart has to stay above them.
    std::unique_ptr<suite::test::CaldrimontCase> &m_case = m_chart.testCase;
    std::unique_ptr<ElBillCht> &w = m_chart.window;

    // Gives the record of every question and message, and takes the scripted answers. A colour
    // question with no answer queued counts as cancelled, which several tests rely on.
    suite::prompt::ScriptedResponder &prompts() { return m_case->responder(); }
    void start(const QStringList &meters = {"M-1", "M-2"}) { m_chart.start(meters); }
    // Ticks a field by its index in Check1 and a meter by its place in the list. It only adds
    // ticks: a test that needs a single meter must untick the others itself.
    void check(int box, int meterEntry)
    {
        w->Panel->Check1[size_t(box)]->setChecked(true);
        w->Panel->setMeterChecked(meterEntry, true);
    }

private slots:
    // Qt Test runs this once, before the first test, so both installations are in place before any
    // window is built.
    void initTestCase()
    {
        suite::installFontSubstitutions();
        suite::access::install();  // as the program starts
    }
    // Qt Test calls init() and cleanup() around each test and around each data row of a test, so
    // no row sees the window, prompts or folder state of the row before.
    void init() { m_chart.begin(); }
    void cleanup() { m_chart.end(); }

    void modesSetThePanel()
    {
        start();
        // QCOMPARE wants the same type on both sides, hence the qint16 around the expected mode
        // here and below.
        QCOMPARE(w->ChartMode, qint16(0));
        QVERIFY(w->ModeEntries[0]->isChecked());
        QVERIFY(!w->Panel->Check2->isEnabled());
        QVERIFY(!w->ViewSetting->isEnabled());
        QCOMPARE(w->Label1->text(), QStringLiteral("MONTHLY TREND OF SELECTED FIELD FOR SELECTED METER (SF/SM/12M)"));
        w->Panel->Check1[6]->setChecked(true);  // PF, a level
        w->ModeEntries[4]->trigger();            // year totals
        QCOMPARE(w->ChartMode, qint16(ElBillCht::YearTotals));
        QVERIFY(!w->Panel->Check1[6]->isEnabled());
        // The mode disables the box but leaves its tick, so a disabled field can still be ticked;
        // code that reads the ticks has to reckon with that.
        QVERIFY(w->Panel->Check1[6]->isChecked());
        // The window is never shown in this test, so isVisible() would be false for every control.
        // isHidden() tells whether the control itself was hidden.
        QVERIFY(w->Panel->Combo1->isHidden() && w->Panel->Combo3->isHidden());
        w->ModeEntries[2]->trigger();  // one month
        QVERIFY(!w->Panel->FrameTo->isEnabled());
        // Clear has to undo what a mode did to the panel as well as the mode itself: the frame is
        // enabled again, Combo3 is back and the first menu entry carries the mark.
        w->cmdClear_Click();
        QCOMPARE(w->ChartMode, qint16(0));
        QVERIFY(w->Panel->FrameTo->isEnabled() && !w->Panel->Combo3->isHidden());
        QVERIFY(w->ModeEntries[0]->isChecked());
    }

    // Each row names a mode, the field boxes to tick and the single warning expected. Boxes 5 and
    // 12 are two different fields, enough to break the one-field rule of the three modes listed;
    // mode 0 is the one the window opens in.
    void showChartChecks_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<int>>("boxes");
        QTest::addColumn<QString>("warning");
        QTest::newRow("no field") << 0 << QList<int>{} << "No Field(s) Selected to Display";
        QTest::newRow("two fields, month") << int(ElBillCht::MonthTwoYears) << QList<int>{5, 12}
                                           << "Select only one FIELD and one METER for Monthly Comparison.";
        QTest::newRow("two fields, years") << int(ElBillCht::YearTotals) << QList<int>{5, 12}
                                           << "Select only one FIELD and one METER for Annual Comparison.";
        QTest::newRow("two fields, shares") << int(ElBillCht::PeriodShares) << QList<int>{5, 12}
                                            << "Select only one FIELD at a time in this Mode.";
    }
    void showChartChecks()
    {
        QFETCH(int, mode);
        QFETCH(QList<int>, boxes);
        QFETCH(QString, warning);
        start();
        w->setMode(ElBillCht::Mode(mode));
        for (int b : boxes)
            w->Panel->Check1[size_t(b)]->setChecked(true);
        // One meter is ticked in every row, so only the number of fields can be the cause of the
        // warning.
        w->Panel->setMeterChecked(0, true);
        w->sChart_Click();
        // The whole list is compared, so a second message after the warning would fail the test
        // too.
        QCOMPARE(prompts().messageTexts(), QStringList{warning});
        QCOMPARE(prompts().last().icon, Icon::Warning);
        QCOMPARE(w->Chart.columnCount(), 0);
        // The View Setting menu opens up as soon as a field is ticked, even when the chart is then
        // refused. With no boxes the expected value is false, with {5, 12} it is true.
        QCOMPARE(w->ViewSetting->isEnabled(), !boxes.isEmpty());
    }

    // Gives the size of the chart table for each mode. The twelve-month trend has a row per month
    // and a column for the field; the others have one row, with a column per meter or per year.
    // The rows also spread the display types over bars, pie, areas and lines.
    void everyMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QString>("footnote");
        // The two blanks at the end of the footnote belong to the expected text, since QCOMPARE is
        // exact.
        QTest::newRow("12M") << int(ElBillCht::TwelveMonths) << int(ElBillCht::Kind::Bar) << 12 << 1
                             << "Trend for MeterID: M-1  ";
        QTest::newRow("Pd-TT") << int(ElBillCht::PeriodShares) << int(ElBillCht::Kind::Pie) << 1 << 2
                               << "January 2004 To December 2004";
        QTest::newRow("1M-SY") << int(ElBillCht::OneMonthMeters) << int(ElBillCht::Kind::Area2d) << 1 << 2
                               << "January 2004";
        QTest::newRow("1M-DY") << int(ElBillCht::MonthTwoYears) << int(ElBillCht::Kind::Line2d) << 1 << 2
                               << "Meter_ID: M-1";
        QTest::newRow("DY-TT") << int(ElBillCht::YearTotals) << int(ElBillCht::Kind::Bar) << 1 << 2
                               << "Meter_ID: M-1";
    }
    // Runs one mode from ticking the panel to the drawn picture. The table is checked first, so a
    // failure in the data shows up before one in the drawing.
    void everyMode()
    {
        SUITE_ODBC_ISOLATED();
        QFETCH(int, mode);
        QFETCH(int, kind);
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(QString, footnote);
        m_chart.openBills(twoYearsOfBills());
        start();
        w->setMode(ElBillCht::Mode(mode));
        w->Option1[size_t(kind)]->click();
        const bool oneMeter = mode == ElBillCht::TwelveMonths || mode == ElBillCht::MonthTwoYears ||
                              mode == ElBillCht::YearTotals;
        // Ticks entry 1 along with the field, and the next line ticks entry 0, so both meters are
        // ticked. The modes that take one meter then lose entry 1, which leaves M-1, the meter
        // their footnotes name.
        check(5, 1);  // Units Cons., M-1 (the list is sorted: M-1 then M-2)
        w->Panel->setMeterChecked(0, true);
        if (oneMeter)
            w->Panel->setMeterChecked(1, false);
        // The bills cover 2004 and 2005 only, so the two modes that compare years need 2005 chosen
        // to have bills in both columns. The others keep the year the panel opens with, 2004 in
        // their footnotes. findText() gives -1 for a year not listed, which would leave nothing
        // chosen.
        if (mode == ElBillCht::YearTotals || mode == ElBillCht::MonthTwoYears)
            w->Panel->Combo4->setCurrentIndex(w->Panel->Combo4->findText("2005"));
        w->sChart_Click();
        QCOMPARE(prompts().messageTexts(), QStringList());
        QCOMPARE(w->Chart.rowCount(), rows);
        QCOMPARE(w->Chart.columnCount(), columns);
        QCOMPARE(w->Chart.footnote, footnote);
        QVERIFY(w->ViewSetting->isEnabled());
        w->show();
        const QImage image = w->grab().toImage();
        QVERIFY(suite::test::painted(image));
        // The data tag becomes part of the file name, so a slash in it has to go, or it would be
        // read as a folder.
        QVERIFY(suite::test::saveScreenshot(image, QStringLiteral("billchart-%1.png").arg(QTest::currentDataTag())
                                                       .replace(QLatin1Char('/'), QLatin1Char('_'))));
    }

    // A meter ticked by a screen reader's action is charted as one ticked
    // by the user; the window hidden, the list is read and not ticked.
    void meterTickedByScreenReader()
    {
        SUITE_ODBC_ISOLATED();
        m_chart.openBills(twoYearsOfBills());
        start();
        // The window stays in its opening mode, the twelve-month trend, which is why one field and
        // one meter are enough further down.
        w->Panel->Check1[5]->setChecked(true);  // Units Cons.
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(w->Panel->List1);
        QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Meters"));
        // Row 1 is the second meter. M-1 is left unticked, so the footnote can name M-2 only if
        // the action itself reached the list.
        QAccessibleInterface *second = list->tableInterface()->cellAt(1, 0);
        QCOMPARE(second->text(QAccessible::Name), QStringLiteral("M-2"));
        QVERIFY(second->state().checkable && !second->state().checked);
        // The action goes through the accessibility interface alone, with no mouse or key event.
        // The tick must then show in the interface's state, in the list item and in the chart made
        // from it.
        second->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(second->state().checked);
        QCOMPARE(w->Panel->List1->item(1)->checkState(), Qt::Checked);
        w->sChart_Click();
        QCOMPARE(prompts().messageTexts(), QStringList());
        QCOMPARE(w->Chart.footnote, QStringLiteral("Trend for MeterID: M-2  "));
        QCOMPARE(w->Chart.rowCount(), 12);

        w->hide();
        // Once hidden, the item offers no action, and a toggle sent all the same must do nothing.
        // The item was ticked before, so a toggle that got through would show as an unticked
        // state.
        QVERIFY(second->actionInterface()->actionNames().isEmpty());
        second->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(second->state().checked);
    }

    // A 3-D kind shows the same data in 2-D and says so.
    void threeDimensionalKinds()
    {
        start();
        w->Option1[size_t(ElBillCht::Kind::View3d)]->click();
        // Choosing the kind is enough to bring the message; no chart has been asked for yet.
        QCOMPARE(prompts().messageTexts(), QStringList{No3dViewMessage});
        // The chosen kind stays recorded as 3-D although the 2-D chart is the one on view.
        QCOMPARE(w->DisplayKind, ElBillCht::Kind::View3d);
        QVERIFY(!w->View3d);  // not even tried without a display
        // isVisibleTo() asks whether the chart would show if the window did, which works here
        // because the window itself is never opened.
        QVERIFY(w->MSChart1->isVisibleTo(w.get()));
        w->Option1[size_t(ElBillCht::Kind::Line2d)]->click();
        // Still one message: going back to a 2-D kind adds none.
        QCOMPARE(prompts().messageTexts().size(), 1);
    }

    // Without its graph module the window still opens, with an empty view
    // in the chart's place; the first Show Chart says once that the charts
    // cannot be drawn, and every display type leaves the view empty.
    void missingGraphModule()
    {
        SUITE_ODBC_ISOLATED();
        m_chart.openBills(twoYearsOfBills());
        // GraphModule is static and shared by all windows, so it is put back straight after
        // start(), the step that reads it. Left changed, it would take the charts away from every
        // later test.
        const char *kept = ElBillCht::GraphModule;
        ElBillCht::GraphModule = "caldrimont_no_such_module";
        start();
        ElBillCht::GraphModule = kept;
        QVERIFY(!qobject_cast<QChartView *>(w->MSChart1));
        QCOMPARE(w->MSChart1->objectName(), QStringLiteral("MSChart1"));
        QCOMPARE(w->MSChart1->parentWidget(), w->Frame6);
        w->show();
        QVERIFY(w->MSChart1->isVisible());
        check(5, 0);
        // Four kinds, each followed by its own Show Chart, against a list of exactly one message:
        // the notice must not come back with the second, third or fourth chart.
        for (int kind : {0, 1, 3, 5}) {
            w->Option1[size_t(kind)]->click();
            w->sChart_Click();
        }
        QCOMPARE(prompts().messageTexts(), QStringList{NoChartsMessage});
        QCOMPARE(prompts().last().icon, Icon::Warning);
        // The bills are read and the table filled even though nothing can be drawn, and
        // chartImage() still returns a picture, so copying the chart has something to work on.
        QVERIFY(w->Chart.columnCount() > 0);
        QVERIFY(!w->chartImage().isNull());
    }

    void quickHelp()
    {
        start();
        w->show();
        w->MayIHelpU_Click();
        // The help text takes the place of the chart frame, and Show Chart is disabled for as long
        // as it is open.
        QVERIFY(w->Text1->isVisible() && !w->Frame6->isVisible());
        QVERIFY(!w->sChart->isEnabled());
        // The text widget gives its lines back with a plain newline, while the help text is stored
        // with carriage returns, so these are taken out before comparing.
        QCOMPARE(w->Text1->toPlainText(), chartHelpText().replace("\r\n", "\n"));
        QVERIFY(suite::test::saveScreenshot(w->grab(), QStringLiteral("billchart-quickhelp.png")));
        // The event goes to the viewport because a scrolling text widget gets its mouse events
        // there. A double click closes the help and must undo all three changes.
        QTest::mouseDClick(w->Text1->viewport(), Qt::LeftButton);
        QVERIFY(!w->Text1->isVisible() && w->Frame6->isVisible() && w->sChart->isEnabled());
    }

    // A chart of the first two meters' bills, drawn as bars.
    void showBars(const QStringList &meters = {"M-1", "M-2"})
    {
        m_chart.openBills(twoYearsOfBills());
        // A longer meter list only adds entries to the panel. The first two are ticked whatever
        // its length, so the chart has two columns, one per meter.
        start(meters);
        // In this mode one field gives one row with a column for each ticked meter. No display
        // type is clicked, so the chart comes in the kind the window opens with, the bars that
        // barSets() expects.
        w->setMode(ElBillCht::OneMonthMeters);
        check(5, 0);
        w->Panel->setMeterChecked(1, true);
        w->sChart_Click();
        QCOMPARE(prompts().messageTexts(), QStringList());
        QCOMPARE(w->Chart.columnCount(), 2);
    }
    // Gives the bar sets of the chart now shown, one for each column of the table. The cast is
    // unchecked, so call it only while bars are drawn. Callers ask again after every change and
    // keep colours, not pointers, because a new chart may replace the sets.
    QList<QBarSet *> barSets() const
    {
        const QList<QAbstractSeries *> series = suite::test::shownChart(*w)->series();
        if (series.isEmpty())
            return {};
        return static_cast<QBarSeries *>(series.first())->barSets();
    }

    // A pie for each row of the chart, the legend naming the columns once.
    void piePerRow()
    {
        SUITE_ODBC_ISOLATED();
        m_chart.openBills(twoYearsOfBills());
        start();
        w->setMode(ElBillCht::OneMonthMeters);
        w->Option1[size_t(ElBillCht::Kind::Pie)]->click();
        check(5, 0);
        // A second field gives the table a second row. In this mode the fields are the rows and
        // the meters the columns, so two fields and two meters make two pies of two slices.
        w->Panel->Check1[12]->setChecked(true);
        w->Panel->setMeterChecked(1, true);
        w->sChart_Click();
        QCOMPARE(w->Chart.rowCount(), 2);
        const QList<QAbstractSeries *> pies = suite::test::shownChart(*w)->series();
        QCOMPARE(pies.size(), 2);
        // Each slice has its own legend marker, so two pies of two slices make four. Only two may
        // be visible, or every meter would be named twice.
        int shown = 0;
        for (QLegendMarker *m : suite::test::shownChart(*w)->legend()->markers())
            shown += m->isVisible() ? 1 : 0;
        QCOMPARE(shown, 2);
        w->show();
        QVERIFY(suite::test::saveScreenshot(w->grab(), QStringLiteral("billchart-pies.png")));
    }

    // The pies share the chart's area, each named under itself, none
    // covering another or its name; the caption says what they are.
    void piesShareTheArea_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("pies");
        QTest::addColumn<QString>("caption");
        QTest::newRow("12M") << int(ElBillCht::TwelveMonths) << 12
                             << "One pie for each of Jan-04 to Dec-04, 12 in all; slices: Units_cons";
        QTest::newRow("1M-SY") << int(ElBillCht::OneMonthMeters) << 2
                               << "One pie for each of Units_cons, Tot_Bill; slices: M-1, M-2";
        QTest::newRow("Pd-TT") << int(ElBillCht::PeriodShares) << 1 << "";
    }
    void piesShareTheArea()
    {
        SUITE_ODBC_ISOLATED();
        QFETCH(int, mode);
        QFETCH(int, pies);
        QFETCH(QString, caption);
        m_chart.openBills(twoYearsOfBills());
        start();
        // The window is shown before the chart is made, so that the plot area and the pies are
        // measured at their real size.
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->setMode(ElBillCht::Mode(mode));
        w->Option1[size_t(ElBillCht::Kind::Pie)]->click();
        check(5, 0);
        if (mode == ElBillCht::OneMonthMeters) {
            w->Panel->Check1[12]->setChecked(true);
            w->Panel->setMeterChecked(1, true);
        } else if (mode == ElBillCht::PeriodShares) {
            w->Panel->setMeterChecked(1, true);
        }
        w->sChart_Click();
        QCOMPARE(prompts().messageTexts(), QStringList());
        // Lets pending layout work finish; the geometry read below would otherwise be that of the
        // chart before it was laid out.
        QCoreApplication::processEvents();
        QChart *chart = suite::test::shownChart(*w);
        QCOMPARE(chart->title(), caption);
        const QRectF plot = chart->plotArea();
        QVERIFY(!plot.isEmpty());
        const QList<QAbstractSeries *> series = chart->series();
        QCOMPARE(series.size(), pies);
        // Where each pie stands in the chart, as its series lays it out.
        QList<QRectF> discs;
        for (QAbstractSeries *s : series) {
            const auto *pie = static_cast<QPieSeries *>(s);
            // A pie's size and position are fractions of the plot area, the size taken from its
            // shorter side. In a plot of 600 by 400 at the origin, a size of 0.5 placed at 0.5,
            // 0.5 gives a disc 200 across with its centre at 300, 200, so its square starts at
            // 200, 100.
            const qreal d = pie->pieSize() * std::min(plot.width(), plot.height());
            const QPointF centre(plot.left() + pie->horizontalPosition() * plot.width(),
                                 plot.top() + pie->verticalPosition() * plot.height());
            discs.append(QRectF(centre - QPointF(d / 2, d / 2), QSizeF(d, d)));
        }
        // The names under the pies, in the chart's coordinates.
        QList<QGraphicsSimpleTextItem *> names;
        // Only the chart's direct children are searched, and hidden texts are dropped. The order
        // matters: names[i] is later compared with row label i, so the texts must have been added
        // in the order of the rows.
        for (QGraphicsItem *item : chart->childItems())
            if (auto *t = qgraphicsitem_cast<QGraphicsSimpleTextItem *>(item); t && t->isVisible())
                names.append(t);
        QCOMPARE(names.size(), pies);
        // The least size each pie must have: 60 per cent of a cell in a square grid that holds
        // them all. Twelve pies need a grid of 4 by 4, so with a shorter side of 400 each cell is
        // 100 and each pie at least 60 across; two pies need a grid of 2, which makes 120.
        const qreal fair = std::min(plot.width(), plot.height()) / std::ceil(std::sqrt(double(pies))) * 0.6;
        for (int i = 0; i < pies; ++i) {
            const QRectF disc = discs[i];
            QVERIFY2(disc.width() >= fair, qPrintable(QStringLiteral("pie %1 is %2 px across").arg(i).arg(disc.width())));
            // One pixel of slack on every side absorbs rounding in the layout.
            QVERIFY(plot.adjusted(-1, -1, 1, 1).contains(disc));
            // Moves the name from its own coordinates into the chart's, the ones the discs are in;
            // the two could not be compared otherwise.
            const QRectF name = names[i]->mapRectToParent(names[i]->boundingRect());
            QCOMPARE(names[i]->text(), w->Chart.rowLabels[i].trimmed());
            // A font is set either in points or in pixels, and the measure not in use reads -1, so
            // one of the two tests has to be enough.
            QVERIFY(names[i]->font().pointSizeF() >= 8 || names[i]->font().pixelSize() >= 11);
            QVERIFY(chart->rect().contains(name));
            for (int j = 0; j < pies; ++j) {
                // This test includes j equal to i, since a pie must not cover its own name either.
                // The two below leave that case out, because any disc or name overlaps itself.
                QVERIFY2(!disc.intersects(names[j]->mapRectToParent(names[j]->boundingRect())),
                         qPrintable(QStringLiteral("pie %1 covers name %2").arg(i).arg(j)));
                if (j != i) {
                    QVERIFY(!disc.intersects(discs[j]));
                    QVERIFY(!name.intersects(names[j]->mapRectToParent(names[j]->boundingRect())));
                }
            }
        }
        QVERIFY(suite::test::saveScreenshot(w->grab(), QStringLiteral("billchart-pies-%1.png").arg(QTest::currentDataTag())));
    }

    void legendPlaces()
    {
        start();
        // The window opens with the legend shown at the bottom left.
        QVERIFY(w->LegendEntries[size_t(LegendPlace::BottomLeft)]->isChecked());
        QVERIFY(w->ShowLegend->isChecked() && !w->NoLegend->isChecked());
        w->LegendEntries[size_t(LegendPlace::Right)]->trigger();
        // The eight places exclude one another: after a choice that entry alone carries the mark.
        for (int code = 0; code < LegendPlaceCount; ++code)
            QCOMPARE(w->LegendEntries[size_t(code)]->isChecked(), code == int(LegendPlace::Right));
        QCOMPARE(suite::test::shownChart(*w)->legend()->alignment(), Qt::AlignRight);
        // Hidden, then moved: it stays hidden at its new place.
        w->NoLegend->trigger();
        // Visibility and place are separate settings. The move to the top must take effect while
        // the legend is hidden, without bringing it back.
        QVERIFY(w->NoLegend->isChecked() && !w->ShowLegend->isChecked());
        w->LegendEntries[size_t(LegendPlace::Top)]->trigger();
        QVERIFY(!suite::test::shownChart(*w)->legend()->isVisible());
        QCOMPARE(suite::test::shownChart(*w)->legend()->alignment(), Qt::AlignTop);
        w->ShowLegend->trigger();
        QVERIFY(suite::test::shownChart(*w)->legend()->isVisible());
        QCOMPARE(suite::test::shownChart(*w)->legend()->alignment(), Qt::AlignTop);
        QVERIFY(suite::test::shownChart(*w)->legend()->isAttachedToChart());
        // A corner: the legend stands in the top right corner of the chart.
        w->LegendEntries[size_t(LegendPlace::TopRight)]->trigger();
        QLegend *corner = suite::test::shownChart(*w)->legend();
        // At a side the chart lays the legend out itself. A corner is no alignment Qt Charts
        // offers, so there the legend is detached and its place shows only in its geometry: the
        // left edge in the right half, the top edge in the upper half.
        QVERIFY(!corner->isAttachedToChart());
        QVERIFY(corner->geometry().left() > suite::test::shownChart(*w)->size().width() / 2);
        QVERIFY(corner->geometry().top() < suite::test::shownChart(*w)->size().height() / 2);
        // The menu in its order: the places, then the pairs and commands.
        const QList<QAction *> places = w->findChild<QAction *>("LegendPosition")->menu()->actions();
        QCOMPARE(places.size(), 8);
        QCOMPARE(places.first()->text(), QStringLiteral("Legend on Top"));
        QCOMPARE(places.last()->text(), QStringLiteral("Legend on BottomRight"));
    }

    // A legend in a corner shows each name whole, in every 2-D kind.
    void cornerLegendNamesWhole_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("place");
        // Makes 16 rows, four kinds by four corners. Only the first entry of each list spells out
        // std::pair; the type of the list is taken from it and the other braces follow.
        for (const auto &[kind, name] : {std::pair{ElBillCht::Kind::Bar, "bars"}, {ElBillCht::Kind::Line2d, "lines"},
                                         {ElBillCht::Kind::Area2d, "areas"}, {ElBillCht::Kind::Pie, "pies"}})
            for (const auto &[place, corner] :
                 {std::pair{LegendPlace::TopLeft, "top left"}, {LegendPlace::TopRight, "top right"},
                  {LegendPlace::BottomLeft, "bottom left"}, {LegendPlace::BottomRight, "bottom right"}})
                QTest::addRow("%s %s", name, corner) << int(kind) << int(place);
    }
    void cornerLegendNamesWhole()
    {
        SUITE_ODBC_ISOLATED();
        QFETCH(int, kind);
        QFETCH(int, place);
        m_chart.openBills(twoYearsOfBills());
        start();
        w->Option1[size_t(kind)]->click();
        // One field and one meter give a single series, or a single slice for each pie, so one
        // name is enough to show whether the corner has room.
        check(5, 0);  // Units Cons., M-1: the one series "Units_cons"
        w->sChart_Click();
        QCOMPARE(prompts().messageTexts(), QStringList());
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->LegendEntries[size_t(place)]->trigger();
        // The legend is laid out again after the move, and its texts are only worth reading once
        // that has happened.
        QCoreApplication::processEvents();
        QLegend *legend = suite::test::shownChart(*w)->legend();
        QVERIFY(legend->isVisible() && !legend->isAttachedToChart());
        QVERIFY(suite::test::saveScreenshot(w->grab(), QStringLiteral("billchart-corner-%1.png")
                                                           .arg(QTest::currentDataTag()).replace(' ', '-')));
        // The names as the legend draws them.
        QStringList drawn;
        // Walks the whole tree below the legend, since the texts sit inside the marker items: each
        // item taken from the front puts its own children at the end, until none is left.
        QList<QGraphicsItem *> items = legend->childItems();
        while (!items.isEmpty()) {
            QGraphicsItem *item = items.takeFirst();
            items += item->childItems();
            if (const auto *text = dynamic_cast<QGraphicsTextItem *>(item); text && item->isVisible())
                drawn.append(text->toPlainText());
        }
        QStringList names;
        for (const QLegendMarker *m : legend->markers())
            if (m->isVisible())
                names.append(m->label());
        QVERIFY(!names.isEmpty());
        // A legend short of room draws a shortened text while the marker keeps the full label, so
        // comparing the two lists finds a name that was cut. Hidden markers are left out of both.
        QCOMPARE(drawn, names);
    }

    void footNote()
    {
        SUITE_ODBC_ISOLATED();
        showBars();
        QCOMPARE(w->FootNote->text(), QStringLiteral("January 2004"));
        w->NoFootNote->trigger();
        QVERIFY(w->FootNote->text().isEmpty());
        QVERIFY(w->NoFootNote->isChecked() && !w->ShowFootNote->isChecked());
        w->ShowFootNote->trigger();
        // Showing the footnote again gives a fixed placeholder, not the text it had before; the
        // real one returns with the next chart.
        QCOMPARE(w->FootNote->text(), QStringLiteral("FootNote"));
        QVERIFY(w->ShowFootNote->isChecked() && !w->NoFootNote->isChecked());
        // The next chart writes its own footnote again, and the marks follow.
        w->NoFootNote->trigger();
        w->sChart_Click();
        QCOMPARE(w->FootNote->text(), QStringLiteral("January 2004"));
        QVERIFY(w->ShowFootNote->isChecked() && !w->NoFootNote->isChecked());
    }

    // No Settings.stt: the chart has the pale green and blue, and no file is
    // made until a colour is chosen; a cancelled dialog changes nothing.
    void backgroundColour()
    {
        start();
        const QString file = m_case->folder().file("Settings.stt");
        QCOMPARE(suite::test::shownChart(*w)->backgroundBrush().color(), QColor(230, 255, 230));
        QCOMPARE(suite::test::shownChart(*w)->backgroundPen().color(), QColor(0, 0, 213));
        QVERIFY(!QFile::exists(file));
        w->ChangeBGCol_Click();  // cancelled
        QVERIFY(!QFile::exists(file));
        QCOMPARE(suite::test::shownChart(*w)->backgroundBrush().color(), QColor(230, 255, 230));
        // A cancelled dialog is recorded as well, so the question was asked even though nothing
        // changed.
        QCOMPARE(prompts().records().size(), 1);
        QCOMPARE(prompts().last().kind, suite::prompt::Record::Colour);
        prompts().colourAnswer(QColor(10, 20, 30));
        w->ChangeBGCol->trigger();
        QCOMPARE(suite::test::shownChart(*w)->backgroundBrush().color(), QColor(10, 20, 30));
        // After the first choice the file holds only the backdrop's red, green and blue; the
        // border is added when it is chosen.
        SUITE_COMPARE_BYTES(m_case->folder().read("Settings.stt"), suite::test::fixture("billstartup/settings_10_20_30.stt"));
        // The border: the file then holds both halves.
        prompts().colourAnswer(QColor(1, 2, 3));
        w->ChangeBrdClr->trigger();
        QCOMPARE(suite::test::shownChart(*w)->backgroundPen().color(), QColor(1, 2, 3));
        // Six lines, backdrop first and border second, each number with a blank on both sides and
        // a carriage return before the newline. Reading code depends on this order and form.
        QCOMPARE(m_case->folder().read("Settings.stt"),
                 QByteArray(" 10 \r\n 20 \r\n 30 \r\n 1 \r\n 2 \r\n 3 \r\n"));
        w->ChangeBrdClr_Click();  // cancelled
        // Still six lines: a cancelled dialog neither adds to the file nor cuts it.
        QCOMPARE(m_case->folder().read("Settings.stt").count('\n'), 6);
        // The colours are kept in the order of the file, so index 3 is the border's red.
        QCOMPARE(elBillCht().ChartColours[3], 1);
    }

    // A stored file is on the chart before any chart is shown; a damaged one
    // leaves the chart in the colours of its design.
    void storedColours_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QColor>("backdrop");
        QTest::addColumn<QColor>("border");
        QTest::newRow("six lines") << "settings_valid.stt" << QColor(200, 210, 220) << QColor(1, 2, 3);
        // An untouched QChart supplies the design colours, so the expectation follows the Qt
        // version in use instead of fixed numbers.
        const QChart design;
        QTest::newRow("short") << "settings_short.stt" << design.backgroundBrush().color()
                               << design.backgroundPen().color();
    }
    void storedColours()
    {
        QFETCH(QString, file);
        QFETCH(QColor, backdrop);
        QFETCH(QColor, border);
        // The file has to be there before start(), because the colours are read when the window
        // opens.
        m_case->folder().copyFixture("billstartup/" + file, "Settings.stt");
        start();
        QCOMPARE(suite::test::shownChart(*w)->backgroundBrush().color(), backdrop);
        QCOMPARE(suite::test::shownChart(*w)->backgroundPen().color(), border);
    }

    void seriesColours()
    {
        SUITE_ODBC_ISOLATED();
        showBars({"M-1", "M-2", "M-3"});
        QVERIFY(w->SeriesCols[0]->isEnabled() && w->SeriesCols[1]->isEnabled());
        // The third meter is listed but not ticked. The colour entries follow the ticked meters,
        // not the length of the list.
        QVERIFY(!w->SeriesCols[2]->isEnabled());
        QCOMPARE(barSets().value(0)->color(), QColor(120, 0, 0));
        // Keeps the second series' own colour as a value, to compare with after the next chart.
        const QColor second = barSets().value(1)->color();
        prompts().colourAnswer(QColor(0, 200, 0));
        w->SeriesCols[1]->trigger();
        QCOMPARE(barSets().value(1)->color(), QColor(0, 200, 0));
        QCOMPARE(barSets().value(0)->color(), QColor(120, 0, 0));
        w->SeriesCols_Click(1);  // cancelled
        QCOMPARE(barSets().value(1)->color(), QColor(0, 200, 0));
        w->show();
        for (LegendPlace place : {LegendPlace::Right, LegendPlace::TopRight, LegendPlace::BottomLeft}) {
            w->LegendEntries[size_t(place)]->trigger();
            QVERIFY(suite::test::saveScreenshot(w->grab(), QStringLiteral("billchart-legend-%1.png").arg(int(place))));
        }
        QMenu *menu = w->ViewSetting->menu();
        // popup() returns at once, where exec() would wait for a choice, so the open menu can be
        // pictured and then hidden.
        menu->popup(w->mapToGlobal(QPoint(140, 20)));
        QVERIFY(suite::test::saveScreenshot(menu->grab(), QStringLiteral("billchart-viewsetting-menu.png")));
        menu->hide();
        // Not stored: the next chart gives the series their own colours again.
        QVERIFY(!QFile::exists(m_case->folder().file("Settings.stt")));
        w->sChart_Click();
        QCOMPARE(barSets().value(1)->color(), second);
    }

    // More meters than series entries: the six, and no more.
    void seriesEntries()
    {
        // Seven meters against six colour entries: enabling has to stop at the last entry. Two
        // fields are ticked as well, so the chart is refused and the table stays empty, yet the
        // entries are enabled all the same.
        start({"A", "B", "C", "D", "E", "F", "G"});
        w->setMode(ElBillCht::MonthTwoYears);
        w->Panel->Check1[5]->setChecked(true);
        w->Panel->Check1[12]->setChecked(true);
        for (int m = 0; m < 7; ++m)
            w->Panel->setMeterChecked(m, true);
        w->sChart_Click();
        QCOMPARE(prompts().messageTexts(),
                 QStringList{"Select only one FIELD and one METER for Monthly Comparison."});
        QVERIFY(w->ViewSetting->isEnabled());
        QCOMPARE(w->Chart.columnCount(), 0);
        for (QAction *a : w->SeriesCols)
            QVERIFY(a->isEnabled());
    }

    // Makes 14 rows, the same seven answers for legend and footnote. 72 is the largest whole size
    // taken; 72.5 is still accepted and gives 72, while 72.6 is refused as 73 is. Empty, worded
    // and negative answers are refused too.
    void fontSizes_data()
    {
        QTest::addColumn<bool>("legend");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("points");  // 0: refused
        for (bool legend : {true, false}) {
            const char *which = legend ? "legend" : "footnote";
            QTest::addRow("%s 72", which) << legend << "72" << 72;
            QTest::addRow("%s 72.5", which) << legend << "72.5" << 72;
            QTest::addRow("%s 72.6", which) << legend << "72.6" << 0;
            QTest::addRow("%s 73", which) << legend << "73" << 0;
            QTest::addRow("%s empty", which) << legend << "" << 0;
            QTest::addRow("%s words", which) << legend << "ten" << 0;
            QTest::addRow("%s negative", which) << legend << "-3" << 0;
        }
    }
    void fontSizes()
    {
        QFETCH(bool, legend);
        QFETCH(QString, answer);
        QFETCH(int, points);
        start();
        const QFont before = legend ? suite::test::shownChart(*w)->legend()->font() : w->FootNote->font();
        // The answer is queued first because the trigger asks its question and acts on the reply
        // before it returns.
        prompts().inputText(answer);
        (legend ? w->ChangeFontSize : w->FNFontSize)->trigger();
        // The question is the first record even when a warning follows it, hence first() here and
        // last() for the warning.
        QCOMPARE(prompts().records().first().text, legend ? QStringLiteral("ENTER NEW FONT SIZE FOR THE LEGEND")
                                                           : QStringLiteral("ENTER NEW FONT SIZE FOR THE FOOTNOTE"));
        QVERIFY(prompts().records().first().defaultText.isEmpty());
        const QFont after = legend ? suite::test::shownChart(*w)->legend()->font() : w->FootNote->font();
        if (points) {
            QCOMPARE(prompts().messageTexts(), QStringList());
            QCOMPARE(after.pointSize(), points);
        } else {
            QCOMPARE(prompts().messageTexts(), QStringList{"Invalid Font Size"});
            QCOMPARE(prompts().last().icon, Icon::Warning);
            // A refused answer must leave the whole font as it was, not just its size.
            QCOMPARE(after, before);
        }
        // A cancelled question changes nothing and says nothing.
        prompts().clear();
        // The record was cleared just before, so the empty list below speaks for the cancelled
        // question alone and not for an earlier warning.
        prompts().cancelInput();
        (legend ? w->ChangeFontSize : w->FNFontSize)->trigger();
        QCOMPARE(prompts().messageTexts(), QStringList());
    }

    // Twenty clicks step the view from 0 to 95 degrees; the 21st only starts
    // the count again and the 22nd shows 0.
    void viewSteps()
    {
        start();
        w->show();
        QVERIFY(!w->ViewDegrees);  // the view the chart opens with
        QList<int> shown;
        for (int click = 1; click <= 22; ++click) {
            QTest::mouseClick(w->MSChart1->viewport(), Qt::LeftButton);
            // An angle not set yet is noted as -1, which no real step gives, so a click that had
            // no effect cannot pass for 0 degrees.
            shown.append(w->ViewDegrees.value_or(-1));
        }
        QCOMPARE(shown.value(0), 0);
        QCOMPARE(shown.value(1), 5);
        QCOMPARE(shown.value(19), 95);
        // Click n shows 5 * (n - 1) degrees up to click 20 with 95. Index 20 is click 21, which
        // leaves 95 standing, and index 21 is click 22, back at 0.
        QCOMPARE(shown.value(20), 95);
        // ViewAngle holds the angle of the next step, not the one shown: click 22 has shown 0, so
        // 5 is waiting.
        QCOMPARE(elBillCht().ViewAngle, qint16(5));
        QCOMPARE(shown.value(21), 0);
    }

    void popUpMenu()
    {
        start();
        w->show();
        QGuiApplication::clipboard()->clear();
        // A left click is the view step, so it must neither open the menu nor touch the clipboard,
        // which was emptied just before.
        QTest::mouseClick(w->MSChart1->viewport(), Qt::LeftButton);
        QVERIFY(!w->popCh->isVisible());
        QVERIFY(QGuiApplication::clipboard()->image().isNull());
        QTest::mouseClick(w->MSChart1->viewport(), Qt::RightButton);
        // The right click does both at once: the menu opens and the picture is already on the
        // clipboard before any entry is chosen.
        QVERIFY(w->popCh->isVisible());
        QCOMPARE(w->popCh->actions().value(0)->text(), QStringLiteral("Copy Chart to Export"));
        QCOMPARE(w->popCh->actions().value(2)->text(), QStringLiteral("Clear Clipboard"));
        w->popCh->hide();  // closed without a choice: the copy stays
        const QImage copy = QGuiApplication::clipboard()->image();
        // The picture is taken in device pixels, so on a screen with a ratio of 2 it is twice the
        // widget's size each way.
        QCOMPARE(copy.size(), w->MSChart1->size() * w->MSChart1->devicePixelRatio());
        QVERIFY(suite::test::painted(copy));
        w->ClearClipboard->trigger();
        QVERIFY(QGuiApplication::clipboard()->image().isNull());
        w->CopyChart->trigger();
        QVERIFY(!QGuiApplication::clipboard()->image().isNull());
        QVERIFY(suite::test::saveScreenshot(w->grab(), QStringLiteral("billchart-appearance.png")));
    }

    // A failure of the two-year totals is reported and the pointer restored.
    void yearTotalsGiveUp()
    {
        start();
        w->setMode(ElBillCht::YearTotals);
        check(5, 0);
        w->sChart_Click();  // the data source was never opened
        QCOMPARE(prompts().messages().size(), 1);
        // The message opens with an error number on a line of its own; section() takes what stands
        // before the first carriage return.
        QCOMPARE(prompts().last().text.section(QLatin1Char('\r'), 0, 0), QStringLiteral("91"));
        QCOMPARE(prompts().last().icon, Icon::None);
        // Null means that every override cursor set for the wait was taken off again, on the
        // failing path too. One left behind would stay for the whole program.
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
        QCOMPARE(w->Chart.columnCount(), 0);
    }

    void navigation()
    {
        start();
        w->show();
        QCOMPARE(suite::test::unnamedControl(w.get()), QString());
        // Closing only hides the window; the same object is shown again on the next line.
        w->close();
        QVERIFY(!w->isVisible());
        w->show();
        w->GoReport_Click();
        QVERIFY(!w->isVisible());
        // The records are in order: closing leads back to Main, and GoReport_Click() hides this
        // window and goes on to ElBillRpt.
        QCOMPARE(m_case->windowRecords(), (QStringList{"show Main", "show ElBillRpt"}));
    }
};

// Supplies main() with the application object that the widgets need. The moc file is included
// below because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestBillChartWindow)
#include "tst_billchartwindow.moc"

// The 3-D kinds of the bill chart on a display with OpenGL: 3-D bars and
// ribbons of the same chart table, the view step turning the camera, the
// copy of the 3-D picture, and a picture of each mode in 3-D.

#include "caldrimont/billanalysis/billanalysisstartup.h"
#include "caldrimont/billanalysis/windows/billchartwindow.h"
#include "caldrimont/billanalysis/windows/billselectionpanel.h"
#include "caldrimont/billanalysis/windows/chart3dview.h"
#include "caldrimont/bills/billdb.h"
#include "caldrimont/state/billstate.h"
#include "shared/ui/application.h"
#include "tests/caldrimont/billanalysis/billchartcase.h"
#include "tests/support/odbcfixture.h"
#include "tests/support/testfolder.h"

#include <QChartView>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QLabel>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QtDataVisualization/Q3DBars>
#include <QtDataVisualization/QCategory3DAxis>
#include <QtDataVisualization/Q3DSurface>
#include <QtDataVisualization/Q3DTheme>
#include <QtDataVisualization/QValue3DAxis>
#include <dlfcn.h>

using namespace caldrimont;
using suite::test::OdbcFixture;

namespace {

QString bill(const QString &meter, int year, int month, double units)
{
    return QStringLiteral("INSERT INTO Table1 (MeterNo, BillCycle, BillNumber, Units_cons, Tot_Bill) "
                          "VALUES ('%1', '%2-%3-01', 'B', %4, %4)")
        .arg(meter)
        .arg(year)
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(units);
}

QStringList bills()
{
    QStringList rows;
    for (const char *m : {"M-1", "M-2", "M-3"})
        for (int y = 2004; y <= 2005; ++y)
            for (int month = 1; month <= 12; ++month)
                rows.append(bill(m, y, month, 100 * month + (y - 2004) * 50 + (m[2] - '1') * 40));
    return rows;
}

// The part of a graph's picture that is not its plain ground.
QRect drawnPart(const QImage &picture, QColor ground)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    QRect part;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor p = image.pixelColor(x, y);
            if (std::abs(p.red() - ground.red()) + std::abs(p.green() - ground.green()) +
                    std::abs(p.blue() - ground.blue()) > 24)
                part |= QRect(x, y, 1, 1);
        }
    return part;
}

// What keeps a graph's picture from filling its area, or nothing: the
// drawing, labels included, stands in the middle of the area and fills it
// on one side at least, so that no strip of it stays empty.
QString unfitted(const QImage &shown, QColor ground)
{
    const QRect part = drawnPart(shown, ground);
    const int left = part.left(), right = shown.width() - 1 - part.right();
    const int top = part.top(), bottom = shown.height() - 1 - part.bottom();
    if (std::abs(left - right) <= shown.width() / 10 && std::abs(top - bottom) <= shown.height() / 10 &&
        (part.width() >= shown.width() * 0.85 || part.height() >= shown.height() * 0.85))
        return QString();
    return QStringLiteral("drawn %1,%2 %3x%4 of %5x%6")
        .arg(part.x()).arg(part.y()).arg(part.width()).arg(part.height())
        .arg(shown.width()).arg(shown.height());
}

// The numbers the graph's value axis shows.
QStringList valueNumbers(QWindow *graph)
{
    QValue3DAxis *axis = nullptr;
    if (auto *bars = qobject_cast<Q3DBars *>(graph))
        axis = bars->valueAxis();
    else if (auto *surface = qobject_cast<Q3DSurface *>(graph))
        axis = surface->axisY();
    QStringList numbers = axis ? axis->labels() : QStringList();
    numbers.removeAll(QString());
    return numbers;
}

// Mesa's software driver is unloaded before the sanitizer's leak check,
// which then cannot tell its allocations from the program's; kept loaded,
// they go by its name (tools/lsan.supp).
void keepGlDriverLoaded()
{
    dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE);
}

}  // namespace

class TestBillChart3d : public QObject {
    Q_OBJECT

    suite::test::BillChartCase m_chart;
    std::unique_ptr<ElBillCht> &w = m_chart.window;

    void chart(ElBillCht::Mode mode, ElBillCht::Kind kind)
    {
        w->setMode(mode);
        w->Option1[size_t(kind)]->click();
        const bool oneMeter = mode == ElBillCht::TwelveMonths || mode == ElBillCht::MonthTwoYears ||
                              mode == ElBillCht::YearTotals;
        w->Panel->Check1[5]->setChecked(true);
        for (int m = 0; m < 3; ++m)
            w->Panel->setMeterChecked(m, m == 0 || !oneMeter);
        w->Panel->Combo4->setCurrentIndex(w->Panel->Combo4->findText(
            mode == ElBillCht::YearTotals || mode == ElBillCht::MonthTwoYears ? "2005" : "2004"));
        w->sChart_Click();
    }
    // The window as the screen shows it, the OpenGL picture included.
    QImage onScreen()
    {
        QCoreApplication::processEvents();
        QTest::qWait(200);
        QCoreApplication::processEvents();
        return w->screen()->grabWindow(w->winId()).toImage();
    }

private slots:
    void initTestCase()
    {
        suite::installFontSubstitutions();
        keepGlDriverLoaded();
        QVERIFY2(openGLAvailable(), "the virtual display offers no OpenGL");
    }
    void init() { m_chart.begin(); }
    void cleanup() { m_chart.end(); }

    void everyModeIn3d_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("series");
        QTest::newRow("12M bars") << int(ElBillCht::TwelveMonths) << int(ElBillCht::Kind::View3d) << 1;
        QTest::newRow("12M ribbons") << int(ElBillCht::TwelveMonths) << int(ElBillCht::Kind::Line3d) << 1;
        QTest::newRow("Pd-TT bars") << int(ElBillCht::PeriodShares) << int(ElBillCht::Kind::View3d) << 3;
        QTest::newRow("1M-SY ribbons") << int(ElBillCht::OneMonthMeters) << int(ElBillCht::Kind::Line3d) << 3;
        QTest::newRow("1M-DY bars") << int(ElBillCht::MonthTwoYears) << int(ElBillCht::Kind::View3d) << 2;
        QTest::newRow("DY-TT ribbons") << int(ElBillCht::YearTotals) << int(ElBillCht::Kind::Line3d) << 2;
    }
    void everyModeIn3d()
    {
        SUITE_ODBC_ISOLATED();
        QFETCH(int, mode);
        QFETCH(int, kind);
        QFETCH(int, series);
        m_chart.openBills(bills());
        m_chart.start({"M-1", "M-2", "M-3"});
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        chart(ElBillCht::Mode(mode), ElBillCht::Kind(kind));
        QCOMPARE(m_chart.testCase->responder().messageTexts(), QStringList());
        QVERIFY(w->showing3d());
        QVERIFY(w->View3d->isVisible() && !w->MSChart1->isVisible());
        QCOMPARE(w->Chart.columnCount(), series);
        auto *graph = w->View3d->graphWindow();
        if (kind == int(ElBillCht::Kind::View3d)) {
            auto *bars = qobject_cast<Q3DBars *>(graph);
            QCOMPARE(bars->seriesList().size(), series);
        }
        else
            QCOMPARE(qobject_cast<Q3DSurface *>(graph)->seriesList().size(), series);
        // The rows of bars and the ribbons stand too close for their names
        // on the floor, which ran into each other ("2004 (7800)" over
        // "2005 (8400)"): the legend names them, in their colours.
        QAbstract3DAxis *depth = kind == int(ElBillCht::Kind::View3d) ? static_cast<QAbstract3DAxis *>(qobject_cast<Q3DBars *>(graph)->rowAxis())
                                                                       : qobject_cast<Q3DSurface *>(graph)->axisZ();
        QStringList named = depth->labels();
        named.removeAll(QString());
        QCOMPARE(named, QStringList());
        const auto *legend = w->View3d->findChild<QLabel *>(QStringLiteral("Legend3d"));
        QVERIFY(legend && legend->isVisible());
        for (const QString &name : w->Chart.columnLabels)
            QVERIFY2(legend->text().contains(name.trimmed().toHtmlEscaped()), qPrintable(name));
        // The first series in its red.
        QVERIFY(suite::test::painted(w->View3d->image()));
        const QImage picture = onScreen();
        QVERIFY(suite::test::painted(picture));
        // Seen from the front, a little from above, the value axis keeps
        // its six numbers.
        QCOMPARE(w->View3d->valueLabels().segments, 5);
        QCOMPARE(valueNumbers(graph).size(), 6);
        QVERIFY(suite::test::saveScreenshot(
            picture, QStringLiteral("billchart3d-%1.png").arg(QTest::currentDataTag()).replace(' ', '-')));
        // The drawing, labels included, fills the graph's area as the screen
        // shows it.
        const auto *area = w->View3d->findChild<QWidget *>(QStringLiteral("Graph3dArea"));
        QVERIFY(area);
        const QImage shown = picture.copy(QRect(area->mapTo(w.get(), QPoint()), area->size()));
        const QString where = unfitted(shown, qobject_cast<QAbstract3DGraph *>(graph)->activeTheme()->windowColor());
        QVERIFY2(where.isEmpty(), qPrintable(where));
    }

    // Each click turns the view a step, and the view is fitted to the area
    // again from where the last step left it: drawn once to measure it and
    // once to check the correction, not searched for, so that a step takes
    // about two frames on a software renderer. Every step still fills the
    // area. Seen from high above, the value axis stands nearly end-on and
    // its numbers heaped up into one blot ("1200 960 ... 0") near the
    // point below the camera: at every step they stand at least a label's
    // height apart, or are left out, and all are back once the view starts
    // again from the front.
    void viewStepsFitInTwoRenders_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("kind");
        QTest::newRow("12M bars") << int(ElBillCht::TwelveMonths) << int(ElBillCht::Kind::View3d);
        QTest::newRow("Pd-TT bars") << int(ElBillCht::PeriodShares) << int(ElBillCht::Kind::View3d);
        QTest::newRow("1M-SY ribbons") << int(ElBillCht::OneMonthMeters) << int(ElBillCht::Kind::Line3d);
    }
    void viewStepsFitInTwoRenders()
    {
        SUITE_ODBC_ISOLATED();
        QFETCH(int, mode);
        QFETCH(int, kind);
        m_chart.openBills(bills());
        m_chart.start({"M-1", "M-2", "M-3"});
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        chart(ElBillCht::Mode(mode), ElBillCht::Kind(kind));
        QVERIFY(w->showing3d());
        onScreen();
        QWindow *graph = w->View3d->graphWindow();
        const QColor ground = qobject_cast<QAbstract3DGraph *>(graph)->activeTheme()->windowColor();
        // The first click turns the opening view to the front, which is
        // searched for; the next nineteen turn it by 5 degrees a step to the
        // side and above.
        for (int click = 1; click <= 20; ++click) {
            QTest::mouseClick(graph, Qt::LeftButton, {}, QPoint(graph->width() / 2, graph->height() / 2));
            QCoreApplication::processEvents();
            const QString step = QStringLiteral("step %1 at %2 degrees").arg(click).arg(w->View3d->cameraRotation());
            if (click > 1)
                QVERIFY2(w->View3d->lastFitRenders() <= 2,
                     qPrintable(step + QStringLiteral(": %1 renders").arg(w->View3d->lastFitRenders())));
            const QString where = unfitted(w->View3d->image(), ground);
            QVERIFY2(where.isEmpty(), qPrintable(step + QStringLiteral(": ") + where));
            const ValueLabels numbers = w->View3d->valueLabels();
            QVERIFY2(numbers.segments == 0 || numbers.spacing >= numbers.height,
                     qPrintable(step + QStringLiteral(": %1 segments %2 pixels apart, %3 tall")
                                           .arg(numbers.segments).arg(numbers.spacing).arg(numbers.height)));
            QCOMPARE(valueNumbers(graph).size(), numbers.segments > 0 ? numbers.segments + 1 : 0);
            suite::test::saveScreenshot(onScreen(), QStringLiteral("view3d-%1-%2.png").arg(QTest::currentDataTag()).arg(click).replace(' ', '-'));
        }
        // Back to the front: every number again.
        QTest::mouseClick(graph, Qt::LeftButton, {}, QPoint(graph->width() / 2, graph->height() / 2));
        QTest::mouseClick(graph, Qt::LeftButton, {}, QPoint(graph->width() / 2, graph->height() / 2));
        QCoreApplication::processEvents();
        onScreen();
        QCOMPARE(w->View3d->valueLabels().segments, 5);
        QCOMPARE(valueNumbers(graph).size(), 6);
    }

    // Clicks on the 3-D graph turn its camera step by step.
    void viewStepTurnsTheCamera()
    {
        m_chart.start({"M-1"});
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->Option1[size_t(ElBillCht::Kind::View3d)]->click();
        QVERIFY(w->showing3d());
        QWindow *graph = w->View3d->graphWindow();
        QList<int> rotation, elevation;
        for (int click = 1; click <= 22; ++click) {
            const QPoint centre(graph->width() / 2, graph->height() / 2);
            QTest::mouseClick(graph, Qt::LeftButton, {}, centre);
            rotation.append(qRound(w->View3d->cameraRotation()));
            elevation.append(qRound(w->View3d->cameraElevation()));
        }
        QCOMPARE(rotation.value(0), 0);
        QCOMPARE(rotation.value(1), 5);
        QCOMPARE(rotation.value(19), 95);
        QCOMPARE(rotation.value(20), 95);  // the 21st click only starts again
        QCOMPARE(rotation.value(21), 0);
        QCOMPARE(elevation.value(10), 50);
        QCOMPARE(elevation.value(17), 85);
        // A right button over the graph copies its picture.
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(graph, Qt::RightButton, {}, QPoint(10, 10));
        QVERIFY(w->popCh->isVisible());
        w->popCh->hide();
        QVERIFY(!QGuiApplication::clipboard()->image().isNull());
        // Back to a 2-D kind: the 2-D chart again.
        w->Option1[size_t(ElBillCht::Kind::Bar)]->click();
        QVERIFY(!w->showing3d() && w->MSChart1->isVisible());
    }
};

QTEST_MAIN(TestBillChart3d)
#include "tst_billchart3d.moc"

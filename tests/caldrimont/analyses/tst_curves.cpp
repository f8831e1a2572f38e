/*
 * Drives the curve window as a user would and judges it by the pixels it paints, the prompts it
 * raises and which of its tools are enabled. Before each test, init() resets the program's state
 * and sets up a program folder and a window recorder; open() then puts a data file in place and
 * builds the window, which reads it while being constructed. ShowCurrent() draws the picture, and
 * later clicks change it. Prompts are answered by a ScriptedResponder, which has to exist before
 * open() because loading can already raise a message. Drawing positions are in twips, 15 to a
 * pixel.
 */
#include "caldrimont/analyses/curvedata.h"
#include "caldrimont/analyses/windows/curvepicture.h"
#include "caldrimont/analyses/windows/curvewindow.h"
#include "caldrimont/conductors/conductordata.h"
#include "caldrimont/state/linestate.h"
#include "caldrimont/registry/program.h"
#include "shared/core/programfolder.h"
#include "shared/ui/application.h"
#include "shared/ui/prompt.h"
#include "tests/support/registryrecorder.h"
#include "tests/support/testfolder.h"

#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace caldrimont;
using suite::prompt::ScriptedResponder;

namespace {

// The expected texts are compared whole, so the spelling, the spaces and the "\r\n" breaks here
// have to match the window's messages character for character.
const QString MissingFile = QStringLiteral(
    "Data file graphdatgen.txt not found in the working directory.\r\nGenerate this file from the application and TRY again.");
const QString EighthLine = QStringLiteral("Insufficient data in the graphdatgen.txt file.");
const QString NoCurves = QStringLiteral(
    "There is no any data to generate curves,\r\nand/ or no curve to reduce height/width,\r\nand/ or no curve to normalize.");

// Colour at a position in twips. The division is cut to a whole pixel, so x = 690 reads column 46,
// and the 15 twips from 690 up to 705 share that column.
QRgb pixelAt(const QImage &image, double xTwips, double yTwips)
{
    return image.pixel(int(xTwips / 15), int(yTwips / 15));
}

// Pixels of exactly this colour inside a rectangle of the picture, in twips.
int countColour(const QImage &image, const QRect &twips, QColor colour)
{
    int n = 0;
    // Edges and sizes are cut to whole pixels separately: QRect(7300, 150, 3300, 1300) becomes 220
    // x 86 pixels from (486, 10). The rectangle has to lie inside the 720 x 440 picture.
    const QRect px(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15);
    // QRect's right() and bottom() are the last pixels inside it, hence the inclusive bounds. The
    // match is exact, so blended pixels at the edges of letters and lines are not counted.
    for (int y = px.top(); y <= px.bottom(); ++y)
        for (int x = px.left(); x <= px.right(); ++x)
            if (image.pixelColor(x, y) == colour)
                ++n;
    return n;
}

// The case of the input window's test values (11 kV, 5000 kW, 6 km, load
// factor 0.6, 18 %), for the case line of the picture.
void testValuesCase()
{
    LineCase.SystemVoltage = 11;
    LineCase.LoadKW = 5000;
    LineCase.LineLength = 6;
    LineCase.LoadFactor = 0.6;
    LineCase.InterestRate = QStringLiteral("18");
}

// Shows the curves, then lowers and narrows the plot by so many steps.
void showLowered(graph *w, int heightSteps, int widthSteps)
{
    w->ShowCurrent();
    for (int i = 0; i < heightSteps; ++i)
        w->ReduceHeightClick();
    for (int i = 0; i < widthSteps; ++i)
        w->ReduceWidthClick();
}

}  // namespace

// One window per test, with the folder and recorder it works against. Qt Test calls init() and
// cleanup() around each data row too, so rows do not share a window or files.
class TestCurves : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once before the first test, so the substitutions are in place before a
    // window is built or text is drawn.
    void initTestCase() { suite::installFontSubstitutions(); }
    void init();
    void cleanup();
    void loading_data();
    void loading();
    void pixelProbes();
    void testValueProbes();
    void readoutInWindow();
    void warningWhenRegulationNeedsMoreCircuits();
    void detailsToggle();
    void detailsHiddenLeaveNoGhosts_data();
    void detailsHiddenLeaveNoGhosts();
    void labelsClearOfTheLegend_data();
    void labelsClearOfTheLegend();
    void gridsThenDetailsThenGrids();
    void removeGridsKeepsFlag();
    void narrowingHidesLegend();
    void legendByStep_data();
    void legendByStep();
    void saveAndOpen();
    void saveReplacesTheEarlierPictureWhole();
    void openMissingFile();
    void openInMissingFolder();
    void homeFromMainWindow();
    void screenshot();

private:
    // Puts the data file in place, builds the window and keeps it in m_window, which cleanup()
    // deletes; callers must not delete the returned pointer.
    graph *open(const QString &fixtureName);
    // Counts the recorded shows of the main window since init(), so the number adds up over
    // several steps of one test.
    int mainShown() const { return int(m_recorder->names(QStringLiteral("show")).count(windowname::Main)); }
    std::unique_ptr<suite::test::ProgramFolderFixture> m_folder;
    std::unique_ptr<suite::test::RegistryRecorder> m_recorder;
    // A QPointer because the window can delete itself, as it does after Home(); the pointer then
    // turns null and the delete in cleanup() does nothing.
    QPointer<graph> m_window;
};

// The state is reset before the common data are loaded, otherwise the reset could undo the load.
// The recorder is installed before a window exists, so that no show is missed.
void TestCurves::init()
{
    resetModuleState();
    LoadCommonData();
    m_folder = std::make_unique<suite::test::ProgramFolderFixture>();
    m_recorder = std::make_unique<suite::test::RegistryRecorder>(windows());
}

// The reverse of the set-up: the window goes first, while the recorder and the folder it may still
// use exist.
void TestCurves::cleanup()
{
    delete m_window;
    m_recorder.reset();
    m_folder.reset();
}

// An empty name provides the Results folder but copies nothing, "-" leaves even the folder out,
// and another name is copied in as graphdatgen.txt, the name the window looks for. A second call
// in one test needs the earlier window to be gone, because m_window is overwritten.
graph *TestCurves::open(const QString &fixtureName)
{
    if (fixtureName.isEmpty())
        suite::folders::resultsFolder();
    else if (fixtureName != QLatin1String("-"))
        m_folder->copyFixture(QStringLiteral("curves/") + fixtureName, QStringLiteral("Results/graphdatgen.txt"));
    // Built after the file is in place: the constructor loads the data, and a file copied later
    // would not be seen.
    m_window = new graph;
    return m_window;
}

// An empty atLoad or atDrawing means that no message is expected at that stage. The eight-line
// file shows why the stages are separate: it is reported at load, yet its 8 points are counted and
// drawing stays silent, with the tools off.
void TestCurves::loading_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("atLoad");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("atDrawing");
    QTest::addColumn<bool>("toolsAfter");
    QTest::newRow("seven lines") << "graphdatgen-7.txt" << "" << 7 << "" << true;
    QTest::newRow("five lines") << "graphdatgen-5.txt" << "" << 5 << "" << true;
    // A single point gives no segment to draw, so loading succeeds and the complaint comes at
    // drawing. The all-zero file below ends the same way although it has 3 points.
    QTest::newRow("one line") << "graphdatgen-1.txt" << "" << 1 << NoCurves << false;
    QTest::newRow("eight lines") << "graphdatgen-8.txt" << EighthLine << 8 << "" << false;
    QTest::newRow("no file") << "" << MissingFile << 0 << NoCurves << false;
    QTest::newRow("no Results folder") << "-" << "" << 0 << NoCurves << false;
    QTest::newRow("costs all zero") << "graphdatgen-zero.txt" << "" << 3 << NoCurves << false;
}

void TestCurves::loading()
{
    QFETCH(QString, fixture);
    QFETCH(QString, atLoad);
    QFETCH(int, count);
    QFETCH(QString, atDrawing);
    QFETCH(bool, toolsAfter);
    ScriptedResponder script;
    // No event loop or show is needed between this and the checks below, as messages and the curve
    // count are settled when the constructor returns.
    graph *w = open(fixture);
    QCOMPARE(script.messageTexts(), atLoad.isEmpty() ? QStringList() : QStringList{atLoad});
    if (!atLoad.isEmpty())
        QCOMPARE(script.last().icon, suite::prompt::Icon::Critical);
    QCOMPARE(int(w->data().CurveCount), count);
    // Design state: every tool on but the four grid and normalize menu items.
    for (const auto &[name, enabled] : w->curveToolStates()) {
        const bool off = name == "ShowGrids" || name == "popShowGrids" || name == "popRemoveGrids" || name == "popNormal";
        // Tools are expected on unless named in off, whatever the file held: loading alone does
        // not change them, not even after a critical message.
        QVERIFY2(enabled == !off, qPrintable(name));
    }
    // Forgets the load message, so that the next comparison sees just what drawing raises.
    script.clear();
    w->ShowCurrent();
    QCOMPARE(script.messageTexts(), atDrawing.isEmpty() ? QStringList() : QStringList{atDrawing});
    for (const auto &[name, enabled] : w->curveToolStates())
        QVERIFY2(enabled == toolsAfter, qPrintable(name));
}

void TestCurves::pixelProbes()
{
    ScriptedResponder script;
    graph *w = open(QStringLiteral("graphdatgen-7.txt"));
    w->ShowCurrent();
    // A reference to the window's own image, not a snapshot, so later redraws show through it.
    const QImage &img = w->picture()->persistent();
    const CurveGeometry &g = w->geometry();
    // The frame: the Y axis and the X axis, black.
    QCOMPARE(QColor(pixelAt(img, CurveGeometry::PlotLeft, 3000)), QColor(Qt::black));
    QCOMPARE(QColor(pixelAt(img, 5000, CurveGeometry::PlotBottom)), QColor(Qt::black));
    // Mid-points of curve segments carry the two curve colours.
    auto mid = [&](int i, const auto &ys) { return pixelAt(img, (g.PointX[i] + g.PointX[i + 1]) / 2, (ys[i] + ys[i + 1]) / 2); };
    QCOMPARE(QColor(mid(5, g.LossPointY)), QColor(0, 0, 255));
    QCOMPARE(QColor(mid(5, g.IntDepPointY)), QColor(80, 0, 0));
    // The first conductor's green riser stands 40 twips right of its point,
    // which lies 50 twips right of the Y axis.
    // Its green rises to the loss point; the violet riser to the (lower)
    // interest point is drawn over it.
    QCOMPARE(QColor(pixelAt(img, g.PointX[1] + 40, 3000)), QColor(20, 118, 64));
    // Amounts grow upwards while y grows downwards: at y = 3000 the probe is above the interest
    // point and finds green, at 5000 it is below it and finds violet. For the last conductor the
    // interest point is high enough for violet at 2000.
    QCOMPARE(QColor(pixelAt(img, g.PointX[1] + 40, 5000)), QColor(228, 0, 255));
    QCOMPARE(QColor(pixelAt(img, g.PointX[7] + 40, 2000)), QColor(228, 0, 255));
    // The last point stops short of the right edge: 650 + 10000 / 1.05 is about 10173.8, against a
    // frame that ends at 10600. The division is inexact, hence the tolerance.
    QVERIFY(qAbs(g.PointX[7] - (650 + 10000 / 1.05)) < 1e-9);
}

// The sweep that the test values of the input window write (11 kV, 5000 kW,
// 6 km, load factor 0.6, 18 %), drawn at the normal size.
void TestCurves::testValueProbes()
{
    ScriptedResponder script;
    graph *w = open(QStringLiteral("graphdatgen-testvalues.txt"));
    w->ShowCurrent();
    QVERIFY(script.messages().isEmpty());
    const CurveData &d = w->data();
    QCOMPARE(d.CurveCount, qint16(7));
    // The product is 2332558.8; the fraction is dropped, not rounded, which would give 2332559.
    QCOMPARE(d.CurveLossAmount[1], 2332558.0);  // 2.3 x 1014156, whole units
    // This comes to 2298780, slightly less than the first loss amount, which is why CurveMax below
    // equals the loss of point 1 and not the interest of point 7.
    QCOMPARE(d.CurveIntDep[7], 709500.0 * 3 * 6 * 18 / 100);
    QCOMPARE(d.CurveMax, 2332558.0);
    const QImage &img = w->picture()->persistent();
    const CurveGeometry &g = w->geometry();
    QCOMPARE(g.PointX[1], CurveGeometry::PlotLeft + 50);
    QVERIFY(qAbs(g.PointX[7] - (CurveGeometry::PlotLeft + 50 + g.PlotWidth / 1.05)) < 1e-9);
    // Frame in black, two pixels wide.
    for (double y : {1000.0, 3000.0, 5500.0})
        QCOMPARE(QColor(pixelAt(img, CurveGeometry::PlotLeft, y)), QColor(Qt::black));
    for (double x : {2000.0, 5000.0, 9000.0})
        QCOMPARE(QColor(pixelAt(img, x, CurveGeometry::PlotBottom)), QColor(Qt::black));
    QCOMPARE(QColor(pixelAt(img, 5000, g.PlotTop)), QColor(Qt::black));
    QCOMPARE(QColor(pixelAt(img, g.PlotRight, 3000)), QColor(Qt::black));
    // The loss curve leaves the first point, the interest curve reaches the last.
    auto along = [&](int i, const auto &ys, double t) {
        return QColor(pixelAt(img, g.PointX[i] + t * (g.PointX[i + 1] - g.PointX[i]), ys[i] + t * (ys[i + 1] - ys[i])));
    };
    QCOMPARE(along(1, g.LossPointY, 0.5), QColor(0, 0, 255));
    QCOMPARE(along(6, g.IntDepPointY, 0.5), QColor(80, 0, 0));
    // The risers of the first and last conductors stand 40 twips right of
    // their points; nothing of them right of the last.
    const double low = (CurveGeometry::PlotBottom + std::max(g.LossPointY[1], g.IntDepPointY[1])) / 2;
    QCOMPARE(QColor(pixelAt(img, g.PointX[1] + 40, low)), QColor(228, 0, 255));
    const double lowLast = (CurveGeometry::PlotBottom + std::max(g.LossPointY[7], g.IntDepPointY[7])) / 2;
    QCOMPARE(QColor(pixelAt(img, g.PointX[7] + 40, lowLast)), QColor(228, 0, 255));
    // 300 twips right of the last point is about 10473.8, still inside the frame at 10600, so
    // background here means an empty strip and not a probe outside the plot.
    QCOMPARE(QColor(pixelAt(img, g.PointX[7] + 300, lowLast)), w->picture()->background());
}

void TestCurves::readoutInWindow()
{
    ScriptedResponder script;
    graph *w = open(QStringLiteral("graphdatgen-7.txt"));
    w->ShowCurrent();
    // PlotLeft + 50 is the position of the first point, so the area read out is that of the first
    // conductor. The amount is in thousands: 2000.0 stands for two million at the top of the plot.
    w->PointerAt(CurveGeometry::PlotLeft + 50, w->geometry().PlotTop);
    QCOMPARE(w->LabelXX->text(), QStringLiteral("CS Area in sq.mm. = 45"));
    QCOMPARE(w->LabelYY->text(), QStringLiteral("Amount in '000 = 2000.0"));
}

void TestCurves::warningWhenRegulationNeedsMoreCircuits()
{
    ScriptedResponder script;
    // Two circuits for regulation against 1.6 economic feeders is the condition for the red
    // warning. Both values are set before drawing, since the picture takes them from the program's
    // state.
    AnalysisResults.EconomicResult.RegulationCircuits = 2;
    AnalysisResults.EconomicResult.EconomicFeeders = 1.6;
    graph *w = open(QStringLiteral("graphdatgen-7.txt"));
    w->ShowCurrent();
    const QImage &img = w->picture()->persistent();
    // Counted before the second ShowCurrent(), because img refers to the live picture and the
    // redraw replaces these pixels.
    const int withWarning = countColour(img, QRect(1500, 2000, 6000, 1000), QColor(255, 0, 0));
    AnalysisResults.EconomicResult.RegulationCircuits = 0;
    AnalysisResults.EconomicResult.EconomicFeeders = 0;
    w->ShowCurrent();
    // What red is left there belongs to the amounts printed beside the points.
    QVERIFY(withWarning > countColour(img, QRect(1500, 2000, 6000, 1000), QColor(255, 0, 0)) + 300);
}

void TestCurves::detailsToggle()
{
    ScriptedResponder script;
    graph *w = open(QStringLiteral("graphdatgen-7.txt"));
    w->ShowCurrent();
    const QRect legend(7300, 150, 3300, 1300);
    const QColor dark(0, 64, 0);
    // grab() gives what the user sees, overlays included, while persistent() is the stored
    // picture. Hiding details changes the first and not the second, so both are probed below.
    QVERIFY(countColour(w->picture()->grab().toImage(), legend, dark) > 0);
    w->DetailsToggle();
    QCOMPARE(w->detailsCaption(), QStringLiteral("Details(+)"));
    QCOMPARE(w->Details->text(), QStringLiteral("Details(+)"));
    QCOMPARE(w->popDetails->text(), QStringLiteral("Details(+)"));
    QCOMPARE(w->detailsHidden(), qint16(1));
    QCOMPARE(countColour(w->picture()->grab().toImage(), legend, dark), 0);
    QVERIFY(countColour(w->picture()->persistent(), legend, dark) > 0);  // the persistent image keeps them
    w->DetailsToggle();
    QCOMPARE(w->detailsCaption(), QStringLiteral("Details(-)"));
    QCOMPARE(w->Details->text(), QStringLiteral("Details(-)"));
    QCOMPARE(w->popDetails->text(), QStringLiteral("Details(-)"));
    QCOMPARE(w->detailsHidden(), qint16(0));
    QVERIFY(countColour(w->picture()->grab().toImage(), legend, dark) > 0);
}

void TestCurves::detailsHiddenLeaveNoGhosts_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<bool>("grids");
    QTest::newRow("seven conductors") << "graphdatgen-7.txt" << false;
    QTest::newRow("seven conductors, grids") << "graphdatgen-7.txt" << true;
    QTest::newRow("test values") << "graphdatgen-testvalues.txt" << false;
}

// Hidden texts leave nothing of their outlines: where the legend and the case
// line stood the picture is as if they had never been printed, and the grid
// overlay stays.
void TestCurves::detailsHiddenLeaveNoGhosts()
{
    QFETCH(QString, fixture);
    QFETCH(bool, grids);
    ScriptedResponder script;
    // Without a case there would be no case line, and the check for its remains would pass for
    // nothing.
    testValuesCase();
    graph *w = open(fixture);
    w->ShowCurrent();
    if (grids)
        w->GridsToggle();
    // A deep copy taken before hiding, so that the comparison after the toggle is with the old
    // pixels and not with the picture itself.
    const QImage persistent = w->picture()->persistent().copy();
    w->DetailsToggle();
    // Brought to RGB32 so that pixel() returns opaque values that can be compared directly with
    // those of the stored picture.
    const QImage shown = w->picture()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(w->picture()->persistent(), persistent);  // what is saved and copied keeps its texts
    // The picture as drawn without the texts, the grid over it.
    QImage clean = persistent.copy();
    // The two zeros are the height and width steps of the normal size, and false leaves the texts
    // out. The same function draws both pictures, so a difference can come only from what hiding
    // left behind.
    drawCurves(clean, w->picture()->background(), w->data(), w->geometry(), currentCurveCase(), 0, 0, false);
    if (grids)
        drawGridOverlay(clean, w->geometry());
    // Where the texts stood: the legend, the case lines and the note.
    const QList<QRect> areas = {QRect(7300, 200, 3400, 1200), QRect(4400, 800, 2900, 400), QRect(3000, 200, 3000, 400)};
    // Pixels are compared one by one instead of counted by colour, because the blended rim of a
    // letter has neither the text's colour nor the background's.
    int ghosts = 0;
    for (const QRect &a : areas)
        for (int y = a.top() / 15; y <= a.bottom() / 15; ++y)
            for (int x = a.left() / 15; x <= a.right() / 15; ++x)
                ghosts += shown.pixel(x, y) != clean.pixel(x, y) ? 1 : 0;
    QCOMPARE(ghosts, 0);
    QVERIFY(countColour(shown, QRect(7300, 150, 3300, 1300), QColor(0, 64, 0)) == 0);
    if (grids)
        QVERIFY(countColour(shown, QRect(700, 1500, 9000, 4000), QColor(200, 200, 200)) > 500);
}

void TestCurves::labelsClearOfTheLegend_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("heightSteps");
    QTest::addColumn<int>("widthSteps");
    // Two files by three sizes give six rows. The width is reduced by half as many steps as the
    // height, so "10 steps" means 10 in height and 5 in width.
    for (const char *f : {"graphdatgen-7.txt", "graphdatgen-testvalues.txt"})
        for (int steps : {0, 4, 10})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2 steps").arg(QString::fromLatin1(f)).arg(steps)))
                << QString::fromLatin1(f) << steps << steps / 2;
}

// The legend and the labels of the points never print over each other; a
// label that meets the legend moves just past it, up or down, and the others
// stay where they are.
void TestCurves::labelsClearOfTheLegend()
{
    QFETCH(QString, fixture);
    QFETCH(int, heightSteps);
    QFETCH(int, widthSteps);
    ScriptedResponder script;
    testValuesCase();
    graph *w = open(fixture);
    showLowered(w, heightSteps, widthSteps);
    const double hs = w->heightStep(), ws = w->widthStep();
    // The window does not hand out its text boxes, so the picture is drawn again on a copy with
    // the same data and steps, this time collecting them. The equality check below ties those
    // boxes to what the window really shows.
    QImage image = w->picture()->persistent().copy();
    CurveTextBoxes boxes;
    drawCurves(image, w->picture()->background(), w->data(), w->geometry(), currentCurveCase(), hs, ws, true, &boxes);
    QCOMPARE(image, w->picture()->persistent());
    // With no legend boxes the overlap loop would have nothing to test.
    QVERIFY(!boxes.legend.isEmpty());
    const CurveGeometry &g = w->geometry();
    const int n = w->data().CurveCount;
    QCOMPARE(boxes.labels.size(), 3 * n);
    for (int i = 1; i <= n; ++i) {
        // Name, loss amount, interest amount: where they are meant to be.
        const double meant[3] = {g.LossPointY[i] - 280, g.LossPointY[i] - 100, g.IntDepPointY[i]};
        for (int k = 0; k < 3; ++k) {
            // Labels come in threes per point, and points count from 1: the interest amount of
            // point 2 is at 3 * 1 + 2 = 5.
            const QRectF label = boxes.labels.at(3 * (i - 1) + k);
            bool meets = false;
            for (const QRectF &l : boxes.legend) {
                QVERIFY2(!l.intersects(label), qPrintable(QStringLiteral("label %1 of point %2").arg(k).arg(i)));
                // Moves the label back to its intended height to see whether it would have met the
                // legend there. If it would, its new place is left open; if not, it must not have
                // moved.
                meets = meets || l.intersects(label.translated(0, meant[k] / 15 - label.top()));
            }
            if (!meets)
                QCOMPARE(label.top(), meant[k] / 15);
        }
    }
}

void TestCurves::gridsThenDetailsThenGrids()
{
    ScriptedResponder script;
    graph *w = open(QStringLiteral("graphdatgen-7.txt"));
    w->ShowCurrent();
    const QColor grid(200, 200, 200);
    const QRect plot(700, 1500, 9000, 4000);
    QCOMPARE(countColour(w->picture()->grab().toImage(), plot, grid), 0);
    w->GridsToggle();
    QVERIFY(countColour(w->picture()->grab().toImage(), plot, grid) > 500);
    w->DetailsToggle();
    w->GridsToggle();  // removes the grid and shows the texts again
    QCOMPARE(countColour(w->picture()->grab().toImage(), plot, grid), 0);
    QCOMPARE(w->detailsCaption(), QStringLiteral("Details(-)"));
    // Removing the grid redraws the texts and the caption but leaves the hidden flag at 1. The
    // next toggle therefore just takes the flag to 0, and the one after it hides the texts: 1, 1,
    // 0, 1 over the four checks.
    QCOMPARE(w->detailsHidden(), qint16(1));
    QCOMPARE(w->gridsShown(), qint16(0));
    w->DetailsToggle();  // only refreshes
    QCOMPARE(w->detailsHidden(), qint16(0));
    w->DetailsToggle();  // hides the texts
    QCOMPARE(w->detailsHidden(), qint16(1));
}

void TestCurves::removeGridsKeepsFlag()
{
    ScriptedResponder script;
    graph *w = open(QStringLiteral("graphdatgen-7.txt"));
    w->ShowCurrent();
    // Lowers the plot first, so that the height step of 0 checked below shows that the menu item
    // went back to the normal size.
    w->ReduceHeightClick();
    w->GridsToggle();
    w->popRemoveGrids->trigger();
    QCOMPARE(w->heightStep(), 0.0);
    // The menu item takes the grid off the picture but leaves its flag set, so the next
    // GridsToggle() spends itself on clearing the flag.
    QCOMPARE(w->gridsShown(), qint16(1));
    QCOMPARE(countColour(w->picture()->grab().toImage(), QRect(700, 1500, 9000, 4000), QColor(200, 200, 200)), 0);
    w->GridsToggle();  // only refreshes
    QCOMPARE(w->gridsShown(), qint16(0));
}

void TestCurves::narrowingHidesLegend()
{
    ScriptedResponder script;
    graph *w = open(QStringLiteral("graphdatgen-7.txt"));
    w->ShowCurrent();
    for (int i = 0; i < 17; ++i)
        w->ReduceWidthClick();
    QCOMPARE(w->widthStep(), 1700.0);
    // 17 steps of 100 twips: 10600 - 1700 = 8900.
    QCOMPARE(w->geometry().PlotRight, 8900.0);
    const QColor dark(0, 64, 0);
    // The legend moves left with the plot, so the area starts at 7300 - 1700 = 5600 and runs to
    // 10600, covering both its shifted and its normal place.
    QCOMPARE(countColour(w->picture()->persistent(), QRect(5600, 150, 5000, 1300), dark), 0);
    w->DetailsToggle();  // does nothing now
    QCOMPARE(w->detailsHidden(), qint16(0));
    w->NormalClick();
    QCOMPARE(w->widthStep(), 0.0);
    QVERIFY(countColour(w->picture()->persistent(), QRect(7300, 150, 3300, 1300), dark) > 0);
}

// The rows sit on either side of the limit: 16 steps give 1600 and keep the texts, 17 give 1700
// and drop them. A load of 0 kW stands for no case.
void TestCurves::legendByStep_data()
{
    QTest::addColumn<double>("loadKW");
    QTest::addColumn<int>("heightSteps");
    QTest::addColumn<int>("widthSteps");
    QTest::addColumn<bool>("caseLine");
    QTest::addColumn<bool>("legend");
    QTest::newRow("case, normal size") << 5000.0 << 0 << 0 << true << true;
    QTest::newRow("case, height 1600") << 5000.0 << 16 << 0 << true << true;
    // A case to show and a plot lowered past 1600 twips: neither the case
    // line nor the legend.
    QTest::newRow("case, height 1700") << 5000.0 << 17 << 0 << false << false;
    QTest::newRow("case, width 1700") << 5000.0 << 0 << 17 << false << false;
    // Without a case, lowering past the limit keeps the legend, but narrowing past it still hides
    // it.
    QTest::newRow("no case, height 1700") << 0.0 << 17 << 0 << false << true;
    QTest::newRow("no case, width 1700") << 0.0 << 0 << 17 << false << false;
}

void TestCurves::legendByStep()
{
    QFETCH(double, loadKW);
    QFETCH(int, heightSteps);
    QFETCH(int, widthSteps);
    QFETCH(bool, caseLine);
    QFETCH(bool, legend);
    ScriptedResponder script;
    LineCase.SystemVoltage = 11;
    LineCase.LoadKW = loadKW;
    LineCase.LineLength = 10;
    LineCase.LoadFactor = 0.6;
    LineCase.InterestRate = QStringLiteral("15");
    graph *w = open(QStringLiteral("graphdatgen-7.txt"));
    showLowered(w, heightSteps, widthSteps);
    const double hs = w->heightStep(), ws = w->widthStep();
    const QImage &img = w->picture()->persistent();
    // The texts travel with the plot, left by the width step and down by the height step: at a
    // width step of 1700 the case line is sought from x = 2700. A fixed area could find nothing
    // merely because the text had moved.
    const QRect caseArea(int(4400 - ws), int(hs + 800), 3000, 450);
    const QRect legendArea(int(7300 - ws), int(hs + 750), 3300, 650);
    QCOMPARE(countColour(img, caseArea, QColor(100, 100, 100)) > 0, caseLine);
    QCOMPARE(countColour(img, legendArea, QColor(0, 64, 0)) > 0, legend);
}

void TestCurves::saveAndOpen()
{
    ScriptedResponder script;
    graph *w = open(QStringLiteral("graphdatgen-7.txt"));
    w->ShowCurrent();
    // The grid is switched on so that its absence from the saved file means something.
    w->GridsToggle();
    // No extension on purpose: the file is looked for as curves.bmp below, so saving has to add
    // it.
    const QString path = m_folder->file(QStringLiteral("Results/curves"));
    script.fileName(path);
    w->SaveGraph();
    // The file prompt being the last record also shows that no message followed the save.
    QCOMPARE(script.last().kind, suite::prompt::Record::SaveFile);
    QCOMPARE(script.last().text, QStringLiteral("Picture Files (*.bmp)|*.bmp|Picture Files (*.dib)|*.dib"));
    QCOMPARE(script.last().folder, m_folder->file(QStringLiteral("Results")));
    QImage saved(path + QStringLiteral(".bmp"), "BMP");
    QVERIFY(!saved.isNull());
    QCOMPARE(saved.size(), QSize(720, 440));
    QCOMPARE(saved.pixelColor(5, 5), QColor(Qt::white));  // redrawn on white
    QCOMPARE(countColour(saved, QRect(700, 1500, 9000, 4000), QColor(200, 200, 200)), 0);  // no grid
    QVERIFY(countColour(saved, QRect(700, 100, 9900, 6000), QColor(0, 0, 255)) > 50);      // the curves

    // A picture that cannot be written is reported.
    script.clear();
    script.fileName(m_folder->file(QStringLiteral("nowhere/curves.bmp")));
    w->SaveGraph();
    QCOMPARE(script.messageTexts(),
             QStringList{QStringLiteral("The graph could not be saved as\r\n") + m_folder->file(QStringLiteral("nowhere/curves.bmp"))});

    // A ".dib" name holds the same bitmap.
    script.fileName(m_folder->file(QStringLiteral("Results/curves.dib")));
    w->SaveGraph();
    // The format is named, so the content is read as a bitmap whatever the file is called.
    QVERIFY(!QImage(m_folder->file(QStringLiteral("Results/curves.dib")), "BMP").isNull());

    w->NormalClick();
    script.fileName(path + QStringLiteral(".bmp"));
    w->OpenExisting();
    QCOMPARE(w->picture()->persistent().pixelColor(5, 5), QColor(Qt::white));
    // An opened picture has no curve data behind it, so the curve commands go off and just the two
    // read-out labels stay on, until the pointer moves over the picture.
    for (const auto &[name, enabled] : w->curveToolStates())
        QVERIFY2(enabled == (name == "LabelXX" || name == "LabelYY"), qPrintable(name));
    w->PointerAt(1000, 1000);  // the read-out goes grey
    QVERIFY(!w->LabelXX->isEnabled());
    // Drawing the curves again brings the tools back, as the data read at load are still held.
    w->ShowCurrent();
    QVERIFY(w->Normal->isEnabled());
}

// The picture goes in whole or not at all: the earlier file is replaced, not
// written over, so a save cut short can never leave half a bitmap where the
// earlier picture was. A second name for the earlier file still reads the
// earlier picture afterwards.
void TestCurves::saveReplacesTheEarlierPictureWhole()
{
    ScriptedResponder script;
    graph *w = open(QStringLiteral("graphdatgen-7.txt"));
    w->ShowCurrent();
    const QString path = m_folder->file(QStringLiteral("Results/curves.bmp"));
    const QString keep = m_folder->file(QStringLiteral("Results/earlier.bmp"));
    QImage earlier(40, 30, QImage::Format_RGB32);
    earlier.fill(Qt::green);
    QVERIFY(earlier.save(path, "BMP"));
    // A hard link: both names lead to the same file content. Writing over curves.bmp in place
    // would change earlier.bmp too, while replacing it leaves the old content under the second
    // name.
    QVERIFY(::link(QFile::encodeName(path).constData(), QFile::encodeName(keep).constData()) == 0);
    script.fileName(path);
    w->SaveGraph();
    QVERIFY(script.messages().isEmpty());
    QCOMPARE(QImage(path, "BMP").size(), QSize(720, 440));
    const QImage kept(keep, "BMP");
    QCOMPARE(kept.size(), QSize(40, 30));
    QCOMPARE(kept.pixelColor(5, 5), QColor(Qt::green));
    QCOMPARE(QDir(m_folder->file(QStringLiteral("Results"))).entryList(QDir::Files, QDir::Name),
             (QStringList{QStringLiteral("curves.bmp"), QStringLiteral("earlier.bmp"),
                          QStringLiteral("graphdatgen.txt")}));  // nothing left beside them
}

void TestCurves::openMissingFile()
{
    ScriptedResponder script;
    graph *w = open(QStringLiteral("graphdatgen-7.txt"));
    w->ShowCurrent();
    script.fileName(m_folder->file(QStringLiteral("Results/none.bmp")));
    w->OpenExisting();
    QCOMPARE(script.messageTexts(),
             (QStringList{QStringLiteral("The file does not exist. Check path and filename."),
                          QStringLiteral("Error while opening picture file. Check file\r\nformat etc. Error No.- 53")}));
    // A file that is not found leaves the drawn curves in use, unlike a missing folder, after
    // which the curve tools are off.
    QVERIFY(w->Normal->isEnabled());
    script.clear();
    // Cancelling the file prompt ends the command without a message.
    script.cancelFile();
    w->OpenExisting();
    QVERIFY(script.messages().isEmpty());
}

void TestCurves::openInMissingFolder()
{
    ScriptedResponder script;
    graph *w = open(QStringLiteral("graphdatgen-7.txt"));
    w->ShowCurrent();
    script.fileName(m_folder->file(QStringLiteral("gone/curves.bmp")));
    w->OpenExisting();
    // Path not found: one message, and the command goes on as after a load.
    QCOMPARE(script.messageTexts(),
             QStringList{QStringLiteral("Error while opening picture file. Check file\r\nformat etc. Error No.- 76")});
    for (const auto &[name, enabled] : w->curveToolStates())
        QVERIFY2(enabled == (name == "LabelXX" || name == "LabelYY"), qPrintable(name));
}

void TestCurves::homeFromMainWindow()
{
    ScriptedResponder script;
    ProgramCode = 314;
    graph *w = open(QStringLiteral("graphdatgen-7.txt"));
    QVERIFY(!w->BackData->isVisible());
    w->show();
    w->Home();
    QCOMPARE(ProgramCode, qint16(0));
    QCOMPARE(mainShown(), 1);
    // The window is deleted from the event loop, after Home() has returned, so the check has to
    // wait for it.
    QTRY_VERIFY(m_window.isNull());  // unloaded

    ProgramCode = 27;
    // The empty name copies nothing; the folder is the same one as before, so the data file put
    // there for the first window is still in Results.
    w = open(QString());
    w->show();
    QVERIFY(w->BackData->isVisible());
    w->BackDataClick();
    // The first record is the main window shown by Home() above and is skipped. Going back shows
    // the input window as well and keeps the program code, which Home() sets to 0.
    QCOMPARE(m_recorder->names(QStringLiteral("show")).mid(1), (QStringList{windowname::inputs, windowname::Main}));
    QCOMPARE(ProgramCode, qint16(27));
    QCOMPARE(mainShown(), 2);
}

void TestCurves::screenshot()
{
    ScriptedResponder script;
    testValuesCase();
    graph *w = open(QStringLiteral("graphdatgen-testvalues.txt"));
    w->show();
    w->ShowCurrent();
    QVERIFY(suite::test::saveScreenshot(w->grab(), QStringLiteral("graph.png")));
    w->DetailsToggle();
    QVERIFY(suite::test::saveScreenshot(w->grab(), QStringLiteral("graph-details-hidden.png")));
    w->DetailsToggle();
    w->ReduceHeightClick();
    w->ReduceWidthClick();
    w->GridsToggle();
    QVERIFY(suite::test::saveScreenshot(w->grab(), QStringLiteral("graph-grids.png")));
    // One step each way moves the case line by just 100 twips, so the area for the normal size
    // still catches it.
    QVERIFY(countColour(w->picture()->persistent(), QRect(4400, 800, 3000, 400), QColor(100, 100, 100)) > 0);
}

// QTEST_MAIN sets up the QApplication that widgets need. The .moc file is included because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestCurves)
#include "tst_curves.moc"

/*
 * Drives the overhead line cost window through its public handlers and widgets and checks what it
 * shows, saves, copies and asks. Each test gets a fresh program state from init(), builds its own
 * window, sets lists and boxes, then calls a handler such as FindCost_Click(). Changing an input
 * only greys the outputs, and FindCost_Click() makes them live again, so the order of those two
 * steps decides what a check sees. Prompts are answered and recorded by the scripted responder,
 * which has to be told its file answer before the handler that asks for it runs.
 */
#include "caldrimont/app/windownames.h"
#include "caldrimont/conductors/conductordata.h"
#include "caldrimont/mechanics/windows/linecostwindow.h"
#include "caldrimont/state/linestate.h"
#include "caldrimont/state/programevents.h"
#include "shared/core/dates.h"
#include "shared/grid/flexgrid.h"
#include "shared/grid/gridmenu.h"
#include "shared/core/gridtext.h"
#include "shared/ui/application.h"
#include "shared/ui/prompt.h"
#include "tests/support/caldrimontcase.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <memory>

using namespace caldrimont;
using suite::prompt::Icon;
using suite::prompt::ScriptedResponder;
using suite::test::CaldrimontCase;

class TestLineCostWindow : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before the first init(), so that the fonts are settled before render() measures
    // text against column widths.
    void initTestCase() { suite::installFontSubstitutions(); }
    void init();
    void cleanup();
    void loadFillsListsAndGreysFirstEstimate();
    void findCostShowsSecondExample();
    void keepsUsersConductorSet();
    void aaacChoiceReloadsOwnNames();
    void spanRefused_data();
    void spanRefused();
    void inputChangeGreysWithoutRecalculating();
    void overflowKeepsOutputs();
    void totalTooLargeForWords();
    void savedFileMatchesGolden();
    void saveNeedsAnEstimateAndCancelWritesNothing();
    void popupMenu();
    void popupOnlyWhileLive();
    void backCloseAndAbout();
    void render_data();
    void render();

private:
    // Setting the index from code does not make Qt emit the activated signal of a user's choice,
    // so the click handler is called by hand. The index must be set first, because the handler
    // works on the new choice. The lists are 0 circuit, 1 conductor kind, 2 voltage, 3 conductor,
    // 4 support and 5 height.
    void choose(OHLCosting &w, int combo, int index)
    {
        w.Combo1[combo]->setCurrentIndex(index);
        w.comboClick(combo);
    }

    // Holds the program state for one test. Windows are built after it and, as locals, are gone
    // before cleanup() drops it.
    std::unique_ptr<CaldrimontCase> m_case;
    // Collects the data set labels announced during a test; keepsUsersConductorSet() expects it to
    // stay empty.
    QStringList m_labels;
    QMetaObject::Connection m_labelWatch;
};

// QtTest runs init() and cleanup() around each data row as well, so the rows of spanRefused() and
// render() do not share state.
void TestLineCostWindow::init()
{
    CaldrimontCase::Options options;
    // The fixed clock makes the date texts predictable: "Today is 15/09/2023" on the label and
    // "(As on 15/09/23)" in the grid.
    options.state.clock = QDateTime(QDate(2023, 9, 15), QTime(10, 30));
    m_case = std::make_unique<CaldrimontCase>(options);
    // The kind is a global that keepsUsersConductorSet() changes, so it is set again before each
    // test.
    ConductorSet.ConductorKind = QStringLiteral("ACSR");
    m_labels.clear();
    // The lambda has no receiver object that could end the connection, so the handle is kept for
    // cleanup(). Otherwise watches could pile up and record one label several times.
    m_labelWatch = QObject::connect(&programEvents(), &ProgramEvents::dataSetLabelChanged,
                                    [this](const QString &s) { m_labels << s; });
}

void TestLineCostWindow::cleanup()
{
    // The watch is cut first, so that nothing announced while the state is torn down reaches
    // m_labels. Resetting here also ends the old state before init() builds the next one; a plain
    // assignment there would build the new one first.
    QObject::disconnect(m_labelWatch);
    m_case.reset();
}

void TestLineCostWindow::loadFillsListsAndGreysFirstEstimate()
{
    ScriptedResponder &prompts = m_case->responder();
    OHLCosting w;
    // Building the window already makes an estimate, and that must not raise a message.
    QVERIFY(prompts.records().isEmpty());
    QCOMPARE(w.windowTitle(), QString("Overhead Line Cost Estimation"));

    auto items = [](QComboBox *c) {
        QStringList s;
        for (int i = 0; i < c->count(); ++i)
            s << c->itemText(i);
        return s;
    };
    QCOMPARE(items(w.Combo1[2]),
             (QStringList{"415", "550", "3300", "6600", "11000", "33000", "132000", "220000"}));
    QCOMPARE(w.Combo1[2]->currentText(), QString("11000"));
    QCOMPARE(items(w.Combo1[0]), (QStringList{"Single Circuit", "Double Circuit"}));
    QCOMPARE(w.Combo1[0]->currentIndex(), 0);
    QCOMPARE(items(w.Combo1[1]), (QStringList{"ACSR", "AAAC"}));
    QCOMPARE(w.Combo1[3]->count(), 20);
    QCOMPARE(w.Combo1[3]->itemText(0), QString("SQUIRREL"));
    // The trailing blank belongs to the conductor's name, so the comparison needs it.
    QCOMPARE(w.Combo1[3]->currentText(), QString("DOG "));
    QCOMPARE(w.Combo1[4]->currentText(), QString("Rail Pole (52kg/m)"));
    QCOMPARE(items(w.Combo1[5]), (QStringList{"9 metres", "9.5 metres", "10 metres", "11 metres", "12 metres",
                                              "13 metres", "15 metres"}));
    QCOMPARE(w.Combo1[5]->currentIndex(), 0);
    QCOMPARE(w.Text2->text(), QString("100"));
    QCOMPARE(w.Label3->text(), QString("Today is 15/09/2023"));

    // The first estimate is made at once and left greyed.
    QCOMPARE(w.Text3->text(), QString("887512"));
    // The words follow lakh and thousand grouping: 887512 is 8 lakh, 87 thousand, 512. Tens and
    // units are written as one word, as in "EightySeven".
    QCOMPARE(w.Label2_9->text(), QString("Rupees Eight Lakh EightySeven Thousand Five Hundred Twelve Only."));
    QCOMPARE(w.StatusPanel->text(),
             QString("Cost of OHL per km -> Rupees Eight Lakh EightySeven Thousand Five Hundred Twelve Only."));
    QVERIFY(!w.Text3->isEnabled());
    QVERIFY(!w.Label2_9->isEnabled());
    QVERIFY(!w.Grid1->isEnabled());
    // Saving is possible while the outputs are greyed, since the first estimate already fills the
    // grid.
    QVERIFY(w.SaveAs->isEnabled());
    // The heading gives the voltage in kV: 11000 / 1000 = 11.
    QCOMPARE(w.Label2_10->text(), QString("11 kV OVERHEAD LINES - COST BREAK-UP FOR ONE km LINE"));
    QCOMPARE(w.Grid1->rows(), 25);
    QCOMPARE(w.Grid1->cols(), 20);
    // The menu bar's three commands, captions as they read (no access keys).
    QCOMPARE(w.BackMenu->text(), QString("Back"));
    QCOMPARE(w.SaveAs->text(), QString("Save Results"));
    QCOMPARE(w.AboutMenu->text(), QString("About"));

    w.FindCost_Click();
    QVERIFY(w.Text3->isEnabled());
    QVERIFY(w.Grid1->isEnabled());
    QCOMPARE(w.Grid1->foreColor(), QColor(Qt::black));
}

void TestLineCostWindow::findCostShowsSecondExample()
{
    ScriptedResponder &prompts = m_case->responder();
    OHLCosting w;
    choose(w, 2, 7);  // 220000 V
    choose(w, 0, 1);  // Double Circuit
    choose(w, 4, 3);  // Tower Structure, heights refilled
    // Choosing the support type replaces the seven pole heights with nine tower heights and
    // selects one, so a height has to be chosen after the support.
    QCOMPARE(w.Combo1[5]->count(), 9);
    QCOMPARE(w.Combo1[5]->currentText(), QString("12m & Base 2.6m"));
    w.Text2->setText("300");
    w.FindCost_Click();
    QVERIFY(prompts.records().isEmpty());
    QCOMPARE(w.Text3->text(), QString("2256302"));
    // 2256302 splits into 22 lakh, 56 thousand and 302.
    QCOMPARE(w.Label2_9->text(), QString("Rupees TwentyTwo Lakh FiftySix Thousand Three Hundred Two Only."));
    QCOMPARE(w.Label2_10->text(), QString("220 kV OVERHEAD LINES - COST BREAK-UP FOR ONE km LINE"));
    // The heading starts with a no-break space (0xA0), which a plain blank in the expected text
    // would not match.
    QCOMPARE(w.Grid1->textMatrix(0, 1), QString(QChar(0xA0)) + "         ITEM   DESCRIPTION");
    QCOMPARE(w.Grid1->textMatrix(1, 3), QString("6.6"));
    QCOMPARE(w.Grid1->textMatrix(3, 1), QString("String of 20 numbers of 11kV Disc  Type Insulators"));
    QCOMPARE(w.Grid1->textMatrix(3, 4), QString("24933"));
    QCOMPARE(w.Grid1->textMatrix(9, 5), QString("451260"));
    // Row 10 repeats the grand total of Text3, and row 11 gives it in words followed by the date.
    QCOMPARE(w.Grid1->textMatrix(10, 5), QString("2256302"));
    QVERIFY(w.Grid1->textMatrix(11, 1).endsWith(" (As on 15/09/23)"));
    // The chosen height and the span are copied into the grid as the texts the user sees, not as
    // numbers worked out from them.
    QCOMPARE(w.Grid1->textMatrix(19, 5), QString("12m & Base 2.6m"));
    QCOMPARE(w.Grid1->textMatrix(20, 5), QString("300"));
    QVERIFY(w.Grid1->cellFontBold(10, 5));
    QVERIFY(w.Grid1->cellFontBold(13, 1));
    QVERIFY(!w.Grid1->cellFontBold(9, 5));
    QCOMPARE(w.Grid1->rowHeight(9), 800);
    QCOMPARE(w.Grid1->rowHeight(6), 400);
}

void TestLineCostWindow::keepsUsersConductorSet()
{
    // The user has chosen the AAAC set and edited one name.
    LoadDefaultAAAC();
    // An edited name shows the difference between a table left alone and one reloaded with the
    // defaults.
    CondTable.CondName[3] = QStringLiteral("MY OWN");
    ConductorSet.ConductorKind = QStringLiteral("User's Type");
    // This is a copy by value, so later changes to the global table do not reach it.
    const CondTableData before = CondTable;

    {
        // The inner scope destroys the window before the comparison, so anything written back on
        // closing would show too.
        OHLCosting w;
        choose(w, 1, 1);  // AAAC
        choose(w, 1, 0);  // ACSR
        w.FindCost_Click();
        w.Back_Click();
    }
    QCOMPARE(CondTable.CondName, before.CondName);
    QCOMPARE(CondTable.AlArea, before.AlArea);
    QCOMPARE(CondTable.X50, before.X50);
    QCOMPARE(ConductorSet.ConductorKind, QString("User's Type"));
    // An empty list means that the window did not announce a change of data set either.
    QVERIFY(m_labels.isEmpty());
}

void TestLineCostWindow::aaacChoiceReloadsOwnNames()
{
    OHLCosting w;
    w.FindCost_Click();
    choose(w, 1, 1);
    QVERIFY(!w.Text3->isEnabled());
    // Choosing the kind refills the conductor list, so index 13 now names an AAAC conductor.
    QCOMPARE(w.Combo1[3]->itemText(13), QString("AAAC37/4.00"));
    QCOMPARE(w.Combo1[3]->currentText(), QString("AAAC19/3.94"));
    w.FindCost_Click();
    // 2000 x 2.2 x 232 x 0.62
    QCOMPARE(w.lastResult()->ConductorCost, 632896);
    QCOMPARE(w.Grid1->textMatrix(1, 1), QString::fromUtf8("AAAC 'AAAC19/3.94' Conductor having eq. Al csa=232 mm²"));
    // The analyses still price with the user's ACSR set.
    QCOMPARE(CondTable.CondName[9], QString("DOG "));
}

void TestLineCostWindow::spanRefused_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("letters") << "abc";
    QTest::newRow("zero") << "0";
    QTest::newRow("negative") << "-50";
    QTest::newRow("too long") << "1000";
    // 4.5 is a tie that goes to the even number 4, which is below 5. Rounding halves up would give
    // 5 and accept it.
    QTest::newRow("rounds to 4") << "4.5";
}

void TestLineCostWindow::spanRefused()
{
    QFETCH(QString, text);
    ScriptedResponder &prompts = m_case->responder();
    OHLCosting w;
    w.Text2->setText(text);
    w.FindCost_Click();
    QCOMPARE(prompts.messageTexts(), QStringList{"Ruling Span of Overhead line must lie between 5m and 500m"});
    QCOMPARE(prompts.last().icon, Icon::Warning);
    // A refused span goes back to 100, and the outputs still end live, with the cost that belongs
    // to 100 m.
    QCOMPARE(w.Text2->text(), QString("100"));
    QCOMPARE(w.Text3->text(), QString("887512"));
    QVERIFY(w.Text3->isEnabled());

    // A click into the box checks it too.
    prompts.clear();
    w.Text2->setText(text);
    QTest::mouseClick(w.Text2, Qt::LeftButton);
    QCOMPARE(prompts.messageTexts().size(), 1);
    QCOMPARE(w.Text2->text(), QString("100"));
}

void TestLineCostWindow::inputChangeGreysWithoutRecalculating()
{
    ScriptedResponder &prompts = m_case->responder();
    OHLCosting w;
    w.FindCost_Click();
    // The number at the start of the text counts and the unit is left in the box, so "120m" is a
    // span of 120.
    w.Text2->setText("120m");
    QVERIFY(!w.Text3->isEnabled());
    QVERIFY(!w.Grid1->isEnabled());
    QCOMPARE(w.Text3->text(), QString("887512"));
    QTest::mouseClick(w.Text2, Qt::LeftButton);  // accepted, no message
    QVERIFY(prompts.records().isEmpty());
    w.FindCost_Click();
    QVERIFY(w.Text3->isEnabled());
    QCOMPARE(w.lastResult()->SupportCount, 9);  // 1000/120 + 0.5 = 8.83
    QCOMPARE(w.Grid1->textMatrix(20, 5), QString("120m"));

    // A list choice greys too, and does not recalculate.
    choose(w, 3, 10);
    QVERIFY(!w.Text3->isEnabled());
    // The expected text comes from the last result, so this holds only if the list choice left
    // both alone.
    QCOMPARE(w.Text3->text(), QString::number(w.lastResult()->GrandTotal));
    QCOMPARE(w.lastResult()->ConductorCost, 286440);  // still the estimate for DOG
}

void TestLineCostWindow::overflowKeepsOutputs()
{
    ScriptedResponder &prompts = m_case->responder();
    OHLCosting w;
    w.FindCost_Click();
    const QString grid11 = w.Grid1->textMatrix(11, 1);
    choose(w, 4, 3);
    // A span of 5 m is the shortest one allowed and needs the most supports: 1000/5 + 0.5 = 200.5,
    // against 10.5 for 100 m.
    w.Text2->setText("5");
    w.FindCost_Click();
    QCOMPARE(prompts.messageTexts(), QStringList{"Check input data. Cost is abnormally high."});
    QCOMPARE(prompts.last().icon, Icon::Critical);
    QCOMPARE(w.Text3->text(), QString("887512"));
    // The outputs were greyed by the new choices and stay so, because this run produced no
    // estimate to show.
    QVERIFY(!w.Text3->isEnabled());
    QCOMPARE(w.Grid1->textMatrix(11, 1), grid11);
    QCOMPARE(w.lastResult()->GrandTotal, 887512);
}

void TestLineCostWindow::totalTooLargeForWords()
{
    ScriptedResponder &prompts = m_case->responder();
    OHLCosting w;
    w.FindCost_Click();
    const QString words = w.Label2_9->text();
    // A base area index raised far enough (another window rescales it) gives
    // a total of ten digits that still fits in 32 bits.
    CommonTables.AreaIndexBase = 6000000;
    w.Text2->setText("500");
    w.FindCost_Click();
    QCOMPARE(prompts.messageTexts(),
             QStringList{"Check overhead line specifications. Cost of overhead line per km is abnormal"});
    QCOMPARE(prompts.last().icon, Icon::Warning);
    // Ten digits start at 1000000000, and a signed 32-bit number ends at 2147483647; the total has
    // to fall between them.
    QVERIFY(w.lastResult()->GrandTotal >= 1000000000);
    QCOMPARE(w.Text3->text(), QString::number(w.lastResult()->GrandTotal));
    QVERIFY(w.Text3->isEnabled());
    // The words, the status bar and the grid's words line keep the last words.
    QCOMPARE(w.Label2_9->text(), words);
    QCOMPARE(w.StatusPanel->text(), "Cost of OHL per km -> " + words);
    QVERIFY(w.Grid1->textMatrix(11, 1).startsWith(words + " (As on "));
    QCOMPARE(w.Grid1->textMatrix(10, 5), w.Text3->text());
}

void TestLineCostWindow::savedFileMatchesGolden()
{
    suite::test::ProgramFolderFixture &folder = m_case->folder();
    ScriptedResponder &prompts = m_case->responder();
    OHLCosting w;
    w.FindCost_Click();
    // A bare name is answered here and the file appears under Results; the second save below
    // answers with a full path to the same file.
    prompts.fileName("breakup.txt");
    w.SaveAs_Click();
    QCOMPARE(prompts.records().size(), 1);
    QCOMPARE(prompts.last().kind, suite::prompt::Record::SaveFile);
    QCOMPARE(prompts.last().text, QString("All Text Files only (*.txt)|*.txt"));
    // Both sides go through absolutePath(), so a different spelling of the same folder does not
    // fail the test.
    QCOMPARE(QDir(prompts.last().folder).absolutePath(), QDir(folder.file("Results")).absolutePath());
    SUITE_COMPARE_BYTES(folder.read("Results/breakup.txt"), suite::test::fixture("linecost/breakup_11kv.txt"));

    // Saving again to the same name replaces the file.
    choose(w, 2, 7);
    choose(w, 0, 1);
    choose(w, 4, 3);
    w.Text2->setText("300");
    w.FindCost_Click();
    prompts.fileName(folder.file("Results/breakup.txt"));
    w.SaveAs_Click();
    // Comparing all bytes also shows that nothing of the first file is left behind or appended to.
    SUITE_COMPARE_BYTES(folder.read("Results/breakup.txt"),
                        suite::test::fixture("linecost/breakup_220kv_tower.txt"));
}

void TestLineCostWindow::saveNeedsAnEstimateAndCancelWritesNothing()
{
    suite::test::ProgramFolderFixture &folder = m_case->folder();
    ScriptedResponder &prompts = m_case->responder();
    OHLCosting w;
    prompts.cancelFile();
    w.SaveAs_Click();
    // The one record is the file question: the estimate made on loading is enough to get that far.
    QCOMPARE(prompts.records().size(), 1);
    QVERIFY(QDir(folder.file("Results")).isEmpty());

    prompts.clear();
    // Emptying this one cell is enough for the window to treat the grid as having no estimate.
    w.Grid1->setTextMatrix(2, 1, QString());
    w.SaveAs_Click();
    QCOMPARE(prompts.messageTexts(), QStringList{"Execute the program before saving."});
    QCOMPARE(prompts.last().icon, Icon::Warning);

    // A file that cannot be written: its number and description, no icon.
    prompts.clear();
    // A new estimate fills the cell again, so saving gets past that check and on to the file
    // question.
    w.FindCost_Click();
    prompts.fileName(folder.file("no such folder/x.txt"));
    w.SaveAs_Click();
    // Only messages are counted, because the file question is a record as well.
    QCOMPARE(prompts.messages().size(), 1);
    QCOMPARE(prompts.last().icon, Icon::None);
    QVERIFY(prompts.last().text.contains("\r\n"));
}

void TestLineCostWindow::popupMenu()
{
    OHLCosting w;
    w.FindCost_Click();
    QStringList captions;
    for (QAction *a : w.CostGridPopup->menu()->actions())
        captions << (a->isSeparator() ? QString("-") : a->text());
    QCOMPARE(captions,
             (QStringList{"Select All Grids", "-", "Copy Selection", "-", "Clear Selection", "Clear Clipboard"}));

    w.CostGridPopup->run(suite::GridCommand::SelectAll);
    w.CostGridPopup->run(suite::GridCommand::Copy);
    const QList<QStringList> rows = suite::gridtext::split(QGuiApplication::clipboard()->text());
    QCOMPARE(rows.size(), 25);
    for (const QStringList &r : rows)
        QCOMPARE(r.size(), 20);
    // The copied block starts at row 0 and column 0, so its indexes match the grid's and [10][5]
    // is the grand total.
    QCOMPARE(rows[10][5], QString("887512"));

    w.CostGridPopup->run(suite::GridCommand::ClearClipboard);
    QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
    QCOMPARE(w.Grid1->selection(), (suite::CellBlock{2, 1, 2, 1}));
}

void TestLineCostWindow::popupOnlyWhileLive()
{
    OHLCosting w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The cell's rectangle is used in viewport coordinates, which is why the clicks below go to
    // the viewport and not to the grid itself.
    const QPoint inside = w.Grid1->cellRect(3, 2).center();
    // Right after the load the outputs are greyed: a right click offers nothing.
    QTest::mouseClick(w.Grid1->viewport(), Qt::RightButton, {}, inside);
    QVERIFY(!w.CostGridPopup->menu()->isVisible());
    w.FindCost_Click();
    QTest::mouseClick(w.Grid1->viewport(), Qt::RightButton, {}, inside);
    // The menu may appear only after events have run, so the check is repeated until it does or
    // the time runs out.
    QTRY_VERIFY(w.CostGridPopup->menu()->isVisible());
    w.CostGridPopup->menu()->hide();
}

void TestLineCostWindow::backCloseAndAbout()
{
    // The window deletes itself when closed, so it has to live on the heap. QPointer turns null at
    // that moment, which tells hidden from deleted.
    QPointer<OHLCosting> w = new OHLCosting;
    w->show();
    w->About_Click();
    QCOMPARE(m_case->recorder()->names("show"), QStringList{windowname::prginfo});
    w->Back_Click();
    QVERIFY(!w->isVisible());
    QVERIFY(!w.isNull());  // only hidden
    QCOMPARE(m_case->recorder()->names("show"), (QStringList{windowname::prginfo, windowname::Main}));
    w->show();
    w->close();
    // The recorder keeps adding names, so the second Main comes from close() and the first from
    // Back_Click().
    QCOMPARE(m_case->recorder()->names("show"), (QStringList{windowname::prginfo, windowname::Main, windowname::Main}));
    QTRY_VERIFY(w.isNull());  // unloaded
}

void TestLineCostWindow::render_data()
{
    QTest::addColumn<bool>("tower");
    QTest::newRow("11 kV rail pole") << false;
    QTest::newRow("220 kV double circuit tower, AAAC") << true;
}

void TestLineCostWindow::render()
{
    QFETCH(bool, tower);
    OHLCosting w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    if (tower) {
        choose(w, 2, 7);
        choose(w, 0, 1);
        choose(w, 1, 1);
        // The conductor is picked after the kind, because changing the kind refills this list and
        // selects an entry of its own.
        choose(w, 3, 19);
        choose(w, 4, 3);
        w.Text2->setText("300");
    }
    w.FindCost_Click();
    // The six filled columns fit beside the vertical scroll bar, so the
    // amounts can be read without scrolling sideways.
    const QRect amounts = w.Grid1->cellRect(0, 5);
    QVERIFY(amounts.isValid());
    // right() is the last pixel inside the rectangle, so in a viewport 500 wide it may be 499 at
    // most.
    QVERIFY2(amounts.right() < w.Grid1->viewport()->width(),
             qPrintable(QStringLiteral("amount column ends at %1 of %2 px")
                            .arg(amounts.right())
                            .arg(w.Grid1->viewport()->width())));
    // The widest amount and the heading fit their column.
    const QFontMetrics fm(w.Grid1->font());
    QVERIFY(fm.horizontalAdvance(QStringLiteral("AMOUNT IN Rs.")) < amounts.width());
    const QPixmap shot = w.grab();
    QVERIFY(!shot.isNull());
    // A picture is written only when this variable names a file; without it the test leaves
    // nothing on disk.
    QString out = qEnvironmentVariable("LINECOST_PNG");
    if (!out.isEmpty()) {
        // Gives the second row its own file, so "a.png" becomes "a_tower.png" and the first
        // picture is kept.
        if (tower)
            out.replace(QStringLiteral(".png"), QStringLiteral("_tower.png"));
        shot.save(out);
    }
}

// Widgets and the clipboard need a full application object, which this macro creates.
QTEST_MAIN(TestLineCostWindow)
#include "tst_linecostwindow.moc"

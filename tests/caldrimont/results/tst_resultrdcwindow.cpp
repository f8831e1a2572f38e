/*
 * Drives the result window through its menu actions and buttons, then checks the globals, grid
 * cells, clipboard, files, prompts and shown windows that follow. A fresh CaldrimontCase is built
 * before a test and dropped after it; in between, a test normally puts a page's state in place
 * with setState, opens the sheet with handOver and triggers commands on it. The two grids have a
 * menu each but share one paste state and one clipboard, so the menu tests look at both menus
 * after a command. Save tests work in the case's program folder and script the dialog's answer
 * before they trigger the save. Started with a certain environment variable set, the same
 * executable becomes a helper process that owns the clipboard for one test.
 */
#include "caldrimont/app/windownames.h"
#include "caldrimont/results/resultfiles.h"
#include "caldrimont/results/windows/resultrdcwindow.h"
#include "caldrimont/state/programevents.h"
#include "shared/grid/flexgrid.h"
#include "shared/grid/gridmenu.h"
#include "shared/ui/application.h"
#include "shared/ui/prompt.h"
#include "shared/ui/window.h"
#include "tests/support/testfolder.h"
#include "tests/caldrimont/results/resultcases.h"
#include "tests/support/caldrimontcase.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <QTest>
#include <memory>

using namespace caldrimont;
using suite::GridCommand;

namespace {

// Lets deleteLater run, so that a closed sheet is really gone.
void settle()
{
    // processEvents alone does not deliver DeferredDelete events, so they are sent by name first.
    // Without this line a closed sheet would still exist when a test asks resultRDC() for it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The state a caller leaves for the page, ResultCode among it.
void setState(int code)
{
    // The page's case is laid down first and ResultCode last, so the code passed in is what stands
    // afterwards. Tests that need another ResultCode, ProgramCode or line value must set it after
    // this call.
    resultcases::forPage(code);
    ResultCode = qint16(code);
}

// The caller's hand-over: Form_Load, then show, each asked for the page.
ResultRDC *handOver(int page)
{
    // The page travels as an argument in both calls, apart from ResultCode;
    // pageAskedForNotTheDataSetChoice relies on the two being able to differ. The pointer returned
    // is valid until the sheet is closed, left or deleted.
    formLoadResultRDC(qint16(page));
    showResultRDC(qint16(page));
    return resultRDC();
}

// The callers use the result without a null check, so the command must be one that the menu holds.
QAction *popAction(suite::GridMenu *menu, GridCommand c) { return menu->action(c); }

QString clipboardText() { return QGuiApplication::clipboard()->text(); }

}  // namespace

// One QtTest object for the whole run. What a test changes is either rebuilt in init or undone in
// cleanup, so the tests do not depend on their order.
class TestResultRDC : public QObject {
    Q_OBJECT
private slots:
    // Done once, before the first sheet exists: several tests compare column widths and label
    // widths measured in the sheet's font.
    void initTestCase() { suite::installFontSubstitutions(); }
    // QtTest runs init and cleanup around each data row too, so a row of navigation() starts from
    // its own case and a count of zero.
    void init()
    {
        m_case = std::make_unique<suite::test::CaldrimontCase>();
        m_marked = 0;
        connect(&programEvents(), &ProgramEvents::conductorDataLoaded, this, [this] { ++m_marked; });
        // The clipboard outlives a test; text left from the previous one could satisfy or spoil a
        // comparison.
        QGuiApplication::clipboard()->clear();
    }
    void cleanup()
    {
        // The connection is cut before the sheet and the case go, and init makes a new one. If it
        // stayed, connections would pile up and one announcement would be counted several times in
        // a later test.
        disconnect(&programEvents(), &ProgramEvents::conductorDataLoaded, this, nullptr);
        // Tests that leave through Back or close have no sheet by now; the others still have
        // theirs open. It has to go before m_case, whose folder and recorder it was built against.
        if (ResultRDC *s = resultRDC())
            delete s;
        settle();
        m_case.reset();
    }

    // QtTest pairs a slot ending in _data with the test of the same name and runs the test once
    // per row. The _data slots are not tests themselves, and both names must change together.
    void navigation_data();
    void navigation();
    void pageInTheGrids_data();
    void pageInTheGrids();
    void pageAskedForNotTheDataSetChoice();
    void builtTwiceLooksBuiltOnce();
    void unwritableFileWarnsOnce();
    void incompletePageNamesStaleFiles();
    void menusOffered();
    void copyEnablesOnlyItsOwnPaste();
    void cutPastesOnce();
    void cutUpwardEmptiesTheBlock();
    void pasteRunsOffTheGrid();
    void commandsOnBothGrids_data();
    void commandsOnBothGrids();
    void selectAllCopiesHeaders();
    void clearClipboardDisablesOnlyItsPaste();
    void cutFlagIsShared();
    void backKeepsForeignClipboard();
    void saveSheetFile();
    void saveTextExport();
    void saveCancelled();
    void exitAboutHelp();
    void screenshotPage27();

private:
    // The windows the sheet asked the registry to show, in order.
    QStringList shown() const { return m_case->recorder()->names(QStringLiteral("show")); }

    // Owns the folder, recorder and prompt responder used by a test. References taken from it are
    // valid until cleanup resets it.
    std::unique_ptr<suite::test::CaldrimontCase> m_case;
    int m_marked = 0;  // "Load these Data to Use" announced the conductor data
};

// ---- ResultCode and ProgramCode after each way out ------------------------------

void TestResultRDC::navigation_data()
{
    QTest::addColumn<int>("resultCode");
    QTest::addColumn<int>("programCode");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("resultAfter");
    QTest::addColumn<int>("programAfter");
    QTest::addColumn<QStringList>("shown");
    const QStringList none;
    // Turns plain literals into the QStringList that the last column needs. Order and repeats are
    // kept, since the recorder's list is compared as a whole.
    auto l = [](std::initializer_list<const char *> names) {
        QStringList s;
        for (const char *n : names)
            s << QString::fromLatin1(n);
        return s;
    };
    // A row reads: the two codes at hand-over, the way out, the two codes afterwards and the
    // windows shown. Here Back from page 16 clears ProgramCode 313 and shows Main, then MWkmOHL;
    // closing shows Main alone.
    QTest::newRow("16 back") << 16 << 313 << "back" << 16 << 0 << l({"Main", "MWkmOHL"});
    QTest::newRow("16 close") << 16 << 313 << "close" << 16 << 0 << l({"Main"});
    QTest::newRow("17 back") << 17 << 311 << "back" << 17 << 311 << l({"Main", "RegDropOHLm"});
    QTest::newRow("17 close") << 17 << 311 << "close" << 17 << 0 << l({"Main"});
    QTest::newRow("18 back") << 18 << 312 << "back" << 18 << 312 << l({"Main", "RegDropOHLm"});
    QTest::newRow("19 back") << 19 << 311 << "back" << 19 << 311 << l({"Main", "RegDropOHLm"});
    QTest::newRow("26 back") << 26 << 312 << "back" << 26 << 312 << l({"Main", "RegDropOHLm"});
    QTest::newRow("26 close") << 26 << 312 << "close" << 26 << 0 << l({"Main"});
    // With ProgramCode already 0, Back from page 17 must restore 311 from the page itself. Main is
    // absent here, unlike in the row that starts with 311.
    QTest::newRow("17 back, code lost") << 17 << 0 << "back" << 17 << 311 << l({"RegDropOHLm"});
    QTest::newRow("20 back") << 20 << 310 << "back" << 20 << 310 << l({"Main", "GenData"});
    // The page outweighs a ProgramCode that belongs to another page: 22 with 311 standing still
    // returns to GenData and leaves 310.
    QTest::newRow("22 back after 311") << 22 << 311 << "back" << 22 << 310 << l({"Main", "GenData"});
    QTest::newRow("25 close") << 25 << 310 << "close" << 25 << 0 << l({"Main"});
    // Loading a data set clears both codes and shows Main twice, so the list holds the name twice.
    // These are also the rows where the conductor data must be announced.
    QTest::newRow("20 load data") << 20 << 310 << "load" << 0 << 0 << l({"Main", "Main"});
    QTest::newRow("24 load data") << 24 << 310 << "load" << 0 << 0 << l({"Main", "Main"});
    QTest::newRow("27 back") << 27 << 0 << "back" << 0 << 0 << l({"Main", "inputs"});
    // Page 27 always ends with ResultCode 0 in these rows. A ProgramCode of 311 at the start adds
    // a second Main before inputs and is cleared as well.
    QTest::newRow("27 back after 311") << 27 << 311 << "back" << 0 << 0 << l({"Main", "Main", "inputs"});
    QTest::newRow("27 close") << 27 << 0 << "close" << 0 << 0 << l({"Main"});
    // Closing page 27 leaves a ProgramCode of 555 alone, where closing pages 17, 25 and 26 resets
    // theirs to 0.
    QTest::newRow("27 close, report") << 27 << 555 << "close" << 0 << 555 << l({"Main"});
    QTest::newRow("27 curves") << 27 << 0 << "curves" << 0 << 0 << l({"Main", "graph"});
    QTest::newRow("27 curves from 314") << 27 << 314 << "curves" << 0 << 314 << l({"Main", "graph"});
}

void TestResultRDC::navigation()
{
    QFETCH(int, resultCode);
    QFETCH(int, programCode);
    QFETCH(QString, action);
    QFETCH(int, resultAfter);
    QFETCH(int, programAfter);
    QFETCH(QStringList, shown);
    setState(resultCode);
    // Set after setState, so that the row's value is the one standing at hand-over.
    ProgramCode = qint16(programCode);
    ResultRDC *sheet = handOver(resultCode);
    QVERIFY(sheet && sheet->isVisible());
    QCOMPARE(sheet->ShowCurves->isVisible(), resultCode == 27);
    // isVisibleTo asks whether the button itself is hidden within the sheet, whatever the state of
    // the window around it. The button belongs to pages 20 to 25, the curves action to page 27.
    QCOMPARE(sheet->Command5->isVisibleTo(sheet), resultCode >= 20 && resultCode <= 25);
    // Forgets the windows recorded during the hand-over; the list checked below then holds what
    // the way out showed.
    m_case->recorder()->clear();
    if (action == "back")
        sheet->Back->trigger();
    else if (action == "close")
        sheet->close();
    else if (action == "load")
        sheet->Command5->click();
    else
        sheet->ShowCurves->trigger();
    settle();
    QCOMPARE(int(ResultCode), resultAfter);
    QCOMPARE(int(ProgramCode), programAfter);
    // The fetched column hides the member function of the same name, hence this->. The recorder's
    // list is on the left, the row's expected list on the right.
    QCOMPARE(this->shown(), shown);
    // One announcement for a load and none for the other ways out; a double announcement fails as
    // well.
    QCOMPARE(m_marked, action == "load" ? 1 : 0);
    QVERIFY(!resultRDC());  // the sheet is destroyed on every way out
}

// ---- the page in the grids ------------------------------------------------------

void TestResultRDC::pageInTheGrids_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("fixedRows");
    QTest::addColumn<int>("fixedCols");
    QTest::addColumn<QString>("header");
    QTest::newRow("16") << 16 << 3 << 1 << "Sl.No.";
    QTest::newRow("17") << 17 << 1 << 1 << "S.N.";
    QTest::newRow("18") << 18 << 1 << 1 << "S.N.";
    QTest::newRow("19") << 19 << 1 << 1 << "S.N.";
    QTest::newRow("26") << 26 << 1 << 1 << "S.N.";
    // Pages 20 to 25 share one layout, with two fixed columns where the other pages have one.
    // addRow formats the row name from the code.
    for (int code = 20; code <= 25; ++code)
        QTest::addRow("%d", code) << code << 1 << 2 << "S.N.";
    QTest::newRow("27") << 27 << 1 << 1 << "S.N.";
}

void TestResultRDC::pageInTheGrids()
{
    QFETCH(int, code);
    QFETCH(int, fixedRows);
    QFETCH(int, fixedCols);
    QFETCH(QString, header);
    setState(code);
    ResultRDC *sheet = handOver(code);
    const results::ResultPage &page = sheet->page();
    // Checked first, because an incomplete page may leave cells blank and the comparisons below
    // would then say little about the page wanted.
    QVERIFY(page.complete);
    QCOMPARE(sheet->Label1->text(), page.title);
    QCOMPARE(sheet->Label4->text(), page.subtitle);
    QCOMPARE(sheet->Grid2->fixedRows(), fixedRows);
    QCOMPARE(sheet->Grid2->fixedCols(), fixedCols);
    QCOMPARE(sheet->Grid2->textMatrix(0, 0), header);
    // The grids have these sizes on every page in the table, however few rows a page fills. Other
    // tests count on the last cells being (19, 15) in Grid and (34, 19) in Grid2.
    QCOMPARE(sheet->Grid->rows(), 20);
    QCOMPARE(sheet->Grid->cols(), 16);
    QCOMPARE(sheet->Grid2->rows(), 35);
    QCOMPARE(sheet->Grid2->cols(), 20);
    // Row 0 is left out because it holds the headers, of which one was checked above. From row 1
    // on, a cell inside the page's filled rows and copied columns must match the page, and a cell
    // outside them must be blank, which also catches remains of an earlier build.
    for (int r = 1; r < sheet->Grid->rows(); ++r)
        for (int c = 0; c < sheet->Grid->cols(); ++c) {
            const QString want = r <= page.InputRows && c <= page.inputCopyLastCol ? page.InputCells[r][c] : QString();
            QCOMPARE(sheet->Grid->textMatrix(r, c), want);
        }
    for (int r = 1; r < sheet->Grid2->rows(); ++r)
        for (int c = 0; c < sheet->Grid2->cols(); ++c) {
            const QString want =
                r <= page.OutputRows && c <= page.outputCopyLastCol ? page.OutputCells[r][c] : QString();
            QCOMPARE(sheet->Grid2->textMatrix(r, c), want);
        }
    // Column widths are those of their sizing texts in the sheet's font; the
    // last setting of a column wins.
    QMap<int, QString> inputWidths, outputWidths;
    // Writing by column number overwrites, so the map ends with the last entry of a column: sizing
    // texts "a" and then "b" for column 4 leave "b".
    for (const results::ColumnWidth &w : page.inputWidths)
        inputWidths[w.col] = w.sizing;
    for (const results::ColumnWidth &w : page.outputWidths)
        outputWidths[w.col] = w.sizing;
    // A width is measured afresh from its sizing text and the sheet's font, so the test does not
    // depend on which font is installed.
    for (auto it = inputWidths.cbegin(); it != inputWidths.cend(); ++it)
        QCOMPARE(sheet->Grid->colWidth(it.key()), suite::FlexGrid::textWidthTwips(it.value(), sheet->font()));
    for (auto it = outputWidths.cbegin(); it != outputWidths.cend(); ++it)
        QCOMPARE(sheet->Grid2->colWidth(it.key()), suite::FlexGrid::textWidthTwips(it.value(), sheet->font()));
    // The loops above take their expected widths from the page itself and would follow a wrong
    // entry. This fixes one column independently.
    if (code == 27)
        QCOMPARE(outputWidths.value(4), results::zs(19));
    // Titles stay inside the window and clear of the fixed labels.
    const QRect client = sheet->centralWidget()->rect();
    // geometry() is relative to the parent widget, so these comparisons hold as long as the
    // labels, grids and button are direct children of the central widget.
    for (QLabel *l : {sheet->Label1, sheet->Label4}) {
        QVERIFY2(client.contains(l->geometry()), qPrintable(l->text()));
        QVERIFY(!l->geometry().intersects(sheet->Label2->geometry()));
        QVERIFY(!l->geometry().intersects(sheet->Label3->geometry()));
        QVERIFY(!l->geometry().intersects(sheet->Grid->geometry()));
        QVERIFY(!l->geometry().intersects(sheet->Grid2->geometry()));
        // Where the button is hidden, a title may use its place.
        if (sheet->Command5->isVisibleTo(sheet))
            QVERIFY(!l->geometry().intersects(sheet->Command5->geometry()));
    }
    // A label inside the window can still cut off its text, which the geometry checks do not
    // notice. The text's width in the label's font must fit too.
    QVERIFY(sheet->Label1->fontMetrics().horizontalAdvance(sheet->Label1->text()) <= sheet->Label1->width());
}

// The data-set choice (ResultCode 20) stands while the most-economical page is
// asked for: the sheet shows and leaves the page it was asked for.
void TestResultRDC::pageAskedForNotTheDataSetChoice()
{
    setState(27);
    // Overrides the 27 that setState has just stored, so the global and the page asked for
    // disagree from here on.
    ResultCode = 20;
    ResultRDC *sheet = handOver(27);
    QVERIFY(sheet && sheet->isVisible());
    QCOMPARE(sheet->Label1->text(), results::buildPage(27).title);
    QVERIFY(sheet->ShowCurves->isVisible());
    QVERIFY(!sheet->Command5->isVisibleTo(sheet));
    m_case->recorder()->clear();
    sheet->Back->trigger();
    settle();
    QCOMPARE(shown(), (QStringList{"Main", "inputs"}));
    // Back treats the sheet as page 27 and resets the code to 0; leaving as page 20 would have
    // kept 20, as the navigation rows show.
    QCOMPARE(int(ResultCode), 0);
}

void TestResultRDC::builtTwiceLooksBuiltOnce()
{
    suite::test::ProgramFolderFixture &folder = m_case->folder();
    setState(17);
    ProgramCode = 311;
    // Creates and fills the sheet without the caller's Form_Load, so the state after one build can
    // be recorded before the second.
    ResultRDC *sheet = loadResultRDC(17);  // the build of its creation
    const QString once = sheet->Grid2->gridText();
    const QByteArray fileOnce = folder.read(QStringLiteral("Results/_regdropsnd.rpt"));
    const QByteArray regdropOnce = folder.read(QStringLiteral("Results/regdrop.rpt"));
    // Two missing files would compare equal below and prove nothing.
    QVERIFY(!fileOnce.isEmpty() && !regdropOnce.isEmpty());
    sheet->Form_Load(17);  // the caller's
    QCOMPARE(sheet->Grid2->gridText(), once);
    // The second build must replace the files. Appending would double their contents and fail
    // here.
    QCOMPARE(folder.read(QStringLiteral("Results/_regdropsnd.rpt")), fileOnce);
    QCOMPARE(folder.read(QStringLiteral("Results/regdrop.rpt")), regdropOnce);
    QCOMPARE(sheet->ResultTextFile(), folder.file(QStringLiteral("Results/_regdropsnd.rpt")));
    // These are the page's own column counts, not the grids', which are 16 and 20 wide.
    QCOMPARE(sheet->InputCols(), 2);
    QCOMPARE(sheet->OutputCols(), 3);
}

void TestResultRDC::unwritableFileWarnsOnce()
{
    suite::test::ProgramFolderFixture &folder = m_case->folder();
    suite::prompt::ScriptedResponder &responder = m_case->responder();
    // A directory with the file's name makes the write fail whatever rights the user running the
    // test has. It must be there before the hand-over, which is when the files are written.
    QDir().mkpath(folder.file(QStringLiteral("Results/regdrop.rpt")));
    setState(19);
    ProgramCode = 311;
    ResultRDC *sheet = handOver(19);
    // Exactly one message may come out of the whole hand-over, Form_Load and show together.
    QCOMPARE(responder.messages().size(), 1);
    const suite::prompt::Record warning = responder.messages().first();
    QCOMPARE(warning.icon, suite::prompt::Icon::Warning);
    QVERIFY(warning.text.contains(QDir::toNativeSeparators(folder.file(QStringLiteral("Results/regdrop.rpt")))));
    // The second file has no obstacle of its own, yet the one warning names both.
    QVERIFY(warning.text.contains(QStringLiteral("_regdroprcv.rpt")));
    QCOMPARE(warning.title, QStringLiteral("Results of the OHL Properties and Selection program"));
    // The page is shown all the same.
    QVERIFY(sheet->isVisible());
    QCOMPARE(sheet->Grid2->textMatrix(2, 3), QStringLiteral("11.457"));
}

// A page that cannot be filled writes nothing; the earlier case's files that
// it leaves are named once, and the sheet is shown as far as it was built.
void TestResultRDC::incompletePageNamesStaleFiles()
{
    suite::test::ProgramFolderFixture &folder = m_case->folder();
    suite::prompt::ScriptedResponder &responder = m_case->responder();
    // Recognisable contents let the last check tell an untouched file from a rewritten one.
    folder.write(QStringLiteral("Results/_regdropsnd.rpt"), "earlier");
    folder.write(QStringLiteral("Results/regdrop.rpt"), "earlier");
    setState(17);
    ProgramCode = 311;
    // Changes one value of the prepared case after setState, and that is enough to keep page 17
    // from being filled. Done before setState, it could be overwritten by the case laid down
    // there.
    LineCase.PathCondCodes[0] = 21;
    ResultRDC *sheet = handOver(17);
    QVERIFY(sheet->isVisible());
    QCOMPARE(sheet->Label1->text(), QStringLiteral("REGULATION AND VOLTAGE DROP IN SINGLE CONDUCTOR OHL (Vs GIVEN)"));
    // The title is set while the output cell stays blank: the build stops after the headings and
    // before the results.
    QCOMPARE(sheet->Grid2->textMatrix(1, 3), QString());
    QCOMPARE(responder.messages().size(), 1);
    const QString text = responder.messages().first().text;
    QVERIFY(text.contains(QDir::toNativeSeparators(folder.file(QStringLiteral("Results/regdrop.rpt")))));
    QVERIFY(text.contains(QDir::toNativeSeparators(folder.file(QStringLiteral("Results/_regdropsnd.rpt")))));
    QCOMPARE(responder.messages().first().icon, suite::prompt::Icon::Warning);
    QCOMPARE(folder.read(QStringLiteral("Results/_regdropsnd.rpt")), QByteArray("earlier"));
}

// ---- grid pop-up menus ----------------------------------------------------------

void TestResultRDC::menusOffered()
{
    setState(27);
    ResultRDC *sheet = handOver(27);
    QStringList captions;
    // A separator has no caption of its own, so it is given a marker to fix its position in the
    // list. The trailing blanks in the captions are part of the expected text.
    for (QAction *a : sheet->pop->menu()->actions())
        captions << (a->isSeparator() ? QStringLiteral("---") : a->text());
    QCOMPARE(captions, (QStringList{"Copy Input Selection", "Cut Input Selection", "Paste Input ", "---",
                                    "Select All Input ", "Clear Clipboard Input Contents"}));
    captions.clear();
    for (QAction *a : sheet->pop2->menu()->actions())
        captions << (a->isSeparator() ? QStringLiteral("---") : a->text());
    QCOMPARE(captions, (QStringList{"Copy Output Selection", "Cut Output Selection", "Paste Output ", "---",
                                    "Select All Output ", "Clear Clipboard Output Contents"}));
    // Nothing has been copied yet, so neither menu may offer a paste.
    QVERIFY(!popAction(sheet->pop, GridCommand::Paste)->isEnabled());
    QVERIFY(!popAction(sheet->pop2, GridCommand::Paste)->isEnabled());
    // The hidden menus hold the same items.
    QVERIFY(sheet->Edit->actions().contains(popAction(sheet->pop, GridCommand::Paste)));
    QVERIFY(sheet->Edito->actions().contains(popAction(sheet->pop2, GridCommand::Paste)));
}

void TestResultRDC::copyEnablesOnlyItsOwnPaste()
{
    setState(27);
    ResultRDC *sheet = handOver(27);
    sheet->Grid->select(1, 1, 2, 2);
    popAction(sheet->pop, GridCommand::Copy)->trigger();
    // Cells of a row are joined by tabs and rows by a carriage return, with none after the last
    // row. The padding blanks in a cell are copied as they are.
    QCOMPARE(clipboardText(), QStringLiteral("Limiting conductor size for the overhead line    \tLYNX (110 mm²)\r"
                                             "OHL system voltage in kV (Sending end)           \t11.000"));
    QVERIFY(popAction(sheet->pop, GridCommand::Paste)->isEnabled());
    QVERIFY(!popAction(sheet->pop2, GridCommand::Paste)->isEnabled());
    // A span is the far edge minus the starting edge, not a count: rows 1 to 2 give 1, and so do
    // columns 1 to 2.
    QCOMPARE(sheet->pop->state().pasteRowSpan, 1);
    QCOMPARE(sheet->pop->state().pasteColSpan, 1);

    sheet->Grid2->select(3, 2, 3, 3);
    popAction(sheet->pop2, GridCommand::Copy)->trigger();
    QVERIFY(!popAction(sheet->pop, GridCommand::Paste)->isEnabled());
    QVERIFY(popAction(sheet->pop2, GridCommand::Paste)->isEnabled());
    // Read through the input menu although the output menu did the copying. Its selection covered
    // row 3 alone, so the row span is 3 - 3 = 0.
    QCOMPARE(sheet->pop->state().pasteRowSpan, 0);  // shared spans

    // After a copy any number of pastes.
    sheet->Grid2->select(5, 2, 5, 2);
    popAction(sheet->pop2, GridCommand::Paste)->trigger();
    sheet->Grid2->select(6, 2, 6, 2);
    popAction(sheet->pop2, GridCommand::Paste)->trigger();
    QCOMPARE(sheet->Grid2->textMatrix(5, 2), QStringLiteral("10.616"));
    QCOMPARE(sheet->Grid2->textMatrix(6, 3), QStringLiteral("kV"));
    QCOMPARE(clipboardText(), QStringLiteral("10.616\tkV"));
}

void TestResultRDC::cutPastesOnce()
{
    setState(27);
    ResultRDC *sheet = handOver(27);
    sheet->Grid2->select(3, 2, 4, 3);
    popAction(sheet->pop2, GridCommand::Cut)->trigger();
    // Cell (4, 3) is empty but still gets its tab, so the second row ends in one. Dropping it
    // would change the shape of the block.
    QCOMPARE(clipboardText(), QStringLiteral("10.616\tkV\r0.8538\t"));
    for (int r = 3; r <= 4; ++r)
        for (int c = 2; c <= 3; ++c)
            QCOMPARE(sheet->Grid2->textMatrix(r, c), QString());
    QVERIFY(sheet->pop2->state().cutPending);
    sheet->Grid2->select(10, 2, 10, 2);
    // With both spans at 1, a paste at (10, 2) covers rows 10 to 11 and columns 2 to 3.
    popAction(sheet->pop2, GridCommand::Paste)->trigger();
    QCOMPARE(sheet->Grid2->textMatrix(10, 2), QStringLiteral("10.616"));
    QCOMPARE(sheet->Grid2->textMatrix(11, 2), QStringLiteral("0.8538"));
    QCOMPARE(sheet->Grid2->textMatrix(10, 3), QStringLiteral("kV"));
    // The paste uses up the cut: clipboard, Paste item, pending flag and spans all return to their
    // empty state. After a plain copy they would stay.
    QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
    QVERIFY(!popAction(sheet->pop2, GridCommand::Paste)->isEnabled());
    QVERIFY(!sheet->pop2->state().cutPending);
    QCOMPARE(sheet->pop2->state().pasteRowSpan, 0);
}

void TestResultRDC::cutUpwardEmptiesTheBlock()
{
    setState(20);
    ResultRDC *sheet = handOver(20);
    sheet->Grid2->select(3, 4, 2, 3);  // from the bottom-right corner upward
    popAction(sheet->pop2, GridCommand::Cut)->trigger();
    // The text runs from top left to bottom right although the selection was drawn the other way.
    QCOMPARE(clipboardText(), QStringLiteral("26\t80\r31\t94"));
    for (int r = 2; r <= 3; ++r)
        for (int c = 3; c <= 4; ++c)
            QCOMPARE(sheet->Grid2->textMatrix(r, c), QString());
    // The spans keep the direction of the selection: 2 - 3 = -1 for the rows and 3 - 4 = -1 for
    // the columns.
    QCOMPARE(sheet->pop2->state().pasteRowSpan, -1);
    QCOMPARE(sheet->pop2->state().pasteColSpan, -1);
}

void TestResultRDC::pasteRunsOffTheGrid()
{
    setState(20);
    ResultRDC *sheet = handOver(20);
    // A block of three by three gives spans of 2 and 2. Pasted at (33, 18) its far corner would be
    // (35, 20), past the last cell (34, 19) in both directions.
    sheet->Grid2->select(1, 1, 3, 3);
    popAction(sheet->pop2, GridCommand::Copy)->trigger();
    // Two rows from the bottom: the row of the far corner falls off the grid,
    // so the block runs to the last row and column; what lies beyond is dropped.
    sheet->Grid2->select(33, 18, 33, 18);
    popAction(sheet->pop2, GridCommand::Paste)->trigger();
    QCOMPARE(sheet->Grid2->selection(), (suite::CellBlock{33, 18, 34, 19}));
    QCOMPARE(sheet->Grid2->textMatrix(33, 18), QStringLiteral("SQUIRREL"));
    QCOMPARE(sheet->Grid2->textMatrix(33, 19), QStringLiteral("13"));
    QCOMPARE(sheet->Grid2->textMatrix(34, 18), QStringLiteral("GOPHER"));
    QCOMPARE(sheet->Grid2->textMatrix(34, 19), QStringLiteral("16"));
    // A block that fits lands where it was asked for.
    sheet->Grid->select(1, 1, 1, 2);
    popAction(sheet->pop, GridCommand::Copy)->trigger();
    // One row by two columns gives spans 0 and 1, so the far corner is (19, 11). Row 19 is the
    // last one and still counts as fitting.
    sheet->Grid->select(19, 10, 19, 10);
    popAction(sheet->pop, GridCommand::Paste)->trigger();
    QCOMPARE(sheet->Grid->selection(), (suite::CellBlock{19, 10, 19, 11}));
    QCOMPARE(sheet->Grid->textMatrix(19, 11), QStringLiteral("2.740"));
    // The row does not fit but the column does: the far corner goes to the
    // last row and column, and the column is then set as asked.
    sheet->Grid->select(1, 1, 3, 1);
    popAction(sheet->pop, GridCommand::Copy)->trigger();
    // Spans 2 and 0 ask for row 20, one past the last row 19, while column 5 fits. Two of the
    // three copied cells land and column 6 stays blank.
    sheet->Grid->select(18, 5, 18, 5);
    popAction(sheet->pop, GridCommand::Paste)->trigger();
    QCOMPARE(sheet->Grid->selection(), (suite::CellBlock{18, 5, 19, 5}));
    QCOMPARE(sheet->Grid->textMatrix(18, 5), QStringLiteral("Specific gravity of Aluminium"));
    QCOMPARE(sheet->Grid->textMatrix(19, 5), QStringLiteral("Specific gravity of Steel"));
    QCOMPARE(sheet->Grid->textMatrix(18, 6), QString());
    // The column does not fit but the row does: the row is left on the last
    // row too.
    sheet->Grid2->select(1, 1, 1, 3);
    popAction(sheet->pop2, GridCommand::Copy)->trigger();
    // Spans 0 and 2 ask for column 20, one past the last column 19, while row 5 fits. The
    // selection therefore reaches down to row 34, but the clipboard has a single row, so row 6
    // stays blank.
    sheet->Grid2->select(5, 18, 5, 18);
    popAction(sheet->pop2, GridCommand::Paste)->trigger();
    QCOMPARE(sheet->Grid2->selection(), (suite::CellBlock{5, 18, 34, 19}));
    QCOMPARE(sheet->Grid2->textMatrix(5, 18), QStringLiteral("SQUIRREL"));
    QCOMPARE(sheet->Grid2->textMatrix(5, 19), QStringLiteral("13"));
    QCOMPARE(sheet->Grid2->textMatrix(6, 18), QString());
}

// Select all, copy, cut and clear clipboard do the same on either grid, each
// through its own menu.
void TestResultRDC::commandsOnBothGrids_data()
{
    QTest::addColumn<bool>("output");
    QTest::newRow("input grid") << false;
    QTest::newRow("output grid") << true;
}

void TestResultRDC::commandsOnBothGrids()
{
    QFETCH(bool, output);
    setState(27);
    ResultRDC *sheet = handOver(27);
    suite::FlexGrid *grid = output ? sheet->Grid2 : sheet->Grid;
    suite::GridMenu *menu = output ? sheet->pop2 : sheet->pop;
    // The menu of the grid not under test; its Paste must stay disabled while the first grid is
    // copied.
    suite::GridMenu *other = output ? sheet->pop : sheet->pop2;

    popAction(menu, GridCommand::SelectAll)->trigger();
    QCOMPARE(grid->selection(), (suite::CellBlock{0, 0, grid->rows() - 1, grid->cols() - 1}));
    popAction(menu, GridCommand::Copy)->trigger();
    const QStringList rows = clipboardText().split(QLatin1Char('\r'));
    // Selecting all starts at cell (0, 0), so the fixed header row is copied too and the number of
    // lines equals the grid's full row count.
    QCOMPARE(rows.size(), grid->rows());
    QVERIFY(rows[0].startsWith(output ? QStringLiteral("S.N.\tD E S C R I P T I O N \tOUTPUT\tUNIT\tREMARKS")
                                      : QStringLiteral("SL.NO.\t D E S C R I P T I O N \tINPUT\tREMARKS")));
    QVERIFY(rows[1].startsWith(QStringLiteral("1\t")));
    QVERIFY(popAction(menu, GridCommand::Paste)->isEnabled());
    QVERIFY(!popAction(other, GridCommand::Paste)->isEnabled());

    popAction(menu, GridCommand::ClearClipboard)->trigger();
    QVERIFY(clipboardText().isEmpty());
    QVERIFY(!popAction(menu, GridCommand::Paste)->isEnabled());

    grid->select(2, 2, 3, 2);
    // Read before the cut, which blanks both cells; the clipboard and the pasted cells are
    // compared with these copies.
    const QString first = grid->textMatrix(2, 2), second = grid->textMatrix(3, 2);
    popAction(menu, GridCommand::Cut)->trigger();
    QCOMPARE(clipboardText(), first + QLatin1Char('\r') + second);
    QCOMPARE(grid->textMatrix(2, 2), QString());
    QCOMPARE(grid->textMatrix(3, 2), QString());
    grid->select(5, 2, 5, 2);
    // The row span of 1 left by the cut puts the two texts into rows 5 and 6 of column 2.
    popAction(menu, GridCommand::Paste)->trigger();
    QCOMPARE(grid->textMatrix(5, 2), first);
    QCOMPARE(grid->textMatrix(6, 2), second);
    QVERIFY(clipboardText().isEmpty());
    QVERIFY(!popAction(menu, GridCommand::Paste)->isEnabled());
}

void TestResultRDC::selectAllCopiesHeaders()
{
    setState(16);
    ResultRDC *sheet = handOver(16);
    popAction(sheet->pop, GridCommand::SelectAll)->trigger();
    QCOMPARE(sheet->Grid->selection(), (suite::CellBlock{0, 0, 19, 15}));
    popAction(sheet->pop, GridCommand::Copy)->trigger();
    const QStringList rows = clipboardText().split(QLatin1Char('\r'));
    // The input grid keeps its 20 rows on this page, and blank rows are copied as lines of their
    // own.
    QCOMPARE(rows.size(), 20);
    QVERIFY(rows[0].startsWith(QStringLiteral("Sl.No.\tDescription\tINPUT\tRemarks")));
    QVERIFY(rows[1].startsWith(QStringLiteral("1\tTransmission voltage of the system in kV\t11.000")));
}

void TestResultRDC::clearClipboardDisablesOnlyItsPaste()
{
    setState(27);
    ResultRDC *sheet = handOver(27);
    sheet->Grid->select(1, 1, 1, 1);
    popAction(sheet->pop, GridCommand::Copy)->trigger();
    // A copy disables the other menu's Paste, so no ordinary command leaves both enabled. Setting
    // it by hand makes it visible that clearing touches one menu alone.
    sheet->pop2->setPasteEnabled(true);
    popAction(sheet->pop, GridCommand::ClearClipboard)->trigger();
    QVERIFY(clipboardText().isEmpty());
    QVERIFY(!popAction(sheet->pop, GridCommand::Paste)->isEnabled());
    // The item stays enabled even though the clipboard both menus use is now empty.
    QVERIFY(popAction(sheet->pop2, GridCommand::Paste)->isEnabled());
}

void TestResultRDC::cutFlagIsShared()
{
    setState(27);
    ResultRDC *sheet = handOver(27);
    sheet->Grid->select(1, 2, 1, 2);
    // Sets the pending flag from the input menu; the copy that follows comes from the output menu.
    popAction(sheet->pop, GridCommand::Cut)->trigger();
    sheet->Grid2->select(3, 2, 3, 2);
    popAction(sheet->pop2, GridCommand::Copy)->trigger();
    QVERIFY(sheet->pop2->state().cutPending);  // a copy leaves it set
    sheet->Grid2->select(7, 2, 7, 2);
    popAction(sheet->pop2, GridCommand::Paste)->trigger();
    QCOMPARE(sheet->Grid2->textMatrix(7, 2), QStringLiteral("10.616"));
    // The pasted text came from the copy, but the flag left by the earlier cut makes this paste
    // behave as one after a cut: it empties the clipboard and disables Paste, so the copy can be
    // pasted just once.
    QVERIFY(clipboardText().isEmpty());
    QVERIFY(!popAction(sheet->pop2, GridCommand::Paste)->isEnabled());
}

void TestResultRDC::backKeepsForeignClipboard()
{
    // Our own copy is emptied by Back ...
    setState(27);
    ResultRDC *sheet = handOver(27);
    sheet->Grid->select(1, 1, 1, 2);
    popAction(sheet->pop, GridCommand::Copy)->trigger();
    QVERIFY(!clipboardText().isEmpty());
    sheet->Back->trigger();
    settle();
    QVERIFY(clipboardText().isEmpty());

    // ... a text that another program put there afterwards is not.
    const QString foreign = QStringLiteral("a user's text from another program");
    setState(20);
    ProgramCode = 310;
    sheet = handOver(20);
    sheet->Grid->select(1, 1, 1, 2);
    // The sheet has to have copied something itself first, or leaving it would have no reason to
    // touch the clipboard.
    popAction(sheet->pop, GridCommand::Copy)->trigger();
    QProcess owner;
    // If the application does not count as owner after this call, the text already passes for a
    // foreign one and no helper is started.
    QGuiApplication::clipboard()->setText(foreign);
    if (QGuiApplication::clipboard()->ownsClipboard()) {
        // A real window system: the text must come from another process.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The variable does two jobs: its presence sends main into the helper branch, and its
        // value is the text to put on the clipboard.
        env.insert(QStringLiteral("RESULTRDC_CLIPBOARD_OWNER"), foreign);
        owner.setProcessEnvironment(env);
        owner.start(QCoreApplication::applicationFilePath(), {});
        // The helper prints a line once it has set its text, so output here means that the
        // clipboard has been taken over.
        QVERIFY(owner.waitForReadyRead(10000));
        // The change of owner reaches this process through its event loop, so the condition is
        // polled while events are handled, for up to ten seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!QGuiApplication::clipboard()->ownsClipboard() && clipboardText() == foreign, 10000);
    }
    // Leaves by the load button this time, which must respect foreign text just as Back does.
    sheet->Command5->click();
    settle();
    QCOMPARE(clipboardText(), QStringLiteral("a user's text from another program"));

    setState(17);
    ProgramCode = 311;
    sheet = handOver(17);
    // This third sheet has copied nothing at all, and leaving it must not empty the clipboard
    // either.
    sheet->Back->trigger();
    settle();
    QCOMPARE(clipboardText(), QStringLiteral("a user's text from another program"));
    // The helper is stopped after the last comparison, because on some window systems the text
    // disappears with the process that owns it. Without a helper the state is NotRunning and there
    // is nothing to stop.
    if (owner.state() != QProcess::NotRunning) {
        owner.kill();
        owner.waitForFinished();
    }
}

// ---- Save As --------------------------------------------------------------------

void TestResultRDC::saveSheetFile()
{
    suite::test::ProgramFolderFixture &folder = m_case->folder();
    suite::prompt::ScriptedResponder &responder = m_case->responder();
    setState(20);
    ProgramCode = 310;
    ResultRDC *sheet = handOver(20);
    // The name is given without an extension; the file is expected as acsr.GRD, so the save adds
    // it.
    responder.fileName(folder.file(QStringLiteral("Results/acsr")));
    sheet->FileSaveAs->trigger();
    const suite::prompt::Record &dialog = responder.last();
    QCOMPARE(dialog.kind, suite::prompt::Record::SaveFile);
    QCOMPARE(dialog.text, QStringLiteral("Kavro Files Only (*.GRD)|*.GRD"));
    // Both paths are made canonical because a temporary folder may be reached through a symbolic
    // link, and the same folder would then have two spellings.
    QCOMPARE(QDir(dialog.folder).canonicalPath(), QDir(folder.file(QStringLiteral("Results"))).canonicalPath());
    SUITE_COMPARE_BYTES(folder.read(QStringLiteral("Results/acsr.GRD")), suite::test::fixture("results/sheet-acsr.grd"));
    // After the save both grids have their selection on the top left cell.
    QCOMPARE(sheet->Grid->selection(), (suite::CellBlock{0, 0, 0, 0}));
    QCOMPARE(sheet->Grid2->selection(), (suite::CellBlock{0, 0, 0, 0}));

    // A sheet file that cannot be written is told, not dropped silently.
    QDir().mkpath(folder.file(QStringLiteral("Results/taken.GRD")));
    // The directory made above occupies the name, so the write must fail. The message is expected
    // without an icon, unlike the warning for result files at hand-over.
    responder.fileName(folder.file(QStringLiteral("Results/taken.GRD")));
    sheet->FileSaveAs->trigger();
    QCOMPARE(responder.last().kind, suite::prompt::Record::MessageBox);
    QCOMPARE(responder.last().icon, suite::prompt::Icon::None);
}

void TestResultRDC::saveTextExport()
{
    suite::test::ProgramFolderFixture &folder = m_case->folder();
    suite::prompt::ScriptedResponder &responder = m_case->responder();
    setState(16);
    ProgramCode = 313;
    ResultRDC *sheet = handOver(16);
    // Again a bare name, which the text export completes to mwkm.TXT.
    responder.fileName(folder.file(QStringLiteral("mwkm")));
    sheet->Save->trigger();
    QCOMPARE(responder.last().text, QStringLiteral("Document Files Only (*.txt)|*.TXT"));
    SUITE_COMPARE_BYTES(folder.read(QStringLiteral("mwkm.TXT")), suite::test::fixture("results/export-mwkm.txt"));
    // After an export the sheet reports the exported file as its text file, in place of the one
    // from the build.
    QCOMPARE(sheet->ResultTextFile(), folder.file(QStringLiteral("mwkm.TXT")));

    // The export takes the grids as they stand, pasted cells included.
    sheet->Grid->setTextMatrix(1, 2, QStringLiteral("edited"));
    // This name already ends in .txt in lower case and is used as given, with no second extension.
    responder.fileName(folder.file(QStringLiteral("edited.txt")));
    sheet->Save->trigger();
    // The description in row 1 ends in "kV", so the match shows the changed cell in its own place,
    // between tabs, and not just somewhere in the file.
    QVERIFY(folder.read(QStringLiteral("edited.txt")).contains("kV\tedited\t"));

    QDir().mkpath(folder.file(QStringLiteral("dir.txt")));
    // A directory stands under this name, so the export fails and must report it in a message box.
    responder.fileName(folder.file(QStringLiteral("dir.txt")));
    sheet->Save->trigger();
    QCOMPARE(responder.last().kind, suite::prompt::Record::MessageBox);
    QCOMPARE(responder.last().icon, suite::prompt::Icon::None);
}

void TestResultRDC::saveCancelled()
{
    suite::test::ProgramFolderFixture &folder = m_case->folder();
    suite::prompt::ScriptedResponder &responder = m_case->responder();
    setState(27);
    ResultRDC *sheet = handOver(27);
    // Taken after the hand-over, which writes result files of its own. The names are compared, not
    // the contents.
    const QStringList before = QDir(folder.file(QStringLiteral("Results"))).entryList(QDir::Files);
    // Each of the two dialogs gets its own scripted cancel, set just before it opens.
    responder.cancelFile();
    sheet->FileSaveAs->trigger();
    responder.cancelFile();
    sheet->Save->trigger();
    QCOMPARE(QDir(folder.file(QStringLiteral("Results"))).entryList(QDir::Files), before);
    QCOMPARE(responder.messages().size(), 0);
}

void TestResultRDC::exitAboutHelp()
{
    suite::prompt::ScriptedResponder &responder = m_case->responder();
    setState(27);
    ResultRDC *sheet = handOver(27);
    // Drops the windows recorded at hand-over, so the About window must be the sole entry.
    m_case->recorder()->clear();
    sheet->Aboutz->trigger();
    QCOMPARE(shown(), QStringList{windowname::prginfo});
    sheet->Helpz->trigger();
    QCOMPARE(responder.last().text, QString::fromLatin1(suite::NoHelpText));
    QCOMPARE(responder.last().title, sheet->windowTitle());
    sheet->ExitRDC->trigger();
    // The case records the request to exit and the test process carries on, which is why it can be
    // checked here.
    QCOMPARE(m_case->exits().size(), 1);
}

void TestResultRDC::screenshotPage27()
{
    setState(27);
    ResultRDC *sheet = handOver(27);
    const QImage shot = sheet->grab().toImage();
    QVERIFY(suite::test::painted(shot));
    suite::test::saveScreenshot(shot, QStringLiteral("resultrdc-page27.png"));
    // The output grid's label column is wide enough for its labels.
    const QFontMetrics fm(sheet->Grid2->font());
    // Column widths are kept in twips while QFontMetrics answers in pixels, so the width is
    // converted before the two are compared.
    const int labelPx = sheet->Grid2->colWidth(1) / suite::TwipsPerPixel;
    // Blanks that pad a label are trimmed off, since it is the visible text that must fit. The
    // comparison is strict: a label as wide as its column fails.
    for (int r = 1; r <= 22; ++r)
        QVERIFY2(fm.horizontalAdvance(sheet->Grid2->textMatrix(r, 1).trimmed()) < labelPx,
                 qPrintable(sheet->Grid2->textMatrix(r, 1)));
    for (int code : {16, 17, 18, 19, 20, 21, 26}) {
        // The open sheet is removed before the next page's state is set, so that each picture
        // shows a newly built sheet. The sheet pointer from above is dangling from the first round
        // on and must not be used again.
        delete resultRDC();
        settle();
        setState(code);
        const QImage page = handOver(code)->grab().toImage();
        QVERIFY(suite::test::painted(page));
        suite::test::saveScreenshot(page, QStringLiteral("resultrdc-page%1.png").arg(code));
    }
}

int main(int argc, char **argv)
{
    // Run as a helper by backKeepsForeignClipboard: another program that owns
    // the clipboard while the test runs.
    if (qEnvironmentVariableIsSet("RESULTRDC_CLIPBOARD_OWNER")) {
        // The clipboard needs an application object, so the helper makes its own and never reaches
        // the test object below.
        QApplication app(argc, argv);
        QGuiApplication::clipboard()->setText(qEnvironmentVariable("RESULTRDC_CLIPBOARD_OWNER"));
        // Ends the helper after 20 seconds by itself, in case the test that started it stops
        // before killing it.
        QTimer::singleShot(20000, &app, &QCoreApplication::quit);
        std::fputs("ready\n", stdout);
        // Standard output into a pipe is normally held back in a buffer; without the flush the
        // waiting test would see nothing and time out. The line comes after setText, so it
        // announces text that is already in place.
        std::fflush(stdout);
        // The event loop keeps the process alive and lets it answer requests for the clipboard
        // text.
        return app.exec();
    }
    QApplication app(argc, argv);
    TestResultRDC test;
    // Records where the source lies, so that QtTest can find test data relative to it; it has to
    // come before qExec.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_resultrdcwindow.moc"

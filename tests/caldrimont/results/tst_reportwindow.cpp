// The energy-audit report window: its load sequence with the question and
// the refusals, the case boxes, paging, saving, pointer feedback and the ways
// back to the hub.

#include "caldrimont/app/windownames.h"
#include "caldrimont/results/windows/reportwindow.h"
#include "caldrimont/state/linestate.h"
#include "shared/core/programfolder.h"
#include "shared/core/textfile.h"
#include "shared/ui/application.h"
#include "shared/ui/prompt.h"
#include "tests/support/testfolder.h"
#include "tests/caldrimont/results/reportcases.h"
#include "tests/support/caldrimontcase.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextLayout>
#include <memory>

using namespace caldrimont;
using namespace reportcases;
using suite::prompt::Answer;

// Each test gets its own program folder, prompt script and window registry from m_case, so no test
// sees the files, answers or recorded calls of another. The usual order is: write the result
// files, queue the answer, then run Form_Load. The load needs both the files and the answer, so
// neither can be supplied afterwards.
class TestReportWindow : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before the first test builds a window. Later tests compare point sizes, bold type
    // and tab positions, which all depend on the fonts in use.
    void initTestCase() { suite::installFontSubstitutions(); }
    void init();
    // Runs after every test, also one that failed or returned early. It leaves m_dir dangling
    // until the next init() sets it again.
    void cleanup() { m_case.reset(); }
    void differentCasesCloseTheReport();
    void differentCasesCloseTheReport_data() { reportcases::sameCaseRows(); }
    void fullReport();
    void pagingCycle();
    void savingAndRenaming();
    void answeringNoLeavesMainShown();
    void failuresAreNamed_data();
    void failuresAreNamed();
    void caseBoxCaptions();
    void pointerFeedback();
    void closeBoxShowsMain();
    void twoRunsAreNamed_data();
    void twoRunsAreNamed();
    void page2ColumnsLineUp_data();
    void page2ColumnsLineUp();
    void screenshot();

private:
    // The worked case in the result files with all three result texts (or
    // without the sending-end one), and the answer to the report's question.
    suite::prompt::ScriptedResponder &prepareWorkedCase(bool sending = true, Answer answer = Answer::Yes)
    {
        // The case files and the result texts are separate inputs of the load, and tests replace
        // or delete some of them after this call. Such changes must come after it, or they are
        // overwritten here.
        writeCase(*m_dir, Case());
        writeTexts(*m_dir, sending, true, true);
        m_case->responder().answer(answer);
        return m_case->responder();
    }
    // What the report asked of the registry.
    int mainShown() const { return int(m_case->recorder()->names(QStringLiteral("show")).count(windowname::Main)); }
    // Holds the names in the order recorded, one entry per call. Comparing it with a one-element
    // list therefore also proves that no window was hidden twice.
    QStringList hidden() const { return m_case->recorder()->names(QStringLiteral("hide")); }

    std::unique_ptr<suite::test::CaldrimontCase> m_case;
    // Not owned: points to the folder inside *m_case, so it is valid only from init() to
    // cleanup().
    suite::test::ProgramFolderFixture *m_dir = nullptr;
};

void TestReportWindow::init()
{
    suite::test::CaldrimontCase::Options options;
    // A fixed clock makes the report date predictable: page 1 must print 21/12/26. The result
    // files carry dates of the day before.
    options.state.clock = QDateTime(QDate(2026, 12, 21), QTime(10, 0, 0));
    m_case = std::make_unique<suite::test::CaldrimontCase>(options);
    m_dir = &m_case->folder();
    ConductorSet.ConductorKind = QStringLiteral("ACSR");
    suite::folders::resultsFolder();
}

// The same differences, written to the two case files and met by the load.
void TestReportWindow::differentCasesCloseTheReport()
{
    QFETCH(QString, field);
    QFETCH(double, value);
    QFETCH(QString, message);
    // A case that departs from the worked one in a single field, so that a refusal can come from
    // that field alone.
    const Case c = caseDifferingIn(field, value);
    writeCase(*m_dir, c);
    writeTexts(*m_dir, true, true, true);
    suite::prompt::ScriptedResponder &script = m_case->responder();
    script.answer(Answer::Yes);
    CreateReport w;
    // An empty message in the data row stands for a difference the load accepts. The same flag
    // thus decides the return value and how many prompts to expect.
    QCOMPARE(w.Form_Load(), message.isEmpty());
    if (message.isEmpty()) {
        QCOMPARE(script.messages().size(), 1);  // the question only
        return;
    }
    // The question comes first and the refusal second: the user has already said yes when the two
    // case files are found not to agree.
    QCOMPARE(script.messages().size(), 2);
    QCOMPARE(script.last().text, message);
    QCOMPARE(script.last().icon, suite::prompt::Icon::Critical);
    QVERIFY(w.abandoned());
}

void TestReportWindow::fullReport()
{
    suite::prompt::ScriptedResponder &script = prepareWorkedCase();
    CreateReport w;
    QVERIFY(w.Form_Load());
    QCOMPARE(script.messages().size(), 1);
    QCOMPARE(script.last().icon, suite::prompt::Icon::Information);
    // Main is hidden once, and only for a report that really opens; answeringNoLeavesMainShown()
    // checks the other side.
    QCOMPARE(hidden(), QStringList{windowname::Main});
    // This count is read from "graphdatgen.txt" into the shared results, not into the window, so
    // it outlives the window.
    QCOMPARE(AnalysisResults.EconomicResult.CurrentCircuits, 2.0);
    QCOMPARE(w.Text1[0]->text(), QStringLiteral("11"));
    QCOMPARE(w.Text1[2]->text(), QStringLiteral("0.85"));
    QCOMPARE(w.Text1[8]->text(), QStringLiteral("WEASEL"));
    QCOMPARE(w.Text6[3]->text(), QStringLiteral("10"));
    QVERIFY(w.pageText(2).startsWith(QStringLiteral("SENDING TEXT\r\nrow 1\tvalue\r\n")));
    // The text has 20 lines, its title and rows 1 to 19. Page 2 then adds nine empty lines, while
    // page 3 below ends directly after row 19.
    QVERIFY(w.pageText(2).endsWith(QStringLiteral("row 19\tvalue\r\n") + QStringLiteral("\r\n").repeated(9)));
    QVERIFY(w.pageText(3).startsWith(QStringLiteral("ECONOMIC TEXT\r\n")));
    QVERIFY(w.pageText(3).endsWith(QStringLiteral("row 19\tvalue\r\n")));
    QVERIFY(w.pageText(1).contains(QStringLiteral("scheme will be 8.03 years.")));

    // A change of a case box by the program is answered and put back.
    script.clear();
    // setText() stands for a change that does not come from the keyboard. The box must answer it
    // with a warning and go back to 2000, the value of the case.
    w.Text1[1]->setText(QStringLiteral("999"));
    QCOMPARE(w.Text1[1]->text(), QStringLiteral("2000"));
    // Exactly one message: putting the old value back changes the text again, and that second
    // change must not raise a warning of its own.
    QCOMPARE(script.messages().size(), 1);
    QCOMPARE(script.last().icon, suite::prompt::Icon::Warning);
}

// Two independent ways of paging are mixed here. Show Next keeps its own place in the cycle 1, 2,
// 3, 1, while a double click on a page goes to the page after the one clicked.
void TestReportWindow::pagingCycle()
{
    prepareWorkedCase();
    CreateReport w;
    QVERIFY(w.Form_Load());
    w.show();
    QCOMPARE(w.visiblePage(), 1);
    w.ShowNextClick();
    QCOMPARE(w.visiblePage(), 2);
    w.ShowNextClick();
    QCOMPARE(w.visiblePage(), 3);
    w.ShowNextClick();
    QCOMPARE(w.visiblePage(), 1);
    // Sent to the viewport because a QPlainTextEdit is a scroll area and gets its mouse events
    // there, not on the outer widget.
    QTest::mouseDClick(w.Text3->viewport(), Qt::LeftButton);  // does not move the Show Next cycle
    QCOMPARE(w.visiblePage(), 2);
    w.ShowNextClick();
    // Still page 2. The cycle stood at page 1 before the double click, so its next step is 2 even
    // though page 2 is already on view. A shared counter would give 3 here.
    QCOMPARE(w.visiblePage(), 2);
    QTest::mouseDClick(w.Text4->viewport(), Qt::LeftButton);
    QCOMPARE(w.visiblePage(), 3);
    QTest::mouseDClick(w.Text5->viewport(), Qt::LeftButton);
    QCOMPARE(w.visiblePage(), 1);
}

void TestReportWindow::savingAndRenaming()
{
    // Without the sending-end text the report falls back on the receiving-end one, which is why
    // page 1 speaks of the receiving voltage below.
    suite::prompt::ScriptedResponder &script = prepareWorkedCase(false);
    CreateReport w;
    QVERIFY(w.Form_Load());
    QVERIFY(w.pageText(1).contains(QStringLiteral("WORKS/ PROJECT: Test Project\r\n\r\nReport Date: 21/12/26")));
    QVERIFY(w.pageText(1).contains(QStringLiteral("1. RESULTS OF REGULATION & DROP WHEN RECEIVING VOLTAGE IS KNOWN")));
    // Page 1 is rebuilt as soon as the project text changes, with no save or reload between. The
    // blank line after the default project name goes when a name is set.
    w.Text2->setPlainText(QStringLiteral("Feeder 7 of Unit B"));
    QVERIFY(w.pageText(1).contains(QStringLiteral("WORKS/ PROJECT: Feeder 7 of Unit B\r\nReport Date: 21/12/26")));

    const QString path = m_dir->file(QStringLiteral("Results/report.doc"));
    script.fileName(path);
    w.SaveReportClick();
    // The script records the file dialog like any other prompt, with the filter list as its text.
    // The order of the filters matters, since the type number used further down counts along this
    // list.
    QCOMPARE(script.last().text, QStringLiteral("Text files (*.txt)|*.txt|Document files (*.doc)|*.doc|All files (*.*)|*.*"));
    const QByteArray saved = m_dir->read(QStringLiteral("Results/report.doc"));
    // The file is the three pages in order, each followed by one line break, in Latin-1 bytes and
    // not UTF-8.
    QCOMPARE(saved, suite::toLatin1Bytes(w.pageText(1) + "\r\n" + w.pageText(2) + "\r\n" + w.pageText(3) + "\r\n"));
    QVERIFY(saved.contains("WORKS/ PROJECT: Feeder 7 of Unit B"));
    // In Latin-1 the raised 2 is the single byte B2. UTF-8 would put C2 before it, and this search
    // would fail.
    QVERIFY(saved.contains("mm\xb2 equivalent aluminium area"));

    script.clear();
    script.cancelFile();
    w.SaveReportClick();
    // Cancelling the file dialog ends the save quietly: no error and no further question.
    QVERIFY(script.messages().isEmpty());

    // The folder "nowhere" does not exist, so the file can't be opened and the save must say so
    // with the full path.
    script.fileName(m_dir->file(QStringLiteral("nowhere/report.txt")));
    w.SaveReportClick();
    QCOMPARE(script.messageTexts().last(),
             QStringLiteral("Unkown error while saving file ") + m_dir->file(QStringLiteral("nowhere/report.txt")));

    // A name typed without an extension takes that of the file type chosen.
    const struct {
        // Counted from 1 along the filter list: 1 is text, 2 is document, 3 is all files. The last
        // names no extension of its own and falls back to .txt.
        int type;
        const char *written;
    } chosen[] = {{1, "Results/plain.txt"}, {2, "Results/plain.doc"}, {3, "Results/plain.txt"}};
    for (const auto &c : chosen) {
        // Types 1 and 3 both write plain.txt. Without this removal the third round would pass on
        // the file left by the first, even if it wrote nothing.
        QFile::remove(m_dir->file(QString::fromLatin1(c.written)));
        script.fileName(m_dir->file(QStringLiteral("Results/plain")), c.type);
        w.SaveReportClick();
        QVERIFY2(m_dir->read(QString::fromLatin1(c.written)) == saved, c.written);
    }
    // The name as typed must not exist as well: the extension is added before the file is opened,
    // not to a copy made later.
    QVERIFY(!QFile::exists(m_dir->file(QStringLiteral("Results/plain"))));
}

void TestReportWindow::answeringNoLeavesMainShown()
{
    prepareWorkedCase(true, Answer::No);
    // Goes through the function that opens the report instead of building the window directly,
    // because showing Main again and disposing of the refused window are what is checked here.
    openAuditReport();
    QCOMPARE(mainShown(), 1);
    QVERIFY(hidden().isEmpty());
    // Searches all top-level widgets, shown or not, so a report window that was merely left hidden
    // would be found too.
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *t : windows)
        QVERIFY(!qobject_cast<CreateReport *>(t));
}

void TestReportWindow::failuresAreNamed_data()
{
    QTest::addColumn<QString>("defect");
    QTest::addColumn<QString>("message");
    // CurrentCircuits after the load: "graphdatgen.txt" gives 2 once read,
    // also when a later file fails; 5 is what it held before.
    QTest::addColumn<double>("circuits");
    QTest::newRow("zero saving") << "zero saving"
                                 << "The pay back period can not be worked out: the energy and demand savings come to zero." << 2.0;
    // The count stays at 5 here: the file with too many lines is refused before its value is taken
    // over. In the other rows this file is good and has been read.
    QTest::newRow("eight lines") << "eight lines"
                                 << "The file 'graphdatgen.txt' holds 8 lines; a most economical conductor run writes at most 7." << 5.0;
    // One line over the limit of 51, to catch a check that is off by one.
    QTest::newRow("long result text") << "long text"
                                      << "The result file '_mec.rpt' holds 52 lines; a page of the report takes at most 51." << 2.0;
    QTest::newRow("short case file") << "short"
                                     << "The file 'regdrop.rpt' ends too early: it does not hold a whole case." << 2.0;
    QTest::newRow("text for a number") << "text"
                                       << "The file 'mecond.rpt' holds a text where a number is due: it is not a result file of this program." << 2.0;
    QTest::newRow("missing case file") << "missing"
                                       << "One of the file(s)  'regdrop.rpt'  or  'mecond.rpt'  created by this program\r\n"
                                          "have been deleted. It is recommended to run the base programs required\r\n"
                                          "for the report again to get results." << 2.0;
}

void TestReportWindow::failuresAreNamed()
{
    QFETCH(QString, defect);
    QFETCH(QString, message);
    QFETCH(double, circuits);
    // A value no good file gives, so that the last check can tell a file that was read (2) from
    // one that was refused (5).
    AnalysisResults.EconomicResult.CurrentCircuits = 5;
    Case c;
    // Equal energy and equal losses before and after make both savings zero. The pay back period
    // divides by the saving and so has no value.
    if (defect == "zero saving") {
        c.energy = c.existingEnergy;
        c.losses = c.existingLosses;
    }
    if (defect == "eight lines")
        c.graphLines = 8;
    writeCase(*m_dir, c);
    // 52 lines are one more than a page takes; the other defects use 20, which fits, so that only
    // their own defect can stop the load.
    writeTexts(*m_dir, true, true, true, defect == "long text" ? 52 : 20);
    // Written over the good file: the first line stops after two items, so the reader runs out of
    // data in the middle of the case.
    if (defect == "short")
        m_dir->write(QStringLiteral("Results/regdrop.rpt"), " 11            2000 \r\n");
    if (defect == "text")
        m_dir->write(QStringLiteral("Results/mecond.rpt"), " 11  abc\r\n");
    // Only one of the two case files is removed, but the message names both, since it serves for
    // either.
    if (defect == "missing")
        QFile::remove(m_dir->file(QStringLiteral("Results/mecond.rpt")));
    suite::prompt::ScriptedResponder &script = m_case->responder();
    script.answer(Answer::Yes);
    openAuditReport();
    QCOMPARE(script.messages().size(), 2);
    QCOMPARE(script.last().text, message);
    QCOMPARE(script.last().icon, suite::prompt::Icon::Critical);
    // After a failure the user must land on Main again, shown once, whichever file was at fault.
    QCOMPARE(mainShown(), 1);
    QCOMPARE(AnalysisResults.EconomicResult.CurrentCircuits, circuits);
}

void TestReportWindow::caseBoxCaptions()
{
    CreateReport w;
    const QStringList expected = {QStringLiteral("1. Line Voltage in kV"),
                                  QStringLiteral("2. Power through the line in kW"),
                                  QStringLiteral("3. Power factor"),
                                  QStringLiteral("4. Length of overhead line in km"),
                                  QString::fromUtf8("5. Conductor temp. in°C"),
                                  QStringLiteral("6. Annual Load Factor"),
                                  QStringLiteral("7. Cost of unit Energy"),
                                  QStringLiteral("8. Max. Demand charge per kVA/ month"),
                                  QStringLiteral("9. Existing conductor's name"),
                                  QStringLiteral("10. Conductor Area  Index")};
    // The object names count from 0 and the captions from 1: Label1_0 carries "1. Line Voltage in
    // kV". The captions are there from construction, without Form_Load.
    for (int i = 0; i < 10; ++i) {
        auto *l = w.findChild<QLabel *>(QStringLiteral("Label1_%1").arg(i));
        QVERIFY(l);
        QCOMPARE(l->text(), expected.at(i));
    }
}

void TestReportWindow::pointerFeedback()
{
    prepareWorkedCase();
    CreateReport w;
    QVERIFY(w.Form_Load());
    w.show();
    const QString important = w.Label3->text();
    QVERIFY(important.startsWith(QStringLiteral("IMPORTANT:      This report")));
    // Builds the move event by hand and sends it straight to the widget, so the result does not
    // depend on where the real pointer is or on mouse tracking by the platform.
    auto moveOver = [](QWidget *target) {
        const QPointF at(10, 10);
        QMouseEvent move(QEvent::MouseMove, at, target->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
    };
    moveOver(w.Label3);
    QCOMPARE(w.Label3->text(), QStringLiteral("Remove mouse! read instructions carefully..."));
    QCOMPARE(w.Label3->font().pointSizeF(), 24.0);
    // Moving over a page is what restores the notice, text and size together. Without this handler
    // on the page the large warning would stay.
    moveOver(w.Text3->viewport());
    QCOMPARE(w.Label3->text(), important);
    QCOMPARE(w.Label3->font().pointSizeF(), 8.0);

    // Hover is driven by enter and leave events, so no pointer has to move. The two buttons have
    // different highlight colours.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(w.SaveReport, &enter);
    QCOMPARE(w.SaveReport->palette().color(QPalette::Button), QColor(0xC0, 0xFF, 0xC0));
    QApplication::sendEvent(w.ShowNext, &enter);
    QCOMPARE(w.ShowNext->palette().color(QPalette::Button), QColor(0xFF, 0xE0, 0xC0));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(w.SaveReport, &leave);
    // After leaving, the button must match the window's own palette and not a fixed grey, so the
    // test holds under any colour scheme.
    QCOMPARE(w.SaveReport->palette().color(QPalette::Button), w.palette().color(QPalette::Button));
}

void TestReportWindow::closeBoxShowsMain()
{
    prepareWorkedCase();
    // On the heap, because closing deletes the window; one on the stack would be destroyed twice.
    // The QPointer turns null when that happens.
    QPointer<CreateReport> w = new CreateReport;
    QVERIFY(w->Form_Load());
    w->show();
    w->close();
    QCOMPARE(mainShown(), 1);
    // Waits while events are processed, as the deletion need not be finished when close() returns.
    QTRY_VERIFY(w.isNull());  // unloaded
}

void TestReportWindow::twoRunsAreNamed_data()
{
    // An offset in seconds from 20/12/26 09:00:00: 60 gives 09:01:00, the time of the sending-end
    // text, and -3600 gives 08:00:00.
    QTest::addColumn<int>("caseSeconds");      // when "regdrop.rpt" was written
    QTest::addColumn<bool>("multiplePaths");   // the sending-end text is of a multiple-conductor run
    QTest::addColumn<QString>("page1");        // the notice's line of page 1; empty: no notice
    QTest::newRow("one run") << 60 << false << QString();
    // Case file and text of one run are written one after the other and may differ by a second. 59
    // against 60 must still count as one run, while 30 against 60 must not.
    QTest::newRow("one run, text a second later") << 59 << false << QString();
    QTest::newRow("receiving-end run, then sending end")
        << 30 << false << "page 1 (the analysis) from the run of 20/12/26 09:00:30, receiving end voltage known,";
    QTest::newRow("single run, then multiple conductors of the same end")
        << -3600 << true << "page 1 (the analysis) from an earlier single-conductor run of 20/12/26 08:00:00,";
    // The result text of the case's own run could not be written.
    QTest::newRow("case newer than both texts")
        << 3600 << false << "page 1 (the analysis) from a later single-conductor run of 20/12/26 10:00:00,";
}

// Page 1 comes from the case file of a single-conductor run, page 2 from the
// newer result text: when they are not of one run the prompt says which run
// each page comes from, and names page 2's run as the one annexed.
void TestReportWindow::twoRunsAreNamed()
{
    QFETCH(int, caseSeconds);
    QFETCH(bool, multiplePaths);
    QFETCH(QString, page1);
    suite::prompt::ScriptedResponder &script = prepareWorkedCase();
    if (multiplePaths) {
        // Only the title line is needed: the word MULTIPLE in it marks the text as one of a
        // multiple-conductor run.
        suite::TextFileWriter w;
        w.line(QStringLiteral("REGULATION AND VOLTAGE DROP IN MULTIPLE CONDUCTOR OHL (Vs GIVEN)"));
        w.save(m_dir->file(QStringLiteral("Results/_regdropsnd.rpt")));
        // Rewriting the file gave it the present time, so it is set back to 09:01:00, the time the
        // expected notice names for page 2.
        dateFile(*m_dir, QStringLiteral("_regdropsnd.rpt"), 60);
    }
    dateFile(*m_dir, QStringLiteral("regdrop.rpt"), caseSeconds);
    CreateReport w;
    QVERIFY(w.Form_Load());
    QCOMPARE(script.messages().size(), 1);  // the question tells it all
    const QString question = script.messages().first().text;
    // Built to match to the last blank line. With an empty page1 the notice and its line breaks
    // drop out entirely, so the title is followed directly by the closing question.
    QVERIFY2(question.endsWith(QStringLiteral("MOST ECONOMICAL CONDUCTOR SELECTION  &\r\n") + SendingTitle + QStringLiteral("\r\n\r\n")
                              + (page1.isEmpty() ? QString()
                                                 : QStringLiteral("The two regulation pages come from different runs:\r\n") + page1
                                         + QStringLiteral("\r\npage 2 (the annexed results) from the ")
                                         + (multiplePaths ? QStringLiteral("multiple-conductor ") : QString())
                                         + QStringLiteral("run of 20/12/26 09:01:00, sending end voltage known.\r\n\r\n"))
                              + QStringLiteral("Would you like to continue...\r\n")),
             qPrintable(question));
    QVERIFY(w.pageText(1).contains(QStringLiteral("1. RESULTS OF ") + SendingTitle));

    // The question as the user reads it.
    suite::prompt::Message m;
    m.text = question;
    m.icon = suite::prompt::Icon::Information;
    m.buttons = suite::prompt::Buttons::YesNo;
    // The real message box, built from the recorded text but shown without being run, so that the
    // test does not block waiting for a click.
    const std::unique_ptr<QMessageBox> box = suite::prompt::messageBox(nullptr, m);
    box->show();
    const QImage shot = box->grab().toImage();
    QVERIFY(suite::test::painted(shot));
    // The offsets of the data rows all differ, so each row keeps a picture of its own.
    QVERIFY(suite::test::saveScreenshot(shot, QStringLiteral("report-question-%1.png").arg(caseSeconds)));
}

void TestReportWindow::page2ColumnsLineUp_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::newRow("one path") << "regdropsnd-1path.rpt";
    QTest::newRow("three paths") << "regdropsnd-3paths.rpt";
}

// The regulation text is tab-separated: on page 2 every column of a section
// starts at one tab stop, whatever the width of the descriptions before it
// in the page's proportional font. Neither the text nor the saved file
// changes.
void TestReportWindow::page2ColumnsLineUp()
{
    QFETCH(QString, fixture);
    prepareWorkedCase();
    QFile golden(QStringLiteral(SUITE_FIXTURES "/results/") + fixture);
    QVERIFY(golden.open(QIODevice::ReadOnly));
    // Taken as raw bytes and written unchanged, so that the tabs and line ends on page 2 are those
    // of a real result file.
    const QByteArray text = golden.readAll();
    {
        QFile page2(m_dir->file(QStringLiteral("Results/_regdropsnd.rpt")));
        QVERIFY(page2.open(QIODevice::WriteOnly));
        page2.write(text);
        // Kept at the time the worked case gives this text. The surrounding block then closes the
        // file, so that everything is on disk before the load reads it.
        page2.setFileTime(QDateTime(QDate(2026, 12, 20), QTime(9, 1, 0)), QFileDevice::FileModificationTime);
    }
    CreateReport w;
    QVERIFY(w.Form_Load());
    w.show();
    w.ShowNextClick();
    // Only the start is compared, because page 2 may add empty lines after the text.
    QVERIFY(w.pageText(2).startsWith(QString::fromLatin1(text)));
    QVERIFY(suite::test::saveScreenshot(w.grab().toImage(), QStringLiteral("report-page2-") + fixture + QStringLiteral(".png")));

    // Where each column starts, line by line.
    QList<QList<qreal>> starts;
    for (QTextBlock b = w.Text4->document()->begin(); b.isValid(); b = b.next()) {
        const QString line = b.text();
        w.Text4->document()->documentLayout()->blockBoundingRect(b);  // lays out a block out of view too
        QList<qreal> xs;
        // A column starts at the character after a tab. A tab at the very end of a line starts
        // none: "1. Sending end voltage in kV...", tab, "11.000", tab gives one start and not two.
        for (qsizetype i = line.indexOf(QLatin1Char('\t')); i >= 0 && i + 1 < line.size();
             i = line.indexOf(QLatin1Char('\t'), i + 1)) {
            const QTextLine l = b.layout()->lineForTextPosition(int(i + 1));
            // On a wrapped line the x position would be counted from the left edge of a later line
            // and mean nothing, so wrapping fails the test by itself.
            QVERIFY2(l.isValid() && l.lineNumber() == 0, qPrintable(QStringLiteral("wrapped: ") + line));
            xs << l.cursorToX(int(i + 1));
        }
        if (!xs.isEmpty())
            starts << xs;
    }
    // Guards against an empty pass: if no tabs were found, the comparisons below would have
    // nothing to compare.
    QVERIFY(starts.size() > 20);
    // Input lines and result lines each have their own number of columns;
    // within each, the columns share their stops, and the first stop of all.
    for (const QList<qreal> &xs : starts) {
        QCOMPARE(xs.first(), starts.first().first());
        // Lines are compared pairwise up to the shorter one, so an input line with one column and
        // a result line with two are held together only in what they share.
        for (const QList<qreal> &other : starts)
            for (qsizetype c = 1; c < qMin(xs.size(), other.size()); ++c)
                QCOMPARE(xs.at(c), other.at(c));
    }
}

void TestReportWindow::screenshot()
{
    prepareWorkedCase();
    CreateReport w;
    QVERIFY(w.Form_Load());
    w.show();
    // The pages print in bold.
    for (QPlainTextEdit *page : {w.Text3, w.Text4, w.Text5})
        QVERIFY(QFontInfo(page->font()).bold());
    {
        const QImage shot = w.grab().toImage();
        QVERIFY(suite::test::painted(shot));
        QVERIFY(suite::test::saveScreenshot(shot, QStringLiteral("report.png")));
    }
    w.ShowNextClick();
    {
        const QImage shot = w.grab().toImage();
        QVERIFY(suite::test::painted(shot));
        QVERIFY(suite::test::saveScreenshot(shot, QStringLiteral("report-page2.png")));
    }
    w.ShowNextClick();
    {
        const QImage shot = w.grab().toImage();
        QVERIFY(suite::test::painted(shot));
        QVERIFY(suite::test::saveScreenshot(shot, QStringLiteral("report-page3.png")));
    }
}

// This form creates a QApplication, which widgets need. The moc output is included below because
// the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(TestReportWindow)
#include "tst_reportwindow.moc"

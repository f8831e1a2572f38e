// The browser window: the topic list, the 16 document tiles and how a choice
// in one moves the other; the double-click warning; the embedded documents
// and the viewer they open in.

#include "manualbrowser/documents/documents.h"
#include "manualbrowser/manual/manual.h"
#include "manualbrowser/window/documentviewerwindow.h"
#include "manualbrowser/window/kavroacrobswindow.h"
#include "manualbrowser/window/program.h"
#include "shared/ui/accessibility.h"
#include "tests/manualbrowser/manualbrowsercase.h"
#include "tests/support/testfolder.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfSelection>
#include <QPdfView>
#include <QPointer>
#include <QTest>

using namespace manualbrowser;
using suite::test::ManualBrowserCase;

namespace {

// The expected text of panel 1 while the document with this label is highlighted. It is built from
// the document table, so tests that run over every label need no literals of their own;
// chooseTopic spells the sentence out instead.
QString readPanel(int label)
{
    return QStringLiteral("Double Click the highlighted rectangle to read contents of ") +
           manualDocuments().at(label).caption;
}

}  // namespace

// Each test calls start() for a new browser held in m_case, drives it through the list, the tiles
// or the window's own handlers, and then compares the window's state, the prompts kept by the
// responder or the window records. documentsLoad alone works without a window.
class TestKavroAcrobs : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this after each data row too, so no row inherits a highlight, a record or an
    // open viewer from the row before. Resetting is also fine when the test never called start().
    void cleanup() { m_case.reset(); }

    void atStart();
    void chooseTopic_data();
    void chooseTopic();
    void everyTopicEndsOnItsFirstTopic();
    void highlightMoves();
    void documentFocus_data();
    void documentFocus();
    void clickOnDocument();
    void doubleClickOnTopic_data();
    void doubleClickOnTopic();
    void doubleClickOnDocumentOpensViewer();
    void closingTakesTheViewer();
    void documentsLoad_data();
    void documentsLoad();
    void viewerAtTopicsPage_data();
    void viewerAtTopicsPage();
    void controlsAreNamed();
    void tilesOpenByAccessibleAction();
    void topicsPaintedOnceAtStart();
    void screenshots();

private:
    // Call this once per test: the new case is built before the assignment drops an old one, so a
    // second call would have two cases alive together. Tests that compare windowRecords need
    // recording on; tests that go on to use the viewer itself pass false.
    ManualBrowserCase &start(bool recordWindows = true)
    {
        m_case = std::make_unique<ManualBrowserCase>(recordWindows);
        return *m_case;
    }
    std::unique_ptr<ManualBrowserCase> m_case;
};

void TestKavroAcrobs::atStart()
{
    frmKavroAcrobs &w = start().window();
    QCOMPARE(w.windowTitle(), QStringLiteral("Technology behind KAVRO for OHLs, Cables and Transformers"));
    QCOMPARE(w.list()->count(), 96);
    const TopicArray topics = FillManualTopics();
    for (int i = 0; i < 96; ++i)
        QCOMPARE(w.list()->item(i)->text(), topics[i]);
    // Nothing is chosen at start: -1 stands for no current row here and for no highlighted label
    // below. A row preset by the window would already have moved the highlight.
    QCOMPARE(w.list()->currentRow(), -1);
    QVERIFY(w.list()->selectedItems().isEmpty());
    QCOMPARE(w.highlightedLabel(), -1);
    QCOMPARE(w.panel(1)->text(), QStringLiteral("Technology behind Kavro & User's Manual"));
    QVERIFY(!w.panel(2)->text().isEmpty());
    QCOMPARE(w.note()->text(),
             QStringLiteral("The contents of the 'Technology behind the KAVRO Software' is Listed hereunder indicating "
                            "page number before it. Select required topic. The related Acrobat Document will be "
                            "highlighted. Double click to reach the topic."));
    QCOMPARE(w.findChild<QGroupBox *>(QStringLiteral("Frame1"))->title(), QStringLiteral("Please Note"));
    // Loading the browser must not put any question or message to the user.
    QVERIFY(m_case->responder().records().isEmpty());
}

// Control numbers and labels are separate numberings: topic 7 expects Document2, while
// viewerAtTopicsPage_data gives the same topic label 3. The rows therefore name the control, and
// chooseTopic finds the label through the window. The runs of spaces in the captions are part of
// the expected text.
void TestKavroAcrobs::chooseTopic_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("firstTopic");
    QTest::newRow("RMS current") << 7 << "Document2" << "Pages   10-16" << 6;
    QTest::newRow("index") << 0 << "Document4" << "CONTENTS" << 0;
    QTest::newRow("bill analysis") << 86 << "Document14" << "Page       94" << 86;
    QTest::newRow("factor of safety") << 45 << "Document3" << "Pages    17-38" << 17;
    QTest::newRow("rule 54") << 95 << "Document16" << "Pages  98-105" << 89;
}

void TestKavroAcrobs::chooseTopic()
{
    QFETCH(int, topic);
    QFETCH(QString, control);
    QFETCH(QString, caption);
    QFETCH(int, firstTopic);
    frmKavroAcrobs &w = start().window();
    // Setting the row emits the list's change signal, and the window does the rest before this
    // call returns. For topic 7 it highlights and focuses Document2, then moves the list on to row
    // 6, the first topic of that document.
    w.list()->setCurrentRow(topic);

    const int label = w.focusedLabel();
    QVERIFY(label >= 0);
    QCOMPARE(w.tile(label)->objectName(), control);
    // The window is not shown in this test, so hasFocus() could not be true. focusWidget() tells
    // which child would have the focus once the window is active.
    QCOMPARE(w.focusWidget(), static_cast<QWidget *>(w.tile(label)));
    QCOMPARE(w.highlightedLabel(), label);
    QCOMPARE(w.tile(label)->label()->text(), caption);
    QCOMPARE(w.tile(label)->label()->palette().color(QPalette::Window), QColor(0xC0, 0xFF, 0xC0));
    QCOMPARE(w.panel(1)->text(), QStringLiteral("Double Click the highlighted rectangle to read contents of ") + caption);
    QCOMPARE(w.list()->currentRow(), firstTopic);
    QCOMPARE(w.list()->toolTip(), FillManualTopics()[firstTopic]);
    // Choosing a topic only points at its document; it must not load or show the viewer.
    QVERIFY(m_case->windowRecords().isEmpty());
}

// Whatever the topic, the list ends on the first topic of its document and
// exactly that document's label is highlighted.
void TestKavroAcrobs::everyTopicEndsOnItsFirstTopic()
{
    frmKavroAcrobs &w = start().window();
    for (int topic = 0; topic < TopicCount; ++topic) {
        // The same window serves all topics. After each one the list rests on a first topic, which
        // lies at or before the topic just tried, so the next row is always a real change and the
        // signal is emitted.
        w.list()->setCurrentRow(topic);
        const int label = *documentOfTopic(topic);
        const ManualDocument &doc = manualDocuments().at(label);
        QCOMPARE(w.list()->currentRow(), doc.firstTopic);
        QCOMPARE(w.highlightedLabel(), label);
        // highlightedLabel() names one tile only. Counting the property over all tiles also
        // catches an earlier tile that was left highlighted when the choice moved on.
        int highlighted = 0;
        for (int i = 0; i < DocumentCount; ++i)
            highlighted += w.tile(i)->label()->property("highlighted").toBool() ? 1 : 0;
        QCOMPARE(highlighted, 1);
        QCOMPARE(w.panel(1)->text(), readPanel(label));
    }
}

void TestKavroAcrobs::highlightMoves()
{
    frmKavroAcrobs &w = start().window();
    // Rows 45 and 46 are neighbours on either side of a document boundary: 45 belongs to pages
    // 17-38, 46 to pages 39-47. One step down the list must therefore move the highlight to
    // another tile.
    w.list()->setCurrentRow(45);
    QCOMPARE(w.tile(w.highlightedLabel())->label()->text(), QStringLiteral("Pages    17-38"));
    w.list()->setCurrentRow(46);
    QCOMPARE(w.tile(w.highlightedLabel())->label()->text(), QStringLiteral("Pages   39-47"));
    // Tile 4 is the one that was highlighted for row 45. Both its colour, back to the window's own
    // background, and its property must be reset.
    QCOMPARE(w.tile(4)->label()->palette().color(QPalette::Window), w.palette().color(QPalette::Window));
    QCOMPARE(w.tile(4)->label()->property("highlighted").toBool(), false);
}

void TestKavroAcrobs::documentFocus_data()
{
    QTest::addColumn<int>("label");
    for (const ManualDocument &d : manualDocuments())
        QTest::newRow(qPrintable(QStringLiteral("Document%1").arg(d.control))) << d.label;
}

// The focus handler of each document puts the list on its first topic.
void TestKavroAcrobs::documentFocus()
{
    QFETCH(int, label);
    frmKavroAcrobs &w = start().window();
    // Starts from a topic of another document, so that the handler has something to move. Topic 95
    // belongs to label 15, so that label starts from topic 0 instead; otherwise the checks below
    // could pass with a handler that did nothing.
    w.list()->setCurrentRow(label == 15 ? 0 : 95);
    // Called directly because the window is not shown and gets no real focus events.
    // clickOnDocument covers the way through the mouse.
    w.Document_GotFocus(label);
    QCOMPARE(w.list()->currentRow(), manualDocuments().at(label).firstTopic);
    QCOMPARE(w.highlightedLabel(), label);
    QCOMPARE(w.panel(1)->text(), readPanel(label));
}

// A click on Document12 as the user makes it: the control takes the focus.
void TestKavroAcrobs::clickOnDocument()
{
    ManualBrowserCase &c = start();
    // hasFocus() below is true only in the active window, so the test cannot go on without
    // activation.
    QVERIFY(c.showActive());
    frmKavroAcrobs &w = c.window();
    DocumentTile *tile = w.findChild<DocumentTile *>(QStringLiteral("Document12"));
    QVERIFY(tile);
    QTest::mouseClick(tile, Qt::LeftButton);
    QVERIFY(tile->hasFocus());
    QCOMPARE(w.list()->currentRow(), 76);
    QCOMPARE(w.tile(w.highlightedLabel())->label()->text(), QStringLiteral("Pages   75-89"));

    // A topic chosen with the mouse takes the focus back to its document.
    c.clickTopic(9);
    // Topic 9 lies in the document of tile 3. The mouse press first gives the list the focus, and
    // the window must then pass it on to the tile and move the list from row 9 to row 6.
    QVERIFY(w.tile(3)->hasFocus());
    QCOMPARE(w.list()->currentRow(), 6);
    QCOMPARE(w.tile(w.highlightedLabel())->label()->text(), QStringLiteral("Pages   10-16"));
    QCOMPARE(w.list()->toolTip(), QStringLiteral("P-10   OHL Conductor Selection"));
}

void TestKavroAcrobs::doubleClickOnTopic_data()
{
    // The rows cover a topic that is its document's first, where the list stays put (6 to 6), and
    // one that is not, where the first click moves it (9 to 6), together with both ends of the
    // list.
    QTest::addColumn<int>("topic");
    QTest::addColumn<int>("firstTopic");
    QTest::newRow("first topic") << 6 << 6;
    QTest::newRow("subtopic") << 9 << 6;
    QTest::newRow("index") << 0 << 0;
    QTest::newRow("last topic") << 95 << 89;
}

void TestKavroAcrobs::doubleClickOnTopic()
{
    QFETCH(int, topic);
    QFETCH(int, firstTopic);
    ManualBrowserCase &c = start();
    QVERIFY(c.showActive());
    frmKavroAcrobs &w = c.window();
    QListWidget *list = w.list();
    list->scrollToItem(list->item(topic));
    // Taken once, before any click. The first click changes the current row, so working the point
    // out again from the current row would aim at another topic.
    const QPoint at = list->visualItemRect(list->item(topic)).center();
    // Both clicks land on the topic; the first has moved the list on.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(list->currentRow(), firstTopic);
    const QList<suite::prompt::Record> shown = c.responder().messages();
    // Exactly one warning is expected, although the list receives a single click and a double
    // click.
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text, QStringLiteral("Double Click the Highlighted 'Acrobat Document' to view the contents."));
    QCOMPARE(shown.first().icon, suite::prompt::Icon::Warning);
    QCOMPARE(shown.first().title, suite::prompt::applicationTitle());

    // Not on a first topic (only reachable by the window's own handler):
    // nothing happens.
    c.responder().clear();
    // With signals on, setting row 7 would run the window's handler and put the list back on row
    // 6. Blocking them leaves the list on a row that is not its document's first topic, the state
    // in which List1_DblClick must stay silent. They are released before the handler is called.
    list->blockSignals(true);
    list->setCurrentRow(7);
    list->blockSignals(false);
    w.List1_DblClick();
    QVERIFY(c.responder().records().isEmpty());
}

void TestKavroAcrobs::doubleClickOnDocumentOpensViewer()
{
    ManualBrowserCase &c = start();
    QVERIFY(c.showActive());
    DocumentTile *tile = c.window().tile(3);
    QTest::mouseDClick(tile, Qt::LeftButton);
    // The order counts: the viewer is loaded before it is shown.
    QCOMPARE(c.windowRecords(), (QStringList{QStringLiteral("load Document"), QStringLiteral("show Document")}));
    QVERIFY(c.responder().records().isEmpty());

    // From the keyboard: Enter on the document that has the focus.
    tile->setFocus();
    QTest::keyClick(tile, Qt::Key_Return);
    // The records are not cleared between the two openings. Load and show from the double click
    // make two entries, and the same pair from Enter makes four.
    QCOMPARE(c.windowRecords().size(), 4);
    QCOMPARE(c.windowRecords().last(), QStringLiteral("show Document"));
}

// Closing the browser ends the program: the viewer goes with it.
void TestKavroAcrobs::closingTakesTheViewer()
{
    // Recording is off because the test needs a real viewer to see it destroyed.
    ManualBrowserCase &c = start(false);
    c.window().show();
    c.window().Document_DblClick(5);
    // A QPointer turns null when its object is deleted, so it can be tested safely after the
    // viewer has gone.
    QPointer<QWidget> viewer = windows().loaded(windowname::Document);
    QVERIFY(viewer && viewer->isVisible());
    QVERIFY(c.window().close());
    // An object released with deleteLater() is deleted only when its DeferredDelete event is
    // delivered. The test does not return to an event loop before the check, so it delivers those
    // events itself.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(viewer.isNull());
}

void TestKavroAcrobs::documentsLoad_data()
{
    QTest::addColumn<int>("label");
    for (const ManualDocument &d : manualDocuments())
        QTest::newRow(qPrintable(d.caption.simplified())) << d.label;
}

// Each document the program carries loads and has the pages its label says;
// every topic's title stands on the page the topic list gives it.
void TestKavroAcrobs::documentsLoad()
{
    QFETCH(int, label);
    const ManualDocument &doc = manualDocuments().at(label);
    QPdfDocument pdf;
    QCOMPARE(pdf.load(documentResource(doc)), QPdfDocument::Error::None);
    QCOMPARE(pdf.status(), QPdfDocument::Status::Ready);
    QCOMPARE(pdf.pageCount(), doc.pageCount());
    const TopicArray topics = FillManualTopics();
    for (int t = doc.firstTopic; t <= doc.lastTopic; ++t) {
        // Drops everything up to the first space, then the padding: "P-12      Establish Area
        // Index" becomes "Establish Area Index".
        const QString title = topics[t].section(QLatin1Char(' '), 1).trimmed();
        // simplified() turns line breaks and runs of spaces into single spaces, so a title that
        // the page wraps over two lines is still found.
        const QString text = pdf.getAllText(pageInDocument(t)).text().simplified();
        QVERIFY2(text.contains(title), qPrintable(QStringLiteral("%1 not on its page").arg(title)));
    }
    // Pages count from 0, so the last one is pageCount() - 1. The document with label 0 must carry
    // "Page i" there; the others carry the number of their last page, such as "Page 16" for pages
    // 10-16. A failure prints the last 60 characters of the page.
    const QString foot = pdf.getAllText(doc.pageCount() - 1).text();
    QVERIFY2(foot.contains(QStringLiteral("Page %1").arg(doc.label == 0 ? QStringLiteral("i")
                                                                       : QString::number(doc.lastPage))),
             qPrintable(foot.right(60)));
    // A brace left in the text marks a place where a figure should have been filled in, so none
    // may remain on any page.
    for (int p = 0; p < pdf.pageCount(); ++p)
        QVERIFY2(!pdf.getAllText(p).text().contains(QLatin1Char('{')), "a figure not written in");
}

void TestKavroAcrobs::viewerAtTopicsPage_data()
{
    // The page column counts from 0 within the document: P-36 in pages 17-38 is 36 - 17 = 19, and
    // P-105 in pages 98-105 is 105 - 98 = 7.
    QTest::addColumn<int>("topic");
    QTest::addColumn<int>("label");
    QTest::addColumn<int>("page");
    QTest::newRow("RMS current, P-10") << 7 << 3 << 0;
    QTest::newRow("area index, P-12") << 9 << 3 << 2;
    QTest::newRow("sag and tension, P-36") << 43 << 4 << 19;
    QTest::newRow("rule 54, P-105") << 95 << 15 << 7;
}

// A document opened after a topic was chosen shows the topic's page.
void TestKavroAcrobs::viewerAtTopicsPage()
{
    QFETCH(int, topic);
    QFETCH(int, label);
    QFETCH(int, page);
    frmKavroAcrobs &w = start(false).window();
    // The topic has to be chosen before the document is opened. The list then moves to the
    // document's first topic, so the window must remember the topic asked for: row 9 ends on row
    // 6, yet page 2 is expected, not page 0.
    w.list()->setCurrentRow(topic);
    w.Document_DblClick(label);
    auto *viewer = qobject_cast<DocumentViewerWindow *>(windows().loaded(windowname::Document));
    QVERIFY(viewer);
    QVERIFY(viewer->isVisible());
    QCOMPARE(viewer->documentLabel(), label);
    QCOMPARE(viewer->document()->status(), QPdfDocument::Status::Ready);
    QCOMPARE(viewer->document()->pageCount(), manualDocuments().at(label).pageCount());
    QCOMPARE(viewer->currentPage(), page);

    // Another document, opened by itself, starts at its first page.
    w.Document_DblClick(0);
    // The same viewer pointer is used again, as a second document replaces the first in the window
    // already loaded. The earlier topic belongs to another document and must not decide the page
    // here.
    QCOMPARE(viewer->documentLabel(), 0);
    QCOMPARE(viewer->currentPage(), 0);
}

void TestKavroAcrobs::controlsAreNamed()
{
    frmKavroAcrobs &w = start().window();
    for (int i = 0; i < DocumentCount; ++i) {
        QVERIFY(!w.tile(i)->accessibleName().isEmpty());
        // Tests the bit rather than equality, since a policy such as StrongFocus contains TabFocus
        // along with others.
        QVERIFY(w.tile(i)->focusPolicy() & Qt::TabFocus);
    }
    QVERIFY(!w.list()->accessibleName().isEmpty());
    // No topic is cut off: a column is as wide as the longest topic.
    const QFontMetrics metrics(w.list()->font());
    // Each text must be narrower than its grid cell in the list's own font. A longer topic added
    // to the list fails here unless the column grows with it.
    for (int i = 0; i < w.list()->count(); ++i)
        QVERIFY(metrics.horizontalAdvance(w.list()->item(i)->text()) < w.list()->gridSize().width());
    // No caption is cut off either.
    for (int i = 0; i < DocumentCount; ++i) {
        QLabel *l = w.tile(i)->label();
        QVERIFY(QFontMetrics(l->font()).horizontalAdvance(l->text()) < l->width());
    }
    // Built directly, without the window registry and with no document loaded, because only its
    // controls are examined. It has no parent, so the test deletes it.
    auto *viewer = new DocumentViewerWindow;
    for (QAbstractButton *b : viewer->findChildren<QAbstractButton *>())
        QVERIFY(!b->text().isEmpty());
    QVERIFY(!viewer->view()->accessibleName().isEmpty());
    delete viewer;
}

// A screen reader opens every document through the tile's press action, as
// Enter and Space do from the keyboard; the tile is announced as a button
// named for its document.
void TestKavroAcrobs::tilesOpenByAccessibleAction()
{
    // Called before the browser is built, so it is in place before any tile is asked for its
    // accessible interface.
    suite::access::install();
    ManualBrowserCase &c = start();
    QVERIFY(c.showActive());
    for (int i = 0; i < DocumentCount; ++i) {
        DocumentTile *tile = c.window().tile(i);
        const QByteArray name = tile->objectName().toLatin1();
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(tile);
        QVERIFY2(a, name);
        QCOMPARE(a->role(), QAccessible::Button);
        QCOMPARE(a->text(QAccessible::Name), tile->accessibleName());
        QAccessibleActionInterface *action = a->actionInterface();
        QVERIFY2(action && action->actionNames().contains(QAccessibleActionInterface::pressAction()), name);
        // Records pile up over the whole loop. Remembering the count before each action lets
        // mid(before) pick out just the entries which that action added.
        qsizetype before = c.windowRecords().size();
        action->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(c.windowRecords().mid(before), QStringList({QStringLiteral("load Document"), QStringLiteral("show Document")}));
        // Return and the keypad's Enter are different key codes in Qt, so each is tried on its
        // own.
        for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
            before = c.windowRecords().size();
            tile->setFocus();
            QTest::keyClick(tile, key);
            QCOMPARE(c.windowRecords().mid(before), QStringList({QStringLiteral("load Document"), QStringLiteral("show Document")}));
        }
    }
}

// The program shows the browser maximised; its first frame paints the topic
// list once, laid out at the size it shows.
void TestKavroAcrobs::topicsPaintedOnceAtStart()
{
    // Counts paint events and returns false, so that each event still reaches the list and the
    // window is drawn as usual. Qt forgets a filter that is destroyed, so the counter may go
    // before the window, which lives until cleanup().
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } counter;
    frmKavroAcrobs &w = start(false).window();
    // Item views paint on their viewport, so the filter belongs there and not on the list. It must
    // be installed before the window is shown, or the first paint would be missed.
    w.list()->viewport()->installEventFilter(&counter);
    w.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTest::qWait(300);  // longer than the list's own delay before it lays out
    QCOMPARE(counter.paints, 1);
    const int column = w.list()->gridSize().width();
    QCOMPARE(w.list()->visualItemRect(w.list()->item(0)).width(), column);
}

void TestKavroAcrobs::screenshots()
{
    ManualBrowserCase &c = start(false);
    QVERIFY(c.showActive());
    frmKavroAcrobs &w = c.window();
    w.list()->setCurrentRow(7);
    QApplication::processEvents();
    // grab() renders the widget itself rather than copying the screen, so another window lying
    // over it does not show in the picture.
    const QImage browser = w.grab().toImage();
    QVERIFY(suite::test::painted(browser));
    QVERIFY(suite::test::saveScreenshot(browser, QStringLiteral("kavroacrobs-topic7.png")));

    w.Document_DblClick(3);
    auto *viewer = qobject_cast<DocumentViewerWindow *>(windows().loaded(windowname::Document));
    QVERIFY(viewer);
    // The PDF view renders its pages in the background, so the picture is taken only after a short
    // wait.
    QTest::qWait(50);
    const QImage document = viewer->grab().toImage();
    QVERIFY(suite::test::painted(document));
    QVERIFY(suite::test::saveScreenshot(document, QStringLiteral("kavroacrobs-document2.png")));

    // A page with a table of the figures written in.
    QVERIFY(viewer->showDocument(2, 2));
    QTest::qWait(50);
    const QImage figures = viewer->grab().toImage();
    QVERIFY(suite::test::painted(figures));
    QVERIFY(suite::test::saveScreenshot(figures, QStringLiteral("kavroacrobs-page4.png")));

    w.showMaximized();
    QTest::qWait(50);
    const QImage maximised = w.grab().toImage();
    QVERIFY(suite::test::painted(maximised));
    QVERIFY(suite::test::saveScreenshot(maximised, QStringLiteral("kavroacrobs-maximised.png")));
}

QTEST_MAIN(TestKavroAcrobs)
#include "tst_kavroacrobs.moc"

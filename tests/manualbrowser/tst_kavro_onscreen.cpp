// Kavro Technology on a real screen, under a window manager: a document
// opened from a chosen topic shows the top of the topic's page at the top of
// the view, once the window manager has given the viewer its size, and keeps
// the user's own scrolling after that.

#include "manualbrowser/manual/manual.h"
#include "manualbrowser/window/documentviewerwindow.h"
#include "manualbrowser/window/kavroacrobswindow.h"
#include "manualbrowser/window/program.h"
#include "tests/manualbrowser/manualbrowsercase.h"
#include "tests/support/onscreen.h"
#include "tests/support/testfolder.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

using namespace manualbrowser;
using suite::test::ManualBrowserCase;

namespace {

int topicIndex(const QString &text)
{
    const TopicArray topics = FillManualTopics();
    for (int i = 0; i < TopicCount; ++i) {
        if (topics[i] == text)
            return i;
    }
    return -1;
}

// Where the view lays the top of a page, in the view's pixels: the pages
// stand one below the other, each as wide as the view less its margins.
int pageTop(const QPdfView *view, int page)
{
    const QMargins margins = view->documentMargins();
    const qreal dpi = QGuiApplication::primaryScreen()->logicalDotsPerInch() / 72.0;
    const int width = view->viewport()->width() - margins.left() - margins.right();
    int y = margins.top();
    for (int i = 0; i < page; ++i) {
        QSize size = (view->document()->pagePointSize(i) * dpi).toSize();
        size *= qreal(width) / size.width();
        y += size.height() + view->pageSpacing();
    }
    return y;
}

QString pageLabel(int manualPage, const ManualDocument &doc)
{
    return QStringLiteral("Page %1 of the manual (%2 of %3 in this document)")
        .arg(manualPage)
        .arg(manualPage - doc.firstPage + 1)
        .arg(doc.pageCount());
}

}  // namespace

class TestKavroOnScreen : public QObject {
    Q_OBJECT
    std::unique_ptr<ManualBrowserCase> c;

    // The topic chosen with the mouse and its document opened by a double
    // click, as a user does it; the viewer once the window manager framed
    // it and it settled.
    DocumentViewerWindow *openAtTopic(int topic)
    {
        frmKavroAcrobs &w = c->window();
        if (!suite::test::showFramed(&w))
            return nullptr;
        c->clickTopic(topic);
        const int label = w.highlightedLabel();
        if (label < 0)
            return nullptr;
        QTest::mouseDClick(w.tile(label), Qt::LeftButton);
        auto *viewer = qobject_cast<DocumentViewerWindow *>(windows().loaded(windowname::Document));
        if (!viewer || !QTest::qWaitForWindowExposed(viewer))
            return nullptr;
        (void)QTest::qWaitFor([viewer] { return viewer->frameGeometry() != viewer->geometry(); }, 2000);
        QTest::qWait(300);
        return viewer;
    }

private slots:
    void init() { c = std::make_unique<ManualBrowserCase>(false); }
    void cleanup() { c.reset(); }

    void viewerShowsTheTopOfTheTopicsPage_data()
    {
        QTest::addColumn<QString>("topic");
        QTest::addColumn<int>("manualPage");
        QTest::newRow("sag and tension, P-36") << "P-36  Sag & Tension in OHLs" << 36;
        QTest::newRow("sag, P-26") << "P-26      Sag in overhead lines" << 26;
        QTest::newRow("area index, P-12") << "P-12      Establish Area Index" << 12;
        QTest::newRow("factor of safety, P-38") << "P-38      Factor of safety for cond." << 38;
        QTest::newRow("RMS current, P-10 (first page)") << "P-10      RMS Current" << 10;
    }
    void viewerShowsTheTopOfTheTopicsPage()
    {
        QFETCH(QString, topic);
        QFETCH(int, manualPage);
        const int t = topicIndex(topic);
        QVERIFY(t >= 0);
        DocumentViewerWindow *viewer = openAtTopic(t);
        QVERIFY(viewer);
        QVERIFY(suite::test::saveScreen(QStringLiteral("kavro_onscreen_P-%1.png").arg(manualPage)));
        const ManualDocument &doc = manualDocuments().at(viewer->documentLabel());
        const int page = manualPage - doc.firstPage;
        QCOMPARE(viewer->currentPage(), page);
        QCOMPARE(viewer->findChild<QLabel *>(QStringLiteral("PageText"))->text(), pageLabel(manualPage, doc));
        QPdfView *view = viewer->view();
        QCOMPARE(view->verticalScrollBar()->value(), pageTop(view, page));

        // The user's own scrolling stands: a later change of the window's
        // size keeps the view where the user took it.
        view->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
        const int scrolled = view->verticalScrollBar()->value();
        QVERIFY(scrolled > pageTop(view, page));
        viewer->resize(viewer->width(), viewer->height() - 40);
        QTest::qWait(200);
        QVERIFY(view->verticalScrollBar()->value() != pageTop(view, page));
    }
};

QTEST_MAIN(TestKavroOnScreen)
#include "tst_kavro_onscreen.moc"

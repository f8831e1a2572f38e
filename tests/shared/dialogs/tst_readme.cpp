/*
 * Exercises the readme window over a program folder that is set up per test. A test writes HTML
 * pages into the folder, opens the window with showReadme from a variant whose callbacks only
 * count, then triggers menu actions and compares the browser's source and the counts. The folder
 * must be filled before showReadme, which loads the start page. As the fixture is a local of the
 * test function, it is destroyed before cleanup closes the window.
 */
#include "shared/dialogs/readme.h"
#include "shared/ui/application.h"
#include "tests/support/testfolder.h"

#include <QAction>
#include <QFile>
#include <QMenuBar>
#include <QTest>
#include <QTextBrowser>

using namespace suite::dialogs;
using suite::test::ProgramFolderFixture;

class TestReadme : public QObject {
    Q_OBJECT

    struct Calls {
        int home = 0, exit = 0, about = 0;
    };
    // The window outlives a test function until cleanup closes it, and its
    // close box still calls back: the counts live as long as the test object.
    Calls m_calls;
    // Starts a test from zero counts and returns the member itself, not a copy, so the callbacks
    // and the test's checks see the same numbers.
    Calls &freshCalls()
    {
        m_calls = Calls{};
        return m_calls;
    }
    // Takes the variant by value, so the caller's object keeps its own callbacks. The lambdas hold
    // a reference to calls, which must therefore live at least as long as the window.
    static ReadmeVariant recorded(ReadmeVariant v, Calls &calls)
    {
        v.onHome = [&calls] { ++calls.home; };
        v.onExit = [&calls] { ++calls.exit; };
        v.onAbout = [&calls] { ++calls.about; };
        return v;
    }
    static void pages(const ProgramFolderFixture &folder, const QString &dir)
    {
        folder.write(dir + "/index.html", "<html><body><h1>Start</h1><a href=\"more.html\">more</a></body></html>");
        folder.write(dir + "/more.html", "<html><body><h1>More</h1></body></html>");
    }
    static void unload()
    {
        if (Readme *w = readmeWindow())
            w->close();
        // close() leaves the deletion posted as a DeferredDelete event. Sending it here destroys
        // the window at once, so the next test does not get the old one from readmeWindow().
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private slots:
    void initTestCase() { suite::installFontSubstitutions(); }
    void cleanup() { unload(); }

    void menusAndStartPage()
    {
        ProgramFolderFixture folder;
        pages(folder, "html");
        Calls &calls = freshCalls();
        Readme *w = showReadme(recorded(caldrimontReadme(), calls));
        QCOMPARE(w->windowTitle(), QStringLiteral("Transmission Lines, Software utility description"));
        QStringList menus;
        for (QAction *a : w->menuBar()->actions())
            menus << a->text();
        QCOMPARE(menus, (QStringList{"E&xit", "&Home", "&Refresh", "&Stop", "&About"}));
        QCOMPARE(w->startPageRequests(), 2);  // the load, then the explicit call
        QCOMPARE(w->WebBrowser1->source(), QUrl::fromLocalFile(folder.file("html/index.html")));
        QVERIFY(w->WebBrowser1->toPlainText().contains("Start"));

        // After following a link Refresh goes back to the start page.
        w->WebBrowser1->setSource(QUrl::fromLocalFile(folder.file("html/more.html")));
        QVERIFY(w->WebBrowser1->toPlainText().contains("More"));
        w->Refresh->trigger();
        QCOMPARE(w->WebBrowser1->source(), QUrl::fromLocalFile(folder.file("html/index.html")));

        w->Aboutz->trigger();
        QCOMPARE(calls.about, 1);
        w->Exitz->trigger();
        QCOMPARE(calls.exit, 1);
    }

    void homeKeepsItLoadedAndReopensAtStart()
    {
        ProgramFolderFixture folder;
        pages(folder, "html");
        Calls &calls = freshCalls();
        Readme *w = showReadme(recorded(caldrimontReadme(), calls));
        w->WebBrowser1->setSource(QUrl::fromLocalFile(folder.file("html/more.html")));
        w->Home->trigger();
        QCOMPARE(calls.home, 1);
        QVERIFY(w->stopped());
        QVERIFY(!w->isVisible());
        // Home hides the window without unloading it, so the next showReadme returns the same
        // object.
        QCOMPARE(readmeWindow(), w);
        Readme *again = showReadme(recorded(caldrimontReadme(), calls));
        QCOMPARE(again, w);
        // Two requests come from the first showing and one from showing the kept window again,
        // hence 3.
        QCOMPARE(again->startPageRequests(), 3);
        QCOMPARE(again->WebBrowser1->source(), QUrl::fromLocalFile(folder.file("html/index.html")));

        // The close box goes home too, then unloads.
        again->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // One count is from the Home action above, the other from the close box.
        QCOMPARE(calls.home, 2);
        QVERIFY(!readmeWindow());
    }

    void missingPageIsShownNotReported()
    {
        ProgramFolderFixture folder;
        // The folder gets no pages, so the start page is missing when the window loads it.
        Calls &calls = freshCalls();
        Readme *w = showReadme(recorded(caldrimontReadme(), calls));
        QVERIFY(w->WebBrowser1->toPlainText().contains("cannot be displayed"));
    }

    void pelltrax()
    {
        ProgramFolderFixture folder;
        pages(folder, "PelltraxHTML");
        Calls &calls = freshCalls();
        Readme *w = showReadme(recorded(pelltraxReadme(), calls));
        QCOMPARE(w->windowTitle(), QStringLiteral("Transformers, Software utility description"));
        // Without an Exit action this variant has four menu entries where the other has five.
        QVERIFY(!w->Exitz);
        QCOMPARE(w->menuBar()->actions().size(), 4);
        QCOMPARE(w->WebBrowser1->source(), QUrl::fromLocalFile(folder.file("PelltraxHTML/index.html")));
    }

    void screenshot()
    {
        // The feature description as Caldrimont installs it.
        ProgramFolderFixture folder;
        QFile page(QStringLiteral(SUITE_SOURCE_DIR "/caldrimont/mainwindow/html/index.html"));
        QVERIFY(page.open(QIODevice::ReadOnly));
        folder.write("html/index.html", page.readAll());
        Calls &calls = freshCalls();
        Readme *w = showReadme(recorded(caldrimontReadme(), calls));
        suite::test::saveScreenshot(w->grab(), QStringLiteral("readme.png"));
    }
};

QTEST_MAIN(TestReadme)
#include "tst_readme.moc"

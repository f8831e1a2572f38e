/*
 * Drives a window registry by name and checks what happens to the windows behind it. Before each
 * test init() sets up a fresh registry with "Main", answered by the hub widget, and "Work", backed
 * by a window slot; a request for a name not registered ends in a handler that notes it as text.
 * The tests send requests, then look at the slot, the hub, those notes or lists filled by
 * callbacks of their own. A RegistryRecorder laid over the registry takes requests in place of the
 * entries until it is destroyed. Windows are deleted late, so a test that checks for destruction
 * flushes the deferred deletes first.
 */
#include "shared/ui/application.h"
#include "shared/ui/registry.h"
#include "shared/ui/workwindow.h"
#include "tests/support/registryrecorder.h"

#include <QApplication>
#include <QCloseEvent>
#include <QColor>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

using suite::WindowRegistry;
using suite::WorkWindow;

namespace {

// Inherits the constructors, so a Work is built from a registry and a name just as its base is.
class Work : public WorkWindow {
public:
    using WorkWindow::WorkWindow;
};

// A null receiver means the pending deferred deletes of all objects in this thread are carried out
// now. Otherwise they would wait for an event loop, which a test function does not return to
// before its checks.
void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace

// Members are destroyed in reverse order, so the slot goes before the hub and the registry that
// its window was built with.
class TestRegistry : public QObject {
    Q_OBJECT

    WindowRegistry registry;
    // The window that going home leads to. It belongs to the test object; the registry only gets
    // its address from the callbacks.
    QWidget hub;
    // The factory runs at each load, not here. It uses the member registry, which init() assigns
    // to in place, so the reference given to Work stays good.
    suite::WindowSlot<Work> slot{[this] { return new Work(registry, QStringLiteral("Work")); }};
    // One "verb name" text for each request that reached the unknown handler, in order of arrival.
    QStringList unknown;

private slots:
    // Qt Test runs this before each test function and again before each data row.
    void init()
    {
        // Entries added by earlier tests hold references to local variables of those tests, so
        // they must be dropped before anything can call them.
        registry = WindowRegistry();
        unknown.clear();
        registry.add(QStringLiteral("Main"), {[this]() -> QWidget * { return &hub; },
                                              [this]() -> QWidget * { return &hub; }, {}, {}, {}, {}});
        registry.add(QStringLiteral("Work"), WindowRegistry::slotEntry(slot));
        // The third argument, the value as text, is left out: formLoad of "Nothing" with 20 is
        // noted as "formLoad Nothing".
        registry.setUnknownHandler([this](const QString &verb, const QString &name, const QString &) { unknown << verb + " " + name; });
        // The flag belongs to the program, not to the registry, so a new registry does not reset
        // it.
        suite::setProgramEnding(false);
    }
    // Also runs after a failed check, which returns early from its test, so the tests themselves
    // need not tidy up on failure.
    void cleanup()
    {
        // Unload first, then flush: the flush can only destroy a window whose deletion has already
        // been asked for.
        slot.unload();
        flushDeletes();
        // Several tests take a visible hub as proof that the way home was followed, so it has to
        // start hidden.
        hub.hide();
        suite::setProgramEnding(false);
    }

    void showLoadsOnceAndUnloadStartsAfresh()
    {
        registry.show(QStringLiteral("Work"));
        // loaded() gives the present window and does not make one, so comparing pointers shows
        // whether a second show() built another.
        QWidget *first = registry.loaded(QStringLiteral("Work"));
        QVERIFY(first && first->isVisible());
        registry.show(QStringLiteral("Work"));
        QCOMPARE(registry.loaded(QStringLiteral("Work")), first);
        registry.hide(QStringLiteral("Work"));
        QVERIFY(!first->isVisible());
        QCOMPARE(registry.loaded(QStringLiteral("Work")), first);  // hidden, still loaded
        // A QPointer turns null when its widget is destroyed, while the plain pointer would be
        // left dangling.
        QPointer<QWidget> gone(first);
        registry.unload(QStringLiteral("Work"));
        // The registry gives up the window at once; its destruction is checked only after the
        // flush.
        QCOMPARE(registry.loaded(QStringLiteral("Work")), nullptr);
        flushDeletes();
        QVERIFY(gone.isNull());
    }

    // A window left by Home, Back or its close box comes back where the user
    // left it, reloaded or only hidden; its first showing keeps its own place.
    void windowComesBackWhereItWasLeft_data()
    {
        QTest::addColumn<bool>("unload");
        QTest::newRow("unloaded") << true;
        QTest::newRow("hidden") << false;
    }
    void windowComesBackWhereItWasLeft()
    {
        QFETCH(bool, unload);
        // A slot of its own, outside the registry: the place is remembered by the slot and has to
        // outlast the window it came from.
        suite::WindowSlot<QWidget> placed([] {
            auto *w = new QWidget;
            w->resize(200, 150);  // well inside the screen at each place below
            w->move(45, 38);
            return w;
        });
        QCOMPARE(placed.show()->pos(), QPoint(45, 38));
        // Moving alone is not the end of it: the place is looked up again only after the window
        // has been left by unload or hide.
        placed.get()->move(247, 196);
        if (unload)
            placed.unload();
        else
            placed.hide();
        flushDeletes();
        QCOMPARE(placed.show()->pos(), QPoint(247, 196));
        // Through the close box as well.
        placed.get()->move(120, 80);
        // Closing comes before unloading here, so the place must survive the unloading of a window
        // that is already closed.
        placed.get()->close();
        placed.unload();
        flushDeletes();
        QCOMPARE(placed.show()->pos(), QPoint(120, 80));
        // A place partly off the screen comes back inside its work area.
        const QRect area = placed.get()->screen()->availableGeometry();
        // The window is 200 by 150, so starting 50 left of the right edge and 20 above the foot it
        // runs at least 149 pixels past the right and 129 past the foot.
        placed.get()->move(area.right() - 50, area.bottom() - 20);
        placed.hide();
        // Equal corners mean the frame, not just the contents, was pushed back exactly as far as
        // needed.
        QCOMPARE(placed.show()->frameGeometry().bottomRight(), area.bottomRight());
        placed.unload();
        flushDeletes();
    }

    void formLoadWithoutItsOwnLoads()
    {
        // With the entry as slotEntry() makes it, formLoad loads the window without showing it;
        // with a callback set, the callback is run once.
        int formLoads = 0;
        WindowRegistry::Entry e = WindowRegistry::slotEntry(slot);
        registry.add(QStringLiteral("Plain"), e);
        registry.formLoad(QStringLiteral("Plain"));
        QVERIFY(slot.isLoaded());
        QVERIFY(!slot.get()->isVisible());
        e.formLoad = [&] { ++formLoads; };
        registry.add(QStringLiteral("Own"), e);
        registry.formLoad(QStringLiteral("Own"));
        QCOMPARE(formLoads, 1);
    }

    // A request that carries a value hands it to the entry; an entry that
    // wants none gets the plain request; a recorder and the unknown handler
    // see the value as text.
    void requestsCarryTheirValue()
    {
        QStringList seen;
        WindowRegistry::Entry e = WindowRegistry::slotEntry(slot);
        // The callback gets the value as a QVariant, so the number 16 reads "16" as text.
        e.formLoadWith = [&](const QVariant &v) { seen << "formLoad " + v.toString(); };
        e.showWith = [&](const QVariant &v) { seen << "show " + v.toString(); };
        registry.add(QStringLiteral("Sheet"), e);
        registry.formLoad(QStringLiteral("Sheet"), 16);
        registry.show(QStringLiteral("Sheet"), 27);
        QCOMPARE(seen, (QStringList{"formLoad 16", "show 27"}));
        // The callbacks with a value took the place of the slot's own loading and showing.
        QVERIFY(!slot.isLoaded());

        int formLoads = 0;
        // No callback here takes a value, so the 16 is dropped and the plain formLoad and show are
        // carried out.
        WindowRegistry::Entry plain = WindowRegistry::slotEntry(slot);
        plain.formLoad = [&] { ++formLoads; };
        registry.add(QStringLiteral("Plain"), plain);
        registry.formLoad(QStringLiteral("Plain"), 16);
        QCOMPARE(formLoads, 1);
        registry.show(QStringLiteral("Plain"), 16);
        QVERIFY(slot.isLoaded() && slot.get()->isVisible());

        registry.formLoad(QStringLiteral("Nothing"), 20);
        QCOMPARE(unknown, QStringList{"formLoad Nothing"});
        {
            // The inner block ends this recorder before the next one is attached to the same
            // registry.
            suite::test::RegistryRecorder rec(registry);
            registry.formLoad(QStringLiteral("Sheet"), 16);
            registry.show(QStringLiteral("Sheet"));
            QCOMPARE(rec.records(), (QStringList{"formLoad Sheet 16", "show Sheet"}));
            QCOMPARE(rec.names(QStringLiteral("formLoad")), QStringList{"Sheet"});
        }
        // With this scope the recorder is there for names that are not registered. Its record
        // keeps the value, unlike the list filled by the fixture's handler.
        suite::test::RegistryRecorder unknownOnly(registry, suite::test::RegistryRecorder::Scope::UnknownWindows);
        registry.show(QStringLiteral("Nothing"), 20);
        QCOMPARE(unknownOnly.records(), QStringList{"show Nothing 20"});
        slot.unload();
    }

    // An update hands its value to the entry, which decides what it means and
    // whether the window loads for it; a window without one is left alone.
    void updatesReachTheEntry()
    {
        QVariantList seen;
        WindowRegistry::Entry e = WindowRegistry::slotEntry(slot);
        e.update = [&](const QVariant &v) { seen << v; };
        registry.add(QStringLiteral("Boxes"), e);
        registry.update(QStringLiteral("Boxes"),
                        QVariantMap{{QStringLiteral("currency"), QStringLiteral("Dollar")}, {QStringLiteral("ratio"), 0.02}});
        // Without a value the entry is still called and receives an invalid QVariant, which is how
        // it can tell the two cases apart.
        registry.update(QStringLiteral("Boxes"));
        QCOMPARE(seen.size(), 2);
        QCOMPARE(seen.at(0).toMap().value(QStringLiteral("currency")).toString(), QStringLiteral("Dollar"));
        QCOMPARE(seen.at(0).toMap().value(QStringLiteral("ratio")).toDouble(), 0.02);
        QVERIFY(!seen.at(1).isValid());
        // Both updates went to the callback alone; the registry did not load the window for them.
        QVERIFY(!slot.isLoaded());
        registry.update(QStringLiteral("Work"), 16);  // no update of its own: not even loaded
        QVERIFY(!slot.isLoaded());
        registry.update(QStringLiteral("Nothing"), 16);
        QCOMPARE(unknown, QStringList{"update Nothing"});
    }

    // A query is answered by the entry; a window that answers nothing, a key
    // it does not know and a window not registered all answer an invalid value.
    void queriesAreAnsweredByTheEntry()
    {
        WindowRegistry::Entry e = WindowRegistry::slotEntry(slot);
        // "Setup" and "Work" share one slot, but only "Setup" has this callback. An empty return
        // is an invalid QVariant, the same answer as for an unknown key.
        e.query = [this](const QString &key) -> QVariant {
            if (!slot.isLoaded() || key != QLatin1String("kind"))
                return {};
            return QStringLiteral("AAAC");
        };
        registry.add(QStringLiteral("Setup"), e);
        QVERIFY(!registry.query(QStringLiteral("Setup"), QStringLiteral("kind")).isValid());  // not loaded
        slot.load();
        QCOMPARE(registry.query(QStringLiteral("Setup"), QStringLiteral("kind")), QVariant(QStringLiteral("AAAC")));
        QVERIFY(!registry.query(QStringLiteral("Setup"), QStringLiteral("source")).isValid());
        // The slot is loaded by now, so the invalid answer comes from "Work" having no query of
        // its own.
        QVERIFY(!registry.query(QStringLiteral("Work"), QStringLiteral("kind")).isValid());
        QVERIFY(!registry.query(QStringLiteral("Nothing"), QStringLiteral("kind")).isValid());
        // An unknown key on a registered window is not reported; only the unregistered name is.
        QCOMPARE(unknown, QStringList{"query Nothing"});
        slot.unload();
    }

    // What a recorder sees of an update's value.
    void recordedUpdates_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("record");
        QTest::newRow("none") << QVariant() << "update Boxes";
        QTest::newRow("number") << QVariant(16) << "update Boxes 16";
        // A colour is written as its lower-case hex name, so 0xDC, 0xE6, 0xF0 become #dce6f0.
        QTest::newRow("colour") << QVariant(QColor(0xDC, 0xE6, 0xF0)) << "update Boxes #dce6f0";
        // A QVariantMap is sorted by key, so currency comes before ratio although ratio is put in
        // first.
        QTest::newRow("map, by key")
            << QVariant(QVariantMap{{QStringLiteral("ratio"), 0.02}, {QStringLiteral("currency"), QStringLiteral("Dollar")}})
            << "update Boxes currency=Dollar ratio=0.02";
        // A list adds nothing to the record, which ends after the window's name.
        QTest::newRow("list, as ever") << QVariant(QVariantList{QStringLiteral("ACSR"), 16}) << "update Boxes";
    }
    void recordedUpdates()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, record);
        int updates = 0;
        WindowRegistry::Entry e = WindowRegistry::slotEntry(slot);
        e.update = [&](const QVariant &) { ++updates; };
        registry.add(QStringLiteral("Boxes"), e);
        suite::test::RegistryRecorder rec(registry);
        registry.update(QStringLiteral("Boxes"), value);
        QCOMPARE(rec.records(), QStringList{record});
        // The recorder kept the update from reaching the entry.
        QCOMPARE(updates, 0);
    }

    // Recorded, a query names its key and answers what the test set for it,
    // else nothing; the window is not asked.
    void recordedQueriesAnswerWhatTheTestSets()
    {
        int asked = 0;
        WindowRegistry::Entry e = WindowRegistry::slotEntry(slot);
        // Answers differently from what the recorder is told below, so a value that came from the
        // window would show.
        e.query = [&](const QString &) -> QVariant {
            ++asked;
            return QStringLiteral("ACSR");
        };
        registry.add(QStringLiteral("Setup"), e);
        suite::test::RegistryRecorder rec(registry);
        QVERIFY(!registry.query(QStringLiteral("Setup"), QStringLiteral("kind")).isValid());
        // An answer holds for one window and one key together; "source" on the same window stays
        // unanswered.
        rec.answer(QStringLiteral("Setup"), QStringLiteral("kind"), QStringLiteral("AAAC"));
        QCOMPARE(registry.query(QStringLiteral("Setup"), QStringLiteral("kind")), QVariant(QStringLiteral("AAAC")));
        QVERIFY(!registry.query(QStringLiteral("Setup"), QStringLiteral("source")).isValid());
        QVERIFY(!registry.query(QStringLiteral("Other"), QStringLiteral("kind")).isValid());
        // Queries are recorded whether or not an answer was set, so "kind" appears twice.
        QCOMPARE(rec.records(), (QStringList{"query Setup kind", "query Setup kind", "query Setup source",
                                             "query Other kind"}));
        QCOMPARE(asked, 0);
        QVERIFY(unknown.isEmpty());
    }

    void unknownNamesGoToTheHandler()
    {
        registry.show(QStringLiteral("ElBillCht"));
        registry.unload(QStringLiteral("Nothing"));
        // load() has a result to give, and for an unknown name it is null besides the report to
        // the handler.
        QCOMPARE(registry.load(QStringLiteral("Nothing")), nullptr);
        QCOMPARE(unknown, (QStringList{"show ElBillCht", "unload Nothing", "load Nothing"}));
        QVERIFY(registry.contains(QStringLiteral("Work")));
        QVERIFY(!registry.contains(QStringLiteral("ElBillCht")));
    }

    void recorderCarriesNothingOut()
    {
        {
            suite::test::RegistryRecorder rec(registry);
            registry.show(QStringLiteral("Work"));
            // This name is not registered, yet it is recorded like the others and does not reach
            // the unknown handler.
            registry.formLoad(QStringLiteral("ResultRDC"));
            registry.unload(QStringLiteral("Work"));
            QCOMPARE(rec.records(), (QStringList{"show Work", "formLoad ResultRDC", "unload Work"}));
            QCOMPARE(rec.names(QStringLiteral("show")), QStringList{"Work"});
            QVERIFY(!slot.isLoaded());
            QVERIFY(unknown.isEmpty());  // recorded, not refused
        }
        // The recorder's destruction ended the recording, so the next show() loads the window
        // again.
        QVERIFY(!registry.recording());
        registry.show(QStringLiteral("Work"));
        QVERIFY(slot.isLoaded());
    }

    void homeShowsTheHubAndUnloads_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Home") << false;
        QTest::newRow("close box") << true;
    }
    void homeShowsTheHubAndUnloads()
    {
        QFETCH(bool, closeBox);
        registry.show(QStringLiteral("Work"));
        // Leaving the window leads to its deletion, so it is watched through a QPointer.
        QPointer<Work> w = slot.get();
        if (closeBox)
            w->close();
        else
            w->goHome();
        QVERIFY(hub.isVisible());
        // The slot is empty before the flush, so a new request would not find the window that is
        // going away.
        QVERIFY(!slot.isLoaded());
        flushDeletes();
        QVERIFY(w.isNull());
    }

    void homeThatOnlyHides()
    {
        registry.show(QStringLiteral("Work"));
        Work *w = slot.get();
        // The argument counts for this one call; what the close box does is set apart from it by
        // setCloseLeaving() below.
        w->goHome(WorkWindow::Leaving::Hide);
        QVERIFY(hub.isVisible());
        QVERIFY(!w->isVisible());
        QCOMPARE(slot.get(), w);
        w->setCloseLeaving(WorkWindow::Leaving::Hide);
        registry.show(QStringLiteral("Work"));
        // goHome() has already shown the hub. Unless it is hidden again, the check after close()
        // would pass without close() doing anything.
        hub.hide();
        w->close();
        QVERIFY(hub.isVisible());
        QCOMPARE(slot.get(), w);
    }

    void aWindowNotRegisteredIsOnlyHidden()
    {
        registry.show(QStringLiteral("Work"));
        // It bears a registered name but is not the slot's window. As it lives on the stack, a
        // deferred delete would destroy it a second time, so hiding is all that may happen.
        Work other(registry, QStringLiteral("Work"));
        other.show();
        other.goHome();
        QVERIFY(!other.isVisible());
        QVERIFY(slot.isLoaded());  // the registered one stays
    }

    void closingWhileTheProgramEnds()
    {
        registry.show(QStringLiteral("Work"));
        // cleanup() clears this again, even if a check below fails.
        suite::setProgramEnding(true);
        slot.get()->close();
        QVERIFY(!hub.isVisible());  // nothing to go back to
    }

    void menuCommand()
    {
        int runs = 0;
        registry.show(QStringLiteral("Work"));
        QAction *a = slot.get()->addMenuCommand(QStringLiteral("E&xit"), QStringLiteral("Exits"), [&] { ++runs; });
        QCOMPARE(a->objectName(), QStringLiteral("Exits"));
        // The command sits directly on the menu bar. value(0) gives null for an empty list, so a
        // missing action fails the comparison instead of reading out of range.
        QCOMPARE(slot.get()->menuBar()->actions().value(0), a);
        a->trigger();
        QCOMPARE(runs, 1);
    }
};

// Supplies main() with a QApplication, which widgets need. The moc output is included because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestRegistry)
#include "tst_registry.moc"

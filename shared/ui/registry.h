#pragma once

#include "shared/ui/windowlayer.h"
#include "shared/ui/window.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <QStringList>
#include <QWidget>
#include <functional>

namespace suite {

// The windows of one program by name. Windows reach one another only through
// it ("show Main", "formLoad ResultRDC 16"), so none needs another's class, and
// a test can record what a window asked for instead of opening it. A request
// may carry the one value the window needs for it (the page a sheet must
// show), so that nothing is handed over by leaving it in shared state. A
// window may also be told of a change it must show ("update") and asked for
// one of its choices ("query", which answers a value).
class WindowRegistry {
public:
    // What the registry does with one window. Only `load` is required.
    struct Entry {
        std::function<QWidget *()> load;    // creates the window when it is not loaded, returns it
        std::function<QWidget *()> loaded;  // the window while it is loaded, else nullptr
        std::function<void()> formLoad;     // its public Form_Load; empty: loading is all
        std::function<void()> show;         // empty: load, then show, raise and activate
        std::function<void()> hide;         // empty: hide the loaded window
        std::function<void()> unload;       // empty: hide it (it lives on)
        // What its load prepares (values, lists, settings) without building
        // the window, which is then built when it is first used; empty: load.
        std::function<void()> prepare = {};
        // The same requests with the value they carry; empty: the value is
        // not wanted and the plain request runs.
        std::function<void(const QVariant &)> formLoadWith = {};
        std::function<void(const QVariant &)> showWith = {};
        // A change the window must show, with the value it carries; the
        // entry says what it means and whether a window not loaded is loaded
        // (hidden) for it. Empty: the window shows nothing of the kind, and
        // the request does nothing.
        std::function<void(const QVariant &)> update = {};
        // The window's answer to a question by key (one of its choices);
        // an invalid QVariant when it has no answer, for instance while it is
        // not loaded. Empty: it answers nothing.
        std::function<QVariant(const QString &key)> query = {};
    };

    // The entry of a single-instance window slot: unload destroys it, so the
    // next use starts afresh.
    template <typename W>
    static Entry slotEntry(WindowSlot<W> &slot)
    {
        return {[&slot]() -> QWidget * { return slot.load(); }, [&slot]() -> QWidget * { return slot.get(); },
                {}, {}, {}, [&slot] { slot.unload(); }};
    }

    // The entry of a program's hub, which lives as long as the program:
    // shown modeless in front, never unloaded.
    static Entry hubEntry(QWidget *hub);

    void add(const QString &name, Entry entry);
    void remove(const QString &name);
    bool contains(const QString &name) const;
    QStringList names() const;

    QWidget *load(const QString &name);
    QWidget *loaded(const QString &name) const;
    void formLoad(const QString &name);
    void formLoad(const QString &name, const QVariant &value);
    void show(const QString &name);
    void show(const QString &name, const QVariant &value);
    void hide(const QString &name);
    void unload(const QString &name);
    void prepare(const QString &name);
    void update(const QString &name, const QVariant &value = {});
    QVariant query(const QString &name, const QString &key);

    // A request for a window that is not registered (with the value it
    // carries as text, else empty; a query's key); by default nothing, and a
    // query answers an invalid QVariant.
    using UnknownHandler = std::function<void(const QString &verb, const QString &name, const QString &value)>;
    void setUnknownHandler(UnknownHandler handler) { m_unknown = std::move(handler); }

    // While a recorder is set, every request is handed to it ("show",
    // "Main", and the value it carries as text, else empty; for a query the
    // key) and nothing is carried out; loaded() answers nullptr, and a query
    // answers what `answerer` gives for the name and key (without one an
    // invalid QVariant, as a window not loaded would).
    using Recorder = std::function<void(const QString &verb, const QString &name, const QString &value)>;
    using Answerer = std::function<QVariant(const QString &name, const QString &key)>;
    void setRecorder(Recorder recorder, Answerer answerer = {})
    {
        m_recorder = std::move(recorder);
        m_answerer = std::move(answerer);
    }
    bool recording() const { return bool(m_recorder); }

    // A request's value as the recorder and the unknown handler see it: a
    // map as "key=value" pairs in key order, separated by a blank; anything
    // else as QVariant's own text (none for a list).
    static QString valueText(const QVariant &value);

private:
    const Entry *find(const QString &verb, const QString &name, const QVariant &value = {});

    QHash<QString, Entry> m_entries;
    UnknownHandler m_unknown;
    Recorder m_recorder;
    Answerer m_answerer;
};

// Shown modeless, in front.
void showInFront(QWidget *w);

// A window of a part not in this build was asked for: the hub, which hid
// itself for it, comes back once the current handler is done, and says so.
void reportUnavailable(WindowRegistry &registry, const QString &hubName, const QString &name);
// Every request to show a window the registry does not hold is answered so.
void reportUnavailableWindows(WindowRegistry &registry, const QString &hubName);

}  // namespace suite

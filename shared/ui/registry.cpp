/*
 * Carries out requests made to windows by name. Apart from loaded(), each request first goes
 * through find(), which hands it to the recorder, reports an unknown name or returns the entry.
 * The request then runs the entry's own function for it or, where that is empty, falls back on a
 * plainer one such as load or loaded. A show request for an unregistered name can be turned into a
 * message over the hub.
 */
#include "shared/ui/registry.h"

#include "shared/ui/window.h"

#include "shared/ui/prompt.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

namespace suite {

WindowRegistry::Entry WindowRegistry::hubEntry(QWidget *hub)
{
    // The hub comes back where the user left it after each Home or Back.
    WindowPlace().follow(hub);
    QPointer<QWidget> h(hub);
    // The guarded pointer turns null once the hub is destroyed, so these functions then yield
    // nullptr and showInFront does nothing. With hide and unload empty, both requests merely hide
    // the hub.
    return {[h]() -> QWidget * { return h.data(); }, [h]() -> QWidget * { return h.data(); }, {},
            [h] { showInFront(h); }, {}, {}};
}

void showInFront(QWidget *w)
{
    if (!w)
        return;
    w->show();
    w->raise();
    w->activateWindow();
}

void reportUnavailable(WindowRegistry &registry, const QString &hubName, const QString &name)
{
    // Runs from the event loop, after the calling handler has returned. The names are copied but
    // the registry is held by reference, so it must outlive the queued call.
    QTimer::singleShot(0, qApp, [&registry, hubName, name] {
        registry.show(hubName);
        prompt::message(registry.loaded(hubName),
                        QStringLiteral("This part of the program (%1) is not available in this installation.").arg(name),
                        prompt::Icon::Information);
    });
}

void reportUnavailableWindows(WindowRegistry &registry, const QString &hubName)
{
    // Replaces any handler set before. The hub must itself be registered: otherwise showing it
    // would end up here again and queue another report each time.
    registry.setUnknownHandler([&registry, hubName](const QString &verb, const QString &name, const QString &) {
        if (verb == QLatin1String("show"))
            reportUnavailable(registry, hubName, name);
    });
}

// A second add under the same name replaces the first entry.
void WindowRegistry::add(const QString &name, Entry entry) { m_entries.insert(name, std::move(entry)); }

void WindowRegistry::remove(const QString &name) { m_entries.remove(name); }

bool WindowRegistry::contains(const QString &name) const { return m_entries.contains(name); }

QStringList WindowRegistry::names() const
{
    QStringList names = m_entries.keys();
    // The hash yields its keys in no fixed order.
    names.sort();
    return names;
}

QString WindowRegistry::valueText(const QVariant &value)
{
    if (!value.isValid())
        return {};
    if (value.typeId() != QMetaType::QVariantMap)
        return value.toString();
    QStringList parts;
    const QVariantMap map = value.toMap();
    // A map of page 16 and all true gives "all=true page=16"; nested maps are flattened the same
    // way.
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        parts << it.key() + QLatin1Char('=') + valueText(it.value());
    return parts.join(QLatin1Char(' '));
}

const WindowRegistry::Entry *WindowRegistry::find(const QString &verb, const QString &name, const QVariant &value)
{
    const QString valueText = WindowRegistry::valueText(value);
    // Comes before the lookup, so while recording even registered windows stay untouched and
    // unknown names aren't reported.
    if (m_recorder) {
        m_recorder(verb, name, valueText);
        return nullptr;
    }
    const auto it = m_entries.constFind(name);
    if (it == m_entries.constEnd()) {
        if (m_unknown)
            m_unknown(verb, name, valueText);
        return nullptr;
    }
    // Points into the hash, so it holds only until entries are added or removed.
    return &it.value();
}

QWidget *WindowRegistry::load(const QString &name)
{
    const Entry *e = find(QStringLiteral("load"), name);
    return e && e->load ? e->load() : nullptr;
}

void WindowRegistry::prepare(const QString &name)
{
    const Entry *e = find(QStringLiteral("prepare"), name);
    if (e && e->prepare)
        e->prepare();
    else if (e && e->load)
        e->load();
}

QWidget *WindowRegistry::loaded(const QString &name) const
{
    // Asks without going through find(), so neither the recorder nor the unknown handler hears of
    // it.
    if (m_recorder)
        return nullptr;
    const auto it = m_entries.constFind(name);
    if (it == m_entries.constEnd() || !it->loaded)
        return nullptr;
    return it->loaded();
}

void WindowRegistry::update(const QString &name, const QVariant &value)
{
    const Entry *e = find(QStringLiteral("update"), name, value);
    if (e && e->update)
        e->update(value);
}

QVariant WindowRegistry::query(const QString &name, const QString &key)
{
    const Entry *e = find(QStringLiteral("query"), name, key);
    // find() has already recorded the key and returned nullptr here, so the answer must come from
    // the answerer.
    if (m_recorder)
        return m_answerer ? m_answerer(name, key) : QVariant();
    return e && e->query ? e->query(key) : QVariant();
}

void WindowRegistry::formLoad(const QString &name)
{
    const Entry *e = find(QStringLiteral("formLoad"), name);
    if (!e)
        return;
    if (e->formLoad)
        e->formLoad();
    else if (e->load)
        e->load();
}

void WindowRegistry::formLoad(const QString &name, const QVariant &value)
{
    const Entry *e = find(QStringLiteral("formLoad"), name, value);
    if (e && e->formLoadWith)
        e->formLoadWith(value);
    else if (e && e->formLoad)
        e->formLoad();
    else if (e && e->load)
        e->load();
}

void WindowRegistry::show(const QString &name, const QVariant &value)
{
    const Entry *e = find(QStringLiteral("show"), name, value);
    if (!e)
        return;
    // The value reaches only showWith; the fallbacks drop it.
    if (e->showWith)
        e->showWith(value);
    else if (e->show)
        e->show();
    else if (QWidget *w = e->load ? e->load() : nullptr)
        showInFront(w);
}

void WindowRegistry::show(const QString &name)
{
    const Entry *e = find(QStringLiteral("show"), name);
    if (!e)
        return;
    if (e->show) {
        e->show();
        return;
    }
    if (QWidget *w = e->load ? e->load() : nullptr) {
        w->show();
        w->raise();
        w->activateWindow();
    }
}

void WindowRegistry::hide(const QString &name)
{
    const Entry *e = find(QStringLiteral("hide"), name);
    if (!e)
        return;
    if (e->hide)
        e->hide();
    else if (QWidget *w = e->loaded ? e->loaded() : nullptr)
        w->hide();
}

void WindowRegistry::unload(const QString &name)
{
    const Entry *e = find(QStringLiteral("unload"), name);
    if (!e)
        return;
    if (e->unload)
        e->unload();
    else if (QWidget *w = e->loaded ? e->loaded() : nullptr)
        w->hide();
}

}  // namespace suite

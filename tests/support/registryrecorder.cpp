/*
 * Hooks one recording function into a window registry, either for every request or only for
 * unknown windows, and clears that same hook on destruction. The registry is held by reference, so
 * it must outlive the recorder.
 */
#include "tests/support/registryrecorder.h"

namespace suite::test {

RegistryRecorder::RegistryRecorder(WindowRegistry &registry, std::function<QString(const QString &)> onRecord)
    : RegistryRecorder(registry, Scope::Everything, std::move(onRecord))
{
}

RegistryRecorder::RegistryRecorder(WindowRegistry &registry, Scope scope,
                                   std::function<QString(const QString &)> onRecord)
    : m_registry(registry), m_scope(scope)
{
    auto record = [this, onRecord = std::move(onRecord)](const QString &verb, const QString &name,
                                                         const QString &value) {
        QString r = verb + QLatin1Char(' ') + name;
        if (!value.isEmpty())
            r += QLatin1Char(' ') + value;
        m_records << (onRecord ? onRecord(r) : r);
    };
    if (m_scope == Scope::Everything)
        m_registry.setRecorder(std::move(record), [this](const QString &name, const QString &key) {
            // A pair with no answer set yields an invalid QVariant, which stands for no answer.
            return m_answers.value({name, key});
        });
    else
        m_registry.setUnknownHandler(std::move(record));
}

RegistryRecorder::~RegistryRecorder()
{
    if (m_scope == Scope::Everything)
        m_registry.setRecorder({});
    else
        m_registry.setUnknownHandler({});
}

QStringList RegistryRecorder::names(const QString &verb) const
{
    QStringList out;
    // The space keeps "show" from matching a longer verb. For "formLoad", the record "formLoad
    // ResultRDC 16" gives "ResultRDC".
    const QString prefix = verb + QLatin1Char(' ');
    for (const QString &r : m_records)
        if (r.startsWith(prefix))
            out << r.mid(prefix.size()).section(QLatin1Char(' '), 0, 0);
    return out;
}

}  // namespace suite::test

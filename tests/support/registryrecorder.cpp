#include "tests/support/registryrecorder.h"

namespace suite::test {

RegistryRecorder::RegistryRecorder(WindowRegistry &registry, std::function<QString(const QString &)> onRecord)
    : m_registry(registry)
{
    m_registry.setRecorder([this, onRecord = std::move(onRecord)](const QString &verb, const QString &name) {
        const QString record = verb + QLatin1Char(' ') + name;
        m_records << (onRecord ? onRecord(record) : record);
    });
}

RegistryRecorder::~RegistryRecorder() { m_registry.setRecorder({}); }

QStringList RegistryRecorder::names(const QString &verb) const
{
    QStringList out;
    const QString prefix = verb + QLatin1Char(' ');
    for (const QString &r : m_records)
        if (r.startsWith(prefix))
            out << r.mid(prefix.size()).section(QLatin1Char(' '), 0, 0);
    return out;
}

}  // namespace suite::test

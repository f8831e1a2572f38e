#pragma once

// Records what windows ask of a program's window registry, one uniform record
// per request ("show Main", "formLoad ResultRDC 16" with the value the
// request carries), instead of opening
// anything; or, for a test of windows that must open for real, only the
// requests for windows the registry does not hold. `onRecord` may add what
// the test wants to know at that moment. A recorded query ("query GenData
// kind") gets the answer the test set for it with answer(), else none.

#include "shared/ui/registry.h"

#include <QHash>
#include <QStringList>
#include <QVariant>
#include <functional>

namespace suite::test {

class RegistryRecorder {
public:
    enum class Scope {
        Everything,      // nothing is carried out
        UnknownWindows,  // the windows registered open as in the program
    };
    explicit RegistryRecorder(WindowRegistry &registry,
                              std::function<QString(const QString &record)> onRecord = {});
    RegistryRecorder(WindowRegistry &registry, Scope scope,
                     std::function<QString(const QString &record)> onRecord = {});
    ~RegistryRecorder();
    RegistryRecorder(const RegistryRecorder &) = delete;
    RegistryRecorder &operator=(const RegistryRecorder &) = delete;

    const QStringList &records() const { return m_records; }
    void clear() { m_records.clear(); }
    // What a query for this window and key answers while everything is
    // recorded (an invalid value: no answer, as from a window not loaded).
    void answer(const QString &name, const QString &key, const QVariant &value) { m_answers[{name, key}] = value; }
    // Records of one verb only, as names ("show" -> {"Main", "ResultRDC"}).
    QStringList names(const QString &verb) const;

private:
    WindowRegistry &m_registry;
    Scope m_scope;
    QStringList m_records;
    QHash<std::pair<QString, QString>, QVariant> m_answers;
};

}  // namespace suite::test

#pragma once

// The program's registry as the tests of the economic windows use it: the
// windows named are the real ones, so that Home and the close box unload
// them; every other request is recorded ("show Main", "formLoad ResultRDC 27"
// with the page asked for) instead of opening anything.

#include "tests/support/registryrecorder.h"
#include "tests/support/testfolder.h"
#include "caldrimont/analyses/windows/areaindexwindow.h"
#include "caldrimont/analyses/windows/inputswindow.h"
#include "caldrimont/state/linestate.h"
#include "caldrimont/registry/program.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QPixmap>
#include <QStringList>
#include <memory>

namespace caldrimont::test {

class EconomicWindows {
public:
    explicit EconomicWindows(const QStringList &realWindows) : m_names(realWindows)
    {
        suite::WindowRegistry &r = windows();
        if (m_names.contains(windowname::inputs))
            r.add(windowname::inputs, inputsEntry());
        if (m_names.contains(windowname::AreaConstantC))
            r.add(windowname::AreaConstantC, suite::WindowRegistry::slotEntry(areaConstantSlot()));
        m_recorder = std::make_unique<suite::test::RegistryRecorder>(
            r, suite::test::RegistryRecorder::Scope::UnknownWindows);
    }
    ~EconomicWindows()
    {
        suite::WindowRegistry &r = windows();
        m_recorder.reset();
        for (const QString &name : m_names)
            r.remove(name);
        unloadAreaConstantWindow();
        unloadInputsWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EconomicWindows(const EconomicWindows &) = delete;
    EconomicWindows &operator=(const EconomicWindows &) = delete;

    const QStringList &calls() const { return m_recorder->records(); }

private:
    QStringList m_names;
    std::unique_ptr<suite::test::RegistryRecorder> m_recorder;
};

}  // namespace caldrimont::test

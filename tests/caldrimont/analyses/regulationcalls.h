#pragma once

// What a regulation or MW-km window asks of the rest of the program, in
// order, as short records: "main" (the hub shown), "about", "load 17" (the
// results sheet asked to build page 17), "show" (the results sheet shown)
// and "exit". The window under test is registered under its own name with
// its real entry, so that leaving it unloads it as in the program.

#include "tests/support/programcase.h"
#include "tests/support/testfolder.h"
#include "caldrimont/conductors/windows/acsrlistwindow.h"
#include "caldrimont/state/linestate.h"
#include "caldrimont/registry/program.h"
#include "shared/ui/registry.h"

#include <QImage>
#include <QStringList>

namespace caldrimont::test {

class RegulationCalls {
public:
    RegulationCalls(const QString &windowName, suite::WindowRegistry::Entry windowEntry) : m_window(windowName)
    {
        auto recorded = [this](std::function<void()> record) {
            return suite::WindowRegistry::Entry{[]() -> QWidget * { return nullptr; }, {}, {}, std::move(record), {},
                                                {}};
        };
        suite::WindowRegistry &r = windows();
        r.add(windowname::Main, recorded([this] { calls << QStringLiteral("main"); }));
        r.add(windowname::prginfo, recorded([this] { calls << QStringLiteral("about"); }));
        suite::WindowRegistry::Entry sheet = recorded([this] { calls << QStringLiteral("show"); });
        sheet.formLoad = [this] { calls << QStringLiteral("load"); };
        sheet.formLoadWith = [this](const QVariant &page) { calls << QStringLiteral("load ") + page.toString(); };
        sheet.showWith = [this](const QVariant &) { calls << QStringLiteral("show"); };
        r.add(windowname::ResultRDC, sheet);
        r.add(windowname::acsrList, acsrListEntry());
        r.add(m_window, std::move(windowEntry));
    }
    ~RegulationCalls()
    {
        for (const QString &name : {windowname::Main, windowname::prginfo, windowname::ResultRDC, windowname::acsrList, m_window})
            windows().remove(name);
    }
    RegulationCalls(const RegulationCalls &) = delete;
    RegulationCalls &operator=(const RegulationCalls &) = delete;

    QStringList calls;

private:
    QString m_window;
    suite::test::ExitRecorder m_exits{[this](int) { calls << QStringLiteral("exit"); }};
};

}  // namespace caldrimont::test

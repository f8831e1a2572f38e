#pragma once

// What the tests of the conductor setup and the table editor start from: a
// suite::test::CaldrimontCase whose registry is not recorded, with the two
// windows registered as the program registers them, so that Home and the
// close box really hide or unload them, and the windows they reach beyond
// their topic recorded in `calls` ("main", "about", "load <page asked for>",
// "show") instead of opened; the data-set labels they announce land in
// `label`. The editor's state starts afresh. Make one in init() and drop it
// in cleanup().

#include "tests/support/testfolder.h"
#include "caldrimont/conductors/windows/addcondwindow.h"
#include "caldrimont/conductors/windows/gendatawindow.h"
#include "caldrimont/registry/program.h"
#include "caldrimont/state/programevents.h"
#include "tests/support/caldrimontcase.h"

#include <QImage>
#include <QObject>
#include <QStringList>

namespace suite::test {

class ConductorWindows {
private:
    CaldrimontCase m_case{CaldrimontCase::Options{{}, false}};

public:
    QStringList calls;
    QString label = QStringLiteral("(unchanged)");

    prompt::ScriptedResponder &responder() { return m_case.responder(); }
    ProgramFolderFixture &folder() { return m_case.folder(); }

    ConductorWindows()
    {
        using Entry = WindowRegistry::Entry;
        const auto none = []() -> QWidget * { return nullptr; };
        const auto record = [this](const QString &call) { return [this, call] { calls << call; }; };
        WindowRegistry &r = caldrimont::windows();
        r.add(caldrimont::windowname::Main, Entry{none, none, {}, record(QStringLiteral("main")), {}, {}});
        r.add(caldrimont::windowname::prginfo, Entry{none, none, {}, record(QStringLiteral("about")), {}, {}});
        Entry sheet{none, none, record(QStringLiteral("load")), record(QStringLiteral("show")), {}, {}};
        sheet.formLoadWith = [this](const QVariant &page) { calls << QStringLiteral("load ") + page.toString(); };
        r.add(caldrimont::windowname::ResultRDC, sheet);
        r.add(caldrimont::windowname::GenData, caldrimont::genDataEntry());
        r.add(caldrimont::windowname::AddCond, caldrimont::addCondEntry());
        caldrimont::addCondState() = caldrimont::EditorState{};
        m_label = QObject::connect(&caldrimont::programEvents(), &caldrimont::ProgramEvents::dataSetLabelChanged,
                                   [this](const QString &caption) { label = caption; });
    }
    ~ConductorWindows()
    {
        QObject::disconnect(m_label);
        caldrimont::genDataSlot().unload();
        caldrimont::addCondSlot().unload();
        namespace name = caldrimont::windowname;
        for (const QString &n : {name::Main, name::prginfo, name::ResultRDC, name::GenData, name::AddCond})
            caldrimont::windows().remove(n);
    }
    ConductorWindows(const ConductorWindows &) = delete;
    ConductorWindows &operator=(const ConductorWindows &) = delete;

private:
    QMetaObject::Connection m_label;
};

}  // namespace suite::test

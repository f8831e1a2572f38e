#include "manualbrowser/app/programwiring.h"

#include "manualbrowser/window/documentviewerwindow.h"
#include "manualbrowser/window/kavroacrobswindow.h"
#include "manualbrowser/window/program.h"

#include <QPointer>

namespace manualbrowser {

namespace {

suite::WindowSlot<DocumentViewerWindow> &viewerSlot()
{
    static suite::WindowSlot<DocumentViewerWindow> slot;
    return slot;
}

}  // namespace

void wireProgram(frmKavroAcrobs *main)
{
    suite::WindowRegistry &r = windows();
    QPointer<frmKavroAcrobs> m(main);
    r.add(windowname::Main, {[m]() -> QWidget * { return m.data(); }, [m]() -> QWidget * { return m.data(); },
                     [m] {
                         if (m)
                             m->Form_Load();
                     },
                     {}, {}, {}});
    r.add(windowname::Document, suite::WindowRegistry::slotEntry(viewerSlot()));
}

}  // namespace manualbrowser

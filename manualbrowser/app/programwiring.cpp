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

// The viewer, asked to show with the document to open: the label of the
// document and the page within it. It is shown first, since it lays its
// pages out in the size it shows them.
suite::WindowRegistry::Entry documentEntry()
{
    suite::WindowRegistry::Entry e = suite::WindowRegistry::slotEntry(viewerSlot());
    e.showWith = [](const QVariant &document) {
        const QVariantList labelAndPage = document.toList();
        DocumentViewerWindow *w = viewerSlot().show();
        if (labelAndPage.size() == 2)
            w->showDocument(labelAndPage.at(0).toInt(), labelAndPage.at(1).toInt());
    };
    return e;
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
    r.add(windowname::Document, documentEntry());
}

}  // namespace manualbrowser

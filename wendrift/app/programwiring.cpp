#include "wendrift/app/programwiring.h"

#include "shared/dialogs/prginfo.h"
#include "wendrift/mainwindow/maincablewindow.h"
#include "wendrift/regulation/cablecostwindow.h"
#include "wendrift/regulation/vdropregulwindow.h"
#include "wendrift/sizing/inputsectionwindow.h"
#include "wendrift/sizing/propertiescablewindow.h"
#include "wendrift/cablecodes/cablelistwindow.h"
#include "wendrift/state/program.h"

namespace wendrift {

namespace {
const QString Hub = QStringLiteral("Main");
}  // namespace

void wireProgram(MainCable *main)
{
    suite::WindowRegistry &r = windows();
    r.add(Hub, suite::WindowRegistry::hubEntry(main));
    r.add(QStringLiteral("prginfo"), suite::dialogs::prgInfoEntry(suite::dialogs::wendriftInfo()));
    r.add(QStringLiteral("CablesList"), suite::WindowRegistry::slotEntry(cablesListSlot()));
    r.add(QStringLiteral("InputSection"), suite::WindowRegistry::slotEntry(inputSectionSlot()));
    r.add(QStringLiteral("PropertiesCable"), suite::WindowRegistry::slotEntry(propertiesCableSlot()));
    r.add(QStringLiteral("CableCost"), suite::WindowRegistry::slotEntry(cableCostSlot()));
    r.add(QStringLiteral("VdropRegul"), suite::WindowRegistry::slotEntry(vdropRegulSlot()));

    suite::reportUnavailableWindows(r, Hub);
}

}  // namespace wendrift

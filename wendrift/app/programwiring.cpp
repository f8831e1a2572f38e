/*
 * Fills the shared window registry, pairing each window name with an entry that tells how to reach
 * that window. The hub already exists and is passed in; the others come from their slots or entry
 * functions. The check for unavailable windows runs last, once the entries are in.
 */
#include "wendrift/app/programwiring.h"

#include "shared/dialogs/prginfo.h"
#include "wendrift/mainwindow/maincablewindow.h"
#include "wendrift/costing/windows/cablecostwindow.h"
#include "wendrift/regulation/windows/vdropregulwindow.h"
#include "wendrift/sizing/windows/inputsectionwindow.h"
#include "wendrift/sizing/windows/propertiescablewindow.h"
#include "wendrift/cablecodes/cablelistwindow.h"
#include "wendrift/registry/program.h"

namespace wendrift {

namespace {
const QString Hub = windowname::Main;
}  // namespace

void wireProgram(MainCable *main)
{
    suite::WindowRegistry &r = windows();
    r.add(Hub, suite::WindowRegistry::hubEntry(main));
    r.add(windowname::prginfo, suite::dialogs::prgInfoEntry(suite::dialogs::wendriftInfo()));
    // Not a plain slot entry: its show refills the list's text first.
    r.add(windowname::CablesList, cablesListEntry());
    r.add(windowname::InputSection, suite::WindowRegistry::slotEntry(inputSectionSlot()));
    r.add(windowname::PropertiesCable, suite::WindowRegistry::slotEntry(propertiesCableSlot()));
    r.add(windowname::CableCost, suite::WindowRegistry::slotEntry(cableCostSlot()));
    r.add(windowname::VdropRegul, suite::WindowRegistry::slotEntry(vdropRegulSlot()));

    suite::reportUnavailableWindows(r, Hub);
}

}  // namespace wendrift

// The texts of the program-information dialog: the program list and the two
// pages of text. They describe the suite's own programs.

#include "shared/dialogs/prginfo.h"

namespace suite::dialogs {

namespace {

PrgInfoItem item(const char *caption, const char *text)
{
    return {QString::fromUtf8(caption), QString::fromUtf8(text)};
}

const char *const SuiteText =
    "Kavro 7.07 brings the everyday calculations of power distribution together in one suite: "
    "overhead lines, power cables, transformers and the checking of energy bills.\n\n"
    "Caldrimont chooses the most economical conductor of an overhead line, works out regulation, "
    "voltage drop, MW-km capability, sag and tension and the cost per km, and keeps the monthly HT "
    "bills of your meters in a database with their tariffs, reports and charts.\n\n"
    "Wendrift chooses and checks power cables, and Pelltrax sizes and tests distribution "
    "transformers. Kavro Technology opens the technical manual behind all of them.\n\n"
    "Every result is saved as plain text in the Results folder, so that it can be printed, "
    "mailed or kept with the project file.";

const char *const UsingText =
    "Getting the most out of Kavro\n\n"
    "1. Press \"Select\" on the main window to start; the options then open one by one.\n\n"
    "2. Choose the conductor data set first (option 1). The default ACSR set is used until you "
    "choose another, and the main window always names the set in use.\n\n"
    "3. Most input windows offer example values: take them once to see what a complete case "
    "looks like, then type your own.\n\n"
    "4. The energy-audit report is composed from the results of the most economical conductor "
    "and of the regulation options, so run those first for the same line.\n\n"
    "5. Result files are written to the Results folder beside the programs; copy them away "
    "before you start a new case if you want to keep them.\n\n"
    "6. The bill database needs the data source \"Brindacore\"; the installation sets it up on "
    "a database file of your own.";

const char *const NotesText =
    "About this release\n\n"
    "Kavro 7.07, Release 2005, for overhead lines, cables and energy audit.\n\n"
    "Quantities are metric and the supply frequency is 50 Hz. Money is shown in the currency word "
    "of the program, Rupees unless you convert the area index to another currency; large sums are "
    "given in lakh and crore.\n\n"
    "The results are engineering estimates. Check them against the standards and the practice of "
    "your supply company before you build on them.\n\n"
    "Suggestions and reports of faults are always welcome.";

QList<PrgInfoItem> longList()
{
    return {
        item("Conductor Data",
             "Default ACSR and AAAC conductor sets, sets calculated from strand data, and your own "
             "conductor files: choose, generate, edit and list the 20 conductors that every line "
             "calculation uses."),
        item("Economical Conductor",
             "Finds the most economical conductor and the number of circuits of an overhead line from "
             "its load, voltage, length, load factor and costs, with losses, corona, sag and cost."),
        item("Area Index",
             "Establishes the conductor area index that prices the conductor in the economic "
             "selection, and converts it to another currency."),
        item("Regulation and Drop",
             "Voltage regulation, drop, losses and efficiency of a line of one to ten parallel paths, "
             "with either the sending-end or the receiving-end voltage known."),
        item("MW-km Capability",
             "The MW-km that each of the 20 conductors can carry within the permitted regulation, at "
             "conductor temperatures from 10 to 80 degrees and at your own."),
        item("Energy Audit Report",
             "A three-page energy-audit report of an overhead line composed from the results of the "
             "economic selection and of the regulation calculation."),
        item("Sag and Tension",
             "Sag and tension of a span under wind and ice, with the wind pressure worked out by the "
             "standard, for any conductor of the active set."),
        item("Line Costing",
             "The cost estimate of one km of overhead line for a chosen circuit, conductor and support "
             "type, with the unit rates of the day."),
        item("HT Bill Checking",
             "Type the monthly HT bill of a meter; the program checks the readings, works out every "
             "charge under the tariff of your supply agency and shows the calculation."),
        item("Tariff Schedules",
             "The tariffs of six supply agencies as plain text files that you can view and update "
             "whenever an agency revises its rates."),
        item("Bill Reports",
             "Reports of the stored bills by period, meter and field, with totals and averages, saved "
             "as tables or texts."),
        item("Bill Charts",
             "The stored bills charted in five modes to compare months, meters and fields at a "
             "glance."),
        item("Wendrift",
             "The power-cable program: chooses a cable for a three-phase load by fault current, load "
             "current and regulation, and lists cable properties at any temperature."),
        item("Cable Regulation",
             "Regulation, voltage drop and losses of one to five parallel cables."),
        item("Cable Costing",
             "The cost estimate of PVC, PILC and XLPE power cables from the rates of copper, "
             "aluminium and insulation."),
        item("Pelltrax",
             "The transformer program: standard sizes and impedances, percentage impedance and losses "
             "from test readings, short-circuit current, winding temperature and vector groups."),
        item("Kavro Technology",
             "The technical manual of the suite: a topic list that opens the documents behind every "
             "calculation."),
        item("Kavro 7.07 Suite", SuiteText),
        item("Usage Log",
             "Each program counts its sessions and keeps their start, end and length; click the "
             "session number on the main window to see them all with the total time."),
    };
}

QList<PrgInfoItem> shortList()
{
    return {
        item("Pelltrax",
             "The transformer program of the suite: sizes, impedances, losses, short-circuit current, "
             "temperature rise and connections of distribution transformers."),
        item("Standard Sizes",
             "Standard ratings of distribution transformers with their impedances and losses."),
        item("Impedance and Losses",
             "Percentage impedance, copper and iron losses and efficiency worked out from the readings "
             "of the open-circuit and short-circuit tests."),
        item("Short-circuit Current",
             "The symmetrical short-circuit current of a transformer from its rating and impedance."),
        item("Winding Temperature",
             "The temperature rise of a winding from its resistance before and after a heat run."),
        item("Kavro 7.07 Suite", SuiteText),
        item("Star-Delta",
             "Conversion of impedances between star and delta connection."),
        item("Vector Groups",
             "The vector groups of three-phase transformers with their phase displacement."),
        item("Power Balance",
             "A workbook that balances the power received and the power delivered through a "
             "substation."),
        item("Wendrift",
             "The power-cable program: choice of a cable for a load, cable properties, regulation and "
             "cost."),
        item("Cable Choice",
             "Chooses a cable for a three-phase load by fault current, load current and regulation."),
        item("Cable Properties",
             "Resistance, reactance, capacitance and current rating of a cable at any temperature and "
             "frequency."),
        item("Cable Regulation",
             "Regulation, voltage drop and losses of one to five parallel cables."),
        item("Cable Costing",
             "The cost estimate of PVC, PILC and XLPE power cables."),
        item("Caldrimont",
             "The overhead-line program: economical conductor, regulation, MW-km, sag, tension, "
             "costing and the energy-bill database."),
        item("Energy Bills",
             "HT bills checked against the tariff of the supply agency, stored, reported and "
             "charted."),
        item("Kavro Technology",
             "The technical manual of the suite with its topic list."),
    };
}

}  // namespace

PrgInfoVariant caldrimontInfo()
{
    PrgInfoVariant v;
    v.placeOnTop = true;
    v.hasCloseBox = true;
    v.designWidth = 6540;
    v.designHeight = 5460;
    v.items = longList();
    v.selectedItem = 2;
    v.featuredItem = 18;
    v.firstTabCaption = QStringLiteral("Kavro");
    v.label12Text = QStringLiteral("USE 'KAVRO' SOFTWARE");
    v.label12Colour = QColor(0x80, 0x80, 0x80);
    v.label12Scrolls = false;
    v.pageText4 = QString::fromUtf8(UsingText);
    v.pageText5 = QString::fromUtf8(NotesText);
    return v;
}

PrgInfoVariant pelltraxInfo()
{
    PrgInfoVariant v = caldrimontInfo();
    v.placeOnTop = false;
    v.hasCloseBox = false;
    v.designWidth = 6555;
    v.designHeight = 5505;
    v.items = shortList();
    v.selectedItem = 3;
    v.featuredItem = 6;
    v.firstTabCaption = QStringLiteral("Kavro 7.07");
    v.label12Text = QStringLiteral("USE 'KAVRO', THE ENERGY SAVER");
    v.label12Colour = QColor(0, 0, 0xFF);
    v.label12Scrolls = true;
    return v;
}

PrgInfoVariant wendriftInfo()
{
    return pelltraxInfo();
}

}  // namespace suite::dialogs

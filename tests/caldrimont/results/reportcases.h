/*
 * Builds the input of the energy-audit report tests in two matching forms: result files in a
 * test's program folder, and the data structures that hold the same values. One Case feeds both,
 * so a test can write it with writeCase and hold what it reads back against existingOf and
 * proposedOf. writeTexts and dateFile give the files fixed modification times, which leaves
 * nothing to the clock. writeCase has to come first, because writeTexts dates regdrop.rpt only if
 * it is already there. caseDifferingIn and sameCaseRows cover the cases whose two halves disagree,
 * each with its expected message.
 */
#pragma once

// The energy-audit report's test cases: an existing line and its most
// economical replacement as the result files hold them, and the result texts
// with their dates.

#include "caldrimont/results/auditreport.h"
#include "shared/core/numtext.h"
#include "shared/core/textfile.h"
#include "tests/support/testfolder.h"

#include <QDateTime>
#include <QFile>
#include <QTest>

namespace reportcases {

using namespace caldrimont;

// The worked case: an existing line and its most economical replacement.
struct Case {
    // Voltage, load, power factor, load factor, length, temperature and currency have a proposed
    // twin with the same default. The row "same" rests on this: change one default alone and the
    // untouched case no longer agrees with itself. The messages in sameCaseRows quote these
    // numbers too, such as 11 kV and 65 °C.
    double voltage = 11, load = 2000, pf = 0.85, lf = 0.6, length = 10, spacing = 1000, temp = 65;
    double existingRegulation = 8.5, existingEnergy = 150000, existingLosses = 40, current = 123.5, mwkm = 4.5;
    double existingCu = 20, existingAl = 31;
    QString existingName = QStringLiteral("WEASEL");
    QString existingCurrency = QStringLiteral("Rupees");
    double proposedVoltage = 11, proposedLoad = 2000, proposedPf = 0.85, proposedLf = 0.6, proposedLength = 10,
           proposedTemp = 65;
    double proposedRegulation = 3.61, areaIndex = 2000, unitCost = 4, losses = 25, capacity = 3000;
    int circuits = 3, condIndex = 9;
    double cu = 65, al = 105, energy = 90000, condCost = 180000, capitalCost = 812000, supportCost = 316000,
           mdRate = 150;
    // The trailing blank is part of the value. The graph rows in writeCase spell the same four
    // characters on their own, so a new name here does not reach them.
    QString name = QStringLiteral("DOG ");
    QString currency = QStringLiteral("Rupees");
    int graphLines = 7;
};

// Lays the case out as three files under Results. The values are told apart by their place in the
// line, so a zone added or moved shifts all that follow it. Spacing, current and the conductor
// names go to the files only; existingOf and proposedOf do not carry them.
inline void writeCase(const suite::test::ProgramFolderFixture &dir, const Case &c)
{
    using suite::PrintLine;
    suite::TextFileWriter reg;
    reg.line(PrintLine()
                 .zone(suite::formatMask(c.voltage, QStringLiteral("##.###")))
                 .zone(c.load).zone(c.pf).zone(c.lf).zone(c.length).zone(c.spacing).zone(c.temp)
                 .zone(suite::formatMask(c.existingRegulation, QStringLiteral("#0.00")))
                 .zone(suite::formatMask(c.existingEnergy, QStringLiteral("######0")))
                 .zone(suite::formatMask(c.existingLosses, QStringLiteral("##0.0")))
                 .zone(suite::formatMask(c.current, QStringLiteral("###.0")))
                 .zone(c.mwkm).zone(c.existingCu).zone(c.existingAl).zone(c.existingName));
    // Conductor kind and currency follow on lines of their own. The kind is fixed text, so a Case
    // cannot vary it.
    reg.line(QStringLiteral("ACSR")).line(c.existingCurrency);
    reg.save(dir.file(QStringLiteral("Results/regdrop.rpt")));

    suite::TextFileWriter me;
    // The zones 15, 512.3 and 105.0 have no field in Case; they are constant and keep the places
    // between the values that vary.
    me.line(PrintLine()
                .zone(c.proposedVoltage).zone(c.proposedLoad).zone(c.proposedPf).zone(c.proposedLf)
                .zone(c.proposedLength).zone(c.proposedTemp)
                .zone(suite::formatMask(c.proposedRegulation, QStringLiteral("##0.00")))
                .zone(c.areaIndex).zone(QStringLiteral("15")).zone(c.unitCost).zone(QStringLiteral("512.3"))
                .zone(suite::formatMask(c.losses, QStringLiteral("###.#"))).zone(QStringLiteral("105.0"))
                .zone(suite::formatMask(c.capacity, QStringLiteral("#####")))
                .zone(double(c.circuits)).zone(double(c.condIndex)).zone(c.cu)
                .zone(suite::formatMask(c.al, QStringLiteral("####")))
                .zone(suite::formatMask(c.energy, QStringLiteral("#####")))
                .zone(c.condCost).zone(c.capitalCost).zone(c.supportCost).zone(c.mdRate).zone(c.name));
    me.line(c.currency);
    me.save(dir.file(QStringLiteral("Results/mecond.rpt")));

    suite::TextFileWriter g;
    // Rows start with 3, except the last, which starts with 2. With the default 7 rows the first
    // begins 3, 0, 30 and the last 2, 6, 36. A single row counts as the last; 0 gives a file
    // without rows.
    for (int i = 0; i < c.graphLines; ++i)
        g.line(PrintLine().zone(double(i == c.graphLines - 1 ? 2 : 3)).zone(double(i)).zone(30.0 + i).zone(1000.0)
                   .zone(2000.0).zone(100.0).zone(140.0).zone(10.0).zone(QStringLiteral("15")).zone(4.0)
                   .zone(QStringLiteral("DOG ")));
    g.save(dir.file(QStringLiteral("Results/graphdatgen.txt")));
}

// Writes the chosen texts, each dated by an offset in milliseconds from one base time. A false
// flag writes nothing and removes nothing, so a text from an earlier call in the same folder
// stays. By default the economic text is the oldest, the receiving one 30 s newer and the sending
// one 60 s newer.
inline void writeTexts(const suite::test::ProgramFolderFixture &dir, bool sending, bool receiving, bool economic,
                int lines = 20, qint64 sendingMs = 60000, qint64 receivingMs = 30000)
{
    auto text = [&](const QString &title) {
        suite::TextFileWriter w;
        w.line(title);
        // The title counts as a line: 20 gives the title and rows 1 to 19, and 1 or less still
        // gives the title.
        for (int i = 1; i < lines; ++i)
            w.line(QStringLiteral("row %1\tvalue").arg(i));
        return w;
    };
    // dateFile spells out this base time again; the two have to change together, or their offsets
    // no longer compare.
    const QDateTime base(QDate(2026, 12, 20), QTime(9, 0, 0));
    auto put = [&](const QString &name, const QString &title, qint64 ms) {
        const QString path = dir.file(QStringLiteral("Results/") + name);
        // Saving comes before dating, since a later write would put the current time over the
        // chosen one.
        text(title).save(path);
        QFile f(path);
        // setFileTime needs an open file, and ReadWrite keeps the saved text where WriteOnly alone
        // would empty it.
        f.open(QIODevice::ReadWrite);
        f.setFileTime(base.addMSecs(ms), QFileDevice::FileModificationTime);
    };
    if (sending)
        put(QStringLiteral("_regdropsnd.rpt"), QStringLiteral("SENDING TEXT"), sendingMs);
    if (receiving)
        put(QStringLiteral("_regdroprcv.rpt"), QStringLiteral("RECEIVING TEXT"), receivingMs);
    if (economic)
        put(QStringLiteral("_mec.rpt"), QStringLiteral("ECONOMIC TEXT"), 0);
    // The case file was written by the run of the newer regulation text, just
    // before it.
    QFile regdrop(dir.file(QStringLiteral("Results/regdrop.rpt")));
    // With neither regulation text asked for, or no regdrop.rpt in the folder, this step is passed
    // over in silence.
    if ((sending || receiving) && regdrop.exists() && regdrop.open(QIODevice::ReadWrite)) {
        // Whole seconds are compared, and a tie goes to the receiving text: 60900 and 60100 are
        // both second 60, so regdrop.rpt gets 60100. The defaults compare as 60 > 30 and give
        // 60000. If only one text was asked for, its time is taken.
        const qint64 newest = sending && (!receiving || sendingMs / 1000 > receivingMs / 1000) ? sendingMs : receivingMs;
        regdrop.setFileTime(base.addMSecs(newest), QFileDevice::FileModificationTime);
    }
}

// Dates a result file of the worked case: `seconds` after the base time of
// the texts above.
inline void dateFile(const suite::test::ProgramFolderFixture &dir, const QString &name, int seconds)
{
    // The offset is in seconds, unlike in writeTexts: 60 here matches 60000 there. ReadWrite
    // creates a file that does not exist yet, so a mistyped name in an existing Results folder
    // leaves an empty, dated file.
    QFile f(dir.file(QStringLiteral("Results/") + name));
    f.open(QIODevice::ReadWrite);
    f.setFileTime(QDateTime(QDate(2026, 12, 20), QTime(9, 0, 0)).addSecs(seconds), QFileDevice::FileModificationTime);
}

// Takes the fields directly, not through the masks of writeCase, so a number with more decimals
// than its mask can differ from the one in the file.
inline ExistingCaseData existingOf(const Case &c)
{
    ExistingCaseData e;
    e.ExistingVoltage = c.voltage;
    e.ExistingLoad = c.load;
    e.ExistingPowerFactor = c.pf;
    e.ExistingLoadFactor = c.lf;
    e.ExistingLength = c.length;
    e.ExistingTemperature = c.temp;
    e.ExistingRegulation = c.existingRegulation;
    e.ExistingEnergyLoss = c.existingEnergy;
    e.ExistingLosses = c.existingLosses;
    e.ExistingCuArea = c.existingCu;
    e.ExistingCurrency = c.existingCurrency;
    return e;
}

inline ProposedCaseData proposedOf(const Case &c)
{
    ProposedCaseData p;
    p.ProposedVoltage = c.proposedVoltage;
    p.ProposedLoad = c.proposedLoad;
    p.ProposedPowerFactor = c.proposedPf;
    p.ProposedLoadFactor = c.proposedLf;
    p.ProposedLength = c.proposedLength;
    p.ProposedTemperature = c.proposedTemp;
    p.ProposedRegulation = c.proposedRegulation;
    p.ProposedAreaIndex = c.areaIndex;
    p.ProposedUnitCost = c.unitCost;
    p.ProposedLosses = c.losses;
    p.ProposedCapacity = c.capacity;
    // Narrowed to 16 bits, so the count has to stay at 32767 or below to come through unchanged.
    p.ProposedCircuits = qint16(c.circuits);
    p.ProposedEnergyLoss = c.energy;
    p.ProposedConductorCost = c.condCost;
    p.ProposedCapitalCost = c.capitalCost;
    p.ProposedSupportCost = c.supportCost;
    p.ProposedMDRate = c.mdRate;
    p.ProposedCurrency = c.currency;
    return p;
}

// The worked case with one field of the proposed case (or its currency)
// changed; "" changes nothing.
inline Case caseDifferingIn(const QString &field, double value)
{
    // Both halves agree in the defaults, so what is changed below is the whole difference. An
    // unknown field name is no error: the case comes back as it was.
    Case c;
    if (field == "voltage") {
        c.proposedVoltage = value;
        c.proposedLoad = 3000;  // only the first difference is reported
    }
    if (field == "load")
        c.proposedLoad = value;
    if (field == "pf")
        c.proposedPf = value;
    if (field == "lf")
        c.proposedLf = value;
    if (field == "temp")
        c.proposedTemp = value;
    if (field == "length")
        c.proposedLength = value;
    // The value plays no part here; the currency becomes Dollars whatever number is passed.
    if (field == "currency")
        c.currency = QStringLiteral("Dollars");
    return c;
}

// The rows of the case differences and the messages that refuse them.
inline void sameCaseRows()
{
    // Qt Test wants the columns declared before the first row; the test fetches them by these
    // names.
    QTest::addColumn<QString>("field");
    // Qt Test checks each value against the type of its column, so the rows need double literals:
    // 75.0, not 75.
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("message");
    // An empty message stands for a case that is not refused.
    QTest::newRow("same") << "" << 0.0 << "";
    QTest::newRow("voltage") << "voltage" << 11.5
                             << "Voltage of the systems are 11 and 11.5 kV. This program can not\r\n"
                                "make report based on these different values system voltages.";
    QTest::newRow("load") << "load" << 2000.5
                          << "Load on the the systems are 2000 and 2000.5 kW. This program can not\r\n"
                             "make report based on these different values system Loads.";
    QTest::newRow("power factor") << "pf" << 0.9
                                  << "Power factor of the loads are 0.85 and 0.9. This program can not\r\n"
                                     "make report based on these different values of load power factors.";
    QTest::newRow("load factor") << "lf" << 0.7
                                 << "Annual Load factor of the systems are 0.6 and 0.7. This program can not\r\n"
                                    "make report based on these different values of annual load factors.";
    // The degree sign lies outside ASCII, so the literal is decoded explicitly as UTF-8.
    QTest::newRow("temperature") << "temp" << 75.0
                                 << QString::fromUtf8("Conductor temperatures of the systems are 65 and 75 °C. This program can not\r\n"
                                                      "make report based on these different values of conductor temperatures.");
    QTest::newRow("length") << "length" << 12.0
                            << "Length of Overhead lines of the systems are 10 and 12 km. This program can not\r\n"
                               "make report based on these different values of Overhead line lengths.";
    QTest::newRow("currency") << "currency" << 0.0
                              << "Both your data are based on different currecies i.e. Rupees and Dollars. This\r\n"
                                 "program can not make report based on these different currencies. Go to\r\n"
                                 "Conductor Index calculation. Set your currency in the International\r\n"
                                 "Utility. Now, re-do calculations for Most Economical Conductor and\r\n"
                                 "Regulation & Voltage drop for single conductor. Then, TRY to generate\r\n"
                                 "this report again.";
}

}  // namespace reportcases

/*
 * Carries a supply agency's tariff between the 15 lines of its rate file, the texts of the tariff
 * window's boxes and the numbers of the bill calculation. On the way out, rateFileBytes writes the
 * box texts without checking them, so firstUnstorableRate has to be asked beforehand. On the way
 * in, readRateItems fills a rate array and the box texts side by side, then billRatesFrom converts
 * the array and billTariffBoxes formats the result. The date takes item 13 of the file, so the
 * voltage is item 14 there but entry 13 of the array.
 */
#include "caldrimont/bills/tariffsfile.h"

#include "shared/core/errors.h"
#include "shared/core/numtext.h"
#include "shared/core/textfile.h"

#include <functional>
#include <optional>

namespace caldrimont {

namespace {

const std::array<AgencySlot, AgencyCount> Slots = {{
    {"DPS", "Dps.dll", "ComA"},
    {"DVC", "Dvc.dll", "ComB"},
    {"JSEB", "Jseb.dll", "ComC"},
    {"CSEB", "Cseb.dll", "ComD"},
    {"OSEB", "Oseb.dll", "ComE"},
    {"WBSEB", "Wbseb.dll", "ComF"},
}};

// The default lines, in file order; the date goes out quoted.
const char *const InitialLines[RateFileItems] = {
    "10", "10", "1.25", "20", "20", "1.00", "3.0743", "6", "7.50", "10.00", "10.00", "1200", "1.0",
    "26/01/2003", "11000"};

// A number item. ItemReader reports a number it cannot hold as a type
// mismatch; a well-formed number beyond the range of a double is an
// overflow here, which the reader of the rate files passes over.
double readRate(suite::ItemReader &reader)
{
    // The copy keeps the position before the item, so that an item refused as a number can be read
    // again as text without moving the caller's reader a second time.
    const suite::ItemReader before = reader;
    try {
        return reader.readNumber();
    } catch (const suite::RuntimeError &e) {
        if (e.number() != suite::err::TypeMismatch)
            throw;
        suite::ItemReader again = before;
        // The text is judged up to its first blank, as one item: of "1e400 7" the part "1e400" is
        // looked at, and the 7 does not make it malformed.
        QString token = again.readText().trimmed();
        const qsizetype blank = token.indexOf(QLatin1Char(' '));
        if (blank >= 0)
            token.truncate(blank);
        if (suite::isNumericText(token))
            throw suite::RuntimeError(suite::err::Overflow);
        throw;
    }
}

}  // namespace

const std::array<AgencySlot, AgencyCount> &agencySlots() { return Slots; }

QString rateFileName(int slot)
{
    if (slot < 0 || slot >= AgencyCount)
        return QString();
    return QLatin1String(Slots[size_t(slot)].rateFile);
}

QByteArray initialRateFileBytes()
{
    suite::TextFileWriter w;
    for (int i = 0; i < RateFileItems; ++i) {
        const QString item = QLatin1String(InitialLines[i]);
        w.line(i == RateFileDateItem ? QLatin1Char('"') + item + QLatin1Char('"') : item);
    }
    return w.bytes();
}

QByteArray rateFileBytes(const RateBoxTexts &boxes)
{
    suite::TextFileWriter w;
    for (const QString &text : boxes)
        w.line(text);
    return w.bytes();
}

bool isStorableRate(const QString &text)
{
    // A line break inside a box text would add a line to the file and push the items after it one
    // place down.
    if (text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')))
        return false;
    const std::optional<double> value = suite::numericValue(text);
    if (!value)
        return false;
    try {
        // The text is read back as it would stand in the file. If "1,200" splits at the comma, the
        // reader gives 1 and is not at its end, so the comparison fails.
        suite::ItemReader back(suite::toLatin1Bytes(text) + "\r\n");
        return back.readNumber() == *value && back.atEnd();
    } catch (const suite::RuntimeError &) {
        return false;
    }
}

int firstUnstorableRate(const RateBoxTexts &boxes)
{
    for (int i = 0; i < RateFileItems; ++i)
        if (i != RateFileDateItem && !isStorableRate(boxes[size_t(i)]))
            return i;
    return -1;
}

QString unstorableRateMessage(int item)
{
    // RateLabels ends at item 12, so the voltage needs its own label. The date has none, and
    // neither it nor -1 may be passed here.
    const QString box = item == RateFileVoltageItem ? QLatin1String(VoltageBoxLabel)
                                                    : QLatin1String(RateLabels[size_t(item)]);
    return QStringLiteral("\"%1\" must be a number. The rates were not stored.").arg(box);
}

RateFileOutcome readRateItems(const QByteArray &bytes, TariffRateArray &rates, RateBoxTexts &boxes)
{
    suite::ItemReader reader(bytes);
    RateFileOutcome outcome;
    // One step of the reading: an overflow skips the step, anything else ends
    // the reading.
    auto step = [&](const std::function<void()> &f) {
        // After the first error the later steps do nothing, so the outcome keeps that error and
        // not one that follows from it.
        if (!outcome.complete())
            return;
        try {
            f();
        } catch (const suite::RuntimeError &e) {
            if (e.number() == suite::err::Overflow)
                return;
            outcome.errorNumber = e.number();
            outcome.description = e.description();
        }
    };
    for (int k = 0; k < RateCount; ++k) {
        step([&] { rates[size_t(k)] = readRate(reader); });
        if (!outcome.complete())
            break;
        boxes[size_t(k)] = suite::plainNumber(rates[size_t(k)]);
    }
    QString date;
    step([&] { date = reader.readText(); });
    step([&] { rates[13] = readRate(reader); });
    if (outcome.complete()) {
        boxes[RateFileDateItem] = date;
        boxes[RateFileVoltageItem] = suite::plainNumber(rates[13]);
    }
    return outcome;
}

BillRateValues billRatesFrom(const TariffRateArray &t)
{
    BillRateValues r;
    // The default 10 paise becomes 0.10 rupees and the default 1.25 percent becomes 0.0125. The
    // duties and AvailComp stay percentages: a duty of 7.50 remains 7.50, and formulas must divide
    // it themselves.
    r.RebateTimely = t[0] / 100;
    r.PenaltyLate = t[1] / 100;
    r.SurchargeLate = t[2] / 100;
    r.PenaltyLowLF = t[3] / 100;
    r.RebateHighLF = t[4] / 100;
    r.PenaltyExcessCD = t[5] / 100;
    r.EnergyCharge = t[6];
    r.InterimCharge = t[7] / 100;
    r.DutyInd = t[8];
    r.DutyDom = t[9];
    r.DutyCom = t[10];
    r.MeterRent = t[11];
    r.AvailComp = t[12];
    r.SupplyVolts = t[13];
    return r;
}

std::array<BillTariffBox, 7> billTariffBoxes(const BillRateValues &r)
{
    using suite::formatMask;
    // The values come from billRatesFrom, so the interim charge is in rupees here: a stored 6
    // arrives as 0.06.
    return {{
        {5, formatMask(r.SupplyVolts, QStringLiteral("######.###"))},
        {19, formatMask(r.DutyInd, QStringLiteral("#0.00"))},
        {20, formatMask(r.DutyDom, QStringLiteral("#0.00"))},
        {21, formatMask(r.EnergyCharge, QStringLiteral("#0.00##"))},
        {22, formatMask(r.InterimCharge, QStringLiteral("#0.00#"))},
        {23, formatMask(r.MeterRent, QStringLiteral("###0.00"))},
        {43, formatMask(r.AvailComp, QStringLiteral("#0.00"))},
    }};
}

}  // namespace caldrimont

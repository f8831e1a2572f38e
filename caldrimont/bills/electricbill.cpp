/*
 * Supplies the texts of the bill's 47 boxes and the rules applied to what is typed in them. One
 * table, indexed by box number, gives captions, design texts and roles; the cleared bill starts
 * from zeros and current rates, and the test bill is laid over the cleared one. A new meter passes
 * through checkNewMeter, which changes nothing, before AddMeter writes it to the file and then to
 * the tables in memory.
 */
#include "caldrimont/bills/electricbill.h"

#include "caldrimont/bills/billdb.h"
#include "shared/core/errors.h"
#include "shared/core/numtext.h"
#include "shared/core/programfolder.h"
#include "shared/core/textfile.h"

namespace caldrimont {

namespace {

using R = BillBoxRole;

// The position in this table is the box number. The bare indexes in clearedBill, TestBill and
// isDefect rely on it, so a row inserted in the middle would shift them all onto wrong boxes.
const std::array<BillBox, BillBoxCount> Boxes = {{
    {"Bill No.", "51040200050", R::Typed},
    {"Due Date", "27/03/2004", R::Typed},
    {"Rebate for timely payment (\u00b1)", "0.00", R::Result},
    {"Multiplic. Factor  (kWh)", "6.00", R::Typed},
    {"Mult. Factor  (MaxDem)", "6.00", R::Typed},
    {"Voltage", "11000", R::Tariff},
    {"Contract Demand kVA", "400", R::Typed},
    {"Penalty for Load Factor  (\u00b1)", "0.00", R::Result},
    {"Opening Reading", "10390.00", R::Typed},
    {"Closing Reading", "14805.00", R::Typed},
    {"Energy Charges", "0.00", R::Result},
    {"Maximum Demand kW", "214.00", R::Typed},
    {"Maximum Demand kVA", "350.00", R::Typed},
    {"Interruption Hrs.", "2.98", R::Typed},
    {"Rebate Hours", "0.00", R::Typed},
    {"Domestic Units", "0", R::Typed},
    {"Industrial Units", "26490", R::Typed},
    {"Commercial units", "0", R::Disabled},
    {"Exempted Units", "0", R::Typed},
    {"Ind. Duty Rate (%)", "0", R::Tariff},
    {"Dom. Duty Rate (%)", "0", R::Tariff},
    {"Enr.Tariff (Rs./Unit)", "0", R::Tariff},
    {"Intrm. Ch. (Re./Unit)", "0", R::Tariff},
    {"Meter Rent", "0", R::Tariff},
    {"Total Hours", "792.00", R::Typed},
    {"Units Consumed", "0", R::Result},
    {"Power Factor", "0.00", R::Result},
    {"Load Factor (%)", "0.00", R::Result},
    {"Interim Energy Charge", "0.00", R::Result},
    {"Total interim Duty to Govt.", "0.00", R::Result},
    {"Duty on Interim Charge (Ind)", "0.00", R::Result},
    {"TOTAL", "0.00", R::Total},
    {"Net Energy Charge", "0.00", R::Result},
    {"Duty on Interim Charge (Dom)", "0.00", R::Result},
    {"Duty on Interim Charge (Com)", "0.00", R::Result},
    {"Duty on Domestic Charge", "0.00", R::Result},
    {"Duty on Industrial Charge", "0.00", R::Result},
    {"Duty on Net Energy Charge", "0.00", R::Result},
    {"Total Energy Charge", "0.00", R::Result},
    {"Late payment Surcharge", "0.00", R::Result},
    {"Demand Penalty", "0.00", R::Result},
    {"Duty on Commercial Charge", "0.00", R::Result},
    {"Power availability Compensation", "0.00", R::Result},
    {"Avail compens. (%)", "0", R::Tariff},
    {"Interim Enr. Charge (dom)", "0", R::Result},
    {"Production/month in Te", "1200", R::Typed},
    {"Sp. Cons.(kWh/Te)", "0", R::Result},
}};

// The test bill: (205820 - 137841) x 4 = 271916 = 13610 + 258306 units.
const struct {
    // Index into the box table; the entries may stand in any order because each is assigned by
    // this number.
    int box;
    const char *text;
} TestBill[] = {
    {0, "51040200052"}, {1, "26/02/2004"}, {3, "4.00"},  {4, "4.00"},    {6, "700"},     {8, "137841.00"},
    {9, "205820.00"},   {11, "576.00"},    {12, "613.00"}, {24, "720.00"}, {13, "3.08"},   {14, "0.00"},
    {15, "13610"},      {16, "258306"},    {17, "0"},      {18, "0"},      {45, "0"},
};

// Characters a file name cannot hold on the systems the lists travel to.
const QString FileNameCharacters = QStringLiteral("\"\\/:*?<>|");

// An empty text would pass, so the caller has to refuse it first.
bool isFileName(const QString &id)
{
    if (id == QLatin1String(".") || id == QLatin1String(".."))
        return false;
    // Control characters and everything above Latin-1 are refused too: "é" (0xE9) passes, "€"
    // (0x20AC) does not.
    for (const QChar c : id)
        if (FileNameCharacters.contains(c) || c.unicode() < 0x20 || c.unicode() > 0xFF)
            return false;
    return true;
}

AddMeterOutcome refused(AddMeterOutcome::Kind kind, QStringList message)
{
    AddMeterOutcome o;
    o.kind = kind;
    o.message = std::move(message);
    return o;
}

}  // namespace

const std::array<BillBox, BillBoxCount> &billBoxes() { return Boxes; }

BillBoxTexts exampleBill()
{
    BillBoxTexts t;
    for (int n = 0; n < BillBoxCount; ++n)
        t[size_t(n)] = QString::fromUtf8(Boxes[size_t(n)].designText);
    return t;
}

BillBoxTexts clearedBill(const BillRateValues &rates)
{
    BillBoxTexts t;
    // Every box gets "0" first; the assignments below then replace the due date and the seven
    // boxes whose role is Tariff.
    t.fill(QStringLiteral("0"));
    t[1] = QLatin1String(ClearedDueDate);
    using suite::plainNumber;
    t[19] = plainNumber(rates.DutyInd);
    t[20] = plainNumber(rates.DutyDom);
    t[21] = plainNumber(rates.EnergyCharge);
    t[22] = plainNumber(rates.InterimCharge);
    t[23] = plainNumber(rates.MeterRent);
    t[5] = plainNumber(rates.SupplyVolts);
    t[43] = plainNumber(rates.AvailComp);
    return t;
}

BillBoxTexts testDataBill(const BillRateValues &rates)
{
    // Starting from the cleared bill keeps the current rates, since no test entry touches a tariff
    // box. The due date is overwritten.
    BillBoxTexts t = clearedBill(rates);
    for (const auto &b : TestBill)
        t[size_t(b.box)] = QLatin1String(b.text);
    return t;
}

// Only a text of length zero is replaced; one made of blanks is kept as it is.
QString guardedBoxText(const QString &text) { return text.isEmpty() ? QStringLiteral("0") : text; }

bool isDefect(int box, const QString &text)
{
    const double value = suite::leadingNumber(text);
    // The sign convention turns round for box 2: -150 is a defect there, while in any other box
    // 150 is. Zero is a defect in neither case.
    return box == 2 ? value < 0 : value > 0;
}

QString toggledMark(const QString &mark)
{
    // Any text other than "Not OK" turns into "Not OK", so an unexpected mark falls back to the
    // unchecked state.
    return mark == QLatin1String(NotOkMark) ? QLatin1String(OkMark) : QLatin1String(NotOkMark);
}

IdealPfOutcome idealPfFrom(const QString &text)
{
    const double value = suite::leadingNumber(text);
    // Written as a negated range so that a NaN would be refused as well. 0.96 and 1 pass; 0 and
    // 1.2 do not. The value is only returned: storing it is left to the caller.
    if (!(value > 0 && value <= 1))
        return {false, value, QStringLiteral("Ideal PF must be more than 0 and not more than 1.")};
    return {true, value, QStringLiteral("Ideal PF value changed to ") + suite::plainNumber(value)};
}

AddMeterOutcome checkNewMeter(const QString &id, const QString &kvaText, const QStringList &listed)
{
    using K = AddMeterOutcome::Kind;
    if (id.isEmpty())
        return refused(K::Warning, {QStringLiteral("Meter Identification Number can't be a Null.")});
    // Passing here does not mean the text converts: numericValue below may still find no number in
    // it, which ends as Failed.
    if (suite::leadingNumber(kvaText) < 1)
        return refused(K::Warning, {QStringLiteral("Transformer kVA capacity can't be less than 1.")});
    // Comes before the name checks, so a listed ID is reported as Duplicate, which closes the
    // frame. With "M1" listed, "m1" is a duplicate.
    for (const QString &entry : listed)
        if (entry.toUpper() == id.toUpper())
            return refused(K::Duplicate, {QStringLiteral("Meter Number ") + id + QStringLiteral(" is Already in Records.")});
    if (!isFileName(id))
        return refused(K::Critical, {QStringLiteral("Meter ID must be valid Filename characters."),
                                     QStringLiteral("Avoid the use of the following characters:"),
                                     QStringLiteral("\t\\ / : * ? < > | and Qoutes")});
    // front() and back() need a text that is not empty, which the first check guarantees.
    if (id.contains(QLatin1Char(',')) || id.front().isSpace() || id.back().isSpace())
        return refused(K::Warning,
                       {QStringLiteral("Meter ID can't hold a comma, nor begin or end with a blank.")});
    // AddMeter uses the number of listed meters as its index into MeterKVA, so a full list must be
    // stopped here.
    if (listed.size() >= MaxMeters)
        return refused(K::Warning, {QStringLiteral("The meter list is full: it holds %1 meters.").arg(MaxMeters)});
    AddMeterOutcome o;
    // A text without a numeric value is raised as a type mismatch, so that it and an error from
    // toInt32 leave by the same path, as a number and a description.
    try {
        const std::optional<double> value = suite::numericValue(kvaText);
        if (!value)
            throw suite::RuntimeError(suite::err::TypeMismatch);
        o.kva = suite::toInt32(*value);
    } catch (const suite::RuntimeError &e) {
        return refused(K::Failed, {QString::number(e.number()), e.description()});
    }
    // Nothing is written yet at this point; AddMeter returns this message only if its file write
    // succeeds, and replaces the outcome otherwise.
    o.message = {QStringLiteral("Meter ID ") + id + QStringLiteral(" Added in the Record.")};
    return o;
}

AddMeterOutcome AddMeter(const QString &id, const QString &kvaText)
{
    AddMeterOutcome o = checkNewMeter(id, kvaText, BillState.MeterIds);
    if (o.kind != AddMeterOutcome::Added)
        return o;
    // The file is written before the tables in memory change. If the write raises a RuntimeError,
    // MeterIds and MeterKVA stay as they were and the meter is not listed for this run.
    try {
        suite::TextFileWriter w;
        // Each meter takes two lines, the ID and then its whole-number kVA: "M1" with 500 adds
        // "M1" and "500".
        w.line(id).line(QString::number(o.kva));
        w.append(suite::folders::inProgramFolder(QLatin1String(MeterListFile)));
    } catch (const suite::RuntimeError &e) {
        return refused(AddMeterOutcome::Failed, {QString::number(e.number()), e.description()});
    }
    // Must come before the append, because the old size is the new meter's index: with 3 meters
    // listed, both its kVA and its ID go to index 3. The other way round, the kVA would land one
    // place too far.
    BillState.MeterKVA[size_t(BillState.MeterIds.size())] = o.kva;
    BillState.MeterIds.append(id);
    return o;
}

}  // namespace caldrimont

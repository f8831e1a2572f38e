/*
 * Fills the line case from the texts of the boxes and stops at the first value out of range.
 * checkInputs works on a copy of the state and returns boxes, case, voltage class and failure
 * together, so it needs no shared variables; checkAndStoreInputs feeds it LineCase and writes the
 * outcome back. That write happens after a refusal too, so a caller has to look at passed before
 * calculating with LineCase. The other functions supply starting and example texts, the cleared
 * values, and the growth of the area index by months.
 */
#include "caldrimont/analyses/inputscheck.h"

#include "shared/core/dates.h"
#include "shared/core/numtext.h"

#include <optional>

namespace caldrimont {

// Each of these texts passes checkInputs, so a window left as loaded can be calculated at once;
// compare them again when a range is narrowed. Code 15, for example, becomes conductor index 14.
InputTexts designTexts()
{
    InputTexts t;
    t[CodeBox] = QStringLiteral("15");
    t[VoltageBox] = QStringLiteral("11");
    t[AreaIndexBox] = QStringLiteral("2030");
    t[LengthBox] = QStringLiteral("2.5");
    t[LoadBox] = QStringLiteral("2000");
    t[TemperatureBox] = QStringLiteral("55");
    t[PowerFactorBox] = QStringLiteral("0.92");
    t[InterestBox] = QStringLiteral("15");
    t[SpanBox] = QStringLiteral("120");
    t[LoadFactorBox] = QStringLiteral("0.50");
    t[EnergyCostBox] = QStringLiteral("3.05");
    t[RegulationBox] = QStringLiteral("5");
    t[MDRateBox] = QStringLiteral("200");
    return t;
}

InputTexts testValueTexts()
{
    InputTexts t;
    t[CodeBox] = QStringLiteral("13");
    t[VoltageBox] = QStringLiteral("11");
    t[AreaIndexBox] = QStringLiteral("2150");
    t[LengthBox] = QStringLiteral("6");
    t[LoadBox] = QStringLiteral("5000");
    t[TemperatureBox] = QStringLiteral("40");
    t[PowerFactorBox] = QStringLiteral("0.86");
    t[InterestBox] = QStringLiteral("18");
    t[SpanBox] = QStringLiteral("90");
    t[LoadFactorBox] = QStringLiteral("0.6");
    t[EnergyCostBox] = QStringLiteral("2.30");
    t[RegulationBox] = QStringLiteral("9");
    t[MDRateBox] = QStringLiteral("200");
    return t;
}

QStringList conductorCodeMessage(const CondTableData &conductors)
{
    QStringList lines{QStringLiteral("Conductor code from the list below be given"),
                      QStringLiteral("for the OHL conductor between 1 & 20 only."), QString()};
    // Row r pairs code r with code r + 10, and a name sits one below its code: row 1 shows entries
    // 0 and 10, row 10 entries 9 and 19.
    for (int r = 1; r <= 10; ++r)
        lines << QString::number(r) + QStringLiteral("      ") + conductors.CondName[r - 1] + QLatin1Char('\t')
                     + QString::number(r + 10) + QStringLiteral("      ") + conductors.CondName[r + 9];
    return lines;
}

namespace {

// One box read into its field, the test that refuses its value and the
// message of a refusal.
struct BoxCheck {
    InputBox box;
    // Points to a double member, so the interest rate, which the case keeps as text, cannot be an
    // entry and is checked on its own.
    double LineCaseData::*field;
    bool (*refused)(double value);
    QStringList message;
};

// The boxes read as numbers, in the order of the checks: those between the
// voltage and the interest rate, then those after it.
const std::array<BoxCheck, 10> &plainBoxChecks()
{
    // The position decides when a box is checked: checkInputs runs entries 0 to 4 before the
    // interest rate and the rest after it, so an inserted entry moves that split. A lower bound
    // written as !(v > 0) also refuses a NaN, which v <= 0 would let through.
    static const std::array<BoxCheck, 10> checks{{
        {AreaIndexBox, &LineCaseData::AreaIndex, [](double v) { return !(v >= 20) || v > 20000; },
         {QStringLiteral("Value of conductor area constant should lie between 20 and 20000.")}},
        {LengthBox, &LineCaseData::LineLength, [](double v) { return !(v > 0) || v > 2000; },
         {QStringLiteral("Length of overhead line must be positive upto 2000 km.")}},
        {LoadBox, &LineCaseData::LoadKW, [](double v) { return !(v > 0); },
         {QStringLiteral("KiloWatt must be a positive value greater than 0.")}},
        {TemperatureBox, &LineCaseData::CondTemperature, [](double v) { return v > 120 || v < -242.5; },
         {QStringLiteral("Temperature value should not be more than 120°C")}},
        // A power factor of 0 leaves the line current undefined: refused with
        // the same message as one outside -1..+1.
        {PowerFactorBox, &LineCaseData::PowerFactor, [](double v) { return !(v >= -1) || v > 1 || v == 0; },
         {QStringLiteral("Power factor should lie between -1 and +1.")}},
        {SpanBox, &LineCaseData::SpanLength, [](double v) { return !(v >= 10) || v > 1000; },
         {QStringLiteral("Span of overhead line should lie between 10m and 1000m.")}},
        {LoadFactorBox, &LineCaseData::LoadFactor, [](double v) { return !(v > 0) || v > 1; },
         {QStringLiteral("Load factor of the Overhead line system should be"),
          QStringLiteral("any positive value less than 1.")}},
        {EnergyCostBox, &LineCaseData::UnitEnergyCost, [](double v) { return !(v > 0) || v >= 100; },
         {QStringLiteral("Convert your currency to suit the program"), QStringLiteral("i.e. a positive value less than 100.")}},
        {RegulationBox, &LineCaseData::PermissibleRegulation, [](double v) { return !(v > 0) || v >= 30; },
         {QStringLiteral("Percentage voltage regulation should be"), QStringLiteral("a positive value less than 30.")}},
        {MDRateBox, &LineCaseData::MDRate, [](double v) { return !(v > 0) || v >= 5000; },
         {QStringLiteral("Rate of Maximum Demand charge should be"),
          QStringLiteral("a positive value less than 5000.")}},
    }};
    return checks;
}

}  // namespace

InputsCheck checkInputs(const InputTexts &boxes, const InputsCheckState &before, const CondTableData &conductors,
                        const std::array<double, 8> &standardVoltages)
{
    InputsCheck check;
    check.boxes = boxes;
    check.after = before;
    LineCaseData &lc = check.after.Case;
    // Returns a copy of check, so whatever the case should hold after a refusal must be stored
    // before this is called.
    const auto fail = [&check](int box, QStringList message, const QString &newText = QString()) {
        check.boxes[box] = newText;
        check.passed = false;
        check.failedBox = box;
        check.message = std::move(message);
        return check;
    };
    const auto plain = [&](int index) -> std::optional<InputsCheck> {
        const BoxCheck &c = plainBoxChecks()[std::size_t(index)];
        // The number is stored before it is tested, so a refused one stays in the field. An area
        // index of 10 is kept and its box gets "2300"; the next check then stores 2300 and goes
        // on.
        suite::takeNumeric(boxes[c.box], lc.*(c.field));
        if (!c.refused(lc.*(c.field)))
            return std::nullopt;
        return fail(c.box, c.message, c.box == AreaIndexBox ? QStringLiteral("2300") : QString());
    };

    // Conductor code.
    suite::takeNumeric(boxes[CodeBox], lc.ConductorCodeRead);
    const double code = lc.ConductorCodeRead;
    if (!(code >= 1) || code > 20) {
        lc.CondIndex = code;
        return fail(CodeBox, conductorCodeMessage(conductors));
    }
    lc.CondIndex = code - 1;

    // Voltage and its class.
    suite::takeNumeric(boxes[VoltageBox], lc.SystemVoltage);
    const double v = lc.SystemVoltage;
    // The limit is 33 kV plus ten per cent, 36.3 kV, which matches the upper edge of the class
    // bands below.
    if (!(v > 0) || v > 36.3)
        return fail(VoltageBox, {QStringLiteral("Voltage should be positive upto 33kV only.")});
    // A standard voltage of 11 takes values above 9.9 and below 12.1. With overlapping bands the
    // later entry wins, and a voltage outside all seven bands leaves the class as it was before.
    for (int i = 0; i <= 6; ++i)
        if (0.9 * standardVoltages[i] < v && v < 1.1 * standardVoltages[i])
            check.after.VoltageClass = qint16(i);

    // Area index to power factor.
    for (int i = 0; i < 5; ++i)
        if (auto failed = plain(i))
            return *failed;

    // The rate is kept as typed, and only once it passes: a refused text
    // ("1e309" is numeric but beyond a double) would reach every later
    // reader of the case.
    const QString interestText = suite::isNumericText(boxes[InterestBox]) ? boxes[InterestBox] : lc.InterestRate;
    // A text without a value counts as 0 and is refused. Exactly 1 is refused as well, while 100
    // passes.
    const double interest = suite::numericValue(interestText).value_or(0.0);
    if (!(interest > 1) || interest > 100)
        return fail(InterestBox, {QStringLiteral("Percentage sum of interest and depreciation"),
                                  QStringLiteral("should lie between 1 and 100.")});
    lc.InterestRate = interestText;

    // Span to demand rate.
    for (int i = 5; i < int(plainBoxChecks().size()); ++i)
        if (auto failed = plain(i))
            return *failed;
    return check;
}

InputsCheckState clearedInputs(InputsCheckState state)
{
    // Zero is enough for most fields because their checks demand more than 0. A temperature of 0
    // would pass, hence 300, above the limit of 120; the power factor gets 5, outside -1 to +1.
    LineCaseData &lc = state.Case;
    lc.SystemVoltage = 0;
    lc.LoadKW = 0;
    lc.SpanLength = 0;
    lc.PowerFactor = 5;
    lc.LineLength = 0;
    lc.CondTemperature = 300;
    lc.LoadFactor = 0;
    lc.InterestRate = QStringLiteral("0");
    lc.UnitEnergyCost = 0;
    lc.CondIndex = 0;
    lc.PermissibleRegulation = 0;
    lc.ConductorCodeRead = 0;
    return state;
}

InputsCheck checkAndStoreInputs(InputTexts &boxes, qint16 &voltageClass)
{
    const InputsCheck check =
        checkInputs(boxes, InputsCheckState{LineCase, voltageClass}, CondTable, CommonTables.StandardVoltages);
    // The texts are written back as well, so the window shows the emptied or replaced box of a
    // refusal.
    boxes = check.boxes;
    LineCase = check.after.Case;
    voltageClass = check.after.VoltageClass;
    return check;
}

void clearInputFields()
{
    // The voltage class passed here is only a filler: the case alone is taken back, and the
    // window's own class stays unchanged.
    LineCase = clearedInputs(InputsCheckState{LineCase, 0}).Case;
}

int areaIndexMonths(const QDate &day)
{
    return suite::dates::monthsBetween(QDate(2003, 9, 1), day);
}

double areaIndexGrowthOn(const QDate &day)
{
    // 5 m is a whole number (16 bits in the original design; far beyond any
    // date this program will see).
    const int fiveM = 5 * areaIndexMonths(day);
    // Growth is linear, 5 per cent of the starting index a year: 24 months give 120 / 1200 and a
    // factor of 1.1. The divisor must stay a floating-point number, since whole-number division
    // would drop the fraction.
    return 1.0 + fiveM / 1200.0;
}

QString estimateDateCaption(const QDate &day)
{
    return QStringLiteral("Estimated value for the using country as on ") + day.toString(QStringLiteral("dd/MM/yyyy"))
           + QStringLiteral(" is");
}

QString areaIndexOfTheDayText(double indexOfTheDay)
{
    return suite::formatMask(indexOfTheDay, QStringLiteral("####00"));
}

}  // namespace caldrimont

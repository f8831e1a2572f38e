#include "caldrimont/analyses/inputscheck.h"

#include "caldrimont/analyses/economic.h"
#include "caldrimont/conductors/modulekavro.h"
#include "shared/core/dates.h"
#include "shared/core/numtext.h"

namespace caldrimont {

double ConductorCodeRead = 0;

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

QStringList conductorCodeMessage()
{
    QStringList lines{QStringLiteral("Conductor code from the list below be given"),
                      QStringLiteral("for the OHL conductor between 1 & 20 only."), QString()};
    for (int r = 1; r <= 10; ++r)
        lines << QString::number(r) + QStringLiteral("      ") + CondTable.CondName[r - 1] + QLatin1Char('\t')
                     + QString::number(r + 10) + QStringLiteral("      ") + CondTable.CondName[r + 9];
    return lines;
}

InputsCheck checkAndStoreInputs(InputTexts &boxes)
{
    LineCaseData &lc = LineCase;
    const auto fail = [&boxes](int box, QStringList message, const QString &newText = QString()) {
        boxes[box] = newText;
        return InputsCheck{false, box, std::move(message)};
    };

    // Conductor code.
    suite::takeNumeric(boxes[CodeBox], ConductorCodeRead);
    const double code = ConductorCodeRead;
    if (!(code >= 1) || code > 20) {
        lc.CondIndex = code;
        return fail(CodeBox, conductorCodeMessage());
    }
    lc.CondIndex = code - 1;

    // Voltage and its class.
    suite::takeNumeric(boxes[VoltageBox], lc.SystemVoltage);
    const double v = lc.SystemVoltage;
    if (!(v > 0) || v > 36.3)
        return fail(VoltageBox, {QStringLiteral("Voltage should be positive upto 33kV only.")});
    for (int i = 0; i <= 6; ++i)
        if (0.9 * StandardVoltages[i] < v && v < 1.1 * StandardVoltages[i])
            InputsValues.VoltageClass = qint16(i);

    suite::takeNumeric(boxes[AreaIndexBox], lc.AreaIndex);
    if (!(lc.AreaIndex >= 20) || lc.AreaIndex > 20000)
        return fail(AreaIndexBox, {QStringLiteral("Value of conductor area constant should lie between 20 and 20000.")},
                    QStringLiteral("2300"));

    suite::takeNumeric(boxes[LengthBox], lc.LineLength);
    if (!(lc.LineLength > 0) || lc.LineLength > 2000)
        return fail(LengthBox, {QStringLiteral("Length of overhead line must be positive upto 2000 km.")});

    suite::takeNumeric(boxes[LoadBox], lc.LoadKW);
    if (!(lc.LoadKW > 0))
        return fail(LoadBox, {QStringLiteral("KiloWatt must be a positive value greater than 0.")});

    suite::takeNumeric(boxes[TemperatureBox], lc.CondTemperature);
    if (lc.CondTemperature > 120 || lc.CondTemperature < -242.5)
        return fail(TemperatureBox, {QStringLiteral("Temperature value should not be more than 120°C")});

    // A power factor of 0 leaves the line current undefined: refused with
    // the same message as one outside -1..+1.
    suite::takeNumeric(boxes[PowerFactorBox], lc.PowerFactor);
    if (!(lc.PowerFactor >= -1) || lc.PowerFactor > 1 || lc.PowerFactor == 0)
        return fail(PowerFactorBox, {QStringLiteral("Power factor should lie between -1 and +1.")});

    if (suite::isNumericText(boxes[InterestBox]))
        lc.InterestRate = boxes[InterestBox];
    const double interest = suite::numericValue(lc.InterestRate).value_or(0.0);
    if (!(interest > 1) || interest > 100)
        return fail(InterestBox, {QStringLiteral("Percentage sum of interest and depreciation"),
                                  QStringLiteral("should lie between 1 and 100.")});

    suite::takeNumeric(boxes[SpanBox], lc.SpanLength);
    if (!(lc.SpanLength >= 10) || lc.SpanLength > 1000)
        return fail(SpanBox, {QStringLiteral("Span of overhead line should lie between 10m and 1000m.")});

    suite::takeNumeric(boxes[LoadFactorBox], lc.LoadFactor);
    if (!(lc.LoadFactor > 0) || lc.LoadFactor > 1)
        return fail(LoadFactorBox, {QStringLiteral("Load factor of the Overhead line system should be"),
                                    QStringLiteral("any positive value less than 1.")});

    suite::takeNumeric(boxes[EnergyCostBox], lc.UnitEnergyCost);
    if (!(lc.UnitEnergyCost > 0) || lc.UnitEnergyCost >= 100)
        return fail(EnergyCostBox, {QStringLiteral("Convert your currency to suit the program"),
                                    QStringLiteral("i.e. a positive value less than 100.")});

    suite::takeNumeric(boxes[RegulationBox], lc.PermissibleRegulation);
    if (!(lc.PermissibleRegulation > 0) || lc.PermissibleRegulation >= 30)
        return fail(RegulationBox, {QStringLiteral("Percentage voltage regulation should be"),
                                    QStringLiteral("a positive value less than 30.")});

    suite::takeNumeric(boxes[MDRateBox], lc.MDRate);
    if (!(lc.MDRate > 0) || lc.MDRate >= 5000)
        return fail(MDRateBox, {QStringLiteral("Rate of Maximum Demand charge should be"),
                                QStringLiteral("a positive value less than 5000.")});
    return {};
}

void clearInputFields()
{
    LineCaseData &lc = LineCase;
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
    ConductorCodeRead = 0;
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

#include "caldrimont/analyses/regulationinputs.h"

#include "caldrimont/analyses/inputscheck.h"
#include "shared/core/errors.h"
#include "shared/core/numtext.h"

namespace caldrimont {

namespace {

// A 16-bit box value when the text is numeric; false when it is numeric but
// does not fit (the caller treats that as out of range).
bool takeInteger(const QString &text, qint16 &stored)
{
    if (!suite::numericValue(text))
        return true;
    const auto v = regulationIntegerValue(text);
    if (v)
        stored = *v;
    return v.has_value();
}

const QString kPathCountMessage = QStringLiteral("No. of parallel paths must be a positive integer upto 10.");

}  // namespace

std::optional<qint16> regulationIntegerValue(const QString &text)
{
    const auto v = suite::numericValue(text);
    if (!v)
        return std::nullopt;
    try {
        return suite::toInt16(*v);
    } catch (const suite::RuntimeError &) {
        return std::nullopt;
    }
}

QStringList regulationCodeMessage(const CondTableData &conductors, bool sendingEndKnown)
{
    QStringList lines = conductorCodeMessage(conductors);
    if (sendingEndKnown)
        lines.first() = QStringLiteral("Conductor codes from the list below be given");
    return lines;
}

RegulationCheck checkRegulationInputs(const RegulationTexts &texts, const LineCaseData &before,
                                      bool sendingEndKnown, const CondTableData &conductors)
{
    RegulationCheck check;
    check.after = before;
    LineCaseData &c = check.after;
    const auto fail = [&check](RegDropBox box, QStringList message, bool emptiesBox = true) {
        check.passed = false;
        check.failedBox = box;
        check.message = std::move(message);
        check.emptiesBox = emptiesBox;
        return check;
    };

    takeInteger(texts.PathCount, c.PathCount);
    if (c.PathCount < 1 || c.PathCount > 10)
        return fail(RegDropBox::PathCount, {kPathCountMessage}, false);

    suite::takeNumeric(texts.Voltage, c.SystemVoltage);
    if (!(c.SystemVoltage > 0 && c.SystemVoltage <= 99))
        return fail(RegDropBox::Voltage, {QStringLiteral("Voltage should be positive upto 99.")});
    suite::takeNumeric(texts.Load, c.LoadKW);
    if (!(c.LoadKW > 0))
        return fail(RegDropBox::Load, {QStringLiteral("KiloWatt must be a positive value greater than 0.")});
    suite::takeNumeric(texts.PowerFactor, c.PowerFactor);
    if (!(c.PowerFactor >= -1 && c.PowerFactor <= 1))
        return fail(RegDropBox::PowerFactor, {QStringLiteral("Power factor should lie between -1 and +1.")});
    suite::takeNumeric(texts.LoadFactor, c.LoadFactor);
    if (!(c.LoadFactor > 0 && c.LoadFactor < 1))
        return fail(RegDropBox::LoadFactor, {QStringLiteral("Load factor of the cable system should be"),
                                                QStringLiteral("any positive value less than 1.")});
    for (int i = 0; i < c.PathCount; ++i) {
        qint16 &code = c.PathCondCodes[std::size_t(i)];
        const bool fits = takeInteger(texts.Codes[std::size_t(i)], code);
        if (!fits || code < 1 || code > 20) {
            check.failedPath = i;
            return fail(RegDropBox::Code, regulationCodeMessage(conductors, sendingEndKnown));
        }
    }
    suite::takeNumeric(texts.Length, c.LineLength);
    if (!(c.LineLength > 0 && c.LineLength <= 2000))
        return fail(RegDropBox::Length, {QStringLiteral("Length of overhead line must be positive upto 2000 km.")});
    suite::takeNumeric(texts.Spacing, c.MeanSpacing);
    if (!(c.MeanSpacing >= 100 && c.MeanSpacing <= 12000))
        return fail(RegDropBox::Spacing,
                    {QStringLiteral("Spacing between conductors must be between 100 and 12000 mm.")});
    suite::takeNumeric(texts.Temperature, c.CondTemperature);
    const double t = c.CondTemperature;
    if (t > 120 || (sendingEndKnown && t < -241.5))
        return fail(RegDropBox::Temperature, {QStringLiteral("Temperature value should not be more than 120°C")});
    return check;
}

double regulationSpacingOnLoad(double stored) { return stored == 0 ? 700 : stored; }

LineCaseData clearedRegulationInputs(LineCaseData c)
{
    c.PathCount = 0;
    c.SystemVoltage = 0;
    c.LoadKW = 0;
    c.PowerFactor = 5;
    c.LineLength = 0;
    c.CondTemperature = 300;
    c.LoadFactor = 0;
    c.MeanSpacing = 0;
    for (int i = 0; i < 10; ++i)
        c.PathCondCodes[std::size_t(i)] = 0;
    return c;
}

MWkmCheck checkMWkmInputs(const MWkmTexts &texts, const LineCaseData &before)
{
    MWkmCheck check;
    check.boxes = texts;
    check.after = before;
    LineCaseData &c = check.after;
    const auto text = [&texts](MWkmBox box) { return texts[std::size_t(box)]; };
    const auto fail = [&check](MWkmBox box, const QString &message) {
        check.passed = false;
        check.failedBox = box;
        check.message = message;
        check.boxes[std::size_t(box)].clear();
        return check;
    };

    suite::takeNumeric(text(MWkmBox::Voltage), c.SystemVoltage);
    if (!(c.SystemVoltage >= 0.415 && c.SystemVoltage <= 400))
        return fail(MWkmBox::Voltage, QStringLiteral("Transmission voltage must be between 0.415 & 400 kV."));
    suite::takeNumeric(text(MWkmBox::Span), c.SpanLength);
    if (!(c.SpanLength >= 10 && c.SpanLength <= 1000))
        return fail(MWkmBox::Span, QStringLiteral("Span should be between 10 and 1000 m."));
    suite::takeNumeric(text(MWkmBox::Regulation), c.PermissibleRegulation);
    if (!(c.PermissibleRegulation >= -6 && c.PermissibleRegulation <= 15 && c.PermissibleRegulation != 0))
        return fail(MWkmBox::Regulation,
                    QStringLiteral("Percentage regulation of the line must be between -6 & 15 but not 0."));
    suite::takeNumeric(text(MWkmBox::PowerFactor), c.PowerFactor);
    if (!(c.PowerFactor >= -1 && c.PowerFactor <= 1 && c.PowerFactor != 0))
        return fail(MWkmBox::PowerFactor,
                    QStringLiteral("Power factor should lie in the range from (-1) to (+1) excluding 0."));
    const bool temperatureRead = suite::takeNumeric(text(MWkmBox::Temperature), c.CondTemperature);
    if (!(c.CondTemperature >= -241.5 && c.CondTemperature <= 120))
        return fail(MWkmBox::Temperature,
                    QStringLiteral("Temperature must be in the range between -241.5°C & 120°C."));
    if (!temperatureRead)
        check.boxes[std::size_t(MWkmBox::Temperature)] = suite::plainNumber(c.CondTemperature);
    return check;
}

LineCaseData clearedMWkmInputs(LineCaseData c)
{
    c.SystemVoltage = 0;
    c.SpanLength = 0;
    c.PermissibleRegulation = 0;
    c.PowerFactor = 5;
    c.CondTemperature = 300;
    return c;
}

RegulationCheck checkAndStoreRegulationInputs(const RegulationTexts &texts, bool sendingEndKnown)
{
    const RegulationCheck check = checkRegulationInputs(texts, LineCase, sendingEndKnown, CondTable);
    LineCase = check.after;
    return check;
}

MWkmCheck checkAndStoreMWkmInputs(const MWkmTexts &texts)
{
    const MWkmCheck check = checkMWkmInputs(texts, LineCase);
    LineCase = check.after;
    return check;
}

double storeRegulationSpacingOnLoad()
{
    LineCase.MeanSpacing = regulationSpacingOnLoad(LineCase.MeanSpacing);
    return LineCase.MeanSpacing;
}

void storeRegulationPathCount(qint16 count) { LineCase.PathCount = count; }

void clearRegulationInputs() { LineCase = clearedRegulationInputs(LineCase); }

void clearMWkmInputs() { LineCase = clearedMWkmInputs(LineCase); }

}  // namespace caldrimont

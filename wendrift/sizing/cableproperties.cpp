/*
 * Works out the electrical properties of the standard cables at a chosen temperature and
 * frequency, and turns them into a report or a file that can be read back. cableProperties checks
 * the temperature, then the frequency, and only then fills the rows from the tables it is given.
 * The file functions keep the grid as text and recompute nothing from it. A result carries its own
 * flag, refusal or outcome, which the caller must look at before using the rest.
 */
#include "wendrift/sizing/cableproperties.h"

#include "shared/core/dates.h"
#include "shared/core/errors.h"
#include "shared/core/numtext.h"
#include "shared/core/textfile.h"
#include "wendrift/sizing/quotedfile.h"

#include <cmath>

namespace wendrift {

QString propertiesFormatString()
{
    return QStringLiteral("^  Sl.  |^Cable CS Area     |^Current Cap.|^ Resistance/km |^ Ind. React./km |"
                          "^ Capacitance/km |^ Cap. React./km |^ Impedance/km ");
}

QStringList propertiesUnits()
{
    return {QStringLiteral("No."),     QStringLiteral("in mm²"), QStringLiteral("in Amperes."),
            QStringLiteral("in Ohms"), QStringLiteral("in Ohms"), QStringLiteral("in MFD"),
            QStringLiteral("in k.Ohms"), QStringLiteral("in Ohms")};
}

PropertiesTable cableProperties(const PropertiesRequest &q, const CableTables &t)
{
    PropertiesTable out;
    out.temperatureText = q.temperatureText.isEmpty() ? QStringLiteral("20") : q.temperatureText;
    out.frequencyText = q.frequencyText.isEmpty() ? QStringLiteral("50") : q.frequencyText;
    // Stands as the answer until the frequency box is read, so a refused temperature hands back
    // the frequency of the last calculation.
    out.frequency = q.keptFrequency;
    // A text that is not a number counts as 0 °C, which is in range and gives a factor of 0.92.
    out.temperature = suite::numericValue(out.temperatureText).value_or(0);
    // The straight line of the resistance reaches 0 at -230 °C: below the
    // range's own bound every resistance would come out 0 or negative.
    const double factor = (out.temperature - 20) * 0.004 + 1;
    // Written as !(factor > 0) so that a factor that is not a number is refused too. At 120 °C the
    // factor is 100 * 0.004 + 1 = 1.4.
    if (out.temperature < -241 || out.temperature > 120 || !(factor > 0)) {
        out.message = QStringLiteral("Temperature range is between -241°C and 120°C");
        out.resetBox = 1;
        // For aluminium the box is emptied, and an empty box takes the default 20 at the next
        // call.
        out.resetText = q.copper ? QStringLiteral("20") : QString();
        return out;
    }
    suite::takeNumeric(out.frequencyText, out.frequency);
    if (out.frequency < 40 || out.frequency > 70) {
        out.message = QStringLiteral("Frequency range is between 40 Hz and 70 Hz only.");
        out.resetBox = 2;
        out.resetText = q.copper ? QStringLiteral("50") : QString();
        return out;
    }
    out.temperatureCaption = suite::formatMask(out.temperature, QStringLiteral("##.0"));
    out.frequencyCaption = suite::formatMask(out.frequency, QStringLiteral("##.0"));
    out.metalCaption = q.copper ? QStringLiteral("Copper") : QStringLiteral("Aluminium");
    // At exactly 50 Hz the tabled values stand unchanged.
    const bool tabled = out.frequency == 50;
    const CableTable &r20 = q.copper ? t.CuResistance20 : t.AlResistance20;
    const CableTable &rating = q.copper ? t.CuRatingA : t.AlRatingA;
    const CableTable &x50 = q.copper ? t.CuReactance50 : t.AlReactance50;
    for (int r = 0; r < CableRows; ++r) {
        // Inductive reactance grows with the frequency: at 60 Hz the 50 Hz value is multiplied by
        // 1.2.
        const double x = tabled ? x50[r] : x50[r] * out.frequency / 50;
        // Capacitive reactance falls as the frequency rises: at 60 Hz it is 50 / 60, about 0.833,
        // of the tabled value.
        const double xc = tabled ? t.CableXc50[r] : t.CableXc50[r] * 50 / out.frequency;
        const double resistance = factor * r20[r];
        // The impedance joins only resistance and inductive reactance: 0.4 and 0.3 ohm give 0.5.
        const double z = std::sqrt(x * x + resistance * resistance);
        out.rows << QStringList{suite::formatMask(r + 1, QStringLiteral("##")),
                                suite::formatMask(t.CableSizeMM2[r], QStringLiteral("###.0")),
                                suite::formatMask(rating[r], QStringLiteral("####")),
                                suite::formatMask(resistance, QStringLiteral("#0.0000")),
                                suite::formatMask(x, QStringLiteral("#0.0000")),
                                suite::formatMask(t.CableCapacitance[r], QStringLiteral("#0.0000")),
                                suite::formatMask(xc, QStringLiteral("#0.0000")),
                                suite::formatMask(z, QStringLiteral("#0.0000"))};
    }
    out.valid = true;
    return out;
}

QStringList propertiesReportLines(const QString &metal, const QString &temperatureCaption,
                                  const QString &frequencyCaption, const QList<QStringList> &cells,
                                  const QDate &date)
{
    const QString tab = QStringLiteral("\t");
    QStringList out;
    out << metal.toUpper() + QStringLiteral(" CABLE PROPERTIES AT ") + temperatureCaption +
               QStringLiteral("°C TEMPERATURE AND ") + frequencyCaption + QStringLiteral("Hz FREQUENCY")
        << QString() << cells.value(0).join(tab) << cells.value(1).join(tab) << QString();
    // Rows 0 and 1, the headers and the units, were written above; a blank line parts them from
    // the cables.
    for (int r = 2; r < cells.size(); ++r)
        out << cells.at(r).join(tab);
    out << QString() << QStringLiteral("Generated from Kavro Wendrift (") + suite::dates::shortDate(date) +
                            QStringLiteral(")");
    return out;
}

PropertiesFileBytes propertiesFileBytes(const PropertiesFile &f)
{
    PropertiesFileBytes out;
    const QStringList items = {f.temperatureText, f.frequencyText, f.metal, f.gridText};
    if (const std::optional<QString> bad = unquotableItem(items))
        out.refusal = doubleQuoteRefusal(*bad);
    else
        out.bytes = quotedItemsBytes(items);
    return out;
}

// The outcome starts as Short, so the early returns for missing items need to set nothing. The
// metal is judged first, then whether both texts are numbers, and last their ranges.
PropertiesFileContents readPropertiesFile(const QByteArray &bytes)
{
    PropertiesFileContents c;
    try {
        suite::ItemReader reader(bytes);
        c.file.temperatureText = reader.readText();
        c.file.frequencyText = reader.readText();
        c.file.metal = reader.readText();
        const std::optional<QString> grid = readQuotedGridText(reader);
        if (!grid)
            return c;
        c.file.gridText = *grid;
    } catch (const suite::RuntimeError &) {
        return c;
    }
    // The match is exact, capitals included: "copper" is the wrong kind.
    if (c.file.metal != QLatin1String("Aluminium") && c.file.metal != QLatin1String("Copper")) {
        c.outcome = PropertiesRead::WrongKind;
        return c;
    }
    const std::optional<double> t = suite::numericValue(c.file.temperatureText);
    const std::optional<double> f = suite::numericValue(c.file.frequencyText);
    if (!t || !f) {
        c.outcome = PropertiesRead::NotANumber;
        return c;
    }
    c.outcome = *t < -241 || *t > 120 || *f < 40 || *f > 70 ? PropertiesRead::WrongKind : PropertiesRead::Read;
    return c;
}

}  // namespace wendrift

/*
 * Builds the text report of a sag calculation: a heading, the inputs as label, tab and value, then
 * the result grid. The input values come from the SagResults passed in, while the result rows are
 * fetched cell by cell through the gridText callback, so that table repeats whatever the caller
 * supplies. The finished list of lines can then be given to sagReportBytes for encoding.
 */
#include "caldrimont/mechanics/sagreport.h"

#include "caldrimont/mechanics/sagworking.h"
#include "shared/core/numtext.h"
#include "shared/core/textfile.h"

namespace caldrimont::sag {

namespace {
QString T(double v) { return suite::plainNumber(v); }
// Decodes the literal as UTF-8; the labels with ² and ° depend on it.
QString L(const char *text) { return QString::fromUtf8(text); }
}  // namespace

QStringList composeSagReport(const SagResults &r, const std::function<QString(int, int)> &gridText)
{
    const SagInputs &in = r.inputs;
    const SagConductor &c = r.conductor;
    const QString tab = QStringLiteral("\t");
    QStringList o;
    o << L("CALCULATION RESULTS FOR SAG AND TENSION OF OVERHEAD LINE") << QString() << L("INPUT DATA :") << QString();
    o << L("Name of OHL Conductor            ") + tab + c.name;
    // The snapshot holds the radius, so it is doubled for the diameter: 7.05 mm prints as 14.1.
    o << L("Overall conductor dia. in mm.    ") + tab + T(2 * c.radius);
    o << L("Cross sectional area in mm²      ") + tab + T(c.area);
    o << L("Weight of cond. in kg/m         ") + tab + T(c.weightPerM);
    o << L("Ultimate Tensile strength in kg  ") + tab + T(c.uts);
    // Alpha and both moduli are read from the results themselves, not from the typed inputs as the
    // spans and temperatures are.
    o << L("Coefficient of linear expansion/°C") + tab + T(r.alpha);
    o << L("Modulus of Elast.'Initial' kg/m² ") + tab + T(r.modulusInitial * 1e-6);
    o << L("Mod. of Elasticity 'Final' kg/m² ") + tab + T(r.modulusFinal * 1e-6);
    o << L("Normal Span of overhead line in m") + tab + T(in.normalSpan);
    o << L("Ruling Span of overhead line in m") + tab + T(in.rulingSpan);
    o << L("Minimum temp. of conductor in °C ") + tab + T(in.tempMin);
    o << L("Everyday temp of conductor in °C ") + tab + T(in.tempEveryday);
    o << L("Maximum temp.of conductor  in °C ") + tab + T(in.tempMax);
    o << L("Wind pressure in kg/sq.m.        ") + tab + T(in.windPressure);
    o << L("Percentage Worst Limiting Tension ") + tab + T(in.worstLimitPct);
    o << L("% Initial Limiting Tension at no load") + tab + T(in.initialLimitPct);
    o << L("% Final Limiting Tension at no load") + tab + T(in.noLoadLimitPct);
    o << L("Thickness of ice layer in mm     ") + tab + T(in.iceThickness);
    o << L("Specific gravity of ice          ") + tab + T(in.iceSpecificGravity);
    o << QString() << L("R E S U L T S :") << QString();
    // Asks for 17 rows of 11 columns, so gridText must be set and must answer for rows 0 to 16 and
    // columns 0 to 10. Each cell is followed by a tab, the last one too.
    for (int row = 0; row <= 16; ++row) {
        QString line;
        for (int col = 0; col <= 10; ++col)
            line += gridText(row, col) + tab;
        o << line;
    }
    return o;
}

// The same form as the worked calculation's file.
QByteArray sagReportBytes(const QStringList &lines) { return sagCalsBytes(lines); }

}  // namespace caldrimont::sag

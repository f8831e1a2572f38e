#include "manualbrowser/manual/figures.h"

#include <QRegularExpression>
#include <QStringList>

namespace manualbrowser {

const QList<ManualFigure> &manualFigures()
{
    using F = ManualFigure;
    static const QList<ManualFigure> figures = {
        // The regulation cases measured: 11, 33 and 66 kV, 0.5 to 10 MW at
        // power factors 0.8 to 0.95, 10 to 200 km, every conductor of the
        // default ACSR set at 700 and 1200 mm, as long as the line's
        // regulation stays within the limit below.
        {QStringLiteral("caseRegulation"), QStringLiteral("20 %"), 20, F::Case},
        {QStringLiteral("caseLength"), QStringLiteral("200 km"), 200, F::Case},
        // Receiving end known: the C/6 - 2C/3 - C/6 cascade against the
        // distributed line, in sending voltage.
        {QStringLiteral("cascadeError"), QStringLiteral("0.005 %"), 0.005, F::Bound},
        // Sending end known: the short line (no capacitance) against the
        // distributed line, in receiving voltage, by length.
        {QStringLiteral("shortLine50"), QStringLiteral("0.2 %"), 0.2, F::Bound},
        {QStringLiteral("shortLine100"), QStringLiteral("0.8 %"), 0.8, F::Bound},
        {QStringLiteral("shortLine200"), QStringLiteral("3.1 %"), 3.1, F::Bound},
        // Regulation on the sending voltage, (Vs - Vr)/Vs, below the textbook
        // (Vs/|A| - Vr)/Vr by at most this many points.
        {QStringLiteral("regulationBasis"), QStringLiteral("3.2 points"), 3.2, F::About},
        // Load shared by 1/|Z|: the losses of two unlike paths low by at most
        // this much against the exact division of the current.
        {QStringLiteral("shareLosses"), QStringLiteral("13 %"), 13, F::About},
        // The spacing the tabulated reactances correspond to (GMR 0.7788 r).
        {QStringLiteral("spacingLow"), QStringLiteral("0.48 m"), 0.48, F::About},
        {QStringLiteral("spacingHigh"), QStringLiteral("0.96 m"), 0.96, F::About},
        // The parabola against the catenary, in sag, for the sag window's test
        // data at this span.
        {QStringLiteral("sagSpan"), QStringLiteral("400 m"), 400, F::Case},
        {QStringLiteral("sagError"), QStringLiteral("0.1 %"), 0.1, F::Bound},
        // The cable temperatures the cable windows accept.
        {QStringLiteral("caseCableTempLow"), QStringLiteral("−30 °C"), -30, F::Case},
        {QStringLiteral("caseCableTempHigh"), QStringLiteral("120 °C"), 120, F::Case},
        // One rule for both metals against the metals' own constants (234.5
        // for copper, 228 for aluminium), in resistance: (t + 241.5)/261.5 in
        // the cable choice and the regulation, 1 + 0.004 (t - 20) in the
        // cable-properties table.
        {QStringLiteral("cableTempCu"), QStringLiteral("0.8 %"), 0.8, F::Bound},
        {QStringLiteral("cableTempAl"), QStringLiteral("1.5 %"), 1.5, F::Bound},
        {QStringLiteral("propertiesTempCu"), QStringLiteral("0.6 %"), 0.6, F::Bound},
        {QStringLiteral("propertiesTempAl"), QStringLiteral("0.3 %"), 0.3, F::Bound},
        // The %Z sheet's winding constants 235 and 225 against 234.5 and 228,
        // in the copper loss corrected between the temperatures the sheet takes.
        {QStringLiteral("caseWindingTempLow"), QStringLiteral("−50 °C"), -50, F::Case},
        {QStringLiteral("caseWindingTempHigh"), QStringLiteral("200 °C"), 200, F::Case},
        {QStringLiteral("windingTempCu"), QStringLiteral("0.2 %"), 0.2, F::Bound},
        {QStringLiteral("windingTempAl"), QStringLiteral("1.1 %"), 1.1, F::Bound},
        // The skin effect the programs leave out: how much higher the 50 Hz
        // resistance of the largest cables is than the DC resistance of the
        // tables, at 20 °C.
        {QStringLiteral("skinCu400"), QStringLiteral("4.4 %"), 4.4, F::About},
        {QStringLiteral("skinCu625"), QStringLiteral("18 %"), 18, F::About},
        {QStringLiteral("skinAl400"), QStringLiteral("1.6 %"), 1.6, F::About},
        {QStringLiteral("skinAl625"), QStringLiteral("3.1 %"), 3.1, F::About},
        // The sheath loss of the cable choice, in % of the conductor and
        // dielectric losses, whatever the cable and its bonding.
        {QStringLiteral("sheathShare"), QStringLiteral("2 %"), 2, F::About},
        // The COMBINED column of two unlike cables against the exact parallel
        // network of the same cables.
        {QStringLiteral("cableSending"), QStringLiteral("1.3 %"), 1.3, F::Bound},
        {QStringLiteral("cableLosses"), QStringLiteral("35 %"), 35, F::Bound},
        {QStringLiteral("cableRegulation"), QStringLiteral("1.5 points"), 1.5, F::Bound},
        {QStringLiteral("cableReceiving"), QStringLiteral("5 %"), 5, F::Bound},
        {QStringLiteral("cableEnergy"), QStringLiteral("70 %"), 70, F::Bound},
    };
    return figures;
}

const ManualFigure *findFigure(const QString &key)
{
    for (const ManualFigure &f : manualFigures()) {
        if (f.key == key)
            return &f;
    }
    return nullptr;
}

QString withFigures(const QString &source, QStringList *unknown)
{
    static const QRegularExpression reference(QStringLiteral("\\{([A-Za-z0-9]+)\\}"));
    QString out;
    qsizetype done = 0;
    for (auto it = reference.globalMatch(source); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += source.mid(done, m.capturedStart() - done);
        const ManualFigure *f = findFigure(m.captured(1));
        if (f) {
            out += f->text;
        } else {
            out += m.captured(0);
            if (unknown)
                *unknown << m.captured(1);
        }
        done = m.capturedEnd();
    }
    out += source.mid(done);
    return out;
}

}  // namespace manualbrowser

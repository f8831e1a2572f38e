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

#include "manualbrowser/manual/figures.h"

#include <QRegularExpression>
#include <QStringList>

namespace manualbrowser {

const QList<ManualFigure> &manualFigures()
{
    static const QList<ManualFigure> figures = {
        // Receiving end known: the C/6 - 2C/3 - C/6 cascade against the
        // distributed line, sending voltage, over 0..200 km.
        {QStringLiteral("cascadeError"), QStringLiteral("0.001 %"), 0.001},
        {QStringLiteral("cascadeLength"), QStringLiteral("200 km"), 200},
        // Sending end known: the short line (no capacitance) against the
        // distributed line, receiving voltage.
        {QStringLiteral("shortLine50"), QStringLiteral("0.16 %"), 0.16},
        {QStringLiteral("shortLine100"), QStringLiteral("0.5 %"), 0.5},
        {QStringLiteral("shortLine200"), QStringLiteral("2.2 %"), 2.2},
        // Regulation on the sending voltage, (Vs - Vr)/Vs, below the textbook
        // (Vs/|A| - Vr)/Vr by at most about this many points.
        {QStringLiteral("regulationBasis"), QStringLiteral("3 points"), 3},
        // Load shared by 1/|Z|: losses low by at most about this much for
        // unlike conductors.
        {QStringLiteral("shareLosses"), QStringLiteral("12 %"), 12},
        // The spacing the tabulated reactances correspond to.
        {QStringLiteral("spacingLow"), QStringLiteral("0.5 m"), 0.5},
        {QStringLiteral("spacingHigh"), QStringLiteral("0.9 m"), 0.9},
        // The parabola against the catenary.
        {QStringLiteral("sagError"), QStringLiteral("0.2 %"), 0.2},
        {QStringLiteral("sagSpan"), QStringLiteral("400 m"), 400},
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

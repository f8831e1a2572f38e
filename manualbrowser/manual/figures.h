#pragma once

// The figures the manual states about the accuracy of the suite's models, in
// one table. The document generator writes them into the documents wherever a
// source names them ({key}), and a test works each out again from the suite's
// own calculations, so the manual cannot drift from the code.

#include <QList>
#include <QString>
#include <QStringList>

namespace manualbrowser {

struct ManualFigure {
    enum Kind {
        Bound,  // "within": the model's error never exceeds it, and comes near it
        About,  // "about": what the calculation gives, to the digits printed
        Case,   // a fact of the cases measured (a length, a span)
    };
    QString key;    // as a source names it: {key}
    QString text;   // as the documents print it
    double value;   // the figure as a number, in the unit of `text`
    Kind kind = Case;
};

const QList<ManualFigure> &manualFigures();

// The figure of a key; nullptr when there is none.
const ManualFigure *findFigure(const QString &key);

// A source text with every {key} replaced by its figure's text. A key with
// no figure stays as it is and is added to `unknown`, so that the generator
// refuses a misspelt key instead of printing it.
QString withFigures(const QString &source, QStringList *unknown);

}  // namespace manualbrowser

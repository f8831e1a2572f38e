/*
 * Shows the five rates in boxes and, on OK, checks, saves and applies them in that order. The
 * rates belong to the caller and are held by reference, so the caller sees new values as soon as
 * they are assigned, which happens after the file is written. The boxes are filled once, in the
 * constructor, so the rates have to be read before the dialog is built.
 */
#include "wendrift/costing/windows/ratesconswindow.h"

#include "shared/core/programfolder.h"
#include "shared/core/textfile.h"
#include "shared/ui/controls.h"
#include "shared/ui/prompt.h"
#include "shared/ui/window.h"
#include "wendrift/costing/costrates.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace wendrift {

RatesCons::RatesCons(CostRates &rates, QWidget *parent) : QDialog(parent), m_rates(rates)
{
    setObjectName(QStringLiteral("RatesCons"));
    setWindowTitle(QStringLiteral("Physical Constants & Rates"));
    // No close button is among the hints, so the dialog offers OK and Cancel as its ways out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(suite::controls::captionFont());
    setFixedSize(420, 270);
    auto *frame = new QGroupBox(QStringLiteral("UPDATE RATES AND CONSTANTS"), this);
    frame->setGeometry(8, 6, 404, 214);
    const char *captions[] = {"Specific gravity of Aluminum", "Specific gravity of Copper", "Cost of Aluminum in Rs./ kg",
                              "Cost of Copper in Rs./kg", "Inflation rate for Cables/month"};
    // The texts come in the order of CostRates::values(), and the captions above must match it, or
    // a box would show another rate's number.
    const QStringList texts = ratesTexts(m_rates);
    for (int k = 0; k < 5; ++k) {
        const int top = 26 + k * 34;
        suite::controls::label(frame, QString::fromLatin1(captions[k]), QRect(10, top, 270, 24));
        boxes[k] = suite::controls::box(frame, QRect(290, top, 100, 24), QStringLiteral("Text%1").arg(k + 1),
                                        texts.at(k));
        boxes[k]->setAccessibleName(QString::fromLatin1(captions[k]));
    }
    suite::controls::label(frame, QStringLiteral("(percent of base price)"), QRect(10, 186, 270, 20))
        ->setFont(suite::designFont(QStringLiteral("MS Sans Serif"), 8.25));
    Cancelz = suite::controls::button(this, QStringLiteral("Cancel"), QRect(80, 228, 110, 32), QStringLiteral("Cancelz"));
    OKz = suite::controls::button(this, QStringLiteral("OK"), QRect(230, 228, 110, 32), QStringLiteral("OKz"));
    connect(Cancelz, &QPushButton::clicked, this, &QWidget::hide);
    connect(OKz, &QPushButton::clicked, this, &RatesCons::OKz_Click);
}

void RatesCons::OKz_Click()
{
    QStringList texts;
    // Box order is also the order of the bounds in checkRates(), so each text meets its own
    // limits.
    for (QLineEdit *b : boxes)
        texts << b->text();
    const RatesCheck c = checkRates(texts);
    if (!c.ok) {
        suite::prompt::message(this, c.message, suite::prompt::Icon::Warning);
        return;
    }
    const bool saved = suite::prompt::guarded(this, [&c] {
        // The numbers taken, in the form the reader reads them back.
        suite::saveWholeFile(suite::folders::inProgramFolder(QString::fromLatin1(RatesFileName)),
                             ratesFileBytes(c.rates));
    });
    // Without this return a failed save would leave the window costing with rates the file does
    // not hold. The dialog stays open with the typed texts, so OK can be pressed again.
    if (!saved)
        return;
    m_rates = c.rates;
    suite::prompt::message(this, QStringLiteral("Rates and physical constants updated."),
                           suite::prompt::Icon::Information);
    hide();
}

}  // namespace wendrift

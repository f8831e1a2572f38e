/*
 * Supplies the factor definitions as a list and paints each one as a picture, so that no image
 * file is read here. definitionPicture takes an index and draws, from top to bottom, a framed
 * heading, a formula box when there is a formula, the explanation and a closing line.
 * definitionsTitlePage uses the same width and heading for the page that asks the user to choose.
 * Contents, Heights and the list in definitions run in parallel: an entry added, removed or moved
 * in one has to change in the other two.
 */
#include "pelltrax/factors/definitionpictures.h"

#include "shared/ui/window.h"

#include <QPainter>

namespace pelltrax {

namespace {

// In pixels, and common to all the pictures; only the height differs from one definition to
// another.
constexpr int PictureWidth = 512;

// The formula must be an empty string when there is none, not null, because definitionPicture
// reads its first character.
struct Content {
    const char *heading;
    const char *formula;  // empty when the definition has none
    const char *text;
};

// The diversity and superposition entries are reciprocals and must stay so. With individual
// maximum demands of 60 and 40 kVA and a group maximum of 80 kVA, the diversity factor is 100 / 80
// = 1.25 and the superposition factor 80 / 100 = 0.8. The strings go through fromLatin1, so a
// character outside Latin-1 would not come out right.
const Content Contents[7] = {
    {"CONTRACT DEMAND", "",
     "The maximum demand, in kVA, that the consumer and the supply agency agree upon in the supply "
     "contract.\n\nThe demand charge of the tariff is billed on the contract demand or on the recorded "
     "maximum demand, whichever is higher; a recorded demand above the contract demand is usually "
     "charged at a penal rate.\n\nThe transformer of a consumer's substation is chosen so that the "
     "contract demand lies within its rating at the expected power factor."},
    {"DEMAND FACTOR", "Demand factor = Maximum demand / Connected load",
     "The ratio of the maximum demand of an installation, or of a part of it, to the sum of the ratings "
     "of all the equipment connected to it.\n\nIt is never more than 1: not every connected load runs "
     "at its full rating, and not all of them at one time.\n\nTypical values: lighting 0.7 to 0.9, "
     "motors 0.6 to 0.8, welding sets 0.3 to 0.5."},
    {"DIVERSITY FACTOR", "Diversity factor = Sum of individual maximum demands / Maximum demand of the group",
     "The ratio of the sum of the maximum demands of the parts of a system to the maximum demand of the "
     "whole system.\n\nIt is never less than 1, because the individual maximum demands do not all occur "
     "at the same moment.\n\nA high diversity factor lets a smaller transformer serve the same group of "
     "loads."},
    {"FORM FACTOR", "Form factor = RMS value / Average value",
     "The ratio of the root-mean-square value of a periodic quantity to its average value over a half "
     "period.\n\nFor a pure sine wave the form factor is 1.11. A waveform rich in harmonics has a "
     "different form factor, which changes the reading of an average-responding meter and the iron "
     "losses of a transformer."},
    {"MAXIMUM DEMAND", "",
     "The greatest average load, in kW or kVA, drawn over any one demand interval (usually 15 or 30 "
     "minutes) during a billing period.\n\nThe maximum demand, not the connected load, decides the "
     "rating of the transformer, the cables and the switchgear, and the demand charge of the bill.\n\n"
     "Maximum demand = Connected load x Demand factor / Diversity factor"},
    {"NO LOAD LOSSES", "No load loss = Hysteresis loss + Eddy current loss",
     "The losses of a transformer energised at rated voltage and frequency with its secondary winding "
     "open: the iron losses of the core, with a small copper loss of the magnetising current.\n\nThey "
     "are present whenever the transformer is energised and hardly depend on the load, so that they "
     "weigh heavily in the energy bill of a lightly loaded transformer.\n\nThey are measured by the "
     "open-circuit test."},
    {"SUPERPOSITION FACTOR", "Superposition factor = Maximum demand of the group / Sum of individual maximum demands",
     "The share of the individual maximum demands that coincide in the maximum demand of the group: the "
     "reciprocal of the diversity factor, also called the coincidence factor.\n\nIt is never more than "
     "1. The more the individual loads peak at the same time, the nearer it comes to 1."},
};

// Picture heights in pixels, one for each entry of Contents in the same order. They are fixed and
// not measured from the text, so a longer text or a larger font needs a larger number here, or its
// last lines are cut off.
const int Heights[7] = {820, 900, 860, 760, 1100, 1040, 700};

// Fills the band from 16 to 106 pixels below the top, which is why the callers begin their own
// content at 130 or 140. The pen, brush and font stay changed afterwards, so a caller sets its own
// before it draws on. A line break in the heading is kept, as the title page needs for its two
// lines.
void drawHeading(QPainter &p, const QString &heading)
{
    const QRectF frame(16, 16, PictureWidth - 32, 90);
    p.setPen(QPen(QColor(0x80, 0x00, 0x00), 3));
    p.setBrush(QColor(0xFF, 0xF4, 0xE0));
    p.drawRect(frame);
    p.setPen(QColor(0x80, 0x00, 0x00));
    p.setFont(suite::designFont(QStringLiteral("Arial"), 16, true));
    p.drawText(frame, Qt::AlignCenter | Qt::TextWordWrap, heading);
}

}  // namespace

const QList<Definition> &definitions()
{
    // The file names cannot be derived from the captions: two of them, FormFactor and
    // NoLoadLosses, are written without spaces.
    static const QList<Definition> list{
        {QStringLiteral("Contract Demand"), QStringLiteral("Definitions/Contract Demand.bmp")},
        {QStringLiteral("Demand Factor"), QStringLiteral("Definitions/Demand Factor.bmp")},
        {QStringLiteral("Diversity Factor"), QStringLiteral("Definitions/Diversity Factor.bmp")},
        {QStringLiteral("Form Factor"), QStringLiteral("Definitions/FormFactor.bmp")},
        {QStringLiteral("Maximum Demand"), QStringLiteral("Definitions/Maximum Demand.bmp")},
        {QStringLiteral("No Load Losses"), QStringLiteral("Definitions/NoLoadLosses.bmp")},
        {QStringLiteral("Superposition Factor"), QStringLiteral("Definitions/Superposition Factor.bmp")},
    };
    return list;
}

QImage definitionsTitlePage()
{
    QImage image(PictureWidth, 900, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the background has to be filled before anything is
    // painted.
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    drawHeading(p, QStringLiteral("FACTORS AND DEFINITIONS\nIN TRANSFORMER STUDIES"));
    p.setPen(Qt::black);
    p.setFont(suite::designFont(QStringLiteral("Arial"), 11));
    // The text area ends at 140 + 700 = 840, within the page height of 900.
    p.drawText(QRectF(32, 140, PictureWidth - 64, 700), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               QStringLiteral("Choose a definition on the left to see it here.\n\nThe definitions are those "
                              "used when a transformer is chosen for a load and when its losses are "
                              "weighed against the energy bill."));
    return image;
}

// The index must be 0 to 6. It is not checked, and another value would read past the ends of
// Contents and Heights.
QImage definitionPicture(int index)
{
    const Content &c = Contents[index];
    QImage image(PictureWidth, Heights[index], QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    drawHeading(p, QString::fromLatin1(c.heading));
    // The top of the next block. It stays at 130 without a formula and becomes 250 with one: the
    // box takes 90 pixels and 30 more separate it from the text.
    int y = 130;
    if (*c.formula) {
        const QRectF box(32, y, PictureWidth - 64, 90);
        p.setPen(QPen(QColor(0x00, 0x00, 0x80), 1.5));
        p.setBrush(QColor(0xE8, 0xF0, 0xFF));
        p.drawRoundedRect(box, 8, 8);
        p.setPen(QColor(0x00, 0x00, 0x80));
        p.setFont(suite::designFont(QStringLiteral("Times New Roman"), 13, true, true));
        p.drawText(box.adjusted(8, 4, -8, -4), Qt::AlignCenter | Qt::TextWordWrap, QString::fromLatin1(c.formula));
        y += 120;
    }
    p.setPen(Qt::black);
    p.setFont(suite::designFont(QStringLiteral("Arial"), 11));
    // The text gets what is left above the bottom margin. For index 1 that is 900 - 250 - 40 = 610
    // pixels, ending at 860; for index 0, without a formula, it is 820 - 130 - 40 = 650, ending at
    // 780.
    p.drawText(QRectF(32, y, PictureWidth - 64, Heights[index] - y - 40),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, QString::fromLatin1(c.text));
    p.setPen(QPen(QColor(0xC0, 0xC0, 0xC0), 1));
    // Lies 16 pixels below the end of the text area and 24 above the bottom edge: at 876 for the
    // picture 900 high.
    p.drawLine(32, Heights[index] - 24, PictureWidth - 32, Heights[index] - 24);
    return image;
}

}  // namespace pelltrax

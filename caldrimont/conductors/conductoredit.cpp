#include "caldrimont/conductors/conductoredit.h"

#include "shared/core/errors.h"
#include "shared/core/numtext.h"

#include <algorithm>

namespace caldrimont {

double &fieldRef(CondTableData &t, CondField field, int slot)
{
    const auto i = std::size_t(slot);
    switch (field) {
    case CondField::CuArea:
        return t.CuArea.at(i);
    case CondField::AlArea:
        return t.AlArea.at(i);
    case CondField::CurrentRating:
        return t.CurrentRating.at(i);
    case CondField::R20:
        return t.R20.at(i);
    case CondField::X50:
        return t.X50.at(i);
    case CondField::Radius:
        return t.Radius.at(i);
    case CondField::UTS:
        return t.UTS.at(i);
    case CondField::WeightPerKm:
        break;
    }
    return t.WeightPerKm.at(i);
}

double fieldOf(const CondTableData &t, CondField field, int slot)
{
    return fieldRef(const_cast<CondTableData &>(t), field, slot);
}

double &fieldRef(CondRow &c, CondField field)
{
    switch (field) {
    case CondField::CuArea:
        return c.CuArea;
    case CondField::AlArea:
        return c.AlArea;
    case CondField::CurrentRating:
        return c.CurrentRating;
    case CondField::R20:
        return c.R20;
    case CondField::X50:
        return c.X50;
    case CondField::Radius:
        return c.Radius;
    case CondField::UTS:
        return c.UTS;
    case CondField::WeightPerKm:
        break;
    }
    return c.WeightPerKm;
}

bool fieldFalls(CondField field) { return field == CondField::R20 || field == CondField::X50; }

CondField boxField(int box)
{
    switch (box) {
    case 2:
        return CondField::AlArea;
    case 3:
        return CondField::CurrentRating;
    case 4:
        return CondField::R20;
    case 5:
        return CondField::X50;
    case 6:
        return CondField::Radius;
    case 7:
        return CondField::UTS;
    case 8:
        return CondField::WeightPerKm;
    default:
        break;
    }
    return CondField::CuArea;
}

QString tableMask(CondField field)
{
    switch (field) {
    case CondField::AlArea:
        return QStringLiteral("##0.00");
    case CondField::CurrentRating:
        return QStringLiteral("####");
    case CondField::R20:
    case CondField::X50:
        return QStringLiteral("#0.0000");
    case CondField::Radius:
        return QStringLiteral("#0.00");
    case CondField::UTS:
    case CondField::WeightPerKm:
        return QStringLiteral("#####");
    case CondField::CuArea:
        break;
    }
    return QString();
}

QString suggestionMask(CondField field)
{
    return field == CondField::AlArea ? QStringLiteral("##0.0") : tableMask(field);
}

AreaPlacement placeArea(const CondTableData &t, double x)
{
    AreaPlacement p;
    if (x == 0) {
        p.kind = AreaPlacement::NoArea;
        return p;
    }
    if (x < t.CuArea[0]) {
        p.kind = AreaPlacement::BelowSmallest;
        return p;
    }
    if (x > t.CuArea[19]) {
        p.kind = AreaPlacement::AboveLargest;
        p.k = 19;
        p.r = (x - t.CuArea[19]) / x;
        return p;
    }
    for (int i = 0; i < ActiveConductors; ++i) {
        if (t.CuArea[std::size_t(i)] == x) {
            p.kind = AreaPlacement::EqualArea;
            p.k = i;
            p.r = 0;
            return p;
        }
    }
    // x lies inside the table and matches no slot, so some slot j > 0 is the
    // first larger one.
    int j = 1;
    while (j < ActiveConductors - 1 && !(t.CuArea[std::size_t(j)] > x))
        ++j;
    p.kind = AreaPlacement::Between;
    p.k = j - 1;
    p.r = (x - t.CuArea[std::size_t(p.k)]) / (t.CuArea[std::size_t(j)] - t.CuArea[std::size_t(p.k)]);
    return p;
}

void fillSpareSlot(CondTableData &t, double r, const CondRow &candidate)
{
    static const CondField order[] = {CondField::AlArea, CondField::CurrentRating, CondField::X50,  CondField::R20,
                                      CondField::UTS,    CondField::WeightPerKm,   CondField::Radius};
    CondRow c = candidate;
    for (CondField f : order) {
        const double v19 = fieldOf(t, f, 19);
        const double h = fieldRef(c, f);
        const double v = fieldFalls(f) ? v19 - (v19 - h) * 1.1 * r : v19 - (h - v19) * 1.1 * r;
        // Rounded through the mask the column is shown with; a magnitude the
        // mask shows as nothing reads back as 0.
        fieldRef(t, f, 20) = suite::leadingNumber(suite::formatMask(v, tableMask(f)));
    }
}

QString suggestionText(const CondTableData &t, CondField field, int k, double r)
{
    const double vk = fieldOf(t, field, k);
    const double vn = fieldOf(t, field, k + 1);
    return suite::formatMask(vk + (vn - vk) * r, suggestionMask(field));
}

QString noAreaMessage() { return QStringLiteral("Specify cross sectional area in sq.mm."); }

QString belowSmallestMessage(double smallest)
{
    return QStringLiteral("Cross sectional area in sq.mm.(Copper equivalent)\r\nshould not be less than ")
           + suite::plainNumber(smallest) + QStringLiteral(" sq.mm.");
}

QString equalAreaQuestion(double area)
{
    return QStringLiteral("Cross sectional area ") + suite::plainNumber(area)
           + QStringLiteral(" sq.mm. already exist\r\nin the list. Would you like to continue ?");
}

QString rangeMessage(const CondTableData &t, CondField field, int k, double value)
{
    const double a = fieldOf(t, field, k);
    const double b = fieldOf(t, field, k + 1);
    const double low = fieldFalls(field) ? b : a;
    const double high = fieldFalls(field) ? a : b;
    if (value >= low && value <= high)
        return QString();
    const QString lo = suite::plainNumber(low), hi = suite::plainNumber(high);
    switch (field) {
    case CondField::AlArea:
        return QStringLiteral("Aluminium area of conductor should lie\r\nbetween ") + lo + QStringLiteral(" and ") + hi
               + QStringLiteral(" sq.mm.");
    case CondField::CurrentRating:
        return QStringLiteral("Current carrying capacity of conductor should lie\r\nbetween ") + lo
               + QStringLiteral(" and ") + hi + QStringLiteral(" Amps.");
    case CondField::R20:
        return QString::fromUtf8("Resistance of conductor per km at 20 \u00b0C should lie\r\nbetween ") + lo
               + QStringLiteral(" and ") + hi + QStringLiteral(" ohms.");
    case CondField::X50:
        return QStringLiteral("Inductive reactance of cond. OHL per km at 50 Hz should\r\nlie between ") + lo
               + QStringLiteral(" and ") + hi + QStringLiteral(" ohms.");
    case CondField::Radius:
        return QStringLiteral("Radius of the conductor in sq.mm. should\r\nlie between ") + lo + QStringLiteral(" and ")
               + hi + QStringLiteral(" sq.mm.");
    case CondField::UTS:
        return QStringLiteral("Tensile stength of the conductor in kg/sq.mm. should\r\nlie between ") + lo
               + QStringLiteral(" and ") + hi + QStringLiteral(" kg/sq.mm.");
    case CondField::WeightPerKm:
        return QStringLiteral("Weight of the conductor per km should\r\nlie between ") + lo + QStringLiteral(" and ") + hi
               + QStringLiteral(" kg.");
    case CondField::CuArea:
        break;
    }
    return QString();
}

int writeCandidate(CondTableData &t, const CondRow &candidate, int targetSlot, bool *matched)
{
    int slot = -1;
    for (int i = 0; i < ActiveConductors; ++i)
        if (t.CuArea[std::size_t(i)] == candidate.CuArea)
            slot = i;
    if (matched)
        *matched = slot >= 0;
    if (slot < 0)
        slot = targetSlot;
    if (slot < 0 || slot >= ActiveConductors)
        suite::raise(suite::err::SubscriptOutOfRange);
    t.setRow(slot, candidate);
    return slot;
}

void sortArrange(CondTableData &t, int p)
{
    if (p < 0 || p >= ActiveConductors)
        suite::raise(suite::err::SubscriptOutOfRange);
    std::array<double, ActiveConductors> sorted{};
    for (int i = 0; i < ActiveConductors; ++i)
        sorted[std::size_t(i)] = t.CuArea[std::size_t(i)];
    for (int i = 0; i < ActiveConductors - 1; ++i)
        for (int j = i + 1; j < ActiveConductors; ++j)
            if (sorted[std::size_t(i)] > sorted[std::size_t(j)])
                std::swap(sorted[std::size_t(i)], sorted[std::size_t(j)]);
    int f = 0;
    while (f < ActiveConductors && sorted[std::size_t(f)] != t.CuArea[std::size_t(p)])
        ++f;
    if (f == p)
        return;
    if (f < p) {
        for (int i = ActiveConductors - 1; i >= f; --i)
            t.setRow(i + 1, t.row(i));
        t.setRow(f, t.row(p + 1));
        for (int i = p + 2; i <= ActiveConductors; ++i)
            t.setRow(i - 1, t.row(i));
    } else {
        t.setRow(ActiveConductors, t.row(p));
        for (int i = p + 1; i <= f; ++i)
            t.setRow(i - 1, t.row(i));
        t.setRow(f, t.row(ActiveConductors));
    }
    CondRow spare;
    spare.CuArea = t.CuArea[ActiveConductors];
    t.setRow(ActiveConductors, spare);
}

}  // namespace caldrimont

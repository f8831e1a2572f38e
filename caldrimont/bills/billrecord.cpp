#include "caldrimont/bills/billrecord.h"

#include "caldrimont/bills/billdb.h"
#include "shared/core/dates.h"
#include "shared/core/errors.h"
#include "shared/core/numtext.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <cmath>
#include <limits>

namespace caldrimont {

namespace {

// Where a column's value comes from: a box of a text column, a box of a
// numeric column, or one of the bill's other values.
enum class Source { Text, Box, Month, Meter, Payment, Loading, TransKva, KVArPresent, KVArIdeal };
struct Column {
    const char *name;
    Source source;
    int box;
};

using S = Source;
const Column Columns[] = {
    {"BillNumber", S::Text, 0},        {"BillCycle", S::Month, -1},      {"MeterNo", S::Meter, -1},
    {"DueDate", S::Text, 1},          {"PymtDate", S::Payment, -1},     {"SupplyVoltage", S::Box, 5},
    {"Mtr_rent", S::Box, 23},        {"Open_read", S::Box, 8},         {"Close_read", S::Box, 9},
    {"MF_kWh", S::Box, 3},           {"MF_MD", S::Box, 4},             {"ContractDemand", S::Box, 6},
    {"MD_kW", S::Box, 11},           {"MD_kVA", S::Box, 12},           {"Hours_Tot", S::Box, 24},
    {"Hours_intr", S::Box, 13},      {"Hours_Rbt", S::Box, 14},        {"Trfz", S::Box, 21},
    {"Units_Dom", S::Box, 15},       {"Units_Ind", S::Box, 16},        {"Units_Com", S::Box, 17},
    {"Units_cons", S::Box, 25},      {"Units_Exmp", S::Box, 18},       {"IndDuty_rate", S::Box, 19},
    {"DomDuty_rate", S::Box, 20},    {"Int_rate", S::Box, 22},         {"Avail_rate", S::Box, 43},
    {"PF", S::Box, 26},              {"LF", S::Box, 27},               {"Enr_chg", S::Box, 10},
    {"LF_penalty", S::Box, 7},       {"Dmd_penalty", S::Box, 40},      {"Rbt_Pay_dt", S::Box, 2},
    {"Net_Charge", S::Box, 32},      {"Int_chg", S::Box, 28},          {"Tot_Enr_ch", S::Box, 38},
    {"Duty_Dom_Interim", S::Box, 33}, {"Duty_Ind_Interim", S::Box, 30}, {"Duty_Com_Interim", S::Box, 34},
    {"Duty_Net_Intr", S::Box, 29},   {"Duty_Ind", S::Box, 36},         {"Duty_Dom", S::Box, 35},
    {"Duty_Com", S::Box, 41},        {"Duty_net", S::Box, 37},         {"Avail_comp", S::Box, 42},
    {"delay_surch", S::Box, 39},     {"Tot_Bill", S::Box, 31},         {"Prod_Te", S::Box, 45},
    {"SpEnCons", S::Box, 46},        {"Trans_Loading", S::Loading, -1}, {"Trans_kVA", S::TransKva, -1},
    {"kVAr_pres", S::KVArPresent, -1}, {"kVAr_Ideal", S::KVArIdeal, -1},
};
static_assert(std::size(Columns) == 53);

// A box of a numeric column goes to the database as its number, so that
// every data source stores the same value. A text that is no number (13) or
// a number beyond a double (6) stops the row before its value is bound,
// naming the box: no data source is left to judge a text, and none keeps an
// infinity or a NaN. A value below the smallest normal double, which the
// engines keep differently, and -0 are stored as 0.
QVariant boxValue(const BillBoxTexts &boxes, int n)
{
    const QString &text = boxes[size_t(n)];
    const std::optional<double> v = suite::numericValue(text);
    if (!v) {
        const QString caption = QString::fromUtf8(billBoxes()[size_t(n)].caption);
        if (suite::isNumericText(text))
            throw suite::RuntimeError(suite::err::Overflow, QStringLiteral("Overflow: ") + caption
                                                                + QStringLiteral(" holds a number too large to store."));
        throw suite::RuntimeError(suite::err::TypeMismatch,
                                  QStringLiteral("Type mismatch: ") + caption + QStringLiteral(" holds no number."));
    }
    return std::fabs(*v) < std::numeric_limits<double>::min() ? 0.0 : *v;
}

QVariant columnValue(const Column &c, const BillRecordInput &bill, const DerivedColumns &d)
{
    switch (c.source) {
    case S::Text:
        return bill.boxes[size_t(c.box)];
    case S::Box:
        return boxValue(bill.boxes, c.box);
    case S::Month:
        return billMonth(bill);
    case S::Meter:
        return bill.meter;
    case S::Payment:
        return bill.payment;
    case S::Loading:
        return d.TransLoadingPct;
    case S::TransKva:
        return d.MeterTransKVA;
    case S::KVArPresent:
        return d.KVArPresent;
    case S::KVArIdeal:
        return d.KVArIdeal;
    }
    return {};
}

// A value rounded as its display mask rounds it (halves away from zero).
double masked(double value, const char *mask)
{
    return suite::leadingNumber(suite::formatMask(value, QLatin1String(mask)));
}

double box(const BillBoxTexts &boxes, int n) { return suite::leadingNumber(boxes[size_t(n)]); }

}  // namespace

QDate billMonth(const BillRecordInput &bill) { return QDate(bill.year, bill.month, 1); }

DerivedColumns deriveColumns(const BillBoxTexts &boxes, double meterTransKva, double idealPf)
{
    const double units = box(boxes, 25) - box(boxes, 18);
    const double hoursTimesPf = (box(boxes, 24) - box(boxes, 13)) * box(boxes, 26);
    const double kw = box(boxes, 11), kva = box(boxes, 12);
    if (!(meterTransKva > 0) || !(hoursTimesPf > 0))
        throw suite::RuntimeError(suite::err::DivisionByZero);
    if (kva < kw || !(idealPf > 0 && idealPf <= 1))
        throw suite::RuntimeError(suite::err::InvalidCall);
    DerivedColumns d;
    d.MeterTransKVA = meterTransKva;
    d.TransLoadingPct = masked(suite::checkedFinite(units * 100 / (hoursTimesPf * meterTransKva)), "#0.0");
    d.KVArPresent = masked(suite::checkedSqrt(kva * kva - kw * kw), "####0");
    d.KVArIdeal = masked(kw * suite::checkedSqrt(1 - idealPf * idealPf) / idealPf, "####0");
    return d;
}

QStringList fatalSaveMessage(int number, const QString &description)
{
    return {QStringLiteral("Fatal Error (") + QString::number(number)
                + QStringLiteral("), Record not saved, check Transformer kVA"),
            description};
}

std::optional<double> meterKva(const QString &meter)
{
    const qsizetype i = BillState.MeterIds.indexOf(meter);
    if (i < 0 || i >= MaxMeters)
        return std::nullopt;
    return double(BillState.MeterKVA[size_t(i)]);
}

std::optional<qint64> storedBillId(const QSqlDatabase &db, const QString &meter, const QDate &month)
{
    BillStatement q(db, QStringLiteral("Select ID from ") + QLatin1String(BillTableName) +
                            QStringLiteral(" where MeterNo = ? and BillCycle = ?"));
    q->bindValue(0, meter);
    q->bindValue(1, month);
    q.run();
    return q.firstNumber();
}

bool billExists(const QSqlDatabase &db, const QString &meter, const QDate &month)
{
    return storedBillId(db, meter, month).has_value();
}

QStringList duplicateMessage(const QDate &month, const QString &meter)
{
    return {QStringLiteral("The Record for the Bill Cycle ") + suite::dates::shortDate(month)
                + QStringLiteral(" of Meter ID ") + meter,
            QStringLiteral("already exists in the database. Record can't be saved in the database."),
            QStringLiteral("Try to save as a separate text file using File menu, if necessary.")};
}

bool isBillTextColumn(const QString &column)
{
    for (const char *name : {"MeterNo", "BillNumber", "DueDate", "PymtDate"}) {
        if (column.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

const QList<int> &billTextBoxes()
{
    static const QList<int> boxes = [] {
        QList<int> b;
        for (const Column &c : Columns)
            if (c.source == Source::Text)
                b << c.box;
        return b;
    }();
    return boxes;
}

QStringList overlongTextMessage(const BillRecordInput &bill)
{
    const auto caption = [](int n) { return QString::fromUtf8(billBoxes()[size_t(n)].caption); };
    QList<std::pair<QString, QString>> texts;
    for (const int n : billTextBoxes())
        texts.append({caption(n), bill.boxes[size_t(n)]});
    texts.append({QStringLiteral("Meter ID"), bill.meter});
    texts.append({QStringLiteral("Payment made"), bill.payment});
    for (const auto &[name, text] : texts) {
        if (text.size() > BillTextWidth)
            return {QStringLiteral("%1 holds %2 characters; the database keeps at most %3.")
                        .arg(name)
                        .arg(text.size())
                        .arg(BillTextWidth),
                    QStringLiteral("Record not saved. Shorten it and save again.")};
    }
    return {};
}

const QStringList &billRecordColumns()
{
    static const QStringList names = [] {
        QStringList n;
        for (const Column &c : Columns)
            n << QLatin1String(c.name);
        return n;
    }();
    return names;
}

QList<std::pair<QString, int>> billRecordBoxColumns()
{
    QList<std::pair<QString, int>> boxes;
    for (const Column &c : Columns)
        if (c.source == Source::Text || c.source == Source::Box)
            boxes.append({QLatin1String(c.name), c.box});
    return boxes;
}

qint64 insertBill(const QSqlDatabase &db, const BillRecordInput &bill, const DerivedColumns &derived)
{
    const QStringList overlong = overlongTextMessage(bill);
    if (!overlong.isEmpty())
        throw suite::RuntimeError(BillQueryFailed, overlong.join(QLatin1Char(' ')));
    const QStringList &names = billRecordColumns();
    QStringList marks;
    for (qsizetype i = 0; i < names.size(); ++i)
        marks << QStringLiteral("?");
    // PostgreSQL gives the new row's ID with the insert itself: no second
    // round trip to the server, and exactly the row just written.
    const bool returnsId = isPostgresql(db);
    BillStatement q(db, QStringLiteral("INSERT INTO ") + QLatin1String(BillTableName) + QStringLiteral(" (") +
                            names.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                            marks.join(QStringLiteral(", ")) + QStringLiteral(")") +
                            (returnsId ? QStringLiteral(" RETURNING ID") : QString()));
    int position = 0;
    for (const Column &c : Columns)
        q->bindValue(position++, columnValue(c, bill, derived));
    if (!q.exec()) {
        // The key of one bill per meter and month refuses the row when
        // another user stored the bill after this save's check: a failed
        // insert where that bill now stands is told as the check tells it.
        // (The drivers give no portable code for a key's refusal: QODBC
        // passes the SQLite driver's native 19 and psqlODBC's own numbers.)
        const QString refused = q->lastError().text();
        bool stands = false;
        try {
            stands = storedBillId(db, bill.meter, billMonth(bill)).has_value();
        } catch (const suite::RuntimeError &) {
            // The insert's own error is the one to tell.
        }
        if (stands)
            throw DuplicateBillError(BillQueryFailed, refused);
        raiseBillQueryError(q.query());
    }
    if (returnsId && q->next()) {
        const qint64 id = q->value(0).toLongLong();
        q->finish();
        if (id > 0)
            return id;
    }
    if (db.driver()->hasFeature(QSqlDriver::LastInsertId)) {
        const QVariant id = q->lastInsertId();
        q->finish();
        if (id.isValid())
            return id.toLongLong();
    }
    q->finish();
    // The SQLite driver does not tell the new row's ID, but SQLite keeps it
    // for the connection: exactly the row just written, even where another
    // bill of that meter and month already stands.
    if (isSqliteSource(db)) {
        BillStatement last(db, QStringLiteral("Select last_insert_rowid()"));
        last.run();
        const std::optional<qint64> id = last.firstNumber();
        if (id && *id > 0)
            return *id;
    }
    // One row per meter and month: the row just written is found by them.
    return storedBillId(db, bill.meter, billMonth(bill)).value_or(0);
}

QString disputedBillName(const QString &monthName, int year, const QString &meter)
{
    return monthName.left(3) + QStringLiteral("_") + QString::number(year) + QStringLiteral(" ") + meter;
}

bool isSafeDisputedBillName(const QString &name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
           && !name.contains(QStringLiteral("..")) && !name.startsWith(QLatin1Char('.'));
}

QStringList disputedBillText(const BillRecordInput &bill, const DerivedColumns &derived, double idealPf)
{
    const auto caption = [](int n) { return QString::fromUtf8(billBoxes()[size_t(n)].caption); };
    const auto item = [&](int n) { return caption(n) + QStringLiteral(": ") + bill.boxes[size_t(n)]; };
    const QString cycle = bill.monthName + QStringLiteral(", ") + QString::number(bill.year);
    QStringList o;
    o << QStringLiteral("BILL DETAILS OF BILL CYCLE ") + bill.monthName.toUpper() + QStringLiteral(", ")
             + QString::number(bill.year);
    o << QString();
    o << QStringLiteral("Meter ID No.: ") + bill.meter;
    o << QStringLiteral("Bill Cycle: ") + cycle;
    o << QStringLiteral("Payment made: ") + bill.payment;
    const struct {
        int first, tabs, second;
    } pairs[] = {{0, 4, 1},   {3, 3, 4},   {5, 5, 6},   {8, 4, 9},   {11, 3, 12}, {13, 5, 14}, {43, 4, 15},
                 {16, 4, 17}, {18, 5, 19}, {20, 4, 21}, {22, 4, 23}, {24, 5, 25}, {26, 5, 27}};
    for (const auto &p : pairs)
        o << item(p.first) + QString(p.tabs, QLatin1Char('\t')) + item(p.second);
    o << QString();
    for (int n : {10, 40, 7, 2, 32, 44, 28, 38, 30, 34, 33, 29, 41, 35, 36, 37, 39, 42, 23, 31})
        o << item(n);
    o << QString() << item(45) << item(46);
    using suite::plainNumber;
    o << QStringLiteral("Transformer Loading (Percentage): ") + plainNumber(derived.TransLoadingPct);
    o << QStringLiteral("Transformer Capacity in kVA: ") + plainNumber(derived.MeterTransKVA);
    o << QStringLiteral("Present Reactive Power in kVAr: ") + plainNumber(derived.KVArPresent);
    o << QStringLiteral("Reactive Power at ") + plainNumber(idealPf) + QStringLiteral(" pf in kVAr: ")
             + plainNumber(derived.KVArIdeal);
    o << QString() << QStringLiteral("Generated by Kavro 7.07");
    return o;
}

}  // namespace caldrimont

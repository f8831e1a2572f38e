#include "caldrimont/bills/billbrowser.h"

#include "caldrimont/bills/billdb.h"
#include "caldrimont/bills/billrecord.h"
#include "shared/core/numtext.h"
#include "shared/core/errors.h"
#include "shared/core/textfile.h"

#include <QDate>
#include <QSqlQuery>
#include <QMetaType>
#include <QVariant>
#include <algorithm>

namespace caldrimont {

namespace {

QSqlQuery prepared(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        raiseBillQueryError(q);
    return q;
}

void run(QSqlQuery &q)
{
    if (!q.exec())
        raiseBillQueryError(q);
}

// A text column as the list and row reads fetch it: no more than the
// column's width, so that a row holding a longer text (SQLite keeps one) is
// still read at once; named as the column.
QString boundedText(const QString &column)
{
    return QStringLiteral("substr(%1, 1, %2) AS %1").arg(column).arg(BillTextWidth);
}

// The columns of a whole row, in the table's order, the texts bounded.
QString rowColumns()
{
    QStringList columns;
    for (const QString &name : billColumnNames())
        columns << (isBillTextColumn(name) ? boundedText(name) : name);
    return columns.join(QStringLiteral(", "));
}

QList<BillListEntry> entries(QSqlQuery &q)
{
    QList<BillListEntry> list;
    while (q.next())
        list.append({q.value(0).toLongLong(), q.value(1).toString()});
    return list;
}

}  // namespace

QList<BillListEntry> allBills(const QSqlDatabase &db)
{
    QSqlQuery q = prepared(db, QStringLiteral("Select ID, %1 from Table1").arg(boundedText(QStringLiteral("BillNumber"))));
    run(q);
    return entries(q);
}

namespace {

// The sort key of the list in the engine's SQL: SQLite's NOCASE folds A-Z
// alone and compares bytes. On PostgreSQL lower() of a text in the "C"
// collation folds A-Z alone too (whatever the database's locale), and the
// result compares as bytes; it costs the server a third of what translate()
// of the 26 letters would, and it is worked out for every row the server
// sorts.
QString orderKeySql(bool postgresql, const QString &column)
{
    if (postgresql)
        return QStringLiteral("lower(coalesce(%1, '') collate \"C\")").arg(column);
    return QStringLiteral("coalesce(%1, '') collate nocase").arg(column);
}

}  // namespace

QString billListOrder(bool postgresql)
{
    return QStringLiteral("order by %1, ID").arg(orderKeySql(postgresql, QStringLiteral("BillNumber")));
}

QString billListOrder(const QSqlDatabase &db)
{
    return billListOrder(isPostgresql(db));
}

QList<BillListEntry> billListPage(const QSqlDatabase &db, qint64 offset, qint64 count)
{
    // Kept prepared: a list scrolled through reads one page after another.
    BillStatement q(db, QStringLiteral("Select ID, %1 from Table1 %2 limit ? offset ?")
                            .arg(boundedText(QStringLiteral("BillNumber")), billListOrder(db)));
    q->bindValue(0, std::max<qint64>(count, 0));
    q->bindValue(1, std::max<qint64>(offset, 0));
    q.run();
    QList<BillListEntry> page = entries(q.query());
    q->finish();
    return page;
}

QList<BillListEntry> billList(const QSqlDatabase &db)
{
    QSqlQuery q = prepared(db, QStringLiteral("Select ID, %1 from Table1 %2")
                                   .arg(boundedText(QStringLiteral("BillNumber")), billListOrder(db)));
    run(q);
    return entries(q);
}

std::optional<qint64> billListPosition(const QSqlDatabase &db, qint64 id)
{
    // The bills before it in the order: a smaller key, or the same key and a
    // smaller ID.
    const bool pg = isPostgresql(db);
    const QString before = orderKeySql(pg, QStringLiteral("t.BillNumber"));
    const QString self = orderKeySql(pg, QStringLiteral("s.BillNumber"));
    BillStatement q(db, QStringLiteral("Select (Select count(*) from Table1 t where %1 < %2 or "
                                       "(%1 = %2 and t.ID < s.ID)) from Table1 s where s.ID = ?")
                            .arg(before, self));
    q->bindValue(0, id);
    q.run();
    return q.firstNumber();
}

QStringList registeredMeters(const QSqlDatabase &db)
{
    QSqlQuery q = prepared(db, QStringLiteral("Select %1 from Table1 group by MeterNo").arg(boundedText(QStringLiteral("MeterNo"))));
    run(q);
    QStringList meters;
    while (q.next())
        meters.append(q.value(0).toString());
    return meters;
}

namespace {

// A column of Table1 as the engine's SQL names it: only a name of the
// program's own list of the table's columns, quoted. The schema scripts
// create the names unquoted, which PostgreSQL folds to lower case.
QString columnSql(const QSqlDatabase &db, const QString &column)
{
    const QStringList &names = billColumnNames();
    const auto own = std::find_if(names.begin(), names.end(), [&](const QString &name) {
        return name.compare(column, Qt::CaseInsensitive) == 0;
    });
    if (own == names.end())
        throw suite::RuntimeError(BillQueryFailed, QStringLiteral("No column %1 in Table1").arg(column));
    return QLatin1Char('"') + (isPostgresql(db) ? own->toLower() : *own) + QLatin1Char('"');
}

// The typed text matched as it stands: its "%", "_" and the escape
// character itself lose their meaning in the pattern.
QString likeText(const QString &text)
{
    QString escaped;
    for (const QChar c : text) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('!'))
            escaped += QLatin1Char('!');
        escaped += c;
    }
    return escaped;
}

}  // namespace

QList<BillListEntry> findBills(const QSqlDatabase &db, const QStringList &fields,
                               const QString &column, const QString &text)
{
    // The column name is the one part of the statement that cannot be bound:
    // it must be a column the table has and one of the program's own.
    if (!fields.contains(column))
        throw suite::RuntimeError(BillQueryFailed, QStringLiteral("No column %1 in Table1").arg(column));
    QSqlQuery q = prepared(db, QStringLiteral("Select ID, %1 from Table1 where CAST(%2 AS VARCHAR(255)) like ? escape '!'")
                                   .arg(boundedText(QStringLiteral("BillNumber")), columnSql(db, column)));
    q.addBindValue(QStringLiteral("%") + likeText(text) + QStringLiteral("%"));
    run(q);
    return entries(q);
}

std::optional<QSqlRecord> billRow(const QSqlDatabase &db, qint64 id)
{
    QSqlQuery q = prepared(db, QStringLiteral("Select %1 from Table1 where ID = ?").arg(rowColumns()));
    q.addBindValue(id);
    run(q);
    if (!q.next())
        return std::nullopt;
    return q.record();
}

int billYearIndex(int year)
{
    return year - FirstBillYear;
}

int billMonthIndex(int month)
{
    return month > 0 ? month - 1 : 0;
}

namespace {

// A field in the general format of the boxes: numbers as plainNumber, an
// empty field as empty text.
QString fieldText(const QVariant &v)
{
    if (v.isNull())
        return QString();
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (ok && v.typeId() != QMetaType::QString)
        return suite::plainNumber(d);
    return v.toString();
}

}  // namespace

ShownBill shownBill(const QSqlRecord &row, const BillBoxTexts &current)
{
    ShownBill shown;
    shown.boxes = current;
    for (const auto &[column, box] : billRecordBoxColumns())
        shown.boxes[size_t(box)] = fieldText(row.value(column));
    shown.boxes[44] = fieldText(row.value(QStringLiteral("Int_chg_Dom")));
    shown.recordId = fieldText(row.value(QStringLiteral("ID")));
    shown.meter = row.value(QStringLiteral("MeterNo")).toString();
    const QDate cycle = row.value(QStringLiteral("BillCycle")).toDate();
    shown.monthIndex = billMonthIndex(cycle.isValid() ? cycle.month() : 0);
    shown.yearIndex = cycle.isValid() ? billYearIndex(cycle.year()) : 0;
    shown.paymentIndex = row.value(QStringLiteral("PymtDate")).toString() == QStringLiteral("Before due Date") ? 0 : 1;
    shown.transKva = fieldText(row.value(QStringLiteral("Trans_kVA")));
    return shown;
}

namespace {

QList<int> boxRange(int first, int last)
{
    QList<int> boxes;
    for (int n = first; n <= last; ++n)
        boxes << n;
    return boxes;
}

}  // namespace

const QList<int> &lockPartBoxes()
{
    static const QList<int> boxes = QList<int>{0, 1, 3, 4, 5, 6, 8, 9} + boxRange(11, 24) + QList<int>{43, 45};
    return boxes;
}

const QList<int> &unLockAllExecBoxes()
{
    static const QList<int> boxes = QList<int>{0, 1, 3, 4, 6, 8, 9} + boxRange(11, 18) + QList<int>{24, 45};
    return boxes;
}

QString allBillsTitle(qint64 count)
{
    return QStringLiteral("All Bills (%1):").arg(count);
}

QString metersTitle(qsizetype count)
{
    return QStringLiteral("Regd. Meters (%1):").arg(count);
}

QString matchedTitle(qsizetype count)
{
    return QStringLiteral("Matched List (%1):").arg(count);
}

QByteArray savedListBytes(const QString &title, const QStringList &entries)
{
    suite::TextFileWriter w;
    w.line(title).line();
    for (const QString &entry : entries)
        w.line(entry);
    return w.bytes();
}

qint64 recordIdFromText(const QString &text)
{
    return suite::toInt64(suite::leadingNumber(text));
}

bool removeBill(const QSqlDatabase &db, qint64 id)
{
    QSqlQuery q = prepared(db, QStringLiteral("Delete from Table1 where ID = ?"));
    q.addBindValue(id);
    run(q);
    return q.numRowsAffected() > 0;
}

RemovalOutcome removeBillRecord(const QSqlDatabase &db, bool passwordAccepted, const QString &recordIdText)
{
    if (!passwordAccepted)
        return RemovalOutcome::WrongPassword;
    return removeBill(db, recordIdFromText(recordIdText)) ? RemovalOutcome::Removed : RemovalOutcome::NoSuchRecord;
}

QString removalMessage(RemovalOutcome outcome)
{
    switch (outcome) {
    case RemovalOutcome::WrongPassword:
        return QStringLiteral("Incorrect password, only authorised persons can delete\r\nall contents of the Database file");
    case RemovalOutcome::Removed:
        return QStringLiteral("One Record of the Database delected.");
    case RemovalOutcome::NoSuchRecord:
        break;
    }
    return QStringLiteral("There is no record to delete.");
}

PasswordStep passwordChangeStep(bool &currentPasswordVerified, bool typedIsCurrent)
{
    if (currentPasswordVerified) {
        currentPasswordVerified = false;
        return PasswordStep::Changed;
    }
    if (!typedIsCurrent)
        return PasswordStep::WrongCurrent;
    currentPasswordVerified = true;
    return PasswordStep::AskNew;
}

}  // namespace caldrimont

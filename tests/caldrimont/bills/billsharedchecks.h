#pragma once

// Checks of the bill database shared by several users that must hold on
// every engine: what Find lets into its SQL, texts longer than their column,
// and two users saving the same bill at once. Each engine's test sets up the
// data source "Brindacore" with the rows named here, then runs them.

#include "caldrimont/bills/billbrowser.h"
#include "caldrimont/bills/billdb.h"
#include "caldrimont/bills/billrecord.h"
#include "shared/core/errors.h"
#include "tests/caldrimont/bills/billcalcinput.h"

#include <QDate>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <latch>
#include <thread>
#include <vector>

namespace suite::test {

// Find's bills: IDs 1 to 5 in this order.
inline QStringList findBillRows()
{
    return {QStringLiteral("INSERT INTO Table1 (MeterNo, BillCycle, BillNumber) VALUES "
                           "('M1', '2004-03-01', 'B-100'), ('M1', '2004-04-01', 'O''Neil 7'), "
                           "('M2', '1980-01-01', 'X_1'), ('M2', '2079-12-01', 'XA1'), "
                           "('M3', '2004-05-01', '50%!_x')")};
}

// Find's cases on those bills: the column, the typed text and the IDs found.
inline void findCases()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<qint64>>("ids");
    QTest::newRow("quote") << "BillNumber" << "O'Neil" << QList<qint64>{2};
    // The text is matched as typed: "_" and "%" match only themselves.
    QTest::newRow("underscore matches itself") << "BillNumber" << "X_" << QList<qint64>{3};
    QTest::newRow("underscore alone") << "BillNumber" << "_" << QList<qint64>{3, 5};
    QTest::newRow("percent matches itself") << "BillNumber" << "0%" << QList<qint64>{5};
    QTest::newRow("percent alone") << "BillNumber" << "%" << QList<qint64>{5};
    QTest::newRow("the escape character") << "BillNumber" << "%!_" << QList<qint64>{5};
    QTest::newRow("empty text lists every value") << "BillNumber" << "" << QList<qint64>{1, 2, 3, 4, 5};
    QTest::newRow("meter") << "MeterNo" << "M2" << QList<qint64>{3, 4};
    QTest::newRow("date column as text") << "BillCycle" << "1980" << QList<qint64>{3};
    QTest::newRow("no match") << "BillNumber" << "zzz" << QList<qint64>{};
}

inline void checkFind(const QSqlDatabase &db)
{
    QFETCH(QString, column);
    QFETCH(QString, text);
    QFETCH(QList<qint64>, ids);
    QList<qint64> got;
    for (const caldrimont::BillListEntry &e : caldrimont::findBills(db, caldrimont::billFieldNames(), column, text))
        got << e.id;
    QCOMPARE(got, ids);
}

// A column someone added to Table1 on a shared server, whose name would
// read as SQL of its own: Find would return the bills and another table's
// rows. The statements that make it, with the other table.
inline const char *AddedColumn = "ID AS TEXT) like '%' UNION SELECT k, v FROM o WHERE CAST(k";
inline QStringList addedColumnRows()
{
    return {QStringLiteral("CREATE TABLE o (k INTEGER, v VARCHAR(20))"),
            QStringLiteral("INSERT INTO o VALUES (77, 'not a bill')"),
            QStringLiteral("ALTER TABLE Table1 ADD COLUMN \"%1\" VARCHAR(20)").arg(QLatin1String(AddedColumn))};
}

// The table reports the column, Find refuses it before any SQL is run, and
// the program's own columns are still found.
inline void checkFindRefusesAnAddedColumn(const QSqlDatabase &db)
{
    using namespace caldrimont;
    const QStringList fields = billFieldNames();
    QVERIFY2(fields.contains(QLatin1String(AddedColumn)), qPrintable(fields.join(QLatin1Char(','))));
    QList<BillListEntry> found;
    try {
        found = findBills(db, fields, QLatin1String(AddedColumn), QString());
        QFAIL(qPrintable(QStringLiteral("Find ran the added column and found %1 rows").arg(found.size())));
    } catch (const suite::RuntimeError &e) {
        QCOMPARE(e.number(), BillQueryFailed);
        QVERIFY2(e.description().contains(QLatin1String(AddedColumn)), qPrintable(e.description()));
    }
    QCOMPARE(findBills(db, fields, QStringLiteral("MeterNo"), QStringLiteral("M2")).size(), 2);
}

// A save of a text longer than its column is refused with a message that
// names the box, before anything is written; the longest text that fits is
// stored and read back whole.
inline void checkOverlongTextRefused(const QSqlDatabase &db)
{
    using namespace caldrimont;
    const auto count = [&] {
        QSqlQuery q(db);
        return q.exec(QStringLiteral("Select count(*) from Table1")) && q.next() ? q.value(0).toInt() : -1;
    };
    const int before = count();
    BillRecordInput bill = exampleMarchBill(QStringLiteral("M-51"), QStringLiteral("Before due Date"));
    bill.boxes[0] = QString(BillTextWidth + 1, QLatin1Char('7'));
    try {
        insertBill(db, bill, DerivedColumns{0, 250, 0, 0});
        QFAIL("a bill number of 51 characters was saved");
    } catch (const suite::RuntimeError &e) {
        QCOMPARE(e.description(),
                 QStringLiteral("Bill No. holds 51 characters; the database keeps at most 50. "
                                "Record not saved. Shorten it and save again."));
    }
    QCOMPARE(overlongTextMessage(bill).value(0),
             QStringLiteral("Bill No. holds 51 characters; the database keeps at most 50."));
    bill.boxes[0] = QString(BillTextWidth, QLatin1Char('7'));
    bill.meter = QString(BillTextWidth + 9, QLatin1Char('M'));
    QCOMPARE(overlongTextMessage(bill).value(0),
             QStringLiteral("Meter ID holds 59 characters; the database keeps at most 50."));
    QVERIFY_THROWS_EXCEPTION(suite::RuntimeError, insertBill(db, bill, DerivedColumns{0, 250, 0, 0}));
    QCOMPARE(count(), before);
    bill.meter = QStringLiteral("M-50");
    const qint64 id = insertBill(db, bill, DerivedColumns{0, 250, 0, 0});
    QCOMPARE(count(), before + 1);
    QCOMPARE(billRow(db, id)->value(QStringLiteral("BillNumber")).toString(), bill.boxes[0]);
}

// A row that already holds texts far longer than their columns: SQLite
// keeps them; on PostgreSQL the columns were widened first (and its indexes
// take no more than about 100,000 zeros). Its meter, bill number and due
// date are that many zeros.
inline int longTextLength(bool postgresql) { return postgresql ? 100000 : 300000; }
inline QStringList longTextRow(bool postgresql)
{
    const QString zeros = postgresql ? QStringLiteral("repeat('0', %1)").arg(longTextLength(true))
                                     : QStringLiteral("hex(zeroblob(%1))").arg(longTextLength(false) / 2);
    QStringList rows;
    if (postgresql) {
        for (const char *column : {"MeterNo", "BillNumber", "DueDate"})
            rows << QStringLiteral("ALTER TABLE Table1 ALTER COLUMN %1 TYPE TEXT").arg(QLatin1String(column));
    }
    rows << QStringLiteral("INSERT INTO Table1 (MeterNo, BillCycle, BillNumber, DueDate) VALUES (%1, '2004-06-01', %1, %1)")
                .arg(zeros);
    return rows;
}
// The list, Find, the meters and the row read at most the column's width,
// at once.
inline void checkLongTextReadBounded(const QSqlDatabase &db, qint64 id)
{
    using namespace caldrimont;
    {
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("Select length(BillNumber) from Table1 where ID = %1").arg(id)));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), longTextLength(isPostgresql(db)));
    }
    QElapsedTimer clock;
    clock.start();
    const QString bounded(BillTextWidth, QLatin1Char('0'));
    bool inPage = false;
    for (const BillListEntry &e : billListPage(db, 0, BillListPageSize))
        inPage = inPage || (e.id == id && e.billNumber == bounded);
    QVERIFY(inPage);
    QVERIFY(billList(db).contains((BillListEntry{id, bounded})));
    QVERIFY(findBills(db, billFieldNames(), QStringLiteral("BillNumber"), QStringLiteral("000")).contains(
        (BillListEntry{id, bounded})));
    const std::optional<QSqlRecord> row = billRow(db, id);
    QVERIFY(row);
    QCOMPARE(row->value(QStringLiteral("BillNumber")).toString(), bounded);
    QCOMPARE(row->value(QStringLiteral("DueDate")).toString(), bounded);
    for (const QString &meter : registeredMeters(db))
        QVERIFY(meter.size() <= BillTextWidth);
    QVERIFY(registeredMeters(db).contains(bounded));
    const ShownBill shown = shownBill(*row, {});
    QCOMPARE(shown.boxes[0], bounded);
    // Read whole, each of these took seconds (the driver's reading grows
    // with the square of the length).
    QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
}

// A connection of another program instance on the same data source.
inline QSqlDatabase otherUser(const QString &name)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), name);
    db.setDatabaseName(QLatin1String(caldrimont::BillDataSourceName));
    if (!db.open())
        qWarning("%s", qPrintable(db.lastError().text()));
    return db;
}

// Two users save May 2010 of one meter at once: each passes the check
// before the other writes. The database stores one bill; the second save is
// refused as a duplicate and stores nothing.
inline void checkRaceStoresOneBill()
{
    using namespace caldrimont;
    {
        QSqlDatabase first = otherUser(QStringLiteral("first user"));
        QSqlDatabase second = otherUser(QStringLiteral("second user"));
        QVERIFY(first.isOpen() && second.isOpen());
        BillRecordInput bill = exampleMarchBill(QStringLiteral("M-RACE"), QStringLiteral("Before due Date"));
        bill.monthName = QStringLiteral("May");
        bill.month = 5;
        bill.year = 2010;
        const QDate may(2010, 5, 1);
        QVERIFY(!billExists(first, bill.meter, may));
        QVERIFY(!billExists(second, bill.meter, may));
        const qint64 id = insertBill(first, bill, DerivedColumns{0, 250, 0, 0});
        QVERIFY(id > 0);
        QVERIFY_THROWS_EXCEPTION(DuplicateBillError, insertBill(second, bill, DerivedColumns{0, 250, 0, 0}));
        QSqlQuery q(second);
        QVERIFY(q.prepare(QStringLiteral("Select ID from Table1 where MeterNo = ?")));
        q.addBindValue(bill.meter);
        QVERIFY(q.exec());
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toLongLong(), id);
        QVERIFY(!q.next());
        // The refused save leaves the connection usable.
        bill.month = 6;
        QVERIFY(insertBill(second, bill, DerivedColumns{0, 250, 0, 0}) > id);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("first user"));
    QSqlDatabase::removeDatabase(QStringLiteral("second user"));
}

// On a table of an earlier version holding two bills of one meter and
// month (twoBillRows, then the first of them again: IDs 1 and 3), the
// program counts, lists, checks and saves as ever.
inline void checkStillWorksWithTwoBillsOfAMonth()
{
    using namespace caldrimont;
    OpenBillDatabase();
    CountRecord();
    QCOMPARE(BillState.RecordCount, 3);
    const QSqlDatabase db = billDatabase();
    QVERIFY(billExists(db, QStringLiteral("M-101"), QDate(2004, 3, 1)));
    QCOMPARE(billList(db).size(), 3);
    QCOMPARE(findBills(db, billFieldNames(), QStringLiteral("BillNumber"), QStringLiteral("B/2004/031")).size(), 2);
    BillRecordInput bill = exampleMarchBill(QStringLiteral("M-101"), QStringLiteral("Before due Date"));
    bill.monthName = QStringLiteral("May");
    bill.month = 5;
    const qint64 id = insertBill(db, bill, DerivedColumns{0, 250, 0, 0});
    QVERIFY(id > 3);
    QCOMPARE(billRow(db, id)->value(QStringLiteral("BillCycle")).toDate(), QDate(2004, 5, 1));
    QCOMPARE(countBillRecords(), 4);
}

// Another user removes bill 1 (of two) just before this user does: this
// removal finds no row, says so and changes nothing.
inline void checkRemovalOfARemovedBill()
{
    using namespace caldrimont;
    OpenBillDatabase();
    CountRecord();
    QCOMPARE(BillState.RecordCount, 2);
    {
        const QSqlDatabase other = otherUser(QStringLiteral("other user"));
        QVERIFY(other.isOpen());
        QCOMPARE(removeBillRecord(other, true, QStringLiteral("1")), RemovalOutcome::Removed);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other user"));
    const RemovalOutcome outcome = removeBillRecord(billDatabase(), true, QStringLiteral("1"));
    QCOMPARE(outcome, RemovalOutcome::NoSuchRecord);
    QCOMPARE(removalMessage(outcome), QStringLiteral("There is no record to delete."));
    QCOMPARE(countBillRecords(), 1);
    QVERIFY(billRow(billDatabase(), 2).has_value());
}

// `clients` users at once, each on a connection of its own, each saving
// `savesEach` bills (the duplicate check, then the insert, as Save Record
// does) and finding and listing bills after each save. The bills are 48
// (four meters, the months of 2010); client c saves them from number 6c on,
// so that each is saved by several clients at about the same time.
inline void checkManyUsersAtOnce(int clients, int savesEach)
{
    using namespace caldrimont;
    constexpr int Meters = 4, Bills = Meters * 12;
    struct Tally {
        int saves = 0, stored = 0, byCheck = 0, byKey = 0, finds = 0, pages = 0;
        QStringList refusals;  // the first line of each duplicate message
        QStringList errors;
    };
    std::vector<Tally> tallies(static_cast<size_t>(clients));
    std::latch connected(clients);
    const QStringList fields = billColumnNames().mid(1);
    const auto client = [&](int c) {
        Tally &t = tallies[size_t(c)];
        const QString name = QStringLiteral("client %1").arg(c);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), name);
            db.setDatabaseName(QLatin1String(BillDataSourceName));
            if (!db.open())
                t.errors << db.lastError().text();
            connected.arrive_and_wait();
            for (int k = 0; k < savesEach && db.isOpen(); ++k) {
                const int b = (c * 6 + k) % Bills;
                BillRecordInput bill = exampleMarchBill(QStringLiteral("M-L%1").arg(b % Meters),
                                                        QStringLiteral("Before due Date"));
                bill.month = b / Meters + 1;
                bill.year = 2010;
                bill.monthName = QLocale::c().monthName(bill.month);
                bill.boxes[0] = QStringLiteral("L/%1/%2").arg(c).arg(k);
                const QDate month = billMonth(bill);
                ++t.saves;
                try {
                    if (billExists(db, bill.meter, month)) {
                        ++t.byCheck;
                        t.refusals << duplicateMessage(month, bill.meter).first();
                    } else {
                        insertBill(db, bill, DerivedColumns{0, 250, 0, 0});
                        ++t.stored;
                    }
                } catch (const DuplicateBillError &) {
                    ++t.byKey;
                    t.refusals << duplicateMessage(month, bill.meter).first();
                } catch (const suite::RuntimeError &e) {
                    t.errors << e.description();
                }
                try {
                    findBills(db, fields, QStringLiteral("MeterNo"), bill.meter);
                    ++t.finds;
                    billListPage(db, 0, BillListPageSize);
                    ++t.pages;
                } catch (const suite::RuntimeError &e) {
                    t.errors << e.description();
                }
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    };
    QElapsedTimer clock;
    clock.start();
    {
        std::vector<std::jthread> threads;
        for (int c = 0; c < clients; ++c)
            threads.emplace_back(client, c);
    }
    const qint64 ms = clock.elapsed();
    Tally all;
    for (const Tally &t : tallies) {
        all.saves += t.saves;
        all.stored += t.stored;
        all.byCheck += t.byCheck;
        all.byKey += t.byKey;
        all.finds += t.finds;
        all.pages += t.pages;
        all.refusals += t.refusals;
        all.errors += t.errors;
    }
    qInfo("%d clients at once: %d saves, %d stored, %d refused as duplicates (%d by the check, %d by the "
          "database's key), %d other errors; %d finds and %d list pages; %lld ms",
          clients, all.saves, all.stored, all.byCheck + all.byKey, all.byCheck, all.byKey,
          int(all.errors.size()), all.finds, all.pages, ms);
    QVERIFY2(all.errors.isEmpty(), qPrintable(all.errors.join(QLatin1Char('\n'))));
    QCOMPARE(all.saves, clients * savesEach);
    QCOMPARE(all.stored, Bills);
    QCOMPARE(all.byCheck + all.byKey, all.saves - Bills);
    QCOMPARE(all.refusals.size(), all.saves - Bills);
    for (const QString &line : all.refusals)
        QVERIFY2(line.startsWith(QStringLiteral("The Record for the Bill Cycle ")) && line.contains(" of Meter ID M-L"),
                 qPrintable(line));
    QCOMPARE(all.finds, all.saves);
    QCOMPARE(all.pages, all.saves);
    QVERIFY2(ms < 30000, qPrintable(QString::number(ms)));
    // In the database: each bill once.
    {
        const QSqlDatabase db = otherUser(QStringLiteral("load check"));
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("Select count(*), count(distinct MeterNo || '/' || CAST(BillCycle AS VARCHAR(20))) "
                                      "from Table1")));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), Bills);
        QCOMPARE(q.value(1).toInt(), Bills);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("load check"));
}

}  // namespace suite::test

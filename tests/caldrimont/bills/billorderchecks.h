#pragma once

// The order of the all-bills list as each engine reads it: the order worked
// out here (sortedByBillNumber), the same bills whose numbers sort awkwardly,
// and the checks that the database's order is that one, whole, by page and
// by the place of one bill. Each engine's test fills Table1 with
// awkwardBillRows(), then runs them.

#include "caldrimont/bills/billbrowser.h"

#include <QByteArray>
#include <QList>
#include <QSqlDatabase>
#include <QTest>

#include <algorithm>

namespace suite::test {

// The order of the all-bills list, as billListOrder asks the database for
// it: the bill number with A-Z (nothing else) folded to a-z, compared as the
// bytes of its UTF-8, then the ID.
inline QList<caldrimont::BillListEntry> sortedByBillNumber(QList<caldrimont::BillListEntry> bills)
{
    const auto key = [](QString number) {
        for (QChar &c : number)
            if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
                c = QChar(c.unicode() + ('a' - 'A'));
        return number.toUtf8();
    };
    std::stable_sort(bills.begin(), bills.end(),
                     [&key](const caldrimont::BillListEntry &a, const caldrimont::BillListEntry &b) {
                         const QByteArray ka = key(a.billNumber), kb = key(b.billNumber);
                         return ka != kb ? ka < kb : a.id < b.id;
                     });
    return bills;
}

// Letter case pairs, signs that lie between the capitals and the small
// letters of ASCII, letters beyond ASCII in both cases, the empty and the
// missing number, and numbers shared by bills; the IDs out of row order.
inline QStringList awkwardBillRows()
{
    return {QString::fromUtf8(
        "INSERT INTO Table1 (ID, MeterNo, BillNumber) VALUES (7, 'M1', 'b/2'), (3, 'M1', 'B/10'), "
        "(12, 'M1', 'B/1'), (5, 'M1', '_x'), (1, 'M1', '['), (9, 'M1', 'a'), (2, 'M1', 'A'), (14, 'M1', 'é'), "
        "(4, 'M1', 'É'), (11, 'M1', ''), (6, 'M1', NULL), (13, 'M1', 'B/2'), (8, 'M1', 'b/2'), (10, 'M1', NULL), (15, 'M1', 'Éz'), "
        "(16, 'M1', 'éa')")};
}

// Their IDs in list order: the empty and missing numbers first, then by the
// folded bytes ("[" and "_" before the letters, "é" after "É" and "Éz", as no
// letter beyond ASCII is folded), each number by ID.
inline QList<qint64> awkwardBillOrder() { return {6, 10, 11, 1, 5, 2, 9, 12, 3, 7, 8, 13, 4, 15, 14, 16}; }

struct BillPageCase {
    const char *name;
    qint64 offset, count;
};

inline QList<BillPageCase> billPageCases()
{
    return {{"first page", 0, 4}, {"the whole list as one page", 0, 16}, {"middle, within one number", 8, 2},
            {"middle, across numbers", 4, 5}, {"last page, short", 14, 4}, {"last entry", 15, 1},
            {"past the end", 16, 3}, {"no entries", 3, 0}};
}

inline void checkBillListOrder(const QSqlDatabase &db)
{
    using namespace caldrimont;
    const QList<BillListEntry> whole = billList(db);
    QList<qint64> ids;
    for (const BillListEntry &e : whole)
        ids << e.id;
    QCOMPARE(ids, awkwardBillOrder());
    QCOMPARE(whole, sortedByBillNumber(allBills(db)));
    // A missing number is listed as empty text.
    QCOMPARE(whole.at(1).billNumber, QString());
    for (const BillPageCase &c : billPageCases())
        QVERIFY2(billListPage(db, c.offset, c.count) == whole.mid(c.offset, c.count), c.name);
    for (qsizetype i = 0; i < whole.size(); ++i)
        QCOMPARE(billListPosition(db, whole.at(i).id), std::optional<qint64>(i));
    QCOMPARE(billListPosition(db, 99), std::nullopt);
}

}  // namespace suite::test

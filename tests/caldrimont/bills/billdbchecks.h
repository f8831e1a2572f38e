#pragma once

// Checks of the bill database that must hold on every engine it runs on:
// each engine's test sets up the data source "Brindacore", then runs these.

#include "caldrimont/bills/billdb.h"
#include "shared/core/errors.h"

#include <QDate>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <functional>

namespace suite::test {

// The error number that `f` raised, 0 when it raised none.
inline int errorOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const suite::RuntimeError &e) {
        return e.number();
    }
    return 0;
}

// The start button's bill-side steps on a table of `records` rows: the
// connection opens, the record counter shows the count and the search-field
// list holds the 54 names in the schema's spelling with BillNumber selected.
inline void checkBillStartUp(int records)
{
    using namespace caldrimont;
    OpenBillDatabase();
    CountRecord();
    Combo5_data();
    const BillWindowState &w = billWindowState();
    QCOMPARE(BillState.RecordCount, records);
    QCOMPARE(w.recordCounter, QString::number(records));
    QCOMPARE(w.searchFields.size(), 54);
    QCOMPARE(w.searchFields, billColumnNames().mid(1));
    QCOMPARE(w.searchFields.value(w.searchFieldIndex), QStringLiteral("BillNumber"));
    QVERIFY(BillState.BillConnection && BillState.BillConnection->isOpen());
}

// A bill appended to an empty table is found again, by meter and bill
// month, after the connection was closed and opened again as a new start
// of the program does. The writer names the bill month "billcycle" and
// binds it as the first day of the month.
inline void checkSavedBillFoundAfterRestart()
{
    using namespace caldrimont;
    OpenBillDatabase();
    {
        QSqlQuery ins(billDatabase());
        QVERIFY(ins.prepare("INSERT INTO Table1 (MeterNo, billcycle, BillNumber, PymtDate, Tot_Bill, Trans_kVA) "
                            "VALUES (?, ?, ?, ?, ?, ?)"));
        ins.addBindValue(QStringLiteral("M-101"));
        ins.addBindValue(QDate(2004, 3, 1));
        ins.addBindValue(QStringLiteral("B/2004/031"));
        ins.addBindValue(QStringLiteral("Before due Date"));
        ins.addBindValue(QStringLiteral("125000"));
        ins.addBindValue(500.0);
        QVERIFY2(ins.exec(), qPrintable(ins.lastError().text()));
    }
    CloseBillConnection();

    OpenBillDatabase();
    CountRecord();
    QCOMPARE(BillState.RecordCount, 1);
    QSqlQuery q(billDatabase());
    QVERIFY(q.prepare("Select * from Table1 where MeterNo = ? and BillCycle = ?"));
    q.addBindValue(QStringLiteral("M-101"));
    q.addBindValue(QDate(2004, 3, 1));
    QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
    QVERIFY(q.next());
    const QSqlRecord rec = q.record();
    QCOMPARE(rec.count(), BillColumnCount);
    for (int i = 0; i < rec.count(); ++i)
        QCOMPARE(billColumnName(rec.fieldName(i)), billColumnNames().at(i));
    // The key comes from the database; values read by position and by name.
    QVERIFY(q.value(0).toInt() > 0);
    QCOMPARE(q.value(2).toDate(), QDate(2004, 3, 1));
    QCOMPARE(q.value(3).toString(), QStringLiteral("B/2004/031"));
    QCOMPARE(q.value(rec.indexOf(QStringLiteral("Tot_Bill"))).toDouble(), 125000.0);
    QCOMPARE(q.value(QStringLiteral("trans_kva")).toDouble(), 500.0);
    QVERIFY(q.value(36).isNull());  // Int_chg_Dom is never written
    QVERIFY(!q.next());
}

}  // namespace suite::test

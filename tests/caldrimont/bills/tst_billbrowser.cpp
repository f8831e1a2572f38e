#include "caldrimont/bills/billbrowser.h"
#include "caldrimont/bills/billdb.h"
#include "caldrimont/bills/billrecord.h"
#include "caldrimont/state/billstate.h"
#include "shared/core/errors.h"
#include "shared/core/numtext.h"

#include "tests/caldrimont/bills/billcalcinput.h"
#include "tests/caldrimont/bills/billdbchecks.h"
#include "tests/caldrimont/bills/billorderchecks.h"
#include "tests/caldrimont/bills/billsharedchecks.h"
#include "tests/support/odbcfixture.h"

#include <QSqlQuery>
#include <QtTest>

using namespace caldrimont;
using suite::test::OdbcFixture;
using suite::test::errorOf;


// The browser's queries on a four-row Table1.
class TestBillBrowser : public QObject {
    Q_OBJECT
    QSqlDatabase db;
    QStringList fields;

    // Table1 of four bills on the program's own connection, through the
    // SQLite3 ODBC driver.
    void openFourRows(OdbcFixture &odbc)
    {
        odbc.addDataSource(QStringLiteral("Brindacore"),
                           odbc.createDatabase(QStringLiteral("bills.db"),
                                               {QStringLiteral("INSERT INTO Table1 (MeterNo, BillCycle, BillNumber) VALUES "
                                                               "('M1', '2004-03-01', 'B-100'), ('M1', '2004-04-01', 'O''Neil 7'), "
                                                               "('M2', '1980-01-01', 'X_1'), ('M2', '2079-12-01', 'XA1')")}));
        OpenBillDatabase();
        db = billDatabase();
        fields = billFieldNames();
    }

private slots:
    void listsEveryBillAndMeter()
    {
        SUITE_ODBC_ISOLATED();
        OdbcFixture odbc;
        openFourRows(odbc);
        const QList<BillListEntry> all = allBills(db);
        QCOMPARE(all.size(), 4);
        QCOMPARE(all.first(), (BillListEntry{1, QStringLiteral("B-100")}));
        QCOMPARE(registeredMeters(db), (QStringList{QStringLiteral("M1"), QStringLiteral("M2")}));
    }

    void find_data() { suite::test::findCases(); }
    void find()
    {
        SUITE_ODBC_ISOLATED();
        OdbcFixture odbc;
        odbc.addDataSource(QStringLiteral("Brindacore"),
                           odbc.createDatabase(QStringLiteral("find.db"), suite::test::findBillRows()));
        OpenBillDatabase();
        suite::test::checkFind(billDatabase());
    }

    void findRefusesAnAddedColumn()
    {
        SUITE_ODBC_ISOLATED();
        OdbcFixture odbc;
        odbc.addDataSource(QStringLiteral("Brindacore"),
                           odbc.createDatabase(QStringLiteral("find.db"),
                                               suite::test::findBillRows() + suite::test::addedColumnRows()));
        OpenBillDatabase();
        suite::test::checkFindRefusesAnAddedColumn(billDatabase());
    }

    void findRefusesAColumnNotInTheTable()
    {
        SUITE_ODBC_ISOLATED();
        OdbcFixture odbc;
        openFourRows(odbc);
        QVERIFY_THROWS_EXCEPTION(suite::RuntimeError,
                                 findBills(db, fields, QStringLiteral("BillNumber) or (1=1"), QString()));
    }

    void findReportsAFailedQuery()
    {
        SUITE_ODBC_ISOLATED();
        OdbcFixture odbc;
        openFourRows(odbc);
        QVERIFY_THROWS_EXCEPTION(suite::RuntimeError,
                                 findBills(db, fields << QStringLiteral("NoSuchColumn"), QStringLiteral("NoSuchColumn"), QString()));
    }

    void rowByIdIncludingWideIds()
    {
        SUITE_ODBC_ISOLATED();
        OdbcFixture odbc;
        openFourRows(odbc);
        QCOMPARE(billRow(db, 3)->value(QStringLiteral("BillNumber")).toString(), QStringLiteral("X_1"));
        QVERIFY(!billRow(db, 99).has_value());
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("INSERT INTO Table1 (ID, BillNumber) VALUES (5000000000, 'Wide')")));
        QCOMPARE(billRow(db, 5000000000LL)->value(QStringLiteral("BillNumber")).toString(), QStringLiteral("Wide"));
        QVERIFY(removeBill(db, 5000000000LL));
    }

    void countsAndIdsAre64Bit()
    {
        static_assert(std::is_same_v<decltype(BillState.RecordCount), qint64>);
        static_assert(std::is_same_v<decltype(countBillRecords()), qint64>);
        static_assert(std::is_same_v<decltype(BillListEntry::id), qint64>);
    }

    void yearAndMonthEntries()
    {
        QCOMPARE(billYearIndex(1980), 0);
        QCOMPARE(billYearIndex(2079), 99);
        QCOMPARE(billMonthIndex(1), 0);
        QCOMPARE(billMonthIndex(0), 0);
    }

    // UnLockAllExec opens the typed inputs only: the tariff boxes that
    // LockPart locks stay locked.
    void lockSets()
    {
        QCOMPARE(lockPartBoxes().size(), 24);
        QCOMPARE(unLockAllExecBoxes().size(), 17);
        QList<int> stayLocked;
        for (int n : lockPartBoxes())
            if (!unLockAllExecBoxes().contains(n))
                stayLocked << n;
        QCOMPARE(stayLocked, (QList<int>{5, 19, 20, 21, 22, 23, 43}));
        for (int n : unLockAllExecBoxes())
            QVERIFY(lockPartBoxes().contains(n));
    }

    void recordIdFromTheBox_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("id");
        QTest::newRow("empty") << "" << qint64(0);
        QTest::newRow("New") << "New" << qint64(0);
        QTest::newRow("number") << "42" << qint64(42);
        QTest::newRow("leading number") << " 7abc" << qint64(7);
        QTest::newRow("64-bit") << "5000000000" << qint64(5000000000LL);
    }
    void recordIdFromTheBox()
    {
        QFETCH(QString, text);
        QFETCH(qint64, id);
        QCOMPARE(recordIdFromText(text), id);
    }

    // The all-bills list is ordered by the bill number with A-Z folded to
    // a-z, compared as the bytes of its UTF-8, bills of one number by ID.
    // For plain ASCII numbers that is the order of a comparison without
    // letter case, bills of one number in the order read.
    void sortedByBillNumber_data()
    {
        // given: the IDs of the rows (empty: numbered from 1); ids: the IDs
        // in the expected order.
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QList<qint64>>("given");
        QTest::addColumn<QList<qint64>>("ids");
        QTest::newRow("letter case aside")
            << QStringList{"b-2", "B-1", "a-3", "A-3", "b-10", "", "B-1"} << QList<qint64>{}
            << QList<qint64>{6, 3, 4, 2, 7, 5, 1};
        QTest::newRow("signs between the letters")
            << QStringList{"A", "[", "_", "a", "`", "Z", "z", "@", "{", "~", "0", " "} << QList<qint64>{}
            << QList<qint64>{12, 11, 8, 2, 3, 5, 1, 4, 6, 7, 9, 10};
        QTest::newRow("prefixes") << QStringList{"AB", "a", "ab", "A", "abc", "Ab"} << QList<qint64>{}
                                  << QList<qint64>{2, 4, 1, 3, 6, 5};
        QTest::newRow("one number, by ID whatever the order read")
            << QStringList{"X", "x", "Y", "X"} << QList<qint64>{9, 4, 1, 2} << QList<qint64>{2, 4, 9, 1};
        // Beyond ASCII nothing is folded: the bytes of the UTF-8 decide, so
        // capitals with accents come before their small letters.
        QTest::newRow("beyond ASCII")
            << QStringList{"Ä-1", "ä-1", "a-1", "Z", "ß", "ss", "İ", "i", "é", "E", "z"} << QList<qint64>{}
            << QList<qint64>{3, 10, 8, 6, 4, 11, 1, 5, 2, 9, 7};
        // Code points, not UTF-16 units: a letter beyond U+FFFF comes after
        // U+FF21.
        QTest::newRow("beyond the basic plane")
            << QStringList{QString::fromUtf8("\xF0\x9F\x98\x80"), QString::fromUtf8("\xEF\xBC\xA1"), "a"}
            << QList<qint64>{} << QList<qint64>{3, 2, 1};
    }
    void sortedByBillNumber()
    {
        QFETCH(QStringList, numbers);
        QFETCH(QList<qint64>, given);
        QFETCH(QList<qint64>, ids);
        QList<BillListEntry> bills;
        bool ascii = true;
        for (qsizetype i = 0; i < numbers.size(); ++i) {
            bills.append({given.isEmpty() ? qint64(i + 1) : given.at(i), numbers[i]});
            for (const QChar c : numbers[i])
                ascii = ascii && c.unicode() < 0x80;
        }
        const QList<BillListEntry> sorted = suite::test::sortedByBillNumber(bills);
        QList<qint64> order;
        for (const BillListEntry &e : sorted)
            order << e.id;
        QCOMPARE(order, ids);
        if (ascii && given.isEmpty()) {
            QList<BillListEntry> expected = bills;
            std::stable_sort(expected.begin(), expected.end(), [](const BillListEntry &a, const BillListEntry &b) {
                return a.billNumber.compare(b.billNumber, Qt::CaseInsensitive) < 0;
            });
            QCOMPARE(sorted, expected);
        }
    }

    // The database reads the list in the program's order: whole, by page
    // and the place of one bill, through the SQLite3 driver.
    void databaseOrderIsTheProgramsOrder_data()
    {
        QTest::addColumn<bool>("indexed");
        QTest::newRow("the schema's index") << true;
        // A database made before the index lists in the same order.
        QTest::newRow("no index of the order") << false;
    }
    void databaseOrderIsTheProgramsOrder()
    {
        SUITE_ODBC_ISOLATED();
        QFETCH(bool, indexed);
        QStringList rows = suite::test::awkwardBillRows();
        if (!indexed)
            rows << QStringLiteral("DROP INDEX Table1_BillNumberOrder");
        OdbcFixture odbc;
        odbc.addDataSource(QStringLiteral("Brindacore"), odbc.createDatabase(QStringLiteral("order.db"), rows));
        OpenBillDatabase();
        db = billDatabase();
        // The SQLite3 driver is not taken for PostgreSQL.
        QVERIFY(!isPostgresql(db));
        suite::test::checkBillListOrder(db);
        db = QSqlDatabase();
        CloseBillConnection();
    }

    void pages_data()
    {
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<qint64>("count");
        for (const suite::test::BillPageCase &c : suite::test::billPageCases())
            QTest::newRow(c.name) << c.offset << c.count;
    }
    void pages()
    {
        SUITE_ODBC_ISOLATED();
        QFETCH(qint64, offset);
        QFETCH(qint64, count);
        OdbcFixture odbc;
        odbc.addDataSource(QStringLiteral("Brindacore"),
                           odbc.createDatabase(QStringLiteral("order.db"), suite::test::awkwardBillRows()));
        OpenBillDatabase();
        db = billDatabase();
        const QList<BillListEntry> page = billListPage(db, offset, count);
        QCOMPARE(page.size(), std::clamp<qint64>(suite::test::awkwardBillOrder().size() - offset, 0, count));
        QCOMPARE(page, suite::test::sortedByBillNumber(allBills(db)).mid(offset, count));
        db = QSqlDatabase();
        CloseBillConnection();
    }

    void listReadsReportAFailedQuery()
    {
        SUITE_ODBC_ISOLATED();
        OdbcFixture odbc;
        openFourRows(odbc);
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("ALTER TABLE Table1 RENAME TO Table2")));
        QCOMPARE(errorOf([this] { billListPage(db, 0, 10); }), BillQueryFailed);
        QCOMPARE(errorOf([this] { billList(db); }), BillQueryFailed);
        QCOMPARE(errorOf([this] { billListPosition(db, 1); }), BillQueryFailed);
        db = QSqlDatabase();
        CloseBillConnection();
    }

    // The lookup of one meter and month, run many times on one connection:
    // each run sees the table as it is then, leaves it free for another
    // writer, and a new connection or a failed run starts afresh.
    void lookupOfMeterAndMonthRunsAgain()
    {
        SUITE_ODBC_ISOLATED();
        // No statement may keep the connection from being let go.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("still in use|Unable to (disconnect|free)")));
        OdbcFixture odbc;
        openFourRows(odbc);
        QCOMPARE(storedBillId(db, QStringLiteral("M1"), QDate(2004, 4, 1)), std::optional<qint64>(2));
        QCOMPARE(storedBillId(db, QStringLiteral("M1"), QDate(2004, 5, 1)), std::nullopt);
        QCOMPARE(storedBillId(db, QStringLiteral("M2"), QDate(2079, 12, 1)), std::optional<qint64>(4));
        OdbcFixture::runSqlite(odbc.path(QStringLiteral("bills.db")),
                               "INSERT INTO Table1 (MeterNo, BillCycle, BillNumber) VALUES ('M1', '2004-05-01', 'B-5');\n");
        QCOMPARE(storedBillId(db, QStringLiteral("M1"), QDate(2004, 5, 1)), std::optional<qint64>(5));
        QVERIFY(removeBill(db, 2));
        QCOMPARE(storedBillId(db, QStringLiteral("M1"), QDate(2004, 4, 1)), std::nullopt);

        db = QSqlDatabase();  // no handle of the test keeps the connection
        CloseBillConnection();
        OpenBillDatabase();
        db = billDatabase();
        QCOMPARE(storedBillId(db, QStringLiteral("M1"), QDate(2004, 3, 1)), std::optional<qint64>(1));
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("ALTER TABLE Table1 RENAME TO Table2")));
        QCOMPARE(errorOf([this] { storedBillId(db, QStringLiteral("M1"), QDate(2004, 3, 1)); }), BillQueryFailed);
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("ALTER TABLE Table2 RENAME TO Table1")));
        QCOMPARE(storedBillId(db, QStringLiteral("M1"), QDate(2004, 3, 1)), std::optional<qint64>(1));
        db = QSqlDatabase();
        CloseBillConnection();
    }

    void removesOneRowOnly()
    {
        SUITE_ODBC_ISOLATED();
        OdbcFixture odbc;
        openFourRows(odbc);
        QVERIFY(removeBill(db, 2));
        QCOMPARE(allBills(db).size(), 3);
        QVERIFY(!removeBill(db, 2));
        QVERIFY(!removeBill(db, 0));
        QCOMPARE(allBills(db).size(), 3);
    }

    // A saved bill shows again in the boxes it was saved from.
    void saveThenDisplayGivesTheSameBoxes()
    {
        SUITE_ODBC_ISOLATED();
        OdbcFixture odbc;
        openFourRows(odbc);
        const BillRecordInput bill = suite::test::exampleMarchBill(QStringLiteral("M9"), QStringLiteral("After due Date"));
        insertBill(db, bill, DerivedColumns{0, 250, 0, 0});
        const QList<BillListEntry> all = allBills(db);
        QCOMPARE(all.size(), 5);
        const qint64 id = all.last().id;
        const ShownBill shown = shownBill(*billRow(db, id), BillBoxTexts{});
        // Numbers come back in the general format ("10390.00" shows as 10390).
        for (const auto &[column, box] : billRecordBoxColumns()) {
            const QString saved = bill.boxes[size_t(box)], back = shown.boxes[size_t(box)];
            const std::optional<double> number = suite::numericValue(saved);
            QVERIFY2(number ? suite::numericValue(back) == number : back == saved,
                     qPrintable(column + ": " + shown.boxes[size_t(box)] + " != " + bill.boxes[size_t(box)]));
        }
        QCOMPARE(shown.recordId, QString::number(id));
        QCOMPARE(shown.meter, QStringLiteral("M9"));
        QCOMPARE(shown.monthIndex, 2);
        QCOMPARE(shown.yearIndex, 2004 - 1980);
        QCOMPARE(shown.paymentIndex, 1);
        QCOMPARE(shown.transKva, QStringLiteral("250"));
        // The first and last years of the year list, and January.
        QCOMPARE(shownBill(*billRow(db, 3), {}).yearIndex, 0);
        QCOMPARE(shownBill(*billRow(db, 3), {}).monthIndex, 0);
        QCOMPARE(shownBill(*billRow(db, 4), {}).yearIndex, 99);
    }

    // The ID a save gives back is the new row's own, also where a bill of
    // that meter and month already stands (a table without the key).
    void saveGivesTheNewRowsId()
    {
        SUITE_ODBC_ISOLATED();
        OdbcFixture odbc;
        openFourRows(odbc);
        // A table of an earlier version, where the second bill of a month is
        // not refused.
        QVERIFY(QSqlQuery(db).exec(suite::test::withoutOneBillPerMonthKey()));
        const BillRecordInput bill = suite::test::exampleMarchBill(QStringLiteral("M1"), QStringLiteral("Before due Date"));  // M1 has a bill of March 2004: ID 1
        const qint64 id = insertBill(db, bill, DerivedColumns{0, 250, 0, 0});
        QCOMPARE(id, 5);
        QCOMPARE(insertBill(db, bill, DerivedColumns{0, 250, 0, 0}), 6);
    }

    void overlongTextIsRefused()
    {
        SUITE_ODBC_ISOLATED();
        OdbcFixture odbc;
        openFourRows(odbc);
        suite::test::checkOverlongTextRefused(db);
    }

    // SQLite keeps a text longer than its column; such a row is listed and
    // shown at once.
    void longTextIsReadBounded()
    {
        SUITE_ODBC_ISOLATED();
        OdbcFixture odbc;
        odbc.addDataSource(QStringLiteral("Brindacore"),
                           odbc.createDatabase(QStringLiteral("long.db"), suite::test::longTextRow(false)));
        OpenBillDatabase();
        suite::test::checkLongTextReadBounded(billDatabase(), 1);
    }

    void twoUsersSavingOneBillStoreOne()
    {
        SUITE_ODBC_ISOLATED();
        OdbcFixture odbc;
        openFourRows(odbc);
        suite::test::checkRaceStoresOneBill();
    }

    // SQLite's own 2 MB of cache is less than the indexes of a large bill
    // table: the program's connection keeps more.
    void theConnectionKeepsMorePagesInMemory()
    {
        SUITE_ODBC_ISOLATED();
        OdbcFixture odbc;
        openFourRows(odbc);
        QVERIFY(isSqliteSource(db));
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("PRAGMA cache_size")));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), -32768);
    }

    void removalNeedsThePassword()
    {
        SUITE_ODBC_ISOLATED();
        OdbcFixture odbc;
        openFourRows(odbc);
        QCOMPARE(removeBillRecord(db, false, QStringLiteral("2")), RemovalOutcome::WrongPassword);
        QCOMPARE(allBills(db).size(), 4);
        QCOMPARE(removeBillRecord(db, true, QStringLiteral("2")), RemovalOutcome::Removed);
        QCOMPARE(allBills(db).size(), 3);
        QCOMPARE(removeBillRecord(db, true, QString()), RemovalOutcome::NoSuchRecord);
        QCOMPARE(removalMessage(RemovalOutcome::Removed), QStringLiteral("One Record of the Database delected."));
        QCOMPARE(removalMessage(RemovalOutcome::NoSuchRecord), QStringLiteral("There is no record to delete."));
    }

    void passwordChangeStages()
    {
        bool verified = false;
        QCOMPARE(passwordChangeStep(verified, false), PasswordStep::WrongCurrent);
        QVERIFY(!verified);
        QCOMPARE(passwordChangeStep(verified, true), PasswordStep::AskNew);
        QVERIFY(verified);
        // The new text is taken whatever it is.
        QCOMPARE(passwordChangeStep(verified, false), PasswordStep::Changed);
        QVERIFY(!verified);
    }
};

QTEST_GUILESS_MAIN(TestBillBrowser)
#include "tst_billbrowser.moc"

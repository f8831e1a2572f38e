/*
 * Checks how dates are written, parsed and counted, and how the clock can be held still. The
 * formatting test sends each text back through the parser, so the two directions have to agree.
 * Parsers return an empty optional for text they refuse. The clock is state shared by the whole
 * process: the test that fixes it also has to release it.
 */
#include "shared/core/dates.h"

#include <QTest>

using namespace suite;

class TestDates : public QObject {
    Q_OBJECT
private slots:
    void general_data();
    void general();
    void twoDigitYears_data();
    void twoDigitYears();
    void parsesGeneralDate();
    void wholeSeconds();
    void months();
    void fixedClock();
};

void TestDates::general_data()
{
    QTest::addColumn<QDateTime>("moment");
    QTest::addColumn<QString>("text");
    QTest::newRow("morning") << QDateTime(QDate(2026, 12, 20), QTime(9, 5, 3)) << "20/12/26 09:05:03";
    QTest::newRow("afternoon") << QDateTime(QDate(2004, 3, 1), QTime(17, 0, 59)) << "01/03/04 17:00:59";
    // A time of exactly midnight is left out, and a text without a time parses back to midnight.
    QTest::newRow("midnight is the date alone") << QDateTime(QDate(2026, 1, 2), QTime(0, 0, 0)) << "02/01/26";
    QTest::newRow("one second past midnight") << QDateTime(QDate(2026, 1, 2), QTime(0, 0, 1)) << "02/01/26 00:00:01";
}

void TestDates::general()
{
    QFETCH(QDateTime, moment);
    QFETCH(QString, text);
    QCOMPARE(dates::generalDate(moment), text);
    QCOMPARE(dates::parseGeneralDate(text).value(), moment);
}

void TestDates::twoDigitYears_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    // Two-digit years run from 1930 to 2029, so 29 and 30 lie on either side of the turn.
    QTest::newRow("29 is 2029") << "31/12/29" << QDate(2029, 12, 31);
    QTest::newRow("30 is 1930") << "01/01/30" << QDate(1930, 1, 1);
    QTest::newRow("99 is 1999") << "15/06/99" << QDate(1999, 6, 15);
    QTest::newRow("00 is 2000") << "29/02/00" << QDate(2000, 2, 29);
    QTest::newRow("four digits") << "01/09/2003" << QDate(2003, 9, 1);
    // An invalid QDate in this column means that the parser has to refuse the text.
    QTest::newRow("no such day") << "31/02/04" << QDate();
    QTest::newRow("month first is refused") << "12/31/04" << QDate();
    QTest::newRow("not a date") << "abc" << QDate();
}

void TestDates::twoDigitYears()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    const auto parsed = dates::parseShortDate(text);
    QCOMPARE(parsed.has_value(), date.isValid());
    if (date.isValid())
        QCOMPARE(*parsed, date);
}

// An hour of 25 makes the whole text invalid; the good date in front is not returned alone.
void TestDates::parsesGeneralDate() { QVERIFY(!dates::parseGeneralDate(QStringLiteral("20/12/26 25:00:00"))); }

void TestDates::wholeSeconds()
{
    const QDateTime start(QDate(2026, 12, 20), QTime(9, 0, 0));
    QCOMPARE(dates::secondsBetween(start, start.addSecs(4242)), 4242);
    QCOMPARE(dates::secondsBetween(start, QDateTime(QDate(2026, 12, 21), QTime(9, 0, 0))), 86400);
}

void TestDates::months()
{
    QCOMPARE(dates::monthsBetween(QDate(2003, 9, 1), QDate(2003, 9, 30)), 0);
    QCOMPARE(dates::monthsBetween(QDate(2003, 9, 30), QDate(2003, 10, 1)), 1);
    // Calendar months are counted and days ignored: 23 years × 12 + 3 = 279. For the same reason
    // 30 September to 1 October counts as 1.
    QCOMPARE(dates::monthsBetween(QDate(2003, 9, 1), QDate(2026, 12, 21)), 279);
}

void TestDates::fixedClock()
{
    const QDateTime t(QDate(2026, 12, 20), QTime(9, 5, 3, 700));
    clock::setFixed(t);
    // The fixed moment loses its 700 milliseconds, so the clock gives whole seconds.
    QCOMPARE(clock::now(), QDateTime(QDate(2026, 12, 20), QTime(9, 5, 3)));
    clock::advance(60);
    QCOMPARE(clock::now().time(), QTime(9, 6, 3));
    QCOMPARE(clock::today(), QDate(2026, 12, 20));
    // An invalid moment returns the clock to the system time. The margin of 5 seconds below allows
    // for a slow run.
    clock::setFixed(QDateTime());
    QCOMPARE(clock::now().time().msec(), 0);
    QVERIFY(qAbs(clock::now().secsTo(QDateTime::currentDateTime())) < 5);
}

QTEST_APPLESS_MAIN(TestDates)
#include "tst_dates.moc"

/*
 * Checks the log of program sessions, from the layout of one record to the number of the last
 * session. recordLine lays out session number, start, end and length in seconds, appendRecord adds
 * such a line to a file, and readRecords splits it again into the number and the rest of the line.
 * lastSessionNumber gives the number found in the last record, or 0 when there is none.
 */
#include "shared/core/errors.h"
#include "shared/core/usagelog.h"
#include "tests/support/testfolder.h"

#include <QTest>

using namespace suite;

class TestUsageLog : public QObject {
    Q_OBJECT
private slots:
    void recordLayout();
    void appendAndReadBack();
    void missingLogCountsZero();
    void emptyLinesBetweenRecords();
    void numberBeyondRangeIsError6_data();
    void numberBeyondRangeIsError6();
};

void TestUsageLog::recordLayout()
{
    const QDateTime start(QDate(2026, 12, 20), QTime(9, 5, 3));
    // 4242 seconds are 1:10:42, which takes 09:05:03 to 10:15:45.
    const QString line = usagelog::recordLine(7, start, start.addSecs(4242));
    // Items at columns 1, 15, 43 and 71 with the 17-character general dates.
    QCOMPARE(line, QStringLiteral(" 7 ") + QString(11, ' ') + "20/12/26 09:05:03" + QString(11, ' ')
                       + "20/12/26 10:15:45" + QString(11, ' ') + " 4242 ");
    QCOMPARE(line.indexOf(QLatin1String("20/12/26 10")) + 1, 43);
    QCOMPARE(line.indexOf(QLatin1String(" 4242 ")) + 1, 71);
}

void TestUsageLog::appendAndReadBack()
{
    test::ProgramFolderFixture dir;
    const QString path = dir.file(QStringLiteral("Popul.ppl"));
    const QDateTime start(QDate(2026, 12, 20), QTime(0, 0, 0));
    usagelog::appendRecord(path, 1, start, start.addSecs(10));
    usagelog::appendRecord(path, 2, start.addSecs(100), start.addSecs(160));
    const QByteArray bytes = dir.read(QStringLiteral("Popul.ppl"));
    // A start at midnight is the date alone, so the end moves up to column 29.
    QVERIFY(bytes.startsWith(" 1 " + QByteArray(11, ' ') + "20/12/26" + QByteArray(6, ' ') + "20/12/26 00:00:10"
                             + QByteArray(11, ' ') + " 10 \r\n"));
    // Two line ends for two records: the second append kept the first record and added no empty
    // line.
    QCOMPARE(bytes.count("\r\n"), 2);
    const auto records = usagelog::readRecords(path);
    QCOMPARE(records.size(), 2);
    QCOMPARE(records.at(1).session, 2);
    // The rest starts at the first date, without the blanks before it, and loses the blank that
    // ends the line. The 12 blanks before 60 are 11 of zone filling and one for the sign.
    QCOMPARE(records.at(1).rest, "20/12/26 00:01:40" + QString(11, ' ') + "20/12/26 00:02:40" + QString(12, ' ') + "60");
    QCOMPARE(usagelog::lastSessionNumber(path), 2);
}

void TestUsageLog::missingLogCountsZero()
{
    test::ProgramFolderFixture dir;
    // A log that does not exist yet is no error here, unlike ItemReader::fromFile on a missing
    // file. It counts the same as an empty one.
    QCOMPARE(usagelog::lastSessionNumber(dir.file(QStringLiteral("DedIru.ppl"))), 0);
    dir.write(QStringLiteral("DedIru.ppl"), "");
    QCOMPARE(usagelog::lastSessionNumber(dir.file(QStringLiteral("DedIru.ppl"))), 0);
}

// A line with nothing on it is no record: the records around it are read
// whole and the last one still counts.
void TestUsageLog::emptyLinesBetweenRecords()
{
    test::ProgramFolderFixture dir;
    const QString path = dir.file(QStringLiteral("Popul.ppl"));
    const QDateTime start(QDate(2026, 12, 20), QTime(9, 0, 0));
    const QString first = usagelog::recordLine(1, start, start.addSecs(10));
    const QString second = usagelog::recordLine(2, start.addSecs(100), start.addSecs(160));
    dir.write(QStringLiteral("Popul.ppl"), (first + "\r\n\r\n   \r\n" + second + "\r\n\r\n").toLatin1());
    const auto records = usagelog::readRecords(path);
    QCOMPARE(records.size(), 2);
    QCOMPARE(records.at(0).session, 1);
    QCOMPARE(records.at(1).session, 2);
    QVERIFY(records.at(1).rest.startsWith(QStringLiteral("20/12/26 09:01:40")));
    QCOMPARE(usagelog::lastSessionNumber(path), 2);
}

void TestUsageLog::numberBeyondRangeIsError6_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("1E19") << QByteArray("1E19\r\n");
    // The first record is good and the bad number stands in the last one, so the whole log has to
    // be read to meet it.
    QTest::newRow("-1E19") << QByteArray(" 1 x\r\n-1E19 y\r\n");
    // 9223372036854775808 is one more than a signed 64-bit integer can hold. It must raise the
    // overflow error, not wrap round to a negative session number.
    QTest::newRow("two to the 63") << QByteArray(" 9223372036854775808 \r\n");
}

void TestUsageLog::numberBeyondRangeIsError6()
{
    QFETCH(QByteArray, bytes);
    test::ProgramFolderFixture dir;
    dir.write(QStringLiteral("Popul.ppl"), bytes);
    try {
        usagelog::lastSessionNumber(dir.file(QStringLiteral("Popul.ppl")));
        QFAIL("no error");
    } catch (const RuntimeError &e) {
        QCOMPARE(e.number(), 6);
    }
}

QTEST_APPLESS_MAIN(TestUsageLog)
#include "tst_usagelog.moc"

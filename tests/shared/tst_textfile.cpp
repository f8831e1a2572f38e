#include "shared/core/errors.h"
#include "shared/core/textfile.h"
#include "tests/support/testfolder.h"

#include <QFile>
#include <QTest>

using namespace suite;

class TestTextFile : public QObject {
    Q_OBJECT
private slots:
    void zoneStarts_data();
    void zoneStarts();
    void zonesAfterLongItems();
    void adjacentAndTab();
    void dataLine();
    void writerEndsLinesWithCrLfInLatin1();
    void saveReplacesWholeFile();
    void saveIntoMissingFolderIsError76();
    void appendCreatesAndAppends();
    void readMissingIsError53();
    void items_data();
    void items();
    void numbersSeparatedByBlanksOrCommas();
    void pastEndIsError62();
    void notANumberIsError13();
    void wholeLines();
    void windows1252Input();
};

void TestTextFile::zoneStarts_data()
{
    QTest::addColumn<int>("firstLength");
    QTest::addColumn<int>("secondColumn");
    QTest::newRow("short item") << 3 << 15;
    QTest::newRow("ends at 13") << 13 << 15;
    QTest::newRow("ends at 14, no blank left") << 14 << 29;
    QTest::newRow("ends at 27") << 27 << 29;
    QTest::newRow("ends at 28") << 28 << 43;
    QTest::newRow("empty first") << 0 << 15;
}

void TestTextFile::zoneStarts()
{
    QFETCH(int, firstLength);
    QFETCH(int, secondColumn);
    const QString line = PrintLine().zone(QString(firstLength, QLatin1Char('a'))).zone(QStringLiteral("b")).text();
    QCOMPARE(line.indexOf(QLatin1Char('b')) + 1, secondColumn);
}

void TestTextFile::zonesAfterLongItems()
{
    // A session record with a 19-character date-time text.
    const QString line = PrintLine()
                             .zone(7.0)
                             .zone(QStringLiteral("20/12/2026 09:05:03"))
                             .zone(QStringLiteral("20/12/2026 10:15:45"))
                             .zone(4242.0)
                             .text();
    QCOMPARE(line.indexOf(QLatin1String(" 7 ")), 0);
    QCOMPARE(line.indexOf(QLatin1String("20/12/2026 09")) + 1, 15);
    QCOMPARE(line.indexOf(QLatin1String("20/12/2026 10")) + 1, 43);
    QCOMPARE(line.indexOf(QLatin1String(" 4242 ")) + 1, 71);
    QVERIFY(line.endsWith(QLatin1String(" 4242 ")));
    // Zones are 14 wide: columns 1, 15, 29, 43.
    const QString four = PrintLine().zone(QStringLiteral("a")).zone(QStringLiteral("b")).zone(QStringLiteral("c")).zone(QStringLiteral("d")).text();
    QCOMPARE(four, QStringLiteral("a             b             c             d"));
}

void TestTextFile::adjacentAndTab()
{
    QCOMPARE(PrintLine().adjacent(QStringLiteral("k =")).adjacent(2000.0).text(), QStringLiteral("k = 2000 "));
    QCOMPARE(PrintLine().adjacent(QStringLiteral("a")).tab(5).adjacent(QStringLiteral("b")).text(), QStringLiteral("a   b"));
    QCOMPARE(PrintLine().spaces(2).adjacent(QStringLiteral("x")).text(), QStringLiteral("  x"));
}

void TestTextFile::dataLine()
{
    QCOMPARE(textItem(QStringLiteral("DOG ")), QStringLiteral("DOG "));
    QCOMPARE(textItem(QStringLiteral("DOG, \"X\"")), QStringLiteral("\"DOG, 'X'\""));
    ItemReader back(textItem(QStringLiteral("MY, CONDUCTOR")).toLatin1() + "\r\n");
    QCOMPARE(back.readText(), QStringLiteral("MY, CONDUCTOR"));
    QCOMPARE(DataLine().text(QStringLiteral("DOG ")).number(0.85).number(-12).line(),
             QStringLiteral("\"DOG \",.85,-12"));
}

void TestTextFile::writerEndsLinesWithCrLfInLatin1()
{
    TextFileWriter w;
    w.line(QStringLiteral("CS Area mm\u00b2 at 20 \u00b0C")).line().line(PrintLine().zone(1.0).zone(2.0));
    QCOMPARE(w.bytes(), QByteArray("CS Area mm\xb2 at 20 \xb0" "C\r\n\r\n 1             2 \r\n"));
}

void TestTextFile::saveReplacesWholeFile()
{
    test::ProgramFolderFixture dir;
    dir.write(QStringLiteral("a.txt"), "old contents that are longer");
    TextFileWriter().line(QStringLiteral("new")).save(dir.file(QStringLiteral("a.txt")));
    QCOMPARE(dir.read(QStringLiteral("a.txt")), QByteArray("new\r\n"));
}

void TestTextFile::saveIntoMissingFolderIsError76()
{
    test::ProgramFolderFixture dir;
    try {
        TextFileWriter().line(QStringLiteral("x")).save(dir.file(QStringLiteral("nowhere/a.txt")));
        QFAIL("no error");
    } catch (const RuntimeError &e) {
        QCOMPARE(e.number(), 76);
    }
}

void TestTextFile::appendCreatesAndAppends()
{
    test::ProgramFolderFixture dir;
    const QString p = dir.file(QStringLiteral("log.ppl"));
    TextFileWriter().line(QStringLiteral("one")).append(p);
    TextFileWriter().line(QStringLiteral("two")).append(p);
    QCOMPARE(dir.read(QStringLiteral("log.ppl")), QByteArray("one\r\ntwo\r\n"));
}

void TestTextFile::readMissingIsError53()
{
    test::ProgramFolderFixture dir;
    try {
        ItemReader::fromFile(dir.file(QStringLiteral("none.txt")));
        QFAIL("no error");
    } catch (const RuntimeError &e) {
        QCOMPARE(e.number(), 53);
        QCOMPARE(e.description(), QStringLiteral("File not found"));
    }
}

void TestTextFile::items_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("quoted loses quotes") << QByteArray("\"DOG \",\"a, b\"\r\n") << QStringList{"DOG ", "a, b"};
    QTest::newRow("unquoted to comma") << QByteArray("  abc def , ghi\r\n") << QStringList{"abc def ", "ghi"};
    QTest::newRow("unquoted to line end LF") << QByteArray("first line\nsecond\n") << QStringList{"first line", "second"};
    QTest::newRow("trailing blank kept") << QByteArray(" 3             DOG \r\n") << QStringList{"3             DOG "};
    QTest::newRow("CR LF") << QByteArray("x\r\ny\r\n") << QStringList{"x", "y"};
    QTest::newRow("no final line end") << QByteArray("last") << QStringList{"last"};
    QTest::newRow("text after closing quote dropped") << QByteArray("\"a\"b,c\r\n") << QStringList{"a", "c"};
}

void TestTextFile::items()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, texts);
    ItemReader r(bytes);
    for (const QString &t : texts)
        QCOMPARE(r.readText(), t);
    QVERIFY(r.atEnd());
}

void TestTextFile::numbersSeparatedByBlanksOrCommas()
{
    ItemReader r(QByteArray(" 500  .85 ,-12\r\n1.773E-05,\"name\"\r\n 7 "));
    QCOMPARE(r.readNumber(), 500.0);
    QCOMPARE(r.readNumber(), 0.85);
    QCOMPARE(r.readNumber(), -12.0);
    QCOMPARE(r.readNumber(), 1.773e-05);
    QCOMPARE(r.readText(), QStringLiteral("name"));
    QCOMPARE(r.readInt16(), std::int16_t(7));
    QVERIFY(r.atEnd());
}

void TestTextFile::pastEndIsError62()
{
    ItemReader r(QByteArray(" 1 \r\n"));
    QCOMPARE(r.readNumber(), 1.0);
    try {
        r.readNumber();
        QFAIL("no error");
    } catch (const RuntimeError &e) {
        QCOMPARE(e.number(), 62);
        QCOMPARE(e.description(), QStringLiteral("Input past end of file"));
    }
    ItemReader empty{QByteArray()};
    QVERIFY(empty.atEnd());
    QVERIFY_THROWS_EXCEPTION(RuntimeError, empty.readText());
    QVERIFY_THROWS_EXCEPTION(RuntimeError, empty.readLine());
}

void TestTextFile::notANumberIsError13()
{
    ItemReader r(QByteArray("abc 5\r\n"));
    try {
        r.readNumber();
        QFAIL("no error");
    } catch (const RuntimeError &e) {
        QCOMPARE(e.number(), 13);
    }
    ItemReader tiny(QByteArray(" 1E-400 \r\n"));
    QCOMPARE(tiny.readNumber(), 0.0);
    ItemReader huge(QByteArray(" 1E+400 \r\n"));
    try {
        huge.readNumber();
        QFAIL("no error");
    } catch (const RuntimeError &e) {
        QCOMPARE(e.number(), 6);
    }
}

void TestTextFile::wholeLines()
{
    ItemReader r(QByteArray(" 7    20/12/26 09:05:03\r\n\r\nlast"));
    QCOMPARE(r.readNumber(), 7.0);
    QCOMPARE(r.readLine(), QStringLiteral("20/12/26 09:05:03"));
    QCOMPARE(r.readLine(), QString());
    QCOMPARE(r.readLine(), QStringLiteral("last"));
    QCOMPARE(splitLines(QStringLiteral("a\r\nb\nc\r")), (QStringList{"a", "b", "c"}));
}

void TestTextFile::windows1252Input()
{
    ItemReader r(QByteArray("\"mm\xb2 \x80 \x96\"\r\n"));
    QCOMPARE(r.readText(), QString::fromUtf8("mm² € –"));
    QCOMPARE(toLatin1Bytes(QString::fromUtf8("€°")), QByteArray("\x80\xb0"));
}

QTEST_APPLESS_MAIN(TestTextFile)
#include "tst_textfile.moc"

/*
 * Pins down the text format that the program's data files use, byte for byte, in both directions.
 * On the writing side, PrintLine lays items out in 14-column zones, textItem and DataLine make
 * comma-separated items, and TextFileWriter gathers lines and saves or appends them. On the
 * reading side, ItemReader takes the same bytes apart again as texts, numbers or whole lines,
 * moving forward through them with each read. Several tests write and read back in one go, so a
 * change to the quoting rules on one side has to be matched on the other. Failures arrive as
 * RuntimeError and are told apart by number.
 */
#include "shared/core/errors.h"
#include "shared/core/textfile.h"
#include "tests/support/testfolder.h"

#include <QFile>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

using namespace suite;

class TestTextFile : public QObject {
    Q_OBJECT
private slots:
    void zoneStarts_data();
    void zoneStarts();
    void zonesAfterLongItems();
    void adjacentAndTab();
    void dataLine();
    void textItemReadsBack_data();
    void textItemReadsBack();
    void canWriteAsItem_data();
    void canWriteAsItem();
    void writerEndsLinesWithCrLfInLatin1();
    void saveReplacesWholeFile();
    void saveIntoMissingFolderIsError76();
    void appendCreatesAndAppends();
    void failedAppendLeavesNoPartLine();
    void readMissingIsError53();
    void items_data();
    void items();
    void numbersSeparatedByBlanksOrCommas();
    void emptyLineKeepsLaterNumbersInPlace();
    void pastEndIsError62();
    void notANumberIsError13();
    void wholeLines();
    void windows1252Input();
    void windows1252Edges_data();
    void windows1252Edges();
};

// The second item starts at the first zone start that leaves at least one blank after the first
// item. In numbers that is (length / 14 + 1) * 14 + 1 with whole division: 13 gives 15, but 14
// fills its zone and gives 29.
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
    // indexOf counts from 0 while columns count from 1, hence the + 1 here and in the tests below.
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
    // A number prints with a blank before it for the sign and one after it. The first date starts
    // at 15 and its 19 characters end at 33, past the zone start at 29, so the next goes to 43.
    // That one ends at 61, which puts the last item at 71.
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
    // adjacent adds no gap of its own: the blanks around 2000 belong to the number. tab(5) pads so
    // that the next item starts in column 5, which is three blanks after "a", while spaces(2) adds
    // exactly two.
    QCOMPARE(PrintLine().adjacent(QStringLiteral("k =")).adjacent(2000.0).text(), QStringLiteral("k = 2000 "));
    QCOMPARE(PrintLine().adjacent(QStringLiteral("a")).tab(5).adjacent(QStringLiteral("b")).text(), QStringLiteral("a   b"));
    QCOMPARE(PrintLine().spaces(2).adjacent(QStringLiteral("x")).text(), QStringLiteral("  x"));
}

void TestTextFile::dataLine()
{
    QCOMPARE(textItem(QStringLiteral("DOG ")), QStringLiteral("DOG "));
    // The comma forces quotes around the item, and the quotes inside it then turn into apostrophes
    // because one of them would end the text early.
    QCOMPARE(textItem(QStringLiteral("DOG, \"X\"")), QStringLiteral("\"DOG, 'X'\""));
    // The reader takes a leading quote as the start of a quoted text, and a
    // quoted text ends at the next quote, so these are the nearest it carries.
    QCOMPARE(textItem(QStringLiteral("\"6/1\" DOG")), QStringLiteral("\"'6/1' DOG\""));
    QCOMPARE(textItem(QStringLiteral("\"")), QStringLiteral("\"'\""));
    ItemReader back(textItem(QStringLiteral("MY, CONDUCTOR")).toLatin1() + "\r\n");
    QCOMPARE(back.readText(), QStringLiteral("MY, CONDUCTOR"));
    // DataLine puts quotes even around "DOG ", which textItem leaves bare. Its numbers carry no
    // blanks and no zero before the decimal point.
    QCOMPARE(DataLine().text(QStringLiteral("DOG ")).number(0.85).number(-12).line(),
             QStringLiteral("\"DOG \",.85,-12"));
}

void TestTextFile::textItemReadsBack_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");
    QTest::newRow("plain, trailing blank kept") << "DOG " << "DOG ";
    QTest::newRow("apostrophe") << "User's Type" << "User's Type";
    // A quote that is not the first character does no harm in an unquoted item, so this text stays
    // bare and keeps it.
    QTest::newRow("quote inside") << "6\" DOG" << "6\" DOG";
    QTest::newRow("comma") << "A,B" << "\"A,B\"";
    QTest::newRow("leading blanks") << "  DOG" << "\"  DOG\"";
    QTest::newRow("leading tab") << "\tDOG" << "\"\tDOG\"";
    QTest::newRow("empty") << "" << "\"\"";
    QTest::newRow("blanks only") << "   " << "\"   \"";
    // The literal is split because D is a hex digit: in one piece, the escape would read on into
    // the text and no longer mean 0x1A.
    QTest::newRow("end-of-file mark first") << "\x1a" "DOG" << "\"\x1a" "DOG\"";
}

// Whatever textItem writes, the reader gives back as it was, alone on its line
// or followed by another item.
void TestTextFile::textItemReadsBack()
{
    QFETCH(QString, text);
    QFETCH(QString, written);
    QVERIFY(suite::canWriteAsItem(text));
    QCOMPARE(textItem(text), written);
    // The item is written twice so that both ways of ending it are read: at a line end first, then
    // at a comma.
    ItemReader r(toLatin1Bytes(textItem(text) + "\r\n" + textItem(text) + ",next\r\n"));
    QCOMPARE(r.readText(), text);
    QCOMPARE(r.readText(), text);
    QCOMPARE(r.readText(), QStringLiteral("next"));
    QVERIFY(r.atEnd());
}

void TestTextFile::canWriteAsItem_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("carried");
    QTest::newRow("plain") << "DOG " << true;
    QTest::newRow("quote inside, bare") << "6\" DOG" << true;
    QTest::newRow("latin-1 and euro") << QString::fromUtf8("mm² €") << true;
    // The comma needs quotes around the item, and the quotes inside cannot survive that. The row
    // with the leading blank below fails for the same reason.
    QTest::newRow("quote and comma") << "DOG, \"X\"" << false;
    QTest::newRow("starts with a quote") << "\"6/1\" DOG" << false;
    QTest::newRow("lone quote") << "\"" << false;
    QTest::newRow("two quotes, leading blank") << " \"a\"" << false;
    QTest::newRow("line feed") << "a\nb" << false;
    QTest::newRow("carriage return") << "a\rb" << false;
    QTest::newRow("beyond windows-1252") << QString::fromUtf8("Ω") << false;
}

void TestTextFile::canWriteAsItem()
{
    QFETCH(QString, text);
    QFETCH(bool, carried);
    QCOMPARE(suite::canWriteAsItem(text), carried);
    ItemReader r(toLatin1Bytes(textItem(text) + "\r\n"));
    // Compares the promise with what really happens: canWriteAsItem must say yes exactly when the
    // text comes back unchanged. A new quoting rule in textItem therefore needs the same change in
    // canWriteAsItem.
    QCOMPARE(r.readText() == text, carried);
}

void TestTextFile::writerEndsLinesWithCrLfInLatin1()
{
    TextFileWriter w;
    w.line(QStringLiteral("CS Area mm\u00b2 at 20 \u00b0C")).line().line(PrintLine().zone(1.0).zone(2.0));
    // line() without text gives a bare CR LF. Between 1 and 2 stand 13 blanks: the one after the
    // number 1, 11 to fill the zone, and the sign place of the 2. The literal is split before C
    // because C would otherwise count as part of the hex escape.
    QCOMPARE(w.bytes(), QByteArray("CS Area mm\xb2 at 20 \xb0" "C\r\n\r\n 1             2 \r\n"));
}

void TestTextFile::saveReplacesWholeFile()
{
    test::ProgramFolderFixture dir;
    // The old text is longer than the new one, so a save that wrote over it without cutting the
    // file would leave a tail behind.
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

// A disk that fills up part way through an append: the part of the line that
// did get written is cut off again, so the file ends in whole lines.
void TestTextFile::failedAppendLeavesNoPartLine()
{
    test::ProgramFolderFixture dir;
    const QString p = dir.file(QStringLiteral("log.ppl"));
    dir.write(QStringLiteral("log.ppl"), "one\r\n");
    rlimit old{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
    // By default SIGXFSZ ends the process when a write goes over the size limit. Ignored, it lets
    // the write fail with an error that append can handle.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Only the soft limit is lowered, so the process may raise it again afterwards. The file
    // already holds the 5 bytes of "one\r\n".
    small.rlim_cur = 10;  // room for 5 more bytes only
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    int number = 0;
    try {
        TextFileWriter().line(QStringLiteral("a record much longer than the room left")).append(p);
    } catch (const RuntimeError &e) {
        number = e.number();
    }
    // The limit and the handler go back before anything is compared, since a failed QCOMPARE
    // leaves the function and later tests would still run under the 10-byte limit. That is why the
    // catch block only notes the number.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    QCOMPARE(number, 61);
    QCOMPARE(dir.read(QStringLiteral("log.ppl")), QByteArray("one\r\n"));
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
    // Blanks before an unquoted item are skipped, but those before the comma belong to it.
    QTest::newRow("unquoted to comma") << QByteArray("  abc def , ghi\r\n") << QStringList{"abc def ", "ghi"};
    QTest::newRow("unquoted to line end LF") << QByteArray("first line\nsecond\n") << QStringList{"first line", "second"};
    QTest::newRow("trailing blank kept") << QByteArray(" 3             DOG \r\n") << QStringList{"3             DOG "};
    QTest::newRow("CR LF") << QByteArray("x\r\ny\r\n") << QStringList{"x", "y"};
    QTest::newRow("no final line end") << QByteArray("last") << QStringList{"last"};
    QTest::newRow("text after closing quote dropped") << QByteArray("\"a\"b,c\r\n") << QStringList{"a", "c"};
    QTest::newRow("empty line is an empty item") << QByteArray("a\r\n\r\nb\r\n") << QStringList{"a", "", "b"};
    QTest::newRow("line of blanks is an empty item") << QByteArray("a\n  \t\nb") << QStringList{"a", "", "b"};
    QTest::newRow("empty first line") << QByteArray("\r\nx\r\n") << QStringList{"", "x"};
    // Empty lines count as items only while something follows them. Here atEnd must already be
    // true after "x", with two empty lines still unread.
    QTest::newRow("empty lines at the end are no items") << QByteArray("x\r\n\r\n  \r\n") << QStringList{"x"};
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
    // Blanks and a comma together make one separator: " ," after .85 does not produce an empty
    // item. The blank after the 7 does not count as more input either.
    ItemReader r(QByteArray(" 500  .85 ,-12\r\n1.773E-05,\"name\"\r\n 7 "));
    QCOMPARE(r.readNumber(), 500.0);
    QCOMPARE(r.readNumber(), 0.85);
    QCOMPARE(r.readNumber(), -12.0);
    QCOMPARE(r.readNumber(), 1.773e-05);
    QCOMPARE(r.readText(), QStringLiteral("name"));
    QCOMPARE(r.readInt16(), std::int16_t(7));
    QVERIFY(r.atEnd());
}

// A file of one number a line with one line emptied: the empty line reads
// as 0 and the later numbers keep their places; after the last number the
// empty lines are the end of the file.
void TestTextFile::emptyLineKeepsLaterNumbersInPlace()
{
    ItemReader r(QByteArray("10\r\n\r\n1.25\r\n\r\n"));
    QCOMPARE(r.readNumber(), 10.0);
    QCOMPARE(r.readNumber(), 0.0);
    QCOMPARE(r.readNumber(), 1.25);
    QVERIFY(r.atEnd());
    QVERIFY_THROWS_EXCEPTION(RuntimeError, r.readNumber());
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
    // Braces are needed here: with round brackets the line would declare a function instead of a
    // reader.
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
    // The two ends of the double range differ: a number too small to hold reads as 0, while one
    // too large is error 6.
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
    // The blanks between the number and the date do not show up in the line. The empty line that
    // follows is returned as an empty string, not taken for the end, because "last" is still to
    // come.
    QCOMPARE(r.readLine(), QStringLiteral("20/12/26 09:05:03"));
    QCOMPARE(r.readLine(), QString());
    QCOMPARE(r.readLine(), QStringLiteral("last"));
    // LF, CR LF and a CR at the very end are all taken off, and the final line end adds no empty
    // fourth line.
    QCOMPARE(splitLines(QStringLiteral("a\r\nb\nc\r")), (QStringList{"a", "b", "c"}));
}

void TestTextFile::windows1252Input()
{
    ItemReader r(QByteArray("\"mm\xb2 \x80 \x96\"\r\n"));
    QCOMPARE(r.readText(), QString::fromUtf8("mm² € –"));
    // Despite its name, toLatin1Bytes writes the euro sign as the Windows-1252 byte 0x80. Plain
    // Latin-1 has no such character.
    QCOMPARE(toLatin1Bytes(QString::fromUtf8("€°")), QByteArray("\x80\xb0"));
}

// The bytes on either side of the 0x80-0x9F block: below and above it a byte
// is its own Latin-1 character; inside it the Windows-1252 characters, and the
// five bytes Windows-1252 leaves empty (0x81 here) stand for themselves.
void TestTextFile::windows1252Edges_data()
{
    QTest::addColumn<QByteArray>("byte");
    QTest::addColumn<QString>("text");
    QTest::newRow("0x7F") << QByteArray("\x7f") << QString(QChar(0x7F));
    QTest::newRow("0x80 euro") << QByteArray("\x80") << QString(QChar(0x20AC));
    QTest::newRow("0x81 unassigned") << QByteArray("\x81") << QString(QChar(0x81));
    QTest::newRow("0x9F Y diaeresis") << QByteArray("\x9f") << QString(QChar(0x0178));
    QTest::newRow("0xA0 no-break space") << QByteArray("\xa0") << QString(QChar(0xA0));
    QTest::newRow("0xFF y diaeresis") << QByteArray("\xff") << QString(QChar(0xFF));
}

void TestTextFile::windows1252Edges()
{
    QFETCH(QByteArray, byte);
    QFETCH(QString, text);
    QCOMPARE(fromWindows1252(byte), text);
    // Checks the way back too, so each of these bytes survives being read and written again.
    QCOMPARE(toLatin1Bytes(text), byte);
}

QTEST_APPLESS_MAIN(TestTextFile)
#include "tst_textfile.moc"

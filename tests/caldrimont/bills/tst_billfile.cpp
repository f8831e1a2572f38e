// Bill files: the 105 items of a bill written and read back, and the files
// that do not read.

#include "caldrimont/bills/billfile.h"
#include "shared/core/errors.h"

#include <QTest>

using namespace caldrimont;

namespace {

// The bill the cases start from. Its positions count from 0, so March is 2, and the comma in the
// meter ID shows that a text stays one item.
BillFileContents exampleFile()
{
    BillFileContents b;
    b.meter = QStringLiteral("M, 1");
    b.meterIndex = 3;
    b.month = QStringLiteral("March");
    b.monthIndex = 2;
    b.year = QStringLiteral("2035");
    b.yearIndex = 55;
    b.payment = QStringLiteral("After due Date");
    b.paymentIndex = 1;
    b.boxes = exampleBill();
    b.boxes[31] = QStringLiteral("90009.00");
    // One box is left empty on purpose: an empty text must keep its place in the file, or each
    // later box would shift by one.
    b.boxes[18] = QString();
    return b;
}

// Gives the number of the RuntimeError that reading raises, or 0 when the bytes read, so a good
// file can stand in the same table as the broken ones. Another kind of exception is not caught and
// fails the case.
int errorOf(const QByteArray &bytes)
{
    try {
        readBillFile(bytes);
    } catch (const suite::RuntimeError &e) {
        return e.number();
    }
    return 0;
}

}  // namespace

class TestBillFile : public QObject {
    Q_OBJECT

private slots:
    void roundTrip()
    {
        const BillFileContents b = exampleFile();
        const QByteArray bytes = billFileBytes(b);
        // Each item ends with its own CR LF, so the count of line ends equals the count of items
        // as long as no text holds a line break.
        QCOMPARE(bytes.count("\r\n"), BillFileItems);
        // Texts stand in quotes and positions bare. The year has no caption of its own; it follows
        // the month and its position under "Bill Cycle".
        QVERIFY(bytes.startsWith("\"Meter ID No.\"\r\n\"M, 1\"\r\n3\r\n\"Bill Cycle\"\r\n\"March\"\r\n2\r\n\"2035\"\r\n55\r\n"
                                 "\"Payment made\"\r\n\"After due Date\"\r\n1\r\n\"Bill No.\"\r\n\"51040200050\"\r\n"));
        QVERIFY(bytes.endsWith("\"Sp. Cons.(kWh/Te)\"\r\n\"0\"\r\n"));
        const BillFileContents back = readBillFile(bytes);
        QCOMPARE(back.meter, b.meter);
        QCOMPARE(back.meterIndex, 3);
        QCOMPARE(back.month, b.month);
        QCOMPARE(back.monthIndex, 2);
        QCOMPARE(back.year, b.year);
        QCOMPARE(back.yearIndex, 55);
        QCOMPARE(back.payment, b.payment);
        QCOMPARE(back.paymentIndex, 1);
        QCOMPARE(back.boxes, b.boxes);
    }

    // A text either comes back exactly as it was written, or the bill is
    // refused before a byte is made, naming the box that holds it.
    void textsReadBackOrAreRefused_data()
    {
        QTest::addColumn<int>("box");  // -1 the meter, -2 the year, -3 the payment
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("refusedAs");  // empty: it reads back
        // The blanks at both ends must survive too, so the reader may not trim a quoted text.
        QTest::newRow("comma and blanks") << 0 << " B, 7 " << "";
        QTest::newRow("plus-minus and euro") << 7 << "\u00b1 \u20ac" << "";
        QTest::newRow("empty") << 18 << "" << "";
        QTest::newRow("a tab") << 1 << "27\t03" << "";
        // Texts are quoted without any escape, so a quote inside one would end the item early when
        // it is read back.
        QTest::newRow("quote in the bill number") << 0 << "B\"7" << "Bill No.";
        QTest::newRow("quote first") << 1 << "\"27/03/2004" << "Due Date";
        QTest::newRow("line feed") << 45 << "12\n00" << "Production/month in Te";
        QTest::newRow("carriage return") << 2 << "1\r" << "Rebate for timely payment (\u00b1)";
        QTest::newRow("outside the set") << 46 << "\u03a9" << "Sp. Cons.(kWh/Te)";
        // U+0080 is a control character, while Windows-1252 keeps the euro sign at byte 0x80.
        // Written as that byte it would come back as a different text, so it is refused although
        // the euro itself passes.
        QTest::newRow("control byte of the set") << 46 << "\u0080" << "Sp. Cons.(kWh/Te)";
        QTest::newRow("quote in the meter") << -1 << "M\"1" << "Meter ID No.";
        QTest::newRow("line break in the year") << -2 << "20\r\n35" << "Bill Cycle";
        QTest::newRow("quote in the payment") << -3 << "\"" << "Payment made";
    }
    void textsReadBackOrAreRefused()
    {
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(QString, refusedAs);
        BillFileContents b = exampleFile();
        // A reference, so that the assignment below changes the bill itself. The negative numbers
        // are sorted out first; the cast to size_t is reached for a real box number alone.
        QString &item = box == -1 ? b.meter : box == -2 ? b.year : box == -3 ? b.payment : b.boxes[size_t(box)];
        item = text;
        // Both are declared outside the try: when billFileBytes throws, the assignment does not
        // happen and bytes stays empty.
        QByteArray bytes;
        QString refusal;
        try {
            bytes = billFileBytes(b);
        } catch (const suite::RuntimeError &e) {
            refusal = e.description();
        }
        if (refusedAs.isEmpty()) {
            // Compared before reading back, so that an unexpected refusal shows its own text and
            // not a read error on empty bytes.
            QCOMPARE(refusal, QString());
            QCOMPARE(readBillFile(bytes), b);
            QVERIFY(!unwritableBillText(b));
            return;
        }
        // The check that can be asked beforehand and the exception must name the same box.
        QCOMPARE(unwritableBillText(b), std::optional<QString>(refusedAs));
        QCOMPARE(refusal, unwritableBillTextMessage(refusedAs));
        QVERIFY(refusal.startsWith(QStringLiteral("The text of ") + refusedAs + QStringLiteral(" can not be kept")));
        QVERIFY(bytes.isEmpty());
    }

    void refused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("error");
        const QByteArray whole = billFileBytes(exampleFile());
        QTest::newRow("empty") << QByteArray() << int(suite::err::InputPastEnd);
        // Cuts off the last value with its line end and leaves its caption as the final item, so
        // the reader runs out one item before the end.
        QTest::newRow("one item short") << whole.left(whole.lastIndexOf("\"0\"")) << int(suite::err::InputPastEnd);
        QByteArray position = whole;
        // Bare numbers are positions, and 55 occurs once among them, so this replaces the year's
        // position and nothing else.
        position.replace("\r\n55\r\n", "\r\nlater\r\n");
        QTest::newRow("position no number") << position << int(suite::err::TypeMismatch);
        QTest::newRow("whole file") << whole << 0;
    }
    void refused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, error);
        QCOMPARE(errorOf(bytes), error);
    }
};

QTEST_APPLESS_MAIN(TestBillFile)
#include "tst_billfile.moc"

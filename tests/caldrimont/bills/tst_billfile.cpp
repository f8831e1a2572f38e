// Bill files: the 105 items of a bill written and read back, and the files
// that do not read.

#include "caldrimont/bills/billfile.h"
#include "shared/core/errors.h"

#include <QTest>

using namespace caldrimont;

namespace {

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
    b.boxes[18] = QString();
    return b;
}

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
        QCOMPARE(bytes.count("\r\n"), BillFileItems);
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

    void refused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("error");
        const QByteArray whole = billFileBytes(exampleFile());
        QTest::newRow("empty") << QByteArray() << int(suite::err::InputPastEnd);
        QTest::newRow("one item short") << whole.left(whole.lastIndexOf("\"0\"")) << int(suite::err::InputPastEnd);
        QByteArray position = whole;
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

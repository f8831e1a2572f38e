#include "caldrimont/mechanics/amountwords.h"

#include <QTest>

using namespace caldrimont;

class TestAmountWords : public QObject {
    Q_OBJECT
private slots:
    void words_data();
    void words();
    void refused_data();
    void refused();
};

void TestAmountWords::words_data()
{
    QTest::addColumn<int>("amount");
    QTest::addColumn<QString>("caption");
    QTest::newRow("zero") << 0 << "Rupees  Only.";
    QTest::newRow("units") << 5 << "Rupees Five Only.";
    QTest::newRow("ten") << 10 << "Rupees Ten Only.";
    QTest::newRow("teen") << 15 << "Rupees Fifteen Only.";
    QTest::newRow("tens only") << 20 << "Rupees Twenty Only.";
    QTest::newRow("tens glued") << 21 << "Rupees TwentyOne Only.";
    QTest::newRow("hundred") << 100 << "Rupees One Hundred  Only.";
    QTest::newRow("hundred five") << 105 << "Rupees One Hundred Five Only.";
    QTest::newRow("nineteen hundred") << 1919 << "Rupees One Thousand Nine Hundred Nineteen Only.";
    QTest::newRow("thousand") << 1000 << "Rupees One Thousand  Only.";
    QTest::newRow("zero hundreds inside") << 45067 << "Rupees FortyFive Thousand SixtySeven Only.";
    QTest::newRow("lakh") << 100000 << "Rupees One Lakh  Only.";
    QTest::newRow("eleven lakh") << 1100000 << "Rupees Eleven Lakh  Only.";
    QTest::newRow("zero thousands inside") << 3000042 << "Rupees Thirty Lakh FortyTwo Only.";
    QTest::newRow("first example") << 887512 << "Rupees Eight Lakh EightySeven Thousand Five Hundred Twelve Only.";
    QTest::newRow("second example") << 2256302 << "Rupees TwentyTwo Lakh FiftySix Thousand Three Hundred Two Only.";
    QTest::newRow("crore") << 10000000 << "Rupees One Crore  Only.";
    QTest::newRow("crore and units") << 10000001 << "Rupees One Crore One Only.";
    QTest::newRow("every group") << 12345678
                                 << "Rupees One Crore TwentyThree Lakh FortyFive Thousand Six Hundred SeventyEight Only.";
    QTest::newRow("twenty crore") << 200000000 << "Rupees Twenty Crore  Only.";
    QTest::newRow("largest")
        << 999999999 << "Rupees NinetyNine Crore NinetyNine Lakh NinetyNine Thousand Nine Hundred NinetyNine Only.";
}

void TestAmountWords::words()
{
    QFETCH(int, amount);
    QFETCH(QString, caption);
    const auto words = AmountInWords(amount);
    QVERIFY(words.has_value());
    QCOMPARE(*words, caption);
}

void TestAmountWords::refused_data()
{
    QTest::addColumn<int>("amount");
    QTest::newRow("ten digits") << 1000000000;
    QTest::newRow("largest 32-bit") << 2147483647;
    QTest::newRow("negative units") << -5;
    // A negative tens digit would pick "Seventeen" from the word list.
    QTest::newRow("negative tens") << -10;
    QTest::newRow("negative large") << -887512;
}

void TestAmountWords::refused()
{
    QFETCH(int, amount);
    QVERIFY(!AmountInWords(amount).has_value());
}

QTEST_GUILESS_MAIN(TestAmountWords)
#include "tst_amountwords.moc"

/*
 * Pins down how numbers turn into text and back, and how conversions and arithmetic report errors.
 * There are three written forms: plainNumber for display, fileNumber for file items, and
 * formatMask for a given pattern of digits. The read-back tests pass all three through ItemReader,
 * so writers and reader have to agree. Two kinds of text input are told apart: numericValue wants
 * the whole text to be a number, while leadingNumber takes what it can from the start. Results out
 * of range raise a RuntimeError whose number is checked.
 */
#include "shared/core/errors.h"
#include "shared/core/numtext.h"
#include "shared/core/textfile.h"
#include "tests/support/commalocale.h"

#include <QTest>
#include <cmath>

using namespace suite;

class TestNumText : public QObject {
    Q_OBJECT
private slots:
    void plain_data();
    void plain();
    void fileItem_data();
    void fileItem();
    void fileItemReadsBack_data();
    void fileItemReadsBack();
    void mask_data();
    void mask();
    void maskedSmallValueReadsBack();
    void wholeNumbers_data();
    void wholeNumbers();
    void overflowIsError6_data();
    void overflowIsError6();
    void checkedArithmetic();
    void numericBox_data();
    void numericBox();
    void takeKeepsStoredValue();
    void leading_data();
    void leading();
    void numericOrLeadingText_data();
    void numericOrLeadingText();
    void pointWhateverTheLocale();
};

void TestNumText::plain_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 305.0 << "305";
    QTest::newRow("negative") << -5.0 << "-5";
    QTest::newRow("fraction") << 0.85 << "0.85";
    QTest::newRow("two places") << 17.78 << "17.78";
    QTest::newRow("small exponent") << 1.773e-05 << "1.773E-05";
    QTest::newRow("smallest fixed") << 0.0001 << "0.0001";
    // Fixed notation ends at 0.0001; smaller values get an exponent of at least two digits.
    QTest::newRow("below fixed") << 0.00009 << "9E-05";
    // The largest whole number with fifteen digits is still written out. The next one, 1e15, needs
    // sixteen and changes to an exponent.
    QTest::newRow("large fixed") << 999999999999999.0 << "999999999999999";
    QTest::newRow("large exponent") << 1e15 << "1E+15";
    QTest::newRow("fifteen digits") << 1.0 / 3.0 << "0.333333333333333";
    // The sum is stored as 0.30000000000000004; at fifteen significant digits the tail disappears.
    QTest::newRow("binary noise hidden") << 0.1 + 0.2 << "0.3";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("negative fraction") << -0.5 << "-0.5";
}

void TestNumText::plain()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(plainNumber(value), text);
}

void TestNumText::fileItem_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 500.0 << " 500 ";
    // A file item has a blank in the place of a plus sign, a blank after it, and no zero before
    // the point. A minus sign takes the place of the leading blank, as in "-.5 ".
    QTest::newRow("fraction") << 0.85 << " .85 ";
    QTest::newRow("negative fraction") << -0.5 << "-.5 ";
    QTest::newRow("negative whole") << -12.0 << "-12 ";
    QTest::newRow("zero") << 0.0 << " 0 ";
    QTest::newRow("mixed") << 17.78 << " 17.78 ";
    QTest::newRow("exponent") << 1.773e-05 << " 1.773E-05 ";
    QTest::newRow("session length") << 4242.0 << " 4242 ";
}

void TestNumText::fileItem()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(fileNumber(value), text);
}

void TestNumText::fileItemReadsBack_data()
{
    QTest::addColumn<double>("value");
    const double largest = std::numeric_limits<double>::max();
    // Rounded to fifteen digits this becomes 1.79769313486232E+308, which is more than a double
    // can hold. Read back naively it would overflow, so the rows near the largest double guard
    // that edge from both signs.
    QTest::newRow("largest double") << largest;
    QTest::newRow("largest negative") << -largest;
    QTest::newRow("next below the largest") << std::nextafter(largest, 0.0);
    QTest::newRow("rounds up past the largest") << 1.7976931348623155e308;
    QTest::newRow("1E308") << 1e308;
    QTest::newRow("smallest normal") << std::numeric_limits<double>::min();
    // Subnormal values have fewer significant digits than normal ones, so the test asks only that
    // they stay below the smallest normal double.
    QTest::newRow("smallest subnormal") << std::numeric_limits<double>::denorm_min();
    QTest::newRow("negative subnormal") << -std::numeric_limits<double>::denorm_min();
    QTest::newRow("fifteen nines") << 999999999999999.0;
    QTest::newRow("sixteen nines") << 9999999999999999.0;
    QTest::newRow("third") << 1.0 / 3.0;
    QTest::newRow("zero") << 0.0;
}

// Whatever a file receives reads back without an error, as the same value to
// fifteen significant digits.
void TestNumText::fileItemReadsBack()
{
    QFETCH(double, value);
    // One line carries the same value in three forms, and the loop reads them in this order: file
    // item, plain number, masked number.
    ItemReader r((fileNumber(value) + QStringLiteral(",") + plainNumber(value) + QStringLiteral(",")
                  + formatMask(value, QStringLiteral("0.00")) + QStringLiteral("\r\n"))
                     .toLatin1());
    for (int i = 0; i < 3; ++i) {
        double back = 0.0;
        try {
            // Caught here rather than left to QtTest, so that the failure names the value and the
            // error number.
            back = r.readNumber();
        } catch (const RuntimeError &e) {
            QFAIL(qPrintable(QStringLiteral("%1 reads back as error %2").arg(plainNumber(value)).arg(e.number())));
        }
        // The mask keeps two decimals, so it may be off by half a hundredth, plus a relative share
        // for large values. The other two forms keep fifteen digits, an error of at most 5e-15 of
        // the value, which the limit of 1e-14 covers.
        if (i == 2)
            QVERIFY2(std::fabs(back - value) <= 0.005 + 1e-14 * std::fabs(value), qPrintable(plainNumber(back)));
        else if (std::fabs(value) >= std::numeric_limits<double>::min())
            QVERIFY2(std::fabs(back - value) <= 1e-14 * std::fabs(value), qPrintable(plainNumber(back)));
        else
            QVERIFY(std::fabs(back) < std::numeric_limits<double>::min());
    }
}

void TestNumText::mask_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("text");
    // A # writes a digit only where there is one to show, so nothing stands before the point. A 0
    // always writes a digit.
    QTest::newRow("no zero before point") << 0.415 << "##.###" << ".415";
    QTest::newRow("zero under optional mask") << 0.0 << "###.0000" << ".0000";
    // The point in the mask is written even when no decimals follow it.
    QTest::newRow("point stays") << 11.0 << "##.###" << "11.";
    QTest::newRow("empty for zero") << 0.0 << "#####" << "";
    QTest::newRow("tie up") << 0.125 << "0.00" << "0.13";
    // The double for 0.615 lies slightly below it, yet the text is 0.62. Rounding therefore has to
    // work from the decimal digits, not from the stored binary value; 1.005 in the next row is the
    // same case.
    QTest::newRow("double just below half") << 0.615 << "0.00" << "0.62";
    QTest::newRow("1.005") << 1.005 << "0.00" << "1.01";
    QTest::newRow("carry into new digit") << 0.9996 << "0.000" << "1.000";
    // The carry runs through both nines and adds a third integer digit, although the mask has
    // places for two only.
    QTest::newRow("carry through integer") << 99.995 << "#0.00" << "100.00";
    QTest::newRow("integer digits never cut") << 123456.0 << "##0.00" << "123456.00";
    QTest::newRow("leading zero kept") << 0.5 << "##0.00" << "0.50";
    // Places after a 0 are filled too, up to the point: 7 becomes "07" although the last place is
    // a #. The mask "#0#" pads 5 to "05" in the same way.
    QTest::newRow("0# pads to two digits") << 7.0 << "0#" << "07";
    QTest::newRow("0# two digits") << 12.0 << "0#" << "12";
    QTest::newRow("0# of zero") << 0.0 << "0#" << "00";
    QTest::newRow("0# more digits") << 125.0 << "0#" << "125";
    QTest::newRow("0# negative") << -7.0 << "0#" << "-07";
    QTest::newRow("zero inside optional digits") << 5.0 << "#0#" << "05";
    QTest::newRow("padded zeros") << 7.0 << "###00" << "07";
    // Optional decimals at the end are dropped when they would be zeros, so 1.5 shows one decimal
    // although the mask has room for three.
    QTest::newRow("optional decimals dropped") << 1.5 << "#0.0##" << "1.5";
    QTest::newRow("optional decimals kept") << 1.2346 << "#0.0##" << "1.235";
    QTest::newRow("optional decimal zero") << 1.0 << "###.#" << "1.";
    // Masks round ties away from zero, giving 3 here and -3 for the negative. The integer
    // conversions tested further down take 2.5 to 2.
    QTest::newRow("whole mask rounds half away") << 2.5 << "####" << "3";
    QTest::newRow("whole mask negative half") << -2.5 << "####" << "-3";
    QTest::newRow("negative") << -3.14159 << "#0.0000" << "-3.1416";
    // The sign is decided after rounding, so no "-0.00" appears.
    QTest::newRow("negative rounding to zero has no sign") << -0.001 << "0.00" << "0.00";
    QTest::newRow("one decimal") << 249.46 << "###.0" << "249.5";
    QTest::newRow("wide") << 887512.0 << "######0.00" << "887512.00";
    QTest::newRow("below one no zero") << 0.2668 << "#.0000" << ".2668";
    QTest::newRow("tiny") << 1.773e-05 << "#0.0000" << "0.0000";
    QTest::newRow("zero mask") << 3.6 << "0" << "4";
    // A mask never changes to an exponent; plainNumber would do so from 1e15 on.
    QTest::newRow("large") << 1.5e16 << "0" << "15000000000000000";
    QTest::newRow("only point") << 0.4 << "0." << "0.";
}

void TestNumText::mask()
{
    QFETCH(double, value);
    QFETCH(QString, mask);
    QFETCH(QString, text);
    QCOMPARE(formatMask(value, mask), text);
}

// A mask with optional digits only writes a lone point for a small value; the
// readers take it, and a signed one, as zero.
void TestNumText::maskedSmallValueReadsBack()
{
    QCOMPARE(formatMask(0.04, QStringLiteral("###.#")), QStringLiteral("."));
    // The first line holds a bare point and the two signed ones, which read as 0. The mask text on
    // the second line is there to show that other text without digits still raises an error.
    ItemReader r(QByteArray(" . ,+.,-.\r\n ###.# \r\n"));
    QCOMPARE(r.readNumber(), 0.0);
    QCOMPARE(r.readNumber(), 0.0);
    QCOMPARE(r.readNumber(), 0.0);
    QVERIFY_THROWS_EXCEPTION(RuntimeError, r.readNumber());
}

void TestNumText::wholeNumbers_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("rounded");
    QTest::addColumn<int>("truncated");
    // Ties go to the even neighbour: 2.5 to 2 and 3.5 to 4. The truncating functions simply drop
    // the fraction, towards zero for negative values as well.
    QTest::newRow("2.5 to even") << 2.5 << 2 << 2;
    QTest::newRow("3.5 to even") << 3.5 << 4 << 3;
    QTest::newRow("-2.5 to even") << -2.5 << -2 << -2;
    QTest::newRow("-3.7") << -3.7 << -4 << -3;
    QTest::newRow("0.49") << 0.49 << 0 << 0;
    // 32767.4 exceeds the 16-bit maximum but rounds to 32767, so the range applies to the rounded
    // value.
    QTest::newRow("top of 16 bits") << 32767.4 << 32767 << 32767;
    QTest::newRow("bottom of 16 bits") << -32768.0 << -32768 << -32768;
}

void TestNumText::wholeNumbers()
{
    QFETCH(double, value);
    QFETCH(int, rounded);
    QFETCH(int, truncated);
    QCOMPARE(int(toInt16(value)), rounded);
    QCOMPARE(int(toInt32(value)), rounded);
    QCOMPARE(int(truncInt16(value)), truncated);
    QCOMPARE(int(truncInt32(value)), truncated);
    QCOMPARE(toInt64(value), std::int64_t(rounded));
}

void TestNumText::overflowIsError6_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<double>("value");
    // The tie goes to the even 32768, one past the maximum. Compare 32767.4 above, which still
    // fits.
    QTest::newRow("16 bits above") << 16 << 32767.5;
    QTest::newRow("16 bits below") << 16 << -32768.6;
    QTest::newRow("32 bits above") << 32 << 2147483647.5;
    QTest::newRow("32 bits below") << 32 << -2147483649.0;
    QTest::newRow("64 bits above") << 64 << 1e19;
    // The largest 64-bit integer, 2^63 − 1, has no exact double and becomes 2^63 when converted. A
    // check for "greater than the maximum" would let this value through.
    QTest::newRow("64 bits at two to the 63") << 64 << 9223372036854775808.0;
    QTest::newRow("64 bits below") << 64 << -1e19;
    // Comparisons with a NaN are false, so a test for too large or too small does not catch it by
    // itself.
    QTest::newRow("64 bits not a number") << 64 << std::nan("");
    QTest::newRow("infinity") << 32 << HUGE_VAL;
    QTest::newRow("not a number") << 16 << std::nan("");
}

void TestNumText::overflowIsError6()
{
    QFETCH(int, which);
    QFETCH(double, value);
    try {
        if (which == 16)
            toInt16(value);
        else if (which == 64)
            toInt64(value);
        else
            toInt32(value);
        // Reached only when the conversion returned normally, which is the failure this test looks
        // for.
        QFAIL("no overflow reported");
    } catch (const RuntimeError &e) {
        QCOMPARE(e.number(), 6);
        QCOMPARE(e.description(), QStringLiteral("Overflow"));
    }
}

void TestNumText::checkedArithmetic()
{
    // 2147483000 + 647 is exactly the 32-bit maximum; adding 648 goes one past it.
    QCOMPARE(addInt32(2147483000, 647), 2147483647);
    QVERIFY_THROWS_EXCEPTION(RuntimeError, addInt32(2147483000, 648));
    // 65536 × 32768 = 2^31, one more than the maximum. The negative product is −2^31, the minimum,
    // and is accepted.
    QVERIFY_THROWS_EXCEPTION(RuntimeError, mulInt32(65536, 32768));
    QCOMPARE(mulInt32(-65536, 32768), std::numeric_limits<std::int32_t>::min());
    QVERIFY_THROWS_EXCEPTION(RuntimeError, addInt16(32767, 1));
    try {
        // Division by zero is reported as error 11 and does not yield an infinity.
        checkedDivide(1.0, 0.0);
        QFAIL("no error");
    } catch (const RuntimeError &e) {
        QCOMPARE(e.number(), 11);
    }
    try {
        // Even a tiny negative value is refused with error 5; it is not rounded up to zero. Zero
        // itself is allowed.
        checkedSqrt(-1e-12);
        QFAIL("no error");
    } catch (const RuntimeError &e) {
        QCOMPARE(e.number(), 5);
    }
    QCOMPARE(checkedSqrt(0.0), 0.0);
    // Rounds down, not towards zero: truncating -0.5 would give 0.
    QCOMPARE(floorInt32(-0.5), -1);
    QCOMPARE(roundHalfEven(1234.5), 1234.0);
    QCOMPARE(roundHalfEven(1235.5), 1236.0);
}

void TestNumText::numericBox_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("numeric");
    QTest::addColumn<double>("value");
    QTest::newRow("integer") << "11" << true << 11.0;
    // Blanks around a number are accepted, but other text beside it makes the whole input not
    // numeric, as "120m" shows.
    QTest::newRow("blanks around") << "  0.85 " << true << 0.85;
    QTest::newRow("leading point") << ".5" << true << 0.5;
    QTest::newRow("trailing point") << "5." << true << 5.0;
    QTest::newRow("sign") << "-242.5" << true << -242.5;
    QTest::newRow("plus") << "+3" << true << 3.0;
    QTest::newRow("exponent") << "1.5E3" << true << 1500.0;
    QTest::newRow("small exponent") << "2e-2" << true << 0.02;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("blank") << "   " << false << 0.0;
    QTest::newRow("letters") << "abc" << false << 0.0;
    QTest::newRow("number and unit") << "120m" << false << 0.0;
    QTest::newRow("two points") << "1.2.3" << false << 0.0;
    QTest::newRow("comma decimal") << "0,85" << false << 0.0;
    QTest::newRow("lone point") << "." << false << 0.0;
    QTest::newRow("lone sign") << "-" << false << 0.0;
    QTest::newRow("exponent without digits") << "1e" << false << 0.0;
    // Too small for a double, but still a number: it counts as numeric with the value 0.
    QTest::newRow("below the smallest double") << "1E-400" << true << 0.0;
}

void TestNumText::numericBox()
{
    QFETCH(QString, text);
    QFETCH(bool, numeric);
    QFETCH(double, value);
    QCOMPARE(isNumericText(text), numeric);
    const auto v = numericValue(text);
    // isNumericText() and numericValue() have to agree on each text, so callers may use either one
    // as the test.
    QCOMPARE(v.has_value(), numeric);
    if (numeric)
        QCOMPARE(*v, value);
}

void TestNumText::takeKeepsStoredValue()
{
    double stored = 5.0;
    // Refused text returns false and leaves the stored value as it was; only a text that is a
    // number replaces it.
    QVERIFY(!takeNumeric(QStringLiteral(""), stored));
    QCOMPARE(stored, 5.0);
    QVERIFY(!takeNumeric(QStringLiteral("x1"), stored));
    QCOMPARE(stored, 5.0);
    QVERIFY(takeNumeric(QStringLiteral("0.9"), stored));
    QCOMPARE(stored, 0.9);
}

void TestNumText::leading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    // Reading stops at the first character that cannot continue the number, and text with no
    // number at the start gives 0 without an error.
    QTest::newRow("unit after") << "120m" << 120.0;
    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    // Blanks between digits are skipped and do not end the number, so the three digits join to
    // 123.
    QTest::newRow("blanks inside") << " 1 2 3" << 123.0;
    QTest::newRow("fraction") << "2.5kV" << 2.5;
    QTest::newRow("negative") << "-40 deg" << -40.0;
    QTest::newRow("exponent") << "1e3x" << 1000.0;
    QTest::newRow("second point ends") << "1.2.3" << 1.2;
    // An exponent letter without digits after it is ignored and the part before it stands; "1e+"
    // likewise gives 1.
    QTest::newRow("exponent without digits") << "5e" << 5.0;
    QTest::newRow("below the smallest double") << "1e-400m" << 0.0;
    QTest::newRow("point first") << ".5" << 0.5;
    QTest::newRow("sign and point first") << "+.5x" << 0.5;
    QTest::newRow("sign and point alone") << "-." << 0.0;
    QTest::newRow("sign alone") << "+" << 0.0;
    QTest::newRow("point last") << "5." << 5.0;
    // The letter d introduces an exponent just as e does: 1 × 10^2 = 100.
    QTest::newRow("d exponent") << "1d2" << 100.0;
    QTest::newRow("signed exponent") << "2E+3" << 2000.0;
    QTest::newRow("exponent sign without digits") << "1e+" << 1.0;
}

void TestNumText::leading()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(leadingNumber(text), value);
}

void TestNumText::numericOrLeadingText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("error");  // 0: none
    QTest::newRow("numeric") << "18" << 18.0 << 0;
    QTest::newRow("numeric with blanks") << " 12.5 " << 12.5 << 0;
    QTest::newRow("unit after") << "12%" << 12.0 << 0;
    QTest::newRow("not a number") << "abc" << 0.0 << 0;
    // Not numeric as a whole, so the leading-number rule applies, which skips the blank and gives
    // 12.
    QTest::newRow("blank inside") << "1 2" << 12.0 << 0;
    // A value too large for a double raises the overflow error; the text is not treated as one
    // without a number. The 0.0 in this row is a filler that is not reached when the error is
    // raised.
    QTest::newRow("too large") << "1e309" << 0.0 << int(err::Overflow);
}

void TestNumText::numericOrLeadingText()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(int, error);
    try {
        QCOMPARE(numericOrLeading(text), value);
        // Fails a row that expects an error but gets a value. The comparison in the handler covers
        // the reverse: an unexpected error number does not match 0.
        QCOMPARE(error, 0);
    } catch (const RuntimeError &e) {
        QCOMPARE(e.number(), error);
    }
}

void TestNumText::pointWhateverTheLocale()
{
    // A decimal comma would split a file item in two when it is read back.
    test::CommaLocale comma;
    // Without such a locale the checks below would pass without proving anything, so the test is
    // reported as skipped.
    if (!comma.active())
        QSKIP("no locale with a decimal comma can be set up here");
    QCOMPARE(plainNumber(0.85), QStringLiteral("0.85"));
    QCOMPARE(plainNumber(1.773e-05), QStringLiteral("1.773E-05"));
    QCOMPARE(fileNumber(0.85), QStringLiteral(" .85 "));
    QCOMPARE(fileNumber(-17.78), QStringLiteral("-17.78 "));
    QCOMPARE(formatMask(0.615, QStringLiteral("0.00")), QStringLiteral("0.62"));
    QCOMPARE(formatMask(0.9996, QStringLiteral("0.000")), QStringLiteral("1.000"));
    // The second number starts in a new print zone 14 characters wide. Its sign blank is the
    // fifteenth character and 17.78 follows.
    QCOMPARE(PrintLine().zone(0.85).zone(17.78).text(), QStringLiteral(" .85           17.78 "));
    // Items in a data line have no blanks around them, unlike fileNumber(), so the comma alone
    // separates them. A decimal comma here would turn two items into four.
    QCOMPARE(DataLine().number(0.85).number(2.5).line(), QStringLiteral(".85,2.5"));
    QCOMPARE(numericValue(QStringLiteral("0.85")).value(), 0.85);
    QCOMPARE(leadingNumber(QStringLiteral("2.5kV")), 2.5);
}

QTEST_APPLESS_MAIN(TestNumText)
#include "tst_numtext.moc"

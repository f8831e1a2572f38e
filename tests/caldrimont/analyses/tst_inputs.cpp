/*
 * Checks typed input texts against their limits and proves what is kept from them, without opening
 * a window. A test starts from a complete set of valid texts, changes one or two boxes and runs
 * the checks on them together with the state left by an earlier run. The result carries the
 * verdict, the box that failed, the message, the box texts to show afterwards and the new state,
 * which a test can feed into its next run. The last test runs the same checks through the version
 * that writes to the global LineCase and compares both outcomes. Smaller tests cover the growth of
 * the area index by date and a caption.
 */
#include "caldrimont/analyses/inputscheck.h"
#include "tests/support/caldrimontstate.h"

#include <QTest>
#include <memory>

using namespace caldrimont;

// Lets boundaries_data() store an InputBox in a test data column and QFETCH take it out again. The
// macro has to stand outside any namespace, hence the qualified name.
Q_DECLARE_METATYPE(caldrimont::InputBox)

namespace {
// The checks of Execute from the values before (a fresh window unless given),
// with the program's conductor set and voltages.
InputsCheck checkBoxes(const InputTexts &texts, const InputsCheckState &before = {})
{
    // Everything comes back in the returned InputsCheck; before is const, so a test that wants to
    // continue from this run must pass on its after member itself.
    return checkInputs(texts, before, CondTable, CommonTables.StandardVoltages);
}

// Every field of a case, to compare two cases whole.
QVariantList caseValues(const LineCaseData &c)
{
    // InterestRate is text while most of the others are numbers, which is why the list holds
    // QVariant. A field added to LineCaseData is compared only once it is listed here too.
    QVariantList v{c.CondIndex,     c.SystemVoltage,  c.LoadKW,       c.PowerFactor,      c.AreaIndex,
                   c.LineLength,    c.InterestRate,   c.UnitEnergyCost, c.CondTemperature, c.LoadFactor,
                   c.LoadFormFactor, c.MDRate,        c.PermissibleRegulation, c.SpanLength, c.PathCount,
                   c.MeanSpacing,   c.ConductorCodeRead};
    for (qint16 code : c.PathCondCodes)
        v << code;
    return v;
}

// QStringList fits a test data column and QCOMPARE prints its first difference, so cases travel
// through the tables in this form and textsOf() turns them back.
QStringList listOf(const InputTexts &texts) { return QStringList(texts.begin(), texts.end()); }

InputTexts textsOf(const QStringList &list)
{
    InputTexts t;
    // value() gives an empty string beyond the end of the list, so a short or empty list leaves
    // the remaining boxes empty instead of failing an index check.
    for (int i = 0; i < InputBoxCount; ++i)
        t[std::size_t(i)] = list.value(i);
    return t;
}
}  // namespace

// Qt Test finds the private slots by name: a slot ending in _data fills the table for the slot of
// the same name without the ending, which then runs once for each row. Renaming one of a pair
// means renaming the other.
class TestInputs : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test function and again before each data row, so that rows do not see each
    // other's globals; cleanup() follows in the same rhythm.
    void init();
    void cleanup() { m_state.reset(); }
    void boundaries_data();
    void boundaries();
    void firstFailureStopsAndEarlierBoxesKeepTheirValues();
    void voltageClass_data();
    void voltageClass();
    void voltageBetweenBandsKeepsThePreviousClass();
    void conductorCodeMessageListsTheConductors();
    void clearCellsThenExecuteRefusesTheCode();
    void clearCellsKeepsAreaIndexAndDemandRate();
    void emptyVoltageKeepsThePreviousValue();
    void nonNumericCodeKeepsTheLastCode();
    void interestRateIsKeptAsTyped();
    void refusedInterestRateKeepsTheLastGoodOne_data();
    void refusedInterestRateKeepsTheLastGoodOne();
    void growth_data();
    void growth();
    void captions();
    void checkAndStoreInputs_data();
    void checkAndStoreInputs();

private:
    // Owned here and alive from init() to cleanup(), the span in which the tests may use the
    // program's global tables.
    std::unique_ptr<suite::test::CaldrimontState> m_state;
};

void TestInputs::init()
{
    // Destroys an old state before the new one is built. The assignment alone would construct the
    // new object first and delete the old one after it, with both alive for a moment.
    m_state.reset();
    m_state = std::make_unique<suite::test::CaldrimontState>();
    // A code box that is not numeric falls back on the code last read, which lives in the global
    // case. Zero means no earlier test can supply that code.
    LineCase.ConductorCodeRead = 0;
}

// Pairs a value on or just inside each tested limit with one just outside it. Whether the limit
// itself passes differs by box: interest refuses 1 but takes 100, while energy cost refuses 100
// and takes 99.99.
void TestInputs::boundaries_data()
{
    QTest::addColumn<InputBox>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("passes");
    QTest::addColumn<QString>("boxAfter");  // what the box reads after a failure
    QTest::addColumn<QString>("message");

    // Only the first line of this message is given, because the rest is the conductor list;
    // boundaries() compares this box accordingly.
    const QString code = QStringLiteral("Conductor code from the list below be given");
    const QString volt = QStringLiteral("Voltage should be positive upto 33kV only.");
    const QString area = QStringLiteral("Value of conductor area constant should lie between 20 and 20000.");
    const QString len = QStringLiteral("Length of overhead line must be positive upto 2000 km.");
    const QString kw = QStringLiteral("KiloWatt must be a positive value greater than 0.");
    const QString temp = QStringLiteral("Temperature value should not be more than 120°C");
    const QString pf = QStringLiteral("Power factor should lie between -1 and +1.");
    // The check returns its message as a list of lines, which boundaries() joins with the same
    // line break before comparing.
    const QString intr = QStringLiteral("Percentage sum of interest and depreciation\r\nshould lie between 1 and 100.");
    const QString span = QStringLiteral("Span of overhead line should lie between 10m and 1000m.");
    const QString lf = QStringLiteral("Load factor of the Overhead line system should be\r\nany positive value less than 1.");
    const QString cost = QStringLiteral("Convert your currency to suit the program\r\ni.e. a positive value less than 100.");
    const QString reg = QStringLiteral("Percentage voltage regulation should be\r\na positive value less than 30.");
    const QString md = QStringLiteral("Rate of Maximum Demand charge should be\r\na positive value less than 5000.");

    // The last two columns stay empty because boundaries() returns before reading them when a row
    // is meant to pass.
    const auto ok = [](const char *name, InputBox b, const char *t) {
        QTest::newRow(name) << b << QString::fromUtf8(t) << true << QString() << QString();
    };
    // A refused box is normally emptied, so that is the default for after; the area constant rows
    // pass "2300", the text that box is put back to.
    const auto bad = [](const char *name, InputBox b, const char *t, const QString &msg, const char *after = "") {
        QTest::newRow(name) << b << QString::fromUtf8(t) << false << QString::fromUtf8(after) << msg;
    };
    ok("code 1", CodeBox, "1");
    ok("code 20", CodeBox, "20");
    // The limits apply to the number as typed, so a fraction inside them passes, while 0.99 and
    // 20.01 fail by a hundredth.
    ok("code 12.5", CodeBox, "12.5");
    bad("code 0.99", CodeBox, "0.99", code);
    bad("code 20.01", CodeBox, "20.01", code);
    ok("voltage 36.3", VoltageBox, "36.3");
    bad("voltage 36.31", VoltageBox, "36.31", volt);
    bad("voltage 0", VoltageBox, "0", volt);
    ok("area 20", AreaIndexBox, "20");
    ok("area 20000", AreaIndexBox, "20000");
    bad("area 19.9", AreaIndexBox, "19.9", area, "2300");
    bad("area 20001", AreaIndexBox, "20001", area, "2300");
    ok("length 2000", LengthBox, "2000");
    bad("length 0", LengthBox, "0", len);
    bad("length 2000.1", LengthBox, "2000.1", len);
    bad("load 0", LoadBox, "0", kw);
    ok("load 0.001", LoadBox, "0.001");
    ok("temperature 120", TemperatureBox, "120");
    bad("temperature 120.1", TemperatureBox, "120.1", temp);
    // The lower limit is inclusive too: -242.5 passes and -242.6 fails, with the same message as a
    // temperature that is too high.
    ok("temperature -242.5", TemperatureBox, "-242.5");
    bad("temperature -242.6", TemperatureBox, "-242.6", temp);
    ok("pf -1", PowerFactorBox, "-1");
    ok("pf 1", PowerFactorBox, "1");
    bad("pf 1.01", PowerFactorBox, "1.01", pf);
    bad("pf -1.01", PowerFactorBox, "-1.01", pf);
    bad("pf 0 (no line current)", PowerFactorBox, "0", pf);
    bad("interest 1", InterestBox, "1", intr);
    ok("interest 1.01", InterestBox, "1.01");
    ok("interest 100", InterestBox, "100");
    bad("interest 100.5", InterestBox, "100.5", intr);
    ok("span 10", SpanBox, "10");
    ok("span 1000", SpanBox, "1000");
    bad("span 9.9", SpanBox, "9.9", span);
    bad("span 1001", SpanBox, "1001", span);
    ok("load factor 1", LoadFactorBox, "1");
    ok("load factor 0.05", LoadFactorBox, "0.05");
    bad("load factor 0", LoadFactorBox, "0", lf);
    bad("load factor 1.01", LoadFactorBox, "1.01", lf);
    ok("energy cost 99.99", EnergyCostBox, "99.99");
    bad("energy cost 100", EnergyCostBox, "100", cost);
    bad("energy cost 0", EnergyCostBox, "0", cost);
    ok("regulation 29.9", RegulationBox, "29.9");
    bad("regulation 30", RegulationBox, "30", reg);
    bad("regulation 0", RegulationBox, "0", reg);
    ok("demand rate 4999", MDRateBox, "4999");
    bad("demand rate 5000", MDRateBox, "5000", md);
    bad("demand rate 0", MDRateBox, "0", md);
}

void TestInputs::boundaries()
{
    QFETCH(InputBox, box);
    QFETCH(QString, text);
    QFETCH(bool, passes);
    QFETCH(QString, boxAfter);
    QFETCH(QString, message);
    // The other boxes hold valid test values, so a failure can come only from the box under test.
    InputTexts t = testValueTexts();
    t[box] = text;
    const InputsCheck check = checkBoxes(t);
    QCOMPARE(check.passed, passes);
    if (passes)
        return;
    QCOMPARE(check.failedBox, int(box));
    QCOMPARE(check.boxes[box], boxAfter);
    if (box == CodeBox)
        QCOMPARE(check.message.first(), message);
    else
        QCOMPARE(check.message.join(QStringLiteral("\r\n")), message);
}

// Two boxes are wrong at once, which shows that the checks stop at the first and leave the later
// one unread.
void TestInputs::firstFailureStopsAndEarlierBoxesKeepTheirValues()
{
    InputTexts t = testValueTexts();
    t[PowerFactorBox] = QStringLiteral("2");
    t[SpanBox] = QStringLiteral("5");  // would fail too, but later
    InputsCheckState before;
    // A marker that is neither the typed 5 nor the span of the test values, so finding 77
    // afterwards proves the span was not stored.
    before.Case.SpanLength = 77;
    const InputsCheck check = checkBoxes(t, before);
    QCOMPARE(check.failedBox, int(PowerFactorBox));
    QCOMPARE(check.after.Case.CondTemperature, 40.0);  // read before the failure
    QCOMPARE(check.after.Case.LineLength, 6.0);
    QCOMPARE(check.after.Case.SpanLength, 77.0);  // never reached
    // A box after the failing one keeps its text, wrong as it is; only the box that failed is
    // emptied.
    QCOMPARE(check.boxes[SpanBox], QStringLiteral("5"));
    QCOMPARE(check.boxes[PowerFactorBox], QString());
}

// The last two rows sit at the edges of the top band: 36.3 is 33 plus 10 percent, and 29.71 is
// just above 33 less 10 percent, which is 29.7.
void TestInputs::voltageClass_data()
{
    QTest::addColumn<QString>("voltage");
    QTest::addColumn<int>("cls");
    QTest::newRow("0.415") << "0.415" << 0;
    QTest::newRow("0.55") << "0.55" << 1;
    QTest::newRow("3.3") << "3.3" << 2;
    QTest::newRow("6.6") << "6.6" << 3;
    QTest::newRow("11") << "11" << 4;
    QTest::newRow("33") << "33" << 5;
    QTest::newRow("36.3 just inside the 33 kV band") << "36.3" << 5;
    QTest::newRow("29.71") << "29.71" << 5;
}

void TestInputs::voltageClass()
{
    QFETCH(QString, voltage);
    QFETCH(int, cls);
    InputTexts t = testValueTexts();
    t[VoltageBox] = voltage;
    const InputsCheck check = checkBoxes(t);
    QVERIFY(check.passed);
    QCOMPARE(int(check.after.VoltageClass), cls);
}

// 20 and 2 belong to no band. They still pass the check, and the class stays what the run before
// made it, so the result depends on the order of the runs.
void TestInputs::voltageBetweenBandsKeepsThePreviousClass()
{
    InputTexts t = testValueTexts();
    InputsCheckState state;
    // Captures by reference and stores the state after each run, so every call continues from the
    // one before, as repeated clicks in one window would.
    const auto check = [&](const char *voltage) {
        t[VoltageBox] = QString::fromLatin1(voltage);
        const InputsCheck c = checkBoxes(t, state);
        state = c.after;
        return c.passed;
    };
    QVERIFY(check("20"));
    // The starting value of a fresh state, not a match: 0 is also the class of 0.415 kV.
    QCOMPARE(int(state.VoltageClass), 0);  // fresh window
    QVERIFY(check("11"));
    QVERIFY(check("20"));
    // Still 4 from the 11 kV run just before.
    QCOMPARE(int(state.VoltageClass), 4);
    QVERIFY(check("2"));
    QCOMPARE(int(state.VoltageClass), 4);
}

void TestInputs::conductorCodeMessageListsTheConductors()
{
    const QStringList m = conductorCodeMessage(CondTable);
    // Two lines of text, an empty line and ten rows. Row n pairs code n with code n + 10, so the
    // entry at position 8 holds codes 6 and 16.
    QCOMPARE(m.size(), 13);
    QCOMPARE(m.at(0), QStringLiteral("Conductor code from the list below be given"));
    QCOMPARE(m.at(1), QStringLiteral("for the OHL conductor between 1 & 20 only."));
    QCOMPARE(m.at(2), QString());
    QCOMPARE(m.at(3), QStringLiteral("1      SQUIRREL\t11      TIGER"));
    QCOMPARE(m.at(8), QStringLiteral("6      MINK \t16      BEAR"));
    QCOMPARE(m.at(12), QStringLiteral("10      DOG \t20      ELK "));
}

// Clearing also drops the code last read, so an empty code box has nothing to fall back on and is
// refused.
void TestInputs::clearCellsThenExecuteRefusesTheCode()
{
    const InputsCheck first = checkBoxes(testValueTexts());
    QVERIFY(first.passed);
    const InputsCheck check = checkBoxes(InputTexts{}, clearedInputs(first.after));
    QCOMPARE(check.failedBox, int(CodeBox));
    QCOMPARE(check.boxes[CodeBox], QString());
    // The cleared case does not hold zeros throughout: power factor 5 and temperature 300 lie
    // outside the limits that the boxes accept.
    QCOMPARE(check.after.Case.PowerFactor, 5.0);
    QCOMPARE(check.after.Case.CondTemperature, 300.0);
    QCOMPARE(check.after.Case.InterestRate, QStringLiteral("0"));
}

// Clearing leaves two fields alone, so their empty boxes pass afterwards with the values of the
// first run, 2150 and 200.
void TestInputs::clearCellsKeepsAreaIndexAndDemandRate()
{
    const InputsCheck first = checkBoxes(testValueTexts());
    QVERIFY(first.passed);
    InputTexts t = testValueTexts();
    t[AreaIndexBox].clear();
    t[MDRateBox].clear();
    const InputsCheck afterClear = checkBoxes(t, clearedInputs(first.after));
    QVERIFY(afterClear.passed);
    QCOMPARE(afterClear.after.Case.AreaIndex, 2150.0);
    QCOMPARE(afterClear.after.Case.MDRate, 200.0);

    // Never stored: the empty area index box fails and reads "2300".
    t = testValueTexts();
    t[AreaIndexBox].clear();
    const InputsCheck check = checkBoxes(t);
    QCOMPARE(check.failedBox, int(AreaIndexBox));
    QCOMPARE(check.boxes[AreaIndexBox], QStringLiteral("2300"));
}

// An empty box and one with letters are treated alike: no number is read, the stored 33 remains
// and the check passes. A number outside the limits would be refused instead.
void TestInputs::emptyVoltageKeepsThePreviousValue()
{
    InputTexts t = testValueTexts();
    t[VoltageBox] = QStringLiteral("33");
    InputsCheck check = checkBoxes(t);
    QVERIFY(check.passed);
    t[VoltageBox] = QString();
    check = checkBoxes(t, check.after);
    QVERIFY(check.passed);
    QCOMPARE(check.after.Case.SystemVoltage, 33.0);
    t[VoltageBox] = QStringLiteral("abc");
    check = checkBoxes(t, check.after);
    QVERIFY(check.passed);
    QCOMPARE(check.after.Case.SystemVoltage, 33.0);
}

void TestInputs::nonNumericCodeKeepsTheLastCode()
{
    InputTexts t = testValueTexts();
    InputsCheck check = checkBoxes(t);
    QVERIFY(check.passed);
    QCOMPARE(check.after.Case.CondIndex, 12.0);
    // Every later Execute with a code box that is not numeric keeps code 13,
    // and does not take the stored index 12 as a code.
    t[CodeBox] = QStringLiteral("x");
    // Three runs would show a drift. Code 13 is stored as index 12; taking that index for a code
    // would give 11, then 10, then 9.
    for (int run = 0; run < 3; ++run) {
        check = checkBoxes(t, check.after);
        QVERIFY(check.passed);
        QCOMPARE(check.after.Case.CondIndex, 12.0);
    }
    // Another window (the sag window) writing CondIndex does not change it.
    InputsCheckState sagWindowRan = check.after;
    // ConductorCodeRead is left at 13 while the index changes to 3. The next run must work out 12
    // from the code, not start from the index.
    sagWindowRan.Case.CondIndex = 3;
    check = checkBoxes(t, sagWindowRan);
    QVERIFY(check.passed);
    QCOMPARE(check.after.Case.CondIndex, 12.0);
}

// The rate is stored as text, leading space and trailing zero included, although it is checked as
// a number. A text that is not a number leaves the stored one in place.
void TestInputs::interestRateIsKeptAsTyped()
{
    InputTexts t = testValueTexts();
    t[InterestBox] = QStringLiteral(" 18.0");
    InputsCheck check = checkBoxes(t);
    QVERIFY(check.passed);
    QCOMPARE(check.after.Case.InterestRate, QStringLiteral(" 18.0"));
    t[InterestBox] = QStringLiteral("n/a");
    check = checkBoxes(t, check.after);
    QVERIFY(check.passed);
    QCOMPARE(check.after.Case.InterestRate, QStringLiteral(" 18.0"));
}

void TestInputs::refusedInterestRateKeepsTheLastGoodOne_data()
{
    QTest::addColumn<QString>("text");
    // Too large for a double, yet it must count as a refused number. Treated like "n/a" it would
    // pass quietly with the old rate.
    QTest::newRow("1e309, beyond a double") << "1e309";
    QTest::newRow("1e999") << "1e999";
    QTest::newRow("100.5") << "100.5";
    QTest::newRow("1") << "1";
    QTest::newRow("-5") << "-5";
}

void TestInputs::refusedInterestRateKeepsTheLastGoodOne()
{
    QFETCH(QString, text);
    InputTexts t = testValueTexts();
    const InputsCheck first = checkBoxes(t);
    QVERIFY(first.passed);
    t[InterestBox] = text;
    const InputsCheck check = checkBoxes(t, first.after);
    QCOMPARE(check.failedBox, int(InterestBox));
    QCOMPARE(check.boxes[InterestBox], QString());
    // The stored rate is still that of the first run: a text is stored only after it has passed.
    QCOMPARE(check.after.Case.InterestRate, QStringLiteral("18"));
    // The emptied box goes on with the last good text.
    const InputsCheck again = checkBoxes(check.boxes, check.after);
    QVERIFY(again.passed);
    QCOMPARE(again.after.Case.InterestRate, QStringLiteral("18"));
}

// Months are counted from September 2003 by year and month alone. December 2026 gives 23 x 12 + 3
// = 279, and 2000 x (1 + 5 x 279 / 1200) = 4325.
void TestInputs::growth_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<int>("months");
    QTest::addColumn<QString>("indexText");
    QTest::newRow("1 September 2003") << QDate(2003, 9, 1) << 0 << "2000";
    QTest::newRow("30 September 2003, days ignored") << QDate(2003, 9, 30) << 0 << "2000";
    QTest::newRow("1 October 2003") << QDate(2003, 10, 1) << 1 << "2008";  // 2000 x (1 + 5/1200)
    QTest::newRow("1 January 2004") << QDate(2004, 1, 1) << 4 << "2033";
    QTest::newRow("21 December 2026") << QDate(2026, 12, 21) << 279 << "4325";
}

void TestInputs::growth()
{
    QFETCH(QDate, day);
    QFETCH(int, months);
    QFETCH(QString, indexText);
    QCOMPARE(areaIndexMonths(day), months);
    // Growth is linear, 5 percent of the base for each twelve months and not compounded, so the
    // factor depends only on the month count.
    QCOMPARE(areaIndexGrowthOn(day), 1 + 5.0 * months / 1200);
    QCOMPARE(areaIndexOfTheDayText(CommonTables.AreaIndexBase * areaIndexGrowthOn(day)), indexText);
}

void TestInputs::captions()
{
    QCOMPARE(estimateDateCaption(QDate(2026, 12, 21)),
             QStringLiteral("Estimated value for the using country as on 21/12/2026 is"));
}

// The adapter: the checks take LineCase (with the code last read) and the
// window's voltage class, and put back what they found: the case, the class
// and the boxes' texts after the check. Clear Cells clears LineCase.
void TestInputs::checkAndStoreInputs_data()
{
    QTest::addColumn<QStringList>("first");  // boxes checked before, if any
    QTest::addColumn<bool>("clearCells");    // Clear Cells after them
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("failedBox");
    QTest::addColumn<double>("condIndex");
    QTest::addColumn<int>("voltageClass");
    const QStringList testValues = listOf(testValueTexts());
    // Copies the valid texts and changes one box; the copy keeps testValues intact for the rows
    // that follow.
    const auto with = [&testValues](InputBox box, const char *text) {
        QStringList t = testValues;
        t[box] = QString::fromUtf8(text);
        return t;
    };
    QStringList failing = with(PowerFactorBox, "2");
    failing[SpanBox] = QStringLiteral("5");
    QTest::newRow("test values in a fresh window") << QStringList() << false << testValues << -1 << 12.0 << 4;
    // The failing run still stores what it read before the power factor, hence index 12 and class
    // 4 rather than the zeros of a fresh window.
    QTest::newRow("first failure empties its box and keeps the earlier values")
        << QStringList() << false << failing << int(PowerFactorBox) << 12.0 << 4;
    QTest::newRow("a code that is not numeric goes on with the code last read")
        << testValues << false << with(CodeBox, "x") << -1 << 12.0 << 4;
    // The 4 comes from the test values checked first; in a fresh window the same 20 kV would give
    // 0.
    QTest::newRow("a voltage between the bands keeps the window's class")
        << testValues << false << with(VoltageBox, "20") << -1 << 12.0 << 4;
    // Clear Cells resets the case but not the window's voltage class, so the index falls to 0
    // while the class stays 4.
    QTest::newRow("Clear Cells then Execute refuses the code")
        << testValues << true << listOf(InputTexts{}) << int(CodeBox) << 0.0 << 4;
}

void TestInputs::checkAndStoreInputs()
{
    QFETCH(QStringList, first);
    QFETCH(bool, clearCells);
    QFETCH(QStringList, texts);
    QFETCH(int, failedBox);
    QFETCH(double, condIndex);
    QFETCH(int, voltageClass);
    qint16 windowVoltageClass = 0;
    if (!first.isEmpty()) {
        InputTexts t = textsOf(first);
        // The qualified name is needed: inside the class, the plain name would find this test
        // method and not the function under test.
        QVERIFY(caldrimont::checkAndStoreInputs(t, windowVoltageClass).passed);
    }
    if (clearCells) {
        // The expected case is worked out before clearInputFields() changes LineCase. The class 0
        // is only a filler, as just the case is compared.
        const LineCaseData cleared = clearedInputs(InputsCheckState{LineCase, 0}).Case;
        clearInputFields();
        QCOMPARE(caseValues(LineCase), caseValues(cleared));
    }
    // Must run before checkAndStoreInputs(), which overwrites LineCase and the window's class;
    // afterwards both runs would no longer start from the same state.
    const InputsCheck pure = checkBoxes(textsOf(texts), InputsCheckState{LineCase, windowVoltageClass});
    InputTexts boxes = textsOf(texts);
    const InputsCheck check = caldrimont::checkAndStoreInputs(boxes, windowVoltageClass);
    // A failedBox of -1 stands for a passed check.
    QCOMPARE(check.passed, failedBox < 0);
    QCOMPARE(check.failedBox, failedBox);
    QCOMPARE(check.message, pure.message);
    QCOMPARE(listOf(boxes), listOf(pure.boxes));
    QCOMPARE(caseValues(LineCase), caseValues(pure.after.Case));
    QCOMPARE(windowVoltageClass, pure.after.VoltageClass);
    QCOMPARE(LineCase.CondIndex, condIndex);
    QCOMPARE(int(windowVoltageClass), voltageClass);
}

// Creates only a QCoreApplication, so no display is needed. The moc include below is required
// because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestInputs)
#include "tst_inputs.moc"

// The cable choice as functions of its inputs: the checks in their order,
// the derating and form factors, the worked runs, the parameters of the
// recommended cable, the cable file and the report.

#include "shared/core/gridtext.h"
#include "wendrift/sizing/cablechoice.h"
#include "wendrift/sizing/cablechoicefiles.h"

#include <QTest>

using namespace wendrift;

namespace {

// Built before main() runs and passed by argument to the helpers and tests below. Derating gives
// back separate tables, so no run can change what the next one reads.
const CableTables Tables = standardCableTables();

// The results of the four steps in the order run() takes them. Each later member is worked out
// from the earlier ones, so a failure in check or selections also shows in recommended.
struct Run {
    CableCheck check;
    Derating derating;
    CableSelections selections;
    CableEvaluation recommended;
};

// Takes the box texts through check, derating, selection and evaluation without stopping at a
// failure. A test therefore has to look at check.valid and selections.done before it trusts the
// later members, and hotAirLeavesNoRatingAndIsTold relies on a failed selection still reaching the
// evaluation.
Run run(const CableBoxTexts &texts)
{
    Run r;
    // The empty second argument means there are no earlier inputs, so a text that is no number has
    // no value to fall back on and a run depends on its texts alone.
    r.check = checkCableInputs(texts, {}, Tables);
    r.derating = deratingFactors(r.check.inputs);
    // Only the search for sizes sees the ratings multiplied by the combined factor. The evaluation
    // below is given the plain tables.
    r.selections = selectCables(r.check.inputs, r.check.faultAreaMM2,
                                deratedTables(Tables, r.derating.combined()));
    r.recommended = evaluateCable(r.check.inputs, r.selections, CableChoice::Recommended, Tables);
    return r;
}

// Starts from the defaults, or from the texts given as t, and replaces the numbered boxes. t is
// taken by value, so the caller's texts stay as they are and one set can be the base of several
// variants. Changes are applied in list order, so the later of two entries for one box stands.
CableBoxTexts with(std::initializer_list<std::pair<int, const char *>> changes, CableBoxTexts t = cableDefaults())
{
    for (const auto &[box, text] : changes)
        t[box] = QString::fromUtf8(text);
    return t;
}

// Puts count and size in one text, so that a failing row shows both. Without a format given, arg()
// prints 50.0 as 50 and 2.5 as 2.5, which is how the expected texts are written.
QString answer(const CableAnswer &a)
{
    return QStringLiteral("%1 x %2").arg(a.count).arg(a.size);
}

}  // namespace

// QTest calls the private slots in the order they are declared, and a slot ending in _data fills
// the rows for the slot of the same name. The class has no members: each test makes its own texts
// and runs, so tests can be moved or run singly. The first half covers checks, factors and
// selection, the second half the cable file and the report.
class TestCableChoice : public QObject {
    Q_OBJECT
private slots:
    // In these four rows the recommendation is the answer with the largest total area. For the
    // defaults that is 1 x 50 = 50, 2 x 50 = 100 and 2 x 25 = 50, so 2 x 50. For test data 3 the
    // fault answer wins with 2 x 95 = 190 over 95 and 10.
    void workedRuns_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("rms");
        QTest::addColumn<QString>("regulation");
        QTest::addColumn<QString>("recommended");
        QTest::newRow("defaults") << 0 << "1 x 50" << "2 x 50" << "2 x 25" << "2 x 50";
        QTest::newRow("test data 1") << 1 << "1 x 120" << "1 x 150" << "1 x 25" << "1 x 150";
        QTest::newRow("test data 2") << 2 << "1 x 50" << "1 x 25" << "1 x 2.5" << "1 x 50";
        QTest::newRow("test data 3") << 3 << "2 x 95" << "1 x 95" << "1 x 10" << "2 x 95";
    }
    void workedRuns()
    {
        QFETCH(int, set);
        QFETCH(QString, fault);
        QFETCH(QString, rms);
        QFETCH(QString, regulation);
        QFETCH(QString, recommended);
        // Set 0 stands for the defaults here and is not passed on to cableTestData().
        CableBoxTexts texts = set == 0 ? cableDefaults() : cableTestData(set);
        if (texts[15].toDouble() <= 0)  // the window puts the neutral laying values back
            texts = with({{11, "30"}, {16, "150"}}, texts);
        const Run r = run(texts);
        // A failed QVERIFY2 leaves the test function at once, so the answers below are compared
        // only for inputs that passed, and the check's own message tells why when they did not.
        QVERIFY2(r.check.valid, qPrintable(r.check.message));
        QVERIFY(r.selections.done);
        QCOMPARE(answer(r.selections.fault), fault);
        QCOMPARE(answer(r.selections.rms), rms);
        QCOMPARE(answer(r.selections.regulation), regulation);
        QVERIFY(r.recommended.valid);
        QCOMPARE(answer(r.recommended.answer), recommended);
    }

    // Pins the numbers between input and answer, so that a changed formula shows even where
    // rounding up to a standard size would hide it. The fault area of 39.22, for instance, ends as
    // 1 x 50 in workedRuns, and so would 41.
    void defaultsInDetail()
    {
        const Run r = run(cableDefaults());
        QCOMPARE(QString::number(r.selections.loadCurrentA, 'f', 2), QStringLiteral("201.87"));
        QCOMPARE(QString::number(r.selections.formFactor, 'f', 3), QStringLiteral("1.114"));
        QCOMPARE(QString::number(r.selections.rmsCurrentA, 'f', 2), QStringLiteral("139.43"));
        QCOMPARE(QString::number(r.check.faultAreaMM2, 'f', 2), QStringLiteral("39.22"));
        QCOMPARE(answerCaption(r.selections.regulation), QStringLiteral("2 Cable(s) of 25 sq.mm."));
        QCOMPARE(answerCaption(r.selections.rms), QStringLiteral("2 Cable(s) of 50 sq.mm."));
    }

    // Fixes the order of the grid rows as well as their values, because the window and the report
    // take rows by position.
    void defaultGridColumn()
    {
        const Run r = run(cableDefaults());
        // Rows 16 and 17 are the RMS and load currents of defaultsInDetail with one decimal,
        // 139.43 as 139.4 and 201.87 as 201.9. The last four are the derating factors, all 1.000
        // for the defaults.
        const QStringList expected = {"2",     "50.0",  "3.006", "11.2",  "28389", "95.7",  "0.1090",
                                      "0.0200", "0.1150", "3.241", "6.724", "0.0",   "63.5",  "0.790",
                                      "0.567", "139.4", "201.9", "1.000", "1.000", "1.000", "1.000"};
        const QList<ResultRow> rows = cableResultRows(r.recommended.parameters, r.derating);
        // Checked before the contents, since first() and last() below need a list that is not
        // empty.
        QCOMPARE(rows.size(), 21);
        QStringList values;
        for (const ResultRow &row : rows)
            values << row.value;
        QCOMPARE(values, expected);
        QCOMPARE(rows.first().description, QStringLiteral("Required number of the cable lengths in parallel"));
        QCOMPARE(rows.last().description, QStringLiteral("Derating factor due to soil resistivity"));
    }

    // Each row moves one condition away from the neutral 40, 30, 0 and 150, so the other three
    // factors must stay at 1.000. Only the last row changes all four together.
    void deratingFactors_data()
    {
        QTest::addColumn<double>("ambient");
        QTest::addColumn<double>("ground");
        QTest::addColumn<double>("depth");
        QTest::addColumn<double>("soil");
        QTest::addColumn<QString>("factors");  // ambient ground depth soil
        QTest::newRow("neutral") << 40.0 << 30.0 << 0.0 << 150.0 << "1.000 1.000 1.000 1.000";
        // Exactly 30 gives 1.000, while 29.9 and 30.1 on either side give 0.981 and 0.979. The
        // neutral value is a case of its own, and these two rows guard both sides of it.
        QTest::newRow("ground 29.9") << 40.0 << 29.9 << 0.0 << 150.0 << "1.000 0.981 1.000 1.000";
        QTest::newRow("ground 30.1") << 40.0 << 30.1 << 0.0 << 150.0 << "1.000 0.979 1.000 1.000";
        QTest::newRow("soil 140") << 40.0 << 30.0 << 0.0 << 140.0 << "1.000 1.000 1.000 1.030";
        QTest::newRow("ambient 45") << 45.0 << 30.0 << 0.0 << 150.0 << "0.900 1.000 1.000 1.000";
        QTest::newRow("ambient 25") << 25.0 << 30.0 << 0.0 << 150.0 << "1.250 1.000 1.000 1.000";
        QTest::newRow("soil 50") << 40.0 << 30.0 << 0.0 << 50.0 << "1.000 1.000 1.000 1.080";
        QTest::newRow("soil 400") << 40.0 << 30.0 << 0.0 << 400.0 << "1.000 1.000 1.000 0.705";
        QTest::newRow("depth 540") << 40.0 << 30.0 << 540.0 << 150.0 << "1.000 1.000 0.890 1.000";
        QTest::newRow("depth 75") << 40.0 << 30.0 << 75.0 << 150.0 << "1.000 1.000 1.000 1.000";
        // 307.5 lies halfway between 75 and 540, and 0.945 halfway between their factors 1.000 and
        // 0.890, so the factor is linear between the two depths.
        QTest::newRow("depth 307.5") << 40.0 << 30.0 << 307.5 << 150.0 << "1.000 1.000 0.945 1.000";
        // The depth factor follows the same line: 1 - 0.11 x (500 - 75) / (540 - 75) = 0.8995,
        // shown as 0.899.
        QTest::newRow("test data 3") << 45.0 << 20.0 << 500.0 << 180.0 << "0.900 1.107 0.899 0.980";
    }
    void deratingFactors()
    {
        QFETCH(double, ambient);
        QFETCH(double, ground);
        QFETCH(double, depth);
        QFETCH(double, soil);
        QFETCH(QString, factors);
        // Only the four laying conditions are set, so the factors must not come to depend on the
        // load or on the cable.
        CableInputs in;
        in.ambientC = ambient;
        in.groundC = ground;
        in.depthCm = depth;
        in.soil = soil;
        // The namespace has to be written out: inside the class the plain name finds this test
        // slot, which hides the function under test.
        const Derating d = wendrift::deratingFactors(in);
        QStringList shown;
        // The order of this list has to match the order of the numbers in the factors column,
        // because the two are compared as one joined text.
        for (double f : {d.ambient, d.ground, d.depth, d.soil})
            shown << QString::number(f, 'f', 3);
        QCOMPARE(shown.join(QLatin1Char(' ')), factors);
    }

    // Derating must not write into the tables it is given. If it did, a second run at a factor of
    // 0.5 would start from 8.5 instead of 17 and every further run would halve the ratings again.
    void deratedTablesAreACopy()
    {
        const CableTables derated = deratedTables(Tables, 0.5);
        // Index 0 and index 19 are the two ends of the 20 sizes, so a loop that stops short at
        // either end is noticed: 17 x 0.5 = 8.5 and 480 x 0.5 = 240.
        QCOMPARE(derated.CuRatingA[0], 8.5);
        QCOMPARE(derated.AlRatingA[19], 240.0);
        QCOMPARE(Tables.CuRatingA[0], 17.0);
    }

    void formFactors_data()
    {
        QTest::addColumn<double>("loadFactor");
        QTest::addColumn<double>("formFactor");
        QTest::newRow("0.2") << 0.2 << 1.77;
        QTest::newRow("0.25") << 0.25 << 1.645;
        QTest::newRow("0.21") << 0.21 << 1.545;
        QTest::newRow("1") << 1.0 << 1.0;
        QTest::newRow("0.1 crossed") << 0.1 << 1.93;
    }
    void formFactors()
    {
        QFETCH(double, loadFactor);
        QFETCH(double, formFactor);
        // Both sides are printed with four decimals, so 1.645 is compared as 1.6450 and rounding
        // noise further down does not matter.
        QCOMPARE(QString::number(wendrift::choiceFormFactor(loadFactor, Tables), 'f', 4),
                 QString::number(formFactor, 'f', 4));
    }

    // Each row changes as few boxes as its case needs, so that the check it is named after is the
    // one that speaks. resetBox is the box to be set back and resetText what goes into it, empty
    // where no default is offered. A resetBox of -1 goes with passing inputs and with refusals
    // that can't be laid on a single box.
    void checksInOrder_data()
    {
        QTest::addColumn<CableBoxTexts>("texts");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("resetBox");
        QTest::addColumn<QString>("resetText");
        QTest::addColumn<QString>("messageStart");
        const CableBoxTexts d = cableDefaults();
        QTest::newRow("95 passes") << with({{0, "95"}}) << true << -1 << "" << "";
        // The size itself is the row name. A letter ends in the same message as a wrong size,
        // because there is no earlier input whose size could be kept.
        for (const char *size : {"96", "0", "700", "x"})
            QTest::newRow(size) << with({{0, size}}) << false << 0 << "" << "You have set a non-standard conductor size.";
        QTest::newRow("voltage 41") << with({{1, "41"}}) << false << 1 << "" << "Rated voltage of cable must NOT";
        // The text put back depends on the voltage: 11 kV lies between 3 and 36, where
        // standardRegulation() gives 9, and the message names the same 9%.
        QTest::newRow("regulation 70 at 11 kV") << with({{0, "625"}, {1, "11"}, {2, "70"}}) << false << 2 << "9"
                                                << "Check voltage regulation value. Must be positive upto 60.\r\n"
                                                   "Permissible percentage voltage regulation at 11 kV as\r\n"
                                                   "per Indian Standard is 9%.";
        QTest::newRow("no load") << with({{3, "0"}}) << false << 3 << "" << "Check receiving end load";
        QTest::newRow("power factor 0") << with({{4, "0"}}) << false << 4 << "" << "Check power factor";
        // A negative power factor is allowed and stands for a leading one. Only its magnitude may
        // enter the currents, see leadingPowerFactorUsesTheMagnitudeForCurrents.
        QTest::newRow("power factor -0.8") << with({{4, "-0.8"}, {0, "625"}}) << true << -1 << "" << "";
        QTest::newRow("load factor 1.1") << with({{5, "1.1"}}) << false << 5 << "" << "Check load factor";
        QTest::newRow("length 20001") << with({{6, "20001"}}) << false << 6 << "" << "Check cable length";
        QTest::newRow("copper") << with({{7, "copper"}}) << false << 7 << "" << "Type of Cable should be";
        // The metal is compared without regard to case.
        QTest::newRow("aL") << with({{7, "aL"}, {0, "625"}}) << true << -1 << "" << "";
        // Every box is within its own range here, but the load can't be carried with 1.5 as the
        // largest size allowed, so no box is picked to be reset.
        QTest::newRow("beyond five cables") << with({{0, "1.5"}}) << false << -1 << ""
                                            << "Check your input data. Maximum cable size and power factor to be "
                                               "handled are\r\nbeyond limit even with 5 parallel cables";
        QTest::newRow("conductor 121") << with({{8, "121"}}) << false << 8 << "45" << "Cable temperature";
        QTest::newRow("fault 71") << with({{9, "71"}}) << false << 9 << "30" << "Symmetrical short circuit";
        QTest::newRow("breaker 0.1") << with({{10, "0.1"}}) << false << 10 << "1.0" << "Break time";
        QTest::newRow("ambient 121") << with({{14, "121"}}) << false << 14 << "40" << "Ambient air temperature";
        // A depth below 0 passes, so whatever uses the depth after the check has to treat it like
        // 0, as workedRuns does with its test for <= 0.
        QTest::newRow("negative depth") << with({{15, "-20"}}) << true << -1 << "" << "";
        QTest::newRow("depth 601") << with({{15, "601"}}) << false << 15 << "0" << "Depth of cable laying";
        QTest::newRow("soil 5") << with({{16, "5"}}) << false << 16 << "150" << "Soil Resistivity";
        QTest::newRow("protection 2.1") << with({{17, "2.1"}}) << false << 17 << "" << "Designed current protection";
        QTest::newRow("ground 91") << with({{11, "91"}}) << false << 11 << "30" << "Ground temperature";
        // The limit depends on load and length together with the voltage. 1000 kW over 20 km is
        // refused at the default 0.55 kV, while halvingTheLengthAllowsFourTimesTheLoad passes 1800
        // kW over the same length at 11 kV.
        QTest::newRow("km x kW") << with({{0, "625"}, {6, "20000"}, {3, "1000"}}) << false << -1 << ""
                                 << "Check your input data (kW & km). Even 5 largest size\r\ncables in parallel";
    }
    void checksInOrder()
    {
        QFETCH(CableBoxTexts, texts);
        QFETCH(bool, valid);
        QFETCH(int, resetBox);
        QFETCH(QString, resetText);
        QFETCH(QString, messageStart);
        const CableCheck c = checkCableInputs(texts, {}, Tables);
        QCOMPARE(c.valid, valid);
        QCOMPARE(c.resetBox, resetBox);
        QCOMPARE(c.resetText, resetText);
        // An empty expected start asks for an empty message. startsWith() alone would not do,
        // since every text starts with the empty one.
        QVERIFY2(messageStart.isEmpty() ? c.message.isEmpty() : c.message.startsWith(messageStart), qPrintable(c.message));
        // Only the refusal of the regulation in box 2 is marked as information. In the other rows,
        // passing or failing, the mark has to be off.
        QCOMPARE(c.information, resetBox == 2);
    }

    // The limits belong to the higher class: 36 itself already gives 12.5 and 3 itself gives 9,
    // with 35.9 and 2.99 just below them.
    void standardRegulations_data()
    {
        QTest::addColumn<double>("voltage");
        QTest::addColumn<double>("standard");
        QTest::newRow("36") << 36.0 << 12.5;
        QTest::newRow("35.9") << 35.9 << 9.0;
        QTest::newRow("3") << 3.0 << 9.0;
        QTest::newRow("2.99") << 2.99 << 6.0;
    }
    void standardRegulations()
    {
        QFETCH(double, voltage);
        QFETCH(double, standard);
        QCOMPARE(standardRegulation(voltage), standard);
    }

    // The second argument of checkCableInputs() carries the inputs of the last check. A text that
    // can't be read takes its value from there, so the outcome depends on what was run before.
    void aTextThatIsNoNumberKeepsThePreviousValue()
    {
        const CableCheck first = checkCableInputs(cableDefaults(), {}, Tables);
        QVERIFY(first.valid);
        const CableCheck again = checkCableInputs(with({{3, "abc"}}), first.inputs, Tables);
        QVERIFY(again.valid);
        QCOMPARE(again.inputs.loadKW, 150.0);
        // The same texts without earlier inputs are refused, which shows that the 150 above came
        // from the first check and not from a built-in default.
        QVERIFY(!checkCableInputs(with({{3, "abc"}}), {}, Tables).valid);
    }

    // The limit goes with load x length squared. 1800 x 20² and 7200 x 10² are both 720000 and
    // pass, while 1900 x 20² and 7600 x 10² are both 760000 and fail.
    void halvingTheLengthAllowsFourTimesTheLoad()
    {
        // Just within the limit at 20 km, and four times the load at 10 km.
        const CableBoxTexts far = with({{0, "625"}, {6, "20000"}, {3, "1800"}, {1, "11"}, {2, "9"}});
        QVERIFY(checkCableInputs(far, {}, Tables).valid);
        // The base is far and not the defaults, so size, voltage and regulation stay the same and
        // only load and length decide.
        QVERIFY(!checkCableInputs(with({{3, "1900"}}, far), {}, Tables).valid);
        QVERIFY(checkCableInputs(with({{6, "10000"}, {3, "7200"}}, far), {}, Tables).valid);
        QVERIFY(!checkCableInputs(with({{6, "10000"}, {3, "7600"}}, far), {}, Tables).valid);
    }

    void leadingPowerFactorUsesTheMagnitudeForCurrents()
    {
        // 200 A at 0.55 kV: a leading power factor needs as large a cable as
        // a lagging one to carry it.
        const CableBoxTexts lagging = with({{0, "625"}, {3, "152.4"}, {4, "0.8"}, {5, "1"}});
        // Only the sign of the power factor differs between the two sets, so whatever differs in
        // the results comes from the sign.
        const CableBoxTexts leading = with({{4, "-0.8"}}, lagging);
        const Run a = run(lagging), b = run(leading);
        QVERIFY(a.check.valid && b.check.valid);
        // 152.4 / (√3 x 0.55 x 0.8) is 199.97, shown as 200 without decimals. With the sign left
        // in, it would be -200.
        QCOMPARE(QString::number(b.selections.loadCurrentA, 'f', 0), QStringLiteral("200"));
        QCOMPARE(answer(b.selections.rms), answer(a.selections.rms));
        // A current below zero would be covered by the smallest rating, so a small size here would
        // mean that the sign had slipped into the search.
        QVERIFY(b.recommended.answer.size > 2.5);
        QVERIFY(b.recommended.parameters.maximumLossKW > 0);
        QVERIFY(b.recommended.parameters.averageLossKW > 0);
        // The reactive drop changes sign: the drop's in-phase part is smaller.
        QVERIFY(b.recommended.parameters.a < a.recommended.parameters.a);
    }

    // The load-current search begins at the second size. 150 kW draws 201.87 A, so 0.1 kW draws
    // about 0.13 A, far below the 17 A of the smallest copper size, and the answer is still index
    // 1.
    void rmsAnswerNeverTheSmallestSize()
    {
        const Run r = run(with({{3, "0.1"}}));
        QVERIFY(r.check.valid);
        QCOMPARE(r.selections.rms.index, 1);
    }

    void onlyTheSmallestSizeAllowedStillAnswers()
    {
        // The load-current search has no second size to look at.
        const Run r = run(with({{0, "1.5"}, {3, "1"}, {9, "0.1"}, {10, "0.2"}}));
        // The low fault current and the short break time are there so that the single size passes
        // the check at all. Otherwise the test would end here and never reach the search.
        QVERIFY2(r.check.valid, qPrintable(r.check.message));
        QVERIFY(r.selections.done);
        // The one case with index 0: the search that starts at index 1 has nothing to go through,
        // so the first size has to stand as the answer.
        QCOMPARE(r.selections.rms.index, 0);
    }

    void hotAirLeavesNoRatingAndIsTold()
    {
        // At 110 °C the ambient factor is below zero: no cable carries the load.
        const Run r = run(with({{14, "110"}}));
        // 110 is inside the range of the check, which refuses 121, so the trouble shows only in
        // the selection.
        QVERIFY(r.check.valid);
        QVERIFY(r.derating.ambient < 0);
        // With a negative factor all ratings turn negative, and the search must end without an
        // answer instead of running past the largest size or the largest count.
        QVERIFY(!r.selections.done);
        QVERIFY(!r.selections.message.isEmpty());
        QVERIFY(!r.recommended.valid);
    }

    // The limit of five is applied when a choice is evaluated, not when inputs are checked or
    // sizes selected. A count above five can therefore stand in selections.fault.
    void tooManyCablesForTheRecommendation()
    {
        // Six cables by fault current: the three answers stand, the
        // recommendation is refused.
        const Run r = run(with({{0, "50"}, {9, "30"}, {10, "1.2"}, {1, "11"}, {2, "9"}}));
        QVERIFY2(r.check.valid, qPrintable(r.check.message));
        QVERIFY(r.selections.fault.count > 5);
        QVERIFY(!r.recommended.valid);
        QCOMPARE(r.recommended.message, QStringLiteral("The number of parallel cables are more than 5. You should\r\n"
                                                       "check the input data or look for other alternative."));
        // Evaluating the RMS answer from the same selections works, so the refusal concerns the
        // choice asked for and leaves the others usable.
        QVERIFY(evaluateCable(r.check.inputs, r.selections, CableChoice::Rms, Tables).valid);
    }

    // Of the voltages tried, 3.3 and 33 have a dielectric loss while 0.55 and 34 have none, so the
    // range has an end on both sides.
    void lossTangents_data()
    {
        QTest::addColumn<double>("voltage");
        QTest::addColumn<bool>("dielectric");
        QTest::newRow("0.55 kV") << 0.55 << false;
        QTest::newRow("3.3 kV") << 3.3 << true;
        QTest::newRow("33 kV") << 33.0 << true;
        QTest::newRow("34 kV") << 34.0 << false;
    }
    void lossTangents()
    {
        QFETCH(double, voltage);
        QFETCH(bool, dielectric);
        // The buffer behind qPrintable() lives only until the end of this full expression, which
        // is long enough for with() to copy the text. Pulled out into a const char * on a line of
        // its own, it would dangle.
        const Run r = run(with({{0, "625"}, {1, qPrintable(QString::number(voltage))}, {2, "12"}}));
        QVERIFY2(r.check.valid, qPrintable(r.check.message));
        const CableParameters &p = r.recommended.parameters;
        QCOMPARE(p.dielectricKW > 0, dielectric);
        // Comparing doubles with == works here because the voltage comes unchanged from the data
        // row. The two formulas differ in the loss tangent, 0.024 at 33 kV and 0.007 at 3.3 kV,
        // and both multiply by the number of cables.
        if (voltage == 33.0)
            QCOMPARE(p.dielectricKW, 33.0 * 33.0 * p.c * 0.3141592654 * 0.024 * p.count);
        if (voltage == 3.3)
            QCOMPARE(p.dielectricKW, 3.3 * 3.3 * p.c * 0.3141592654 * 0.007 * p.count);
    }

    // The grid text has a comma inside a cell and an empty last row, two things that a reader
    // splitting at commas or trimming the end would lose.
    void cableFileRoundTrip()
    {
        CableCase c;
        c.boxes = cableDefaults();
        c.answers = QStringList{"1 Cable(s) of 50 sq.mm.", "2 Cable(s) of 50 sq.mm.", "2 Cable(s) of 25 sq.mm.",
                                "2 Cable(s) of 50 sq.mm."};
        c.heading = QStringLiteral("Calculated Parameters of the Recommended Cable");
        c.gridText = suite::gridtext::join({{"Required number, of cables", "2", ""}, {"Size", "50.0", ""}, {"", "", ""}});
        const CableFileBytes file = cableFileBytes(c);
        QVERIFY(file.refusal.isEmpty());
        QVERIFY(file.bytes.startsWith("\"50\"\r\n\"0.55\"\r\n"));
        // 16 box texts, 4 answers, the heading and the grid text make 22 items, each closed by its
        // own line end. The rows inside the grid text must therefore be separated by something
        // other than CR LF.
        QCOMPARE(file.bytes.count("\r\n"), 22);
        const std::optional<CableCase> back = readCableFile(file.bytes);
        // Has to come before the lines below, which dereference the optional.
        QVERIFY(back);
        QCOMPARE(back->boxes, c.boxes);
        QCOMPARE(back->answers, c.answers);
        QCOMPARE(back->heading, c.heading);
        QCOMPARE(back->gridText, c.gridText);
    }

    // The reader applies the ranges of the input check to a stored file, so a file edited by hand
    // can't bring in values that the boxes would refuse.
    void cableFileRefusals_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("opens");
        QTest::newRow("Cu") << 7 << "Cu" << true;
        QTest::newRow("steel") << 7 << "steel" << false;
        QTest::newRow("soil 5") << 16 << "5" << false;
        QTest::newRow("conductor 121") << 8 << "121" << false;
        // The largest double is about 1.8e308. Such a number must lead to a refusal and not to an
        // infinite value that then gets compared with the range.
        QTest::newRow("conductor beyond a double") << 8 << "1e999" << false;
        QTest::newRow("soil beyond a double") << 16 << "8888.8D0889" << false;
    }
    void cableFileRefusals()
    {
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(bool, opens);
        CableCase c;
        c.boxes = cableDefaults();
        c.boxes[box] = text;
        // The answers are carried as plain text: the row "Cu" opens although no run has been made.
        c.answers = QStringList(4, QStringLiteral("Program Not Executed"));
        c.gridText = QStringLiteral("a\tb\tc");
        // cableFileBytes() writes the unfit value without objection, so the refusal tested here is
        // the reader's. Only whether a case came back is compared.
        QCOMPARE(bool(readCableFile(cableFileBytes(c).bytes)), opens);
    }

    void shortCableFileIsRefused()
    {
        CableCase c;
        c.boxes = cableDefaults();
        c.answers = QStringList(4, QStringLiteral("x"));
        c.gridText = QStringLiteral("a\tb\rc\td");
        const QByteArray bytes = cableFileBytes(c).bytes;
        QVERIFY(readCableFile(bytes));
        // The grid text is the last item, and its opening quote follows the line end of the item
        // before it.
        const qsizetype lastItem = bytes.lastIndexOf("\r\n\"a\t");
        // Keeping the two bytes of that line end leaves a well-formed file that is exactly one
        // item short.
        QVERIFY(!readCableFile(bytes.left(lastItem + 2)));
        // The last three bytes are the closing quote, CR and LF.
        QVERIFY(!readCableFile(bytes.left(bytes.size() - 3)));  // no closing quote
        QVERIFY(!readCableFile(QByteArray("\"50\"\r\n")));
    }

    // Items are stored between double quotes, so a quote inside a text would end its item early
    // when read back. The save returns no bytes and a refusal that names the text.
    void doubleQuoteIsRefusedAtSave()
    {
        CableCase c;
        c.boxes = cableDefaults();
        c.boxes[3] = QStringLiteral("15\"0");
        c.answers = QStringList(4, QStringLiteral("x"));
        const CableFileBytes file = cableFileBytes(c);
        QVERIFY(file.bytes.isEmpty());
        QVERIFY(file.refusal.contains(QStringLiteral("15\"0")));
    }

    void reportLineCounts()
    {
        const Run r = run(cableDefaults());
        CableReport report;
        report.title = QStringLiteral("Results of Wendrift");
        report.headings = QStringList{"Cable Selected on the basis of Fault Current", "b", "c", "Recommended Cable"};
        report.shown.boxes = cableDefaults();
        report.shown.answers = QStringList(4, QStringLiteral("2 Cable(s) of 50 sq.mm."));
        report.shown.heading = QStringLiteral("Calculated Parameters of the Recommended Cable");
        const QList<ResultRow> rows = cableResultRows(r.recommended.parameters, r.derating);
        // Only the first 17 rows go into the report. Rows 18 to 21, the derating factors, are left
        // out.
        for (int k = 0; k < 17; ++k)
            report.gridRows << QStringList{rows.at(k).description, rows.at(k).value};
        report.date = QDate(2026, 5, 4);
        const QStringList lines = cableReportLines(report);
        QCOMPARE(lines.at(0), QStringLiteral("RESULTS OF WENDRIFT"));
        QCOMPARE(lines.at(2), QStringLiteral("INPUT DATA:"));
        QCOMPARE(lines.indexOf(QStringLiteral("OUTPUT RESULTS:")), 3 + 16 + 1);
        QCOMPARE(lines.at(3), QStringLiteral("Max. std. size of cable CSA in mm² = 50"));
        QCOMPARE(lines.at(21), QStringLiteral("Cable Selected on the basis of Fault Current = 2 Cable(s) of 50 sq.mm."));
        QCOMPARE(lines.at(26), QStringLiteral("CALCULATED PARAMETERS OF THE RECOMMENDED CABLE"));
        QCOMPARE(lines.at(27), QStringLiteral("Required number of the cable lengths in parallel = 2"));
        // Adds up to 46: 3 for the head, 16 inputs, 2 up to the results heading, 4 answers, 2
        // around the next heading, 17 parameters and 2 at the end.
        QCOMPARE(lines.size(), 3 + 16 + 2 + 4 + 2 + 17 + 2);
        // The date is written day first with a two-digit year, so 4 May 2026 is 04/05/26.
        QCOMPARE(lines.last(), QStringLiteral("Generated from Kavro Wendrift (04/05/26)"));
    }
};

QTEST_GUILESS_MAIN(TestCableChoice)
#include "tst_cablechoice.moc"

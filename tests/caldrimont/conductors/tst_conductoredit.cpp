/*
 * Tests how a conductor is added to a table kept in order of copper area. An area is first placed
 * among the existing ones, then values are suggested and checked between the two neighbours, and
 * finally the row is written and the table sorted again. Slot 20, behind the twenty listed
 * conductors, acts as the upper neighbour for an area beyond the largest and as working space
 * while rows move. The tests expect the fixture to have loaded the default ACSR set, and they
 * start with an empty EditorState.
 */
#include "caldrimont/conductors/conductoredit.h"
#include "caldrimont/conductors/editorstate.h"
#include "tests/support/caldrimontstate.h"

#include <QtTest>
#include <memory>

using namespace caldrimont;

namespace {
// Lists the names of the twenty conductors in slot order, without the spare slot. Trimming removes
// the trailing blank of names such as "DOG ", so they can be compared with plain literals.
QStringList names(const CondTableData &t)
{
    QStringList n;
    for (int i = 0; i < ActiveConductors; ++i)
        n << t.CondName[std::size_t(i)].trimmed();
    return n;
}
// Index and slot agree, so the expected orders below are made by removing and inserting entries in
// a copy.
const QStringList kDefaultNames{"SQUIRREL", "GOPHER", "WEASEL", "FERRET", "RABBIT", "MINK",    "BEAVER",
                                "RACOON",   "CAT",    "DOG",    "TIGER",  "WOLF",   "LYNX",    "PANTHER",
                                "LION",     "BEAR",   "GOAT",   "SHEEP",  "DEER",   "ELK"};
}  // namespace

class TestAddCond : public QObject {
    Q_OBJECT
    std::unique_ptr<suite::test::CaldrimontState> state;
    // Holds the candidate whose old values fillSpareSlot reads. The test object lives through all
    // tests, so init() has to empty it each time.
    EditorState editor;
private slots:
    void init()
    {
        state = std::make_unique<suite::test::CaldrimontState>();
        editor = EditorState{};
    }
    void cleanup() { state.reset(); }

    // Writes a conductor of area `area` into slot p (as Accept does), then
    // re-sorts; `prepare` holds slot=area changes made before.
    void sortArrangeMoves_data()
    {
        QTest::addColumn<QStringList>("prepare");
        QTest::addColumn<int>("p");
        QTest::addColumn<double>("area");
        QTest::addColumn<QStringList>("expected");
        // The area left in the spare slot after sorting. A negative value means that no row moves
        // and the spare must keep its contents.
        QTest::addColumn<double>("spareArea");

        QStringList up = kDefaultNames;
        up.removeAt(19);
        // 31.7 lies between RABBIT (30) and MINK (40), so the row climbs from slot 19 to 5 and the
        // rows between move down by one.
        up.insert(5, "NEW");
        QTest::newRow("moving up, non-integer area") << QStringList() << 19 << 31.7 << up << 31.7;

        QStringList down = kDefaultNames;
        down.removeAt(0);
        // The index refers to the list after the removal. CAT (55) has moved from 8 to 7 there,
        // and the new area of 50 belongs directly before it.
        down.insert(7, "NEW");
        QTest::newRow("moving down") << QStringList() << 0 << 50.0 << down << 50.0;

        QStringList stay = kDefaultNames;
        stay[5] = "NEW";
        QTest::newRow("staying") << QStringList() << 5 << 35.0 << stay << -1.0;

        QStringList first = kDefaultNames;
        first.removeAt(10);
        first.insert(0, "NEW");
        QTest::newRow("into slot 0") << QStringList() << 10 << 5.0 << first << 300.0;  // the spare last held conductor 20

        // Non-integer areas between the old and the new place.
        QStringList across = kDefaultNames;
        across.removeAt(19);
        across.insert(4, "NEW");
        // 26.3 belongs between 25.5 and 27.9, in slot 4. Areas rounded to whole numbers would make
        // 25.5 and 26.3 equal and lose the order.
        QTest::newRow("across non-integer areas") << QStringList{"3=25.5", "4=27.9", "5=30.5"} << 19 << 26.3
                                                  << across << 26.3;

        QStringList last = kDefaultNames;
        last[19] = "NEW";
        QTest::newRow("code 20 and a larger area") << QStringList() << 19 << 350.0 << last << -1.0;
    }
    void sortArrangeMoves()
    {
        QFETCH(QStringList, prepare);
        QFETCH(int, p);
        QFETCH(double, area);
        QFETCH(QStringList, expected);
        QFETCH(double, spareArea);
        // Each entry is split at the equals sign: "3=25.5" sets the area in slot 3 to 25.5.
        for (const QString &c : prepare)
            CondTable.CuArea[std::size_t(c.section('=', 0, 0).toInt())] = c.section('=', 1).toDouble();
        // What Enter left in the spare slot.
        CondRow spare;
        spare.CondName = QStringLiteral("SPARE");
        // Larger than any area in these cases and easy to recognise, so it shows whether the sort
        // has touched the spare slot.
        spare.CuArea = 999;
        spare.AlArea = 1;
        CondTable.setRow(20, spare);

        CondRow c = CondTable.row(p);
        c.CondName = QStringLiteral("NEW");
        c.CuArea = area;
        c.AlArea = 12345;
        // Starts as the opposite of the expected result, so the check proves that the call has set
        // it.
        bool matched = true;
        // The return value is the slot that was written: p itself, as no other conductor has this
        // area.
        QCOMPARE(writeCandidate(CondTable, c, p, &matched), p);
        QVERIFY(!matched);
        sortArrange(CondTable, p);

        QCOMPARE(names(CondTable), expected);
        // Stops one short because i + 1 is read as well; slot 19 is the last that must be in
        // order.
        for (int i = 0; i < ActiveConductors - 1; ++i)
            QVERIFY2(CondTable.CuArea[std::size_t(i)] < CondTable.CuArea[std::size_t(i + 1)], qPrintable(QString::number(i)));
        const int at = int(expected.indexOf("NEW"));
        QCOMPARE(CondTable.CuArea[std::size_t(at)], area);
        QCOMPARE(CondTable.AlArea[std::size_t(at)], 12345.0);  // the whole row moved
        if (spareArea < 0) {
            // Nothing moved: the spare keeps what Enter wrote.
            QCOMPARE(CondTable.CondName[20], QStringLiteral("SPARE"));
            QCOMPARE(CondTable.CuArea[20], 999.0);
        } else {
            // After a move the spare keeps only an area; its name is empty and the other columns
            // checked are 0.
            QCOMPARE(CondTable.CondName[20], QString());
            QCOMPARE(CondTable.CuArea[20], spareArea);
            QCOMPARE(CondTable.AlArea[20], 0.0);
            QCOMPARE(CondTable.R20[20], 0.0);
            QCOMPARE(CondTable.Radius[20], 0.0);
            QCOMPARE(CondTable.WeightPerKm[20], 0.0);
        }
    }

    // The candidate has the area of DOG, 65, so it overwrites slot 9 although slot 3 was asked
    // for. This keeps two conductors from having the same area.
    void equalAreaReplacesThatConductor()
    {
        CondRow c = CondTable.row(9);
        c.CondName = QStringLiteral("DOG2");
        bool matched = false;
        QCOMPARE(writeCandidate(CondTable, c, 3, &matched), 9);
        QVERIFY(matched);
        QCOMPARE(CondTable.CondName[3], QStringLiteral("FERRET"));
        QCOMPARE(CondTable.CondName[9], QStringLiteral("DOG2"));
    }

    void placement_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("k");
        // The position within the gap above slot k: 35 between 30 and 40 gives (35 - 30) / 10 =
        // 0.5, and 13.75 between 13 and 16 gives 0.75 / 3 = 0.25.
        QTest::addColumn<double>("r");
        QTest::newRow("zero") << 0.0 << int(AreaPlacement::NoArea) << 0 << 0.0;
        QTest::newRow("below smallest") << 12.9 << int(AreaPlacement::BelowSmallest) << 0 << 0.0;
        QTest::newRow("smallest") << 13.0 << int(AreaPlacement::EqualArea) << 0 << 0.0;
        QTest::newRow("between 30 and 40") << 35.0 << int(AreaPlacement::Between) << 4 << 0.5;
        QTest::newRow("between 13 and 16") << 13.75 << int(AreaPlacement::Between) << 0 << 0.25;
        QTest::newRow("between 260 and 300") << 290.0 << int(AreaPlacement::Between) << 18 << 0.75;
        QTest::newRow("equal 65") << 65.0 << int(AreaPlacement::EqualArea) << 9 << 0.0;
        QTest::newRow("equal largest") << 300.0 << int(AreaPlacement::EqualArea) << 19 << 0.0;
        // There is no upper neighbour here. The fraction expected for 400 is its excess over
        // conductor 20 divided by the area itself, (400 - 300) / 400 = 0.25.
        QTest::newRow("above largest") << 400.0 << int(AreaPlacement::AboveLargest) << 19 << 0.25;
    }
    void placement()
    {
        QFETCH(double, x);
        QFETCH(int, kind);
        QFETCH(int, k);
        QFETCH(double, r);
        const AreaPlacement p = placeArea(CondTable, x);
        QCOMPARE(int(p.kind), kind);
        QCOMPARE(p.k, k);
        QCOMPARE(p.r, r);
    }

    void suggestionsBetweenNeighbours()
    {
        // 35 mm² lies half way between RABBIT (30) and MINK (40).
        QCOMPARE(suggestionText(CondTable, CondField::AlArea, 4, 0.5), QStringLiteral("57.0"));
        // Half way between 156 and 167 is 161.5, shown without decimals as 162.
        QCOMPARE(suggestionText(CondTable, CondField::CurrentRating, 4, 0.5), QStringLiteral("162"));
        QCOMPARE(suggestionText(CondTable, CondField::R20, 4, 0.5), QStringLiteral("0.5007"));
        QCOMPARE(suggestionText(CondTable, CondField::X50, 4, 0.5), QStringLiteral("0.3340"));
        QCOMPARE(suggestionText(CondTable, CondField::Radius, 4, 0.5), QStringLiteral("5.26"));
        QCOMPARE(suggestionText(CondTable, CondField::UTS, 4, 0.5), QStringLiteral("2010"));
        // Half way between 214 and 255 is 234.5, and the half is rounded up.
        QCOMPARE(suggestionText(CondTable, CondField::WeightPerKm, 4, 0.5), QStringLiteral("235"));
    }

    void spareSlotBeyondTheLargest()
    {
        // Before anything was read into the candidate: v19 x (1 + 1.1 r)
        // rising, v19 x (1 - 1.1 r) falling, through the masks.
        const double r = 0.25;
        // The spare value starts from conductor 20 and moves by 1.1 r times its difference from
        // the candidate. An empty candidate makes that difference the whole value: 477 + 477 x
        // 0.275 = 608.175.
        fillSpareSlot(CondTable, r, editor.CandidateConductor);
        QCOMPARE(CondTable.AlArea[20], 608.18);      // 477 x 1.275 = 608.175
        QCOMPARE(CondTable.CurrentRating[20], 854.0);  // 854.25
        QCOMPARE(CondTable.R20[20], 0.0442);         // 0.061 x 0.725 = 0.044225
        QCOMPARE(CondTable.X50[20], 0.1704);         // 0.235 x 0.725 = 0.170375
        QCOMPARE(CondTable.UTS[20], 25806.0);
        QCOMPARE(CondTable.WeightPerKm[20], 2800.0);  // 2799.9
        QCOMPARE(CondTable.Radius[20], 20.08);       // 20.08125
        QCOMPARE(CondTable.CondName[20], QString());
        // The checks of Accept then run from conductor 20 to the spare slot.
        QCOMPARE(rangeMessage(CondTable, CondField::AlArea, 19, 600), QString());
        QCOMPARE(rangeMessage(CondTable, CondField::AlArea, 19, 700),
                 QStringLiteral("Aluminium area of conductor should lie\r\nbetween 477 and 608.18 sq.mm."));
        QCOMPARE(rangeMessage(CondTable, CondField::R20, 19, 0.05), QString());
        // Resistance falls as area grows, so the spare slot supplies the lower limit and conductor
        // 20 the upper one.
        QCOMPARE(rangeMessage(CondTable, CondField::R20, 19, 0.07),
                 QString::fromUtf8("Resistance of conductor per km at 20 °C should lie\r\nbetween 0.0442 and 0.061 ohms."));
    }

    void spareSlotAtTheLargestIsConductor20Rounded()
    {
        editor.CandidateConductor.AlArea = 900;  // a value from an earlier conductor; r = 0 ignores it
        fillSpareSlot(CondTable, 0, editor.CandidateConductor);
        QCOMPARE(CondTable.AlArea[20], 477.0);
        QCOMPARE(CondTable.R20[20], 0.061);
        QCOMPARE(CondTable.Radius[20], 15.75);
        // With r = 0 both limits are 15.75, so exactly that value is accepted and 15.76 is
        // refused.
        QCOMPARE(rangeMessage(CondTable, CondField::Radius, 19, 15.75), QString());
        QVERIFY(!rangeMessage(CondTable, CondField::Radius, 19, 15.76).isEmpty());
    }

    void spareSlotFromAnEarlierCandidate()
    {
        // A candidate that still holds large values pulls the spare below
        // conductor 20; a value the mask shows as nothing reads back as 0.
        editor.CandidateConductor.CurrentRating = 1888;  // 670 - 1218 x 0.55 = 0.1, shown as nothing
        editor.CandidateConductor.UTS = 60000;           // 20240 - 39760 x 0.55 = -1628
        fillSpareSlot(CondTable, 0.5, editor.CandidateConductor);
        QCOMPARE(CondTable.CurrentRating[20], 0.0);
        // Negative results are stored as they are; the spare slot is not limited to values from 0
        // upwards.
        QCOMPARE(CondTable.UTS[20], -1628.0);
    }

    void rangeMessages_data()
    {
        // The number of an input box, which boxField turns into the table column to check.
        QTest::addColumn<int>("box");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("message");
        // Slot k = 4 and 5: between RABBIT and MINK.
        QTest::newRow("al low") << 2 << 51.9 << "Aluminium area of conductor should lie\r\nbetween 52 and 62 sq.mm.";
        // An empty message means the value is accepted; the limits themselves belong to the range.
        QTest::newRow("al ends") << 2 << 62.0 << "";
        QTest::newRow("current") << 3 << 170.0
                                 << "Current carrying capacity of conductor should lie\r\nbetween 156 and 167 Amps.";
        QTest::newRow("r20 falls") << 4 << 0.55 << QString::fromUtf8(
                                                     "Resistance of conductor per km at 20 °C should lie\r\nbetween 0.4565 and 0.5449 ohms.");
        QTest::newRow("x50") << 5 << 0.3 << "Inductive reactance of cond. OHL per km at 50 Hz should\r\nlie between 0.333 and 0.335 ohms.";
        QTest::newRow("radius") << 6 << 6.0 << "Radius of the conductor in sq.mm. should\r\nlie between 5.025 and 5.49 sq.mm.";
        QTest::newRow("uts") << 7 << 1.0 << "Tensile stength of the conductor in kg/sq.mm. should\r\nlie between 1813 and 2207 kg/sq.mm.";
        QTest::newRow("weight") << 8 << 300.0 << "Weight of the conductor per km should\r\nlie between 214 and 255 kg.";
    }
    void rangeMessages()
    {
        QFETCH(int, box);
        QFETCH(double, value);
        QFETCH(QString, message);
        // Slot 4 is the lower neighbour, so the limits come from slots 4 and 5.
        QCOMPARE(rangeMessage(CondTable, boxField(box), 4, value), message);
    }

    void enterMessages()
    {
        // The area is inserted without needless decimals, 13 and not 13.0, while 31.7 below keeps
        // its fraction.
        QCOMPARE(belowSmallestMessage(13),
                 QStringLiteral("Cross sectional area in sq.mm.(Copper equivalent)\r\nshould not be less than 13 sq.mm."));
        QCOMPARE(equalAreaQuestion(31.7),
                 QStringLiteral("Cross sectional area 31.7 sq.mm. already exist\r\nin the list. Would you like to continue ?"));
    }

    void nameSuffixesEndEmpty_data()
    {
        // Counts 1 and 5 give their digit, 6 and 9 an empty suffix. Counts past the table, up to
        // the largest 16-bit value, must give an empty suffix too and not read out of range.
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("1") << 1 << "1";
        QTest::newRow("5") << 5 << "5";
        QTest::newRow("6") << 6 << "";
        QTest::newRow("9") << 9 << "";
        QTest::newRow("10, past the table") << 10 << "";
        QTest::newRow("32767") << 32767 << "";
    }
    void nameSuffixesEndEmpty()
    {
        QFETCH(int, count);
        QFETCH(QString, suffix);
        QCOMPARE(nameSuffix(count), suffix);
    }
};

QTEST_GUILESS_MAIN(TestAddCond)
#include "tst_conductoredit.moc"

#include "caldrimont/conductors/conductordata.h"
#include "caldrimont/state/linestate.h"
#include "caldrimont/mechanics/amountwords.h"
#include "caldrimont/mechanics/linecost.h"
#include "caldrimont/mechanics/linecostbreakup.h"
#include "shared/core/errors.h"
#include "tests/support/caldrimontstate.h"
#include "tests/support/testfolder.h"

#include <QTest>
#include <memory>

using namespace caldrimont;

namespace {

struct Case {
    QDate today;
    int voltage;      // StandardVoltages position
    int circuits;
    int conductor;    // slot of the default ACSR set
    int structure;
    int height;
    int span;
};

const char *voltageTexts[] = {"415", "550", "3300", "6600", "11000", "33000", "132000", "220000"};

LineCostInput inputFor(const Case &c)
{
    CondTableData table;
    LoadDefaultACSR(table);
    LineCostInput in;
    in.VoltageIndex = c.voltage;
    in.VoltageText = QString::fromLatin1(voltageTexts[c.voltage]);
    in.CircuitCount = c.circuits;
    in.AlArea = table.AlArea[c.conductor];
    in.StructureIndex = c.structure;
    in.HeightIndex = c.height;
    in.Counts = CountSupports(c.span, c.circuits);
    in.AreaIndexBase = 2000;
    in.Today = c.today;
    return in;
}

}  // namespace

Q_DECLARE_METATYPE(Case)

class TestLineCost : public QObject {
    Q_OBJECT
    std::unique_ptr<suite::test::CaldrimontState> m_state;

private slots:
    void init();
    void cleanup();
    void span_data();
    void span();
    void supports_data();
    void supports();
    void months_data();
    void months();
    void estimate_data();
    void estimate();
    void overflow_data();
    void overflow();
    void followsAreaIndexBase();
    void breakUpCells();
    void savedBreakUpMatchesGolden();
    void savedBreakUpDoubleCircuitTower();
};

void TestLineCost::init() { m_state = std::make_unique<suite::test::CaldrimontState>(); }

void TestLineCost::cleanup() { m_state.reset(); }

void TestLineCost::span_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("span");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("plain") << "100" << 100 << true;
    QTest::newRow("unit typed after") << "120m" << 120 << true;
    QTest::newRow("blanks inside") << " 2 50" << 250 << true;
    QTest::newRow("lowest") << "5" << 5 << true;
    QTest::newRow("highest") << "500" << 500 << true;
    QTest::newRow("half to even down") << "500.5" << 500 << true;
    QTest::newRow("half to even up") << "5.5" << 6 << true;
    QTest::newRow("rounds below range") << "4.5" << 100 << false;
    QTest::newRow("empty") << "" << 100 << false;
    QTest::newRow("no number") << "abc" << 100 << false;
    QTest::newRow("zero") << "0" << 100 << false;
    QTest::newRow("negative") << "-50" << 100 << false;
    QTest::newRow("too long") << "1000" << 100 << false;
    QTest::newRow("beyond 32 bits") << "99999999999" << 100 << false;
    QTest::newRow("beyond double") << "1e999" << 100 << false;
}

void TestLineCost::span()
{
    QFETCH(QString, text);
    QFETCH(int, span);
    QFETCH(bool, accepted);
    const SpanCheck check = CheckRulingSpan(text);
    QCOMPARE(check.SpanMetres, span);
    QCOMPARE(check.Accepted, accepted);
}

void TestLineCost::supports_data()
{
    QTest::addColumn<int>("span");
    QTest::addColumn<int>("circuits");
    QTest::addColumn<int>("supports");
    QTest::addColumn<int>("insulators");
    QTest::newRow("100 m gives 10, not 11") << 100 << 1 << 10 << 30;
    QTest::newRow("200 m, 5.5 to 6") << 200 << 1 << 6 << 18;
    QTest::newRow("250 m, 4.5 to 4") << 250 << 2 << 4 << 24;
    QTest::newRow("300 m") << 300 << 2 << 4 << 24;
    QTest::newRow("400 m") << 400 << 1 << 3 << 9;
    QTest::newRow("500 m, 2.5 to 2") << 500 << 1 << 2 << 6;
    QTest::newRow("5 m") << 5 << 2 << 200 << 1200;
}

void TestLineCost::supports()
{
    QFETCH(int, span);
    QFETCH(int, circuits);
    QFETCH(int, supports);
    QFETCH(int, insulators);
    const SupportCounts counts = CountSupports(span, circuits);
    QCOMPARE(counts.SupportCount, supports);
    QCOMPARE(counts.InsulatorCount, insulators);
}

void TestLineCost::months_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("months");
    QTest::newRow("base day") << QDate(2003, 9, 1) << 0;
    QTest::newRow("end of base month") << QDate(2003, 9, 30) << 0;
    QTest::newRow("next month") << QDate(2003, 10, 1) << 1;
    QTest::newRow("twenty years on") << QDate(2023, 9, 15) << 240;
    QTest::newRow("month before") << QDate(2003, 8, 31) << -1;
    QTest::newRow("years before") << QDate(2000, 1, 1) << -44;
}

void TestLineCost::months()
{
    QFETCH(QDate, today);
    QFETCH(int, months);
    QCOMPARE(MonthsSinceBase(today), months);
}

void TestLineCost::estimate_data()
{
    QTest::addColumn<Case>("input");
    QTest::addColumn<QString>("insulatorText");
    QTest::addColumn<QString>("earthWireText");
    // supports, insulators, unit price, conductor, supports cost, insulators,
    // hardware, PCC work, earth wire, earthings, sub-total, transport, grand total
    QTest::addColumn<QList<int>>("figures");

    const QDate sept2023(2023, 9, 15);
    QTest::newRow("initial choices, 887512")
        << Case{sept2023, 4, 1, 9, 2, 0, 100} << "11kV Disc" << "7x2.59 mm"
        << QList<int>{10, 30, 880, 286440, 330000, 26400, 9643, 16071, 36850, 4606, 710010, 177502, 887512};
    QTest::newRow("220 kV double circuit tower, 2256302")
        << Case{sept2023, 7, 2, 9, 3, 0, 300} << "String of 20 numbers of 11kV Disc " << "7x3.55 mm"
        << QList<int>{4, 24, 24933, 572880, 528000, 598392, 10196, 16993, 69850, 8731, 1805042, 451260, 2256302};
    QTest::newRow("33 kV string of three")
        << Case{sept2023, 5, 1, 9, 2, 0, 100} << "String of 3 numbers of 11kV Disc " << "7x3.15 mm"
        << QList<int>{10, 30, 3740, 286440, 330000, 112200, 10930, 18216, 55000, 6875, 819661, 204915, 1024576};
    QTest::newRow("415 V steel pole, transport rounds up to even")
        << Case{sept2023, 0, 1, 9, 0, 0, 50} << "650V Pin" << "1x3.15 mm"
        << QList<int>{20, 60, 242, 286440, 198000, 14520, 14969, 24948, 8250, 1031, 548158, 137040, 685198};
    // 250 x 2.205 has a fraction: the item is one rounding of the whole
    // product (33075), not 60 x 551.
    QTest::newRow("6600 V pins, whole product rounded")
        << Case{QDate(2023, 10, 2), 3, 2, 9, 1, 1, 100} << "11kV Pin" << "7x2.59 mm"
        << QList<int>{10, 60, 551, 574182, 66150, 33075, 10101, 16835, 36934, 4617, 741894, 185474, 927368};
}

void TestLineCost::estimate()
{
    QFETCH(Case, input);
    QFETCH(QString, insulatorText);
    QFETCH(QString, earthWireText);
    QFETCH(QList<int>, figures);

    const LineCostResult r = ComputeLineCost(inputFor(input), CostingTables);
    QCOMPARE(r.InsulatorText, insulatorText);
    QCOMPARE(r.EarthWireText, earthWireText);
    const QList<int> actual{r.SupportCount,  r.InsulatorCount, r.InsulatorUnitPrice, r.ConductorCost,
                            r.SupportsCost,  r.InsulatorsCost, r.HardwareCost,       r.PccWorkCost,
                            r.EarthWireCost, r.EarthingCost,   r.SubTotal,           r.TransportCost,
                            r.GrandTotal};
    QCOMPARE(actual, figures);
    QCOMPARE(r.TransportCost, r.GrandTotal - r.SubTotal);
}

void TestLineCost::overflow_data()
{
    QTest::addColumn<int>("height");
    const suite::test::CaldrimontState state;  // the tables that name the rows (data comes before init)
    for (int h = 0; h < 9; ++h)
        QTest::newRow(qPrintable(CostingTables.TowerHeights[h])) << h;
}

void TestLineCost::overflow()
{
    // 200 towers a km: the hardware product (sum of items x supports) leaves
    // 32 bits although 0.15 % of it would fit.
    QFETCH(int, height);
    const LineCostInput in = inputFor(Case{QDate(2023, 9, 15), 4, 1, 9, 3, height, 5});
    QCOMPARE(in.Counts.SupportCount, 200);
    try {
        ComputeLineCost(in, CostingTables);
        QFAIL("no overflow reported");
    } catch (const suite::RuntimeError &e) {
        QCOMPARE(e.number(), suite::err::Overflow);
    }
}

void TestLineCost::followsAreaIndexBase()
{
    LineCostInput in = inputFor(Case{QDate(2023, 9, 15), 4, 1, 9, 2, 0, 100});
    in.AreaIndexBase = 2400;
    QCOMPARE(ComputeLineCost(in, CostingTables).ConductorCost, 343728);  // 2400 x 2.2 x 105 x 0.62
    // Before the base month the factor drops below 1.
    in.AreaIndexBase = 2000;
    in.Today = QDate(2003, 8, 20);
    const LineCostResult early = ComputeLineCost(in, CostingTables);
    QCOMPARE(early.EscalationFactor, 0.995);
    QCOMPARE(early.SupportsCost, 149250);
}

void TestLineCost::breakUpCells()
{
    const Case c{QDate(2023, 9, 15), 4, 1, 9, 2, 0, 100};
    const LineCostResult r = ComputeLineCost(inputFor(c), CostingTables);
    CostBreakUpTexts t;
    t.VoltageText = "11000";
    t.CircuitText = "Single Circuit";
    t.ConductorTypeText = "ACSR";
    t.ConductorNameText = "DOG ";
    t.StructureText = "Rail Pole (52kg/m)";
    t.HeightText = "9 metres";
    t.SpanText = "100";
    t.WordsCaption = *AmountInWords(r.GrandTotal);
    t.Today = c.today;
    const CostCellTable cells = CostCells(r, 105, t);

    using Row = std::array<QString, CostCellCols>;
    QCOMPARE(cells[1], (Row{"01", QString::fromUtf8("ACSR 'DOG ' Conductor having eq. Al csa=105 mm²"), "km", "3.3",
                            "86800", "286440"}));
    QCOMPARE(cells[2], (Row{"02", "Rail Pole (52kg/m) of height 9 metres", "no.", "10", "33000", "330000"}));
    QCOMPARE(cells[3], (Row{"03", "11kV Disc Type Insulators", "no.", "30", "880", "26400"}));
    QCOMPARE(cells[4], (Row{"04", "Line Hardwares- brackets/clamps etc.", "set", "10", "964", "9643"}));
    QCOMPARE(cells[5], (Row{"05", "7x2.59 mm Galvanized Earth Wire", "km", "1.1", "33500", "36850"}));
    QCOMPARE(cells[6], (Row{"06", "PCC Work at Pole/ Tower Sites", "no.", "10", "1607", "16071"}));
    QCOMPARE(cells[7], (Row{"07", "Earthings at Pole/ Tower Sites", "no.", "2", "2303", "4606"}));
    QCOMPARE(cells[8], (Row{"", "SUB-TOTAL", "", "", "", "710010"}));
    QCOMPARE(cells[9][3], QString("25%"));
    QCOMPARE(cells[9][4], QString("710010"));
    QCOMPARE(cells[9][5], QString("177502"));
    QCOMPARE(cells[10], (Row{"", "GRAND-TOTAL", "", "", "", "887512"}));
    QCOMPARE(cells[11][1],
             QString("Rupees Eight Lakh EightySeven Thousand Five Hundred Twelve Only. (As on 15/09/23)"));
    QCOMPARE(cells[12], Row{});
    QCOMPARE(cells[13][1], QString("INPUTS:"));
    QCOMPARE(cells[18][1], QString("Structure Type "));
    QCOMPARE(cells[20][1], QString("Ruling Span in metres"));
    QCOMPARE(cells[20][5], QString("100"));
    QCOMPARE(CostGridTitle(CommonTables.StandardVoltages[0]), QString("0.415 kV OVERHEAD LINES - COST BREAK-UP FOR ONE km LINE"));

    // A result without supports (never made by the window, whose spans give
    // 2 to 200) leaves the per-support rates empty instead of a made-up figure.
    LineCostResult none = r;
    none.SupportCount = 0;
    const CostCellTable empty = CostCells(none, 105, t);
    QCOMPARE(empty[4][4], QString());
    QCOMPARE(empty[6][4], QString());
    QCOMPARE(empty[4][5], QString("9643"));
}

namespace {

// The grid as the window holds it after FillCostGrid: the heading row from the
// column format, rows 1..20 from the cells.
QList<QStringList> gridRowsOf(const CostCellTable &cells)
{
    QList<QStringList> rows;
    QStringList heading;
    for (const QString &field : CostGridFormat.split(QLatin1Char('|')))
        heading << field.mid(1);
    rows << heading;
    for (int r = 1; r < CostCellRows; ++r) {
        QStringList row;
        for (const QString &cell : cells[r])
            row << cell;
        rows << row;
    }
    return rows;
}

QByteArray savedFor(const Case &c, const CostBreakUpTexts &texts, double kV)
{
    const LineCostResult r = ComputeLineCost(inputFor(c), CostingTables);
    CostBreakUpTexts t = texts;
    t.WordsCaption = *AmountInWords(r.GrandTotal);
    return SavedCostBreakUp(CostGridTitle(kV), gridRowsOf(CostCells(r, inputFor(c).AlArea, t)));
}

}  // namespace

void TestLineCost::savedBreakUpMatchesGolden()
{
    const Case c{QDate(2023, 9, 15), 4, 1, 9, 2, 0, 100};
    CostBreakUpTexts t{"11000", "Single Circuit", "ACSR", "DOG ", "Rail Pole (52kg/m)", "9 metres", "100", {}, c.today};
    const QByteArray bytes = savedFor(c, t, 11);
    SUITE_COMPARE_BYTES(bytes, suite::test::fixture("linecost/breakup_11kv.txt"));

    // 24 lines; each grid line has seven TABs.
    const QList<QByteArray> lines = bytes.split('\n');
    QCOMPARE(lines.size(), 25);  // the last CR LF leaves an empty tail
    for (int i = 2; i < 23; ++i)
        QCOMPARE(lines[i].count('\t'), 7);
    QCOMPARE(lines[0], QByteArray("11 KV OVERHEAD LINES - COST BREAK-UP FOR ONE KM LINE\r"));
    QCOMPARE(lines[2], QByteArray("S.N.\t\xA0         ITEM   DESCRIPTION\tUNIT\tQNTY.\tUNIT RATE\tAMOUNT IN Rs.\t\t\r"));
}

void TestLineCost::savedBreakUpDoubleCircuitTower()
{
    const Case c{QDate(2023, 9, 15), 7, 2, 9, 3, 0, 300};
    CostBreakUpTexts t{"220000", "Double Circuit", "ACSR", "DOG ", "Tower Structure", "12m & Base 2.6m", "300",
                       {}, c.today};
    SUITE_COMPARE_BYTES(savedFor(c, t, 220), suite::test::fixture("linecost/breakup_220kv_tower.txt"));
}

QTEST_GUILESS_MAIN(TestLineCost)
#include "tst_linecost.moc"

// The tables of the standard-sizes sheet and the file that saves one.
#include "pelltrax/standards/standardtables.h"
#include "tests/support/testfolder.h"

#include <QTest>

using namespace pelltrax;

namespace {

// Checks the two reference tables cell by cell, and the text lines that save one of them. A table
// built from the standard values carries its headings, second line and entries; gridCells() lays
// these out as one grid, savedTableLines() turns the grid into lines, and fileBytes() turns the
// lines into the bytes compared with the stored file. The standard values are built once and only
// read.
const StandardTables Tables = standardTables();

// Latin-1, with CR LF after the last line as well, so the comparison covers the line ends too.
QByteArray fileBytes(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toLatin1() + "\r\n";
    return bytes;
}

// The grid's cells as the window fills them: headings, second line, entries.
QList<QStringList> gridCells(const ReferenceTable &t)
{
    QStringList headings;
    // The first character of each part belongs to the format and not to the caption: "^  Sl.  "
    // gives "  Sl.  ", with its blanks kept.
    for (const QString &caption : t.format.split(QLatin1Char('|')))
        headings << caption.mid(1);
    QList<QStringList> cells{headings, t.secondLine};
    cells += t.rows;
    return cells;
}

}  // namespace

class TestStandardTables : public QObject {
    Q_OBJECT
private slots:
    void capacityRows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("cells");
        QTest::newRow("1") << 1 << QStringList{"1", "5.0   kVA", "4.00 %", ""};
        QTest::newRow("23, the last in kVA") << 23 << QStringList{"23", "800.0   kVA", "5.00 %", ""};
        QTest::newRow("24, the first in MVA") << 24 << QStringList{"24", "1.0   MVA", "5.00 %", ""};
        QTest::newRow("31") << 31 << QStringList{"31", "5.0   MVA", "7.15 %", ""};
        QTest::newRow("47") << 47 << QStringList{"47", "200.0   MVA", "12.50 %", ""};
    }
    void capacityRows()
    {
        QFETCH(int, row);
        QFETCH(QStringList, cells);
        const ReferenceTable t = standardCapacityTable(Tables.StandardRatingKVA, Tables.StandardImpedancePct);
        QCOMPARE(t.rows.size(), 47);
        // The row numbers count from 1, as in the first column of the table.
        QCOMPARE(t.rows.at(row - 1), cells);
    }

    void capacityHeadings()
    {
        const ReferenceTable t = standardCapacityTable(Tables.StandardRatingKVA, Tables.StandardImpedancePct);
        QCOMPARE(t.format, QStringLiteral("^  Sl.  |^Standard Size     |^Impedance Voltage|^ Remarks "));
        QCOMPARE(t.secondLine, (QStringList{"No.", "As per IS", "in percent", ""}));
        // 18 is the length of the caption without its '^'; the text for the next column is two
        // longer than its caption of 17 characters.
        QCOMPARE(t.widthTexts.at(1).size(), 18);
        QCOMPARE(t.widthTexts.at(2).size(), 19);
        QCOMPARE(t.status, QStringLiteral(" Standard Capacity of Transformers"));
    }

    void faultRows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("cells");
        // At least one decimal is written, and more where the voltage has them: 0.415 and 0.55
        // stay whole, while 400 becomes 400.0.
        QTest::newRow("1") << 1 << QStringList{"1", "0.415   kV", "30  MVA", ""};
        QTest::newRow("2") << 2 << QStringList{"2", "0.55   kV", "35  MVA", ""};
        QTest::newRow("3") << 3 << QStringList{"3", "3.3   kV", "200  MVA", ""};
        QTest::newRow("12") << 12 << QStringList{"12", "400.0   kV", "40000  MVA", ""};
    }
    void faultRows()
    {
        QFETCH(int, row);
        QFETCH(QStringList, cells);
        const ReferenceTable t = faultLevelTable(Tables.SystemVoltageKV, Tables.SystemFaultMVA);
        QCOMPARE(t.rows.size(), 12);
        QCOMPARE(t.rows.at(row - 1), cells);
        QCOMPARE(t.status, QStringLiteral(" Short Circuit MVA for different System Voltages"));
        QCOMPARE(t.secondLine, (QStringList{"No.", "Voltage in kV", "MVA", ""}));
    }

    void savedFaultLevels()
    {
        const ReferenceTable t = faultLevelTable(Tables.SystemVoltageKV, Tables.SystemFaultMVA);
        // The date is passed in, so the lines come out the same on each run and can be compared
        // with a stored file.
        const QStringList lines = savedTableLines(gridCells(t), 12, QDate(2026, 5, 4));
        // Four lines come before the entries and two after them.
        QCOMPARE(lines.size(), 4 + 12 + 2);
        SUITE_COMPARE_BYTES(fileBytes(lines), suite::test::fixture(QStringLiteral("pelltrax/faultlevels.txt")));
    }

    void savedCapacitiesEndInTwoTabs()
    {
        const ReferenceTable t = standardCapacityTable(Tables.StandardRatingKVA, Tables.StandardImpedancePct);
        const QStringList lines = savedTableLines(gridCells(t), 47, QDate(2026, 5, 4));
        QCOMPARE(lines.size(), 4 + 47 + 2);
        QCOMPARE(lines.at(1), QStringLiteral("  Sl.  \tStandard Size     \tImpedance Voltage\t Remarks "));
        // The second line and the entries have an extra tab after the second column, which the
        // heading line lacks. The entries have another after the third, in front of the empty
        // remarks.
        QCOMPARE(lines.at(2), QStringLiteral("No.\tAs per IS\t\tin percent\t"));
        QCOMPARE(lines.at(4 + 46), QStringLiteral("47\t200.0   MVA\t\t12.50 %\t\t"));
        QCOMPARE(lines.last(), QStringLiteral("Generated from Pelltrax (04/05/26)"));
    }
};

QTEST_GUILESS_MAIN(TestStandardTables)
#include "tst_standardtables.moc"

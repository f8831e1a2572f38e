// The cable properties as functions of their inputs: the rows at a
// temperature and frequency, the ranges, the report and the file.

#include "shared/core/gridtext.h"
#include "wendrift/sizing/cableproperties.h"

#include <QTest>

using namespace wendrift;

namespace {
// Passed to every call below. The expected cells hold for these tables only, so a changed standard
// value has to be changed in the rows as well.
const CableTables Tables = standardCableTables();
}

// The tests go from the calculated table to its captions, then to the report and the file made
// from it. cableProperties() takes its input in the order temperature, frequency, frequency kept
// from before, and copper or not.
class TestCableProperties : public QObject {
    Q_OBJECT
private slots:
    // The fourth cell is the resistance at 20 °C times (230 + temperature) / 250: 1 at 20, 1.22 at
    // 75 and 1.2 at 70. The last cell is the root of the squares of the fourth and fifth, as in
    // √(11.77² + 0.214²) = 11.7719. The seventh falls with the frequency and the sixth: 1000 / (2π
    // x 50 x 0.165) = 19.2915.
    void rows_data()
    {
        QTest::addColumn<bool>("copper");
        QTest::addColumn<QString>("temperature");
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("cells");
        QTest::newRow("copper 20 50 code 1") << true << "20" << "50" << 1
                                             << QStringList{"1", "1.5", "17", "11.7700", "0.2140", "0.1650", "19.2915",
                                                            "11.7719"};
        QTest::newRow("copper 75 50 code 10") << true << "75" << "50" << 10
                                              << QStringList{"10", "70.0", "165", "0.2978", "0.0740", "0.5000",
                                                             "6.3662", "0.3069"};
        QTest::newRow("aluminium 70 60 code 20") << false << "70" << "60" << 20
                                                 << QStringList{"20", "625.0", "480", "0.0611", "0.0924", "0.8750",
                                                                "3.0315", "0.1108"};
    }
    void rows()
    {
        QFETCH(bool, copper);
        QFETCH(QString, temperature);
        QFETCH(QString, frequency);
        QFETCH(int, code);
        QFETCH(QStringList, cells);
        const PropertiesTable t = cableProperties({temperature, frequency, 0, copper}, Tables);
        QVERIFY(t.valid);
        // Makes sure that the row asked for below exists. Codes count from 1 and rows from 0,
        // hence code - 1.
        QCOMPARE(t.rows.size(), 20);
        QCOMPARE(t.rows.at(code - 1), cells);
        QCOMPARE(t.metalCaption, copper ? QStringLiteral("Copper") : QStringLiteral("Aluminium"));
    }

    // A temperature has to be above -230 and is refused at 121. The frequency limits 40 and 70
    // themselves are allowed. resetBox is 1 for the temperature and 2 for the frequency.
    void ranges_data()
    {
        QTest::addColumn<QString>("temperature");
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<double>("kept");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("resetBox");
        // At -230 °C and below the resistance factor is 0 or negative.
        QTest::newRow("-241") << "-241" << "50" << 0.0 << false << 1;
        QTest::newRow("-235") << "-235" << "50" << 0.0 << false << 1;
        QTest::newRow("-230") << "-230" << "50" << 0.0 << false << 1;
        QTest::newRow("-229.99") << "-229.99" << "50" << 0.0 << true << 0;
        QTest::newRow("-30") << "-30" << "50" << 0.0 << true << 0;
        QTest::newRow("-242") << "-242" << "50" << 0.0 << false << 1;
        QTest::newRow("121") << "121" << "50" << 0.0 << false << 1;
        QTest::newRow("40 Hz") << "20" << "40" << 0.0 << true << 0;
        QTest::newRow("70 Hz") << "20" << "70" << 0.0 << true << 0;
        QTest::newRow("39.9 Hz") << "20" << "39.9" << 0.0 << false << 2;
        QTest::newRow("70.1 Hz") << "20" << "70.1" << 0.0 << false << 2;
        // With a kept value of 0 the letters leave the frequency at 0, outside 40 to 70. The next
        // row has 60 kept from an earlier press and passes with the same letters.
        QTest::newRow("letters, first press") << "20" << "abc" << 0.0 << false << 2;
        QTest::newRow("letters after 60 Hz") << "20" << "abc" << 60.0 << true << 0;
        // Empty boxes count as 20 and 50, which captions() reads back.
        QTest::newRow("empty boxes") << "" << "" << 0.0 << true << 0;
    }
    void ranges()
    {
        QFETCH(QString, temperature);
        QFETCH(QString, frequency);
        QFETCH(double, kept);
        QFETCH(bool, valid);
        QFETCH(int, resetBox);
        const PropertiesTable t = cableProperties({temperature, frequency, kept, true}, Tables);
        QCOMPARE(t.valid, valid);
        // The 0 in the passing rows only fills the column and is not compared.
        if (!valid)
            QCOMPARE(t.resetBox, resetBox);
        // Asked for aluminium, no row brings back a replacement text. For copper a refused
        // temperature does, see noResistanceBelowItsZero.
        QCOMPARE(cableProperties({temperature, frequency, kept, false}, Tables).resetText, QString());
    }

    void noResistanceBelowItsZero()
    {
        // -241 °C would give the factor -0.044 and every resistance negative.
        const PropertiesTable t = cableProperties({"-241", "50", 0, true}, Tables);
        // (230 - 241) / 250 = -0.044, so the input has to be refused before any row is calculated,
        // and the table stays empty.
        QVERIFY(!t.valid);
        QVERIFY(t.rows.isEmpty());
        QCOMPARE(t.message, QStringLiteral("Temperature range is between -241°C and 120°C"));
        QCOMPARE(t.resetText, QStringLiteral("20"));
        // Just above it the resistances are small and positive.
        const PropertiesTable above = cableProperties({"-229.99", "50", 0, true}, Tables);
        // The factor is (230 - 229.99) / 250 = 0.00004, and times 11.77 it gives 0.00047, shown
        // with four decimals as 0.0005.
        QCOMPARE(above.rows.at(0).at(3), QStringLiteral("0.0005"));  // 0.00004 x 11.77
        // The caption is rounded to one decimal, so it can show -230.0 for a temperature that was
        // still allowed.
        QCOMPARE(above.temperatureCaption, QStringLiteral("-230.0"));
    }

    void captions()
    {
        // Letters in the temperature box are not refused here as they are in the frequency box:
        // the caption comes out as zero, written without its leading digit.
        QCOMPARE(cableProperties({"abc", "60", 0, true}, Tables).temperatureCaption, QStringLiteral(".0"));
        const PropertiesTable t = cableProperties({"", "", 0, true}, Tables);
        // Empty boxes get the values that were used, so that the texts agree with the captions.
        QCOMPARE(t.temperatureText, QStringLiteral("20"));
        QCOMPARE(t.frequencyText, QStringLiteral("50"));
        QCOMPARE(t.frequencyCaption, QStringLiteral("50.0"));
        QCOMPARE(cableProperties({"20", "60", 0, false}, Tables).frequencyCaption, QStringLiteral("60.0"));
    }

    void report()
    {
        const PropertiesTable t = cableProperties({"20", "50", 0, true}, Tables);
        // The grid has two heading rows above the data. The units stand in for both, since the
        // report only has to find the data from the third row on.
        QList<QStringList> cells{propertiesUnits(), propertiesUnits()};
        cells << t.rows;
        const QStringList lines = propertiesReportLines("Copper", "20.0", "50.0", cells, QDate(2026, 5, 4));
        QCOMPARE(lines.first(), QStringLiteral("COPPER CABLE PROPERTIES AT 20.0°C TEMPERATURE AND 50.0Hz FREQUENCY"));
        QCOMPARE(lines.size(), 1 + 1 + 2 + 1 + 20 + 1 + 1);
        QCOMPARE(lines.at(5), t.rows.first().join('\t'));
        QCOMPARE(lines.last(), QStringLiteral("Generated from Kavro Wendrift (04/05/26)"));
    }

    void fileRoundTrip()
    {
        const PropertiesTable t = cableProperties({"20", "50", 0, true}, Tables);
        QList<QStringList> all{QStringList(8, "h"), propertiesUnits()};
        all << t.rows;
        // Fills up to the fixed number of grid rows with eight empty cells each, so the round trip
        // also covers rows without content.
        while (all.size() < PropertyRows)
            all << QStringList(8, QString());
        const PropertiesFile f{"20", "50", "Copper", suite::gridtext::join(all)};
        const PropertiesFileBytes bytes = propertiesFileBytes(f);
        QVERIFY(bytes.refusal.isEmpty());
        // The order in the file is temperature, frequency, metal and then the grid text, each item
        // in quotes with its own line end.
        QVERIFY(bytes.bytes.startsWith("\"20\"\r\n\"50\"\r\n\"Copper\"\r\n\"h\th"));
        const PropertiesFileContents back = readPropertiesFile(bytes.bytes);
        QCOMPARE(back.outcome, PropertiesRead::Read);
        QCOMPARE(back.file.gridText, f.gridText);
        QCOMPARE(back.file.metal, f.metal);
    }

    // The metal has to be written exactly "Copper" to be taken, unlike in the cable file, where
    // case does not matter. A temperature made of letters has an outcome of its own, apart from
    // one that is out of range.
    void fileRefusals_data()
    {
        QTest::addColumn<QString>("temperature");
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<QString>("metal");
        QTest::addColumn<int>("outcome");
        QTest::newRow("copper") << "20" << "50" << "copper" << int(PropertiesRead::WrongKind);
        QTest::newRow("Cond.type") << "20" << "50" << "Cond.type" << int(PropertiesRead::WrongKind);
        QTest::newRow("121") << "121" << "50" << "Copper" << int(PropertiesRead::WrongKind);
        QTest::newRow("71 Hz") << "20" << "71" << "Copper" << int(PropertiesRead::WrongKind);
        QTest::newRow("letters") << "abc" << "50" << "Copper" << int(PropertiesRead::NotANumber);
    }
    void fileRefusals()
    {
        QFETCH(QString, temperature);
        QFETCH(QString, frequency);
        QFETCH(QString, metal);
        QFETCH(int, outcome);
        // The writer accepts these values as they are, so the outcome compared below comes from
        // the reader.
        const PropertiesFileBytes bytes = propertiesFileBytes({temperature, frequency, metal, "a\tb"});
        QCOMPARE(int(readPropertiesFile(bytes.bytes).outcome), outcome);
    }

    void shortFileAndDoubleQuote()
    {
        // Three complete items without the grid text count as short, not as a wrong kind of file.
        QCOMPARE(readPropertiesFile("\"20\"\r\n\"50\"\r\n\"Copper\"\r\n").outcome, PropertiesRead::Short);
        const PropertiesFileBytes bytes = propertiesFileBytes({"2\"0", "50", "Copper", "a"});
        // A quote inside a text would break the quoting of the file, so nothing is written and the
        // refusal names the text.
        QVERIFY(bytes.bytes.isEmpty());
        QVERIFY(bytes.refusal.contains(QStringLiteral("2\"0")));
    }
};

// No widgets are used, so the test runs without a display.
QTEST_GUILESS_MAIN(TestCableProperties)
#include "tst_cableproperties.moc"

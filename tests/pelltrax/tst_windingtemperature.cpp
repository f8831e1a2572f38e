// The winding temperature by the resistance method: checks and results.
#include "pelltrax/temperature/windingtemperature.h"

#include <QTest>

using namespace pelltrax;

// Lets QtTest keep a WindingReadings in a data column, which is stored as a QVariant. The macro
// has to stand outside any namespace, with the full type name, and before the first addColumn or
// QFETCH of the type.
Q_DECLARE_METATYPE(pelltrax::WindingReadings)

namespace {

WindingReadings readings(const QStringList &texts)
{
    WindingReadings r{};
    for (int i = 0; i < WindingBoxes; ++i)
        r[i] = texts.at(i).toDouble();
    return r;
}

}  // namespace

// Calls the check and the calculation directly, with no window, so limits and rounding can be
// tested apart from the message handling.
class TestWindingTemperature : public QObject {
    Q_OBJECT
private slots:
    void results_data()
    {
        QTest::addColumn<WindingReadings>("r");
        QTest::addColumn<bool>("copper");
        QTest::addColumn<QString>("hot");
        QTest::addColumn<QString>("rise");
        QTest::newRow("defaults, aluminium") << readings(windingStartTexts()) << false << "61.9°C" << "39.9°C";
        QTest::newRow("defaults, copper") << readings(windingStartTexts()) << true << "63.4°C" << "41.4°C";
        QTest::newRow("test values, aluminium") << readings(windingTestTexts()) << false << "63.8°C" << "41.8°C";
        QTest::newRow("test values, copper") << readings(windingTestTexts()) << true << "65.4°C" << "43.4°C";
        // 20 × 245 / 20 − 225 = 20 against 19.5 °C around the winding.
        QTest::newRow("rise below one") << WindingReadings{20, 20, 19.5, 20} << false << "20.0°C" << ".5°C";
        // 19 × 245 / 20 − 225 = 7.75 and 7.75 − 20 = −12.25. Both ties round away from zero, to
        // 7.8 and -12.3, and a winding that ends up colder is a valid result.
        QTest::newRow("hot below cold") << WindingReadings{20, 20, 20, 19} << false << "7.8°C" << "-12.3°C";
    }
    void results()
    {
        QFETCH(WindingReadings, r);
        QFETCH(bool, copper);
        QFETCH(QString, hot);
        QFETCH(QString, rise);
        // Makes sure the row holds readings that the checks accept before its result is compared.
        QVERIFY(checkResistanceInputs(r).passed());
        const WindingTemperature t = windingTemperature(r, copper);
        QCOMPARE(temperatureText(t.hotC), hot);
        QCOMPARE(temperatureText(t.riseK), rise);
    }

    void defaultInFull()
    {
        const WindingTemperature t = windingTemperature(readings(windingStartTexts()), false);
        // 249 is the constant 225 plus the cold ambient of 24, which gives 61.926. The unrounded
        // value is compared because the one-decimal text would hide an error of several
        // hundredths.
        QVERIFY(qAbs(t.hotC - (23.392 * 249 / 20.3 - 225)) < 1e-9);
    }

    void boundaries_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("passes");
        // The lower limits are outside their ranges and the upper ones inside: -50 fails but 200
        // passes, and a resistance of 0 fails but 1000 passes.
        QTest::newRow("cold -50") << int(BoxColdAmbient) << -50.0 << false;
        QTest::newRow("cold -49.9") << int(BoxColdAmbient) << -49.9 << true;
        QTest::newRow("cold 200") << int(BoxColdAmbient) << 200.0 << true;
        QTest::newRow("cold 200.1") << int(BoxColdAmbient) << 200.1 << false;
        QTest::newRow("hot ambient -50") << int(BoxHotAmbient) << -50.0 << false;
        QTest::newRow("hot ambient 200.1") << int(BoxHotAmbient) << 200.1 << false;
        QTest::newRow("cold resistance 0") << int(BoxColdResistance) << 0.0 << false;
        QTest::newRow("cold resistance 1000") << int(BoxColdResistance) << 1000.0 << true;
        QTest::newRow("cold resistance 1000.01") << int(BoxColdResistance) << 1000.01 << false;
        QTest::newRow("hot resistance 0") << int(BoxHotResistance) << 0.0 << false;
        QTest::newRow("hot resistance 1000") << int(BoxHotResistance) << 1000.0 << true;
        QTest::newRow("hot resistance 1001") << int(BoxHotResistance) << 1001.0 << false;
    }
    void boundaries()
    {
        QFETCH(int, box);
        QFETCH(double, value);
        QFETCH(bool, passes);
        // The other boxes keep readings that pass, so a failure can come only from the box under
        // test.
        WindingReadings r = readings(windingStartTexts());
        r[box] = value;
        const WindingCheck c = checkResistanceInputs(r);
        QCOMPARE(c.passed(), passes);
        // After a pass there is no failed box or message to compare.
        if (passes)
            return;
        QCOMPARE(c.failedBox, box);
        const bool ambient = box == BoxColdAmbient || box == BoxHotAmbient;
        QCOMPARE(c.warning, ambient);
        QCOMPARE(c.message, ambient ? QStringLiteral("Ambient temperature should lie between -50 and 200°C")
                                    : QStringLiteral("Winding Resistance of Transformer should be positive below "
                                                     "1000 only."));
    }

    void firstFailureEndsTheChecks()
    {
        // Before any number every value is 0: the temperatures pass, the
        // cold resistance is the first to fail.
        QCOMPARE(checkResistanceInputs(WindingReadings{}).failedBox, int(BoxColdResistance));
    }
};

// No widgets are used, so a QCoreApplication is enough and the test runs without a display.
QTEST_GUILESS_MAIN(TestWindingTemperature)
#include "tst_windingtemperature.moc"

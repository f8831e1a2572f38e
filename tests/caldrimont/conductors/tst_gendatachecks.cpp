#include "caldrimont/conductors/gendatachecks.h"
#include "tests/support/caldrimontstate.h"

#include <QtTest>
#include <cmath>
#include <memory>

using namespace caldrimont;

namespace {
std::array<QString, 8> defaultTexts()
{
    std::array<QString, 8> t;
    for (std::size_t i = 0; i < t.size(); ++i)
        t[i] = QString::fromLatin1(constantBoxes()[i].defaultText);
    return t;
}
}  // namespace

class TestGenData : public QObject {
    Q_OBJECT
    std::unique_ptr<suite::test::CaldrimontState> state;
private slots:
    void init() { state = std::make_unique<suite::test::CaldrimontState>(); }
    void cleanup() { state.reset(); }

    void defaultsPassAndFillTheConstants()
    {
        MaterialConstantsData constants;
        QCOMPARE(takeConstants(defaultTexts(), constants), -1);
        QCOMPARE(constants.AlUTS, 13.0);
        QCOMPARE(constants.SteelUTS, 143.0);
        QCOMPARE(constants.AlloyUTS, 29.94);
        QCOMPARE(constants.CuResistivity, 17.86);
        QCOMPARE(constants.AlResistivity, 28.7);
        QCOMPARE(constants.SteelResistivity, 150.0);
        QCOMPARE(constants.AlSpecificGravity, 2.74);
        QCOMPARE(constants.SteelSpecificGravity, 7.85);
        QCOMPARE(constants.SteelUTSCalc, 0.0);  // never shown, never taken
    }

    void firstFailureInBoxOrder_data()
    {
        QTest::addColumn<QStringList>("changes");  // box index=text
        QTest::addColumn<int>("failed");
        QTest::addColumn<QString>("message");
        QTest::newRow("aluminium 2.9") << QStringList{"0=2.9"} << 0
                                       << "Ultimate Tensile Strength of Aluminium\r\nmust lie between 3 and 30 kg/ sq.mm.";
        QTest::newRow("steel res 350, copper 0") << QStringList{"5=350", "3=0"} << 3
                                                 << "Electrical Resistivity of copper must lie\r\nbetween 5 and 30 ohm sq.mm./km";
        QTest::newRow("not a number counts as 0") << QStringList{"6=abc"} << 6
                                                  << "Specific gravity of Aluminium must lie\r\nbetween 1.5 and 4.0";
        QTest::newRow("leading number taken") << QStringList{"7=9.5kg"} << -1 << QString();
        QTest::newRow("both ends included") << QStringList{"0=3", "1=200", "7=10"} << -1 << QString();
        QTest::newRow("steel strength above") << QStringList{"1=200.01"} << 1
                                              << "Ultimate Tensile Strength of Steel must lie\r\nbetween 100 and 200 kg/ sq.mm.";
        QTest::newRow("alloy") << QStringList{"2=9.99"} << 2
                               << "Ultimate Tensile Strength of Aluminium Alloy\r\nmust lie between 10 and 60 kg/ sq.mm.";
        QTest::newRow("aluminium res") << QStringList{"4=51"} << 4
                                       << "Electrical Resistivity of Aluminium must\r\nlie between 10 and 50 ohm sq.mm./km";
        QTest::newRow("steel gravity") << QStringList{"7=4.9"} << 7
                                       << "Specific gravity of Steel must lie\r\nbetween 5.0 and 10.0";
        QTest::newRow("too large for a double") << QStringList{"5=1e999"} << 5
                                                << "Electrical Resistivity of Steel must lie\r\nbetween 80 and 300 ohm sq.mm./km";
    }
    void firstFailureInBoxOrder()
    {
        QFETCH(QStringList, changes);
        QFETCH(int, failed);
        QFETCH(QString, message);
        auto texts = defaultTexts();
        MaterialConstantsData constants = MaterialConstants;
        for (const QString &c : changes)
            texts[std::size_t(c.section('=', 0, 0).toInt())] = c.section('=', 1);
        QCOMPARE(takeConstants(texts, constants), failed);
        if (failed >= 0)
            QCOMPARE(constantMessage(failed), message);
    }

    void rejectedValuesStayInTheConstants()
    {
        auto texts = defaultTexts();
        texts[5] = QStringLiteral("350");
        texts[3] = QStringLiteral("0");
        MaterialConstantsData constants = MaterialConstants;
        QCOMPARE(takeConstants(texts, constants), 3);
        QCOMPARE(constants.SteelResistivity, 350.0);
        QCOMPARE(constants.CuResistivity, 0.0);
    }

    void spacingRange_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("99") << "99" << false;
        QTest::newRow("99.5") << "99.5" << true;
        QTest::newRow("100") << "100" << true;
        QTest::newRow("12000") << "12000" << true;
        QTest::newRow("12000.5") << "12000.5" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("text") << "far" << false;
        QTest::newRow("negative") << "-700" << false;
        QTest::newRow("huge") << "1e999" << false;
        QTest::newRow("beyond single precision") << "1e39" << false;
        QTest::newRow("far below") << "-1e39" << false;
    }
    void spacingRange()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QCOMPARE(spacingAccepted(spacingValue(text)), accepted);
    }

    void meanSpacingIsTheCubeRoot()
    {
        QCOMPARE(qRound(meanSpacingOf(700, 700, 1400) * 100), 88194);
        QCOMPARE(meanSpacingOf(700, 700, 700), 700.0);
        QCOMPARE(spacingMessage(),
                 QStringLiteral("Values of d must be between 100..12000\r\nCheck values of conductors separation(s)."));
    }

    void coupledThirdSpacing()
    {
        QCOMPARE(coupledD3Text(800, 900), QStringLiteral("1700"));
        QCOMPARE(coupledD3Text(700, 700), QStringLiteral("1400"));
        QCOMPARE(coupledD3Text(spacingValue("700.1"), spacingValue("0.2")), QStringLiteral("700.3"));
    }

    // The whole check of Ready...Go!: constants first, spacings after.
    void setupCheck_data()
    {
        QTest::addColumn<QStringList>("changes");  // box index=text
        QTest::addColumn<QStringList>("spacings");
        QTest::addColumn<int>("failed");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<double>("mean");
        QTest::addColumn<QString>("message");
        const QString spacingRefused =
            "Values of d must be between 100..12000\r\nCheck values of conductors separation(s).";
        QTest::newRow("defaults") << QStringList{} << QStringList{"700", "700", "700"} << -1 << true << true << 700.0
                                  << QString();
        QTest::newRow("one wider") << QStringList{} << QStringList{"800", "700", "700"} << -1 << true << true
                                   << std::cbrt(800.0 * 700 * 700) << QString();
        QTest::newRow("constant refused first") << QStringList{"0=2.9"} << QStringList{"99", "700", "700"} << 0 << false
                                                << false << 0.0
                                                << "Ultimate Tensile Strength of Aluminium\r\nmust lie between 3 and 30 kg/ sq.mm.";
        QTest::newRow("d3 refused") << QStringList{} << QStringList{"700", "700", "12000.5"} << -1 << true << false
                                    << 0.0 << spacingRefused;
        QTest::newRow("d1 empty") << QStringList{} << QStringList{"", "700", "700"} << -1 << true << false << 0.0
                                  << spacingRefused;
    }
    void setupCheck()
    {
        QFETCH(QStringList, changes);
        QFETCH(QStringList, spacings);
        QFETCH(int, failed);
        QFETCH(bool, taken);
        QFETCH(bool, accepted);
        QFETCH(double, mean);
        QFETCH(QString, message);
        SetupInput in{defaultTexts(), {spacings[0], spacings[1], spacings[2]}, MaterialConstants};
        for (const QString &c : changes)
            in.constantTexts[std::size_t(c.section('=', 0, 0).toInt())] = c.section('=', 1);
        const SetupCheck check = checkSetup(in);
        QCOMPARE(check.failedConstant, failed);
        QCOMPARE(check.spacingsTaken, taken);
        QCOMPARE(check.accepted(), accepted);
        QCOMPARE(check.meanSpacing, mean);
        QCOMPARE(check.message(), message);
        if (taken)
            QCOMPARE(check.spacings[0], spacingValue(spacings[0]));
        // The refused value is taken all the same; the shared state is not.
        QCOMPARE(check.constants.AlUTS, changes.isEmpty() ? 13.0 : 2.9);
        QCOMPARE(MaterialConstants.AlUTS, 13.0);
        QCOMPARE(LineCase.MeanSpacing, 0.0);
    }

    void choices_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("kind");
        QTest::newRow("ACSR default") << 0 << 0 << 20 << "Default ACSR cond. data" << "ACSR";
        QTest::newRow("ACSR calculated") << 0 << 1 << 21 << "Calculated ACSR cond. data" << "ACSR";
        QTest::newRow("ACSR own") << 0 << 2 << 22 << "" << "User's Type";
        QTest::newRow("AAAC default") << 1 << 0 << 23 << "Default AAAC cond. data" << "AAAC";
        QTest::newRow("AAAC calculated") << 1 << 1 << 24 << "Calculated AAAC cond. data" << "AAAC";
        QTest::newRow("AAAC own") << 1 << 2 << 25 << "" << "User's Type";
    }
    void choices()
    {
        QFETCH(int, type);
        QFETCH(int, source);
        QFETCH(int, code);
        QFETCH(QString, label);
        QFETCH(QString, kind);
        const auto t = ConductorType(type);
        const auto s = DataSource(source);
        QCOMPARE(int(dataSetResultCode(t, s)), code);
        QCOMPARE(dataSetLabel(t, s), label);
        QCOMPARE(dataSetKind(t, s), kind);
    }

    void ownDataLabels()
    {
        QCOMPARE(ownDataLabel(22), QStringLiteral("User's own ACSR cond. data"));
        QCOMPARE(ownDataLabel(25), QStringLiteral("User's own AAAC cond. data"));
        QCOMPARE(ownDataLabel(20), QString());
    }
};

QTEST_GUILESS_MAIN(TestGenData)
#include "tst_gendatachecks.moc"

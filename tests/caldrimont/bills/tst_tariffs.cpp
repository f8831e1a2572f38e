// The rate files of the six agencies, their reading and what the bill
// calculation takes from them.

#include "caldrimont/bills/tariffs.h"
#include "caldrimont/state/programevents.h"
#include "shared/core/errors.h"
#include "tests/caldrimont/bills/billsidestate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>

using namespace caldrimont;
using suite::test::fixture;
using suite::test::ProgramFolderFixture;

namespace {

const QStringList DefaultBoxes = {"10",  "10", "1.25", "20", "20", "1",    "3.0743",
                                  "6",   "7.5", "10",  "10", "1200", "1", "26/01/2003", "11000"};

QStringList boxesOf(int slot)
{
    QStringList list;
    for (const QString &t : ratesInfo().boxes[size_t(slot)])
        list << t;
    return list;
}

void placeRateFile(int slot, const QByteArray &bytes)
{
    QFile f(rateFilePath(slot));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TariffReport readSlot(int slot)
{
    Tariff.RateFileName = rateFileName(slot);
    return ReadAgencyRates(slot);
}

}  // namespace

class TestTariffs : public QObject {
    Q_OBJECT

    std::unique_ptr<suite::test::BillSideState> m_state;

private slots:
    void init() { m_state = std::make_unique<suite::test::BillSideState>(); }

    void cleanup() { m_state.reset(); }

    void slotTable_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("key");
        QTest::newRow("0") << 0 << "Dps.dll" << "DPS" << "ComA";
        QTest::newRow("1") << 1 << "Dvc.dll" << "DVC" << "ComB";
        QTest::newRow("2") << 2 << "Jseb.dll" << "JSEB" << "ComC";
        QTest::newRow("3") << 3 << "Cseb.dll" << "CSEB" << "ComD";
        QTest::newRow("4") << 4 << "Oseb.dll" << "OSEB" << "ComE";
        QTest::newRow("5") << 5 << "Wbseb.dll" << "WBSEB" << "ComF";
    }
    void slotTable()
    {
        QFETCH(int, slot);
        QFETCH(QString, file);
        QFETCH(QString, caption);
        QFETCH(QString, key);
        ProgramFolderFixture &folder = m_state->folder();
        QCOMPARE(rateFileName(slot), file);
        QCOMPARE(QLatin1String(agencySlots()[size_t(slot)].designCaption), caption);
        QCOMPARE(QLatin1String(agencySlots()[size_t(slot)].settingsKey), key);
        QCOMPARE(rateFilePath(slot), folder.path() + "/system/" + file);
    }

    // Every agency's missing file is created with the same 15 default lines
    // and read back at once, without a message.
    void missingFileGetsDefaults_data() { slotTable_data(); }
    void missingFileGetsDefaults()
    {
        QFETCH(int, slot);
        SUITE_COMPARE_BYTES(initialRateFileBytes(), fixture("tariffs/default_rates.dll"));
        QVERIFY(readSlot(slot).clean());
        QFile f(rateFilePath(slot));
        QVERIFY(f.open(QIODevice::ReadOnly));
        SUITE_COMPARE_BYTES(f.readAll(), fixture("tariffs/default_rates.dll"));
        QCOMPARE(boxesOf(slot), DefaultBoxes);
        const TariffRateArray expected = {10, 10, 1.25, 20, 20, 1, 3.0743, 6, 7.5, 10, 10, 1200, 1, 11000, 0, 0};
        QCOMPARE(Tariff.TariffRates, expected);
        // The other slots keep their design texts.
        const int other = (slot + 1) % AgencyCount;
        QCOMPARE(ratesInfo().boxes[size_t(other)][13], QStringLiteral("06/01/2003"));
    }

    // A file as Update writes it holds the date without quotes; the reader
    // gives the same text either way.
    void updatedFileAndRoundTrip()
    {
        placeRateFile(3, fixture("tariffs/updated_rates.dll"));
        QVERIFY(readSlot(3).clean());
        QCOMPARE(boxesOf(3), (QStringList{"12", "8", "1.5", "25", "15", "2", "4.125", "7", "8.5", "11", "12",
                                          "1500", "1.5", "14/03/2005", "33000"}));
        QCOMPARE(Tariff.TariffRates[6], 4.125);
        QCOMPARE(Tariff.TariffRates[13], 33000.0);
        SUITE_COMPARE_BYTES(rateFileBytes(ratesInfo().boxes[3]), fixture("tariffs/updated_rates.dll"));

        // The default file read and written again the way Update does:
        // numbers in their shortest form, the date without its quotes.
        readSlot(0);
        QCOMPARE(rateFileBytes(ratesInfo().boxes[0]).split('\r').at(13), QByteArray("\n26/01/2003"));
    }

    void shortFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("ratesRead");
        QTest::newRow("13 lines") << "short_13_lines.dll" << 13;
        QTest::newRow("empty") << "empty.dll" << 0;
    }
    void shortFiles()
    {
        QFETCH(QString, file);
        QFETCH(int, ratesRead);
        Tariff.TariffRates.fill(99);
        placeRateFile(1, fixture("tariffs/" + file));
        // One problem, told as a corrupted file (tst_billsideloads shows its text).
        const TariffReport report = readSlot(1);
        QCOMPARE(report.problems.size(), 1);
        QVERIFY(report.problems.first().corruptedFile);
        QCOMPARE(report.problems.first().errorNumber, suite::err::InputPastEnd);
        const TariffRateArray updated = {12, 8, 1.5, 25, 15, 2, 4.125, 7, 8.5, 11, 12, 1500, 1.5};
        for (int k = 0; k < RateCount; ++k)
            QCOMPARE(Tariff.TariffRates[size_t(k)], k < ratesRead ? updated[size_t(k)] : 99.0);
        // The voltage and the date keep what they held.
        QCOMPARE(Tariff.TariffRates[13], 99.0);
        QCOMPARE(ratesInfo().boxes[1][13], QStringLiteral("06/01/2003"));
        QCOMPARE(ratesInfo().boxes[1][14], QStringLiteral("11000"));
        QCOMPARE(ratesInfo().boxes[1][0], ratesRead ? QStringLiteral("12") : QStringLiteral("10"));
        // The file is left as it was.
        QCOMPARE(QFile(rateFilePath(1)).size(), fixture("tariffs/" + file).size());
    }

    // An emptied rate line is an empty rate, read as 0: the rates after it,
    // the date and the voltage stay in their places.
    void emptyRateLineKeepsTheLaterRates()
    {
        QList<QByteArray> lines = fixture("tariffs/updated_rates.dll").split('\n');
        lines[11] = "\r";  // the meter rent
        placeRateFile(3, lines.join('\n'));
        QVERIFY(readSlot(3).clean());
        QCOMPARE(Tariff.TariffRates[11], 0.0);
        QCOMPARE(Tariff.TariffRates[12], 1.5);
        QCOMPARE(Tariff.TariffRates[13], 33000.0);
        QCOMPARE(boxesOf(3), (QStringList{"12", "8", "1.5", "25", "15", "2", "4.125", "7", "8.5", "11", "12",
                                          "0", "1.5", "14/03/2005", "33000"}));
    }

    // What Update takes as a rate: a number that reads back as itself, as
    // one item of its line.
    void storableRates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("storable");
        QTest::newRow("whole") << "1200" << true;
        QTest::newRow("decimal") << "3.0743" << true;
        QTest::newRow("point first") << ".85" << true;
        QTest::newRow("exponent") << "1.773E-05" << true;
        QTest::newRow("blanks around") << " 10 " << true;
        QTest::newRow("negative zero") << "-0" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blanks only") << "   " << false;
        QTest::newRow("letters") << "12a" << false;
        QTest::newRow("two numbers") << "10 20" << false;
        QTest::newRow("sign apart") << "- 5" << false;
        QTest::newRow("comma") << "1,5" << false;
        QTest::newRow("too large") << "1e400" << false;
        QTest::newRow("not a number") << "nan" << false;
        QTest::newRow("infinite") << "inf" << false;
        QTest::newRow("line break") << "10\n20" << false;
    }
    void storableRates()
    {
        QFETCH(QString, text);
        QFETCH(bool, storable);
        QCOMPARE(isStorableRate(text), storable);
        RateBoxTexts boxes;
        TariffRateArray rates{};
        QVERIFY(readRateItems(fixture("tariffs/updated_rates.dll"), rates, boxes).complete());
        QCOMPARE(firstUnstorableRate(boxes), -1);
        boxes[RateFileVoltageItem] = text;
        QCOMPARE(firstUnstorableRate(boxes), storable ? -1 : RateFileVoltageItem);
        boxes[4] = text;
        QCOMPARE(firstUnstorableRate(boxes), storable ? -1 : 4);
        // The date is a text: anything goes.
        boxes[RateFileDateItem] = text;
        QCOMPARE(firstUnstorableRate(boxes), storable ? -1 : 4);
    }

    // A number beyond the range of a double is passed over: its slot keeps
    // its value and the rest of the file is read.
    void overflowKeepsTheSlot()
    {
        Tariff.TariffRates.fill(0);
        Tariff.TariffRates[2] = 1.25;
        placeRateFile(2, fixture("tariffs/overflow_rate.dll"));
        QVERIFY(readSlot(2).clean());
        QCOMPARE(Tariff.TariffRates[2], 1.25);
        QCOMPARE(ratesInfo().boxes[2][2], QStringLiteral("1.25"));
        QCOMPARE(Tariff.TariffRates[3], 25.0);
        QCOMPARE(Tariff.TariffRates[13], 33000.0);
        QCOMPARE(ratesInfo().boxes[2][13], QStringLiteral("14/03/2005"));
    }

    // A date typed with a comma reads as two items: the part after the
    // comma becomes the voltage.
    void commaInDate()
    {
        placeRateFile(4, fixture("tariffs/comma_in_date.dll"));
        QVERIFY(readSlot(4).clean());
        QCOMPARE(ratesInfo().boxes[4][13], QStringLiteral("14/03"));
        QCOMPARE(Tariff.TariffRates[13], 2005.0);
        QCOMPARE(ratesInfo().boxes[4][14], QStringLiteral("2005"));
    }

    void otherErrorShowsNumberAndDescription()
    {
        Tariff.TariffRates.fill(99);
        placeRateFile(5, fixture("tariffs/not_a_number.dll"));
        const TariffReport report = readSlot(5);
        QCOMPARE(report.problems.size(), 1);
        QCOMPARE(report.problems.first().errorNumber, 13);
        QCOMPARE(report.problems.first().description, QStringLiteral("Type mismatch"));
        QVERIFY(!report.problems.first().corruptedFile);
        QCOMPARE(Tariff.TariffRates[0], 12.0);
        QCOMPARE(Tariff.TariffRates[1], 99.0);
        QCOMPARE(Tariff.TariffRates[2], 99.0);
    }

    // A missing file that cannot be made (the system folder is closed to the
    // user) is reported as a file not written, and the defaults are used
    // from memory.
    void defaultsThatCannotBeWritten()
    {
        ProgramFolderFixture &folder = m_state->folder();
        Tariff.TariffRates.fill(99);
        QDir(folder.path()).rmdir("system");
        folder.write("system", "not a folder");
        const TariffReport report = readSlot(0);
        QCOMPARE(report.problems.size(), 1);
        QVERIFY(report.problems.first().fileNotWritten);
        QVERIFY(!report.problems.first().corruptedFile);
        const TariffRateArray expected = {10, 10, 1.25, 20, 20, 1, 3.0743, 6, 7.5, 10, 10, 1200, 1, 11000, 99, 99};
        QCOMPARE(Tariff.TariffRates, expected);
        QCOMPARE(boxesOf(0), DefaultBoxes);
        // Nothing was made anywhere else.
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 (QStringList{"Installation.ini", "system"}));
    }

    // A name that is not one of the six files is never opened.
    void onlyTableNamesAreRead()
    {
        ProgramFolderFixture &folder = m_state->folder();
        Tariff.RateFileName = QStringLiteral("../Popul.ppl");
        const TariffReport report = ReadAgencyRates(0);
        QCOMPARE(report.problems.size(), 1);
        QCOMPARE(report.problems.first().errorNumber, 52);
        QVERIFY(!QFile::exists(folder.file("Popul.ppl")));
    }

    void billRatesConversion_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<bool>("dividedBy100");
        for (int k = 0; k <= 13; ++k)
            QTest::addRow("slot %d", k) << k << (k <= 5 || k == 7);
    }
    void billRatesConversion()
    {
        QFETCH(int, slot);
        QFETCH(bool, dividedBy100);
        TariffRateArray t{};
        t[size_t(slot)] = 250;
        const BillRateValues r = billRatesFrom(t);
        const double members[14] = {r.RebateTimely, r.PenaltyLate,  r.SurchargeLate, r.PenaltyLowLF, r.RebateHighLF,
                                    r.PenaltyExcessCD, r.EnergyCharge, r.InterimCharge, r.DutyInd,    r.DutyDom,
                                    r.DutyCom,      r.MeterRent,    r.AvailComp,     r.SupplyVolts};
        for (int m = 0; m < 14; ++m)
            QCOMPARE(members[m], m == slot ? (dividedBy100 ? 2.5 : 250.0) : 0.0);
    }

    void loadTariffValuesOfTheDefaults()
    {
        int shown = 0;
        readSlot(0);
        Tariff.SupplyCoName = QStringLiteral("DPS");
        {
            QObject listener;
            QObject::connect(&programEvents(), &ProgramEvents::billDisplayChanged, &listener, [&] { ++shown; });
            LoadTariffValues();
        }
        QCOMPARE(shown, 1);
        QCOMPARE(Tariff.BillRates.RebateTimely, 0.1);
        QCOMPARE(Tariff.BillRates.PenaltyLate, 0.1);
        QCOMPARE(Tariff.BillRates.SurchargeLate, 0.0125);
        QCOMPARE(Tariff.BillRates.PenaltyLowLF, 0.2);
        QCOMPARE(Tariff.BillRates.RebateHighLF, 0.2);
        QCOMPARE(Tariff.BillRates.PenaltyExcessCD, 0.01);
        QCOMPARE(Tariff.BillRates.EnergyCharge, 3.0743);
        QCOMPARE(Tariff.BillRates.InterimCharge, 0.06);
        QCOMPARE(Tariff.BillRates.DutyInd, 7.5);
        QCOMPARE(Tariff.BillRates.DutyDom, 10.0);
        QCOMPARE(Tariff.BillRates.DutyCom, 10.0);
        QCOMPARE(Tariff.BillRates.MeterRent, 1200.0);
        QCOMPARE(Tariff.BillRates.AvailComp, 1.0);
        QCOMPARE(Tariff.BillRates.SupplyVolts, 11000.0);
        const BillTariffDisplay &d = billTariffDisplay();
        const QMap<int, QString> boxes = {{5, "11000."},  {19, "7.50"},    {20, "10.00"}, {21, "3.0743"},
                                          {22, "0.06"},   {23, "1200.00"}, {43, "1.00"}};
        QCOMPARE(d.electricBillBoxes, boxes);
        QCOMPARE(d.electricBillPanel, QStringLiteral("DPS"));
        QCOMPARE(d.reportPanel, QStringLiteral("DPS"));
        QCOMPARE(d.chartPanel, QStringLiteral("DPS"));
    }
};

QTEST_GUILESS_MAIN(TestTariffs)
#include "tst_tariffs.moc"

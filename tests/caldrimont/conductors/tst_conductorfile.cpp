#include "caldrimont/conductors/conductorfile.h"
#include "shared/core/errors.h"
#include "tests/support/caldrimontstate.h"
#include "tests/support/testfolder.h"

#include <QtTest>
#include <memory>

using namespace caldrimont;
using suite::test::fixture;

namespace {
const QString kPath = QStringLiteral("/data/my20acsr.txt");
QString orderMessage(const char *first, const char *second, int n)
{
    return QString::fromUtf8(first) + QString::number(n) + " and " + QString::number(n + 1) + "\r\n"
           + QString::fromUtf8(second) + "\r\nof conductors constants.\r\n( " + kPath + " ).";
}
const char *kRising = "are not in increasing order. Try it again after correction in DATA file";
}  // namespace

class TestConductorFile : public QObject {
    Q_OBJECT
    std::unique_ptr<suite::test::CaldrimontState> state;
    FileTableData fileTable;  // the editor's records of a 20-conductor file
private slots:
    void init()
    {
        state = std::make_unique<suite::test::CaldrimontState>();
        fileTable = FileTableData{};
    }
    void cleanup() { state.reset(); }

    void nameRule_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("aaac");
        QTest::addColumn<bool>("fits");
        QTest::newRow("lower .acsr.txt") << "/home/u/line.acsr.txt" << false << true;
        QTest::newRow("mixed case") << "/home/u/20CondAcSr.TxT" << false << true;
        QTest::newRow("bak") << "/home/u/20condacsr.txt.bak" << false << false;
        QTest::newRow("aaac for acsr") << "/home/u/20condaaac.txt" << false << false;
        QTest::newRow("aaac") << "/home/u/1condtaaac.txt" << true << true;
        QTest::newRow("acsr for aaac") << "/home/u/1condtacsr.txt" << true << false;
        QTest::newRow("short") << "acsr.tx" << false << false;
    }
    void nameRule()
    {
        QFETCH(QString, path);
        QFETCH(bool, aaac);
        QFETCH(bool, fits);
        QCOMPARE(dataFileNameFits(path, aaac), fits);
    }

    void nameMessage()
    {
        QCOMPARE(dataFileNameMessage("/u/x.txt.bak", false),
                 QStringLiteral("\t\t.TXT.BAK\r\nLast four characters of your data file must indicate ACSR.TXT\r\n"
                                "(e.g. 20conductacsr.txt or 1condtacsr.txt etc.). You may\r\nrename your data file and re-try..."));
        QCOMPARE(dataFileNameMessage("/u/20condacsr.txt", true),
                 QStringLiteral("\t\tACSR.TXT\r\nLast four characters of your data file must indicate AAAC.TXT\r\n"
                                "(e.g. 20conductaaac.txt or 1condtaaac.txt etc.). You may\r\nrename your data file and re-try..."));
    }

    void oneRecord()
    {
        const OneConductorRecord r = readOneConductorRecord(fixture("conductorfiles/onenewacsr.txt"));
        QCOMPARE(int(r.code), 20);
        QCOMPARE(r.values.CuArea, 35.0);
        QCOMPARE(r.values.AlArea, 57.0);
        QCOMPARE(r.values.CurrentRating, 160.0);
        QCOMPARE(r.values.R20, 0.5);
        QCOMPARE(r.values.X50, 0.334);
        QCOMPARE(r.values.UTS, 2000.0);
        QCOMPARE(r.values.WeightPerKm, 230.0);
        QCOMPARE(r.values.Radius, 5.2);
        QCOMPARE(r.values.CondName, QStringLiteral("NEW35"));
        QCOMPARE(recordViewerText(r.code, r.values), QStringLiteral("20\t35\t57\t160\t0.5\t0.334\t2000\t230\t5.2\tNEW35"));
    }

    void oneRecordAcrossLinesUnquotedName()
    {
        const OneConductorRecord r = readOneConductorRecord("1 13 21\r\n75,1.374,0.355,756,85,3.165,DOG \r\n");
        QCOMPARE(r.values.Radius, 3.165);
        QCOMPARE(r.values.CondName, QStringLiteral("DOG "));
    }

    void oneRecordFailures_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("error");
        QTest::newRow("short") << QByteArray("1,13,21,75") << suite::err::InputPastEnd;
        QTest::newRow("empty") << QByteArray("") << suite::err::InputPastEnd;
        QTest::newRow("not a number") << QByteArray("1,13,x,75,1,1,1,1,1,\"A\"") << suite::err::TypeMismatch;
        QTest::newRow("code beyond 16 bits") << QByteArray("40000,13,21,75,1,1,1,1,1,\"A\"") << suite::err::Overflow;
    }
    void oneRecordFailures()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, error);
        try {
            readOneConductorRecord(bytes);
            QFAIL("read a bad record");
        } catch (const suite::RuntimeError &e) {
            QCOMPARE(e.number(), error);
        }
    }

    void goodFileIntoTheTable()
    {
        QString viewer;
        readTwentyConductorRecords(fixture("conductorfiles/good20acsr.txt"), fileTable, &viewer);
        const FileTableCheck c = checkFileTable(fileTable, kPath);
        QCOMPARE(c.refusal, QString());
        QVERIFY(c.equalNamePairs.isEmpty());
        QCOMPARE(viewer.count("\r\n"), 20);
        QVERIFY(viewer.startsWith("1\t13\t21\t75\t1.374\t0.355\t756\t85\t3.165\tU-SQUIRREL\r\n"));
        CondTable.CondName[20] = QStringLiteral("SPARE");
        copyFileTable(fileTable, CondTable);
        QCOMPARE(CondTable.CondName[0], QStringLiteral("U-SQUIRREL"));
        QCOMPARE(CondTable.CondName[19], QStringLiteral("U-ELK"));
        QCOMPARE(CondTable.CuArea[19], 300.0);
        QCOMPARE(CondTable.UTS[19], 20240.0);
        QCOMPARE(CondTable.WeightPerKm[19], 2196.0);
        QCOMPARE(CondTable.Radius[19], 15.75);
        QCOMPARE(CondTable.R20[9], 0.2745);
        QCOMPARE(CondTable.X50[9], 0.315);
        QCOMPARE(CondTable.CondName[20], QStringLiteral("SPARE"));
        // The end marks behind the records stay 0.
        QCOMPARE(fileTable.CuArea[20], 0.0);
        QCOMPARE(fileTable.R20[21], 0.0);
    }

    void defectiveFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("recorded");
        QTest::newRow("blank top")
            << "blanktopacsr.txt"
            << "Your DATA file should not contain any blank row from the top. Try\r\nit again after correction in DATA "
               "file of conductors constants.\r\n\r\n( " + kPath + " )."
            << false;
        QTest::newRow("equal areas 7 and 8")
            << "equalareasacsr.txt"
            << orderMessage("Cross sectional area (copper eqv.) of the conductors at no. ",
                            "are not in increasing order.  Try it again after correction in DATA file", 7)
            << true;
        QTest::newRow("last R20 0")
            << "lastr20zeroacsr.txt"
            << orderMessage("Resistance/ conductor/ km at 20\u00b0C of the conductors at no. ",
                            "are not in decreasing order. Try it again after correction in DATA file", 20)
            << true;
        QTest::newRow("rising column ending negative")
            << "negativeutsacsr.txt"
            << orderMessage("Hello! Tensile strength in kg/mm\u00b2 of the conductors at no. ", kRising, 20) << true;
    }
    void defectiveFiles()
    {
        QFETCH(QString, file);
        QFETCH(QString, message);
        QFETCH(bool, recorded);
        readTwentyConductorRecords(fixture("conductorfiles/" + file), fileTable, nullptr);
        const FileTableCheck c = checkFileTable(fileTable, kPath);
        QCOMPARE(c.refusal, message);
        QCOMPARE(c.recorded, recorded);
    }

    void eachColumnInItsOrder_data()
    {
        QTest::addColumn<int>("column");  // 0 Al, 1 rating, 2 X50, 3 weight, 4 radius, 5 blank top 1
        QTest::addColumn<QString>("message");
        QTest::newRow("Al 3 and 4") << 0 << orderMessage("Cross sectional area (Alumin. eqv.) of the conductors at no. ", kRising, 3);
        QTest::newRow("rating 19 and 20") << 1 << orderMessage("Attention! current carrying capacity of the conductors at no. ", kRising, 19);
        QTest::newRow("X50 1 and 2") << 2 << orderMessage("Induc. reactance/ phase/km of OHL of the conductors at no. ",
                                                           "are not in decreasing order. Try it again after correction in DATA file", 1);
        QTest::newRow("weight 10 and 11") << 3 << orderMessage("Hello Sir! weight per km in kg of the conductors at no. ", kRising, 10);
        QTest::newRow("radius 5 and 6") << 4 << QString("Attention please! Radii in mm. of the conductors at no. 5 and 6 are\r\n"
                                                        "not in increasing order. Try it again after correction in DATA file of\r\n"
                                                        "conductors constants.\r\n( " + kPath + " ).");
        QTest::newRow("first area exactly 1") << 5 << QString("Your DATA file should not contain any blank row from the top. Try\r\n"
                                                              "it again after correction in DATA file of conductors constants.\r\n\r\n( " + kPath + " ).");
    }
    void eachColumnInItsOrder()
    {
        QFETCH(int, column);
        QFETCH(QString, message);
        readTwentyConductorRecords(fixture("conductorfiles/good20acsr.txt"), fileTable, nullptr);
        switch (column) {
        case 0: fileTable.AlArea[3] = fileTable.AlArea[2]; break;
        case 1: fileTable.CurrentRating[19] = 1; break;
        case 2: fileTable.X50[1] = 1; break;
        case 3: fileTable.WeightPerKm[9] = 5000; break;
        case 4: fileTable.Radius[5] = fileTable.Radius[4]; break;
        case 5: fileTable.CuArea[0] = 1; break;
        }
        QCOMPARE(checkFileTable(fileTable, kPath).refusal, message);
    }

    void nineteenRecordsAreTooFew()
    {
        fileTable.CuArea[0] = 77;
        QString viewer;
        try {
            readTwentyConductorRecords(fixture("conductorfiles/short19acsr.txt"), fileTable, &viewer);
            QFAIL("19 records read as 20");
        } catch (const suite::RuntimeError &e) {
            QCOMPARE(e.number(), suite::err::InputPastEnd);
        }
        QCOMPARE(fileTable.CuArea[0], 77.0);  // nothing taken
        QCOMPARE(viewer.count("\r\n"), 19);
        QCOMPARE(insufficientDataMessage(),
                 QStringLiteral("Check the contents of your data file for the\r\nfollowing descrepencies:\r\n\r\n"
                                "1. Insufficiant data in the data file.\r\n2. The file is may not be a data file."));
        QCOMPARE(loadErrorMessage(13), QStringLiteral("Error while loading file.Error no. 13"));
    }

    void equalNames()
    {
        readTwentyConductorRecords(fixture("conductorfiles/equalnamesacsr.txt"), fileTable, nullptr);
        const FileTableCheck c = checkFileTable(fileTable, kPath);
        QCOMPARE(c.refusal, QString());
        QCOMPARE(c.equalNamePairs, (QList<int>{3, 10}));
        QCOMPARE(equalNamesQuestion(3, kPath),
                 QStringLiteral("Though NAME is optional, however it is better to keep different names\r\nfor the conductors "
                                "at no. 3 and 4. Would you like to make correction in\r\nthe DATA file of conductors "
                                "constants?\r\n( ") + kPath + " ).");
    }

    void lastNameEmptyPasses()
    {
        readTwentyConductorRecords(fixture("conductorfiles/lastnameemptyacsr.txt"), fileTable, nullptr);
        QCOMPARE(fileTable.CondName[19], QString());
        const FileTableCheck c = checkFileTable(fileTable, kPath);
        QCOMPARE(c.refusal, QString());
        QVERIFY(c.equalNamePairs.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestConductorFile)
#include "tst_conductorfile.moc"

// What the windows side tells of the reading of the rate files: the texts,
// buttons and icons of its messages, in the order the problems arose.

#include "caldrimont/bills/billdb.h"
#include "caldrimont/bills/windows/billsideloads.h"
#include "caldrimont/bills/billwindowstartup.h"
#include "shared/core/errors.h"
#include "shared/ui/prompt.h"
#include "tests/caldrimont/bills/billsidestate.h"

#include <QSettings>
#include <QTest>

Q_DECLARE_METATYPE(suite::prompt::Icon)

using namespace caldrimont;
using suite::test::fixture;

using suite::test::storeAgencies;

class TestBillSideLoads : public QObject {
    Q_OBJECT

    std::unique_ptr<suite::test::BillSideState> m_state;

private slots:
    void init() { m_state = std::make_unique<suite::test::BillSideState>(); }

    void cleanup() { m_state.reset(); }

    void messages_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("corrupted");
        QTest::addColumn<bool>("notWritten");
        QTest::addColumn<QString>("text");
        QTest::addColumn<suite::prompt::Icon>("icon");
        const auto none = suite::prompt::Icon::None;
        QTest::newRow("short file") << suite::err::InputPastEnd << "Input past end of file" << true << false
                                    << "Corrupted Tariff File, Contact Software Vendor." << none;
        QTest::newRow("not a number") << 13 << "Type mismatch" << false << false << "13\r\nType mismatch" << none;
        QTest::newRow("bad file name") << 52 << "Bad file name or number" << false << false
                                       << "52\r\nBad file name or number" << none;
        QTest::newRow("not written") << 76 << "Path not found" << false << true << "76\r\nPath not found"
                                     << suite::prompt::Icon::Critical;
    }
    void messages()
    {
        QFETCH(int, number);
        QFETCH(QString, description);
        QFETCH(bool, corrupted);
        QFETCH(bool, notWritten);
        QFETCH(QString, text);
        QFETCH(suite::prompt::Icon, icon);
        suite::prompt::ScriptedResponder prompts;
        TariffReport report;
        report.problems.append({number, description, corrupted, notWritten});
        reportTariffProblems(nullptr, report);
        QCOMPARE(prompts.messageTexts(), QStringList{text});
        QCOMPARE(prompts.last().icon, icon);
        QCOMPARE(prompts.last().buttons, suite::prompt::Buttons::Ok);
    }

    void nothingToTell()
    {
        suite::prompt::ScriptedResponder prompts;
        reportTariffProblems(nullptr, TariffReport());
        QVERIFY(prompts.records().isEmpty());
    }

    // The tariff window's load reads the file of the stored selection twice
    // (the agency choice, then its own reading): a short file is told twice.
    void ratesInfoLoadTellsEachReading_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("messages");
        QTest::newRow("design slot") << "0" << "system/Dps.dll" << 1;
        QTest::newRow("another slot") << "2" << "system/Jseb.dll" << 2;
    }
    void ratesInfoLoadTellsEachReading()
    {
        QFETCH(QString, selected);
        QFETCH(QString, file);
        QFETCH(int, messages);
        m_state->folder().copyFixture("tariffs/short_13_lines.dll", file);
        storeAgencies(selected);
        suite::prompt::ScriptedResponder prompts;
        RatesInfo_Load();
        QCOMPARE(prompts.messageTexts(),
                 QStringList(messages, QStringLiteral("Corrupted Tariff File, Contact Software Vendor.")));
        // A second load finds the window loaded and tells nothing more.
        RatesInfo_Load();
        QCOMPARE(prompts.messages().size(), messages);
    }

    // The bill window's load tells what the tariff window's load found, and
    // nothing when that window was loaded before.
    void electricBillLoadTellsTheTariffLoad()
    {
        m_state->folder().copyFixture("tariffs/not_a_number.dll", "system/Dps.dll");
        storeAgencies("0");
        suite::prompt::ScriptedResponder prompts;
        FillMonthNames();
        ElectricBill_Load();
        QCOMPARE(prompts.messageTexts(), QStringList{"13\r\nType mismatch"});
        QVERIFY(electricBillLoaded());
        QCOMPARE(BillState.IdealPF, 0.96);

        resetBillStartup();
        ElectricBill_Load();
        QCOMPARE(prompts.messages().size(), 1);
    }
};

QTEST_MAIN(TestBillSideLoads)
#include "tst_billsideloads.moc"

// The program's start-up as the program wires it: the tariff window reads
// the settings and the selected agency's tariff, the three bill windows load
// hidden, and the tariff and meter list reach them.
#include "caldrimont/app/programwiring.h"
#include "caldrimont/billanalysis/billanalysisstartup.h"
#include "caldrimont/billanalysis/windows/billreportwindow.h"
#include "caldrimont/bills/billdb.h"
#include "caldrimont/bills/billwindowstartup.h"
#include "caldrimont/bills/windows/electricbillwindow.h"
#include "caldrimont/bills/windows/ratesinfowindow.h"
#include "caldrimont/bills/tariffs.h"
#include "caldrimont/mainwindow/mainwindow.h"
#include "caldrimont/state/linestate.h"
#include "caldrimont/registry/program.h"

#include "shared/ui/prompt.h"
#include "tests/caldrimont/bills/billsidecase.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QTest>

using namespace caldrimont;
using suite::test::fixture;
using suite::test::ProgramFolderFixture;

class TestTariffsProgram : public QObject {
    Q_OBJECT

    std::unique_ptr<suite::test::CaldrimontCase> m_case;
    std::unique_ptr<Main> m;

    void startProgram()
    {
        m = std::make_unique<Main>();
        wireProgram(m.get());
        m->startUp();
    }

    // The program ends: its windows go with it.
    void stopProgram()
    {
        windows().unload(windowname::RatesInfo);
        electricBillSlot().unload();
        m.reset();
    }

private slots:
    void init()
    {
        // The whole program runs: real windows, the real clock, the common
        // tables as its start-up loads them.
        m_case = suite::test::billSideWindowCase();
        resetBillAnalysisStartup();
    }

    void cleanup()
    {
        stopProgram();
        m_case.reset();
    }

    void firstStartRunsWhole()
    {
        ProgramFolderFixture &folder = m_case->folder();
        suite::prompt::ScriptedResponder &prompts = m_case->responder();
        startProgram();
        QVERIFY(prompts.records().isEmpty());
        QVERIFY(m->progressTexts().contains("Loading Kavro Bill Graphics..."));
        QVERIFY(!m->Label20->isVisible());
        // The tariff window's load: the first-run settings and the DPS file.
        QCOMPARE(QSettings().value("BillsKv/Current Version/OptValue").toString(), QStringLiteral("5"));
        SUITE_COMPARE_BYTES(folder.read("system/Dps.dll"), fixture("tariffs/default_rates.dll"));
        QCOMPARE(Tariff.SupplyCoName, QStringLiteral("ComA"));
        // LoadTariffValues for the three windows.
        QCOMPARE(Tariff.BillRates.InterimCharge, 0.06);
        QCOMPARE(Tariff.BillRates.SupplyVolts, 11000.0);
        QCOMPARE(billTariffDisplay().electricBillBoxes.value(23), QStringLiteral("1200.00"));
        QCOMPARE(billTariffDisplay().electricBillPanel, QStringLiteral("ComA"));
        QCOMPARE(billTariffDisplay().reportPanel, QStringLiteral("ComA"));
        QCOMPARE(billTariffDisplay().chartPanel, QStringLiteral("ComA"));
        // The hidden loads of the bill, report and chart windows.
        QVERIFY(electricBillLoaded());
        QCOMPARE(BillState.IdealPF, 0.96);
        QCOMPARE(electricBillLists().month.currentText(), QStringLiteral("January"));
        QCOMPARE(electricBillLists().year.currentText(), QStringLiteral("2004"));
        QCOMPARE(electricBillLists().payment.currentText(), QStringLiteral("Before due Date"));
        QVERIFY(elBillRpt().loaded);
        QCOMPARE(elBillRpt().period.toMonth.currentText(), QStringLiteral("December"));
        QVERIFY(elBillCht().loaded);
        QCOMPARE(elBillCht().period.fromMonth.currentText(), QStringLiteral("January"));
        QCOMPARE(elBillCht().ChartColours, DefaultChartColours);
        QVERIFY(!elBillCht().viewSettingEnabled);
        QCOMPARE(BillState.MonthAbbrevs.size(), 12);
        QVERIFY(chartHelpText().startsWith("\r\n\r\nDOUBLE CLICK OVER THIS HELP TO REMOVE IT\r\n"));
        // The meter list is made empty; the settings file holds no password,
        // nor a digest of it until the first check makes one.
        QVERIFY(QFile::exists(folder.file("Mtr_Ids.txt")));
        QVERIFY(!QSettings().contains("BillsKv/Current Version/Billwd"));
        QVERIFY(!QSettings().contains("BillsKv/Current Version/BillwdSalt"));
        QVERIFY(checkBillPassword(QStringLiteral("wqnvtp")));
        QVERIFY(isBillPasswordDigest(QSettings().value("BillsKv/Current Version/Billwd").toString()));

        // The next start takes the stored selection, slot 5.
        stopProgram();
        resetTariffState();
        resetBillStartup();
        resetBillAnalysisStartup();
        startProgram();
        QCOMPARE(Tariff.SupplyCoName, QStringLiteral("ComF"));
        QCOMPARE(billTariffDisplay().chartPanel, QStringLiteral("ComF"));
        QVERIFY(QFile::exists(folder.file("system/Wbseb.dll")));
    }

    // Start-up reads the tariff window's rates without building it; its
    // first showing builds it on what was read, with no second reading.
    void tariffWindowIsBuiltWhenFirstShown()
    {
        startProgram();
        QVERIFY(!ratesInfoSlot().get());
        QVERIFY(ratesInfoLoaded());
        windows().show(windowname::RatesInfo);
        RatesInfo *w = ratesInfoSlot().get();
        QVERIFY(w);
        QCOMPARE(w->rateBox(0, RateFileVoltageItem)->text(), QStringLiteral("11000"));
        QVERIFY(w->isVisible());
        QVERIFY(m->isVisible());
        QVERIFY(m_case->responder().records().isEmpty());
    }

    // A short tariff file is reported and the start-up goes on to the end.
    void corruptedTariffDoesNotStopStartUp()
    {
        ProgramFolderFixture &folder = m_case->folder();
        folder.copyFixture("tariffs/short_13_lines.dll", "system/Dps.dll");
        folder.copyFixture("billstartup/settings_valid.stt", "Settings.stt");
        suite::test::storeAgencies("0");
        suite::prompt::ScriptedResponder &prompts = m_case->responder();
        startProgram();
        QCOMPARE(prompts.messageTexts(), QStringList{"Corrupted Tariff File, Contact Software Vendor."});
        QCOMPARE(Tariff.TariffRates[6], 4.125);
        QCOMPARE(Tariff.TariffRates[13], 0.0);
        QCOMPARE(Tariff.BillRates.EnergyCharge, 4.125);
        QCOMPARE(billTariffDisplay().reportPanel, QStringLiteral("ComA"));
        QCOMPARE(elBillCht().ChartColours, (ChartColourRecord{200, 210, 220, 1, 2, 3}));
        QVERIFY(elBillRpt().loaded);
        QVERIFY(!m->Label20->isVisible());
        QCOMPARE(m->Label20->text(), QStringLiteral("Disclaimer: Terms of using this Software"));
    }

    // The bill report option shows the report window, built on its first
    // showing with the agency in its status bar; the bill entry option
    // shows the bill window.
    void billReportOptionShowsTheReportWindow()
    {
        suite::prompt::ScriptedResponder &prompts = m_case->responder();
        startProgram();
        QVERIFY(!elBillRptWindow());
        m->Option13->setEnabled(true);
        m->optionClicked(m->Option13);
        ElBillRpt *w = elBillRptWindow();
        QVERIFY(w);
        QCOMPARE(w->StatusPanel[3]->text(), billTariffDisplay().reportPanel);
        QTRY_VERIFY(w->isVisible());
        QVERIFY(prompts.messageTexts().isEmpty());
    }

    void billEntryOptionShowsTheBillWindow()
    {
        suite::prompt::ScriptedResponder &prompts = m_case->responder();
        startProgram();
        QVERIFY(!electricBillSlot().get());
        m->Option2->setEnabled(true);
        m->optionClicked(m->Option2);
        ElectricBill *w = electricBillSlot().get();
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QVERIFY(!m->isVisible());
        QCOMPARE(w->StatusPanel[3]->text(), QStringLiteral("ComA"));
        QVERIFY(prompts.records().isEmpty());
        // Its close box is refused: the hub comes back and the window stays.
        w->close();
        QVERIFY(!w->isVisible());
        QVERIFY(m->isVisible());
        QCOMPARE(electricBillSlot().get(), w);
    }
};

QTEST_MAIN(TestTariffsProgram)
#include "tst_tariffs_program.moc"

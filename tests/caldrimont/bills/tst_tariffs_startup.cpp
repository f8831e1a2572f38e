// The settings of the bill part, the removal password, the tariff window's
// load and the bill window's load, as the start-up runs them hidden.

#include "caldrimont/bills/billdb.h"
#include "caldrimont/bills/billwindowstartup.h"
#include "caldrimont/bills/tariffs.h"
#include "shared/core/passwordkey.h"
#include "tests/caldrimont/bills/billsidestate.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTest>

using namespace caldrimont;
using suite::test::fixture;
using suite::test::ProgramFolderFixture;

namespace {

QString stored(const QString &name)
{
    return QSettings().value(QStringLiteral("BillsKv/Current Version/") + name).toString();
}

QByteArray settingsFileBytes()
{
    QSettings s;
    s.sync();
    QFile f(s.fileName());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void restart() { suite::test::BillSideState::restart(); }

}  // namespace

class TestTariffsStartup : public QObject {
    Q_OBJECT

    std::unique_ptr<suite::test::BillSideState> m_state;

private slots:
    void init() { m_state = std::make_unique<suite::test::BillSideState>(); }

    void cleanup() { m_state.reset(); }

    void firstRunThenNextStart()
    {
        ProgramFolderFixture &folder = m_state->folder();
        QVERIFY(loadRatesInfo().clean());
        for (const char *name : {"ComA", "ComB", "ComC", "ComD", "ComE", "ComF"})
            QCOMPARE(stored(name), QString::fromLatin1(name));
        QCOMPARE(stored("OptValue"), QStringLiteral("5"));
        // The password's digest waits for the first check.
        QVERIFY(!QSettings().contains("BillsKv/Current Version/Billwd"));
        const RatesInfoModel &m = ratesInfo();
        const std::array<QString, 6> names = {"ComA", "ComB", "ComC", "ComD", "ComE", "ComF"};
        QCOMPARE(m.optionCaptions, names);
        QCOMPARE(m.tabCaptions, names);
        // The design selection stays for this run.
        QCOMPARE(m.selectedSlot, 0);
        QCOMPARE(m.tabEnabled, (std::array<bool, 6>{true, false, false, false, false, false}));
        QCOMPARE(m.title, QString());
        QCOMPARE(m.rules, QStringLiteral("TARIFF RULES\r\n"));
        QCOMPARE(Tariff.SupplyCoName, QStringLiteral("ComA"));
        QCOMPARE(Tariff.RateFileName, QStringLiteral("Dps.dll"));
        QCOMPARE(billTariffDisplay().electricBillPanel, QStringLiteral("ComA"));
        QCOMPARE(Tariff.BillSettings[7], QString());
        QVERIFY(QFile::exists(rateFilePath(0)));
        QVERIFY(!QFile::exists(rateFilePath(5)));
        QCOMPARE(m.note, ratesInfoNote());
        QVERIFY(m.note.startsWith("   Users of this Software are requested not to change any DATA in this"));
        QVERIFY(m.note.endsWith("before changing.\r\n\r\n\t\tCourtesy: .....Brindacore"));

        // The next start selects slot 5, whose file is created then.
        restart();
        QVERIFY(loadRatesInfo().clean());
        QCOMPARE(ratesInfo().selectedSlot, 5);
        QCOMPARE(ratesInfo().tabEnabled, (std::array<bool, 6>{false, false, false, false, false, true}));
        QCOMPARE(ratesInfo().title, QStringLiteral("ComF"));
        QCOMPARE(ratesInfo().rules, QStringLiteral("ComF TARIFF RULES"));
        QCOMPARE(Tariff.SupplyCoName, QStringLiteral("ComF"));
        QCOMPARE(Tariff.RateFileName, QStringLiteral("Wbseb.dll"));
        QCOMPARE(billTariffDisplay().electricBillPanel, QStringLiteral("ComF"));
        SUITE_COMPARE_BYTES(folder.read("system/Wbseb.dll"), fixture("tariffs/default_rates.dll"));
    }

    void storedSelection_data()
    {
        QTest::addColumn<QString>("optValue");
        QTest::addColumn<int>("slot");
        QTest::newRow("3") << "3" << 3;
        QTest::newRow("not a number") << "abc" << 0;
        QTest::newRow("leading number") << "2x" << 2;
        QTest::newRow("no such slot") << "9" << 0;
        QTest::newRow("half to even") << "2.5" << 2;
        QTest::newRow("last agency") << "5" << 5;
        QTest::newRow("one past the last") << "6" << 0;
        QTest::newRow("to even past the last") << "5.5" << 0;  // 5.5 rounds to 6
    }
    void storedSelection()
    {
        QFETCH(QString, optValue);
        QFETCH(int, slot);
        QSettings s;
        s.setValue("BillsKv/Current Version/ComA", "DPS");
        for (const char *name : {"ComB", "ComC", "ComD", "ComE", "ComF"})
            s.setValue(QStringLiteral("BillsKv/Current Version/") + name, QString::fromLatin1(name).toUpper());
        s.setValue("BillsKv/Current Version/OptValue", optValue);
        s.sync();
        QVERIFY(loadRatesInfo().clean());
        QCOMPARE(ratesInfo().selectedSlot, slot);
        QCOMPARE(Tariff.RateFileName, rateFileName(slot));
        QCOMPARE(Tariff.SupplyCoName, ratesInfo().optionCaptions[size_t(slot)]);
        QCOMPARE(billTariffDisplay().electricBillPanel, Tariff.SupplyCoName);
        // A stored name survives; the first-run set-up did not run.
        QCOMPARE(stored("ComA"), QStringLiteral("DPS"));
        QVERIFY(!QSettings().contains("BillsKv/Current Version/Billwd"));
    }

    // The settings never hold the password in the clear.
    void passwordDigest()
    {
        QVERIFY(loadRatesInfo().clean());
        QVERIFY(!Tariff.BillSettings[0].contains(QLatin1String("wqnvtp")));
        QVERIFY(checkBillPassword(QStringLiteral("wqnvtp")));
        QVERIFY(isBillPasswordDigest(stored("Billwd")));
        QVERIFY(!settingsFileBytes().contains("wqnvtp"));
        QVERIFY(!checkBillPassword(QStringLiteral("WQNVTP")));
        QVERIFY(!checkBillPassword(QString()));
        QVERIFY(!checkBillPassword(QStringLiteral("wqnvtp ")));
        // Each digest has its own salt.
        QVERIFY(billPasswordDigest(QStringLiteral("wqnvtp")) != billPasswordDigest(QStringLiteral("wqnvtp")));

        setBillPassword(QStringLiteral("Kv2005!"));
        QVERIFY(checkBillPassword(QStringLiteral("Kv2005!")));
        QVERIFY(!checkBillPassword(QStringLiteral("wqnvtp")));
        QVERIFY(!settingsFileBytes().contains("Kv2005!"));
        setBillPassword(QString());
        QVERIFY(checkBillPassword(QString()));
        // The generic setter does not write the password.
        setBillSetting(QStringLiteral("Billwd"), QStringLiteral("clear"));
        QVERIFY(!checkBillPassword(QStringLiteral("clear")));

        // An empty ComA starts the first-run set-up again, and the password
        // goes back to the installation's.
        setBillPassword(QStringLiteral("Kv2005!"));
        QSettings().setValue("BillsKv/Current Version/ComA", QString());
        restart();
        QVERIFY(loadRatesInfo().clean());
        QVERIFY(checkBillPassword(QStringLiteral("wqnvtp")));
        QCOMPARE(stored("ComA"), QStringLiteral("ComA"));
    }

    // A first start stretches nothing: the settings hold no digest and no
    // salt until the first removal check, which stores the installation
    // password's digest and answers as it would have with the digest made
    // at start-up.
    void digestMadeAtFirstCheck_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("the installation's password") << "wqnvtp" << true;
        QTest::newRow("another letter case") << "WQNVTP" << false;
        QTest::newRow("empty") << "" << false;
    }
    void digestMadeAtFirstCheck()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QVERIFY(loadRatesInfo().clean());
        QVERIFY(!QSettings().contains("BillsKv/Current Version/Billwd"));
        QVERIFY(!QSettings().contains("BillsKv/Current Version/BillwdSalt"));
        QCOMPARE(Tariff.BillSettings[0], QString());

        QCOMPARE(checkBillPassword(typed), accepted);
        const QString digest = stored("Billwd");
        QVERIFY(digest.startsWith(QStringLiteral("pbkdf2-sha256:%1:").arg(BillPasswordIterations)));
        QCOMPARE(stored(QLatin1String(BillPasswordSaltKey)).size(), 32);
        QVERIFY(!settingsFileBytes().contains("wqnvtp"));
        // Made once; the checks after it read it.
        QCOMPARE(checkBillPassword(typed), accepted);
        QVERIFY(checkBillPassword(QStringLiteral("wqnvtp")));
        QCOMPARE(stored("Billwd"), digest);
        // The next start finds the digest and keeps it.
        restart();
        QVERIFY(loadRatesInfo().clean());
        QCOMPARE(stored("Billwd"), digest);
        QCOMPARE(Tariff.BillSettings[0], digest);
    }

    // The build installs the installation file with the first password.
    void installationFileAsShipped()
    {
        const QSettings shipped(QStringLiteral(SUITE_PROGRAM_DIR "/") + QLatin1String(InstallationFile),
                                QSettings::IniFormat);
        QCOMPARE(shipped.value(QStringLiteral("Bills/InitialPassword")).toString(), QStringLiteral("wqnvtp"));
    }

    // The first password is the installation's, whatever it is; without one
    // no password, not even the empty one, opens the removal.
    void firstPasswordFromTheInstallation_data()
    {
        QTest::addColumn<QByteArray>("installed");  // empty: no installation file
        QTest::newRow("changed") << QByteArray("Zq9-first");
        QTest::newRow("missing") << QByteArray();
    }
    void firstPasswordFromTheInstallation()
    {
        QFETCH(QByteArray, installed);
        const QString file = m_state->folder().file(QString::fromLatin1(InstallationFile));
        if (installed.isEmpty())
            QVERIFY(QFile::remove(file));
        else
            suite::test::writeInstallation(m_state->folder(), installed);
        QVERIFY(!checkBillPassword(QString()));  // before the first run
        QVERIFY(loadRatesInfo().clean());
        QCOMPARE(checkBillPassword(QString::fromLatin1(installed)), !installed.isEmpty());
        QVERIFY(!checkBillPassword(QStringLiteral("wqnvtp")));
        QVERIFY(!checkBillPassword(QString()));
        QCOMPARE(QSettings().contains("BillsKv/Current Version/Billwd"), !installed.isEmpty());
        if (!installed.isEmpty())
            QVERIFY(!settingsFileBytes().contains(installed));
    }

    // The digest is stretched (PBKDF2) with the installation's salt, which
    // stays the same from one password to the next.
    void stretchedDigest()
    {
        setBillPassword(QStringLiteral("Kv2005!"));
        const QString digest = stored("Billwd");
        const QStringList parts = digest.split(QLatin1Char(':'));
        QCOMPARE(parts.size(), 4);
        QCOMPARE(parts.at(0), QStringLiteral("pbkdf2-sha256"));
        QCOMPARE(parts.at(1).toInt(), BillPasswordIterations);
        QVERIFY(BillPasswordIterations >= 100000);
        const QString salt = stored(QLatin1String(BillPasswordSaltKey));
        QCOMPARE(salt.size(), 32);
        const QByteArray key = suite::pbkdf2Sha256(
            "Kv2005!", QByteArray::fromHex(salt.toLatin1() + parts.at(2).toLatin1()), BillPasswordIterations, 32);
        QCOMPARE(parts.at(3), QString::fromLatin1(key.toHex()));
        setBillPassword(QStringLiteral("other"));
        QCOMPARE(stored(QLatin1String(BillPasswordSaltKey)), salt);
        QVERIFY(checkBillPassword(QStringLiteral("other")));
        QVERIFY(!checkBillPassword(QStringLiteral("Kv2005!")));
        // The generic setter leaves the salt alone.
        setBillSetting(QLatin1String(BillPasswordSaltKey), QString(32, QLatin1Char('0')));
        QCOMPARE(stored(QLatin1String(BillPasswordSaltKey)), salt);
    }

    // A digest of the older single-round form still matches, and the first
    // successful check replaces it by the stretched one; a wrong password
    // leaves it as it was. Neither form shows the password in the file.
    void singleRoundDigestUpgraded()
    {
        const QByteArray salt = QByteArray::fromHex("00112233445566778899aabbccddeeff");
        const QString old = QString::fromLatin1(salt.toHex()) + QLatin1Char(':')
            + QString::fromLatin1(QCryptographicHash::hash(salt + "Kv2005!", QCryptographicHash::Sha256).toHex());
        QSettings().setValue("BillsKv/Current Version/Billwd", old);
        QVERIFY(isBillPasswordDigest(old));
        QVERIFY(!checkBillPassword(QStringLiteral("kv2005!")));
        QCOMPARE(stored("Billwd"), old);
        QVERIFY(checkBillPassword(QStringLiteral("Kv2005!")));
        const QString upgraded = stored("Billwd");
        QVERIFY(upgraded.startsWith(QLatin1String("pbkdf2-sha256:")));
        QVERIFY(isBillPasswordDigest(upgraded));
        QVERIFY(checkBillPassword(QStringLiteral("Kv2005!")));
        QCOMPARE(stored("Billwd"), upgraded);  // already stretched: stored once only
        QVERIFY(!checkBillPassword(QStringLiteral("wqnvtp")));
        const QByteArray file = settingsFileBytes();
        QVERIFY(!file.isEmpty());
        QVERIFY(!file.contains("Kv2005!"));
        QVERIFY(!file.contains(old.toLatin1()));
    }

    // A stretched digest of another round count than the program's, or cut
    // short, is damaged: it counts as a missing value (the installation's
    // password opens the removal) and is left as it is; a count of a
    // billion rounds costs the check nothing.
    void damagedDigestCountsAsMissing_data()
    {
        QTest::addColumn<QString>("rounds");
        QTest::addColumn<int>("keyDigits");
        QTest::newRow("fewer rounds") << "1000" << 64;
        QTest::newRow("one round more") << "100001" << 64;
        QTest::newRow("a billion rounds") << "999999999" << 64;
        QTest::newRow("leading zero") << "0100000" << 64;
        QTest::newRow("no count") << "" << 64;
        QTest::newRow("key cut short") << "100000" << 63;
    }
    void damagedDigestCountsAsMissing()
    {
        QFETCH(QString, rounds);
        QFETCH(int, keyDigits);
        setBillPassword(QStringLiteral("Kv2005!"));  // makes the installation's salt
        const QByteArray installation = QByteArray::fromHex(stored(QLatin1String(BillPasswordSaltKey)).toLatin1());
        const QByteArray own = QByteArray::fromHex("00112233445566778899aabbccddeeff");
        // The key is right for the rounds named (up to the program's own
        // count), so only the count makes the digest damaged.
        const int iterations = std::min(rounds.toInt(), BillPasswordIterations);
        const QString key = iterations > 0
            ? QString::fromLatin1(suite::pbkdf2Sha256("Kv2005!", installation + own, iterations, 32).toHex())
            : QString(64, QLatin1Char('0'));
        const QString damaged = QStringLiteral("pbkdf2-sha256:") + rounds + QLatin1Char(':')
            + QString::fromLatin1(own.toHex()) + QLatin1Char(':') + key.left(keyDigits);
        QSettings().setValue("BillsKv/Current Version/Billwd", damaged);
        QVERIFY(!isBillPasswordDigest(damaged));
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!matchesBillPassword(damaged, QStringLiteral("Kv2005!")));
        QVERIFY(!checkBillPassword(QStringLiteral("Kv2005!")));
        QVERIFY(!checkBillPassword(damaged));
        QVERIFY(checkBillPassword(QStringLiteral("wqnvtp")));
        QVERIFY(clock.elapsed() < 10000);
        QCOMPARE(stored("Billwd"), damaged);
    }

    // A value written in the clear by an older installation is compared as
    // it stands; a missing one reads as the installation's initial password,
    // never as the empty one.
    void oldClearValueAndMissingValue()
    {
        QSettings().setValue("BillsKv/Current Version/Billwd", "oldpass");
        QVERIFY(checkBillPassword(QStringLiteral("oldpass")));
        QVERIFY(!checkBillPassword(QStringLiteral("OLDPASS")));
        QSettings().remove("BillsKv/Current Version/Billwd");
        QVERIFY(!checkBillPassword(QString()));
        QVERIFY(checkBillPassword(QStringLiteral("wqnvtp")));
        QVERIFY(!checkBillPassword(QStringLiteral("WQNVTP")));
    }

    void agencyChoice()
    {
        QVERIFY(loadRatesInfo().clean());
        Option1_Click(3);
        QCOMPARE(stored("OptValue"), QStringLiteral("3"));
        QCOMPARE(ratesInfo().tabEnabled, (std::array<bool, 6>{false, false, false, true, false, false}));
        QCOMPARE(ratesInfo().title, QStringLiteral("ComD"));
        QCOMPARE(ratesInfo().rules, QStringLiteral("ComD TARIFF RULES"));
        QCOMPARE(Tariff.SupplyCoName, QStringLiteral("ComD"));
        QCOMPARE(Tariff.RateFileName, QStringLiteral("Cseb.dll"));
        // The bill window keeps the agency it had until LoadTariffValues.
        LoadTariffValues();
        QCOMPARE(billTariffDisplay().reportPanel, QStringLiteral("ComD"));
    }

    void electricBillLoad()
    {
        FillMonthNames();
        QVERIFY(loadElectricBill().clean());
        QVERIFY(ratesInfoLoaded());
        QCOMPARE(BillState.IdealPF, 0.96);
        const ElectricBillLists &l = electricBillLists();
        QCOMPARE(l.month.items, BillState.MonthNames);
        QCOMPARE(l.month.currentText(), QStringLiteral("January"));
        QCOMPARE(l.year.items.size(), 100);
        QCOMPARE(l.year.items.first(), QStringLiteral("1980"));
        QCOMPARE(l.year.items.last(), QStringLiteral("2079"));
        QCOMPARE(l.year.current, 24);
        QCOMPARE(l.year.currentText(), QStringLiteral("2004"));
        QCOMPARE(l.payment.items, (QStringList{"Before due Date", "After due Date"}));
        QCOMPARE(l.payment.current, 0);
        QCOMPARE(billTariffDisplay().electricBillBoxes.value(5), QStringLiteral("11000."));
        QCOMPARE(billTariffDisplay().electricBillPanel, QStringLiteral("ComA"));
        // A second load finds the window loaded.
        BillState.IdealPF = 0.9;
        QVERIFY(loadElectricBill().clean());
        QCOMPARE(BillState.IdealPF, 0.9);
        QCOMPARE(electricBillLists().month.items.size(), 12);
    }

    void monthAbbreviations()
    {
        FillMonthAbbreviations();
        QCOMPARE(BillState.MonthAbbrevs, (QStringList{"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct",
                                            "Nov", "Dec"}));
    }
};

QTEST_GUILESS_MAIN(TestTariffsStartup)
#include "tst_tariffs_startup.moc"

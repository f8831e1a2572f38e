// The tariff window as the user works it: the tabs the agency choice leaves
// open, Edit and Update, the rename, the rule texts, Close against the close
// box, and a system folder closed to the user.

#include "caldrimont/bills/windows/ratesinfowindow.h"
#include "caldrimont/bills/tariffs.h"
#include "caldrimont/registry/program.h"
#include "shared/ui/application.h"
#include "shared/ui/prompt.h"
#include "tests/caldrimont/bills/billsidecase.h"

#include <QAbstractButton>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTabWidget>
#include <QTest>

using namespace caldrimont;
using suite::prompt::Icon;
using suite::test::fixture;
using suite::test::ProgramFolderFixture;
using suite::test::storeAgencies;

namespace {

// Drives the tariff window through the window registry and checks what shows in its controls, in
// the shared Tariff and ratesInfo() state, in the settings and in the files of the program folder.
// A test stores its agencies and prepares its files first, then loads or shows the window, since
// loading is what reads them. Questions and messages go to a scripted responder, so an answer has
// to be queued before the click that asks for it. Rates pass from the rate file to the boxes, by
// Update back to the file, and at Close into the values the bill uses.
const QString Group = QStringLiteral("BillsKv/Current Version/");

// Reads one value below Group, whose text already ends in a slash. A key that is not there reads
// as an empty string.
QString stored(const QString &name) { return QSettings().value(Group + name).toString(); }

// The sync puts pending changes into the settings file before its bytes are read, so two calls can
// be compared to show that nothing was stored between them. A file that cannot be opened gives an
// empty array.
QByteArray settingsFileBytes()
{
    QSettings s;
    s.sync();
    QFile f(s.fileName());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One entry per tab in tab order, the INFO tab included, for comparison with onlyTabOpen().
QList<bool> enabledTabs(const RatesInfo *w)
{
    QList<bool> list;
    for (int t = 0; t < w->SSTab1->count(); ++t)
        list << w->SSTab1->isTabEnabled(t);
    return list;
}

// The expected pattern for enabledTabs(): slot 3 gives false for the other agencies, true at index
// 3 and true again for INFO at the end. The slot must lie within 0 to AgencyCount - 1.
QList<bool> onlyTabOpen(int slot)
{
    QList<bool> list(AgencyCount, false);
    list[slot] = true;
    list << true;  // INFO
    return list;
}

}  // namespace

// Qt Test runs init() and cleanup() around each data row, so rows share neither a window nor a
// program folder.
class TestRatesInfoWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<suite::test::CaldrimontCase> m_case;

    // Creates the window without showing it. The cast gives null if the registry returned another
    // type, so callers check the pointer before use.
    RatesInfo *load() { return qobject_cast<RatesInfo *>(windows().load(windowname::RatesInfo)); }
    // Loads the window if need be and makes it visible. The pointer comes from the window's own
    // slot, which is empty again once the window is unloaded.
    RatesInfo *show()
    {
        windows().show(windowname::RatesInfo);
        return ratesInfoSlot().get();
    }
    suite::prompt::ScriptedResponder &prompts() { return m_case->responder(); }
    ProgramFolderFixture &folder() { return m_case->folder(); }

private slots:
    void initTestCase() { suite::installFontSubstitutions(); }

    // The case comes first because it supplies the folder and the responder; the window name must
    // be registered before load() or show() can find it.
    void init()
    {
        m_case = suite::test::billSideWindowCase();
        windows().add(windowname::RatesInfo, ratesInfoEntry());
    }

    // Undoes init() in reverse: the window goes while the case's folder and responder still exist,
    // and the case goes last.
    void cleanup()
    {
        windows().unload(windowname::RatesInfo);
        windows().remove(windowname::RatesInfo);
        m_case.reset();
    }

    // The stored selection opens its own tab and INFO; clicking the first
    // agency's button (the only one enabled) moves both to slot 0 for good.
    void enabledTabAfterChoice_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<int>("slot");
        // With nothing stored the window falls back to slot 0, the same result as the row "stored
        // 0".
        QTest::newRow("first run") << QString() << 0;
        for (int s = 0; s < AgencyCount; ++s)
            QTest::addRow("stored %d", s) << QString::number(s) << s;
    }
    void enabledTabAfterChoice()
    {
        QFETCH(QString, selected);
        QFETCH(int, slot);
        if (!selected.isEmpty())
            storeAgencies(selected);
        RatesInfo *w = load();
        QVERIFY(w);
        QVERIFY(!w->isVisible());
        QCOMPARE(enabledTabs(w), onlyTabOpen(slot));
        QVERIFY(w->Option1[size_t(slot)]->isChecked());
        QCOMPARE(Tariff.SupplyCoName, w->Option1[size_t(slot)]->text());
        QCOMPARE(w->SSTab1->tabText(RatesInfo::InfoTab), QStringLiteral("INFO"));
        for (int s = 0; s < AgencyCount; ++s)
            QCOMPARE(w->Option1[size_t(s)]->isEnabled(), s == 0);
        // The title and rules show the agency only when the choice ran.
        QCOMPARE(w->Text3->text(), slot == 0 ? QString() : w->Option1[size_t(slot)]->text());

        // For slot 0 the button is already checked, so Qt emits clicked but not toggled. The title
        // and the rules, empty after the load, must be filled all the same.
        w->Option1[0]->click();
        QCOMPARE(enabledTabs(w), onlyTabOpen(0));
        QCOMPARE(stored("OptValue"), QStringLiteral("0"));
        QCOMPARE(w->Text3->text(), QStringLiteral("ComA"));
        QCOMPARE(w->Text4->toPlainText(), QStringLiteral("ComA TARIFF RULES"));
        QCOMPARE(Tariff.SupplyCoName, QStringLiteral("ComA"));
        QVERIFY(prompts().records().isEmpty());
    }

    // Edit opens the boxes; Update writes what was typed, byte for byte, and
    // locks them again.
    void editThenUpdate()
    {
        storeAgencies("3");
        RatesInfo *w = show();
        QVERIFY(w->rateBox(3, 0)->isReadOnly());
        QVERIFY(!w->Update[3]->isEnabled());
        // Typing into a read-only box changes nothing: it still holds the 10 of the default file
        // that the load created.
        QTest::keyClicks(w->rateBox(3, 0), "99");
        QCOMPARE(w->rateBox(3, 0)->text(), QStringLiteral("10"));

        w->SSTab1->setCurrentIndex(3);
        QTest::mouseClick(w->Edit[3], Qt::LeftButton);
        QVERIFY(!w->Edit[3]->isEnabled());
        QVERIFY(w->Update[3]->isEnabled());
        // The fixture has CRLF line ends, so splitting at the line feed leaves a carriage return
        // on each line. The chopped(1) below takes it off: "12\r" is typed as "12".
        const QList<QByteArray> typed = fixture("tariffs/updated_rates.dll").split('\n');
        for (int i = 0; i < RateFileItems; ++i) {
            QLineEdit *box = w->rateBox(3, i);
            QVERIFY(!box->isReadOnly());
            // With the old text selected, the first key replaces it; otherwise the new digits
            // would be added to the old ones.
            box->selectAll();
            QTest::keyClicks(box, QString::fromLatin1(typed[i].chopped(1)));
        }
        QTest::mouseClick(w->Update[3], Qt::LeftButton);
        SUITE_COMPARE_BYTES(folder().read("system/Cseb.dll"), fixture("tariffs/updated_rates.dll"));
        for (int i = 0; i < RateFileItems; ++i)
            QVERIFY(w->rateBox(3, i)->isReadOnly());
        QVERIFY(w->Edit[3]->isEnabled());
        QVERIFY(!w->Update[3]->isEnabled());
        QVERIFY(prompts().records().isEmpty());
        // The stored rates take effect at Close.
        QCOMPARE(Tariff.TariffRates[6], 3.0743);
        // Update changed the file but not Tariff, which still holds the default 3.0743 above.
        // Close reads the file again and passes its 4.125 and 33000 on to the bill.
        w->Cancel_Click();
        QCOMPARE(Tariff.TariffRates[6], 4.125);
        QCOMPARE(Tariff.BillRates.SupplyVolts, 33000.0);
    }

    // Update refuses a rate or voltage box that would not read back as its
    // number, names the box, writes nothing and leaves the boxes open.
    void updateRefusesAnUnstorableRate_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        // Begins with the closing quote of the box's name; the rows below supply the opening quote
        // and the name itself.
        const QString tail = QStringLiteral("\" must be a number. The rates were not stored.");
        QTest::newRow("emptied rate") << 11 << "" << "\"Meter Rent per Month in Rupees" + tail;
        QTest::newRow("blanks") << 0 << "  " << "\"Rebate/ kWh on Energy Charge for Timely Payment (paise)" + tail;
        QTest::newRow("letters") << 6 << "3.07a" << "\"Energy Charge per kWh of Consumption in Rupees" + tail;
        QTest::newRow("two numbers") << 12 << "1 2" << "\"Compensation below 90% availability time on net enr. bill (%)" + tail;
        QTest::newRow("comma") << 2 << "1,25" << "\"Rate of Surcharge for Late Payment/month or part (%)" + tail;
        // 1e400 is well formed but lies beyond the range of a double, so it is refused like a text
        // that is no number.
        QTest::newRow("too large") << 5 << "1e400" << "\"Rate of Penalty for Exceeding CD on Net Energy Bill (%)" + tail;
        QTest::newRow("emptied voltage") << int(RateFileVoltageItem) << "" << "\"Voltage in V" + tail;
    }
    void updateRefusesAnUnstorableRate()
    {
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        storeAgencies("3");
        RatesInfo *w = show();
        // Taken after show(), because the load creates the missing rate file. Read earlier, there
        // would be no file to compare with.
        const QByteArray before = folder().read("system/Cseb.dll");
        w->SSTab1->setCurrentIndex(3);
        QTest::mouseClick(w->Edit[3], Qt::LeftButton);
        w->rateBox(3, box)->selectAll();
        // Delete empties the box by itself. In the rows that type an empty text keyClicks sends
        // nothing, and the old rate would otherwise stay.
        QTest::keyClick(w->rateBox(3, box), Qt::Key_Delete);
        QTest::keyClicks(w->rateBox(3, box), typed);
        QTest::mouseClick(w->Update[3], Qt::LeftButton);
        QCOMPARE(prompts().messages().size(), 1);
        QCOMPARE(prompts().last().text, message);
        QCOMPARE(prompts().last().icon, Icon::Warning);
        SUITE_COMPARE_BYTES(folder().read("system/Cseb.dll"), before);
        QVERIFY(w->Update[3]->isEnabled());
        QVERIFY(!w->rateBox(3, box)->isReadOnly());
        QCOMPARE(w->rateBox(3, box)->text(), typed);
        // Mended, the same Update stores the tab.
        w->rateBox(3, box)->selectAll();
        QTest::keyClicks(w->rateBox(3, box), "7");
        QTest::mouseClick(w->Update[3], Qt::LeftButton);
        // Still the one message from the refusal: the second Update adds none.
        QCOMPARE(prompts().messageTexts(), QStringList{message});
        QVERIFY(!w->Update[3]->isEnabled());
        // The line number in the file equals the box number, and the carriage return shows that
        // the CRLF line ends are kept.
        QCOMPARE(folder().read("system/Cseb.dll").split('\n').at(box), QByteArray("7\r"));
    }

    // A name that would lead the rule file out of the program folder is
    // refused like an empty or a long one, and nothing is written.
    void renameRefused_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QString>("answer");
        QTest::newRow("slash") << false << "A/B";
        QTest::newRow("dot dot") << false << "..";
        QTest::newRow("dot") << false << ".";
        QTest::newRow("backslash") << false << "\\x";
        QTest::newRow("empty") << false << "";
        // One character too many: renameAccepted takes the five of "NTPC1".
        QTest::newRow("six characters") << false << "ABCDEF";
        QTest::newRow("cancelled") << true << "";
    }
    void renameRefused()
    {
        QFETCH(bool, cancel);
        QFETCH(QString, answer);
        storeAgencies("0");
        RatesInfo *w = show();
        // Both snapshots follow show(), so whatever the load itself stores or creates does not
        // count as a change made by the rename.
        const QByteArray settings = settingsFileBytes();
        const QStringList files = QDir(folder().path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        if (cancel)
            prompts().cancelInput();
        else
            prompts().inputText(answer);
        w->EditComp->click();
        // records() holds the input box as well as the message, while messageTexts() below holds
        // the message alone.
        QCOMPARE(prompts().records().size(), 2);
        QCOMPARE(prompts().records().first().kind, suite::prompt::Record::InputBox);
        QCOMPARE(prompts().records().first().text,
                 QStringLiteral("Enter Short Name of the Company you want to replace for ComA."));
        QCOMPARE(prompts().messageTexts(), QStringList{"Enter a valid and Short Company Name."});
        QCOMPARE(prompts().last().icon, Icon::Warning);
        QCOMPARE(settingsFileBytes(), settings);
        QCOMPARE(QDir(folder().path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), files);
        QCOMPARE(w->Option1[0]->text(), QStringLiteral("ComA"));
        QCOMPARE(w->SSTab1->tabText(0), QStringLiteral("ComA"));
        QCOMPARE(Tariff.SupplyCoName, QStringLiteral("ComA"));
    }

    void renameAccepted_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("answer");
        QTest::newRow("five characters") << "0" << 0 << "ComA" << "NTPC1";
        // Blanks count as a name: the answer is not trimmed before the test for an empty one, and
        // is stored as typed.
        QTest::newRow("blanks") << "0" << 0 << "ComA" << "   ";
        // A point within a name is accepted, though "." and ".." alone are refused. Slot 3 keeps
        // its name under the key ComD, and the rename changes the value, not the key.
        QTest::newRow("with a point") << "3" << 3 << "ComD" << "A.B";
    }
    void renameAccepted()
    {
        QFETCH(QString, selected);
        QFETCH(int, slot);
        QFETCH(QString, key);
        QFETCH(QString, answer);
        storeAgencies(selected);
        RatesInfo *w = show();
        prompts().inputText(answer);
        w->EditComp_Click();
        QCOMPARE(prompts().messageTexts(), QStringList{"Company Name Changed successfully."});
        QCOMPARE(prompts().last().icon, Icon::Information);
        QCOMPARE(stored(key), answer);
        QCOMPARE(stored("OptValue"), selected);
        QCOMPARE(w->Option1[size_t(slot)]->text(), answer);
        QCOMPARE(w->SSTab1->tabText(slot), answer);
        QCOMPARE(Tariff.SupplyCoName, answer);
        QCOMPARE(billTariffDisplay().electricBillPanel, answer);
    }

    // The rule text of a plain name is shown, each line after a line break.
    void ruleTextOfAPlainName()
    {
        storeAgencies("0");
        folder().write("ComA.txt", "First rule\r\nSecond rule\r\n");
        RatesInfo *w = show();
        w->ShowRules->click();
        QVERIFY(prompts().records().isEmpty());
        QCOMPARE(w->Text3->text(), QStringLiteral("ComA"));
        // The break stands before each line, so the text starts with an empty line and has none at
        // its end. The control gives plain line feeds where ratesInfo().rules keeps CRLF.
        QCOMPARE(w->Text4->toPlainText(), QStringLiteral("\nFirst rule\nSecond rule"));
        QCOMPARE(ratesInfo().rules, QStringLiteral("\r\nFirst rule\r\nSecond rule"));
        QVERIFY(w->ShowRules->isEnabled());
    }

    void ruleTextFailures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("showRulesStays");
        // A count of -1 means that no rule file is written; the test also takes its expected icon
        // from that sign.
        QTest::newRow("missing") << "ComA" << -1
                                 << "Rule File not found. Create Rule file like 'CompanyName.txt' and\r\n"
                                    "keep it in application folder. Exit & Run again to take effect."
                                 << false;
        // Past the limit the whole text is refused and the old one stays, whereas a file of
        // exactly MaxRuleLines lines is shown in ruleTextOf501Lines.
        QTest::newRow("502 lines") << "ComA" << 502 << "9\r\nSubscript out of range" << true;
        // ComA.txt does exist in the program folder here, so the error comes from the name and not
        // from a missing file.
        QTest::newRow("name out of the folder") << "../ComA" << 1 << "52\r\nBad file name or number" << true;
    }
    void ruleTextFailures()
    {
        QFETCH(QString, name);
        QFETCH(int, lines);
        QFETCH(QString, message);
        QFETCH(bool, showRulesStays);
        storeAgencies("0");
        // Replaces the name that storeAgencies() left, and does so before show(), which takes the
        // name from the settings.
        QSettings().setValue(Group + "ComA", name);
        if (lines >= 0) {
            QByteArray text;
            for (int i = 0; i < lines; ++i)
                text += "rule\r\n";
            folder().write("ComA.txt", text);
        }
        RatesInfo *w = show();
        const QString rules = w->Text4->toPlainText();
        w->ShowRules->click();
        QCOMPARE(prompts().messageTexts(), QStringList{message});
        QCOMPARE(prompts().last().icon, lines < 0 ? Icon::Warning : Icon::None);
        QCOMPARE(w->Text4->toPlainText(), rules);
        QCOMPARE(w->ShowRules->isEnabled(), showRulesStays);
    }

    void ruleTextOf501Lines()
    {
        storeAgencies("0");
        QByteArray text;
        for (int i = 0; i < MaxRuleLines; ++i)
            text += "rule\r\n";
        folder().write("ComA.txt", text);
        RatesInfo *w = show();
        w->ShowRules_Click();
        QVERIFY(prompts().records().isEmpty());
        // Every line adds one break with its text, so the count equals the number of lines read
        // and a dropped last line would show.
        QCOMPARE(ratesInfo().rules.count(QStringLiteral("\r\nrule")), MaxRuleLines);
    }

    // Close hides the window and keeps its state; typed texts give way to
    // the file. The close box unloads it: the next showing starts afresh.
    void closeAgainstCloseBox()
    {
        storeAgencies("0");
        RatesInfo *w = show();
        QVERIFY(w->isVisible());
        w->Edit_Click(0);
        w->rateBox(0, 6)->selectAll();
        QTest::keyClicks(w->rateBox(0, 6), "5.5");
        // The shared state follows the typing at once, before Update or Close.
        QCOMPARE(ratesInfo().boxes[0][6], QStringLiteral("5.5"));

        w->Cancel->click();
        QVERIFY(!w->isVisible());
        QVERIFY(ratesInfoLoaded());
        // Update was never pressed, so the file still holds 3.0743 and Close puts that back over
        // the typed 5.5. The tab itself stays open for editing, as the next two checks show.
        QCOMPARE(w->rateBox(0, 6)->text(), QStringLiteral("3.0743"));
        QVERIFY(!w->rateBox(0, 6)->isReadOnly());
        QVERIFY(w->Update[0]->isEnabled());
        QCOMPARE(Tariff.BillRates.EnergyCharge, 3.0743);
        QCOMPARE(billTariffDisplay().reportPanel, QStringLiteral("ComA"));

        QCOMPARE(show(), w);
        QVERIFY(w->Update[0]->isEnabled());
        // Close has already filled this panel; cleared, it can only be filled again by the close
        // box.
        billTariffDisplay().chartPanel.clear();
        QVERIFY(w->close());
        QVERIFY(!ratesInfoLoaded());
        QCOMPARE(billTariffDisplay().chartPanel, QStringLiteral("ComA"));
        QCOMPARE(ratesInfoSlot().get(), nullptr);
        // Carries out deletions still waiting in the event queue before a new window is made. From
        // here on w must not be used.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        RatesInfo *again = show();
        QVERIFY(again);
        QVERIFY(ratesInfoLoaded());
        QVERIFY(!again->Update[0]->isEnabled());
        QVERIFY(again->rateBox(0, 6)->isReadOnly());
        QVERIFY(prompts().records().isEmpty());
    }

    // A system folder closed to the user: one critical message at the load,
    // the defaults in force, and Update tells its failure the same way.
    void systemFolderThatCannotBeWritten()
    {
        // The folder is still empty before the load, so rmdir can remove it. A plain file of the
        // same name then makes every path below "system" impossible to create, whatever rights the
        // user has.
        QDir(folder().path()).rmdir("system");
        folder().write("system", "not a folder");
        // 99 marks the entries that the load leaves alone: the first 14 take the defaults and the
        // last two keep their 99.
        Tariff.TariffRates.fill(99);
        RatesInfo *w = show();
        QCOMPARE(prompts().messages().size(), 1);
        QCOMPARE(prompts().last().icon, Icon::Critical);
        const TariffRateArray defaults = {10, 10, 1.25, 20, 20, 1, 3.0743, 6, 7.5, 10, 10, 1200, 1, 11000, 99, 99};
        QCOMPARE(Tariff.TariffRates, defaults);
        QCOMPARE(w->rateBox(0, 12)->text(), QStringLiteral("1"));
        QCOMPARE(w->rateBox(0, RateFileDateItem)->text(), QStringLiteral("26/01/2003"));

        w->Edit_Click(0);
        w->Update_Click(0);
        QCOMPARE(prompts().messages().size(), 2);
        QCOMPARE(prompts().last().icon, Icon::Critical);
        // After the failed write the tab stays open, so the user can try Update again.
        QVERIFY(w->Update[0]->isEnabled());
        // Neither the load nor Update put a rate file anywhere else in the program folder.
        QCOMPARE(QDir(folder().path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 (QStringList{"Installation.ini", "system"}));
    }

    void screenshots_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::newRow("design slot") << "0";
        QTest::newRow("stored slot") << "5";
    }
    // Saves one picture per tab and row, such as ratesinfo-5-tab0.png, and first requires that
    // unnamedControl() reports no control.
    void screenshots()
    {
        QFETCH(QString, selected);
        storeAgencies(selected);
        RatesInfo *w = show();
        QCOMPARE(suite::test::unnamedControl(w), QString());
        for (int t = 0; t < w->SSTab1->count(); ++t) {
            w->SSTab1->setCurrentIndex(t);
            const QImage image = w->grab().toImage();
            QVERIFY(suite::test::painted(image));
            QVERIFY(suite::test::saveScreenshot(image, QStringLiteral("ratesinfo-%1-tab%2.png").arg(selected).arg(t)));
        }
    }
};

// Makes the QApplication that widgets need. The class with Q_OBJECT is defined in this .cpp, so
// its moc output has to be included below.
QTEST_MAIN(TestRatesInfoWindow)
#include "tst_ratesinfowindow.moc"

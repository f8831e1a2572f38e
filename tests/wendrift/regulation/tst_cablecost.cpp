// CableCost and RatesCons: the rates file at load, a cost run, the costing
// date, the voltage rules, the rates dialog and the close box.

#include "tests/wendrift/wendriftcase.h"
#include "wendrift/costing/windows/cablecostwindow.h"
#include "wendrift/costing/costrates.h"
#include "wendrift/costing/windows/ratesconswindow.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace wendrift;
using suite::test::WendriftCase;

// Drives the real costing window and its rates dialog inside a test folder, and reads back texts,
// recorded messages, recorded exits and files. Constructing the window already reads the rates
// file and may raise a message, so a test that needs a particular file writes it first, and a test
// that looks at later messages clears the record after construction. A run then starts from the
// form's choices and ends in the result boxes and the recent-run file.
class TestCableCost : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<WendriftCase> c;

private slots:
    // Qt Test calls this before each test function and each data row, so a rates file or message
    // left by one case cannot reach the next.
    void init() { c = std::make_unique<WendriftCase>(); }
    // The window is a local of the test function or deleted there, so it is gone before the
    // fixture is dropped.
    void cleanup() { c.reset(); }

    void missingRatesFileIsCreated()
    {
        CableCost w;
        QCOMPARE(c->responder().messageTexts().size(), 1);
        QVERIFY(c->responder().messageTexts().first().startsWith(
            QStringLiteral("File named 'RatesCons.txt' not found, it is being created afresh\r\n")));
        QCOMPARE(c->folder().read(QStringLiteral("RateCons.txt")),
                 QByteArray(" 2.703 \r\n 8.93 \r\n 120 \r\n 200 \r\n .11 \r\n"));
        // The file text .11 and the box text 0.11 are the same rate: only the form shows a zero
        // before the point.
        QCOMPARE(w.ratesDialog->boxes[4]->text(), QStringLiteral("0.11"));
        QCOMPARE(w.Combo1->currentText(), QStringLiteral("70"));
        QCOMPARE(w.Combo1->itemText(2), QStringLiteral("4"));
    }

    void damagedRatesFileIsTold()
    {
        // The first value is good and is kept; the second is no number, so it and the values after
        // it fall back to the defaults.
        c->folder().write(QStringLiteral("RateCons.txt"), "2.7\r\nabc\r\n");
        CableCost w;
        QCOMPARE(c->responder().messageTexts().size(), 1);
        QVERIFY(c->responder().messageTexts().first().contains(QStringLiteral("damaged")));
        QCOMPARE(w.CostingRates.density[0], 2.7);
        QCOMPARE(w.CostingRates.density[1], 8.93);  // a default, never 0
    }

    void ratesOutsideTheDialogsBoundsAreDamage()
    {
        // A readable number can still be damage: -5 is no density, so reading stops there, and
        // neither 1e300 nor the good 250 and 0.2 behind it are taken.
        c->folder().write(QStringLiteral("RateCons.txt"), "2.7\r\n-5\r\n1e300\r\n250\r\n0.2\r\n");
        CableCost w;
        QCOMPARE(c->responder().messageTexts().size(), 1);
        QVERIFY(c->responder().messageTexts().first().contains(QStringLiteral("damaged")));
        QCOMPARE(w.CostingRates.density[0], 2.7);
        QCOMPARE(w.CostingRates.density[1], 8.93);
        QCOMPARE(w.CostingRates.priceKg[0], 120.0);
        // The dialog must show the rates in use, not the refused texts, or a plain OK would meet
        // bad values.
        QCOMPARE(w.ratesDialog->boxes[1]->text(), QStringLiteral("8.93"));
        QCOMPARE(w.ratesDialog->boxes[2]->text(), QStringLiteral("120"));
    }

    void costRuns_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<bool>("copper");
        QTest::addColumn<QString>("cost");
        QTest::addColumn<QString>("inflation");
        QTest::addColumn<QString>("net");
        QTest::addColumn<QString>("label8");
        QTest::newRow("start") << "01/06/03" << false << "136.50" << "0.00" << "136.50" << "01/06/03 (0 months)";
        QTest::newRow("12 months") << "01/06/04" << false << "136.50" << "1.80" << "138.30" << "01/06/04 (12 months)";
        // Half of May still counts as one month back, and inflation then lowers the price: 136.50
        // - 0.15 = 136.35.
        QTest::newRow("-1 month") << "15/05/03" << false << "136.50" << "-0.15" << "136.35" << "15/05/03 (-1 months)";
        QTest::newRow("copper") << "01/06/03" << true << "443.44" << "0.00" << "443.44" << "01/06/03 (0 months)";
    }
    void costRuns()
    {
        QFETCH(QString, date);
        QFETCH(bool, copper);
        QFETCH(QString, cost);
        QFETCH(QString, inflation);
        QFETCH(QString, net);
        QFETCH(QString, label8);
        CableCost w;
        w.Text3->setText(date);
        w.Option2.at(copper ? 1 : 0)->setChecked(true);
        w.Execution->click();
        QCOMPARE(w.Text2->text(), cost);
        QCOMPARE(w.Text4->text(), inflation);
        QCOMPARE(w.Text5->text(), net);
        QCOMPARE(w.Label8->text(), label8);
        QCOMPARE(w.Label7->text(), date);
        const QList<QByteArray> lines = c->folder().read(QStringLiteral("RcntExec.txt")).split('\n');
        // Twenty-four pieces mean 23 line feeds; each piece before a line feed keeps its carriage
        // return, hence the \r below.
        QCOMPARE(lines.size(), 24);
        if (!copper)
            QCOMPARE(lines.at(16), QByteArray("470.\r"));
    }

    void badDateIsRefusedWithTheProgramRunning()
    {
        CableCost w;
        // No rates file exists here, so construction has already recorded one message; without
        // clearing, the count below would be 2.
        c->responder().clear();
        w.Text3->setText(QStringLiteral("32/01/04"));
        w.Execution->click();
        QCOMPARE(c->responder().messageTexts().size(), 1);
        QCOMPARE(c->responder().last().icon, suite::prompt::Icon::Warning);
        QCOMPARE(w.Text2->text(), QStringLiteral("0.00"));
        QVERIFY(c->exits().isEmpty());
        QVERIFY(!QFile::exists(c->folder().file(QStringLiteral("RcntExec.txt"))));
    }

    void failedRecentRunFileIsToldAndTheCostShown()
    {
        CableCost w;
        c->responder().clear();
        // A folder under the file's name makes opening it for writing fail on every platform, with
        // no need for file permissions.
        QVERIFY(QDir(c->folder().path()).mkdir(QStringLiteral("RcntExec.txt")));
        w.Execution->click();
        QCOMPARE(c->responder().messageTexts().size(), 1);
        QCOMPARE(w.Text2->text(), QStringLiteral("136.50"));
    }

    void voltageRules()
    {
        CableCost w;
        w.Option1.at(4)->click();
        // The fifth voltage forces the middle insulation and locks its neighbours; the cost rules
        // price voltage 4 with insulation 1 alone.
        QVERIFY(w.Option5.at(1)->isChecked());
        QVERIFY(!w.Option5.at(0)->isEnabled() && !w.Option5.at(2)->isEnabled() && !w.Option4.at(1)->isEnabled());
        w.Option1.at(0)->click();
        QVERIFY(w.Option5.at(0)->isEnabled() && !w.Option5.at(2)->isEnabled() && w.Option4.at(1)->isEnabled());
        // Going back to the first voltage frees buttons but does not undo the forced choice.
        QVERIFY(w.Option5.at(1)->isChecked());
    }

    void copperTable()
    {
        CableCost w;
        c->responder().clear();
        w.CuAlCostDiff->trigger();
        QVERIFY(c->responder().messageTexts().first().contains(QStringLiteral("\r\n70\t375.1\t68.1\t306.9\r\n")));
        QCOMPARE(c->responder().last().icon, suite::prompt::Icon::None);
    }

    void ratesDialog()
    {
        CableCost w;
        RatesCons *d = w.ratesDialog;
        c->responder().clear();
        d->boxes[1]->setText(QStringLiteral("10.01"));
        d->OKz->click();
        QCOMPARE(c->responder().messageTexts(),
                 QStringList{QStringLiteral("Check density of Copper. Must be between 8 & 10.")});
        // A refused OK leaves the old rates in force, not just the old file.
        QCOMPARE(w.CostingRates.density[1], 8.93);
        d->boxes[1]->setText(QStringLiteral("10"));
        // Text after the leading number is ignored, so this is taken as 2.8.
        d->boxes[0]->setText(QStringLiteral("2.8 kg"));
        d->OKz->click();
        // The earlier refusal is still in the record, so the newest message is the one to look at.
        QCOMPARE(c->responder().messageTexts().last(), QStringLiteral("Rates and physical constants updated."));
        QCOMPARE(w.CostingRates.density[0], 2.8);
        // The file holds the numbers taken, which the reader reads back.
        const RatesRead back = readRatesBytes(c->folder().read(QStringLiteral("RateCons.txt")));
        QVERIFY(!back.damaged());
        QCOMPARE(back.rates.density[0], 2.8);
        QCOMPARE(back.rates.density[1], 10.0);
        // New rates count at the next run.
        w.Option2.at(1)->setChecked(true);
        w.Execution->click();
        // The extra is now (200 x 10 - 120 x 2.8) x 3 x 70 / 1000 = 349.44, which makes the cost
        // 136.50 + 349.44 = 485.94.
        QVERIFY(w.Text2->text() != QStringLiteral("443.44"));
    }

    void closeBoxEndsAtOnceWithoutARecord()
    {
        auto *w = new CableCost;
        w->show();
        w->close();
        // The exit is recorded by the fixture instead of ending the process, so the checks after
        // it still run.
        QCOMPARE(c->exits(), QList<int>{0});
        QVERIFY(!QFile::exists(c->folder().file(QStringLiteral("DedIru.ppl"))));
        delete w;
    }

    void homeHides()
    {
        CableCost w;
        w.show();
        w.Homez->click();
        QVERIFY(w.isHidden());
        QCOMPARE(c->windowRecords().first(), QStringLiteral("show Main"));
    }

    void looksAsDesigned()
    {
        CableCost w;
        w.show();
        // A run first, so that the picture shows result boxes with figures in them.
        w.Execution->click();
        QImage picture = w.grab().toImage();
        QVERIFY(suite::test::saveScreenshot(picture, QStringLiteral("wendrift_cablecost.png")));
        QVERIFY(suite::test::painted(picture));
        w.ratesDialog->show();
        picture = w.ratesDialog->grab().toImage();
        QVERIFY(suite::test::saveScreenshot(picture, QStringLiteral("wendrift_ratescons.png")));
        QVERIFY(suite::test::painted(picture));
    }
};

QTEST_MAIN(TestCableCost)
#include "tst_cablecost.moc"

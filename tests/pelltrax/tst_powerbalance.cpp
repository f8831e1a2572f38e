// The power-balance note: "Go Excel" opens the workbook and ends the
// program; without the workbook or a program to open it, a warning.
#include "pelltrax/balance/powerbalancewindow.h"
#include "pelltrax/balance/workbookopener.h"
#include "shared/ui/application.h"
#include "tests/pelltrax/pelltraxcase.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace pelltrax;
using suite::test::PelltraxCase;

// Clicks the buttons of the power-balance note in a prepared folder and checks what was opened,
// warned about, logged or ended. WindowTest supplies the case and the window, while init()
// replaces the function that opens documents with one that records the path in opened and answers
// openerStarts, so no spreadsheet program is started. A test lays out its files and sets the
// answer first, then calls open() and clicks. Success hides the note and ends the program; after a
// failure the note stays on screen and the program goes on.
class TestPowerBalance : public QObject, suite::test::WindowTest<PowerBalance> {
    Q_OBJECT
    QStringList opened;
    // Answer of the recording opener: false plays the part of a document that no program could
    // open.
    bool openerStarts = true;

    PowerBalance *open() { return openWindow(); }
    // The shipped workbook; copy() below is the one in Results that the user works in. The tests
    // tell the two apart by these paths.
    QString workbook() const { return c->folder().file(QStringLiteral("Power Balance.xls")); }
    QString copy() const { return c->folder().file(QStringLiteral("Results/Power Balance.xls")); }

private slots:
    void initTestCase() { suite::installFontSubstitutions(); }
    // The test object lives through all the tests, so the record and the answer are set back each
    // time. The opener captures this, which is why cleanup() replaces it again.
    void init()
    {
        start();
        opened.clear();
        openerStarts = true;
        setDocumentOpener([this](const QString &path) {
            opened << path;
            return openerStarts;
        });
    }
    void cleanup()
    {
        setDocumentOpener({});
        finish();
    }

    void texts()
    {
        PowerBalance *p = open();
        QCOMPARE(p->windowTitle(), QStringLiteral("Power and Energy Balance"));
        QCOMPARE(p->Label1->text(), QStringLiteral("ATTENTION USER!"));
        QVERIFY(p->Label2->text().startsWith(QStringLiteral(" FROM HERE, YOU WILL WORK IN AN EXCEL WORKSHEET.")));
        QVERIFY(p->Label2->text().endsWith(QStringLiteral("USE 'CTRL+R' TO RESET PREVIOUS RESULTS.")));
        QCOMPARE(p->statusPanels.at(0)->text(), QStringLiteral("Power and Energy Balance"));
    }

    void backAndCancelHideIt_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("Back") << false;
        QTest::newRow("Cancel") << true;
    }
    void backAndCancelHideIt()
    {
        QFETCH(bool, cancel);
        PowerBalance *p = open();
        (cancel ? p->Cancel : p->GoBack)->click();
        QVERIFY(p->isHidden());
        // Exactly one record is expected: a single return to the hub.
        QCOMPARE(c->windowRecords(), QStringList{"show Main"});
        QVERIFY(c->exits().isEmpty());
    }

    void goExcelOpensTheWorkbookAndEnds()
    {
        // Only the shipped workbook is laid out; the copy in Results has to come from the click.
        c->folder().write(QStringLiteral("Power Balance.xls"), "workbook");
        PowerBalance *p = open();
        p->GoExcel->click();
        // The user's copy in Results, never the shipped workbook.
        QCOMPARE(opened, QStringList{copy()});
        QCOMPARE(c->folder().read(QStringLiteral("Results/Power Balance.xls")), QByteArray("workbook"));
        QVERIFY(p->isHidden());
        QCOMPARE(c->exits(), QList<int>{0});
        // One usage record.
        QCOMPARE(c->log().count("\r\n"), 1);
        QVERIFY(c->responder().messages().isEmpty());
    }

    // With no workbook to copy, the message names the shipped file's path, the opener is not
    // called and the note stays open.
    void missingWorkbookWarns()
    {
        PowerBalance *p = open();
        p->GoExcel->click();
        QVERIFY(opened.isEmpty());
        QCOMPARE(c->responder().messageTexts(),
                 QStringList{QStringLiteral("The following file is missing...\r\n") + workbook()});
        QCOMPARE(c->responder().last().icon, suite::prompt::Icon::Warning);
        QVERIFY(c->exits().isEmpty());
        QVERIFY(p->isVisible());
    }

    void openerThatFailsWarns()
    {
        c->folder().write(QStringLiteral("Power Balance.xls"), "workbook");
        // The opener is handed the copy, so the warning names the copy's path and not the shipped
        // one.
        openerStarts = false;
        PowerBalance *p = open();
        p->GoExcel->click();
        QCOMPARE(c->responder().messageTexts(),
                 QStringList{QStringLiteral("The spreadsheet program could not open the following file...\r\n") +
                             copy()});
        QVERIFY(c->exits().isEmpty());
        QVERIFY(p->isVisible());
    }

    // What the user saved in the copy stays; the shipped workbook is never
    // written.
    void theUsersCopyIsKept()
    {
        // Different contents on the two sides reveal a copy made in either direction.
        c->folder().write(QStringLiteral("Power Balance.xls"), "shipped");
        c->folder().write(QStringLiteral("Results/Power Balance.xls"), "saved by the user");
        PowerBalance *p = open();
        p->GoExcel->click();
        QCOMPARE(opened, QStringList{copy()});
        QCOMPARE(c->folder().read(QStringLiteral("Results/Power Balance.xls")), QByteArray("saved by the user"));
        QCOMPARE(c->folder().read(QStringLiteral("Power Balance.xls")), QByteArray("shipped"));
    }

    void copyThatCannotBeMadeWarns()
    {
        c->folder().write(QStringLiteral("Power Balance.xls"), "workbook");
        // A plain file named Results keeps a folder of that name from being created, so the copy
        // fails and the opener is not reached.
        c->folder().write(QStringLiteral("Results"), "a file in the folder's place");
        PowerBalance *p = open();
        p->GoExcel->click();
        QVERIFY(opened.isEmpty());
        QCOMPARE(c->responder().messageTexts().size(), 1);
        QVERIFY(c->responder().messageTexts().first().startsWith(QStringLiteral("The workbook could not be copied")));
        QVERIFY(c->exits().isEmpty());
        QVERIFY(p->isVisible());
    }

    void screenshot()
    {
        PowerBalance *p = open();
        const QImage picture = p->grab().toImage();
        // A blank picture fails here, before it is saved.
        QVERIFY(suite::test::painted(picture));
        suite::test::saveScreenshot(picture, QStringLiteral("pelltrax_powerbalance.png"));
    }
};

QTEST_MAIN(TestPowerBalance)
#include "tst_powerbalance.moc"

/*
 * Tests the window that shows the conductor table as text. FillConductorList turns CondTable into
 * text, which the window shows whether it is built before or after; a change to the table alone
 * alters nothing on screen. The window is built on demand by acsrList() or showConductorList(),
 * and acsrListSlot() tells whether it exists. Its button and a double click only hide it, so it
 * stays loaded until cleanup() unloads it.
 */
#include "caldrimont/conductors/windows/acsrlistwindow.h"
#include "caldrimont/conductors/conductordata.h"
#include "caldrimont/app/windownames.h"
#include "tests/support/caldrimontcase.h"
#include "shared/ui/application.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

using namespace caldrimont;

class TestAcsrList : public QObject {
    Q_OBJECT
    std::unique_ptr<suite::test::CaldrimontCase> kase;
private slots:
    void initTestCase() { suite::installFontSubstitutions(); }
    void init() { kase = std::make_unique<suite::test::CaldrimontCase>(); }
    void cleanup()
    {
        // The slot outlives a test: a window left in it would still be loaded when the next test
        // expects none.
        acsrListSlot().unload();
        kase.reset();
    }

    void fillKeepsTheListForTheWindowBuiltLater()
    {
        QVERIFY(!acsrListSlot().isLoaded());
        FillConductorList();  // as at start-up: the list is filled in, the window not built
        QVERIFY(!acsrListSlot().isLoaded());
        LoadDefaultAAAC();  // a later change of the table shows only when filled in again
        AcsrList *w = acsrList();
        QVERIFY(!w->isVisible());
        QVERIFY(w->listText().contains(QStringLiteral("ELK ")));
        LoadDefaultACSR();
        FillConductorList();
        QCOMPARE(w->listText(), conductorListText(CondTable));
        QVERIFY(w->Text1->isReadOnly());
        QVERIFY(w->Text1->toPlainText().contains(QString::fromUtf8("    10      65.0 mm²    DOG \n")));
        QCOMPARE(w->windowTitle(), QStringLiteral("Current List of conductors"));
        QCOMPARE(w->size(), QSize(suite::px(3915), suite::px(6660)));
        QVERIFY(w->Command1->text().isEmpty());
        QVERIFY(!w->Command1->icon().isNull());
        QCOMPARE(w->pos(), QPoint(suite::px(240), suite::px(480)));
        // In twips the text box ends at 120 + 6015 = 6135, 90 above the button, which ends at 6225
        // + 375 = 6600, inside the height of 6660.
        QCOMPARE(w->Text1->geometry(), suite::twipsRect(90, 120, 3690, 6015));
        QCOMPARE(w->Command1->geometry(), suite::twipsRect(1395, 6225, 975, 375));
        QCOMPARE(w->Text1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(!(w->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    }

    void listChangesOnlyWhenFilledAgain()
    {
        showConductorList();
        AcsrList *w = acsrListSlot().get();
        QVERIFY(w->isVisible());
        LoadDefaultAAAC();
        QVERIFY(w->listText().contains(QStringLiteral("ELK ")));
        // Filling in again must reach the window already on screen, so the same pointer is read
        // afterwards.
        FillConductorList();
        QVERIFY(w->listText().contains(QStringLiteral("AAAC61/4.00")));
        QVERIFY(w->listText().contains(QStringLiteral("ACSR/AAAC")));
    }

    // Asked for through the registry, the list is filled in as by
    // FillConductorList: the window is not built for it.
    void updateFillsTheListIn()
    {
        // A registry of the test's own holds just this entry, so update() is tried without the
        // program's wiring.
        suite::WindowRegistry registry;
        registry.add(windowname::acsrList, acsrListEntry());
        LoadDefaultAAAC();
        registry.update(windowname::acsrList);
        QVERIFY(!acsrListSlot().isLoaded());
        QCOMPARE(acsrList()->listText(), conductorListText(CondTable));
        LoadDefaultACSR();
        registry.update(windowname::acsrList);
        QCOMPARE(acsrListSlot().get()->listText(), conductorListText(CondTable));
        QVERIFY(acsrListSlot().get()->listText().contains(QStringLiteral("DOG ")));
    }

    void buttonAndDoubleClickHide()
    {
        showConductorList();
        AcsrList *w = acsrListSlot().get();
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QVERIFY(!w->isVisible());
        QVERIFY(acsrListSlot().isLoaded());  // hidden, still loaded
        showConductorList();
        // A scroll area takes its mouse events on the viewport, so the double click is sent there.
        QTest::mouseDClick(w->Text1->viewport(), Qt::LeftButton);
        QVERIFY(!w->isVisible());
    }

    // QPlainTextEdit gives its document height in lines, hence the factor lineSpacing(). One line
    // over is allowed: 20 lines of 15 pixels need a viewport of at least 285.
    void picture()
    {
        showConductorList();
        AcsrList *w = acsrListSlot().get();
        // The whole list fits without scroll bars.
        QVERIFY(w->Text1->document()->size().height() * w->Text1->fontMetrics().lineSpacing() <=
                w->Text1->viewport()->height() + w->Text1->fontMetrics().lineSpacing());
        // Without ACSRLIST_PNG no picture is saved and only the height is checked.
        const QString out = qEnvironmentVariable("ACSRLIST_PNG");
        if (!out.isEmpty())
            QVERIFY(w->grab().save(out));
    }
};

QTEST_MAIN(TestAcsrList)
#include "tst_acsrlistwindow.moc"

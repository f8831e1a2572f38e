/*
 * Drives the conductor editor through its own buttons and boxes and checks what that does to the
 * conductor table, the editor's state, files on disk and the neighbouring windows. A test opens
 * the editor by way of the setup window, queues the answers that prompts and file dialogs will
 * need, clicks, and then reads the widgets, CondTable and the messages the responder kept. The
 * table, the result code and the editor state are globals shared with the windows, so the tests
 * rely on a new environment to bring back known starting values. A replacement is a fixed sequence
 * of Add, Remove, Enter and Accept in which one step enables the controls of the next.
 */
#include "caldrimont/conductors/conductordata.h"
#include "caldrimont/conductors/conductorfile.h"
#include "shared/core/errors.h"
#include "shared/core/textfile.h"
#include "shared/ui/application.h"
#include "shared/ui/prompt.h"
#include "tests/caldrimont/conductors/conductorwindows.h"
#include "tests/support/registryrecorder.h"
#include "tests/support/testfolder.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

using namespace caldrimont;
using suite::prompt::Answer;
using suite::prompt::Icon;
using suite::prompt::ScriptedResponder;

// Qt Test runs the private slots as tests, with init() and cleanup() around every one and around
// every data row. A slot whose name ends in _data only supplies the rows for the test of the same
// name.
class TestAddCondWindow : public QObject {
    Q_OBJECT
private:
    // Replaced for every test and data row. Tests expect "NewCond 1" and the stock table again and
    // again, so nothing from an earlier test may survive in the globals once a new environment
    // stands.
    std::unique_ptr<suite::test::ConductorWindows> env;
    // The editor's state, which outlives the window.
    static EditorState &state() { return addCondState(); }

    // The setup window with own ACSR data chosen: the editor in front.
    AddCond *open(bool aaac = false)
    {
        ProgramCode = 310;
        GenData *g = genDataSlot().show();
        // The kind has to be chosen before Option4, because that click brings the editor up and
        // the editor works with the kind set at that moment.
        if (aaac)
            g->Option2->click();
        g->Option4->click();
        // Cleared after the clicks above, so that calls and label show only what the test's own
        // steps cause. The odd label text is a marker: a test that still finds it knows that no
        // new conductor set was announced.
        env->calls.clear();
        env->label = QStringLiteral("(unchanged)");
        // The raw pointer is good only while the window lives. A test that closes the window and
        // lets it be deleted must call open() again, as stateOutlivesTheWindow does.
        return addCondSlot().get();
    }
    // Copies a fixture into the test's own folder and returns the full path, so that saving or
    // changing permissions never touches the source fixture. A second name lets one fixture be
    // tried under a different file ending; left empty, the name stays as it is.
    QString fixtureCopy(const QString &name, const QString &as = QString())
    {
        const QString target = as.isEmpty() ? name : as;
        env->folder().copyFixture("conductorfiles/" + name, target);
        return env->folder().file(target);
    }
    // Snapshot of the names in table order, taken before and after a step to prove that nothing
    // was replaced or moved. Rows from ActiveConductors on are left out, and only names are
    // compared, not the electrical values.
    QStringList names() const
    {
        QStringList n;
        for (int i = 0; i < ActiveConductors; ++i)
            n << CondTable.CondName[std::size_t(i)];
        return n;
    }
    // The controls of the replace sequence that are enabled, in a fixed order;
    // "boxes" stands for boxes 1 to 8 when all of them are enabled.
    static QString enabledControls(AddCond *w)
    {
        // The order of this list is the order of the words in the result, and
        // stateTableOfAReplacement compares whole strings, so moving an entry breaks its
        // expectations.
        const std::pair<const char *, QWidget *> controls[] = {
            {"Add", w->Command2},       {"Remove", w->Command5},      {"code", w->Text4},
            {"Enter", w->Command8},     {"area", w->Text2[0]},        {"Accept", w->Command1},
            {"Include", w->Command3},   {"Highest", w->Command4},     {"smallest", w->Command6},
            {"Clear", w->Command7},     {"Reset", w->Command9},       {"Changed", w->OkReturn},
        };
        QStringList on;
        for (const auto &c : controls)
            if (c.second->isEnabled())
                on << QString::fromLatin1(c.first);
        // Box 0 is listed above as "area" because it is enabled apart from the others. Boxes 1 to
        // 8 are expected to switch together: 8 enabled gives "boxes", none gives nothing, and a
        // mixed state such as 3 gives "3 boxes", which no expected string matches.
        int boxes = 0;
        for (int i = 1; i <= 8; ++i)
            boxes += w->Text2[std::size_t(i)]->isEnabled() ? 1 : 0;
        if (boxes == 8)
            on << QStringLiteral("boxes");
        else if (boxes)
            on << QStringLiteral("%1 boxes").arg(boxes);
        return on.join(QLatin1Char(' '));
    }
    // Runs a replacement up to and including Enter, leaving Accept to the test. The order matters:
    // Add enables Remove and the code box, Remove enables Enter and the area box, and click() on a
    // disabled button does nothing, so a swapped step would go by without any error. Prompts that
    // Enter raises must be answered in advance.
    void replaceStart(AddCond *w, const QString &code, const QString &area)
    {
        w->Command2->click();
        w->Text4->setText(code);
        w->Command5->click();
        w->Text2[0]->setText(area);
        w->Command8->click();
    }

private slots:
    void initTestCase() { suite::installFontSubstitutions(); }
    void init()
    {
        env = std::make_unique<suite::test::ConductorWindows>();
    }
    // Qt Test calls this after a failed comparison too, so the windows and folder of a failed test
    // are gone before the next one starts.
    void cleanup() { env.reset(); }

    void loadShowsTheSmallestConductor()
    {
        AddCond *w = open();
        QCOMPARE(int(ResultCode), 22);
        QCOMPARE(w->Label5->text(), QStringLiteral("ADD ACSR DATA"));
        // The boxes are read in index order: 0 is the copper equivalent area, 1 the name, 2 the
        // aluminium area, 5 the reactance and 6 the radius. Comparing text rather than numbers
        // also pins the number of decimals, as in "21.00".
        QStringList shown;
        for (QLineEdit *b : w->Text2)
            shown << b->text();
        QCOMPARE(shown, (QStringList{"13", "SQUIRREL", "21.00", "75", "1.3740", "0.3550", "3.17", "756", "85"}));
        QVERIFY(!w->Command1->isEnabled());
        QVERIFY(!w->Command8->isEnabled());
        QVERIFY(!w->Command5->isEnabled());
        QVERIFY(!w->OkReturn->isEnabled());
        QVERIFY(!w->Text4->isEnabled());
        // The code box already holds 20 while it is still disabled; Add has to be clicked before
        // it can be edited.
        QCOMPARE(w->Text4->text(), QStringLiteral("20"));
        QVERIFY(!w->SaveEdited->isEnabled());
        QCOMPARE(w->Label4->text(), QStringLiteral("None"));
        QCOMPARE(w->Command4->text(), QStringLiteral("Show Highest Conductor Data "));
        QVERIFY(w->Text1->isReadOnly());
        QVERIFY(w->Text1->toPlainText().contains("\t9.  Redius of overall conductor im mm.\n"));
        QCOMPARE(AddCond::instructionText().count("\r\n"), 39);
        QCOMPARE(w->windowTitle(), QStringLiteral("Add Conductors/ Include Data File"));
    }

    // Replaces conductor 20 by one larger than the whole table, the case where there is no larger
    // conductor to interpolate towards and the spare slot takes that part.
    void newLargestConductor()
    {
        AddCond *w = open();
        replaceStart(w, "20", "400");
        // Slots count from 0 and codes from 1, so code 20 is slot 19. The neighbour is slot 19 as
        // well, since 400 is larger than every area in use.
        QCOMPARE(int(state().TargetSlot), 19);
        QCOMPARE(int(state().NeighbourIndex), 19);
        QCOMPARE(state().InterpolationRatio, 0.25);
        QCOMPARE(w->Text2[1]->text(), QStringLiteral("NewCond 1"));
        // Half of the way... r = 0.25 towards the spare slot (608.18 for Al).
        QCOMPARE(w->Text2[2]->text(), QStringLiteral("509.8"));
        // Worked through for aluminium: conductor 20 has 477.0, so 477.0 + 0.25 * (608.18 - 477.0)
        // = 509.795, shown with one decimal as 509.8.
        QVERIFY(w->Command1->isEnabled());
        QVERIFY(!w->Command8->isEnabled());
        // The area is locked once Enter has used it, so the suggestions in the other boxes cannot
        // come to belong to a different area before Accept.
        QVERIFY(!w->Text2[0]->isEnabled());
        w->Command1->click();
        // Suggested values taken over unedited must pass the range checks of Accept without a
        // message.
        QCOMPARE(env->responder().messageTexts(), QStringList());
        QCOMPARE(CondTable.CondName[19], QStringLiteral("NewCond 1"));
        QCOMPARE(CondTable.CuArea[19], 400.0);
        // The table receives the rounded figure from the box, 509.8, and not the interpolated
        // 509.795.
        QCOMPARE(CondTable.AlArea[19], 509.8);
        QCOMPARE(CondTable.CondName[18], QStringLiteral("DEER"));
        QCOMPARE(env->label, QStringLiteral("User's own ACSR cond. data"));
        QVERIFY(w->OkReturn->isEnabled());
        QVERIFY(w->Command9->isEnabled());  // enabled again as the setup window makes the set active
        QVERIFY(!w->Command1->isEnabled());
        QCOMPARE(int(ResultCode), 22);
        QCOMPARE(ConductorSet.ConductorKind, QStringLiteral("User's Type"));
        // Show changed data hands the table to the results sheet.
        w->OkReturn->click();
        // open() emptied the call list, so these two entries come from this click alone; the 22 is
        // the ResultCode checked above.
        QCOMPARE(env->calls, (QStringList{"load 22", "show"}));
        QVERIFY(!w->isVisible());
        QVERIFY(!genDataSlot().get()->isVisible());
    }

    // Replaces the largest conductor by one that belongs in the middle. The new row lands in slot
    // 5, the rows from there on move up by one, so DEER goes from 18 to 19, and the spare slot 20
    // ends up without a name.
    void insertBetweenMovesToItsPlace()
    {
        AddCond *w = open();
        replaceStart(w, "20", "35");
        QCOMPARE(w->Text2[3]->text(), QStringLiteral("162"));
        w->Command1->click();
        QCOMPARE(CondTable.CondName[5], QStringLiteral("NewCond 1"));
        QCOMPARE(CondTable.CondName[19], QStringLiteral("DEER"));
        QCOMPARE(CondTable.CondName[20], QString());
    }

    // When the area already exists, the conductor of that area is replaced and the removed code is
    // not used: code 3 is typed, but area 65 belongs to slot 9, so slot 9 changes and WEASEL in
    // slot 2 stays.
    void equalAreaReplacesThatConductor()
    {
        AddCond *w = open();
        // Queued before the sequence starts, because the question comes up inside the Enter click
        // of replaceStart and that click does not return until it is answered.
        env->responder().answer(Answer::Yes);
        replaceStart(w, "3", "65");
        QCOMPARE(env->responder().messageTexts(),
                 QStringList{"Cross sectional area 65 sq.mm. already exist\r\nin the list. Would you like to continue ?"});
        QCOMPARE(env->responder().last().icon, Icon::Critical);
        QCOMPARE(w->Text2[2]->text(), QStringLiteral("105.0"));
        w->Text2[1]->setText("DOG2");
        w->Command1->click();
        QCOMPARE(CondTable.CondName[9], QStringLiteral("DOG2"));
        QCOMPARE(CondTable.CondName[2], QStringLiteral("WEASEL"));
    }

    void areaOfTheLargestMustMatchConductor20()
    {
        AddCond *w = open();
        env->responder().answer(Answer::Yes);
        replaceStart(w, "5", "300");
        QCOMPARE(env->responder().messageTexts().size(), 1);  // the equal-area question
        QCOMPARE(int(state().NeighbourIndex), 19);
        // An exact match gives ratio 0, so the suggestions are the values of conductor 20 itself
        // with nothing added from the spare slot.
        QCOMPARE(state().InterpolationRatio, 0.0);
        QVERIFY(!w->Command8->isEnabled());
        // Starts at box 2, because the area in box 0 was typed and the name in box 1 is made from
        // the Enter count; only the rest comes from the table.
        QStringList suggested;
        for (int box = 2; box <= 8; ++box)
            suggested << w->Text2[std::size_t(box)]->text();
        QCOMPARE(suggested, (QStringList{"477.0", "670", "0.0610", "0.2350", "15.75", "20240", "2196"}));
        // The spare slot holds conductor 20 as the masks round it, so each
        // range shrinks to that one value.
        QCOMPARE(CondTable.Radius[20], 15.75);
        // One hundredth too much is enough to be refused here, as the allowed range runs from
        // 15.75 to 15.75.
        w->Text2[6]->setText("15.76");
        w->Command1->click();
        QCOMPARE(env->responder().messageTexts().last(),
                 QStringLiteral("Radius of the conductor in sq.mm. should\r\nlie between 15.75 and 15.75 sq.mm."));
        w->Text2[6]->setText("15.75");
        w->Command1->click();
        // Still two messages, the equal-area question and the refused radius, so the second Accept
        // went through silently. It also shows that a refused Accept can be corrected and repeated
        // without a new Enter.
        QCOMPARE(env->responder().messageTexts().size(), 2);
        QCOMPARE(CondTable.CondName[19], QStringLiteral("NewCond 1"));
        QCOMPARE(CondTable.CondName[4], QStringLiteral("RABBIT"));  // the removed code stays in place
        QCOMPARE(CondTable.AlArea[20], 477.0);  // nothing moved: the spare keeps what Enter wrote
    }

    // Answering No leaves Enter enabled and Accept disabled, so another area can be typed without
    // removing a code again.
    void equalAreaNoEndsEnter()
    {
        AddCond *w = open();
        env->responder().answer(Answer::No);
        replaceStart(w, "3", "65");
        QVERIFY(!w->Command1->isEnabled());
        QVERIFY(w->Command8->isEnabled());
    }

    // A refused Accept must leave the table, the typed text and the Accept button as they were, so
    // that only the wrong box needs correcting.
    void refusedAcceptKeepsTheTable()
    {
        AddCond *w = open();
        replaceStart(w, "20", "35");
        const QStringList before = names();
        w->Text2[5]->setText("0.3");
        // With this flag set Accept would take the values of an included file and not look at the
        // boxes, and the 0.3 typed above would never be checked. It is cleared here so the test
        // does not depend on how the state starts.
        state().FileConductorPending = false;
        w->Command1->click();
        QCOMPARE(env->responder().messageTexts(),
                 QStringList{"Inductive reactance of cond. OHL per km at 50 Hz should\r\nlie between 0.333 and 0.335 ohms."});
        QCOMPARE(env->responder().last().icon, Icon::Critical);
        QCOMPARE(names(), before);
        QVERIFY(w->Command1->isEnabled());
        QCOMPARE(w->Text2[5]->text(), QStringLiteral("0.3"));
    }

    void nameTheFilesCannotCarryIsRefused_data()
    {
        // taken tells whether Accept should store the name. A double quote is refused as the first
        // character but allowed further on, so the two quote rows with more text mark both sides
        // of that rule.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("taken");
        QTest::newRow("quote first") << QStringLiteral("\"6/1\" DOG") << false;
        QTest::newRow("lone quote") << QStringLiteral("\"") << false;
        QTest::newRow("line break") << QStringLiteral("DOG\nX") << false;
        QTest::newRow("rupee sign") << QString::fromUtf8("\u20B9 DOG") << false;
        QTest::newRow("quote inside") << QStringLiteral("DOG 6\"") << true;
        QTest::newRow("plain") << QStringLiteral("DOG 6/1") << true;
    }
    void nameTheFilesCannotCarryIsRefused()
    {
        QFETCH(QString, name);
        QFETCH(bool, taken);
        AddCond *w = open();
        replaceStart(w, "20", "35");
        const QStringList before = names();
        w->Text2[1]->setText(name);
        w->Command1->click();
        if (taken) {
            // Area 35 belongs in slot 5, as in insertBetweenMovesToItsPlace, so an accepted name
            // must turn up there, quote included.
            QCOMPARE(env->responder().messageTexts(), QStringList());
            QCOMPARE(CondTable.CondName[5], name);
            return;
        }
        QCOMPARE(env->responder().messageTexts(), QStringList{QString::fromLatin1(suite::UnwritableNameMessage)});
        QCOMPARE(env->responder().last().icon, Icon::Critical);
        QCOMPARE(names(), before);
        QVERIFY(w->Command1->isEnabled());
    }

    // Both messages come from Enter. The area box is emptied after a zero but keeps a value that
    // is merely too small: 12 stays to be edited, being below the minimum of 13.
    void enterMessages_data()
    {
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("areaBox");
        QTest::newRow("zero") << "0" << "Specify cross sectional area in sq.mm." << "";
        QTest::newRow("below") << "12" << "Cross sectional area in sq.mm.(Copper equivalent)\r\nshould not be less than 13 sq.mm." << "12";
    }
    void enterMessages()
    {
        QFETCH(QString, area);
        QFETCH(QString, message);
        QFETCH(QString, areaBox);
        AddCond *w = open();
        replaceStart(w, "4", area);
        QCOMPARE(env->responder().messageTexts(), QStringList{message});
        QCOMPARE(env->responder().last().icon, Icon::Critical);
        QCOMPARE(w->Text2[0]->text(), areaBox);
        QVERIFY(!w->Command1->isEnabled());
        // The count goes up even when Enter refuses the area. Since the suggested name is built
        // from this count, a refused Enter uses up a number.
        QCOMPARE(int(state().EnterCount), 1);
    }

    // Valid codes are 1 to 20, so 0 and 21 are the nearest values outside. 40000 does not fit the
    // signed 16-bit slot number, which ends at 32767, and must give the ordinary range message.
    void removeRefusesBadCodes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("0") << "0";
        QTest::newRow("21") << "21";
        QTest::newRow("beyond 16 bits") << "40000";
        QTest::newRow("empty: state().TargetSlot 0 tested as the code") << "";
    }
    void removeRefusesBadCodes()
    {
        QFETCH(QString, code);
        AddCond *w = open();
        w->Command2->click();
        w->Text4->setText(code);
        w->Command5->click();
        QCOMPARE(env->responder().messageTexts(), QStringList{"Conductor code should lie between 1 and 20."});
        QCOMPARE(env->responder().last().icon, Icon::Critical);
        QCOMPARE(w->Text4->text(), QString());
        // Enter stays disabled after a refused code, so the sequence cannot go on without a
        // conductor to remove.
        QVERIFY(!w->Command8->isEnabled());
    }

    // The suffix follows the count after it was raised: starting from 4, Enter makes it 5 and
    // suggests "NewCond 5". Starting from 9 it becomes 10 and the suffix is dropped, leaving the
    // name with its trailing space.
    void tenthEnterHasNoSuffix()
    {
        AddCond *w = open();
        state().EnterCount = 4;
        replaceStart(w, "20", "35");
        QCOMPARE(w->Text2[1]->text(), QStringLiteral("NewCond 5"));
        // Enter leaves Add disabled, so without this Reset the second replaceStart would click a
        // dead button and change nothing.
        w->Command9->click();
        state().EnterCount = 9;
        replaceStart(w, "20", "35");
        QCOMPARE(int(state().EnterCount), 10);
        QCOMPARE(w->Text2[1]->text(), QStringLiteral("NewCond "));
    }

    // Closing deletes the window but not its state: the Enter count and target slot are still
    // there for the next window, and so the next suggestion is "NewCond 2" and not 1 again.
    void stateOutlivesTheWindow()
    {
        AddCond *w = open();
        // Compares addresses: the window must work on the shared object itself, as a copy with
        // equal contents would be lost with the window.
        QCOMPARE(&w->state(), &addCondState());
        replaceStart(w, "20", "35");
        QCOMPARE(w->Text2[1]->text(), QStringLiteral("NewCond 1"));
        w->close();
        // The deletion is only posted by close(), and no event loop runs here to carry it out.
        // Sending the DeferredDelete events by hand makes it happen now, after which the old w
        // must not be used.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!addCondSlot().isLoaded());
        QVERIFY(genDataSlot().get()->isVisible());  // the close box went back to the setup
        w = open();
        QCOMPARE(int(state().EnterCount), 1);
        QCOMPARE(int(state().TargetSlot), 19);
        replaceStart(w, "20", "35");
        QCOMPARE(w->Text2[1]->text(), QStringLiteral("NewCond 2"));
    }

    // Walks one replacement from start to finish and pins which controls are enabled after each
    // step. These sets are what keeps the user to the right order, so a change to any enable call
    // in the editor should show up here.
    void stateTableOfAReplacement()
    {
        AddCond *w = open();
        QCOMPARE(enabledControls(w), QStringLiteral("Add area Include Highest smallest Clear Reset boxes"));
        w->Command2->click();
        QCOMPARE(enabledControls(w), QStringLiteral("Remove code Highest smallest Reset"));
        w->Text4->setText("20");
        w->Command5->click();
        // Between Remove and Enter even Reset is disabled; the only way on is to give an area.
        QCOMPARE(enabledControls(w), QStringLiteral("Enter area"));
        // An Enter that ends in its message changes nothing.
        w->Text2[0]->setText("0");
        w->Command8->click();
        QCOMPARE(enabledControls(w), QStringLiteral("Enter area"));
        w->Text2[0]->setText("35");
        w->Command8->click();
        QCOMPARE(enabledControls(w), QStringLiteral("Accept Reset boxes"));
        // A refused Accept leaves Accept enabled.
        const QString al = w->Text2[2]->text();
        w->Text2[2]->setText("1");
        w->Command1->click();
        QCOMPARE(enabledControls(w), QStringLiteral("Accept Reset boxes"));
        // Puts the suggestion back, so that the next Accept can succeed; an aluminium area of 1
        // was outside the allowed range.
        w->Text2[2]->setText(al);
        w->Command1->click();
        QCOMPARE(enabledControls(w), QStringLiteral("Reset Changed boxes"));  // Reset again through the setup window
        // Highest is disabled at this point, so the click has no effect and the set of controls
        // stays the same.
        w->Command4->click();
        QCOMPARE(enabledControls(w), QStringLiteral("Reset Changed boxes"));
        w->Command9->click();
        QCOMPARE(enabledControls(w), QStringLiteral("Add area Include Highest smallest Clear Reset Changed boxes"));
        QCOMPARE(w->Text4->text(), QString());
        // Handing the changed data over disables this button again until the next change, while
        // Reset above left it enabled.
        w->OkReturn->click();
        QCOMPARE(enabledControls(w), QStringLiteral("Add area Include Highest smallest Clear Reset boxes"));
    }

    // After a one-conductor file is included, its values stay pending and the next Accept uses
    // them in place of the boxes. Only the area comes from Enter, so the stored row mixes the two:
    // area 36, the rest from the file.
    void pendingFileConductorIsWrittenWithTheEnteredArea()
    {
        AddCond *w = open();
        env->responder().answer(Answer::Yes).fileName(fixtureCopy("onenewacsr.txt"));
        w->Command3->click();
        QVERIFY(state().FileConductorPending);
        // Including the file does not leave the replacement sequence ready to start; Reset enables
        // Add again before replaceStart needs it.
        w->Command9->click();
        // 36 lies between NEW35 and MINK; the file's values lie on the
        // lower bounds of every check.
        replaceStart(w, "1", "36");
        QCOMPARE(w->Text2[1]->text(), QStringLiteral("NewCond 1"));
        w->Command1->click();
        QCOMPARE(env->responder().messageTexts().size(), 1);  // the two-option question only
        // Box 1 is missing from the list on purpose, as the name box is not compared here.
        for (int box : {0, 2, 3, 4, 5, 6, 7, 8})
            QCOMPARE(w->Text2[std::size_t(box)]->text(), QStringLiteral("Kavro"));
        QCOMPARE(CondTable.CondName[0], QStringLiteral("GOPHER"));  // SQUIRREL was replaced
        // The included NEW35 was in slot 5 and moved down to 4 when SQUIRREL in slot 0 was taken
        // out; the new row of 36 follows it in slot 5. Equal names in two rows are accepted.
        QCOMPARE(CondTable.CondName[4], QStringLiteral("NEW35"));
        QCOMPARE(CondTable.CondName[5], QStringLiteral("NEW35"));  // the file's name, not the box's
        QCOMPARE(CondTable.CuArea[5], 36.0);
        QCOMPARE(CondTable.AlArea[5], 57.0);
        QCOMPARE(CondTable.UTS[5], 2000.0);
        QCOMPARE(CondTable.Radius[5], 5.2);
        QCOMPARE(CondTable.CondName[20], QString());
        // The search for neighbours relies on areas that rise strictly from row to row. Comparing
        // every adjacent pair shows that the shifting left neither a duplicate nor a row out of
        // place.
        for (int i = 0; i < ActiveConductors - 1; ++i)
            QVERIFY(CondTable.CuArea[std::size_t(i)] < CondTable.CuArea[std::size_t(i + 1)]);
    }

    void resetRearms()
    {
        AddCond *w = open();
        w->Command2->click();
        QVERIFY(!w->Command3->isEnabled());
        w->Command9->click();
        QVERIFY(w->Command2->isEnabled() && w->Command3->isEnabled() && w->Command7->isEnabled());
        QVERIFY(!w->Command5->isEnabled() && !w->Command8->isEnabled());
        QCOMPARE(w->Text4->text(), QString());
    }

    void oneConductorFile()
    {
        AddCond *w = open();
        // The name rule ignores case; the file opens by its real name.
        const QString path = fixtureCopy("onenewacsr.txt", "OneNew.ACSR.TXT");
        // Yes to the first question selects the one-conductor form of file, No the file with a
        // whole set. The path is queued for the file dialog that follows.
        env->responder().answer(Answer::Yes).fileName(path);
        w->Command3->click();
        QCOMPARE(env->responder().messageTexts().size(), 1);  // the two-option question only
        QCOMPARE(env->responder().records().at(0).buttons, suite::prompt::Buttons::YesNoCancel);
        QCOMPARE(CondTable.CondName[5], QStringLiteral("NEW35"));
        QCOMPARE(CondTable.CondName[19], QStringLiteral("DEER"));
        // The viewer shows the fields as read, separated by tabs and without the quotes round the
        // name. The record starts with the code, 20, and then the area, 35; with code 20 removed
        // the row lands in slot 5.
        QCOMPARE(w->viewerText(), QStringLiteral("20\t35\t57\t160\t0.5\t0.334\t2000\t230\t5.2\tNEW35"));
        QCOMPARE(w->Text2[0]->text(), QStringLiteral("Kavro"));
        QVERIFY(state().FileConductorPending);
        QVERIFY(w->OkReturn->isEnabled());
        // Including one conductor does not announce the set, whereas a successful Accept changes
        // this label.
        QCOMPARE(env->label, QStringLiteral("(unchanged)"));
        // The next Accept takes the file's values with the area given to
        // Enter; its range message clears the flag.
        w->Command9->click();
        // Chosen to fail: with area 14 the allowed aluminium area is 21 to 26, but the pending
        // file value is 57.
        replaceStart(w, "1", "14");
        w->Command1->click();
        QCOMPARE(w->Text2[2]->text(), QStringLiteral("Kavro"));
        QCOMPARE(env->responder().messageTexts().last(),
                 QStringLiteral("Aluminium area of conductor should lie\r\nbetween 21 and 26 sq.mm."));
        QVERIFY(!state().FileConductorPending);
    }

    // The equal-area rule holds for files too: slot 9 is replaced and the slot named by the code
    // stays. Nothing is left pending in this case, and TargetSlot still records slot 2 although
    // another row was changed.
    void oneConductorFileOfEqualAreaReplacesThatConductor()
    {
        AddCond *w = open();
        env->responder().answer(Answer::Yes).fileName(fixtureCopy("oneequalacsr.txt"));
        w->Command3->click();
        QCOMPARE(env->responder().messageTexts().size(), 1);
        QCOMPARE(CondTable.CondName[9], QStringLiteral("DOG2"));
        QCOMPARE(CondTable.AlArea[9], 106.0);
        QCOMPARE(CondTable.CondName[2], QStringLiteral("WEASEL"));
        QVERIFY(!state().FileConductorPending);
        QCOMPARE(int(state().TargetSlot), 2);
    }

    void oneConductorFileRefusals_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("as");
        QTest::addColumn<QString>("message");
        // The row with code 25 and an equal area has 9 here: the table takes the file's conductor
        // even though an error is reported, so an error message does not by itself mean an
        // unchanged table.
        QTest::addColumn<int>("changedSlot");  // -1: table unchanged
        QTest::addColumn<int>("icon");
        QTest::newRow("wrong ending") << "onenewacsr.txt" << "onenewacsr.txt.bak"
                                      << "\t\t.TXT.BAK\r\nLast four characters of your data file must indicate ACSR.TXT\r\n"
                                         "(e.g. 20conductacsr.txt or 1condtacsr.txt etc.). You may\r\nrename your data file and re-try..."
                                      << -1 << int(Icon::Warning);
        QTest::newRow("area 12.9") << "onesmallacsr.txt" << ""
                                   << "You can not set Cross sectional area (Copper equivalent)\r\nless than 13 sq.mm. Try again "
                                      "after making proper\r\ncorrections in your DATA file.\r\n@"
                                   << -1 << int(Icon::Critical);
        QTest::newRow("no name") << "onenonameacsr.txt" << "" << "Your conductor must have a name." << -1 << int(Icon::Critical);
        QTest::newRow("code 25") << "onebadcodeacsr.txt" << "" << "Error while opening data file." << -1 << int(Icon::None);
        QTest::newRow("code 25, equal area") << "onebadcodeequalacsr.txt" << "" << "Error while opening data file." << 9 << int(Icon::None);
        // Has no fixture and no message of its own; the test body recognises the file name, writes
        // a record cut off after three fields and fills in the message.
        QTest::newRow("short") << "short19acsr.txt" << "x1acsr.txt" << "" << -1 << int(Icon::None);
    }
    void oneConductorFileRefusals()
    {
        QFETCH(QString, file);
        QFETCH(QString, as);
        QFETCH(QString, message);
        QFETCH(int, changedSlot);
        QFETCH(int, icon);
        AddCond *w = open();
        QString path;
        if (file == QLatin1String("short19acsr.txt")) {
            env->folder().write(as, "1,13,21\r\n");
            path = env->folder().file(as);
            message = QStringLiteral("Error while opening data file.");
        } else {
            path = fixtureCopy(file, as);
        }
        // The path lies in a folder made at run time, so the table of rows can only hold the
        // placeholder "@".
        message.replace("@", path);
        const QStringList before = names();
        const qint16 slotBefore = state().TargetSlot;
        env->responder().answer(Answer::Yes).fileName(path);
        w->Command3->click();
        // The first message is the question about the kind of file, the second the refusal under
        // test.
        QCOMPARE(env->responder().messageTexts().size(), 2);
        QCOMPARE(env->responder().messageTexts().at(1), message);
        QCOMPARE(int(env->responder().last().icon), icon);
        QStringList expected = before;
        if (changedSlot >= 0)
            expected[changedSlot] = QStringLiteral("DOG2");
        QCOMPARE(names(), expected);
        // The record without a name has a usable code, so its slot may already have been noted
        // when the name is refused; that row is left out of the check.
        if (!file.startsWith(QLatin1String("onenoname")))
            QCOMPARE(state().TargetSlot, slotBefore);  // a bad code names no slot
        QVERIFY(!w->OkReturn->isEnabled());
        if (file == QLatin1String("onesmallacsr.txt"))  // the viewer still shows the record
            QCOMPARE(w->viewerText(), QStringLiteral("5\t12.9\t20\t70\t1.4\t0.36\t700\t80\t3.1\tTINY"));
    }

    void twentyConductorFile()
    {
        AddCond *w = open();
        // The queue follows the order of the prompts: No for a file with a whole set, then the
        // path, then Yes to the final confirmation.
        env->responder().answer(Answer::No).fileName(fixtureCopy("good20acsr.txt")).answer(Answer::Yes);
        w->Command3->click();
        QCOMPARE(env->responder().messageTexts().size(), 2);
        QCOMPARE(env->responder().records().last().icon, Icon::Warning);
        QVERIFY(env->responder().messageTexts().last().startsWith(" You are now going to use your OWN DATA file."));
        QCOMPARE(CondTable.CondName[0], QStringLiteral("U-SQUIRREL"));
        QCOMPARE(CondTable.CondName[19], QStringLiteral("U-ELK"));
        QCOMPARE(env->label, QStringLiteral("User's own ACSR cond. data"));
        QCOMPARE(int(ResultCode), 22);
        QCOMPARE(ConductorSet.ConductorKind, QStringLiteral("User's Type"));
        // A whole set has been taken, so Include stays disabled until Reset.
        QVERIFY(!w->Command3->isEnabled());
        QVERIFY(w->OkReturn->isEnabled());
        QVERIFY(w->Command9->isEnabled());
        QCOMPARE(w->viewerText().count('\n'), 20);
    }

    // messages counts the first question as well, so a row with three further answers expects 4.
    // The Answer and Icon values travel as int and are cast where they are used.
    void twentyConductorFileDeclined_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QList<int>>("answers");  // after the first question
        QTest::addColumn<int>("messages");
        QTest::addColumn<bool>("includeEnabled");
        QTest::addColumn<int>("lastIcon");
        QTest::newRow("final No") << "good20acsr.txt" << QList<int>{int(Answer::No)} << 2 << false << int(Icon::Warning);
        // For equal names Yes ends the loading at once, while No goes on to the next question;
        // only after every one is answered No does the final confirmation appear.
        QTest::newRow("equal names Yes") << "equalnamesacsr.txt" << QList<int>{int(Answer::Yes)} << 2 << false
                                         << int(Icon::Information);
        QTest::newRow("equal names No, Yes") << "equalnamesacsr.txt" << QList<int>{int(Answer::No), int(Answer::Yes)} << 3
                                             << false << int(Icon::Information);
        QTest::newRow("equal names No, No, final No")
            << "equalnamesacsr.txt" << QList<int>{int(Answer::No), int(Answer::No), int(Answer::No)} << 4 << false
            << int(Icon::Warning);
        // A file with too few records leaves Include enabled for another try; in the other rows it
        // ends up disabled.
        QTest::newRow("19 records") << "short19acsr.txt" << QList<int>{} << 2 << true << int(Icon::Critical);
        QTest::newRow("blank top") << "blanktopacsr.txt" << QList<int>{} << 2 << false << int(Icon::Critical);
        QTest::newRow("negative UTS") << "negativeutsacsr.txt" << QList<int>{} << 2 << false << int(Icon::Critical);
    }
    void twentyConductorFileDeclined()
    {
        QFETCH(QString, file);
        QFETCH(QList<int>, answers);
        QFETCH(int, messages);
        QFETCH(bool, includeEnabled);
        QFETCH(int, lastIcon);
        AddCond *w = open();
        const QStringList before = names();
        env->responder().answer(Answer::No).fileName(fixtureCopy(file));
        for (int a : answers)
            env->responder().answer(Answer(a));
        w->Command3->click();
        QCOMPARE(env->responder().messageTexts().size(), messages);
        QCOMPARE(int(env->responder().last().icon), lastIcon);
        // The table must be untouched however far the loading got, so records may only be copied
        // into it after the last confirmation.
        QCOMPARE(names(), before);
        QCOMPARE(w->Command3->isEnabled(), includeEnabled);
        QCOMPARE(env->label, QStringLiteral("(unchanged)"));
    }

    // The ending a data file must have follows the kind chosen in the setup
    // window, which the editor asks for ("query GenData kind"); with the
    // setup window gone, or no answer, the data set's kind decides.
    void includeNameFollowsTheSetupKind_data()
    {
        // aaacChosen also sets the kind of the data set, and that is what the rows without an
        // answer fall back on. The row with AAAC chosen but ACSR answered shows that an answer
        // outranks it.
        QTest::addColumn<bool>("recorded");
        QTest::addColumn<bool>("aaacChosen");
        QTest::addColumn<bool>("setupClosed");
        QTest::addColumn<QVariant>("answer");  // to the recorded query
        QTest::addColumn<bool>("aaacRequired");
        QTest::newRow("ACSR chosen") << false << false << false << QVariant() << false;
        QTest::newRow("AAAC chosen") << false << true << false << QVariant() << true;
        QTest::newRow("AAAC set, setup closed") << false << true << true << QVariant() << true;
        QTest::newRow("recorded, AAAC answered") << true << false << false << QVariant(QStringLiteral("AAAC")) << true;
        QTest::newRow("recorded, ACSR answered") << true << true << false << QVariant(QStringLiteral("ACSR")) << false;
        QTest::newRow("recorded, no answer, AAAC set") << true << true << false << QVariant() << true;
        QTest::newRow("recorded, no answer, ACSR set") << true << false << false << QVariant() << false;
    }
    void includeNameFollowsTheSetupKind()
    {
        QFETCH(bool, recorded);
        QFETCH(bool, aaacChosen);
        QFETCH(bool, setupClosed);
        QFETCH(QVariant, answer);
        QFETCH(bool, aaacRequired);
        AddCond *w = open(aaacChosen);
        if (setupClosed)
            genDataSlot().unload();
        std::unique_ptr<suite::test::RegistryRecorder> rec;
        if (recorded) {
            // Installed only after open(), so that opening the windows is neither recorded nor
            // kept from reaching the real ones. From here on the editor's query goes to the
            // recorder.
            rec = std::make_unique<suite::test::RegistryRecorder>(windows());
            if (answer.isValid())
                rec->answer(windowname::GenData, QStringLiteral("kind"), answer);
        }
        // The name ends in acsr.txt, which makes it a probe: it is refused exactly when the editor
        // wants the AAAC ending.
        const QString path = fixtureCopy("onenewacsr.txt");
        const QStringList before = names();
        env->responder().answer(Answer::Yes).fileName(path);
        w->Command3->click();
        const QStringList texts = env->responder().messageTexts();
        if (aaacRequired) {
            QCOMPARE(texts.size(), 2);
            QCOMPARE(texts.at(1), dataFileNameMessage(path, true));
            QCOMPARE(names(), before);
        } else {
            QCOMPARE(texts.size(), 1);  // the two-option question only
            QVERIFY(names().contains(QStringLiteral("NEW35")));
        }
        // value(0) gives an empty string when nothing was recorded, so a missing query fails the
        // comparison instead of stopping the program.
        if (rec)
            QCOMPARE(rec->records().value(0), QStringLiteral("query GenData kind"));
    }

    // A conductor taken into the table makes the set the setup window chose
    // active again: asked for as an update of that window.
    void acceptAsksTheSetupWindowForItsSet()
    {
        AddCond *w = open();
        replaceStart(w, "20", "400");
        // Placed between Enter and Accept, so the single record expected below can only come from
        // Accept.
        suite::test::RegistryRecorder rec(windows());
        w->Command1->click();
        QCOMPARE(rec.records(), QStringList{"update GenData"});
        QVERIFY(!w->Command9->isEnabled());  // recorded: the setup window did not show the editor again
    }

    // Cancels once at the question and once at the file dialog. Both ways out must leave Add and
    // Include enabled, as nothing has been started.
    void includeCancelled()
    {
        AddCond *w = open();
        env->responder().answer(Answer::Cancel);
        w->Command3->click();
        QVERIFY(w->Command2->isEnabled());
        env->responder().answer(Answer::No).cancelFile();
        w->Command3->click();
        QVERIFY(w->Command2->isEnabled());
        QVERIFY(w->Command3->isEnabled());
    }

    // Edits a file as plain text, which is separate from including it: nothing is parsed, so the
    // quotes round the name remain in the viewer and in the saved file.
    void editorOpenSaveRoundTrip()
    {
        AddCond *w = open();
        const QString path = fixtureCopy("onenewacsr.txt");
        env->responder().fileName(path);
        w->OpenDataFile->click();
        QCOMPARE(w->Label4->text(), path);
        QCOMPARE(state().EditedFilePath, path);
        QVERIFY(w->SaveEdited->isEnabled());
        w->Text3->setPlainText(w->Text3->toPlainText().replace("NEW35", "NEW36"));
        w->SaveEdited->click();
        QVERIFY(!w->SaveEdited->isEnabled());
        // Compared as bytes because line ends matter: the viewer holds bare line feeds, saving
        // writes carriage return and line feed, and one more line end is added after the text.
        SUITE_COMPARE_BYTES(env->folder().read("onenewacsr.txt"),
                            QByteArray("20,35,57,160,0.5,0.334,2000,230,5.2,\"NEW36\"\r\n\r\n"));
        w->ClearText->click();
        QCOMPARE(w->Label4->text(), QStringLiteral("None"));
        QCOMPARE(w->viewerText(), QString());
    }

    // A cancelled dialog changes nothing and says nothing. A file that cannot be read leaves the
    // text alone, but both path fields already name it, so a path in the state does not prove that
    // its contents are in the viewer.
    void editorOpenFailures()
    {
        AddCond *w = open();
        w->Text3->setPlainText("kept");
        env->responder().cancelFile();
        w->OpenDataFile->click();
        QVERIFY(env->responder().messageTexts().isEmpty());
        QCOMPARE(w->Label4->text(), QStringLiteral("None"));
        const QString missing = env->folder().file("goneacsr.txt");
        env->responder().fileName(missing);
        w->OpenDataFile->click();
        QCOMPARE(env->responder().messageTexts(), QStringList{"Error while loading file.Error no. 53"});
        QCOMPARE(w->viewerText(), QStringLiteral("kept"));
        QCOMPARE(state().EditedFilePath, missing);
        QCOMPARE(state().DataFilePath, missing);
        QVERIFY(!w->SaveEdited->isEnabled());
    }

    void editorReadOnlyFile()
    {
        AddCond *w = open();
        const QString path = fixtureCopy("onenewacsr.txt");
        const QByteArray original = env->folder().read("onenewacsr.txt");
        env->responder().fileName(path);
        w->OpenDataFile->click();
        // Write permission is taken away after the file was opened, so that loading is ordinary
        // and only the save meets a read-only file.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        // No: file and viewer stay as they are.
        env->responder().answer(Answer::No);
        w->SaveEdited->click();
        QCOMPARE(env->responder().messageTexts().last(),
                 QStringLiteral("The file is Read Only and can't be saved by the same name.\r\n"
                                "Want to save this file by some other name...?"));
        QCOMPARE(env->responder().last().icon, Icon::Warning);
        QVERIFY(w->SaveEdited->isEnabled());
        QCOMPARE(env->folder().read("onenewacsr.txt"), original);
        QCOMPARE(w->viewerText(), QString::fromLatin1(original).replace("\r\n", "\n"));
        // Yes: Save As under another name; the viewer keeps the old path.
        const QString other = env->folder().file("copyacsr.txt");
        env->responder().answer(Answer::Yes).fileName(other);
        w->SaveEdited->click();
        // The copy gets the same extra line end as an ordinary save, while the label and the
        // edited path go on naming the first file.
        SUITE_COMPARE_BYTES(env->folder().read("copyacsr.txt"), original + "\r\n");
        QVERIFY(!w->SaveEdited->isEnabled());
        QCOMPARE(w->Label4->text(), path);
        QCOMPARE(state().EditedFilePath, path);
        // A cancelled Save As dialog reports the cancel by number.
        w->OpenDataFile->setEnabled(true);
        // Opening the file again enables Save, which the successful Save As had disabled.
        env->responder().fileName(path);
        w->OpenDataFile->click();
        env->responder().answer(Answer::Yes).cancelFile();
        w->SaveEdited->click();
        QCOMPARE(env->responder().messageTexts().last(),
                 QStringLiteral("32755\r\n") + suite::errorDescription(suite::err::DialogCancelled));
        QVERIFY(w->SaveEdited->isEnabled());
        // Write permission is given back at the end, since Windows does not delete a read-only
        // file.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    void lockStopsTyping()
    {
        AddCond *w = open();
        w->Locks->click();
        QCOMPARE(w->Locks->text(), QStringLiteral("Unlock"));
        w->Text3->setFocus();
        // Real key events are needed here: a read-only text box ignores typing, but setPlainText
        // would change it regardless and prove nothing about the lock.
        QTest::keyClicks(w->Text3, "abc");
        QCOMPARE(w->viewerText(), QString());
        w->Locks->click();
        QTest::keyClicks(w->Text3, "abc");
        QCOMPARE(w->viewerText(), QStringLiteral("abc"));
    }

    // Going back hides the editor and empties the viewer. The window object still exists at this
    // point, so w may be read after the trigger.
    void backShowsTheSetupWindow()
    {
        AddCond *w = open();
        w->Text3->setPlainText("x");
        w->Backz->trigger();
        QVERIFY(!w->isVisible());
        QVERIFY(genDataSlot().get()->isVisible());
        QCOMPARE(w->viewerText(), QString());
    }

    // The final No keeps the table as it was, so the picture shows the window after a declined
    // set. The check only asks that something was painted; the saved image is there for a person
    // to look at.
    void render()
    {
        AddCond *w = open();
        env->responder().answer(Answer::No).fileName(fixtureCopy("good20acsr.txt")).answer(Answer::No);
        w->Command3->click();
        const QImage picture = w->grab().toImage();
        QVERIFY(suite::test::painted(picture));
        suite::test::saveScreenshot(picture, QStringLiteral("addcond.png"));
    }
};

// Supplies main() with an application object. The class is declared in a source file and not in a
// header, so the moc output has to be included after it, or the Q_OBJECT parts would be undefined
// at link time.
QTEST_MAIN(TestAddCondWindow)
#include "tst_addcondwindow.moc"

// InputSection: the boxes and their interplay, Test Data, Execute and its
// answers, the answer clicks, the grid, the cable file and the report.

#include "shared/grid/flexgrid.h"
#include "shared/grid/gridmenu.h"
#include "tests/support/pointer.h"
#include "tests/wendrift/wendriftcase.h"
#include "wendrift/sizing/windows/inputsectionwindow.h"
#include "wendrift/state/cablemodule.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QDir>
#include <QTest>

using namespace wendrift;
using suite::test::WendriftCase;

// Drives the real window through its buttons, actions and labels. File names and messages go
// through the responder of the WendriftCase, which has to be told a file name before the action
// that asks for one and is read afterwards for the messages. Each test function and each data row
// gets a new case and a new window, so nothing set in one is seen by the next.
class TestInputSection : public QObject {
    Q_OBJECT
private:
    // Declared before the window, so that it is also destroyed after it if cleanup() should not
    // get to run.
    std::unique_ptr<WendriftCase> c;
    std::unique_ptr<InputSection> w;

    // In the order fault current, RMS current, voltage regulation and recommendation, the same as
    // in the cable file.
    QStringList answers() const
    {
        return {w->Label17->text(), w->Label18->text(), w->Label19->text(), w->Label20->text()};
    }
    // Row 0 holds the headings, so the default range takes the 21 result rows. Both ends are
    // included.
    QStringList gridColumn(int col, int from = 1, int to = 21) const
    {
        QStringList out;
        for (int r = from; r <= to; ++r)
            out << w->MSFlexGrid1->textMatrix(r, col);
        return out;
    }
    // Saving under a name with a file type chosen: 1 the text report, 2 the
    // cable file.
    QString saveAs(const QString &name, int fileType = 2)
    {
        const QString path = c->folder().file(name);
        // The answer has to be waiting before the trigger, because the action asks for the name
        // while it runs.
        c->responder().fileName(path, fileType);
        // A disabled action ignores trigger(), so a test has to have executed successfully before
        // it saves in this way.
        w->SaveAsText->trigger();
        // This is the path as it was asked for. The window may add an extension, so the file on
        // disk can have a longer name.
        return path;
    }

private slots:
    // Called by QTest before each test function and each data row. The case has to stand first,
    // since the window is made and shown within it.
    void init()
    {
        c = std::make_unique<WendriftCase>();
        w = std::make_unique<InputSection>();
        w->show();
    }
    // Also called after a failed test. The window goes first, while the case it works with still
    // exists.
    void cleanup()
    {
        w.reset();
        c.reset();
    }

    void loadsWithItsDefaults()
    {
        QCOMPARE(w->boxTexts(), cableDefaults());
        // Boxes 11 and 16 are the ground temperature and the soil resistivity, which matter only
        // for a buried cable.
        QVERIFY(!w->Text1[11]->isEnabled());
        QVERIFY(!w->Text1[16]->isEnabled());
        QVERIFY(!w->Text1[17]->isEnabled());
        QVERIFY(w->Execute->isEnabled());
        QVERIFY(!w->SaveAsText->isEnabled());
        QCOMPARE(answers(), QStringList(4, QStringLiteral("Program Not Executed")));
        QCOMPARE(w->headingCaptions.last(), QStringLiteral("Recommended Cable"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Wendrift - Input Section"));
    }

    void executeWithTheDefaults()
    {
        w->Execute->click();
        // No record at all means that neither a message nor a file question came up during a run
        // that succeeds.
        QVERIFY(c->responder().records().isEmpty());
        QCOMPARE(answers(), (QStringList{"1 Cable(s) of 50 sq.mm.", "2 Cable(s) of 50 sq.mm.",
                                         "2 Cable(s) of 25 sq.mm.", "2 Cable(s) of 50 sq.mm."}));
        QCOMPARE(w->Label22->text(), QStringLiteral("Calculated Parameters of the Recommended Cable"));
        QCOMPARE(gridColumn(2, 1, 17),
                 (QStringList{"2", "50.0", "3.006", "11.2", "28389", "95.7", "0.1090", "0.0200", "0.1150", "3.241",
                              "6.724", "0.0", "63.5", "0.790", "0.567", "139.4", "201.9"}));
        // Trimmed because only the wording of the heading matters, not the blanks that place it in
        // the cell.
        QCOMPARE(w->MSFlexGrid1->textMatrix(0, 1).trimmed(), QStringLiteral("D  e  s  c  r  i  p  t  i  o  n"));
        QCOMPARE(w->MSFlexGrid1->textMatrix(21, 0), QStringLiteral("21"));
        QCOMPARE(w->deratingCaptions.at(0)->text(), QStringLiteral("1.000"));
        // The run has used up the present inputs. Execute comes back when a box changes, as in
        // moreThanFiveCablesKeepsTheRecommendation.
        QVERIFY(!w->Execute->isEnabled());
        QVERIFY(w->SaveAsText->isEnabled());
    }

    // The window works on tables shared through Cables. A run that derated them in place would
    // lower the ratings for every later run and for other windows.
    void sharedTablesUnchangedAfterAnExecute()
    {
        const CableTables before = currentCableTables();
        w->TestData->click();  // set 1: buried, derated by its laying conditions
        w->Execute->click();
        QVERIFY(w->selections.done);
        // Without a factor different from 1 the comparisons below would pass even if the shared
        // tables were overwritten.
        QVERIFY(w->derating.combined() != 1.0);
        QCOMPARE(Cables.CuRatingA, before.CuRatingA);
        QCOMPARE(Cables.AlRatingA, before.AlRatingA);
        // Compared with the standard tables too, in case the copy taken at the start had already
        // been altered.
        QCOMPARE(Cables.CuRatingA, standardCableTables().CuRatingA);
    }

    void testDataCycles()
    {
        // The button shows the number of the set just loaded, and the fourth click comes round to
        // set 1 again.
        const QString captions[] = {"Test Data 1", "Test Data 2", "Test Data 3", "Test Data 1"};
        for (int k = 0; k < 4; ++k) {
            w->TestData->click();
            QCOMPARE(w->TestData->text(), captions[k]);
        }
        QCOMPARE(w->boxTexts(), cableTestData(1));
        w->TestData->click();  // set 2: the depth 0 puts the neutral values back
        QCOMPARE(w->Text1[11]->text(), QStringLiteral("30"));
        QCOMPARE(w->Text1[16]->text(), QStringLiteral("150"));
        QVERIFY(!w->Text1[11]->isEnabled());
        w->Execute->click();
        QCOMPARE(w->Label20->text(), QStringLiteral("1 Cable(s) of 50 sq.mm."));
        // Loading another set takes back the answers and empties the grid, so results never stand
        // beside inputs they were not made from.
        w->TestData->click();
        QCOMPARE(answers(), QStringList(4, QStringLiteral("Program Not Executed")));
        QVERIFY(w->MSFlexGrid1->textMatrix(1, 1).isEmpty());
    }

    void aFailedCheckResetsItsBox()
    {
        w->Text1[7]->setText(QStringLiteral("steel"));
        w->Execute->click();
        QCOMPARE(c->responder().messageTexts(),
                 QStringList{QStringLiteral("Type of Cable should be either copper (cu) or Aluminium (al).")});
        QCOMPARE(c->responder().last().icon, suite::prompt::Icon::Warning);
        // The check returns an empty reset text for the metal, so the box is emptied and no
        // default is filled in.
        QVERIFY(w->Text1[7]->text().isEmpty());
        QVERIFY(!w->Execute->isEnabled());
        QCOMPARE(answers(), QStringList(4, QStringLiteral("Program Not Executed")));
    }

    void answerClicksShowTheirParameters()
    {
        w->Execute->click();
        // An answer label can be clicked after a run. It evaluates that answer from the stored
        // selections and fills the grid again without a new search.
        QTest::mouseClick(w->Label19, Qt::LeftButton);
        QCOMPARE(w->ChosenResult, QStringLiteral("Label19"));
        QCOMPARE(w->Label22->text(), QStringLiteral("Calculated Cable parameters Based on Voltage Regulation"));
        // The regulation answer is 2 x 25, so the size in row 2 changes from 50.0 to 25.0 while
        // the count in row 1 stays 2.
        QCOMPARE(w->MSFlexGrid1->textMatrix(2, 2), QStringLiteral("25.0"));
        QCOMPARE(w->Label20->text(), QStringLiteral("2 Cable(s) of 50 sq.mm."));  // stays until the next run
        QCOMPARE(w->Label19->palette().color(QPalette::WindowText), QColor(Qt::blue));
        // Only the chosen answer is blue, so the label chosen before has to go back to black.
        QCOMPARE(w->Label20->palette().color(QPalette::WindowText), QColor(Qt::black));
        // Clicking Label13 shows the fault answer, 1 x 50, which is why the count becomes 1. The
        // colour of the grid text changes with the choice.
        QTest::mouseClick(w->Label13, Qt::LeftButton);
        QCOMPARE(w->MSFlexGrid1->textMatrix(1, 2), QStringLiteral("1"));
        QCOMPARE(w->MSFlexGrid1->foreColor(), QColor(0x80, 0, 0));
    }

    void cableFileRoundTrip()
    {
        w->Execute->click();
        const QString path = saveAs(QStringLiteral("case1"));
        // The name was given without an extension, and the window has added .cbs to it.
        QVERIFY2(QFile::exists(path + QStringLiteral(".cbs")), qPrintable(c->responder().messageTexts().join('|')));
        const QStringList shown = answers();
        const QStringList grid = gridColumn(2);

        // A second window, so that what it shows can have come only from the file and not from the
        // run in the first.
        auto opened = std::make_unique<InputSection>();
        c->responder().fileName(path + QStringLiteral(".cbs"));
        opened->OpenKavro->trigger();
        QVERIFY(opened->FileMode);
        QCOMPARE(opened->OpenKavro->text(), QStringLiteral("Close"));
        QCOMPARE(opened->boxTexts(), cableDefaults());
        QCOMPARE(opened->Label17->text(), shown.at(0));
        QCOMPARE(opened->Label20->text(), shown.at(3));
        QStringList openedGrid;
        for (int r = 1; r <= 21; ++r)
            openedGrid << opened->MSFlexGrid1->textMatrix(r, 2);
        QCOMPARE(openedGrid, grid);
        QVERIFY(!opened->Execute->isEnabled());
        // While a file is open the boxes can't be edited and Execute is off, so the stored answers
        // keep belonging to the inputs shown.
        QVERIFY(opened->Text1[3]->isReadOnly());
        QVERIFY(opened->Label23->text().startsWith(QStringLiteral("Opened File: ")));
        // Saving what was opened is refused.
        c->responder().clear();
        // Called directly, because this tests the refusal inside the handler and not the state of
        // the menu.
        opened->SaveAsText_Click();
        QCOMPARE(c->responder().messageTexts(), QStringList{QStringLiteral("Can not save files opened in this mode")});
        // Test Data ends the file mode.
        opened->TestData->click();
        QVERIFY(!opened->FileMode);
        QVERIFY(!opened->Text1[3]->isReadOnly());
        QCOMPARE(opened->OpenKavro->text(), QStringLiteral("Open Kavro"));
    }

    void capitalExtensionStays()
    {
        w->Execute->click();
        const QString path = saveAs(QStringLiteral("CASE2.CBS"));
        // The extension is recognised without regard to case, so no second .cbs is added and the
        // name keeps its capitals.
        QVERIFY(QFile::exists(path));
        QVERIFY(!QFile::exists(path + QStringLiteral(".cbs")));
    }

    // Each row damages a good file in one place. The first two put in a value that the input check
    // would refuse, the third cuts the file off where the grid text begins.
    void cableFileRefusals_data()
    {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::newRow("steel") << QByteArray("\r\n\"cu\"\r\n") << QByteArray("\r\n\"steel\"\r\n");
        // The load is also 150 in the defaults, so the search text includes the following item,
        // 1.5, to hit the soil resistivity and not the load.
        QTest::newRow("soil 5") << QByteArray("\r\n\"150\"\r\n\"1.5\"\r\n") << QByteArray("\r\n\"5\"\r\n\"1.5\"\r\n");
        QTest::newRow("short") << QByteArray("\r\n\"Required number") << QByteArray("\r\n");
    }
    void cableFileRefusals()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        w->Execute->click();
        const QString path = saveAs(QStringLiteral("good.cbs"));
        QByteArray bytes = c->folder().read(QStringLiteral("good.cbs"));
        const qsizetype at = bytes.indexOf(from);
        // indexOf() gives -1 when the text is not there. Without this line a changed file layout
        // would make the test damage the wrong place or nothing.
        QVERIFY(at > 0);
        // currentDataTag() is a plain char pointer. Wrapping the other side in a QByteArray makes
        // == compare the characters instead of two addresses.
        bytes = QTest::currentDataTag() == QByteArray("short") ? bytes.left(at) + to
                                                               : bytes.replace(at, from.size(), to);
        c->folder().write(QStringLiteral("bad.cbs"), bytes);

        auto other = std::make_unique<InputSection>();
        // Test data 1 differs from the defaults stored in the file, so even a partly loaded file
        // would show in the comparison of the boxes below.
        other->TestData->click();
        const CableBoxTexts before = other->boxTexts();
        c->responder().clear();
        c->responder().fileName(c->folder().file(QStringLiteral("bad.cbs")));
        other->OpenKavro->trigger();
        QCOMPARE(c->responder().messageTexts(),
                 QStringList{QStringLiteral("The file is not an Kavro file. You can't load\r\n"
                                            "or edit other format files in this editor")});
        QCOMPARE(c->responder().last().icon, suite::prompt::Icon::Critical);
        QVERIFY(!other->FileMode);
        QCOMPARE(other->boxTexts(), before);
        QCOMPARE(other->OpenKavro->text(), QStringLiteral("Open Kavro"));
    }

    void aDoubleQuoteIsRefusedAtSave()
    {
        w->Execute->click();
        w->Text1[3]->setText(QStringLiteral("150\""));  // not a number: the last load stands
        // The run goes through because a text that is no number keeps the load of the first run.
        // This is how a quote can get as far as the save.
        w->Execute->click();
        QVERIFY(w->SaveAsText->isEnabled());
        c->responder().clear();
        const QString path = saveAs(QStringLiteral("quoted.cbs"));
        // The refusal comes before the file is created, so no empty file is left behind.
        QVERIFY(!QFile::exists(path));
        QCOMPARE(c->responder().messageTexts().size(), 1);
        QVERIFY(c->responder().messageTexts().first().contains(QStringLiteral("double quote")));
    }

    void reportLines()
    {
        w->Execute->click();
        const QString path = saveAs(QStringLiteral("report.txt"), 1);
        // Splitting at LF leaves the CR at the end of each line and one empty piece after the last
        // line end.
        const QList<QByteArray> lines = c->folder().read(QStringLiteral("report.txt")).split('\n');
        QCOMPARE(lines.first(), QByteArray("RESULTS OF WENDRIFT\r"));
        // The empty last piece is taken off. The sum is the same 46 lines as in reportLineCounts
        // of the cable choice tests.
        QCOMPARE(lines.size() - 1, 3 + 16 + 2 + 4 + 2 + 17 + 2);
        QCOMPARE(lines.at(lines.size() - 2), QByteArray("Generated from Kavro Wendrift (04/05/26)\r"));
        Q_UNUSED(path);
    }

    // The file type chosen decides what is written; an extension is added
    // only to a name without one (the cable file's unless it ends in .cbs).
    void saveAsFollowsTheFileType_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("fileType");
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("report");
        QTest::newRow("case1, text") << "case1" << 1 << "case1.txt" << true;
        QTest::newRow("case1, cable") << "case1" << 2 << "case1.cbs" << false;
        QTest::newRow("report.txt, text") << "report.txt" << 1 << "report.txt" << true;
        // The name already has an extension, so it stays, and a text report is written into a file
        // ending in .CBS. What is written follows the type chosen, never the name.
        QTest::newRow("CASE2.CBS, text") << "CASE2.CBS" << 1 << "CASE2.CBS" << true;
        // A cable file needs .cbs at the end, so it is added behind the .txt.
        QTest::newRow("notes.txt, cable") << "notes.txt" << 2 << "notes.txt.cbs" << false;
    }
    void saveAsFollowsTheFileType()
    {
        QFETCH(QString, name);
        QFETCH(int, fileType);
        QFETCH(QString, written);
        QFETCH(bool, report);
        w->Execute->click();
        // A folder of its own, so that the listing below shows exactly what this save wrote,
        // including any extra file under a second name.
        QVERIFY(QDir(c->folder().path()).mkpath(QStringLiteral("saved")));
        saveAs(QStringLiteral("saved/") + name, fileType);
        QVERIFY(c->responder().messages().isEmpty());
        QCOMPARE(QDir(c->folder().file(QStringLiteral("saved"))).entryList(QDir::Files), QStringList{written});
        const QByteArray bytes = c->folder().read(QStringLiteral("saved/") + written);
        QCOMPARE(bytes.startsWith("RESULTS OF WENDRIFT\r\n"), report);
        // A cable file begins with the quote of its first item and a report never does, so each
        // kind is told from its first bytes.
        QCOMPARE(bytes.startsWith("\""), !report);
    }

    // A failed save: the error, then the number of the file type chosen.
    void failedSaveTellsTheFileType_data()
    {
        QTest::addColumn<int>("fileType");
        QTest::addColumn<QString>("blocked");  // a folder in the file's place
        QTest::newRow("text") << 1 << "blocked.txt";
        QTest::newRow("cable") << 2 << "blocked.cbs";
    }
    void failedSaveTellsTheFileType()
    {
        QFETCH(int, fileType);
        QFETCH(QString, blocked);
        w->Execute->click();
        // A folder with the name of the file makes opening it for writing fail. It carries the
        // extension that the save will add to "blocked".
        QVERIFY(QDir(c->folder().path()).mkpath(blocked));
        saveAs(QStringLiteral("blocked"), fileType);
        const QStringList texts = c->responder().messageTexts();
        // Two messages in a fixed order: the error text over several lines, then the bare number
        // of the file type without an icon.
        QCOMPARE(texts.size(), 2);
        QVERIFY(texts.at(0).contains(QStringLiteral("\r\n")));
        QCOMPARE(texts.at(1), QString::number(fileType));
        QCOMPARE(c->responder().last().icon, suite::prompt::Icon::None);
    }

    void saveBeforeARunIsRefused()
    {
        // The action is disabled before a run and would ignore a trigger, so the handler is called
        // directly to reach its own check.
        w->SaveAsText_Click();
        QCOMPARE(c->responder().messageTexts(),
                 QStringList{QStringLiteral("Check whether you have executed the input data.")});
    }

    void backShowsTheHub()
    {
        w->Home->trigger();
        // The first record has to be the hub, shown as the window hides.
        QCOMPARE(c->windowRecords().first(), QStringLiteral("show Main"));
        QVERIFY(w->isHidden());
    }

    void moreThanFiveCablesKeepsTheRecommendation()
    {
        w->Execute->click();
        // Taken before the second run, to show afterwards that the refused recommendation left the
        // grid as it was.
        const QString shown = w->MSFlexGrid1->textMatrix(1, 2);
        // Six cables by fault current.
        w->Text1[9]->setText(QStringLiteral("30"));
        w->Text1[10]->setText(QStringLiteral("1.2"));
        w->Text1[1]->setText(QStringLiteral("11"));
        w->Text1[2]->setText(QStringLiteral("9"));
        w->Execute->click();
        QCOMPARE(c->responder().messageTexts(),
                 QStringList{QStringLiteral("The number of parallel cables are more than 5. You should\r\n"
                                            "check the input data or look for other alternative.")});
        QCOMPARE(c->responder().last().icon, suite::prompt::Icon::None);
        QVERIFY(w->selections.fault.count > 5);
        // The three single answers are renewed by the second run, while the recommendation and its
        // grid stay those of the first.
        QCOMPARE(w->Label17->text(), answerCaption(w->selections.fault));
        QCOMPARE(w->Label20->text(), QStringLiteral("2 Cable(s) of 50 sq.mm."));
        QCOMPARE(w->MSFlexGrid1->textMatrix(1, 2), shown);
        // The grid no longer belongs to the inputs in the boxes, so saving is off until an answer
        // has been evaluated for them.
        QVERIFY(!w->SaveAsText->isEnabled());
        QTest::mouseClick(w->Label18, Qt::LeftButton);  // a single answer still evaluates
        QCOMPARE(w->Label22->text(), QStringLiteral("Calculated Cable parameters Based on RMS Current"));
        QVERIFY(w->SaveAsText->isEnabled());
    }

    void closeBoxShowsTheHub()
    {
        // Closing from the title bar has to lead to the same place as the Home action, or the
        // program would be left without its hub.
        w->close();
        QCOMPARE(c->windowRecords().first(), QStringLiteral("show Main"));
    }

    void cableCodes()
    {
        w->StandardCableSize->click();
        // The whole list is compared, so nothing else may be shown by the button.
        QCOMPARE(c->windowRecords(), QStringList{QStringLiteral("show CablesList")});
    }

    void popUpCommands()
    {
        QStringList captions;
        // Separators have no text and are written as a dash, so their places in the menu are part
        // of the comparison.
        for (QAction *a : w->popin->menu()->actions())
            captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(captions, (QStringList{"Select All", "-", "Copy Selection", "Cut Selection", "Paste Selection", "-",
                                        "Clear Clipboard", "-", "Clear Selection"}));
        w->Execute->click();
        w->popin->run(suite::GridCommand::EmptyCells);  // Clear Clipboard empties the selected cells
        // The arguments are row, column, last row and last column: rows 2 and 3 of the value
        // column. Row 4 is read below to show that the command stops at the selection.
        w->MSFlexGrid1->select(2, 2, 3, 2);
        w->popin->run(suite::GridCommand::EmptyCells);
        QVERIFY(w->MSFlexGrid1->textMatrix(2, 2).isEmpty());
        QVERIFY(w->MSFlexGrid1->textMatrix(3, 2).isEmpty());
        QVERIFY(!w->MSFlexGrid1->textMatrix(4, 2).isEmpty());
        w->popin->run(suite::GridCommand::ClearSelection);
        // Clearing the selection puts the current cell back to the first cell below the headings
        // and right of the row numbers.
        QCOMPARE(w->MSFlexGrid1->row(), 1);
        QCOMPARE(w->MSFlexGrid1->col(), 1);
    }

    void iconsShowTheirTwins()
    {
        // The icon under the pointer is hidden so that its twin can be seen in its place. Exactly
        // one of the six may be hidden at a time.
        suite::test::pointerOver(w->Image3.at(2));
        for (int k = 0; k < 6; ++k)
            QCOMPARE(w->Image3.at(k)->isHidden(), k == 2);
        // Moving straight to another icon has to bring back the first one, without the pointer
        // resting on free space in between.
        suite::test::pointerOver(w->Image3.at(4));
        QVERIFY(!w->Image3.at(2)->isHidden());
        QVERIFY(w->Image3.at(4)->isHidden());
    }

    void looksAsDesigned()
    {
        w->Execute->click();
        const QImage picture = w->grab().toImage();
        QVERIFY(suite::test::saveScreenshot(picture, QStringLiteral("wendrift_inputsection.png")));
        // Guards against a picture that was saved but shows nothing.
        QVERIFY(suite::test::painted(picture));
        // findChildren() goes through all levels, so a box added later without an accessible name
        // fails here, and its object name is printed.
        for (QLineEdit *t : w->findChildren<QLineEdit *>())
            QVERIFY2(!t->accessibleName().isEmpty(), qPrintable(t->objectName()));
        for (QPushButton *b : w->findChildren<QPushButton *>())
            QVERIFY2(!b->text().isEmpty() || !b->accessibleName().isEmpty(), qPrintable(b->objectName()));
    }
};

// Widgets need a full QApplication, so this test can't use the guiless main of the two calculation
// tests.
QTEST_MAIN(TestInputSection)
#include "tst_inputsection.moc"

// VdropRegul: loading, the cable-count rule, the checks of Execute, the
// results grid of both modes, the failures of the calculation, the
// regulation file opened and closed, Save As and the look of the window.

#include "shared/core/textfile.h"
#include "shared/grid/flexgrid.h"
#include "shared/grid/gridmenu.h"
#include "tests/support/pointer.h"
#include "tests/wendrift/wendriftcase.h"
#include "wendrift/regulation/windows/vdropregulwindow.h"
#include "wendrift/state/cablemodule.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace wendrift;
using suite::prompt::Icon;
using suite::test::WendriftCase;

// Drives a real VdropRegul window through its boxes, buttons and menu actions, then compares the
// window, the shared regulation state and the saved files with expected values. WendriftCase
// supplies the test folder, answers the file prompts and records messages, other windows and
// program exits, so an answer has to be set before the action that asks for it. Qt Test runs init
// before and cleanup after each test, and for a data-driven test around each row. The regulation
// state is global and outlives a window, so it is reset between tests but kept when a test calls
// open() again.
class TestVdropRegul : public QObject {
    Q_OBJECT
private:
    // Declared before the window so that it is destroyed after it: members go in reverse order,
    // and the window may need the case until its end.
    std::unique_ptr<WendriftCase> c;
    std::unique_ptr<VdropRegul> w;

    // Replaces the window without touching the regulation state, which lets a test look at what
    // survives from one window to the next.
    void open(bool parallel = true)
    {
        // make_unique would otherwise build the new window while the old one still exists, and
        // both would share the same global state.
        w.reset();
        // Set before the constructor runs, since this global is the only way the choice reaches
        // the window.
        RegulationForParallelCables = parallel;
        w = std::make_unique<VdropRegul>();
        w->show();
    }
    QString cell(int row, int col) const { return w->MSFlexGrid1->textMatrix(row, col); }
    // Looks at the heading row and the text columns too, so a grid that lost its figures but kept
    // its headings does not count as empty.
    bool gridEmpty() const
    {
        for (int r = 0; r < w->MSFlexGrid1->rows(); ++r) {
            for (int col = 0; col < w->MSFlexGrid1->cols(); ++col) {
                if (!cell(r, col).isEmpty())
                    return false;
            }
        }
        return true;
    }
    // Box 9 belongs to the first cable and box 13 to the fifth, so a count of 3 gives true, true,
    // true, false, false. isHidden reads the widget's own flag, which does not depend on the
    // window being visible on the screen.
    QList<bool> codeBoxesShown() const
    {
        QList<bool> out;
        for (int box = 9; box <= 13; ++box)
            out << !w->Text1[box]->isHidden();
        return out;
    }
    // Saving under a name with a file type chosen: 1 the text report, 2 the
    // regulation file.
    QString saveAs(const QString &name, int fileType = 2)
    {
        const QString path = c->folder().file(QStringLiteral("Results/") + name);
        // The answer has to be waiting before the trigger, because the window asks for the name
        // while the action runs.
        c->responder().fileName(path, fileType);
        w->SaveAs->trigger();
        return path;
    }
    // The block names its last row and column inclusively, hence the minus one: 40 rows by 16
    // columns give 0, 0, 39, 15.
    QString gridText() const
    {
        return w->MSFlexGrid1->gridText(suite::CellBlock{0, 0, w->MSFlexGrid1->rows() - 1,
                                                         w->MSFlexGrid1->cols() - 1});
    }

private slots:
    void init()
    {
        c = std::make_unique<WendriftCase>();
        // Comes before open() so that the window starts from fresh records and not from those of
        // an earlier test.
        resetRegulationState();
        open();
    }
    void cleanup()
    {
        // The window goes first, while the case that answers its prompts still exists.
        w.reset();
        c.reset();
        resetRegulationState();
    }

    void loadsWithItsValues()
    {
        QCOMPARE(w->windowTitle(), QStringLiteral("Voltage drop, regulation etc. of cables"));
        QVERIFY(w->Option3->isChecked());
        QCOMPARE(w->Label12->text(), QStringLiteral("Option - Receiving end voltage known - With Capacitance."));
        QCOMPARE(w->Label1[1]->text(), QStringLiteral("Receiving end voltage in kV(L-L)"));
        // Other tests rely on these load values, among them code 10 and 3.3 kV, when they press
        // Execute without filling in the boxes.
        QCOMPARE(w->boxTexts(), vdrop::loadValues());
        QCOMPARE(codeBoxesShown(), (QList<bool>{true, false, false, false, false}));
        QCOMPARE(w->MSFlexGrid1->foreColor(), QColor(Qt::blue));
        QCOMPARE(w->MSFlexGrid1->rows(), 40);
        QCOMPARE(w->MSFlexGrid1->cols(), 16);
        QVERIFY(gridEmpty());
        QVERIFY(w->Text1[0]->isEnabled());
        QVERIFY(c->responder().records().isEmpty());
        QVERIFY(!w->FileShown);
    }

    // With the parallel flag off the count box is disabled and the case holds one cable, without
    // any input.
    void singleCableOpeningLocksTheCount()
    {
        open(false);
        QVERIFY(!w->Text1[0]->isEnabled());
        QCOMPARE(regulationState().Case.CableCount, 1);
    }

    void countOutOfRange_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("6") << "6";
        QTest::newRow("0") << "0";
        QTest::newRow("-2") << "-2";
    }
    // The rule acts as soon as the text changes, without Execute. The box falls back to 1, and
    // that second change of text must not raise another message, which is why exactly one is
    // expected.
    void countOutOfRange()
    {
        QFETCH(QString, text);
        w->Text1[0]->setText(text);
        QCOMPARE(c->responder().messageTexts(), QStringList{QStringLiteral("Restrict your parallel paths to 5 only.")});
        QCOMPARE(c->responder().last().icon, Icon::Warning);
        QCOMPARE(w->Text1[0]->text(), QStringLiteral("1"));
        QCOMPARE(regulationState().Case.CableCount, 1);
        QCOMPARE(codeBoxesShown(), (QList<bool>{true, false, false, false, false}));
    }

    // A valid count only shows or hides the code boxes and raises no prompt. Count 3 shows boxes
    // 9, 10 and 11.
    void countShowsItsCodeBoxes()
    {
        w->Text1[0]->setText(QStringLiteral("3"));
        QCOMPARE(codeBoxesShown(), (QList<bool>{true, true, true, false, false}));
        // The first box stands at the right, each further one to its left.
        QVERIFY(w->Text1[10]->x() < w->Text1[9]->x());
        QVERIFY(w->Text1[11]->x() < w->Text1[10]->x());
        QVERIFY(c->responder().records().isEmpty());
    }

    void executeTheLoadValues()
    {
        w->CheckVDR_Input->click();
        QVERIFY(c->responder().records().isEmpty());
        QCOMPARE(cell(0, 3), QStringLiteral("OUTPUT"));
        QCOMPARE(cell(0, 4), QStringLiteral("Remarks"));
        // With a single cable the results stand in column 3 and the remarks in column 4. More
        // cables push the remarks further right.
        QCOMPARE(cell(1, 3), QStringLiteral("150.0"));
        QCOMPARE(cell(2, 3), QStringLiteral("3.302"));
        QCOMPARE(cell(19, 3), QStringLiteral("0.0305"));
        QCOMPARE(cell(25, 1), QStringLiteral("Input for Receiving end voltage known - With Capacitance."));
        // One of the five code boxes is in use, so code 10 is followed by four dashes.
        QCOMPARE(cell(27, 2), QStringLiteral("10----"));
        QCOMPARE(cell(36, 1), QStringLiteral("Results generated by Wendrift 3.05"));
        QVERIFY(cell(1, 4).isEmpty());
        QVERIFY(!w->CalcFailed);
        // The box takes kV and the case keeps volts: 3.3 becomes 3300.
        QCOMPARE(regulationState().Case.CaseVoltage, 3300.0);
    }

    void theRecordsOutliveTheWindow()
    {
        w->Text1[9]->setText(QStringLiteral("12"));
        w->CheckVDR_Input->click();
        // Taken before open() destroys the window, to be compared with the record that is left
        // afterwards.
        const double loss = regulationState().Results.LossKW[0];
        open();
        QVERIFY(gridEmpty());
        QCOMPARE(regulationState().Results.LossKW[0], loss);
        // An empty code box reuses the code last taken from it.
        w->Text1[9]->clear();
        w->CheckVDR_Input->click();
        QVERIFY(c->responder().records().isEmpty());
        // The new window loads code 10 into the box, so getting 12 after clearing it shows that
        // the code came from the kept record and not from the load values.
        QCOMPARE(regulationState().Case.CableCodes[0], 12.0);
        QCOMPARE(cell(21, 3), QStringLiteral("120"));
    }

    void threeCablesInTheSendingEndMode()
    {
        w->Text1[0]->setText(QStringLiteral("3"));
        w->Text1[10]->setText(QStringLiteral("12"));
        w->Text1[11]->setText(QStringLiteral("8"));
        w->Option1->click();
        w->CheckVDR_Input->click();
        QVERIFY(c->responder().records().isEmpty());
        // Three cables take columns 3 to 5, the combined figure moves to column 6 and the remarks
        // to column 7.
        const QStringList header{"S.N.", "Description", "Unit", "OUTPUT1", "OUTPUT2", "OUTPUT3", "COMBINED", "Remarks"};
        for (int col = 0; col < header.size(); ++col)
            QCOMPARE(cell(0, col), header.at(col));
        // Row 16 has a figure for the combination only, so each single cable shows a dash. Row 18
        // is checked for a dash in the combined column.
        for (int col = 3; col <= 5; ++col)
            QCOMPARE(cell(16, col), QStringLiteral("-"));
        QVERIFY(!cell(16, 6).isEmpty());
        QCOMPARE(cell(18, 6), QStringLiteral("-"));
        // The sending-end results are four rows shorter: the input section starts at row 21
        // instead of 25, and the closing line stands at 32 instead of 36.
        QCOMPARE(cell(21, 1), QStringLiteral("Input for Sending end voltage known - No Capacitance."));
        QVERIFY(suite::test::saveScreenshot(w->grab(), QStringLiteral("wendrift_vdropregul_file.png")));
        QCOMPARE(cell(32, 1), QStringLiteral("Results generated by Wendrift 3.05"));
        QCOMPARE(w->MSFlexGrid1->foreColor(), QColor(Qt::red));
    }

    // The two values lie just outside the valid codes, 1 to 20.
    void aBadCodeOpensTheCodeList_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("0") << "0";
        QTest::newRow("21") << "21";
    }
    // A bad code is handled without a message: the box is emptied, the list of cables is opened
    // and no results are written.
    void aBadCodeOpensTheCodeList()
    {
        QFETCH(QString, code);
        w->Text1[9]->setText(code);
        w->CheckVDR_Input->click();
        QVERIFY(c->responder().records().isEmpty());
        QVERIFY(w->Text1[9]->text().isEmpty());
        QCOMPARE(c->windowRecords(), QStringList{QStringLiteral("show CablesList")});
        QVERIFY(gridEmpty());
    }

    // The last column is what the check leaves in the box. Voltage and metal are emptied, while a
    // temperature of 121 is replaced by 60.
    void aFailedCheckActsOnItsBox_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("after");
        QTest::newRow("voltage") << 1 << "40.01" << "";
        QTest::newRow("metal") << 7 << "copper" << "";
        QTest::newRow("temperature") << 8 << "121" << "60";
    }
    // Only one box is wrong per row, so exactly one warning is expected, and the grid must stay
    // empty because the check stops the calculation.
    void aFailedCheckActsOnItsBox()
    {
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(QString, after);
        w->Text1[box]->setText(text);
        w->CheckVDR_Input->click();
        QCOMPARE(c->responder().messages().size(), 1);
        QCOMPARE(c->responder().last().icon, Icon::Warning);
        QCOMPARE(w->Text1[box]->text(), after);
        QVERIFY(gridEmpty());
    }

    void totalsFailureShowsNoResults()
    {
        // One small copper cable at 0.415 kV: the resistance worked back
        // from the losses exceeds the impedance.
        w->Text1[9]->setText(QStringLiteral("3"));
        w->Text1[1]->setText(QStringLiteral("0.415"));
        w->Text1[3]->setText(QStringLiteral("10"));
        w->Option1->click();
        w->CheckVDR_Input->click();
        const QStringList texts = c->responder().messageTexts();
        // The same text is expected twice for one Execute; the list constructor makes two copies
        // of it.
        QCOMPARE(texts, QStringList(2, vdrop::totalsFailureText()));
        QCOMPARE(c->responder().last().icon, Icon::Critical);
        QVERIFY(w->CalcFailed);
        QVERIFY(gridEmpty());
        // This failure is reported but does not end the program, unlike that of the sending-end
        // solver.
        QVERIFY(c->exits().isEmpty());
        // The program goes on: a case that can be solved is shown.
        c->responder().clear();
        w->Option3->click();
        w->Text1[9]->setText(QStringLiteral("10"));
        w->Text1[1]->setText(QStringLiteral("3.3"));
        w->CheckVDR_Input->click();
        QVERIFY(c->responder().records().isEmpty());
        // Box 3 still holds the 10 entered for the failing case, so the first row shows 10.0 and
        // not the 150.0 of the load values.
        QCOMPARE(cell(1, 3), QStringLiteral("10.0"));
    }

    // A load of 2000 at 0.415 kV cannot be solved. One critical message is shown and the session
    // log is written as the program ends.
    void theSendingEndSolverEndsTheProgram()
    {
        w->Text1[9]->setText(QStringLiteral("1"));
        w->Text1[1]->setText(QStringLiteral("0.415"));
        w->Text1[3]->setText(QStringLiteral("2000"));
        w->Text1[6]->setText(QStringLiteral("1000"));
        w->Option1->click();
        w->CheckVDR_Input->click();
        QCOMPARE(c->responder().messageTexts(), QStringList{vdrop::seriousCalculationText()});
        QCOMPARE(c->responder().last().icon, Icon::Critical);
        // The exit is only recorded here, so the code after it keeps running and the grid can
        // still be examined.
        QCOMPARE(c->exits().size(), 1);
        QVERIFY(!c->log().isEmpty());  // the session was recorded
        // Should the exit not take place, no results of the failed solve
        // are shown.
        QVERIFY(gridEmpty());
    }

    void modeClicks_data()
    {
        QTest::addColumn<bool>("fileShown");
        QTest::newRow("results") << false;
        QTest::newRow("file shown") << true;
    }
    // A mode click changes the captions and colours in either case, but clears the grid only when
    // no file is shown.
    void modeClicks()
    {
        QFETCH(bool, fileShown);
        // Fills the grid first; otherwise it would be empty whether or not the click clears it.
        w->CheckVDR_Input->click();
        // Sets the flag directly instead of opening a file, which would disable the mode buttons
        // and make the click do nothing.
        w->FileShown = fileShown;
        w->Option1->click();
        QCOMPARE(w->Label1[1]->text(), QStringLiteral("Sending end voltage in kV(L-L)"));
        QCOMPARE(w->Label12->text(), QStringLiteral("Option - Sending end voltage known - No Capacitance."));
        QCOMPARE(w->Label12->palette().color(QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(gridEmpty(), !fileShown);
        w->Option3->click();
        QCOMPARE(w->Label12->palette().color(QPalette::WindowText), QColor(Qt::blue));
        QCOMPARE(w->Label1[1]->text(), QStringLiteral("Receiving end voltage in kV(L-L)"));
    }

    void saveRefusals_data()
    {
        QTest::addColumn<bool>("execute");
        QTest::addColumn<bool>("modeClick");
        QTest::addColumn<QString>("message");
        QTest::newRow("before Execute") << false << false << "Check whether you have executed the input data.";
        QTest::newRow("after a mode click") << true << true << "Check whether you have executed the input data.";
    }
    // Saving needs results that belong to the selected mode. A mode click clears the grid, so the
    // second row gets the same refusal as a window in which Execute was never pressed.
    void saveRefusals()
    {
        QFETCH(bool, execute);
        QFETCH(bool, modeClick);
        QFETCH(QString, message);
        if (execute)
            w->CheckVDR_Input->click();
        if (modeClick)
            w->Option1->click();
        saveAs(QStringLiteral("case1"));
        QCOMPARE(c->responder().messageTexts(), QStringList{message});
        QVERIFY(!QFile::exists(c->folder().file(QStringLiteral("Results/case1.erd"))));
    }

    void regulationFileRoundTrip()
    {
        w->Text1[0]->setText(QStringLiteral("2"));
        w->Text1[10]->setText(QStringLiteral("12"));
        w->CheckVDR_Input->click();
        // Taken before saving, so that the grid read back from the file is compared with what the
        // calculation showed.
        const QString shown = gridText();
        saveAs(QStringLiteral("case1"));
        const QString path = c->folder().file(QStringLiteral("Results/case1.erd"));
        QVERIFY(QFile::exists(path));
        // After saving, the selection is the single cell at the top left.
        QCOMPARE(w->MSFlexGrid1->selection(), (suite::CellBlock{0, 0, 0, 0}));
        const QByteArray bytes = suite::readWholeFile(path);
        // The file holds one quoted value per line, ended by CR LF: first the caption of the mode,
        // then the cable count.
        QVERIFY(bytes.startsWith("\"Option - Receiving end voltage known - With Capacitance.\"\r\n\"2\"\r\n"));
        // All five codes are written whatever the count, with empty quotes for the unused ones, so
        // the values after them keep their places.
        QVERIFY(bytes.contains("\"10\"\r\n\"12\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n"));
        QVERIFY(c->responder().messages().isEmpty());

        // A new window has an empty grid and the load values, so what is found below can only come
        // from the file.
        open();
        c->responder().fileName(path);
        w->OpenKavro->trigger();
        QVERIFY(c->responder().messages().isEmpty());
        QVERIFY(w->FileShown);
        QCOMPARE(w->Label2->text(), QStringLiteral("File opened: ") + QDir::toNativeSeparators(path));
        QCOMPARE(gridText(), shown);
        QCOMPARE(w->Text1[0]->text(), QStringLiteral("2"));
        QCOMPARE(w->Text1[10]->text(), QStringLiteral("12"));
        QCOMPARE(codeBoxesShown(), (QList<bool>{true, true, false, false, false}));
        // While a file is shown its inputs cannot be edited or executed again, which keeps the
        // results in step with the boxes.
        QVERIFY(w->Text1[3]->isReadOnly());
        QVERIFY(!w->CheckVDR_Input->isEnabled());
        QCOMPARE(w->OpenKavro->text(), QStringLiteral("Close"));
        QVERIFY(!w->Option1->isEnabled());

        // Saving is refused while a file is shown, even under a new name.
        saveAs(QStringLiteral("again"));
        QCOMPARE(c->responder().messageTexts(), QStringList{QStringLiteral("Can not save files opened in this mode")});

        // The same action closes the file, as its changed caption says.
        w->OpenKavro->trigger();
        QVERIFY(!w->FileShown);
        QCOMPARE(w->OpenKavro->text(), QStringLiteral("Open Kavro"));
        QVERIFY(w->Label2->text().isEmpty());
        QVERIFY(gridEmpty());
        // Closing clears the grid but leaves the file's values in the boxes, ready to be edited
        // and executed.
        QCOMPARE(w->Text1[10]->text(), QStringLiteral("12"));
        QVERIFY(!w->Text1[3]->isReadOnly());
        QVERIFY(w->CheckVDR_Input->isEnabled());
        QVERIFY(w->Option1->isEnabled());
    }

    // The extension is recognised in either case, so CASE1.ERD does not get a second one.
    void upperCaseNameIsKept()
    {
        w->CheckVDR_Input->click();
        saveAs(QStringLiteral("CASE1.ERD"));
        QVERIFY(QFile::exists(c->folder().file(QStringLiteral("Results/CASE1.ERD"))));
        QVERIFY(!QFile::exists(c->folder().file(QStringLiteral("Results/CASE1.ERD.erd"))));
    }

    // The mode comes from the file and not from the selected button: captions, colour and rows
    // follow the sending-end file while Option3 stays checked and disabled.
    void sendingEndFileWhileReceivingIsSelected()
    {
        w->Option1->click();
        w->CheckVDR_Input->click();
        const QString path = saveAs(QStringLiteral("sending"));
        open();
        QVERIFY(w->Option3->isChecked());
        c->responder().fileName(path + QStringLiteral(".erd"));
        w->OpenKavro->trigger();
        QVERIFY(w->FileShown);
        QCOMPARE(w->Label1[1]->text(), QStringLiteral("Sending end voltage in kV(L-L)"));
        QCOMPARE(w->MSFlexGrid1->foreColor(), QColor(Qt::red));
        QVERIFY(!w->Option3->isEnabled());
        QVERIFY(w->Option3->isChecked());
        QCOMPARE(cell(21, 1), QStringLiteral("Input for Sending end voltage known - No Capacitance."));
        QVERIFY(suite::test::saveScreenshot(w->grab(), QStringLiteral("wendrift_vdropregul_file.png")));
        // Closing the file brings back the receiving-end mode, selected as
        // well as captioned.
        w->Option1->setChecked(true);
        w->OpenKavro->trigger();
        QVERIFY(w->Option3->isChecked());
        QCOMPARE(w->mode(), vdrop::Mode::ReceivingEnd);
        QCOMPARE(w->Label1[1]->text(), QStringLiteral("Receiving end voltage in kV(L-L)"));
    }

    // Values are stored between double quotes, so a quote inside one would break the line. The
    // save is refused and no file is left.
    void aDoubleQuoteIsRefusedAtSave()
    {
        w->CheckVDR_Input->click();
        // Changed after Execute, so that the save gets past the check for results and reaches the
        // one for quotes.
        w->Text1[6]->setText(QStringLiteral("1\"00"));
        saveAs(QStringLiteral("quoted"));
        QCOMPARE(c->responder().messages().size(), 1);
        QVERIFY(c->responder().last().text.contains(QStringLiteral("double quote")));
        QVERIFY(!QFile::exists(c->folder().file(QStringLiteral("Results/quoted.erd"))));
    }

    // Each row turns a good file into a bad one by replacing a piece of its text. The count row
    // includes the voltage line after it, because "1" alone would not identify the count for
    // certain.
    void badFiles_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("replacement");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("icon");
        const QString notKavro = QString::fromLatin1(vdrop::NotARegulationFile);
        QTest::newRow("steel") << QByteArray("\"cu\"") << QByteArray("\"steel\"") << notKavro << int(Icon::Critical);
        QTest::newRow("count 6") << QByteArray("\"1\"\r\n\"3.3\"") << QByteArray("\"6\"\r\n\"3.3\"") << notKavro
                                 << int(Icon::Critical);
        // Text where a number is expected gives a different message, without an icon, from a value
        // that is out of range or unknown.
        QTest::newRow("temperature abc") << QByteArray("\"75\"") << QByteArray("\"abc\"")
                                         << QStringLiteral("Error while loading file.") << int(Icon::None);
    }
    void badFiles()
    {
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, replacement);
        QFETCH(QString, message);
        QFETCH(int, icon);
        w->CheckVDR_Input->click();
        const QString path = saveAs(QStringLiteral("good")) + QStringLiteral(".erd");
        QByteArray bytes = suite::readWholeFile(path);
        // Guards the test itself: if the text were not found, replace would change nothing and the
        // good file would be opened.
        QVERIFY(bytes.contains(line));
        bytes.replace(line, replacement);
        c->folder().write(QStringLiteral("Results/bad.erd"), bytes);
        open();
        c->responder().fileName(c->folder().file(QStringLiteral("Results/bad.erd")));
        w->OpenKavro->trigger();
        QCOMPARE(c->responder().messageTexts(), QStringList{message});
        QCOMPARE(int(c->responder().last().icon), icon);
        QVERIFY(!w->FileShown);
        QVERIFY(gridEmpty());
        QVERIFY(w->CheckVDR_Input->isEnabled());
        QCOMPARE(w->OpenKavro->text(), QStringLiteral("Open Kavro"));
        // A file that fails part of the way through must leave none of its values in the boxes.
        QCOMPARE(w->boxTexts(), vdrop::loadValues());
    }

    // Cancelling the prompt is not an error: no message appears and the window stays ready for
    // input.
    void cancelledOpenLeavesTheWindow()
    {
        c->responder().cancelFile();
        w->OpenKavro->trigger();
        QVERIFY(!w->FileShown);
        QVERIFY(c->responder().messages().isEmpty());
        QVERIFY(w->CheckVDR_Input->isEnabled());
    }

    void report()
    {
        w->CheckVDR_Input->click();
        const QString path = saveAs(QStringLiteral("case1.txt"), 1);
        // The report is Latin-1 text with CR LF line ends, so the numbers below are line positions
        // counted from 0.
        const QStringList lines = QString::fromLatin1(suite::readWholeFile(path)).split(QStringLiteral("\r\n"));
        QCOMPARE(lines.at(0), QStringLiteral("VOLTAGE REGULATION, DROP, LOSSES ETC. IN CABLES"));
        QCOMPARE(lines.at(1), QStringLiteral("Option - Receiving end voltage known - With Capacitance."));
        QCOMPARE(lines.at(12), QStringLiteral("Cable(s) code (1..20) = 10                "));
        // The report leaves out the serial number column of the grid and separates the others with
        // tabs.
        QCOMPARE(lines.at(16), QStringLiteral("Description\tUnit\tOUTPUT\tRemarks\t\t\t\t"));
        QVERIFY(lines.at(17).startsWith(QStringLiteral("Receiving end load shared by cable path \tkW\t150.0")));
        // Only the start is compared, which leaves the text in the brackets open.
        QVERIFY(lines.at(41).startsWith(QStringLiteral("Generated by Kavro Wendrift (")));
        QVERIFY(!QFile::exists(path + QStringLiteral(".erd")));
    }

    // The file type chosen decides what is written; an extension is added
    // only to a name without one (the regulation file's unless it ends in
    // .erd).
    void saveAsFollowsTheFileType_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("fileType");
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("report");
        QTest::newRow("case1, text") << "case1" << 1 << "case1.txt" << true;
        QTest::newRow("case1, regulation") << "case1" << 2 << "case1.erd" << false;
        // A name that already has an extension keeps it, so a text report can end up in a file
        // called CASE1.ERD.
        QTest::newRow("CASE1.ERD, text") << "CASE1.ERD" << 1 << "CASE1.ERD" << true;
        // For a regulation file only .erd counts as the extension, so case1.txt becomes
        // case1.txt.erd.
        QTest::newRow("case1.txt, regulation") << "case1.txt" << 2 << "case1.txt.erd" << false;
    }
    void saveAsFollowsTheFileType()
    {
        QFETCH(QString, name);
        QFETCH(int, fileType);
        QFETCH(QString, written);
        QFETCH(bool, report);
        w->CheckVDR_Input->click();
        saveAs(name, fileType);
        QVERIFY(c->responder().messages().isEmpty());
        // Compares the whole folder, so a second file written under another name would fail the
        // test as well.
        QCOMPARE(QDir(c->folder().file(QStringLiteral("Results"))).entryList(QDir::Files), QStringList{written});
        const QByteArray bytes = c->folder().read(QStringLiteral("Results/") + written);
        // The first line tells the two formats apart: the report starts with its title, the
        // regulation file with a quoted caption.
        QCOMPARE(bytes.startsWith("VOLTAGE REGULATION, DROP, LOSSES ETC. IN CABLES\r\n"), report);
        QCOMPARE(bytes.startsWith("\"Option - "), !report);
    }

    void failedSaveShowsTheError()
    {
        w->CheckVDR_Input->click();
        // A folder with the final name stops the file from being created. The save is asked for
        // "blocked", and the added .erd makes the two names meet.
        QVERIFY(QDir(c->folder().path()).mkpath(QStringLiteral("Results/blocked.erd")));
        saveAs(QStringLiteral("blocked"), 2);
        QCOMPARE(c->responder().messages().size(), 1);
        QVERIFY(c->responder().last().text.contains(QStringLiteral("\r\n")));
    }

    void backGoesHome()
    {
        w->Back->trigger();
        QVERIFY(c->windowRecords().contains(QStringLiteral("show Main")));
    }

    // Select all and copy are enabled in turn: selecting everything allows copying, and clearing
    // the selection allows selecting again.
    void gridMenuTakesTurns()
    {
        QAction *selectAll = w->popvdr->action(suite::GridCommand::SelectAll);
        QAction *copy = w->popvdr->action(suite::GridCommand::Copy);
        w->popvdr->run(suite::GridCommand::SelectAll);
        QVERIFY(copy->isEnabled());
        QVERIFY(!selectAll->isEnabled());
        w->popvdr->run(suite::GridCommand::ClearSelection);
        QVERIFY(!copy->isEnabled());
        QVERIFY(selectAll->isEnabled());
        QCOMPARE(w->popvdr->action(suite::GridCommand::EmptyCells)->text(), QStringLiteral("Clear Clipboard"));
    }

    // Each pointer move starts from the state the previous one left, so the order matters. The
    // pictures work in pairs, one shown while the other is hidden.
    void pointerEffects()
    {
        QVERIFY(!w->Image1->isHidden());
        QVERIFY(w->Image2->isHidden());
        suite::test::pointerOver(w->Frame1);
        QVERIFY(!w->Image2->isHidden());
        QVERIFY(w->Image1->isHidden());
        suite::test::pointerOver(w->Image2);
        QVERIFY(!w->Image1->isHidden());
        QVERIFY(w->Image2->isHidden());
        suite::test::pointerOver(w->centralWidget());
        QVERIFY(!w->Image5->isHidden());
        QVERIFY(w->Image4->isHidden());
        suite::test::pointerOver(w->Image5);
        QVERIFY(!w->Image4->isHidden());
        suite::test::pointerOver(w->Image3.at(2));
        // Of the six pictures, only the one under the pointer is hidden.
        for (int k = 0; k < 6; ++k)
            QCOMPARE(w->Image3.at(k)->isHidden(), k == 2);
        suite::test::pointerOver(w->Label11);
        suite::test::pointerOver(w->Label11);
        QCOMPARE(w->Label11->palette().color(QPalette::WindowText), QColor(100, 0, 0));
    }

    void looksRight()
    {
        // Three cables give a fuller window than the load values, with more code boxes and result
        // columns to paint.
        w->Text1[0]->setText(QStringLiteral("3"));
        w->Text1[10]->setText(QStringLiteral("12"));
        w->Text1[11]->setText(QStringLiteral("8"));
        w->CheckVDR_Input->click();
        const QImage picture = w->grab().toImage();
        QVERIFY(suite::test::saveScreenshot(picture, QStringLiteral("wendrift_vdropregul.png")));
        QVERIFY(suite::test::painted(picture));
        QVERIFY(!w->StandardCableSize->accessibleName().isEmpty());
        for (QLabel *l : w->Image3)
            QVERIFY(!l->accessibleName().isEmpty());
        // Every caption fits its label.
        for (int box : {0, 1, 3, 4, 5, 6, 7, 8, 9}) {
            QLabel *l = w->Label1[box];
            // Compares the width of the text in the label's own font with the label, and names the
            // caption that is too long if it fails.
            QVERIFY2(l->fontMetrics().horizontalAdvance(l->text()) <= l->width(), qPrintable(l->text()));
        }
        // This caption may wrap, so it is the height needed at the given width that has to fit.
        QVERIFY(w->Label12->heightForWidth(w->Label12->width()) <= w->Label12->height());
        for (QRadioButton *o : {w->Option3, w->Option1})
            QVERIFY2(o->sizeHint().width() <= o->width(), qPrintable(o->text()));
    }
};

// Supplies a main with the QApplication that widgets need. The moc include after it is required
// because a class with Q_OBJECT is defined in this source file itself.
QTEST_MAIN(TestVdropRegul)
#include "tst_vdropregul.moc"

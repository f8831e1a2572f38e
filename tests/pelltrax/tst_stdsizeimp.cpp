// The standard-sizes window: its two tables, the save, the pop-up, the
// animation and the pointer feedback.
#include "pelltrax/standards/windows/stdsizeimpwindow.h"
#include "pelltrax/state/moduletrans.h"
#include "pelltrax/registry/program.h"
#include "shared/grid/flexgrid.h"
#include "shared/grid/gridmenu.h"
#include "shared/ui/application.h"
#include "tests/pelltrax/pelltraxcase.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace pelltrax;
using suite::test::PelltraxCase;

// Each test loads the standard data, opens the window and drives its buttons, menu actions and
// timers' step methods directly. One grid serves both tables: StdTransf fills it with transformer
// capacities, cmdScMVA with short-circuit levels, and TableRowCount tells how many entries the
// current table has. The animation has a forward timer, Timer1, and a backward timer, Timer2,
// which can run at the same time.
class TestStdSizeImp : public QObject, suite::test::WindowTest<StdSizeImp> {
    Q_OBJECT

    StdSizeImp *open()
    {
        // The data is loaded before the window is opened, because the window already shows the
        // capacities table when it opens.
        LoadStandardData();
        // Tests that depend on real visibility or on the pointer call show() themselves.
        return openWindow(false);
    }
    QStringList row(int r) const
    {
        QStringList cells;
        for (int col = 0; col < 4; ++col)
            cells << w->MSFlexGrid1->textMatrix(r, col);
        return cells;
    }
    // Which of three widgets are visible, as "101".
    template <typename W>
    static QString shown(const QList<W *> &list)
    {
        // The digits follow the list order, so "010" means that just the item at index 1 shows.
        // Asking for visibility relative to the parent gives the widget's own state, even while
        // the window is not on screen.
        QString s;
        for (W *x : list)
            s += x->isVisibleTo(x->parentWidget()) ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    }

private slots:
    void initTestCase() { suite::installFontSubstitutions(); }
    void init() { start(); }
    void cleanup() { finish(); }

    void opensOnTheStandardCapacities()
    {
        StdSizeImp *s = open();
        QCOMPARE(s->windowTitle(), QStringLiteral(" Transformers - Standard Size and Percentage Impedance Voltage"));
        // Two of the 60 rows are headings, so entry n stands in row n + 1 and the 47 capacities
        // end in row 48.
        QCOMPARE(s->MSFlexGrid1->rows(), 60);
        QCOMPARE(s->MSFlexGrid1->fixedRows(), 2);
        QCOMPARE(s->MSFlexGrid1->fixedCols(), 1);
        QCOMPARE(s->TableRowCount, 47);
        QCOMPARE(row(0), (QStringList{"  Sl.  ", "Standard Size     ", "Impedance Voltage", " Remarks "}));
        QCOMPARE(row(1), (QStringList{"No.", "As per IS", "in percent", ""}));
        QCOMPARE(row(2), (QStringList{"1", "5.0   kVA", "4.00 %", ""}));
        QCOMPARE(row(24), (QStringList{"23", "800.0   kVA", "5.00 %", ""}));
        // The unit changes between these two rows: 800.0 is still given in kVA, and the next size
        // is written as 1.0 MVA, not 1000 kVA.
        QCOMPARE(row(25), (QStringList{"24", "1.0   MVA", "5.00 %", ""}));
        QCOMPARE(row(48), (QStringList{"47", "200.0   MVA", "12.50 %", ""}));
        // The button of the table on display is disabled and the other one enabled, so the pair
        // also tells which table is shown.
        QVERIFY(!s->StdTransf->isEnabled());
        QVERIFY(s->cmdScMVA->isEnabled());
        QCOMPARE(s->statusPanels.at(0)->text(), QStringLiteral(" Standard Capacity of Transformers"));
        QVERIFY(s->Timer1->isActive());
        QCOMPARE(s->Timer1->interval(), 1000);
        QVERIFY(!s->Timer2->isActive());
        QVERIFY(s->StopAnimation->isEnabled());
    }

    void faultLevelsLeaveTheRowsBelowBlank()
    {
        StdSizeImp *s = open();
        s->cmdScMVA->click();
        QCOMPARE(s->TableRowCount, 12);
        QCOMPARE(row(0), (QStringList{"  Sl.  ", "Standard System     ", "Short Circuit", " Remarks "}));
        QCOMPARE(row(1), (QStringList{"No.", "Voltage in kV", "MVA", ""}));
        QCOMPARE(row(2), (QStringList{"1", "0.415   kV", "30  MVA", ""}));
        QCOMPARE(row(13), (QStringList{"12", "400.0   kV", "40000  MVA", ""}));
        // The 12 fault levels end in row 13. Rows 14 to 48 held capacities a moment ago and must
        // be blanked, because the grid keeps its 60 rows and old entries would otherwise stay
        // below the new table.
        QCOMPARE(row(14), (QStringList{"", "", "", ""}));
        QCOMPARE(row(48), (QStringList{"", "", "", ""}));
        QCOMPARE(s->MSFlexGrid1->rows(), 60);
        QVERIFY(s->StdTransf->isEnabled());
        QVERIFY(!s->cmdScMVA->isEnabled());
        QCOMPARE(s->statusPanels.at(0)->text(), QStringLiteral(" Short Circuit MVA for different System Voltages"));
        s->StdTransf->click();
        QCOMPARE(row(48), (QStringList{"47", "200.0   MVA", "12.50 %", ""}));
    }

    void savedFaultLevels()
    {
        StdSizeImp *s = open();
        s->cmdScMVA->click();
        const QString path = c->folder().file(QStringLiteral("Results/levels"));
        // The answer is set before the action is triggered, since the save asks for the file name
        // while trigger() is still running.
        c->responder().fileName(path);
        s->SaveAs->trigger();
        // The file dialog is the single record, so a successful save shows no message of its own.
        QCOMPARE(c->responder().records().size(), 1);
        const suite::prompt::Record &dialog = c->responder().last();
        QCOMPARE(dialog.text, QStringLiteral("All Text Files only (*.txt)|*.txt"));
        QCOMPARE(QDir(dialog.folder).dirName(), QStringLiteral("Results"));
        // No extension is added to the chosen name.
        SUITE_COMPARE_BYTES(c->folder().read(QStringLiteral("Results/levels")),
                            suite::test::fixture(QStringLiteral("pelltrax/faultlevels.txt")));
    }

    void cancelledSaveWritesNothing()
    {
        StdSizeImp *s = open();
        c->responder().cancelFile();
        s->SaveAs->trigger();
        // messages() leaves out the file dialog itself, so zero means that cancelling brought up
        // no further prompt.
        QCOMPARE(c->responder().messages().size(), 0);
        QCOMPARE(QDir(c->folder().file(QStringLiteral("Results"))).entryList(QDir::Files), QStringList());
    }

    void failedSaveIsReported()
    {
        StdSizeImp *s = open();
        // The folder in this path does not exist, so the file cannot be created. The user gets one
        // message without an icon, whose text runs over more than one line.
        c->responder().fileName(c->folder().file(QStringLiteral("Results/no such folder/levels.txt")));
        s->SaveAs->trigger();
        QCOMPARE(c->responder().messages().size(), 1);
        QCOMPARE(c->responder().last().icon, suite::prompt::Icon::None);
        QVERIFY(c->responder().last().text.contains(QStringLiteral("\r\n")));
    }

    void popupCommands()
    {
        StdSizeImp *s = open();
        QStringList captions;
        // Separators have no text to compare, so they are written as "-" and their places in the
        // menu are checked along with the commands.
        for (QAction *a : s->GridPopup->menu()->actions())
            captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(captions,
                 (QStringList{"Select All Grids", "-", "Copy Selection", "-", "Clear Selection", "Clear Clipboard"}));
        s->GridPopup->run(suite::GridCommand::SelectAll);
        // Row indexes start at 0, so 59 is the last of the 60 rows and the selection includes the
        // blank ones.
        QCOMPARE(s->MSFlexGrid1->rowSel(), 59);
        s->GridPopup->run(suite::GridCommand::ClearClipboard);
        // Clearing the clipboard collapses the selection onto row 2, column 1.
        QCOMPARE(s->MSFlexGrid1->row(), 2);
        QCOMPARE(s->MSFlexGrid1->col(), 1);
        QCOMPARE(s->MSFlexGrid1->rowSel(), 2);
        QCOMPARE(s->MSFlexGrid1->colSel(), 1);
    }

    void forwardAndBackwardSteps()
    {
        StdSizeImp *s = open();
        s->show();
        // Before the first step nothing is hidden yet, so the icons and the frames all show.
        QCOMPARE(shown(s->Image4), QStringLiteral("111"));
        QCOMPARE(shown(s->Image2), QStringLiteral("111"));
        // The icons advance through index 1, 2, 0 and 1 again. The frames run the other way, and
        // the first step hides frame 2 alone, giving "110". From the second step on a single frame
        // shows: 0, then 2, then 1.
        const char *icons[] = {"010", "001", "100", "010"};
        const char *frames[] = {"110", "100", "001", "010"};
        for (int i = 0; i < 4; ++i) {
            // Calling the step directly makes the sequence independent of the timer's interval.
            s->forwardStep();
            QCOMPARE(shown(s->Image4), QString::fromLatin1(icons[i]));
            QCOMPARE(shown(s->Image2), QString::fromLatin1(frames[i]));
        }
        // Backward from frame 1 and icon 1: icons 1, 0, 2 ...; frames 1, 2, 0.
        const char *backIcons[] = {"100", "001", "010"};
        const char *backFrames[] = {"001", "100", "010"};
        // Three backward steps make a full cycle, so icon 1 and frame 1 show again at the end, as
        // they did before the loop.
        for (int i = 0; i < 3; ++i) {
            s->backwardStep();
            QCOMPARE(shown(s->Image4), QString::fromLatin1(backIcons[i]));
            QCOMPARE(shown(s->Image2), QString::fromLatin1(backFrames[i]));
        }
    }

    void directionButtonsAndStop()
    {
        StdSizeImp *s = open();
        s->show();
        // The animation runs from the moment the window opens, so it is stopped first to give the
        // direction buttons a known start.
        s->StopAnimation->trigger();
        QVERIFY(!s->Timer1->isActive());
        QVERIFY(!s->Timer2->isActive());
        QVERIFY(!s->StopAnimation->isEnabled());
        // Image5 starts the backward steps and gives its place to Image3, which leads back to
        // forward. Stopping becomes possible again at the same time.
        s->Image5->click();
        QVERIFY(s->StopAnimation->isEnabled());
        QVERIFY(s->Timer2->isActive());
        QVERIFY(!s->Timer1->isActive());
        QVERIFY(s->Image5->isHidden());
        QVERIFY(s->Image3->isVisible());
        // An icon starts the forward steps too, at 500 ms.
        s->Image4.at(0)->click();
        QVERIFY(s->Timer1->isActive());
        QCOMPARE(s->Timer1->interval(), 500);
        QVERIFY(s->Timer2->isActive());
        // A second click on the icon stops the forward steps it started. The backward timer is not
        // touched by either click.
        s->Image4.at(0)->click();
        QVERIFY(!s->Timer1->isActive());
        // Image3 ends the backward steps and starts the forward ones at 1000 ms, so the faster 500
        // ms set by the icon does not carry over.
        s->Image3->click();
        QVERIFY(!s->Timer2->isActive());
        QVERIFY(s->Timer1->isActive());
        QCOMPARE(s->Timer1->interval(), 1000);
        QVERIFY(s->Image3->isHidden());
        QVERIFY(s->Image5->isVisible());
        for (QToolButton *b : {s->Image5, s->Image3, s->Image4.at(0)})
            QVERIFY(!b->accessibleName().isEmpty());
    }

    void pointerFeedback()
    {
        StdSizeImp *s = open();
        s->show();
        PelltraxCase::pointerOver(s->Label3);
        QCOMPARE(s->Label3->palette().color(QPalette::WindowText), suite::vbColor(0x0000FF));
        // In a scroll area the viewport receives the mouse events, so the pointer is moved there
        // and not onto the grid itself. Reaching the grid must give the label its normal colour
        // back.
        PelltraxCase::pointerOver(s->MSFlexGrid1->viewport());
        QCOMPARE(s->Label3->palette().color(QPalette::WindowText), suite::vbColor(0xFF0000));
        PelltraxCase::pointerOver(s->Image1);
        QVERIFY(s->Image6->isVisible());
        // Image6 shows while the pointer is over Image1, and moving onto the bare window area
        // hides it again.
        PelltraxCase::pointerOver(s->centralWidget());
        QVERIFY(s->Image6->isHidden());
    }

    void menusLeaveAndHelp()
    {
        StdSizeImp *s = open();
        s->About->trigger();
        s->Help->trigger();
        // Help answers with a message and opens no window, which is why the window records below
        // list just the About window and the main window.
        QCOMPARE(c->responder().messageTexts(), QStringList{QString::fromLatin1(suite::NoHelpText)});
        s->Back->trigger();
        QCOMPARE(c->windowRecords(), (QStringList{"show prginfo", "show Main"}));
    }

    void screenshot()
    {
        StdSizeImp *s = open();
        s->show();
        const QImage capacities = s->grab().toImage();
        QVERIFY(suite::test::painted(capacities));
        suite::test::saveScreenshot(capacities, QStringLiteral("pelltrax_stdsizeimp.png"));
        // The second picture is taken from the same window after switching tables, so it shows the
        // fault levels with the blanked rows.
        s->cmdScMVA->click();
        suite::test::saveScreenshot(s->grab(), QStringLiteral("pelltrax_stdsizeimp_fault.png"));
    }
};

// As the class with Q_OBJECT lives in this source file, its moc output has to be included after
// it.
QTEST_MAIN(TestStdSizeImp)
#include "tst_stdsizeimp.moc"

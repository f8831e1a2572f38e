// VdropRegul: its controls, the two modes, the cable-count rule, Execute and
// the results grid, and the pointer effects.

#include "wendrift/regulation/windows/vdropregulwindow.h"

#include "shared/grid/flexgrid.h"
#include "shared/grid/gridmenu.h"
#include "shared/ui/application.h"
#include "shared/ui/controls.h"
#include "shared/ui/pictures.h"
#include "shared/ui/prompt.h"
#include "wendrift/state/cablemodule.h"
#include "wendrift/registry/program.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

namespace wendrift {

using vdrop::Mode;

namespace {

constexpr int ClientWidth = 780, ClientHeight = 492;
// The colours tell the modes apart: the mode label and the grid's text take the colour of the mode
// in use.
const QColor ReceivingColour = Qt::blue;  // &HFF0000
const QColor SendingColour = Qt::red;     // &HFF
const QColor BoxText(0, 0, 0x80);

}  // namespace

RegulationState &regulationState()
{
    // Built at the first call and kept until the program ends, so the case, results and loaded
    // values outlast the window.
    static RegulationState state;
    return state;
}

void resetRegulationState()
{
    // Assigns into the same object, so references taken earlier remain valid and see the fresh
    // values.
    regulationState() = RegulationState();
}

suite::WindowSlot<VdropRegul> &vdropRegulSlot()
{
    static suite::WindowSlot<VdropRegul> slot;
    return slot;
}

VdropRegul::VdropRegul(QWidget *parent) : suite::WorkWindow(windows(), windowname::VdropRegul, parent)
{
    // The order matters: build makes the controls that the widening helper and the texts below
    // need.
    InitCableTables();
    build();
    m_widening = std::make_unique<suite::GridWidening>(MSFlexGrid1, QList<QWidget *>{Frame2, Label10, Label12, Label2});
    const vdrop::RegulationBoxes values = vdrop::loadValues();
    // Each text that changes runs the count rule, so this loop also sets the case's count and
    // shows the right number of code boxes.
    for (int box : vdrop::InputBoxes)
        Text1[box]->setText(values[box]);
    // Colour and label are set to match the option that buildInputs checks, because no click has
    // run modeClicked yet.
    MSFlexGrid1->setForeColor(ReceivingColour);
    Label12->setText(vdrop::modeLabel(Mode::ReceivingEnd));
}

void VdropRegul::build()
{
    setObjectName(windowname::VdropRegul);
    setWindowTitle(QStringLiteral("Voltage drop, regulation etc. of cables"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(suite::controls::captionFont());
    Back = addMenuCommand(QStringLiteral("&Back"), QStringLiteral("Back"), [this] { goHome(Leaving::Unload); });
    // OpenKavro_Click compares this caption to decide between opening and closing, and closeFile
    // sets the same text again.
    OpenKavro = addMenuCommand(QStringLiteral("Open Kavro"), QStringLiteral("OpenKavro"),
                               [this] { OpenKavro_Click(); });
    SaveAs = addMenuCommand(QStringLiteral("Save &As"), QStringLiteral("SaveAs"), [this] { SaveAs_Click(); });
    Help = addMenuCommand(QStringLiteral("&Help"), QStringLiteral("Help"), [this] { suite::showHelpContents(this); });

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("VdropRegulClient"));
    // Without tracking, Qt reports mouse moves only while a button is held, and the pointer
    // effects in eventFilter would not run.
    client->setMouseTracking(true);
    client->installEventFilter(this);
    // The builders below fetch their parent through centralWidget(), so it has to be in place
    // before they are called.
    setCentralWidget(client);
    client->setFixedSize(ClientWidth, ClientHeight);
    // The menu bar takes its height from the window, so it is added to keep the client area at its
    // full size.
    setFixedSize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());

    Label11 = suite::controls::label(client,
                                     QStringLiteral("Calculation of Voltage Regulation, Drop, Cable Losses, Cable "
                                                    "Efficiency etc. of Single/ Bunch of Cable(s) feeding a single load."),
                                     QRect(52, 4, 676, 36), {Qt::AlignCenter, true});
    Label11->setObjectName(QStringLiteral("Label11"));
    Label11->setMouseTracking(true);
    Label11->installEventFilter(this);
    suite::controls::setTextColour(Label11, Qt::black);
    buildInputs();
    buildResults();
    // Comes after buildInputs because six of the pictures are children of Frame1.
    buildPictures();
    CheckVDR_Input = suite::controls::button(client, QStringLiteral("Execute"), QRect(130, 452, 140, 32),
                                             QStringLiteral("CheckVDR_Input"));
    connect(CheckVDR_Input, &QPushButton::clicked, this, &VdropRegul::CheckVDR_Input_Click);
}

void VdropRegul::buildInputs()
{
    Frame1 = new QGroupBox(QStringLiteral("Set Boundary Conditions"), centralWidget());
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(8, 44, 392, 402);
    Frame1->setMouseTracking(true);
    Frame1->installEventFilter(this);
    Option3 = suite::controls::option(Frame1, vdrop::modeCaption(Mode::ReceivingEnd), QRect(10, 22, 372, 22),
                                      QStringLiteral("Option3"));
    Option1 = suite::controls::option(Frame1, vdrop::modeCaption(Mode::SendingEnd), QRect(10, 46, 372, 22),
                                      QStringLiteral("Option1"));
    Option3->setChecked(true);
    // Connected to clicked, which setChecked does not emit. Code that changes the mode therefore
    // calls the handler itself.
    connect(Option3, &QRadioButton::clicked, this, &VdropRegul::Option3_Click);
    connect(Option1, &QRadioButton::clicked, this, &VdropRegul::Option1_Click);

    // The count, the codes, then the other inputs, one row each.
    int top = 76;
    QFont captionFont = QApplication::font();
    captionFont.setBold(false);
    QFont boxFont = captionFont;
    boxFont.setBold(true);
    // Nine rows, 30 pixels apart, run from 76 to 316 and end above the row of pictures at 352.
    for (int box : vdrop::ShownBoxes) {
        const bool codes = box == vdrop::FirstCodeBox;
        QLabel *l = suite::controls::label(Frame1, vdrop::boxCaption(box), QRect(10, top, codes ? 166 : 274, 24));
        l->setObjectName(QStringLiteral("Label1_%1").arg(box));
        l->setFont(captionFont);
        Label1[box] = l;
        // The code boxes stand in a row, the first at the right.
        const int count = codes ? vdrop::MaxCables : 1;
        for (int k = 0; k < count; ++k) {
            // Cable 1 stands at x = 324 and each further one 36 pixels to the left, so cable 5 is
            // at 180, just past the label that ends at 176.
            const QRect g = codes ? QRect(324 - k * 36, top, 34, 24) : QRect(288, top, 70, 24);
            QLineEdit *t = suite::controls::box(Frame1, g, QStringLiteral("Text1_%1").arg(box + k));
            t->setFont(boxFont);
            suite::controls::setBoxColours(t, QColor(), BoxText);
            t->setAccessibleName(codes ? QStringLiteral("Code of cable %1").arg(k + 1) : vdrop::boxCaption(box));
            // The count rule touches all five code boxes, so no text may be set until this loop
            // has created every one of them.
            connect(t, &QLineEdit::textChanged, this, &VdropRegul::cableCountRule);
            // Code boxes take the indexes 9 to 13; for the other rows k stays 0 and the index is
            // the box number.
            Text1[box + k] = t;
        }
        top += 30;
    }
    StandardCableSize = suite::controls::button(Frame1, QStringLiteral("• •"), QRect(362, 106, 24, 24),
                                                QStringLiteral("StandardCableSize"));
    suite::controls::describe(StandardCableSize, QStringLiteral("List of the cable codes and sizes"));
    connect(StandardCableSize, &QPushButton::clicked, this, &VdropRegul::showCodeList);
}

void VdropRegul::buildResults()
{
    Frame2 = new QGroupBox(QStringLiteral("After Execution of Input Data"), centralWidget());
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(408, 44, 364, 440);
    // The member is passed by reference, so the label created here is stored in the window's own
    // pointer.
    auto label = [this](QLabel *&member, const char *name, const QString &text, int top, int height = 20) {
        member = suite::controls::label(Frame2, text, QRect(8, top, 348, height), {Qt::AlignCenter, true});
        member->setObjectName(QString::fromLatin1(name));
    };
    label(Label10, "Label10", QStringLiteral("Calculated Results of various cable parameters"), 20);
    label(Label12, "Label12", QStringLiteral("OPTION"), 40, 34);
    label(Label2, "Label2", QString(), 74, 32);
    QFont plain = QApplication::font();
    plain.setBold(false);
    Label12->setFont(plain);
    suite::controls::setTextColour(Label12, ReceivingColour);
    Label2->setFont(plain);
    suite::controls::setTextColour(Label2, Qt::red);

    // The grid keeps this size whatever the cable count: five cables need 10 of its 16 columns,
    // and the longer layout ends at row 36 of 0 to 39.
    MSFlexGrid1 = new suite::FlexGrid(vdrop::GridRows, vdrop::GridCols, 1, 1, Frame2);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->setGeometry(8, 108, 348, 324);
    MSFlexGrid1->setFont(suite::designFont(QStringLiteral("MS Sans Serif"), 8.25));
    MSFlexGrid1->setAccessibleName(QStringLiteral("Calculated results of the cables"));
    suite::GridMenuOptions options;
    options.emptyRule = suite::EmptyRule::DownRightOnly;
    popvdr = new suite::GridMenu(
        MSFlexGrid1,
        {{suite::GridCommand::SelectAll, QStringLiteral("Select All"), QStringLiteral("SelectIn")},
         suite::GridMenuItem::separator(),
         {suite::GridCommand::Copy, QStringLiteral("Copy Selection"), QStringLiteral("CopyIn")},
         {suite::GridCommand::Cut, QStringLiteral("Cut Selection"), QStringLiteral("CutIn")},
         suite::GridMenuItem::separator(),
         {suite::GridCommand::Paste, QStringLiteral("Paste Selection"), QStringLiteral("PasteIn")},
         suite::GridMenuItem::separator(),
         {suite::GridCommand::EmptyCells, QStringLiteral("Clear Clipboard"), QStringLiteral("ClearIn")},
         {suite::GridCommand::ClearSelection, QStringLiteral("Clear Selection"), QStringLiteral("ClearSelection")}},
        options, QStringLiteral("popvdr"));
    // Select All and Clear Selection take turns with Copy.
    connect(popvdr, &suite::GridMenu::commandDone, this, [this](suite::GridCommand c) {
        QAction *selectAll = popvdr->action(suite::GridCommand::SelectAll);
        QAction *copy = popvdr->action(suite::GridCommand::Copy);
        // The two commands switch each other: after selecting all, Copy is on and Select All is
        // off, and clearing the selection reverses this. Other commands leave both as they are.
        if (c == suite::GridCommand::SelectAll) {
            copy->setEnabled(true);
            selectAll->setEnabled(false);
        } else if (c == suite::GridCommand::ClearSelection) {
            copy->setEnabled(false);
            selectAll->setEnabled(true);
        }
    });
}

void VdropRegul::buildPictures()
{
    QWidget *client = centralWidget();
    // Each picture is tracked and filtered by this window, so its mouse moves arrive in
    // eventFilter.
    auto picture = [client, this](const char *name, const QColor &disc, const QString &letter, const QRect &g,
                                  const QString &description) {
        auto *l = new QLabel(client);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(g);
        l->setPixmap(suite::pictures::letterDisc(disc, letter).pixmap(g.size()));
        suite::controls::describe(l, description);
        l->setMouseTracking(true);
        l->installEventFilter(this);
        return l;
    };
    const QRect left(8, 4, 36, 36), right(736, 4, 36, 36);
    // The pictures come in pairs at the same place, a dark one and a bright one. One of each pair
    // is hidden at the start, and eventFilter swaps them.
    Image1 = picture("Image1", Qt::darkBlue, QStringLiteral("V"), left, QStringLiteral("Wendrift"));
    Image2 = picture("Image2", Qt::blue, QStringLiteral("V"), left, QStringLiteral("Wendrift"));
    Image4 = picture("Image4", Qt::darkRed, QStringLiteral("R"), right, QStringLiteral("Regulation"));
    Image5 = picture("Image5", Qt::red, QStringLiteral("R"), right, QStringLiteral("Regulation"));
    Image2->hide();
    Image5->hide();
    const QColor discs[] = {Qt::darkGreen, Qt::darkBlue, Qt::darkRed, Qt::darkCyan, Qt::darkMagenta, Qt::darkYellow};
    const char *letters[] = {"W", "E", "N", "D", "R", "T"};
    for (int k = 0; k < 6; ++k) {
        QLabel *l = new QLabel(Frame1);
        l->setObjectName(QStringLiteral("Image3_%1").arg(k));
        // The six discs lie in a row at x = 10, 50 and so on up to 210.
        l->setGeometry(10 + k * 40, 352, 32, 32);
        l->setPixmap(suite::pictures::letterDisc(discs[k], QString::fromLatin1(letters[k])).pixmap(32, 32));
        suite::controls::describe(l, QStringLiteral("Icon %1").arg(k + 1));
        l->setMouseTracking(true);
        l->installEventFilter(this);
        // The list is what eventFilter searches to find out whether the pointer is over one of
        // these discs.
        Image3 << l;
    }
}

Mode VdropRegul::mode() const
{
    // The mode is read from the buttons and not stored; whenever Option3 is not checked, the mode
    // is sending-end.
    return Option3->isChecked() ? Mode::ReceivingEnd : Mode::SendingEnd;
}

vdrop::RegulationBoxes VdropRegul::boxTexts() const
{
    // Slot 2 stays empty, since there is no such box.
    vdrop::RegulationBoxes b;
    for (int box : vdrop::InputBoxes)
        b[box] = Text1[box]->text();
    return b;
}

vdrop::RegulationBoxes VdropRegul::savedBoxTexts() const
{
    vdrop::RegulationBoxes b = boxTexts();
    // Only the copy is emptied. With a count of 2 the codes in boxes 11 to 13 are dropped, while
    // the hidden boxes keep their text.
    for (int i = regulationState().Case.CableCount; i < vdrop::MaxCables; ++i)
        b[vdrop::FirstCodeBox + i].clear();
    return b;
}

// The flag is read at each showing, so an existing window follows the choice made for this
// opening.
void VdropRegul::showEvent(QShowEvent *event)
{
    // The main window opens this window for one cable or for several.
    Text1[0]->setEnabled(RegulationForParallelCables);
    suite::WorkWindow::showEvent(event);
}

void VdropRegul::cableCountRule()
{
    // A reference into the shared case, so the count accepted here is the one that the input check
    // and savedBoxTexts work with.
    int &count = regulationState().Case.CableCount;
    // Text that is not a number keeps the present count, so emptying the box to type another value
    // does not hide any code boxes.
    const vdrop::CountRule rule = vdrop::cableCountRule(Text1[0]->text(), count);
    count = rule.count;
    if (rule.refused) {
        suite::prompt::message(this, QString::fromLatin1(vdrop::CountRefusal), suite::prompt::Icon::Warning);
        // Setting the text runs this method again from within itself. The inner call finds a valid
        // 1 and raises no message, so the recursion ends there.
        Text1[0]->setText(QStringLiteral("1"));
    }
    // With a count of 3, boxes 9 to 11 show and 12 and 13 hide. Hidden boxes are not emptied, so
    // their codes return when the count goes up.
    for (int i = 0; i < vdrop::MaxCables; ++i)
        Text1[vdrop::FirstCodeBox + i]->setVisible(i < count);
}

void VdropRegul::showCodeList()
{
    windows().show(windowname::CablesList);
}

void VdropRegul::Option3_Click()
{
    modeClicked(Mode::ReceivingEnd);
}

void VdropRegul::Option1_Click()
{
    modeClicked(Mode::SendingEnd);
}

void VdropRegul::modeClicked(Mode m)
{
    const QColor colour = m == Mode::ReceivingEnd ? ReceivingColour : SendingColour;
    Label12->setText(vdrop::modeLabel(m));
    // The meaning of the voltage input depends on the mode, so its caption has to change along
    // with the option.
    Label1[1]->setText(vdrop::boxCaption(1, m));
    suite::controls::setTextColour(Label12, colour);
    MSFlexGrid1->setForeColor(colour);
    // Old results would otherwise stand under the label of the other mode. The results of an
    // opened file are kept, since openFile calls this to set up the display.
    if (!FileShown)
        MSFlexGrid1->clearTexts();
}

void VdropRegul::showNotices(const QList<vdrop::Notice> &notices)
{
    // Shown one after another in the order raised, because a later message may build on an earlier
    // one.
    for (const vdrop::Notice &n : notices)
        suite::prompt::message(this, n.text, n.critical ? suite::prompt::Icon::Critical : suite::prompt::Icon::None);
}

void VdropRegul::CheckVDR_Input_Click()
{
    // A failure left from the previous Execute would otherwise keep good results from being
    // printed.
    CalcFailed = false;
    cableCountRule();
    RegulationState &s = regulationState();
    // Read once, so the check and the solver work on the same mode.
    const Mode m = mode();
    const vdrop::RegulationCheck check = vdrop::checkRegulationInputs(boxTexts(), s.Case, m);
    // Stored even when the check fails, so the values accepted so far serve as the previous ones
    // at the next Execute.
    s.Case = check.taken;
    // Handled before the general failure because a wrong code opens the code list for the user in
    // place of a warning.
    if (check.codeBox >= 0) {
        Text1[check.codeBox]->clear();
        showCodeList();
        return;
    }
    if (!check.valid) {
        suite::prompt::message(this, check.message, suite::prompt::Icon::Warning);
        // The box number indexes the array directly, so a failed check without a code box must
        // name a box to reset.
        Text1[check.resetBox]->setText(check.resetText);
        return;
    }
    suite::prompt::guarded(this, [this, &s, m] {
        // Taken once, so that the path constants and the solver use the same tables.
        const CableTables tables = currentCableTables();
        // The former results go in as well, because slots above the present count keep their older
        // values.
        s.Results = vdrop::Find_RXZP(s.Case, tables, s.Results);
        // The solver changes the case too: the voltage is in volts from here on, no longer in the
        // kV that was typed.
        const vdrop::SolveOutcome solved = vdrop::solveRegulation(m, s.Case, s.Results, tables);
        // Shown before the outcome is looked at, so the messages appear even when the solve
        // failed.
        showNotices(solved.notices);
        switch (solved.kind) {
        case vdrop::SolveOutcome::Kind::EndProgram:
            // The program ends here; should the exit not take place, the
            // results of the failed solve are not shown.
            EndProgram();
            return;
        // Returning here leaves the grid as it was, with any earlier results still in it.
        case vdrop::SolveOutcome::Kind::Failed:
            return;
        // Goes on to the totals below, so their messages are still shown, but the flag keeps the
        // results from being printed.
        case vdrop::SolveOutcome::Kind::TotalsFailed:
            CalcFailed = true;
            break;
        case vdrop::SolveOutcome::Kind::Solved:
            break;
        }
        // Needs the losses of the separate cables, so it can run only after the solver.
        const vdrop::TotalsOutcome totals = vdrop::EquivalentValues(s.Case, s.Results);
        showNotices(totals.notices);
        if (totals.failed)
            CalcFailed = true;
        if (!CalcFailed)
            Print_Results();
    });
}

void VdropRegul::setResultHeader(int count)
{
    MSFlexGrid1->setFormatString(vdrop::resultFormat(count));
    // The widths come from sample texts of fixed length, so they do not depend on the results that
    // follow.
    for (int c = 0; c < MSFlexGrid1->cols(); ++c)
        MSFlexGrid1->setColWidthFor(c, vdrop::columnSizing(c), font());
}

void VdropRegul::Print_Results()
{
    RegulationState &s = regulationState();
    const Mode m = mode();
    const int n = s.Case.CableCount;
    // The table is kept in the shared state, and the boxes are read again so that the input block
    // repeats the texts as typed.
    s.Table = vdrop::resultTable({m, boxTexts()}, s.Case, s.Results, currentCableTables());
    // Cleared first, since a run with fewer cables or a shorter layout would otherwise leave old
    // cells beside the new ones.
    MSFlexGrid1->clearTexts();
    setResultHeader(n);
    // Three cables fill columns 3 to 5 and the combined column 6; a single cable ends at column 3.
    // The Remarks column after these is left empty.
    const int lastCol = n > 1 ? n + 3 : n + 2;
    // Starts at 1 to keep the header, and ends with the closing line of the input block: row 36
    // for receiving-end, row 32 for sending-end.
    for (int r = 1; r <= vdrop::lastResultRow(m); ++r) {
        for (int c = 0; c <= lastCol; ++c)
            MSFlexGrid1->setTextMatrix(r, c, s.Table[r][c]);
    }
    // The window widens, as far as the screen lets it, so that every value
    // column shows without scrolling.
    m_widening->fit();
}

void VdropRegul::SelectWholeGrid()
{
    // Both the fixed row and the fixed column are included, so the text saved and loaded carries
    // the header as well.
    MSFlexGrid1->select(0, 0, MSFlexGrid1->rows() - 1, MSFlexGrid1->cols() - 1);
}

bool VdropRegul::eventFilter(QObject *watched, QEvent *event)
{
    // Only mouse moves matter here; every other event goes on to the base class unchanged.
    if (event->type() != QEvent::MouseMove)
        return suite::WorkWindow::eventFilter(watched, event);
    auto swap = [](QLabel *show, QLabel *hide) {
        show->show();
        hide->hide();
    };
    if (watched == Frame1) {
        // Over the input frame only the left picture turns bright; the bare client area below
        // changes both.
        swap(Image2, Image1);
    } else if (watched == centralWidget()) {
        swap(Image2, Image1);
        swap(Image5, Image4);
    } else if (watched == Image2) {
        // Moving onto the bright picture brings the dark one back, and the next move over the
        // client area brightens it again.
        swap(Image1, Image2);
    } else if (watched == Image5) {
        swap(Image4, Image5);
    } else if (watched == Label11) {
        // The colour as one number (blue, green, red from the top byte
        // down) grows by 50 at each move, and starts again past white.
        const QColor now = Label11->palette().color(QPalette::WindowText);
        // Starting from black, the first move gives 50, a dark red. The sixth gives 300, which is
        // 256 + 44, so green becomes 1 and red falls to 44.
        const int value = ((now.blue() << 16) | (now.green() << 8) | now.red()) + 50;
        const int next = value > 0xFFFFFF ? 0 : value;
        suite::controls::setTextColour(Label11, QColor(next & 0xFF, (next >> 8) & 0xFF, (next >> 16) & 0xFF));
    } else if (Image3.contains(static_cast<QLabel *>(watched))) {
        // Hides the disc under the pointer and shows the other five, so the one hidden before
        // comes back.
        for (QLabel *l : std::as_const(Image3))
            l->setVisible(l != watched);
    } else {
        return suite::WorkWindow::eventFilter(watched, event);
    }
    // Handled here: the move does not go on to the window's background.
    return true;
}

}  // namespace wendrift

// InputSection: its controls, the boxes and their interplay, Test Data,
// Execute and the answers.

#include "wendrift/sizing/windows/inputsectionwindow.h"

#include "shared/core/numtext.h"
#include "shared/grid/flexgrid.h"
#include "shared/grid/gridmenu.h"
#include "shared/ui/application.h"
#include "shared/ui/controls.h"
#include "shared/ui/pictures.h"
#include "shared/ui/prompt.h"
#include "wendrift/registry/program.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>

namespace wendrift {

namespace {

const QString NotExecuted = QStringLiteral("Program Not Executed");
const QColor AnswerShown = Qt::blue;

constexpr int ClientWidth = 1010, ClientHeight = 636;

// The neutral laying values of a cable in air: their factors are exactly 1.
const QString NeutralGround = QStringLiteral("30");
const QString NeutralSoil = QStringLiteral("150");

// One row for each answer, in the order of CableChoice: answerClicked takes int(choice) as the
// index, Execute_Click takes row 3 for the recommended cable, and buildResults gives row k to the
// label at the same place. Reordering either the enum or this table alone would pair a click with
// the wrong answer.
struct Answer {
    CableChoice choice;
    const char *name, *heading;
};
const Answer Answers[] = {
    {CableChoice::Fault, "Label17", "Calculated Cable parameters Based on Fault Current"},
    {CableChoice::Rms, "Label18", "Calculated Cable parameters Based on RMS Current"},
    {CableChoice::Regulation, "Label19", "Calculated Cable parameters Based on Voltage Regulation"},
    {CableChoice::Recommended, "Label20", "Calculated Parameters of the Recommended Cable"},
};

// A name not in the table, such as the "none" set by Execute_Click and resetAnswers, means the
// recommended cable.
CableChoice choiceOf(const QString &chosen)
{
    for (const Answer &a : Answers) {
        if (chosen == QLatin1String(a.name))
            return a.choice;
    }
    return CableChoice::Recommended;
}

}  // namespace

suite::WindowSlot<InputSection> &inputSectionSlot()
{
    static suite::WindowSlot<InputSection> slot;
    return slot;
}

// build() must come first, since writeBoxes and the captions use its controls. Writing the
// defaults also runs boxChanged, which sets the enabled state of boxes 11 and 16. The four
// headings are kept once here for the text report.
InputSection::InputSection(QWidget *parent) : suite::WorkWindow(windows(), windowname::InputSection, parent)
{
    build();
    writeBoxes(cableDefaults());
    for (QLabel *l : {Label13, Label14, Label15, Label16})
        headingCaptions << l->text();
}

// Save As exists before the boxes are connected, but Execute only after buildFooter. boxChanged
// uses both, so no box may receive a text before buildFooter is done.
void InputSection::build()
{
    setObjectName(windowname::InputSection);
    setWindowTitle(QStringLiteral("Wendrift - Input Section"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(suite::controls::captionFont());
    Home = addMenuCommand(QStringLiteral("&Back"), QStringLiteral("Home"), [this] { goHome(Leaving::Unload); });
    OpenKavro = addMenuCommand(QStringLiteral("Open Kavro"), QStringLiteral("OpenKavro"),
                               [this] { OpenKavro_Click(); });
    SaveAsText = addMenuCommand(QStringLiteral("Save &As"), QStringLiteral("SaveAsText"),
                                [this] { SaveAsText_Click(); });
    About = addMenuCommand(QStringLiteral("&About"), QStringLiteral("About"),
                           [] { windows().show(windowname::prginfo); });
    Help = addMenuCommand(QStringLiteral("&Help"), QStringLiteral("Help"), [this] { suite::showHelpContents(this); });
    SaveAsText->setEnabled(false);

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("InputSectionClient"));
    setCentralWidget(client);
    client->setFixedSize(ClientWidth, ClientHeight);
    setFixedSize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
    buildBoxes();
    buildResults();
    buildFooter();
    buildIcons();
}

// Each of the six places gets two labels, the lit one first and the grey one second, because a
// later sibling lies on top. The places step by 36: 8, 44 and so on to 188.
void InputSection::buildIcons()
{
    // Under the pointer an icon makes way for its lit twin beneath it.
    const QColor lit[] = {Qt::darkGreen, Qt::darkBlue, Qt::darkRed, Qt::darkCyan, Qt::darkMagenta, Qt::darkYellow};
    const char *letters[] = {"W", "E", "N", "D", "R", "T"};
    for (int k = 0; k < 6; ++k) {
        const QRect place(8 + k * 36, 600, 30, 30);
        for (bool top : {false, true}) {
            auto *l = new QLabel(centralWidget());
            l->setObjectName(QStringLiteral("%1_%2").arg(top ? QLatin1String("Image3") : QLatin1String("Image1")).arg(k));
            l->setGeometry(place);
            l->setPixmap(suite::pictures::letterDisc(top ? QColor(Qt::gray) : lit[k], QString::fromLatin1(letters[k]))
                             .pixmap(30, 30));
            l->setAccessibleName(QStringLiteral("Icon %1").arg(k + 1));
            (top ? Image3 : Image1) << l;
            if (top) {
                // Without tracking, a label gets mouse moves only while a button is held.
                l->setMouseTracking(true);
                l->installEventFilter(this);
            }
        }
    }
}

// Label1 and Text1 are indexed by box number, so slots 12 and 13 get no control and loops over the
// boxes must go through CableBoxes. The rows step by 27 from 24: the sixteenth starts at 429 and
// ends at 453, inside the frame's 462.
void InputSection::buildBoxes()
{
    auto *frame = new QGroupBox(QStringLiteral("Set Boundary Conditions"), centralWidget());
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(8, 6, 440, 462);
    int top = 24;
    for (int box : CableBoxes) {
        QLabel *l = suite::controls::label(frame, cableBoxCaption(box), QRect(10, top, 318, 24));
        l->setObjectName(QStringLiteral("Label1_%1").arg(box));
        l->setFont(QApplication::font());
        QLineEdit *t = suite::controls::box(frame, QRect(330, top, 72, 24), QStringLiteral("Text1_%1").arg(box));
        t->setAccessibleName(cableBoxCaption(box));
        // textChanged also fires when code sets a text, so writeBoxes and the reset in runCheck
        // pass through boxChanged too.
        connect(t, &QLineEdit::textChanged, this, &InputSection::boxChanged);
        Label1[box] = l;
        Text1[box] = t;
        top += 27;
    }
    StandardCableSize = suite::controls::button(frame, QStringLiteral("••••"), QRect(406, 24, 28, 24),
                                                QStringLiteral("StandardCableSize_0"));
    StandardCableSize->setAccessibleName(QStringLiteral("List of the cable codes and sizes"));
    StandardCableSize->setToolTip(StandardCableSize->accessibleName());
    connect(StandardCableSize, &QPushButton::clicked, this, [] {
        windows().show(windowname::CablesList);
    });
    Text1[17]->setEnabled(false);  // the protection factor takes part in no calculation
}

void InputSection::buildResults()
{
    auto *frame = new QGroupBox(QStringLiteral("Results of Cables Selection"), centralWidget());
    frame->setObjectName(QStringLiteral("Frame2"));
    frame->setGeometry(456, 6, 546, 588);
    // Takes the member by reference, so one call both makes the label and stores it for the other
    // methods.
    auto label = [frame](QLabel *&member, const char *name, const QString &text, const QRect &g,
                         Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
        member = suite::controls::label(frame, text, g, {align});
        member->setObjectName(QString::fromLatin1(name));
    };
    label(Label12, "Label12", QStringLiteral("RESULTS OF WENDRIFT"), QRect(8, 20, 530, 20), Qt::AlignCenter);
    const char *headings[] = {"Cable Selected on the basis of Fault Current", "Cable Selected on the basis of RMS Current",
                              "Cable Selected on the basis of Volt. Reguln.", "Recommended Cable"};
    QLabel **heads[] = {&Label13, &Label14, &Label15, &Label16};
    QLabel **answers[] = {&Label17, &Label18, &Label19, &Label20};
    for (int k = 0; k < 4; ++k) {
        const int top = 44 + k * 24;
        label(*heads[k], qPrintable(QStringLiteral("Label%1").arg(13 + k)), QString::fromLatin1(headings[k]),
              QRect(8, top, 312, 22));
        label(*answers[k], Answers[k].name, NotExecuted, QRect(324, top, 214, 22));
        (*answers[k])->setFont(QApplication::font());
        // A QLabel has no click signal; the filter lets eventFilter see the mouse release on the
        // heading and on the answer alike.
        for (QLabel *l : {*heads[k], *answers[k]})
            l->installEventFilter(this);
        (*heads[k])->setCursor(Qt::PointingHandCursor);
        (*answers[k])->setCursor(Qt::PointingHandCursor);
    }
    label(Label21, "Label21", QStringLiteral("To view parameters - Click items above"), QRect(8, 142, 530, 20),
          Qt::AlignCenter);
    suite::controls::setTextColour(Label21, Qt::darkGray);
    label(Label22, "Label22", QString(), QRect(8, 164, 530, 20), Qt::AlignCenter);
    suite::controls::setTextColour(Label22, Qt::blue);
    // Same rectangle as Label21: the path of the file takes the place of the hint while a file is
    // open.
    label(Label23, "Label23", QString(), QRect(8, 142, 530, 20), Qt::AlignCenter);
    Label23->hide();

    MSFlexGrid1 = new suite::FlexGrid(25, 4, 1, 1, frame);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->setGeometry(8, 188, 530, 392);
    MSFlexGrid1->setFont(suite::designFont(QStringLiteral("MS Sans Serif"), 8.25));
    MSFlexGrid1->setAccessibleName(QStringLiteral("Parameters of the evaluated cable"));
    suite::GridMenuOptions options;
    options.emptyRule = suite::EmptyRule::DownRightOnly;
    popin = new suite::GridMenu(MSFlexGrid1,
                                {{suite::GridCommand::SelectAll, QStringLiteral("Select All"), QStringLiteral("SelectIn")},
                                 suite::GridMenuItem::separator(),
                                 {suite::GridCommand::Copy, QStringLiteral("Copy Selection"), QStringLiteral("CopyIn")},
                                 {suite::GridCommand::Cut, QStringLiteral("Cut Selection"), QStringLiteral("CutIn")},
                                 {suite::GridCommand::Paste, QStringLiteral("Paste Selection"), QStringLiteral("PasteIn")},
                                 suite::GridMenuItem::separator(),
                                 {suite::GridCommand::EmptyCells, QStringLiteral("Clear Clipboard"), QStringLiteral("ClearIn")},
                                 suite::GridMenuItem::separator(),
                                 {suite::GridCommand::ClearSelection, QStringLiteral("Clear Selection"),
                                  QStringLiteral("ClearSelection")}},
                                options, QStringLiteral("popin"));
    popin->setPasteEnabled(true);
}

// The value labels are appended in the order ambient, ground, depth, soil; Execute_Click writes
// its factors by the same index. They are named Label28 to Label31, and their cells start at 10,
// 116, 222 and 328.
void InputSection::buildFooter()
{
    QWidget *client = centralWidget();
    TestData = suite::controls::button(client, QStringLiteral("Test Data"), QRect(60, 476, 140, 30),
                                       QStringLiteral("TestData"));
    Execute = suite::controls::button(client, QStringLiteral("Execute"), QRect(250, 476, 140, 30),
                                      QStringLiteral("Execute"));
    connect(TestData, &QPushButton::clicked, this, &InputSection::TestData_Click);
    connect(Execute, &QPushButton::clicked, this, &InputSection::Execute_Click);

    auto *strip = new QGroupBox(QStringLiteral("C A B L E DERATING FACTORS "), client);
    strip->setObjectName(QStringLiteral("Frame3"));
    strip->setGeometry(8, 514, 440, 80);
    const char *names[] = {"AMBIENT", "GROUND TEMP.", "DEPTH", "SOIL RESISTIVITY"};
    for (int k = 0; k < 4; ++k) {
        const QRect cell(10 + k * 106, 22, 102, 22);
        suite::controls::label(strip, QString::fromLatin1(names[k]), cell, {Qt::AlignCenter})
            ->setFont(suite::designFont(QStringLiteral("MS Sans Serif"), 8.25));
        QLabel *v = suite::controls::label(strip, QString(), cell.translated(0, 24), {Qt::AlignCenter});
        v->setObjectName(QStringLiteral("Label%1").arg(28 + k));
        v->setFrameShape(QFrame::Panel);
        v->setFrameShadow(QFrame::Sunken);
        deratingCaptions << v;
    }
}

CableBoxTexts InputSection::boxTexts() const
{
    CableBoxTexts t;
    for (int box : CableBoxes)
        t[box] = Text1[box]->text();
    return t;
}

void InputSection::writeBoxes(const CableBoxTexts &texts)
{
    for (int box : CableBoxes)
        Text1[box]->setText(texts[box]);
}

// Runs when the text of a box changes. The results shown no longer belong to the inputs, so
// Execute becomes available and Save As does not.
void InputSection::boxChanged()
{
    Execute->setEnabled(true);
    SaveAsText->setEnabled(false);
    // A cable in air: the ground temperature and the soil do not count.
    const bool buried = suite::leadingNumber(Text1[15]->text()) > 0;
    const QPalette p = QApplication::palette();
    // With "0" in box 15, boxes 11 and 16 are disabled and get 30 and 150; with "90" they are
    // enabled and keep their texts.
    for (int box : {11, 16}) {
        QLineEdit *t = Text1[box];
        t->setEnabled(buried);
        suite::controls::setBoxColours(t, buried ? p.color(QPalette::HighlightedText) : p.color(QPalette::Button));
        if (!buried) {
            // Without the blocker, setText would call boxChanged from within itself.
            const QSignalBlocker quiet(t);
            t->setText(box == 11 ? NeutralGround : NeutralSoil);
        }
    }
}

QList<QLabel *> InputSection::answerLabels() const
{
    return {Label17, Label18, Label19, Label20};
}

// Restores the controls but leaves the boxes, answers and grid as the file filled them;
// TestData_Click replaces those next.
void InputSection::endFileMode()
{
    OpenKavro->setText(QStringLiteral("Open Kavro"));
    for (int box : CableBoxes)
        Text1[box]->setReadOnly(false);
    Label21->show();
    Label23->clear();
    Label23->hide();
    FileMode = false;
}

// Clearing RecommendedShown lets the next successful evaluation write Label20 again, and "none"
// makes that evaluation the recommended one.
void InputSection::resetAnswers()
{
    RecommendedShown = false;
    for (QLabel *l : answerLabels()) {
        l->setText(NotExecuted);
        suite::controls::setTextColour(l, Qt::black);
    }
    Label22->clear();
    ChosenResult = QStringLiteral("none");
    MSFlexGrid1->clear();
}

void InputSection::TestData_Click()
{
    if (FileMode)
        endFileMode();
    resetAnswers();
    // Runs 1, 2, 3 and round to 1 again: 2 % 3 + 1 = 3, then 3 % 3 + 1 = 1.
    testDataCounter = testDataCounter % 3 + 1;
    writeBoxes(cableTestData(testDataCounter));
    TestData->setText(QStringLiteral("Test Data %1").arg(testDataCounter));
}

void InputSection::showMessage(const QString &text, bool information)
{
    suite::prompt::message(this, text, information ? suite::prompt::Icon::Information : suite::prompt::Icon::Warning);
}

// The last inputs go in as the fallback for boxes whose text is not a number, and the values taken
// come back even when a check fails. InputsValid is what keeps such values from being used for a
// choice.
void InputSection::runCheck()
{
    const CableCheck c = checkCableInputs(boxTexts(), inputs, currentCableTables());
    inputs = c.inputs;
    InputsValid = c.valid;
    faultArea = c.faultAreaMM2;
    if (c.valid)
        return;
    showMessage(c.message, c.information);
    if (c.resetBox >= 0)
        Text1[c.resetBox]->setText(c.resetText);
}

// Leaves file mode, checks the boxes, derates, selects and evaluates, in that order. ChosenResult
// and RecommendedShown are reset first because evaluateChosen reads them: "none" makes it evaluate
// the recommended cable, and the cleared flag makes it write Label20.
void InputSection::Execute_Click()
{
    FileMode = false;
    Label21->show();
    Label23->clear();
    Label23->hide();
    RecommendedShown = false;
    ChosenResult = QStringLiteral("none");
    Label22->setText(QString::fromLatin1(Answers[3].heading));
    runCheck();

    // Done also after a failed check, from whatever values were taken, so the four captions follow
    // each run.
    derating = deratingFactors(inputs);
    for (int k = 0; k < 4; ++k) {
        const double f[] = {derating.ambient, derating.ground, derating.depth, derating.soil};
        deratingCaptions.at(k)->setText(suite::formatMask(f[k], QStringLiteral("0.000")));
    }
    // The ratings are derated on a copy: the program's tables stay as tabled.
    const CableTables tables = currentCableTables();
    // Emptied first, so that after a failed check done is false and a click on an answer cannot
    // evaluate the selections of an earlier run.
    selections = CableSelections();
    if (InputsValid) {
        // Only the selection sees the derated ratings. With factors 0.9, 1, 1 and 0.8 they are
        // scaled by 0.72; evaluateChosen takes the tables as they stand.
        selections = selectCables(inputs, faultArea, deratedTables(tables, derating.combined()));
        if (!selections.done)
            suite::prompt::message(this, selections.message, suite::prompt::Icon::Warning);
    }
    if (!selections.done) {
        resetAnswers();
        Label22->clear();
    } else {
        Label17->setText(answerCaption(selections.fault));
        Label18->setText(answerCaption(selections.rms));
        Label19->setText(answerCaption(selections.regulation));
        evaluateChosen();
    }
    ShowCableResults();
    for (QLabel *l : {Label17, Label18, Label19})
        suite::controls::setTextColour(l, Qt::black);
    suite::controls::setTextColour(Label20, AnswerShown);
    // Comes last, since a box reset by runCheck has enabled the button through boxChanged. The
    // next change of a box enables it again.
    Execute->setEnabled(false);
}

// Evaluates the answer named by ChosenResult from the selections of the last run, without
// selecting again. ParametersValid goes false at the start, so a failed evaluation keeps
// ShowCableResults from drawing the older one.
void InputSection::evaluateChosen()
{
    ParametersValid = false;
    if (!InputsValid || !selections.done)
        return;
    const CableEvaluation e = evaluateCable(inputs, selections, choiceOf(ChosenResult), currentCableTables());
    if (!e.valid) {
        if (!e.message.isEmpty())
            suite::prompt::message(this, e.message,
                                   e.answer.size > 0 ? suite::prompt::Icon::Warning : suite::prompt::Icon::None);
        return;
    }
    evaluation = e;
    ParametersValid = true;
    ShowCableResults();
    // Label20 is written at the first success after a run; once the flag is set, later clicks
    // leave it alone.
    if (!RecommendedShown) {
        Label20->setText(answerCaption(e.answer));
        RecommendedShown = true;
    }
}

// In file mode the labels show the answers of the file, while selections can hold only those of an
// earlier run, so the click is ignored.
void InputSection::answerClicked(CableChoice choice)
{
    if (FileMode)
        return;
    const Answer &a = Answers[int(choice)];
    Label22->setText(QString::fromLatin1(a.heading));
    const QList<QLabel *> labels = answerLabels();
    for (int k = 0; k < 4; ++k)
        suite::controls::setTextColour(labels.at(k), k == int(choice) ? AnswerShown : QColor(Qt::black));
    ChosenResult = QString::fromLatin1(a.name);
    evaluateChosen();
}

// Redraws the grid from evaluation and derating, without selecting or evaluating anything. All
// three flags must hold, so after a failed run the call returns with the grid untouched.
void InputSection::ShowCableResults()
{
    if (!ParametersValid || !InputsValid || !selections.done)
        return;
    const QColor colours[] = {QColor(0x80, 0, 0), QColor(0, 0, 0xC0), QColor(0xFF, 0, 0), QColor(Qt::black)};
    MSFlexGrid1->setForeColor(colours[int(choiceOf(ChosenResult))]);
    MSFlexGrid1->clear();
    MSFlexGrid1->setFormatString(
        QStringLiteral("^S.N.|<      D  e  s  c  r  i  p  t  i  o  n|<Value|^Remarks"));
    const char *widths[] = {"ZZZZZ", "ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ", "ZZZZZZZZZZZ", "ZZZ ZZZZ ZZZZZ ZZZZZ"};
    for (int c = 0; c < 4; ++c)
        MSFlexGrid1->setColWidthFor(c, QString::fromLatin1(widths[c]), font());
    const QList<ResultRow> rows = cableResultRows(evaluation.parameters, derating);
    // Row 0 holds the headings, so result r goes to row r + 1; the Remarks column gets no text.
    for (int r = 0; r < rows.size(); ++r)
        MSFlexGrid1->setRowTexts(r + 1, {QString::number(r + 1), rows.at(r).description, rows.at(r).value});
    SaveAsText->setEnabled(true);
}

// Serves two kinds of label: the grey icons, for mouse moves, and the headings and answers, for a
// release of the left button. Other events go on to the base class.
bool InputSection::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove && Image3.contains(static_cast<QLabel *>(watched))) {
        // Hides the icon under the pointer and shows the other five, so at most one lit twin is
        // seen. It stays lit until the pointer reaches another icon.
        for (QLabel *l : std::as_const(Image3))
            l->setVisible(l != watched);
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        const QList<QLabel *> heads = {Label13, Label14, Label15, Label16};
        const QList<QLabel *> answers = answerLabels();
        for (int k = 0; k < 4; ++k) {
            if (watched == heads.at(k) || watched == answers.at(k)) {
                answerClicked(Answers[k].choice);
                return true;
            }
        }
    }
    return suite::WorkWindow::eventFilter(watched, event);
}

}  // namespace wendrift

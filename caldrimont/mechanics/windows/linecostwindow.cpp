/*
 * Builds the window that prices one kilometre of overhead line and joins its lists to the
 * calculation. Each choice, made by the user or by the program, passes through comboClick, which
 * greys the outputs and refills whatever list depends on it. FindCost_Click then checks the span,
 * counts the supports, computes the cost and, on success alone, stores the result and fills the
 * grid. The list positions double as indexes into the costing, voltage and conductor tables, so
 * lists and tables must keep the same order. Saving copies the texts out of the grid and does not
 * compute again.
 */
#include "caldrimont/mechanics/windows/linecostwindow.h"

#include "caldrimont/conductors/conductordata.h"
#include "caldrimont/mechanics/amountwords.h"
#include "caldrimont/mechanics/linecostbreakup.h"
#include "caldrimont/registry/program.h"
#include "shared/core/dates.h"
#include "shared/core/errors.h"
#include "shared/core/numtext.h"
#include "shared/core/programfolder.h"
#include "shared/core/textfile.h"
#include "shared/grid/flexgrid.h"
#include "shared/grid/gridmenu.h"
#include "shared/ui/controls.h"
#include "shared/ui/prompt.h"
#include "shared/ui/window.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>

namespace caldrimont {

namespace controls = suite::controls;

namespace {

const QString SpanWarning = QStringLiteral("Ruling Span of Overhead line must lie between 5m and 500m");
// Shown just for the Overflow error of the calculation; other runtime errors end the estimate
// without a message.
const QString CostTooHigh = QStringLiteral("Check input data. Cost is abnormally high.");
const QString WordsFailed =
    QStringLiteral("Check overhead line specifications. Cost of overhead line per km is abnormal");
const QString NotExecuted = QStringLiteral("Execute the program before saving.");
// The two sizing texts are not displayed: setColWidthFor takes them with the window's font to size
// the first two grid columns.
const QString ColumnSizing0 = QStringLiteral("ZZZZZ");
const QString ColumnSizing1 = QStringLiteral("ZZZZZZZZZZZZZZZZZZZZZZZZZZZZx");

// Positions in the window, twips.
constexpr int RowTop = 600;
// Row n of the inputs starts at 600 + n * 600 twips, so the first list stands at 600 and the sixth
// at 3600.
constexpr int RowStep = 600;

const QColor DarkRed = suite::vbColor(0x800000);

}  // namespace

// The controls must all exist before Form_Load runs, because loading selects list entries,
// computes a first estimate and writes to the labels and the grid.
OHLCosting::OHLCosting(QWidget *parent) : suite::WorkWindow(windows(), windowname::OHLCosting, parent)
{
    setObjectName(windowname::OHLCosting);
    setAttribute(Qt::WA_DeleteOnClose);
    buildWindow();
    Form_Load();
}

OHLCosting::~OHLCosting() = default;

void OHLCosting::buildWindow()
{
    setWindowTitle(QStringLiteral("Overhead Line Cost Estimation"));
    setFont(suite::designFont(QStringLiteral("MS Sans Serif"), 8.25));

    auto *central = new QWidget(this);
    setCentralWidget(central);

    // Menu bar: three commands without sub-menus and without access keys.
    BackMenu = addMenuCommand(QStringLiteral("Back"), QStringLiteral("Back"), [this] { Back_Click(); });
    SaveAs = addMenuCommand(QStringLiteral("Save Results"), QStringLiteral("SaveAs"), [this] { SaveAs_Click(); });
    // FillCostGrid enables the command once there is something in the grid to save.
    SaveAs->setEnabled(false);
    AboutMenu = addMenuCommand(QStringLiteral("About"), QStringLiteral("About"), [this] { About_Click(); });

    StatusPanel = new QLabel(QStringLiteral("Brindacore"));
    StatusPanel->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->addWidget(StatusPanel, 1);
    statusBar()->setSizeGripEnabled(false);

    buildInputs(central);
    buildOutputs(central);

    // The break-up grid on the right.
    Label2_10 = controls::label(central, QString(), suite::twipsRect(4740, 120, 7140, 330), {Qt::AlignCenter});
    Label2_10->setObjectName(QStringLiteral("Label2_10"));
    Label2_10->setFont(suite::designFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    controls::setTextColour(Label2_10, DarkRed);

    Grid1 = new suite::FlexGrid(CostGridRows, CostGridCols, 1, 1, central);
    Grid1->setObjectName(QStringLiteral("Grid1"));
    Grid1->setAccessibleName(QStringLiteral("Line cost"));
    Grid1->setRowHeightMin(300);
    Grid1->setWordWrap(true);
    suite::setTwipsGeometry(Grid1, 4740, 480, 7140, 7320);
    // The menu is attached to Grid1, so it can be built no earlier than this.
    buildCostGridPopup();

    // The grid's right edge is 4740 + 7140 = 11880 twips and its foot 480 + 7320 = 7800, which
    // leaves a margin of 120 on both sides.
    central->setFixedSize(suite::px(12000), suite::px(7920));
    adjustSize();
}

// Creates the six lists and the span box. Array positions follow the list's number, which the rest
// of the class uses, and not its place on the screen.
void OHLCosting::buildInputs(QWidget *central)
{
    Frame1 = new QFrame(central);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::Box);
    Frame1->setFrameShadow(QFrame::Sunken);
    suite::setTwipsGeometry(Frame1, 120, 120, 4500, 4920);

    auto *heading =
        controls::label(Frame1, QStringLiteral("SET OHL SPECIFICATIONS"), suite::twipsRect(120, 150, 4260, 330),
                        {Qt::AlignCenter});
    QFont headingFont = suite::designFont(QStringLiteral("MS Sans Serif"), 9.75, true);
    headingFont.setUnderline(true);
    heading->setFont(headingFont);
    controls::setTextColour(heading, DarkRed);

    const QFont labelFont = controls::captionFont();
    // Rows from top to bottom: voltage, circuit, conductor type, conductor,
    // structure, height; then the span box.
    const std::array<int, 6> order = {2, 0, 1, 3, 4, 5};
    const std::array<QString, 6> captions = {costlabels::Circuit,       costlabels::ConductorType,
                                             costlabels::Voltage,       costlabels::ConductorName,
                                             costlabels::Structure,     costlabels::Height};
    for (int row = 0; row < 6; ++row) {
        // Row 0 gives i = 2, so the voltage caption and Combo1[2] stand at the top, while row 1
        // gives i = 0, the circuit. Reordering the rows means changing `order` alone.
        const int i = order[row];
        const int top = RowTop + row * RowStep;
        Label1[i] = controls::label(Frame1, captions[i], suite::twipsRect(120, top + 45, 2160, 285));
        Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        Label1[i]->setFont(labelFont);
        Combo1[i] = new QComboBox(Frame1);
        Combo1[i]->setObjectName(QStringLiteral("Combo1_%1").arg(i));
        Combo1[i]->setEditable(false);
        suite::setTwipsGeometry(Combo1[i], 2340, top, 2040, 375);
        // A choice by the user; choices made by the program run the same
        // action explicitly (selectEntry).
        connect(Combo1[i], &QComboBox::activated, this, [this, i](int) { comboClick(i); });
    }
    // The span box follows the six lists at 600 + 6 * 600 = 4200 twips and ends at 4575, inside
    // the frame's height of 4920.
    const int spanTop = RowTop + 6 * RowStep;
    Label2_1 = controls::label(Frame1, costlabels::Span, suite::twipsRect(120, spanTop + 45, 2160, 285));
    Label2_1->setObjectName(QStringLiteral("Label2_1"));
    Label2_1->setFont(labelFont);
    Text2 = new QLineEdit(QStringLiteral("100"), Frame1);
    Text2->setObjectName(QStringLiteral("Text2"));
    suite::setTwipsGeometry(Text2, 2340, spanTop, 2040, 375);
    // Connected after the box received its first text. DisableCostOutputs uses Grid1 and the
    // output labels, which are not created yet at this point.
    connect(Text2, &QLineEdit::textChanged, this, [this] { DisableCostOutputs(); });
    // QLineEdit has no signal for a mouse click, so eventFilter watches the box and turns a click
    // into spanClick.
    Text2->installEventFilter(this);
}

void OHLCosting::buildOutputs(QWidget *central)
{
    FindCost = controls::button(central, QStringLiteral("Find Cost"), suite::twipsRect(1590, 5220, 1560, 450),
                                QStringLiteral("FindCost"));
    FindCost->setFont(suite::designFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    connect(FindCost, &QPushButton::clicked, this, &OHLCosting::FindCost_Click);
    suite::addHoverFeedback(FindCost, {suite::vbColor(0x0000C0), QColor()});

    const QFont outputFont = suite::designFont(QStringLiteral("MS Sans Serif"), 9.75, true);
    Label2_0 = controls::label(central, QStringLiteral("Rupees"), suite::twipsRect(120, 5850, 1050, 480),
                               {Qt::AlignRight | Qt::AlignVCenter});
    Label2_0->setObjectName(QStringLiteral("Label2_0"));
    Label2_0->setFont(outputFont);
    Text3 = controls::box(central, suite::twipsRect(1290, 5820, 2100, 540), QStringLiteral("Text3"), QStringLiteral("0"));
    Text3->setReadOnly(true);
    Text3->setFont(suite::designFont(QStringLiteral("MS Sans Serif"), 13.5, true));
    controls::setBoxColours(Text3, suite::vbColor(0x80C0FF), suite::vbColor(0xFF0000));
    // DisableCostOutputs greys by disabling the widgets, so this colour is what marks a total that
    // no longer belongs to the choices on screen.
    controls::setDisabledTextColour(Text3, suite::vbColor(0x808080));
    Label2_8 = controls::label(central, QStringLiteral("per km"), suite::twipsRect(3510, 5850, 1080, 480));
    Label2_8->setObjectName(QStringLiteral("Label2_8"));
    Label2_8->setFont(outputFont);

    Label2_9 = controls::label(central, QStringLiteral("Rs. Zero only"), suite::twipsRect(120, 6480, 4500, 900),
                               {Qt::AlignCenter, true});
    Label2_9->setObjectName(QStringLiteral("Label2_9"));
    Label2_9->setFont(outputFont);
    // Dark red while live; greyed like any disabled caption.
    controls::setTextColour(Label2_9, DarkRed);
    controls::setDisabledTextColour(Label2_9, QApplication::palette().color(QPalette::Disabled, QPalette::WindowText));

    Label3 = controls::label(central, QString(), suite::twipsRect(120, 7500, 4500, 285));
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setFont(controls::captionFont());
}

void OHLCosting::buildCostGridPopup()
{
    suite::GridMenuOptions options;
    options.clearSelectionRow = 2;
    options.clearSelectionCol = 1;
    CostGridPopup = new suite::GridMenu(Grid1,
                                        {
                                            {suite::GridCommand::SelectAll, QStringLiteral("Select All Grids"),
                                             QStringLiteral("SelectIn")},
                                            suite::GridMenuItem::separator(),
                                            {suite::GridCommand::Copy, QStringLiteral("Copy Selection"),
                                             QStringLiteral("CopyIn")},
                                            suite::GridMenuItem::separator(),
                                            {suite::GridCommand::ClearSelection, QStringLiteral("Clear Selection"),
                                             QStringLiteral("ClearSelection")},
                                            {suite::GridCommand::ClearClipboard, QStringLiteral("Clear Clipboard"),
                                             QStringLiteral("ClearClipboard")},
                                        },
                                        options, QStringLiteral("CostGridPopup"));
    // Clearing the clipboard also leaves the selection on the one cell.
    connect(CostGridPopup, &suite::GridMenu::commandDone, this, [this](suite::GridCommand c) {
        // Running ClearSelection can report through this same signal again; the test lets just
        // ClearClipboard through, which keeps the handler from calling itself endlessly.
        if (c == suite::GridCommand::ClearClipboard)
            CostGridPopup->run(suite::GridCommand::ClearSelection);
    });
}

// --- Load ------------------------------------------------------------------

void OHLCosting::Form_Load()
{
    // Set first, because selecting a voltage below runs CountSupportsNow, which needs a span
    // before checkSpan has read the box.
    m_spanMetres = DefaultSpanMetres;
    // The order of the fills matters: the circuit count is needed by the voltage's action, the
    // conductor type decides the conductor names, and the structure decides the heights.
    FillCircuitList();
    FillConductorTypeList();
    FillVoltageList();
    FillConductorNameList();
    FillStructureList();
    FillHeightList();
    Label3->setText(QStringLiteral("Today is ") + suite::clock::today().toString(QStringLiteral("dd/MM/yyyy")));
    // Needs a selection in all the lists. It enables the outputs on success, so the greying has to
    // come after it.
    FindCost_Click();
    DisableCostOutputs();
}

// The action runs even when the index is the one already selected. A refilled list therefore still
// greys the outputs, although its position may look unchanged.
void OHLCosting::selectEntry(int combo, int index)
{
    QComboBox *box = Combo1[combo];
    {
        const QSignalBlocker block(box);
        box->setCurrentIndex(index);
    }
    comboClick(combo);
}

void OHLCosting::FillCircuitList()
{
    {
        // Clearing and refilling moves the current index, to -1 and then to 0; the blocker keeps
        // these passing states from listeners. It ends with the inner scope, before the real
        // selection is made.
        const QSignalBlocker block(Combo1[0]);
        Combo1[0]->clear();
        for (const QString &s : CostingTables.CircuitTypes)
            Combo1[0]->addItem(s);
    }
    selectEntry(0, 0);
}

void OHLCosting::FillConductorTypeList()
{
    {
        const QSignalBlocker block(Combo1[1]);
        Combo1[1]->clear();
        for (const QString &s : CostingTables.ConductorTypes)
            Combo1[1]->addItem(s);
    }
    // Selecting the type already fills the conductor names through comboClick(1).
    selectEntry(1, 0);
}

void OHLCosting::FillVoltageList()
{
    {
        const QSignalBlocker block(Combo1[2]);
        Combo1[2]->clear();
        // Entry i shows StandardVoltages[i] times 1000, so a table value of 11 reads "11000".
        // FillCostGrid goes back from the position to the table, so no value may be skipped or
        // sorted here.
        for (double kV : CommonTables.StandardVoltages)
            Combo1[2]->addItem(suite::formatMask(kV * 1000, QStringLiteral("######")));
    }
    // Selects the fifth entry and thereby runs the first support count.
    selectEntry(2, 4);
}

void OHLCosting::FillConductorNameList()
{
    // The window's own table: the user's conductor set stays active for the
    // analyses.
    if (Combo1[1]->currentIndex() == 0)
        LoadDefaultACSR(m_conductors);
    else
        LoadDefaultAAAC(m_conductors);
    {
        const QSignalBlocker block(Combo1[3]);
        Combo1[3]->clear();
        for (int i = 0; i < ActiveConductors; ++i)
            Combo1[3]->addItem(m_conductors.CondName[i]);
    }
    // A change of type drops the earlier conductor choice and selects the tenth name of the new
    // set. The position is also the slot in m_conductors from which the area is read.
    selectEntry(3, 9);
}

void OHLCosting::FillStructureList()
{
    {
        const QSignalBlocker block(Combo1[4]);
        Combo1[4]->clear();
        for (const QString &s : CostingTables.SupportTypes)
            Combo1[4]->addItem(s);
    }
    selectEntry(4, 2);
}

// Called on load and after each choice of structure. The height position counts within the list of
// that structure, so it must start again at the first entry when the structure changes.
void OHLCosting::FillHeightList()
{
    {
        const QSignalBlocker block(Combo1[5]);
        Combo1[5]->clear();
        auto add = [this](const auto &list) {
            for (const QString &s : list)
                Combo1[5]->addItem(s);
        };
        // Position 0, 1 or 2 picks a list of its own; other positions, including -1 for no
        // selection, take the tower heights.
        switch (Combo1[4]->currentIndex()) {
        case 0: add(CostingTables.SteelPoleHeights); break;
        case 1: add(CostingTables.PCCPoleHeights); break;
        case 2: add(CostingTables.RailPoleHeights); break;
        default: add(CostingTables.TowerHeights); break;
        }
    }
    selectEntry(5, 0);
}

// --- Events ----------------------------------------------------------------

void OHLCosting::comboClick(int index)
{
    // Greyed first, since whatever was chosen, the cost shown may no longer fit. Cases 1 and 4
    // come back here through selectEntry with index 3 or 5, which have no further action, so the
    // nesting stops after one level.
    DisableCostOutputs();
    switch (index) {
    case 0: SetCircuitCount(); break;
    case 1: FillConductorNameList(); break;
    case 2: CountSupportsNow(); break;
    case 4: FillHeightList(); break;
    default: break;
    }
}

void OHLCosting::SetCircuitCount()
{
    // The first entry means one circuit, and other positions mean two. The support counts are not
    // renewed here; FindCost_Click counts again with the new number.
    m_circuitCount = Combo1[0]->currentIndex() == 0 ? 1 : 2;
    m_conductorKm = m_circuitCount * 3.3;
}

// Keeps m_counts in step after a voltage choice. It works with the last accepted span, not with
// the text now in the box.
void OHLCosting::CountSupportsNow()
{
    try {
        m_counts = CountSupports(m_spanMetres, m_circuitCount);
    } catch (const suite::RuntimeError &) {
        // The span is always 5..500 m here; nothing can fail.
    }
}

// Brings m_spanMetres up to date from the box. A refused text is reported and replaced by 100, and
// that replacement greys the outputs through textChanged.
void OHLCosting::checkSpan()
{
    const SpanCheck check = CheckRulingSpan(Text2->text());
    if (!check.Accepted) {
        suite::prompt::message(this, SpanWarning, suite::prompt::Icon::Warning);
        Text2->setText(QStringLiteral("100"));
    }
    // Taken in both cases, so CheckRulingSpan has to supply a usable span with a refusal too.
    m_spanMetres = check.SpanMetres;
}

void OHLCosting::spanClick() { checkSpan(); }

bool OHLCosting::eventFilter(QObject *watched, QEvent *event)
{
    // The type is tested before the cast, which is valid for mouse events alone. The event is
    // still passed on below, so the box places its cursor as usual.
    if (watched == Text2 && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
        spanClick();
    return suite::WorkWindow::eventFilter(watched, event);
}

// Collects the inputs by list position, computes into a local result and publishes it after
// success. Until then m_result, the total and the grid keep the previous estimate.
void OHLCosting::FindCost_Click()
{
    // Comes first because it may correct the span, and that correction greys the outputs which a
    // successful run enables again.
    checkSpan();
    LineCostResult result;
    try {
        m_counts = CountSupports(m_spanMetres, m_circuitCount);
        const int conductor = Combo1[3]->currentIndex();
        LineCostInput in;
        in.VoltageIndex = Combo1[2]->currentIndex();
        in.VoltageText = Combo1[2]->currentText();
        in.CircuitCount = m_circuitCount;
        // With no conductor selected the index is -1. It is clamped to 0 just to keep this read in
        // range; the test further down then refuses the estimate.
        in.AlArea = m_conductors.AlArea.at(std::size_t(std::clamp(conductor, 0, ActiveConductors - 1)));
        in.StructureIndex = Combo1[4]->currentIndex();
        in.HeightIndex = Combo1[5]->currentIndex();
        in.Counts = m_counts;
        in.AreaIndexBase = CommonTables.AreaIndexBase;
        in.Today = suite::clock::today();
        if (conductor < 0)
            suite::raise(suite::err::SubscriptOutOfRange);
        result = ComputeLineCost(in, CostingTables);
    } catch (const suite::RuntimeError &e) {
        // The raise for a missing conductor lands here as well, and it leaves without a message
        // because it is not an overflow.
        if (e.number() == suite::err::Overflow)
            suite::prompt::message(this, CostTooHigh, suite::prompt::Icon::Critical);
        return;  // the outputs keep what they showed
    }
    // Stored before the display steps, since FillCostGrid reads the member and returns at once
    // when it is empty.
    m_result = result;

    Text3->setText(QString::number(result.GrandTotal));
    // The words can fail for a total that was computed; the figure and the break-up are shown all
    // the same.
    if (const auto words = AmountInWords(result.GrandTotal))
        Label2_9->setText(*words);
    else
        suite::prompt::message(this, WordsFailed, suite::prompt::Icon::Warning);
    EnableCostOutputs();
    StatusPanel->setText(QStringLiteral("Cost of OHL per km -> ") + Label2_9->text());
    // Runs after the words are set, because the break-up takes its words caption from Label2_9.
    FillCostGrid();
}

void OHLCosting::EnableCostOutputs()
{
    // DisableCostOutputs goes through the same widgets; an output added to one list belongs in the
    // other.
    for (QWidget *w : std::initializer_list<QWidget *>{Label2_0, Label2_8, Label2_9, Text3, Grid1})
        w->setEnabled(true);
    Grid1->setForeColor(Qt::black);
}

// Nothing is erased. The grid keeps its texts, painted in the button colour so that they fade, and
// they can still be read by SaveAs_Click.
void OHLCosting::DisableCostOutputs()
{
    for (QWidget *w : std::initializer_list<QWidget *>{Label2_0, Label2_8, Label2_9, Text3, Grid1})
        w->setEnabled(false);
    Grid1->setForeColor(QApplication::palette().color(QPalette::Active, QPalette::Button));
}

// Combines m_result with the texts now in the lists, so it should run right after an estimate,
// while both describe the same line.
void OHLCosting::FillCostGrid()
{
    if (!m_result)
        return;
    const LineCostResult &r = *m_result;

    Grid1->clear();
    Grid1->setFormatString(CostGridFormat);
    Grid1->setColWidthFor(0, ColumnSizing0, font());
    Grid1->setColWidthFor(1, ColumnSizing1, font());

    // The clamp turns a missing selection, -1, into the first voltage and keeps the table access
    // in range.
    const int v = std::clamp(Combo1[2]->currentIndex(), 0, int(CommonTables.StandardVoltages.size()) - 1);
    Label2_10->setText(CostGridTitle(CommonTables.StandardVoltages[v]));

    // A height of 0 means that the row keeps its present height.
    for (int row = 1; row < CostCellRows; ++row)
        if (const int h = CostRowHeight(row))
            Grid1->setRowHeight(row, h);

    CostBreakUpTexts t;
    t.VoltageText = Combo1[2]->currentText();
    t.CircuitText = Combo1[0]->currentText();
    t.ConductorTypeText = Combo1[1]->currentText();
    t.ConductorNameText = Combo1[3]->currentText();
    t.StructureText = Combo1[4]->currentText();
    t.HeightText = Combo1[5]->currentText();
    t.SpanText = Text2->text();
    t.WordsCaption = Label2_9->text();
    t.Today = suite::clock::today();
    // The same clamp as in FindCost_Click, so the area passed to the break-up is the one that was
    // priced.
    const int conductor = std::clamp(Combo1[3]->currentIndex(), 0, ActiveConductors - 1);
    const CostCellTable cells = CostCells(r, m_conductors.AlArea[conductor], t);
    // Starts at 1: row 0 is left to the headings of the format string.
    for (int row = 1; row < CostCellRows; ++row)
        for (int col = 0; col < CostCellCols; ++col) {
            Grid1->setTextMatrix(row, col, cells[row][col]);
            if (IsBoldCostCell(row, col))
                Grid1->setCellFontBold(row, col, true);
        }
    // Stays enabled when a later choice greys the outputs; saving then writes the grid as last
    // filled.
    SaveAs->setEnabled(true);
}

void OHLCosting::SaveAs_Click()
{
    // Cell (2, 1) serves as the sign that an estimate has been written; an empty text there means
    // there is nothing to save.
    if (Grid1->textMatrix(2, 1).isEmpty()) {
        suite::prompt::message(this, NotExecuted, suite::prompt::Icon::Warning);
        return;
    }
    suite::prompt::guarded(this, [&] {
        const QString folder = suite::folders::resultsFolder();
        suite::prompt::FileRequest request;
        request.filter = QStringLiteral("All Text Files only (*.txt)|*.txt");
        request.folder = folder;
        request.defaultExtension = QStringLiteral("txt");
        request.mustExist = false;
        const auto chosen = suite::prompt::saveFile(this, request);
        if (!chosen || chosen->isEmpty())
            return;
        // A bare name is saved in the Results folder, where the dialog started.
        const QString path = QFileInfo(*chosen).isAbsolute() ? *chosen : QDir(folder).absoluteFilePath(*chosen);

        // Rows are read from the grid, headings in row 0 included, so the file repeats what the
        // window shows. The title stands outside the grid and is passed separately.
        QList<QStringList> rows;
        for (int row = 0; row < CostCellRows; ++row) {
            QStringList cols;
            for (int col = 0; col < 8; ++col)
                cols << Grid1->textMatrix(row, col);
            rows << cols;
        }
        suite::saveWholeFile(path, SavedCostBreakUp(Label2_10->text(), rows));
    });
}

// Back keeps the window, with its estimate, for the next opening; the close
// box unloads it (it deletes itself), so the next use loads it afresh.
void OHLCosting::Back_Click() { goHome(Leaving::Hide); }

void OHLCosting::About_Click() { windows().show(windowname::prginfo); }

}  // namespace caldrimont

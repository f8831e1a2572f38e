#include "caldrimont/conductors/windows/gendatawindow.h"

#include "caldrimont/conductors/conductordata.h"
#include "caldrimont/registry/program.h"
#include "caldrimont/state/programevents.h"
#include "shared/core/errors.h"
#include "shared/core/numtext.h"
#include "shared/ui/application.h"
#include "shared/ui/controls.h"
#include "shared/ui/prompt.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace caldrimont {

namespace {

const QColor kWindowColour = suite::vbColor(0x00F0E6DC);
const QColor kLocked = suite::vbColor(0x00C0C0C0);

// The arrangement of the three conductors of a line, with the spacings.
class ArrangementPicture : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(rect(), Qt::white);
        p.setPen(QPen(Qt::darkGray, 1));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        const int y = height() / 2 + 6;
        const QPointF a(22, y), b(width() / 2.0 - 6, y), c(width() - 22.0, y);
        p.setPen(QPen(QColor(120, 60, 0), 3));
        p.drawLine(QPointF(10, y + 12), QPointF(width() - 10.0, y + 12));  // the cross arm
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 160));
        for (const QPointF &pt : {a, b, c})
            p.drawEllipse(pt, 6, 6);
        p.setPen(QPen(QColor(192, 0, 0), 1));
        p.setFont(suite::designFont(QStringLiteral("MS Sans Serif"), 8.25, true));
        const auto span = [&](QPointF from, QPointF to, int dy, const QString &name) {
            p.drawLine(QPointF(from.x(), y - dy), QPointF(to.x(), y - dy));
            p.drawLine(QPointF(from.x(), y - dy - 4), QPointF(from.x(), y - dy + 4));
            p.drawLine(QPointF(to.x(), y - dy - 4), QPointF(to.x(), y - dy + 4));
            p.drawText(QRectF(from.x(), y - dy - 16, to.x() - from.x(), 14), Qt::AlignCenter, name);
        };
        span(a, b, 14, QStringLiteral("d1"));
        span(b, c, 14, QStringLiteral("d2"));
        span(a, c, 36, QStringLiteral("d3"));
    }
};

// The value of the permittivity of free space, as a picture.
class PermittivityPicture : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::TextAntialiasing);
        QFont f = suite::designFont(QStringLiteral("Times New Roman"), 10, true);
        p.setFont(f);
        p.setPen(QColor(0, 0, 128));
        const QString base = QStringLiteral("8.854 x 10");
        const int w = p.fontMetrics().horizontalAdvance(base);
        const int y = height() - 5;
        p.drawText(2, y, base);
        QFont small = f;
        small.setPointSizeF(7);
        p.setFont(small);
        p.drawText(3 + w, y - 6, QStringLiteral("-12"));
        const int w2 = QFontMetrics(small).horizontalAdvance(QStringLiteral("-12"));
        p.setFont(f);
        p.drawText(6 + w + w2, y, QStringLiteral("F/m"));
    }
};

namespace controls = suite::controls;
const controls::LabelOptions kWrapped{Qt::AlignLeft | Qt::AlignVCenter, true};
const controls::LabelOptions kCentred{Qt::AlignCenter, true};

// Disabled boxes still show their values readably.
QLineEdit *readable(QLineEdit *box)
{
    controls::setDisabledTextColour(box, QColor(64, 64, 64));
    return box;
}

// The face of OpenToEdit: an open padlock.
QIcon unlockPicture()
{
    QPixmap pm(28, 28);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 90, 90), 3));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(11, 2, 12, 14), 0, 180 * 16);
    p.drawLine(QPointF(23, 9), QPointF(23, 13));
    p.setPen(QPen(QColor(120, 80, 0), 1));
    p.setBrush(QColor(230, 180, 40));
    p.drawRoundedRect(QRectF(4, 13, 16, 13), 2, 2);
    p.setBrush(QColor(60, 40, 0));
    p.drawEllipse(QRectF(10, 17, 4, 4));
    return QIcon(pm);
}

}  // namespace

GenData::GenData(QWidget *parent) : suite::WorkWindow(windows(), windowname::GenData, parent)
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setObjectName(windowname::GenData);
    setWindowTitle(QStringLiteral("Overhead Line Conductor Setup"));
    buildControls();
    Form_Load();
}

void GenData::buildControls()
{
    Homez = addMenuCommand(QStringLiteral("Home"), QStringLiteral("Homez"), [this] { Homez_Click(); });
    Aboutz = addMenuCommand(QStringLiteral("About"), QStringLiteral("Aboutz"),
                            [] { windows().show(windowname::prginfo); });

    auto *surface = new QWidget(this);
    surface->setObjectName(QStringLiteral("surface"));
    surface->setFont(suite::controls::captionFont());
    surface->setAutoFillBackground(true);
    QPalette sp = surface->palette();
    sp.setColor(QPalette::Window, kWindowColour);
    surface->setPalette(sp);
    setCentralWidget(surface);
    setFixedSize(930, 600 + menuBar()->sizeHint().height());

    buildConstants(surface);
    buildChoices(surface);
    buildSpacings(surface);
    buildRows(surface);
    buildCommands(surface);
}

void GenData::buildConstants(QWidget *surface)
{
    Frame1 = new QGroupBox(QStringLiteral("Constants"), surface);
    Frame1->setGeometry(8, 4, 404, 282);
    const auto &boxes = constantBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const int y = 22 + int(i) * 27;
        controls::label(Frame1, QString::fromUtf8(boxes[i].caption), QRect(8, y, 318, 22), kWrapped);
        constantBox[i] = readable(controls::box(Frame1, QRect(330, y, 64, 22), QString::fromLatin1(boxes[i].name),
                                                QString::fromLatin1(boxes[i].defaultText)));
    }
    Text1 = constantBox[0];
    Text2 = constantBox[1];
    Text3 = constantBox[2];
    Text4 = constantBox[3];
    Text5 = constantBox[4];
    Text6 = constantBox[5];
    Text10 = constantBox[6];
    Text11 = constantBox[7];
    auto *pi = controls::label(Frame1, QString::fromUtf8("\u03c0 = 3.141592654"), QRect(8, 240, 150, 18), kWrapped);
    pi->setFont(suite::designFont(QStringLiteral("Times New Roman"), 10, true));
    controls::label(Frame1, QStringLiteral("Electrical Permittivity of free space ="), QRect(8, 258, 250, 20), kWrapped);
    auto *eps = new PermittivityPicture(Frame1);
    eps->setObjectName(QStringLiteral("Picture2"));
    eps->setGeometry(258, 256, 140, 22);
}

void GenData::buildChoices(QWidget *surface)
{
    Frame2 = new QGroupBox(QStringLiteral("Select Conductor Type"), surface);
    Frame2->setGeometry(8, 290, 404, 66);
    Frame3 = new QGroupBox(QStringLiteral("Data Options"), surface);
    Frame3->setGeometry(8, 360, 404, 88);
    struct Choice {
        QRadioButton *GenData::*option;
        QGroupBox *frame;
        const char *name;
        const char *caption;
        int y;
        void (GenData::*handler)();
    };
    const Choice choices[] = {
        {&GenData::Option1, Frame2, "Option1", "Generate Data for ACSR Conductors", 20, &GenData::Option1_Click},
        {&GenData::Option2, Frame2, "Option2", "Generate Data for AAAC Conductors", 42, &GenData::Option2_Click},
        {&GenData::Option7, Frame3, "Option7", "Use default values of cond. OHL data", 20, &GenData::Option7_Click},
        {&GenData::Option9, Frame3, "Option9", "Use calculated values of cond. OHL data", 42, &GenData::Option9_Click},
        {&GenData::Option4, Frame3, "Option4", "Use my own data/ File (I will supply)", 64, &GenData::Option4_Click},
    };
    for (const Choice &c : choices) {
        QRadioButton *o = controls::option(c.frame, QString::fromLatin1(c.caption), QRect(12, c.y, 380, 20),
                                           QString::fromLatin1(c.name));
        this->*c.option = o;
        connect(o, &QRadioButton::clicked, this, c.handler);
    }
    Option1->setChecked(true);
    Option7->setChecked(true);
}

void GenData::buildSpacings(QWidget *surface)
{
    Frame4 = new QGroupBox(QStringLiteral("OHL Conductor setup"), surface);
    Frame4->setGeometry(8, 452, 404, 142);
    auto *arrangement = new ArrangementPicture(Frame4);
    arrangement->setObjectName(QStringLiteral("Picture1"));
    arrangement->setGeometry(10, 22, 196, 110);
    controls::label(Frame4, QStringLiteral("Set values for:"), QRect(216, 20, 100, 20), kWrapped);
    auto *spacingOptions = new QWidget(Frame4);
    spacingOptions->setGeometry(316, 20, 84, 20);
    Option10 = controls::option(spacingOptions, QStringLiteral("1"), QRect(0, 0, 40, 20), QStringLiteral("Option10"));
    Option11 = controls::option(spacingOptions, QStringLiteral("2"), QRect(42, 0, 40, 20), QStringLiteral("Option11"));
    controls::describe(Option10, QStringLiteral("Set values for 1: d3 free"));
    controls::describe(Option11, QStringLiteral("Set values for 2: d3 = d1 + d2"));
    Option10->setChecked(true);
    connect(Option11, &QRadioButton::clicked, this, &GenData::Option11_Click);
    QLineEdit **spacing[3] = {&Text12, &Text13, &Text14};
    for (int i = 0; i < 3; ++i) {
        const int y = 46 + i * 30;
        controls::label(Frame4, QStringLiteral("d%1=").arg(i + 1), QRect(226, y, 34, 22),
                        {Qt::AlignRight | Qt::AlignVCenter, true});
        *spacing[i] = readable(
            controls::box(Frame4, QRect(264, y, 86, 22), QStringLiteral("Text%1").arg(12 + i), QStringLiteral("700")));
        controls::label(Frame4, QStringLiteral("mm"), QRect(356, y, 36, 22), kWrapped);
        connect(*spacing[i], &QLineEdit::textChanged, this, [this, i] { spacingChanged(12 + i); });
    }
}

// The 20 rows in two columns of ten.
void GenData::buildRows(QWidget *surface)
{
    for (int col = 0; col < 2; ++col) {
        const int x = 422 + col * 254;
        controls::label(surface, QStringLiteral("Conductor name"), QRect(x, 8, 92, 34), kCentred);
        controls::label(surface, QString::fromUtf8("Nominal size mm\u00b2"), QRect(x + 94, 4, 50, 42), kCentred);
        controls::label(surface, QStringLiteral("Al dia. in mm"), QRect(x + 146, 8, 50, 34), kCentred);
        Label11[std::size_t(col)] =
            controls::label(surface, QStringLiteral("Steel dia. in mm"), QRect(x + 198, 4, 52, 42), kCentred);
        Label11[std::size_t(col)]->setObjectName(QStringLiteral("Label11_%1").arg(col));
        for (int row = 0; row < 10; ++row) {
            const auto i = std::size_t(col * 10 + row);
            const int y = 50 + row * 26;
            Label8[i] = controls::label(surface, QString(), QRect(x, y, 92, 22), kWrapped);
            Label8[i]->setObjectName(QStringLiteral("Label8_%1").arg(i));
            controls::setTextColour(Label8[i], QColor(0, 0, 128));
            Text7[i] = readable(controls::box(surface, QRect(x + 94, y, 50, 22), QStringLiteral("Text7_%1").arg(i)));
            suite::controls::setBoxColours(Text7[i], kLocked);
            Text8[i] = readable(controls::box(surface, QRect(x + 146, y, 50, 22), QStringLiteral("Text8_%1").arg(i)));
            Text9[i] = readable(controls::box(surface, QRect(x + 198, y, 50, 22), QStringLiteral("Text9_%1").arg(i)));
            for (QLineEdit *box : {Text7[i], Text8[i], Text9[i]})
                box->setEnabled(false);
        }
    }
}

void GenData::buildCommands(QWidget *surface)
{
    struct Command {
        QPushButton *GenData::*button;
        const char *name;
        const char *caption;
        QRect geometry;
        quint32 hover;
    };
    const Command commands[] = {
        {&GenData::WantHelp, "WantHelp", "WantHelp", QRect(638, 342, 110, 44), 0xFFFFC0},
        {&GenData::OpenToEdit, "OpenToEdit", "", QRect(452, 342, 52, 44), 0xFFFFFF},
        {&GenData::LockData, "LockData", "Lock Data", QRect(516, 342, 110, 44), 0xFFFFC0},
        {&GenData::Cancel, "Cancel", "Cancel", QRect(760, 342, 110, 44), 0xC0E0FF},
        {&GenData::AllSet, "AllSet", "Ready...Go !", QRect(566, 420, 220, 56), 0xC0FFC0},
    };
    for (const Command &c : commands) {
        QPushButton *b =
            controls::button(surface, QString::fromLatin1(c.caption), c.geometry, QString::fromLatin1(c.name));
        suite::addHoverFeedback(b, {QColor(), suite::vbColor(c.hover)});
        this->*c.button = b;
    }
    OpenToEdit->setIcon(unlockPicture());
    OpenToEdit->setIconSize(QSize(28, 28));
    controls::describe(OpenToEdit, QStringLiteral("Unlock the constants to edit them"));
    AllSet->setFont(suite::designFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    connect(WantHelp, &QPushButton::clicked, this, [this] { suite::showHelpContents(this); });
    connect(OpenToEdit, &QPushButton::clicked, this, &GenData::OpenToEdit_Click);
    connect(LockData, &QPushButton::clicked, this, &GenData::LockData_Click);
    connect(Cancel, &QPushButton::clicked, this, &GenData::Cancel_Click);
    connect(AllSet, &QPushButton::clicked, this, &GenData::AllSet_Click);
}

void GenData::Form_Load()
{
    selectConductorDataSet(this);
    fillRows(ConductorType::ACSR);
    LockData_Click();
    d1 = spacingValue(Text12->text());
    d2 = spacingValue(Text13->text());
}

ConductorType GenData::chosenType() const
{
    return Option2->isChecked() ? ConductorType::AAAC : ConductorType::ACSR;
}

DataSource GenData::chosenSource() const
{
    if (Option9->isChecked())
        return DataSource::Calculated;
    if (Option4->isChecked())
        return DataSource::Own;
    return DataSource::Default;
}

void GenData::fillRows(ConductorType type)
{
    const bool acsr = type == ConductorType::ACSR;
    for (std::size_t i = 0; i < 20; ++i) {
        Label8[i]->setText(CondTable.CondName[i]);
        Text7[i]->setText(suite::plainNumber(CondTable.CuArea[i]));
        const QString mask = QStringLiteral("##.00");
        if (acsr) {
            Text8[i]->setText(suite::formatMask(ConductorSet.ACSRAlStrandDia[i], mask));
            Text9[i]->setText(suite::formatMask(ConductorSet.ACSRSteelStrandDia[i], mask));
        } else {
            Text8[i]->setText(suite::formatMask(ConductorSet.AAACStrandDia[i], mask));
            Text9[i]->setText(QString::number(ConductorSet.AAACStrandCount[i]));
            Text9[i]->setEnabled(false);
        }
    }
}

void GenData::restartEditor()
{
    // The editor was shown on the table as it was; it works on the default
    // set just loaded, so it starts again from that set's smallest conductor.
    if (windows().loaded(windowname::AddCond))
        windows().formLoad(windowname::AddCond);
}

void GenData::kindStep()
{
    if (chosenType() == ConductorType::ACSR)
        Option1_Click();
    else
        Option2_Click();
}

void GenData::Option1_Click() { kindChosen(ConductorType::ACSR); }
void GenData::Option2_Click() { kindChosen(ConductorType::AAAC); }

void GenData::kindChosen(ConductorType type)
{
    const bool acsr = type == ConductorType::ACSR;
    selectConductorDataSet(this);
    if (Option4->isChecked()) {
        if (acsr)
            LoadDefaultACSR();
        else
            LoadDefaultAAAC();
        restartEditor();
    }
    fillRows(type);
    for (QLabel *l : Label11)
        l->setText(acsr ? QStringLiteral("Steel dia. in mm") : QStringLiteral("Numb.of Strands"));
}

void GenData::setSpacingControlsEnabled(bool on)
{
    for (QWidget *w : {static_cast<QWidget *>(Option10), static_cast<QWidget *>(Option11),
                       static_cast<QWidget *>(Text12), static_cast<QWidget *>(Text13), static_cast<QWidget *>(Text14)})
        w->setEnabled(on);
}

void GenData::Option7_Click()
{
    setSpacingControlsEnabled(false);
    selectConductorDataSet(this);
    kindStep();
}

void GenData::Option9_Click()
{
    setSpacingControlsEnabled(true);
    selectConductorDataSet(this);
    kindStep();
}

void GenData::Option4_Click()
{
    // The editor this choice opens takes the setup window's colour; it is
    // loaded hidden with it when it is not loaded yet.
    windows().update(windowname::AddCond, kWindowColour);
    setSpacingControlsEnabled(true);
    selectConductorDataSet(this);
    if (chosenType() == ConductorType::ACSR) {
        LoadDefaultACSR();
        Option1_Click();
    } else {
        LoadDefaultAAAC();
        Option2_Click();
    }
}

void GenData::Option11_Click()
{
    d1 = spacingValue(Text12->text());
    d2 = spacingValue(Text13->text());
    Text14->setText(coupledD3Text(d1, d2));
}

void GenData::spacingChanged(int box)
{
    // The "2" option keeps d3 at d1 + d2; a change of d3 itself is put back.
    if (!Option11->isChecked() || m_coupling)
        return;
    m_coupling = true;
    if (box == 12)
        d1 = spacingValue(Text12->text());
    else
        d2 = spacingValue(Text13->text());
    Text14->setText(coupledD3Text(d1, d2));
    m_coupling = false;
}

void GenData::OpenToEdit_Click()
{
    for (QRadioButton *o : {Option1, Option2, Option7, Option9, Option4})
        o->setEnabled(false);
    for (QLineEdit *box : constantBox) {
        suite::controls::setBoxColours(box, QApplication::palette().color(QPalette::ToolTipBase));
        box->setEnabled(true);
    }
}

void GenData::LockData_Click()
{
    for (QRadioButton *o : {Option1, Option2, Option7, Option9, Option4})
        o->setEnabled(true);
    for (std::size_t i = 0; i < 20; ++i) {
        Text8[i]->setEnabled(false);
        Text9[i]->setEnabled(false);
        suite::controls::setBoxColours(Text8[i], kLocked);
        suite::controls::setBoxColours(Text9[i], kLocked);
    }
    for (QLineEdit *box : constantBox) {
        suite::controls::setBoxColours(box, kLocked);
        box->setEnabled(false);
    }
}

bool GenData::ValidateSetup()
{
    m_accepted = false;
    SetupInput in{{}, {Text12->text(), Text13->text(), Text14->text()}, MaterialConstants};
    for (std::size_t i = 0; i < in.constantTexts.size(); ++i)
        in.constantTexts[i] = constantBox[i]->text();
    const SetupCheck check = checkSetup(in);
    // The box values are taken into the constants also when one of them is
    // refused, and the window keeps the spacings as last taken, also when
    // they are refused; MeanSpacing changes only when all of it passes.
    MaterialConstants = check.constants;
    if (check.spacingsTaken) {
        d1 = check.spacings[0];
        d2 = check.spacings[1];
        d3 = check.spacings[2];
    }
    if (!check.accepted()) {
        suite::prompt::message(this, check.message(), suite::prompt::Icon::Critical);
        if (check.failedConstant >= 0) {
            const auto box = std::size_t(check.failedConstant);
            constantBox[box]->setText(QString::fromLatin1(constantBoxes()[box].defaultText));
        }
        return false;
    }
    LineCase.MeanSpacing = check.meanSpacing;
    selectConductorDataSet(this);
    hide();
    m_accepted = true;
    return true;
}

void GenData::AllSet_Click()
{
    if (!ValidateSetup())
        return;
    RunConductorDataSet();
    // The own-data pages are prepared but not shown: the editor is in front.
    // The sheet's page is the data set chosen.
    if (ResultCode == 22 || ResultCode == 25)
        windows().formLoad(windowname::ResultRDC, ResultCode);
}

void GenData::Cancel_Click()
{
    ProgramCode = 0;
    goHome(Leaving::Hide);
}

// Home keeps the window with its choices; the close box unloads it.
void GenData::Homez_Click() { goHome(Leaving::Hide); }

suite::WindowSlot<GenData> &genDataSlot()
{
    static suite::WindowSlot<GenData> slot;
    return slot;
}

suite::WindowRegistry::Entry genDataEntry()
{
    suite::WindowRegistry::Entry e = suite::WindowRegistry::slotEntry(genDataSlot());
    // The table the chosen set is built in changed (the editor took a
    // conductor or a file): the choice is made active again.
    e.update = [](const QVariant &) { selectConductorDataSet(genDataSlot().get()); };
    e.query = [](const QString &key) -> QVariant {
        const GenData *g = genDataSlot().get();
        if (!g || key != QLatin1String("kind"))
            return {};
        return g->chosenType() == ConductorType::AAAC ? QStringLiteral("AAAC") : QStringLiteral("ACSR");
    };
    return e;
}

void applyDataSetChoice(ConductorType type, DataSource source)
{
    ResultCode = dataSetResultCode(type, source);
    ConductorSet.ConductorKind = dataSetKind(type, source);
    const bool acsr = type == ConductorType::ACSR;
    if (source == DataSource::Default) {
        if (acsr)
            LoadDefaultACSR();
        else
            LoadDefaultAAAC();
    } else if (source == DataSource::Calculated) {
        if (acsr)
            LoadACSRStrandData();
        else
            LoadAAACStrandData();
    }
}


void selectConductorDataSet(GenData *g)
{
    if (ProgramCode != 310 || !g)
        return;
    const ConductorType type = g->chosenType();
    const DataSource source = g->chosenSource();
    applyDataSetChoice(type, source);
    if (source != DataSource::Own) {
        emit programEvents().dataSetLabelChanged(dataSetLabel(type, source));
        return;
    }
    g->hide();
    windows().show(windowname::AddCond, type == ConductorType::ACSR ? QStringLiteral("ACSR") : QStringLiteral("AAAC"));
}

void RunConductorDataSet()
{
    const auto showSheet = [] {
        windows().formLoad(windowname::ResultRDC, ResultCode);
        windows().show(windowname::ResultRDC);
    };
    // A calculation that fails reports its error and brings the setup window
    // back, so the user is never left without a window.
    const auto calculate = [](void (*calc)()) {
        GenData *g = genDataSlot().get();
        if (suite::prompt::guarded(g, calc))
            return true;
        if (g)
            windows().show(windowname::GenData);
        return false;
    };
    switch (ResultCode) {
    case 20:
    case 23:
        showSheet();
        break;
    case 21:
        if (calculate(&CalculateACSRData))
            showSheet();
        break;
    case 24:
        if (calculate(&CalculateAAACData))
            showSheet();
        break;
    case 22:
        ResultCode = 22;
        windows().show(windowname::AddCond);
        break;
    default:
        break;
    }
}

}  // namespace caldrimont

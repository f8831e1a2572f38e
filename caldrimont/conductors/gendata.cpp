#include "caldrimont/conductors/gendata.h"

#include "caldrimont/conductors/addcond.h"
#include "caldrimont/hub.h"
#include "shared/core/errors.h"
#include "shared/core/numtext.h"
#include "shared/ui/application.h"
#include "shared/ui/prompt.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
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

QFont captionFont() { return suite::designFont(QStringLiteral("MS Sans Serif"), 8.25, true); }

void setBackground(QWidget *w, const QColor &colour)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, colour);
    w->setPalette(pal);
}

QLineEdit *makeBox(QWidget *parent, const QString &name, const QString &text)
{
    auto *box = new QLineEdit(text, parent);
    box->setObjectName(name);
    box->setAlignment(Qt::AlignCenter);
    // Disabled boxes still show their values readably.
    QPalette pal = box->palette();
    pal.setColor(QPalette::Disabled, QPalette::Text, QColor(64, 64, 64));
    box->setPalette(pal);
    return box;
}

QLabel *makeLabel(QWidget *parent, const QString &text, const QRect &r, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *l = new QLabel(text, parent);
    l->setGeometry(r);
    l->setAlignment(a);
    l->setWordWrap(true);
    return l;
}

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

GenData::GenData(QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("GenData"));
    setWindowTitle(QStringLiteral("Overhead Line Conductor Setup"));
    buildControls();
    Form_Load();
}

void GenData::buildControls()
{
    auto *menu = menuBar();
    Homez = menu->addAction(QStringLiteral("Home"));
    Aboutz = menu->addAction(QStringLiteral("About"));
    connect(Homez, &QAction::triggered, this, &GenData::Homez_Click);
    connect(Aboutz, &QAction::triggered, this, [] { hub::call(hub::showAbout); });

    auto *surface = new QWidget(this);
    surface->setObjectName(QStringLiteral("surface"));
    surface->setFont(captionFont());
    surface->setAutoFillBackground(true);
    QPalette sp = surface->palette();
    sp.setColor(QPalette::Window, kWindowColour);
    surface->setPalette(sp);
    setCentralWidget(surface);
    setFixedSize(930, 600 + menu->sizeHint().height());

    // Constants.
    Frame1 = new QGroupBox(QStringLiteral("Constants"), surface);
    Frame1->setGeometry(8, 4, 404, 282);
    const auto &boxes = constantBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const int y = 22 + int(i) * 27;
        makeLabel(Frame1, QString::fromUtf8(boxes[i].caption), QRect(8, y, 318, 22));
        QLineEdit *box = makeBox(Frame1, QString::fromLatin1(boxes[i].name), QString::fromLatin1(boxes[i].defaultText));
        box->setGeometry(330, y, 64, 22);
        constantBox[i] = box;
    }
    Text1 = constantBox[0];
    Text2 = constantBox[1];
    Text3 = constantBox[2];
    Text4 = constantBox[3];
    Text5 = constantBox[4];
    Text6 = constantBox[5];
    Text10 = constantBox[6];
    Text11 = constantBox[7];
    auto *pi = makeLabel(Frame1, QString::fromUtf8("\u03c0 = 3.141592654"), QRect(8, 240, 150, 18));
    pi->setFont(suite::designFont(QStringLiteral("Times New Roman"), 10, true));
    makeLabel(Frame1, QStringLiteral("Electrical Permittivity of free space ="), QRect(8, 258, 250, 20));
    auto *eps = new PermittivityPicture(Frame1);
    eps->setObjectName(QStringLiteral("Picture2"));
    eps->setGeometry(258, 256, 140, 22);

    // Kind and source.
    Frame2 = new QGroupBox(QStringLiteral("Select Conductor Type"), surface);
    Frame2->setGeometry(8, 290, 404, 66);
    Option1 = new QRadioButton(QStringLiteral("Generate Data for ACSR Conductors"), Frame2);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option1->setGeometry(12, 20, 380, 20);
    Option2 = new QRadioButton(QStringLiteral("Generate Data for AAAC Conductors"), Frame2);
    Option2->setObjectName(QStringLiteral("Option2"));
    Option2->setGeometry(12, 42, 380, 20);
    Option1->setChecked(true);

    Frame3 = new QGroupBox(QStringLiteral("Data Options"), surface);
    Frame3->setGeometry(8, 360, 404, 88);
    Option7 = new QRadioButton(QStringLiteral("Use default values of cond. OHL data"), Frame3);
    Option7->setObjectName(QStringLiteral("Option7"));
    Option7->setGeometry(12, 20, 380, 20);
    Option9 = new QRadioButton(QStringLiteral("Use calculated values of cond. OHL data"), Frame3);
    Option9->setObjectName(QStringLiteral("Option9"));
    Option9->setGeometry(12, 42, 380, 20);
    Option4 = new QRadioButton(QStringLiteral("Use my own data/ File (I will supply)"), Frame3);
    Option4->setObjectName(QStringLiteral("Option4"));
    Option4->setGeometry(12, 64, 380, 20);
    Option7->setChecked(true);

    connect(Option1, &QRadioButton::clicked, this, &GenData::Option1_Click);
    connect(Option2, &QRadioButton::clicked, this, &GenData::Option2_Click);
    connect(Option7, &QRadioButton::clicked, this, &GenData::Option7_Click);
    connect(Option9, &QRadioButton::clicked, this, &GenData::Option9_Click);
    connect(Option4, &QRadioButton::clicked, this, &GenData::Option4_Click);

    // Spacings.
    Frame4 = new QGroupBox(QStringLiteral("OHL Conductor setup"), surface);
    Frame4->setGeometry(8, 452, 404, 142);
    auto *arrangement = new ArrangementPicture(Frame4);
    arrangement->setObjectName(QStringLiteral("Picture1"));
    arrangement->setGeometry(10, 22, 196, 110);
    makeLabel(Frame4, QStringLiteral("Set values for:"), QRect(216, 20, 100, 20));
    auto *spacingOptions = new QWidget(Frame4);
    spacingOptions->setGeometry(316, 20, 84, 20);
    Option10 = new QRadioButton(QStringLiteral("1"), spacingOptions);
    Option10->setObjectName(QStringLiteral("Option10"));
    Option10->setGeometry(0, 0, 40, 20);
    Option11 = new QRadioButton(QStringLiteral("2"), spacingOptions);
    Option11->setObjectName(QStringLiteral("Option11"));
    Option11->setGeometry(42, 0, 40, 20);
    Option10->setChecked(true);
    connect(Option11, &QRadioButton::clicked, this, &GenData::Option11_Click);
    const QString names[3] = {QStringLiteral("Text12"), QStringLiteral("Text13"), QStringLiteral("Text14")};
    const QString captions[3] = {QStringLiteral("d1="), QStringLiteral("d2="), QStringLiteral("d3=")};
    QLineEdit *spacing[3] = {};
    for (int i = 0; i < 3; ++i) {
        const int y = 46 + i * 30;
        makeLabel(Frame4, captions[i], QRect(226, y, 34, 22), Qt::AlignRight | Qt::AlignVCenter);
        spacing[i] = makeBox(Frame4, names[i], QStringLiteral("700"));
        spacing[i]->setGeometry(264, y, 86, 22);
        makeLabel(Frame4, QStringLiteral("mm"), QRect(356, y, 36, 22));
    }
    Text12 = spacing[0];
    Text13 = spacing[1];
    Text14 = spacing[2];
    connect(Text12, &QLineEdit::textChanged, this, [this] { spacingChanged(12); });
    connect(Text13, &QLineEdit::textChanged, this, [this] { spacingChanged(13); });
    connect(Text14, &QLineEdit::textChanged, this, [this] { spacingChanged(14); });

    // The 20 rows in two columns of ten.
    const QColor disabledGrey = kLocked;
    for (int col = 0; col < 2; ++col) {
        const int x = 422 + col * 254;
        makeLabel(surface, QStringLiteral("Conductor name"), QRect(x, 8, 92, 34), Qt::AlignCenter);
        makeLabel(surface, QString::fromUtf8("Nominal size mm\u00b2"), QRect(x + 94, 4, 50, 42), Qt::AlignCenter);
        makeLabel(surface, QStringLiteral("Al dia. in mm"), QRect(x + 146, 8, 50, 34), Qt::AlignCenter);
        Label11[std::size_t(col)] = makeLabel(surface, QStringLiteral("Steel dia. in mm"), QRect(x + 198, 4, 52, 42),
                                              Qt::AlignCenter);
        Label11[std::size_t(col)]->setObjectName(QStringLiteral("Label11_%1").arg(col));
        for (int row = 0; row < 10; ++row) {
            const int i = col * 10 + row;
            const int y = 50 + row * 26;
            auto *name = makeLabel(surface, QString(), QRect(x, y, 92, 22));
            name->setObjectName(QStringLiteral("Label8_%1").arg(i));
            QPalette np = name->palette();
            np.setColor(QPalette::WindowText, QColor(0, 0, 128));
            name->setPalette(np);
            Label8[std::size_t(i)] = name;
            auto *size = makeBox(surface, QStringLiteral("Text7_%1").arg(i), QString());
            size->setGeometry(x + 94, y, 50, 22);
            size->setEnabled(false);
            setBackground(size, disabledGrey);
            Text7[std::size_t(i)] = size;
            auto *al = makeBox(surface, QStringLiteral("Text8_%1").arg(i), QString());
            al->setGeometry(x + 146, y, 50, 22);
            al->setEnabled(false);
            Text8[std::size_t(i)] = al;
            auto *st = makeBox(surface, QStringLiteral("Text9_%1").arg(i), QString());
            st->setGeometry(x + 198, y, 50, 22);
            st->setEnabled(false);
            Text9[std::size_t(i)] = st;
        }
    }

    // Buttons.
    WantHelp = new QPushButton(QStringLiteral("WantHelp"), surface);
    WantHelp->setObjectName(QStringLiteral("WantHelp"));
    OpenToEdit = new QPushButton(surface);
    OpenToEdit->setObjectName(QStringLiteral("OpenToEdit"));
    OpenToEdit->setIcon(unlockPicture());
    OpenToEdit->setIconSize(QSize(28, 28));
    OpenToEdit->setToolTip(QStringLiteral("Unlock the constants to edit them"));
    LockData = new QPushButton(QStringLiteral("Lock Data"), surface);
    LockData->setObjectName(QStringLiteral("LockData"));
    Cancel = new QPushButton(QStringLiteral("Cancel"), surface);
    Cancel->setObjectName(QStringLiteral("Cancel"));
    AllSet = new QPushButton(QStringLiteral("Ready...Go !"), surface);
    AllSet->setObjectName(QStringLiteral("AllSet"));
    AllSet->setFont(suite::designFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    OpenToEdit->setGeometry(452, 342, 52, 44);
    LockData->setGeometry(516, 342, 110, 44);
    WantHelp->setGeometry(638, 342, 110, 44);
    Cancel->setGeometry(760, 342, 110, 44);
    AllSet->setGeometry(566, 420, 220, 56);
    struct Hover {
        QPushButton *b;
        quint32 colour;
    };
    for (const Hover &h : {Hover{Cancel, 0xC0E0FF}, Hover{AllSet, 0xC0FFC0}, Hover{LockData, 0xFFFFC0},
                           Hover{OpenToEdit, 0xFFFFFF}, Hover{WantHelp, 0xFFFFC0}})
        suite::addHoverFeedback(h.b, {QColor(), suite::vbColor(h.colour)});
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
            Text8[i]->setText(suite::formatMask(ACSRAlStrandDia[i], mask));
            Text9[i]->setText(suite::formatMask(ACSRSteelStrandDia[i], mask));
        } else {
            Text8[i]->setText(suite::formatMask(AAACStrandDia[i], mask));
            Text9[i]->setText(QString::number(AAACStrandCount[i]));
            Text9[i]->setEnabled(false);
        }
    }
}

void GenData::restartEditor()
{
    // The editor was shown on the table as it was; it works on the default
    // set just loaded, so it starts again from that set's smallest conductor.
    if (AddCond *editor = addCondSlot().get())
        editor->Form_Load();
}

void GenData::kindStep()
{
    if (chosenType() == ConductorType::ACSR)
        Option1_Click();
    else
        Option2_Click();
}

void GenData::Option1_Click()
{
    selectConductorDataSet(this);
    if (Option4->isChecked()) {
        LoadDefaultACSR();
        restartEditor();
    }
    fillRows(ConductorType::ACSR);
    for (QLabel *l : Label11)
        l->setText(QStringLiteral("Steel dia. in mm"));
}

void GenData::Option2_Click()
{
    selectConductorDataSet(this);
    if (Option4->isChecked()) {
        LoadDefaultAAAC();
        restartEditor();
    }
    fillRows(ConductorType::AAAC);
    for (QLabel *l : Label11)
        l->setText(QStringLiteral("Numb.of Strands"));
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
    addCondSlot().load()->setBackColour(kWindowColour);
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
        setBackground(box, QApplication::palette().color(QPalette::ToolTipBase));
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
        setBackground(Text8[i], kLocked);
        setBackground(Text9[i], kLocked);
    }
    for (QLineEdit *box : constantBox) {
        setBackground(box, kLocked);
        box->setEnabled(false);
    }
}

bool GenData::ValidateSetup()
{
    m_accepted = false;
    std::array<QString, 8> texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = constantBox[i]->text();
    const int failed = takeConstants(texts, MaterialConstants);
    if (failed >= 0) {
        suite::prompt::message(this, constantMessage(failed), suite::prompt::Icon::Critical);
        constantBox[std::size_t(failed)]->setText(QString::fromLatin1(constantBoxes()[std::size_t(failed)].defaultText));
        return false;
    }
    // The window keeps the spacings as last taken from the boxes, also when
    // they are then refused; MeanSpacing changes only when all three pass.
    d1 = spacingValue(Text12->text());
    d2 = spacingValue(Text13->text());
    d3 = spacingValue(Text14->text());
    if (!spacingAccepted(d1) || !spacingAccepted(d2) || !spacingAccepted(d3)) {
        suite::prompt::message(this, spacingMessage(), suite::prompt::Icon::Critical);
        return false;
    }
    MeanSpacing = meanSpacingOf(d1, d2, d3);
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
    if (ResultCode == 22 || ResultCode == 25)
        hub::call(hub::loadResultsSheet);
}

void GenData::Cancel_Click()
{
    ProgramCode = 0;
    hub::call(hub::showMain);
    hide();
}

void GenData::Homez_Click()
{
    hub::call(hub::showMain);
    hide();
}

void GenData::closeEvent(QCloseEvent *event)
{
    hub::call(hub::showMain);
    event->accept();
    if (genDataSlot().get() == this)
        genDataSlot().unload();
}

suite::WindowSlot<GenData> &genDataSlot()
{
    static suite::WindowSlot<GenData> slot;
    return slot;
}

void SelectConductorDataSet() { selectConductorDataSet(genDataSlot().get()); }

void selectConductorDataSet(GenData *g)
{
    if (ProgramCode != 310 || !g)
        return;
    const ConductorType type = g->chosenType();
    const DataSource source = g->chosenSource();
    applyDataSetChoice(type, source);
    if (source != DataSource::Own) {
        hub::call(hub::setDataSetLabel, dataSetLabel(type, source));
        return;
    }
    g->hide();
    AddCond *editor = addCondSlot().load();
    editor->Label5->setText(type == ConductorType::ACSR ? QStringLiteral("ADD ACSR DATA")
                                                        : QStringLiteral("ADD AAAC DATA"));
    editor->Command9->setEnabled(true);
    addCondSlot().show();
}

void RunConductorDataSet()
{
    const auto showSheet = [] {
        hub::call(hub::loadResultsSheet);
        hub::call(hub::showResultsSheet);
    };
    // A calculation that fails reports its error and brings the setup window
    // back, so the user is never left without a window.
    const auto calculate = [&](void (*calc)()) {
        try {
            calc();
        } catch (const suite::RuntimeError &e) {
            GenData *g = genDataSlot().get();
            suite::prompt::errorMessage(g, e.number(), e.description());
            if (g)
                genDataSlot().show();
            return false;
        }
        return true;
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
        addCondSlot().show();
        break;
    default:
        break;
    }
}

}  // namespace caldrimont

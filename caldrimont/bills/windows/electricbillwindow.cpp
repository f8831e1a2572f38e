/*
 * Runs the window where an electricity bill is entered, worked out, stored as a record or file,
 * and shown again. The constructor builds the numbered boxes from one table and then loads the
 * lists, tariff and meters, which program events refresh later. Execute passes the box texts to
 * the calculation, writes back what it returns and, on success, keeps a snapshot of the texts. The
 * record save takes its box values from that snapshot; a box or payment that no longer matches it
 * drops the snapshot and disables the save. A saved record leaves a name and derived columns for
 * the disputed-bill text file.
 */
#include "caldrimont/bills/windows/electricbillwindow.h"

#include "caldrimont/bills/billcals.h"
#include "caldrimont/bills/billdb.h"
#include "caldrimont/bills/billfile.h"
#include "caldrimont/bills/windows/billsideloads.h"
#include "caldrimont/bills/billwindowstartup.h"
#include "caldrimont/bills/tariffs.h"
#include "caldrimont/registry/program.h"
#include "caldrimont/state/programevents.h"
#include "shared/core/dates.h"
#include "shared/core/errors.h"
#include "shared/core/numtext.h"
#include "shared/core/programfolder.h"
#include "shared/core/textfile.h"
#include "shared/ui/application.h"
#include "shared/ui/controls.h"
#include "shared/ui/prompt.h"
#include "shared/ui/window.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStatusBar>

namespace caldrimont {

namespace {

using suite::twipsRect;

// Places in twips (15 to a pixel).
constexpr int CentralWidth = 15000, CentralHeight = 9240;

// Blue is the normal colour of a calculated box and red marks a defect. Both applyCalculation and
// HighlightDefects choose between these two, so a box that was red turns blue again once its value
// passes.
const QColor ResultColour(0, 0, 0xFF);
const QColor TariffColour(0x80, 0, 0);
const QColor TotalColour(0xA0, 0, 0);
const QColor DefectColour(0xFF, 0, 0);

// The boxes of the inputs frame, left column then right column: the typed
// inputs, then the tariff.
constexpr int InputColumns[2][11] = {
    {3, 4, 6, 8, 9, 11, 12, 13, 14, 24, 45},
    {15, 16, 17, 18, 19, 20, 21, 22, 23, 43, -1},
};
// The amounts of the results frame, in the order of the bill.
constexpr int ResultBoxes[] = {25, 26, 27, 10, 2, 7, 28, 44, 29, 30, 33, 34, 32, 35, 36, 41, 37, 38, 39, 40, 42, 46};

// The group box is given to its parent, which deletes it with the window. The object name is what
// style rules and findChild see, so it is set apart from the visible caption.
QGroupBox *frame(QWidget *parent, const QString &caption, const QRect &geometry, const QString &objectName)
{
    auto *f = new QGroupBox(caption, parent);
    f->setGeometry(geometry);
    f->setObjectName(objectName);
    f->setFont(suite::controls::captionFont());
    return f;
}

QComboBox *list(QWidget *parent, const QRect &geometry, const QString &objectName, const QString &accessibleName)
{
    auto *c = new QComboBox(parent);
    c->setGeometry(geometry);
    c->setObjectName(objectName);
    c->setFont(billTextFont());
    c->setAccessibleName(accessibleName);
    return c;
}

// The signals must stay blocked here. The choice is usually a reference into the shared list
// state, and the lists write each index change back there: an unblocked clear() would store -1 in
// choice.current before the last line reads it, and the selection would be lost.
void showChoice(QComboBox *combo, const ChoiceList &choice)
{
    const QSignalBlocker block(combo);
    combo->clear();
    combo->addItems(choice.items);
    combo->setCurrentIndex(choice.current);
}

}  // namespace

QFont billTextFont() { return suite::designFont(QStringLiteral("MS Sans Serif"), 8.25); }

// The order of the build calls matters. The side column copies the geometry of Frame4 for the
// calculation sheet, and the two popup frames copy that of Frame2, so the header and the results
// must exist first. Signals are connected and data loaded only when the boxes they write to are
// there.
ElectricBill::ElectricBill(QWidget *parent) : suite::WorkWindow(windows(), windowname::ElectricBill, parent)
{
    setObjectName(windowname::ElectricBill);
    setWindowTitle(QStringLiteral("Electric Bill Analysis and Appending Records in Database"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // The close box is refused: the window only hides and the hub comes back.
    setCloseLeaving(Leaving::Hide);
    setFont(billTextFont());
    auto *central = new QWidget(this);
    central->setFixedSize(suite::px(CentralWidth), suite::px(CentralHeight));
    setCentralWidget(central);

    buildHeader(central);
    buildInputs(central);
    buildResults(central);
    buildSide(central);
    buildIdealPfFrame(central);
    buildAddMeterFrame(central);
    buildRemovalFrames(central);
    buildMenus();
    buildStatusBar();
    // Taken after the menus and the status bar are in place, because the size hint counts their
    // heights as well as that of the fixed central widget.
    setFixedSize(sizeHint());

    // Passing this as the context ends the three connections when the window is destroyed, so a
    // later event cannot call into a deleted window.
    connect(&programEvents(), &ProgramEvents::electricBillListsChanged, this, [this] { showLists(); });
    connect(&programEvents(), &ProgramEvents::meterListLoaded, this, [this] { showMeters(); });
    connect(&programEvents(), &ProgramEvents::billDisplayChanged, this, [this] { showTariff(); });
    Form_Load();
}

// Creates the label and box numbered n, with caption, starting text and role taken from the bill
// table, and files both under n. boxTexts and setBoxTexts go through every number below
// BillBoxCount without a null check, so each of those numbers has to be added by one of the build
// methods.
void ElectricBill::addBox(QWidget *parent, int n, const QRect &caption, const QRect &box)
{
    const BillBox &b = billBoxes()[size_t(n)];
    const QString text = QString::fromUtf8(b.caption);
    QLabel *l = suite::controls::label(parent, text, caption);
    l->setObjectName(QStringLiteral("Label1_%1").arg(n));
    l->setFont(billTextFont());
    QLineEdit *e = suite::controls::box(parent, box, QStringLiteral("Text1_%1").arg(n),
                                        QString::fromUtf8(b.designText));
    e->setFont(billTextFont());
    e->setAccessibleName(text);
    l->setBuddy(e);
    // A box of a text column holds no more than the column keeps.
    if (billTextBoxes().contains(n))
        e->setMaxLength(BillTextWidth);
    // The role decides who may write to the box. Read-only boxes can still be selected and copied
    // from, while a disabled one cannot take the focus and gets black text so that it stays
    // readable.
    switch (b.role) {
    case BillBoxRole::Typed:
        break;
    case BillBoxRole::Disabled:
        e->setEnabled(false);
        suite::controls::setDisabledTextColour(e, Qt::black);
        break;
    case BillBoxRole::Tariff:
        e->setReadOnly(true);
        suite::controls::setTextColour(e, TariffColour);
        break;
    case BillBoxRole::Result:
        e->setReadOnly(true);
        suite::controls::setTextColour(e, ResultColour);
        break;
    case BillBoxRole::Total:
        e->setReadOnly(true);
        e->setFont(suite::designFont(QStringLiteral("MS Sans Serif"), 12, true));
        suite::controls::setTextColour(e, TotalColour);
        break;
    }
    // textEdited comes only from typing by the user, whereas the textChanged connection below also
    // answers setText. Filling boxes from code therefore does not by itself drop the disputed-bill
    // name, but it can withdraw a finished calculation.
    connect(e, &QLineEdit::textEdited, this, [this] { billChanged(); });
    // The box guard: an emptied box holds "0".
    connect(e, &QLineEdit::textChanged, this, [this, e, n](const QString &t) {
        // For an emptied box, setText raises textChanged a second time with the replacement text,
        // and that inner call makes the comparison with the executed bill. The outer call must not
        // compare too, as its text is already out of date.
        if (t.isEmpty())
            e->setText(guardedBoxText(t));
        else
            checkStillExecuted(n, t);
    });
    Label1[size_t(n)] = l;
    Text1[size_t(n)] = e;
}

// Places the bill number boxes 0, 1 and 5 and the choice lists, then wires the lists. Its frame
// also sets the place of the popup frames, so moving Frame2 moves them with it.
void ElectricBill::buildHeader(QWidget *central)
{
    Frame2 = frame(central, QString(), twipsRect(120, 120, 7200, 1800), QStringLiteral("Frame2"));
    addBox(Frame2, 0, twipsRect(150, 390, 900, BillRowHeight), twipsRect(1020, 390, 1500, BillRowHeight));
    addBox(Frame2, 1, twipsRect(2640, 390, 900, BillRowHeight), twipsRect(3540, 390, 1350, BillRowHeight));
    QLabel *hint = suite::controls::label(Frame2, QStringLiteral("dd/MM/yyyy"), twipsRect(3540, 150, 1350, 240),
                                          {Qt::AlignCenter});
    hint->setFont(suite::designFont(QStringLiteral("MS Sans Serif"), 6.75));
    addBox(Frame2, 5, twipsRect(5010, 390, 780, BillRowHeight), twipsRect(5820, 390, 1230, BillRowHeight));

    auto caption = [&](const QString &text, const QRect &geometry) {
        QLabel *l = suite::controls::label(Frame2, text, geometry);
        l->setFont(billTextFont());
        return l;
    };
    caption(QStringLiteral("Bill Cycle"), twipsRect(150, 840, 900, BillRowHeight));
    Combo1 = list(Frame2, twipsRect(1020, 825, 1500, 330), QStringLiteral("Combo1"), QStringLiteral("Bill month"));
    Combo2 = list(Frame2, twipsRect(2580, 825, 1050, 330), QStringLiteral("Combo2"), QStringLiteral("Bill year"));
    caption(QStringLiteral("Meter ID No."), twipsRect(3780, 840, 1140, BillRowHeight));
    Combo4 = list(Frame2, twipsRect(4920, 825, 2130, 330), QStringLiteral("Combo4"), QStringLiteral("Meter ID No."));
    caption(QStringLiteral("Payment made"), twipsRect(150, 1290, 1140, BillRowHeight));
    Combo3 = list(Frame2, twipsRect(1290, 1275, 2010, 330), QStringLiteral("Combo3"), QStringLiteral("Payment made"));
    Label17 = caption(QStringLiteral("Transformer(s) Capacity in kVA :"), twipsRect(3450, 1290, 2850, BillRowHeight));
    Label18 = caption(QStringLiteral("0"), twipsRect(6300, 1290, 750, BillRowHeight));
    Label18->setObjectName(QStringLiteral("Label18"));
    Label18->setFont(suite::controls::captionFont());

    // Keeps the shared list state in step with the list on screen, whether the user or the code
    // changed the index. Without it, the next showLists would put back an old selection. The state
    // is looked up again at each change and not held by the lambda.
    auto follow = [](QComboBox *combo, ChoiceList ElectricBillLists::*member) {
        connect(combo, &QComboBox::currentIndexChanged, combo,
                [member](int i) { (electricBillLists().*member).current = i; });
    };
    // activated is raised by a choice of the user and not by setCurrentIndex, so code that changes
    // a selection has to call billChanged itself, as Open_Click does.
    for (QComboBox *c : {Combo1, Combo2, Combo3, Combo4})
        connect(c, &QComboBox::activated, this, [this] { billChanged(); });
    follow(Combo1, &ElectricBillLists::month);
    follow(Combo2, &ElectricBillLists::year);
    follow(Combo3, &ElectricBillLists::payment);
    // The payment has no box number, so -1 stands for it in checkStillExecuted. Month, year and
    // meter have no such check: changing them leaves the save enabled, and the record takes them
    // from the lists at the time of saving.
    connect(Combo3, &QComboBox::currentIndexChanged, this, [this] { checkStillExecuted(-1, Combo3->currentText()); });
    // Combo4 does not use the follow helper, because its choice also has to set the transformer
    // capacity. Combo4_Click stores both the index and the kVA.
    connect(Combo4, &QComboBox::activated, this, [this] { Combo4_Click(); });
}

void ElectricBill::buildInputs(QWidget *central)
{
    Frame3 = frame(central, QString(), twipsRect(120, 2040, 7200, 7050), QStringLiteral("Frame3"));
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 11; ++r) {
            const int n = InputColumns[c][r];
            if (n < 0)
                continue;
            // The grid is 600 twips per row and 3540 per column. Row 2 of the right column is box
            // 17: top 330 + 1200 = 1530, left 150 + 3540 = 3690, and its edit box starts at 3690 +
            // 2310 = 6000 twips, or 400 pixels.
            const int top = 330 + r * 600, left = 150 + c * 3540;
            addBox(Frame3, n, twipsRect(left, top, 2280, BillRowHeight), twipsRect(left + 2310, top, 1050, BillRowHeight));
        }
}

// Stacks the amounts in the order of ResultBoxes, then places the large total and the check mark
// below them. It must run before buildSide, which lays the calculation sheet exactly over this
// frame.
void ElectricBill::buildResults(QWidget *central)
{
    Frame4 = frame(central, QString(), twipsRect(7440, 120, 4950, 8970), QStringLiteral("Frame4"));
    int top = 270;
    for (int n : ResultBoxes) {
        addBox(Frame4, n, twipsRect(150, top, 3060, BillRowHeight), twipsRect(3240, top, 1560, BillRowHeight));
        top += 360;
    }
    // After 22 rows, top stands at 270 + 22 * 360 = 8190. The total box then spans 8310 to 8790,
    // inside the frame height of 8970, so there is no room for another row without enlarging the
    // frame or tightening the step.
    addBox(Frame4, 31, twipsRect(150, top + 150, 1200, 450), twipsRect(1380, top + 120, 2100, 480));
    Label1[31]->setFont(suite::designFont(QStringLiteral("MS Sans Serif"), 12, true));
    Label15 = suite::controls::label(Frame4, QStringLiteral("Checked"), twipsRect(3600, top + 60, 1200, 270),
                                     {Qt::AlignCenter});
    Label14 = suite::controls::label(Frame4, QLatin1String(NotOkMark), twipsRect(3600, top + 330, 1200, 300),
                                     {Qt::AlignCenter});
    Label14->setObjectName(QStringLiteral("Label14"));
    Label14->setFont(suite::controls::captionFont());
    suite::controls::setTextColour(Label14, TotalColour);
    // A plain label has no click signal. Both labels pass their events to eventFilter, where a
    // mouse release on either one toggles the mark.
    for (QLabel *l : {Label14, Label15}) {
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
    }
}

namespace {

// The window's badge, 112 x 35 pixels; the two copies differ in colour only.
QPixmap badge(const QColor &top, const QColor &bottom)
{
    QPixmap pm(112, 35);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, 35);
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    p.setPen(QPen(bottom.darker(140), 1));
    p.setBrush(fill);
    // The half-pixel inset centres the one-pixel outline on whole pixels. With antialiasing on, a
    // rectangle at whole coordinates would smear the line over two pixels and lose part of it at
    // the edge.
    p.drawRoundedRect(QRectF(0.5, 0.5, 111, 34), 6, 6);
    p.setPen(Qt::white);
    p.setFont(suite::designFont(QStringLiteral("Times New Roman"), 11.25, true, true));
    p.drawText(QRect(0, 0, 112, 35), Qt::AlignCenter, QStringLiteral("Brindacore"));
    return pm;
}

}  // namespace

// Builds the record browser, the command buttons, the badge and the hidden calculation sheet.
// Frame4 has to exist already, since the sheet takes its geometry.
void ElectricBill::buildSide(QWidget *central)
{
    Label13 = suite::controls::label(central, QStringLiteral("HT"), twipsRect(12510, 120, 2370, 900), {Qt::AlignCenter});
    Label13->setFont(suite::designFont(QStringLiteral("Arial"), 36, true));
    suite::controls::setTextColour(Label13, QColor(0xC0, 0xC0, 0xC0));
    Label8 = suite::controls::label(central, QStringLiteral("Total Records"), twipsRect(12510, 1080, 1500, BillRowHeight));
    Label9 = suite::controls::label(central, QStringLiteral("0"), twipsRect(14040, 1080, 840, BillRowHeight));
    Label9->setObjectName(QStringLiteral("Label9"));
    Label9->setFont(suite::controls::captionFont());
    buildBrowser(central);
    suite::controls::label(central, QStringLiteral("in"), twipsRect(12510, 5475, 300, BillRowHeight));
    Combo5 = list(central, twipsRect(12840, 5460, 2040, 330), QStringLiteral("Combo5"), QStringLiteral("Search field"));
    Clear = suite::controls::button(central, QStringLiteral("ClearCells"), twipsRect(12510, 5940, 2370, 450),
                                    QStringLiteral("Clear"));
    Clear->setFont(suite::controls::captionFont());
    connect(Clear, &QPushButton::clicked, this, [this] { Clear_Click(); });
    CheckData = suite::controls::button(central, QStringLiteral("Execute"), twipsRect(12510, 6450, 2370, 450),
                                        QStringLiteral("CheckData"));
    DeleteRecord = suite::controls::button(central, QStringLiteral("Delete"), twipsRect(12510, 6960, 2370, 450),
                                           QStringLiteral("DeleteRecord"));
    AddDatabase = suite::controls::button(central, QStringLiteral("Save Record"), twipsRect(12510, 7470, 2370, 450),
                                          QStringLiteral("AddDatabase"));
    for (QPushButton *b : {CheckData, DeleteRecord, AddDatabase})
        b->setFont(suite::controls::captionFont());
    // The save starts disabled, because there is no calculated bill yet; setCalculated switches it
    // on after a successful Execute.
    AddDatabase->setEnabled(false);
    connect(CheckData, &QPushButton::clicked, this, [this] { CheckData_Click(); });
    connect(DeleteRecord, &QPushButton::clicked, this, [this] { DeleteRecord_Click(); });
    connect(AddDatabase, &QPushButton::clicked, this, [this] { AddDatabase_Click(); });

    // The badge at the foot of the side column: moving over it uncovers the
    // copy beneath; moving over the window's ground covers it again.
    Image1 = new QLabel(central);
    Image1->setPixmap(badge(QColor(0x40, 0x70, 0xB0), QColor(0x10, 0x30, 0x70)));
    Image2 = new QLabel(central);
    Image2->setPixmap(badge(QColor(0x70, 0x40, 0xB0), QColor(0x30, 0x10, 0x70)));
    for (QLabel *l : {Image1, Image2}) {
        // Both copies get the same place, centred in the side column. The column starts at pixel
        // 834 and is 158 wide, so x is 834 + (158 - 112) / 2 = 857; y is 616 - 35 - 12 = 569.
        // Image2 is created later and therefore lies on top.
        l->setGeometry(suite::px(12510) + (suite::px(2370) - 112) / 2, suite::px(CentralHeight) - 35 - 12, 112, 35);
        // Without mouse tracking a widget gets move events only while a button is held, and the
        // badge would not react to plain hovering. The central widget needs it as well, for the
        // move that covers the badge again.
        l->setMouseTracking(true);
        l->installEventFilter(this);
    }
    Image1->setObjectName(QStringLiteral("Image1"));
    Image2->setObjectName(QStringLiteral("Image2"));
    central->setMouseTracking(true);
    central->installEventFilter(this);

    // The calculation sheet covers the results while it is shown.
    Text7 = new QPlainTextEdit(central);
    Text7->setObjectName(QStringLiteral("Text7"));
    Text7->setGeometry(Frame4->geometry());
    Text7->setReadOnly(true);
    Text7->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text7->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text7->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text7->setFont(suite::designFont(QStringLiteral("Comic Sans MS"), 9.75, true));
    Text7->setAccessibleName(QStringLiteral("Calculation sheet"));
    suite::controls::setBoxColours(Text7, QColor(0, 0, 128), QColor(255, 255, 0));
    Text7->hide();
}

// Takes its place from Frame2, so buildHeader must have run. The frame is a child of the central
// widget like Frame2 itself, and its users call raise() to bring it in front.
QGroupBox *ElectricBill::popupFrame(QWidget *central, const QString &caption, const QString &name)
{
    QGroupBox *f = frame(central, caption, Frame2->geometry(), name);
    // It covers the bill header while it is shown.
    f->setAutoFillBackground(true);
    return f;
}

// The frame is built hidden. Idealpf_Click opens it, Command1_Click closes it unchanged and
// Command2_Click hands the text to the check that accepts or refuses it.
void ElectricBill::buildIdealPfFrame(QWidget *central)
{
    Frame7 = popupFrame(central, QStringLiteral("SET MAXIMUM POWER FACTOR"), QStringLiteral("Frame7"));
    QLabel *l = suite::controls::label(
        Frame7, QStringLiteral("Enter Ideal (maximum) value of System Power Factor for kVAr requirement"),
        twipsRect(150, 360, 4500, 600), {Qt::AlignLeft | Qt::AlignVCenter, true});
    l->setFont(billTextFont());
    Text10 = suite::controls::box(Frame7, twipsRect(4800, 480, 900, BillRowHeight), QStringLiteral("Text10"),
                                  QStringLiteral("0.96"));
    Text10->setFont(billTextFont());
    Text10->setAccessibleName(l->text());
    l->setBuddy(Text10);
    Command1 = suite::controls::button(Frame7, QStringLiteral("Cancel"), twipsRect(4200, 1200, 1200, 390),
                                       QStringLiteral("Command1"));
    Command2 = suite::controls::button(Frame7, QStringLiteral("OK"), twipsRect(5550, 1200, 1200, 390),
                                       QStringLiteral("Command2"));
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    Frame7->hide();
}

void ElectricBill::buildAddMeterFrame(QWidget *central)
{
    Frame1 = popupFrame(central, QString(), QStringLiteral("Frame1"));
    // Builds one caption and box pair and returns the box, so that the caller can keep it for
    // reading and limit its length. Making the box the buddy of its label ties the two together
    // for keyboard and accessibility use.
    auto row = [&](const QString &caption, int top, const QString &name) {
        QLabel *l = suite::controls::label(Frame1, caption, twipsRect(150, top, 2700, BillRowHeight));
        l->setFont(billTextFont());
        QLineEdit *e = suite::controls::box(Frame1, twipsRect(2880, top, 2100, BillRowHeight), name);
        e->setFont(billTextFont());
        e->setAccessibleName(caption);
        l->setBuddy(e);
        return e;
    };
    Text2 = row(QStringLiteral("Add Meter ID"), 300, QStringLiteral("Text2"));
    Text2->setMaxLength(BillTextWidth);  // the width of MeterNo
    Text9 = row(QStringLiteral("Transformer(s) Total kVA"), 750, QStringLiteral("Text9"));
    CancelAdd = suite::controls::button(Frame1, QStringLiteral("Cancel"), twipsRect(4200, 1230, 1200, 390),
                                        QStringLiteral("CancelAdd"));
    Add_Mtr_ID = suite::controls::button(Frame1, QStringLiteral("Add"), twipsRect(5550, 1230, 1200, 390),
                                         QStringLiteral("Add_Mtr_ID"));
    connect(CancelAdd, &QPushButton::clicked, this, [this] { CancelAdd_Click(); });
    connect(Add_Mtr_ID, &QPushButton::clicked, this, [this] { Add_Mtr_ID_Click(); });
    Frame1->hide();
}

// Menus with entries come from small tables of caption, object name and handler, while single
// commands go straight into the bar. The order of the calls is the order in which the user sees
// them.
void ElectricBill::buildMenus()
{
    struct Item {
        const char *caption;
        const char *name;
        void (ElectricBill::*handler)();
    };
    const auto menu = [this](const char *caption, const char *name, std::initializer_list<Item> items) {
        QMenu *m = menuBar()->addMenu(QString::fromLatin1(caption));
        m->setObjectName(QString::fromLatin1(name));
        for (const Item &item : items) {
            QAction *a = m->addAction(QString::fromLatin1(item.caption));
            a->setObjectName(QString::fromLatin1(item.name));
            // The handler pointer is copied into the lambda. The Item it comes from lives in the
            // initializer list and is gone when the menu has been built, so a captured reference
            // would dangle by the time of the click.
            connect(a, &QAction::triggered, this, [this, h = item.handler] { (this->*h)(); });
        }
    };
    addMenuCommand(QStringLiteral("&Home"), QStringLiteral("Home"), [this] { Home_Click(); });
    menu("&File", "File",
         {{"Save As &Text File", "SaveText", &ElectricBill::SaveText_Click},
          {"&Save As .BLL File", "Save", &ElectricBill::Save_Click},
          {"O&pen *.BLL Files", "Open", &ElectricBill::Open_Click}});
    menu("&Options", "Options",
         {{"Add Meter Number", "AddMtrNo", &ElectricBill::AddMtrNo_Click},
          {"Edit Electricity Tariff", "Tariffs", &ElectricBill::Tariffs_Click},
          {"Set Ideal PF (Max)", "Idealpf", &ElectricBill::Idealpf_Click}});
    TestValues = addMenuCommand(QStringLiteral("Test &Data"), QStringLiteral("TestValues"), [this] { TestValues_Click(); });
    ShowCalc = addMenuCommand(QStringLiteral("Show Calculations"), QStringLiteral("ShowCalc"),
                              [this] { ShowCalc_Click(); });
    // There is no sheet to show before a calculation. setCalculated and Clear_Click enable the
    // command later, and its caption is switched between showing and hiding.
    ShowCalc->setEnabled(false);
    WriteRecord = addMenuCommand(QStringLiteral("Write Record"), QStringLiteral("WriteRecord"),
                                 [this] { WriteRecord_Click(); });
    menu("&Password", "Password", {{"Change Delete Password", "ChangePassword", &ElectricBill::ChangePassword_Click}});
    // Looked up by the object name given in the line above, because the menu helper returns
    // nothing. Renaming the entry there without changing this name would leave the pointer null.
    ChangePassword = findChild<QAction *>(QStringLiteral("ChangePassword"));
    addMenuCommand(QStringLiteral("&About"), QStringLiteral("About"),
                   [] { windows().show(windowname::prginfo); });
    addMenuCommand(QStringLiteral("&Help"), QStringLiteral("Help"), [this] { suite::showHelpContents(this); });
    SaveList = addMenuCommand(QStringLiteral("Save &List"), QStringLiteral("SaveList"), [this] { SaveList_Click(); });
}

void ElectricBill::buildStatusBar()
{
    // The date is taken once, when the window is built, and does not move on at midnight. The
    // fourth text is only a starting value: showTariff replaces it with the panel text of the
    // tariff.
    const QString texts[4] = {QStringLiteral("Electric Bill Analysis"), QStringLiteral("Brindacore"),
                              suite::dates::shortDate(suite::clock::now().date()), QStringLiteral("Company")};
    for (int i = 0; i < 4; ++i) {
        auto *panel = new QLabel(texts[i]);
        panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i + 1));
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setMinimumWidth(i == 0 ? 300 : 150);
        statusBar()->addWidget(panel, i == 0 ? 1 : 0);
        StatusPanel[size_t(i)] = panel;
    }
    statusBar()->setSizeGripEnabled(false);
}

// The load comes first, so that the lists, tariff and meters are shown from the state as it stands
// afterwards. The three calls are made directly and do not depend on the load raising the matching
// program events.
void ElectricBill::Form_Load()
{
    suite::BusyCursor busy;
    ElectricBill_Load();
    showLists();
    showTariff();
    showMeters();
}

void ElectricBill::showLists()
{
    const ElectricBillLists &lists = electricBillLists();
    showChoice(Combo1, lists.month);
    showChoice(Combo2, lists.year);
    showChoice(Combo3, lists.payment);
}

// Refills the meter list and restores the selected index. An index below 0 or from MaxMeters up
// selects no capacity and leaves MeterTransKVA as it was, and an empty kVA text leaves the label
// alone.
void ElectricBill::showMeters()
{
    const BillWindowState &state = billWindowState();
    showChoice(Combo4, {BillState.MeterIds, state.meterIndex});
    if (state.meterIndex >= 0 && state.meterIndex < MaxMeters)
        MeterTransKVA = BillState.MeterKVA[size_t(state.meterIndex)];
    if (!state.transformerKva.isEmpty())
        Label18->setText(state.transformerKva);
}

// Only the boxes named in the tariff display are written. As they are set with setText, a tariff
// that changes a text after an Execute fails the comparison with the executed bill, so the save is
// withdrawn and the bill must be executed at the new rates.
void ElectricBill::showTariff()
{
    const BillTariffDisplay &d = billTariffDisplay();
    for (auto it = d.electricBillBoxes.cbegin(); it != d.electricBillBoxes.cend(); ++it)
        Text1[size_t(it.key())]->setText(it.value());
    StatusPanel[3]->setText(d.electricBillPanel);
}

// The signals of the search list are blocked while it is refilled, so that clearing and restoring
// it is not taken for a new choice of search field.
void ElectricBill::showRecordState()
{
    const BillWindowState &state = billWindowState();
    Label9->setText(state.recordCounter);
    const QSignalBlocker block(Combo5);
    Combo5->clear();
    Combo5->addItems(state.searchFields);
    Combo5->setCurrentIndex(state.searchFieldIndex);
}

void ElectricBill::showEvent(QShowEvent *event)
{
    // The record count and the field names come from the start button,
    // after the window was loaded.
    showRecordState();
    suite::WorkWindow::showEvent(event);
}

BillBoxTexts ElectricBill::boxTexts() const
{
    BillBoxTexts t;
    for (int n = 0; n < BillBoxCount; ++n)
        t[size_t(n)] = Text1[size_t(n)]->text();
    return t;
}

// Each text passes through the guard of its box, so an empty one ends up as the replacement text.
// If a calculation is still standing, the first differing text withdraws it; callers that replace
// the whole bill need no separate comparison.
void ElectricBill::setBoxTexts(const BillBoxTexts &texts)
{
    for (int n = 0; n < BillBoxCount; ++n)
        Text1[size_t(n)]->setText(texts[size_t(n)]);
}

// Withdraws the calculation before touching any box, then resets the figures, the boxes and the
// payment list. Open_Click turns Execute off for a bill read from a file, and this is where it is
// turned on again.
void ElectricBill::Clear_Click()
{
    suite::prompt::guarded(this, [this] {
        // A cleared bill is no bill to save, as a file or as a record.
        setCalculated(false);
        Reset_Values(BillFigures);
        setBoxTexts(clearedBill(Tariff.BillRates));
        // The payment entries are rebuilt in the shared state first and then shown. showChoice
        // blocks the signals, so nothing reacts to this change; that is harmless to the save
        // state, which has been withdrawn above.
        payDateList(electricBillLists().payment);
        showChoice(Combo3, electricBillLists().payment);
        Frame2->setTitle(QString());
        billChanged();
        // The sheet may be asked for again once a new Execute has a total.
        CheckData->setEnabled(true);
        ShowCalc->setEnabled(true);
        ShowCalc->setText(QStringLiteral("Show Calculations"));
        Text7->hide();
        UnLockAllExec();
    });
}

// Sets the two commands and the snapshot together, so that a save is enabled only along with the
// texts it belongs to. With true it reads the boxes as they are at that moment, so it must be
// called after the results have been written to them.
void ElectricBill::setCalculated(bool calculated)
{
    AddDatabase->setEnabled(calculated);
    ShowCalc->setEnabled(calculated);
    ExecutedBoxes.reset();
    if (calculated) {
        ExecutedBoxes = boxTexts();
        ExecutedPayment = Combo3->currentText();
    }
}

// A negative box number means the payment. The comparison is by text, not by value: if a box was
// executed as "120", setting "120" again changes nothing, but "120.0" withdraws the bill. Typing
// the old text back does not restore it, because the snapshot is gone by then.
void ElectricBill::checkStillExecuted(int box, const QString &text)
{
    if (!ExecutedBoxes || text == (box < 0 ? ExecutedPayment : (*ExecutedBoxes)[size_t(box)]))
        return;
    // The row, the sheet and the figures would no longer be the bill on
    // view: nothing of it is saved or shown until it is executed again.
    setCalculated(false);
    ShowCalc->setText(QStringLiteral("Show Calculations"));
    Text7->hide();
}

// The name is set only after a record has been stored. Clearing it makes SaveText_Click refuse, so
// that a text file cannot mix the derived columns of the saved bill with the entries of a changed
// one.
void ElectricBill::billChanged() { DisputedBillName.clear(); }

// Takes over figures and rates whole, but touches only the boxes listed in the outcome. This holds
// for a refused or failed calculation too, so the user sees how far it came.
void ElectricBill::applyCalculation(const BillCalcOutcome &o)
{
    BillFigures = o.figures;
    Tariff.BillRates = o.rates;
    for (auto it = o.boxes.cbegin(); it != o.boxes.cend(); ++it)
        Text1[size_t(it.key())]->setText(it.value());
    // The map carries true for red and false for the result colour, so a box marked by an earlier
    // run is put right here. A box that is not in the map keeps the colour it has.
    for (auto it = o.red.cbegin(); it != o.red.cend(); ++it)
        suite::controls::setTextColour(Text1[size_t(it.key())], it.value() ? DefectColour : ResultColour);
}

// Runs the calculation once, or twice when it asks whether to split. It gathers all input first,
// lets the calculation work on that copy, and enables saving only for the Calculated outcome; a
// refusal, a failure or an error caught by the guard leaves the save off.
void ElectricBill::CheckData_Click()
{
    // Nothing of an earlier bill stays ready to save or to be worked out
    // while this one is checked; only a finished calculation enables them.
    setCalculated(false);
    billChanged();
    // A bill being worked out is no stored bill: nothing to remove.
    Text4->setText(QStringLiteral("New"));
    Text5->setText(QStringLiteral("New"));
    DeleteRecord->setEnabled(false);
    suite::prompt::guarded(this, [this] {
        BillCalcInput in;
        in.boxes = boxTexts();
        in.payment = Combo3->currentText();
        in.today = suite::clock::today();
        in.rates = Tariff.BillRates;
        in.timelyRebatePaise = Tariff.TariffRates[0];
        in.figures = BillFigures;
        // The qualifier is needed: inside the class, CheckData is the push button, which hides the
        // function of the same name in the namespace.
        BillCalcOutcome o = caldrimont::CheckData(in);
        using K = BillCalcOutcome::Kind;
        if (o.kind == K::AskSplit) {
            applyCalculation(o);  // the metered units stand in box 25 while the question is asked
            const bool yes = suite::prompt::message(this, o.message, suite::prompt::Icon::Warning,
                                                    suite::prompt::Buttons::YesNo) == suite::prompt::Answer::Yes;
            // The second run uses the input gathered before the question, with the answer added.
            // The boxes and figures that applyCalculation has changed meanwhile are not read
            // again, so both runs start from the same bill.
            in.split = yes ? BillCalcInput::Split::Accepted : BillCalcInput::Split::Declined;
            o = caldrimont::CheckData(in);
        }
        // The boxes have to be written before setCalculated(true) below, which copies their texts
        // as the executed bill. In the other order, writing the results would differ from the
        // snapshot and withdraw the calculation at once.
        applyCalculation(o);
        if (o.kind == K::Refused)
            suite::prompt::message(this, o.message, suite::prompt::Icon::Warning);
        else if (o.kind == K::Failed)
            suite::prompt::errorMessage(this, o.errorNumber, o.message.value(0));
        else if (o.kind == K::Calculated)
            setCalculated(true);
    });
}

// Does nothing while the total reads 0. Otherwise it switches the sheet between shown and hidden,
// and in both cases composes it from the present boxes, lists and rates and writes the file.
void ElectricBill::ShowCalc_Click()
{
    if (suite::leadingNumber(Text1[31]->text()) == 0)
        return;
    const bool show = Text7->isHidden();
    ShowCalc->setText(show ? QStringLiteral("Hide Calculations") : QStringLiteral("Show Calculations"));
    Text7->setVisible(show);
    if (show)
        Text7->raise();

    // Composed in memory and shown from memory: the file is a copy for the
    // user, and one that cannot be written is said so, never shown stale.
    BillCalsInput in;
    in.boxes = boxTexts();
    in.month = Combo1->currentText();
    in.year = Combo2->currentText();
    in.payment = Combo3->currentText();
    in.meter = Combo4->currentText();
    in.supplyCoName = Tariff.SupplyCoName;
    // Copies as many rates as the input has slots, starting from the first, so TariffRates must
    // hold at least that many.
    std::copy_n(Tariff.TariffRates.begin(), in.tariffSlots.size(), in.tariffSlots.begin());
    in.rates = Tariff.BillRates;
    in.figures = BillFigures;
    in.executedAt = suite::clock::now();
    const QStringList lines = composeBillCals(in);
    QString display = billCalsDisplayText(lines);
    // Only the text for the screen gets bare line feeds. The file is made from the list of lines
    // by billCalsBytes, so its line ends do not depend on this step.
    display.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Text7->setPlainText(display);
    try {
        suite::saveWholeFile(suite::folders::inResults(QLatin1String(BillCalsFileName)), billCalsBytes(lines));
    } catch (const suite::RuntimeError &e) {
        suite::prompt::errorMessage(this, e.number(), e.description(), suite::prompt::Icon::Warning);
    }
}

// Clears first, which resets the figures, withdraws any calculation and turns Execute on, and then
// fills in the sample bill for the present rates. The sample still has to be executed before it
// can be saved as a record.
void ElectricBill::TestValues_Click()
{
    suite::prompt::guarded(this, [this] {
        Clear_Click();
        setBoxTexts(testDataBill(Tariff.BillRates));
    });
}

// Stores index and capacity in the shared window state, from which showMeters restores them later.
// Open_Click calls it directly, since selecting a meter from code does not raise activated. An
// index outside the meter array is ignored.
void ElectricBill::Combo4_Click()
{
    const int i = Combo4->currentIndex();
    if (i < 0 || i >= MaxMeters)
        return;
    BillWindowState &state = billWindowState();
    state.meterIndex = i;
    state.transformerKva = QString::number(BillState.MeterKVA[size_t(i)]);
    MeterTransKVA = BillState.MeterKVA[size_t(i)];
    Label18->setText(state.transformerKva);
}

// Opening the frame already puts the ideal power factor back to its default. Cancel merely hides
// the frame, so after a cancel the default applies and not a value that was accepted earlier.
void ElectricBill::Idealpf_Click()
{
    BillState.IdealPF = DefaultIdealPF;
    Frame7->show();
    Frame7->raise();
}

void ElectricBill::Command1_Click() { Frame7->hide(); }

// A refused entry leaves the stored value and keeps the frame open for another try. An accepted
// one is used from then on for the derived columns of a saved record and for the disputed-bill
// text.
void ElectricBill::Command2_Click()
{
    const IdealPfOutcome o = idealPfFrom(Text10->text());
    if (!o.accepted) {
        suite::prompt::message(this, o.message, suite::prompt::Icon::Warning);
        return;
    }
    BillState.IdealPF = o.value;
    suite::prompt::message(this, o.message, suite::prompt::Icon::Information);
    Frame7->hide();
}

void ElectricBill::AddMtrNo_Click()
{
    Frame1->show();
    Frame1->raise();
}

void ElectricBill::CancelAdd_Click()
{
    Text2->clear();
    Frame1->hide();
}

// The outcome of AddMeter chooses both the icon and whether the frame closes, so a refused entry
// can stay on view to be corrected. Only the Added outcome changes the list on screen.
void ElectricBill::Add_Mtr_ID_Click()
{
    suite::prompt::guarded(this, [this] {
        using K = AddMeterOutcome::Kind;
        const AddMeterOutcome o = AddMeter(Text2->text(), Text9->text());
        if (o.kind == K::Added) {
            // The new meter goes at the end; the selection stays.
            const QSignalBlocker block(Combo4);
            // The index is noted and set again because Qt selects the first entry added to an
            // empty list. There the index is -1 before the call and would become 0, a meter the
            // user never chose.
            const int current = Combo4->currentIndex();
            Combo4->addItem(BillState.MeterIds.last());
            Combo4->setCurrentIndex(current);
        }
        const suite::prompt::Icon icon = o.kind == K::Warning    ? suite::prompt::Icon::Warning
                                         : o.kind == K::Critical ? suite::prompt::Icon::Critical
                                         : o.kind == K::Failed   ? suite::prompt::Icon::None
                                                                 : suite::prompt::Icon::Information;
        suite::prompt::message(this, o.message, icon);
        if (o.closesFrame())
            Frame1->hide();
    });
}

// The month number is the list position plus one: position 3 gives month 4. With nothing selected
// it is 0, and a year text that is not a number gives 0 as well.
BillRecordInput ElectricBill::recordInput() const
{
    BillRecordInput bill;
    bill.boxes = boxTexts();
    bill.monthName = Combo1->currentText();
    bill.month = Combo1->currentIndex() + 1;
    bill.year = Combo2->currentText().toInt();
    bill.payment = Combo3->currentText();
    bill.meter = Combo4->currentText();
    return bill;
}

// The checks run from cheap to final: text lengths, an existing bill for the meter and month, the
// user's consent, the derived columns, and only then the insert. Any of them can end the save with
// nothing written. The steps after the insert deal with the record count, the display and the
// disputed-bill file.
void ElectricBill::AddDatabase_Click()
{
    using suite::prompt::Icon;
    suite::BusyCursor busy;
    // What the Execute that enabled the save checked and worked out.
    BillRecordInput bill = recordInput();
    // Meter, month, year and payment come from the lists, but the box values are replaced by those
    // of the executed bill, so the row holds the texts from which the results were worked out.
    if (ExecutedBoxes)
        bill.boxes = *ExecutedBoxes;
    const QDate month = billMonth(bill);
    if (const QStringList overlong = overlongTextMessage(bill); !overlong.isEmpty()) {
        suite::prompt::message(this, overlong, Icon::Critical);
        return;
    }
    bool exists = false;
    // A month that gives no valid date is thrown here on purpose, so that it ends in the same
    // message as a failed database query. Going on without an answer could store the bill twice.
    try {
        if (!month.isValid())
            throw suite::RuntimeError(suite::err::InvalidCall);
        exists = billExists(openBillConnection(), bill.meter, month);
    } catch (const suite::RuntimeError &) {
        suite::prompt::message(this, QStringLiteral("Error in Duplicate Section"), Icon::Critical);
        return;
    }
    if (exists) {
        suite::prompt::message(this, duplicateMessage(month, bill.meter), Icon::Critical);
        return;
    }
    if (suite::prompt::message(this,
                               QStringList{QStringLiteral("You are going to append Bill Data to the existing Database File."),
                                           QStringLiteral("Would you like to Continue?")},
                               Icon::Question, suite::prompt::Buttons::OkCancel) != suite::prompt::Answer::Ok)
        return;
    // One confirmed save at most: a save refused from here on waits for
    // the next Execute. Every value of the row is worked out before
    // anything is written.
    AddDatabase->setEnabled(false);
    DerivedColumns derived;
    try {
        // A meter that is missing from the list has no capacity to derive the columns from. It is
        // turned into an error here, before the insert, and reported like any other failure of the
        // save.
        const std::optional<double> kva = meterKva(bill.meter);
        if (!kva)
            throw suite::RuntimeError(suite::err::SubscriptOutOfRange,
                                      QStringLiteral("Meter ID ") + bill.meter + QStringLiteral(" is not in the meter list."));
        derived = deriveColumns(bill.boxes, *kva, BillState.IdealPF);
    } catch (const suite::RuntimeError &e) {
        suite::prompt::message(this, fatalSaveMessage(e.number(), e.description()), Icon::Critical);
        return;
    }
    qint64 savedId = 0;
    try {
        savedId = insertBill(openBillConnection(), bill, derived);
    } catch (const DuplicateBillError &) {
        // Another user saved this bill since the check: nothing was stored,
        // and the save ends as the check's refusal does.
        AddDatabase->setEnabled(true);
        suite::prompt::message(this, duplicateMessage(month, bill.meter), Icon::Critical);
        return;
    } catch (const suite::RuntimeError &e) {
        suite::prompt::message(this, fatalSaveMessage(e.number(), e.description()), Icon::Critical);
        return;
    }
    // From here on the row is stored. The count, the name and the derived columns are kept only
    // now, so a failed insert leaves no name with which SaveText_Click could write a text file.
    setRecordCount(BillState.RecordCount + 1);
    DisputedBillName = disputedBillName(bill.monthName, bill.year, bill.meter);
    SavedDerived = derived;
    suite::prompt::message(this,
                           QStringList{QStringLiteral("Currently Executed Results of Energy Bill appended to the Database."),
                                       QStringLiteral("Now, the Bill list will be updated and First Record of the List"),
                                       QStringLiteral("will be displayed on the screen.")},
                           Icon::Information);
    showSavedBill(savedId);
    // The mark under the total decides about the extra text file: it is offered only while the
    // label shows the not-OK mark. Declining keeps DisputedBillName, unless the bill is changed,
    // so the file can still be written from the menu.
    if (Label14->text() != QLatin1String(NotOkMark))
        return;
    if (suite::prompt::message(
            this,
            QStringList{QStringLiteral("You have indicated this Bill Record as disputed/ not tallying with the supply"),
                        QStringLiteral("company's bill. Would you save this file in 'Disputed Bills' directory?")},
            Icon::Warning, suite::prompt::Buttons::YesNo) != suite::prompt::Answer::Yes)
        return;
    // mkpath creates missing parent folders too and accepts a folder that is already there, so it
    // can run before each such save.
    QDir().mkpath(suite::folders::inProgramFolder(QLatin1String(DisputedBillsFolder)));
    SaveDisputed();
}

void ElectricBill::SaveText_Click()
{
    if (DisputedBillName.isEmpty()) {
        suite::prompt::message(this, QStringLiteral("Execute & Save Record before Saving in Text format."),
                               suite::prompt::Icon::Critical);
        return;
    }
    SaveDisputed();
}

// Writes the entries now on the window together with the columns derived at the time of the save.
// On failure the name is kept, so the user can try again from the menu; on success it is cleared,
// and another file needs a newly saved record.
void ElectricBill::SaveDisputed()
{
    try {
        // The name holds a meter ID; it must not lead out of the folder.
        if (!isSafeDisputedBillName(DisputedBillName))
            throw suite::RuntimeError(suite::err::BadFileName);
        const QString path = QDir(suite::folders::inProgramFolder(QLatin1String(DisputedBillsFolder)))
                                 .filePath(DisputedBillName + QStringLiteral(".txt"));
        // The whole text is collected in memory before the file is written, so an error while
        // composing it leaves no half-written file.
        suite::TextFileWriter w;
        for (const QString &line : disputedBillText(recordInput(), SavedDerived, BillState.IdealPF))
            w.line(line);
        suite::saveWholeFile(path, w.bytes());
    } catch (const suite::RuntimeError &e) {
        suite::prompt::message(this,
                               QStringList{QStringLiteral("ERROR, File could not be saved."), QString::number(e.number()),
                                           e.description()},
                               suite::prompt::Icon::Critical);
        return;
    }
    DisputedBillName.clear();
    suite::prompt::message(this, QStringLiteral("File Saved successfully in the 'Disputed Bills' directory."),
                           suite::prompt::Icon::Information);
}

namespace {

// Serves both dialogs with the same filter, folder and extension. The one difference is that a
// file to be opened must exist, while a new name is allowed for saving.
suite::prompt::FileRequest billFileRequest(bool saving)
{
    suite::prompt::FileRequest r;
    r.filter = QLatin1String(BillFileFilter);
    r.folder = suite::folders::resultsFolder();
    r.defaultExtension = QStringLiteral("bll");
    r.overwritePrompt = false;
    r.mustExist = !saving;
    return r;
}

void showFailure(QWidget *parent, const suite::RuntimeError &e)
{
    suite::prompt::message(parent, QStringList{QString::number(e.number()), e.description()});
}

}  // namespace

// Looks at the calculated figures, not at the box texts: if the total, the closing reading or the
// billed demand is 0, there is nothing to save. Cancelling the file dialog ends the method without
// a message.
void ElectricBill::Save_Click()
{
    if (BillFigures.BillTotal == 0 || BillFigures.ClosingReading == 0 || BillFigures.BilledCD == 0) {
        suite::prompt::message(this, QStringLiteral("No valid data found to Save. Execute & then Try Saving."),
                               suite::prompt::Icon::Warning);
        return;
    }
    // Texts and list positions are both stored. On opening, month, year and payment are restored
    // by position, while the meter is found by its text.
    BillFileContents b;
    b.meter = Combo4->currentText();
    b.meterIndex = Combo4->currentIndex();
    b.month = Combo1->currentText();
    b.monthIndex = Combo1->currentIndex();
    b.year = Combo2->currentText();
    b.yearIndex = Combo2->currentIndex();
    b.payment = Combo3->currentText();
    b.paymentIndex = Combo3->currentIndex();
    b.boxes = boxTexts();
    // A text the file would not give back whole is refused before a file is chosen.
    if (const std::optional<QString> caption = unwritableBillText(b)) {
        suite::prompt::message(this, unwritableBillTextMessage(*caption), suite::prompt::Icon::Warning);
        return;
    }
    try {
        const std::optional<QString> path = suite::prompt::saveFile(this, billFileRequest(true));
        if (!path || path->isEmpty())
            return;
        suite::saveWholeFile(*path, billFileBytes(b));
    } catch (const suite::RuntimeError &e) {
        showFailure(this, e);
    }
}

// Reads and checks the whole file before changing the window. A cancelled dialog or a refused file
// changes nothing, but a meter that is not in the list clears the bill on view after the message.
void ElectricBill::Open_Click()
{
    BillFileContents b;
    try {
        const std::optional<QString> path = suite::prompt::openFile(this, billFileRequest(false));
        if (!path || path->isEmpty())
            return;
        b = readBillFile(suite::readWholeFile(*path));
        // Every position is checked before any list changes, so that a
        // refused file leaves the window as it was.
        if (b.monthIndex < 0 || b.monthIndex >= Combo1->count() || b.yearIndex < 0 || b.yearIndex >= Combo2->count()
            || b.paymentIndex < 0 || b.paymentIndex >= Combo3->count())
            throw suite::RuntimeError(suite::err::InvalidPropertyValue);
    } catch (const suite::RuntimeError &e) {
        if (e.number() == suite::err::InputPastEnd)
            suite::prompt::message(this, QStringLiteral("Insufficiant Data or Corrupt File."),
                                   suite::prompt::Icon::Warning);
        else
            showFailure(this, e);
        return;
    }
    // The stored position of the meter is not used, because the list can grow or differ between
    // the save and the opening. The ID must match exactly, including upper and lower case.
    const int meter = Combo4->findText(b.meter, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (meter < 0) {
        suite::prompt::message(this, QStringLiteral("Meter not Registered in the List."), suite::prompt::Icon::Warning);
        Clear_Click();
        return;
    }
    // Setting the indexes from code raises currentIndexChanged, so the shared list state follows.
    // It does not raise activated, which is why Combo4_Click and, further down, billChanged are
    // called by hand.
    Combo1->setCurrentIndex(b.monthIndex);
    Combo2->setCurrentIndex(b.yearIndex);
    Combo3->setCurrentIndex(b.paymentIndex);
    Combo4->setCurrentIndex(meter);
    Combo4_Click();
    setBoxTexts(b.boxes);
    // The bill is shown as it was stored: not recalculated, not saved again,
    // and no dispute text of another bill takes its figures.
    CheckData->setEnabled(false);
    setCalculated(false);
    billChanged();
}

void ElectricBill::Label14_Click() { Label14->setText(toggledMark(Label14->text())); }

void ElectricBill::Tariffs_Click() { windows().show(windowname::RatesInfo); }

// Judges each of the defect boxes by the text it shows now, so it can be run again after any
// change of the boxes and also takes back a red that no longer applies.
void ElectricBill::HighlightDefects()
{
    for (int n : DefectBoxes)
        suite::controls::setTextColour(Text1[size_t(n)],
                                       isDefect(n, Text1[size_t(n)]->text()) ? DefectColour : ResultColour);
}

void ElectricBill::Home_Click() { goHome(Leaving::Hide); }

// The record browser sees each event first, and what it takes goes no further. Then come the
// clicks on the check mark and the hover effect of the badge; everything else reaches the base
// class.
bool ElectricBill::eventFilter(QObject *watched, QEvent *event)
{
    if (browserEvent(watched, event))
        return true;
    if ((watched == Label14 || watched == Label15) && event->type() == QEvent::MouseButtonRelease) {
        Label14_Click();
        return true;
    }
    if (event->type() == QEvent::MouseMove) {
        // A move over a picture goes no further: the ground beneath would
        // cover it again at once.
        if (watched == Image2 || watched == Image1) {
            Image2->hide();
            return true;
        }
        // A move over the ground covers the badge again. There is no return here, so the event
        // still goes on to the base class.
        if (watched == suite::clientArea(this))
            Image2->show();
    }
    return suite::WorkWindow::eventFilter(watched, event);
}

// The slot is created at the first call and lives until the program ends. Both the registry entry
// and its unload step go through this function, so they work on the same slot.
suite::WindowSlot<ElectricBill> &electricBillSlot()
{
    static suite::WindowSlot<ElectricBill> slot;
    return slot;
}

suite::WindowRegistry::Entry electricBillEntry()
{
    suite::WindowRegistry::Entry e = suite::WindowRegistry::slotEntry(electricBillSlot());
    // Replaces the unload step of the general entry, so that unloading hides the window, in line
    // with the Leaving::Hide used for the close box and for Home.
    e.unload = [] { electricBillSlot().hide(); };
    return e;
}

}  // namespace caldrimont

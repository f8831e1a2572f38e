/*
 * Shows and edits the tariff of each supply agency on one tab per slot, with a last tab for
 * choosing and renaming the agency. The window is a view of the shared state behind ratesInfo():
 * clicks call the tariff functions, and showState copies the state back into the widgets at load
 * and whenever ratesInfoChanged is signalled. Typing goes the other way, straight from a box into
 * that state. Both ways of leaving reread the rates and load the tariff values; Close then only
 * hides the window, while the close box also unloads it.
 */
#include "caldrimont/bills/windows/ratesinfowindow.h"

#include "caldrimont/bills/windows/billsideloads.h"
#include "caldrimont/bills/tariffs.h"
#include "caldrimont/registry/program.h"
#include "caldrimont/state/programevents.h"
#include "shared/ui/application.h"
#include "shared/ui/controls.h"
#include "shared/ui/prompt.h"
#include "shared/ui/window.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace caldrimont {

namespace {

using suite::twipsRect;

// The meter rent's row also holds the supply voltage.
constexpr int VoltageRow = 11;

// Each slot's boxes in Text1: its first rate box (the 13 rates follow one
// another, then the date), and its voltage box.
struct SlotBoxes {
    // Text1 index of rate item 0; item n of the same slot lies n places further on.
    int firstRate;
    // Kept apart because the voltage box does not follow the slot's other boxes in the numbering.
    int voltage;
};
// The order is that of the agency slots, not of the box numbers: slot 5 begins at 29, between
// slots 1 and 2. With 13 rates and a date, slot 0 takes 0 to 13 and slot 1 takes 14 to 27, so 28,
// 43 and 59 belong to no slot and no box is made for them here. Reach the boxes through text1Index
// instead of walking Text1.
constexpr SlotBoxes Boxes[AgencyCount] = {{0, 58}, {14, 74}, {44, 89}, {60, 90}, {75, 91}, {29, 92}};

// Places in twips.
constexpr int RowTop = 330, RowHeight = 345, BoxHeight = 300;
// Captions end at 150 + 5900 = 6050, which leaves 100 twips before the boxes at 6150.
constexpr int LabelLeft = 150, LabelWidth = 5900;
constexpr int BoxLeft = 6150, BoxWidth = 1050;
// The voltage pair starts 150 twips after the rate box ends at 7200, and its own box ends at 9350,
// just inside the frame's width of 9450.
constexpr int VoltageLabelLeft = 7350, VoltageLabelWidth = 1100, VoltageBoxLeft = 8450, VoltageBoxWidth = 900;

QFont labelFont() { return suite::designFont(QStringLiteral("MS Sans Serif"), 8.25); }

QPlainTextEdit *lockedText(QWidget *parent, const QRect &geometry)
{
    auto *t = new QPlainTextEdit(parent);
    t->setGeometry(geometry);
    t->setReadOnly(true);
    return t;
}

void setTextIfChanged(QLineEdit *box, const QString &text)
{
    // Redrawing a box that is being typed in must not move its cursor.
    if (box->text() != text)
        box->setText(text);
}

// Replacing the whole text would also put the cursor back at the start and lose the reader's
// place, so an unchanged text is left alone.
void setTextIfChanged(QPlainTextEdit *box, const QString &text)
{
    if (box->toPlainText() != text)
        box->setPlainText(text);
}

}  // namespace

// Turns a slot and an item of the rate file into the index in Text1. For slot 2, item 5 gives 44 +
// 5 = 49, while the voltage item gives 89. Nothing is checked here: the slot must be from 0 to
// AgencyCount - 1.
int RatesInfo::text1Index(int slot, int item)
{
    const SlotBoxes &b = Boxes[slot];
    return item == RateFileVoltageItem ? b.voltage : b.firstRate + item;
}

// Valid for a slot only after buildRatesTab has made its boxes.
QLineEdit *RatesInfo::rateBox(int slot, int item) const { return Text1[size_t(text1Index(slot, item))]; }

RatesInfo::RatesInfo(QWidget *parent) : suite::WorkWindow(windows(), windowname::RatesInfo, parent)
{
    setObjectName(windowname::RatesInfo);
    setWindowTitle(QStringLiteral("ELECTRICITY TARIFF"));
    // A fixed tool window: no minimise or maximise box, not in the task bar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(labelFont());
    auto *central = new QWidget(this);
    setCentralWidget(central);
    suite::setFixedTwipsSize(this, 13500, 6450);

    SSTab1 = new QTabWidget(central);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    suite::setTwipsGeometry(SSTab1, 120, 120, 9750, 6210);
    SSTab1->setFont(suite::controls::captionFont());
    for (int s = 0; s < AgencyCount; ++s)
        buildRatesTab(s);
    // Has to come after the agency tabs: showState uses the slot number as the tab index, so slots
    // must hold the first AgencyCount places.
    buildInfoTab();

    Text3 = suite::controls::box(central, twipsRect(9990, 420, 3390, 360), QStringLiteral("Text3"));
    Text3->setReadOnly(true);
    Text3->setFrame(false);
    Text3->setFont(suite::controls::captionFont());
    suite::controls::setTextColour(Text3, QColor(0, 0, 0xFF));
    suite::controls::setBackground(Text3, palette().color(QPalette::Button));
    Text3->setAccessibleName(QStringLiteral("Supply company"));

    Text4 = lockedText(central, twipsRect(9990, 900, 3390, 5430));
    Text4->setObjectName(QStringLiteral("Text4"));
    Text4->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text4->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    suite::controls::setBackground(Text4, QColor(0, 0, 0x80));
    suite::controls::setTextColour(Text4, Qt::white);
    Text4->setAccessibleName(QStringLiteral("Tariff rules"));

    // Every redraw after the load comes through this signal, which is why the click handlers don't
    // call showState themselves. Naming this window as the context ends the connection when the
    // window is destroyed.
    connect(&programEvents(), &ProgramEvents::ratesInfoChanged, this, [this] { showState(); });
    // Comes last because showState writes to widgets from all the building steps above.
    Form_Load();
}

// Builds one agency's page: a row for each rate, the voltage pair beside the meter rent, then the
// date and the two buttons. Captions and texts are provisional until showState fills them from the
// state.
void RatesInfo::buildRatesTab(int slot)
{
    // Needs no parent here, since addTab hands the page over to the tab widget.
    auto *page = new QWidget;
    SSTab1->addTab(page, QLatin1String(agencySlots()[size_t(slot)].designCaption));
    QGroupBox *frame = new QGroupBox(QStringLiteral("Schedule of Rates for HT Electric Consumers"), page);
    RatesFrame[size_t(slot)] = frame;
    suite::setTwipsGeometry(frame, 90, 90, 9450, 5520);
    frame->setFont(suite::controls::captionFont());

    auto addBox = [&](int item, const QRect &geometry) {
        QLineEdit *b = suite::controls::box(frame, geometry, QStringLiteral("Text1_%1").arg(text1Index(slot, item)));
        b->setFont(labelFont());
        // Boxes start locked; showState opens them while the slot is being edited.
        b->setReadOnly(true);
        Text1[size_t(text1Index(slot, item))] = b;
        // textEdited fires for typing only, not for setText, so a redraw by showState never writes
        // back into the state. Slot and item are captured by value because the connection outlives
        // this call.
        connect(b, &QLineEdit::textEdited, this, [slot, item](const QString &text) {
            // What is typed is the tariff window's state until Update
            // stores it or Close reads the file again.
            ratesInfo().boxes[size_t(slot)][size_t(item)] = text;
        });
        return b;
    };
    auto addLabel = [&](const QString &text, const QRect &geometry, QLineEdit *buddy) {
        QLabel *l = suite::controls::label(frame, text, geometry);
        l->setFont(labelFont());
        l->setBuddy(buddy);
        buddy->setAccessibleName(text);
    };
    for (int k = 0; k < RateCount; ++k) {
        const int top = RowTop + k * RowHeight;
        QLineEdit *b = addBox(k, twipsRect(BoxLeft, top, BoxWidth, BoxHeight));
        addLabel(QLatin1String(RateLabels[k]), twipsRect(LabelLeft, top, LabelWidth, BoxHeight), b);
        if (k == VoltageRow) {
            QLineEdit *v = addBox(RateFileVoltageItem, twipsRect(VoltageBoxLeft, top, VoltageBoxWidth, BoxHeight));
            addLabel(QLatin1String(VoltageBoxLabel), twipsRect(VoltageLabelLeft, top, VoltageLabelWidth, BoxHeight),
                     v);
        }
    }
    // With 13 rates this is 330 + 13 * 345 + 150 = 4965, below the last row and still inside the
    // frame of 5520.
    const int bottom = RowTop + RateCount * RowHeight + 150;
    QLineEdit *date = addBox(RateFileDateItem, twipsRect(1650, bottom, 1500, BoxHeight));
    addLabel(QStringLiteral("Last updated on"), twipsRect(LabelLeft, bottom, 1500, BoxHeight), date);

    // Object names are built from the fixed design caption, so they stay the same when showState
    // gives the tab another caption.
    const QString design = QLatin1String(agencySlots()[size_t(slot)].designCaption);
    Update[size_t(slot)] = suite::controls::button(frame, QStringLiteral("Update"),
                                                   twipsRect(BoxLeft - 1500, bottom - 30, 1350, 360),
                                                   QStringLiteral("Update") + design);
    Edit[size_t(slot)] = suite::controls::button(frame, QStringLiteral("Edit"),
                                                 twipsRect(BoxLeft, bottom - 30, 1350, 360),
                                                 QStringLiteral("Edit") + design);
    connect(Update[size_t(slot)], &QPushButton::clicked, this, [this, slot] { Update_Click(slot); });
    connect(Edit[size_t(slot)], &QPushButton::clicked, this, [this, slot] { Edit_Click(slot); });
}

void RatesInfo::buildInfoTab()
{
    auto *page = new QWidget;
    SSTab1->addTab(page, QStringLiteral("INFO"));

    Frame5 = new QGroupBox(QStringLiteral("SET POWER SUPPLY COMPANY'S NAME"), page);
    Frame5->setObjectName(QStringLiteral("Frame5"));
    Frame5->setFont(suite::controls::captionFont());
    suite::setTwipsGeometry(Frame5, 90, 90, 9450, 2250);
    // Two columns of three: slots 0 to 2 on the left, 3 to 5 on the right.
    for (int s = 0; s < AgencyCount; ++s) {
        // The integer division picks the column and the remainder the row: slot 4 gives column 1,
        // row 1, which is left 3000 and top 930. The caption stays empty until showState sets it.
        QRadioButton *o = suite::controls::option(
            Frame5, QString(), twipsRect(300 + (s / 3) * 2700, 390 + (s % 3) * 540, 2400, 360),
            QStringLiteral("Option1_%1").arg(s));
        Option1[size_t(s)] = o;
        // clicked is not emitted by setChecked, so showing the stored selection does not select
        // the agency again.
        connect(o, &QRadioButton::clicked, this, [this, s] { Option1_Clicked(s); });
    }
    ShowRules = suite::controls::button(Frame5, QStringLiteral("Show Rules"), twipsRect(6300, 360, 2850, 420),
                                        QStringLiteral("ShowRules"));
    EditComp = suite::controls::button(Frame5, QStringLiteral("Edit Co. Name"), twipsRect(6300, 900, 2850, 420),
                                       QStringLiteral("EditComp"));
    Cancel = suite::controls::button(Frame5, QStringLiteral("Close"), twipsRect(6300, 1440, 2850, 420),
                                     QStringLiteral("Cancel"));
    // Light red while the pointer is over the rename.
    suite::addHoverFeedback(EditComp, {QColor(), QColor(255, 192, 192)});
    connect(ShowRules, &QPushButton::clicked, this, [this] { ShowRules_Click(); });
    connect(EditComp, &QPushButton::clicked, this, [this] { EditComp_Click(); });
    connect(Cancel, &QPushButton::clicked, this, [this] { Cancel_Click(); });

    Frame2 = new QGroupBox(page);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    suite::setTwipsGeometry(Frame2, 90, 2430, 9450, 2520);
    Important = suite::controls::label(Frame2, QStringLiteral("IMPORTANT"), twipsRect(150, 120, 3000, 420));
    Important->setFont(suite::designFont(QStringLiteral("MS Sans Serif"), 12, true));
    suite::controls::setTextColour(Important, Qt::red);
    Text2 = lockedText(Frame2, twipsRect(150, 570, 9150, 1800));
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setFrameShape(QFrame::NoFrame);
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text2->setFont(suite::designFont(QStringLiteral("MS Sans Serif"), 8.25, false, true));
    suite::controls::setTextColour(Text2, QColor(0, 0, 0xFF));
    suite::controls::setBackground(Text2, palette().color(QPalette::Button));
    Text2->setAccessibleName(QStringLiteral("IMPORTANT"));
}

void RatesInfo::Form_Load()
{
    RatesInfo_Load();
    showState();
}

// Redraws the whole window from the state. It can run at any time and any number of times, because
// it only sets widgets and changes nothing in the state.
void RatesInfo::showState()
{
    const RatesInfoModel &m = ratesInfo();
    for (int s = 0; s < AgencyCount; ++s) {
        Option1[size_t(s)]->setText(m.optionCaptions[size_t(s)]);
        // Qt ignores unchecking the marked button of an exclusive group; the old mark goes when
        // the loop checks the selected slot.
        Option1[size_t(s)]->setChecked(s == m.selectedSlot);
        // Only the first agency's button can be clicked; the stored
        // selection may still choose any slot.
        Option1[size_t(s)]->setEnabled(s == 0);
        SSTab1->setTabText(s, m.tabCaptions[size_t(s)]);
        SSTab1->setTabEnabled(s, m.tabEnabled[size_t(s)]);
        const bool editing = m.editing[size_t(s)];
        for (int i = 0; i < RateFileItems; ++i) {
            setTextIfChanged(rateBox(s, i), m.boxes[size_t(s)][size_t(i)]);
            rateBox(s, i)->setReadOnly(!editing);
        }
        // Edit and Update are enabled in turn, so a slot can be stored only while its boxes are
        // open.
        Edit[size_t(s)]->setEnabled(!editing);
        Update[size_t(s)]->setEnabled(editing);
    }
    setTextIfChanged(Text3, m.title);
    setTextIfChanged(Text4, m.rules);
    setTextIfChanged(Text2, m.note);
    ShowRules->setEnabled(m.showRulesEnabled);
}

// Only the state is changed here; the boxes themselves are unlocked by showState.
void RatesInfo::Edit_Click(int slot)
{
    suite::prompt::guarded(this, [slot] { EditRates(slot); });
}

void RatesInfo::Update_Click(int slot)
{
    suite::prompt::guarded(this, [this, slot] { reportTariffProblems(this, UpdateRates(slot)); });
}

void RatesInfo::Option1_Clicked(int slot)
{
    suite::prompt::guarded(this, [this, slot] { reportTariffProblems(this, Option1_Click(slot)); });
}

void RatesInfo::EditComp_Click()
{
    suite::prompt::guarded(this, [this] {
        // The new name is asked for first and passed on as it was returned; the outcome's message
        // is shown whether or not the renaming succeeded, and only the icon differs.
        const RenameOutcome outcome = renameSelectedAgency(suite::prompt::input(this, renamePrompt()));
        suite::prompt::message(this, outcome.message,
                               outcome.renamed ? suite::prompt::Icon::Information : suite::prompt::Icon::Warning);
    });
}

void RatesInfo::ShowRules_Click()
{
    suite::prompt::guarded(this, [this] {
        const RuleFileOutcome outcome = ReadRuleFile();
        // Just these two outcomes are reported; any other kind ends without a message.
        if (outcome.kind == RuleFileOutcome::NotFound)
            suite::prompt::message(this, ruleFileNotFoundMessage(), suite::prompt::Icon::Warning);
        else if (outcome.kind == RuleFileOutcome::Failed)
            suite::prompt::errorMessage(this, outcome.errorNumber, outcome.description);
    });
}

// The step shared by Close and the close box: the rates are read again, problems are reported, and
// only then are the tariff values loaded.
void RatesInfo::takeTariff()
{
    suite::prompt::guarded(this, [this] {
        reportTariffProblems(this, ReadCoRatesEdit());
        LoadTariffValues();
    });
}

void RatesInfo::Cancel_Click()
{
    // The window keeps its state (open boxes, Update enabled) for its next
    // showing; only typed texts give way to the file.
    takeTariff();
    // Hiding raises no close event, so RatesInfo_Unload does not run on this path.
    hide();
}

void RatesInfo::closeEvent(QCloseEvent *event)
{
    // The close box leaves the bill window in front, not the hub: the
    // tariff goes as Close hands it on, then the window is unloaded and
    // its next showing loads it afresh.
    event->accept();
    // At program end neither the rereading nor the unloading below takes place.
    if (suite::programEnding())
        return;
    takeTariff();
    // A window held by the registry is unloaded through its entry, which runs RatesInfo_Unload
    // itself; the other branch has to call it directly. No member is used after the registry call,
    // since the window's slot has been unloaded by then.
    if (registry().loaded(registryName()) == this) {
        registry().unload(registryName());
    } else {
        RatesInfo_Unload();
        hide();
    }
}

suite::WindowSlot<RatesInfo> &ratesInfoSlot()
{
    // Created at the first call and shared by all later ones, so the registry entry and other
    // callers work on the same window.
    static suite::WindowSlot<RatesInfo> slot;
    return slot;
}

suite::WindowRegistry::Entry ratesInfoEntry()
{
    suite::WindowRegistry::Entry e = suite::WindowRegistry::slotEntry(ratesInfoSlot());
    // Replaces the unload that slotEntry supplied, so that the tariff state is unloaded along with
    // the window, and before it.
    e.unload = [] {
        RatesInfo_Unload();
        ratesInfoSlot().unload();
    };
    return e;
}

}  // namespace caldrimont

/*
 * Builds the panel where period, fields and meters are chosen, and the window parts that go around
 * it. The combo boxes write each change straight into the BillPeriodLists handed to the panel,
 * while ticks stay in the controls until CheckFields and CheckMeters copy them into a BillChoice.
 * A window calls setUpBillAnalysisWindow first, puts the panel and its own controls into the
 * central widget it gets back, and calls finishBillAnalysisWindow last. Changes to the meter list
 * or the display settings then arrive through programEvents().
 */
#include "caldrimont/billanalysis/windows/billselectionpanel.h"

#include "caldrimont/state/billstate.h"
#include "caldrimont/state/programevents.h"
#include "shared/ui/prompt.h"
#include "shared/core/dates.h"
#include "shared/ui/controls.h"
#include "shared/ui/workwindow.h"
#include "shared/ui/window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStatusBar>

namespace caldrimont {

namespace {

using suite::twipsRect;

const QColor FrameCaptionColour(0x80, 0, 0);
const QColor PeriodCaptionColour(0, 0, 0xFF);

QFont textFont() { return suite::designFont(QStringLiteral("MS Sans Serif"), 8.25); }

QGroupBox *frame(QWidget *parent, const QString &caption, const QRect &geometry, const QString &objectName,
                 const QColor &colour)
{
    auto *f = new QGroupBox(caption, parent);
    f->setGeometry(geometry);
    f->setObjectName(objectName);
    f->setFont(suite::controls::captionFont());
    suite::controls::setTextColour(f, colour);
    return f;
}

QComboBox *periodList(QWidget *parent, const QRect &geometry, const QString &objectName, const QString &name)
{
    auto *c = new QComboBox(parent);
    c->setGeometry(geometry);
    c->setObjectName(objectName);
    c->setFont(textFont());
    c->setAccessibleName(name);
    c->setEditable(false);
    return c;
}

// A frame's caption colour is its palette's, which its controls would take
// over; they keep the ordinary black.
void keepControlsBlack(QGroupBox *f)
{
    // Only direct children are touched, and nested group boxes are passed over because they have a
    // caption colour of their own. What lies inside a nested box needs a separate call for that
    // box.
    for (QWidget *child : f->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!qobject_cast<QGroupBox *>(child))
            suite::controls::setTextColour(child, Qt::black);
}

// Signals are blocked because `choice` is the very list that the combo box writes its index back
// to. With a stored index of 7, clear() would report -1 and addItems 0, so setCurrentIndex would
// then select the first item and the user's choice would be lost.
void showChoice(QComboBox *combo, const ChoiceList &choice)
{
    const QSignalBlocker block(combo);
    combo->clear();
    combo->addItems(choice.items);
    combo->setCurrentIndex(choice.current);
}

// The screen order of the field boxes: rows of two, by box index.
constexpr int FieldRows[7][2] = {{5, 12}, {4, 3}, {0, 2}, {11, 1}, {8, 6}, {9, 7}, {10, 13}};

}  // namespace

// `period` is kept by reference and must outlive the panel. The controls are built before
// showPeriod and showMeters fill them.
BillSelectionPanel::BillSelectionPanel(BillPeriodLists &period, QWidget *parent) : QWidget(parent), m_period(period)
{
    setObjectName(QStringLiteral("SelectionPanel"));
    setFont(textFont());
    buildPeriod();
    buildFields();
    buildMeters();
    showPeriod();
    showMeters();
    Label2->installEventFilter(this);
}

bool BillSelectionPanel::eventFilter(QObject *watched, QEvent *event)
{
    // A label has no click signal, so the release of a mouse button over it is turned into one.
    // The event is still passed on to the base class.
    if (watched == Label2 && event->type() == QEvent::MouseButtonRelease)
        emit periodLabelClicked();
    return QWidget::eventFilter(watched, event);
}

void BillSelectionPanel::buildPeriod()
{
    FramePeriod = frame(this, QStringLiteral("Set Report Period"), twipsRect(60, 0, 2550, 2190),
                        QStringLiteral("FramePeriod"), FrameCaptionColour);
    FrameFrom = frame(FramePeriod, QStringLiteral("FROM"), twipsRect(90, 240, 2370, 720), QStringLiteral("FrameFrom"),
                      PeriodCaptionColour);
    Combo1 = periodList(FrameFrom, twipsRect(90, 300, 1290, 330), QStringLiteral("Combo1"), QStringLiteral("FROM month"));
    Combo2 = periodList(FrameFrom, twipsRect(1440, 300, 840, 330), QStringLiteral("Combo2"), QStringLiteral("FROM year"));
    Label2 = suite::controls::label(FramePeriod, QStringLiteral("Valid for dd/MM/yy"), twipsRect(90, 990, 2370, 240),
                                    {Qt::AlignCenter});
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(suite::designFont(QStringLiteral("Arial"), 8.25));
    FrameTo = frame(FramePeriod, QStringLiteral("TO"), twipsRect(90, 1290, 2370, 720), QStringLiteral("FrameTo"),
                    PeriodCaptionColour);
    Combo3 = periodList(FrameTo, twipsRect(90, 300, 1290, 330), QStringLiteral("Combo3"), QStringLiteral("TO month"));
    Combo4 = periodList(FrameTo, twipsRect(1440, 300, 840, 330), QStringLiteral("Combo4"), QStringLiteral("TO year"));

    // Runs after the label and the combo boxes are made, since it reaches only controls that
    // already exist.
    for (QGroupBox *f : {FramePeriod, FrameFrom, FrameTo})
        keepControlsBlack(f);

    // The lambda holds a reference to the list, so the chosen index lives in the shared period
    // lists and not just in the control. The combo box is also the context object, which ends the
    // connection when it is destroyed.
    auto follow = [](QComboBox *combo, ChoiceList &list) {
        connect(combo, &QComboBox::currentIndexChanged, combo, [&list](int i) { list.current = i; });
    };
    follow(Combo1, m_period.fromMonth);
    follow(Combo2, m_period.fromYear);
    follow(Combo3, m_period.toMonth);
    follow(Combo4, m_period.toYear);
}

void BillSelectionPanel::buildFields()
{
    FrameFields = frame(this, QStringLiteral("SelectFields"), twipsRect(60, 2250, 2550, 2760),
                        QStringLiteral("FrameFields"), FrameCaptionColour);
    Check2 = suite::controls::check(FrameFields, QStringLiteral("ALL FIELDS"), twipsRect(120, 240, 2310, 285),
                                    QStringLiteral("Check2"));
    // Places the buttons by screen position but stores them by box number, the order CheckFields
    // passes on. Row 1, for example, puts box 4 at (120, 870) and box 3 at (1290, 870). FieldRows
    // must name each box once, or an entry of Check1 stays null and CheckFields fails on it.
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 2; ++c) {
            const int box = FieldRows[r][c];
            QPushButton *b =
                suite::controls::button(FrameFields, QString::fromLatin1(billFieldBoxes()[size_t(box)].caption),
                                        twipsRect(120 + c * 1170, 570 + r * 300, 1140, 285),
                                        QStringLiteral("Check1_%1").arg(box));
            b->setCheckable(true);
            b->setFont(textFont());
            Check1[size_t(box)] = b;
        }
    keepControlsBlack(FrameFields);
}

void BillSelectionPanel::buildMeters()
{
    FrameMeters = frame(this, QStringLiteral("Select Meter(s)"), twipsRect(60, 5070, 2550, 2070),
                        QStringLiteral("FrameMeters"), FrameCaptionColour);
    List1 = new QListWidget(FrameMeters);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(twipsRect(120, 240, 2310, 1350));
    List1->setFont(textFont());
    List1->setAccessibleName(QStringLiteral("Meters"));
    // The list sorts its entries, so a row number here is not a position in BillState.MeterIds.
    // Code that needs the meter of a row has to read the row's text.
    List1->setSortingEnabled(true);
    List1->setMouseTracking(true);
    CmdCheck = suite::controls::button(FrameMeters, QStringLiteral("Check All"), twipsRect(120, 1650, 2310, 330),
                                       QStringLiteral("CmdCheck"));
    keepControlsBlack(FrameMeters);
    connect(CmdCheck, &QPushButton::clicked, this, [this] { CmdCheck_Click(); });
    connect(List1, &QListWidget::itemClicked, this, [this] {
        if (QListWidgetItem *item = List1->currentItem())
            emit meterSelected(QStringLiteral("Meter Selection Index - ") + item->text());
    });
    // The tool tip names the current entry, not the one under the pointer.
    connect(List1, &QListWidget::currentItemChanged, this, [this](QListWidgetItem *item) {
        List1->setToolTip(item ? item->text() : QString());
    });
}

void BillSelectionPanel::showPeriod()
{
    showChoice(Combo1, m_period.fromMonth);
    showChoice(Combo2, m_period.fromYear);
    showChoice(Combo3, m_period.toMonth);
    showChoice(Combo4, m_period.toYear);
}

// Rebuilds the list from BillState with every meter unticked, so ticks made before a new meter
// list was loaded are not carried over.
void BillSelectionPanel::showMeters()
{
    List1->clear();
    for (const QString &id : BillState.MeterIds) {
        // Giving the list as parent inserts the item and hands over its ownership; clear() deletes
        // it later.
        auto *item = new QListWidgetItem(id, List1);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    if (List1->count() > 0)
        List1->setCurrentRow(0);
}

// The entries come in the sorted order of the list, which matches the ticks gathered in
// CheckMeters.
QStringList BillSelectionPanel::meterEntries() const
{
    QStringList out;
    for (int i = 0; i < List1->count(); ++i)
        out.append(List1->item(i)->text());
    return out;
}

void BillSelectionPanel::setMeterChecked(int entry, bool checked)
{
    // item() gives null for a row outside the list, so such a number is ignored.
    if (QListWidgetItem *item = List1->item(entry))
        item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

// Works from what the combo boxes show: index 0 becomes month 1, and 11 becomes 12. With nothing
// selected the month is 0, and a year text that is no number also gives 0. Callers run this under
// a guard, since a refused period is raised as an error.
void BillSelectionPanel::TestPeriod(BillChoice &choice) const
{
    // The month lists hold January to December in order; the year lists the
    // years as text.
    testPeriod(choice, Combo1->currentIndex() + 1, Combo2->currentText().toInt(), Combo3->currentIndex() + 1,
               Combo4->currentText().toInt());
}

void BillSelectionPanel::CheckFields(BillChoice &choice) const
{
    std::array<bool, BillFieldBoxCount> checked{};
    for (int i = 0; i < BillFieldBoxCount; ++i)
        checked[size_t(i)] = Check1[size_t(i)]->isChecked();
    // A tick in ALL FIELDS counts only while that box is enabled. The single boxes are passed
    // along in either case.
    checkFields(choice, Check2->isEnabled() && Check2->isChecked(), checked);
}

void BillSelectionPanel::CheckMeters(BillChoice &choice) const
{
    QList<bool> checked;
    for (int i = 0; i < List1->count(); ++i)
        checked.append(List1->item(i)->checkState() == Qt::Checked);
    // The two lists run in parallel: entry i of the names belongs to tick i. Both are read from
    // the rows in the same order, so the list must not change in between.
    checkMeters(choice, meterEntries(), checked);
}

void BillSelectionPanel::CmdCheck_Click()
{
    // The button's caption is its state. "Check All" ticks every meter and turns into "Clear
    // Checks", and the next press does the reverse. Ticking meters one by one does not alter it,
    // and a change of either caption has to be made in each place that names it.
    const bool checkAll = CmdCheck->text() == QLatin1String("Check All");
    for (int i = 0; i < List1->count(); ++i)
        setMeterChecked(i, checkAll);
    CmdCheck->setText(checkAll ? QStringLiteral("Clear Checks") : QStringLiteral("Check All"));
}

// The first panel takes all spare width and the other three stay at their own size. Object names
// count from 1 while the returned array counts from 0, so panels[3] is StatusPanel4. The bar
// becomes the owner of the labels.
std::array<QLabel *, 4> addBillStatusPanels(QStatusBar *bar, const QString &title)
{
    const QString texts[4] = {title, QStringLiteral("Brindacore"),
                              suite::dates::shortDate(suite::clock::now().date()), QStringLiteral("Company")};
    std::array<QLabel *, 4> panels{};
    for (int i = 0; i < 4; ++i) {
        auto *panel = new QLabel(texts[i]);
        panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i + 1));
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setMinimumWidth(i == 0 ? 360 : 110);
        bar->addWidget(panel, i == 0 ? 1 : 0);
        panels[size_t(i)] = panel;
    }
    return panels;
}

QWidget *setUpBillAnalysisWindow(suite::WorkWindow *window, const QString &name, const QString &title)
{
    window->setObjectName(name);
    window->setWindowTitle(title);
    // CustomizeWindowHint makes the title bar carry just the buttons listed. There is no maximize
    // button, in keeping with the fixed size set in finishBillAnalysisWindow.
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // The close box is refused: the window only hides and the hub comes back.
    window->setCloseLeaving(suite::WorkWindow::Leaving::Hide);
    window->setFont(textFont());
    auto *central = new QWidget(window);
    // The fixed size of the central widget is what the window's size hint is later worked out
    // from.
    central->setFixedSize(suite::px(11910), suite::px(7800));
    window->setCentralWidget(central);
    return central;
}

// `choice` is captured by reference for clicks on the period label, so it has to live as long as
// the window; a member of the window meets this. `agency` is a plain function pointer and is
// called again whenever the bill display changes.
std::array<QLabel *, 4> finishBillAnalysisWindow(suite::WorkWindow *window, BillSelectionPanel *panel,
                                                 BillChoice &choice, const QString &title, QString (*agency)())
{
    const std::array<QLabel *, 4> status = addBillStatusPanels(window->statusBar(), title);
    status[3]->setText(agency());
    // Measured after the status bar has been filled, so that its height is part of the fixed size.
    window->setFixedSize(window->sizeHint());
    // The first status panel starts with the title and is overwritten by the text of each meter
    // clicked.
    QObject::connect(panel, &BillSelectionPanel::meterSelected, status[0], &QLabel::setText);
    QObject::connect(panel, &BillSelectionPanel::periodLabelClicked, window, [window, panel, &choice] {
        suite::prompt::guarded(window, [&] { panel->TestPeriod(choice); });
    });
    QObject::connect(&programEvents(), &ProgramEvents::meterListLoaded, panel, [panel] { panel->showMeters(); });
    QObject::connect(&programEvents(), &ProgramEvents::billDisplayChanged, status[3],
                     [label = status[3], agency] { label->setText(agency()); });
    return status;
}

// Splits `area` into a banner of 36 pixels and the text below it: an area 500 high leaves 464 for
// the text. Both widgets belong to `central` and start hidden; the returned pane only points to
// them.
QuickHelpPane addQuickHelpPane(QWidget *central, const QRect &area, const QString &banner, QObject *doubleClick)
{
    const QFont font = suite::designFont(QStringLiteral("Comic Sans MS"), 9.75, true);
    QuickHelpPane pane;
    pane.banner = new QLabel(banner, central);
    pane.banner->setObjectName(QStringLiteral("Text2"));
    pane.banner->setGeometry(area.x(), area.y(), area.width(), 36);
    pane.banner->setAlignment(Qt::AlignCenter);
    pane.banner->setFont(suite::designFont(QStringLiteral("Comic Sans MS"), 14.25, true));
    pane.banner->setAutoFillBackground(true);
    suite::controls::setBackground(pane.banner, QColor(0, 0, 0x80));
    suite::controls::setTextColour(pane.banner, QColor(0xFF, 0xFF, 0));
    pane.text = new QPlainTextEdit(central);
    pane.text->setObjectName(QStringLiteral("Text1"));
    pane.text->setAccessibleName(QStringLiteral("Quick Help"));
    pane.text->setGeometry(area.x(), area.y() + 36, area.width(), area.height() - 36);
    pane.text->setReadOnly(true);
    pane.text->setLineWrapMode(QPlainTextEdit::NoWrap);
    pane.text->setFont(font);
    suite::controls::setBoxColours(pane.text, QColor(0, 0x80, 0), Qt::white);
    // A double click lands on the viewport of the text box, so the filter goes there.
    // `doubleClick` must handle it in its own eventFilter.
    pane.text->viewport()->installEventFilter(doubleClick);
    pane.hide();
    return pane;
}

void QuickHelpPane::show(const QString &help) const
{
    text->show();
    banner->show();
    // Raising both puts them above the grid or chart whatever order the widgets were created in.
    text->raise();
    banner->raise();
    // The help's lines end in CR LF; the pane shows them as lines.
    text->setPlainText(QString(help).replace(QLatin1String("\r\n"), QLatin1String("\n")));
}

void QuickHelpPane::hide() const
{
    text->hide();
    banner->hide();
}

}  // namespace caldrimont

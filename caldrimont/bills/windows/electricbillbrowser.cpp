// The right column of the bill window: the stored bills listed, found and
// shown, the write mode, Save List, and the removal of a stored bill behind
// the password with the change of that password.

#include "caldrimont/bills/billdb.h"
#include "caldrimont/bills/windows/billlistmodel.h"
#include "caldrimont/bills/windows/electricbillwindow.h"
#include "caldrimont/bills/tariffsettings.h"
#include "shared/core/errors.h"
#include "shared/core/programfolder.h"
#include "shared/core/textfile.h"
#include "shared/ui/controls.h"
#include "shared/ui/prompt.h"
#include "shared/ui/window.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

namespace caldrimont {

namespace {

using suite::twipsRect;
using suite::prompt::Icon;

const QColor RemovalColour(0x80, 0, 0);
const QColor PasswordColour(0, 0, 0xFF);
const QColor ShownBillColour(0, 0, 0xC0);

// The colour of a frame's caption alone: what the frame holds keeps the
// colours it has now.
void pinChildColours(QGroupBox *frame)
{
    // Setting a colour to the value it already has is not idle: it marks the role as set on the
    // child itself, so a later colour change on the frame is no longer inherited. Children added
    // after this call are not covered, so it has to run once the frame is filled and before the
    // frame gets its own colour.
    for (QWidget *child : frame->findChildren<QWidget *>()) {
        QPalette p = child->palette();
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text})
            p.setColor(role, p.color(role));
        child->setPalette(p);
    }
}

QListView *browserList(QWidget *parent, BillListModel *model, const QString &name, const QString &accessibleName)
{
    auto *v = new QListView(parent);
    v->setObjectName(name);
    v->setAccessibleName(accessibleName);
    v->setFont(billTextFont());
    v->setUniformItemSizes(true);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setModel(model);
    // The lists made here share one place in the window and lie over each other, so showing one
    // goes with hiding the other.
    v->setGeometry(twipsRect(12510, 1665, 2370, 2100));
    return v;
}

// With uniform item sizes a list view measures one entry, its last, for all
// of them: in the paged all-bills list that would read the last page with the
// first. The first entry, read with the list, is measured instead.
class FirstEntrySize : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The size of row 0 stands for the rows asked about, so sizing reads no page beyond the
        // first.
        return QStyledItemDelegate::sizeHint(option, index.siblingAtRow(0));
    }
};

QLineEdit *recordBox(QWidget *parent, const QString &caption, int top, const QString &name)
{
    QLabel *l = suite::controls::label(parent, caption, twipsRect(12510, top, 1140, 285));
    l->setFont(billTextFont());
    QLineEdit *e = suite::controls::box(parent, twipsRect(13680, top, 1200, 285), name);
    e->setFont(billTextFont());
    e->setFrame(false);
    e->setAccessibleName(caption);
    l->setBuddy(e);
    return e;
}

QPushButton *captionButton(QWidget *parent, const QString &caption, const QRect &geometry, const QString &name)
{
    QPushButton *b = suite::controls::button(parent, caption, geometry, name);
    b->setFont(suite::controls::captionFont());
    return b;
}

QLineEdit *passwordBox(QGroupBox *frame, const QString &name, const QRect &geometry, QLabel *caption)
{
    QLineEdit *e = suite::controls::box(frame, geometry, name);
    e->setFont(billTextFont());
    e->setEchoMode(QLineEdit::Password);
    e->setAccessibleName(QStringLiteral("Password"));
    caption->setBuddy(e);
    return e;
}

// A list's entries replaced without the selection signals of the change:
// the caller shows the entry it means.
void setListEntries(QListView *list, BillListModel *model, const QList<BillListEntry> &entries)
{
    // The model reset leaves the list without a current row. A caller that wants an entry shown
    // follows with selectEntry, which runs the click handler itself.
    const QSignalBlocker block(list->selectionModel());
    model->setEntries(entries);
}

// Locked combos keep their entry: the pointer, the keys and the wheel do
// not reach them.
constexpr const char *LockedProperty = "billLocked";

}  // namespace

// Builds the two lists, the record boxes and the search controls. Combo1 to Combo4 and Frame2 with
// its contents must exist by now, because the end of this method puts event filters on the combos
// and pins the colours inside the frame.
void ElectricBill::buildBrowser(QWidget *central)
{
    Label5 = suite::controls::label(central, QString(), twipsRect(12510, 1410, 2370, 255));
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setFont(billTextFont());
    DataList1Entries = new BillListModel(this);
    List1Entries = new BillListModel(this);
    DataList1 = browserList(central, DataList1Entries, QStringLiteral("DataList1"), QStringLiteral("All bills"));
    // The delegate goes to the all-bills list alone, since that one is paged; List1 is filled at
    // once through setListEntries.
    DataList1->setItemDelegate(new FirstEntrySize(DataList1));
    List1 = browserList(central, List1Entries, QStringLiteral("List1"), QStringLiteral("Meters or bills found"));
    List1->hide();
    // Without mouse tracking, move events come only while a button is held. They arrive at the
    // viewport, so that is where the filter sits for browserEvent to set the tooltip.
    List1->setMouseTracking(true);
    List1->viewport()->setMouseTracking(true);
    List1->viewport()->installEventFilter(this);
    // The connection belongs to the selection model that setModel created in browserList.
    // Resetting the entries keeps it, but another setModel call would bring a new selection model
    // and this handler would no longer run. MarkingEntry keeps the handler out while markEntry
    // moves the current row.
    connect(DataList1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (!MarkingEntry)
            DataList1_Click();
    });
    connect(List1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (!MarkingEntry)
            List1_Click();
    });

    Text5 = recordBox(central, QStringLiteral("Record ID:"), 3825, QStringLiteral("Text5"));
    Text4 = recordBox(central, QStringLiteral("List Sl.No.:"), 4140, QStringLiteral("Text4"));

    ShowAll = captionButton(central, QStringLiteral("Show Bills"), twipsRect(12510, 4500, 1155, 390),
                            QStringLiteral("ShowAll"));
    ListMeters = captionButton(central, QStringLiteral("Meters"), twipsRect(13725, 4500, 1155, 390),
                               QStringLiteral("ListMeters"));
    Find = captionButton(central, QStringLiteral("Find"), twipsRect(12510, 4980, 780, 390), QStringLiteral("Find"));
    Text3 = suite::controls::box(central, twipsRect(13350, 5025, 1530, 300), QStringLiteral("Text3"),
                                 QStringLiteral("DPS"));
    Text3->setFont(billTextFont());
    Text3->setAccessibleName(QStringLiteral("Text to find"));
    // The box may be too narrow for what was typed: its tooltip shows it whole.
    Text3->setToolTip(Text3->text());
    connect(Text3, &QLineEdit::textChanged, Text3, [this](const QString &t) { Text3->setToolTip(t); });
    connect(ShowAll, &QPushButton::clicked, this, [this] { ShowAll_Click(); });
    connect(ListMeters, &QPushButton::clicked, this, [this] { ListMeters_Click(); });
    connect(Find, &QPushButton::clicked, this, [this] { Find_Click(); });
    connect(Text3, &QLineEdit::returnPressed, this, [this] { Find_Click(); });

    for (QComboBox *c : {Combo1, Combo2, Combo3, Combo4})
        c->installEventFilter(this);
    // The header's caption names the browser's mode in its own colour.
    pinChildColours(Frame2);
}

// Builds the two popup frames, one for removing a record and one for changing the password. Both
// start hidden and are opened by DeleteRecord_Click and ChangePassword_Click. Return in a password
// box does the same as the frame's OK button.
void ElectricBill::buildRemovalFrames(QWidget *central)
{
    auto caption = [](QGroupBox *f, const QString &text, const QRect &geometry) {
        QLabel *l = suite::controls::label(f, text, geometry);
        l->setFont(billTextFont());
        return l;
    };

    Frame5 = popupFrame(central, QStringLiteral("DELETE  SELECTED RECORD"), QStringLiteral("Frame5"));
    QLabel *warning = caption(Frame5, QStringLiteral("This action will REMOVE the Currently Selected Record from the Database"),
                              twipsRect(150, 330, 6900, BillRowHeight));
    QLabel *enter = caption(Frame5, QStringLiteral("Enter Password"), twipsRect(150, 810, 1500, BillRowHeight));
    Text6 = passwordBox(Frame5, QStringLiteral("Text6"), twipsRect(1680, 810, 2400, BillRowHeight), enter);
    Cancel = suite::controls::button(Frame5, QStringLiteral("Cancel"), twipsRect(4200, 1230, 1200, 390),
                                     QStringLiteral("Cancel"));
    OK = suite::controls::button(Frame5, QStringLiteral("OK"), twipsRect(5550, 1230, 1200, 390), QStringLiteral("OK"));
    connect(OK, &QPushButton::clicked, this, [this] { OK_Click(); });
    connect(Cancel, &QPushButton::clicked, this, [this] { Cancel_Click(); });
    connect(Text6, &QLineEdit::returnPressed, this, [this] { OK_Click(); });

    Frame6 = popupFrame(central, QStringLiteral("CHANGE PASSWORD"), QStringLiteral("Frame6"));
    Label12 = caption(Frame6, QStringLiteral("Enter Current Password"), twipsRect(150, 480, 2700, BillRowHeight));
    Label12->setObjectName(QStringLiteral("Label12"));
    Text8 = passwordBox(Frame6, QStringLiteral("Text8"), twipsRect(2880, 480, 2400, BillRowHeight), Label12);
    PasswordClose = suite::controls::button(Frame6, QStringLiteral("Close"), twipsRect(4200, 1230, 1200, 390),
                                            QStringLiteral("PasswordClose"));
    PasswordOK = suite::controls::button(Frame6, QStringLiteral("OK"), twipsRect(5550, 1230, 1200, 390),
                                         QStringLiteral("PasswordOK"));
    connect(PasswordOK, &QPushButton::clicked, this, [this] { PasswordOK_Click(); });
    connect(PasswordClose, &QPushButton::clicked, this, [this] { PasswordClose_Click(); });
    connect(Text8, &QLineEdit::returnPressed, this, [this] { PasswordOK_Click(); });

    // The order matters here: the children are pinned first, so that colouring the frames changes
    // the captions alone, and the warning gets its own red last.
    for (QGroupBox *f : {Frame5, Frame6})
        pinChildColours(f);
    suite::controls::setTextColour(Frame5, RemovalColour);
    suite::controls::setTextColour(Frame6, PasswordColour);
    suite::controls::setTextColour(warning, QColor(0xFF, 0, 0));
    Frame5->hide();
    Frame6->hide();
}

// --- The lock sets -------------------------------------------------------------

void ElectricBill::setLocked(const QList<int> &boxes, bool locked)
{
    // The numbers index Text1 directly and are not checked, so they must lie within the bill's
    // boxes. Boxes that are not in the list keep their present state.
    for (int n : boxes)
        Text1[size_t(n)]->setReadOnly(locked);
    // A combo box has no read-only state, so the lock is a property that browserEvent looks up.
    // The four combos follow each call, whatever boxes it names, which means that the last call
    // decides for them.
    for (QComboBox *c : {Combo1, Combo2, Combo3, Combo4})
        c->setProperty(LockedProperty, locked);
}

void ElectricBill::LockPart() { setLocked(lockPartBoxes(), true); }

void ElectricBill::UnLockAllExec() { setLocked(unLockAllExecBoxes(), false); }

namespace {

const QList<int> &everyBox()
{
    // The list is built at the first call and kept. It runs from 0 to BillBoxCount - 1, the
    // indexes of Text1.
    static const QList<int> boxes = [] {
        QList<int> all;
        for (int n = 0; n < BillBoxCount; ++n)
            all << n;
        return all;
    }();
    return boxes;
}

}  // namespace

void ElectricBill::UnLockAll() { setLocked(everyBox(), false); }

void ElectricBill::LockAll() { setLocked(everyBox(), true); }

// Acts as the event filter for List1's viewport and the four combos. A result of true swallows the
// event; false lets it go on to the widget.
bool ElectricBill::browserEvent(QObject *watched, QEvent *event)
{
    if (watched == List1->viewport() && event->type() == QEvent::MouseMove) {
        // The tooltip carries the selected entry, not the one under the pointer. With no selection
        // the row is -1, textAt gives an empty text and no tooltip appears.
        List1->setToolTip(List1Entries->textAt(List1->currentIndex().row()));
        return false;
    }
    auto *combo = qobject_cast<QComboBox *>(watched);
    if (!combo || !combo->property(LockedProperty).toBool())
        return false;
    // Other events, such as painting and focus changes, must pass, or a locked combo would not be
    // drawn properly. Changes made by the program go through as well, so showBill can still set a
    // locked combo.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

// --- Showing a stored bill ----------------------------------------------------------

void ElectricBill::showBill(const ShownBill &shown)
{
    // Puts a stored bill into the window's controls. The values are set whether or not the boxes
    // are locked, since read-only stops typing and not setText.
    Text5->setText(shown.recordId);
    setBoxTexts(shown.boxes);
    Combo1->setCurrentIndex(shown.monthIndex);
    // A year the list does not hold is shown in place of a selection, never
    // as another year.
    if (shown.yearIndex < 0 || shown.yearIndex >= Combo2->count())
        Combo2->setPlaceholderText(QString::number(FirstBillYear + shown.yearIndex));
    // The placeholder is visible only while nothing is selected, so an unlisted year needs index
    // -1. For example, a yearIndex of -1 shows FirstBillYear - 1.
    Combo2->setCurrentIndex(shown.yearIndex >= 0 && shown.yearIndex < Combo2->count() ? shown.yearIndex : -1);
    Combo3->setCurrentIndex(shown.paymentIndex);
    // The meter list stays as it is: a listed meter is selected (which
    // also takes its kVA for a save), any other is shown in place of the
    // selection.
    const int meter = Combo4->findText(shown.meter, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (meter >= 0) {
        Combo4->setCurrentIndex(meter);
        Combo4_Click();
    } else {
        Combo4->setPlaceholderText(shown.meter);
        Combo4->setCurrentIndex(-1);
    }
    // This comes after Combo4_Click so that the kVA stored with the bill is what stays on view.
    Label18->setText(shown.transKva);
    // Whatever was saved before, the bill on view is another one now.
    billChanged();
}

// Shows the bill with this ID and locks part of the boxes. When no such row exists the boxes keep
// their contents and nothing is said, which matters for the meter list, whose entries carry ID 0.
// The lock is set in that case too.
void ElectricBill::DisplayRecord(qint64 id)
{
    // A stored bill on view is no bill to save again.
    setCalculated(false);
    suite::prompt::guarded(this, [&] {
        if (const std::optional<QSqlRecord> row = billRow(openBillConnection(), id))
            showBill(shownBill(*row, boxTexts()));
    });
    LockPart();
}

// Unlike DisplayRecord, this tells the user when the row is gone, and it neither locks boxes nor
// resets the calculated state. Find_Click gets both from the selectEntry call that follows.
void ElectricBill::DisplayFindResult(qint64 id)
{
    suite::prompt::guarded(this, [&] {
        const std::optional<QSqlRecord> row = billRow(openBillConnection(), id);
        if (!row) {
            suite::prompt::message(this, QStringLiteral("No record found to display"), Icon::Information);
            return;
        }
        showBill(shownBill(*row, boxTexts()));
    });
}

void ElectricBill::markEntry(QListView *list, int row)
{
    // The view hears of the change, so that it paints the mark where it now
    // is and nowhere else; only the window's Click is kept out.
    const QScopedValueRollback quiet(MarkingEntry, true);
    list->setCurrentIndex(list->model()->index(row, 0));
}

void ElectricBill::selectEntry(QListView *list, int row)
{
    // The row is marked quietly and the handler is then called directly. This way it runs exactly
    // once, even if the row was current already and the selection model has no change to announce.
    markEntry(list, row);
    if (list == DataList1)
        DataList1_Click();
    else
        List1_Click();
}

bool ElectricBill::refillAllBills()
{
    // The list holds every bill, yet reads only the pages on view: the count
    // and the first page now (a failure of either leaves the list as it
    // was), the others when they are shown.
    return suite::prompt::guarded(this, [this] {
        // The source is filled completely before the model sees it. The result tells callers
        // whether to go on; on false the error has been shown and they stop.
        BillListSource source;
        source.rowCount = countBillRecords();
        source.firstPage = billListPage(openBillConnection(), 0, BillListModel::PageSize);
        // The connection is asked for at each read and not captured, because pages are fetched
        // long after this method has returned.
        source.page = [](qint64 offset, qint64 count) { return billListPage(openBillConnection(), offset, count); };
        source.whole = [] { return billList(openBillConnection()); };
        const QSignalBlocker block(DataList1->selectionModel());
        DataList1Entries->setPaged(std::move(source), this);
    });
}

// Reads the all-bills list for the first time and shows its first bill. ShowAll_Click checks the
// row count afterwards to learn whether there is anything in the list.
void ElectricBill::Searcher_AllTitle()
{
    if (!refillAllBills())
        return;
    if (DataList1Entries->rowCount() == 0) {
        suite::prompt::message(this, QStringLiteral("Error = 380"));
        return;
    }
    selectEntry(DataList1, 0);
}

// Refreshes the list after a removal, when the rows behind the removed bill have moved up by one.
// The title uses BillState.RecordCount, so the counter must be set before this call.
void ElectricBill::UpdateList()
{
    if (!refillAllBills())
        return;
    Label5->setText(allBillsTitle(BillState.RecordCount));
    if (DataList1Entries->rowCount() > 0)
        selectEntry(DataList1, 0);
}

void ElectricBill::showSavedBill(qint64 id)
{
    // The list takes the new bill; the bill on view is the one saved, so it
    // is only marked in the list, not read back.
    if (!refillAllBills())
        return;
    BillListLoaded = true;
    // When List1 is on view, the title describes its meters or search results and must not be
    // replaced by the bill count.
    if (DataList1->isVisible() || List1->isHidden())
        Label5->setText(allBillsTitle(BillState.RecordCount));
    // The position stays empty if the ID is not above 0, if the query fails or if the bill is not
    // found. The list is then refreshed without a new mark.
    std::optional<qint64> position;
    if (id > 0)
        suite::prompt::guarded(this, [&] { position = billListPosition(openBillConnection(), id); });
    // The position and the row count come from separate queries, so the position is checked
    // against the list before it is used as a row.
    if (position && *position < DataList1Entries->rowCount()) {
        const int row = int(*position);
        markEntry(DataList1, row);
        DataList1->scrollTo(DataList1Entries->index(row));
        // Text4 counts from 1, so row 41 shows as 42. It belongs to the list on view and is left
        // alone while the all-bills list is hidden.
        if (!DataList1->isHidden())
            Text4->setText(QString::number(row + 1));
    }
    if (id > 0)
        Text5->setText(QString::number(id));
}

void ElectricBill::ShowAll_Click()
{
    suite::BusyCursor busy;
    // An empty table is reported before any button or list changes, so the window stays in the
    // mode it was in.
    if (BillState.RecordCount == 0) {
        suite::prompt::message(this, QStringLiteral("No record found to display."), Icon::Information);
        return;
    }
    ListMeters->setEnabled(true);
    DeleteRecord->setEnabled(true);
    ShowAll->setEnabled(false);
    ShowCalc->setEnabled(false);
    CheckData->setEnabled(false);
    AddDatabase->setEnabled(false);
    DataList1->show();
    List1->hide();
    // The table is read at the first press; later ones show the list read then.
    if (!BillListLoaded) {
        Searcher_AllTitle();
        // The flag is set only if rows arrived. After a failed or empty first read, the next press
        // therefore reads the table again.
        BillListLoaded = DataList1Entries->rowCount() > 0;
    } else if (DataList1Entries->rowCount() > 0) {
        selectEntry(DataList1, 0);
    }
    Text4->setText(QStringLiteral("1"));
    Label5->setText(allBillsTitle(BillState.RecordCount));
}

// Shows the bill of the current row and points the search at it: Text3 gets the bill number and
// Combo5 the field BillNumber, so Find looks for this bill next. Checking, calculating and adding
// are switched off while a stored bill is on view.
void ElectricBill::DataList1_Click()
{
    const int row = DataList1->currentIndex().row();
    // There is no current row when the list is empty or has just been reset.
    if (row < 0)
        return;
    DisplayRecord(DataList1Entries->idAt(row));
    Text4->setText(QString::number(row + 1));
    Frame2->setTitle(QStringLiteral("SHOWING SELECTED BILL DETAILS"));
    suite::controls::setTextColour(Frame2, ShownBillColour);
    Text3->setText(DataList1Entries->textAt(row));
    Combo5->setCurrentIndex(Combo5->findText(QStringLiteral("BillNumber")));
    HighlightDefects();
    CheckData->setEnabled(false);
    ShowCalc->setEnabled(false);
    AddDatabase->setEnabled(false);
}

void ElectricBill::ListMeters_Click()
{
    suite::BusyCursor busy;
    QStringList meters;
    // The query runs before anything in the window changes, so a failure leaves the list that was
    // on view.
    if (!suite::prompt::guarded(this, [&] { meters = registeredMeters(openBillConnection()); }))
        return;
    DataList1->hide();
    List1->show();
    // The mode is set before selectEntry, because List1_Click reads it to choose between a meter
    // and a found bill.
    MeterListMode = true;
    QList<BillListEntry> entries;
    // A meter entry stands for no stored bill, hence the ID 0.
    for (const QString &m : meters)
        entries.append({0, m});
    setListEntries(List1, List1Entries, entries);
    if (!entries.isEmpty()) {
        Label5->setText(metersTitle(entries.size()));
        ListMeters->setEnabled(false);
        ShowAll->setEnabled(true);
        DeleteRecord->setEnabled(false);
        AddDatabase->setEnabled(false);
        CheckData->setEnabled(false);
        selectEntry(List1, 0);
    } else {
        Label5->clear();
        suite::prompt::message(this, QStringLiteral("No record found to display"), Icon::Information);
    }
    Clear_Click();
    ShowCalc->setEnabled(false);
    Text4->setText(QStringLiteral("1"));
}

void ElectricBill::Find_Click()
{
    suite::BusyCursor busy;
    QList<BillListEntry> found;
    // A query that cannot run is told with its error, and the lists stay as
    // they were.
    if (!suite::prompt::guarded(this, [&] {
            found = findBills(openBillConnection(), billFieldNames(), Combo5->currentText(), Text3->text());
        }))
        return;
    DataList1->hide();
    List1->show();
    // List1 is emptied first, so a search without a match does not leave earlier results under the
    // new title.
    setListEntries(List1, List1Entries, {});
    // This must be off before the selectEntry call at the end; otherwise List1_Click would treat
    // the found bills as meters and clear their record ID.
    MeterListMode = false;
    ShowCalc->setEnabled(false);
    ListMeters->setEnabled(true);
    DeleteRecord->setEnabled(true);
    CheckData->setEnabled(false);
    ShowAll->setEnabled(true);
    if (found.isEmpty()) {
        Label5->setText(QLatin1String(NoMatchTitle));
        Clear_Click();
        suite::prompt::message(this, QStringLiteral("No Matching Records Found"), Icon::Information);
        return;
    }
    // The first entry is safe to take because an empty result has already returned.
    DisplayFindResult(found.first().id);
    setListEntries(List1, List1Entries, found);
    Label5->setText(matchedTitle(found.size()));
    // This runs List1_Click for the first hit, which reads the bill again, locks its boxes and
    // sets the frame's title.
    selectEntry(List1, 0);
}

// Serves both uses of List1. In meter mode the entry is a meter number, which also becomes the
// search text with MeterNo as its field. In search mode the text that was searched for stays in
// Text3.
void ElectricBill::List1_Click()
{
    const int row = List1->currentIndex().row();
    if (row < 0)
        return;
    DisplayRecord(List1Entries->idAt(row));
    // The colour comes from the application's palette, because the frame's own may still hold the
    // blue that DataList1_Click gave it.
    suite::controls::setTextColour(Frame2, QApplication::palette(Frame2).color(QPalette::ButtonText));
    Text4->setText(QString::number(row + 1));
    if (MeterListMode) {
        const QString meter = List1Entries->textAt(row);
        Frame2->setTitle(QStringLiteral("YOU ARE VIEWING LIST OF METERS"));
        Text3->setText(meter);
        // A meter that Combo4 does not list leaves the combo's selection as it is.
        const int listed = Combo4->findText(meter, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (listed >= 0) {
            Combo4->setCurrentIndex(listed);
            Combo4_Click();
        }
        Combo5->setCurrentIndex(Combo5->findText(QStringLiteral("MeterNo")));
        // DisplayRecord may have left the ID of an earlier bill here. A meter has no record, and
        // OK_Click takes the ID to remove from this box.
        Text5->clear();
    } else {
        Frame2->setTitle(QStringLiteral("SHOWING FROM FOUND RESULTS LIST"));
    }
    HighlightDefects();
}

// --- Write Record and Save List -----------------------------------------------------------

void ElectricBill::WriteRecord_Click()
{
    // The button's caption is the state of the write mode: "Write Record", "Enable Save", "Done"
    // and round again. Text that matches neither of the first two counts as the last step, so a
    // changed or translated caption would break the sequence.
    const QString step = WriteRecord->text();
    const auto enableBrowser = [this](bool on) {
        for (QPushButton *b : {CheckData, DeleteRecord, Find, ShowAll, ListMeters, AddDatabase})
            b->setEnabled(on);
        TestValues->setEnabled(on);
    };
    if (step == QLatin1String("Write Record")) {
        // AddDatabase goes off with the browser buttons and comes back at the second step, so that
        // a bill cannot be added before saving is enabled.
        enableBrowser(false);
        UnLockAll();
        Frame2->setTitle(QStringLiteral("DATA WRITE MODE"));
        WriteRecord->setText(QStringLiteral("Enable Save"));
    } else if (step == QLatin1String("Enable Save")) {
        // The boxes are saved as typed, tied to no Execute.
        ExecutedBoxes.reset();
        AddDatabase->setEnabled(true);
        WriteRecord->setText(QStringLiteral("Done"));
    } else {
        ExecutedBoxes.reset();
        enableBrowser(true);
        // LockAll has to come first: UnLockAllExec then frees its own boxes out of the fully
        // locked set. The combos end up unlocked, since setLocked changes them at each call.
        LockAll();
        UnLockAllExec();
        WriteRecord->setText(QStringLiteral("Write Record"));
    }
}

void ElectricBill::SaveList_Click()
{
    // The all-bills list is on view while Show Bills is disabled.
    const BillListModel *list = ShowAll->isEnabled() ? List1Entries : DataList1Entries;
    suite::prompt::guarded(this, [&] {
        const QString folder = suite::folders::resultsFolder();
        // The folder is created before the dialog opens, so that the dialog can start in it.
        QDir().mkpath(folder);
        suite::prompt::FileRequest r;
        r.filter = QLatin1String(SavedListFilter);
        r.folder = folder;
        r.defaultExtension = QStringLiteral("txt");
        r.mustExist = false;
        const std::optional<QString> path = suite::prompt::saveFile(this, r);
        // A cancelled dialog ends here without a message.
        if (!path || path->isEmpty())
            return;
        // An empty list writes nothing, so that no file of that name is
        // replaced by an empty one.
        if (list->rowCount() == 0) {
            suite::prompt::message(this, QStringLiteral("No Meter/Bill list contents to save."), Icon::Warning);
            return;
        }
        // A paged list is read whole here, in one go.
        suite::saveWholeFile(*path, savedListBytes(Label5->text(), list->texts()));
    });
}

// --- Removal and the password --------------------------------------------------------------

void ElectricBill::DeleteRecord_Click()
{
    // Asks for confirmation and opens the password frame. Nothing is removed here; that is left to
    // OK_Click.
    if (BillState.RecordCount == 0) {
        suite::prompt::message(this, removalMessage(RemovalOutcome::NoSuchRecord), Icon::Information);
        return;
    }
    if (suite::prompt::message(this,
                               QStringList{QStringLiteral("Do you really want to delete the Current Record of the database?"),
                                           QStringLiteral("If yes, then enter password in the box and press OK.")},
                               Icon::Question, suite::prompt::Buttons::YesNo) != suite::prompt::Answer::Yes)
        return;
    Text6->clear();
    Frame5->show();
    Frame5->raise();
    Text6->setFocus();
}

// Checks the password and removes the record whose ID is in Text5 at the moment OK is pressed. The
// outcome decides what follows: a wrong password keeps the frame open for another try, a missing
// record closes it and leaves the counter alone, and a removal lowers the counter and refreshes
// the list.
void ElectricBill::OK_Click()
{
    suite::BusyCursor busy;
    const bool accepted = checkBillPassword(Text6->text());
    RemovalOutcome outcome = RemovalOutcome::WrongPassword;
    // A removal that fails keeps the frame open and the counter as it was.
    if (!suite::prompt::guarded(this, [&] {
            // Without the right password an empty connection object is passed, so the database is
            // not opened for an attempt that will be refused.
            outcome = removeBillRecord(accepted ? openBillConnection() : QSqlDatabase(), accepted, Text5->text());
        }))
        return;
    if (outcome == RemovalOutcome::WrongPassword) {
        suite::prompt::message(this, removalMessage(outcome), Icon::Warning);
        return;
    }
    Frame5->hide();
    Text6->clear();
    if (outcome == RemovalOutcome::NoSuchRecord) {
        suite::prompt::message(this, removalMessage(outcome), Icon::Information);
        return;
    }
    // The counter is stored before the list is refreshed, because UpdateList builds its title from
    // BillState.RecordCount.
    setRecordCount(BillState.RecordCount - 1);
    suite::prompt::message(this, removalMessage(outcome), Icon::Information);
    UpdateList();
}

void ElectricBill::setRecordCount(qint64 count)
{
    storeRecordCount(count);
    // The label is read from the window state after storing, so it shows the counter as that state
    // words it.
    Label9->setText(billWindowState().recordCounter);
}

void ElectricBill::Cancel_Click() { Frame5->hide(); }

void ElectricBill::ChangePassword_Click()
{
    Frame6->show();
    Frame6->raise();
    // A successful change leaves this button disabled, so it is enabled again at each opening of
    // the frame.
    PasswordOK->setEnabled(true);
    Text8->setFocus();
}

// Handles both halves of a password change with one box and one button. The first accepted press
// verifies the current password and asks for the new one; the next one stores what is then in
// Text8.
void ElectricBill::PasswordOK_Click()
{
    try {
        // The short circuit keeps the new password from being compared with the current one once
        // the first half is done.
        const bool typedIsCurrent = !CurrentPasswordVerified && checkBillPassword(Text8->text());
        switch (passwordChangeStep(CurrentPasswordVerified, typedIsCurrent)) {
        case PasswordStep::WrongCurrent:
            suite::prompt::message(this, QStringLiteral("Incorrect Current Password."), Icon::Warning);
            return;
        case PasswordStep::AskNew:
            // The box is emptied so that the current password is not stored as the new one at the
            // next press.
            Text8->clear();
            Label12->setText(QStringLiteral("Enter NEW Password"));
            return;
        case PasswordStep::Changed:
            break;
        }
        storeBillPassword(Text8->text());
    } catch (const suite::RuntimeError &e) {
        suite::prompt::message(this, QStringList{QStringLiteral("Error while changing password"), e.description()});
        // An error in checking or storing ends the attempt and closes the frame. The success
        // message and the resets below are not reached.
        Frame6->hide();
        return;
    }
    suite::prompt::message(this, QStringLiteral("Password changed successfully."), Icon::Information);
    Text8->clear();
    // The caption goes back to the first question, since the same label asked for the new password
    // in the second half.
    Label12->setText(QStringLiteral("Enter Current Password"));
    PasswordOK->setEnabled(false);
    Frame6->hide();
}

void ElectricBill::PasswordClose_Click() { Frame6->hide(); }

}  // namespace caldrimont

#pragma once

// The bill window "Electric Bill Analysis and Appending Records in
// Database": the 47 boxes of one HT bill with their captions, the bill
// header with the month, year, payment and meter lists, ClearCells and Test
// Data, Execute (the checking and calculation of the bill) with its
// calculation sheet, the ideal power factor, the Checked mark, the frame
// that adds a meter, and the status bar with the selected agency. Its right
// column browses the stored bills: the lists of all bills, of the meters and
// of the bills found in one column, the shown bill locked against typing,
// the write mode, Save List, and the removal of the shown bill behind the
// password, which the same window changes. Start-up loads it
// hidden and it lives for the whole run: Home and the refused close box
// bring the hub back and only hide it. The lists, the tariff boxes and the
// status panel follow the bill side's data layer (billwindowstartup.h,
// billdb.h, tariffs.h).

#include "caldrimont/bills/billbrowser.h"
#include "caldrimont/bills/billcalc.h"
#include "caldrimont/bills/billrecord.h"
#include "caldrimont/bills/electricbill.h"
#include "shared/ui/registry.h"
#include "shared/ui/workwindow.h"

#include <array>
#include <optional>

class QComboBox;
class QFont;
class QGroupBox;
class QLabel;
class QAction;
class QLineEdit;
class QListView;
class QPlainTextEdit;
class QPushButton;

namespace caldrimont {

class BillListModel;

// What the window's parts share: the height of a row of captions and boxes
// (in twips) and the font of their texts.
inline constexpr int BillRowHeight = 300;
QFont billTextFont();

class ElectricBill : public suite::WorkWindow {
    Q_OBJECT
public:

    explicit ElectricBill(QWidget *parent = nullptr);

    std::array<QLineEdit *, BillBoxCount> Text1{};
    std::array<QLabel *, BillBoxCount> Label1{};
    QGroupBox *Frame2 = nullptr, *Frame3 = nullptr, *Frame4 = nullptr;
    QComboBox *Combo1 = nullptr;  // bill month
    QComboBox *Combo2 = nullptr;  // bill year
    QComboBox *Combo3 = nullptr;  // payment
    QComboBox *Combo4 = nullptr;  // meter ID
    QComboBox *Combo5 = nullptr;  // search field
    QLabel *Label17 = nullptr, *Label18 = nullptr;  // transformer kVA
    QLabel *Label14 = nullptr, *Label15 = nullptr;  // the mark and "Checked"
    QLabel *Label8 = nullptr, *Label9 = nullptr;    // record counter
    QLabel *Label13 = nullptr;                      // "HT"
    QLabel *Image1 = nullptr, *Image2 = nullptr;    // the badge, Image2 over Image1
    QPushButton *Clear = nullptr;
    QPushButton *CheckData = nullptr;    // Execute
    QPushButton *AddDatabase = nullptr;  // Save Record

    // The calculation sheet: the menu command and its pane.
    QAction *ShowCalc = nullptr;
    QPlainTextEdit *Text7 = nullptr;

    // Ideal power factor.
    QGroupBox *Frame7 = nullptr;
    QLineEdit *Text10 = nullptr;
    QPushButton *Command1 = nullptr;  // Cancel
    QPushButton *Command2 = nullptr;  // OK

    // Adding a meter.
    QGroupBox *Frame1 = nullptr;
    QLineEdit *Text2 = nullptr;  // meter ID
    QLineEdit *Text9 = nullptr;  // transformer kVA
    QPushButton *CancelAdd = nullptr;
    QPushButton *Add_Mtr_ID = nullptr;

    // The record browser. DataList1 and List1 lie in one place; one of them
    // is on view.
    QLabel *Label5 = nullptr;         // the title of the list on view
    QListView *DataList1 = nullptr;   // all bills, by bill number
    QListView *List1 = nullptr;       // the meters or the bills found, in query order
    BillListModel *DataList1Entries = nullptr, *List1Entries = nullptr;
    QLineEdit *Text5 = nullptr;  // Record ID
    QLineEdit *Text4 = nullptr;  // List Sl.No.
    QLineEdit *Text3 = nullptr;  // the text to find
    QPushButton *ShowAll = nullptr, *ListMeters = nullptr, *Find = nullptr;
    QPushButton *DeleteRecord = nullptr;
    QAction *TestValues = nullptr, *WriteRecord = nullptr, *SaveList = nullptr, *ChangePassword = nullptr;
    // True while List1 holds meters; false while it holds bills found.
    bool MeterListMode = false;
    // The all-bills list is read once; a save or a removal reads it again.
    bool BillListLoaded = false;

    // Removing the shown bill.
    QGroupBox *Frame5 = nullptr;
    QLineEdit *Text6 = nullptr;  // the password
    QPushButton *OK = nullptr, *Cancel = nullptr;

    // Changing the password: the current one first, then the new one.
    QGroupBox *Frame6 = nullptr;
    QLabel *Label12 = nullptr;
    QLineEdit *Text8 = nullptr;
    QPushButton *PasswordOK = nullptr, *PasswordClose = nullptr;
    bool CurrentPasswordVerified = false;

    // The four panels of the status bar.
    std::array<QLabel *, 4> StatusPanel{};

    // The selected meter's transformer kVA.
    double MeterTransKVA = 0;
    // The figures of the bill in hand, as the last Execute left them.
    BillFigureValues BillFigures;
    // The boxes and the payment that the last Execute checked and worked
    // out, while Save Record and the sheet stand for them: a change of any
    // of them takes both away until the next Execute.
    std::optional<BillBoxTexts> ExecutedBoxes;
    QString ExecutedPayment;
    // The name of the disputed-bill text of the last saved bill, and the
    // values derived at that save; emptied whenever the bill on view
    // changes, so that one bill's text never takes another's name.
    QString DisputedBillName;
    DerivedColumns SavedDerived;

    // Handlers, public so that tests run what the controls and menus run.
    void Form_Load();
    void Clear_Click();
    void TestValues_Click();
    void CheckData_Click();
    void ShowCalc_Click();
    void AddDatabase_Click();
    void SaveText_Click();
    void SaveDisputed();
    void Save_Click();
    void Open_Click();

    // The bill on view as Save Record writes it.
    BillRecordInput recordInput() const;
    void Combo4_Click();
    void Idealpf_Click();
    void Command1_Click();
    void Command2_Click();
    void AddMtrNo_Click();
    void CancelAdd_Click();
    void Add_Mtr_ID_Click();
    void Label14_Click();
    void Tariffs_Click();
    void HighlightDefects();
    void Home_Click();

    // The record browser.
    void Searcher_AllTitle();
    void DisplayRecord(qint64 id);
    void DisplayFindResult(qint64 id);
    void UpdateList();
    void ShowAll_Click();
    void DataList1_Click();
    void ListMeters_Click();
    void Find_Click();
    void List1_Click();
    void WriteRecord_Click();
    void SaveList_Click();
    void LockPart();
    void UnLockAllExec();
    void UnLockAll();
    void LockAll();
    // Removal and the password.
    void DeleteRecord_Click();
    void OK_Click();
    void Cancel_Click();
    void ChangePassword_Click();
    void PasswordOK_Click();
    void PasswordClose_Click();

    // The texts of the 47 boxes.
    BillBoxTexts boxTexts() const;
    void setBoxTexts(const BillBoxTexts &texts);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildHeader(QWidget *central);
    void buildInputs(QWidget *central);
    void buildResults(QWidget *central);
    void buildSide(QWidget *central);
    void buildIdealPfFrame(QWidget *central);
    void buildAddMeterFrame(QWidget *central);
    // A frame that lies over the bill header, hidden until it is asked for.
    QGroupBox *popupFrame(QWidget *central, const QString &caption, const QString &name);
    void buildBrowser(QWidget *central);
    void buildRemovalFrames(QWidget *central);
    void showBill(const ShownBill &shown);
    void setLocked(const QList<int> &boxes, bool locked);
    void selectEntry(QListView *list, int row);
    // Makes an entry the list's current and selected one without its Click.
    void markEntry(QListView *list, int row);
    bool MarkingEntry = false;
    bool refillAllBills();
    void showSavedBill(qint64 id);
    // RecordCount after a save or a removal, with the counter that shows it.
    void setRecordCount(qint64 count);
    // The browser's part of the event filter: true when the event stops here.
    bool browserEvent(QObject *watched, QEvent *event);
    void buildMenus();
    void buildStatusBar();
    void addBox(QWidget *frame, int n, const QRect &caption, const QRect &box);
    void showLists();
    void showMeters();
    void showTariff();
    void showRecordState();
    void applyCalculation(const BillCalcOutcome &o);
    void setCalculated(bool calculated);
    // A box or the payment changed: whether the bill is still the one executed.
    void checkStillExecuted(int box, const QString &text);
    void billChanged();
};

// The program's one bill window.
suite::WindowSlot<ElectricBill> &electricBillSlot();
// Its registry entry: the load builds it hidden; it is never unloaded
// before the program ends (unload only hides it).
suite::WindowRegistry::Entry electricBillEntry();

}  // namespace caldrimont

#pragma once

// The bill window "Electric Bill Analysis and Appending Records in
// Database": the 47 boxes of one HT bill with their captions, the bill
// header with the month, year, payment and meter lists, ClearCells and Test
// Data, Execute (the checking and calculation of the bill) with its
// calculation sheet, the ideal power factor, the Checked mark, the frame
// that adds a meter, and the status bar with the selected agency. Start-up loads it
// hidden and it lives for the whole run: Home and the refused close box
// bring the hub back and only hide it. The lists, the tariff boxes and the
// status panel follow the bill side's data layer (billwindowstartup.h,
// billdb.h, tariffs.h).

#include "caldrimont/bills/billcalc.h"
#include "caldrimont/bills/billrecord.h"
#include "caldrimont/bills/electricbill.h"
#include "shared/ui/registry.h"
#include "shared/ui/workwindow.h"

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QAction;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace caldrimont {

class ElectricBill : public suite::WorkWindow {
    Q_OBJECT
public:
    static constexpr const char *Name = "ElectricBill";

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

    // The four panels of the status bar.
    std::array<QLabel *, 4> StatusPanel{};

    // The selected meter's transformer kVA.
    double MeterTransKVA = 0;
    // The figures of the bill in hand, as the last Execute left them.
    BillFigureValues BillFigures;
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
    void buildMenus();
    void buildStatusBar();
    void addBox(QWidget *frame, int n, const QRect &caption, const QRect &box);
    void showLists();
    void showMeters();
    void showTariff();
    void showRecordState();
    void applyCalculation(const BillCalcOutcome &o);
    void setCalculated(bool calculated);
    void billChanged();
};

// The program's one bill window.
suite::WindowSlot<ElectricBill> &electricBillSlot();
// Its registry entry: the load builds it hidden; it is never unloaded
// before the program ends (unload only hides it).
suite::WindowRegistry::Entry electricBillEntry();

}  // namespace caldrimont

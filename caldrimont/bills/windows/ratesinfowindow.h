#pragma once

// The tariff window "ELECTRICITY TARIFF": the schedule of rates of the six
// supply agencies, one tab each, with Edit and Update; on the INFO tab the
// agency choice, the rename of the selected agency's short name, its rule
// text and Close. It is a view of ratesInfo() (tariffs.h): every command
// changes that state through the tariff layer, and the window redraws
// itself on programEvents().ratesInfoChanged, so it holds no tariff of its own.
// Start-up loads it hidden; the bill window shows it without blocking.
// Close reads the selected agency's file again, hands the tariff to the
// bill windows and hides; the close box does the same and unloads it.

#include "caldrimont/bills/tariffsfile.h"
#include "shared/ui/registry.h"
#include "shared/ui/workwindow.h"

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace caldrimont {

class RatesInfo : public suite::WorkWindow {
    Q_OBJECT
public:
    // The registry name.
    // Text1 indexes run to 92; 28, 43 and 59 name no box.
    static constexpr int Text1Count = 93;
    // The INFO tab.
    static constexpr int InfoTab = AgencyCount;

    explicit RatesInfo(QWidget *parent = nullptr);

    QTabWidget *SSTab1 = nullptr;
    std::array<QGroupBox *, AgencyCount> RatesFrame{};
    std::array<QLineEdit *, Text1Count> Text1{};
    std::array<QPushButton *, AgencyCount> Edit{};    // EditDPS .. EditWBSEB
    std::array<QPushButton *, AgencyCount> Update{};  // UpdateDPS .. UpdateWBSEB
    QGroupBox *Frame5 = nullptr;
    std::array<QRadioButton *, AgencyCount> Option1{};
    QPushButton *ShowRules = nullptr;
    QPushButton *EditComp = nullptr;
    QPushButton *Cancel = nullptr;
    QGroupBox *Frame2 = nullptr;
    QLabel *Important = nullptr;
    QPlainTextEdit *Text2 = nullptr;  // the note
    QLineEdit *Text3 = nullptr;       // the agency's name
    QPlainTextEdit *Text4 = nullptr;  // its rules

    // The Text1 box of item `item` (0 to 14, file order) of a slot.
    QLineEdit *rateBox(int slot, int item) const;
    // The Text1 index of that box.
    static int text1Index(int slot, int item);

    // Handlers, public so that tests run what the controls run.
    void Form_Load();
    void Edit_Click(int slot);
    void Update_Click(int slot);
    void Option1_Clicked(int slot);
    void EditComp_Click();
    void ShowRules_Click();
    void Cancel_Click();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildRatesTab(int slot);
    void buildInfoTab();
    // Reads the selected agency's file again and hands the tariff on.
    void takeTariff();
    void showState();
};

// The program's one tariff window.
suite::WindowSlot<RatesInfo> &ratesInfoSlot();
// Its registry entry: the load builds it hidden (reading the settings and
// the selected agency's file), unload puts the tariff window's state back to
// its design and destroys the window.
suite::WindowRegistry::Entry ratesInfoEntry();

}  // namespace caldrimont

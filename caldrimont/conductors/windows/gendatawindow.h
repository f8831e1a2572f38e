#pragma once

// The window "Overhead Line Conductor Setup": which set of 20 conductors is
// active (default, calculated from strands, or the user's own, entered in
// the conductor table editor), the eight material constants, and the three
// conductor spacings whose mean becomes MeanSpacing. "Ready...Go !" checks
// them, makes the set active and hands it to the results sheet.
//
// The main window opens it after ProgramCode := 310 through the registry
// ("GenData"); the results sheet's Back shows it again as it was left.

#include "caldrimont/conductors/gendatachecks.h"
#include "shared/ui/registry.h"
#include "shared/ui/window.h"
#include "shared/ui/workwindow.h"

#include <array>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace caldrimont {

class GenData : public suite::WorkWindow {
    Q_OBJECT
public:
    explicit GenData(QWidget *parent = nullptr);

    // The load steps: the start-up choice made active again (default ACSR),
    // rows filled, constants locked, d1 and d2 taken. Runs when the window is
    // created.
    void Form_Load();

    // The handlers, as the controls run them.
    void Option1_Click();  // ACSR
    void Option2_Click();  // AAAC
    void Option7_Click();  // default values
    void Option9_Click();  // calculated values
    void Option4_Click();  // own data
    void Option11_Click();
    void OpenToEdit_Click();
    void LockData_Click();
    void AllSet_Click();
    void Cancel_Click();
    void Homez_Click();

    // The check of constants and spacings; true when the setup was accepted.
    bool ValidateSetup();
    bool accepted() const { return m_accepted; }

    ConductorType chosenType() const;
    DataSource chosenSource() const;
    // The row fill of a kind.
    void fillRows(ConductorType type);

    // d1, d2, d3 as last taken from the boxes.
    float d1 = 0, d2 = 0, d3 = 0;

    // Controls by their design names.
    std::array<QLineEdit *, 8> constantBox{};  // Text1..Text6, Text10, Text11 in check order
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr, *Text5 = nullptr,
              *Text6 = nullptr, *Text10 = nullptr, *Text11 = nullptr;
    QLineEdit *Text12 = nullptr, *Text13 = nullptr, *Text14 = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr, *Option7 = nullptr, *Option9 = nullptr, *Option4 = nullptr,
                 *Option10 = nullptr, *Option11 = nullptr;
    std::array<QLabel *, 20> Label8{};
    std::array<QLineEdit *, 20> Text7{}, Text8{}, Text9{};
    std::array<QLabel *, 2> Label11{};
    QPushButton *WantHelp = nullptr, *OpenToEdit = nullptr, *LockData = nullptr, *Cancel = nullptr,
                *AllSet = nullptr;
    QAction *Homez = nullptr, *Aboutz = nullptr;
    QGroupBox *Frame1 = nullptr, *Frame2 = nullptr, *Frame3 = nullptr, *Frame4 = nullptr;

private:
    void buildControls();
    void buildConstants(QWidget *surface);
    void buildChoices(QWidget *surface);
    void buildSpacings(QWidget *surface);
    void buildRows(QWidget *surface);
    void buildCommands(QWidget *surface);
    void setSpacingControlsEnabled(bool on);
    void kindStep();
    // Option1 and Option2: the kind's set made active and shown.
    void kindChosen(ConductorType type);
    void restartEditor();
    void spacingChanged(int box);

    bool m_accepted = false;
    bool m_coupling = false;
};

// The one instance; its close box unloads it.
suite::WindowSlot<GenData> &genDataSlot();
// Its entry in the registry (windowname::GenData). An update (no value)
// makes the chosen set active again through selectConductorDataSet; the
// query "kind" answers the kind chosen, "ACSR" or "AAAC", while the window
// is loaded.
suite::WindowRegistry::Entry genDataEntry();

// Sets ResultCode and ConductorKind for a choice and loads the set of a
// default or calculated choice into the shared state (own data leaves
// CondTable alone).
void applyDataSetChoice(ConductorType type, DataSource source);

// Makes the chosen set of a setup window active when ProgramCode is 310 (see
// the window's options); for own data it hides the setup window and shows
// the conductor table editor. Does nothing without a setup window (nullptr).
void selectConductorDataSet(GenData *setup);
// After a successful ValidateSetup: calculates a calculated set and shows
// the results sheet, or shows the editor for own ACSR data.
void RunConductorDataSet();

}  // namespace caldrimont

#pragma once

// The sag-tension window "Sag and Tension Calculations of Overhead Lines":
// boundary conditions of one span, the IS 802 wind-pressure frame, the
// results grid, the worked calculation, the tension-equation panel and the
// saved report. Option 12 of the main window shows it; Home and its close box
// go back to the main window and unload it.

#include "caldrimont/mechanics/sagchecks.h"
#include "caldrimont/mechanics/sagtension.h"
#include "shared/ui/window.h"
#include "shared/ui/workwindow.h"

#include <array>

class QAction;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace suite {
class FlexGrid;
class GridMenu;
}  // namespace suite

namespace caldrimont {

class Sag : public suite::WorkWindow {
    Q_OBJECT
public:
    explicit Sag(QWidget *parent = nullptr);
    ~Sag() override;

    // --- Boundary conditions ---------------------------------------------
    QLineEdit *Text2 = nullptr;   // conductor code
    QLineEdit *Text6 = nullptr;   // area (locked)
    QLineEdit *Text16 = nullptr;  // diameter (locked, shown only)
    QLineEdit *Text17 = nullptr;  // weight per km (locked)
    QLineEdit *Text18 = nullptr;  // UTS (locked)
    std::array<QLineEdit *, 17> Text1{};  // Text1(0)..Text1(16); index 13 has no box
    QCheckBox *Check1 = nullptr;  // start from the worst-load limit
    QCheckBox *Check2 = nullptr;  // start from the no-load limit
    std::array<QRadioButton *, 3> Option3{};
    QPushButton *FindWindPressure = nullptr;
    QPushButton *CondCodes = nullptr;
    QPushButton *EditCondVal = nullptr;
    QPushButton *DisplayCondLFs = nullptr;
    QPushButton *ClearCells = nullptr;
    QPushButton *TestValues = nullptr;
    QPushButton *Execute = nullptr;
    QLabel *Label22 = nullptr;
    suite::FlexGrid *MSFlexGrid1 = nullptr;
    suite::FlexGrid *MSFlexGrid2 = nullptr;

    // --- Wind pressure by IS 802 -----------------------------------------
    QLineEdit *Text7 = nullptr, *Text8 = nullptr, *Text9 = nullptr, *Text10 = nullptr, *Text11 = nullptr,
              *Text12 = nullptr;
    QPushButton *WindPress = nullptr, *Reliability = nullptr, *RiskCoeff = nullptr;
    QPushButton *Terrain = nullptr, *DragCoeff = nullptr, *GustResponse = nullptr;
    QWidget *Picture3_1 = nullptr;  // wind-speed zones
    QPlainTextEdit *Text13 = nullptr;  // reliability levels
    QWidget *Picture1 = nullptr;    // risk coefficients
    QWidget *Picture2 = nullptr;    // terrain categories
    QPlainTextEdit *Text14 = nullptr;  // drag coefficients
    QWidget *Picture3_0 = nullptr;  // gust response factors

    // --- Worked calculation ------------------------------------------------
    QPlainTextEdit *Text15 = nullptr;

    // --- Tension-equation panel ------------------------------------------
    QGroupBox *Frame1 = nullptr;
    QLineEdit *Text3 = nullptr;   // A
    QLineEdit *Text4 = nullptr;   // Z
    QLineEdit *Text5_1 = nullptr; // f
    QPushButton *FindF = nullptr;
    QPushButton *CloseEqn = nullptr;

    // --- Menus -------------------------------------------------------------
    QAction *Exits = nullptr;
    QAction *Home = nullptr;
    QAction *SaveAs = nullptr;
    QAction *EquationSolve = nullptr;
    QAction *CloseEquation = nullptr;
    QAction *CalDetails = nullptr;
    QAction *Aboutz = nullptr;
    QAction *Helpzm = nullptr;
    suite::GridMenu *pop = nullptr;

    // --- Handlers (public so that tests and the menus run the same code) --
    void Form_Load();
    void codeChanged();
    void minimumTemperatureRule();
    void EditCondVal_Click();
    void Execute_Click();
    void TestValues_Click();
    void ClearCells_Click();
    void DisplayCondLFs_Click();
    void FindWindPressure_Click();
    void toggleInformation(QWidget *item);
    void CalDetails_Click();
    void EquationSolve_Click();
    void CloseEqn_Click();
    void FindF_Click();
    void SaveAs_Click();
    void Home_Click();
    void Exits_Click();

    // The window's variables.
    const sag::SagWorkingState &state() const { return m_state; }
    const sag::SagResults &results() const { return m_results; }
    int editToggle() const { return m_editToggle; }
    bool loadFactorsShown() const { return m_loadFactorsShown; }
    // The worked calculation as last composed.
    const QStringList &workedCalculation() const { return m_workedLines; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildWindFrame(QWidget *parent);
    void buildBoundaryFrame(QWidget *parent);
    void buildInformationItems(QWidget *parent);
    void buildEquationPanel(QWidget *parent);
    void buildMenus();
    void fitScreenHeight();
    void FillResultsGrid();
    void lockConductorBoxes(const QColor &colour);
    QLineEdit *boxOf(sag::SagBox box) const;
    sag::ExecuteBoxes executeBoxes() const;
    void showValuesUsed();
    void syncCondIndexFromShared();
    void syncCondIndexToShared();

    sag::ConductorTable m_table{};
    sag::SagWorkingState m_state;
    sag::SagResults m_results;
    int m_editToggle = 0;
    bool m_loadFactorsShown = false;
    bool m_calcToggle = false;
    bool m_inCodeChange = false;
    QStringList m_workedLines;
    QList<QWidget *> m_leftItems, m_rightItems;
};

// The one sag window: loaded by the main window's option 12, unloaded by Home
// and by its close box.
suite::WindowSlot<Sag> &sagSlot();
// Option 12 of the main window: loads (when needed) and shows the window.
Sag *showSag();

}  // namespace caldrimont

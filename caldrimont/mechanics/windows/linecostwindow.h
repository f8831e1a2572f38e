#pragma once

// OHLCosting, "Overhead Line Cost Estimation": the cost of one km of overhead
// line for a chosen voltage, circuits, conductor, support and ruling span,
// with its break-up grid, the total in words and a saved text of the grid.
//
// The main window loads it (the constructor runs Form_Load) and shows it;
// Back shows the main window and hides this one, the close box shows the
// main window and unloads it (the widget deletes itself).
//
// The conductor list is priced from a default ACSR or AAAC set that the
// window keeps in a table of its own: the user's active CondTable,
// ConductorKind and the main window's data-set label are never touched here.

#include "caldrimont/mechanics/linecost.h"
#include "caldrimont/state/linestate.h"
#include "shared/ui/workwindow.h"

#include <array>
#include <optional>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace suite {
class FlexGrid;
class GridMenu;
}  // namespace suite

namespace caldrimont {

class OHLCosting : public suite::WorkWindow {
    Q_OBJECT
public:
    explicit OHLCosting(QWidget *parent = nullptr);
    ~OHLCosting() override;

    // Fills the lists, shows the date, works out the cost of the default
    // choices and greys the outputs until the user asks for a cost.
    void Form_Load();

    // The actions of the window's events, callable by name.
    void comboClick(int index);   // a choice in Combo1(index)
    void spanClick();             // a click into the span box
    void FindCost_Click();
    void SaveAs_Click();
    void Back_Click();
    void About_Click();

    // The outputs' state.
    void EnableCostOutputs();
    void DisableCostOutputs();
    void FillCostGrid();

    // The estimate of the last successful "Find Cost".
    const std::optional<LineCostResult> &lastResult() const { return m_result; }
    // The window's own conductor set (the default set of the chosen type).
    const CondTableData &costConductors() const { return m_conductors; }

    // Controls, by the names the window was designed with.
    QFrame *Frame1 = nullptr;
    std::array<QComboBox *, 6> Combo1{};  // 0 circuit, 1 conductor type, 2 voltage, 3 conductor, 4 structure, 5 height
    std::array<QLabel *, 6> Label1{};     // captions of Combo1(i)
    QLabel *Label2_0 = nullptr;           // "Rupees"
    QLabel *Label2_1 = nullptr;           // "Ruling Span in metres"
    QLabel *Label2_8 = nullptr;           // "per km"
    QLabel *Label2_9 = nullptr;           // the total in words
    QLabel *Label2_10 = nullptr;          // title of the break-up grid
    QLabel *Label3 = nullptr;             // "Today is dd/MM/yyyy"
    QLineEdit *Text2 = nullptr;           // ruling span
    QLineEdit *Text3 = nullptr;           // grand total
    QPushButton *FindCost = nullptr;
    suite::FlexGrid *Grid1 = nullptr;
    suite::GridMenu *CostGridPopup = nullptr;
    QLabel *StatusPanel = nullptr;
    QAction *BackMenu = nullptr;
    QAction *SaveAs = nullptr;
    QAction *AboutMenu = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildWindow();
    void buildInputs(QWidget *central);
    void buildOutputs(QWidget *central);
    void buildCostGridPopup();
    // Selects a list entry from the program and then runs that list's click
    // action once, as a choice by the user would.
    void selectEntry(int combo, int index);
    void FillCircuitList();
    void FillConductorTypeList();
    void FillVoltageList();
    void FillConductorNameList();
    void FillStructureList();
    void FillHeightList();
    void SetCircuitCount();
    void CountSupportsNow();
    void checkSpan();

    CondTableData m_conductors;
    qint32 m_spanMetres = DefaultSpanMetres;
    qint32 m_circuitCount = 1;
    double m_conductorKm = 3.3;
    SupportCounts m_counts;
    std::optional<LineCostResult> m_result;
};

}  // namespace caldrimont

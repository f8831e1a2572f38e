#pragma once

// The bill report window " Report Presentation and Bill Analysis Section":
// the selection panel on the left and the report grid on the right, with the
// selected-fields and all-fields reports, sorting, the report files and grid
// commands, and the Quick Help laid over the grid. Start-up loads it hidden
// and it lives for the whole run: Home and the refused close box bring the
// hub back and only hide it.

#include "caldrimont/billanalysis/billreport.h"
#include "caldrimont/billanalysis/billselection.h"
#include "shared/ui/registry.h"
#include "shared/ui/workwindow.h"

#include <array>
#include <functional>

class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTableView;

namespace caldrimont {

class BillSelectionPanel;
class ReportGridModel;

class ElBillRpt : public suite::WorkWindow {
    Q_OBJECT
public:

    explicit ElBillRpt(QWidget *parent = nullptr);

    BillSelectionPanel *Panel = nullptr;
    QTableView *RptGrid1 = nullptr;
    ReportGridModel *Grid = nullptr;
    QLabel *Label1 = nullptr;          // the heading line
    QPlainTextEdit *Text1 = nullptr;   // the Quick Help pane
    QLabel *Text2 = nullptr;           // its banner
    QPushButton *cmdClear = nullptr;
    QPushButton *ShowReport = nullptr;
    QPushButton *GoChart = nullptr;
    std::array<QLabel *, 4> StatusPanel{};

    QMenu *TableOption = nullptr, *SaveAs = nullptr, *Export = nullptr, *pop = nullptr;

    BillChoice Choice;
    // The extent of the current report that the save commands write.
    int ReportRowCount = 0;
    int ReportColCount = 0;

    // Handlers, public so that tests run what the controls and menus run.
    void ShowReport_Click();
    void Search_Selected();
    void Searcher_AllTitle();
    void WriteHeader();
    void cmdClear_Click();
    void Text1_DblClick();
    void MayIHelpU_Click();
    void GoChart_Click();
    void Ascending_Click() { sortSelection(false); }
    void Descending_Click() { sortSelection(true); }
    void Open_Click();
    void SaveText_Click();
    void SaveRpt_Click();
    void SelectAll_Click() { SelectWholeGrid(); }
    void SelectWholeGrid();
    void CopySel_Click();
    void ClearSel_Click();
    void ClearClip_Click();

    // The block of cells the grid commands work on: the selection's
    // bounding block, or the current cell.
    CellRange selectedBlock() const;
    void selectBlock(const CellRange &block);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildGrid(QWidget *central);
    void buildButtons(QWidget *central);
    void buildMenus();
    void showReport(BillReport report);
    // Reads the chosen bills (only `columns`, or all of them), and shows the
    // report `build` makes of them or says that no bill was found (after
    // what Clear does, when `clearWhenNone`).
    void runReport(const std::function<BillReport(BillRows)> &build, const QList<int> &columns, bool clearWhenNone);
    void sortSelection(bool descending);
};

// The registry's entry: its load runs the start-up load and builds the window
// hidden; it is never unloaded.
suite::WindowRegistry::Entry elBillRptEntry();
ElBillRpt *elBillRptWindow();

}  // namespace caldrimont

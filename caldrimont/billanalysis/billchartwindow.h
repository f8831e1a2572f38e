#pragma once

// The bill chart window " Report Presentation, Bill Analysis and Graphical
// Display Section": the selection panel, the five chart modes of "&Chart
// Options", the display types, "Show Chart" with its checks and the chart
// builders, Clear, the Quick Help over the chart, and the way back to the
// report window. Loaded hidden at start-up and kept for the whole run.

#include "caldrimont/billanalysis/billchart.h"
#include "caldrimont/billanalysis/billselection.h"
#include "shared/ui/registry.h"
#include "shared/ui/workwindow.h"

#include <array>

class QAction;
class QChart;
class QChartView;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace caldrimont {

class BillSelectionPanel;

inline constexpr const char *No3dViewMessage =
    "The 3-D view is not available in this installation; the chart is shown in 2-D.";

class ElBillCht : public suite::WorkWindow {
    Q_OBJECT
public:
    static constexpr const char *Name = "ElBillCht";

    // The modes in the order of the menu, with their ChartMode numbers.
    enum Mode : qint16 { TwelveMonths = 0, OneMonthMeters = 1, MonthTwoYears = 2, YearTotals = 3, PeriodShares = 4 };
    // The display types, left to right.
    enum class Kind { Bar, Line2d, Line3d, Area2d, View3d, Pie };

    explicit ElBillCht(QWidget *parent = nullptr);

    BillSelectionPanel *Panel = nullptr;
    QLabel *Label1 = nullptr;  // the mode title
    QGroupBox *Frame6 = nullptr, *Frame7 = nullptr;
    QChartView *MSChart1 = nullptr;
    std::array<QRadioButton *, 6> Option1{};  // in the order of Kind
    QPlainTextEdit *Text1 = nullptr;
    QLabel *Text2 = nullptr;
    QPushButton *GoReport = nullptr, *cmdClear = nullptr, *sChart = nullptr;
    std::array<QAction *, 5> ModeEntries{};  // in menu order
    QAction *ViewSetting = nullptr;
    std::array<QLabel *, 4> StatusPanel{};

    BillChoice Choice;
    qint16 ChartMode = TwelveMonths;
    Kind DisplayKind = Kind::Bar;
    ChartTable Chart;  // what the chart shows

    void setMode(Mode mode);
    void sChart_Click();
    void cmdClear_Click() { setMode(TwelveMonths); }
    void setKind(Kind kind);
    void MayIHelpU_Click();
    void Text1_DblClick();
    void GoReport_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildChartArea(QWidget *central);
    void buildMenus();
    void emptyChart();
    void draw();
    ChartRequest request() const;
};

suite::WindowRegistry::Entry elBillChtEntry();
ElBillCht *elBillChtWindow();

}  // namespace caldrimont

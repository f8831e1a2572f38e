#pragma once

// The bill chart window " Report Presentation, Bill Analysis and Graphical
// Display Section": the selection panel, the five chart modes of "&Chart
// Options", the display types, "Show Chart" with its checks and the chart
// builders, Clear, the Quick Help over the chart, and the way back to the
// report window. Built when first shown and kept for the whole run; its
// charts are drawn by graph modules loaded when first needed.

#include "caldrimont/billanalysis/billchart.h"
#include "caldrimont/billanalysis/chartappearance.h"
#include "caldrimont/billanalysis/windows/chart2dgraph.h"
#include "caldrimont/billanalysis/billselection.h"
#include "shared/ui/registry.h"
#include "shared/ui/workwindow.h"

#include <QColor>
#include <QImage>
#include <array>
#include <optional>

class QAction;
class QGraphicsView;
class QGroupBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace caldrimont {

class BillSelectionPanel;
class Chart3dView;

inline constexpr const char *NoChartsMessage = "The charts cannot be drawn: a part of the program is missing.";
inline constexpr const char *No3dViewMessage =
    "The 3-D view needs a working OpenGL display, which this session does not have; the chart is shown in 2-D.";

class ElBillCht : public suite::WorkWindow {
    Q_OBJECT
public:

    // The modes in the order of the menu, with their ChartMode numbers.
    enum Mode : qint16 { TwelveMonths = 0, OneMonthMeters = 1, MonthTwoYears = 2, YearTotals = 3, PeriodShares = 4 };
    // The display types, left to right.
    enum class Kind { Bar, Line2d, Line3d, Area2d, View3d, Pie };

    explicit ElBillCht(QWidget *parent = nullptr);

    // The 2-D graph module a new window loads (a test names one that is not
    // there).
    static inline const char *GraphModule = Chart2dModule;

    BillSelectionPanel *Panel = nullptr;
    QLabel *Label1 = nullptr;  // the mode title
    QGroupBox *Frame6 = nullptr, *Frame7 = nullptr;
    // The 2-D chart, drawn by the graph module loaded with the window; an
    // empty view when the module cannot be loaded.
    QGraphicsView *MSChart1 = nullptr;
    std::array<QRadioButton *, 6> Option1{};  // in the order of Kind
    QPlainTextEdit *Text1 = nullptr;
    QLabel *Text2 = nullptr;
    QPushButton *GoReport = nullptr, *cmdClear = nullptr, *sChart = nullptr;
    std::array<QAction *, 5> ModeEntries{};  // in menu order
    QAction *ViewSetting = nullptr;
    std::array<QLabel *, 4> StatusPanel{};
    QLabel *FootNote = nullptr;          // the footnote line under the chart
    Chart3dView *View3d = nullptr;      // the 3-D kinds, made when first drawn

    // "&View Setting" and the chart's pop-up menu.
    std::array<QAction *, LegendPlaceCount> LegendEntries{};  // by their codes
    QAction *NoLegend = nullptr, *ShowLegend = nullptr, *NoFootNote = nullptr, *ShowFootNote = nullptr;
    QAction *ChangeBGCol = nullptr, *ChangeBrdClr = nullptr, *ChangeFontSize = nullptr, *FNFontSize = nullptr;
    QAction *SaveViewSetting = nullptr;
    std::array<QAction *, SeriesColourEntries> SeriesCols{};
    QMenu *popCh = nullptr;
    QAction *CopyChart = nullptr, *ClearClipboard = nullptr;

    BillChoice Choice;
    qint16 ChartMode = TwelveMonths;
    Kind DisplayKind = Kind::Bar;
    ChartTable Chart;  // what the chart shows

    // The appearance; kept for the life of the window, only the background
    // and border colours are stored (elBillCht().ChartColours).
    LegendPlace LegendLocation = ChartLegendPlace;
    bool LegendVisible = true;
    int LegendPointSize = 0, FootNotePointSize = 0;  // 0: as designed
    QString FootNoteText;
    std::array<std::optional<QColor>, SeriesColourEntries> SeriesColours;
    std::optional<QColor> Backdrop, Border;  // unset: the chart's design
    struct Rgb {
        qint16 red = 0, green = 0, blue = 0;
    } PickedColour;
    // Rotation and elevation of the 3-D view once a click has stepped it.
    std::optional<qint16> ViewDegrees;

    void setMode(Mode mode);
    void sChart_Click();
    void cmdClear_Click() { setMode(TwelveMonths); }
    void setKind(Kind kind);
    void MayIHelpU_Click();
    void Text1_DblClick();
    void GoReport_Click();

    void setLegendPlace(LegendPlace place);
    void setLegendVisible(bool visible);
    void setFootNoteShown(bool shown);
    void ChangeBGCol_Click();
    void ChangeBrdClr_Click();
    void SeriesCols_Click(int index);
    void ChangeFontSize_Click();
    void FNFontSize_Click();
    void MSChart1_Click();
    void MSChart1_MouseUp(Qt::MouseButton button, const QPoint &globalPos);
    void copyChart();
    QImage chartImage() const;
    // Whether the chart on view is the real 3-D one.
    bool showing3d() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildChartArea(QWidget *central);
    void buildMenus();
    void buildViewSetting(QMenu *menu);
    bool FindRGB();
    void changeStoredColour(int first, std::optional<QColor> &onChart);
    void SetClr();
    void DisEnableSeries();
    void askFontSize(const QString &promptText, int &points);
    bool threeDimensional() const;
    ChartLook look() const;
    Chart2dGraph *m_graph2d = nullptr;  // nothing without the module
    bool m_toldNoCharts = false;
    std::optional<bool> m_openGL;
    void emptyChart();
    void draw();
    ChartRequest request() const;
};

suite::WindowRegistry::Entry elBillChtEntry();
ElBillCht *elBillChtWindow();

}  // namespace caldrimont

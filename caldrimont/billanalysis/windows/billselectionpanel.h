#pragma once

// The selection panel down the left side of the bill report and bill chart
// windows: the report period, the fourteen field boxes with "ALL FIELDS",
// and the meter list with "Check All". Each window has its own panel and
// its own BillChoice; the panel turns its controls into that choice.

#include "caldrimont/billanalysis/billanalysisstartup.h"
#include "caldrimont/billanalysis/billselection.h"

#include "shared/ui/registry.h"
#include "shared/ui/window.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;

namespace suite {
class WorkWindow;
}

namespace caldrimont {

class BillSelectionPanel : public QWidget {
    Q_OBJECT
public:
    // `period` is the window's start-up state of its period lists, which the
    // panel shows and keeps up to date with the user's choice.
    BillSelectionPanel(BillPeriodLists &period, QWidget *parent = nullptr);

    QGroupBox *FramePeriod = nullptr, *FrameFrom = nullptr, *FrameTo = nullptr;
    QComboBox *Combo1 = nullptr, *Combo2 = nullptr;  // FROM month and year
    QComboBox *Combo3 = nullptr, *Combo4 = nullptr;  // TO month and year
    QLabel *Label2 = nullptr;
    QGroupBox *FrameFields = nullptr;
    QCheckBox *Check2 = nullptr;  // "ALL FIELDS"
    std::array<QPushButton *, BillFieldBoxCount> Check1{};
    QGroupBox *FrameMeters = nullptr;
    QListWidget *List1 = nullptr;
    QPushButton *CmdCheck = nullptr;

    // The procedures of the panel, on the window's BillChoice.
    void TestPeriod(BillChoice &choice) const;
    void CheckFields(BillChoice &choice) const;
    void CheckMeters(BillChoice &choice) const;
    void CmdCheck_Click();
    // The period lists and the meter list (sorted) as the state holds them.
    void showPeriod();
    void showMeters();

    // The meter list's entries and their marks, in list order.
    QStringList meterEntries() const;
    void setMeterChecked(int entry, bool checked);

signals:
    // "Meter Selection Index - " and the entry, for the status bar.
    void meterSelected(const QString &text);
    // A click on "Valid for dd/MM/yy".
    void periodLabelClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildPeriod();
    void buildFields();
    void buildMeters();
    BillPeriodLists &m_period;
};

// The room the panel needs, in twips, from the window's left edge.
inline constexpr int BillPanelWidth = 2640;

// The four panels of a bill analysis window's status bar: its title,
// "Brindacore", the date and the agency ("Company" until one is chosen).
std::array<QLabel *, 4> addBillStatusPanels(QStatusBar *bar, const QString &title);

// What the report and chart windows share around their panel: the window
// itself (a fixed window whose close box only hides it), and the Quick Help
// pane with its banner, both hidden, over the display area. A double click
// on the pane reaches `doubleClick`'s event filter.
QWidget *setUpBillAnalysisWindow(suite::WorkWindow *window, const QString &name, const QString &title);
struct QuickHelpPane {
    QPlainTextEdit *text = nullptr;  // Text1
    QLabel *banner = nullptr;        // Text2
    // Shows both over the display with `help` (CR LF line ends).
    void show(const QString &help) const;
    void hide() const;
};
// The registry's entry of a bill analysis window: its load runs the start-up
// load and builds the window hidden; it is never unloaded, only hidden.
template <typename W>
suite::WindowRegistry::Entry billAnalysisEntry(suite::WindowSlot<W> &slot, void (*startupLoad)())
{
    suite::WindowRegistry::Entry e;
    e.load = [&slot, startupLoad]() -> QWidget * {
        startupLoad();
        return slot.load();
    };
    e.loaded = [&slot]() -> QWidget * { return slot.get(); };
    e.show = [&slot, startupLoad] {
        startupLoad();
        slot.show();
    };
    e.unload = [&slot] { slot.hide(); };
    return e;
}

// The rest of a bill analysis window's set-up once its controls are built:
// the status bar (panel 4 from `agency` of billTariffDisplay(), kept up to
// date), the fixed size, the meter list following the loaded meter list, the
// status text of a clicked meter, and the click of "Valid for dd/MM/yy",
// which forms the period of `choice` and nothing else.
std::array<QLabel *, 4> finishBillAnalysisWindow(suite::WorkWindow *window, BillSelectionPanel *panel,
                                                 BillChoice &choice, const QString &title,
                                                 QString (*agency)());

QuickHelpPane addQuickHelpPane(QWidget *central, const QRect &area, const QString &banner, QObject *doubleClick);

}  // namespace caldrimont

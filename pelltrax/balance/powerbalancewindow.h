#pragma once

// PowerBalance: the note in front of the power-balance workbook. "Go Excel"
// opens the workbook in the spreadsheet program and ends Pelltrax; Back and
// Cancel hide the note; its close box unloads it.

#include "shared/ui/window.h"
#include "shared/ui/workwindow.h"

#include <QList>

class QLabel;
class QPushButton;

namespace pelltrax {

inline constexpr const char *WorkbookFile = "Power Balance.xls";

class PowerBalance : public suite::WorkWindow {
    Q_OBJECT
public:
    explicit PowerBalance(QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;  // "ATTENTION USER!"
    QLabel *Label2 = nullptr;  // the instruction
    QPushButton *GoBack = nullptr, *Cancel = nullptr, *GoExcel = nullptr;
    QList<QLabel *> statusPanels;

    void GoExcelClick();
};

suite::WindowSlot<PowerBalance> &powerBalanceSlot();

}  // namespace pelltrax

#pragma once

// CablesList: the list of the cable codes with their cross-sections, shown
// beside a window whose boxes ask for a cable code.

#include "shared/ui/registry.h"
#include "shared/ui/window.h"

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace wendrift {

class CablesList : public QWidget {
    Q_OBJECT
public:
    explicit CablesList(QWidget *parent = nullptr);

    QPlainTextEdit *Text1 = nullptr;
    QPushButton *Command1 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// The one CablesList window (its close box unloads it).
suite::WindowSlot<CablesList> &cablesListSlot();

// Puts the code list into CablesList.Text1, loading the window when needed;
// it does not show it.
void ShowCableCodes();

// Its entry in the registry (windowname::CablesList): showing it puts the
// code list in first.
suite::WindowRegistry::Entry cablesListEntry();

}  // namespace wendrift

#pragma once

// Connections: the sixteen standard vector groups as captions; a click,
// Enter or Space on the caption in focus, or its accessible press action
// shows that group's connection and vector diagram. Back hides it with the
// group on display; the close box brings back Dd0 and unloads it.

#include "pelltrax/connections/vectorgroups.h"
#include "shared/ui/window.h"
#include "shared/ui/workwindow.h"

#include <QList>

class QAction;
class QGroupBox;
class QLabel;

namespace pelltrax {

class Connections : public suite::WorkWindow {
    Q_OBJECT
public:
    explicit Connections(QWidget *parent = nullptr);

    QList<QLabel *> Image1;  // the sixteen diagrams, one shown at a time
    QList<QLabel *> Label1;  // the sixteen captions
    QGroupBox *Frame1 = nullptr, *Frame2 = nullptr;
    QAction *Back = nullptr;
    QList<QLabel *> statusPanels;

    int shownGroup() const { return m_shown; }

    // Every caption black and every diagram hidden.
    void ResetColor();
    // A click on caption k.
    void showGroup(int k);
    // What the hub does after showing the window: it opens on Dd0.
    void openOnFirstGroup();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    int m_shown = 0;
};

suite::WindowSlot<Connections> &connectionsSlot();

}  // namespace pelltrax

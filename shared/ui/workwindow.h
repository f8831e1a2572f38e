#pragma once

#include "shared/ui/windowlayer.h"

#include <QMainWindow>
#include <QString>
#include <functional>

class QAction;
class QCloseEvent;
class QShowEvent;
class QMenuBar;

namespace suite {

class WindowRegistry;

// A window opened from a program's hub. Home and its close box bring the hub
// back and unload the window from the registry, so that its next opening
// starts afresh; once the program is ending there is nothing to go back to.
class WorkWindow : public QMainWindow {
    Q_OBJECT
public:
    // The hub every work window returns to.
    static constexpr const char *HubName = "Main";

    // What leaving the window does with it.
    enum class Leaving {
        Unload,  // destroyed; reopening builds it anew
        Hide,    // kept, with what it shows, for the next opening
    };

    WorkWindow(WindowRegistry &registry, const QString &name, QWidget *parent = nullptr);

    const QString &registryName() const { return m_name; }
    WindowRegistry &registry() const { return m_registry; }

    // The hub comes back; this window goes as `leaving` says (a window that
    // is not the registered one, such as a test's own, is only hidden).
    void goHome(Leaving leaving = Leaving::Unload);

    // How the close box leaves the window (Unload unless set otherwise).
    void setCloseLeaving(Leaving leaving) { m_closeLeaving = leaving; }

    // A command of the menu bar with its design name and action.
    QAction *addMenuCommand(const QString &caption, const QString &objectName, std::function<void()> action);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    WindowRegistry &m_registry;
    QString m_name;
    Leaving m_closeLeaving = Leaving::Unload;
};

}  // namespace suite

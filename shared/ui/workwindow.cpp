#include "shared/ui/workwindow.h"

#include "shared/ui/application.h"
#include "shared/ui/registry.h"
#include "shared/ui/window.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenuBar>
#include <QShowEvent>

namespace suite {

WorkWindow::WorkWindow(WindowRegistry &registry, const QString &name, QWidget *parent)
    : QMainWindow(parent), m_registry(registry), m_name(name)
{
}

void WorkWindow::goHome(Leaving leaving)
{
    m_registry.show(QString::fromLatin1(HubName));
    if (leaving == Leaving::Unload && m_registry.loaded(m_name) == this)
        m_registry.unload(m_name);
    else
        hide();
}

QAction *WorkWindow::addMenuCommand(const QString &caption, const QString &objectName, std::function<void()> action)
{
    QAction *a = menuBar()->addAction(caption);
    a->setObjectName(objectName);
    connect(a, &QAction::triggered, this, [action = std::move(action)] { action(); });
    return a;
}

void WorkWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    if (programEnding())
        return;
    goHome(m_closeLeaving);
}

void WorkWindow::showEvent(QShowEvent *event)
{
    // After the window's own fitting (a subclass's showEvent comes first): a
    // window designed for a larger screen than this one scrolls inside the
    // work area, placed again at its new size before it is mapped.
    if (fitClientToWorkArea(this))
        keepInsideWorkArea(this);
    QMainWindow::showEvent(event);
}

}  // namespace suite

/*
 * Applies a title, window flags and four menu commands to the window passed in; Home and Help run
 * the caller's callbacks, while Exit and About do the same for each caller.
 */
#include "caldrimont/analyses/windows/economicframe.h"

#include "caldrimont/registry/program.h"

namespace caldrimont {

EconomicMenu setUpEconomicFrame(suite::WorkWindow *window, const QString &title, const QString &helpCaption,
                                const QString &helpName, std::function<void()> home, std::function<void()> help)
{
    window->setObjectName(window->registryName());
    window->setWindowTitle(title);
    // setWindowFlags replaces the whole set, so each wanted hint is listed. No maximize hint is
    // among them, and the last flag gives a border that cannot be dragged on Windows.
    window->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                           | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    EconomicMenu menu;
    menu.Exits = window->addMenuCommand(QStringLiteral("E&xit"), QStringLiteral("Exits"), [] { EndProgram(); });
    menu.Home = window->addMenuCommand(QStringLiteral("&Home"), QStringLiteral("Home"), std::move(home));
    menu.About = window->addMenuCommand(QStringLiteral("&About"), QStringLiteral("About"),
                                        [] { windows().show(windowname::prginfo); });
    menu.Help = window->addMenuCommand(helpCaption, helpName, std::move(help));
    return menu;
}

}  // namespace caldrimont

#pragma once

// What the two windows of the most-economical conductor share around their
// contents: a fixed-size frame with its title and the menu bar's Exit, Home,
// About and Help.

#include "shared/ui/workwindow.h"

#include <QString>
#include <functional>

class QAction;

namespace caldrimont {

struct EconomicMenu {
    QAction *Exits = nullptr, *Home = nullptr, *About = nullptr, *Help = nullptr;
};

// `helpCaption` and `helpName` are the Help command's caption and design name.
EconomicMenu setUpEconomicFrame(suite::WorkWindow *window, const QString &title, const QString &helpCaption,
                                const QString &helpName, std::function<void()> home, std::function<void()> help);

}  // namespace caldrimont

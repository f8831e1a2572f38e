#pragma once

#include <QString>
#include <functional>

// How the windows of Caldrimont reach one another without knowing each
// other's classes. The main window fills these at start-up with the real
// windows; a test fills them with its own recorders. An empty entry does
// nothing.
namespace caldrimont::hub {

// Shows the main window again (Home, a work window's close box).
inline std::function<void()> showMain;
// Shows the program-information dialog.
inline std::function<void()> showAbout;
// Builds the results sheet for the current ResultCode (its public Form_Load)
// and shows it.
inline std::function<void()> loadResultsSheet;
inline std::function<void()> showResultsSheet;
// Shows a work window by its name ("inputs", "GenData", "graph", "RegDropOHLm",
// "MWkmOHL", "AreaConstantC", "AddCond", "Sag", "OHLCosting", "CreateReport",
// "ResultRDC", "acsrList", ...), loading it first when needed.
inline std::function<void(const QString &window)> showWindow;
// Hides or unloads a window by name.
inline std::function<void(const QString &window)> hideWindow;
inline std::function<void(const QString &window)> unloadWindow;
// Sets the main window's data-set label (the conductor setup writes it).
inline std::function<void(const QString &caption)> setDataSetLabel;

inline void call(const std::function<void()> &f)
{
    if (f)
        f();
}
inline void call(const std::function<void(const QString &)> &f, const QString &arg)
{
    if (f)
        f(arg);
}

}  // namespace caldrimont::hub

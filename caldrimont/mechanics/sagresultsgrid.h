#pragma once

// The texts of the sag-tension results grid (40 × 12) and of the small
// loading-factor grid, composed from the results alone; the window only puts
// them into its grids.

#include "caldrimont/mechanics/sagtension.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace caldrimont::sag {

inline constexpr int ResultsRows = 40;
inline constexpr int ResultsCols = 12;

// The grid's format string; it also gives the texts of row 0.
QString resultsFormatString();
// Column widths as the number of letters "Z" whose width each column takes.
std::array<int, ResultsCols> resultsSizingLetters();

struct LimitRemark {
    int row = 0;
    bool withinLimit = false;  // green when within, red otherwise
};

struct ResultsGridText {
    std::array<std::array<QString, ResultsCols>, ResultsRows> cells;  // row 0 holds the header texts
    std::vector<LimitRemark> remarks;                                 // the three coloured cells, column 11
};

// Rows 0 to 27 as the grid shows them after a calculation; `now` gives the
// footer's date and time.
ResultsGridText composeResultsGrid(const SagResults &r, const QDateTime &now);

struct LoadFactorGridText {
    QString formatString;  // "^WIND LOAD|^-18°C|^32°C|^55°C"
    std::array<std::array<QString, 4>, 4> cells;
};
LoadFactorGridText composeLoadFactorGrid(const SagResults &r);

// The limit remark text for a tension T against p % of UTS.
QString limitRemark(double uts, double pct, double tension, bool *within = nullptr);

}  // namespace caldrimont::sag

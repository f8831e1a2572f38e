#include "shared/core/gridtext.h"

namespace suite::gridtext {

QString join(const QList<QStringList> &rows)
{
    QString out;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        if (r > 0)
            out += RowSeparator;
        out += rows.at(r).join(CellSeparator);
    }
    return out;
}

QList<QStringList> split(const QString &text)
{
    QList<QStringList> rows;
    QStringList cells;
    QString cellText;
    bool sawLineFeed = false;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar ch = text.at(i);
        if (ch == CellSeparator) {
            cells << cellText;
            cellText.clear();
        } else if (ch == u'\r' || ch == u'\n') {
            if (ch == u'\r' && i + 1 < n && text.at(i + 1) == u'\n') {
                ++i;
                sawLineFeed = true;
            } else if (ch == u'\n') {
                sawLineFeed = true;
            }
            cells << cellText;
            cellText.clear();
            rows << cells;
            cells.clear();
        } else {
            cellText += ch;
        }
    }
    const bool endsWithBreak = n > 0 && (text.at(n - 1) == u'\r' || text.at(n - 1) == u'\n');
    // Text from other programs ends its last line with a line break; our own
    // grid text never does, and there a final CR starts a last, empty row.
    if (!(endsWithBreak && sawLineFeed)) {
        cells << cellText;
        rows << cells;
    }
    return rows;
}

}  // namespace suite::gridtext

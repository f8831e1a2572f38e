/*
 * Serves the cells of a report table to a grid view and tells the view how far each change
 * reaches. Replacing the table resets the model, since rows and columns may differ; clearing,
 * editing and sorting keep the extent and report changed cells instead. Texts and styles are read
 * from the table on each request, so a change must go through these methods to be seen.
 */
#include "caldrimont/billanalysis/windows/reportgridmodel.h"

#include "shared/ui/window.h"

#include <QApplication>
#include <QBrush>
#include <QPalette>

namespace caldrimont {

int ReportGridModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : m_table.rowCount(); }

int ReportGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_table.columnCount();
}

QVariant ReportGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const int r = index.row(), c = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return m_table.text(r, c);
    case Qt::FontRole:
        return m_table.style(r, c).bold ? QVariant(m_bold) : QVariant();
    case Qt::BackgroundRole:
        switch (m_table.style(r, c).shade) {
        case CellShade::Total:
            return QBrush(suite::vbColor(0xC0FFC0));
        case CellShade::Average:
            return QBrush(suite::vbColor(0xC0E0FF));
        case CellShade::None:
            break;
        }
        // Reached only by cells without a shade, so a total or average shade wins over the button
        // colour of a heading.
        if (r == 0 || c == 0)
            return QApplication::palette().brush(QPalette::Button);
        return {};
    default:
        return {};
    }
}

void ReportGridModel::setTable(ReportTable table)
{
    beginResetModel();
    m_table = std::move(table);
    endResetModel();
}

void ReportGridModel::clear()
{
    m_table.clear();
    // An empty table has no last cell to name, so nothing is sent for it.
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void ReportGridModel::setText(int row, int col, const QString &text)
{
    m_table.setValue(row, col, text);
    const QModelIndex i = index(row, col);
    emit dataChanged(i, i);
}

void ReportGridModel::sortBlock(const CellRange &block, bool descending)
{
    // Views must hear of the reordering before the rows move and again after it; the dataChanged
    // below then covers the whole grid, as texts and styles may have moved with their rows.
    emit layoutAboutToBeChanged();
    sortRows(m_table, block, descending);
    emit layoutChanged();
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

}  // namespace caldrimont

#pragma once

// The report grid's model: a view over the report table, so that a report of
// many bills keeps no widget or text per cell and draws only what is shown.
// Row 0 and column 0 are the fixed headings; bold type and the total and
// average shades come from the table.

#include "caldrimont/billanalysis/billreport.h"

#include <QAbstractTableModel>
#include <QFont>

namespace caldrimont {

class ReportGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    // The type of the bold cells (the grid's own font in bold).
    void setBoldFont(const QFont &font) { m_bold = font; }

    const ReportTable &table() const { return m_table; }
    void setTable(ReportTable table);
    // Texts and cell formats cleared, the extent kept.
    void clear();
    void setText(int row, int col, const QString &text);
    void sortBlock(const CellRange &block, bool descending);

private:
    ReportTable m_table;
    QFont m_bold;
};

}  // namespace caldrimont

/*
 * Feeds a view from one flat list of entries that is replaced as a whole; a row outside the list
 * gives an empty answer instead of failing.
 */
#include "caldrimont/bills/billlistmodel.h"

namespace caldrimont {

void BillListModel::setEntries(QList<BillListEntry> entries)
{
    // The swap must stand between the two reset calls, so that attached views drop their old
    // indexes and read the new rows.
    beginResetModel();
    m_entries = std::move(entries);
    endResetModel();
}

QStringList BillListModel::texts() const
{
    QStringList texts;
    texts.reserve(m_entries.size());
    for (const BillListEntry &e : m_entries)
        texts.append(e.billNumber);
    return texts;
}

qint64 BillListModel::idAt(int row) const
{
    return row >= 0 && row < m_entries.size() ? m_entries.at(row).id : 0;
}

QString BillListModel::textAt(int row) const
{
    return row >= 0 && row < m_entries.size() ? m_entries.at(row).billNumber : QString();
}

int BillListModel::rowCount(const QModelIndex &parent) const
{
    // Entries have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant BillListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_entries.size())
        return QVariant();
    const BillListEntry &e = m_entries.at(index.row());
    if (role == Qt::DisplayRole)
        return e.billNumber;
    if (role == Qt::UserRole)
        return e.id;
    return QVariant();
}

}  // namespace caldrimont

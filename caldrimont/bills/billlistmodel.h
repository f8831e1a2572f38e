#pragma once

// The entries of one browser list of the bill window: a bill number (or a
// meter number) with the row's ID, 0 for a meter. A plain list model, so that
// a list of many thousand bills is filled at once.

#include "caldrimont/bills/billbrowser.h"

#include <QAbstractListModel>
#include <QList>
#include <QStringList>

namespace caldrimont {

class BillListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void setEntries(QList<BillListEntry> entries);
    const QList<BillListEntry> &entries() const { return m_entries; }
    // The texts in list order.
    QStringList texts() const;
    // The ID of an entry; 0 outside the list.
    qint64 idAt(int row) const;
    QString textAt(int row) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QList<BillListEntry> m_entries;
};

}  // namespace caldrimont

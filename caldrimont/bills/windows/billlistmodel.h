#pragma once

// The entries of one browser list of the bill window: a bill number (or a
// meter number) with the row's ID, 0 for a meter. Either a plain list, filled
// at once, or a paged one: the row count is known, and the entries are read a
// page at a time when a view first asks for one of them, so that a list of
// many thousand bills reads only what is on view.

#include "caldrimont/bills/billbrowser.h"

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <exception>
#include <functional>
#include <vector>

class QWidget;

namespace caldrimont {

// What a paged list reads: `count` entries from entry `offset`, and the whole
// list; each raises what its query raises.
struct BillListSource {
    qint64 rowCount = 0;
    std::function<QList<BillListEntry>(qint64 offset, qint64 count)> page;
    std::function<QList<BillListEntry>()> whole;
    // The entries from 0 already read (the first page), if any.
    QList<BillListEntry> firstPage;
};

class BillListModel : public QAbstractListModel {
    Q_OBJECT
public:
    static constexpr int PageSize = BillListPageSize;

    using QAbstractListModel::QAbstractListModel;

    void setEntries(QList<BillListEntry> entries);
    // A paged list. A page that cannot be read is shown as empty entries and
    // told once, after the event that asked for it, to `reportTo` with the
    // error's number and text; later reads go on.
    void setPaged(BillListSource source, QWidget *reportTo);

    // The whole list in order; a paged list reads it in one go (once) and
    // raises what that read raises.
    const QList<BillListEntry> &entries() const;
    // The texts in list order, as entries().
    QStringList texts() const;
    // The ID of an entry; 0 outside the list (or in a page that failed).
    qint64 idAt(int row) const;
    QString textAt(int row) const;
    // The pages read since the list was set (the first page included).
    int pagesRead() const { return m_pagesRead; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    // The entry of a row, its page read when it is not yet; nullptr outside
    // the list or in a page that could not be read.
    const BillListEntry *entry(int row) const;
    void reportFailure(std::exception_ptr failure) const;

    mutable QList<BillListEntry> m_entries;  // a plain list, or a paged one read whole
    mutable bool m_whole = true;             // m_entries holds every entry
    BillListSource m_source;
    mutable std::vector<QList<BillListEntry>> m_pages;
    mutable std::vector<bool> m_pageRead;
    mutable int m_pagesRead = 0;
    mutable bool m_failureTold = false;
    QPointer<QWidget> m_reportTo;
};

}  // namespace caldrimont

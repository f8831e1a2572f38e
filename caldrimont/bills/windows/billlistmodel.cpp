/*
 * Serves a list view with entries from a full list in memory or from pages fetched on demand, with
 * m_whole telling which of the two is in force. Row lookups go through entry(), which reads and
 * keeps a page at its first use. entries() turns a paged list into a full one without a model
 * reset, since the row count does not change. The stores are mutable because a view reads through
 * const methods.
 */
#include "caldrimont/bills/windows/billlistmodel.h"

#include "shared/ui/prompt.h"

#include <QMetaObject>
#include <QWidget>
#include <exception>

namespace caldrimont {

void BillListModel::setEntries(QList<BillListEntry> entries)
{
    beginResetModel();
    m_source = BillListSource();
    m_pages.clear();
    m_pageRead.clear();
    m_pagesRead = 0;
    m_entries = std::move(entries);
    m_whole = true;
    endResetModel();
}

void BillListModel::setPaged(BillListSource source, QWidget *reportTo)
{
    beginResetModel();
    m_source = std::move(source);
    m_source.rowCount = std::max<qint64>(m_source.rowCount, 0);
    m_entries.clear();
    m_whole = false;
    // The division rounds up, so one row more than PageSize gives two pages and no rows give none.
    const size_t pages = size_t((m_source.rowCount + PageSize - 1) / PageSize);
    m_pages.assign(pages, {});
    m_pageRead.assign(pages, false);
    m_pagesRead = 0;
    m_failureTold = false;
    m_reportTo = reportTo;
    if (!m_source.firstPage.isEmpty() && pages > 0) {
        m_pages[0] = std::move(m_source.firstPage);
        m_pageRead[0] = true;
        m_pagesRead = 1;
    }
    m_source.firstPage.clear();
    endResetModel();
}

const QList<BillListEntry> &BillListModel::entries() const
{
    // If whole() raises, no member has changed yet and the list goes on as a paged one.
    if (!m_whole) {
        QList<BillListEntry> all = m_source.whole();
        // The list keeps the length it was given: the rows on view stay
        // where they are.
        all.resize(qsizetype(m_source.rowCount));
        m_entries = std::move(all);
        m_whole = true;
        m_pages.clear();
        m_pageRead.clear();
    }
    return m_entries;
}

QStringList BillListModel::texts() const
{
    QStringList texts;
    const QList<BillListEntry> &all = entries();
    texts.reserve(all.size());
    for (const BillListEntry &e : all)
        texts.append(e.billNumber);
    return texts;
}

void BillListModel::reportFailure(std::exception_ptr failure) const
{
    if (m_failureTold)
        return;
    m_failureTold = true;
    // A view asks for entries while it paints: the message waits for the
    // paint to end.
    QPointer<QWidget> parent = m_reportTo;
    // The queued call is dropped if the model is destroyed first. The QPointer turns null if the
    // widget goes, and the exception pointer keeps the error alive until it is shown.
    QMetaObject::invokeMethod(
        const_cast<BillListModel *>(this),
        [parent, failure] { suite::prompt::guarded(parent, [failure] { std::rethrow_exception(failure); }); },
        Qt::QueuedConnection);
}

const BillListEntry *BillListModel::entry(int row) const
{
    if (row < 0 || row >= rowCount())
        return nullptr;
    if (m_whole)
        return &m_entries.at(row);
    const size_t page = size_t(row / PageSize);
    if (!m_pageRead[page]) {
        // The page is marked before the attempt, so a page that fails stays empty and is not
        // queried again at each repaint. It still counts in m_pagesRead.
        m_pageRead[page] = true;
        ++m_pagesRead;
        try {
            m_pages[page] = m_source.page(qint64(page) * PageSize, PageSize);
        } catch (const std::exception &) {
            reportFailure(std::current_exception());
        }
    }
    const QList<BillListEntry> &entries = m_pages[page];
    const qsizetype at = row % PageSize;
    // A page may hold fewer entries than the row count promised; such a row has no entry.
    return at < entries.size() ? &entries.at(at) : nullptr;
}

qint64 BillListModel::idAt(int row) const
{
    const BillListEntry *e = entry(row);
    return e ? e->id : 0;
}

QString BillListModel::textAt(int row) const
{
    const BillListEntry *e = entry(row);
    return e ? e->billNumber : QString();
}

int BillListModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return int(m_whole ? m_entries.size() : m_source.rowCount);
}

QVariant BillListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || (role != Qt::DisplayRole && role != Qt::UserRole))
        return QVariant();
    const BillListEntry *e = entry(index.row());
    if (role == Qt::DisplayRole)
        return e ? e->billNumber : QString();
    return e ? e->id : qint64(0);
}

}  // namespace caldrimont

#include "manualbrowser/window/documentviewerwindow.h"

#include "manualbrowser/documents/documents.h"
#include "manualbrowser/manual/manual.h"
#include "manualbrowser/window/program.h"
#include "shared/ui/controls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QVBoxLayout>

namespace manualbrowser {

DocumentViewerWindow::DocumentViewerWindow(QWidget *parent)
    : suite::WorkWindow(windows(), windowname::Document, parent)
{
    setObjectName(QStringLiteral("DocumentViewer"));
    resize(720, 820);
    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(6, 6, 6, 6);
    auto *bar = new QHBoxLayout;
    m_previous = suite::controls::button(central, QStringLiteral("< Previous page"), {}, QStringLiteral("PreviousPage"));
    m_next = suite::controls::button(central, QStringLiteral("Next page >"), {}, QStringLiteral("NextPage"));
    m_pageText = new QLabel(central);
    m_pageText->setObjectName(QStringLiteral("PageText"));
    m_pageText->setFont(suite::controls::captionFont());
    bar->addWidget(m_previous);
    bar->addWidget(m_next);
    bar->addSpacing(12);
    bar->addWidget(m_pageText, 1);
    layout->addLayout(bar);

    m_document = new QPdfDocument(this);
    m_view = new QPdfView(central);
    m_view->setObjectName(QStringLiteral("DocumentView"));
    m_view->setAccessibleName(QStringLiteral("Document pages"));
    m_view->setDocument(m_document);
    m_view->setPageMode(QPdfView::PageMode::MultiPage);
    m_view->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    m_view->setPageSpacing(8);
    layout->addWidget(m_view, 1);
    setCentralWidget(central);
    statusBar()->setSizeGripEnabled(true);

    connect(m_previous, &QPushButton::clicked, this, [this] { goToPage(currentPage() - 1); });
    connect(m_next, &QPushButton::clicked, this, [this] { goToPage(currentPage() + 1); });
    connect(m_view->pageNavigator(), &QPdfPageNavigator::currentPageChanged, this, [this] { updatePageText(); });
    // The view lays its pages out again at every change of its size but
    // keeps its scroll value in pixels, which then points into another part
    // of the document: the page asked for is shown again once the view has
    // its new layout. Scrolling by the bar, the wheel or the keys lets the
    // view go where the user takes it.
    QScrollBar *scroll = m_view->verticalScrollBar();
    connect(scroll, &QScrollBar::rangeChanged, this, [this] {
        if (m_heldPage < 0 || m_showQueued)
            return;
        m_showQueued = true;
        QMetaObject::invokeMethod(this, [this] {
            m_showQueued = false;
            showHeldPage();
        }, Qt::QueuedConnection);
    });
    connect(scroll, &QScrollBar::actionTriggered, this, [this] { m_heldPage = -1; });
}

bool DocumentViewerWindow::showDocument(int label, int page)
{
    const ManualDocument &doc = manualDocuments().at(label);
    m_label = label;
    setWindowTitle(QStringLiteral("Technology behind KAVRO - ") + doc.caption.simplified());
    const QPdfDocument::Error error = m_document->load(documentResource(doc));
    if (error != QPdfDocument::Error::None || m_document->status() != QPdfDocument::Status::Ready) {
        statusBar()->showMessage(QStringLiteral("The document \"%1\" cannot be shown: it is damaged or missing.")
                                     .arg(doc.caption.simplified()));
        updatePageText();
        return false;
    }
    statusBar()->clearMessage();
    goToPage(page);
    return true;
}

int DocumentViewerWindow::currentPage() const { return m_view->pageNavigator()->currentPage(); }

void DocumentViewerWindow::goToPage(int page)
{
    if (m_document->pageCount() == 0)
        return;
    m_heldPage = std::clamp(page, 0, m_document->pageCount() - 1);
    showHeldPage();
}

void DocumentViewerWindow::showHeldPage()
{
    const int count = m_document->pageCount();
    if (m_heldPage < 0 || m_heldPage >= count)
        return;
    QPdfPageNavigator *navigator = m_view->pageNavigator();
    // The view scrolls to a page's top only when the current page changes;
    // it may already count the page asked for as current while showing
    // another part of the document (the page under the upper part of the
    // view), so it first passes by a neighbour.
    if (navigator->currentPage() == m_heldPage && count > 1)
        navigator->update(m_heldPage > 0 ? m_heldPage - 1 : 1, {}, navigator->currentZoom());
    navigator->jump(m_heldPage, {}, navigator->currentZoom());
    if (count == 1)
        m_view->verticalScrollBar()->setValue(m_view->documentMargins().top());  // where the view lays its top
    updatePageText();
}

void DocumentViewerWindow::updatePageText()
{
    const int count = m_document->pageCount();
    const int page = count > 0 ? currentPage() : -1;
    m_previous->setEnabled(page > 0);
    m_next->setEnabled(page >= 0 && page + 1 < count);
    if (page < 0 || m_label < 0) {
        m_pageText->clear();
        return;
    }
    const ManualDocument &doc = manualDocuments().at(m_label);
    const int manualPage = doc.firstPage + page;
    m_pageText->setText(QStringLiteral("Page %1 of the manual (%2 of %3 in this document)")
                            .arg(doc.label == 0 ? QStringLiteral("i") : QString::number(manualPage))
                            .arg(page + 1)
                            .arg(count));
}

}  // namespace manualbrowser

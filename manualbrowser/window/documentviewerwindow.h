#pragma once

// The viewer a document of the manual opens in: the whole document, page by
// page, at the page asked for. The top of that page stays at the top of the
// view while the window takes its size (a window manager gives it after the
// window is shown) until the user scrolls.

#include "shared/ui/workwindow.h"

class QLabel;
class QPdfDocument;
class QPdfView;
class QPushButton;

namespace manualbrowser {

class DocumentViewerWindow : public suite::WorkWindow {
    Q_OBJECT
public:
    explicit DocumentViewerWindow(QWidget *parent = nullptr);

    // Loads the document of a label (0..15) and goes to its page (0-based
    // within the document). False, with the viewer saying why, when the
    // document cannot be loaded.
    bool showDocument(int label, int page);

    int documentLabel() const { return m_label; }
    int currentPage() const;
    QPdfDocument *document() const { return m_document; }
    QPdfView *view() const { return m_view; }

private:
    void goToPage(int page);
    void showHeldPage();
    void updatePageText();

    QPdfDocument *m_document = nullptr;
    QPdfView *m_view = nullptr;
    QPushButton *m_previous = nullptr;
    QPushButton *m_next = nullptr;
    QLabel *m_pageText = nullptr;
    int m_label = -1;
    int m_heldPage = -1;  // the page kept at the top of the view; -1 once the user scrolled
    bool m_showQueued = false;
};

}  // namespace manualbrowser

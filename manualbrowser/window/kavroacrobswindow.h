#pragma once

// frmKavroAcrobs, the one window of Kavro Technology: the manual's topic list
// between the 16 document tiles. Choosing a topic highlights the document
// that holds it and gives that document the focus; a document that takes the
// focus puts the list on its first topic; a double click on a document opens
// it in the viewer at the page of the topic chosen.

#include "manualbrowser/manual/manual.h"

#include <QFrame>
#include <QList>
#include <QMainWindow>

class QGroupBox;
class QLabel;
class QListWidget;

namespace manualbrowser {

// A document control: its label fills it; it takes the focus by a click or
// the keyboard, and opens its document on a double click, Enter or Space,
// and by its accessible press action.
class DocumentTile : public QFrame {
    Q_OBJECT
public:
    DocumentTile(const ManualDocument &document, QWidget *parent);
    QLabel *label() const { return m_label; }
    const ManualDocument &document() const { return m_document; }

signals:
    void focused();
    void opened();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    ManualDocument m_document;
    QLabel *m_label = nullptr;
};

class frmKavroAcrobs : public QMainWindow {
    Q_OBJECT
public:
    explicit frmKavroAcrobs(QWidget *parent = nullptr);

    void Form_Load();

    // The handlers, as the controls run them.
    void List1_Click();
    void List1_DblClick();
    void Document_GotFocus(int label);
    void Document_DblClick(int label);

    QListWidget *list() const { return m_list; }
    DocumentTile *tile(int label) const { return m_tiles.at(label); }
    QLabel *note() const { return m_note; }
    QLabel *panel(int n) const { return n == 1 ? m_panel1 : m_panel2; }
    // The label highlighted; -1 when none is.
    int highlightedLabel() const;
    // The label whose document has the focus as the window sees it; -1 before
    // any choice.
    int focusedLabel() const { return m_focused; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void build();
    void placeControls();
    void ClearDocHighlights();
    void setHighlight(int label, bool on);

    TopicArray ManualTopics;
    QList<DocumentTile *> m_tiles;
    QGroupBox *m_noteFrame = nullptr;
    QLabel *m_note = nullptr;
    QFrame *m_listFrame = nullptr;
    QListWidget *m_list = nullptr;
    QLabel *m_panel1 = nullptr;
    QLabel *m_panel2 = nullptr;
    int m_focused = -1;
    int m_chosenTopic = -1;   // the topic last chosen in the list, before it moved to a first topic
    bool m_focusing = false;    // the window itself gives a document the focus
    bool m_inGotFocus = false;  // a document's focus handler runs
};

}  // namespace manualbrowser

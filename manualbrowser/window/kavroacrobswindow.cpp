#include "manualbrowser/window/kavroacrobswindow.h"

#include "manualbrowser/window/program.h"
#include "shared/ui/accessibility.h"
#include "shared/ui/controls.h"
#include "shared/ui/prompt.h"
#include "shared/ui/window.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QStatusBar>

#include <algorithm>

namespace manualbrowser {

namespace {

const QColor HighlightColour = suite::vbColor(0xC0FFC0);  // light green
const QColor CaptionColour = suite::vbColor(0x000080);    // dark red
const QColor NoteColour = suite::vbColor(0xFF0000);       // blue

// Design places, in twips: a document is 1500 x 930; the right column stands
// 10110 from the left edge of a window 11880 wide.
constexpr int TileWidth = 100, TileHeight = 62;
constexpr int RowPitch = 67, TopMargin = 4;
constexpr int RightMargin = 11880 / suite::TwipsPerPixel - 10110 / suite::TwipsPerPixel - TileWidth;
constexpr int ListWidth = 7725 / suite::TwipsPerPixel, ListHeight = 6300 / suite::TwipsPerPixel;

}  // namespace

DocumentTile::DocumentTile(const ManualDocument &document, QWidget *parent) : QFrame(parent), m_document(document)
{
    setObjectName(QStringLiteral("Document%1").arg(document.control));
    setFocusPolicy(Qt::StrongFocus);
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setAccessibleName(QStringLiteral("Document ") + document.caption.simplified());
    setToolTip(QStringLiteral("Double click to read ") + document.caption.simplified());
    setCursor(Qt::PointingHandCursor);
    // Opened from the keyboard and by a screen reader as by a double click.
    suite::access::choice(this, [this] { emit opened(); });
    m_label = suite::controls::label(this, document.caption, QRect(1, 1, TileWidth - 2, TileHeight - 2),
                                     {Qt::AlignCenter, false});
    m_label->setObjectName(QStringLiteral("Label1_%1").arg(document.label));
    m_label->setFont(suite::designFont(QStringLiteral("Comic Sans MS"), 9.75, true));
    m_label->setAutoFillBackground(true);
    suite::controls::setTextColour(m_label, CaptionColour);
    resize(TileWidth, TileHeight);
}

void DocumentTile::focusInEvent(QFocusEvent *event)
{
    QFrame::focusInEvent(event);
    setFrameShadow(QFrame::Sunken);
    setLineWidth(2);
    emit focused();
}

void DocumentTile::focusOutEvent(QFocusEvent *event)
{
    QFrame::focusOutEvent(event);
    setLineWidth(1);
}

void DocumentTile::mouseDoubleClickEvent(QMouseEvent *event)
{
    QFrame::mouseDoubleClickEvent(event);
    emit opened();
}

frmKavroAcrobs::frmKavroAcrobs(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmKavroAcrobs"));
    setWindowTitle(QString::fromLatin1(WindowCaption));
    build();
    resize(11880 / suite::TwipsPerPixel, 8595 / suite::TwipsPerPixel);
}

void frmKavroAcrobs::build()
{
    auto *central = new QWidget(this);
    setCentralWidget(central);
    for (const ManualDocument &doc : manualDocuments()) {
        auto *tile = new DocumentTile(doc, central);
        const int label = doc.label;
        connect(tile, &DocumentTile::focused, this, [this, label] {
            if (m_focusing)
                return;
            m_chosenTopic = manualDocuments().at(label).firstTopic;
            Document_GotFocus(label);
        });
        connect(tile, &DocumentTile::opened, this, [this, label] { Document_DblClick(label); });
        m_tiles << tile;
    }

    const QFont noteCaption = suite::designFont(QStringLiteral("Comic Sans MS"), 9.75, true);
    m_noteFrame = new QGroupBox(QStringLiteral("Please Note"), central);
    m_noteFrame->setObjectName(QStringLiteral("Frame1"));
    m_noteFrame->setFont(noteCaption);
    suite::controls::setTextColour(m_noteFrame, CaptionColour);
    m_note = suite::controls::label(m_noteFrame, QString(), {}, {Qt::AlignCenter, true});
    m_note->setObjectName(QStringLiteral("Label2"));
    m_note->setFont(suite::designFont(QStringLiteral("Comic Sans MS"), 9, true));
    suite::controls::setTextColour(m_note, NoteColour);

    m_listFrame = new QFrame(central);
    m_listFrame->setObjectName(QStringLiteral("Frame2"));
    m_listFrame->setFrameShape(QFrame::Box);
    m_listFrame->setFrameShadow(QFrame::Sunken);
    m_list = new QListWidget(m_listFrame);
    m_list->setObjectName(QStringLiteral("List1"));
    m_list->setAccessibleName(QStringLiteral("Topics of the manual"));
    m_list->setFont(suite::designFont(QStringLiteral("MS Sans Serif"), 8.25));
    // Three columns in the design: the topics run down one column and on into
    // the next, scrolling sideways; a column is as wide as the longest topic
    // so that no title is cut off.
    m_list->setFlow(QListView::TopToBottom);
    m_list->setWrapping(true);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setUniformItemSizes(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    suite::controls::setBackground(m_list, Qt::white);
    suite::controls::setTextColour(m_list, Qt::black);
    connect(m_list, &QListWidget::currentRowChanged, this, [this] { List1_Click(); });
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this] { List1_DblClick(); });
    connect(m_list, &QListWidget::itemActivated, this, [this] {
        // Enter on a topic: as if it were chosen once more.
        if (m_list->currentRow() >= 0)
            List1_Click();
    });

    m_panel1 = new QLabel(QString::fromLatin1(StartPanelText));
    m_panel1->setObjectName(QStringLiteral("Panel1"));
    m_panel2 = new QLabel(QString::fromLatin1(MakerPanelText));
    m_panel2->setObjectName(QStringLiteral("Panel2"));
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->addWidget(m_panel1, 1);
    statusBar()->addPermanentWidget(m_panel2);
    placeControls();
}

void frmKavroAcrobs::placeControls()
{
    QWidget *central = centralWidget();
    const int width = std::max(central->width(), 11880 / suite::TwipsPerPixel);
    const int rightX = width - RightMargin - TileWidth;
    for (DocumentTile *tile : std::as_const(m_tiles)) {
        const ManualDocument &doc = tile->document();
        tile->move(doc.column() == 0 ? 0 : rightX, TopMargin + doc.row() * RowPitch);
    }
    const int middle = TileWidth + (rightX - TileWidth) / 2;
    const int noteWidth = std::min(rightX - TileWidth - 16, ListWidth + 40);
    m_noteFrame->setGeometry(middle - noteWidth / 2, TopMargin, noteWidth, 84);
    m_note->setGeometry(10, 24, noteWidth - 20, 54);
    const int listTop = TopMargin + 84 + 8;
    const int listHeight = std::max(ListHeight, central->height() - listTop - 8);
    // As many whole columns as the middle holds (at least the design's
    // width), so that no column stands cut off at the edge.
    int listWidth = std::max(ListWidth, rightX - TileWidth - 40);
    const int column = m_list->gridSize().width();
    if (column > 0) {
        const int frame = 2 * m_list->frameWidth();
        listWidth = std::max(2, (listWidth - frame) / column) * column + frame;
    }
    m_listFrame->setGeometry(middle - (listWidth + 12) / 2, listTop, listWidth + 12, listHeight + 12);
    m_list->setGeometry(6, 6, listWidth, listHeight);
    // The list lays its topics out now, at the size it was given. Left to
    // its own delay, the layout would run inside the window's first paint
    // and ask for a second one, painting all 86 topics twice.
    if (m_list->isVisible())
        m_list->doItemsLayout();
}

void frmKavroAcrobs::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    placeControls();
}

void frmKavroAcrobs::closeEvent(QCloseEvent *event)
{
    // Closing the browser ends the program: the viewer goes with it.
    windows().unload(windowname::Document);
    QMainWindow::closeEvent(event);
}

void frmKavroAcrobs::Form_Load()
{
    ManualTopics = FillManualTopics();
    m_list->clear();
    int widest = 0;
    const QFontMetrics metrics(m_list->font());
    for (int i = 0; i < TopicCount; ++i) {
        m_list->addItem(ManualTopics[i]);
        widest = std::max(widest, metrics.horizontalAdvance(ManualTopics[i]));
    }
    m_list->setGridSize(QSize(widest + 16, metrics.height() + 3));
    placeControls();
    m_list->setCurrentRow(-1);
    m_list->clearSelection();
    m_note->setText(QString::fromLatin1(NoteText));
    m_panel1->setText(QString::fromLatin1(StartPanelText));
    ClearDocHighlights();
}

void frmKavroAcrobs::List1_Click()
{
    const int topic = m_list->currentRow();
    m_list->setToolTip(topic >= 0 ? ManualTopics[topic] : QString());
    const std::optional<int> doc = documentOfTopic(topic);
    if (!doc)
        return;
    // Inside a document's focus handler the list only follows the document.
    const bool chosen = !m_inGotFocus;
    if (chosen)
        m_chosenTopic = topic;
    ClearDocHighlights();
    if (chosen) {
        // The document takes the focus, which runs its handler; the window
        // runs it itself, since a window that is not active gets no focus
        // event.
        m_focusing = true;
        m_tiles.at(*doc)->setFocus(Qt::OtherFocusReason);
        m_focusing = false;
        Document_GotFocus(*doc);
    }
    setHighlight(*doc, true);
    m_panel1->setText(QString::fromLatin1(ReadPanelPrefix) + manualDocuments().at(*doc).caption);
}

void frmKavroAcrobs::Document_GotFocus(int label)
{
    m_focused = label;
    const int first = manualDocuments().at(label).firstTopic;
    const bool nested = m_inGotFocus;
    m_inGotFocus = true;
    if (m_list->currentRow() != first)
        m_list->setCurrentRow(first);  // runs List1_Click for it
    else
        List1_Click();
    m_inGotFocus = nested;
}

void frmKavroAcrobs::List1_DblClick()
{
    if (isFirstTopic(m_list->currentRow()))
        suite::prompt::message(this, QString::fromLatin1(FirstTopicWarning), suite::prompt::Icon::Warning);
}

void frmKavroAcrobs::Document_DblClick(int label)
{
    const std::optional<int> chosenIn = documentOfTopic(m_chosenTopic);
    const int page = chosenIn && *chosenIn == label ? pageInDocument(m_chosenTopic) : 0;
    windows().load(windowname::Document);
    windows().show(windowname::Document, QVariantList{label, page});
}

void frmKavroAcrobs::ClearDocHighlights()
{
    for (int i = 0; i < m_tiles.size(); ++i)
        setHighlight(i, false);
}

void frmKavroAcrobs::setHighlight(int label, bool on)
{
    QLabel *l = m_tiles.at(label)->label();
    suite::controls::setBackground(l, on ? HighlightColour : palette().color(QPalette::Window));
    l->setProperty("highlighted", on);
}

int frmKavroAcrobs::highlightedLabel() const
{
    for (int i = 0; i < m_tiles.size(); ++i) {
        if (m_tiles.at(i)->label()->property("highlighted").toBool())
            return i;
    }
    return -1;
}

}  // namespace manualbrowser

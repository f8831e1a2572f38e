/*
 * Builds the window that lists a program's logged sessions and fills it from the log. A variant
 * supplies the log's name, texts, slices and column widths; ShowSessionLog makes or reuses the one
 * window, reads the log through readSessionLog, writes the grid and lets TotalTime write the total
 * line. The log is read after the window is already on screen. The window pointer and the total
 * are shared state, and the total outlives the window.
 */
#include "shared/dialogs/session.h"

#include "shared/core/errors.h"
#include "shared/core/programfolder.h"
#include "shared/grid/flexgrid.h"
#include "shared/ui/prompt.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>

#include <algorithm>

namespace suite::dialogs {

qint32 SessionTotalSeconds = 0;

namespace {

const QStringList SessionHeads = {QStringLiteral("Number"), QStringLiteral("Date & Time"),
                                  QStringLiteral("Date & Time"), QStringLiteral("Seconds")};

// Becomes null by itself when closing deletes the window, so the next ShowSessionLog builds a new
// one instead of using a dead pointer.
QPointer<Session> g_session;

}  // namespace

SessionVariant caldrimontSession()
{
    SessionVariant v;
    v.logFileName = QStringLiteral("Popul.ppl");
    v.caption = QStringLiteral("Kavro Software Popularity Count");
    v.heading = QStringLiteral("Logged Sessions of Kavro Software");
    v.toolWindow = true;
    // The start text is characters 1 to 25 and the end text 27 to 51; character 26 belongs to
    // neither.
    v.slices = {1, 25, 27, 25};
    v.widthSamples = {QStringLiteral("ZZZZ"), QStringLiteral("ZZZZZZZZZI"), QStringLiteral("ZZZZZZZZZI"),
                      QStringLiteral("ZZZZZZZ")};
    // Measured in the main window's font.
    v.widthFont = designFont(QStringLiteral("Comic Sans MS"), 14.25, true);
    v.clickHighlights = true;
    v.dayWord = QStringLiteral("day(s):");
    v.totalDesignText = QStringLiteral("TOTAL TIME");
    return v;
}

SessionVariant pelltraxSession()
{
    // Slices, widths, font and day word are taken over from Caldrimont's variant, so a change made
    // there applies here too.
    SessionVariant v = caldrimontSession();
    v.logFileName = QStringLiteral("Vivizaz.ppl");
    v.caption = QStringLiteral("Pelltrax Popularity Count");
    v.heading = QStringLiteral("Logged Sessions of Pelltrax");
    return v;
}

SessionVariant wendriftSession()
{
    SessionVariant v;
    v.logFileName = QStringLiteral("DedIru.ppl");
    v.caption = QStringLiteral("Kavro Wendrift Popularity Count");
    v.heading = QStringLiteral("Logged Sessions of Kavro Wendrift");
    v.toolWindow = false;
    // The start text is characters 1 to 20 and the end text 25 to 47, with 21 to 24 left out.
    v.slices = {1, 20, 25, 23};
    v.widthSamples = {QStringLiteral("ZZZZZZZ"), QStringLiteral("ZZZZZZZZZZZZZZZZZZZ"),
                      QStringLiteral("ZZZZZZZZZZZZZZZZZZZ"), QStringLiteral("ZZZZZZZZZZZZ")};
    v.widthFont = QApplication::font();
    v.clickHighlights = false;
    v.dayWord = QStringLiteral("days:");
    v.totalDesignText = QStringLiteral("Label3");
    return v;
}

Session::Session(const SessionVariant &variant, QWidget *parent) : QWidget(parent), m_variant(variant)
{
    setAttribute(Qt::WA_DeleteOnClose);  // closing unloads it
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                            Qt::MSWindowsFixedSizeDialogHint;
    if (m_variant.toolWindow)
        flags |= Qt::Tool;
    setWindowFlags(flags);
    setWindowTitle(m_variant.caption);
    setFixedTwipsSize(this, 6435, 6855);

    Label1 = new QLabel(m_variant.heading, this);
    Label1->setFont(designFont(QStringLiteral("Comic Sans MS"), 12.75, true));
    Label1->setStyleSheet(QStringLiteral("color: #0000C0;"));
    Label1->setAlignment(Qt::AlignCenter);
    setTwipsGeometry(Label1, 120, 90, 6195, 420);

    MSFlexGrid1 = new FlexGrid(3, 4, 2, 1, this);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->setAccessibleName(QStringLiteral("Sessions"));
    setTwipsGeometry(MSFlexGrid1, 120, 600, 6195, 4995);
    connect(MSFlexGrid1, &FlexGrid::cellClicked, this, &Session::gridClicked);

    Label4 = new QLabel(QStringLiteral("Selected..."), this);
    Label4->setFont(designFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    setTwipsGeometry(Label4, 120, 5700, 1035, 285);
    Label2 = new QLabel(QStringLiteral("S"), this);
    Label2->setFont(designFont(QStringLiteral("MS Sans Serif"), 8.25));
    Label2->setStyleSheet(QStringLiteral("color: #000080;"));
    setTwipsGeometry(Label2, 1200, 5700, 5115, 285);

    Label3 = new QLabel(m_variant.totalDesignText, this);
    Label3->setFont(designFont(QStringLiteral("Comic Sans MS"), 9.75, true));
    Label3->setStyleSheet(QStringLiteral("color: #FF0000;"));
    setTwipsGeometry(Label3, 120, 6105, 6195, 375);
}

void Session::showRow(int row)
{
    // Reads the grid and not the log, so the label shows the texts as the cells hold them, already
    // trimmed.
    QStringList cells;
    for (int c = 0; c <= 3; ++c)
        cells << MSFlexGrid1->textMatrix(row, c);
    Label2->setText(cells.join(QStringLiteral("     ")));
}

void Session::gridClicked(int row, int col)
{
    showRow(row);
    // The selection runs from the clicked column to column 3, not over the whole row: a click in
    // column 2 selects columns 2 and 3.
    if (m_variant.clickHighlights)
        MSFlexGrid1->select(row, col, row, 3);
}

Session *sessionWindow()
{
    return g_session;
}

void ShowSessionLog(const SessionVariant &variant)
{
    // A window still open is reused with the variant it was built with: its caption, heading and
    // day word stay, while the log and the widths follow the argument.
    if (!g_session)
        g_session = new Session(variant);
    Session *w = g_session;
    w->show();
    w->raise();
    // Cleared before the reading, so an error in it leaves 0 and not the total of an earlier
    // opening.
    SessionTotalSeconds = 0;
    try {
        // The reader closes the log before anything else happens, whatever
        // the outcome, so the exit routine can always append to it.
        const SessionLogContents log =
            readSessionLog(folders::inProgramFolder(variant.logFileName), variant.slices);
        SessionTotalSeconds = log.totalSeconds;
        const int n = int(log.rows.size());

        FlexGrid *g = w->MSFlexGrid1;
        // Two heading rows, n sessions and one blank row at the end. An empty log gives 3 rows, so
        // row 2, selected below, still exists.
        g->setRows(n + 3);
        g->clear();
        g->setFormatString(QStringLiteral("^Session|^Start of Session|^End of Session|^Session Length"));
        for (int c = 0; c < 4; ++c)
            g->setTextMatrix(1, c, SessionHeads.at(c));
        // The slices carry the blanks of the print zones; the cells show the
        // date-time texts without them.
        for (int k = 1; k <= n; ++k) {
            // With n = 3, k = 1 puts item 2, the last in the file, into grid row 2, and k = 3 puts
            // item 0 into row 4.
            const SessionRow &r = log.rows.at(n - k);
            g->setTextMatrix(k + 1, 0, QString::number(r.number));
            g->setTextMatrix(k + 1, 1, r.start.trimmed());
            g->setTextMatrix(k + 1, 2, r.end.trimmed());
            g->setTextMatrix(k + 1, 3, QString::number(r.length));
        }
        // Each column as wide as its sizing text in the main window's font,
        // and never narrower than its headings and texts.
        const QFont gridFont = g->font();
        for (int c = 0; c < 4; ++c) {
            int width = FlexGrid::textWidthTwips(variant.widthSamples.value(c), variant.widthFont);
            // Measures the heading rows 0 and 1 as well, and must run after the cells are filled.
            for (int r = 0; r < g->rows(); ++r)
                width = std::max(width, FlexGrid::textWidthTwips(g->textMatrix(r, c), gridFont) + twips(10));
            g->setColWidth(c, width);
        }
        g->select(2, 1, 2, g->cols() - 1);
        w->showRow(2);
        w->Label3->setAlignment(Qt::AlignCenter);
        TotalTime();
    } catch (const RuntimeError &e) {
        prompt::message(w, QStringLiteral("Error ") + QString::number(e.number()) + QStringLiteral("\r\n") + e.description(),
                        prompt::Icon::Critical);
    }
}

void TotalTime()
{
    // With the window closed there is no label to write; the total itself is left alone.
    if (!g_session)
        return;
    g_session->Label3->setText(totalTimeText(SessionTotalSeconds, g_session->variant().dayWord));
}

}  // namespace suite::dialogs

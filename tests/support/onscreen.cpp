/*
 * Measures what is really visible of a window: its frame against the work area, grid and label
 * texts against the space they get, scroll ranges against their content. The checks return
 * messages or a flag and leave the failing to the test, so an empty string or list means nothing
 * was found. Geometry is read from live widgets, so a window goes through showFramed() first;
 * until its frame is drawn, outsideWorkArea() has nothing to compare and says so.
 */
#include "tests/support/onscreen.h"

#include "shared/grid/flexgrid.h"
#include "shared/ui/window.h"
#include "tests/support/testfolder.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace suite::test {

bool showFramed(QWidget *window)
{
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    // The frame arrives after the window is mapped; a window manager that
    // draws none gives none.
    (void)QTest::qWaitFor([window] { return suite::drawnFrame(window).has_value(); }, 2000);
    // Keeps the event loop running a little longer, so that events still queued after the mapping
    // are handled before a caller measures.
    QTest::qWait(50);
    return true;
}

void hideFramed(QWidget *window)
{
    window->hide();
    // A fixed time with the event loop running; no state is checked at its end.
    QTest::qWait(100);
}

QString outsideWorkArea(const QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    const std::optional<QRect> drawn = suite::drawnFrame(window);
    // A missing frame gives a message too, so an empty result cannot stand for a window that was
    // never measured.
    if (!drawn)
        return QStringLiteral("%1: no frame drawn").arg(window->objectName());
    const QRect frame = *drawn;
    // Edges count as inside: in an area of 1024x740 at 0,0 a frame of exactly that size passes,
    // and one pixel more in width is reported.
    if (area.contains(frame))
        return QString();
    auto text = [](const QRect &r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    return QStringLiteral("%1: frame %2 outside the work area %3").arg(window->objectName(), text(frame), text(area));
}

QStringList cutGridTexts(suite::FlexGrid *grid)
{
    QStringList cuts;
    // The fixed columns and rows keep their place in the viewport, so the movable cells have only
    // what these sums leave.
    int fixedWidth = 0, fixedHeight = 0;
    for (int c = 0; c < grid->fixedCols(); ++c)
        fixedWidth += suite::px(grid->colWidth(c));
    for (int r = 0; r < grid->fixedRows(); ++r)
        fixedHeight += suite::px(grid->rowHeight(r));
    const QRect viewport = grid->viewport()->rect();
    for (int c = 0; c < grid->cols(); ++c) {
        const int width = suite::px(grid->colWidth(c));
        // With a viewport of 400 px and 60 px of fixed columns, a movable column has 340 px of
        // room, so one of 350 px is reported.
        const int room = c < grid->fixedCols() ? viewport.width() : viewport.width() - fixedWidth;
        if (width > room)
            cuts << QStringLiteral("column %1 is %2 px wide in %3 px").arg(c).arg(width).arg(room);
    }
    const int topRow = grid->topRow(), leftCol = grid->leftCol();
    for (int r = 0; r < grid->rows(); ++r) {
        // Fixed rows do not scroll, so only the movable ones are brought up. The column gets the
        // same treatment below, once a cell is known to have text and a width.
        if (r >= grid->fixedRows())
            grid->setTopRow(r);
        for (int c = 0; c < grid->cols(); ++c) {
            const QString text = grid->textMatrix(r, c);
            if (text.isEmpty() || grid->colWidth(c) == 0)
                continue;
            if (c >= grid->fixedCols())
                grid->setLeftCol(c);
            // What the user can see of the cell's region: the movable cells
            // pass under the fixed ones.
            const QRect region = viewport.intersected(QRect(QPoint(c < grid->fixedCols() ? 0 : fixedWidth,
                                                                   r < grid->fixedRows() ? 0 : fixedHeight),
                                                            viewport.bottomRight()));
            // Asked for after both scrolls, because the rectangle is compared with the visible
            // region of the viewport.
            const suite::FlexGrid::TextPlace place = grid->textPlace(r, c);
            QFont f = grid->font();
            f.setBold(f.bold() || grid->cellFontBold(r, c));
            // The bounding rectangle may grow beyond the one passed in when the text needs more
            // space, and that is how a cut shows.
            const QRect drawn = QFontMetrics(f).boundingRect(place.rect, place.flags, text);
            const QRect shown = place.rect.intersected(region);
            // A cell wholly out of the region leaves an empty intersection, which contains
            // nothing, so its text is reported as well.
            if (!shown.contains(drawn))
                cuts << QStringLiteral("cell (%1, %2) \"%3\" takes %4x%5 px, shows in %6x%7")
                            .arg(r)
                            .arg(c)
                            .arg(text)
                            .arg(drawn.width())
                            .arg(drawn.height())
                            .arg(shown.width())
                            .arg(shown.height());
        }
    }
    grid->setTopRow(topRow);
    grid->setLeftCol(leftCol);
    return cuts;
}

QStringList unnamedGrids(const QWidget *window)
{
    QStringList unnamed;
    for (suite::FlexGrid *grid : window->findChildren<suite::FlexGrid *>()) {
        // Asks whether the grid would show if the window did, so a grid on a hidden page is passed
        // over.
        if (!grid->isVisibleTo(window))
            continue;
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(grid);
        const QString name = a ? a->text(QAccessible::Name) : QString();
        // A grid without an accessible interface arrives here with an empty name and is listed
        // like one with no name.
        if (name.isEmpty() || name == grid->objectName())
            unnamed << QStringLiteral("%1 (\"%2\")").arg(grid->objectName(), name);
    }
    return unnamed;
}

QStringList cutStatusPanels(const QWidget *window)
{
    QList<QWidget *> bars;
    for (QStatusBar *bar : window->findChildren<QStatusBar *>())
        bars << bar;
    // Also takes in bars that are ordinary widgets and are known only by this object name.
    for (QWidget *bar : window->findChildren<QWidget *>(QStringLiteral("StatusBar")))
        bars << bar;
    QStringList cuts;
    for (const QWidget *bar : bars) {
        if (!bar->isVisibleTo(window))
            continue;
        for (const QLabel *panel : bar->findChildren<QLabel *>()) {
            if (!panel->isVisibleTo(window) || panel->text().isEmpty())
                continue;
            // An unset indent is negative and counts as 0. A text of 80 px with an indent of 4
            // needs 84, so a panel 83 px wide cuts it.
            const int need = panel->fontMetrics().horizontalAdvance(panel->text()) + std::max(0, panel->indent());
            if (need > panel->contentsRect().width())
                cuts << QStringLiteral("\"%1\" needs %2 px in %3").arg(panel->text()).arg(need).arg(panel->contentsRect().width());
            const QRect inWindow(panel->mapTo(window, QPoint()), panel->size());
            if (!window->rect().contains(inWindow))
                cuts << QStringLiteral("\"%1\" reaches past the window's edge").arg(panel->text());
        }
    }
    return cuts;
}

bool showsEveryRow(suite::FlexGrid *grid)
{
    grid->setTopRow(grid->rows() - 1);
    int height = 0;
    for (int r = 0; r < grid->fixedRows(); ++r)
        height += suite::px(grid->rowHeight(r));
    // Starts from the top row read back from the grid, since that may differ from the row asked
    // for. Fixed rows of 20 px and four rows of 20 px below them just fit a viewport of 100.
    for (int r = grid->topRow(); r < grid->rows(); ++r)
        height += suite::px(grid->rowHeight(r));
    return height <= grid->viewport()->height();
}

bool showsEveryLine(const QPlainTextEdit *pane)
{
    const QScrollBar *bar = pane->verticalScrollBar();
    // A scroll bar with no range has nowhere to go, so the whole text is on view.
    return bar->maximum() == bar->minimum();
}

bool saveScreen(const QString &name)
{
    // One folder to a screen size, as one test runs on several.
    QScreen *screen = QGuiApplication::primaryScreen();
    const QSize size = screen->size();
    // On a screen of 1024x768 the name "main.png" becomes "1024x768/main.png"; saveScreenshot()
    // creates the folder.
    return saveScreenshot(screen->grabWindow(0),
                          QStringLiteral("%1x%2/%3").arg(size.width()).arg(size.height()).arg(name));
}

}  // namespace suite::test

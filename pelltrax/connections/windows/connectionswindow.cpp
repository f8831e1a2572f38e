/*
 * Shows one vector group at a time out of sixteen. The constructor draws all the diagrams in
 * advance, stacks them in one place and lists their captions in two frames, so that choosing a
 * group only changes visibility and colour. Mouse clicks arrive through eventFilter, keyboard and
 * screen-reader choices through the callback given to each caption, and both end in showGroup. The
 * number k means the same group in vectorGroups, Image1 and Label1, so these three must keep the
 * same order.
 */
#include "pelltrax/connections/windows/connectionswindow.h"

#include "pelltrax/connections/windows/vectordiagram.h"
#include "pelltrax/pictures/mainpictures.h"
#include "pelltrax/registry/program.h"
#include "pelltrax/parts/statusbar.h"
#include "pelltrax/parts/windowparts.h"
#include "shared/core/dates.h"
#include "shared/ui/accessibility.h"
#include "shared/ui/application.h"
#include "shared/ui/controls.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>

namespace pelltrax {

namespace {

// Twips, as are the row height and the rectangles below: at 96 dots per inch the client area is
// 786 by 500 pixels.
constexpr int ClientWidth = 11790;
constexpr int ClientHeight = 7500;
constexpr int RowHeight = 480;
const QColor Red = suite::vbColor(0x0000FF);

}  // namespace

suite::WindowSlot<Connections> &connectionsSlot()
{
    static suite::WindowSlot<Connections> slot;
    return slot;
}

Connections::Connections(QWidget *parent) : suite::WorkWindow(windows(), windowname::Connections, parent)
{
    Back = addMenuCommand(QStringLiteral("&Back"), QStringLiteral("Back"), [this] { goHome(Leaving::Hide); });
    QWidget *client = parts::fixedClient(this, windowname::Connections,
                                         QStringLiteral("General Transformer Connections"), ClientWidth, ClientHeight);
    const QRect diagram = suite::twipsRect(420, 135, 7560, 2610);
    for (int k = 0; k < VectorGroupCount; ++k) {
        // Drawn at the exact size of the label, so the picture needs no scaling. All sixteen share
        // the rectangle, and only number 0 starts visible, in step with the initial m_shown of 0.
        QLabel *d = parts::picture(client, QPixmap::fromImage(vectorDiagram(vectorGroups().at(k), diagram.size())),
                                   diagram, QStringLiteral("Image1_%1").arg(k));
        d->setFrameStyle(QFrame::Box | QFrame::Plain);
        d->setVisible(k == 0);
        Image1 << d;
    }
    const QFont captionFont = suite::designFont(QStringLiteral("Comic Sans MS"), 12);
    for (int f = 0; f < 2; ++f) {
        auto *frame = new QGroupBox(client);
        frame->setObjectName(f == 0 ? QStringLiteral("Frame1") : QStringLiteral("Frame2"));
        suite::setTwipsGeometry(frame, f == 0 ? 270 : 4335, 2970, 4005, 4080);
        (f == 0 ? Frame1 : Frame2) = frame;
        for (int row = 0; row < 8; ++row) {
            // Eight captions go into each frame, numbered on from the first to the second. Dy11 is
            // number 11: frame 1, row 3, with its top at 120 + 3 * 480 = 1560 twips. The eighth
            // row ends at 3960, inside the frame's height of 4080.
            const int k = f * 8 + row;
            QLabel *caption = suite::controls::label(frame, vectorGroups().at(k).caption,
                                                     suite::twipsRect(120, 120 + row * RowHeight, 3800, RowHeight));
            caption->setObjectName(QStringLiteral("Label1_%1").arg(k));
            caption->setFont(captionFont);
            caption->setCursor(Qt::PointingHandCursor);
            caption->setAccessibleName(vectorGroups().at(k).caption);
            // A label has no clicked signal, so this window watches the caption's mouse events
            // itself.
            caption->installEventFilter(this);
            // Chosen from the keyboard and by a screen reader as by a click.
            suite::access::choice(caption, [this, k] { showGroup(k); });
            Label1 << caption;
        }
    }
    // The two pictures on the right.
    const QRect side = suite::twipsRect(8520, 135, 3000, 2610);
    parts::picture(client, mainpictures::transformerPicture(side.size()), side, QStringLiteral("Image2"));
    const QRect lower = suite::twipsRect(8520, 2970, 3000, 4080);
    QLabel *notes = suite::controls::label(
        client,
        QStringLiteral("The clock number of a group says by how many hours of 30° the phasors of the "
                       "low-voltage winding lag those of the high-voltage winding.\n\nTransformers run in "
                       "parallel only within one group."),
        lower, {Qt::AlignLeft | Qt::AlignTop, true});
    notes->setObjectName(QStringLiteral("Image3"));
    notes->setFrameStyle(QFrame::Box | QFrame::Plain);
    notes->setMargin(8);
    // Read once for both panels, so that date and time belong to the same moment even around
    // midnight.
    const QDateTime now = suite::clock::now();
    statusPanels = buildStatusPanels(client, ClientWidth, ClientHeight,
                                     {{6000, vectorGroups().at(0).caption},
                                      {2900, suite::dates::shortDate(now.date())},
                                      {2860, suite::dates::longTime(now.time())}});
    // Completes the opening state by hand: diagram 0 is already visible and the first panel
    // already carries caption 0.
    suite::controls::setTextColour(Label1.at(0), Red);
    parts::centreOnScreen(this);
}

// Leaves no group marked or visible and does not touch m_shown or the status panel; showGroup sets
// those afterwards.
void Connections::ResetColor()
{
    for (QLabel *l : Label1)
        suite::controls::setTextColour(l, Qt::black);
    for (QLabel *d : Image1)
        d->hide();
}

void Connections::showGroup(int k)
{
    // A number outside 0 to 15 changes nothing, so the group on display stays.
    if (k < 0 || k >= VectorGroupCount)
        return;
    // Has to come before the two lines that follow, because it blackens every caption and hides
    // every diagram, including those of group k. Choosing the group already shown therefore works
    // too.
    ResetColor();
    suite::controls::setTextColour(Label1.at(k), Red);
    Image1.at(k)->show();
    statusPanels.at(0)->setText(Label1.at(k)->text());
    m_shown = k;
}

void Connections::openOnFirstGroup()
{
    for (QLabel *l : Label1)
        suite::controls::setTextColour(l, QApplication::palette().color(QPalette::ButtonText));
    showGroup(0);
}

bool Connections::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // Finds the group by the caption's place in Label1. For an object that is not a label the
        // cast gives null, which is not in the list, so k is -1 and the event goes on to the base
        // class.
        const int k = int(Label1.indexOf(qobject_cast<QLabel *>(watched)));
        if (k >= 0 && mouse->button() == Qt::LeftButton) {
            showGroup(k);
            // Ends the handling here, so the label itself does not get this release. Releases of
            // other buttons pass through.
            return true;
        }
    }
    return suite::WorkWindow::eventFilter(watched, event);
}

void Connections::closeEvent(QCloseEvent *event)
{
    // The next opening starts on Dd0.
    showGroup(0);
    suite::WorkWindow::closeEvent(event);
}

}  // namespace pelltrax

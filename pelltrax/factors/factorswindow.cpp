/*
 * Lays out seven options beside a view and keeps the picture on show in two images. source holds
 * the whole of it: the title page at first, then the file of the option last read. view holds what
 * fits the Picture2 label, and showView alone paints it. A click on an option replaces source,
 * while a move of the scroll bar copies a new slice from it. Hover effects pass through one event
 * filter, which relies on mouse tracking in the client area, the frame and the options to see
 * moves without a pressed button.
 */
#include "pelltrax/factors/factorswindow.h"

#include "pelltrax/factors/definitionpictures.h"
#include "pelltrax/pictures/mainpictures.h"
#include "pelltrax/registry/program.h"
#include "pelltrax/parts/statusbar.h"
#include "pelltrax/parts/windowparts.h"
#include "shared/core/dates.h"
#include "shared/core/numtext.h"
#include "shared/core/programfolder.h"
#include "shared/ui/window.h"
#include "shared/ui/application.h"
#include "shared/ui/controls.h"
#include "shared/ui/prompt.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>

namespace pelltrax {

namespace {

constexpr int ClientWidth = 11790;
// The status bar lies below the view, its scroll bar and the logos, whose
// feet are at 7695.
constexpr int ClientHeight = 7695 + 30 + StatusBarHeight;
constexpr int ViewWidth = 7860;
// The view starts at 180, so its foot is 180 + 7515 = 7695, the figure that ClientHeight builds
// on. The scroll range is worked out from this height too.
constexpr int ViewHeight = 7515;
// The low byte is red, as in Visual Basic colour values.
const QColor FrameRed = suite::vbColor(0x0000FF);

}  // namespace

suite::WindowSlot<Factors> &factorsSlot()
{
    // Made on the first call, then shared by all callers.
    static suite::WindowSlot<Factors> slot;
    return slot;
}

Factors::Factors(QWidget *parent) : suite::WorkWindow(windows(), windowname::Factors, parent)
{
    const suite::BusyCursor busy;
    QWidget *client = parts::fixedClient(this, windowname::Factors,
                                         QStringLiteral("Commonly Used Factors in Transformer Study/ Analysis"),
                                         ClientWidth, ClientHeight);
    client->setMouseTracking(true);
    client->installEventFilter(this);
    QLabel *title = suite::controls::label(client, QStringLiteral("FACTORS AND DEFINITIONS"),
                                           suite::twipsRect(315, 120, 3200, 360));
    title->setObjectName(QStringLiteral("Label1"));
    title->setFont(suite::designFont(QStringLiteral("Comic Sans MS"), 9.75, true));
    suite::controls::setTextColour(title, suite::vbColor(0x000080));
    buildOptions();
    const QRect transformer = suite::twipsRect(570, 4710, 2490, 2310);
    parts::picture(client, mainpictures::transformerPicture(transformer.size()), transformer, QStringLiteral("Image1"));
    Back = suite::controls::button(client, QStringLiteral("Back"), suite::twipsRect(165, 7200, 600, 345),
                                   QStringLiteral("Back"));
    Exitz = suite::controls::button(client, QStringLiteral("Exit"), suite::twipsRect(855, 7200, 600, 345),
                                    QStringLiteral("Exitz"));
    connect(Back, &QPushButton::clicked, this, [this] { goHome(Leaving::Hide); });
    connect(Exitz, &QPushButton::clicked, this, [] { EndProgram(); });
    const QRect logo = suite::twipsRect(2115, 7215, 1605, 480);
    // Drawn before Image2 from the same rectangle, shifted 30 twips left and 15 down, so Image2
    // lies on top and leaves a strip at the left and the foot visible.
    parts::picture(client, mainpictures::releaseBadge(logo.size()), logo.translated(suite::px(-30), suite::px(15)),
                   QStringLiteral("Image4"));
    // Named for what it opens; the tip keeps the window's invitation.
    Image2 = parts::pictureButton(client, mainpictures::aboutBadge(logo.size()), logo, QStringLiteral("Image2"),
                                  QStringLiteral("About Pelltrax"));
    Image2->setToolTip(QStringLiteral("Click me"));
    connect(Image2, &QToolButton::clicked, this, [] { windows().show(windowname::prginfo); });

    Picture2 = suite::controls::label(client, QString(), suite::twipsRect(3750, 180, ViewWidth, ViewHeight));
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picture2->setFrameStyle(QFrame::Box | QFrame::Plain);
    // The bar covers 11310 to 11595, inside the view's right edge at 3750 + 7860 = 11610. Siblings
    // stack in the order they are made, so it must come after Picture2 to lie above it.
    VScroll1 = new QScrollBar(Qt::Vertical, client);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    VScroll1->setAccessibleName(QStringLiteral("Scroll the definition"));
    suite::setTwipsGeometry(VScroll1, 11310, 135, 285, 7485);
    // The range is taken once, from the title page, and kept for every
    // definition.
    source = definitionsTitlePage();
    VScroll1->setMinimum(0);
    // With 15 twips to a pixel, the 900-pixel title page gives 13500 - 7515 = 5985. At that value
    // scrolled starts at row 399, and the 501 rows of the view end exactly at row 900.
    VScroll1->setMaximum(suite::toInt16(suite::twips(source.height()) - ViewHeight));
    // scrolled divides by TwipsPerPixel again, so a page moves the picture 300 pixels and an arrow
    // 5.
    VScroll1->setPageStep(suite::toInt16(300 * suite::TwipsPerPixel));
    VScroll1->setSingleStep(suite::toInt16(5 * suite::TwipsPerPixel));
    connect(VScroll1, &QScrollBar::valueChanged, this, &Factors::scrolled);
    // The bar already stands at 0 and sends no valueChanged, so the first view is painted by a
    // direct call.
    scrolled(VScroll1->value());

    const QDateTime now = suite::clock::now();
    // The widths add up to ClientWidth: 4200 + 3600 + 2000 + 1990 = 11790. Panel 0 is empty until
    // optionClicked puts a caption there.
    statusPanels = buildStatusPanels(client, ClientWidth, ClientHeight,
                                     {{4200, QString()},
                                      {3600, QStringLiteral("Brindacore Software, Pune")},
                                      {2000, suite::dates::shortDate(now.date())},
                                      {1990, suite::dates::longTime(now.time())}});
    parts::centreOnScreen(this);
}

void Factors::buildOptions()
{
    Frame1 = new QGroupBox(QStringLiteral("Select Display Option"), centralWidget());
    Frame1->setObjectName(QStringLiteral("Frame1"));
    suite::setTwipsGeometry(Frame1, 165, 540, 3330, 4170);
    QFont frameFont = suite::designFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    Frame1->setFont(frameFont);
    Frame1->setMouseTracking(true);
    Frame1->installEventFilter(this);
    const int tops[7] = {330, 860, 1390, 1920, 2450, 2980, 3510};
    // The same index picks the definition, the entry in Option and the click's argument; only the
    // object name counts from 1.
    for (int i = 0; i < 7; ++i) {
        QRadioButton *o = suite::controls::option(Frame1, definitions().at(i).caption,
                                                  suite::twipsRect(330, tops[i], 2700, 405),
                                                  QStringLiteral("Option%1").arg(i + 1));
        // Lets the ground colour that optionClicked sets show behind the text.
        o->setAutoFillBackground(true);
        o->setMouseTracking(true);
        o->installEventFilter(this);
        // The frame's font is bold and widgets inherit their parent's font. Options start plain
        // because bold marks the one under the mouse.
        QFont f = o->font();
        f.setBold(false);
        o->setFont(f);
        connect(o, &QRadioButton::clicked, this, [this, i] { optionClicked(i); });
        Option << o;
    }
}

void Factors::setFrameCaptionColour(const QColor &colour)
{
    suite::controls::setTextColour(Frame1, colour);
    // The options keep their own text colour.
    for (QRadioButton *o : Option)
        suite::controls::setTextColour(o, QApplication::palette().color(QPalette::WindowText));
}

// Draws the picture unscaled from the top left corner: what exceeds the label is cut off, and what
// it leaves free stays white.
void Factors::showView(const QImage &picture)
{
    view = QImage(Picture2->size(), QImage::Format_RGB32);
    view.fill(Qt::white);
    // The temporary painter ends with this statement, so view is finished before it is turned into
    // a pixmap.
    QPainter(&view).drawImage(0, 0, picture);
    Picture2->setPixmap(QPixmap::fromImage(view));
}

void Factors::scrolled(int value)
{
    // One to one: twips of the bar, pixels of the picture.
    showView(source.copy(0, value / suite::TwipsPerPixel, source.width(), Picture2->height()));
}

// Marks the option first and loads its picture afterwards, so the mark moves even when the file
// can't be shown.
void Factors::optionClicked(int index)
{
    const suite::BusyCursor busy;
    // An option's ground is its button face.
    for (QRadioButton *o : Option)
        suite::controls::setButtonFace(o, QApplication::palette().color(QPalette::Button));
    setFrameCaptionColour(FrameRed);
    suite::controls::setButtonFace(Option.at(index), suite::vbColor(0xC0FFC0));
    const QString path = suite::folders::inProgramFolder(definitions().at(index).file);
    if (!QFileInfo(path).isFile()) {
        // source, the view and the status text still belong to the picture shown before.
        suite::prompt::message(this, QStringLiteral("The following file is missing...\r\n") + path);
        return;
    }
    // A file that is no picture changes nothing further, and says nothing.
    const QImage picture = QImageReader(path).read();
    if (picture.isNull())
        return;
    // Shows the picture from its top. The bar is not moved; its value counts again at its next
    // change.
    showView(picture);
    source = picture;
    statusPanels.at(0)->setText(definitions().at(index).caption);
}

bool Factors::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove) {
        // The cast gives null for anything but a radio button, and Option holds no null, so k is
        // then -1.
        const int k = int(Option.indexOf(qobject_cast<QRadioButton *>(watched)));
        if (k >= 0) {
            QFont f = Option.at(k)->font();
            f.setBold(true);
            Option.at(k)->setFont(f);
            return true;
        }
        // Options are 530 twips apart and 405 high, which leaves 125 twips of frame between them.
        // Crossing that gap takes the bold off the option just left.
        if (watched == Frame1) {
            for (QRadioButton *o : Option) {
                QFont f = o->font();
                f.setBold(false);
                o->setFont(f);
            }
            setFrameCaptionColour(FrameRed);
            return true;
        }
        // Unlike the two cases above, this one lets the move go on to the base class.
        if (watched == suite::clientArea(this))
            setFrameCaptionColour(Qt::black);
    }
    return suite::WorkWindow::eventFilter(watched, event);
}

}  // namespace pelltrax

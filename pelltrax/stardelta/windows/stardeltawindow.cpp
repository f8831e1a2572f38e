/*
 * Converts three impedances between delta and star, and shows them in boxes, as captions over the
 * network pictures and as phasor diagrams. setMode decides which side is typed in and which
 * buttons work; the other side's boxes take the results. A conversion reads the source boxes into
 * delta or star, computes the other side, fills its boxes and both sets of captions, then draws
 * the phasors of the source side. The vector buttons run the same conversion when they show a
 * picture, so the diagram follows the boxes as they stand.
 */
#include "pelltrax/stardelta/windows/stardeltawindow.h"

#include "pelltrax/pictures/mainpictures.h"
#include "pelltrax/registry/program.h"
#include "pelltrax/parts/statusbar.h"
#include "pelltrax/parts/windowparts.h"
#include "shared/core/dates.h"
#include "shared/core/errors.h"
#include "shared/ui/application.h"
#include "shared/ui/controls.h"
#include "shared/ui/prompt.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

namespace pelltrax {

namespace {

constexpr int ClientWidth = 11790;
constexpr int ClientHeight = 7935;
constexpr int PictureWidth = 5760;
// In the Visual Basic order of blue, green and red this is a pale blue; clearPhasors fills the
// images with the same colour as the labels' background.
const QColor PhasorGround = suite::vbColor(0xFFC0C0);
const QColor FrameBlue = suite::vbColor(0xFF0000);

// Delta row i is the element opposite star leg i: star leg i is made of the
// two delta elements of the other rows, which meet at its node.
const char *const DeltaCaptions[3] = {"Value of Element C-B", "Value of Element A-C", "Value of Element B-A"};
// Row i here belongs to star[i], as the delta captions do to delta[i]; the order of the rows is
// part of the conversion's rule and cannot be changed for looks.
const char *const StarCaptions[3] = {"Value of Element N-a", "Value of Element N-b", "Value of Element N-c"};

// The element captions over the pictures: left, top and alignment.
struct CaptionPlace {
    int x, y;
    Qt::Alignment align;
};
const CaptionPlace DeltaPlaces[3] = {
    {2295, 3075, Qt::AlignHCenter}, {165, 1590, Qt::AlignRight}, {4200, 1725, Qt::AlignLeft}};
const CaptionPlace StarPlaces[3] = {
    {9060, 1350, Qt::AlignLeft}, {9810, 2250, Qt::AlignLeft}, {5700, 2625, Qt::AlignRight}};
// The alignment works within this width: the right-aligned caption at 165 ends at 1665 twips, and
// a longer value grows to the left.
constexpr int CaptionWidth = 1500;

// Gives the boxes of both sides one look. The caller keeps the returned box in the list that the
// conversions read and write.
QLineEdit *componentBox(QWidget *parent, const QRect &geometry, const QString &name, const QString &text)
{
    QLineEdit *box = suite::controls::box(parent, geometry, name, text);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setFont(suite::designFont(QStringLiteral("Comic Sans MS"), 9.75, true));
    return box;
}

}  // namespace

suite::WindowSlot<StarDelta> &starDeltaSlot()
{
    static suite::WindowSlot<StarDelta> slot;
    return slot;
}

// setMode needs the boxes, buttons, arrows and status panels, so build comes first. It is called
// outright because setChecked, which build uses to pick the option, does not send the clicked
// signal the mode hangs on.
StarDelta::StarDelta(QWidget *parent) : suite::WorkWindow(windows(), windowname::StarDelta, parent)
{
    build();
    setMode(true);
}

void StarDelta::build()
{
    // Back asks for the window to be hidden, whereas its close box ends the whole program.
    Back = addMenuCommand(QStringLiteral("&Home"), QStringLiteral("Back"), [this] { goHome(Leaving::Hide); });
    About = addMenuCommand(QStringLiteral("&About"), QStringLiteral("About"),
                           [] { windows().show(windowname::prginfo); });
    QWidget *client = parts::fixedClient(this, windowname::StarDelta, QStringLiteral("Delta Star Conversion"), ClientWidth, ClientHeight);
    buildPictures();
    buildModes();
    buildFrames();
    // One reading of the clock serves both panels, so the date and the time cannot fall on
    // different sides of midnight.
    const QDateTime now = suite::clock::now();
    statusPanels = buildStatusPanels(client, ClientWidth, ClientHeight,
                                     {{4500, QStringLiteral("Delta to Star Conversion")},
                                      {3600, QStringLiteral("Brindacore Software, Pune")},
                                      {1800, suite::dates::shortDate(now.date())},
                                      {1860, suite::dates::longTime(now.time())}});
    // The clock of the last panel.
    Timer1 = new QTimer(this);
    connect(Timer1, &QTimer::timeout, this,
            [this] { statusPanels.at(3)->setText(suite::dates::longTime(suite::clock::now().time())); });
    // Two ticks a second keep the shown time within about half a second of the clock; a tick of a
    // full second could skip one now and then.
    Timer1->start(500);
    parts::centreOnScreen(this);
}

void StarDelta::buildPictures()
{
    QWidget *client = centralWidget();
    // The pictures start 15 twips above the client area, as designed.
    const QRect deltaNet = suite::twipsRect(165, 0, PictureWidth, 4245), starNet = suite::twipsRect(5955, 0, PictureWidth, 4260);
    Image1 = parts::picture(client, mainpictures::networkPicture(deltaNet.size(), true), deltaNet, QStringLiteral("Image1"));
    Image2 = parts::picture(client, mainpictures::networkPicture(starNet.size(), false), starNet, QStringLiteral("Image2"));
    const QFont captionFont = suite::designFont(QStringLiteral("Arial"), 9.75, true);
    // Side 0 is the delta with Label1, side 1 the star with Label4, and caption i stands for
    // element i of its side. The places are client coordinates, so those of the star already
    // include the offset of the right-hand picture. The text is a placeholder until the first
    // conversion succeeds.
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < 3; ++i) {
            const CaptionPlace &p = side == 0 ? DeltaPlaces[i] : StarPlaces[i];
            QLabel *l = suite::controls::label(client, QStringLiteral("0 + j 0"),
                                               suite::twipsRect(p.x, p.y, CaptionWidth, 300),
                                               {p.align | Qt::AlignVCenter, false});
            l->setObjectName(QStringLiteral("%1_%2").arg(side == 0 ? "Label1" : "Label4").arg(i));
            l->setFont(captionFont);
            suite::controls::setTextColour(l, Qt::white);
            (side == 0 ? Label1 : Label4) << l;
        }
    }
    const QRect deltaPhasors = suite::twipsRect(120, 0, PictureWidth, 4230);
    const QRect starPhasors = suite::twipsRect(5940, 0, PictureWidth, 4245);
    // These lie over the network pictures and their captions, and stay hidden until a vector
    // button shows them.
    Picture1 = suite::controls::label(client, QString(), deltaPhasors);
    Picture2 = suite::controls::label(client, QString(), starPhasors);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture2->setObjectName(QStringLiteral("Picture2"));
    for (QLabel *p : {Picture1, Picture2}) {
        p->setAutoFillBackground(true);
        suite::controls::setBackground(p, PhasorGround);
        p->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        p->hide();
    }
    // Gives both sides an image to draw into. The image takes its size from the label, so this has
    // to follow the creation of the labels with their geometry.
    clearPhasors(PhasorSide::Delta);
    clearPhasors(PhasorSide::Star);
}

void StarDelta::buildModes()
{
    QWidget *client = centralWidget();
    // Radio buttons exclude each other within one parent, so each pair gets its own group box; in
    // a common parent, choosing a conversion would uncheck the system.
    Frame3 = new QGroupBox(QStringLiteral("Set Conversion Type"), client);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    suite::setTwipsGeometry(Frame3, 165, 4305, 5445, 645);
    Option4 = suite::controls::option(Frame3, QStringLiteral("Delta to Star"), suite::twipsRect(240, 270, 2200, 300),
                                      QStringLiteral("Option4"));
    Option3 = suite::controls::option(Frame3, QStringLiteral("Star to Delta"), suite::twipsRect(2900, 270, 2200, 300),
                                      QStringLiteral("Option3"));
    Option4->setChecked(true);
    connect(Option4, &QRadioButton::clicked, this, [this] { setMode(true); });
    connect(Option3, &QRadioButton::clicked, this, [this] { setMode(false); });

    Frame2 = new QGroupBox(QStringLiteral("Set System"), client);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    suite::setTwipsGeometry(Frame2, 5835, 4305, 5760, 645);
    Option2 = suite::controls::option(Frame2, QStringLiteral("Rectangular Co-ordinates"),
                                      suite::twipsRect(240, 270, 2800, 300), QStringLiteral("Option2"));
    Option1 = suite::controls::option(Frame2, QStringLiteral("Polar Co-ordinates"),
                                      suite::twipsRect(3300, 270, 2300, 300), QStringLiteral("Option1"));
    Option2->setChecked(true);
    Option1->setEnabled(false);
    for (QGroupBox *f : {Frame2, Frame3})
        suite::controls::setTextColour(f, FrameBlue);

    const QRect arrow = suite::twipsRect(5355, 5160, 1170, 480);
    // Both arrows share one rectangle; setMode shows the one that fits the direction.
    Image4 = parts::picture(client, mainpictures::sideArrow(arrow.size(), true), arrow, QStringLiteral("Image4"));
    Image3 = parts::picture(client, mainpictures::sideArrow(arrow.size(), false), arrow, QStringLiteral("Image3"));
    Image3->hide();
    Label2 = suite::controls::label(client, QStringLiteral("DELTA To STAR"), suite::twipsRect(5190, 5700, 1500, 1590),
                                    {Qt::AlignCenter, true});
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(suite::designFont(QStringLiteral("Rockwell"), 21.75, true));
    suite::controls::setTextColour(Label2, suite::vbColor(0x800000));
}

void StarDelta::buildFrames()
{
    // The two frames differ only in this data. The member pointers name the lists that the loop
    // fills with the resistance and reactance boxes, so one body builds both sides. The starting
    // values match each other: with three equal elements a star leg is a third of a delta element,
    // and 5.01 / 3 = 1.67, 8.01 / 3 = 2.67.
    const struct {
        const char *caption;
        int left, width;
        const char *const *rows;
        QList<QLineEdit *> StarDelta::*r, StarDelta::*x;
        const char *rName, *xName, *defaultR, *defaultX;
    } sides[2] = {{"Delta Components", 165, 4860, DeltaCaptions, &StarDelta::Text1, &StarDelta::Text2, "Text1", "Text2",
                   "5.01", "8.01"},
                  {"Star Components", 6720, 4875, StarCaptions, &StarDelta::Text3, &StarDelta::Text4, "Text3", "Text4",
                   "1.67", "2.67"}};
    for (int s = 0; s < 2; ++s) {
        auto *frame = new QGroupBox(QString::fromLatin1(sides[s].caption), centralWidget());
        frame->setObjectName(QStringLiteral("Frame1_%1").arg(s));
        suite::setTwipsGeometry(frame, sides[s].left, 5025, sides[s].width, 2475);
        suite::controls::setTextColour(frame, FrameBlue);
        Frame1 << frame;
        for (int i = 0; i < 3; ++i) {
            // Rows at 330, 780 and 1230 twips; with a height of 390 the last ends at 1620, above
            // the icon and the buttons.
            const int y = 330 + i * 450;
            QLabel *caption = suite::controls::label(frame, QString::fromLatin1(sides[s].rows[i]),
                                                     suite::twipsRect(120, y, 2160, 390));
            suite::controls::setTextColour(caption, Qt::black);
            QLineEdit *r = componentBox(frame, suite::twipsRect(2300, y, 1020, 390),
                                        QStringLiteral("%1_%2").arg(sides[s].rName).arg(i),
                                        QString::fromLatin1(sides[s].defaultR));
            QLabel *j = suite::controls::label(frame, QStringLiteral("+j"), suite::twipsRect(3340, y, 330, 390),
                                               {Qt::AlignCenter, false});
            suite::controls::setTextColour(j, Qt::black);
            QLineEdit *x = componentBox(frame, suite::twipsRect(3690, y, 1020, 390),
                                        QStringLiteral("%1_%2").arg(sides[s].xName).arg(i),
                                        QString::fromLatin1(sides[s].defaultX));
            // The caption and the "+j" are separate labels, and one caption serves two boxes; the
            // added word tells the two apart for a screen reader.
            r->setAccessibleName(QString::fromLatin1(sides[s].rows[i]) + QStringLiteral(", resistance"));
            x->setAccessibleName(QString::fromLatin1(sides[s].rows[i]) + QStringLiteral(", reactance"));
            (this->*sides[s].r) << r;
            (this->*sides[s].x) << x;
        }
        const QRect icon = suite::twipsRect(240, 1800, 480, 480);
        parts::picture(frame, mainpictures::stackIcon(s, s, icon.size()), icon, QStringLiteral("Image5_%1").arg(s));
        QPushButton *vectors = suite::controls::button(frame, QStringLiteral("Show Vectors"),
                                                       suite::twipsRect(1020, 1860, 1740, 420),
                                                       s == 0 ? QStringLiteral("VectorsD") : QStringLiteral("VectorsS"));
        QPushButton *convert = suite::controls::button(frame, QStringLiteral("Convert"),
                                                       suite::twipsRect(2970, 1860, 1740, 420),
                                                       s == 0 ? QStringLiteral("ConvertToStar") : QStringLiteral("ConvertToDelta"));
        (s == 0 ? VectorsD : VectorsS) = vectors;
        (s == 0 ? ConvertToStar : ConvertToDelta) = convert;
    }
    // Connected after the loop, since each pass creates the buttons of one side only.
    connect(ConvertToStar, &QPushButton::clicked, this, &StarDelta::ConvertToStarClick);
    connect(ConvertToDelta, &QPushButton::clicked, this, &StarDelta::ConvertToDeltaClick);
    connect(VectorsD, &QPushButton::clicked, this, &StarDelta::VectorsDClick);
    connect(VectorsS, &QPushButton::clicked, this, &StarDelta::VectorsSClick);
}

// --- Mode ---------------------------------------------------------------------

void StarDelta::setMode(bool deltaToStar)
{
    // Only the source side can be converted or drawn. The result boxes become read-only and not
    // disabled, so their text can still be selected and copied. No value is changed here: after a
    // switch, the last results stand as the input of the next conversion.
    ConvertToStar->setEnabled(deltaToStar);
    ConvertToDelta->setEnabled(!deltaToStar);
    VectorsD->setEnabled(deltaToStar);
    VectorsS->setEnabled(!deltaToStar);
    Label2->setText(deltaToStar ? QStringLiteral("DELTA To STAR") : QStringLiteral("STAR To DELTA"));
    Image4->setVisible(deltaToStar);
    Image3->setVisible(!deltaToStar);
    for (int i = 0; i < 3; ++i) {
        for (QLineEdit *b : {Text1.at(i), Text2.at(i)})
            b->setReadOnly(!deltaToStar);
        for (QLineEdit *b : {Text3.at(i), Text4.at(i)})
            b->setReadOnly(deltaToStar);
    }
    // The text comes from the option itself, so for the delta side the panel reads "Delta to Star
    // Conversion".
    statusPanels.at(0)->setText((deltaToStar ? Option4 : Option3)->text() + QStringLiteral(" Conversion"));
}

// --- Conversions ----------------------------------------------------------------

void StarDelta::ReadValuesDelta()
{
    // Writes straight into the member, so a conversion that fails afterwards leaves the new input
    // in delta and the previous result in star. Text without a leading number reads as 0 and is
    // not refused here.
    for (int i = 0; i < 3; ++i)
        delta[i] = {boxNumber(Text1.at(i)->text()), boxNumber(Text2.at(i)->text())};
}

void StarDelta::ReadValuesStar()
{
    // Reads what the boxes show, not the finer values kept from an earlier conversion. Three delta
    // elements of 1 give star legs of 1/3, shown as 0.33; converted back from the boxes they give
    // 0.33 + 0.33 + 0.33 = 0.99.
    for (int i = 0; i < 3; ++i)
        star[i] = {boxNumber(Text3.at(i)->text()), boxNumber(Text4.at(i)->text())};
}

// Sets the captions of both networks together, so that they describe the same conversion; it is
// called only once that has succeeded.
void StarDelta::showElements(const Elements &d, const Elements &s)
{
    for (int i = 0; i < 3; ++i) {
        Label1.at(i)->setText(elementText(d[i]));
        Label4.at(i)->setText(elementText(s[i]));
    }
}

void StarDelta::ConvertToStarClick()
{
    Conversion c;
    // Failures come two ways, as an exception or as a message in the result; the catch turns the
    // first into the second, so that one test below covers both.
    try {
        ReadValuesDelta();
        c = deltaToStar(delta);
    } catch (const suite::RuntimeError &) {
        // A number too large for a double in a box.
        c.message = QString::fromLatin1(DeltaMessage);
    }
    if (!c.ok()) {
        suite::prompt::message(this, c.message, suite::prompt::Icon::Warning);
        // Without this the diagram of an earlier conversion would stay beside values that were
        // refused. The result boxes and the captions keep their last contents.
        clearPhasors(PhasorSide::Delta);
        return;
    }
    // Taken over only after the test, because a stopped conversion carries elements of zero.
    star = c.elements;
    showElements(delta, star);
    // The boxes get two decimals while star keeps the full precision, which the captions were made
    // from as well.
    for (int i = 0; i < 3; ++i) {
        Text3.at(i)->setText(componentText(star[i].r));
        Text4.at(i)->setText(componentText(star[i].x));
    }
    // The converted values stay shown when the drawing's scale overflows.
    if (!drawPhasors(delta, PhasorSide::Delta))
        suite::prompt::message(this, QString::fromLatin1(DeltaMessage), suite::prompt::Icon::Warning);
}

void StarDelta::ConvertToDeltaClick()
{
    Conversion c;
    // starToDelta already turns its own arithmetic errors into a message, so this catch is there
    // for the reading of the boxes.
    try {
        ReadValuesStar();
        c = starToDelta(star);
    } catch (const suite::RuntimeError &) {
        c.message = QString::fromLatin1(StarMessage);
    }
    if (!c.ok()) {
        suite::prompt::message(this, c.message, suite::prompt::Icon::Warning);
        clearPhasors(PhasorSide::Star);
        return;
    }
    // With the starting values each delta element is 1.67 + 1.67 + 1.67 · 1.67 / 1.67 in the equal
    // case, that is three times the leg: 5.01 + j 8.01.
    delta = c.elements;
    showElements(delta, star);
    for (int i = 0; i < 3; ++i) {
        Text1.at(i)->setText(componentText(delta[i].r));
        Text2.at(i)->setText(componentText(delta[i].x));
    }
    // The source side is drawn, not the result, and even while its picture is hidden. A failure
    // here only warns, since the conversion itself has been accepted.
    if (!drawPhasors(star, PhasorSide::Star))
        suite::prompt::message(this, QString::fromLatin1(StarMessage), suite::prompt::Icon::Warning);
}

// --- Phasor diagrams ------------------------------------------------------------

void StarDelta::clearPhasors(PhasorSide side)
{
    const bool isStar = side == PhasorSide::Star;
    QLabel *picture = isStar ? Picture2 : Picture1;
    // A new image is made each time, in the label's present size. The stored image, the stored
    // diagram and the label's pixmap are replaced together, so none of them outlives the others.
    QImage image(picture->size(), QImage::Format_RGB32);
    image.fill(PhasorGround);
    (isStar ? starPicture : deltaPicture) = image;
    (isStar ? starDiagram : deltaDiagram).reset();
    picture->setPixmap(QPixmap::fromImage(image));
}

bool StarDelta::drawPhasors(const Elements &elements, PhasorSide side)
{
    // Clearing first means that a diagram that cannot be made leaves plain ground and no stored
    // diagram, not the previous drawing.
    clearPhasors(side);
    const std::optional<PhasorDiagram> diagram = phasorDiagram(elements, side);
    if (!diagram)
        return false;
    const bool isStar = side == PhasorSide::Star;
    // A reference, so the painter works on the stored image; the label shows the result only after
    // setPixmap, because its pixmap is a separate copy.
    QImage &image = isStar ? starPicture : deltaPicture;
    {
        // The inner block ends the painter before the image is turned into a pixmap, so the
        // drawing is complete by then.
        QPainter p(&image);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        // Drawn in twips, the picture's own units.
        p.scale(1.0 / suite::TwipsPerPixel, 1.0 / suite::TwipsPerPixel);
        auto print = [&p](const QPointF &at, const QString &text, double size, bool bold) {
            // A point is 20 twips.
            QFont f = suite::designFont(QStringLiteral("MS Sans Serif"), size, bold);
            // Given in pixels, the size follows the painter's twips: a 12-point heading is 240
            // units high before scaling. A size left in points would be shrunk by the painter's
            // scale.
            f.setPixelSize(qRound(size * 20));
            p.setFont(f);
            p.setPen(Qt::black);
            p.drawText(QRectF(at, QSizeF(4000, 600)), Qt::AlignLeft | Qt::AlignTop, text);
        };
        print(diagram->headingAt, diagram->heading, 12, true);
        for (const PhasorLine &l : diagram->lines) {
            // Set again for each line, because print leaves a black pen behind. The width comes to
            // two pixels once scaled.
            p.setPen(QPen(QColor::fromRgb(QRgb(l.rgb)), 2 * suite::TwipsPerPixel));
            p.drawLine(diagram->origin, l.end);
            print(l.textAt, l.text, 10, false);
        }
    }
    (isStar ? starDiagram : deltaDiagram) = diagram;
    (isStar ? Picture2 : Picture1)->setPixmap(QPixmap::fromImage(image));
    return true;
}

void StarDelta::toggleVectors(QLabel *picture, QPushButton *button, void (StarDelta::*convert)())
{
    // isHidden asks for the label's own setting; isVisible would also be false whenever the window
    // itself is not on screen.
    if (!picture->isHidden()) {
        picture->hide();
        button->setText(QStringLiteral("Show Vectors"));
        return;
    }
    // Raised because the network picture and its captions are siblings in the same place. The
    // conversion then runs with all its effects, including new result boxes; if it fails, the
    // picture stays up with plain ground and the button still offers to hide it.
    picture->show();
    picture->raise();
    (this->*convert)();
    button->setText(QStringLiteral("Hide Vectors"));
}

// setMode enables VectorsD only in the delta-to-star mode, so the conversion passed here is the
// one of the current mode; VectorsS does the same for the other.
void StarDelta::VectorsDClick() { toggleVectors(Picture1, VectorsD, &StarDelta::ConvertToStarClick); }

void StarDelta::VectorsSClick() { toggleVectors(Picture2, VectorsS, &StarDelta::ConvertToDeltaClick); }

// --- Leaving --------------------------------------------------------------------

void StarDelta::closeEvent(QCloseEvent *event)
{
    // Closing this window ends the program.
    event->ignore();
    // Window closings during the exit can arrive here again; the test keeps them from starting it
    // a second time. With the event ignored, the window is not closed by Qt, and the end is left
    // to EndProgram.
    if (!suite::programEnding())
        EndProgram();
}

}  // namespace pelltrax

/*
 * Draws the MW-km window and carries its commands from five text boxes to the results sheet. The
 * constructor sets the window frame and then builds title, inputs and commands on one surface,
 * with buttons and menu entries leading to the same methods. Execute passes the box texts through
 * a check that also stores them, and the calculation then reads the stored values, not the boxes,
 * so the check has to come first. Its outcome stays in m_lastRun, while ResultCode and the page
 * number tell the results window what to show. Reset empties both the boxes and the stored values,
 * whereas DefaultValues touches the boxes alone.
 */
#include "caldrimont/analyses/windows/mwkmwindow.h"

#include "caldrimont/analyses/windows/regulationcontrols.h"
#include "caldrimont/analyses/regulationinputs.h"
#include "caldrimont/registry/program.h"
#include "shared/core/numtext.h"
#include "shared/ui/application.h"
#include "shared/ui/controls.h"
#include "shared/ui/pictures.h"
#include "shared/ui/prompt.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTextEdit>
#include <functional>

namespace caldrimont {

namespace {

// Resting background of Text1, used both when the box is built and when the pointer leaves it, so
// the two always match.
const QColor kGrey(192, 192, 192);

// A decoration drawn by a function rather than loaded from a picture file.
class DrawnPicture : public QWidget {
public:
    using Painter = std::function<void(QPainter &, const QRectF &)>;
    // The painter runs again at each repaint, long after construction, so whatever it captures
    // must live as long as the widget. The functions passed in this file capture nothing.
    DrawnPicture(Painter painter, QWidget *parent) : QWidget(parent), m_painter(std::move(painter)) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The painter gets the widget's current rectangle, and the drawings place their shapes as
        // fractions of it, so they follow a change of size.
        m_painter(p, QRectF(rect()));
    }

private:
    Painter m_painter;
};

// A lattice tower carrying three conductors in a sagging span.
void drawTower(QPainter &p, const QRectF &r)
{
    p.fillRect(r, QColor(224, 240, 255));
    const double w = r.width(), h = r.height();
    p.setPen(QPen(QColor(96, 96, 96), 2));
    // The legs run from 0.95 h at the foot to 0.08 h at the tip, which gives the 0.87 h of height
    // used for the braces below.
    const QPointF base1(w * 0.36, h * 0.95), base2(w * 0.64, h * 0.95), top(w * 0.5, h * 0.08);
    p.drawLine(base1, top);
    p.drawLine(base2, top);
    for (double f : {0.3, 0.5, 0.7}) {
        const double y = h * 0.95 - (h * 0.87) * f;
        // The half width shrinks in step with the legs, so each brace ends exactly on them. At f =
        // 0.5 the brace lies at 0.515 h and reaches 0.07 w to either side, from 0.43 w to 0.57 w.
        // Moving the feet or the tip means changing 0.14 and 0.87 too.
        const double half = w * 0.14 * (1 - f);
        p.drawLine(QPointF(w * 0.5 - half, y), QPointF(w * 0.5 + half, y));
    }
    for (double y : {0.22, 0.38}) {
        p.drawLine(QPointF(w * 0.22, h * y), QPointF(w * 0.78, h * y));
    }
    p.setPen(QPen(QColor(0, 0, 160), 1.5));
    // Both ends of the upper arm carry a conductor, but only the left end of the lower one. The
    // points must agree with the arm ends drawn above.
    for (const QPointF &hang : {QPointF(w * 0.22, h * 0.22), QPointF(w * 0.78, h * 0.22), QPointF(w * 0.22, h * 0.38)}) {
        QPainterPath span;
        span.moveTo(hang);
        // Each conductor runs to the nearer edge and ends at the height it started from. The
        // control point lies 0.25 h lower, and a quadratic curve reaches half of that, so the
        // deepest sag is 0.125 h.
        span.quadTo(QPointF(hang.x() < w / 2 ? 0 : w, hang.y() + h * 0.25), QPointF(hang.x() < w / 2 ? 0 : w, hang.y()));
        p.drawPath(span);
    }
}

// MW-km falling as the conductor warms.
void drawCurve(QPainter &p, const QRectF &r)
{
    p.fillRect(r, Qt::white);
    const double w = r.width(), h = r.height();
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(w * 0.15, h * 0.1), QPointF(w * 0.15, h * 0.85));
    p.drawLine(QPointF(w * 0.15, h * 0.85), QPointF(w * 0.95, h * 0.85));
    p.setFont(suite::designFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    p.drawText(QRectF(0, h * 0.86, w, h * 0.14), Qt::AlignCenter, QStringLiteral("10 ... 80 °C"));
    // The shifted and turned axes serve the upright caption only. Without the matching restore the
    // curves below would be drawn rotated as well.
    p.save();
    p.translate(w * 0.08, h * 0.5);
    p.rotate(-90);
    p.drawText(QRectF(-h * 0.4, -8, h * 0.8, 16), Qt::AlignCenter, QStringLiteral("MW-km"));
    p.restore();
    const QColor colours[] = {QColor(192, 0, 0), QColor(0, 128, 0), QColor(0, 0, 192)};
    // The curves are fixed shapes and take nothing from a calculation. Each has eight points from
    // 0.2 w to 0.9 w.
    for (int c = 0; c < 3; ++c) {
        p.setPen(QPen(colours[c], 2));
        QPainterPath curve;
        for (int j = 0; j < 8; ++j) {
            const double x = w * (0.2 + 0.1 * j);
            // Painter y grows downwards, so adding 0.03 h per point makes the curve fall. The
            // first curve goes from 0.2 h to 0.41 h, and the third from 0.56 h to 0.77 h, still
            // above the axis at 0.85 h.
            const double y = h * (0.2 + 0.18 * c) + h * 0.03 * j;
            if (j == 0)
                curve.moveTo(x, y);
            else
                curve.lineTo(x, y);
        }
        p.drawPath(curve);
    }
}

// A small lightning mark.
void drawBolt(QPainter &p, const QRectF &r)
{
    const double w = r.width(), h = r.height();
    // Without a pen only the fill shows. The polygon closes itself from the last point to the
    // first.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 192, 0));
    p.drawPolygon(QPolygonF({QPointF(w * 0.55, 0), QPointF(w * 0.2, h * 0.55), QPointF(w * 0.48, h * 0.55),
                             QPointF(w * 0.38, h), QPointF(w * 0.82, h * 0.4), QPointF(w * 0.54, h * 0.4)}));
}

using suite::controls::setBackground;
using suite::controls::setTextColour;

}  // namespace

MWkmOHL::MWkmOHL(QWidget *parent) : suite::WorkWindow(windows(), windowname::MWkmOHL, parent)
{
    // This replaces the whole set of flags, so every wanted title bar button has to be named;
    // maximise is left out to go with the fixed size. Changing flags hides a window that is
    // already visible, which does no harm here because the constructor has not shown it yet.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setObjectName(windowname::MWkmOHL);
    setWindowTitle(QStringLiteral("MW-km of  OHLs with ACSR conductors"));
    buildControls();
}

// The widgets and their labels belong to their Qt parents, so the member pointers are only for
// access and must not be deleted.
void MWkmOHL::buildControls()
{
    // Sizes and positions are given in twips, 1440 to the inch, so the width of 11880 is 8.25
    // inches.
    suite::setFixedTwipsSize(this, 11880, 8310);
    setFont(suite::controls::captionFont());

    Exitz = addMenuCommand(QStringLiteral("Exit"), QStringLiteral("Exitz"), [] { EndProgram(); });
    Homez = addMenuCommand(QStringLiteral("Home"), QStringLiteral("Homez"), [this] { Home(); });
    Resetz = addMenuCommand(QStringLiteral("Reset"), QStringLiteral("Resetz"), [this] { Reset(); });
    DefaultValuesz =
        addMenuCommand(QStringLiteral("DefaultValues"), QStringLiteral("DefaultValuesz"), [this] { DefaultValues(); });
    Executez = addMenuCommand(QStringLiteral("Execute"), QStringLiteral("Executez"), [this] { Execute(); });
    About = addMenuCommand(QStringLiteral("About"), QStringLiteral("About"),
                           [] { windows().show(windowname::prginfo); });

    auto *surface = new QWidget(this);
    surface->setObjectName(QStringLiteral("surface"));
    surface->setMouseTracking(true);
    setCentralWidget(surface);
    buildTitle(surface);
    buildInputs(surface);
    buildCommands(surface);
}

// The title picture and the description.
void MWkmOHL::buildTitle(QWidget *surface)
{
    Picture1 = new QWidget(surface);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    // A plain QWidget does not paint its palette background unless this is set, so the colour
    // below would not show.
    Picture1->setAutoFillBackground(true);
    // Visual Basic writes colours as blue, green, red, so 0x00FFFFC0 is red 192, green 255, blue
    // 255, a pale cyan.
    setBackground(Picture1, suite::vbColor(0x00FFFFC0));
    suite::setTwipsGeometry(Picture1, 120, 75, 11640, 1260);
    const QColor blue(0, 0, 255);
    // The rectangles of both labels are relative to Picture1, not to the surface, because Picture1
    // is their parent.
    Label1 = suite::controls::label(Picture1, QStringLiteral("MW-km"), suite::twipsRect(60, 30, 11520, 750),
                                    {Qt::AlignCenter});
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(suite::designFont(QStringLiteral("Times New Roman"), 26.25, true));
    Label2 = suite::controls::label(Picture1, QStringLiteral("CAPACITY OF ACSR OVERHEAD LINES"),
                                    suite::twipsRect(60, 765, 11520, 435), {Qt::AlignCenter});
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(suite::designFont(QStringLiteral("Times New Roman"), 13.5, true));
    for (QLabel *l : {Label1, Label2})
        setTextColour(l, blue);

    Text1 = new QTextEdit(surface);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setFont(suite::designFont(QStringLiteral("Times New Roman"), 12));
    // With both bars off, text that outgrows the box has no bar to scroll it by, so a longer
    // description needs a taller box.
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setBackground(Text1, kGrey);
    const QStringList description = {QStringLiteral("This program will calculate the MW-km capacity of the overhead "),
                                     QStringLiteral("lines with different types of  conductors. Currently the program is "),
                                     QStringLiteral("having a list of two sets of 20 conductors alongwith their current "),
                                     QStringLiteral("carrying capacity, resistance, inductive reactance, weight/km,"),
                                     QStringLiteral("tensile strength/ sq.mm. etc.. You can supply your own data"),
                                     QStringLiteral("if required so as to use them in any of the programs of this"),
                                     QStringLiteral("software.")};
    Text1->setPlainText(description.join(QLatin1Char('\n')));
    {
        // Alignment belongs to each paragraph, and every line break in the plain text starts a new
        // one. The whole document is therefore selected and merged, and this has to follow
        // setPlainText, which replaces the content.
        QTextCursor all(Text1->document());
        all.select(QTextCursor::Document);
        QTextBlockFormat centred;
        centred.setAlignment(Qt::AlignCenter);
        all.mergeBlockFormat(centred);
    }
    suite::setTwipsGeometry(Text1, 120, 1425, 11640, 2250);
    // The viewport covers the text area and receives the pointer events there, so the filter sits
    // on it rather than on Text1 itself. eventFilter compares against the same object.
    Text1->viewport()->installEventFilter(this);
}

// The heading and the five inputs, one row each.
void MWkmOHL::buildInputs(QWidget *surface)
{
    Label3 = suite::controls::label(surface, QStringLiteral("Enter the following input informations:"),
                                    suite::twipsRect(120, 3825, 5400, 330));
    Label3->setObjectName(QStringLiteral("Label3"));
    QFont heading = suite::designFont(QStringLiteral("MS Sans Serif"), 9.75, true);
    heading.setUnderline(true);
    Label3->setFont(heading);
    setTextColour(Label3, suite::vbColor(0x00800000));

    // The captions, names, starting texts and member pointers are parallel lists joined by row
    // number. A new or moved input has to change in all of them, and in the loop bound.
    const QStringList captionTexts = {QStringLiteral("Voltage of the Tranmission system"),
                                      QStringLiteral("Span of the overhead line in m ( 10..1000 )"),
                                      QStringLiteral("Enter the upper limit of Percentage regulation"),
                                      QStringLiteral("Power factor of the overhead Line system"),
                                      QStringLiteral("Temperature of the OHL conductor in °C")};
    const char *labelNames[] = {"Label8", "Label4", "Label5", "Label6", "Label7"};
    const char *boxNames[] = {"Text2(0)", "Text3", "Text4", "Text5", "Text6(1)"};
    const QString designTexts[] = {QStringLiteral("33"), QStringLiteral("240"), QStringLiteral("5"),
                                   QStringLiteral("0.92"), QStringLiteral("55")};
    QLabel **labels[] = {&Label8, &Label4, &Label5, &Label6, &Label7};
    QLineEdit **boxes[] = {&Text2_0, &Text3, &Text4, &Text5, &Text6_1};
    for (int row = 0; row < 5; ++row) {
        // Rows are 480 twips apart and boxes 375 high, leaving a gap of 105. The last row starts
        // at 4260 + 4 * 480 = 6180 and ends at 6555, above the buttons that begin at 6780.
        const int top = 4260 + row * 480;
        QLabel *label = suite::controls::label(surface, captionTexts[row], suite::twipsRect(120, top + 45, 4560, 300));
        label->setObjectName(QString::fromLatin1(labelNames[row]));
        *labels[row] = label;
        // The box is created after its label and so lies on top of it where they overlap, between
        // 4320 and 4680.
        QLineEdit *box = regulationBox(surface, QString::fromLatin1(boxNames[row]), designTexts[row]);
        suite::setTwipsGeometry(box, 4320, top, 1200, 375);
        *boxes[row] = box;
    }
}

// The commands and the pictures among them.
void MWkmOHL::buildCommands(QWidget *surface)
{
    ExecuteButton = executeButton(surface, suite::twipsRect(120, 6780, 1140, 900), QStringLiteral("Execute"));
    ResetButton = suite::controls::button(surface, QStringLiteral("Reset"), suite::twipsRect(1440, 7020, 1200, 420),
                                          QStringLiteral("Reset"));
    Command1 = suite::controls::button(surface, QStringLiteral("Default Values"),
                                       suite::twipsRect(2760, 7020, 1560, 420), QStringLiteral("Command1"));
    HomeButton = suite::controls::button(surface, QStringLiteral("Home"), suite::twipsRect(4440, 7020, 1080, 420),
                                         QStringLiteral("Home"));

    Picture2 = new DrawnPicture(drawTower, surface);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    suite::setTwipsGeometry(Picture2, 5880, 3825, 2820, 2700);
    Picture3 = new DrawnPicture(drawCurve, surface);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    suite::setTwipsGeometry(Picture3, 8940, 3825, 2820, 2700);

    // Image1 and Image2 share one drawing function and stand on either side of Label9.
    Image1 = new DrawnPicture(drawBolt, surface);
    Image1->setObjectName(QStringLiteral("Image1"));
    suite::setTwipsGeometry(Image1, 6000, 6840, 480, 600);
    Label9 = suite::controls::label(surface, QStringLiteral("Analysis Module"), suite::twipsRect(6540, 6840, 3300, 600),
                                    {Qt::AlignCenter});
    Label9->setObjectName(QStringLiteral("Label9"));
    Label9->setFont(suite::designFont(QStringLiteral("Comic Sans MS"), 14.25, true));
    setTextColour(Label9, suite::vbColor(0x00800000));
    Image2 = new DrawnPicture(drawBolt, surface);
    Image2->setObjectName(QStringLiteral("Image2"));
    suite::setTwipsGeometry(Image2, 9900, 6840, 480, 600);
    // The caption is empty, so the icon set below is what the user sees on this button.
    Command5 = suite::controls::button(surface, QString(), suite::twipsRect(10800, 6930, 420, 405),
                                       QStringLiteral("Command5"));
    Command5->setIcon(suite::pictures::letterDisc(QColor(0, 128, 0), QStringLiteral("?")));
    Command5->setIconSize(QSize(20, 20));
    suite::controls::describe(Command5, QStringLiteral("Help"));

    // These connections reach the same methods as the menu entries, so a change to a command holds
    // for both ways of starting it.
    connect(ExecuteButton, &QPushButton::clicked, this, &MWkmOHL::Execute);
    connect(ResetButton, &QPushButton::clicked, this, &MWkmOHL::Reset);
    connect(Command1, &QPushButton::clicked, this, &MWkmOHL::DefaultValues);
    connect(HomeButton, &QPushButton::clicked, this, &MWkmOHL::Home);
    connect(Command5, &QPushButton::clicked, this, [this] { suite::showHelpContents(this); });

    suite::addHoverFeedback(HomeButton, {QColor(), QColor(192, 255, 192)});
    suite::addHoverFeedback(ResetButton, {QColor(), QColor(255, 224, 192)});
    suite::addHoverFeedback(Command1, {QColor(), QColor(192, 255, 255)});
    // This colour is read once, while the window is built. eventFilter, by contrast, asks the
    // palette again each time the pointer enters the description.
    suite::addHoverFeedback(ExecuteButton, {QColor(), QApplication::palette().color(QPalette::Base)});
}

// Brightens the description while the pointer is over it. Text1 is null until buildTitle creates
// it, hence the test before its viewport is asked for. Events are passed on to the base class in
// every case, so the text box still gets its own handling.
bool MWkmOHL::eventFilter(QObject *watched, QEvent *event)
{
    if (Text1 && watched == Text1->viewport()) {
        if (event->type() == QEvent::Enter)
            setBackground(Text1, QApplication::palette().color(QPalette::Base));
        else if (event->type() == QEvent::Leave)
            setBackground(Text1, kGrey);
    }
    return suite::WorkWindow::eventFilter(watched, event);
}

// Ends a failed check: the offending box is already empty when the message appears, and the other
// boxes keep their texts.
void MWkmOHL::refuse(QLineEdit *box, const QString &message)
{
    box->clear();
    suite::prompt::message(this, message);
}

void MWkmOHL::Execute()
{
    constexpr qint16 page = 16;
    // Set ahead of the check, so ResultCode holds 16 even when the inputs are then refused.
    ResultCode = page;
    // The order is part of the contract with the check: texts are handed over by this index, and
    // failedBox and MWkmBox::Temperature come back as positions in the same order. Swapping two
    // entries would check one value as another and clear the wrong box.
    QLineEdit *const boxes[] = {Text2_0, Text3, Text4, Text5, Text6_1};
    MWkmTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = boxes[i]->text();
    const MWkmCheck check = checkAndStoreMWkmInputs(texts);
    if (!check.passed)
        return refuse(boxes[std::size_t(check.failedBox)], check.message);
    // A temperature text that does not read shows the value stored before,
    // the one the calculation uses.
    const QString temperature = check.boxes[std::size_t(MWkmBox::Temperature)];
    if (temperature != Text6_1->text())
        Text6_1->setText(temperature);

    // Takes no arguments because it works on what the check has just stored. The result is kept in
    // the member so that lastRun() can still supply it once this window is hidden.
    m_lastRun = executez_mwkm();
    const QStringList note = mwkmUndefinedNote(m_lastRun);
    // The note only informs; the results page follows whether or not there is one.
    if (!note.isEmpty())
        suite::prompt::message(this, note, suite::prompt::Icon::Information);
    // This page is shown first and built after.
    windows().show(windowname::ResultRDC, page);
    windows().formLoad(windowname::ResultRDC, page);
    hide();
}

// Leaves m_lastRun alone, so the last results stay available through lastRun().
void MWkmOHL::Reset()
{
    for (QLineEdit *box : {Text2_0, Text3, Text4, Text5, Text6_1})
        box->clear();
    // Emptying the boxes is not enough: a temperature that does not read falls back on the stored
    // value, which would otherwise still be the one from before the reset.
    clearMWkmInputs();
}

// Fills the boxes only; the values are checked and stored at the next Execute. The set is separate
// from the starting texts in buildInputs: here the regulation limit is 9 and the power factor 0.9,
// against 5 and 0.92 when the window opens.
void MWkmOHL::DefaultValues()
{
    Text2_0->setText(QStringLiteral("33"));
    Text3->setText(QStringLiteral("240"));
    Text4->setText(QStringLiteral("9"));
    Text5->setText(QStringLiteral("0.9"));
    Text6_1->setText(QStringLiteral("55"));
}

// Hiding rather than unloading keeps the box texts and m_lastRun for the next time the window is
// shown.
void MWkmOHL::Home() { goHome(Leaving::Hide); }

suite::WindowSlot<MWkmOHL> &mwkmOHLSlot()
{
    // Built at the first call and then shared by every caller, so the slot outlasts the windows it
    // holds.
    static suite::WindowSlot<MWkmOHL> slot;
    return slot;
}

}  // namespace caldrimont

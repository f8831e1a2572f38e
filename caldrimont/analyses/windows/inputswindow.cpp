/*
 * Collects thirteen line and cost values in text boxes and starts the conductor calculation from
 * them. The constructor draws the pictures, builds the form and ends in Form_Load, which puts in
 * the day's area index, the currency and the design values. Execute reads m_boxes into an
 * InputTexts, has it checked, runs the calculation into m_run and passes on to the results window.
 * The free functions at the end reach the window through one shared slot, and the registry entry
 * built there carries a currency change to showCurrency.
 */
#include "caldrimont/analyses/windows/inputswindow.h"

#include "caldrimont/analyses/areaindex.h"
#include "caldrimont/analyses/windows/economicframe.h"
#include "caldrimont/state/linestate.h"
#include "caldrimont/registry/program.h"
#include "shared/core/dates.h"
#include "shared/core/numtext.h"
#include "shared/ui/application.h"
#include "shared/ui/controls.h"
#include "shared/ui/prompt.h"
#include "shared/ui/window.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace caldrimont {

namespace {

const QColor DarkRed(128, 0, 0);
const QColor TitleGreen(0, 128, 0);

// The explanation: what the most economical conductor is.
QPixmap explanationPicture(const QSize &size)
{
    QPixmap pm(size);
    pm.fill(QColor(255, 255, 225));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(0, 0, 128));
    p.setFont(suite::designFont(QStringLiteral("Arial"), 10, true));
    p.drawText(QRect(10, 8, size.width() - 20, 22), Qt::AlignHCenter, QStringLiteral("How the conductor is chosen"));
    p.setFont(suite::designFont(QStringLiteral("Arial"), 8.25));
    p.setPen(Qt::black);
    const QString text = QStringLiteral(
        "A larger conductor costs more to buy and to keep (interest and depreciation), "
        "but loses less energy every year.\n\n"
        "The thermal rule finds the least conductor and circuits that carry the load current, "
        "the economic rule the conductor area at which the two annual costs balance (Kelvin's law).\n\n"
        "The circuits are then raised until the voltage regulation is within the permitted value.\n\n"
        "Enter the 13 values on the left and press Execute.");
    p.drawText(QRect(12, 34, size.width() - 24, size.height() - 40), Qt::TextWordWrap, text);
    p.setPen(QPen(QColor(0, 0, 128), 2));
    // A two-pixel pen is centred on the rectangle, so it is drawn inset to keep the whole border
    // within the pixmap.
    p.drawRect(pm.rect().adjusted(1, 1, -2, -2));
    return pm;
}

// A sample graph of the two annual costs against the conductor area.
QPixmap sampleGraphPicture(const QSize &size)
{
    QPixmap pm(size);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The margins are 40 left, 20 right, 30 above and 40 below, for the title and the axis
    // captions. A picture 280 by 230 gives a plot of 220 by 160.
    const QRect plot(40, 30, size.width() - 60, size.height() - 70);
    p.setPen(Qt::black);
    p.drawLine(plot.bottomLeft(), plot.topLeft());
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.setFont(suite::designFont(QStringLiteral("Arial"), 8.25, true));
    p.drawText(QRect(0, 6, size.width(), 20), Qt::AlignHCenter, QStringLiteral("Sample graph: annual costs"));
    p.setFont(suite::designFont(QStringLiteral("Arial"), 7.5));
    p.drawText(QRect(plot.left(), plot.bottom() + 4, plot.width(), 16), Qt::AlignHCenter,
               QStringLiteral("Conductor area (mm²)"));
    // save and restore confine the turned coordinates to this caption, which reads upwards; the
    // curves below need the plain ones.
    p.save();
    p.translate(14, plot.center().y());
    p.rotate(-90);
    p.drawText(QRect(-60, -10, 120, 16), Qt::AlignHCenter, QStringLiteral("Cost per year"));
    p.restore();

    QPainterPath loss, capital;
    const int steps = 40;
    QPointF crossing;
    double bestGap = 1e9;
    for (int s = 0; s <= steps; ++s) {
        // Forty steps run from 0.08 to 1.00, and starting above zero keeps the division below
        // finite. The curves meet at 0.4, where both costs are 0.4; the nearest sample is s = 14,
        // with a = 0.402, e about 0.398 and c about 0.402, and its point becomes the crossing.
        const double a = 0.08 + 0.92 * s / steps;  // area, relative
        const double e = 0.16 / a;                 // energy loss falls as 1/area
        const double c = 0.1 + 0.75 * a;           // capital cost rises with the area
        // Screen y grows downwards, so heights are taken off the bottom edge. e is cut at 1.0 to
        // stay within the plot: it is 2.0 at the first sample, and the first four points lie level
        // along the top.
        const QPointF pe(plot.left() + a * plot.width(), plot.bottom() - std::min(e, 1.0) * plot.height());
        const QPointF pc(plot.left() + a * plot.width(), plot.bottom() - c * plot.height());
        if (s == 0) {
            loss.moveTo(pe);
            capital.moveTo(pc);
        } else {
            loss.lineTo(pe);
            capital.lineTo(pc);
        }
        if (std::abs(e - c) < bestGap) {
            bestGap = std::abs(e - c);
            crossing = pc;
        }
    }
    p.setPen(QPen(QColor(200, 0, 0), 2));
    p.drawPath(loss);
    p.setPen(QPen(QColor(0, 0, 200), 2));
    p.drawPath(capital);
    p.setPen(QPen(QColor(0, 128, 0), 1, Qt::DashLine));
    p.drawLine(QPointF(crossing.x(), crossing.y()), QPointF(crossing.x(), plot.bottom()));
    p.setPen(QColor(200, 0, 0));
    {
        // Just above the loss curve where the word starts (the curve falls to
        // the right, so the word stays clear of it).
        const double x = plot.right() - 70;
        // Inverts the loop's mapping from area to x, so the height comes from the same 0.16 / a
        // curve. The factor has to be changed in both places.
        const double a = (x - plot.left()) / plot.width();
        p.drawText(QPointF(x, plot.bottom() - std::min(0.16 / a, 1.0) * plot.height() - 6), QStringLiteral("Energy loss"));
    }
    p.setPen(QColor(0, 0, 200));
    p.drawText(QPointF(plot.right() - 110, plot.top() + 28), QStringLiteral("Interest + depreciation"));
    p.setPen(QColor(0, 128, 0));
    p.drawText(QPointF(crossing.x() + 4, plot.bottom() - 6), QStringLiteral("most economical"));
    p.setPen(QPen(Qt::gray, 1));
    p.drawRect(pm.rect().adjusted(0, 0, -1, -1));
    return pm;
}

// The picture of the Execute button: a green arrow and its word.
QPixmap executePicture()
{
    // The pixmap has the icon size given to Command3, so it needs no scaling. The arrow ends at x
    // = 38 and the word starts at 44.
    QPixmap pm(128, 44);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath arrow;
    arrow.moveTo(6, 14);
    arrow.lineTo(22, 14);
    arrow.lineTo(22, 6);
    arrow.lineTo(38, 22);
    arrow.lineTo(22, 38);
    arrow.lineTo(22, 30);
    arrow.lineTo(6, 30);
    arrow.closeSubpath();
    p.fillPath(arrow, QColor(0, 150, 0));
    p.setPen(QColor(0, 90, 0));
    p.drawPath(arrow);
    p.setFont(suite::designFont(QStringLiteral("Arial"), 11, true));
    p.drawText(QRect(44, 0, 84, 44), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Execute"));
    return pm;
}

// Draws a white letter on a coloured disc for the Help and About buttons. The 36-pixel square
// matches the icon size set on both.
QPixmap letterPicture(const QString &letter, const QColor &colour)
{
    QPixmap pm(36, 36);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(colour);
    p.setPen(colour.darker(140));
    p.drawEllipse(QRect(2, 2, 31, 31));
    p.setPen(Qt::white);
    p.setFont(suite::designFont(QStringLiteral("Times New Roman"), 16, true));
    p.drawText(QRect(2, 2, 31, 31), Qt::AlignCenter, letter);
    return pm;
}

}  // namespace

// Builds the form from the top down and fills it last. Positions are worked out in pixels from the
// central widget's fixed size, so that size has to be set before the frames and buttons are
// placed.
inputs::inputs(QWidget *parent) : suite::WorkWindow(windows(), windowname::inputs, parent)
{
    // The frame comes first because the menu bar's height, taken from its size hint below, depends
    // on the commands being in it.
    const EconomicMenu menu =
        setUpEconomicFrame(this, QStringLiteral("Most Economical OHL Conductor Selection"), QStringLiteral("Hel&p"),
                           QStringLiteral("Helpzm"), [this] { Home_Click(); }, [this] { suite::showHelpKeyword(this); });
    Exits = menu.Exits;
    Home = menu.Home;
    About = menu.About;
    Helpzm = menu.Help;

    auto *central = new QWidget(this);
    setCentralWidget(central);
    // 11880 x 8310 twips outside; the client area below the menu bar.
    central->setFixedSize(suite::px(11880) - 8, suite::px(8310) - 30 - menuBar()->sizeHint().height());
    // The menu bar's height taken off above is added back. At 15 twips to the pixel the whole is
    // 784 by 524, however tall the menu bar is.
    setFixedSize(central->width(), central->height() + menuBar()->sizeHint().height());

    // Title picture.
    auto *picture1 = new QFrame(central);
    picture1->setObjectName(QStringLiteral("Picture1"));
    picture1->setFrameShape(QFrame::Panel);
    picture1->setFrameShadow(QFrame::Sunken);
    picture1->setGeometry(8, 4, central->width() - 16, 64);
    const suite::controls::LabelOptions centred{Qt::AlignHCenter};
    auto *title1 = suite::controls::label(picture1, QStringLiteral("SELECTION OF MOST ECONOMICAL CONDUCTORS FOR "),
                                          QRect(2, 2, picture1->width() - 4, 26), centred);
    title1->setFont(suite::designFont(QStringLiteral("Tahoma"), 15.75, true));
    auto *title0 = suite::controls::label(picture1, QStringLiteral("OVERHEAD LINES"),
                                          QRect(2, 24, picture1->width() - 4, 38), centred);
    title0->setFont(suite::designFont(QStringLiteral("Times New Roman"), 24, true));
    for (QLabel *l : {title1, title0})
        suite::controls::setTextColour(l, TitleGreen);

    // The inputs.
    auto *frame1 = new QFrame(central);
    frame1->setObjectName(QStringLiteral("Frame1"));
    frame1->setFrameShape(QFrame::Box);
    frame1->setFrameShadow(QFrame::Sunken);
    frame1->setGeometry(8, 74, 478, central->height() - 80);
    auto *label3 = suite::controls::label(frame1, QStringLiteral("You are required to feed the following informations"),
                                          QRect(10, 6, 460, 20));
    label3->setFont(suite::designFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    suite::controls::setTextColour(label3, QColor(0, 0, 128));

    // The order of the rows is the order on the screen, which the numbers in the names do not
    // follow: Text8 stands above Text4. box decides the place in m_boxes, and each InputBox value
    // must occur once because texts and setTexts go through the whole array.
    struct Row {
        InputBox box;
        const char *name;
        const char *caption;
    };
    const Row rows[InputBoxCount] = {
        {CodeBox, "Text1", "Enter code for maximum conductor size (1..20)"},
        {VoltageBox, "Text2", "Enter system voltage in kV ( Upto 33kV ±10%)"},
        {AreaIndexBox, "Text3", "Cond. area Index ( Base 2030 on 1.1.04, INDIA)"},
        {LengthBox, "Text8", "Length of the overhead line in km ( ..2000)"},
        {LoadBox, "Text4", "Maximum loading capacity of the OHL in kW"},
        {TemperatureBox, "Text5", "Estimated conductor temperature in °C (..120)"},
        {PowerFactorBox, "Text6", "Power factor of the Overhead line ( -1 .. +1)"},
        {InterestBox, "Text7", "Percentage (interest+depreciation) of conductor"},
        {SpanBox, "Text9", "Enter span length of the OH line in m (30..300)"},
        {LoadFactorBox, "Text10", "Annual Load factor of the line ( 0.1 to 1.0) "},
        {EnergyCostBox, "Text11", "Average cost of unit electrical energy in "},
        {RegulationBox, "Text12", "Permissible percentage voltage regulation ( ..20)"},
        {MDRateBox, "Text13", "Max. Demand rate/kVA/month"},
    };
    const QFont labelFont = suite::controls::captionFont();
    const QFont boxFont = suite::designFont(QStringLiteral("Comic Sans MS"), 9.75, true);
    const QFont smallFont = suite::designFont(QStringLiteral("Arial"), 6.75);
    // y is the top of the next row. Rows are 28 apart, and the area index row takes 8 more for the
    // small line under it: the first three rows start at 32, 60 and 88, the small line at 108 and
    // the fourth row at 124.
    int y = 32;
    const int labelWidth = 352;
    for (const Row &r : rows) {
        auto *label = suite::controls::label(frame1, QString::fromUtf8(r.caption), QRect(10, y + 3, labelWidth, 18));
        label->setFont(labelFont);
        QLineEdit *edit = suite::controls::box(frame1, QRect(372, y, 96, 25), QString::fromLatin1(r.name));
        edit->setFont(boxFont);
        suite::controls::setTextColour(edit, DarkRed);
        m_boxes[r.box] = edit;
        // The caption is cut to its measured text width, so that the currency name in Label20
        // follows it directly. Both use labelFont, with which the width is measured.
        if (r.box == EnergyCostBox) {
            // The currency word follows the caption.
            const int w = QFontMetrics(labelFont).horizontalAdvance(label->text());
            label->setFixedWidth(w + 2);
            Label20 = suite::controls::label(frame1, QString(), QRect(10 + w + 2, y + 3, labelWidth - w - 2, 18));
            Label20->setObjectName(QStringLiteral("Label20"));
            Label20->setFont(labelFont);
        }
        y += 28;
        if (r.box == AreaIndexBox) {
            const QColor highlight = QApplication::palette().color(QPalette::Highlight);
            Label17 = suite::controls::label(frame1, QString(), QRect(18, y - 8, 290, 13));
            Label17->setObjectName(QStringLiteral("Label17"));
            Label17->setFont(smallFont);
            Label19 = suite::controls::label(frame1, QString(), QRect(310, y - 8, 56, 13));
            Label19->setObjectName(QStringLiteral("Label19"));
            Label19->setFont(suite::designFont(QStringLiteral("Arial"), 6.75, true));
            for (QLabel *l : {Label17, Label19})
                suite::controls::setTextColour(l, highlight);
            y += 8;
        }
        if (r.box == MDRateBox)
            suite::controls::label(frame1, QStringLiteral("(Required for report generation)"), QRect(18, y - 8, 300, 13))
                ->setFont(smallFont);
    }
    // These members are second names for the widgets in m_boxes, not further boxes.
    Text1 = m_boxes[CodeBox];
    Text2 = m_boxes[VoltageBox];
    Text3 = m_boxes[AreaIndexBox];
    Text8 = m_boxes[LengthBox];
    Text4 = m_boxes[LoadBox];
    Text5 = m_boxes[TemperatureBox];
    Text6 = m_boxes[PowerFactorBox];
    Text7 = m_boxes[InterestBox];
    Text9 = m_boxes[SpanBox];
    Text10 = m_boxes[LoadFactorBox];
    Text11 = m_boxes[EnergyCostBox];
    Text12 = m_boxes[RegulationBox];
    Text13 = m_boxes[MDRateBox];
    // QLineEdit has no double-click signal, so the event is caught in eventFilter.
    Text3->installEventFilter(this);

    // Pictures, in one place; the sample graph is visible first.
    const int right = 496;
    const int rightWidth = central->width() - right - 8;
    const QSize pictureSize(rightWidth, 230);
    // Both pictures take the same place and one of them is hidden at a time; Intersect_Click swaps
    // them. A QLabel gives no click signal, so eventFilter watches them too.
    Image1_0 = new QLabel(central);
    Image1_0->setObjectName(QStringLiteral("Image1_0"));
    Image1_0->setPixmap(explanationPicture(pictureSize));
    Image1_1 = new QLabel(central);
    Image1_1->setObjectName(QStringLiteral("Image1_1"));
    Image1_1->setPixmap(sampleGraphPicture(pictureSize));
    for (QLabel *img : {Image1_0, Image1_1}) {
        img->setGeometry(right, 74, pictureSize.width(), pictureSize.height());
        img->setScaledContents(true);
        img->installEventFilter(this);
    }
    Image1_0->hide();

    const auto button = [central](const char *name, const QString &caption, const QRect &geom) {
        QPushButton *b = suite::controls::button(central, caption, geom, QString::fromLatin1(name));
        b->setFont(suite::controls::captionFont());
        return b;
    };
    // Two columns with 8 pixels between them. On a form 784 wide, rightWidth is 280 and half is
    // 136, so the columns start at 496 and 640.
    const int half = (rightWidth - 8) / 2;
    // Three rows of two captioned buttons.
    const struct {
        QPushButton *inputs::*control;
        const char *name;
        const char *caption;
    } pairs[] = {
        {&inputs::TestValues, "TestValues", "Test Values"},   {&inputs::Command2, "Command2", "Clear Cells"},
        {&inputs::CondCodes, "CondCodes", "Cond. codes"},     {&inputs::AreaConstant, "AreaConstant", "k=2030 ?"},
        {&inputs::MorePict, "MorePict", "More Information"}, {&inputs::Intersect, "Intersect", "Sample Graph"},
    };
    // i % 2 gives the column and i / 2 the row. With i = 3 the k=2030 button goes to the second
    // column of the second row, at x = 640 and y = 352.
    for (int i = 0; i < 6; ++i)
        this->*pairs[i].control = button(pairs[i].name, QString::fromLatin1(pairs[i].caption),
                                         QRect(right + (i % 2) * (half + 8), 314 + (i / 2) * 38, half, 30));
    CondCodes->setToolTip(QStringLiteral("Conductor codes"));
    const int by = 314 + 2 * 38 + 44;
    Command3 = button("Command3", QString(), QRect(right, by, half, 56));
    Command3->setIcon(executePicture());
    Command3->setIconSize(QSize(128, 44));
    suite::controls::describe(Command3, QStringLiteral("Execute"));
    // Help and About share one column's width: two buttons of 64 with 8 between them fill its 136.
    const int small = (half - 8) / 2;
    Helpz = button("Helpz", QString(), QRect(right + half + 8, by, small, 56));
    Helpz->setIcon(letterPicture(QStringLiteral("?"), QColor(0, 90, 180)));
    Helpz->setIconSize(QSize(36, 36));
    suite::controls::describe(Helpz, QStringLiteral("Help"));
    prginfor = button("prginfor", QString(), QRect(right + half + 16 + small, by, small, 56));
    prginfor->setIcon(letterPicture(QStringLiteral("i"), QColor(0, 140, 60)));
    prginfor->setIconSize(QSize(36, 36));
    suite::controls::describe(prginfor, QStringLiteral("About Program"));

    // The table copies the button pointers, so it has to come after the last of the nine buttons
    // is made.
    const struct {
        QPushButton *b;
        QColor c;
    } hovers[] = {
        {AreaConstant, QColor(192, 255, 192)}, {MorePict, QColor(192, 255, 192)}, {CondCodes, QColor(192, 255, 255)},
        {TestValues, QColor(192, 255, 255)},   {Command2, QColor(255, 192, 192)}, {Intersect, QColor(192, 192, 255)},
        {prginfor, QColor(255, 224, 192)},     {Command3, Qt::white},             {Helpz, Qt::white},
    };
    for (const auto &h : hovers)
        suite::addHoverFeedback(h.b, suite::HoverStyle{QColor(), h.c});

    connect(Command3, &QPushButton::clicked, this, &inputs::Command3_Click);
    connect(Command2, &QPushButton::clicked, this, &inputs::Command2_Click);
    connect(TestValues, &QPushButton::clicked, this, &inputs::TestValues_Click);
    connect(CondCodes, &QPushButton::clicked, this, &inputs::CondCodes_Click);
    connect(AreaConstant, &QPushButton::clicked, this, &inputs::AreaConstant_Click);
    connect(Intersect, &QPushButton::clicked, this, &inputs::Intersect_Click);
    connect(MorePict, &QPushButton::clicked, this, [this] { suite::showHelpContents(this); });
    connect(Helpz, &QPushButton::clicked, this, [this] { suite::showHelpContents(this); });
    connect(prginfor, &QPushButton::clicked, this, [] { windows().show(windowname::prginfo); });

    Form_Load();
}

// Puts the form in its opening state. The date is read once, so the growth factor and the caption
// refer to the same day even around midnight.
void inputs::Form_Load()
{
    // Resetting m_values also drops the growth factor, so this has to come before the factor is
    // set.
    m_values = InputsWindowValues{};
    m_run = EconomicRun{};
    const QDate today = suite::clock::today();
    m_values.AreaIndexGrowth = areaIndexGrowthOn(today);
    Label17->setText(estimateDateCaption(today));
    Label19->setText(areaIndexOfTheDayText(CommonTables.AreaIndexBase * m_values.AreaIndexGrowth));
    Label20->setText(CommonTables.CurrencyName);
    setTexts(designTexts());
}

// Index i is the InputBox value in both arrays, so the texts keep their meaning whatever the order
// on the screen.
InputTexts inputs::texts() const
{
    InputTexts t;
    for (int i = 0; i < InputBoxCount; ++i)
        t[i] = m_boxes[i]->text();
    return t;
}

void inputs::setTexts(const InputTexts &t)
{
    for (int i = 0; i < InputBoxCount; ++i)
        m_boxes[i]->setText(t[i]);
}

// isHidden tells whether the picture itself was hidden. isVisible would also be false while the
// whole window is hidden, and the state would be misread then.
bool inputs::sampleGraphShown() const { return !Image1_1->isHidden(); }

// With a ratio, the two money boxes are scaled from what they hold now, so amounts typed by the
// user are carried over; without one they go back to the design values. The other boxes, apart
// from the area index, are left alone.
void inputs::showCurrency(const QString &currency, std::optional<double> ratio)
{
    const QString areaIndex = suite::plainNumber(CommonTables.AreaIndexBase);
    Label19->setText(areaIndex);
    Label20->setText(currency);
    Text3->setText(areaIndex);
    if (ratio) {
        Text11->setText(scaledMoneyText(Text11->text(), *ratio));
        Text13->setText(scaledMoneyText(Text13->text(), *ratio));
    } else {
        const InputTexts design = designTexts();
        Text11->setText(design[EnergyCostBox]);
        Text13->setText(design[MDRateBox]);
    }
}

// Checks, calculates and moves on to the results. Each failure returns before the results window
// is loaded, so the form stays up for correction.
void inputs::Command3_Click()
{
    constexpr qint16 page = 27;
    ResultCode = page;
    InputTexts t = texts();
    const InputsCheck check = checkAndStoreInputs(t, m_values.VoltageClass);
    if (!check.passed) {
        // The check works on t, so the failing box is given its text back as the check left it.
        m_boxes[check.failedBox]->setText(t[check.failedBox]);
        suite::prompt::message(this, check.message);
        return;
    }
    // Derived from the load factor of this run, so it has to follow the check that stores the
    // inputs and precede the calculation.
    LineCase.LoadFormFactor = FormFactor(LineCase.LoadFactor);
    if (!executeCalculation())
        return;
    // The results window is loaded with its page before it is shown. This window is hidden and not
    // closed, so its entries remain.
    windows().formLoad(windowname::ResultRDC, page);
    windows().show(windowname::ResultRDC);
    hide();
}

// Runs the calculation and tells whether there is a result to show. Bad results are put to the
// user: Yes runs the calculation again with the second argument true, another answer ends with
// false.
bool inputs::executeCalculation()
{
    using namespace suite::prompt;
    m_run = Execute_inputs(m_values, false);
    if (m_run.outcome == EconomicOutcome::BadResults) {
        if (message(this, m_run.message, Icon::Critical, Buttons::YesNo) != Answer::Yes)
            return false;
        m_run = Execute_inputs(m_values, true);
    }
    // Tested after the possible second run, so it holds for whichever run came last.
    if (m_run.outcome == EconomicOutcome::NoResult) {
        message(this, m_run.message);
        return false;
    }
    // A file that could not be written is reported; the results sheet still
    // comes up.
    guarded(this, [this] { ExecuteRepeats_inputs(m_values, m_run); });
    return true;
}

void inputs::Command2_Click()
{
    for (QLineEdit *e : m_boxes)
        e->clear();
    clearInputFields();
}

void inputs::TestValues_Click() { setTexts(testValueTexts()); }

// The inputs window stays up, so a code can be read off the list and typed in.
void inputs::CondCodes_Click()
{
    windows().show(windowname::acsrList);
}

void inputs::AreaConstant_Click()
{
    windows().show(windowname::AreaConstantC);
    hide();
}

// Serves the button and a click on either picture. The state is read once before the first change:
// read again between the two calls it would already be the new one, and both pictures would end up
// hidden or both shown.
void inputs::Intersect_Click()
{
    const bool graphShown = sampleGraphShown();
    Image1_1->setVisible(!graphShown);
    Image1_0->setVisible(graphShown);
}

void inputs::Text3_DblClick() { Text3->setText(Label19->text()); }

void inputs::Home_Click()
{
    // Hidden first, then the main window comes back and this one unloads.
    hide();
    goHome(Leaving::Unload);
}

// Returning true ends the event here, so the double-click that copies the index does not also
// select a word in the box. Other events go on to the base class.
bool inputs::eventFilter(QObject *obj, QEvent *event)
{
    if (obj == Text3 && event->type() == QEvent::MouseButtonDblClick) {
        Text3_DblClick();
        return true;
    }
    if ((obj == Image1_0 || obj == Image1_1) && event->type() == QEvent::MouseButtonPress) {
        Intersect_Click();
        return true;
    }
    return suite::WorkWindow::eventFilter(obj, event);
}

// The slot is created on first use, so it does not depend on the order in which static objects are
// set up, and the functions below share the one window it holds.
suite::WindowSlot<inputs> &inputsSlot()
{
    static suite::WindowSlot<inputs> s;
    return s;
}

inputs *inputsWindow() { return inputsSlot().get(); }
inputs *loadInputsWindow() { return inputsSlot().load(); }
inputs *showInputsWindow() { return inputsSlot().show(); }
void unloadInputsWindow() { inputsSlot().unload(); }

suite::WindowRegistry::Entry inputsEntry()
{
    suite::WindowRegistry::Entry e = suite::WindowRegistry::slotEntry(inputsSlot());
    // The change comes as a map with a currency and, optionally, a ratio. A missing ratio key
    // gives an invalid QVariant, which becomes an empty optional and so makes showCurrency restore
    // the design amounts.
    e.update = [](const QVariant &change) {
        const QVariantMap m = change.toMap();
        const QVariant ratio = m.value(QStringLiteral("ratio"));
        inputsSlot().load()->showCurrency(m.value(QStringLiteral("currency")).toString(),
                                          ratio.isValid() ? std::optional<double>(ratio.toDouble()) : std::nullopt);
    };
    return e;
}

}  // namespace caldrimont

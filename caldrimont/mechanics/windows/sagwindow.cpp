/*
 * Takes the line data typed by the user through checking and calculation to a results grid, a
 * worked calculation and a saved report. Execute_Click hands the box texts to checkExecute, which
 * works on m_state, and calculateSag then gives the results kept in m_results. The grid, the load
 * factors, the worked text and the report are composed from those results. The conductor index is
 * shared with the rest of the program, so it is copied in from LineCase before use and copied back
 * afterwards. Form_Load must follow the constructor, since it supplies the table and the default
 * values. Information tables, the equation panel and the worked text lie over or under the same
 * area and are shown by hiding or raising widgets.
 */
#include "caldrimont/mechanics/windows/sagwindow.h"

#include "caldrimont/mechanics/sagreport.h"
#include "caldrimont/mechanics/sagresultsgrid.h"
#include "caldrimont/mechanics/sagworking.h"
#include "caldrimont/mechanics/windpressure.h"
#include "caldrimont/state/linestate.h"
#include "caldrimont/registry/program.h"
#include "shared/core/dates.h"
#include "shared/core/errors.h"
#include "shared/core/numtext.h"
#include "shared/core/programfolder.h"
#include "shared/core/textfile.h"
#include "shared/grid/flexgrid.h"
#include "shared/grid/gridmenu.h"
#include "shared/ui/application.h"
#include "shared/ui/controls.h"
#include "shared/ui/prompt.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>

namespace caldrimont {

using namespace sag;
using suite::prompt::Icon;
namespace controls = suite::controls;

namespace {

const QColor Pink(255, 192, 192);
const QColor LightCyan(192, 255, 255);
const QColor LightOrange(255, 192, 128);
const QColor Green(0, 128, 0);
const QColor Red(255, 0, 0);
const QColor DarkBlue(0, 0, 128);

// For captions with characters such as the degree sign or superscripts, which take several bytes
// in UTF-8 and would come out as separate characters through fromLatin1.
QString U(const char *text) { return QString::fromUtf8(text); }

// Captions of one line, and captions of two lines that wrap.
const controls::LabelOptions OneLine{};
const controls::LabelOptions TwoLines{Qt::AlignLeft | Qt::AlignVCenter, true};
const controls::LabelOptions Centred{Qt::AlignCenter};
const controls::LabelOptions RightAligned{Qt::AlignRight | Qt::AlignVCenter};

// Locked boxes keep their values readable in black.
void paintConductorBox(QLineEdit *e, const QColor &c)
{
    controls::setBoxColours(e, c);
    controls::setDisabledTextColour(e, QColor(Qt::black));
}

// An HTML table of the standard's values, drawn as text.
QString htmlTable(const QString &title, const QList<QStringList> &rows, const QStringList &notes = {})
{
    QString h = QStringLiteral("<b>") + title.toHtmlEscaped() + QStringLiteral("</b>");
    h += QStringLiteral("<table border='1' cellspacing='0' cellpadding='2' width='100%'>");
    // Row 0 becomes the heading cells and later rows centred data cells. All texts are escaped, so
    // a "<" in a value is printed instead of being read as markup.
    for (int r = 0; r < rows.size(); ++r) {
        h += QStringLiteral("<tr>");
        for (const QString &c : rows[r])
            h += (r == 0 ? QStringLiteral("<th>") : QStringLiteral("<td align='center'>")) + c.toHtmlEscaped()
                 + (r == 0 ? QStringLiteral("</th>") : QStringLiteral("</td>"));
        h += QStringLiteral("</tr>");
    }
    h += QStringLiteral("</table>");
    for (const QString &n : notes)
        h += QStringLiteral("<br>") + n.toHtmlEscaped();
    return h;
}

// Makes a hidden, scrollable panel that toggleInformation can show. The geometry is that of the
// visible area; the label inside may be taller.
QWidget *tablePicture(QWidget *parent, const QString &html, const QRect &geometry)
{
    auto *area = new QScrollArea(parent);
    area->setGeometry(geometry);
    area->setWidgetResizable(false);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *l = controls::label(nullptr, html, QRect(), {Qt::AlignTop | Qt::AlignLeft, true});
    // The 20 pixels leave room for the vertical scroll bar: an area 390 wide gets a label of 370.
    // The width is fixed before adjustSize, so that the height follows from the wrapped text.
    l->setFixedWidth(geometry.width() - 20);
    l->setTextFormat(Qt::RichText);
    l->setAutoFillBackground(true);
    controls::setBackground(l, QColor(255, 255, 240));
    l->setMargin(4);
    l->adjustSize();
    // A short table is stretched to nearly the full area, 196 of 200 pixels, so its background
    // fills the panel.
    l->setMinimumHeight(geometry.height() - 4);
    // The label was created without a parent; from here on the scroll area owns it.
    area->setWidget(l);
    area->hide();
    return area;
}

}  // namespace

suite::WindowSlot<Sag> &sagSlot()
{
    // Created at the first call and shared by later ones. The factory loads the window before
    // handing it over, so whoever gets it from the slot finds the default values in place.
    static suite::WindowSlot<Sag> slot([] {
        auto *w = new Sag();
        w->Form_Load();
        return w;
    });
    return slot;
}

Sag *showSag() { return sagSlot().show(); }

void Sag::showEvent(QShowEvent *event)
{
    // Not yet on screen, so the window manager frames it at its new size.
    fitScreenHeight();
    suite::WorkWindow::showEvent(event);
}

void Sag::fitScreenHeight()
{
    // On a small screen the window gives up height from its results grid,
    // which scrolls instead, so that the whole window, the grid's last rows
    // included, stays inside the work area.
    constexpr int MinGridHeight = 120;
    // The grid is 3135 twips high, 209 pixels at 15 twips to the pixel, so at most 89 can be
    // taken. An excess of 50 leaves a grid of 159; an excess of 150 is cut by 89 and the grid
    // stops at 120.
    const int over = suite::heightOverWorkArea(this);
    const int cut = std::min(over, MSFlexGrid1->height() - MinGridHeight);
    if (cut <= 0)
        return;
    QWidget *central = centralWidget();
    // The central widget and the window both have fixed sizes, so both must be lowered by the same
    // amount.
    central->setFixedHeight(central->height() - cut);
    setFixedHeight(height() - cut);
    // The worked text is drawn over the grid and has to shrink with it, or its foot would fall
    // outside the window.
    for (QWidget *w : {static_cast<QWidget *>(MSFlexGrid1), static_cast<QWidget *>(Text15)})
        w->resize(w->width(), w->height() - cut);
    // The equation panel, in the grid's place, ends above the window's foot.
    const int panelFoot = central->height() - 4;
    // With a cut of 50 the central widget is 482 high and the foot lies at 478. The panel starts
    // at 312, so its height becomes 166. For a small cut the panel already fits and is left alone.
    if (Frame1->geometry().bottom() > panelFoot)
        Frame1->resize(Frame1->width(), panelFoot - Frame1->y());
}

// Builds the controls in an order that later steps rely on: the information items connect buttons
// made with the wind frame, and the menus connect the three command buttons. It leaves the
// conductor boxes with a filler text, which Form_Load replaces.
Sag::Sag(QWidget *parent) : suite::WorkWindow(windows(), windowname::Sag, parent)
{
    // Closing does not make Qt delete the widget, as the window is created and handed out by
    // sagSlot.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(QStringLiteral("Sag and Tension Calculations of Overhead Lines"));
    setFont(suite::designFont(QStringLiteral("MS Sans Serif"), 8.25));
    auto *central = new QWidget(this);
    setCentralWidget(central);
    central->setFixedSize(796, 532);
    central->installEventFilter(this);

    buildWindFrame(central);
    buildBoundaryFrame(central);

    ClearCells = controls::button(central, QStringLiteral("Clear Data"), QRect(14, 285, 90, 24));
    TestValues = controls::button(central, QStringLiteral("Test Data"), QRect(110, 285, 90, 24));
    Execute = controls::button(central, QStringLiteral("Execute"), QRect(206, 285, 90, 24));
    suite::addHoverFeedback(ClearCells, {QColor(), Pink});
    suite::addHoverFeedback(Execute, {QColor(), QColor(Qt::white)});
    suite::addHoverFeedback(TestValues, {QColor(), LightCyan});
    Label22 = controls::label(central, QStringLiteral("SAG AND TENSION CALCULATION RESULTS"), QRect(310, 287, 470, 20),
                              Centred);
    QFont hf = font();
    hf.setBold(true);
    hf.setPointSizeF(10);
    Label22->setFont(hf);

    // Made before the results grid on purpose: of sibling widgets the later one lies on top, so
    // the grid covers this panel until EquationSolve_Click hides the grid.
    buildEquationPanel(central);

    MSFlexGrid1 = new suite::FlexGrid(40, 12, 2, 2, central);
    MSFlexGrid1->setAccessibleName(QStringLiteral("Sag and tension results"));
    suite::setTwipsGeometry(MSFlexGrid1, 225, 4695, 11415, 3135);
    MSFlexGrid1->setBackColor(QColor(Qt::white));

    MSFlexGrid2 = new suite::FlexGrid(4, 4, 1, 1, central);
    MSFlexGrid2->setAccessibleName(QStringLiteral("Load factors"));
    suite::setTwipsGeometry(MSFlexGrid2, 3015, 2445, 2700, 1305);
    const QColor tip = palette().color(QPalette::ToolTipBase);
    MSFlexGrid2->setBackColor(tip);
    MSFlexGrid2->setBackColorFixed(tip);
    MSFlexGrid2->setForeColor(palette().color(QPalette::Highlight));
    MSFlexGrid2->hide();

    buildInformationItems(central);

    Text15 = new QPlainTextEdit(central);
    suite::setTwipsGeometry(Text15, 1650, 105, 9960, 7650);
    Text15->setReadOnly(true);
    Text15->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text15->setFont(suite::designFont(QStringLiteral("Comic Sans MS"), 11.25, true));
    controls::setBoxColours(Text15, suite::vbColor(0x800000), suite::vbColor(0x00FFFF));
    // Mouse events of a QPlainTextEdit arrive at its viewport, so a filter on the widget itself
    // would miss the double-click that closes the text.
    Text15->viewport()->installEventFilter(this);
    Text15->hide();

    buildMenus();
    // Every control stands where it is put, so the window keeps the size
    // they take, and is framed as the other fixed windows are.
    layout()->activate();
    setFixedSize(sizeHint());

    pop = new suite::GridMenu(MSFlexGrid1,
                              {
                                  {suite::GridCommand::SelectAll, QStringLiteral("Select All"), QStringLiteral("popSelectAll")},
                                  {suite::GridCommand::ClearClipboard, QStringLiteral("Clear Clipboard"),
                                   QStringLiteral("popClearClip")},
                                  suite::GridMenuItem::separator(),
                                  {suite::GridCommand::Copy, QStringLiteral("Copy selection"), QStringLiteral("popCopy")},
                                  {suite::GridCommand::Cut, QStringLiteral("Cut selection"), QStringLiteral("popCut")},
                                  {suite::GridCommand::Paste, QStringLiteral("Paste"), QStringLiteral("popPaste")},
                              },
                              [] {
                                  suite::GridMenuOptions o;
                                  // There is nothing to paste at the start; the handler below
                                  // enables Paste after a Copy or Cut.
                                  o.pasteEnabledAtStart = false;
                                  o.cutEmptiesCells = false;  // a cut block keeps its texts until pasted
                                  o.clearClipboardDisablesPaste = true;
                                  return o;
                              }());
    // Keeps the menu entries in step with what can be done. Select All disables itself once used
    // and comes back when the clipboard is cleared or a cut block has been pasted.
    connect(pop, &suite::GridMenu::commandDone, this, [this](suite::GridCommand c) {
        switch (c) {
        case suite::GridCommand::SelectAll:
            pop->action(suite::GridCommand::Copy)->setEnabled(true);
            pop->action(suite::GridCommand::SelectAll)->setEnabled(false);
            break;
        case suite::GridCommand::ClearClipboard:
            pop->setPasteEnabled(false);
            pop->action(suite::GridCommand::SelectAll)->setEnabled(true);
            break;
        case suite::GridCommand::Copy:
        case suite::GridCommand::Cut:
            pop->setPasteEnabled(true);
            break;
        default:
            break;
        }
    });
    connect(pop, &suite::GridMenu::cutPasted, this,
            [this] { pop->action(suite::GridCommand::SelectAll)->setEnabled(true); });

    adjustSize();
}

Sag::~Sag() = default;

// Creates the six wind factors and the six information buttons. The texts given here are the
// starting values; Form_Load does not set these boxes again.
void Sag::buildWindFrame(QWidget *parent)
{
    auto *frame = new QGroupBox(QStringLiteral("Wind pressure as per IS-802:1995"), parent);
    frame->setGeometry(6, 2, 784, 100);
    // Holds the address of the member pointer, so that the loop can store each new box in its own
    // member.
    struct Row {
        const char *caption;
        QLineEdit **box;
        const char *text;
    };
    const Row left[3] = {{"Basic wind speed in the region in m/sec", &Text7, "39"},
                         {"Relability level of the overhead line (1..3)", &Text8, "3"},
                         {"Risk coefficient for  the level and region", &Text9, "1.22"}};
    const Row right[3] = {{"Terrain roughness coefficient", &Text10, "1.00"},
                          {"Drag coefficient of cond./ groundwire", &Text11, "1.0"},
                          {"Gust response factor of cond./ ground wire", &Text12, "2.0654"}};
    for (int i = 0; i < 3; ++i) {
        const int y = 20 + i * 26;
        controls::label(frame, U(left[i].caption), QRect(10, y, 236, 17), OneLine);
        *left[i].box = controls::box(frame, QRect(248, y - 1, 58, 20), {}, QString::fromLatin1(left[i].text));
        controls::label(frame, U(right[i].caption), QRect(318, y, 232, 17), OneLine);
        *right[i].box = controls::box(frame, QRect(552, y - 1, 58, 20), {}, QString::fromLatin1(right[i].text));
    }
    // The information buttons: two columns of three.
    const std::pair<QPushButton **, const char *> information[6] = {
        {&WindPress, "Wind Speed"}, {&Reliability, "Reliab. Level"}, {&RiskCoeff, "Risk Coeff."},
        {&Terrain, "Terrain coeff"}, {&DragCoeff, "Drag coeff."}, {&GustResponse, "Gust factor"}};
    // The quotient picks the column and the remainder the row: i = 4 gives column 1 and row 1,
    // hence x = 700 and y = 45.
    for (int i = 0; i < 6; ++i)
        *information[i].first = controls::button(frame, QString::fromLatin1(information[i].second),
                                                 QRect(620 + (i / 3) * 80, 19 + (i % 3) * 26, 78, 22));
}

// Creates the conductor, line and temperature inputs. The positions in Text1 are fixed numbers
// that Form_Load, boxOf and executeBoxes use too, and they say nothing about the place on screen.
// Positions 6, 7, 8 and 13 get no box.
void Sag::buildBoundaryFrame(QWidget *parent)
{
    auto *frame = new QGroupBox(QStringLiteral("Boundary conditions for Sag calculation"), parent);
    frame->setGeometry(6, 104, 784, 178);

    // Column 1: the conductor.
    // Rows start below the frame's top line, which runs under its title; the
    // two-line captions get the height of two lines; the button row stays
    // clear of the loading-factor grid that opens above it.
    const int rowY[6] = {21, 48, 75, 101, 125, 150};
    const std::pair<QLineEdit **, const char *> conductorRows[5] = {
        {&Text2, "Code of the OH line conductor (1..20)"},
        {&Text6, "Cross sectional area of the conductor  in sq.mm."},
        {&Text16, "Overall diameter of the conductor in mm"},
        {&Text17, "Weight of conductor in kg/ km"},
        {&Text18, "UTS in kg"}};
    for (int i = 0; i < 5; ++i) {
        controls::label(frame, QString::fromLatin1(conductorRows[i].second), QRect(10, rowY[i] - 3, 170, 27), TwoLines);
        *conductorRows[i].first = controls::box(frame, QRect(184, rowY[i], 56, 20));
    }
    // Set before the signal is connected, so codeChanged does not run while the window is still
    // being built.
    Text2->setText(QStringLiteral("12"));
    const std::pair<QPushButton **, const char *> conductorButtons[3] = {
        {&CondCodes, "Cond. Codes"}, {&EditCondVal, "Edit values"}, {&DisplayCondLFs, "Show LFs"}};
    for (int i = 0; i < 3; ++i)
        *conductorButtons[i].first =
            controls::button(frame, QString::fromLatin1(conductorButtons[i].second), QRect(10 + i * 78, rowY[5], 74, 22));
    CondCodes->setToolTip(QStringLiteral("Conductor codes"));
    // The word is a filler until codeChanged writes the values of the chosen conductor. The boxes
    // stay locked until EditCondVal_Click opens them.
    for (QLineEdit *e : {Text6, Text16, Text17, Text18}) {
        e->setText(QStringLiteral("Text"));
        e->setEnabled(false);
    }

    // Column 2: material, spans, wind and ice.
    const int x2 = 252, w2 = 230, b2 = 486;
    controls::label(frame, U("Coefficient of linear expansion per °C (alpha)"), QRect(x2, rowY[0] - 3, w2, 27), TwoLines);
    // Typed in millionths: an entry of 17.78 stands for 17.78 × 10⁻⁶ per °C, as the caption beside
    // the box shows.
    Text1[3] = controls::box(frame, QRect(b2, rowY[0], 50, 20));
    controls::label(frame, U("×10⁻⁶"), QRect(b2 + 52, rowY[0], 40, 20), OneLine);
    controls::label(frame, U("Modulus of Elasticity in kg/m²"), QRect(x2, rowY[1], 150, 20), OneLine);
    controls::label(frame, QStringLiteral("Initial"), QRect(400, rowY[1], 34, 20), RightAligned);
    Text1[4] = controls::box(frame, QRect(436, rowY[1], 46, 20));
    controls::label(frame, QStringLiteral("Final"), QRect(484, rowY[1], 30, 20), RightAligned);
    Text1[5] = controls::box(frame, QRect(516, rowY[1], 46, 20));
    controls::label(frame, QStringLiteral("Normal / Ruling Spans resp. in m (10..1000)"), QRect(x2, rowY[2] - 3, w2, 27),
                    TwoLines);
    Text1[16] = controls::box(frame, QRect(b2, rowY[2], 46, 20));
    Text1[1] = controls::box(frame, QRect(b2 + 50, rowY[2], 46, 20));
    controls::label(frame, QStringLiteral("Wind pressure at minimum temp. in kg/ sq.m."), QRect(x2, rowY[3] - 3, w2, 27),
                    TwoLines);
    Text1[11] = controls::box(frame, QRect(b2, rowY[3], 50, 20));
    FindWindPressure = controls::button(frame, QStringLiteral("Find"), QRect(b2 + 54, rowY[3] - 1, 46, 22));
    // The ice rows: caption and box.
    const std::pair<int, const char *> iceRows[2] = {{15, "Thickness of ice layer over the conductor in mm"},
                                                     {0, "Specific gravity of the ice over the conductor"}};
    for (int i = 0; i < 2; ++i) {
        controls::label(frame, QString::fromLatin1(iceRows[i].second), QRect(x2, rowY[4 + i] - 3, w2, 27), TwoLines);
        Text1[iceRows[i].first] = controls::box(frame, QRect(b2, rowY[4 + i], 50, 20));
    }

    // Column 3: temperatures and the limiting tensions with the starting point.
    const int x3 = 596;
    controls::label(frame, U("Conductor temperature in °C (..120) :"), QRect(x3, 20, 184, 18), OneLine);
    const char *temps[3] = {"Minimum", "Everyday", "Maximum"};
    // Positions of the three temperature boxes in Text1, in the order of the captions: Minimum is
    // 2, Everyday 9 and Maximum 10. Option3 uses the plain order 0, 1, 2 instead.
    const int tempBox[3] = {2, 9, 10};
    for (int i = 0; i < 3; ++i) {
        controls::label(frame, QString::fromLatin1(temps[i]), QRect(x3 + i * 62, 38, 60, 16), Centred);
        Option3[i] = controls::option(frame, QString(), QRect(x3 + i * 62, 56, 16, 18));
        Option3[i]->setAccessibleName(QString::fromLatin1(temps[i]));
        Text1[tempBox[i]] = controls::box(frame, QRect(x3 + 16 + i * 62, 55, 44, 20));
    }
    controls::label(frame, QStringLiteral("Set Limiting Tensions in terms of percentage of UTS:"), QRect(x3, 78, 184, 28),
                    TwoLines);
    // The two limiting tensions: tick box and percentage.
    const std::tuple<QCheckBox **, const char *, int> limits[2] = {{&Check2, "% UTS at min load", 14},
                                                                   {&Check1, "% UTS Worst load", 12}};
    for (int i = 0; i < 2; ++i) {
        // The tick box and its percentage belong together: Check2 goes with position 14, Check1
        // with position 12.
        const auto &[check, caption, index] = limits[i];
        *check = controls::check(frame, QString::fromLatin1(caption), QRect(x3, 110 + i * 26, 130, 20));
        Text1[index] = controls::box(frame, QRect(x3 + 132, 110 + i * 26, 50, 20));
    }

    // The rule is attached to all the boxes, not just to the minimum temperature. Typing an ice
    // thickness while the minimum is above zero is therefore undone at once. The test skips
    // positions without a box.
    for (int i = 0; i < 17; ++i)
        if (Text1[i])
            connect(Text1[i], &QLineEdit::textChanged, this, [this] { minimumTemperatureRule(); });
    connect(Text2, &QLineEdit::textChanged, this, [this] { codeChanged(); });
    // Uses clicked, which setChecked does not emit, so unticking the other box does not call back.
    // The two cannot both be ticked by the user, but both can be empty; the choice is judged when
    // Execute reads them.
    connect(Check1, &QCheckBox::clicked, this, [this] {
        if (Check1->isChecked())
            Check2->setChecked(false);
    });
    connect(Check2, &QCheckBox::clicked, this, [this] {
        if (Check2->isChecked())
            Check1->setChecked(false);
    });
    connect(EditCondVal, &QPushButton::clicked, this, [this] { EditCondVal_Click(); });
    connect(CondCodes, &QPushButton::clicked, this, [] { windows().show(windowname::acsrList); });
    connect(DisplayCondLFs, &QPushButton::clicked, this, [this] { DisplayCondLFs_Click(); });
    connect(FindWindPressure, &QPushButton::clicked, this, [this] { FindWindPressure_Click(); });
}

// Creates the six explanations, all hidden, three in each of two areas. They share a place within
// their area, which is why toggleInformation shows one at a time per side.
void Sag::buildInformationItems(QWidget *parent)
{
    const QRect leftArea(10, 106, 390, 200);
    const QRect rightArea(396, 106, 392, 200);

    QList<QStringList> zones = windZoneTable();
    Picture3_1 = tablePicture(
        parent,
        htmlTable(QStringLiteral("Basic wind speed zones, IS 802 (Part 1/Sec 1):1995"), zones,
                  {QStringLiteral("The map of the standard shows the six zones over the country; take Vb of the "
                                  "zone in which the line runs.")}),
        leftArea);
    Text13 = new QPlainTextEdit(parent);
    Text13->setGeometry(leftArea);
    Text13->setReadOnly(true);
    Text13->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text13->setPlainText(reliabilityLevelsLines().join(QLatin1Char('\n')));
    Text13->setTabStopDistance(32);
    controls::setBoxColours(Text13, QColor(), DarkBlue);
    Text13->hide();
    Picture1 = tablePicture(parent,
                            htmlTable(QStringLiteral("Risk coefficient k1 for reliability level and wind zone"),
                                      riskCoefficientTable()),
                            leftArea);

    QStringList terrainNotes{
        QStringLiteral("Category 1 also covers lines running along sea coasts, open plains and deserts."),
        QStringLiteral("Category 3 covers wooded areas, towns and the outskirts of cities.")};
    Picture2 = tablePicture(parent,
                            htmlTable(QStringLiteral("Terrain roughness coefficient k2"), terrainCategoryTable(),
                                      terrainNotes),
                            rightArea);
    Text14 = new QPlainTextEdit(parent);
    Text14->setGeometry(rightArea);
    Text14->setReadOnly(true);
    Text14->setPlainText(dragCoefficientLines().join(QLatin1Char('\n')));
    Text14->setFont(suite::designFont(QStringLiteral("Arial"), 12, true));
    Text14->hide();
    Picture3_0 = tablePicture(parent,
                              htmlTable(QStringLiteral("Gust response factor Gc for conductor and ground wire"),
                                        gustFactorTable(), gustFactorNotes()),
                              rightArea);
    Picture3_0->setFont(suite::designFont(QStringLiteral("MS Sans Serif"), 7));

    // Membership of these lists decides which items hide each other. An item on the left can stay
    // open beside one on the right.
    m_leftItems = {Picture3_1, Text13, Picture1};
    m_rightItems = {Picture2, Text14, Picture3_0};
    // A double-click lands on the label inside the scroll area, so the filter is placed there.
    for (QWidget *w : {Picture3_0, Picture3_1})
        static_cast<QScrollArea *>(w)->widget()->installEventFilter(this);

    connect(WindPress, &QPushButton::clicked, this, [this] { toggleInformation(Picture3_1); });
    connect(Reliability, &QPushButton::clicked, this, [this] { toggleInformation(Text13); });
    connect(RiskCoeff, &QPushButton::clicked, this, [this] { toggleInformation(Picture1); });
    connect(Terrain, &QPushButton::clicked, this, [this] { toggleInformation(Picture2); });
    connect(DragCoeff, &QPushButton::clicked, this, [this] { toggleInformation(Text14); });
    connect(GustResponse, &QPushButton::clicked, this, [this] { toggleInformation(Picture3_0); });
}

// Lays out a small solver for f² (f − A) = Z that works apart from the sag inputs and results. The
// equation is drawn with labels, and A, Z and the answer are line edits placed between them.
void Sag::buildEquationPanel(QWidget *parent)
{
    Frame1 = new QGroupBox(QStringLiteral("Tension Equation Solution Program"), parent);
    suite::setTwipsGeometry(Frame1, 450, 4680, 10980, 2895);
    controls::setTextColour(Frame1, palette().color(QPalette::Highlight));
    {
        QFont f = font();
        f.setBold(true);
        Frame1->setFont(f);
    }
    // The equation in large type: its fixed parts, and boxes without a frame
    // for its constants and the answer.
    const QFont big = suite::designFont(QStringLiteral("Times New Roman"), 24, true);
    auto picture = [&](const QString &text, const QColor &colour, int x, int y, int w) {
        auto *l = controls::label(Frame1, text, QRect(x, y, w, 44), {Qt::AlignCenter, true});
        l->setFont(big);
        controls::setTextColour(l, colour);
        return l;
    };
    auto bigBox = [&](const QString &text, const QColor &colour, int x, int y, int w) {
        auto *e = new QLineEdit(text, Frame1);
        e->setGeometry(x, y, w, 44);
        e->setFont(big);
        e->setFrame(false);
        controls::setBoxColours(e, palette().color(QPalette::Window), colour);
        return e;
    };
    auto *l24 = controls::label(Frame1, QStringLiteral("Solve the following tension equation for f :"),
                                QRect(16, 22, 400, 17), OneLine);
    // The frame's bold font would pass down to its children; the two explaining lines are set back
    // to the normal font.
    l24->setFont(font());
    picture(U("f² (f −"), QColor(Qt::blue), 40, 42, 110);
    // With the first constants, A = -170, the bracket is really f + 170. For f near 697.55 this
    // gives about 486,576 × 867.55, or 422.13 million, which agrees with the Z shown.
    Text3 = bigBox(QStringLiteral("-170"), DarkBlue, 152, 42, 130);
    picture(QStringLiteral(") ="), QColor(Qt::blue), 284, 42, 60);
    Text4 = bigBox(QStringLiteral("422130000"), DarkBlue, 348, 42, 220);
    auto *l25 = controls::label(Frame1,
                                QStringLiteral("You can change constants and re-execute to find stress/ tension  f :"),
                                QRect(16, 96, 440, 17), OneLine);
    l25->setFont(font());
    picture(QStringLiteral("f ="), QColor(Qt::red), 40, 118, 70);
    Text5_1 = bigBox(QStringLiteral("697.548"), QColor(Qt::red), 112, 118, 260);
    FindF = controls::button(Frame1, QStringLiteral("FIND F"), QRect(470, 126, 110, 30));
    CloseEqn = controls::button(Frame1, QStringLiteral("Close Equation Section"), QRect(590, 126, 130, 30));
    for (auto [b, c] : {std::pair{FindF, LightOrange}, std::pair{CloseEqn, QColor(Qt::white)}}) {
        QPalette p = b->palette();
        p.setColor(QPalette::Button, c);
        b->setPalette(p);
        b->setAutoFillBackground(true);
    }
    connect(FindF, &QPushButton::clicked, this, [this] { FindF_Click(); });
    connect(CloseEqn, &QPushButton::clicked, this, [this] { CloseEqn_Click(); });
}

void Sag::buildMenus()
{
    Exits = addMenuCommand(QStringLiteral("Exit"), QStringLiteral("Exits"), [this] { Exits_Click(); });
    Home = addMenuCommand(QStringLiteral("Home"), QStringLiteral("Home"), [this] { Home_Click(); });
    SaveAs = addMenuCommand(QStringLiteral("Save As"), QStringLiteral("SaveAs"), [this] { SaveAs_Click(); });
    EquationSolve = addMenuCommand(QStringLiteral("TensionEquation"), QStringLiteral("EquationSolve"),
                                   [this] { EquationSolve_Click(); });
    CloseEquation = addMenuCommand(QStringLiteral("CloseEquation"), QStringLiteral("CloseEquation"),
                                   [this] { CloseEqn_Click(); });
    CalDetails = addMenuCommand(QStringLiteral("Show Calculations"), QStringLiteral("CalDetails"),
                                [this] { CalDetails_Click(); });
    Aboutz = addMenuCommand(QStringLiteral("About"), QStringLiteral("About"),
                            [] { windows().show(windowname::prginfo); });
    Helpzm = addMenuCommand(QStringLiteral("Help"), QStringLiteral("Helpzm"), [this] { suite::showHelpContents(this); });
    // This entry and EquationSolve take turns: one is visible while the other is hidden.
    CloseEquation->setVisible(false);
    // There is no calculation to show before Execute_Click has succeeded.
    CalDetails->setEnabled(false);

    connect(ClearCells, &QPushButton::clicked, this, [this] { ClearCells_Click(); });
    connect(TestValues, &QPushButton::clicked, this, [this] { TestValues_Click(); });
    connect(Execute, &QPushButton::clicked, this, [this] { Execute_Click(); });
}

// --- Loading -------------------------------------------------------------

void Sag::Form_Load()
{
    // The window works on its own table made from CondTable, and m_state.copies holds working
    // copies of that. ClearCells_Click can then zero a conductor's copies without changing the
    // program's table.
    m_table = conductorTable(CondTable);
    m_state = SagWorkingState();
    m_state.copies = ConductorCopies::fromTable(m_table);
    // Drops the results of an earlier calculation, so that SaveAs_Click sees that nothing has been
    // calculated since loading.
    m_results = SagResults();
    m_editToggle = 0;
    m_loadFactorsShown = false;
    m_calcToggle = false;
    m_workedLines.clear();

    const std::pair<int, const char *> defaults[] = {
        {3, "17.78"}, {4, "6260"}, {5, "8158"}, {16, "790"}, {1, "679"}, {14, "25"}, {12, "70"},
        {2, "5"},     {9, "32"},   {10, "75"},  {11, "40"},  {15, "12.7"}, {0, "0.9168"}};
    for (auto [index, text] : defaults) {
        // With signals on, the minimum-temperature rule would run here, and because the default
        // minimum is 5 it would replace the ice thickness 12.7 by 0.
        QSignalBlocker block(Text1[index]);
        Text1[index]->setText(QString::fromLatin1(text));
    }
    Check2->setChecked(true);
    Check1->setChecked(false);
    Option3[1]->setChecked(true);
    CalDetails->setEnabled(false);
    // The conductor boxes show the conductor of the code in the box from the
    // start, so Execute reads real values.
    {
        QSignalBlocker block(Text2);
        Text2->setText(QStringLiteral("12"));
    }
    // Called by hand because the signal was blocked. It also covers the case that the box already
    // held "12", when textChanged would not have fired.
    codeChanged();
}

// --- Conductor code --------------------------------------------------------

void Sag::syncCondIndexFromShared() { m_state.condIndex = LineCase.CondIndex; }
// The counterpart of the function above. Code that may change m_state.condIndex calls this
// afterwards; otherwise the next read from LineCase would bring the old conductor back.
void Sag::syncCondIndexToShared() { LineCase.CondIndex = m_state.condIndex; }

// Disables the four conductor boxes and paints them in the colour given. Their texts stay as they
// are, and Execute_Click still reads them.
void Sag::lockConductorBoxes(const QColor &colour)
{
    for (QLineEdit *e : {Text6, Text16, Text17, Text18}) {
        e->setEnabled(false);
        paintConductorBox(e, colour);
    }
}

// Runs at each change of the code box, so typing "14" first loads conductor 1 and then 14. A text
// that is not a number leaves the index as the program has it. The code counts from 1 and the
// index from 0: code 12 becomes index 11.
void Sag::codeChanged()
{
    syncCondIndexFromShared();
    if (auto v = suite::numericValue(Text2->text()))
        m_state.condIndex = *v - 1;
    syncCondIndexToShared();
    const double code = m_state.condIndex + 1;
    // Written as a negated range, so that a value which compares false with everything is refused
    // as well. Codes 0 and 21 both end here.
    if (!(code >= 1 && code <= 20)) {
        suite::prompt::message(this, QStringList{QStringLiteral("Conductor code from the list below be given"),
                                                 QStringLiteral("for the OHL conductor between 1 & 20 only.")});
        // Setting the text calls codeChanged again, and that inner call fills the boxes for
        // conductor 14. The outer call must therefore stop here and not write its own values.
        Text2->setText(QStringLiteral("14"));
        return;
    }
    const int c = conductorSlot(m_state.condIndex);
    // The table holds the radius and the box shows the diameter, so a radius of 10 is shown as 20.
    Text16->setText(suite::plainNumber(2 * CondTable.Radius[c]));
    Text17->setText(suite::plainNumber(CondTable.WeightPerKm[c]));
    Text18->setText(suite::plainNumber(CondTable.UTS[c]));
    // The box shows 1.26 times the table's AlArea: 100 becomes 126.
    Text6->setText(suite::plainNumber(1.26 * CondTable.AlArea[c]));
    // A new code replaces whatever had been typed into these boxes, so they are locked again.
    lockConductorBoxes(palette().color(QPalette::Button));
}

void Sag::minimumTemperatureRule()
{
    // Stores the minimum temperature when the text is a number and otherwise keeps the value held
    // before, so a half-typed "-" does not disturb the rule.
    suite::takeNumeric(Text1[2]->text(), m_state.typed.tempMin);
    // Above zero there can be no ice. Exactly 0 leaves the thickness alone. Writing "0" runs this
    // rule once more through textChanged, and the comparison with "0" ends it there.
    if (m_state.typed.tempMin > 0 && Text1[15]->text() != QLatin1String("0"))
        Text1[15]->setText(QStringLiteral("0"));
}

void Sag::EditCondVal_Click()
{
    // Alternates between opening and locking the conductor boxes. Locking keeps the edited numbers
    // in place, so they go into the next calculation; a change of the code brings the table's
    // values back.
    if (m_editToggle == 0) {
        for (QLineEdit *e : {Text18, Text16, Text6, Text17}) {
            e->setEnabled(true);
            paintConductorBox(e, Pink);
        }
        EditCondVal->setText(QStringLiteral("Lock values"));
        suite::prompt::message(this,
                               QStringList{QStringLiteral("\t            W  A  R  N  I  N  G"), QString(),
                                           QStringLiteral("IT IS STRONGLY RECOMMENDED NOT TO CHANGE ANY"),
                                           QStringLiteral("OF THE DATA IN PINK BOXES. HOWEVER, IF UNAVOIDABLE"),
                                           QStringLiteral("THE VALUES SHOULD BE WITHIN PERMISSIBLE LIMITS."),
                                           QStringLiteral("RESULTS OBTAINED FROM THESE EDITED DATA CAN'T"),
                                           QStringLiteral("BE GUARANTEED BY THE AUTHOR.")},
                               Icon::Critical);
    } else {
        lockConductorBoxes(palette().color(QPalette::Window));
        EditCondVal->setText(QStringLiteral("Edit values"));
    }
    // Runs 0, 1, 0, 1 with each click: 0 means that the next click opens the boxes, 1 that it
    // locks them.
    m_editToggle = m_editToggle + 1;
    if (m_editToggle > 1)
        m_editToggle = 0;
}

// --- Execute ---------------------------------------------------------------

QLineEdit *Sag::boxOf(SagBox b) const
{
    // Turns the input named by a refusal into its widget. There is no default case, so a compiler
    // can point out an input added later. The starting point is a choice and not a text, hence the
    // null pointer that callers must test for.
    switch (b) {
    case SagBox::Code: return Text2;
    case SagBox::Area: return Text6;
    case SagBox::Weight: return Text17;
    case SagBox::Uts: return Text18;
    case SagBox::Alpha: return Text1[3];
    case SagBox::ModulusInitial: return Text1[4];
    case SagBox::ModulusFinal: return Text1[5];
    case SagBox::NormalSpan: return Text1[16];
    case SagBox::RulingSpan: return Text1[1];
    case SagBox::TempMin: return Text1[2];
    case SagBox::TempEveryday: return Text1[9];
    case SagBox::TempMax: return Text1[10];
    case SagBox::WindPressure: return Text1[11];
    case SagBox::WorstLimitPct: return Text1[12];
    case SagBox::NoLoadLimitPct: return Text1[14];
    case SagBox::IceThickness: return Text1[15];
    case SagBox::IceSpecificGravity: return Text1[0];
    case SagBox::StartPoint: return nullptr;
    }
    return nullptr;
}

// Copies the texts as typed; reading them as numbers and judging their ranges is left to
// checkExecute. The positions must agree with those in boxOf, or a refusal would correct the wrong
// box.
ExecuteBoxes Sag::executeBoxes() const
{
    ExecuteBoxes b;
    b.code = Text2->text();
    b.area = Text6->text();
    b.weight = Text17->text();
    b.uts = Text18->text();
    b.alpha = Text1[3]->text();
    b.modulusInitial = Text1[4]->text();
    b.modulusFinal = Text1[5]->text();
    b.normalSpan = Text1[16]->text();
    b.rulingSpan = Text1[1]->text();
    b.tempMin = Text1[2]->text();
    b.tempEveryday = Text1[9]->text();
    b.tempMax = Text1[10]->text();
    b.windPressure = Text1[11]->text();
    b.worstLimitPct = Text1[12]->text();
    b.noLoadLimitPct = Text1[14]->text();
    b.iceThickness = Text1[15]->text();
    b.iceSpecificGravity = Text1[0]->text();
    b.worstLoadStart = Check1->isChecked();
    b.minimumLoadStart = Check2->isChecked();
    // Gives 0 for the minimum, 2 for the maximum and 1 for everyday, which is also the answer when
    // no option is set.
    b.startTemperature = Option3[0]->isChecked() ? 0 : Option3[2]->isChecked() ? 2 : 1;
    return b;
}

void Sag::showValuesUsed()
{
    // These boxes keep the value stored before them when their text is not a
    // number; each is set back to that value, so that the screen shows the
    // inputs the calculation ran with. The minimum-temperature rule is held
    // off: the ice box already holds the thickness that was taken.
    const std::pair<QLineEdit *, double> used[] = {{Text1[2], m_state.typed.tempMin},
                                                   {Text1[11], m_state.typed.windPressure},
                                                   {Text1[15], m_state.typed.iceThickness}};
    // A readable text stays exactly as typed. If the wind box was emptied while 40 was stored,
    // "40" is written back.
    for (auto [box, value] : used)
        if (!suite::numericValue(box->text())) {
            QSignalBlocker block(box);
            box->setText(suite::plainNumber(value));
        }
}

void Sag::Execute_Click()
{
    // The conductor index is the program's: taken from it and given back.
    syncCondIndexFromShared();
    // Besides judging the texts, this step brings the accepted numbers into m_state.typed, from
    // which the calculation below reads. The boxes themselves are not read again.
    const std::optional<ExecuteRefusal> refusal = checkExecute(executeBoxes(), m_table, m_state, CommonTables.Pi);
    // Done before the refusal is looked at, so the program and this window agree on the conductor
    // even when nothing is calculated.
    syncCondIndexToShared();
    if (refusal) {
        suite::prompt::message(this, refusal->lines, refusal->exclamation ? Icon::Warning : Icon::None);
        // Replacing a text fires the box's own signal: for the code it reloads the conductor, for
        // the Text1 boxes it runs the minimum-temperature rule. The user has to press Execute
        // again after a refusal.
        if (refusal->resetText)
            if (QLineEdit *e = boxOf(refusal->box))
                e->setText(*refusal->resetText);
        return;
    }
    showValuesUsed();
    const int slot = conductorSlot(m_state.condIndex);
    SagResults r;
    const bool done = suite::prompt::guarded(this, [&] {
        // Lives inside the guarded call, so the normal cursor returns however the calculation
        // ends.
        suite::BusyCursor busy;
        r = calculateSag(m_state.typed, conductorSnapshot(m_state.copies, m_table, slot), CommonTables.Pi);
    });
    // After a failure m_results and the grid still hold the previous calculation, because the new
    // one was made in a local variable.
    if (!done)
        return;
    // Entered before the copy, so that the stored results carry the slot they were worked out for.
    r.conductorSlot = slot;
    m_results = r;
    FillResultsGrid();
    CalDetails->setEnabled(true);
}

// Writes m_results into the grid from scratch. The cell numbers here must match those of
// composeResultsGrid, as texts are copied between equal positions.
void Sag::FillResultsGrid()
{
    suite::FlexGrid *g = MSFlexGrid1;
    const ResultsGridText text = composeResultsGrid(m_results, suite::clock::now());
    g->clear();
    g->setFormatString(resultsFormatString());
    // One count per column: 5 gives a sizing text of five Z, measured in the window's font.
    const auto letters = resultsSizingLetters();
    for (int c = 0; c < ResultsCols; ++c)
        g->setColWidthFor(c, QString(letters[c], QLatin1Char('Z')), font());
    // Rows 9 and 13 are passed over and stay as clear() left them.
    for (int r = 1; r <= 16; ++r) {
        if (r == 9 || r == 13)
            continue;
        for (int c = 0; c < ResultsCols; ++c)
            g->setTextMatrix(r, c, text.cells[r][c]);
    }
    // In the lower block just four columns are written, with one more text at (27, 4); other
    // columns there are not touched.
    for (int r = 17; r <= 27; ++r)
        for (int c : {1, 2, 10, 11})
            g->setTextMatrix(r, c, text.cells[r][c]);
    g->setTextMatrix(27, 4, text.cells[27][4]);
    // Column 11 carries the remark on a limit, green when the tension is within it and red when
    // not.
    for (const LimitRemark &rm : text.remarks)
        g->setCellForeColor(rm.row, 11, rm.withinLimit ? Green : Red);
}

// Shows or hides the small load-factor grid. The flag is read at the start and turned over at the
// end, so the steps between see the state before the click.
void Sag::DisplayCondLFs_Click()
{
    MSFlexGrid2->setVisible(!m_loadFactorsShown);
    DisplayCondLFs->setText(DisplayCondLFs->text() == QLatin1String("Show LFs") ? QStringLiteral("Hide LFs")
                                                                                 : QStringLiteral("Show LFs"));
    // Filled anew from m_results at this click, so it reflects the latest successful Execute at
    // that moment.
    const LoadFactorGridText t = composeLoadFactorGrid(m_results);
    MSFlexGrid2->clear();
    MSFlexGrid2->setColWidthFor(0, QStringLiteral("ZZZZZZZZZ"), font());
    MSFlexGrid2->setFormatString(t.formatString);
    for (int c = 1; c <= 3; ++c)
        MSFlexGrid2->setColWidthFor(c, QStringLiteral("ZZZZZ"), font());
    for (int r = 1; r <= 3; ++r)
        for (int c = 0; c <= 3; ++c)
            MSFlexGrid2->setTextMatrix(r, c, t.cells[r][c]);
    // The information items were created later and share part of this area; without raising, an
    // open one would cover the grid.
    MSFlexGrid2->raise();
    m_loadFactorsShown = !m_loadFactorsShown;
}

void Sag::TestValues_Click()
{
    // Changing the code fills the four conductor boxes through codeChanged, so the list below need
    // not contain them.
    Text2->setText(QStringLiteral("14"));
    const std::pair<int, const char *> values[] = {
        {0, "0.9168"}, {1, "305"}, {2, "-18"}, {3, "17.73"}, {4, "6489"}, {5, "7870"}, {9, "32"},
        {10, "55"},    {11, "40"}, {12, "50"}, {14, "25"},  {15, "12.7"}, {16, "305"}};
    // Signals stay on here, so the order counts: the minimum temperature -18 is entered before the
    // ice thickness. The other way round, an old minimum above zero would turn the 12.7 into 0.
    for (auto [index, text] : values)
        Text1[index]->setText(QString::fromLatin1(text));
}

// Empties the boxes and sets the stored numbers to zero. The results of the last calculation and
// the grid are left as they are.
void Sag::ClearCells_Click()
{
    // The worked calculation becomes available again with the next successful Execute.
    CalDetails->setEnabled(false);
    Text2->setText(QString());
    for (int i = 0; i < 17; ++i)
        if (Text1[i])
            Text1[i]->setText(QString());
    // An empty text does not overwrite a stored number, since unreadable input keeps the value
    // before it. Without these assignments the old inputs would come back at the next Execute.
    SagInputs &in = m_state.typed;
    in.alpha = in.modulusInitial = in.modulusFinal = 0;
    // Found before the index is reset below, so the copies set to zero are those of the conductor
    // in use and not those of the first one.
    const int c = conductorSlot(m_state.condIndex);
    m_state.copies.area[c] = m_state.copies.weightPerKm[c] = m_state.copies.uts[c] = 0;
    in.rulingSpan = in.normalSpan = 0;
    // Index 0 is code 1; it is passed on to the program straight away.
    m_state.condIndex = 0;
    syncCondIndexToShared();
    in.tempMin = in.tempEveryday = in.tempMax = 0;
    in.windPressure = in.worstLimitPct = in.initialLimitPct = in.noLoadLimitPct = 0;
    in.iceThickness = in.iceSpecificGravity = 0;
}

// --- Wind pressure -------------------------------------------------------------

void Sag::FindWindPressure_Click()
{
    // The texts go in the order Text7 to Text12, and `failed` in the answer counts in that same
    // order. The array below relies on it: 0 means Text7, and 5 means Text12.
    const WindCheck c = findWindPressure(
        {Text7->text(), Text8->text(), Text9->text(), Text10->text(), Text11->text(), Text12->text()});
    if (!c.ok) {
        suite::prompt::message(this, c.message);
        // Without a replacement text the user's entry stays in its box for correction.
        if (c.resetText) {
            QLineEdit *boxes[6] = {Text7, Text8, Text9, Text10, Text11, Text12};
            boxes[int(c.failed)]->setText(*c.resetText);
        }
        return;
    }
    // Put into the wind pressure box as if typed; it takes effect with the next Execute.
    Text1[11]->setText(c.pressureText);
}

// Opens an item or closes it if it is open, after closing the others on its side. An item not
// found in the left list is taken to belong to the right one.
void Sag::toggleInformation(QWidget *item)
{
    const QList<QWidget *> &column = m_leftItems.contains(item) ? m_leftItems : m_rightItems;
    for (QWidget *other : column)
        if (other != item)
            other->hide();
    item->setVisible(!item->isVisible());
    // Raised because the area also holds the input boxes and possibly the load-factor grid, and
    // the item has to lie above them.
    if (item->isVisible())
        item->raise();
}

// --- Worked calculation ------------------------------------------------------------

void Sag::CalDetails_Click()
{
    // The flag tells whether the text is open and is turned over at the end, so `show` is the
    // state this click leads to.
    const bool show = !m_calcToggle;
    // While the worked text covers the window, the commands that would change or leave what lies
    // beneath it are switched off. Hiding the text switches them on again.
    EquationSolve->setEnabled(!show);
    SaveAs->setEnabled(!show);
    WindPress->setEnabled(!show);
    Reliability->setEnabled(!show);
    RiskCoeff->setEnabled(!show);
    Home->setEnabled(!show);
    CalDetails->setText(show ? QStringLiteral("Hide Calculations") : QStringLiteral("Show Calculations"));
    Text15->setVisible(show);
    if (show)
        Text15->raise();

    // Composed in memory and shown from memory: the file is a copy for the
    // user, and a file that cannot be written is said so, never shown stale.
    m_workedLines = composeSagCals(m_results, suite::clock::now());
    // Declared outside the try block so that the message can name it. It is still empty if finding
    // the folder was what failed, and then the bare file name is shown.
    QString path;
    try {
        path = suite::folders::inResults(QString::fromLatin1(SagCalsFileName));
        suite::saveWholeFile(path, sagCalsBytes(m_workedLines));
    } catch (const suite::RuntimeError &e) {
        suite::prompt::message(this,
                               QStringList{QStringLiteral("The worked calculation could not be saved as"),
                                           path.isEmpty() ? QString::fromLatin1(SagCalsFileName) : path,
                                           QStringLiteral("Error ") + QString::number(e.number()) + QStringLiteral(": ")
                                               + e.description()},
                               Icon::Warning);
    }
    QString display = sagCalsDisplayText(m_workedLines);
    // The file keeps CR LF, while the text pane is given plain line feeds. The three blanks after
    // each line end remain and indent the line that follows.
    display.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Text15->setPlainText(display);
    m_calcToggle = !m_calcToggle;
}

// --- Tension-equation panel ----------------------------------------------------------

void Sag::EquationSolve_Click()
{
    // The panel has stood under the results grid since the window was built, so hiding the grid is
    // enough to bring it into view. Execute is hidden too, because its results would go into a
    // grid that cannot be seen.
    CloseEquation->setVisible(true);
    EquationSolve->setVisible(false);
    Label22->hide();
    MSFlexGrid1->hide();
    Execute->hide();
}

// Undoes EquationSolve_Click step by step; the menu entry and the panel's button both lead here.
// The constants typed into the panel are kept.
void Sag::CloseEqn_Click()
{
    Label22->show();
    MSFlexGrid1->show();
    Execute->show();
    CloseEquation->setVisible(false);
    EquationSolve->setVisible(true);
}

void Sag::FindF_Click()
{
    // A text that is not a number counts as 0. For A = 0 and Z = 1000 the equation is f³ = 1000,
    // and the answer is shown as "10.000".
    const double a = suite::numericValue(Text3->text()).value_or(0);
    const double z = suite::numericValue(Text4->text()).value_or(0);
    const StressSolution s = findStress(a, z);
    if (s.ok()) {
        Text5_1->setText(suite::formatMask(s.stress, QStringLiteral("#######0.000")));
        return;
    }
    // Replaces the former answer before a message opens, so an old f does not stand beside
    // constants it does not solve.
    Text5_1->setText(QStringLiteral("No solution"));
    if (s.status == StressSolution::NegativeZ)
        suite::prompt::message(this, QStringList{QStringLiteral("No stress comes out of the tension equation for a negative Z."),
                                                 QStringLiteral("f² (f - A) = Z is solved for Z of 0 or more only.")});
    else
        suite::prompt::message(this, QStringLiteral("The tension equation cannot be solved for these constants."));
}

// --- Saved report ----------------------------------------------------------------

void Sag::SaveAs_Click()
{
    suite::prompt::FileRequest req;
    req.folder = suite::folders::resultsFolder();
    req.fileName = QString();
    req.defaultExtension = QStringLiteral("txt");
    req.filter = QStringLiteral("Document Files (*.txt)|*.txt|All Files (*.*)|*.*");
    req.mustExist = false;
    const std::optional<QString> chosen = suite::prompt::saveFile(this, req);
    // Covers both a cancelled dialog and an empty name; nothing is composed or written.
    if (!chosen || chosen->isEmpty())
        return;
    // After a calculation the report takes the inputs stored with the results, even if the boxes
    // have changed since. Before the first one it is composed from the stored inputs and the
    // current conductor, marked as not calculated by the way it is built.
    const SagResults source = m_results.valid
        ? m_results
        : uncalculated(m_state.typed, conductorSnapshot(m_state.copies, m_table, conductorSlot(LineCase.CondIndex)));
    // The grid's texts are fetched through the callback, so the report repeats the cells as they
    // stand on the screen.
    const QStringList lines =
        composeSagReport(source, [this](int r, int c) { return MSFlexGrid1->textMatrix(r, c); });
    // The lines are complete before the file is opened for writing, and an error in saving is
    // handled by guarded.
    suite::prompt::guarded(this, [&] { suite::saveWholeFile(*chosen, sagReportBytes(lines)); });
}

// --- Leaving ---------------------------------------------------------------------

void Sag::Home_Click() { goHome(Leaving::Unload); }

// Ends the program as a whole, whereas Home leaves just this window.
void Sag::Exits_Click() { EndProgram(); }

bool Sag::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        // A double-click in the worked text closes it. Returning true keeps the click from the
        // text pane, which would otherwise select the word under the mouse.
        if (watched == Text15->viewport()) {
            CalDetails_Click();
            return true;
        }
        for (QWidget *w : {Picture3_0, Picture3_1})
            if (watched == static_cast<QScrollArea *>(w)->widget()) {
                toggleInformation(Picture3_1);
                return true;
            }
    }
    // Whatever was not handled above goes to the base class, so its own filtering keeps working.
    return suite::WorkWindow::eventFilter(watched, event);
}

}  // namespace caldrimont

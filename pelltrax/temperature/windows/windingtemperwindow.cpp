/*
 * Lets the user enter cold and hot readings of a winding, choose its material and see the winding
 * temperature and rise. The constructor builds the controls in a fixed order, since later steps
 * use widgets made by earlier ones. Execute copies the boxes into held, checks them there and, if
 * they pass, computes from held and shows the result labels. The formula picture and the result
 * panel occupy the same area, so the click handlers switch between them. Pointer moves over the
 * title and the buttons come back through eventFilter, which recolours them.
 */
#include "pelltrax/temperature/windows/windingtemperwindow.h"

#include "pelltrax/pictures/mainpictures.h"
#include "pelltrax/registry/program.h"
#include "pelltrax/parts/statusbar.h"
#include "pelltrax/parts/windowparts.h"
#include "shared/core/dates.h"
#include "shared/core/numtext.h"
#include "shared/ui/application.h"
#include "shared/ui/controls.h"
#include "shared/ui/prompt.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>
#include <utility>

namespace pelltrax {

namespace {

// The client size is in twips, like the rectangles passed to twipsRect below.
constexpr int ClientWidth = 10050;
constexpr int ClientHeight = 6795;
// vbColor takes the bytes in the order blue, green, red, so 0x000080 is red at half strength.
const QColor DarkRed = suite::vbColor(0x000080);
const QColor MaterialGround = suite::vbColor(0x808080);

QString materialStatus(bool copper)
{
    return copper ? QStringLiteral("Transformer Winding Material is Copper")
                  : QStringLiteral("Transformer Winding Material is Aluminium");
}

}  // namespace

suite::WindowSlot<WindingTemper> &windingTemperSlot()
{
    // The slot is created on the first call and the same one is returned from then on.
    static suite::WindowSlot<WindingTemper> slot;
    return slot;
}

WindingTemper::WindingTemper(QWidget *parent) : suite::WorkWindow(windows(), windowname::WindingTemper, parent)
{
    build();
}

void WindingTemper::build()
{
    Back = addMenuCommand(QStringLiteral("&Back"), QStringLiteral("Back"), [this] { goHome(Leaving::Hide); });
    About = addMenuCommand(QStringLiteral("&About"), QStringLiteral("About"),
                           [] { windows().show(windowname::prginfo); });
    // The help menu has no action.
    Helpzm = addMenuCommand(QStringLiteral("Hel&p"), QStringLiteral("Helpzm"), [] {});
    QWidget *client = parts::fixedClient(this, windowname::WindingTemper, QStringLiteral("Winding Temperature of Transformers"), ClientWidth, ClientHeight);
    // The client, the title box and the title lines each need the filter, because Qt delivers a
    // mouse move to the widget under the pointer.
    client->installEventFilter(this);
    title = parts::titleBanner(client, suite::twipsRect(60, 30, 9900, 1080),
                               QStringLiteral("CALCULATION OF WINDING TEMPERATURE OF "), QStringLiteral("TRANSFORMERS"));
    title.box->installEventFilter(this);
    for (QLabel *l : title.lines)
        l->installEventFilter(this);
    // buildInputs has to come before buildReadings, which registers Helpz and prginfor for
    // hovering. All three builders fetch their parent from centralWidget(), so the client must
    // exist by now.
    buildInputs();
    buildReadings();
    buildResult();
    // The clock is read once so that the date and the time panel show the same moment, even around
    // midnight.
    const QDateTime now = suite::clock::now();
    // The first panel must stay first, as materialChosen rewrites it by index 0. It starts with
    // aluminium to agree with the option checked in buildInputs. The widths add up to 9960 of the
    // 10050 twips.
    statusPanels = buildStatusPanels(client, ClientWidth, ClientHeight,
                                     {{4500, materialStatus(false)},
                                      {2600, QStringLiteral("Brindacore Software")},
                                      {1400, suite::dates::shortDate(now.date())},
                                      {1460, suite::dates::longTime(now.time())}});
    m_hover.addGround(client);
    // This loop can run only after the builders, since Execute, TestValues and FormulaShow get
    // their widgets in buildReadings.
    for (QWidget *b : std::initializer_list<QWidget *>{Execute, Helpz, TestValues, FormulaShow, prginfor})
        b->installEventFilter(this);
    parts::centreOnScreen(this);
}

void WindingTemper::buildInputs()
{
    QWidget *client = centralWidget();
    const QSize button(suite::px(480), suite::px(420));
    const parts::PromptFrame prompt = parts::promptFrame(client, suite::twipsRect(60, 1170, 6000, 570),
                                                         mainpictures::infoPicture(button),
                                                         mainpictures::helpPicture(button));
    Frame1 = prompt.frame;
    prginfor = prompt.prginfor;
    Helpz = prompt.Helpz;
    // The two small pictures beside the prompt.
    for (int k = 0; k < 2; ++k) {
        const QRect r = suite::twipsRect(4260 + k * 300, 150, 270, 270);
        parts::picture(Frame1, mainpictures::stackIcon(k + 2, k, r.size()), r, QStringLiteral("Image3_%1").arg(k));
    }

    Frame4 = new QGroupBox(QStringLiteral("Transormer Winding Material"), client);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    suite::setTwipsGeometry(Frame4, 60, 1800, 6000, 660);
    Frame4->setAutoFillBackground(true);
    suite::controls::setBackground(Frame4, MaterialGround);
    suite::controls::setTextColour(Frame4, Qt::white);
    Option1 = suite::controls::option(Frame4, QStringLiteral("Copper"), suite::twipsRect(600, 270, 1800, 330),
                                      QStringLiteral("Option1"));
    Option2 = suite::controls::option(Frame4, QStringLiteral("Aluminium"), suite::twipsRect(3000, 270, 1800, 330),
                                      QStringLiteral("Option2"));
    // These colours are set after that of Frame4, the same order that materialChosen keeps.
    suite::controls::setTextColour(Option1, DarkRed);
    suite::controls::setTextColour(Option2, Qt::white);
    // Checking the button in code emits no clicked signal, so materialChosen does not run at the
    // start. The white frame text and the aluminium status set while building therefore have to
    // match this choice by themselves.
    Option2->setChecked(true);
    connect(Option1, &QRadioButton::clicked, this, [this] { materialChosen(true); });
    connect(Option2, &QRadioButton::clicked, this, [this] { materialChosen(false); });
}

void WindingTemper::buildReadings()
{
    QWidget *client = centralWidget();
    const QFont boxFont = suite::designFont(QStringLiteral("Comic Sans MS"), 9.75, true);
    // Each entry names the member that receives the frame, so one loop builds both groups of
    // readings.
    const struct {
        QGroupBox *WindingTemper::*frame;
        const char *name, *caption;
        quint32 colour;
        int top;
    } frames[] = {{&WindingTemper::Frame2, "Frame2", "COLD RESISTANCE", 0x800000, 2520},
                  {&WindingTemper::Frame3, "Frame3", "HOT RESISTANCE", 0x000080, 3720}};
    const QString captions[] = {QStringLiteral("Ambient Temperature in °C"),
                                QStringLiteral("Resistance between Terminals  (1R-1B)")};
    for (int f = 0; f < 2; ++f) {
        auto *frame = new QGroupBox(QString::fromLatin1(frames[f].caption), client);
        frame->setObjectName(QString::fromLatin1(frames[f].name));
        suite::setTwipsGeometry(frame, 60, frames[f].top, 6000, 1140);
        suite::controls::setTextColour(frame, suite::vbColor(frames[f].colour));
        this->*frames[f].frame = frame;
        for (int row = 0; row < 2; ++row) {
            // Frame and row give the index in WindingBox order: the hot resistance is f = 1, row =
            // 1, hence i = 3 and the name Text4. Text is filled in this same order, which lets the
            // checks use a box number as an index into it.
            const int i = f * 2 + row;
            const int y = 300 + row * 420;
            QLabel *caption = suite::controls::label(frame, captions[row], suite::twipsRect(180, y, 3900, 390));
            suite::controls::setTextColour(caption, Qt::black);
            QLineEdit *box = suite::controls::box(frame, suite::twipsRect(4440, y, 1380, 390),
                                                  QStringLiteral("Text%1").arg(i + 1), windingStartTexts().at(i));
            box->setFont(boxFont);
            box->setAccessibleName(captions[row]);
            suite::controls::setTextColour(box, DarkRed);
            Text << box;
        }
    }
    // Each entry ties a button to its member, its hover colour and its click handler. The caption
    // of FormulaShow is also compared in FormulaShowClick, so the two texts must change together.
    const struct {
        QPushButton *WindingTemper::*member;
        const char *name, *caption;
        quint32 hover;
        void (WindingTemper::*click)();
    } buttons[] = {{&WindingTemper::TestValues, "TestValues", "Test Values", 0xFFFFC0, &WindingTemper::TestValuesClick},
                   {&WindingTemper::Execute, "Execute", "Execute", 0xFFFFFF, &WindingTemper::ExecuteClick},
                   {&WindingTemper::FormulaShow, "FormulaShow", "Show Formula", 0xC0FFC0,
                    &WindingTemper::FormulaShowClick}};
    for (int i = 0; i < 3; ++i) {
        QPushButton *b = suite::controls::button(client, QString::fromLatin1(buttons[i].caption),
                                                 suite::twipsRect(420 + i * 1920, 5100, 1500, 480),
                                                 QString::fromLatin1(buttons[i].name));
        this->*buttons[i].member = b;
        m_hover.add(b, buttons[i].hover);
        connect(b, &QPushButton::clicked, this, buttons[i].click);
    }
    // The icon has to wait for the loop above, which creates Execute.
    Execute->setIcon(QIcon(mainpictures::stackIcon(1, 0, QSize(20, 20))));
    m_hover.add(Helpz, 0xFFFFFF);
    m_hover.add(prginfor, 0xC0E0FF);
}

void WindingTemper::buildResult()
{
    QWidget *client = centralWidget();
    // The formula spans 6180 to 9990 twips across and the panel 6690 to 9450 at the same height,
    // so the formula would cover the panel completely. It starts hidden.
    const QRect formula = suite::twipsRect(6180, 1170, 3810, 4560);
    Image2 = parts::picture(client, mainpictures::windingFormula(formula.size()), formula, QStringLiteral("Image2"));
    Image2->setFrameStyle(QFrame::Box | QFrame::Plain);
    Image2->hide();
    const QRect panel = suite::twipsRect(6690, 1170, 2760, 4560);
    Image1 = parts::picture(client,
                            mainpictures::resultPanel(panel.size(), {QStringLiteral("TRANSFORMER"),
                                                                     QStringLiteral("WINDING TEMPERATURE IN °C")}),
                            panel, QStringLiteral("Image1"));
    Image1->setFrameStyle(QFrame::Box | QFrame::Plain);
    const QFont caption = suite::designFont(QStringLiteral("Arial"), 14.25);
    const QFont value = suite::designFont(QStringLiteral("Arial"), 36, true);
    // The four labels stack without gaps inside the panel: each top is the previous top plus its
    // height, as in 2880 + 600 = 3480, and the last ends at 5520, above the panel's lower edge at
    // 5730.
    const struct {
        QLabel *WindingTemper::*member;
        const char *name, *text;
        int top, height;
        bool big;
    } labels[] = {{&WindingTemper::Label7, "Label7", "WINDING TEMPERATURE", 2880, 600, false},
                  {&WindingTemper::Label6, "Label6", "", 3480, 720, true},
                  {&WindingTemper::Label11, "Label11", "TEMPERATURE RISE", 4200, 600, false},
                  {&WindingTemper::Label5, "Label5", "", 4800, 720, true}};
    // The labels are siblings of Image1 and created after it, so Qt stacks them above the panel.
    // They stay hidden until Execute has a result.
    for (const auto &l : labels) {
        QLabel *label = suite::controls::label(client, QString::fromLatin1(l.text),
                                               suite::twipsRect(6720, l.top, 2700, l.height), {Qt::AlignCenter, true});
        label->setObjectName(QString::fromLatin1(l.name));
        label->setFont(l.big ? value : caption);
        label->setAutoFillBackground(true);
        suite::controls::setBackground(label, suite::vbColor(0x808000));
        suite::controls::setTextColour(label, Qt::white);
        label->hide();
        this->*l.member = label;
    }
}

// Captions and values are shown and hidden as one group, so a new label of the result belongs in
// this list.
QList<QLabel *> WindingTemper::resultLabels() const { return {Label7, Label6, Label11, Label5}; }

// --- Checks and result -------------------------------------------------------

void WindingTemper::CheckResistanceInputs()
{
    // A box without a number keeps the value last taken from it.
    for (int i = 0; i < WindingBoxes; ++i)
        suite::takeNumeric(Text.at(i)->text(), held[i]);
    // The check works on held and not on the texts, so what passes here is exactly what
    // FindWindRes computes with.
    const WindingCheck check = checkResistanceInputs(held);
    InputsValid = check.passed();
    if (InputsValid)
        return;
    // Only the box is emptied; held keeps the refused number. If Execute is pressed again with the
    // box still empty, the same value is checked and the same message returns.
    Text.at(check.failedBox)->clear();
    suite::prompt::message(this, check.message, check.warning ? suite::prompt::Icon::Warning : suite::prompt::Icon::None);
}

// Relies on held having passed CheckResistanceInputs, which ExecuteClick makes sure of. The
// material is read from Option1 at this moment; when it is not checked, the aluminium constant
// applies.
void WindingTemper::FindWindRes()
{
    const WindingTemperature t = windingTemperature(held, Option1->isChecked());
    Label6->setText(temperatureText(t.hotC));
    Label5->setText(temperatureText(t.riseK));
}

void WindingTemper::ExecuteClick()
{
    CheckResistanceInputs();
    // The panel replaces the formula only for a valid result. After a refusal the pictures stay as
    // they are, and the loop below hides the labels so that no earlier result remains beside the
    // refused readings.
    if (InputsValid) {
        FindWindRes();
        Image2->hide();
        Image1->show();
    }
    for (QLabel *l : resultLabels())
        l->setVisible(InputsValid);
}

void WindingTemper::FormulaShowClick()
{
    // The caption itself carries the choice: "Show Formula" means this click shows the picture,
    // another text means it hides it.
    const bool show = FormulaShow->text() == QLatin1String("Show Formula");
    FormulaShow->setText(show ? QStringLiteral("Hide Formula") : QStringLiteral("Show Formula"));
    Image2->setVisible(show);
    Image1->setVisible(!show);
    if (show) {
        // Image2 was created before Image1 and the labels and so lies beneath them until raised.
        // Hiding the formula later brings back the panel but not the labels; the next valid
        // Execute shows those.
        Image2->raise();
        for (QLabel *l : resultLabels())
            l->hide();
    }
}

// Replaces the texts only; held takes the new numbers at the next Execute. The labels are hidden
// because their figures belong to the earlier readings.
void WindingTemper::TestValuesClick()
{
    for (int i = 0; i < WindingBoxes; ++i)
        Text.at(i)->setText(windingTestTexts().at(i));
    for (QLabel *l : resultLabels())
        l->hide();
}

// Changes colours and status text alone. No material is stored here, since FindWindRes asks
// Option1 directly.
void WindingTemper::materialChosen(bool copper)
{
    // The frame's colour has to be set first, because the option colours are restored after it.
    suite::controls::setTextColour(Frame4, copper ? DarkRed : QColor(Qt::white));
    // The options keep their own colours.
    suite::controls::setTextColour(Option1, DarkRed);
    suite::controls::setTextColour(Option2, Qt::white);
    statusPanels.at(0)->setText(materialStatus(copper));
}

// --- Pointer feedback -------------------------------------------------------

void WindingTemper::setTitleColour(quint32 colour)
{
    for (QLabel *l : title.lines)
        suite::controls::setTextColour(l, suite::vbColor(colour));
}

// Title moves are handled first and end here: over a line the title turns red, over the box around
// the lines it returns to green. Other events go to m_hover, and what it does not consume goes to
// the base class, whose own filtering must still run.
bool WindingTemper::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove) {
        // The lines are tested apart from the box because they are widgets of their own and report
        // their own moves.
        if (title.lines.contains(watched)) {
            setTitleColour(0x0000FF);
            return true;
        }
        if (watched == title.box) {
            setTitleColour(parts::TitleGreen);
            return true;
        }
    }
    if (m_hover.filter(watched, event))
        return true;
    return suite::WorkWindow::eventFilter(watched, event);
}

}  // namespace pelltrax

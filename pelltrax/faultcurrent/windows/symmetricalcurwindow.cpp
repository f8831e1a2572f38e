/*
 * Takes five values from text boxes and shows the rated current and the short-circuit current. A
 * change of the system voltage runs bandLookup at once, which sets the band, the standard fault
 * level beside the box and the winding voltage. Execute goes through CheckShortCircuitInputs,
 * which repeats the lookup if the last one did not succeed, reads the other boxes and checks them
 * all. The steps share held, the last number taken from each box, with VoltageBand and the flags
 * BandLookupDone and InputsValid. The result labels are visible only after an Execute whose checks
 * passed.
 */
#include "pelltrax/faultcurrent/windows/symmetricalcurwindow.h"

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
#include <QScreen>
#include <QSignalBlocker>
#include <QToolButton>
#include <utility>

namespace pelltrax {

namespace {

constexpr int ClientWidth = 9225;
constexpr int ClientHeight = 6915;

}  // namespace

suite::WindowSlot<SymmetricalCur> &symmetricalCurSlot()
{
    // Made on the first call, then shared by all callers.
    static suite::WindowSlot<SymmetricalCur> slot;
    return slot;
}

SymmetricalCur::SymmetricalCur(QWidget *parent)
    : suite::WorkWindow(windows(), windowname::SymmetricalCur, parent)
{
    build();
}

// The client comes before buildInputs and buildResult, since both place their widgets in
// centralWidget().
void SymmetricalCur::build()
{
    Back = addMenuCommand(QStringLiteral("&Back"), QStringLiteral("Back"), [this] { goHome(Leaving::Hide); });
    About = addMenuCommand(QStringLiteral("&About"), QStringLiteral("About"),
                           [] { windows().show(windowname::prginfo); });
    Helpzm = addMenuCommand(QStringLiteral("Hel&p"), QStringLiteral("Helpzm"), [this] { suite::showHelpKeyword(this); });
    QWidget *client = parts::fixedClient(this, windowname::SymmetricalCur, QStringLiteral("Symmetrical Short Circuit Currents for Transformers"), ClientWidth, ClientHeight);
    client->installEventFilter(this);
    parts::titleBanner(client, suite::twipsRect(60, 30, 9090, 1080), QStringLiteral("SYMMETRICAL SHORT CIRCUIT CURRENTS FOR "),
                       QStringLiteral("TRANSFORMERS"));
    buildInputs();
    buildResult();
    // Read once, so the date and the time come from the same moment; both panels are filled from
    // it here.
    const QDateTime now = suite::clock::now();
    statusPanels = buildStatusPanels(client, ClientWidth, ClientHeight,
                                     {{4200, QStringLiteral("Symmetrical Short Circuit Current of Transformer")},
                                      {2400, QStringLiteral("Brindacore Software")},
                                      {1300, suite::dates::shortDate(now.date())},
                                      {1290, suite::dates::longTime(now.time())}});
    parts::centreOnScreen(this);
}

void SymmetricalCur::buildInputs()
{
    QWidget *client = centralWidget();
    const QSize button(suite::px(480), suite::px(420));
    const parts::PromptFrame prompt = parts::promptFrame(client, suite::twipsRect(60, 1170, 6060, 570),
                                                         mainpictures::infoPicture(button),
                                                         mainpictures::helpPicture(button));
    Frame1 = prompt.frame;
    prginfor = prompt.prginfor;
    Helpz = prompt.Helpz;

    Frame2 = new QGroupBox(client);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    suite::setTwipsGeometry(Frame2, 60, 1800, 6060, 3840);
    const QFont boxFont = suite::designFont(QStringLiteral("Comic Sans MS"), 9.75, true);
    QFont captionFont = suite::controls::captionFont();
    // The loop index is the ShortCircuitBox value, so Text, held, the captions and the start texts
    // share one order, while the object names run from Text1.
    for (int i = 0; i < ShortCircuitBoxes; ++i) {
        // Rows are 600 twips apart. The last starts at 150 + 4 * 600 = 2550 and its box ends at
        // 2970, above the buttons at 3180.
        const int y = 150 + i * 600;
        QLabel *caption = suite::controls::label(Frame2, shortCircuitCaptions().at(i),
                                                 suite::twipsRect(120, y - 60, 4080, 540), {Qt::AlignLeft | Qt::AlignVCenter, true});
        caption->setFont(captionFont);
        QLineEdit *box = suite::controls::box(Frame2, suite::twipsRect(4740, y, 1170, 420),
                                              QStringLiteral("Text%1").arg(i + 1), shortCircuitStartTexts().at(i));
        box->setFont(boxFont);
        box->setAccessibleName(shortCircuitCaptions().at(i));
        suite::controls::setTextColour(box, suite::vbColor(0x80));
        Text << box;
    }
    // Stands in the fault level's row, 150 + 600 = 750, between the caption that ends at 4200 and
    // the box that starts at 4740. bandLookup replaces the text with the standard level of the
    // band.
    Label14 = suite::controls::label(Frame2, QStringLiteral("500"), suite::twipsRect(4200, 750, 510, 420),
                                     {Qt::AlignCenter, false});
    Label14->setObjectName(QStringLiteral("Label14"));
    suite::controls::setTextColour(Label14, suite::vbColor(0x800000));
    TestValues = suite::controls::button(Frame2, QStringLiteral("Test Values"), suite::twipsRect(1500, 3180, 1380, 480),
                                         QStringLiteral("TestValues"));
    Execute = suite::controls::button(Frame2, QStringLiteral("Execute"), suite::twipsRect(3180, 3180, 1380, 480),
                                      QStringLiteral("Execute"));
    Execute->setIcon(QIcon(mainpictures::stackIcon(1, 0, QSize(20, 20))));
    connect(TestValues, &QPushButton::clicked, this, &SymmetricalCur::TestValuesClick);
    connect(Execute, &QPushButton::clicked, this, &SymmetricalCur::ExecuteClick);
    // Connected after the start texts are in, so filling the boxes runs no lookup. bandLookup also
    // uses Label11 and Label12, which buildResult makes later, so this box must not change before
    // then.
    connect(Text.at(BoxSystemKV), &QLineEdit::textChanged, this, &SymmetricalCur::bandLookup);
    // The first pair is written out in full because the list takes its element type from it.
    for (auto [button, hover] : {std::pair<QWidget *, quint32>{Execute, 0xFFFFFF}, {TestValues, 0xFFFFC0},
                                 {prginfor, 0xC0E0FF}, {Helpz, 0xFFFFFF}}) {
        // m_hover gets its events through eventFilter, so each button and each ground named to it
        // needs the filter installed as well. The client has it from build, and Frame2 gets it
        // below.
        m_hover.add(button, hover);
        button->installEventFilter(this);
    }
    m_hover.addGround(Frame2, {Execute, TestValues});
    m_hover.addGround(centralWidget(), {Helpz, prginfor});
    Frame2->installEventFilter(this);

    Frame3 = new QGroupBox(client);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    suite::setTwipsGeometry(Frame3, 60, 5700, 6060, 780);
    suite::controls::label(Frame3, QStringLiteral("Reference Temp. °C:"), suite::twipsRect(120, 120, 2400, 300));
    suite::controls::label(Frame3, QStringLiteral("Ambient"), suite::twipsRect(2640, 120, 1500, 300));
    suite::controls::label(Frame3, QStringLiteral("Rated Current (Amp):"), suite::twipsRect(120, 420, 2400, 300));
    Label9 = suite::controls::label(Frame3, QStringLiteral("NA"), suite::twipsRect(2640, 420, 1500, 300));
    Label9->setObjectName(QStringLiteral("Label9"));
    suite::controls::setTextColour(Label9, suite::vbColor(0x80));
}

void SymmetricalCur::buildResult()
{
    const QRect panel = suite::twipsRect(6300, 1200, 2760, 4560);
    // Made before the two labels so that they lie on top of it: the panel reaches from 1200 to
    // 5760, the labels from 3480 to 5340.
    Image1 = parts::picture(centralWidget(),
                            mainpictures::resultPanel(panel.size(), {QStringLiteral("TRANSFORMER"),
                                                                     QStringLiteral("SYMMETRICAL SHORT CIRCUIT CURRENT")}),
                            panel, QStringLiteral("Image1_1"));
    Image1->setFrameStyle(QFrame::Box | QFrame::Plain);
    const QFont big = suite::designFont(QStringLiteral("Arial"), 36, true);
    Label11 = suite::controls::label(centralWidget(), QString(), suite::twipsRect(6360, 3480, 2640, 900),
                                     {Qt::AlignCenter, false});
    Label12 = suite::controls::label(centralWidget(), QStringLiteral("kA"), suite::twipsRect(6360, 4440, 2640, 900),
                                     {Qt::AlignCenter, false});
    Label11->setObjectName(QStringLiteral("Label11"));
    Label12->setObjectName(QStringLiteral("Label12"));
    for (QLabel *l : {Label11, Label12}) {
        l->setFont(big);
        // Covers the panel's picture behind the text with the label's own colour.
        l->setAutoFillBackground(true);
        suite::controls::setBackground(l, suite::vbColor(0x808000));
        suite::controls::setTextColour(l, Qt::white);
        l->hide();
    }
}

// --- Band lookup, checks and currents ---------------------------------------

void SymmetricalCur::bandLookup()
{
    // Lowered first and raised only at the end, so a refusal leaves it down and the next check
    // looks the voltage up again.
    BandLookupDone = false;
    QLineEdit *system = Text.at(BoxSystemKV);
    suite::takeNumeric(system->text(), held[BoxSystemKV]);
    const BandLookup band = lookUpVoltageBand(held[BoxSystemKV], Standard.SystemVoltageKV);
    if (!band.accepted) {
        // Emptied without a second lookup: the refused value stays held.
        const QSignalBlocker quiet(system);
        // With signals on, clear would call this method again from inside itself, and the message
        // would appear twice.
        system->clear();
        suite::prompt::message(this, band.message);
        return;
    }
    VoltageBand = band.band;
    Label14->setText(suite::plainNumber(Standard.SystemFaultMVA[VoltageBand]));
    // The winding voltage follows the system voltage.
    Text.at(BoxWindingKV)->setText(suite::plainNumber(held[BoxSystemKV]));
    // A current still on show was worked out for the earlier voltage.
    showResult(false);
    BandLookupDone = true;
}

// Leaves its verdict in InputsValid and the numbers in held, where ExecuteClick picks them up.
void SymmetricalCur::CheckShortCircuitInputs()
{
    InputsValid = true;
    if (!BandLookupDone) {
        // After a refused 500 the box is empty but 500 is still held, so Execute meets the same
        // refusal until a new voltage is entered.
        bandLookup();
        if (!BandLookupDone) {
            InputsValid = false;
            return;
        }
    }
    // A box without a number keeps the value last taken from it.
    for (int i = BoxFaultMVA; i < ShortCircuitBoxes; ++i)
        suite::takeNumeric(Text.at(i)->text(), held[i]);
    // VoltageBand is current here, because an unsuccessful lookup has already returned above.
    const ShortCircuitCheck check = checkShortCircuitInputs(held, VoltageBand, Standard.SystemFaultMVA);
    if (check.passed())
        return;
    InputsValid = false;
    // The failed box is never the system voltage, so emptying it starts no lookup. held keeps the
    // refused number, and another Execute on the empty box fails the same check.
    if (check.emptiesBox)
        Text.at(check.failedBox)->clear();
    suite::prompt::message(this, check.message, check.warning ? suite::prompt::Icon::Warning : suite::prompt::Icon::None);
}

void SymmetricalCur::ExecuteClick()
{
    CheckShortCircuitInputs();
    if (InputsValid)
        results = computeShortCircuit(held);
    // After a failed check results still has its earlier numbers, so the texts are emptied instead
    // of being taken from it.
    Label9->setText(InputsValid ? ratedCurrentText(results.ratedCurrentA) : QString());
    Label11->setText(InputsValid ? faultCurrentText(results.faultCurrentKA) : QString());
    showResult(InputsValid);
}

// The system voltage goes in first: its lookup overwrites the winding voltage, which the loop then
// sets to its own test text.
void SymmetricalCur::TestValuesClick()
{
    for (int i = 0; i < ShortCircuitBoxes; ++i)
        Text.at(i)->setText(shortCircuitTestTexts().at(i));
    // Needed although bandLookup hides the result too: setText sends no textChanged when the box
    // already reads 11, and then no lookup runs.
    showResult(false);
}

// Switches the number and its unit together; the panel behind them stays.
void SymmetricalCur::showResult(bool shown)
{
    Label11->setVisible(shown);
    Label12->setVisible(shown);
}

bool SymmetricalCur::eventFilter(QObject *watched, QEvent *event)
{
    // An event that m_hover reports as handled stops here and reaches neither the base class nor
    // the widget.
    if (m_hover.filter(watched, event))
        return true;
    return suite::WorkWindow::eventFilter(watched, event);
}

}  // namespace pelltrax

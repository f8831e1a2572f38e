/*
 * Builds the regulation window, keeps its conductor-code boxes in step with the number of paths,
 * and runs the analysis. The constructor creates the controls first and then runs Form_Load, which
 * adapts them to ProgramCode. A change of the path count goes through pathCountChanged, which
 * stores it and shows one code box per path. Execute gathers the texts, has them checked and
 * stored, solves the chosen case and opens the results sheet; a failed check or run leaves this
 * window open. ProgramCode, ResultCode and CondTable are shared with the rest of the program.
 */
#include "caldrimont/analyses/windows/regdropwindow.h"

#include "caldrimont/analyses/windows/regdropdiagram.h"
#include "caldrimont/analyses/regulationinputs.h"
#include "caldrimont/analyses/windows/regulationcontrols.h"
#include "caldrimont/registry/program.h"
#include "shared/core/numtext.h"
#include "shared/exit/programexit.h"
#include "shared/ui/application.h"
#include "shared/ui/controls.h"
#include "shared/ui/pictures.h"
#include "shared/ui/prompt.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

namespace caldrimont {

namespace {

const QString kPathCountMessage = QStringLiteral("No. of parallel paths must be a positive integer upto 10.");

using suite::controls::captionFont;
using suite::controls::setBackground;
using suite::controls::setTextColour;

// EndProgram, telling whether the process is on its way out (as against a
// failure that left the program running).
bool endProgramEnded()
{
    // The exit hook is wrapped for the length of one EndProgram call, and the flag turns true only
    // if that call reaches the hook. The wrapper holds a reference to this local, so the former
    // hook must be back in place before the function returns. The former hook may be empty, hence
    // the test before it is called.
    bool ended = false;
    const auto previous = suite::exitProcess;
    suite::exitProcess = [&ended, previous](int code) {
        ended = true;
        if (previous)
            previous(code);
    };
    EndProgram();
    suite::exitProcess = previous;
    return ended;
}

}  // namespace

// The order matters: Form_Load writes to boxes that buildControls creates, and its path count lays
// out the code boxes only because the textChanged connection already exists by then.
RegDropOHLm::RegDropOHLm(QWidget *parent) : suite::WorkWindow(windows(), windowname::RegDropOHLm, parent)
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setObjectName(windowname::RegDropOHLm);
    setWindowTitle(QStringLiteral("Regulation and Drop in Overhead Lines"));
    buildControls();
    Form_Load();
}

// buildCommands has to come after buildInputs, since it connects Command4 and Text9, which are
// created there.
void RegDropOHLm::buildControls()
{
    suite::setFixedTwipsSize(this, 11880, 8310);
    Exitz = addMenuCommand(QStringLiteral("Exit"), QStringLiteral("Exitz"), [] { EndProgram(); });
    Homez = addMenuCommand(QStringLiteral("Home"), QStringLiteral("Homez"), [this] { Home(); });
    CalDetailsRegDrop = addMenuCommand(QStringLiteral("Show Claculations"), QStringLiteral("CalDetailsRegDrop"), [] {});
    CalDetailsRegDrop->setVisible(false);
    Helpz = addMenuCommand(QStringLiteral("Help"), QStringLiteral("Helpz"), [this] { suite::showHelpContents(this); });

    auto *surface = new QWidget(this);
    surface->setObjectName(QStringLiteral("surface"));
    setCentralWidget(surface);
    surface->setFont(captionFont());
    buildTitle(surface);
    buildInputs(surface);
    buildCaseChoice(surface);
    buildCommands(surface);
}

// The title picture, the description and the heading of the inputs.
void RegDropOHLm::buildTitle(QWidget *surface)
{
    Picture1 = new QWidget(surface);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAutoFillBackground(true);
    setBackground(Picture1, suite::vbColor(0x00FFFFC0));
    suite::setTwipsGeometry(Picture1, 120, 75, 7440, 1215);
    // The title labels share one left edge and width: 60 + 7320 leaves a margin of 60 in the 7440
    // wide picture.
    auto titleLabel = [this](const char *name, const QString &text, const QFont &font, const QColor &colour, int top,
                             int height) {
        QLabel *l = suite::controls::label(Picture1, text, suite::twipsRect(60, top, 7320, height),
                                           {Qt::AlignCenter});
        l->setObjectName(QString::fromLatin1(name));
        l->setFont(font);
        setTextColour(l, colour);
        return l;
    };
    const QColor blue(0, 0, 255);
    Label1_1 = titleLabel("Label1(1)", QStringLiteral("VOLTAGE REGULATION AND DROP"),
                          suite::designFont(QStringLiteral("Times New Roman"), 15.75, true, true), blue, 15, 420);
    Label2 = titleLabel("Label2", QStringLiteral("OVERHEAD LINES"),
                        suite::designFont(QStringLiteral("Times New Roman"), 21.75, true, true), blue, 405, 540);
    Label12 = titleLabel("Label12", QStringLiteral("Single/ Multiple Conductors/ phase"), captionFont(),
                         QColor(255, 0, 0), 930, 255);

    Text10 = new QTextEdit(surface);
    Text10->setObjectName(QStringLiteral("Text10"));
    Text10->setReadOnly(true);
    Text10->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text10->setFont(captionFont());
    setBackground(Text10, suite::vbColor(0x00E0E0E0));
    const QStringList description = {
        QStringLiteral("SENDING/ RECEIVING END CONDITIONS"),       QStringLiteral("Analysis modules showing per phase per "),
        QStringLiteral("conductor values of resistance, inductive"), QStringLiteral("reactance ( and capacitive reactances used"),
        QStringLiteral("by Dr. Steinmetz for analysis of the case"), QStringLiteral("when RECEIVING end voltage is known)"),
        QStringLiteral("for both Single conductor and Multiple/"),   QStringLiteral("Bundled conductors cases).")};
    // Alignment belongs to the paragraph, so it is set again after each append rather than once
    // for the whole text.
    for (const QString &line : description) {
        Text10->append(line);
        Text10->setAlignment(Qt::AlignCenter);
    }
    // Brings the view back to the first line after the appending.
    Text10->moveCursor(QTextCursor::Start);
    suite::setTwipsGeometry(Text10, 7680, 75, 4080, 1215);

    Label3 = suite::controls::label(surface, QStringLiteral("Enter the following input informations:"),
                                    suite::twipsRect(120, 1380, 5400, 300));
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setFont(suite::designFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    setTextColour(Label3, suite::vbColor(0x00800000));
}

// The inputs, one row each; the conductor codes take a row of their own.
void RegDropOHLm::buildInputs(QWidget *surface)
{
    // Pairs each member pointer with its object name and starting text, so that one loop can
    // create the boxes and fill the members. Form_Load replaces the spacing in Text6, and for
    // codes 311 and 312 it also sets the path count in Text9.
    const struct {
        QLineEdit **box;
        const char *name;
        const char *text;
    } designBoxes[] = {{&Text9, "Text9", "2"},    {&Text1, "Text1", "11"},   {&Text2, "Text2", "2000"},
                       {&Text3, "Text3", "0.92"}, {&Text8, "Text8", "0.50"}, {&Text5, "Text5", "2.5"},
                       {&Text6, "Text6", "1200"}, {&Text7, "Text7", "55"}};
    for (const auto &d : designBoxes)
        *d.box = regulationBox(surface, QString::fromLatin1(d.name), QString::fromLatin1(d.text));
    const QStringList captionTexts = {QStringLiteral("Number of Conductors per phase"),
                                      QStringLiteral("Designated  end voltage in kV (L-L)"),
                                      QStringLiteral("Load at the receiving end in kW"),
                                      QStringLiteral("Power factor of the load (-1..+1)"),
                                      QStringLiteral("Load factor (annual) of the system (0..1)"),
                                      QStringLiteral("OHL conductor code (Refer to list)"),
                                      QStringLiteral("Length of the overhead line in km ( ..2000)"),
                                      QStringLiteral("Spacing between conductors in mm ( ..12000)"),
                                      QStringLiteral("Estimated conductor temperature in °C (..120)")};
    // In step with captionTexts, row for row, and therefore not in the order of the names: Text8
    // stands before Text5. The null entry marks the row of the conductor codes, which is laid out
    // differently below.
    QLineEdit *const rowBoxes[] = {Text9, Text1, Text2, Text3, Text8, nullptr, Text5, Text6, Text7};
    // An ordinary row takes 420 twips and the code row 840: rows 0 to 4 start at 1740 to 3420, the
    // code row at 3840, and the last three at 4680, 5100 and 5520.
    int top = 1740;
    for (int row = 0; row < 9; ++row) {
        QLabel *label = suite::controls::label(surface, captionTexts[row], suite::twipsRect(120, top + 30, 4320, 285));
        label->setObjectName(QStringLiteral("Caption%1").arg(row));
        captions[std::size_t(row)] = label;
        if (rowBoxes[row]) {
            suite::setTwipsGeometry(rowBoxes[row], 4500, top, 1200, 345);
            top += 420;
        } else {
            // The ten code boxes below their caption, the list button beside it.
            Command4 = suite::controls::button(surface, QStringLiteral("Cond. codes"),
                                               suite::twipsRect(4500, top - 15, 1200, 360), QStringLiteral("Command4"));
            for (int i = 0; i < 10; ++i) {
                QLineEdit *box = regulationBox(surface, QStringLiteral("Text4(%1)").arg(i),
                                               i == 0 ? QStringLiteral("13")
                                                      : i == 1 ? QStringLiteral("12") : QStringLiteral("10"));
                // Ten boxes at a pitch of 558 fit the input column: the last starts at 120 + 9 *
                // 558 = 5142 and ends at 5652, just short of the column's right edge at 5700.
                suite::setTwipsGeometry(box, 120 + i * 558, top + 375, 510, 345);
                Text4[std::size_t(i)] = box;
            }
            top += 840;
        }
    }
    Text6->setEnabled(false);
}

// The choice of the case and its pictures.
void RegDropOHLm::buildCaseChoice(QWidget *surface)
{
    Frame1 = new QGroupBox(QStringLiteral("Select one of the options"), surface);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    suite::setTwipsGeometry(Frame1, 6000, 1380, 5760, 870);
    Option1 = suite::controls::option(Frame1, QStringLiteral("When Sending end voltage is known"),
                                      suite::twipsRect(180, 270, 5400, 270), QStringLiteral("Option1"));
    Option2 = suite::controls::option(Frame1, QStringLiteral("When Receiving end voltage is known"),
                                      suite::twipsRect(180, 555, 5400, 270), QStringLiteral("Option2"));
    Option1->setChecked(true);
    connect(Option1, &QRadioButton::clicked, this, [this] { showCase(true); });
    connect(Option2, &QRadioButton::clicked, this, [this] { showCase(false); });

    // Index 0 is the receiving-end case and index 1 the sending-end case, in both arrays; showCase
    // relies on it. The two pictures of an array get the same place below, so only one of them may
    // be visible at a time.
    Picture2[0] = new RegDropDiagram(RegDropDiagram::ReceivingCircuit, surface);
    Picture2[1] = new RegDropDiagram(RegDropDiagram::SendingCircuit, surface);
    Picture3[0] = new RegDropDiagram(RegDropDiagram::ReceivingPhasors, surface);
    Picture3[1] = new RegDropDiagram(RegDropDiagram::SendingPhasors, surface);
    for (int i = 0; i < 2; ++i) {
        Picture2[std::size_t(i)]->setObjectName(QStringLiteral("Picture2(%1)").arg(i));
        Picture3[std::size_t(i)]->setObjectName(QStringLiteral("Picture3(%1)").arg(i));
        suite::setTwipsGeometry(Picture2[std::size_t(i)], 6000, 2340, 5760, 2160);
        suite::setTwipsGeometry(Picture3[std::size_t(i)], 6000, 4560, 5760, 1740);
    }
    // setChecked does not emit clicked, so the pictures for the preset option have to be chosen
    // here.
    showCase(true);
}

void RegDropOHLm::buildCommands(QWidget *surface)
{
    Command3 = executeButton(surface, suite::twipsRect(6000, 6480, 1140, 900), QStringLiteral("Command3"));
    Command2 = suite::controls::button(surface, QStringLiteral("Reset"), suite::twipsRect(7260, 6480, 1320, 420),
                                       QStringLiteral("Command2"));
    Command6 = suite::controls::button(surface, QStringLiteral("Default Values"),
                                       suite::twipsRect(8700, 6480, 1560, 420), QStringLiteral("Command6"));
    Command1 = suite::controls::button(surface, QStringLiteral("Home"), suite::twipsRect(10380, 6480, 1380, 420),
                                       QStringLiteral("Command1"));

    Label14 = suite::controls::label(surface, QStringLiteral("Analysis Module"), suite::twipsRect(7800, 7020, 2700, 390));
    Label14->setObjectName(QStringLiteral("Label14"));
    Label14->setFont(suite::designFont(QStringLiteral("Comic Sans MS"), 12, true));
    setTextColour(Label14, suite::vbColor(0x00800000));
    Command5 = suite::controls::button(surface, QString(), suite::twipsRect(7260, 7005, 420, 405),
                                       QStringLiteral("Command5"));
    Command5->setIcon(suite::pictures::letterDisc(QColor(0, 0, 192), QStringLiteral("i"), true));
    Command5->setIconSize(QSize(20, 20));
    suite::controls::describe(Command5, QStringLiteral("About"));

    connect(Command3, &QPushButton::clicked, this, &RegDropOHLm::Execute);
    connect(Command2, &QPushButton::clicked, this, &RegDropOHLm::Reset);
    connect(Command6, &QPushButton::clicked, this, &RegDropOHLm::DefaultValues);
    connect(Command1, &QPushButton::clicked, this, &RegDropOHLm::Home);
    connect(Command4, &QPushButton::clicked, this, [] { windows().show(windowname::acsrList); });
    connect(Command5, &QPushButton::clicked, this, [] { windows().show(windowname::prginfo); });
    // Connected only after the starting texts are in place, so the "2" given to Text9 at creation
    // does not run the handler, while the count set by Form_Load does.
    connect(Text9, &QLineEdit::textChanged, this, &RegDropOHLm::pathCountChanged);

    const std::pair<QPushButton *, quint32> hover[] = {{Command1, 0x00C0FFC0}, {Command2, 0x00C0E0FF},
                                                       {Command3, 0x00FFFFFF}, {Command4, 0x00FFFFC0},
                                                       {Command5, 0x00C0FFC0}, {Command6, 0x00C0FFFF}};
    for (const auto &[button, colour] : hover)
        suite::addHoverFeedback(button, {QColor(), suite::vbColor(colour)});
}

// Brings the window into line with ProgramCode. The spacing is not typed here: it comes from the
// stored value and its box stays disabled, though Execute still reads its text. Code 311 fixes the
// count at one path and locks the box; 312 starts from three and lets the user change it. With
// another code the path box keeps what it has.
void RegDropOHLm::Form_Load()
{
    Text6->setText(suite::formatMask(storeRegulationSpacingOnLoad(), QStringLiteral("#####")));
    Text6->setEnabled(false);
    setBackground(Text6, suite::vbColor(0x00C0C0C0));
    if (ProgramCode == 311) {
        setPathCountText(QStringLiteral("1"));
        setBackground(Text9, QApplication::palette().color(QPalette::Button));
        Text9->setEnabled(false);
    } else if (ProgramCode == 312) {
        setPathCountText(QStringLiteral("3"));
        setBackground(Text9, QApplication::palette().color(QPalette::Base));
        Text9->setEnabled(true);
    }
}

// Skipping an equal text also protects the conductor codes already entered, because the handler
// refills the visible boxes with "13".
void RegDropOHLm::setPathCountText(const QString &text)
{
    // Like a typed change, a new text runs the path-count handler; the same
    // text again changes nothing.
    if (Text9->text() != text)
        Text9->setText(text);
}

// Follows each change of the path count, keystrokes included. Take "12": it is stored, all ten
// boxes are shown, the message appears, and setting "3" starts the inner run, which stores 3 and
// leaves three boxes. An empty text gives no count, so nothing is stored and the boxes stay as
// they are until the "3" arrives.
void RegDropOHLm::pathCountChanged(const QString &text)
{
    // Putting "3" back after a refusal changes the text from inside this
    // handler; that inner run is the one that lays out the three boxes.
    const bool outer = !m_inPathHandler;
    // While the outer run is busy, its message included, only the "3" is let through; another text
    // would start a second refusal inside the first.
    if (!outer && text != QLatin1String("3"))
        return;
    m_inPathHandler = true;
    const auto count = regulationIntegerValue(text);  // nothing too when too large for the count
    const bool valid = count.has_value();
    if (valid)
        storeRegulationPathCount(*count);
    if (valid && *count >= 1) {
        // All boxes are hidden first, so that going from 5 paths to 2 leaves no surplus box on
        // view.
        for (QLineEdit *box : Text4) {
            box->setEnabled(false);
            box->setVisible(false);
        }
        // The second limit keeps the index inside the ten boxes when the count is larger, since
        // the range is tested only further down.
        for (int k = 1; k <= *count && k <= 10; ++k) {
            QLineEdit *box = Text4[std::size_t(k - 1)];
            box->setEnabled(true);
            box->setVisible(true);
            box->setText(QStringLiteral("13"));
        }
    }
    if (!valid || *count <= 0 || *count > 10) {
        suite::prompt::message(this, kPathCountMessage);
        if (outer) {
            Text9->setText(QStringLiteral("3"));
            for (int i = 0; i < 3; ++i)
                Text4[std::size_t(i)]->setEnabled(true);
        }
    }
    if (outer)
        m_inPathHandler = false;
}

void RegDropOHLm::showCase(bool sendingEndKnown)
{
    Picture2[0]->setVisible(!sendingEndKnown);
    Picture3[0]->setVisible(!sendingEndKnown);
    Picture2[1]->setVisible(sendingEndKnown);
    Picture3[1]->setVisible(sendingEndKnown);
}

// Empties the box before the message opens, so the user already sees which entry was refused. The
// box must not be null.
void RegDropOHLm::refuse(QLineEdit *box, const QString &message)
{
    box->clear();
    suite::prompt::message(this, message);
}

QString RegDropOHLm::conductorCodeMessage(bool sendingEndKnown)
{
    return suite::prompt::joinLines(regulationCodeMessage(CondTable, sendingEndKnown));
}

// Runs the analysis in a fixed order: note the result page, copy the texts, check and store them,
// solve, then open the results. Each failure returns early, before the results window is touched.
void RegDropOHLm::Execute()
{
    const bool sending = Option1->isChecked();
    if (ProgramCode == 311)
        ResultCode = sending ? 17 : 19;
    else if (ProgramCode == 312)
        ResultCode = sending ? 18 : 26;
    // Opened outside its two options the window asks for the page noted last.
    const qint16 page = ResultCode;

    RegulationTexts texts;
    texts.PathCount = Text9->text();
    texts.Voltage = Text1->text();
    texts.Load = Text2->text();
    texts.PowerFactor = Text3->text();
    texts.LoadFactor = Text8->text();
    // All ten codes are copied, those of hidden boxes too, index for index, so that boxOf can lead
    // a failed path back to its box.
    for (std::size_t i = 0; i < Text4.size(); ++i)
        texts.Codes[i] = Text4[i]->text();
    texts.Length = Text5->text();
    texts.Spacing = Text6->text();
    texts.Temperature = Text7->text();
    const RegulationCheck check = checkAndStoreRegulationInputs(texts, sending);
    if (!check.passed) {
        // A path count outside 1..10 only comes from a window opened outside
        // its two options; its box is left as it stands.
        if (!check.emptiesBox) {
            suite::prompt::message(this, check.message);
            return;
        }
        return refuse(boxOf(check), suite::prompt::joinLines(check.message));
    }

    if (const auto failure =
            runRegulation(sending ? RegulationCase::SendingEndKnown : RegulationCase::ReceivingEndKnown)) {
        reportFailure(*failure);
        return;
    }
    // The sheet is loaded for this page before it is shown. This window is then only hidden, so
    // its entries are still there when it comes back.
    windows().formLoad(windowname::ResultRDC, page);
    windows().show(windowname::ResultRDC);
    hide();
}

// For a code, failedPath is used as a zero-based index and must lie in 0..9. The null at the end
// is reached only by a value without a case above, and refuse could not take it.
QLineEdit *RegDropOHLm::boxOf(const RegulationCheck &check) const
{
    switch (check.failedBox) {
    case RegDropBox::PathCount: return Text9;
    case RegDropBox::Voltage: return Text1;
    case RegDropBox::Load: return Text2;
    case RegDropBox::PowerFactor: return Text3;
    case RegDropBox::LoadFactor: return Text8;
    case RegDropBox::Code: return Text4[std::size_t(check.failedPath)];
    case RegDropBox::Length: return Text5;
    case RegDropBox::Spacing: return Text6;
    case RegDropBox::Temperature: return Text7;
    }
    return nullptr;
}

void RegDropOHLm::reportFailure(const RegulationFailure &failure)
{
    using suite::prompt::Icon;
    suite::prompt::message(this, failure.lines, failure.critical ? Icon::Critical : Icon::None);
    // The exit is tried first, whether or not there are follow-up lines; swapping the two
    // conditions would skip it for failures without them.
    if (endProgramEnded() || failure.followUpLines.isEmpty())
        return;
    // The exit routine came back (the usage log could not be written):
    // the general message follows and the exit is tried once more.
    suite::prompt::message(this, failure.followUpLines);
    EndProgram();
}

// Empties the entries but leaves the spacing and the chosen case alone. With code 311 the count
// stays as it is, because its box is locked; otherwise it goes to 2.
void RegDropOHLm::Reset()
{
    for (QLineEdit *box : {Text1, Text2, Text3, Text5, Text7, Text8})
        box->clear();
    if (ProgramCode != 311)
        setPathCountText(QStringLiteral("2"));
    clearRegulationInputs();
    // Has to come after the path count is set: a changed count makes the handler write "13" into
    // the visible boxes, which would undo an earlier clearing.
    for (QLineEdit *box : Text4)
        box->clear();
}

// Fills in a ready example without running it. Path count, spacing and case stay as chosen; the
// codes go into all ten boxes, hidden ones included.
void RegDropOHLm::DefaultValues()
{
    Text1->setText(QStringLiteral("11"));
    Text2->setText(QStringLiteral("5000"));
    Text3->setText(QStringLiteral("0.86"));
    Text5->setText(QStringLiteral("6.0"));
    Text7->setText(QStringLiteral("40"));
    Text8->setText(QStringLiteral("0.6"));
    for (QLineEdit *box : Text4)
        box->setText(QStringLiteral("13"));
}

void RegDropOHLm::Home() { goHome(Leaving::Hide); }

suite::WindowSlot<RegDropOHLm> &regDropOHLmSlot()
{
    // A static inside the function is built on the first call, so callers in other source files do
    // not depend on the order in which globals are initialised.
    static suite::WindowSlot<RegDropOHLm> slot;
    return slot;
}

}  // namespace caldrimont

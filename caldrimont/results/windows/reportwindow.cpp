/*
 * Shows an overhead-line report of three pages, put together from the result files that earlier
 * program runs left in the Results folder. openAuditReport builds the window and runs Form_Load,
 * which finds the files, asks the user, reads both cases, fills the read-only boxes and composes
 * the pages; the window is shown if that succeeds and deleted if it gives up. The page texts are
 * kept in m_pages, from which the report is saved, while the edits show a converted copy.
 * m_changeGuard has to be set while the program itself fills the boxes, and m_loaded holds back
 * rebuilding page 1 until its figures exist.
 */
#include "caldrimont/results/windows/reportwindow.h"

#include "caldrimont/state/linestate.h"
#include "caldrimont/registry/program.h"
#include "shared/core/dates.h"
#include "shared/core/errors.h"
#include "shared/core/numtext.h"
#include "shared/core/programfolder.h"
#include "shared/core/textfile.h"
#include "shared/ui/application.h"
#include "shared/ui/controls.h"
#include "shared/ui/prompt.h"
#include "shared/ui/window.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextOption>
#include <cmath>

namespace caldrimont {

using suite::prompt::Icon;

namespace {

// Besides being shown, this text tells eventFilter whether the instructions are on display: it
// compares the label's text with this constant, so both must stay the same string.
const QString ImportantText = QString::fromUtf8(
    "IMPORTANT:      This report should be prepared only after executing the programs 1. MOST ECONOMICAL CONDUCTOR "
    "SELECTION and 2. REGULATION AND VOLTAGE DROP IN SINGLE CONDUCTOR (From Current Data or Saved Files) with the SAME "
    "values of :             1. VOLTAGE    2. LOAD kW    3. POWER FACTOR    4. LINE LENGTH     5. TEMPERATURE °C   and"
    "    6. LOAD FACTOR");

// Form_Load shows this in place of the failure's own message when the failure number is
// FileNotFound.
const QString MissingFiles = QStringLiteral(
    "One of the file(s)  'regdrop.rpt'  or  'mecond.rpt'  created by this program\r\n"
    "have been deleted. It is recommended to run the base programs required\r\n"
    "for the report again to get results.");

// Works on its own copy of the text, so the caller's string keeps its \r\n line ends. setPage
// relies on this to store one form and show the other.
QString forDisplay(QString t) { return t.replace(QLatin1String("\r\n"), QLatin1String("\n")); }

// Last-modified time of a file, or nothing when it is missing.
std::optional<QDateTime> lastModified(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return std::nullopt;
    return info.lastModified();
}

// Which regulation run a result text comes from, in words.
QString runOf(const QString &textPath)
{
    // The end is told by the file name alone: any name other than "_regdropsnd.rpt" counts as the
    // receiving end.
    const bool sending = QFileInfo(textPath).fileName() == QLatin1String("_regdropsnd.rpt");
    QString paths;
    QFile f(textPath);
    // Just the first line is read, and the word "MULTIPLE" in it marks a multiple-conductor run. A
    // file that cannot be opened leaves the word out of the sentence, as a single-conductor run
    // does. The trailing space belongs to the inserted word, so the sentence reads properly with
    // or without it.
    if (f.open(QIODevice::ReadOnly) && f.readLine().contains("MULTIPLE"))
        paths = QStringLiteral("multiple-conductor ");
    return QStringLiteral("the %1run of %2, %3 end voltage known")
        .arg(paths, suite::dates::generalDate(lastModified(textPath).value_or(QDateTime())),
             sending ? QStringLiteral("sending") : QStringLiteral("receiving"));
}

// Page 1 is worked out from "regdrop.rpt", which only a single-conductor run
// writes, together with its result text; page 2 shows the newer result text.
// After a multiple-conductor run, or a run of the other end, the two pages
// describe different runs: the prompt says so before the report is made,
// and its title (the annex title of page 1 too) is that of page 2's run.
void nameTheRuns(ReportDiscovery &d, const QString &resultsFolder)
{
    const QDir dir(resultsFolder);
    const QString page2 = d.RegulationTextPath;
    const QString sending = dir.filePath(QStringLiteral("_regdropsnd.rpt"));
    const QString receiving = dir.filePath(QStringLiteral("_regdroprcv.rpt"));
    // The paths are compared as whole strings, so the discovered path has to be spelled as
    // dir.filePath spells it. A path that does not match the sending one gets the receiving title.
    const QString title = QString::fromLatin1(page2 == sending ? SendingTitle : ReceivingTitle);
    const QString lineEnd = QStringLiteral("\r\n");
    if (d.RegulationTitle != title) {
        // The line ends on both sides limit the replacement to a title standing on a line of its
        // own. It has to come before the assignment below, because the old title is the text
        // searched for.
        d.question.replace(lineEnd + d.RegulationTitle + lineEnd, lineEnd + title + lineEnd);
        d.RegulationTitle = title;
    }
    const std::optional<QDateTime> caseDate = lastModified(dir.filePath(QStringLiteral("regdrop.rpt")));
    if (!caseDate)
        return;  // the load names the missing case file
    // A run writes "regdrop.rpt" and then its result text, within moments.
    auto writtenWithCase = [&](const QString &text) {
        // The text must be as new as the case file or up to two seconds newer. With the case at
        // 10:00:00, a text of 10:00:02 belongs to the same run; one of 10:00:05, or one of
        // 09:59:50, does not.
        const std::optional<QDateTime> t = lastModified(text);
        return t && caseDate->secsTo(*t) >= 0 && caseDate->secsTo(*t) <= 2;
    };
    // Both pages then come from one run, so the question stays without a notice. The title was
    // already settled above.
    if (writtenWithCase(page2))
        return;
    // The case file may belong to the run that wrote the other end's text. If so, that run is
    // named in full; otherwise all that can be told is whether the case file is older or newer
    // than page 2. Example: case 09:00 and page 2 at 11:00 gives "an earlier", case 12:00 gives "a
    // later". A page 2 without a date also gives "a later", since the case date is then compared
    // with itself.
    const QString other = page2 == sending ? receiving : sending;
    const QString page1Run = writtenWithCase(other)
        ? runOf(other)
        : QStringLiteral("%1 single-conductor run of %2")
              .arg(*caseDate < lastModified(page2).value_or(*caseDate) ? QStringLiteral("an earlier")
                                                                       : QStringLiteral("a later"),
                   suite::dates::generalDate(*caseDate));
    // The empty last entry makes the joined text end with a line end. Together with the one added
    // below, it leaves a blank line between the notice and the closing phrase.
    const QString notice = QStringList{
        QStringLiteral("The two regulation pages come from different runs:"),
        QStringLiteral("page 1 (the analysis) from ") + page1Run + QStringLiteral(","),
        QStringLiteral("page 2 (the annexed results) from ") + runOf(page2) + QStringLiteral("."),
        QString()}.join(lineEnd);
    const QString last = QStringLiteral("Would you like to continue...");
    // The notice goes in front of the closing phrase, which is found by its exact wording,
    // searched from the end. The wording here has to match the one in the discovered question.
    d.question.replace(d.question.lastIndexOf(last), last.size(), notice + lineEnd + last);
}

// A result text is laid out in columns separated by tabs. In the page's
// proportional font the descriptions differ in width although they have the
// same number of characters, so the first stop clears the widest of them and
// the others follow at a fixed number of average character widths: every
// column then starts at one stop.
void alignColumns(QPlainTextEdit *page)
{
    constexpr int ColumnChars = 10;
    constexpr int Stops = 16;
    QTextDocument *doc = page->document();
    // The widths are measured in the document's default font, so the page needs its final font and
    // text before this function is called.
    const QFontMetricsF fm(doc->defaultFont());
    const qreal average = fm.averageCharWidth();
    qreal widest = 0;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        const qsizetype tab = b.text().indexOf(QLatin1Char('\t'));
        // Lines without a tab (index -1) and lines that begin with one (index 0) have no
        // description to measure and are passed over.
        if (tab > 0)
            widest = qMax(widest, fm.horizontalAdvance(b.text().left(tab)));
    }
    // Rounding down and adding two leaves a gap of more than one and at most two average widths
    // after the widest description. With widest 205 and average 6: 205 / 6 gives 34, plus 2 is 36,
    // so the first stop is at 216. The next stops follow every 60, at 276, 336 and so on.
    const qreal first = (std::floor(widest / average) + 2) * average;
    QList<QTextOption::Tab> tabs;
    for (int k = 0; k < Stops; ++k)
        tabs << QTextOption::Tab(first + k * ColumnChars * average, QTextOption::LeftTab);
    // Starting from the document's present option keeps its other settings, such as wrapping, and
    // changes nothing but the tabs.
    QTextOption option = doc->defaultTextOption();
    option.setTabs(tabs);
    doc->setDefaultTextOption(option);
}

}  // namespace

// Builds the controls without reading any result; Form_Load has to follow before the window is
// shown. Once shown, the window deletes itself on closing.
CreateReport::CreateReport(QWidget *parent)
    : suite::WorkWindow(windows(), windowname::CreateReport, parent)
{
    setObjectName(windowname::CreateReport);
    setWindowTitle(QStringLiteral("Report on Analysis of Overhead Line"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto *client = new QWidget(this);
    setCentralWidget(client);
    client->setFixedSize(suite::px(11500), suite::px(8200));
    client->setFont(suite::designFont(QStringLiteral("MS Sans Serif"), 8.25));
    // Without tracking, Qt sends mouse moves only while a button is held. The filter needs plain
    // moves over the client area to put the instructions back after the pointer has left Label3.
    client->setMouseTracking(true);
    client->installEventFilter(this);

    buildMenus();
    buildNameAndButtons(client);
    buildCaseBoxes(client);
    buildPages(client);

    adjustSize();
    setFixedSize(size());
}

// Show Next and Save Report call the same handlers as the two buttons, so a change in a handler
// reaches both ways in.
void CreateReport::buildMenus()
{
    Exitz = addMenuCommand(QStringLiteral("Exit"), QStringLiteral("Exitz"), [] { EndProgram(); });
    Homez = addMenuCommand(QStringLiteral("Home"), QStringLiteral("Homez"), [this] { Home(); });
    ShowNexttz = addMenuCommand(QStringLiteral("ShowNext"), QStringLiteral("ShowNexttz"), [this] { ShowNextClick(); });
    SaveReportz =
        addMenuCommand(QStringLiteral("SaveReport"), QStringLiteral("SaveReportz"), [this] { SaveReportClick(); });
    Aboutz = addMenuCommand(QStringLiteral("About"), QStringLiteral("Aboutz"),
                            [this] { registry().show(windowname::prginfo); });
    Helpz = addMenuCommand(QStringLiteral("Help"), QStringLiteral("Helpz"), [this] { suite::showHelpKeyword(this); });
}

void CreateReport::buildNameAndButtons(QWidget *client)
{
    auto *nameLabel = suite::controls::label(client, QStringLiteral("Write a suitable name of this report"),
                                             suite::twipsRect(120, 120, 2700, 480), {.wordWrap = true});
    nameLabel->setFont(suite::controls::captionFont());
    Text2 = new QPlainTextEdit(client);
    suite::setTwipsGeometry(Text2, 120, 630, 2700, 1200);
    // The default name is set before textChanged is connected below, so it starts no rebuild.
    // Form_Load reads it from the box when it composes the report.
    Text2->setPlainText(QStringLiteral("Test Project\n"));
    SaveReport = suite::controls::button(client, QStringLiteral("Save Report"), suite::twipsRect(120, 2000, 2700, 480));
    ShowNext = suite::controls::button(client, QStringLiteral("Show Next"), suite::twipsRect(120, 2640, 2700, 480));
    for (QPushButton *b : {SaveReport, ShowNext})
        b->setFont(suite::controls::captionFont());
    suite::addHoverFeedback(SaveReport, {QColor(), suite::vbColor(0xC0FFC0)});
    suite::addHoverFeedback(ShowNext, {QColor(), suite::vbColor(0xC0E0FF)});
    connect(ShowNext, &QPushButton::clicked, this, [this] { ShowNextClick(); });
    connect(SaveReport, &QPushButton::clicked, this, [this] { SaveReportClick(); });
    // The name typed for the report goes into page 1 at once.
    connect(Text2, &QPlainTextEdit::textChanged, this, [this] { rebuildPage1(); });
}

void CreateReport::buildCaseBoxes(QWidget *client)
{
    auto *Frame1 = new QGroupBox(QStringLiteral("OVERHEAD LINE SYSTEM SPECIFICATION"), client);
    suite::setTwipsGeometry(Frame1, 3000, 60, 8380, 3420);
    Frame1->setFont(suite::controls::captionFont());
    const QStringList captions = {
        QStringLiteral("1. Line Voltage in kV"),
        QStringLiteral("2. Power through the line in kW"),
        QStringLiteral("3. Power factor"),
        QStringLiteral("4. Length of overhead line in km"),
        QString::fromUtf8("5. Conductor temp. in°C"),
        QStringLiteral("6. Annual Load Factor"),
        QStringLiteral("7. Cost of unit Energy"),
        QStringLiteral("8. Max. Demand charge per kVA/ month"),
        QStringLiteral("9. Existing conductor's name"),
        QStringLiteral("10. Conductor Area  Index")};
    suite::controls::label(Frame1, QStringLiteral("Most economical"), suite::twipsRect(4320, 240, 1900, 240),
                           {Qt::AlignCenter});
    suite::controls::label(Frame1, QStringLiteral("Existing line"), suite::twipsRect(6360, 240, 1900, 240),
                           {Qt::AlignCenter});
    for (int i = 0; i < 10; ++i) {
        // Rows are 285 twips apart: the first is at 500 and the tenth at 500 + 9 * 285 = 3065,
        // which with its height of 270 ends at 3335, inside the frame's 3420.
        const int y = 500 + i * 285;
        QLabel *l = suite::controls::label(Frame1, captions.at(i), suite::twipsRect(120, y, 4150, 270));
        l->setObjectName(QStringLiteral("Label1_%1").arg(i));
        l->setFont(suite::designFont(QStringLiteral("MS Sans Serif"), 8.25));
        Text1[size_t(i)] = suite::controls::box(Frame1, suite::twipsRect(4320, y, 1900, 270));
        Text1[size_t(i)]->setStyleSheet(QStringLiteral("color: #800000"));
        // The first six rows, voltage to load factor, have a value for both lines. The last four
        // have a single box, so Text6 is shorter than Text1 and needs its own index limit.
        if (i < 6)
            Text6[size_t(i)] = suite::controls::box(Frame1, suite::twipsRect(6360, y, 1900, 270));
    }
    Text1[0]->setToolTip(QStringLiteral("Voltage for Most Economical Conductor Selection"));
    // Read-only stops typing, but textChanged also fires when the program calls setText. Any code
    // that fills a guarded box must therefore set m_changeGuard first, or restoreBox shows its
    // warning and puts the saved text back.
    auto guardBox = [this](QLineEdit *box) {
        box->setReadOnly(true);
        box->setFont(suite::controls::captionFont());
        connect(box, &QLineEdit::textChanged, this, [this, box] { restoreBox(box); });
    };
    for (QLineEdit *b : Text1)
        guardBox(b);
    for (QLineEdit *b : Text6)
        guardBox(b);
}

void CreateReport::buildPages(QWidget *client)
{
    const QFont pageFont = suite::designFont(QStringLiteral("Comic Sans MS"), 9.75, true);
    // The pages share one rectangle, and showPage decides which of them is seen. The filter goes
    // on the viewport because that is the widget of a text edit that receives the mouse events,
    // and eventFilter compares against the viewports.
    auto makePage = [&](const QString &colour, bool hScroll) {
        auto *t = new QPlainTextEdit(client);
        suite::setTwipsGeometry(t, 120, 3600, 11260, 3300);
        t->setReadOnly(true);
        t->setFont(pageFont);
        t->setLineWrapMode(hScroll ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        if (!colour.isEmpty())
            t->setStyleSheet(QStringLiteral("color: %1").arg(colour));
        t->viewport()->installEventFilter(this);
        t->viewport()->setMouseTracking(true);
        return t;
    };
    // Pages 1 and 2 wrap under their vertical scroll bar; page 3 keeps its
    // lines whole and scrolls both ways.
    Text3 = makePage(QString(), false);
    Text4 = makePage(QStringLiteral("#800000"), false);
    Text5 = makePage(QStringLiteral("#0000ff"), true);
    for (QPlainTextEdit *t : {Text3, Text4, Text5})
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text3->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text4->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text5->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Page 1 stays as the page seen at the start; visiblePage answers 1 when neither of these two
    // is showing.
    Text4->hide();
    Text5->hide();

    auto *Frame2 = new QGroupBox(QStringLiteral("IMPORTANT"), client);
    suite::setTwipsGeometry(Frame2, 120, 6990, 11260, 1140);
    Frame2->setFont(suite::controls::captionFont());
    Label3 = suite::controls::label(Frame2, QString(), suite::twipsRect(120, 240, 11020, 840), {.wordWrap = true});
    Label3->setMouseTracking(true);
    Label3->installEventFilter(this);
}

void CreateReport::instructionText()
{
    Label3->setText(ImportantText);
    Label3->setFont(suite::designFont(QStringLiteral("MS Sans Serif"), 8));
    Label3->setStyleSheet(QStringLiteral("color: black"));
}

// Swaps the instruction label's text with the pointer: a large red warning while the pointer is
// over it, the instructions again once it moves over the client area or a page. It also turns
// double clicks on a page into page changes. Events are not consumed here but go on to the base
// class.
bool CreateReport::eventFilter(QObject *obj, QEvent *event)
{
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        if (obj == Label3) {
            Label3->setText(QStringLiteral("Remove mouse! read instructions carefully..."));
            Label3->setFont(suite::designFont(QStringLiteral("MS Sans Serif"), 24));
            Label3->setStyleSheet(QStringLiteral("color: red"));
        } else if (Label3->text() != ImportantText) {
            instructionText();
        }
    }
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (obj == Text3->viewport())
            PageDoubleClicked(1);
        else if (obj == Text4->viewport())
            PageDoubleClicked(2);
        else if (obj == Text5->viewport())
            PageDoubleClicked(3);
    }
    return suite::WorkWindow::eventFilter(obj, event);
}

// Puts back the text saved by showCaseBoxes after a box was changed. The box is found by its
// pointer in either array, and the position found there picks the saved text.
void CreateReport::restoreBox(QLineEdit *box)
{
    if (m_changeGuard)
        return;
    suite::prompt::message(this,
                           QStringList{QStringLiteral("You can't change these values here. These are for your"),
                                       QStringLiteral("convenience to ensure Input Data to your overhead line"),
                                       QStringLiteral("system & Most Economical Conductor selection calculations.")},
                           Icon::Warning);
    // The setText below fires textChanged again. The guard makes that nested call return at once,
    // so the warning is not repeated.
    m_changeGuard = true;
    for (size_t i = 0; i < Text1.size(); ++i)
        if (Text1[i] == box)
            box->setText(SavedProposedTexts[i]);
    for (size_t i = 0; i < Text6.size(); ++i)
        if (Text6[i] == box)
            box->setText(SavedExistingTexts[i]);
    m_changeGuard = false;
}

// Takes page numbers 1 to 3, stored at positions 0 to 2. The text is kept unchanged for saving,
// and the edit gets the version with plain line ends.
void CreateReport::setPage(int page, const QString &text)
{
    m_pages[size_t(page - 1)] = text;
    QPlainTextEdit *box = page == 1 ? Text3 : page == 2 ? Text4 : Text5;
    box->setPlainText(forDisplay(text));
}

QString CreateReport::pageText(int page) const { return m_pages.at(size_t(page - 1)); }

// Composes page 1 again from the cases and figures kept by Form_Load, so typing a name reads no
// files. The date and conductor kind are taken afresh each time. Before the load has finished its
// composing there are no figures, and the call does nothing.
void CreateReport::rebuildPage1()
{
    if (!m_loaded)
        return;
    setPage(1, composePage1(m_existing, m_proposed, m_figures, Text2->toPlainText(), suite::clock::today(),
                            ConductorSet.ConductorKind, m_discovery.RegulationTitle));
}

// Returns false when the report cannot or shall not be made; the caller then deletes the window.
// The guard is set first so that filling the boxes brings up no warning.
bool CreateReport::Form_Load()
{
    m_changeGuard = true;
    instructionText();
    setPage(2, QStringLiteral("THIS IS PAGE 2"));
    setPage(3, QStringLiteral("THIS IS PAGE 3"));

    const QString results = suite::folders::inProgramFolder(QStringLiteral("Results"));
    m_discovery = FindLatestResults(results);
    if (m_discovery.outcome == ReportDiscovery::Outcome::Refused) {
        suite::prompt::message(this, m_discovery.refusal, Icon::Warning);
        return abandon();
    }
    // This has to come before the prompt below, since it edits the question the prompt shows. It
    // also settles the title used later for the report.
    nameTheRuns(m_discovery, results);
    if (suite::prompt::message(this, m_discovery.question, Icon::Information, suite::prompt::Buttons::YesNo)
        == suite::prompt::Answer::No)
        return abandon();
    // The hub is hidden once the user has agreed. If a later step fails, openAuditReport shows it
    // again.
    registry().hide(QString::fromLatin1(HubName));

    try {
        const CaseFiles files = ReadCaseFiles(results);
        // The last line of "graphdatgen.txt" gives the program its circuits
        // for the current (the one shared value the report leaves behind).
        AnalysisResults.EconomicResult.CurrentCircuits = files.currentCircuits;
        m_existing = files.existing;
        m_proposed = files.proposed;
        showCaseBoxes();
        // From here on a changed box is an unwanted change, and restoreBox answers it. The saved
        // texts it needs were filled by the call above.
        m_changeGuard = false;

        // A result here is the message describing how the two cases differ. No report is composed
        // from cases that do not agree.
        if (const auto differs = CheckSameCase(m_existing, m_proposed)) {
            suite::prompt::message(this, *differs, Icon::Critical);
            return abandon();
        }
        AuditReportInput input;
        input.existing = m_existing;
        input.proposed = m_proposed;
        input.standardVoltages = CommonTables.StandardVoltages;
        input.projectName = Text2->toPlainText();
        input.today = suite::clock::today();
        input.conductorKind = ConductorSet.ConductorKind;
        input.regulationTitle = m_discovery.RegulationTitle;
        input.regulationTextPath = m_discovery.RegulationTextPath;
        input.economicTextPath = suite::folders::inProgramFolder(QStringLiteral("Results/_mec.rpt"));
        const AuditReport report = ComposeAuditReport(input);
        // The figures must be stored before m_loaded is set, because rebuildPage1 uses them as
        // soon as that flag is true.
        m_figures = report.figures;
        m_loaded = true;
        setPage(1, report.page1);
        Text3->setFont(suite::designFont(QStringLiteral("Comic Sans MS"), 9.75, true));
        setPage(3, report.page3);
        setPage(2, report.page2);
        // Must follow setPage for page 2, because the tab stops are worked out from the text in
        // the box.
        alignColumns(Text4);
    } catch (const ReportFailure &f) {
        // A failure can carry the circuit count with it; the shared value is then updated although
        // the report is given up.
        if (f.currentCircuits)
            AnalysisResults.EconomicResult.CurrentCircuits = *f.currentCircuits;
        // Every failure is named before the window closes.
        suite::prompt::message(this, f.number == suite::err::FileNotFound ? MissingFiles : f.message, Icon::Critical);
        return abandon();
    }
    return true;
}

// Returns false so that Form_Load can mark the window and leave in one statement.
bool CreateReport::abandon()
{
    m_abandoned = true;
    return false;
}

// Call with m_changeGuard set, as each setText here fires textChanged. The ninth value in the
// first column is the existing conductor's name, taken from the existing case although the rest of
// that column comes from the proposed one.
void CreateReport::showCaseBoxes()
{
    const auto &p = m_proposed;
    const auto &e = m_existing;
    auto n = [](double v) { return suite::plainNumber(v); };
    const QStringList proposed = {n(p.ProposedVoltage),    n(p.ProposedLoad),     n(p.ProposedPowerFactor),
                                  n(p.ProposedLength),     n(p.ProposedTemperature), n(p.ProposedLoadFactor),
                                  n(p.ProposedUnitCost),   n(p.ProposedMDRate),   e.ExistingCondName,
                                  n(p.ProposedAreaIndex)};
    const QStringList existing = {n(e.ExistingVoltage), n(e.ExistingLoad),        n(e.ExistingPowerFactor),
                                  n(e.ExistingLength),  n(e.ExistingTemperature), n(e.ExistingLoadFactor)};
    for (int i = 0; i < 10; ++i)
        Text1[size_t(i)]->setText(proposed.at(i));
    for (int i = 0; i < 6; ++i)
        Text6[size_t(i)]->setText(existing.at(i));
    // The texts are read back from the boxes after filling, so restoreBox returns exactly what the
    // boxes displayed.
    for (int i = 0; i < 10; ++i)
        SavedProposedTexts[size_t(i)] = Text1[size_t(i)]->text();
    for (int i = 0; i < 6; ++i)
        SavedExistingTexts[size_t(i)] = Text6[size_t(i)]->text();
}

int CreateReport::visiblePage() const
{
    // isVisibleTo tells whether the page would be seen if the window were shown, so the answer
    // also holds before the window appears.
    if (Text4->isVisibleTo(this))
        return 2;
    if (Text5->isVisibleTo(this))
        return 3;
    return 1;
}

void CreateReport::showPage(int page)
{
    Text3->setVisible(page == 1);
    Text4->setVisible(page == 2);
    Text5->setVisible(page == 3);
}

// Moves from the given page to the one after it: 1 % 3 + 1 = 2, 2 % 3 + 1 = 3, and 3 % 3 + 1 = 1.
void CreateReport::PageDoubleClicked(int page) { showPage(page % 3 + 1); }

// PageCounter runs 0, 1, 2 and back to 0. At 0 the call passes 1 and page 2 appears, at 1 page 3
// appears, and at 2 page 1 comes back.
void CreateReport::ShowNextClick()
{
    PageDoubleClicked(PageCounter + 1);
    PageCounter = PageCounter >= 2 ? 0 : PageCounter + 1;
}

void CreateReport::SaveReportClick()
{
    suite::prompt::FileRequest r;
    r.overwritePrompt = true;
    r.defaultExtension = QStringLiteral("txt");
    r.filter = QStringLiteral("Text files (*.txt)|*.txt|Document files (*.doc)|*.doc|All files (*.*)|*.*");
    r.folder = suite::folders::resultsFolder();
    const auto path = suite::prompt::saveFile(this, r);
    // No path means the dialog was cancelled, and nothing is written.
    if (!path)
        return;
    try {
        // The stored texts are saved rather than the contents of the edits, so the original line
        // ends are kept. The same text is written whichever file type was picked.
        suite::saveWholeFile(*path, savedReport(m_pages[0], m_pages[1], m_pages[2]));
    } catch (const suite::RuntimeError &) {
        suite::prompt::message(this, QStringLiteral("Unkown error while saving file ") + *path);
    }
}

// Home does what the close box does: the hub comes back and the report goes.
void CreateReport::Home() { close(); }

void openAuditReport()
{
    auto *w = new CreateReport;
    // Each opening builds a new report; it opens where the last one was left.
    static suite::WindowPlace place;
    // The place is static, so it outlives each window and hands its position to the next one.
    place.follow(w);
    // On failure the window was never shown, so delete-on-close does not apply and it is deleted
    // here. The hub is shown again because Form_Load may already have hidden it.
    if (!w->Form_Load()) {
        // A report that gave up during its load leaves nothing behind.
        delete w;
        windows().show(QString::fromLatin1(suite::WorkWindow::HubName));
        return;
    }
    w->show();
}

// The first function gives no widget, since each opening makes a new window that deletes itself on
// closing. The work of opening is left to openAuditReport, which also decides whether a window
// appears at all.
suite::WindowRegistry::Entry auditReportEntry()
{
    return {[]() -> QWidget * { return nullptr; }, {}, {}, [] { openAuditReport(); }, {}, {}};
}

}  // namespace caldrimont

// HubWindow: the options, the start-up progress, the sibling programs, the
// disclaimer, the start picture, the status panels and the pointer feedback
// of a main window.

#include "shared/ui/hubwindow.h"

#include "shared/ui/application.h"
#include "shared/ui/prompt.h"
#include "shared/ui/registry.h"
#include "shared/ui/window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <algorithm>

namespace suite {

HubWindow::HubWindow(QWidget *parent) : QMainWindow(parent)
{
    // A hub keeps its designed size: no maximise box, no resizing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
}

// Watching the client lets eventFilter() see moves over bare ground, which it recognises by
// comparing with centralWidget(). A second call would replace the first client and delete it with
// its controls.
QWidget *HubWindow::buildClient(const QString &name, int width, int height)
{
    auto *client = new QWidget(this);
    client->setObjectName(name);
    watch(client);
    setCentralWidget(client);
    client->setFixedSize(px(width), px(height));
    return client;
}

QString HubWindow::disclaimerTitle()
{
    return QStringLiteral("Disclaimer: Terms of using this Software");
}

// --- Options ----------------------------------------------------------------

QList<QRadioButton *> HubWindow::optionButtons() const
{
    QList<QRadioButton *> list;
    for (const HubOption &o : m_options)
        list << o.button;
    return list;
}

// The result points into m_options and holds only until that list changes; null means the object
// is not an option's button.
const HubOption *HubWindow::optionOf(const QObject *button) const
{
    for (const HubOption &o : m_options)
        if (o.button == button)
            return &o;
    return nullptr;
}

void HubWindow::addOption(const HubOption &option)
{
    QRadioButton *b = option.button;
    // A radio button does not fill its own background by default, so the hover colour would not
    // show.
    b->setAutoFillBackground(true);
    watch(b);
    m_options.append(option);
    connect(b, &QRadioButton::clicked, this, [this, b] { optionClicked(b); });
}

// Needed before an option with a window can be clicked. The registry is kept by address and must
// outlive its use here.
void HubWindow::setOptionRegistry(WindowRegistry &registry, QRadioButton *noOption)
{
    m_registry = &registry;
    m_noOption = noOption;
}

// An option with any other `prepare` value goes straight to show().
void HubWindow::openOptionWindow(const HubOption &option)
{
    if (option.prepare == OptionPrepare::FormLoad)
        m_registry->formLoad(option.window);
    else if (option.prepare == OptionPrepare::Load)
        m_registry->load(option.window);
    m_registry->show(option.window);
}

void HubWindow::optionClicked(QRadioButton *button)
{
    const HubOption *found = optionOf(button);
    if (!found)
        return;
    const HubOption &o = *found;
    // An empty window name marks the option that ends the program; it leaves before the cursor or
    // the selection is touched.
    if (o.window.isEmpty()) {
        endProgram();
        return;
    }
    if (o.hourglass)
        setCursor(Qt::WaitCursor);
    if (o.hub == OptionHub::HiddenFirst)
        hide();
    optionChosen(o);
    bool failed = false;
    switch (o.failure) {
    case OptionFailure::Unhandled:
        openOptionWindow(o);
        break;
    case OptionFailure::Reported:
        failed = !prompt::guarded(this, [&] { openOptionWindow(o); }, prompt::Icon::Critical);
        break;
    case OptionFailure::PassedOver:
        try {
            openOptionWindow(o);
        } catch (...) {
            // Passed over: the window has closed itself and said why, or hidden the hub.
        }
        break;
    }
    // setChecked() does not emit clicked(), so moving the selection here does not run
    // optionClicked() again.
    m_noOption->setChecked(true);
    if (o.hourglass)
        unsetCursor();
    // A window that could not be opened leaves the hub in front (even one
    // hidden first), so the user is never left without a window.
    if (failed)
        show();
    else if (o.hub == OptionHub::HiddenAfter)
        hide();
}

// --- Start-up ---------------------------------------------------------------

bool HubWindow::beginStartUp()
{
    // True for the first call and false for later ones, so start-up can be triggered from a place
    // that is reached more than once.
    if (m_started)
        return false;
    m_started = true;
    return true;
}

void HubWindow::progress(const QString &text)
{
    m_progressLine->setText(text);
    m_progress << text;
    // repaint() draws at once. An update() would wait for the event loop, which does not run while
    // start-up work holds it.
    m_progressLine->repaint();
}

// --- Sibling programs -------------------------------------------------------

void HubWindow::setSiblings(const QList<Sibling> &siblings, LaunchFailure onFailure)
{
    m_siblings = siblings;
    m_launchFailure = onFailure;
}

// Only takes away: the controls of a sibling that is present are not enabled here, so one disabled
// elsewhere stays so.
void HubWindow::probeSiblings()
{
    for (const Sibling &sibling : std::as_const(m_siblings)) {
        progress(sibling.progress);
        if (probeProgram(sibling.fileName))
            continue;
        for (QObject *o : sibling.controls) {
            // An action is not a widget, so the list holds plain objects and each kind needs its
            // own cast; anything else is passed over.
            if (auto *a = qobject_cast<QAction *>(o))
                a->setEnabled(false);
            else if (auto *w = qobject_cast<QWidget *>(o))
                w->setEnabled(false);
        }
    }
}

void HubWindow::runSibling(const QString &fileName)
{
    hide();
    const bool started = launchProgram(fileName);
    // EndAnyway ignores the outcome of the launch, so a sibling that did not start goes unreported
    // here.
    if (m_launchFailure == LaunchFailure::EndAnyway) {
        endProgram();
        return;
    }
    if (!started) {
        // The program goes on rather than ending with nothing started; the
        // program is named as it is installed.
        show();
        prompt::message(this, QStringLiteral("%1 could not be started.").arg(fileName), prompt::Icon::Critical);
        return;
    }
    endProgram();
    // The exit routine returns only when it could not end the program; the
    // user must not be left without a window.
    if (!isVisible())
        show();
}

// --- Disclaimer -------------------------------------------------------------

void HubWindow::setDisclaimer(QPlainTextEdit *text, QLabel *caption, QAction *command, const QString &paragraphs,
                              bool raiseCaption)
{
    m_disclaimerText = text;
    m_disclaimerCaption = caption;
    m_disclaimerCommand = command;
    m_disclaimerParagraphs = paragraphs;
    m_raiseDisclaimerCaption = raiseCaption;
}

void HubWindow::toggleDisclaimer()
{
    // Goes by the flag and not by isVisible(), which is also false for a shown child while the hub
    // itself is hidden.
    const bool show = !DisclaimerShown;
    if (show) {
        // The caption may have served as the progress line.
        m_disclaimerCaption->setText(disclaimerTitle());
    }
    m_disclaimerText->setVisible(show);
    m_disclaimerCaption->setVisible(show);
    if (show) {
        // The text is raised first, so a caption raised after it lies on top where the two
        // overlap.
        m_disclaimerText->raise();
        if (m_raiseDisclaimerCaption)
            m_disclaimerCaption->raise();
    }
    m_disclaimerCommand->setText(show ? QStringLiteral("Hide Disclaimer") : QStringLiteral("Show Disclaimer"));
    // Set at each turn, when hiding too, so whatever the box held before is replaced by the full
    // text.
    m_disclaimerText->setPlainText(m_disclaimerParagraphs);
    DisclaimerShown = show;
}

// --- Start picture ----------------------------------------------------------

void HubWindow::setStartPictures(QWidget *title, QWidget *second, QWidget *third, bool raiseShown, QWidget *skip)
{
    // click() and backgroundHover() test only m_title before they use the set, so a title must
    // come with a second and a third picture.
    m_title = title;
    m_second = second;
    m_third = third;
    m_raiseShownPicture = raiseShown;
    m_skip = skip;
}

void HubWindow::pictureClicked(QWidget *picture)
{
    // Goes round title, second, third and back to title; any other widget gives null and nothing
    // changes.
    QWidget *next = picture == m_title ? m_second : picture == m_second ? m_third : picture == m_third ? m_title : nullptr;
    if (!next)
        return;
    for (QWidget *p : {m_title, m_third, m_second})
        p->setVisible(p == next);
    if (m_raiseShownPicture)
        next->raise();
}

// Jumps to the third picture from wherever the round stands. The second one is not hidden, only
// covered by raising the third.
void HubWindow::Label8_Click()
{
    m_third->show();
    m_third->raise();
    m_title->hide();
}

// --- Status panels ----------------------------------------------------------

void HubWindow::buildStatusStrip(int clientWidth, int clientHeight, const QList<controls::StatusPanel> &panels,
                                 const QString &stripName)
{
    // Needs the client from buildClient(), in which the strip is made. The panels get the event
    // filter without mouse tracking, so their clicks arrive but moves do so only while a button is
    // held.
    statusPanels = controls::statusStrip(centralWidget(), clientWidth, clientHeight, panels, stripName);
    for (QLabel *panel : std::as_const(statusPanels))
        panel->installEventFilter(this);
    // value(0) tolerates an empty list and gives an empty text; showStatus() uses at(0) and needs
    // at least one panel.
    m_restingStatus = panels.value(0).text;
}

void HubWindow::showStatus(const QString &text)
{
    statusPanels.at(0)->setText(text);
}

// Panels count from 1 here and in statusPanelClicked(): panel 1 is statusPanels.at(0), and the
// last is statusPanels.size().
bool HubWindow::panelInset(int panel) const
{
    return statusPanels.at(panel - 1)->frameShadow() == QFrame::Sunken;
}

// With the texts "Ready", "Ready" and "Time", a click on panel 1 turns panels 1 and 2 and leaves 3
// as it is.
void HubWindow::statusPanelClicked(int panel)
{
    // Every panel with the clicked one's text turns over: inset to raised,
    // any other bevel to inset.
    const QString text = statusPanels.at(panel - 1)->text();
    for (QLabel *l : std::as_const(statusPanels)) {
        if (l->text() == text)
            l->setFrameShadow(l->frameShadow() == QFrame::Sunken ? QFrame::Raised : QFrame::Sunken);
    }
}

// --- Pointer feedback -------------------------------------------------------

void HubWindow::watch(QWidget *w)
{
    // Without tracking a widget gets moves only while a button is held, and pointing at it would
    // light nothing.
    w->setMouseTracking(true);
    w->installEventFilter(this);
}

// An invalid `litText` leaves an option's text colour unchanged on hover. With `alone`, hover()
// resets the option colours before it lights the one pointed at.
void HubWindow::setOptionColours(const QColor &lit, const QColor &litText, bool alone)
{
    m_optionLit = lit;
    m_optionLitText = litText;
    m_optionLitAlone = alone;
}

// hover() hides `top`, and a click on `beneath` then runs `open`. The two are not watched here, so
// the event filter must be installed on them separately.
void HubWindow::addCover(QWidget *top, QWidget *beneath, std::function<void()> open)
{
    m_covers.append({top, beneath, std::move(open)});
}

// The controls must have the event filter installed by other means. One that stands in two entries
// runs the action added first, since click() stops at its first match.
void HubWindow::addClick(const QList<QWidget *> &controls, std::function<void()> action)
{
    m_clicks.append({controls, std::move(action)});
}

void HubWindow::setOptionBackground(QRadioButton *option, const QColor &colour)
{
    controls::setBackground(option, colour);
}

namespace {

bool holds(const QList<QWidget *> &controls, const QObject *o)
{
    return std::find(controls.begin(), controls.end(), o) != controls.end();
}

void paint(QWidget *w, LitPart part, const QColor &colour)
{
    switch (part) {
    case LitPart::EnabledText:
        controls::setEnabledTextColour(w, colour);
        break;
    case LitPart::Text:
        controls::setTextColour(w, colour);
        break;
    case LitPart::Face:
        // An invalid colour stands for the application's own button face, so a face can return to
        // it without knowing its value. The text parts pass their colour on as given.
        controls::setButtonFace(w, colour.isValid() ? colour : QApplication::palette().color(QPalette::Button));
        break;
    }
}

}  // namespace

// The whole group lights up, but the status panel takes the text of the one label under the
// pointer.
void HubWindow::light(const HubLit &lit, QObject *watched)
{
    for (QWidget *w : lit.group)
        paint(w, lit.part, lit.lit);
    if (lit.reveals)
        lit.reveals->show();
    if (lit.captionToStatus)
        if (auto *label = qobject_cast<QLabel *>(watched))
            showStatus(label->text());
}

// Puts back colours only; what light() revealed stays until hideRevealed() or until the pointer
// reaches it.
void HubWindow::rest(const HubLit &lit)
{
    for (QWidget *w : lit.group)
        paint(w, lit.part, lit.resting);
}

void HubWindow::hideRevealed()
{
    for (const HubLit &lit : std::as_const(m_lits))
        if (lit.reveals)
            lit.reveals->hide();
}

// Runs at every move over bare ground, so each step must bear repeating. It also undoes what
// hover() did to the covers, which stay hidden until the pointer comes back here.
void HubWindow::backgroundHover()
{
    ResetOptionColours();
    for (const HubLit &lit : std::as_const(m_lits))
        rest(lit);
    groundHover();
    if (m_title) {
        m_title->show();
        m_second->hide();
        m_third->hide();
    }
    for (const Cover &c : std::as_const(m_covers))
        c.top->show();
    hideRevealed();
}

// Returns whether the widget was recognised; eventFilter() then keeps the move from it. The tests
// run in order and the first match wins.
bool HubWindow::hover(QObject *watched, QEvent::Type type)
{
    auto *radio = qobject_cast<QRadioButton *>(watched);
    // Comes before the options so that, where a frame is set, a disabled option counts as part of
    // the frame and does not light up.
    if (m_optionFrame && (watched == m_optionFrame || (radio && !radio->isEnabled()))) {
        // An Enter is claimed but changes nothing; only a move puts the resting look back.
        if (type == QEvent::MouseMove) {
            ResetOptionColours();
            hideRevealed();
            showStatus(m_restingStatus);
        }
        return true;
    }
    if (const HubOption *o = optionOf(watched)) {
        if (m_optionLitAlone)
            ResetOptionColours();
        setOptionBackground(o->button, m_optionLit);
        if (m_optionLitText.isValid())
            controls::setTextColour(o->button, m_optionLitText);
        showStatus(o->caption);
        return true;
    }
    for (const HubLit &lit : std::as_const(m_lits)) {
        if (holds(lit.group, watched)) {
            light(lit, watched);
            return true;
        }
        // The watched object is not null, so an entry that reveals nothing cannot match here.
        if (watched == lit.reveals) {
            lit.reveals->hide();
            return true;
        }
    }
    for (const Cover &c : std::as_const(m_covers)) {
        if (watched == c.top) {
            // The top picture goes, so the one beneath shows and takes clicks.
            c.top->hide();
            return true;
        }
    }
    // A rest area resets the colours yet returns false, so it still gets its own mouse moves.
    if (holds(m_restAreas, watched)) {
        ResetOptionColours();
        for (const HubLit &lit : std::as_const(m_lits))
            rest(lit);
    }
    return false;
}

// Returns true when the release was used up. The first match wins: pictures, skip control, status
// panels, covers, then added clicks; a picture that is also listed in m_clicks only turns the
// round.
bool HubWindow::click(QObject *watched)
{
    if (m_title && (watched == m_title || watched == m_second || watched == m_third)) {
        pictureClicked(static_cast<QWidget *>(watched));
        return true;
    }
    if (m_skip && watched == m_skip) {
        Label8_Click();
        return true;
    }
    for (int i = 0; i < statusPanels.size(); ++i) {
        if (watched == statusPanels.at(i)) {
            statusPanelClicked(i + 1);
            return true;
        }
    }
    for (const Cover &c : std::as_const(m_covers)) {
        // Reached once hover() has hidden the top picture; until then that one receives the mouse.
        if (watched == c.beneath) {
            c.open();
            return true;
        }
    }
    for (const Click &c : std::as_const(m_clicks)) {
        if (holds(c.controls, watched)) {
            c.action();
            return true;
        }
    }
    return false;
}

// A recognised move is swallowed, while a recognised Enter still goes on to the widget, which
// needs it for its own state. Clicks count when the left button is released, and a release that
// click() uses does not reach the widget.
bool HubWindow::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type t = event->type();
    if (t == QEvent::MouseMove || (t == QEvent::Enter && m_feedbackOnEnter)) {
        if (watched == centralWidget()) {
            // Enter is ignored for the client: only a move over the ground brings back the resting
            // look.
            if (t == QEvent::MouseMove)
                backgroundHover();
        } else if (hover(watched, t) && t == QEvent::MouseMove) {
            return true;
        }
    } else if (t == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton &&
               click(watched)) {
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void HubWindow::closeEvent(QCloseEvent *event)
{
    // Closing the window takes the same way out as the exit option; should endProgram() return,
    // the close still goes ahead.
    endProgram();
    event->accept();
}

}  // namespace suite

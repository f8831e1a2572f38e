/*
 * Puts the main windows of Caldrimont, Pelltrax and Wendrift through one set of tests, most of
 * them driven by rows that name a program and a control. makeHub builds the window, pairs it with
 * its program's registry and maps design names to widgets; start then attaches a recorder to that
 * registry and shows the window. The tests move the pointer or click, and compare colours,
 * captions, visibility and the recorded requests. The folder, the hub and the recorder are members
 * of the test object; they are made in that order for a test and released in the reverse order by
 * cleanup.
 */
#include "caldrimont/mainwindow/mainwindow.h"
#include "caldrimont/registry/program.h"
#include "pelltrax/mainwindow/mainwindow.h"
#include "pelltrax/registry/program.h"
#include "shared/core/dates.h"
#include "shared/core/errors.h"
#include "shared/ui/application.h"
#include "shared/ui/hubwindow.h"
#include "shared/ui/prompt.h"
#include "shared/ui/window.h"
#include "tests/support/pointer.h"
#include "tests/support/programcase.h"
#include "tests/support/registryrecorder.h"
#include "tests/support/testfolder.h"
#include "wendrift/mainwindow/maincablewindow.h"
#include "wendrift/registry/program.h"

#include <QApplication>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTest>

#include <memory>

// What the hub does for every program's main window from what the window
// declares: its options open their windows through the registry, its
// controls answer the pointer and come back to rest, its status panels show
// their captions and turn over.
namespace {

// One program's window with what the tests need to reach into it. Only the window is owned: the
// widget pointers are of use just as long as it lives, and the registry belongs to the program. A
// default Hub holds nothing, and cleanup assigns one to destroy the window.
struct Hub {
    std::unique_ptr<suite::HubWindow> window;
    QHash<QString, QWidget *> controls;  // by their names in the design
    suite::WindowRegistry *registry = nullptr;
};

// A program's hub, with the controls the rows name.
template <typename W>
Hub hubOf(suite::WindowRegistry &registry, QHash<QString, QWidget *> (*controls)(W *))
{
    // The controls are collected while the pointer still has the program's own window type, as
    // their fields are not reachable through HubWindow. Moving the unique_ptr hands over ownership
    // but leaves the window where it is, so the collected pointers stay good.
    auto w = std::make_unique<W>();
    Hub h;
    h.controls = controls(w.get());
    h.registry = &registry;
    h.window = std::move(w);
    return h;
}

// Chooses window type, registry and control map by program name. Whatever is neither Caldrimont
// nor Pelltrax becomes Wendrift, so a misspelt name in a row is not reported here. The lambdas
// must capture nothing, as hubOf takes a plain function pointer. A name left out of a map yields a
// null widget when it is looked up.
Hub makeHub(const QString &program)
{
    if (program == QLatin1String("Caldrimont"))
        return hubOf<caldrimont::Main>(caldrimont::windows(), [](caldrimont::Main *m) {
            return QHash<QString, QWidget *>{
                {"KavroIn", m->KavroIn}, {"KavroOut", m->KavroOut}, {"Wendriftz", m->Wendriftz},
                {"Label3", m->Label3},   {"Label9", m->Label9},     {"Label16", m->Label16},
                {"Label17", m->Label17}, {"Label19", m->Label19},   {"Image1", m->Image1},
                {"Image2", m->Image2},   {"Image3", m->Image3},     {"Image4", m->Image4},
                {"Frame1", m->Frame1}};
        });
    if (program == QLatin1String("Pelltrax"))
        return hubOf<pelltrax::MainT>(pelltrax::windows(), [](pelltrax::MainT *m) {
            return QHash<QString, QWidget *>{
                {"KavroIn", m->KavroIn}, {"KavroOut", m->KavroOut}, {"Wendriftz", m->Wendriftz},
                {"Label3", m->Label3},   {"Label9", m->Label9},     {"Label19", m->Label19},
                {"Image1", m->Image1},   {"Image2", m->Image2},     {"Image3", m->Image3},
                {"Image4", m->Image4},   {"Frame1", m->Frame1}};
        });
    return hubOf<wendrift::MainCable>(wendrift::windows(), [](wendrift::MainCable *m) {
        return QHash<QString, QWidget *>{
            {"Label1", m->Label1}, {"Label6", m->Label6}, {"Frame1", m->Frame1}, {"Frame2", m->Frame2}};
    });
}

// Finds an option by its design name, or returns null, which callers check before using it. The
// result points at an entry of the list options() gives, so it must not be kept beyond the window.
const suite::HubOption *optionNamed(const suite::HubWindow *hub, const QString &name)
{
    for (const suite::HubOption &o : hub->options())
        if (o.name == name)
            return &o;
    return nullptr;
}

QColor background(const QWidget *w)
{
    return w->palette().color(QPalette::Window);
}

QColor textColour(const QWidget *w)
{
    // The Active group is named outright, so the answer does not change with whether the test
    // window happens to have the focus.
    return w->palette().color(QPalette::Active, QPalette::WindowText);
}

QColor face(const QWidget *w)
{
    return w->palette().color(QPalette::Button);
}

// The button face of the application's palette, which is what a button has when nothing has
// coloured it. Read at run time, it holds for whichever style the tests run under.
QColor styleFace()
{
    return QApplication::palette().color(QPalette::Button);
}

}  // namespace

// Holds the state of one test row. init runs before each row and cleanup after it, so colours,
// hidden windows and recorded requests do not carry over. The helpers outside the private slots
// are not run as tests.
class TestHubWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<suite::test::ProgramFolderFixture> folder;
    // Declared before the recorder, which is attached to this hub's registry and whose callback
    // reads this hub's window.
    Hub hub;
    std::unique_ptr<suite::test::RegistryRecorder> asked;
    // When set, the next show request throws, as if the window could not be opened. Tests set it
    // after start.
    bool showFails = false;
    // Gets one entry for each show request: whether the hub was visible at that moment. This tells
    // a hub that hides before it asks from one that hides afterwards, which look the same once the
    // click is over.
    QList<bool> hubVisibleAtShow;

    // Builds the program's hub, listens to its registry and shows the window. The returned pointer
    // is not owned by the caller and ends with cleanup. The hub has to be in place before the
    // recorder, which needs its registry.
    suite::HubWindow *start(const QString &program)
    {
        hub = makeHub(program);
        asked = std::make_unique<suite::test::RegistryRecorder>(*hub.registry, [this](const QString &r) {
            // Only requests that begin with "show " are timed and can fail. For "formLoad
            // RegDropOHLm" followed by "show RegDropOHLm" both are recorded, but the visibility
            // list gets a single entry.
            if (r.startsWith(QLatin1String("show "))) {
                hubVisibleAtShow << hub.window->isVisible();
                if (showFails)
                    throw suite::RuntimeError(53);
            }
            return r;
        });
        // A disabled button ignores click() and takes no pointer, so every option is enabled,
        // whatever state the hub gave it, to let a row pick any of them.
        for (QRadioButton *o : hub.window->optionButtons())
            o->setEnabled(true);
        hub.window->show();
        return hub.window.get();
    }

    // The programs whose hub has a frame of options and a start button.
    static void withOptionFrame()
    {
        // addColumn and newRow fill the table of the test being prepared, so several _data slots
        // can share these rows by calling this.
        QTest::addColumn<QString>("program");
        QTest::newRow("Caldrimont") << "Caldrimont";
        QTest::newRow("Pelltrax") << "Pelltrax";
    }

private slots:
    void initTestCase()
    {
        suite::installFontSubstitutions();
        // Sends the standard locations to separate test folders, which keeps the tests off the
        // user's own settings and files.
        QStandardPaths::setTestModeEnabled(true);
    }

    void init()
    {
        folder = std::make_unique<suite::test::ProgramFolderFixture>();
        showFails = false;
        hubVisibleAtShow.clear();
    }

    void cleanup()
    {
        // The order matters: the recorder goes first, as it holds the registry and a callback into
        // the hub; then the window; and the folder last, so that the window is not left without it
        // while it closes.
        asked.reset();
        hub = Hub();
        folder.reset();
    }

    // Each row gives the exact requests in order and the hub's visibility at the show and after
    // the click. "Hidden first" rows have false at the show, the others true. Option11 of
    // Caldrimont is the one row where the hub stays visible afterwards. The loading rows differ in
    // the word used: "formLoad" where the window is loaded again, "load" where it is loaded first.
    void optionAsksTheRegistryForItsWindow_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QStringList>("requests");
        QTest::addColumn<bool>("visibleAtShow");
        QTest::addColumn<bool>("visibleAfter");
        QTest::newRow("Caldrimont shown") << "Caldrimont" << "Option1" << QStringList{"show inputs"} << true << false;
        QTest::newRow("Caldrimont hidden first") << "Caldrimont" << "Option6" << QStringList{"show GenData"} << false
                                                 << false;
        QTest::newRow("Caldrimont loaded again")
            << "Caldrimont" << "Option7" << QStringList{"formLoad RegDropOHLm", "show RegDropOHLm"} << true << false;
        QTest::newRow("Caldrimont loaded first")
            << "Caldrimont" << "Option14" << QStringList{"load OHLCosting", "show OHLCosting"} << true << false;
        QTest::newRow("Caldrimont left to the window")
            << "Caldrimont" << "Option11" << QStringList{"show CreateReport"} << true << true;
        QTest::newRow("Pelltrax shown") << "Pelltrax" << "Option1" << QStringList{"show PowerBalance"} << true << false;
        QTest::newRow("Pelltrax hidden first") << "Pelltrax" << "Option6" << QStringList{"show StdSizeImp"} << false
                                               << false;
        QTest::newRow("Pelltrax loaded again")
            << "Pelltrax" << "Option10" << QStringList{"formLoad Readme", "show Readme"} << true << false;
        QTest::newRow("Wendrift hidden first") << "Wendrift" << "Option2" << QStringList{"show InputSection"} << false
                                               << false;
    }
    void optionAsksTheRegistryForItsWindow()
    {
        QFETCH(QString, program);
        QFETCH(QString, option);
        QFETCH(QStringList, requests);
        QFETCH(bool, visibleAtShow);
        QFETCH(bool, visibleAfter);
        suite::HubWindow *h = start(program);
        const suite::HubOption *o = optionNamed(h, option);
        QVERIFY(o);
        h->show();
        // In place before the click, so that an unexpected message would be recorded instead of
        // stopping the run with an open box.
        suite::prompt::ScriptedResponder prompts;
        o->button->click();
        QCOMPARE(asked->records(), requests);
        // Comparing whole lists also proves that there was exactly one show request.
        QCOMPARE(hubVisibleAtShow, QList<bool>{visibleAtShow});
        QCOMPARE(h->isVisible(), visibleAfter);
        // The selection goes back to the captionless option, so that the
        // option can be clicked again, and the hourglass has gone.
        QVERIFY(!o->button->isChecked());
        QCOMPARE(h->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(prompts.records().isEmpty());
    }

    // An option with an empty window name stands for leaving the program. The ExitRecorder has to
    // exist before the click; it counts the exit, so the test goes on and can check that the
    // registry was asked for nothing.
    void optionWithoutWindowEndsTheProgram()
    {
        suite::HubWindow *h = start(QStringLiteral("Wendrift"));
        const suite::HubOption *exit = optionNamed(h, QStringLiteral("Option5"));
        QVERIFY(exit);
        QVERIFY(exit->window.isEmpty());
        suite::test::ExitRecorder exits;
        exit->button->click();
        QCOMPARE(exits.count(), 1);
        QVERIFY(asked->records().isEmpty());
    }

    // The programs treat the same failure differently: Caldrimont reports it for Option1 and
    // Option6 and passes over it for Option11, while Pelltrax and Wendrift let it through to the
    // caller.
    void optionWhoseWindowFails_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("messages");  // -1: the failure goes on to the caller
        QTest::newRow("Caldrimont reported") << "Caldrimont" << "Option1" << 1;
        QTest::newRow("Caldrimont reported, hidden first") << "Caldrimont" << "Option6" << 1;
        QTest::newRow("Caldrimont passed over") << "Caldrimont" << "Option11" << 0;
        QTest::newRow("Pelltrax unhandled") << "Pelltrax" << "Option1" << -1;
        QTest::newRow("Wendrift unhandled") << "Wendrift" << "Option2" << -1;
    }
    void optionWhoseWindowFails()
    {
        QFETCH(QString, program);
        QFETCH(QString, option);
        QFETCH(int, messages);
        suite::HubWindow *h = start(program);
        const suite::HubOption *o = optionNamed(h, option);
        QVERIFY(o);
        h->show();
        showFails = true;
        suite::prompt::ScriptedResponder prompts;
        if (messages < 0) {
            // The handler is called directly, not through click(), because Qt does not support
            // exceptions thrown across a signal and slot connection. Nothing more is checked after
            // an exception that gets out.
            QVERIFY_THROWS_EXCEPTION(suite::RuntimeError, h->optionClicked(o->button));
            return;
        }
        h->optionClicked(o->button);
        QCOMPARE(int(prompts.messages().size()), messages);
        // With no message expected there is no last record to look at, so the icon is checked only
        // for rows that count one.
        if (messages > 0)
            QCOMPARE(prompts.last().icon, suite::prompt::Icon::Critical);
        // The user is never left without a window.
        QVERIFY(h->isVisible());
        QCOMPARE(h->cursor().shape(), Qt::ArrowCursor);
    }

    // litText is set for Wendrift alone, whose option changes its text to blue as well as its
    // background. groundStatus is likewise set only there: its ground writes a text of its own
    // into the first panel, while the other two leave the last caption standing.
    void optionUnderThePointerLightsAndGoesOut_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QColor>("lit");
        QTest::addColumn<QColor>("litText");  // invalid: the text keeps its colour
        QTest::addColumn<QString>("groundStatus");  // empty: the caption stays
        QTest::newRow("Caldrimont") << "Caldrimont" << "Option7" << suite::vbColor(0xC0FFC0) << QColor() << QString();
        QTest::newRow("Pelltrax") << "Pelltrax" << "Option8" << suite::vbColor(0xC0FFC0) << QColor() << QString();
        QTest::newRow("Wendrift") << "Wendrift" << "Option2" << suite::vbColor(0xC0FFC0) << QColor(Qt::blue)
                                  << "Select one of the Options";
    }
    void optionUnderThePointerLightsAndGoesOut()
    {
        QFETCH(QString, program);
        QFETCH(QString, option);
        QFETCH(QColor, lit);
        QFETCH(QColor, litText);
        QFETCH(QString, groundStatus);
        suite::HubWindow *h = start(program);
        const suite::HubOption *o = optionNamed(h, option);
        QVERIFY(o);
        // The resting colours are taken before the pointer moves, as they are what the option must
        // return to.
        const QColor resting = background(o->button), restingText = textColour(o->button);
        // Were the two colours equal, the later comparisons would pass without anything having
        // lit.
        QVERIFY(resting != lit);
        suite::test::pointerOver(o->button);
        QCOMPARE(background(o->button), lit);
        if (litText.isValid())
            QCOMPARE(textColour(o->button), litText);
        QCOMPARE(h->statusPanels.at(0)->text(), o->caption);
        // The other options stay out.
        for (const suite::HubOption &other : h->options())
            if (other.button != o->button)
                QCOMPARE(background(other.button), resting);
        // The central widget is the ground around the controls. Reaching it puts the option out,
        // but the first panel changes only where the ground has a text.
        suite::test::pointerOver(h->centralWidget());
        QCOMPARE(background(o->button), resting);
        QCOMPARE(textColour(o->button), restingText);
        QCOMPARE(h->statusPanels.at(0)->text(), groundStatus.isEmpty() ? o->caption : groundStatus);
    }

    void optionFrameShowsTheFirstPanelsOwnText_data() { withOptionFrame(); }
    void optionFrameShowsTheFirstPanelsOwnText()
    {
        QFETCH(QString, program);
        suite::HubWindow *h = start(program);
        // Has to be read before the pointer reaches an option, since the option's caption replaces
        // it.
        const QString own = h->statusPanels.at(0)->text();
        const suite::HubOption &o = h->options().at(2);
        const QColor resting = background(o.button);
        suite::test::pointerOver(o.button);
        QCOMPARE(h->statusPanels.at(0)->text(), o.caption);
        // Unlike the bare ground, the frame around the options brings back the text the panel
        // started with, as well as putting the option out.
        suite::test::pointerOver(hub.controls.value("Frame1"));
        QCOMPARE(h->statusPanels.at(0)->text(), own);
        QCOMPARE(background(o.button), resting);
        // A disabled option takes no pointer of its own: it is the frame's.
        o.button->setEnabled(false);
        suite::test::pointerOver(o.button);
        QCOMPARE(background(o.button), resting);
        QCOMPARE(h->statusPanels.at(0)->text(), own);
    }

    // One row for each control that lights. Buttons change their face and, with no resting colour
    // given, return to the style's; labels change their text colour and name the colour they rest
    // in. The session count is entered by Label9 in Caldrimont and by Label3 in Pelltrax, with the
    // other as partner, so the pair is tried from either side.
    void controlsLightTogetherAndRest_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("partner");  // lit with it; empty: none
        QTest::addColumn<bool>("isFace");      // the button's face, else its text
        QTest::addColumn<QColor>("lit");
        QTest::addColumn<QColor>("resting");   // invalid: the style's button face
        QTest::addColumn<bool>("captionToStatus");
        // The low byte is red, so 0xFF is full red and 0x80 half of it. By the same order the data
        // set's resting 0xC00000 is blue 192 with no red or green.
        const QColor red = suite::vbColor(0xFF), darkRed = suite::vbColor(0x80);
        const QColor lightRed = suite::vbColor(0xC0C0FF), lightGreen = suite::vbColor(0xC0FFC0);
        QTest::newRow("Caldrimont start button") << "Caldrimont" << "KavroIn" << "" << true << lightRed << QColor()
                                                 << false;
        QTest::newRow("Caldrimont exit") << "Caldrimont" << "KavroOut" << "" << true << lightRed << QColor() << false;
        QTest::newRow("Caldrimont cable program") << "Caldrimont" << "Wendriftz" << "" << true << lightGreen << QColor()
                                                  << false;
        QTest::newRow("Caldrimont session count") << "Caldrimont" << "Label9" << "Label3" << false << red << darkRed
                                                  << false;
        QTest::newRow("Caldrimont data set") << "Caldrimont" << "Label17" << "Label16" << false << red
                                             << suite::vbColor(0xC00000) << false;
        QTest::newRow("Pelltrax start button") << "Pelltrax" << "KavroIn" << "" << true << lightRed << QColor() << false;
        QTest::newRow("Pelltrax cable program") << "Pelltrax" << "Wendriftz" << "" << true << lightGreen << QColor()
                                                << false;
        QTest::newRow("Pelltrax session count") << "Pelltrax" << "Label3" << "Label9" << false << red << darkRed
                                                << false;
        QTest::newRow("Wendrift note") << "Wendrift" << "Label1" << "" << false << QColor(Qt::blue) << QColor(Qt::black)
                                       << false;
        QTest::newRow("Wendrift audits") << "Wendrift" << "Label6" << "" << false << QColor(Qt::blue)
                                         << QColor(Qt::black) << true;
    }
    void controlsLightTogetherAndRest()
    {
        QFETCH(QString, program);
        QFETCH(QString, control);
        QFETCH(QString, partner);
        QFETCH(bool, isFace);
        QFETCH(QColor, lit);
        QFETCH(QColor, resting);
        QFETCH(bool, captionToStatus);
        suite::HubWindow *h = start(program);
        QWidget *w = hub.controls.value(control);
        QVERIFY(w);
        QList<QWidget *> group{w};
        if (!partner.isEmpty())
            group << hub.controls.value(partner);
        // The same steps serve buttons and labels; the row decides which palette role is compared.
        const auto colour = [isFace](const QWidget *c) { return isFace ? face(c) : textColour(c); };
        const QColor rest = resting.isValid() ? resting : styleFace();
        // Kept from before the move, because controls without captionToStatus must leave the first
        // panel as it was.
        const QString status = h->statusPanels.at(0)->text();
        suite::test::pointerOver(w);
        for (QWidget *c : group)
            QCOMPARE(colour(c), lit);
        const auto *label = qobject_cast<QLabel *>(w);
        // The cast gives null for a button. label is used only when captionToStatus is set, and
        // the row that sets it names a label.
        QCOMPARE(h->statusPanels.at(0)->text(), captionToStatus ? label->text() : status);
        suite::test::pointerOver(h->centralWidget());
        for (QWidget *c : group)
            QCOMPARE(colour(c), rest);
    }

    void restAreaPutsEverythingOut()
    {
        // Over Wendrift's note frame the option and the note go out; the
        // move goes on to the ground.
        suite::HubWindow *h = start(QStringLiteral("Wendrift"));
        // The second option, at index 1. Wendrift has no row table here, as Label1 and Frame2 are
        // mapped for it and not for the other two.
        const suite::HubOption &o = h->options().at(1);
        const QColor resting = background(o.button);
        suite::test::pointerOver(o.button);
        suite::test::pointerOver(hub.controls.value("Label1"));
        // Shows that the note was really lit, without which finding it black after the next move
        // would prove nothing.
        QCOMPARE(textColour(hub.controls.value("Label1")), QColor(Qt::blue));
        suite::test::pointerOver(hub.controls.value("Frame2"));
        QCOMPARE(background(o.button), resting);
        QCOMPARE(textColour(o.button), QColor(Qt::black));
        QCOMPARE(textColour(hub.controls.value("Label1")), QColor(Qt::black));
    }

    void revealedAndCoveredControls_data() { withOptionFrame(); }
    void revealedAndCoveredControls()
    {
        QFETCH(QString, program);
        suite::HubWindow *h = start(program);
        // From this line on, start means the button and hides the member function of that name, so
        // the hub has to be made before it.
        QWidget *note = hub.controls.value("Label19"), *start = hub.controls.value("KavroIn");
        // isHidden() tells whether the widget itself was hidden, whatever the state of its
        // parents, which is the thing the hub changes here.
        QVERIFY(note->isHidden());
        // The start button reveals the note; the pointer reaching the note,
        // the frame or the ground hides it.
        suite::test::pointerOver(start);
        // The start button is passed over again before each of the three ways to hide the note, as
        // each needs it showing.
        QVERIFY(!note->isHidden());
        suite::test::pointerOver(note);
        QVERIFY(note->isHidden());
        suite::test::pointerOver(start);
        suite::test::pointerOver(hub.controls.value("Frame1"));
        QVERIFY(note->isHidden());
        suite::test::pointerOver(start);
        suite::test::pointerOver(h->centralWidget());
        QVERIFY(note->isHidden());
        // A cover goes under the pointer and comes back on the ground; a
        // click on what it covered opens the program information.
        const QList<QPair<QString, QString>> covers = {{"Image1", "Image4"}, {"Image3", "Image2"}};
        for (const auto &[top, beneath] : covers) {
            QWidget *t = hub.controls.value(top), *b = hub.controls.value(beneath);
            QVERIFY(!t->isHidden());
            suite::test::pointerOver(t);
            QVERIFY(t->isHidden());
            // Drops the requests of the round before, so that the comparison sees this click
            // alone.
            asked->clear();
            QTest::mouseClick(b, Qt::LeftButton);
            QCOMPARE(asked->records(), QStringList{"show prginfo"});
            // Going back to the ground restores the cover, and it also leaves the hub at rest for
            // the second pair.
            suite::test::pointerOver(h->centralWidget());
            QVERIFY(!t->isHidden());
        }
    }

    void statusPanels_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<bool>("turnOver");  // a click turns the bevels over
        // The last panel of two programs shows the current date, so these rows are worked out at
        // run time in the short date form.
        const QString today = suite::dates::shortDate(suite::clock::today());
        QTest::newRow("Caldrimont") << "Caldrimont"
                                    << QStringList{"Kavro Version 7.07 for OHL & Cables Energy Audit", "Release 2005",
                                                   "Brindacore", today}
                                    << true;
        QTest::newRow("Pelltrax") << "Pelltrax"
                                  << QStringList{"Pelltrax Version 2.00 for Transformers & Energy Audit",
                                                 "Released Mar-2004", "Brindacore Software", today}
                                  << true;
        QTest::newRow("Wendrift") << "Wendrift" << QStringList{"Option Selection", "Brindacore"} << false;
    }
    void statusPanels()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, captions);
        QFETCH(bool, turnOver);
        suite::HubWindow *h = start(program);
        QStringList shown;
        // as_const keeps the loop from detaching the shared Qt list, which would copy it for
        // nothing.
        for (QLabel *p : std::as_const(h->statusPanels))
            shown << p->text();
        QCOMPARE(shown, captions);
        // panelInset counts panels from 1 and the list counts from 0, hence panel - 1. All the
        // panels start out inset.
        for (int panel = 1; panel <= int(captions.size()); ++panel) {
            QVERIFY(h->panelInset(panel));
            QCOMPARE(h->statusPanels.at(panel - 1)->frameShape(), QFrame::Panel);
        }
        // Index 1 is panel 2. Where turnOver is true one click raises it, so panelInset(2) becomes
        // false, and a second click sets it back. Panel 1 must stay inset, as only the clicked
        // panel turns. In Wendrift neither click has an effect.
        QTest::mouseClick(h->statusPanels.at(1), Qt::LeftButton);
        QCOMPARE(h->panelInset(2), !turnOver);
        QVERIFY(h->panelInset(1));
        QTest::mouseClick(h->statusPanels.at(1), Qt::LeftButton);
        QVERIFY(h->panelInset(2));
    }
};

QTEST_MAIN(TestHubWindow)
#include "tst_hubwindow.moc"

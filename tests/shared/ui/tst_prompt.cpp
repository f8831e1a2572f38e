/*
 * Tests the messages, input boxes and file dialogs that go through the current responder, and the
 * helpers around them for filters, extensions and error texts. A ScriptedResponder takes over for
 * as long as it lives: it hands out the queued answers in order and records each request, so
 * nothing opens on the screen. Two tests work with real Qt windows instead, one with the file
 * dialog and one with the message box. The application title set in initTestCase holds for all
 * tests and heads a message that brings no title.
 */
#include "shared/ui/prompt.h"

#include "shared/core/errors.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QMessageBox>
#include <stdexcept>
#include <QTest>

using namespace suite;
using namespace suite::prompt;

class TestPrompt : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setApplicationTitle(QStringLiteral("Caldrimont")); }
    void recordsMessages();
    void scriptedAnswersInOrder();
    void defaultAnswerIsTheDefaultButton();
    void inputAndFiles();
    void saveAddsDefaultExtension();
    void saveTellsTheFileType_data();
    void saveTellsTheFileType();
    void qtDialogFollowsTheFileType();
    void filterExtensions_data();
    void filterExtensions();
    void errorMessageText();
    void guardedReportsWhatEscapes();
    void filters_data();
    void filters();
    void responderRestoredAfterScope();
    void boxIsAsWideAsItsTitle_data();
    void boxIsAsWideAsItsTitle();
};

void TestPrompt::recordsMessages()
{
    ScriptedResponder script;
    // No title is passed, so the record must show the application's. The second message brings its
    // own, and its two lines are joined by a carriage return and line feed.
    message(nullptr, QStringList{"Power factor should lie between -1 and +1."}, Icon::None);
    message(nullptr, QStringList{"Unexpected error has occured within the", "Program. Contact your Software vendor."},
            Icon::Critical, Buttons::Ok, QStringLiteral("Own title"));
    QCOMPARE(script.messages().size(), 2);
    QCOMPARE(script.messages().at(0).title, QStringLiteral("Caldrimont"));
    QCOMPARE(script.messages().at(0).icon, Icon::None);
    QCOMPARE(script.last().text,
             QStringLiteral("Unexpected error has occured within the\r\nProgram. Contact your Software vendor."));
    QCOMPARE(script.last().title, QStringLiteral("Own title"));
    QCOMPARE(script.last().icon, Icon::Critical);
    QCOMPARE(script.last().buttons, Buttons::Ok);
}

void TestPrompt::scriptedAnswersInOrder()
{
    ScriptedResponder script;
    script.answer(Answer::No).answer(Answer::Yes);
    QCOMPARE(message(nullptr, QStringLiteral("Continue?"), Icon::Question, Buttons::YesNo), Answer::No);
    QCOMPARE(message(nullptr, QStringLiteral("Again?"), Icon::Question, Buttons::YesNo), Answer::Yes);
    // Both queued answers are used up by now, so the third question gets the default button, which
    // is Yes, the first.
    QCOMPARE(message(nullptr, QStringLiteral("Once more?"), Icon::Question, Buttons::YesNo), Answer::Yes);
}

void TestPrompt::defaultAnswerIsTheDefaultButton()
{
    ScriptedResponder script;
    // The last argument counts the buttons from 0, so 1 among Yes, No and Cancel is No. Left out,
    // it means the first button, here Retry.
    QCOMPARE(message(nullptr, QStringLiteral("x"), Icon::None, Buttons::YesNoCancel, QString(), 1), Answer::No);
    QCOMPARE(message(nullptr, QStringLiteral("x"), Icon::None, Buttons::RetryCancel), Answer::Retry);
}

void TestPrompt::inputAndFiles()
{
    ScriptedResponder script;
    // Each call takes the next scripted reply of its kind. A cancelled one comes back as an empty
    // optional, not as an empty string.
    script.inputText(QStringLiteral("secret")).cancelInput().fileName(QStringLiteral("/tmp/a.txt")).cancelFile();
    QCOMPARE(input(nullptr, QStringLiteral("Password"), QStringLiteral("Remove")).value(), QStringLiteral("secret"));
    QVERIFY(!input(nullptr, QStringLiteral("Password")).has_value());
    FileRequest r;
    r.title = QStringLiteral("Open");
    r.filter = QStringLiteral("Text (*.txt)|*.txt");
    r.folder = QStringLiteral("/tmp");
    QCOMPARE(openFile(nullptr, r).value(), QStringLiteral("/tmp/a.txt"));
    QVERIFY(!openFile(nullptr, r).has_value());
    // Cancelled requests are recorded too: two input boxes at 0 and 1, two file requests at 2 and
    // 3. A file request keeps its filter in text.
    QCOMPARE(script.records().size(), 4);
    QCOMPARE(script.records().at(0).kind, Record::InputBox);
    QCOMPARE(script.records().at(0).text, QStringLiteral("Password"));
    QCOMPARE(script.records().at(2).kind, Record::OpenFile);
    QCOMPARE(script.records().at(2).text, QStringLiteral("Text (*.txt)|*.txt"));
    QCOMPARE(script.records().at(2).folder, QStringLiteral("/tmp"));
}

void TestPrompt::saveAddsDefaultExtension()
{
    ScriptedResponder script;
    script.fileName(QStringLiteral("/tmp/sheet")).fileName(QStringLiteral("/tmp/other.txt"));
    FileRequest r;
    r.defaultExtension = QStringLiteral("grd");
    // The default extension is added only to a name without one: "sheet" becomes "sheet.grd" while
    // "other.txt" is left alone.
    QCOMPARE(saveFile(nullptr, r).value(), QStringLiteral("/tmp/sheet.grd"));
    QCOMPARE(saveFile(nullptr, r).value(), QStringLiteral("/tmp/other.txt"));
}

// The chosen type settles the extension of a bare name: type 2 turns "report" into "report.doc".
// Type 3 is *.*, which has no extension to give, so the default "txt" is used. A typed ".rtf"
// stays whatever the type, and with an empty default nothing is added even for type 2. Types count
// from 1.
void TestPrompt::saveTellsTheFileType_data()
{
    QTest::addColumn<QString>("defaultExtension");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("chosen");  // 0: the type offered
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("type");
    QTest::newRow("offered") << "txt" << "/tmp/report" << 0 << "/tmp/report.txt" << 1;
    QTest::newRow("document") << "txt" << "/tmp/report" << 2 << "/tmp/report.doc" << 2;
    QTest::newRow("every file") << "txt" << "/tmp/report" << 3 << "/tmp/report.txt" << 3;
    QTest::newRow("typed extension") << "txt" << "/tmp/report.rtf" << 2 << "/tmp/report.rtf" << 2;
    QTest::newRow("no default extension") << "" << "/tmp/report" << 2 << "/tmp/report" << 2;
}

void TestPrompt::saveTellsTheFileType()
{
    QFETCH(QString, defaultExtension);
    QFETCH(QString, name);
    QFETCH(int, chosen);
    QFETCH(QString, path);
    QFETCH(int, type);
    ScriptedResponder script;
    if (chosen)
        script.fileName(name, chosen);
    else
        script.fileName(name);
    FileRequest r;
    r.filter = QStringLiteral("Text files (*.txt)|*.txt|Document files (*.doc)|*.doc|All files (*.*)|*.*");
    r.defaultExtension = defaultExtension;
    const std::optional<SavedFile> saved = saveFileOfType(nullptr, r);
    QVERIFY(saved);
    QCOMPARE(saved->path, path);
    QCOMPARE(saved->filterIndex, type);
    QCOMPARE(script.last().kind, Record::SaveFile);
}

// The Qt dialog: choosing the second type and typing a bare name.
void TestPrompt::qtDialogFollowsTheFileType()
{
    QTemporaryDir dir;
    FileRequest r;
    r.filter = QStringLiteral("Text files (*.txt)|*.txt|Document files (*.doc)|*.doc|All files (*.*)|*.*");
    r.defaultExtension = QStringLiteral("txt");
    r.folder = dir.path();
    r.mustExist = false;
    bool answered = false;
    // saveFileOfType does not return until the dialog closes, so the steps are queued beforehand
    // and run inside the dialog's own event loop.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        // The two object names belong to the dialog that Qt draws itself; a native dialog would
        // have no such children to find.
        auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        QVERIFY(types);
        // What a click on the second type sends.
        types->setCurrentIndex(1);
        // Setting the index from code does not send the activated signals, which Qt keeps for the
        // user's choice, so they are sent by hand.
        emit types->activated(1);
        emit types->textActivated(types->itemText(1));
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setText(QStringLiteral("report"));
        // A failing QVERIFY above leaves only the lambda, so this flag tells the test outside that
        // all the steps were reached.
        answered = true;
        // accept() is protected in QFileDialog but public in QDialog. Being virtual, it still runs
        // the file dialog's own version.
        static_cast<QDialog *>(dialog)->accept();
    });
    QtResponder qt;
    const std::optional<SavedFile> saved = qt.saveFileOfType(nullptr, r);
    QVERIFY(answered);
    QVERIFY(saved);
    QCOMPARE(saved->filterIndex, 2);
    QCOMPARE(QFileInfo(saved->path).fileName(), QStringLiteral("report.doc"));
}

// The index counts filter pairs from 1, so 0 and 3 lie outside a filter of two and give nothing.
// Nor is there an extension where the pattern is *.* or where one type has several patterns, since
// no single one can be picked.
void TestPrompt::filterExtensions_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("extension");
    const QString two = QStringLiteral("All Text Files only (*.txt)|*.txt|Wendrift Files only (*.cbs)|*.cbs");
    QTest::newRow("first") << two << 1 << "txt";
    QTest::newRow("second") << two << 2 << "cbs";
    QTest::newRow("beyond") << two << 3 << "";
    QTest::newRow("none") << two << 0 << "";
    QTest::newRow("every file") << "All files (*.*)|*.*" << 1 << "";
    QTest::newRow("two patterns") << "Pictures|*.bmp;*.jpg" << 1 << "";
}

void TestPrompt::filterExtensions()
{
    QFETCH(QString, filter);
    QFETCH(int, index);
    QFETCH(QString, extension);
    QCOMPARE(filterExtension(filter, index), extension);
    // The dot in the folder name "/a.b/" must not pass for an extension of case1. An empty
    // extension adds nothing, not even the dot.
    QCOMPARE(withExtension(QStringLiteral("/a.b/case1"), extension),
             extension.isEmpty() ? QStringLiteral("/a.b/case1") : QStringLiteral("/a.b/case1.") + extension);
    // A name that already has an extension keeps it, whatever the filter offers.
    QCOMPARE(withExtension(QStringLiteral("/a/case1.erd"), extension), QStringLiteral("/a/case1.erd"));
}

void TestPrompt::errorMessageText()
{
    ScriptedResponder script;
    errorMessage(nullptr, 75, QStringLiteral("Path/File access error"));
    QCOMPARE(script.last().text, QStringLiteral("75\r\nPath/File access error"));
    QCOMPARE(script.last().icon, Icon::None);
}

void TestPrompt::guardedReportsWhatEscapes()
{
    ScriptedResponder script;
    int ran = 0;
    // guarded returns true when the function ends normally and reports nothing then.
    QVERIFY(guarded(nullptr, [&] { ++ran; }));
    QCOMPARE(ran, 1);
    QVERIFY(script.records().isEmpty());
    // An exception does not get past guarded: it is shown with its number and description under
    // the icon given, and the result is false.
    QVERIFY(!guarded(nullptr, [] { raise(err::FileNotFound); }, Icon::Critical));
    QCOMPARE(script.last().text, QStringLiteral("53\r\n") + errorDescription(err::FileNotFound));
    QCOMPARE(script.last().icon, Icon::Critical);
    // An exception of the standard library has no number of its own, so it is reported under 75
    // with its what() text.
    QVERIFY(!guarded(nullptr, [] { throw std::runtime_error("disk gone"); }));
    QCOMPARE(script.last().text, QStringLiteral("75\r\ndisk gone"));
    QCOMPARE(script.records().size(), 2);
}

// Qt separates types by two semicolons and patterns by spaces, and writes * for every file where
// these filters have *.*. A pattern already in the caption is rewritten there and not added twice;
// a caption without one gets it appended.
void TestPrompt::filters_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("qt");
    QTest::newRow("two") << "Text (*.txt)|*.txt|All Files (*.*)|*.*" << "Text (*.txt);;All Files (*)";
    QTest::newRow("every file") << "All Files|*.*" << "All Files (*)";
    QTest::newRow("caption kept") << "Kavro Sheet (*.grd)|*.grd" << "Kavro Sheet (*.grd)";
    QTest::newRow("no pattern in caption") << "Kavro File|*.grd" << "Kavro File (*.grd)";
    QTest::newRow("two patterns") << "Pictures (*.bmp;*.dib)|*.bmp;*.dib" << "Pictures (*.bmp *.dib)";
    QTest::newRow("empty") << "" << "";
}

void TestPrompt::filters()
{
    QFETCH(QString, filter);
    QFETCH(QString, qt);
    QCOMPARE(qtFilter(filter), qt);
}

void TestPrompt::responderRestoredAfterScope()
{
    ScriptedResponder outer;
    {
        // While inner lives it receives the messages; its destruction must put outer back as the
        // current responder, not the Qt one.
        ScriptedResponder inner;
        message(nullptr, QStringLiteral("inner"));
        QCOMPARE(inner.messages().size(), 1);
    }
    message(nullptr, QStringLiteral("outer"));
    QCOMPARE(outer.messages().size(), 1);
    // The cast gives the address of the base part, so that both sides compare as the same pointer
    // type.
    QCOMPARE(&responder(), static_cast<Responder *>(&outer));
}

// An empty title stands for the application title, so that row measures the box against
// "Caldrimont". The buttons travel as an int and are cast back in the test.
void TestPrompt::boxIsAsWideAsItsTitle_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("buttons");
    QTest::newRow("first session count") << "Error 53" << "" << int(Buttons::Ok);
    QTest::newRow("one word, own title") << "Done" << "Report on Analysis of Overhead Line" << int(Buttons::Ok);
    QTest::newRow("question") << "Go on?" << "Sag and Tension" << int(Buttons::YesNo);
}

// A short message does not make the box narrower than its title: the title
// bar would cut it.
void TestPrompt::boxIsAsWideAsItsTitle()
{
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(int, buttons);
    Message m;
    m.text = text;
    m.title = title;
    m.icon = Icon::Critical;
    m.buttons = Buttons(buttons);
    // messageBox only builds the box. Showing it without running it as a dialog lets the test go
    // on and measure it.
    const std::unique_ptr<QMessageBox> box = messageBox(nullptr, m);
    box->show();
    // Lets the pending show and layout events take effect, so that the width read below is the
    // final one.
    QCoreApplication::processEvents();
    const QString shown = title.isEmpty() ? QStringLiteral("Caldrimont") : title;
    QCOMPARE(box->windowTitle(), shown);
    QVERIFY2(box->width() >= titleBarWidth(shown), qPrintable(QString::number(box->width())));
    QCOMPARE(box->buttons().size(), Buttons(buttons) == Buttons::Ok ? 1 : 2);
    box->hide();
}

QTEST_MAIN(TestPrompt)
#include "tst_prompt.moc"

#pragma once

#include "shared/ui/windowlayer.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QMessageBox;
class QWidget;

namespace suite {

// Every message box, input box and file or colour dialog of the suite goes
// through this layer, so that tests can answer them with a script.
namespace prompt {

enum class Icon { None, Information, Warning, Critical, Question };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class Answer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

struct Message {
    QString text;           // lines joined with CR LF
    QString title;          // empty: the program's title
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    int defaultButton = 0;  // 0 the first button, 1 the second, 2 the third
};

struct InputRequest {
    QString prompt;
    QString title;
    QString defaultText;
};

// A filter in the programs' form: "Text (*.txt)|*.txt|All Files (*.*)|*.*".
struct FileRequest {
    QString title;
    QString filter;
    int filterIndex = 1;       // 1-based, as the filters are counted
    QString folder;            // start folder
    QString fileName;          // proposed name
    QString defaultExtension;  // without the point
    bool overwritePrompt = true;
    bool mustExist = true;     // open dialogs: the file must exist
};

// A save dialog's answer: the name and the file type chosen in it, counted
// from 1 as the filters are.
struct SavedFile {
    QString path;
    int filterIndex = 1;
};

struct ColourRequest {
    QColor initial;
    QString title;
};

// What a prompt asked, as a test reads it back.
struct Record {
    enum Kind { MessageBox, InputBox, OpenFile, SaveFile, Colour } kind = MessageBox;
    QString title;
    QString text;  // message text, input prompt, or the dialog's filter
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    QString folder;
    QString defaultText;
};

class Responder {
public:
    virtual ~Responder() = default;
    virtual Answer message(QWidget *parent, const Message &m) = 0;
    virtual std::optional<QString> input(QWidget *parent, const InputRequest &r) = 0;  // nothing: cancelled
    virtual std::optional<QString> openFile(QWidget *parent, const FileRequest &r) = 0;
    virtual std::optional<QString> saveFile(QWidget *parent, const FileRequest &r) = 0;
    // The save dialog with the file type chosen; by default the type offered.
    virtual std::optional<SavedFile> saveFileOfType(QWidget *parent, const FileRequest &r);
    virtual std::optional<QColor> colour(QWidget *parent, const ColourRequest &r) = 0;
};

// The responder in force: the Qt dialogs unless a test installed its own.
Responder &responder();
void setResponder(Responder *r);  // nullptr: back to the Qt dialogs

// The title a message box shows when it has none of its own.
void setApplicationTitle(const QString &title);
QString applicationTitle();

// Shorthands.
Answer message(QWidget *parent, const QString &text, Icon icon = Icon::None, Buttons buttons = Buttons::Ok,
               const QString &title = QString(), int defaultButton = 0);
Answer message(QWidget *parent, const QStringList &lines, Icon icon = Icon::None,
               Buttons buttons = Buttons::Ok, const QString &title = QString(), int defaultButton = 0);
// The number, CR LF and the description, as the handlers show an unexpected error.
void errorMessage(QWidget *parent, int number, const QString &description, Icon icon = Icon::None,
                  const QString &title = QString());
// Runs `f`; a suite::RuntimeError it raises is shown as errorMessage (with
// `icon`), any other exception as a file-access error with its text. True
// when `f` finished without one.
bool guarded(QWidget *parent, const std::function<void()> &f, Icon icon = Icon::None);
std::optional<QString> input(QWidget *parent, const QString &promptText, const QString &title = QString(),
                             const QString &defaultText = QString());
std::optional<QString> openFile(QWidget *parent, const FileRequest &r);
std::optional<QString> saveFile(QWidget *parent, const FileRequest &r);
// For a dialog that offers a choice of file types: the name and the type.
// With a default extension the dialog adds, to a name typed without one, the
// extension of the type chosen (the default extension for "*.*").
std::optional<SavedFile> saveFileOfType(QWidget *parent, const FileRequest &r);
std::optional<QColor> colour(QWidget *parent, const ColourRequest &r);

// The extension of filter entry `filterIndex` (counted from 1), without the
// point: "txt" for "Text (*.txt)|*.txt"; empty for "*.*", a list of patterns
// or an entry that does not exist.
QString filterExtension(const QString &filter, int filterIndex);
// `path`, with ".extension" added when its name has no extension.
QString withExtension(const QString &path, const QString &extension);

// Turns the programs' filter form into Qt's: "A (*.a)|*.a|B|*.b" ->
// "A (*.a);;B (*.b)".
QString qtFilter(const QString &filter);
// Joins lines with CR LF.
QString joinLines(const QStringList &lines);

// The width a window needs for its title in the title bar: the caption in the
// title-bar font with room for the window icon and the close box.
int titleBarWidth(const QString &title);
// The Qt box of a message as the Qt dialogs show it, its buttons added in
// the order of the message's buttons.
std::unique_ptr<QMessageBox> messageBox(QWidget *parent, const Message &m);

// The Qt dialogs.
class QtResponder : public Responder {
public:
    Answer message(QWidget *parent, const Message &m) override;
    std::optional<QString> input(QWidget *parent, const InputRequest &r) override;
    std::optional<QString> openFile(QWidget *parent, const FileRequest &r) override;
    std::optional<QString> saveFile(QWidget *parent, const FileRequest &r) override;
    std::optional<SavedFile> saveFileOfType(QWidget *parent, const FileRequest &r) override;
    std::optional<QColor> colour(QWidget *parent, const ColourRequest &r) override;
};

// A scripted responder for tests: it records every prompt and gives the
// queued answers in order. A prompt with no answer queued gets the default
// (the first button, cancel for input and dialogs). It installs itself while
// it lives.
class ScriptedResponder : public Responder {
public:
    ScriptedResponder();
    ~ScriptedResponder() override;

    ScriptedResponder &answer(Answer a);
    ScriptedResponder &inputText(const QString &text);
    ScriptedResponder &cancelInput();
    ScriptedResponder &fileName(const QString &path);
    // A save dialog's answer with the file type chosen (counted from 1).
    ScriptedResponder &fileName(const QString &path, int filterIndex);
    ScriptedResponder &cancelFile();
    ScriptedResponder &colourAnswer(const QColor &c);

    const QList<Record> &records() const { return m_records; }
    // Message boxes only.
    QList<Record> messages() const;
    QStringList messageTexts() const;
    const Record &last() const { return m_records.last(); }
    void clear();

    Answer message(QWidget *parent, const Message &m) override;
    std::optional<QString> input(QWidget *parent, const InputRequest &r) override;
    std::optional<QString> openFile(QWidget *parent, const FileRequest &r) override;
    std::optional<QString> saveFile(QWidget *parent, const FileRequest &r) override;
    std::optional<SavedFile> saveFileOfType(QWidget *parent, const FileRequest &r) override;
    std::optional<QColor> colour(QWidget *parent, const ColourRequest &r) override;

private:
    QList<Record> m_records;
    QList<Answer> m_answers;
    QList<std::optional<QString>> m_texts;
    QList<std::optional<QString>> m_files;
    QList<int> m_fileTypes;  // beside m_files: 0 the type offered
    QList<std::optional<QColor>> m_colours;
    Responder *m_previous = nullptr;
};

}  // namespace prompt
}  // namespace suite

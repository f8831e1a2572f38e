#include "shared/ui/prompt.h"

#include "shared/core/errors.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace suite {
namespace prompt {
namespace {
QtResponder g_qt;
Responder *g_current = nullptr;
QString g_title;

QString forDisplay(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QString titleOr(const QString &title) { return title.isEmpty() ? applicationTitle() : title; }

QMessageBox::StandardButton standardButton(Answer a)
{
    switch (a) {
    case Answer::Ok: return QMessageBox::Ok;
    case Answer::Cancel: return QMessageBox::Cancel;
    case Answer::Yes: return QMessageBox::Yes;
    case Answer::No: return QMessageBox::No;
    case Answer::Retry: return QMessageBox::Retry;
    case Answer::Abort: return QMessageBox::Abort;
    case Answer::Ignore: return QMessageBox::Ignore;
    }
    return QMessageBox::Ok;
}

QList<Answer> answersOf(Buttons b)
{
    switch (b) {
    case Buttons::Ok: return {Answer::Ok};
    case Buttons::OkCancel: return {Answer::Ok, Answer::Cancel};
    case Buttons::YesNo: return {Answer::Yes, Answer::No};
    case Buttons::YesNoCancel: return {Answer::Yes, Answer::No, Answer::Cancel};
    case Buttons::RetryCancel: return {Answer::Retry, Answer::Cancel};
    case Buttons::AbortRetryIgnore: return {Answer::Abort, Answer::Retry, Answer::Ignore};
    }
    return {Answer::Ok};
}
}  // namespace

Responder &responder() { return g_current ? *g_current : g_qt; }
void setResponder(Responder *r) { g_current = r; }

void setApplicationTitle(const QString &title) { g_title = title; }
QString applicationTitle()
{
    if (!g_title.isEmpty())
        return g_title;
    return QCoreApplication::instance() ? QCoreApplication::applicationName() : QString();
}

QString joinLines(const QStringList &lines) { return lines.join(QLatin1String("\r\n")); }

Answer message(QWidget *parent, const QString &text, Icon icon, Buttons buttons, const QString &title,
               int defaultButton)
{
    Message m;
    m.text = text;
    m.title = title;
    m.icon = icon;
    m.buttons = buttons;
    m.defaultButton = defaultButton;
    return responder().message(parent, m);
}

Answer message(QWidget *parent, const QStringList &lines, Icon icon, Buttons buttons, const QString &title,
               int defaultButton)
{
    return message(parent, joinLines(lines), icon, buttons, title, defaultButton);
}

void errorMessage(QWidget *parent, int number, const QString &description, Icon icon, const QString &title)
{
    message(parent, QString::number(number) + QLatin1String("\r\n") + description, icon, Buttons::Ok, title);
}

bool guarded(QWidget *parent, const std::function<void()> &f, Icon icon)
{
    try {
        f();
        return true;
    } catch (const RuntimeError &e) {
        errorMessage(parent, e.number(), e.description(), icon);
    } catch (const std::exception &e) {
        errorMessage(parent, err::PathFileAccess, QString::fromLocal8Bit(e.what()), icon);
    }
    return false;
}

std::optional<QString> input(QWidget *parent, const QString &promptText, const QString &title,
                             const QString &defaultText)
{
    return responder().input(parent, {promptText, title, defaultText});
}

std::optional<QString> openFile(QWidget *parent, const FileRequest &r) { return responder().openFile(parent, r); }
std::optional<QString> saveFile(QWidget *parent, const FileRequest &r) { return responder().saveFile(parent, r); }
std::optional<SavedFile> saveFileOfType(QWidget *parent, const FileRequest &r)
{
    return responder().saveFileOfType(parent, r);
}

std::optional<SavedFile> Responder::saveFileOfType(QWidget *parent, const FileRequest &r)
{
    const std::optional<QString> path = saveFile(parent, r);
    if (!path)
        return std::nullopt;
    return SavedFile{*path, r.filterIndex};
}

QString filterExtension(const QString &filter, int filterIndex)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    const int at = 2 * (filterIndex - 1) + 1;
    if (filterIndex < 1 || at >= parts.size())
        return QString();
    const QString pattern = parts.at(at).trimmed();
    if (!pattern.startsWith(QLatin1String("*.")) || pattern.contains(QLatin1Char(';')))
        return QString();
    const QString extension = pattern.mid(2);
    return extension.contains(QLatin1Char('*')) || extension.contains(QLatin1Char('?')) ? QString() : extension;
}

QString withExtension(const QString &path, const QString &extension)
{
    if (extension.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QLatin1Char('.') + extension;
}
std::optional<QColor> colour(QWidget *parent, const ColourRequest &r) { return responder().colour(parent, r); }

QString qtFilter(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString desc = parts.at(i);
        // "*.*" means every file; here it would hide the files without a point.
        QStringList patterns = parts.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString &p : patterns) {
            p = p.trimmed();
            if (p == QLatin1String("*.*"))
                p = QStringLiteral("*");
        }
        const QString pattern = patterns.join(QLatin1Char(' '));
        if (!desc.contains(QLatin1Char('(')))
            desc += QLatin1String(" (") + pattern + QLatin1Char(')');
        else if (!desc.contains(QLatin1Char('(') + pattern + QLatin1Char(')')))
            desc = desc.left(desc.indexOf(QLatin1Char('('))).trimmed() + QLatin1String(" (") + pattern
                + QLatin1Char(')');
        out << desc;
    }
    return out.join(QLatin1String(";;"));
}

// ---- Qt dialogs ----

int titleBarWidth(const QString &title)
{
    QFont font = QApplication::font();
    font.setBold(true);
    // The window icon and the close box on either side, with their margins.
    constexpr int iconAndButtons = 3 * 32 + 24;
    return QFontMetrics(font).horizontalAdvance(title) + iconAndButtons;
}

std::unique_ptr<QMessageBox> messageBox(QWidget *parent, const Message &m)
{
    auto box = std::make_unique<QMessageBox>(parent);
    box->setWindowTitle(titleOr(m.title));
    box->setText(forDisplay(m.text));
    switch (m.icon) {
    case Icon::None: box->setIcon(QMessageBox::NoIcon); break;
    case Icon::Information: box->setIcon(QMessageBox::Information); break;
    case Icon::Warning: box->setIcon(QMessageBox::Warning); break;
    case Icon::Critical: box->setIcon(QMessageBox::Critical); break;
    case Icon::Question: box->setIcon(QMessageBox::Question); break;
    }
    const QList<Answer> answers = answersOf(m.buttons);
    QList<QAbstractButton *> buttons;
    for (Answer a : answers)
        buttons << box->addButton(standardButton(a));
    const int def = qBound(0, m.defaultButton, int(buttons.size()) - 1);
    box->setDefaultButton(qobject_cast<QPushButton *>(buttons.at(def)));
    // The close box answers as Cancel where there is one, else as the only button.
    if (answers.contains(Answer::Cancel))
        box->setEscapeButton(buttons.at(answers.indexOf(Answer::Cancel)));
    else if (answers.size() == 1)
        box->setEscapeButton(buttons.first());
    // A short message would make the box narrower than its own title, which
    // the title bar then cuts ("C…nt"): a spacer below everything keeps it
    // at least as wide as the title needs.
    if (auto *grid = qobject_cast<QGridLayout *>(box->layout()))
        grid->addItem(new QSpacerItem(titleBarWidth(box->windowTitle()), 0, QSizePolicy::Minimum,
                                      QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    return box;
}

Answer QtResponder::message(QWidget *parent, const Message &m)
{
    const std::unique_ptr<QMessageBox> box = messageBox(parent, m);
    const QList<Answer> answers = answersOf(m.buttons);
    QList<QAbstractButton *> buttons;
    for (Answer a : answers)
        buttons << box->button(standardButton(a));
    box->exec();
    const int i = int(buttons.indexOf(box->clickedButton()));
    if (i < 0)
        return answers.contains(Answer::Cancel) ? Answer::Cancel : answers.first();
    return answers.at(i);
}

std::optional<QString> QtResponder::input(QWidget *parent, const InputRequest &r)
{
    bool ok = false;
    const QString text = QInputDialog::getText(parent, titleOr(r.title), forDisplay(r.prompt), QLineEdit::Normal,
                                               r.defaultText, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

namespace {
// The extension a save dialog adds to a name typed without one: that of the
// file type chosen, or the default one for "*.*".
QString addedExtension(const FileRequest &r, int filterIndex)
{
    if (r.defaultExtension.isEmpty())
        return QString();
    const QString chosen = filterExtension(r.filter, filterIndex);
    return chosen.isEmpty() ? r.defaultExtension : chosen;
}

std::optional<SavedFile> runFileDialog(QWidget *parent, const FileRequest &r, bool save)
{
    QFileDialog dialog(parent, r.title, r.folder);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile
                            : (r.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile));
    const QStringList filters = qtFilter(r.filter).split(QLatin1String(";;"), Qt::SkipEmptyParts);
    const int offered = filters.isEmpty() ? 1 : qBound(1, r.filterIndex, int(filters.size()));
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(filters.value(offered - 1));
    }
    if (!r.defaultExtension.isEmpty()) {
        dialog.setDefaultSuffix(addedExtension(r, offered));
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, &r, &filters](const QString &f) {
            dialog.setDefaultSuffix(addedExtension(r, int(filters.indexOf(f)) + 1));
        });
    }
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !r.overwritePrompt);
    if (!r.fileName.isEmpty())
        dialog.selectFile(r.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const int chosen = int(filters.indexOf(dialog.selectedNameFilter())) + 1;
    return SavedFile{dialog.selectedFiles().first(), chosen > 0 ? chosen : offered};
}

std::optional<QString> pathOf(const std::optional<SavedFile> &f)
{
    return f ? std::optional<QString>(f->path) : std::nullopt;
}
}  // namespace

std::optional<QString> QtResponder::openFile(QWidget *parent, const FileRequest &r)
{
    return pathOf(runFileDialog(parent, r, false));
}

std::optional<QString> QtResponder::saveFile(QWidget *parent, const FileRequest &r)
{
    return pathOf(runFileDialog(parent, r, true));
}

std::optional<SavedFile> QtResponder::saveFileOfType(QWidget *parent, const FileRequest &r)
{
    return runFileDialog(parent, r, true);
}

std::optional<QColor> QtResponder::colour(QWidget *parent, const ColourRequest &r)
{
    const QColor c = QColorDialog::getColor(r.initial, parent, r.title);
    if (!c.isValid())
        return std::nullopt;
    return c;
}

// ---- scripted ----

ScriptedResponder::ScriptedResponder()
    : m_previous(g_current)
{
    setResponder(this);
}

ScriptedResponder::~ScriptedResponder() { setResponder(m_previous); }

ScriptedResponder &ScriptedResponder::answer(Answer a)
{
    m_answers << a;
    return *this;
}
ScriptedResponder &ScriptedResponder::inputText(const QString &text)
{
    m_texts << std::optional<QString>(text);
    return *this;
}
ScriptedResponder &ScriptedResponder::cancelInput()
{
    m_texts << std::optional<QString>();
    return *this;
}
ScriptedResponder &ScriptedResponder::fileName(const QString &path) { return fileName(path, 0); }
ScriptedResponder &ScriptedResponder::fileName(const QString &path, int filterIndex)
{
    m_files << std::optional<QString>(path);
    m_fileTypes << filterIndex;
    return *this;
}
ScriptedResponder &ScriptedResponder::cancelFile()
{
    m_files << std::optional<QString>();
    m_fileTypes << 0;
    return *this;
}
ScriptedResponder &ScriptedResponder::colourAnswer(const QColor &c)
{
    m_colours << std::optional<QColor>(c);
    return *this;
}

QList<Record> ScriptedResponder::messages() const
{
    QList<Record> out;
    for (const Record &r : m_records)
        if (r.kind == Record::MessageBox)
            out << r;
    return out;
}

QStringList ScriptedResponder::messageTexts() const
{
    QStringList out;
    for (const Record &r : messages())
        out << r.text;
    return out;
}

void ScriptedResponder::clear()
{
    m_records.clear();
    m_answers.clear();
    m_texts.clear();
    m_files.clear();
    m_fileTypes.clear();
    m_colours.clear();
}

Answer ScriptedResponder::message(QWidget *, const Message &m)
{
    Record r;
    r.kind = Record::MessageBox;
    r.title = titleOr(m.title);
    r.text = m.text;
    r.icon = m.icon;
    r.buttons = m.buttons;
    m_records << r;
    const QList<Answer> allowed = answersOf(m.buttons);
    if (!m_answers.isEmpty()) {
        const Answer a = m_answers.takeFirst();
        if (allowed.contains(a))
            return a;
        qWarning("scripted answer does not fit the message box: %s", qPrintable(m.text));
    }
    return allowed.value(m.defaultButton, allowed.first());
}

std::optional<QString> ScriptedResponder::input(QWidget *, const InputRequest &req)
{
    Record r;
    r.kind = Record::InputBox;
    r.title = titleOr(req.title);
    r.text = req.prompt;
    r.defaultText = req.defaultText;
    m_records << r;
    return m_texts.isEmpty() ? std::nullopt : m_texts.takeFirst();
}

std::optional<QString> ScriptedResponder::openFile(QWidget *, const FileRequest &req)
{
    Record r;
    r.kind = Record::OpenFile;
    r.title = req.title;
    r.text = req.filter;
    r.folder = req.folder;
    r.defaultText = req.fileName;
    m_records << r;
    if (m_files.isEmpty())
        return std::nullopt;
    m_fileTypes.removeFirst();
    return m_files.takeFirst();
}

std::optional<QString> ScriptedResponder::saveFile(QWidget *parent, const FileRequest &req)
{
    return pathOf(saveFileOfType(parent, req));
}

std::optional<SavedFile> ScriptedResponder::saveFileOfType(QWidget *, const FileRequest &req)
{
    Record r;
    r.kind = Record::SaveFile;
    r.title = req.title;
    r.text = req.filter;
    r.folder = req.folder;
    r.defaultText = req.fileName;
    m_records << r;
    if (m_files.isEmpty())
        return std::nullopt;
    const std::optional<QString> path = m_files.takeFirst();
    const int type = m_fileTypes.takeFirst();
    if (!path)
        return std::nullopt;
    const int chosen = type > 0 ? type : req.filterIndex;
    // The dialog adds an extension to a name typed without one.
    return SavedFile{withExtension(*path, addedExtension(req, chosen)), chosen};
}

std::optional<QColor> ScriptedResponder::colour(QWidget *, const ColourRequest &req)
{
    Record r;
    r.kind = Record::Colour;
    r.title = req.title;
    m_records << r;
    return m_colours.isEmpty() ? std::nullopt : m_colours.takeFirst();
}

}  // namespace prompt
}  // namespace suite

/*
 * Makes the user's copy of a document and opens documents in a spreadsheet program.
 * openInSpreadsheet uses the opener that was set, if there is one, and otherwise the first Calc
 * command found on the search path.
 */
#include "pelltrax/balance/workbookopener.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace pelltrax {

namespace {

DocumentOpener &opener()
{
    static DocumentOpener o;
    return o;
}

bool startCalc(const QString &path)
{
    for (const char *name : {"localc", "libreoffice", "soffice"}) {
        const QString program = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (program.isEmpty())
            continue;
        // Only the first command found is tried: if it fails to start, the result is false and the
        // later names are not attempted.
        return QProcess::startDetached(program, {QStringLiteral("--calc"), path}, QFileInfo(path).absolutePath());
    }
    return false;
}

}  // namespace

bool openInSpreadsheet(const QString &path)
{
    return opener() ? opener()(path) : startCalc(path);
}

void setDocumentOpener(DocumentOpener o)
{
    opener() = std::move(o);
}

std::optional<QString> workingCopy(const QString &shipped, const QString &folder)
{
    const QString copy = QDir(folder).filePath(QFileInfo(shipped).fileName());
    if (QFileInfo(copy).isFile())
        return copy;
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder) || !QFile::copy(shipped, copy))
        return std::nullopt;
    // The shipped file may be read-only; the user's copy is to be saved.
    QFile::setPermissions(copy, QFile::permissions(copy) | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
    return copy;
}

}  // namespace pelltrax

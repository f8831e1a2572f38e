#include "pelltrax/balance/workbookopener.h"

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

}  // namespace pelltrax

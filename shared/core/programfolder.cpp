#include "shared/core/programfolder.h"

#include <QCoreApplication>
#include <QDir>

namespace suite {
namespace folders {
namespace {
QString g_override;

QString ensured(const QString &path)
{
    QDir().mkpath(path);
    return path;
}
}  // namespace

QString programFolder()
{
    if (!g_override.isEmpty())
        return g_override;
    const QString env = qEnvironmentVariable("KAVRO_PROGRAM_FOLDER");
    if (!env.isEmpty())
        return QDir(env).absolutePath();
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

void setProgramFolder(const QString &path) { g_override = path.isEmpty() ? QString() : QDir(path).absolutePath(); }

QString inProgramFolder(const QString &fileName) { return QDir(programFolder()).filePath(fileName); }

QString resultsFolder() { return ensured(inProgramFolder(QStringLiteral("Results"))); }

QString inResults(const QString &fileName) { return QDir(resultsFolder()).filePath(fileName); }

QString systemPath() { return ensured(inProgramFolder(QStringLiteral("system"))); }

}  // namespace folders
}  // namespace suite

#include "caldrimont/conductors/datafileeditor.h"

#include "shared/core/errors.h"
#include "shared/core/textfile.h"

#include <QDir>
#include <QFileInfo>

namespace caldrimont {

QString readDataFileText(const QString &path)
{
    const QStringList lines = suite::splitLines(suite::fromWindows1252(suite::readWholeFile(path)));
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

void writeDataFileText(const QString &path, const QString &text)
{
    const QFileInfo info(path);
    if (!info.absoluteDir().exists())
        suite::raise(suite::err::PathNotFound);
    if (info.isDir())
        suite::raise(suite::err::PathFileAccess);
    if (info.exists()) {
        const auto writeBits = QFileDevice::WriteOwner | QFileDevice::WriteGroup
                               | QFileDevice::WriteOther;
        if (!info.isWritable() || !(info.permissions() & writeBits))
            suite::raise(suite::err::PathFileAccess);
    }
    QString body = text;
    body.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    body.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    body.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    body += QStringLiteral("\r\n");
    suite::saveWholeFile(path, suite::toLatin1Bytes(body));
}

QString readOnlyQuestion()
{
    return QStringLiteral("The file is Read Only and can't be saved by the same name.\r\n"
                          "Want to save this file by some other name...?");
}

QString noFileLabel() { return QStringLiteral("None"); }

}  // namespace caldrimont

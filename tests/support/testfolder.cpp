/*
 * Gives a test a temporary program folder, fixture bytes to fill it with, and ways to keep output
 * or explain a mismatch. Whatever is kept for a person to look at gets its path from reviewPath(),
 * whose empty result makes the keeping functions succeed without writing.
 */
#include "tests/support/testfolder.h"

#include "shared/core/programfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace suite::test {

ProgramFolderFixture::ProgramFolderFixture() { folders::setProgramFolder(m_dir.path()); }

// Runs before m_dir is destroyed, so the folder functions stop pointing at the directory before it
// is removed.
ProgramFolderFixture::~ProgramFolderFixture() { folders::setProgramFolder(QString()); }

QString ProgramFolderFixture::file(const QString &name) const { return QDir(m_dir.path()).filePath(name); }

void ProgramFolderFixture::write(const QString &name, const QByteArray &bytes) const
{
    const QString p = file(name);
    QDir().mkpath(QFileInfo(p).absolutePath());
    QFile f(p);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

QByteArray ProgramFolderFixture::read(const QString &name) const
{
    QFile f(file(name));
    // A file that cannot be opened reads as empty, just as an empty file does.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void ProgramFolderFixture::copyFixture(const QString &fixtureName, const QString &name) const
{
    write(name, fixture(fixtureName));
}

QString fixturePath(const QString &relativePath) { return QDir(QStringLiteral(SUITE_FIXTURES)).filePath(relativePath); }

QByteArray fixture(const QString &relativePath)
{
    QFile f(fixturePath(relativePath));
    // Ends the whole test program, so no test goes on with empty bytes in place of its fixture.
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(relativePath));
    return f.readAll();
}

namespace {
QString reviewPath(const QString &name)
{
    const QString dir = qEnvironmentVariable("SUITE_REVIEW_DIR");
    if (dir.isEmpty())
        return QString();
    const QString path = QDir(dir).filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    return path;
}
}  // namespace

bool saveScreenshot(const QImage &image, const QString &name)
{
    const QString path = reviewPath(name);
    return path.isEmpty() || image.save(path);
}

bool saveScreenshot(const QPixmap &picture, const QString &name) { return saveScreenshot(picture.toImage(), name); }

// Samples every third pixel both ways against the top left one, at most 10000 looks for a 300x300
// picture. The picture must not be empty, as pixel (0, 0) is read first.
bool painted(const QImage &picture)
{
    const QRgb first = picture.pixel(0, 0);
    for (int y = 0; y < picture.height(); y += 3) {
        for (int x = 0; x < picture.width(); x += 3) {
            if (picture.pixel(x, y) != first)
                return true;
        }
    }
    return false;
}

bool keepForReview(const QString &name, const QByteArray &bytes)
{
    const QString path = reviewPath(name);
    if (path.isEmpty())
        return true;
    QFile f(path);
    // A short write counts as a failure too.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QString firstDifference(const QByteArray &actual, const QByteArray &expected)
{
    qsizetype i = 0;
    // Stops at the end of the shorter string: "abc" against "abcd" differs at offset 3.
    while (i < actual.size() && i < expected.size() && actual[i] == expected[i])
        ++i;
    auto show = [](const QByteArray &b, qsizetype at) {
        // For offset 100 this takes bytes 70 to 129; for offset 10 it starts at 0.
        QByteArray s = b.mid(qMax<qsizetype>(0, at - 30), 60);
        s.replace("\r", "\\r").replace("\n", "\\n").replace("\t", "\\t");
        return QString::fromLatin1(s);
    };
    // Both excerpts go in with one arg() call, so a "%1" inside the data is not taken for a place
    // marker.
    return QStringLiteral("bytes differ at offset %1 (sizes %2 and %3)\n  actual:   ...%4...\n  expected: ...%5...")
        .arg(i)
        .arg(actual.size())
        .arg(expected.size())
        .arg(show(actual, i), show(expected, i));
}

}  // namespace suite::test

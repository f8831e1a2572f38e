#pragma once

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QTemporaryDir>

namespace suite::test {

// A fresh program folder for one test, removed afterwards; the suite's folder
// functions point at it while it lives.
class ProgramFolderFixture {
public:
    ProgramFolderFixture();
    ~ProgramFolderFixture();

    QString path() const { return m_dir.path(); }
    QString file(const QString &name) const;
    // Writes a file into the folder (sub folders are created).
    void write(const QString &name, const QByteArray &bytes) const;
    QByteArray read(const QString &name) const;
    // Copies a file of tests/fixtures into the folder under `name`.
    void copyFixture(const QString &fixture, const QString &name) const;

private:
    QTemporaryDir m_dir;
};

// The bytes of a file in tests/fixtures.
QByteArray fixture(const QString &relativePath);
QString fixturePath(const QString &relativePath);

// Pictures of windows and the actual bytes of a golden-file comparison, kept
// for a person to look at in the folder named by SUITE_REVIEW_DIR. Without
// that variable nothing is written. They return false only when a write into
// that folder fails.
bool saveScreenshot(const QImage &image, const QString &name);
bool saveScreenshot(const QPixmap &picture, const QString &name);
bool keepForReview(const QString &name, const QByteArray &bytes);
// Whether a window's picture shows anything (is not all one colour).
bool painted(const QImage &picture);

// Shows where two byte strings first differ, for golden-file comparisons.
QString firstDifference(const QByteArray &actual, const QByteArray &expected);

}  // namespace suite::test

// Compares bytes with a golden file and reports the first difference.
#define SUITE_COMPARE_BYTES(actual, expected)                                           \
    do {                                                                                \
        const QByteArray a_ = (actual), e_ = (expected);                                \
        if (a_ != e_)                                                                   \
            QFAIL(qPrintable(suite::test::firstDifference(a_, e_)));                    \
    } while (false)

#pragma once

#include <QByteArray>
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

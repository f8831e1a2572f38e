#pragma once

// What every reader harness shares: its entry point, a check that stops the
// run as a finding, a guard against any question to the user, and a scratch
// folder for the readers that only take a path.

#include "shared/core/textfile.h"
#include "shared/ui/prompt.h"

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

#define SUITE_FUZZ_ENTRY extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)

#define FUZZ_CHECK(condition)                                                                 \
    do {                                                                                      \
        if (!(condition))                                                                     \
            suite::fuzz::fail("check failed: " #condition, __FILE__, __LINE__);               \
    } while (false)

namespace suite::fuzz {

[[noreturn]] inline void fail(const char *what, const char *file, int line)
{
    std::fprintf(stderr, "%s:%d: %s\n", file, line, what);
    std::abort();
}

// A reader never asks anything; a question would wait for a user who is not
// there, so it counts as a finding.
class NoQuestions : public prompt::Responder {
public:
    prompt::Answer message(QWidget *, const prompt::Message &m) override
    {
        fail(qPrintable(QStringLiteral("message box: ") + m.text), __FILE__, __LINE__);
    }
    std::optional<QString> input(QWidget *, const prompt::InputRequest &) override { fail("input box", __FILE__, __LINE__); }
    std::optional<QString> openFile(QWidget *, const prompt::FileRequest &) override { fail("open dialog", __FILE__, __LINE__); }
    std::optional<QString> saveFile(QWidget *, const prompt::FileRequest &) override { fail("save dialog", __FILE__, __LINE__); }
    std::optional<QColor> colour(QWidget *, const prompt::ColourRequest &) override { fail("colour dialog", __FILE__, __LINE__); }
};

// The bytes of one input, with the question guard in place.
inline QByteArray input(const std::uint8_t *data, std::size_t size)
{
    static NoQuestions guard;
    prompt::setResponder(&guard);
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// The scratch folder of this process, removed at its end.
inline QString scratchFolder()
{
    static QTemporaryDir dir;
    if (!dir.isValid())
        fail("no scratch folder", __FILE__, __LINE__);
    return dir.path();
}

// Writes `bytes` as `name` in the scratch folder and returns its path.
inline QString scratchFile(const QString &name, const QByteArray &bytes)
{
    const QString path = QDir(scratchFolder()).filePath(name);
    saveWholeFile(path, bytes);
    return path;
}

// Two numbers agree to the fifteen digits a file keeps; values below the
// smallest normal double keep fewer digits and count as equal among themselves.
inline bool sameNumber(double a, double b)
{
    const double tiny = std::numeric_limits<double>::min();
    if (std::fabs(a) < tiny && std::fabs(b) < tiny)
        return true;
    return std::fabs(a - b) <= 1e-14 * std::max(std::fabs(a), std::fabs(b));
}

}  // namespace suite::fuzz

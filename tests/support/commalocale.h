#pragma once

// Switches the C library's number conversions to a locale that writes a
// decimal comma, as a user's German or French setting does. The machine may
// have no such locale built, so one is built for the test when needed.

#include <QByteArray>
#include <QProcess>
#include <QTemporaryDir>
#include <clocale>
#include <memory>

namespace suite::test {

class CommaLocale {
public:
    CommaLocale()
    {
        for (const char *name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"})
            if (std::setlocale(LC_NUMERIC, name)) {
                m_active = true;
                return;
            }
        m_dir = std::make_unique<QTemporaryDir>();
        const QString target = m_dir->filePath(QStringLiteral("de_DE.UTF-8"));
        if (QProcess::execute(QStringLiteral("localedef"),
                              {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"),
                               QStringLiteral("UTF-8"), target}) < 0)
            return;
        m_oldLocPath = qgetenv("LOCPATH");
        qputenv("LOCPATH", m_dir->path().toLocal8Bit());
        m_active = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    }
    ~CommaLocale()
    {
        std::setlocale(LC_NUMERIC, "C");
        if (m_dir) {
            if (m_oldLocPath.isNull())
                qunsetenv("LOCPATH");
            else
                qputenv("LOCPATH", m_oldLocPath);
        }
    }
    CommaLocale(const CommaLocale &) = delete;
    CommaLocale &operator=(const CommaLocale &) = delete;

    // Whether the comma locale is in force (the C library writes "0,5").
    bool active() const
    {
        if (!m_active)
            return false;
        char buf[16];
        std::snprintf(buf, sizeof buf, "%.1f", 0.5);
        return QByteArray(buf) == "0,5";
    }

private:
    bool m_active = false;
    std::unique_ptr<QTemporaryDir> m_dir;
    QByteArray m_oldLocPath;
};

}  // namespace suite::test

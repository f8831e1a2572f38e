#pragma once

// A private ODBC setup for one test: its own odbcinst.ini naming the SQLite3
// driver, its own user odbc.ini, and SQLite databases built from the schema
// script of tools/db, so that the program's connection runs through the real
// driver manager and driver without touching the user's data sources.

#include <QCoreApplication>
#include <QDateTime>
#include <QProcessEnvironment>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

namespace suite::test {

// The driver manager caches what it read of the ini files for the life of the
// process, so every test that sets up data sources runs in a child process of
// its own: SUITE_ODBC_ISOLATED() at the top of a test function reruns the
// test binary with just that function and returns its verdict.
inline bool inOdbcChild() { return qEnvironmentVariableIsSet("SUITE_ODBC_CHILD"); }

inline bool runOdbcChild(const char *function, QByteArray *output)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("SUITE_ODBC_CHILD"), QStringLiteral("1"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(function)});
    const bool finished = p.waitForFinished(60000);
    *output = p.readAll();
    return finished && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

#define SUITE_ODBC_ISOLATED()                                                           \
    do {                                                                                \
        if (!suite::test::inOdbcChild()) {                                              \
            QByteArray out_;                                                            \
            const bool ok_ = suite::test::runOdbcChild(QTest::currentTestFunction(), &out_); \
            QVERIFY2(ok_, out_.constData());                                            \
            return;                                                                     \
        }                                                                               \
    } while (false)

inline constexpr const char *SqliteOdbcDriver = "/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so";

class OdbcFixture {
public:
    // The fixture writes the files that ODBCINI and ODBCSYSINI name (the test's
    // own HOME); the databases live in a temporary folder.
    OdbcFixture()
    {
        if (qEnvironmentVariableIsEmpty("ODBCINI") || qEnvironmentVariableIsEmpty("ODBCSYSINI")) {
            qputenv("ODBCSYSINI", m_dir.path().toLocal8Bit());
            qputenv("ODBCINI", path(QStringLiteral(".odbc.ini")).toLocal8Bit());
        }
        m_userIni = qEnvironmentVariable("ODBCINI");
        const QString sys = qEnvironmentVariable("ODBCSYSINI");
        writeFile(QDir(sys).filePath(QStringLiteral("odbcinst.ini")),
                  QByteArray("[SQLite3]\nDescription=SQLite3 ODBC Driver\nDriver=") + SqliteOdbcDriver +
                      "\nUsageCount=1\n");
        writeFile(QDir(sys).filePath(QStringLiteral("odbc.ini")), QByteArray());
        writeFile(m_userIni, QByteArray());
    }
    ~OdbcFixture() { writeFile(m_userIni, QByteArray()); }

    QString path(const QString &name) const { return QDir(m_dir.path()).filePath(name); }
    QString userIni() const { return m_userIni; }

    // Adds a user data source on the SQLite3 driver for the database file.
    void addDataSource(const QString &dsn, const QString &database)
    {
        QFile f(m_userIni);
        QVERIFY(f.open(QIODevice::Append));
        f.write(QStringLiteral("[%1]\nDriver=SQLite3\nDatabase=%2\n\n").arg(dsn, database).toUtf8());
    }

    // A database file holding an empty Table1 built by the schema script,
    // then the given statements.
    QString createDatabase(const QString &name, const QStringList &statements = {})
    {
        const QString db = path(name);
        QFile schema(QStringLiteral(SUITE_SOURCE_DIR "/tools/db/table1_sqlite.sql"));
        if (!schema.open(QIODevice::ReadOnly))
            qFatal("schema script missing");
        QByteArray script = schema.readAll();
        for (const QString &s : statements)
            script += s.toUtf8() + ";\n";
        runSqlite(db, script);
        return db;
    }

    static void runSqlite(const QString &db, const QByteArray &script)
    {
        QProcess p;
        p.start(QStringLiteral("sqlite3"), {QStringLiteral("-bail"), db});
        p.write(script);
        p.closeWriteChannel();
        p.waitForFinished(20000);
        if (p.exitCode() != 0)
            qFatal("sqlite3 failed: %s", p.readAllStandardError().constData());
    }

private:
    static void writeFile(const QString &name, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(name).absolutePath());
        QFile f(name);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot write %s", qPrintable(name));
        f.write(bytes);
    }

    QTemporaryDir m_dir;
    QString m_userIni;
};

// Two bills of one meter, as Save Record leaves them.
inline QStringList twoBillRows()
{
    return {
        QStringLiteral("INSERT INTO Table1 (MeterNo, BillCycle, BillNumber, DueDate, PymtDate, Tot_Bill) "
                       "VALUES ('M-101', '2004-03-01', 'B/2004/031', '15/04/2004', 'Before due Date', 125000)"),
        QStringLiteral("INSERT INTO Table1 (MeterNo, BillCycle, BillNumber, DueDate, PymtDate, Tot_Bill) "
                       "VALUES ('M-101', '2004-04-01', 'B/2004/045', '15/05/2004', 'After due Date', 131250)"),
    };
}

}  // namespace suite::test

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

#include <pwd.h>
#include <unistd.h>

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
inline constexpr const char *PostgresOdbcDriver = "/usr/lib/x86_64-linux-gnu/odbc/psqlodbcw.so";
inline constexpr const char *PostgresBin = "/usr/lib/postgresql/15/bin";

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
                      "\nUsageCount=1\n\n[PostgreSQL]\nDescription=PostgreSQL ODBC driver (Unicode)\nDriver=" +
                      PostgresOdbcDriver + "\nUsageCount=1\n");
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

    // Adds a user data source on psqlODBC for a database of a server that
    // listens on a Unix socket in `socketFolder` only, as the role "sa".
    void addPostgresDataSource(const QString &dsn, const QString &socketFolder, int port, const QString &database)
    {
        QFile f(m_userIni);
        QVERIFY(f.open(QIODevice::Append));
        f.write(QStringLiteral("[%1]\nDriver=PostgreSQL\nServername=%2\nPort=%3\nDatabase=%4\nUsername=sa\n\n")
                    .arg(dsn, socketFolder, QString::number(port), database)
                    .toUtf8());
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

// A PostgreSQL server of the test's own: a cluster in a temporary folder,
// listening on a Unix socket there and on no network address, with trust
// for the role "sa" (the bill side's default user). initdb refuses to run as
// the superuser, which CI uses, so the server then runs as "nobody".
class PostgresServer {
public:
    static constexpr int Port = 5432;

    PostgresServer()
    {
        m_ok = m_dir.isValid() && QFileInfo::exists(QStringLiteral("%1/initdb").arg(QLatin1String(PostgresBin)));
        if (!m_ok)
            return;
        if (::geteuid() == 0) {
            const passwd *pw = ::getpwnam("nobody");
            m_ok = pw && ::chown(qPrintable(m_dir.path()), pw->pw_uid, pw->pw_gid) == 0;
            m_prefix = {QStringLiteral("setpriv"), QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                        QStringLiteral("--clear-groups"), QStringLiteral("--")};
        }
        m_ok = m_ok && run(QStringLiteral("initdb"), {QStringLiteral("-D"), data(), QStringLiteral("-U"), QStringLiteral("sa"),
                                                      QStringLiteral("--auth=trust"), QStringLiteral("-E"), QStringLiteral("UTF8")})
               && run(QStringLiteral("pg_ctl"),
                      {QStringLiteral("-D"), data(), QStringLiteral("-w"), QStringLiteral("-l"), m_dir.filePath(QStringLiteral("log")),
                       QStringLiteral("-o"),
                       QStringLiteral("-k %1 -c listen_addresses= -p %2").arg(socketFolder()).arg(Port),
                       QStringLiteral("start")});
        m_started = m_ok;
    }
    ~PostgresServer()
    {
        if (m_started)
            run(QStringLiteral("pg_ctl"), {QStringLiteral("-D"), data(), QStringLiteral("-m"), QStringLiteral("immediate"),
                                           QStringLiteral("-w"), QStringLiteral("stop")});
    }
    bool ok() const { return m_ok; }
    QString socketFolder() const { return m_dir.path(); }
    QString output() const { return m_output; }

    // A database holding Table1 of the schema script.
    bool createDatabase(const QString &name)
    {
        return psql(QStringLiteral("postgres"), {QStringLiteral("-c"), QStringLiteral("CREATE DATABASE %1").arg(name)})
               && psql(name, {QStringLiteral("-f"), QStringLiteral(SUITE_SOURCE_DIR "/tools/db/table1_postgresql.sql")});
    }

private:
    QString data() const { return m_dir.filePath(QStringLiteral("data")); }
    bool psql(const QString &db, const QStringList &args)
    {
        QProcess p;
        p.start(QStringLiteral("psql"), QStringList{QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"),
                                                    QStringLiteral("-h"), socketFolder(), QStringLiteral("-p"), QString::number(Port),
                                                    QStringLiteral("-U"), QStringLiteral("sa"), QStringLiteral("-d"), db} + args);
        p.waitForFinished(30000);
        m_output += QString::fromLocal8Bit(p.readAllStandardError());
        return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }
    bool run(const QString &tool, const QStringList &args)
    {
        QStringList command = m_prefix;
        command << QStringLiteral("%1/%2").arg(QLatin1String(PostgresBin), tool) << args;
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.setWorkingDirectory(m_dir.path());
        p.start(command.takeFirst(), command);
        p.waitForFinished(60000);
        m_output += QString::fromLocal8Bit(p.readAll());
        return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    QTemporaryDir m_dir;
    QStringList m_prefix;
    QString m_output;
    bool m_ok = false;
    bool m_started = false;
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

#pragma once

// A private ODBC setup for one test: its own odbcinst.ini naming the SQLite3
// and PostgreSQL drivers, its own user odbc.ini, and SQLite databases built
// from the schema script of tools/db, so that the program's connection runs
// through the real driver manager and driver without touching the user's data
// sources. PostgresServer below is a PostgreSQL server of the test's own.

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

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace suite::test {

// The driver manager caches what it read of the ini files for the life of the
// process, so every test that sets up data sources runs in a child process of
// its own: SUITE_ODBC_ISOLATED() at the top of a test function reruns the
// test binary with just that function (and its current row of data) and
// returns its verdict.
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

// "function" or "function:row", as QtTest takes it on its command line.
inline QByteArray currentOdbcCase()
{
    QByteArray name = QTest::currentTestFunction();
    if (const char *row = QTest::currentDataTag())
        name += ':' + QByteArray(row);
    return name;
}

#define SUITE_ODBC_ISOLATED()                                                           \
    do {                                                                                \
        if (!suite::test::inOdbcChild()) {                                              \
            QByteArray out_;                                                            \
            const bool ok_ = suite::test::runOdbcChild(suite::test::currentOdbcCase().constData(), &out_); \
            QVERIFY2(ok_, out_.constData());                                            \
            return;                                                                     \
        }                                                                               \
    } while (false)

inline constexpr const char *SqliteOdbcDriver = "/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so";
// Debian's odbc-postgresql, under the name its package registers.
inline constexpr const char *PostgresOdbcDriverName = "PostgreSQL Unicode";
inline constexpr const char *PostgresOdbcDriver = "/usr/lib/x86_64-linux-gnu/odbc/psqlodbcw.so";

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
                      "\nUsageCount=1\n\n[" + PostgresOdbcDriverName +
                      "]\nDescription=PostgreSQL ODBC driver (Unicode version)\nDriver=" + PostgresOdbcDriver +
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

    // Adds a user data source on psqlODBC, as the README's shared-database
    // steps write it.
    void addPostgresDataSource(const QString &dsn, int port, const QString &database, const QString &user,
                               const QString &password)
    {
        QFile f(m_userIni);
        QVERIFY(f.open(QIODevice::Append));
        f.write(QStringLiteral("[%1]\nDriver=%2\nServername=127.0.0.1\nPort=%3\nDatabase=%4\n"
                               "Username=%5\nPassword=%6\n\n")
                    .arg(dsn, QLatin1String(PostgresOdbcDriverName), QString::number(port), database, user,
                         password)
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

// A PostgreSQL 15 server of the test's own: a new cluster in a temporary
// folder, listening on a free port of 127.0.0.1 only and on a socket in that
// folder, owned and run by an unprivileged user (the server refuses to run
// as root: under root, "nobody" runs it), and stopped when the object goes.
// The superuser "postgres" may connect through the socket without a
// password; over TCP every role needs its password.
class PostgresServer {
public:
    static QString binDir() { return QStringLiteral("/usr/lib/postgresql/15/bin"); }

    // Empty when the server and psqlODBC are installed, else what is missing.
    static QString missing()
    {
        QStringList lacking;
        for (const char *tool : {"initdb", "pg_ctl", "psql"}) {
            if (!QFileInfo(QDir(binDir()).filePath(QLatin1String(tool))).isExecutable())
                lacking << QDir(binDir()).filePath(QLatin1String(tool));
        }
        if (!QFileInfo::exists(QLatin1String(PostgresOdbcDriver)))
            lacking << QLatin1String(PostgresOdbcDriver);
        return lacking.join(QStringLiteral(", "));
    }

    PostgresServer()
    {
        if (!m_dir.isValid()) {
            m_error = QStringLiteral("no temporary folder");
            return;
        }
        const QString data = path(QStringLiteral("data"));
        QDir().mkpath(socketDir());
        if (::geteuid() == 0) {
            // The folder and what is in it belong to the server's user.
            if (!run(QStringLiteral("chown"), {QStringLiteral("-R"), QStringLiteral("nobody:"), m_dir.path()}, false))
                return;
        }
        if (!run(tool("initdb"),
                 {QStringLiteral("-D"), data, QStringLiteral("-U"), QStringLiteral("postgres"),
                  QStringLiteral("--auth-local=trust"), QStringLiteral("--auth-host=scram-sha-256"),
                  QStringLiteral("--locale=C"), QStringLiteral("-E"), QStringLiteral("UTF8"),
                  QStringLiteral("--no-sync"), QStringLiteral("--no-instructions")},
                 true))
            return;
        // A test's server needs no durability; it must be reachable from
        // this machine only.
        QFile conf(QDir(data).filePath(QStringLiteral("postgresql.conf")));
        if (!conf.open(QIODevice::Append)) {
            m_error = QStringLiteral("cannot write postgresql.conf");
            return;
        }
        conf.write("listen_addresses = '127.0.0.1'\n"
                   "unix_socket_directories = '" + socketDir().toUtf8() + "'\n"
                   "fsync = off\nsynchronous_commit = off\nfull_page_writes = off\n");
        conf.close();
        // A port found free may be taken before the server binds it: try again.
        for (int attempt = 0; attempt < 5 && !m_running; ++attempt) {
            m_port = freePort();
            m_running = run(tool("pg_ctl"),
                            {QStringLiteral("-D"), data, QStringLiteral("-l"), path(QStringLiteral("server.log")),
                             QStringLiteral("-w"), QStringLiteral("-t"), QStringLiteral("30"), QStringLiteral("-o"),
                             QStringLiteral("-p %1").arg(m_port), QStringLiteral("start")},
                            true);
        }
        if (m_running)
            m_error.clear();
    }
    ~PostgresServer()
    {
        if (m_running)
            run(tool("pg_ctl"),
                {QStringLiteral("-D"), path(QStringLiteral("data")), QStringLiteral("-m"), QStringLiteral("fast"),
                 QStringLiteral("-w"), QStringLiteral("stop")},
                true);
    }
    PostgresServer(const PostgresServer &) = delete;
    PostgresServer &operator=(const PostgresServer &) = delete;

    bool running() const { return m_running; }
    // Why the server is not running, or the last failure of psql.
    QString error() const { return m_error; }
    int port() const { return m_port; }
    QString socketDir() const { return path(QStringLiteral("socket")); }

    // Runs a script with psql, stopping at its first error: as the superuser
    // through the socket, or as `role` with its password over TCP.
    bool psql(const QString &database, const QByteArray &script, const QString &role = QString(),
              const QString &password = QString())
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (!password.isEmpty())
            env.insert(QStringLiteral("PGPASSWORD"), password);
        p.setProcessEnvironment(env);
        const bool superuser = role.isEmpty();
        p.start(tool("psql"), {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-v"),
                               QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-h"),
                               superuser ? socketDir() : QStringLiteral("127.0.0.1"), QStringLiteral("-p"),
                               QString::number(m_port), QStringLiteral("-U"),
                               superuser ? QStringLiteral("postgres") : role, QStringLiteral("-d"), database});
        p.write(script);
        p.closeWriteChannel();
        const bool ok = p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        m_output = QString::fromLocal8Bit(p.readAll());
        if (!ok)
            m_error = m_output;
        return ok;
    }
    // What the last psql wrote (its results, notices and warnings).
    QString output() const { return m_output; }

    // The README's steps on this server: a role that logs in with its
    // password, a database it owns, and the schema script run by that role
    // over TCP. The names are the test's own plain identifiers.
    bool createBillDatabase(const QString &database, const QString &role, const QString &password)
    {
        QFile schema(QStringLiteral(SUITE_SOURCE_DIR "/tools/db/table1_postgresql.sql"));
        if (!schema.open(QIODevice::ReadOnly)) {
            m_error = QStringLiteral("schema script missing");
            return false;
        }
        const QByteArray r = role.toUtf8();
        const QByteArray roleScript = "SELECT 'CREATE ROLE " + r + " LOGIN PASSWORD ''" + password.toUtf8() +
                                      "''' WHERE NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = '" + r +
                                      "')\\gexec\nCREATE DATABASE " + database.toUtf8() + " OWNER " + r + ";\n";
        return psql(QStringLiteral("postgres"), roleScript) && psql(database, schema.readAll(), role, password);
    }

private:
    static QString tool(const char *name) { return QDir(binDir()).filePath(QLatin1String(name)); }
    QString path(const QString &name) const { return QDir(m_dir.path()).filePath(name); }

    // Runs a program, as the server's user when asServer and this is root.
    bool run(const QString &program, const QStringList &args, bool asServer)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        // The server's user may not be allowed into the test's own folder.
        p.setWorkingDirectory(m_dir.path());
        if (asServer && ::geteuid() == 0)
            p.start(QStringLiteral("runuser"),
                    QStringList{QStringLiteral("-u"), QStringLiteral("nobody"), QStringLiteral("--"), program} + args);
        else
            p.start(program, args);
        const bool ok = p.waitForFinished(45000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        if (!ok) {
            m_error = program + QStringLiteral(": ") + QString::fromLocal8Bit(p.readAll());
            QFile log(path(QStringLiteral("server.log")));
            if (log.open(QIODevice::ReadOnly))
                m_error += QString::fromLocal8Bit(log.readAll().right(2000));
        }
        return ok;
    }

    static int freePort()
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        int port = 0;
        if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) == 0 &&
            ::getsockname(fd, reinterpret_cast<sockaddr *>(&addr), &len) == 0)
            port = ntohs(addr.sin_port);
        if (fd >= 0)
            ::close(fd);
        return port;
    }

    QTemporaryDir m_dir;
    QString m_error = QStringLiteral("not started");
    QString m_output;
    int m_port = 0;
    bool m_running = false;
};

// Makes Table1 one of an earlier version, before the key of one bill per
// meter and month, which may hold two bills of a meter and month (the same
// statement on both engines).
inline QString withoutOneBillPerMonthKey() { return QStringLiteral("DROP INDEX IF EXISTS Table1_OneBillPerMonth"); }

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

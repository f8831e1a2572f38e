#include "caldrimont/bills/billdb.h"

#include "caldrimont/state/programevents.h"
#include "shared/core/errors.h"
#include "shared/core/numtext.h"
#include "shared/core/programfolder.h"
#include "shared/core/textfile.h"

#include <QFile>
#include <QHash>
#include <QFileInfo>
#include <QSettings>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <memory>


namespace caldrimont {

namespace {

const char *const DbUserKey = "Bills/DbUser";

// The statements prepared on BillConnection, by their SQL text, and the
// handle they were prepared under. Held by plain pointers: the store is
// emptied before the connection closes (an unfinished statement would keep
// the data source from letting it go), never by the program's end.
struct PreparedStatements {
    std::weak_ptr<BillConnectionHandle> on;
    QHash<QString, QSqlQuery *> queries;
};

PreparedStatements &preparedStatements()
{
    // Never destroyed, like the statements it holds.
    static PreparedStatements *const store = new PreparedStatements;
    return *store;
}

// The object that OpenBillDatabase puts in BillConnection: it closes the Qt
// connection of that name.
class QodbcBillConnection : public BillConnectionHandle {
public:
    bool isOpen() const override
    {
        return QSqlDatabase::contains(QLatin1String(BillConnectionName)) &&
               QSqlDatabase::database(QLatin1String(BillConnectionName), false).isOpen();
    }
    void close() override
    {
        releasePreparedBillQueries();
        const QString name = QLatin1String(BillConnectionName);
        if (!QSqlDatabase::contains(name))
            throw suite::RuntimeError(suite::err::ObjectClosed);
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
};

QString driverText(const QSqlError &e)
{
    // The driver's message only: QODBC does not put the connection string in
    // it, and neither do we.
    QString text = e.driverText();
    if (!e.databaseText().isEmpty())
        text += QStringLiteral(" ") + e.databaseText();
    return text.trimmed();
}

[[noreturn]] void raiseQueryError(const QSqlQuery &q)
{
    QString text = driverText(q.lastError());
    if (text.isEmpty())
        text = QStringLiteral("The query on ") + QLatin1String(BillTableName) + QStringLiteral(" failed.");
    throw suite::RuntimeError(BillQueryFailed, text);
}

QSqlDatabase openConnection()
{
    if (!BillState.BillConnection)
        throw suite::RuntimeError(suite::err::ObjectNotSet);
    QSqlDatabase db = QSqlDatabase::database(QLatin1String(BillConnectionName), false);
    if (!db.isOpen())
        throw suite::RuntimeError(suite::err::ObjectClosed);
    return db;
}

}  // namespace

QSqlDatabase openBillConnection() { return openConnection(); }

void raiseBillQueryError(const QSqlQuery &query) { raiseQueryError(query); }

QString DbUser()
{
    return QSettings().value(QLatin1String(DbUserKey), QString()).toString();
}

void setDbUser(const QString &user)
{
    QSettings().setValue(QLatin1String(DbUserKey), user);
}

QString odbcQuoted(const QString &value)
{
    const auto needsBraces = [](const QString &v) {
        if (v.isEmpty())
            return true;
        if (v.front().isSpace() || v.back().isSpace())
            return true;
        for (const QChar c : v) {
            if (c == QLatin1Char(';') || c == QLatin1Char('{') || c == QLatin1Char('}') || c == QLatin1Char('='))
                return true;
        }
        return false;
    };
    if (!needsBraces(value))
        return value;
    QString v = value;
    v.replace(QLatin1Char('}'), QStringLiteral("}}"));
    return QLatin1Char('{') + v + QLatin1Char('}');
}

QString billConnectionString(const QString &user, const QString &password)
{
    // The data source name is our own constant and goes bare: the driver
    // manager looks a braced name up with its braces.
    QString s = QStringLiteral("DSN=") + QLatin1String(BillDataSourceName) + QLatin1Char(';');
    // An empty user name leaves the data source's own entry in force.
    if (!user.isEmpty())
        s += QStringLiteral("UID=") + odbcQuoted(user) + QLatin1Char(';');
    if (!password.isEmpty())
        s += QStringLiteral("PWD=") + odbcQuoted(password) + QLatin1Char(';');
    return s;
}

bool isPostgresql(const QSqlDatabase &db)
{
    return db.driver() && db.driver()->dbmsType() == QSqlDriver::PostgreSQL;
}

bool isSqliteSource(const QSqlDatabase &db)
{
    return db.isValid() && db.driver()->dbmsType() == QSqlDriver::UnknownDbms;
}

namespace {

// SQLite keeps 2 MB of the file in memory by default: less than the index
// that a record count walks at 100,000 bills, so every count (and every
// list and report) read it again from the file. 32 MB holds the indexes and
// the bills a report reads. Only a hint (PostgreSQL caches on its server):
// a driver that refuses it loses nothing.
void keepPagesInMemory(const QSqlDatabase &db)
{
    if (!isSqliteSource(db))
        return;
    QSqlQuery q(db);
    q.exec(QStringLiteral("PRAGMA cache_size = -32768"));
}

}  // namespace

void OpenBillDatabase()
{
    releasePreparedBillQueries();
    const QString name = QLatin1String(BillConnectionName);
    if (QSqlDatabase::contains(name)) {
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
    BillState.BillConnection = std::make_shared<QodbcBillConnection>();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), name);
    if (!db.isValid())
        throw suite::RuntimeError(suite::err::DataSourceMissing,
                                  QStringLiteral("The ODBC database driver is not available."));
    // QODBC puts "DSN=" in front of a name that holds neither DRIVER= nor
    // SERVER=, and reads ".dsn" as a file data source; our string starts
    // after that prefix. A user name that would change how QODBC reads the
    // string is refused rather than passed on.
    const QString user = DbUser();
    for (const char *marker : {".dsn", "driver=", "server="}) {
        if (user.contains(QLatin1String(marker), Qt::CaseInsensitive))
            throw suite::RuntimeError(suite::err::DataSourceMissing,
                                      QStringLiteral("The user name of the data source is not valid."));
    }
    const QString full = billConnectionString(user);
    db.setDatabaseName(full.mid(4));  // without "DSN="
    if (!db.open()) {
        QString text = driverText(db.lastError());
        if (text.isEmpty())
            text = suite::errorDescription(suite::err::DataSourceMissing);
        throw suite::RuntimeError(suite::err::DataSourceMissing, text);
    }
    keepPagesInMemory(db);
}

QSqlDatabase billDatabase()
{
    if (!BillState.BillConnection || !QSqlDatabase::contains(QLatin1String(BillConnectionName)))
        return QSqlDatabase();
    return QSqlDatabase::database(QLatin1String(BillConnectionName), false);
}

bool billConnectionCreated()
{
    return BillState.BillConnection != nullptr;
}

void CloseBillConnection()
{
    if (!BillState.BillConnection)
        throw suite::RuntimeError(suite::err::ObjectNotSet);
    releasePreparedBillQueries();
    const std::shared_ptr<BillConnectionHandle> handle = std::move(BillState.BillConnection);
    BillState.BillConnection.reset();
    const bool wasOpen = handle->isOpen();
    const QString name = QLatin1String(BillConnectionName);
    if (QSqlDatabase::contains(name)) {
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
    if (!wasOpen)
        throw suite::RuntimeError(suite::err::ObjectClosed);
}

namespace {

bool isBillConnection(const QSqlDatabase &db)
{
    return BillState.BillConnection && db.isOpen() && db.connectionName() == QLatin1String(BillConnectionName);
}

// The kept statement of that text on the program's connection, if any.
QSqlQuery *keptBillQuery(const QSqlDatabase &db, const QString &sql)
{
    if (!isBillConnection(db))
        return nullptr;
    PreparedStatements &store = preparedStatements();
    if (store.on.expired() || store.on.lock() != BillState.BillConnection) {
        releasePreparedBillQueries();
        store.on = BillState.BillConnection;
    }
    return store.queries.value(sql);
}

}  // namespace

BillStatement::BillStatement(const QSqlDatabase &db, const QString &sql)
{
    if ((m_query = keptBillQuery(db, sql))) {
        m_prepared = m_kept = true;
        return;
    }
    m_own = QSqlQuery(db);
    m_own.setForwardOnly(true);
    m_prepared = m_own.prepare(sql);
    m_query = &m_own;
    if (m_prepared && isBillConnection(db)) {
        m_query = new QSqlQuery(std::move(m_own));
        preparedStatements().queries.insert(sql, m_query);
        m_kept = true;
    }
}

bool BillStatement::exec()
{
    if (m_prepared && m_query->exec())
        return true;
    if (m_kept) {
        // The error stays readable on a statement of the object's own.
        m_own = std::move(*m_query);
        m_query = &m_own;
        m_kept = false;
        releasePreparedBillQueries();
    }
    return false;
}

void BillStatement::run()
{
    if (!exec())
        raiseQueryError(*m_query);
}

std::optional<qint64> BillStatement::firstNumber()
{
    std::optional<qint64> n;
    if (m_query->next())
        n = m_query->value(0).toLongLong();
    m_query->finish();
    return n;
}

void releasePreparedBillQueries()
{
    PreparedStatements &store = preparedStatements();
    qDeleteAll(store.queries);
    store.queries.clear();
    store.on.reset();
}

qint64 countBillRecords()
{
    QSqlQuery q(openConnection());
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("Select count(*) from Table1")) || !q.next())
        raiseQueryError(q);
    bool ok = false;
    const qlonglong n = q.value(0).toLongLong(&ok);
    if (!ok || n < 0)
        throw suite::RuntimeError(suite::err::Overflow);
    return qint64(n);
}

QStringList billFieldNames()
{
    // The names are read once per connection: every chart, report and find
    // asks for them, and a second query each time would double the cost of
    // the small ones. A new connection (OpenBillDatabase makes a new handle)
    // reads them again; a failed reading is not kept.
    static std::weak_ptr<BillConnectionHandle> readOn;
    static QStringList names;
    const QSqlDatabase db = openConnection();
    if (!readOn.expired() && readOn.lock() == BillState.BillConnection)
        return names;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // Only the column names are wanted; no row needs to be read.
    if (!q.exec(QStringLiteral("Select * from Table1 where 1 = 0")))
        raiseQueryError(q);
    const QSqlRecord rec = q.record();
    QStringList read;
    for (int i = 1; i < rec.count(); ++i)
        read.append(billColumnName(rec.fieldName(i)));
    names = read;
    readOn = BillState.BillConnection;
    return names;
}

const QStringList &billColumnNames()
{
    static const QStringList names = {
        QStringLiteral("ID"),               QStringLiteral("MeterNo"),          QStringLiteral("BillCycle"),
        QStringLiteral("BillNumber"),       QStringLiteral("DueDate"),          QStringLiteral("PymtDate"),
        QStringLiteral("SupplyVoltage"),    QStringLiteral("Mtr_rent"),         QStringLiteral("Open_read"),
        QStringLiteral("Close_read"),       QStringLiteral("MF_kWh"),           QStringLiteral("MF_MD"),
        QStringLiteral("ContractDemand"),   QStringLiteral("MD_kW"),            QStringLiteral("MD_kVA"),
        QStringLiteral("Hours_Tot"),        QStringLiteral("Hours_intr"),       QStringLiteral("Hours_Rbt"),
        QStringLiteral("Trfz"),             QStringLiteral("Units_Dom"),        QStringLiteral("Units_Ind"),
        QStringLiteral("Units_Com"),        QStringLiteral("Units_cons"),       QStringLiteral("Units_Exmp"),
        QStringLiteral("IndDuty_rate"),     QStringLiteral("DomDuty_rate"),     QStringLiteral("Int_rate"),
        QStringLiteral("Avail_rate"),       QStringLiteral("PF"),               QStringLiteral("LF"),
        QStringLiteral("Enr_chg"),          QStringLiteral("LF_penalty"),       QStringLiteral("Dmd_penalty"),
        QStringLiteral("Rbt_Pay_dt"),       QStringLiteral("Net_Charge"),       QStringLiteral("Int_chg"),
        QStringLiteral("Int_chg_Dom"),      QStringLiteral("Tot_Enr_ch"),       QStringLiteral("Duty_Dom_Interim"),
        QStringLiteral("Duty_Ind_Interim"), QStringLiteral("Duty_Com_Interim"), QStringLiteral("Duty_Net_Intr"),
        QStringLiteral("Duty_Ind"),         QStringLiteral("Duty_Dom"),         QStringLiteral("Duty_Com"),
        QStringLiteral("Duty_net"),         QStringLiteral("Avail_comp"),       QStringLiteral("delay_surch"),
        QStringLiteral("Tot_Bill"),         QStringLiteral("Prod_Te"),          QStringLiteral("SpEnCons"),
        QStringLiteral("Trans_Loading"),    QStringLiteral("Trans_kVA"),        QStringLiteral("kVAr_pres"),
        QStringLiteral("kVAr_Ideal")};
    return names;
}

QString billColumnName(const QString &reported)
{
    // No two columns differ only in case, so the match is unambiguous.
    for (const QString &name : billColumnNames()) {
        if (name.compare(reported, Qt::CaseInsensitive) == 0)
            return name;
    }
    return reported;
}

BillWindowState &billWindowState()
{
    static BillWindowState state;
    return state;
}

void CountRecord()
{
    storeRecordCount(countBillRecords());
}

void storeRecordCount(qint64 count)
{
    BillState.RecordCount = count;
    billWindowState().recordCounter = QString::number(count);
}

void Combo5_data()
{
    const QStringList names = billFieldNames();
    BillWindowState &w = billWindowState();
    w.searchFields += names;
    if (w.searchFields.size() > 2)
        w.searchFieldIndex = 2;
}

MeterListContents readMeterList(const QString &path)
{
    suite::ItemReader reader = suite::ItemReader::fromFile(path);
    MeterListContents list;
    try {
        while (!reader.atEnd()) {
            if (list.ids.size() >= MaxMeters) {
                list.complete = false;
                break;
            }
            const QString id = reader.readText();
            const qint32 kva = suite::toInt32(reader.readNumber());
            // A pair counts only once both of its lines were read.
            list.ids.append(id);
            list.kva.append(kva);
        }
    } catch (const suite::RuntimeError &) {
        list.complete = false;
    }
    return list;
}

void LoadMeterList()
{
    const QString path = suite::folders::inProgramFolder(QLatin1String(MeterListFile));
    BillWindowState &w = billWindowState();
    BillState.MeterIds.clear();
    BillState.MeterKVA.fill(0);
    try {
        if (!QFileInfo::exists(path)) {
            QFile f(path);
            if (f.open(QIODevice::WriteOnly))
                f.close();
        } else {
            const MeterListContents list = readMeterList(path);
            BillState.MeterIds = list.ids;
            for (int i = 0; i < list.kva.size(); ++i)
                BillState.MeterKVA[size_t(i)] = list.kva.at(i);
            if (list.complete && !BillState.MeterIds.isEmpty()) {
                w.meterIndex = 0;
                w.transformerKva = QString::number(BillState.MeterKVA[0]);
            }
        }
    } catch (const std::exception &) {
        // The lists keep what was read; nothing is reported.
    }
    emit programEvents().meterListLoaded();
}

void FillMonthNames()
{
    BillState.MonthNames = {QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
                  QStringLiteral("April"),   QStringLiteral("May"),      QStringLiteral("June"),
                  QStringLiteral("July"),    QStringLiteral("August"),   QStringLiteral("September"),
                  QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};
}

}  // namespace caldrimont

#include "platform/Database.h"

#include <QLoggingCategory>
#include <QSqlDriver>
#include <QSqlError>

#include <sqlite3.h>

namespace {

// Prepared statements are kept by their text so that a statement run once per word does not
// pay for parsing every time. The texts differ only by table name, so the set stays small;
// the bound keeps a runaway caller from growing it without end.
constexpr int MaxCachedStatements = 128;

QString ErrorText(const QSqlError &error)
{
    QString text = error.databaseText();
    if (text.isEmpty())
        text = error.driverText();
    if (text.isEmpty())
        text = error.text();
    return text;
}

Q_LOGGING_CATEGORY(databaseLog, "quillmoor.database")

} // namespace

DatabaseError::DatabaseError(const QString &message, const QString &statement)
    : std::runtime_error(message.toStdString()), message_(message), statement_(statement)
{
}

RollbackOnFailure::RollbackOnFailure(Database &db) : db_(db), exceptions_(std::uncaught_exceptions())
{
}

RollbackOnFailure::~RollbackOnFailure()
{
    if (std::uncaught_exceptions() <= exceptions_)
        return;
    try {
        db_.Rollback();
    } catch (const DatabaseError &error) {
        qCWarning(databaseLog, "%s", qPrintable(error.Message()));
    }
}

Database::Database(const QString &filePath)
    : filePath_(filePath),
      connectionName_(QStringLiteral("quillmoor-%1").arg(reinterpret_cast<quintptr>(this), 0, 16))
{
}

Database::~Database()
{
    if (current_)
        current_->finish();
    current_ = nullptr;
    if (opened_) {
        {
            QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
            if (inTransaction_)
                db.rollback();
            DropStatements();
            db.close();
        }
        QSqlDatabase::removeDatabase(connectionName_);
    }
}

void Database::DropStatements()
{
    current_ = nullptr;
    statements_.clear();
}

void Database::EnsureOpen()
{
    if (opened_)
        return;
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        throw DatabaseError(QStringLiteral("The SQLite driver for Qt is not installed."));
    QSqlDatabase db = QSqlDatabase::contains(connectionName_)
                          ? QSqlDatabase::database(connectionName_, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
    db.setDatabaseName(filePath_);
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs_);
    if (readOnly_)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    db.setConnectOptions(options);
    if (!db.open())
        throw DatabaseError(QStringLiteral("Cannot open the database \"%1\": %2").arg(filePath_, ErrorText(db.lastError())));
    opened_ = true;
    // A file that is not a database only shows itself when it is first read.
    QSqlQuery probe(db);
    if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
        const QString why = ErrorText(probe.lastError());
        probe.finish();
        db.close();
        opened_ = false;
        throw DatabaseError(QStringLiteral("The database \"%1\" cannot be read: %2").arg(filePath_, why));
    }
}

void Database::EnsureTransaction()
{
    if (inTransaction_)
        return;
    QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
    if (!db.transaction())
        throw DatabaseError(QStringLiteral("Cannot begin a transaction: %1").arg(ErrorText(db.lastError())));
    inTransaction_ = true;
}

QSqlQuery &Database::Prepared(const QString &sql)
{
    auto found = statements_.find(sql);
    if (found != statements_.end())
        return **found;
    if (statements_.size() >= MaxCachedStatements)
        DropStatements();
    auto query = std::make_shared<QSqlQuery>(QSqlDatabase::database(connectionName_, false));
    query->setForwardOnly(true);
    if (!query->prepare(sql))
        throw DatabaseError(ErrorText(query->lastError()), sql);
    statements_.insert(sql, query);
    return *query;
}

void Database::Run(QSqlQuery &query, const QString &sql, const QVariantList &values)
{
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values.at(i));
    if (!query.exec()) {
        const QString why = ErrorText(query.lastError());
        query.finish();
        // Some failures (a full disk, say) end the whole transaction inside SQLite.
        if (inTransaction_)
            inTransaction_ = EngineInTransaction();
        throw DatabaseError(why, sql);
    }
}

int Database::Execute(const QString &sql, const QVariantList &values)
{
    Close();
    EnsureOpen();
    EnsureTransaction();
    QSqlQuery &query = Prepared(sql);
    Notify(sql);
    Run(query, sql, values);
    const int changed = query.numRowsAffected();
    query.finish();
    return changed;
}

QSqlQuery &Database::Open(const QString &sql, const QVariantList &values)
{
    Close();
    EnsureOpen();
    // A read outside a write runs on its own: its lock ends when the query is closed, so a
    // game in progress never keeps another program (or our own next write) waiting.
    QSqlQuery &query = Prepared(sql);
    Notify(sql);
    Run(query, sql, values);
    current_ = &query;
    return query;
}

QVariant Database::Scalar(const QString &sql, const QVariantList &values)
{
    QSqlQuery &query = Open(sql, values);
    QVariant result;
    if (query.next())
        result = query.value(0);
    Close();
    return result;
}

void Database::Close()
{
    if (current_)
        current_->finish();
    current_ = nullptr;
}

bool Database::EngineInTransaction() const
{
    if (!opened_)
        return false;
    const QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return inTransaction_;
    sqlite3 *connection = *static_cast<sqlite3 *const *>(handle.constData());
    return connection && sqlite3_get_autocommit(connection) == 0;
}

void Database::Commit()
{
    Close();
    if (!inTransaction_)
        return;
    Notify(QStringLiteral("COMMIT"));
    QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
    if (db.commit()) {
        inTransaction_ = false;
        return;
    }
    const DatabaseError failure(QStringLiteral("Cannot commit: %1").arg(ErrorText(db.lastError())),
                                QStringLiteral("COMMIT"));
    // A full disk makes SQLite roll the transaction back by itself; a busy file leaves it
    // open. Either way the changes are not stored, and the player is told so: what is still
    // open is taken back, so the next save starts a transaction of its own.
    if (EngineInTransaction())
        db.rollback();
    inTransaction_ = EngineInTransaction();
    throw failure;
}

void Database::Rollback()
{
    Close();
    if (!inTransaction_)
        return;
    Notify(QStringLiteral("ROLLBACK"));
    QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
    const bool done = db.rollback();
    inTransaction_ = EngineInTransaction();
    if (!done && inTransaction_)
        throw DatabaseError(QStringLiteral("Cannot roll back: %1").arg(ErrorText(db.lastError())),
                            QStringLiteral("ROLLBACK"));
}

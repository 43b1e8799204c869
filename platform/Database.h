#pragma once
// The program's one database session: one SQLite connection, one transaction and one
// statement at a time. The connection opens with the first statement. A read outside a write
// takes no lasting lock; the transaction is begun by the first write after a commit and
// rolled back when the session ends, so a change that nobody committed never reaches the
// file. After a failed commit or rollback the session's idea of the transaction is the
// engine's. Every failure throws DatabaseError.
// Values always travel as bound parameters; only table names from fixed tables are ever
// part of the statement text.

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>
#include <exception>
#include <stdexcept>

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const QString &message, const QString &statement = {});
    // SQLite's reason ("database is locked") and the statement, for the log.
    QString Message() const { return message_; }
    QString Statement() const { return statement_; }
    // What the player lost by it, in the player's words ("Your score could not be saved.");
    // set by the caller that knows, the first one to say it.
    QString Action() const { return action_; }
    void SetAction(const QString &action)
    {
        if (action_.isEmpty())
            action_ = action;
    }

private:
    QString message_;
    QString statement_;
    QString action_;
};

// Runs a step on the database; a failure goes on its way telling what was not done.
template <typename Step> decltype(auto) Explained(const QString &action, Step &&step)
{
    try {
        return step();
    } catch (DatabaseError &error) {
        error.SetAction(action);
        throw;
    }
}

class Database;

// Guards a write: when an error leaves the scope before the write's commit, what the write
// did is taken back, so a later save neither fails on it nor stores it along.
class RollbackOnFailure {
public:
    explicit RollbackOnFailure(Database &db);
    ~RollbackOnFailure();
    RollbackOnFailure(const RollbackOnFailure &) = delete;
    RollbackOnFailure &operator=(const RollbackOnFailure &) = delete;

private:
    Database &db_;
    int exceptions_;
};

class Database {
public:
    explicit Database(const QString &filePath);
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    // Runs a statement that returns no rows; returns how many rows it changed.
    int Execute(const QString &sql, const QVariantList &values = {});
    // Runs a statement that returns rows and leaves the query on them: step with next()
    // until it returns false. The query stays open until Close() or the next statement.
    // Outside a write it runs in a transaction of its own that ends when the query closes.
    QSqlQuery &Open(const QString &sql, const QVariantList &values = {});
    // Runs a query and returns its first column of the first row, or an invalid QVariant.
    QVariant Scalar(const QString &sql, const QVariantList &values = {});
    // Closes the open query, if any.
    void Close();

    // A failed commit takes back what is still open and throws: nothing of it is stored.
    void Commit();
    void Rollback();
    bool InTransaction() const { return inTransaction_; }
    bool IsOpen() const { return opened_; }

    // Lets a test or a diagnostic watch the session: the observer is called with the text of
    // each statement just before it runs, and with "COMMIT" or "ROLLBACK" when a begun
    // transaction ends. An empty observer stops the watching.
    using Observer = std::function<void(const QString &statement)>;
    void SetObserver(Observer observer) { observer_ = std::move(observer); }

    // How long a statement waits for another program's lock before it fails, from the next
    // time the connection opens. A player can wait a few seconds; the tests that hold a lock
    // on purpose need not.
    static constexpr int DefaultBusyTimeoutMs = 5000;
    void SetBusyTimeout(int milliseconds) { busyTimeoutMs_ = milliseconds; }
    // Opens the file for reading only, from the next time the connection opens: every write
    // then fails as on a file or a disk that cannot be written. For the tests, which run with
    // rights that no file mode stops.
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }

    QString FilePath() const { return filePath_; }
    QString ConnectionName() const { return connectionName_; }

private:
    void EnsureOpen();
    // Whether SQLite itself has a transaction open on the connection.
    bool EngineInTransaction() const;
    void EnsureTransaction();
    QSqlQuery &Prepared(const QString &sql);
    void Run(QSqlQuery &query, const QString &sql, const QVariantList &values);
    void DropStatements();
    void Notify(const QString &statement) const
    {
        if (observer_)
            observer_(statement);
    }

    QString filePath_;
    QString connectionName_;
    bool opened_ = false;
    int busyTimeoutMs_ = DefaultBusyTimeoutMs;
    bool readOnly_ = false;
    bool inTransaction_ = false;
    QHash<QString, std::shared_ptr<QSqlQuery>> statements_;
    QSqlQuery *current_ = nullptr;
    Observer observer_;
};

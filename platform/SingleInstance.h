#pragma once
// One copy of the game per data folder. Two copies on one folder would overwrite each other's
// settings and found words and wait on each other's database locks, so the first copy holds a
// lock file in the folder and listens for later ones; a later copy finds the lock taken,
// asks the running copy to come to the front, and ends without touching a file. A lock that
// cannot be made at all (a read-only folder, a full disk) is not another copy: the caller is
// told why, so that it can say so rather than claim the game is running.

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

// What Claim found.
struct ClaimResult {
    enum class Outcome {
        Claimed,           // no other copy runs on the folder; this one holds it now
        HeldByAnotherCopy, // another copy holds the lock
        CannotLock,        // the lock file cannot be made; nothing says another copy runs
    };
    Outcome outcome = Outcome::Claimed;
    // For CannotLock: why, in the system's words ("Read-only file system"); may be empty
    // when the system gave no reason.
    QString reason;
};

class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const QString &dataFolder, QObject *parent = nullptr);
    ~SingleInstance() override;

    // Claimed when no other copy runs on the folder; this copy then holds it until it ends and
    // hears later copies. A lock left by a copy that was killed is taken over.
    ClaimResult Claim();
    // Asks the copy holding the folder to come to the front; false when it cannot be reached.
    bool WakeRunningCopy();

    // The name later copies reach the running one by; one per data folder.
    QString ServerName() const { return serverName_; }

signals:
    // A later copy was started on the folder.
    void WakeRequested();

private:
    QString dataFolder_;
    QString serverName_;
    QLockFile lock_;
    QLocalServer server_;
};

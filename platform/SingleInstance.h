#pragma once
// One copy of the game per data folder. Two copies on one folder would overwrite each other's
// settings and found words and wait on each other's database locks, so the first copy holds a
// lock file in the folder and listens for later ones; a later copy finds the lock taken,
// asks the running copy to come to the front, and ends without touching a file.

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const QString &dataFolder, QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when no other copy runs on the folder; this copy then holds it until it ends and
    // hears later copies. A lock left by a copy that was killed is taken over.
    bool Claim();
    // Asks the copy holding the folder to come to the front; false when it cannot be reached.
    bool WakeRunningCopy();

    // The name later copies reach the running one by; one per data folder.
    QString ServerName() const { return serverName_; }

signals:
    // A later copy was started on the folder.
    void WakeRequested();

private:
    QString serverName_;
    QLockFile lock_;
    QLocalServer server_;
};

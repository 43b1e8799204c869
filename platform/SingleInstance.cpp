#include "platform/SingleInstance.h"

#include <QCryptographicHash>
#include <QLocalSocket>
#include <QTemporaryFile>

namespace {

constexpr int WakeTimeoutMs = 3000;
const QByteArray WakeWord = QByteArrayLiteral("wake\n");

QString ServerNameFor(const QString &dataFolder)
{
    const QByteArray hash = QCryptographicHash::hash(dataFolder.toUtf8(), QCryptographicHash::Sha256).toHex();
    return QStringLiteral("quillmoor-") + QString::fromLatin1(hash.left(24));
}

} // namespace

SingleInstance::SingleInstance(const QString &dataFolder, QObject *parent)
    : QObject(parent), dataFolder_(dataFolder), serverName_(ServerNameFor(dataFolder)), lock_(dataFolder + QStringLiteral("Quillmoor.lock"))
{
    // A lock whose copy is gone (killed, crashed) is stale at once: the process check decides.
    lock_.setStaleLockTime(0);
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = server_.nextPendingConnection()) {
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (socket->readAll().contains(WakeWord.trimmed()))
                    emit WakeRequested();
                socket->disconnectFromServer();
            });
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

SingleInstance::~SingleInstance()
{
    server_.close();
    if (lock_.isLocked())
        lock_.unlock();
}

namespace {

// The lock file tells only that it could not be made, not why: a file made the same way in
// the same folder meets the same refusal and names it.
QString WhyNothingCanBeWritten(const QString &dataFolder)
{
    QTemporaryFile probe(dataFolder + QStringLiteral("Quillmoor.probe.XXXXXX"));
    if (!probe.open())
        return probe.errorString();
    if (probe.write("1\n") != 2 || !probe.flush())
        return probe.errorString();
    return QString();
}

} // namespace

ClaimResult SingleInstance::Claim()
{
    if (!lock_.tryLock(0)) {
        if (lock_.error() == QLockFile::LockFailedError)
            return {ClaimResult::Outcome::HeldByAnotherCopy, {}};
        return {ClaimResult::Outcome::CannotLock, WhyNothingCanBeWritten(dataFolder_)};
    }
    // The folder is ours: a socket left by a killed copy is in the way and goes.
    if (!server_.listen(serverName_)) {
        QLocalServer::removeServer(serverName_);
        server_.listen(serverName_);
    }
    return {ClaimResult::Outcome::Claimed, {}};
}

bool SingleInstance::WakeRunningCopy()
{
    QLocalSocket socket;
    socket.connectToServer(serverName_);
    if (!socket.waitForConnected(WakeTimeoutMs))
        return false;
    socket.write(WakeWord);
    const bool sent = socket.waitForBytesWritten(WakeTimeoutMs);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(WakeTimeoutMs);
    return sent;
}

// One copy of the game per data folder: a second copy on the same folder is refused and wakes
// the first; copies on other folders do not meet; a lock left by a killed copy is taken over.

#include "platform/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QHostInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString Folder(const QTemporaryDir &dir)
{
    return dir.path() + QLatin1Char('/');
}

// The files of a folder with their sizes and contents, to see that nothing was touched.
QStringList Snapshot(const QString &folder)
{
    QStringList seen;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            seen << name + u'=' + QString::fromLatin1(file.readAll().toHex());
    }
    return seen;
}

} // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT
private slots:
    void secondCopyIsRefusedAndWakesTheFirst();
    void copiesOnOtherFoldersDoNotMeet();
    void lockOfAKilledCopyIsTakenOver();
    void freedFolderCanBeClaimedAgain();
};

void TestSingleInstance::secondCopyIsRefusedAndWakesTheFirst()
{
    QTemporaryDir dir;
    QFile settings(dir.filePath(QStringLiteral("Options.ini")));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("[Options]\nPlayer=Ann\n");
    settings.close();

    SingleInstance first(Folder(dir));
    QVERIFY(first.Claim());
    const QStringList before = Snapshot(Folder(dir));
    QSignalSpy woken(&first, &SingleInstance::WakeRequested);

    SingleInstance second(Folder(dir));
    QVERIFY(!second.Claim());
    QVERIFY(second.WakeRunningCopy());
    QTRY_COMPARE_WITH_TIMEOUT(woken.count(), 1, 30000);
    QCOMPARE(Snapshot(Folder(dir)), before);
}

void TestSingleInstance::copiesOnOtherFoldersDoNotMeet()
{
    QTemporaryDir one;
    QTemporaryDir two;
    SingleInstance first(Folder(one));
    SingleInstance other(Folder(two));
    QVERIFY(first.ServerName() != other.ServerName());
    QVERIFY(first.Claim());
    QVERIFY(other.Claim());
}

void TestSingleInstance::lockOfAKilledCopyIsTakenOver()
{
    QTemporaryDir dir;
    // The lock a copy leaves when it is killed: it names a process that is gone.
    QProcess gone;
    gone.start(QStringLiteral("true"));
    QVERIFY(gone.waitForStarted());
    const qint64 pid = gone.processId();
    QVERIFY(gone.waitForFinished());
    QFile lock(dir.filePath(QStringLiteral("Quillmoor.lock")));
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.write(QByteArray::number(pid) + "\nquillmoor\n" + QHostInfo::localHostName().toUtf8() + "\n");
    lock.close();

    SingleInstance next(Folder(dir));
    QVERIFY(next.Claim());
    SingleInstance later(Folder(dir));
    QVERIFY(!later.Claim());
}

void TestSingleInstance::freedFolderCanBeClaimedAgain()
{
    QTemporaryDir dir;
    {
        SingleInstance first(Folder(dir));
        QVERIFY(first.Claim());
    }
    SingleInstance next(Folder(dir));
    QVERIFY(next.Claim());
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"

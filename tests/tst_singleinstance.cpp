// One copy of the game per data folder: a second copy on the same folder is refused and wakes
// the first; copies on other folders do not meet; a lock left by a killed copy is taken over;
// a lock that cannot be made at all is told as what it is, not as another copy.

#include "app/Program.h"
#include "platform/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QHostInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>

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

ClaimResult::Outcome OutcomeOf(SingleInstance &instance)
{
    return instance.Claim().outcome;
}

// What the system says for an error number, in the words this process's locale gives it.
QString SystemText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// While it lives, no file this process writes may grow past the given size, as on a disk
// that has filled up; past it a write fails with "File too large" instead of ending the
// process. The limit is put back as it was.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        active_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    bool Active() const { return active_; }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
    bool active_ = false;
};

// Whether this process can write in a folder that allows no writing (root can).
bool WritesIgnorePermissions(const QString &folder)
{
    QFile probe(folder + QStringLiteral("probe"));
    const bool wrote = probe.open(QIODevice::WriteOnly);
    if (wrote)
        probe.remove();
    return wrote;
}

enum class Obstacle { FolderIsAFile, NoRoomForTheLock, ReadOnlyFolder };

} // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT
private slots:
    void secondCopyIsRefusedAndWakesTheFirst();
    void copiesOnOtherFoldersDoNotMeet();
    void lockOfAKilledCopyIsTakenOver();
    void freedFolderCanBeClaimedAgain();
    void lockThatCannotBeMadeIsNotAnotherCopy_data();
    void lockThatCannotBeMadeIsNotAnotherCopy();
    void cannotLockMessageNamesFolderAndReason();
    void gameStartsWithoutLockWhileTheFolderCanBeRead();
};

void TestSingleInstance::secondCopyIsRefusedAndWakesTheFirst()
{
    QTemporaryDir dir;
    QFile settings(dir.filePath(QStringLiteral("Options.ini")));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("[Options]\nPlayer=Ann\n");
    settings.close();

    SingleInstance first(Folder(dir));
    QCOMPARE(OutcomeOf(first), ClaimResult::Outcome::Claimed);
    const QStringList before = Snapshot(Folder(dir));
    QSignalSpy woken(&first, &SingleInstance::WakeRequested);

    SingleInstance second(Folder(dir));
    QCOMPARE(OutcomeOf(second), ClaimResult::Outcome::HeldByAnotherCopy);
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
    QCOMPARE(OutcomeOf(first), ClaimResult::Outcome::Claimed);
    QCOMPARE(OutcomeOf(other), ClaimResult::Outcome::Claimed);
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
    QCOMPARE(OutcomeOf(next), ClaimResult::Outcome::Claimed);
    SingleInstance later(Folder(dir));
    QCOMPARE(OutcomeOf(later), ClaimResult::Outcome::HeldByAnotherCopy);
}

void TestSingleInstance::freedFolderCanBeClaimedAgain()
{
    QTemporaryDir dir;
    {
        SingleInstance first(Folder(dir));
        QCOMPARE(OutcomeOf(first), ClaimResult::Outcome::Claimed);
    }
    SingleInstance next(Folder(dir));
    QCOMPARE(OutcomeOf(next), ClaimResult::Outcome::Claimed);
}

void TestSingleInstance::lockThatCannotBeMadeIsNotAnotherCopy_data()
{
    QTest::addColumn<Obstacle>("obstacle");
    QTest::addColumn<QString>("reason");
    QTest::newRow("the folder is a file") << Obstacle::FolderIsAFile << SystemText(ENOTDIR);
    QTest::newRow("a full disk") << Obstacle::NoRoomForTheLock << SystemText(EFBIG);
    QTest::newRow("a read-only folder") << Obstacle::ReadOnlyFolder << SystemText(EACCES);
}

// A folder that takes no lock file is no sign of another copy: the claim says it cannot lock,
// and why, and leaves nothing behind.
void TestSingleInstance::lockThatCannotBeMadeIsNotAnotherCopy()
{
    QFETCH(Obstacle, obstacle);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QString folder = Folder(dir);
    ClaimResult result;
    switch (obstacle) {
    case Obstacle::FolderIsAFile: {
        QFile file(dir.filePath(QStringLiteral("Quillmoor")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        folder = file.fileName() + QLatin1Char('/');
        SingleInstance instance(folder);
        result = instance.Claim();
        break;
    }
    case Obstacle::NoRoomForTheLock: {
        SingleInstance instance(folder);
        {
            const FileSizeLimit full(0);
            QVERIFY(full.Active());
            result = instance.Claim();
        }
        break;
    }
    case Obstacle::ReadOnlyFolder: {
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        const bool ignored = WritesIgnorePermissions(folder);
        if (!ignored) {
            SingleInstance instance(folder);
            result = instance.Claim();
        }
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        if (ignored)
            QSKIP("This process writes in a read-only folder (it runs as root); the other rows make the lock impossible "
                  "in ways that hold for root too.");
        break;
    }
    }
    QCOMPARE(result.outcome, ClaimResult::Outcome::CannotLock);
    QCOMPARE(result.reason, reason);
    // Neither the lock nor the look into why it failed stays behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
             obstacle == Obstacle::FolderIsAFile ? QStringList{QStringLiteral("Quillmoor")} : QStringList{});
    // Once the disk has room again the folder is claimed as usual.
    if (obstacle == Obstacle::NoRoomForTheLock) {
        SingleInstance again(folder);
        QCOMPARE(OutcomeOf(again), ClaimResult::Outcome::Claimed);
    }
}

void TestSingleInstance::cannotLockMessageNamesFolderAndReason()
{
    const QString folder = QStringLiteral("/home/ann/.local/share/Quillmoor/");
    const QString reason = SystemText(EROFS);
    const QString starting = Program::CannotLockText(folder, reason, true);
    const QString ending = Program::CannotLockText(folder, reason, false);
    for (const QString &text : {starting, ending}) {
        QVERIFY2(text.contains(folder) && text.contains(reason), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("already running")), qPrintable(text));
    }
    QVERIFY(starting != ending);
    // With no reason from the system the message says so rather than leave a gap.
    QVERIFY(Program::CannotLockText(folder, QString(), true).contains(QStringLiteral("no reason")));

    // The player reads it in the language of the game.
    QTranslator danish;
    QVERIFY(danish.load(QStringLiteral("quillmoor_da"), QStringLiteral(QUILLMOOR_LANGUAGE_DIR)));
    QCoreApplication::installTranslator(&danish);
    const QString translated = Program::CannotLockText(folder, reason, true);
    QCoreApplication::removeTranslator(&danish);
    QVERIFY2(translated != starting && translated.contains(folder) && translated.contains(reason),
             qPrintable(translated));
}

void TestSingleInstance::gameStartsWithoutLockWhileTheFolderCanBeRead()
{
    QTemporaryDir dir;
    QVERIFY(Program::CanStartWithoutLock(Folder(dir)));
    QVERIFY(!Program::CanStartWithoutLock(dir.filePath(QStringLiteral("missing/"))));
    QFile file(dir.filePath(QStringLiteral("plain")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(!Program::CanStartWithoutLock(file.fileName() + QLatin1Char('/')));
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"

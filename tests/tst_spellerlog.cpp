// The speller binding's diagnostics: silent unless their logging category is switched on, so
// a player who starts the game from a terminal reads nothing that looks like an error, and
// word for word as before once a developer asks for them.

#include "wordstore/Hunspell.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QStringList *captured = nullptr;

void Capture(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    if (captured && context.category && QByteArray(context.category) == "quillmoor.speller")
        captured->append(message);
}

// What one speller says from its making to its end: a program folder without a library, the
// system's library, a dictionary opened, the speller freed.
QStringList LinesOfOneSpeller(const QString &emptyFolder)
{
    QStringList lines;
    captured = &lines;
    const QtMessageHandler previous = qInstallMessageHandler(Capture);
    {
        THunspell speller(true, {}, HunspellSearch {emptyFolder, QStringLiteral("libhunspell-1.7.so.0")});
        speller.SetDictionary(QStringLiteral("/usr/share/hunspell/en_US.dic"));
    }
    qInstallMessageHandler(previous);
    captured = nullptr;
    return lines;
}

} // namespace

class TestSpellerLog : public QObject {
    Q_OBJECT

private slots:
    void silentUnlessSwitchedOn();
};

void TestSpellerLog::silentUnlessSwitchedOn()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());

    QVERIFY(!lcSpeller().isDebugEnabled());
    QVERIFY(lcSpeller().isWarningEnabled());
    QCOMPARE(LinesOfOneSpeller(folder.path()), QStringList());

    QLoggingCategory::setFilterRules(QStringLiteral("quillmoor.speller.debug=true"));
    const QStringList lines = LinesOfOneSpeller(folder.path());
    QLoggingCategory::setFilterRules(QString());
    QVERIFY2(lines.size() >= 3, qPrintable(lines.join(u'\n')));
    QCOMPARE(lines.first(), QStringLiteral("FindLibrary Failed to find a Hunspell Library") +
                                QDir::toNativeSeparators(QDir(folder.path()).absolutePath() + u'/') + u']');
    QVERIFY2(lines.contains(QStringLiteral("Creating Hunspell with library = libhunspell-1.7.so.0")),
             qPrintable(lines.join(u'\n')));
    QCOMPARE(lines.last(), QStringLiteral("About to destry Hunspell"));
}

int main(int argc, char *argv[])
{
    // As a player starts the program: no logging rules of the test runner's.
    qunsetenv("QT_LOGGING_RULES");
    QCoreApplication app(argc, argv);
    TestSpellerLog test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_spellerlog.moc"

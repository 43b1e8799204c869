// The speller binding: finding and loading the library, the failure texts and log lines,
// opening dictionaries, and spelling through the real library and a stand-in that lacks
// most entry points.

#include "wordstore/Hunspell.h"

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>
#include <QtTest>

#include <dlfcn.h>

namespace {

// A build-time macro gives this path. The tests use the file both as a speller library and,
// through Watch, as the source of the counters read below.
const QString PartialLibrary = QStringLiteral(QUILLMOOR_PARTIAL_HUNSPELL);
// The tests that use the real library need these two system dictionaries to be installed. Without
// them, those tests fail at SetDictionary.
const QString SystemDictionary = QStringLiteral("/usr/share/hunspell/en_US.dic");
const QString SystemFrench = QStringLiteral("/usr/share/hunspell/fr_FR.dic");

// Creates or truncates the file and writes a small two-line body. A QVERIFY failure here returns
// only from this helper, so the calling test goes on but is marked failed.
void Touch(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("1\nyes\n");
}

// Whether the process has the library file loaded, without loading it.
bool IsLoaded(const QString &path)
{
    // RTLD_NOLOAD gives a handle only if the file is already mapped, and it still raises the
    // reference count. The dlclose below puts the count back so that checking does not keep the
    // library alive.
    void *handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle != nullptr;
}

// The file the system's loader gives for the library the speller falls back on.
QString SystemLibraryFile()
{
    // The soname is opened, so the loader's search path decides which file is meant. If nothing
    // opens, the empty result makes the "cut" case below fail to open its source.
    void *handle = dlopen("libhunspell-1.7.so.0", RTLD_NOW);
    if (!handle)
        return {};
    Dl_info info {};
    // dladdr on a resolved symbol reports the file that holds it. The path is used only if that
    // call succeeds and gives a file name.
    const bool found = dladdr(dlsym(handle, "Hunspell_create"), &info) != 0 && info.dli_fname;
    const QString path = found ? QFile::decodeName(info.dli_fname) : QString();
    dlclose(handle);
    return path;
}

// A library file that cannot be loaded: "empty", "text" (no library at all) or "cut" (the
// first part of the system's library, as a copy cut short leaves it).
void WriteBrokenLibrary(const QString &path, const QString &kind)
{
    // "empty", and any kind not matched below, leaves content empty, so a zero-byte file is
    // written.
    QByteArray content;
    if (kind == QStringLiteral("text")) {
        content = "This is no library.\n";
    } else if (kind == QStringLiteral("cut")) {
        QFile whole(SystemLibraryFile());
        QVERIFY2(whole.open(QIODevice::ReadOnly), qPrintable(whole.fileName()));
        // Keeps the first 4096 bytes, so the file begins like the real library but ends long
        // before it.
        content = whole.read(4096);
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// The stand-in's watch functions.
template <typename Function>
Function Watch(const char *name)
{
    // QLibrary's destructor does not unload the library, so the resolved pointer stays callable
    // after this object goes. A name that does not resolve gives a null pointer, which the callers
    // below call without checking.
    QLibrary library(PartialLibrary);
    return reinterpret_cast<Function>(library.resolve(name));
}
// The counters belong to the loaded partial library and so to the whole process. Tests therefore
// compare them against a baseline rather than against zero.
int LiveHandles() { return Watch<int (*)()>("partial_live_handles")(); }
int HandlesAtLastCreate() { return Watch<int (*)()>("partial_handles_at_last_create")(); }
int SpellCalls() { return Watch<int (*)()>("partial_spell_calls")(); }
// The bytes of the last word the partial library was asked to spell.
QByteArray LastWord() { return Watch<const char *(*)()>("partial_last_word")(); }
// The affix path the partial library last received when a handle was created.
QString LastAffix() { return QString::fromUtf8(Watch<const char *(*)()>("partial_last_affix")()); }

} // namespace

// Each slot builds its own THunspell. Some slots pass true as the first argument, which makes the
// speller write the debug lines that those slots expect.
class TestHunspell : public QObject {
    Q_OBJECT

private slots:
    void partialLibraryIsFoundInTheProgramFolder();
    void emptyProgramFolderFallsBackToTheSystemLibrary();
    void brokenLibrariesArePassedOver_data();
    void brokenLibrariesArePassedOver();
    void whenNoLibraryLoadsEachIsNamedWithItsReason();
    void nothingToLoadLeavesASpellerThatSaysNo();
    void unloadableLibrary();
    void partialLibraryStillOpensAndSpells();
    void missingFilesChangeNothing_data();
    void missingFilesChangeNothing();
    void secondDictionaryReplacesTheFirst();
    void refusedOrFailedCreation_data();
    void refusedOrFailedCreation();
    void realLibrarySpellsRealWords();
    void spellersLiveSideBySide();
    void extraHandlesSpellLikeTheSpeller();

private:
    // One temporary folder for the whole run, removed with the test object. Files written into it
    // stay there for the slots that run later.
    QTemporaryDir folder_;
};

void TestHunspell::partialLibraryIsFoundInTheProgramFolder()
{
    // Searching the partial library's own folder finds it before the fallback name is tried.
    const QString folder = QFileInfo(PartialLibrary).absolutePath();
    // QTest::ignoreMessage fails the test if the text is never logged, so these lines must be set
    // before construction and must match exactly.
    QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("FindLibrary looks promising [%1]").arg(PartialLibrary)));
    QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("Creating Hunspell with library = ") + PartialLibrary));
    QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("Hunspell Failed to find functions in ") + PartialLibrary));
    const THunspell speller(true, {}, HunspellSearch {folder, QStringLiteral("libhunspell-1.7.so.0")});
    QCOMPARE(speller.LibraryPath(), PartialLibrary);
    // The file is found and kept as the library path, but it lacks entry points, so it counts as
    // not loaded and the error names it.
    QCOMPARE(speller.LastError(), QStringLiteral("Failed to find functions in ") + PartialLibrary);
    QVERIFY(!speller.LibraryLoaded());
    QVERIFY(!speller.Ready());
}

void TestHunspell::emptyProgramFolderFallsBackToTheSystemLibrary()
{
    QTemporaryDir empty;
    // The expected log text holds the folder in native separators with a trailing slash, so the
    // path is built the same way here.
    const QString folder = QDir::toNativeSeparators(QDir(empty.path()).absolutePath() + QLatin1Char('/'));
    // The expected text has no space before the folder, only a closing bracket after it.
    QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("FindLibrary Failed to find a Hunspell Library") + folder + QStringLiteral("]")));
    QTest::ignoreMessage(QtDebugMsg, "Creating Hunspell with library = libhunspell-1.7.so.0");
    QTest::ignoreMessage(QtDebugMsg, "Loaded library OK libhunspell-1.7.so.0");
    const THunspell speller(true, {}, HunspellSearch {empty.path(), QStringLiteral("libhunspell-1.7.so.0")});
    QCOMPARE(speller.LibraryPath(), QStringLiteral("libhunspell-1.7.so.0"));
    QVERIFY(speller.LibraryLoaded());
    QCOMPARE(speller.LastError(), QString());
    // The library is loaded, but no dictionary is set, so the speller is not ready.
    QVERIFY(!speller.Ready());
    // No dictionary yet: the library must not be asked with an empty handle.
    QVERIFY(!speller.Spell(QStringLiteral("walk")));
}

void TestHunspell::brokenLibrariesArePassedOver_data()
{
    // Each entry is a file name and a WriteBrokenLibrary kind, split at the first '='.
    QTest::addColumn<QStringList>("files"); // name=kind, in the program's folder
    QTest::newRow("an empty file") << QStringList {QStringLiteral("libhunspell-1.6.so.0=empty")};
    QTest::newRow("no library") << QStringList {QStringLiteral("libhunspell.so=text")};
    QTest::newRow("a copy cut short") << QStringList {QStringLiteral("libhunspell-1.7.so.0=cut")};
    // The failures are compared by position against this list, so the speller must report them in
    // this order.
    QTest::newRow("three broken files") << QStringList {QStringLiteral("libhunspell-1.5.so=empty"),
                                                        QStringLiteral("libhunspell-1.6.so=text"),
                                                        QStringLiteral("libhunspell-1.7.so=cut")};
}

// A library file beside the program that cannot be loaded is passed over for the next one,
// here the system's, which then spells.
void TestHunspell::brokenLibrariesArePassedOver()
{
    QFETCH(QStringList, files);
    QTemporaryDir program;
    QStringList broken;
    QStringList kinds;
    for (const QString &file : files) {
        // section(0, 0) takes the text before the first '='; section(1) takes everything after it.
        const QString path = program.filePath(file.section(u'=', 0, 0));
        kinds << file.section(u'=', 1);
        WriteBrokenLibrary(path, kinds.last());
        broken << path;
    }
    // Passing false means no debug lines are expected. The fallback soname is what the system
    // loader then resolves.
    THunspell speller(false, {}, HunspellSearch {program.path(), QStringLiteral("libhunspell-1.7.so.0")});
    QCOMPARE(speller.LibraryPath(), QStringLiteral("libhunspell-1.7.so.0"));
    QVERIFY(speller.LibraryLoaded());
    QVERIFY(speller.LibraryUsable());
    QCOMPARE(speller.LastError(), QString());
    // Each file passed over is kept with the loader's reason.
    QCOMPARE(speller.LibraryFailures().size(), broken.size());
    for (qsizetype i = 0; i < broken.size(); ++i) {
        const THunspell::LibraryFailure &failure = speller.LibraryFailures().at(i);
        QCOMPARE(failure.path, broken.at(i));
        // Each reason must mention the file it is about.
        QVERIFY(failure.reason.contains(failure.path));
        // A copy cut short is never handed to the loader, which would crash on it.
        if (kinds.at(i) == QStringLiteral("cut"))
            QVERIFY2(failure.reason.contains(QStringLiteral("cut short")), qPrintable(failure.reason));
    }
    // Setting a system dictionary and spelling shows that the fallback library really works.
    QVERIFY(speller.SetDictionary(SystemDictionary));
    QVERIFY(speller.Spell(QStringLiteral("walk")));
}

void TestHunspell::whenNoLibraryLoadsEachIsNamedWithItsReason()
{
    QTemporaryDir program;
    const QString empty = program.filePath(QStringLiteral("libhunspell-1.6.so.0"));
    WriteBrokenLibrary(empty, QStringLiteral("empty"));
    // The fallback is an absolute path to a file that does not exist, so both candidates fail. The
    // last error names the fallback, the final one tried.
    const QString absent = program.filePath(QStringLiteral("elsewhere/libhunspell-1.7.so.0"));
    THunspell speller(false, {}, HunspellSearch {program.path(), absent});
    QVERIFY(!speller.LibraryUsable());
    QCOMPARE(speller.LastError(), QStringLiteral("Failed to load library ") + absent);
    QCOMPARE(speller.LibraryFailures().size(), 2);
    // The reasons are the loader's own.
    for (const QString &path : {empty, absent}) {
        // The empty file must be the first failure and the fallback the second.
        const auto &failure = speller.LibraryFailures().at(path == empty ? 0 : 1);
        QCOMPARE(failure.path, path);
        // Loading each path again gives the loader's current message, so the expected reason is
        // not a fixed text.
        QLibrary library(path);
        QVERIFY(!library.load());
        QCOMPARE(failure.reason, library.errorString());
    }
    Touch(program.filePath(QStringLiteral("yes.dic")));
    Touch(program.filePath(QStringLiteral("yes.aff")));
    // Even with no library, SetDictionary logs a warning mentioning Hunspell_create. The pattern
    // accepts any text between the two words.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Hunspell .*Hunspell_create")));
    QVERIFY(!speller.SetDictionary(program.filePath(QStringLiteral("yes.dic"))));
}

void TestHunspell::nothingToLoadLeavesASpellerThatSaysNo()
{
    QTemporaryDir empty;
    Touch(empty.filePath(QStringLiteral("yes.dic")));
    Touch(empty.filePath(QStringLiteral("yes.aff")));
    QTest::ignoreMessage(QtDebugMsg, "Cannot find Hunspell library");
    // An empty folder and an empty fallback name leave nothing to try.
    THunspell speller(true, {}, HunspellSearch {empty.path(), {}});
    QCOMPARE(speller.LastError(), QStringLiteral("Cannot find Hunspell library"));
    QVERIFY(!speller.LibraryLoaded());

    // With both files there, opening fails on the missing library, and says so.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Hunspell .*Hunspell_create")));
    const QString dictionary = empty.filePath(QStringLiteral("yes.dic"));
    QVERIFY(!speller.SetDictionary(dictionary));
    QCOMPARE(speller.LastError(), QStringLiteral("Failed to set Dictionary ") + dictionary);
    QVERIFY(!speller.Spell(QStringLiteral("yes")));
    // Without a library or a dictionary, no extra handle can be opened.
    QVERIFY(!speller.OpenHandle());
}

void TestHunspell::unloadableLibrary()
{
    const QString path = folder_.filePath(QStringLiteral("libhunspell-missing.so"));
    QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("Failed to load library ") + path));
    // This form takes the library path directly instead of searching.
    const THunspell speller(true, path);
    QCOMPARE(speller.LastError(), QStringLiteral("Failed to load library ") + path);
    QVERIFY(!speller.LibraryLoaded());
}

void TestHunspell::partialLibraryStillOpensAndSpells()
{
    Touch(folder_.filePath(QStringLiteral("partial.dic")));
    Touch(folder_.filePath(QStringLiteral("partial.aff")));
    // A baseline, because earlier tests may already have changed the process-wide counter.
    const int liveBefore = LiveHandles();
    {
        THunspell speller(false, PartialLibrary);
        // The missing entry points make LibraryLoaded false, yet the ones present are enough to
        // open a dictionary and spell.
        QVERIFY(!speller.LibraryLoaded());
        QVERIFY(speller.SetDictionary(folder_.filePath(QStringLiteral("partial.dic"))));
        QVERIFY(speller.Ready());
        // A successful SetDictionary creates exactly one handle.
        QCOMPARE(LiveHandles(), liveBefore + 1);

        QVERIFY(speller.Spell(QStringLiteral("yes")));
        QVERIFY(!speller.Spell(QStringLiteral("no")));
        // Only the low byte of the answer counts.
        QVERIFY(!speller.Spell(QStringLiteral("lowbyte")));
        // Letters outside ASCII reach the library as UTF-8.
        QVERIFY(speller.Spell(QStringLiteral("été")));
        // "été" is three letters but five UTF-8 bytes, C3 A9, 't', C3 A9.
        QCOMPARE(LastWord(), QByteArray("\xC3\xA9t\xC3\xA9"));
    }
    // A library that lacks entry points stays loaded, but the dictionary is handed back.
    QVERIFY(IsLoaded(PartialLibrary));
    // Leaving the scope destroyed the speller, which released its handle.
    QCOMPARE(LiveHandles(), liveBefore);
}

void TestHunspell::missingFilesChangeNothing_data()
{
    // Space-separated names of the files to create before opening.
    QTest::addColumn<QString>("present");
    QTest::addColumn<QString>("opened");
    // The expected result of SetDictionary and of Ready.
    QTest::addColumn<bool>("ready");
    // The affix path the library should receive, relative to the folder.
    QTest::addColumn<QString>("affix");

    QTest::newRow("only the word file") << "lonely.dic" << "lonely.dic" << false << "";
    // The affix path comes from the opened path, for example "orphan.dic" becomes "orphan.aff". A
    // missing word file still fails.
    QTest::newRow("only the affix file") << "orphan.aff" << "orphan.dic" << false << "";
    // An empty string splits into no names with SkipEmptyParts, so nothing is created.
    QTest::newRow("neither") << "" << "absent.dic" << false << "";
    QTest::newRow("both") << "pair.dic pair.aff" << "pair.dic" << true << "pair.aff";
    // The last three characters are replaced whatever they are.
    QTest::newRow("other ending") << "words.txt words.aff" << "words.txt" << true << "words.aff";
}

void TestHunspell::missingFilesChangeNothing()
{
    QFETCH(QString, present);
    QFETCH(QString, opened);
    QFETCH(bool, ready);
    QFETCH(QString, affix);

    QTemporaryDir here;
    for (const QString &name : present.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        Touch(here.filePath(name));
    THunspell speller(false, PartialLibrary);
    // Construction already set an error about missing functions; it must survive the call below.
    const QString lastError = speller.LastError();
    QCOMPARE(speller.SetDictionary(here.filePath(opened)), ready);
    QCOMPARE(speller.Ready(), ready);
    // A missing file leaves even the last error as it was.
    QCOMPARE(speller.LastError(), lastError);
    // Only a successful open reaches the library, so only then is the affix path checked.
    if (ready)
        QCOMPARE(LastAffix(), here.filePath(affix));
}

void TestHunspell::secondDictionaryReplacesTheFirst()
{
    QTemporaryDir here;
    // The "refuse" pair is expected to make the library's create call fail.
    for (const char *name : {"first.dic", "first.aff", "second.dic", "second.aff", "refuse.dic", "refuse.aff"})
        Touch(here.filePath(QString::fromLatin1(name)));
    const int liveBefore = LiveHandles();
    THunspell speller(true, PartialLibrary);
    QVERIFY(speller.SetDictionary(here.filePath(QStringLiteral("first.dic"))));

    // These are set after the first SetDictionary, so they are matched by the lines the second
    // call writes.
    QTest::ignoreMessage(QtDebugMsg, "about to try to set dictionary");
    QTest::ignoreMessage(QtDebugMsg, "Speller destroyed");
    QVERIFY(speller.SetDictionary(here.filePath(QStringLiteral("second.dic"))));
    // The first handle was gone before the second was made.
    QCOMPARE(HandlesAtLastCreate(), liveBefore);
    QCOMPARE(LiveHandles(), liveBefore + 1);

    // A refused second dictionary leaves no handle behind, and nothing to spell with.
    QVERIFY(!speller.SetDictionary(here.filePath(QStringLiteral("refuse.dic"))));
    QVERIFY(!speller.Ready());
    QCOMPARE(speller.LastError(), QStringLiteral("Failed to set Dictionary ") + here.filePath(QStringLiteral("refuse.dic")));
    // The second dictionary's handle is released even though the new one could not be created.
    QCOMPARE(LiveHandles(), liveBefore);
    const int calls = SpellCalls();
    QVERIFY(!speller.Spell(QStringLiteral("yes")));
    // With no handle, Spell answers false without calling into the library, so the count stays the
    // same.
    QCOMPARE(SpellCalls(), calls);
}

void TestHunspell::refusedOrFailedCreation_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("logged");

    // An empty text means no warning is expected.
    QTest::newRow("refused") << "refuse" << "";
    // The "throw" pair is expected to make creation fail with this message, which the speller logs
    // as a warning.
    QTest::newRow("failure with a message") << "throw" << "Hunspell cannot parse affix file";
}

void TestHunspell::refusedOrFailedCreation()
{
    QFETCH(QString, name);
    QFETCH(QString, logged);

    QTemporaryDir here;
    Touch(here.filePath(name + QStringLiteral(".dic")));
    Touch(here.filePath(name + QStringLiteral(".aff")));
    // Written whatever the diagnostics setting.
    THunspell speller(false, PartialLibrary);
    // Set only when a text is given, because an unmatched ignoreMessage would fail the test.
    if (!logged.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(logged));
    QVERIFY(!speller.SetDictionary(here.filePath(name + QStringLiteral(".dic"))));
    QVERIFY(!speller.Ready());
    QCOMPARE(speller.LastError(), QStringLiteral("Failed to set Dictionary ") + here.filePath(name + QStringLiteral(".dic")));
}

void TestHunspell::realLibrarySpellsRealWords()
{
    // Without a path the speller searches for the default library, so this test depends on the
    // system library and its dictionaries.
    THunspell english(false);
    QVERIFY(english.LibraryLoaded());
    QVERIFY(english.SetDictionary(SystemDictionary));
    QVERIFY(english.Spell(QStringLiteral("walk")));
    QVERIFY(english.Spell(QStringLiteral("walks")));
    QVERIFY(!english.Spell(QStringLiteral("walkn")));

    THunspell french(false);
    QVERIFY(french.SetDictionary(SystemFrench));
    QVERIFY(french.Spell(QStringLiteral("élève")));
    // The same word without its second accent is rejected.
    QVERIFY(!french.Spell(QStringLiteral("éleve")));
}

void TestHunspell::spellersLiveSideBySide()
{
    THunspell first(false);
    QVERIFY(first.SetDictionary(SystemDictionary));
    {
        THunspell second(false);
        QVERIFY(second.SetDictionary(SystemFrench));
        QVERIFY(second.Spell(QStringLiteral("élève")));
    }
    // The second speller took neither the library nor the first one's dictionary with it.
    QVERIFY(IsLoaded(QStringLiteral("libhunspell-1.7.so.0")));
    QVERIFY(first.Spell(QStringLiteral("walker")));
    // The first speller keeps its English dictionary, so the French word is rejected.
    QVERIFY(!first.Spell(QStringLiteral("élève")));
}

void TestHunspell::extraHandlesSpellLikeTheSpeller()
{
    THunspell speller(false);
    // Before any dictionary is set, OpenHandle gives null.
    QVERIFY(!speller.OpenHandle());
    QVERIFY(speller.SetDictionary(SystemDictionary));
    // The extra handle is owned here and freed when the unique_ptr goes out of scope.
    const std::unique_ptr<HunspellHandle> handle = speller.OpenHandle();
    QVERIFY(handle);
    for (const char *word : {"walk", "walker", "walkr", "classes", "classs"})
        QCOMPARE(handle->Spell(word), speller.SpellUtf8(word));
}

int main(int argc, char *argv[])
{
    // The speller's diagnostics are part of what is tested here.
    qputenv("QT_LOGGING_RULES", "quillmoor.speller.debug=true");
    QCoreApplication app(argc, argv);
    TestHunspell test;
    // qExec runs the private slots in the order they are declared. Each _data slot supplies rows
    // to the slot of the same name.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hunspell.moc"

#include "wordstore/Hunspell.h"

#include "platform/LibraryFile.h"
#include "wordstore/DictionaryFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <array>
#include <exception>
#include <mutex>

// The binding's diagnostics trace every library it tries and every speller it makes and frees:
// useful when a speller will not load, noise to a player who started the game from a terminal.
// Off unless asked for: QT_LOGGING_RULES="quillmoor.speller.debug=true".
Q_LOGGING_CATEGORY(lcSpeller, "quillmoor.speller", QtInfoMsg)

namespace {

using CreateFunction = void *(*)(const char *affixPath, const char *dictionaryPath);
using DestroyFunction = void (*)(void *handle);
using SpellFunction = int (*)(void *handle, const char *word);

// Every entry point the binding knows, in the order they are resolved. Only the first three
// are called; a library that lacks any of the others is still used as far as it goes.
constexpr std::array<const char *, 10> EntryPointNames = {
    "Hunspell_create",  "Hunspell_destroy",          "Hunspell_spell",     "Hunspell_suggest",
    "Hunspell_analyze", "Hunspell_stem",             "Hunspell_get_dic_encoding",
    "Hunspell_free_list", "Hunspell_add",            "Hunspell_remove",
};

QStringList LibraryPatterns()
{
#if defined(Q_OS_WIN)
    return {QStringLiteral("*hunspell*.dll")};
#elif defined(Q_OS_MACOS)
    return {QStringLiteral("*hunspell*.dylib")};
#else
    return {QStringLiteral("*hunspell*.so*")};
#endif
}

} // namespace

// The loaded library file and its entry points, shared by the speller and its extra handles.
// The file is never unloaded: QLibrary objects on the same file share one load, and
// unloading through one of them unmaps the code under every other speller still using it.
// The library is small and the program keeps a speller for its whole run anyway.
class SpellerLibrary {
public:
    explicit SpellerLibrary(const QString &path) : library(path) {}

    // Hunspell keeps tables shared by every handle in the process and counts them without a
    // lock, so handles are made and freed one at a time, whichever speller they belong to,
    // even when they then spell in parallel.
    void *Create(const QByteArray &affixFile, const QByteArray &dictionaryFile)
    {
        const std::lock_guard<std::mutex> lock(LifecycleLock());
        return create(affixFile.constData(), dictionaryFile.constData());
    }
    void Destroy(void *handle)
    {
        const std::lock_guard<std::mutex> lock(LifecycleLock());
        destroy(handle);
    }
    bool Spell(void *handle, const char *word) const { return (spell(handle, word) & 0xFF) != 0; }
    bool CanMakeHandles() const { return create && destroy && spell; }

    QLibrary library;
    bool complete = false;
    CreateFunction create = nullptr;
    DestroyFunction destroy = nullptr;
    SpellFunction spell = nullptr;

private:
    // One for the process, as the library's own counters are.
    static std::mutex &LifecycleLock()
    {
        static std::mutex lock;
        return lock;
    }
};

HunspellSearch HunspellSearch::Default()
{
    HunspellSearch search;
    if (QCoreApplication::instance())
        search.programFolder = QCoreApplication::applicationDirPath();
    search.systemLibrary = QStringLiteral("libhunspell-1.7.so.0");
    return search;
}

THunspell::THunspell(bool verbose, QString libraryPath)
    : THunspell(verbose, std::move(libraryPath), HunspellSearch::Default())
{
}

THunspell::THunspell(bool verbose, QString libraryPath, const HunspellSearch &search)
    : libraryPath_(std::move(libraryPath)), verbose_(verbose)
{
    QStringList candidates;
    if (!libraryPath_.isEmpty()) {
        candidates << libraryPath_;
    } else {
        candidates = FindLibraries(search.programFolder);
        if (!search.systemLibrary.isEmpty())
            candidates << search.systemLibrary;
    }
    if (candidates.isEmpty()) {
        Note(QStringLiteral("Cannot find Hunspell library"));
        lastError_ = QStringLiteral("Cannot find Hunspell library");
        return;
    }
    // The first file that loads with what a speller calls is used; when none does, the last
    // one tried is kept for whatever it gave.
    for (const QString &candidate : candidates) {
        libraryPath_ = candidate;
        lastError_.clear();
        library_.reset();
        Note(QStringLiteral("Creating Hunspell with library = ") + libraryPath_);
        LoadSpellerLibrary(libraryPath_);
        if (LibraryUsable())
            break;
    }
}

THunspell::~THunspell()
{
    Note(QStringLiteral("About to destry Hunspell"));
    // The dictionary is handed back even when the library lacks entry points; the library
    // itself stays loaded (see SpellerLibrary).
    if (speller_ && library_ && library_->destroy)
        library_->Destroy(speller_);
    speller_ = nullptr;
    library_.reset();
}

QStringList THunspell::FindLibraries(const QString &folder) const
{
    if (folder.isEmpty()) {
        Note(QStringLiteral("FindLibrary Failed to find a Hunspell Library]"));
        return {};
    }
    const QDir dir(folder);
    const QString prefix = QDir::toNativeSeparators(dir.absolutePath() + QLatin1Char('/'));
    // Name order, so the same folder always gives the same library first.
    QStringList found = dir.entryList(LibraryPatterns(), QDir::Files, QDir::Name);
    if (found.isEmpty()) {
        Note(QStringLiteral("FindLibrary Failed to find a Hunspell Library") + prefix + QStringLiteral("]"));
        return {};
    }
    for (QString &name : found) {
        name.prepend(prefix);
        Note(QStringLiteral("FindLibrary looks promising [") + name + QStringLiteral("]"));
    }
    return found;
}

bool THunspell::LoadSpellerLibrary(const QString &path)
{
    auto library = std::make_shared<SpellerLibrary>(path);
    bool result = false;
    // A copy cut short would not fail to load: it would crash the loader.
    const QString cutShort = LibraryFile::CutShortReason(path);
    if (!cutShort.isEmpty() || !library->library.load()) {
        Note(QStringLiteral("Failed to load library ") + path);
        lastError_ = QStringLiteral("Failed to load library ") + path;
        libraryFailures_.append({path, cutShort.isEmpty() ? library->library.errorString() : cutShort});
    } else {
        result = true;
        QString missing; // why the first entry point that a speller calls is not there
        std::array<QFunctionPointer, EntryPointNames.size()> resolved {};
        for (std::size_t i = 0; i < EntryPointNames.size(); ++i) {
            resolved[i] = library->library.resolve(EntryPointNames[i]);
            result = result && resolved[i] != nullptr;
            if (!resolved[i] && i < 3 && missing.isEmpty())
                missing = library->library.errorString();
        }
        library->create = reinterpret_cast<CreateFunction>(resolved[0]);
        library->destroy = reinterpret_cast<DestroyFunction>(resolved[1]);
        library->spell = reinterpret_cast<SpellFunction>(resolved[2]);
        library->complete = result;
        library_ = std::move(library);
        if (!missing.isEmpty())
            libraryFailures_.append({path, missing});
    }
    if (lastError_.isEmpty() && !result) {
        lastError_ = QStringLiteral("Failed to find functions in ") + path;
        Note(QStringLiteral("Hunspell Failed to find functions in ") + path);
    }
    if (result)
        Note(QStringLiteral("Loaded library OK ") + path);
    return result;
}

bool THunspell::LibraryLoaded() const
{
    return library_ && library_->complete;
}

bool THunspell::LibraryUsable() const
{
    return library_ && library_->CanMakeHandles();
}

bool THunspell::SetDictionary(const QString &dictionaryFile)
{
    Note(QStringLiteral("about to try to set dictionary"));
    if (!QFileInfo(dictionaryFile).isFile())
        return false;
    const QString affixFile = DictionaryFiles::AffixFileOf(dictionaryFile);
    if (!QFileInfo(affixFile).isFile())
        return false;

    try {
        if (speller_) {
            if (library_ && library_->destroy)
                library_->Destroy(speller_);
            speller_ = nullptr;
            Note(QStringLiteral("Speller destroyed"));
        }
        affixFile_ = affixFile.toUtf8();
        dictionaryFile_ = dictionaryFile.toUtf8();
        if (!library_ || !library_->create)
            qCWarning(lcSpeller).noquote() << QStringLiteral("Hunspell cannot open a dictionary: Hunspell_create is not loaded");
        else
            speller_ = library_->Create(affixFile_, dictionaryFile_);
    } catch (const std::exception &error) {
        qCWarning(lcSpeller).noquote() << QStringLiteral("Hunspell ") + QString::fromLocal8Bit(error.what());
        speller_ = nullptr;
    } catch (...) {
        qCWarning(lcSpeller).noquote() << QStringLiteral("Hunspell has lost it !");
        speller_ = nullptr;
    }
    if (!Ready())
        lastError_ = QStringLiteral("Failed to set Dictionary ") + dictionaryFile;
    return Ready();
}

bool THunspell::Spell(const QString &word) const
{
    return SpellUtf8(word.toUtf8().constData());
}

bool THunspell::SpellUtf8(const char *word) const
{
    if (!speller_ || !library_ || !library_->spell)
        return false;
    if (guard_)
        return guard_([this, word] { return SpellUnguarded(word); });
    return SpellUnguarded(word);
}

bool THunspell::SpellUnguarded(const char *utf8Word) const
{
    // Without an open dictionary the library is never called: an empty handle would crash it.
    if (!speller_ || !library_ || !library_->spell)
        return false;
    return library_->Spell(speller_, utf8Word);
}

std::unique_ptr<HunspellHandle> THunspell::OpenHandle() const
{
    if (!speller_ || !library_ || !library_->CanMakeHandles())
        return nullptr;
    void *handle = nullptr;
    try {
        handle = library_->Create(affixFile_, dictionaryFile_);
    } catch (...) {
        return nullptr;
    }
    if (!handle)
        return nullptr;
    return std::unique_ptr<HunspellHandle>(new HunspellHandle(library_, handle));
}

void THunspell::Note(const QString &line) const
{
    if (verbose_)
        qCDebug(lcSpeller).noquote() << line;
}

HunspellHandle::HunspellHandle(std::shared_ptr<SpellerLibrary> library, void *handle)
    : library_(std::move(library)), handle_(handle)
{
}

HunspellHandle::~HunspellHandle()
{
    library_->Destroy(handle_);
}

bool HunspellHandle::Spell(const char *utf8Word) const
{
    return library_->Spell(handle_, utf8Word);
}

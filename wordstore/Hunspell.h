#pragma once
// The program's binding to the Hunspell spell checker. The library is loaded at run time,
// so the program starts (and says what is missing) on a machine without it. Failures are
// reported through Ready() and LastError() and written to the "quillmoor.speller" log;
// nothing here throws.

#include <QByteArray>
#include <QList>
#include <QLoggingCategory>
#include <QString>

#include <functional>
#include <memory>

Q_DECLARE_LOGGING_CATEGORY(lcSpeller)

class SpellerLibrary;
class HunspellHandle;

// Where the speller looks for the library when it is given no path: first the program's own
// folder, so a library shipped beside the program wins, then the system's library. A file
// that cannot be used (empty, damaged, of another machine) is passed over for the next.
struct HunspellSearch {
    QString programFolder;
    QString systemLibrary;

    // The folder of the running program and the system's "libhunspell-1.7.so.0".
    static HunspellSearch Default();
};

class THunspell {
public:
    // An empty library path searches as HunspellSearch::Default() says.
    explicit THunspell(bool verbose, QString libraryPath = {});
    THunspell(bool verbose, QString libraryPath, const HunspellSearch &search);
    ~THunspell();
    THunspell(const THunspell &) = delete;
    THunspell &operator=(const THunspell &) = delete;

    // Opens a ".dic" file with the affix file of the same name (its last three characters
    // replaced by "aff"), replacing the dictionary open before. Returns Ready(). When either
    // file is missing it returns false and changes nothing.
    bool SetDictionary(const QString &dictionaryFile);

    // Whether the open dictionary accepts the word; false while no dictionary is open.
    bool Spell(const QString &word) const;
    bool SpellUtf8(const char *word) const;

    // When set, every check of this speller goes through the guard, which calls ask (once or
    // more) and gives the answer: while another thread spells too, checks made here can then
    // wait for it to stand still and ask again what the process clock makes doubtful.
    using Guard = std::function<bool(const std::function<bool()> &ask)>;
    void SetGuard(Guard guard) { guard_ = std::move(guard); }
    // The answer without the guard, for the one other thread that the guard keeps apart from
    // every guarded check (the letter search ahead, whose calls run in SpellGate steps): the
    // handle is then never asked by two threads at once. Any other caller uses Spell.
    bool SpellUnguarded(const char *utf8Word) const;

    // A library file that was tried and passed over, and why, as the system's loader says it.
    struct LibraryFailure {
        QString path;
        QString reason;
    };

    bool Ready() const { return speller_ != nullptr; }
    QString LastError() const { return lastError_; }
    QString LibraryPath() const { return libraryPath_; }
    bool Verbose() const { return verbose_; }
    // True when the library was loaded with every entry point the binding knows.
    bool LibraryLoaded() const;
    // True when a library was loaded with the entry points a speller calls; without one no
    // dictionary can be opened.
    bool LibraryUsable() const;
    // The library files that could not be loaded or lack an entry point the speller calls,
    // in the order they were tried; each search candidate is tried until one is usable.
    const QList<LibraryFailure> &LibraryFailures() const { return libraryFailures_; }

    // A speller of its own on the open dictionary, for one worker thread: a Hunspell handle
    // answers one caller at a time. Null while no dictionary is open or when the library
    // refuses. May be called from any thread while this object lives.
    std::unique_ptr<HunspellHandle> OpenHandle() const;

private:
    QStringList FindLibraries(const QString &folder) const;
    bool LoadSpellerLibrary(const QString &path);
    void Note(const QString &line) const;

    void *speller_ = nullptr;
    QString lastError_;
    QString libraryPath_;
    QList<LibraryFailure> libraryFailures_;
    bool verbose_;
    std::shared_ptr<SpellerLibrary> library_;
    QByteArray affixFile_;
    QByteArray dictionaryFile_;
    Guard guard_;
};

// One more Hunspell handle on a dictionary that a THunspell has open. Use it from one
// thread at a time; it keeps the library loaded while it lives.
class HunspellHandle {
public:
    ~HunspellHandle();
    HunspellHandle(const HunspellHandle &) = delete;
    HunspellHandle &operator=(const HunspellHandle &) = delete;

    bool Spell(const char *utf8Word) const;

private:
    friend class THunspell;
    HunspellHandle(std::shared_ptr<SpellerLibrary> library, void *handle);

    std::shared_ptr<SpellerLibrary> library_;
    void *handle_;
};

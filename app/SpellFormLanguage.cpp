// The word language: the Language menu, the switch of interface, speller, word tables,
// alphabet and banned words, and the Lettrix letter set that follows it.

#include "app/SpellForm.h"

#include "game/LanguageTable.h"
#include "controls/VarnelGrid.h"
#include "game/LettersAhead.h"
#include "game/LettrixLetters.h"
#include "game/LettrixWordTest.h"
#include "platform/BusyCursor.h"
#include "platform/CodePage.h"
#include "platform/CodePoints.h"
#include "platform/HeapPages.h"
#include "platform/StopWatchClock.h"
#include "wordstore/DictionaryEncoding.h"
#include "wordstore/DictionaryFiles.h"
#include "wordstore/DictionaryImport.h"
#include "wordstore/DictionarySource.h"
#include "wordstore/WordTables.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>

#include <limits>
#include <optional>

namespace {

// The OEM code page puts the German sharp s at $E1; it has no capital of its own and is the
// one letter of the alphabets that stays in lower case.
QString AlphabetLetter(const QString &character)
{
    const QByteArray oem = CodePage::CharToOem(character);
    if (!oem.isEmpty() && static_cast<unsigned char>(oem.at(0)) == 0xE1)
        return character;
    return CodePoints::Upper(character);
}

// What the player reads when no speller library could be loaded: the files tried, and why
// each was passed over, as the system's loader says it.
QString SpellerLibraryText(const QList<THunspell::LibraryFailure> &failures, const QString &language)
{
    const auto tr = [](const char *text) { return QCoreApplication::translate("TSpellForm", text); };
    QString text = tr("No word of %1 can be checked: the Hunspell spelling library could not be loaded. Install "
                      "it, or remove or mend the file named below.")
                       .arg(language) +
                   QStringLiteral("\n");
    if (failures.isEmpty())
        text += u'\n' + tr("No Hunspell library was found beside the program or on the system.");
    for (const THunspell::LibraryFailure &failure : failures) {
        // The loader's reason names the file as a rule; where it does not, the file comes first.
        QString line = failure.reason;
        if (!line.contains(failure.path))
            line = line.isEmpty() ? failure.path : failure.path + QStringLiteral(": ") + line;
        text += u'\n' + line;
    }
    return text;
}

} // namespace

LetterSetContext TSpellForm::LetterContext()
{
    return LetterSetContext{*state_.Db,         state_.WordsTable,     *state_.SpellChecker, state_.BannedWords,
                            state_.AnswerWords, state_.HeptagramWords, state_.Random,        IsGerman};
}

void TSpellForm::LanguageClick(int number)
{
    // A click that reached the window while a switch is under way (queued before it began)
    // was made under the busy cursor, as every other input then: it is dropped.
    if (Busy.Active())
        return;
    // The menu leaves the screen and what it covered is drawn again before the switch keeps
    // the window busy: the window system hears of the closed menu, and its answer is handled.
    QGuiApplication::sync();
    repaint();
    // The click ticked the item; until the switch is made the language in play keeps the tick.
    TickLanguage(state_.LanguageNumber);
    // Storing the score of the set being left stops its clock; a switch that is refused
    // gives the set back with its time.
    const StopWatch clock = Clock0->Watch();
    if (!LeaveLetterSet(state_.Player))
        return;
    const std::uint8_t left = state_.LanguageNumber;
    state_.LanguageNumber = std::uint8_t(number & 0xFF);
    RefusalText refusal;
    bool switched = false;
    try {
        switched = SwitchLanguage(QString(), &refusal);
    } catch (const DatabaseError &error) {
        // The words of the language chosen could not be read or stored (a lock, a full disk):
        // the game stays in the language it was in, and says so in it.
        ReturnToLanguage(left, clock);
        const QString chosen = LanguageItems[std::size_t(LanguageTable::Language(number).number)]->text();
        DatabaseError told(error.Message(), error.Statement());
        told.SetAction(tr("The words of %1 could not be read or stored in the game's database, so the game stays in "
                          "%2 with your letters and the words you found. Choose the language again to try again.")
                           .arg(chosen, state_.LanguageName));
        ReportFailure([&] { throw told; });
        return;
    }
    if (!switched) {
        ReturnToLanguage(left, clock);
        QMessageBox::warning(this, windowTitle(), refusal());
        return;
    }
    // The switch drew the new letter set (the set left was stored above): the game starts on
    // it, so the player sees one set, the one kept. On the Guessly tab a Guessly game starts.
    if (state_.Game == 1)
        StartNewQuintleGame();
    else
        StartNewGame();
    WriteSettings();
}

void TSpellForm::ReturnToLanguage(std::uint8_t number, const StopWatch &clock)
{
    state_.LanguageNumber = number;
    // The letters in play are kept and their words read again. When that fails too (the same
    // lock), the board says so at the next word and New Game tries again.
    const QString letters = Letters_;
    try {
        // What the language in play lacks (its dictionary, the speller library) was told when
        // it was chosen; the player hears of the switch that failed, once.
        RefusalText toldBefore;
        SwitchLanguage(Letters_, &toldBefore);
    } catch (const DatabaseError &) {
        WordsReady = false;
    }
    // The set goes on as before the click: running or waiting for a word, with its time
    // (and that is the time the settings file keeps).
    if (Letters_ == letters)
        Clock0->Restore(clock);
    WriteSettings();
}

void TSpellForm::LanguageChange(const QString &letters)
{
    SwitchLanguage(letters, nullptr);
}

void TSpellForm::TickLanguage(int number)
{
    for (std::size_t i = 0; i < LanguageItems.size(); ++i)
        LanguageItems[i]->setChecked(int(i) == number);
}

void TSpellForm::ShowInterfaceLanguage()
{
    state_.Interface.SwitchTo(QStringLiteral("en"), state_.Messages);
    // A number no menu item has (only a hand-edited settings file holds one) is English, and
    // is stored as such at exit.
    const LanguageInfo &language = LanguageTable::Language(state_.LanguageNumber);
    state_.LanguageNumber = std::uint8_t(language.number);
    LanguageMenu->setIcon(FlagIcon(language.number));
    state_.Interface.SwitchTo(language.code, state_.Messages);
    RetranslateUi();

    for (int i = 0; i < 9; ++i)
        RankTitles[std::size_t(i)] = state_.Messages[qmId(qm_0 + i)];
    TickLanguage(language.number);
    state_.LanguageName = LanguageItems[std::size_t(language.number)]->text();
    setWindowTitle(state_.Messages[qm_quillmoor] + u' ' + ProgramState::VersionText);
    ShowWordCount();
}

bool TSpellForm::SwitchLanguage(const QString &letters, RefusalText *refusal)
{
    std::optional<BusyCursor> busy(std::in_place);
    const BusyWindows::Span span(Busy);
    QString letterSet = letters;
    // Until the words are read again the board takes no word and no score is stored.
    WordsReady = false;

    ShowInterfaceLanguage();
    const LanguageInfo &language = LanguageTable::Language(state_.LanguageNumber);
    DictionaryFile = language.dictionaryFile;
    state_.WordsTable = language.WordsTable();
    state_.QuintlesTable = language.QuintlesTable();
    IsGerman = language.number == LanguageTable::German;

    // A New Game in the language in use keeps its speller: opening the dictionary again would
    // give the same speller and cost the player the sets drawn ahead with it.
    const QString dictionaryPath = DictionaryFiles::Resolve(DictionaryFile, state_.DictionaryFolders);
    const bool sameSpeller = Prefetch && Prefetch->WordsTable() == state_.WordsTable && state_.SpellChecker &&
                             state_.SpellChecker->Ready() && !dictionaryPath.isEmpty() &&
                             dictionaryPath == SpellerDictionary;
    if (!sameSpeller) {
        EndPrefetch();
        SpellerDictionary.clear();
        state_.SpellChecker.reset();
        // The old dictionary and what the search ahead used are freed: their pages go back
        // before the next dictionary is read, so a tour of the languages does not pile up.
        HeapPages::GiveBack();
        state_.SpellChecker = std::make_unique<THunspell>(true, QString(), state_.SpellerLibraries);
    }
    state_.AnswerWords.Clear();
    if (Grid)
        Grid->update();

    // A dictionary in another encoding is refused before the speller opens it: the speller
    // would take no word with a letter beyond ASCII, whatever the word tables hold.
    bool readable = true;
    if (!sameSpeller && !dictionaryPath.isEmpty()) {
        try {
            DictionaryEncoding::RequireUtf8(dictionaryPath);
        } catch (const DictionaryDamagedError &refused) {
            return RefuseDictionary(refused, busy, refusal);
        } catch (const DictionaryReadError &) {
            readable = false; // an affix file that cannot be read is no dictionary either
        }
    }
    if (!sameSpeller && (dictionaryPath.isEmpty() || !readable || !state_.SpellChecker->SetDictionary(dictionaryPath))) {
        busy.reset(); // the player reads the message with the normal cursor
        const int number = language.number;
        // Without the library no dictionary opens, whichever is there: the library is named.
        const bool library = state_.SpellChecker->LibraryUsable();
        const QList<THunspell::LibraryFailure> failures = state_.SpellChecker->LibraryFailures();
        RefusalText text = [this, number, library, failures] {
            const QString name = LanguageItems[std::size_t(number)]->text();
            return library ? name + u' ' + state_.Messages[qm_nodict] : SpellerLibraryText(failures, name);
        };
        if (refusal)
            *refusal = std::move(text);
        else
            QMessageBox::warning(this, windowTitle(), text());
        return false;
    }

    SpellerDictionary = dictionaryPath;
    Explained(tr("The words of %1 could not be read from the game's database: no word can be played until they "
                 "are. Choose the language again or click New Game to try again.")
                  .arg(state_.LanguageName),
              [&] { WordsReady = ReadLanguageWords(letterSet, dictionaryPath, language.number, busy, refusal); });
    if (!WordsReady)
        return false;
    ShuffleLetters(0);
    ShowGrade();
    return true;
}

bool TSpellForm::ReadLanguageWords(QString &letterSet, const QString &dictionaryPath, int languageNumber,
                                   std::optional<BusyCursor> &busy, RefusalText *refusal)
{
    Database &db = *state_.Db;
    CheckDatabaseVersion(db, ProgramState::VersionText);
    CheckWordRules(db);
    // The two tables come from one import: a language that lacks either is imported again,
    // and so is one whose dictionary has changed since (mended, or updated by the system).
    const bool tablesThere = TableExists(db, state_.WordsTable) && TableExists(db, state_.QuintlesTable);
    const bool dictionaryChanged = tablesThere && !WordTablesAreCurrent(db, state_.WordsTable, dictionaryPath);
    const bool importing = !tablesThere || dictionaryChanged;
    // The score of the game in progress on the tables it was played on, for the case that the
    // new ones have no set of its letters (a dictionary with other letters): then the game
    // cannot go on, and this is the score it leaves.
    std::optional<double> scoreBeforeImport;
    if (importing) {
        EndPrefetch();
        if (!letterSet.isEmpty() && !state_.FoundWords.IsEmpty() && TableExists(db, state_.WordsTable))
            scoreBeforeImport = ScoreOnTheTablesInUse(dictionaryPath);
        try {
            Explained(tr("The %1 dictionary could not be stored in the game's database.").arg(state_.LanguageName),
                      [&] {
                          const RollbackOnFailure guard(db);
                          // Sets drawn from the language's old tables are no sets of the new ones.
                          LettersAhead::Forget(db, state_.WordsTable);
                          // The window keeps painting through the import, busy.
                          ImportOptions options;
                          options.progress = [this] { Busy.Pump(); };
                          ImportDictionary(db, *state_.SpellChecker, dictionaryPath, state_.WordsTable,
                                           state_.QuintlesTable, languageNumber, options);
                      });
        } catch (const DictionaryDamagedError &damaged) {
            // Nothing was written and nothing is emptied: the found words and the letters
            // stay, and the language is imported when it is chosen once the file is whole.
            return RefuseDictionary(damaged, busy, refusal);
        }
        // A game in progress outlives new word tables (an update of the word rules imports
        // them again): its letters and found words stay while the letters are a set of the
        // language, as checked below. A language's first import starts with a new set.
        if (state_.FoundWords.IsEmpty())
            letterSet.clear();
    }

    state_.AlphabetText = db.Scalar(QStringLiteral("Select Wd from ") + state_.WordsTable +
                                        QStringLiteral(" where Pan=?"),
                                    {QStringLiteral("2")})
                              .toString();
    state_.AlphabetLetters.Clear();
    for (const QString &character : CodePoints::Split(state_.AlphabetText))
        state_.AlphabetLetters.Add(AlphabetLetter(character));
    // Letters that cannot be played in this language (its dictionary changed its letters, a
    // hand-edited settings file, more than seven letters from anywhere) make way for a new
    // set, and the words found with them go: their score is stored first, and the player is
    // told.
    if (!letterSet.isEmpty() && !LettrixLetters::IsLetterSetOf(Letters_, state_.AlphabetText)) {
        const std::optional<double> score = importing ? scoreBeforeImport
                                            : state_.FoundWords.IsEmpty() ? std::nullopt
                                                                          : ScoreOfLetters(*state_.SpellChecker);
        const bool stored = score && StoreScoreOfLetters(*score);
        busy.reset();
        QMessageBox::information(this, windowTitle(),
                                 UnplayableLettersText(Letters_, dictionaryChanged, stored ? score : std::nullopt));
        busy.emplace();
        letterSet.clear();
        Letters_.clear();
        state_.FoundWords.Clear();
    }

    ReadBannedWords(db, state_.WordsTable, state_.BannedWords);
    if (!Prefetch)
        StartPrefetch();

    NewWord->setText(QString());
    if (letterSet.isEmpty() && !RefusedLetters.isEmpty()) {
        busy.reset();
        QMessageBox::information(this, windowTitle(), UnplayableLettersText(RefusedLetters, false, std::nullopt));
        busy.emplace();
        RefusedLetters.clear();
    }
    if (letterSet.isEmpty() && !GetLetters()) {
        busy.reset();
        QMessageBox::information(this, windowTitle(), state_.Messages[qm_unable]);
        busy.emplace();
    }
    Prefetch->ListFor(Letters_, state_.AnswerWords, state_.HeptagramWords);
    LettrixWordTest::AnswerFoundWords(state_.FoundWords, state_.AnswerWords);
    return true;
}

void TSpellForm::StartPrefetch()
{
    LetterPrefetch::Source source;
    source.databaseFile = state_.Db->FilePath();
    source.wordsTable = state_.WordsTable;
    source.german = IsGerman;
    source.banned = state_.BannedWords;
    // The sets come from a generator of their own, seeded from the program's.
    const auto seed = std::uint32_t(state_.Random.Below(std::numeric_limits<int>::max()));
    Prefetch = std::make_unique<LetterPrefetch>(std::move(source), *state_.Db, *state_.SpellChecker, seed);
}

void TSpellForm::EndPrefetch()
{
    if (!Prefetch)
        return;
    // The sets ready and not played wait in the database for the player's return to the
    // language; a failure to keep them loses nothing but the time to draw them again, so it
    // stops neither a language switch nor the end of the program.
    const std::unique_ptr<LetterPrefetch> ending = std::move(Prefetch);
    for (int kept = 0; kept < KeptSetsAhead; ++kept) {
        std::optional<PreparedLetters> set = ending->TakeIfReady();
        if (!set || !set->found || set->stop)
            break;
        bool stored = false;
        const bool written = WriteTellingOnce(SetsAheadWriteFailed, [&] {
            stored = Explained(tr("The letter sets drawn ahead could not be kept for your next game."),
                               [&] { return LettersAhead::Save(*state_.Db, ending->WordsTable(), *set); });
            SetsAheadWriteFailed = false;
        });
        if (!written || !stored)
            break;
    }
}

std::optional<PreparedLetters> TSpellForm::TakeKeptLetters()
{
    std::optional<LettersAhead::KeptLetters> kept = LettersAhead::First(*state_.Db, state_.WordsTable);
    if (!kept)
        return std::nullopt;
    // A set that stays in the database would come back at every New Game: one that cannot be
    // taken out is not played, and the search ahead gives the set instead.
    const bool removed = WriteTellingOnce(SetsAheadWriteFailed, [&] {
        Explained(tr("A letter set drawn ahead could not be taken out of the game's database, so new letters "
                     "are drawn for your game."),
                  [&] { LettersAhead::Remove(*state_.Db, state_.WordsTable, *kept); });
        SetsAheadWriteFailed = false;
    });
    if (!removed)
        return std::nullopt;
    return std::move(kept->set);
}

bool TSpellForm::GetLetters()
{
    BusyCursor busy;
    NewWord->setText(QString());
    // A set kept from the last visit to the language comes first; the search ahead starts
    // meanwhile for the sets after it.
    std::optional<PreparedLetters> kept = TakeKeptLetters();
    if (!Prefetch)
        StartPrefetch();
    if (kept)
        Prefetch->Adopt(*kept);
    // The first set of a language waits for the search: the window keeps painting meanwhile.
    const PreparedLetters set = kept ? *kept : Prefetch->Take([this] { Busy.Pump(); });
    Letters_ = set.letters;
    StopSearch = set.stop;
    Prefetch->ListFor(Letters_, state_.AnswerWords, state_.HeptagramWords);
    for (const QString &w : set.triedHeptagrams)
        state_.HeptagramWords.Add(w);
    const bool found = set.found && !set.stop;
    if (found) {
        ShuffleLetters(0);
        state_.FoundWords.Clear();
        FillGrid();
        SaveScore();
    }
    return found;
}

void TSpellForm::StartNewGame()
{
    MessagesEnabled = true;
    Grade->setText(QStringLiteral(" "));
    state_.HeptagramWords.Clear();
    if (state_.FoundWords.IsEmpty()) {
        if (Prefetch)
            Prefetch->ListFor(Letters_, state_.AnswerWords, state_.HeptagramWords);
        else if (state_.SpellChecker && state_.SpellChecker->Ready())
            LettrixLetters(LetterContext()).NewListHeptagrams(Letters_);
        state_.Elapsed = 0;
    }
    FillGrid();
    // A score that cannot be stored here stops nothing: the game goes on with its keys and
    // its clock, and the score is stored when the set is left.
    SaveScoreInPlay();
    ShuffleLetters(0);
    SetupClock();
}

#pragma once
// Everything the windows share for the whole run: the data folder, the database session,
// the word lists, the player's settings and the random generator. The main window owns the
// one instance; every other window and the word store are handed a reference to it.

#include "game/InterfaceLanguage.h"
#include "game/qmconst.h"
#include "controls/MyIniFile.h"
#include "platform/Database.h"
#include "platform/RandomSource.h"
#include "platform/WordList.h"
#include "wordstore/DictionaryFiles.h"
#include "wordstore/Hunspell.h"

#include <QString>

#include <cstdint>
#include <memory>

struct ProgramState {
    static inline const QString VersionText = QStringLiteral("2.15");

    QString DataFolder;              // with a trailing separator
    std::unique_ptr<Database> Db;    // the one database session of the run

    WordList AnswerWords{false};     // every valid word of the current seven letters
    WordList FoundWords{true};       // the words found in the current Lettrix game
    WordList HeptagramWords{true};   // the Heptagrams among answers and found words
    WordList BannedWords{false};     // the banned words of the current language
    WordList AlphabetLetters{false}; // the letters of the current language

    QString Player;
    int Game = 0;                    // 0 Lettrix, 1 Guessly
    std::uint8_t LanguageNumber = 0; // 0 English … 6 Spanish
    QString HiddenWord;              // the hidden Guessly word
    QString OptionLetters;           // the letters last confirmed in the options window
    int ClockStyle = 0;              // 0 digital, 1 analog, 2 no clock
    bool ShowSeconds = true;
    int Elapsed = 0;                 // seconds on the Lettrix clock, carried between runs
    TRect MainScreen;
    TRect HistScreen;

    RandomSource Random;

    MessageTexts Messages;           // the current message texts
    InterfaceLanguage Interface;     // the catalogue the windows are shown in
    std::unique_ptr<THunspell> SpellChecker; // the speller of the current language
    QString LanguageName;            // the language's menu caption, as translated
    QString WordsTable;              // "<code>_Words"
    QString QuintlesTable;           // "<code>_Quintles"
    QString AlphabetText;            // the alphabet row of the word table
    QStringList DictionaryFolders = DictionaryFiles::DefaultSearchFolders();
    HunspellSearch SpellerLibraries = HunspellSearch::Default(); // where the speller library is looked for

    QString DatabaseFile() const { return DataFolder + QStringLiteral("Quillmoor.db"); }
    QString SettingsFile() const { return DataFolder + QStringLiteral("Options.ini"); }
};

#pragma once
// The main window: both games on one tab strip, the menu, and the program's life cycle
// (creation, first show, destruction). Owns the program state that every window shares.

#include "game/GuessMarking.h"
#include "game/LetterPrefetch.h"
#include "game/LettersAhead.h"
#include "game/LettrixLetters.h"
#include "game/ProgramState.h"
#include "controls/WindowPlace.h"
#include "platform/Colors.h"
#include "platform/ColorValues.h"

#include "platform/BusyCursor.h"
#include "platform/BusyWindows.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class Canvas;
class QAction;
class QFrame;
class QIcon;
class QLabel;
class QMenu;
class QScrollArea;
class QPainter;
class QRect;
class QTabBar;
class QTimer;
class QWidget;

class TALProgressBar;
class TFormatOptions;
class TVarnelGrid;
class TWordKey;
class TPanelButton;
class StopWatch;
class StopWatchClock;
class TQMForm;
class THistoryForm;
class THelpForm;
class TAnswerForm;
class DictionaryDamagedError;

class TSpellForm;

// Hands every key press of the application to the main window before any control sees it.
// Installed on the whole application, so it must be gone before the window it calls starts
// to come apart: the window holds it as its last member, and it takes itself off the
// application as it goes.
class KeyPreviewFilter : public QObject {
public:
    explicit KeyPreviewFilter(TSpellForm &form);
    ~KeyPreviewFilter() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TSpellForm &form_;
};

class TSpellForm : public QMainWindow {
    Q_OBJECT
public:
    // Creates the window from its layout, then completes it (FormCreate).
    explicit TSpellForm(QWidget *parent = nullptr);
    ~TSpellForm() override;

    // The four smaller windows, created after this one.
    void AttachWindows(TQMForm *options, THistoryForm *history, THelpForm *help, TAnswerForm *answers);

    // The window's inside as designed, also its minimum size where the screen has room for
    // it; on a smaller screen the window is smaller and its pages scroll.
    static constexpr QSize DesignedSize{775, 725};

    ProgramState &State() { return state_; }
    const QString &Letters() const { return Letters_; }
    // The letter sets kept for the next visit to a language.
    static constexpr int KeptSetsAhead = LettersAhead::KeptPerLanguage;
    // Letter sets the search ahead has ready for the next New Game.
    int SetsReadyAhead() const { return Prefetch ? Prefetch->ReadyCount() : 0; }

    // Saves the window's bounds, the settings and the Lettrix score; run once at shutdown,
    // after the other windows are gone and before this one is.
    void FormDestroy();

    // Game tabs (SpellFormTabs.cpp). TabChange keeps Game equal to the tab strip's index,
    // shows its page and starts (Guessly) or resumes (Lettrix) its game.
    void TabChange();
    // Puts the active game's clock at the stored seconds (0 for Guessly), in the chosen
    // style, held until the first word is submitted.
    void SetupClock();
    // Gives a clock the face of the chosen style, with or without seconds, shown or hidden.
    void ShowClockStyle(StopWatchClock &clock);
    // Re-places the active page's controls for the window's size.
    void FormResize();
    StopWatchClock *ActiveClock() const { return CurrentClock; }
    // Switches interface, speller, word tables, alphabet and banned words to the current
    // language; a non-empty letter set is kept, an empty one makes it draw a new set.
    void LanguageChange(const QString &letters);
    // The Language menu: switch to the language and start a new game in it, on the one new
    // letter set the switch draws. A language whose dictionary is missing or refused, or
    // whose words cannot be read, leaves the program in the language it was in, with its
    // letters and found words.
    void LanguageClick(int number);
    // Draws a new letter set; false when none was found (the caller tells the player).
    bool GetLetters();
    // Starts a Lettrix game on the current letters, or resumes the one in progress.
    void StartNewGame();
    // Deals the letters to the keys, shuffles the outer six and lays the keys out, once
    // per round plus once more.
    void ShuffleLetters(int rounds);

    // Word entry (SpellFormKeys.cpp, SpellFormWordEntry.cpp). FormUTF8KeyPress takes every
    // typed character before the control with the focus, and a clicked key's letter.
    void FormUTF8KeyPress(const QString &key);
    void EnterBtnClick();
    void WordBackSpace();
    void Timer1Timer();

    // Score (SpellFormScore.cpp).
    void ShowGrade();
    // Stores the Lettrix score of the current letter set for the player.
    void SaveScore();
    // Stores the score of the letter set the player leaves (New Game, another language,
    // player or letter set), for the player who played it, before its found words go. When
    // the score cannot be stored the player is told why and chooses: keep the set (false: it
    // is not left) or leave it without its score (true).
    bool LeaveLetterSet(const QString &player);
    // Whether the words of the current language were read: only then are words taken and
    // scores stored.
    bool WordsReadyValue() const { return WordsReady; }
    void FillGrid();
    // "12 words" under the found words, in the interface language.
    void ShowWordCount();
    double ScoreRatioValue() const { return ScoreRatio; }
    int RankIndexValue() const { return RankIndex; }
    void SetMeasuringBold(bool on) { MeasuringBold = on; }

    // Letter keys (SpellFormLetterKeys.cpp), numbered 1..7; key 1 is the centre key.
    TWordKey *Key(int number) const { return Keys[std::size_t(number - 1)]; }

    bool IsGermanLanguage() const { return IsGerman; }
    const std::array<QString, 9> &Ranks() const { return RankTitles; }

    // Starts a Guessly game: empty board, a new hidden word, every letter unused, clock at 0.
    void StartNewQuintleGame();

public slots:
    void DonateBtnClick();
    void NewGameClick();
    // The commands that open the smaller windows (SpellFormCommands.cpp).
    void OptionsClick();
    void HistoryClick();
    void HelpClick();
    void AnswersClick();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Layout (SpellFormLayout.cpp).
    void BuildLayout();
    void BuildMenu();
    void BuildLettrixPage();
    void BuildQuintlePage();
    void ConnectButtons();
    void PlacePages();
    // The height of the window the pages are laid out for: the window's own, or more while
    // the pages scroll in a window smaller than designed.
    int ClientHeight() const;
    void RetranslateUi();
    static QIcon FlagIcon(int languageNumber);
    LetterSetContext LetterContext();
    // Why a language could not be switched to (its dictionary is missing or was refused),
    // worded when it is shown, in the interface language of that moment.
    using RefusalText = std::function<QString()>;
    // LanguageChange that hands a refusal to the caller instead of showing it; false then.
    bool SwitchLanguage(const QString &letters, RefusalText *refusal);
    // The interface in the current language (catalogue, menu, ranks, title); nothing of the
    // words.
    void ShowInterfaceLanguage();
    // The Language menu's tick on the language of this number alone.
    void TickLanguage(int number);
    // Back to a language after a switch that failed, with the letters and found words in play
    // and the Lettrix clock as it was before the switch (the kept copy of its time model).
    void ReturnToLanguage(std::uint8_t number, const StopWatch &clock);
    // The database side of a language switch: the version check, the import on first use,
    // the alphabet, the banned words and the letter set with its answer list. False when the
    // dictionary was refused as damaged (told to the player, or handed back in refusal).
    bool ReadLanguageWords(QString &letterSet, const QString &dictionaryPath, int languageNumber,
                           std::optional<BusyCursor> &busy, RefusalText *refusal);
    // A dictionary that is damaged or in another encoding: the language gets no speller, and
    // the player is told why (or the caller is handed the reason in refusal). False.
    // (SpellFormDictionaryRefusal.cpp)
    bool RefuseDictionary(const DictionaryDamagedError &refused, std::optional<BusyCursor> &busy,
                          RefusalText *refusal);
    // Letters that are no set of the language (SpellFormUnplayableLetters.cpp). The score of
    // the letters in play on the current word tables, their answers judged by the speller: the share of the answer list's score that the found words hold; nothing when
    // they have no answers.
    std::optional<double> ScoreOfLetters(const THunspell &speller);
    // The same on the word tables about to be imported anew from dictionaryPath, judged by the
    // dictionary they came from where it is still there as imported.
    std::optional<double> ScoreOnTheTablesInUse(const QString &dictionaryPath);
    // Stores that score of the letters in play for the player, as a set left stores its own;
    // false when it is too low to keep. A failure reaches the caller, told.
    bool StoreScoreOfLetters(double ratio);
    // What the player is told when the letters in play are no set of the language: why, and
    // the score stored for them, if any.
    QString UnplayableLettersText(const QString &letters, bool dictionaryChanged,
                                  std::optional<double> storedScore) const;
    // Starts drawing letter sets ahead in the current language (SpellFormLanguage.cpp).
    void StartPrefetch();
    // Ends the search ahead, keeping the sets it has ready for the next visit to the language.
    void EndPrefetch();
    // The set kept from the last visit to the language, taken out of the database; none when
    // none is kept or it cannot be taken out.
    std::optional<PreparedLetters> TakeKeptLetters();
    bool eventFilter(QObject *watched, QEvent *event) override;

    // Word entry.
    void LettrixKey(const QString &key);
    void QuintleKey(const QString &key);
    void AddLetter(const QString &key);
    void QuickMessage(const QString &text, TColor color);
    bool KeyPreview(QObject *watched, QEvent *event);
    friend class KeyPreviewFilter;

    // Score. A failure is told with the action given, what the player lost by it.
    void SaveScoreOf(const QString &player, const QString &failure);
    // SaveScore for the set that stays in play, whose found words wait in the settings file:
    // a failure loses nothing and is told once, until a score is stored again.
    void SaveScoreInPlay();
    // The question when the score of a set being left cannot be stored: true when the player
    // leaves the set all the same.
    bool AskToLeaveWithoutScore(const QString &reason);
    // Lays the found words out in the columns that rows of this height allow.
    void LayOutFoundWords(int height);
    void GridGetCellFormat(int ACol, int ARow, TFormatOptions &format);
    void RankGridGetCellFormat(int ARow, TFormatOptions &format);
    void RankGridDrawCell(Canvas &canvas, int ARow, const QRect &rect);
    // The width the rank list needs for its rows, each drawn bold as it will be once the
    // score reaches it.
    int RankListWidth();
    void GridMouseUp(int x, int y);
    QString RankTitleAt(int index) const;

    // Letter keys.
    void CreateKeys();
    void ShuffleKeys();
    void LayoutKeys(int step);
    void ShuffleBtnClick();
    void LettrixPanelMouseDown(int x, int y);
    void LettrixPanelMouseUp();
    void LettrixPanelResize();
    void FormPaint(QPainter &painter);
    // The Guessly board (SpellFormQuintle.cpp): letters, guesses and their marks.
    void CompleteQuintlePage();
    void AddLet(const QString &letter);
    void WordEnter();
    void QuintleBackSpace();
    void EnterBtn1Click();
    bool MarkGuess(const QString &guess);
    void SetupUsedGrid();
    void UsedGridGetCellFormat(int ACol, int ARow, TFormatOptions &format);
    void UsedGridMouseUp(int x, int y);
    void QuintleClick(QObject *sender);
    void LookUpQuintleWord(const QString &word);
    void Timer2Timer();
    // The end of a Guessly game (SpellFormQuintleEnd.cpp): stored, ranked and announced.
    void FinishQuintleGame();
    void Timer3Timer();
    void SetTitleColor(TColor color);

    // Life cycle (SpellFormLifecycle.cpp).
    void FormCreate();
    // The stored settings and the window's size, as the window is first shown.
    void ReadSettings();
    // Once the window is on screen and painted: its place, the language and the stored game.
    bool FirstExpose(QObject *watched, QEvent *event);
    void FormShow();
    // Puts the window whole on a screen at the wanted bounds, at least at its designed size,
    // cut to the screen where that is smaller; the pages then scroll.
    void PlaceOnScreen(const TRect &wanted);
    MyUtils::WindowPlace PlaceFor(const TRect &wanted) const;
    // Keeps Game equal to the selected tab and shows that game's page.
    void ShowGamePage();
    // Runs a step of the start; a failure is shown to the player and the start goes on.
    bool ReportFailure(const std::function<void()> &step);
    // Runs a write whose failure costs the player nothing that lasts: the failure is told with
    // its reason unless one was told since the flag was last cleared (by a write that worked),
    // and the game goes on. False when the write failed.
    bool WriteTellingOnce(bool &told, const std::function<void()> &write);
    // Shows a failure to the player, with the normal cursor while it is read.
    void ShowFailure(const QString &message);
    // The settings and the found words as they stand, written to the settings file at once,
    // so a crash loses nothing the player did. A failure is told once until a write succeeds.
    bool WriteSettings();
    // The seconds on the Lettrix clock now; 0 when it is not running.
    int LettrixElapsed() const;

    ProgramState state_;
    QString Letters_;
    // Stored letters that are no set at all (a hand-edited settings file): the player is told
    // once the new set that replaces them is drawn.
    QString RefusedLetters;
    bool shown_ = false;
    bool StopSearch = false;
    bool MessagesEnabled = true;
    bool IsGerman = false;
    bool WordsReady = false;         // the current language's words were read (LanguageChange)
    bool SettingsWriteFailed = false; // the last write of the settings file failed and was told
    bool ScoreWriteFailed = false;    // a score of the set in play could not be stored, and was told
    bool SetsAheadWriteFailed = false; // the letter sets drawn ahead could not be written, and it was told
    QString DictionaryFile;
    std::array<QString, 9> RankTitles;
    bool MeasuringBold = false;
    bool BannedHit = false;
    QString LastHeptagram;           // the Heptagram being announced, until its score is shown
    bool WordTypedSinceMessage = false; // a letter typed or taken back since the message showed
    int MaxScore = 0;
    double ScoreRatio = 0.0;
    int RankIndex = 0;
    int PressedKey = 0;              // the key held down with the mouse, 1..7; 0 none
    int OldHeight = 0;               // the client height the keys were last placed for
    // The right-hand panel: designed wide enough for the English rank titles, wider when the
    // titles of the language need it.
    static constexpr int DesignedRightPanelWidth = 192;
    int RightPanelWidth = DesignedRightPanelWidth;
    // The dictionary the speller has open, and the letter sets drawn ahead with it; the
    // prefetch ends before the speller or the database it reads does.
    QString SpellerDictionary;
    std::unique_ptr<LetterPrefetch> Prefetch;
    // A language switch keeps the windows painted while it imports or waits for a first set,
    // and takes no input meanwhile.
    BusyWindows Busy;

    TQMForm *QMForm = nullptr;
    THistoryForm *HistoryForm = nullptr;
    THelpForm *HelpForm = nullptr;
    TAnswerForm *AnswerForm = nullptr;

    // Controls of the layout. Both game pages lie on Page, which keeps the designed size and
    // scrolls in PageScroller when the window is smaller.
    QScrollArea *PageScroller = nullptr;
    QWidget *Page = nullptr;
    int MenuHeight = 0; // the menu bar's height at the designed width
    QTabBar *Tab = nullptr;
    QMenu *LanguageMenu = nullptr;
    QAction *OptionsItem = nullptr;
    QAction *HistoryItem = nullptr;
    QAction *HelpItem = nullptr;
    std::array<QAction *, 7> LanguageItems{};

    QFrame *LettrixPanel = nullptr;
    QFrame *TopPanel = nullptr;
    QFrame *RightPanel = nullptr;
    TALProgressBar *PBar = nullptr;
    QLabel *Grade = nullptr;
    TPanelButton *DonateBtn0 = nullptr;
    TVarnelGrid *Grid = nullptr;
    StopWatchClock *Clock0 = nullptr;
    QLabel *WordCountLabel = nullptr;
    TPanelButton *AnswerBtn = nullptr;
    TPanelButton *NewGameBtn0 = nullptr;
    TVarnelGrid *RankGrid = nullptr;
    QLabel *NewWord = nullptr;
    QLabel *Msg = nullptr;
    TPanelButton *ShuffleBtn = nullptr;
    TPanelButton *EnterBtn = nullptr;
    TPanelButton *DeleteBtn = nullptr;
    QTimer *Timer1 = nullptr;
    // Lies over the Lettrix page and lets mouse clicks through; the keys are painted on it.
    QWidget *KeyLayer = nullptr;
    std::array<TWordKey *, 7> Keys{};

    QFrame *QuintlePanel = nullptr;
    QLabel *Label1 = nullptr;
    QFrame *Block = nullptr;
    std::array<QFrame *, 6> QuintleRows{};
    // Board letter panels by [position 0..4][row 0..5].
    std::array<std::array<QLabel *, 6>, 5> QuintleBoard{};
    StopWatchClock *Clock1 = nullptr;
    TPanelButton *DonateBtn1 = nullptr;
    TPanelButton *NewGameBtn1 = nullptr;
    TPanelButton *EnterBtn1 = nullptr;
    TPanelButton *BackspaceBtn1 = nullptr;
    TVarnelGrid *UsedGrid = nullptr;
    QLabel *BadWord = nullptr;
    QTimer *Timer2 = nullptr;
    QTimer *Timer3 = nullptr;

    // The Guessly game.
    int QuintleColumn = 0;  // letters in the current row; the place of the next one
    int QuintleRow = 0;     // the current row, 0 at the top
    int QuintleCount = 0;   // words in the five-letter table when the game started
    bool QuintleSolved = false;
    bool QuintleOver = false; // the game has ended; the board waits for a new game
    KeyStateArray KeyStates{};
    TColor TitleColor = clBlack;
    int Clock1Indent = 0;   // the clock's offset from the New Game button's left edge

    // The game tabs.
    StopWatchClock *CurrentClock = nullptr; // the clock of the active tab
    QWidget *ClockAnchor = nullptr;         // the active tab's New Game button; the clock lines up with it

    // Last, so it is destroyed first: the widgets and members destroyed after it send
    // events through the application while this window is no longer whole.
    std::unique_ptr<KeyPreviewFilter> KeyFilter;
};

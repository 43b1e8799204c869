#pragma once
// The main window: both games on one tab strip, the menu, and the program's life cycle
// (creation, first show, destruction). Owns the program state that every window shares.

#include "game/LetterPrefetch.h"
#include "game/LettrixLetters.h"
#include "game/ProgramState.h"

#include <QMainWindow>

#include <array>
#include <memory>

class QAction;
class QFrame;
class QIcon;
class QLabel;
class QMenu;
class QTabBar;
class QWidget;

class TALProgressBar;
class TPanelButton;
class StopWatchClock;
class TQMForm;
class THistoryForm;
class THelpForm;
class TAnswerForm;

class TSpellForm : public QMainWindow {
    Q_OBJECT
public:
    // Creates the window from its layout, then completes it (FormCreate).
    explicit TSpellForm(QWidget *parent = nullptr);
    ~TSpellForm() override;

    // The four smaller windows, created after this one.
    void AttachWindows(TQMForm *options, THistoryForm *history, THelpForm *help, TAnswerForm *answers);

    ProgramState &State() { return state_; }
    const QString &Letters() const { return Letters_; }

    // Saves the window's bounds, the settings and the Lettrix score; run once at shutdown,
    // after the other windows are gone and before this one is.
    void FormDestroy();

    // Game tab selection: keeps Game equal to the tab strip's index and shows its page.
    void TabChange();
    // Switches interface, speller, word tables, alphabet and banned words to the current
    // language; a non-empty letter set is kept, an empty one makes it draw a new set.
    void LanguageChange(const QString &letters);
    // The Language menu: switch to the language and start a new game in it.
    void LanguageClick(int number);
    // Draws a new letter set; false when none was found (the caller tells the player).
    bool GetLetters();
    // Starts a Lettrix game on the current letters, or resumes the one in progress.
    void StartNewGame();
    // Deals the letters to the keys, shuffles the outer six and lays the keys out, once
    // per round plus once more.
    void ShuffleLetters(int rounds);

    bool IsGermanLanguage() const { return IsGerman; }
    const std::array<QString, 9> &Ranks() const { return RankTitles; }

public slots:
    void DonateBtnClick();
    void NewGameClick();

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
    void RetranslateUi();
    void LayoutKeys(int step);
    static QIcon FlagIcon(int languageNumber);
    LetterSetContext LetterContext();
    // Starts drawing letter sets ahead in the current language (SpellFormLanguage.cpp).
    void StartPrefetch();
    bool eventFilter(QObject *watched, QEvent *event) override;

    // Life cycle (SpellFormLifecycle.cpp).
    void FormCreate();
    void FormShow();

    ProgramState state_;
    QString Letters_;
    bool shown_ = false;
    bool StopSearch = false;
    bool MessagesEnabled = true;
    bool IsGerman = false;
    QString DictionaryFile;
    std::array<QString, 9> RankTitles;
    // The dictionary the speller has open, and the letter sets drawn ahead with it; the
    // prefetch ends before the speller or the database it reads does.
    QString SpellerDictionary;
    std::unique_ptr<LetterPrefetch> Prefetch;

    TQMForm *QMForm = nullptr;
    THistoryForm *HistoryForm = nullptr;
    THelpForm *HelpForm = nullptr;
    TAnswerForm *AnswerForm = nullptr;

    // Controls of the layout.
    QWidget *Page = nullptr;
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
    QWidget *Grid = nullptr;
    StopWatchClock *Clock0 = nullptr;
    QLabel *WordCountLabel = nullptr;
    TPanelButton *AnswerBtn = nullptr;
    TPanelButton *NewGameBtn0 = nullptr;
    QWidget *RankGrid = nullptr;
    QLabel *NewWord = nullptr;
    QLabel *Msg = nullptr;
    TPanelButton *ShuffleBtn = nullptr;
    TPanelButton *EnterBtn = nullptr;
    TPanelButton *DeleteBtn = nullptr;
    std::array<QLabel *, 7> Keys{};

    QFrame *QuintlePanel = nullptr;
    QLabel *Label1 = nullptr;
    QFrame *Block = nullptr;
    std::array<QFrame *, 6> QuintleRows{};
    // Board letter panels by [position 0..4][row 0..5].
    std::array<std::array<QFrame *, 6>, 5> QuintleBoard{};
    StopWatchClock *Clock1 = nullptr;
    TPanelButton *DonateBtn1 = nullptr;
    TPanelButton *NewGameBtn1 = nullptr;
    TPanelButton *EnterBtn1 = nullptr;
    TPanelButton *BackspaceBtn1 = nullptr;
    QWidget *UsedGrid = nullptr;
    QLabel *BadWord = nullptr;
};

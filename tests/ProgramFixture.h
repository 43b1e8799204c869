#pragma once
// The main window with its four smaller windows, as the program builds them, and the moves a
// player makes on it: shared by the tests that play the whole program.

#include "ModalHook.h"

#include "app/AnswerForm.h"
#include "app/HelpForm.h"
#include "app/HistoryForm.h"
#include "app/OptionsForm.h"
#include "app/SpellForm.h"
#include "controls/PanelButton.h"
#include "controls/VarnelGrid.h"
#include "game/LettrixScore.h"
#include "platform/StopWatchClock.h"
#include "wordstore/WordTables.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QTabBar>
#include <QtTest>

#include <functional>
#include <memory>

namespace ProgramFixture {

// The main window with its four smaller windows, as the program builds them.
struct Program {
    std::unique_ptr<TSpellForm> form;
    std::unique_ptr<TQMForm> options;
    std::unique_ptr<THistoryForm> history;
    std::unique_ptr<THelpForm> help;
    std::unique_ptr<TAnswerForm> answers;

    // The preparation runs on the program state before the windows are shown.
    explicit Program(const std::function<void(ProgramState &)> &prepare = {})
    {
        form = std::make_unique<TSpellForm>();
        ProgramState &state = form->State();
        state.Interface.SetFolder(QStringLiteral(QUILLMOOR_LANGUAGE_DIR));
        if (prepare)
            prepare(state);
        options = std::make_unique<TQMForm>(state, form.get());
        history = std::make_unique<THistoryForm>(state, form.get());
        help = std::make_unique<THelpForm>(state, form.get());
        answers = std::make_unique<TAnswerForm>(state, form.get());
        form->AttachWindows(options.get(), history.get(), help.get(), answers.get());
        form->show();
        if (!QTest::qWaitForWindowExposed(form.get()))
            qWarning("main window not exposed");
    }
    ~Program() { CloseSmallWindows(); }
    // The end of a run as the program makes it: the smaller windows go first, then the main
    // window stores what it keeps.
    void Quit()
    {
        CloseSmallWindows();
        form->FormDestroy();
    }
    void CloseSmallWindows()
    {
        answers.reset();
        help.reset();
        history.reset();
        options.reset();
        form->AttachWindows(nullptr, nullptr, nullptr, nullptr);
    }
    ProgramState &State() { return form->State(); }
    StopWatchClock *Clock(int game) const
    {
        return form->findChild<StopWatchClock *>(QStringLiteral("Clock%1").arg(game));
    }
    template <typename T> T *Find(const QString &name) const { return form->findChild<T *>(name); }
};

inline void Click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(widget->width() / 2, widget->height() / 2));
}

inline void ClickTab(Program &p, int index)
{
    auto *tab = p.Find<QTabBar>(QStringLiteral("Tab"));
    QTest::mouseClick(tab, Qt::LeftButton, {}, tab->tabRect(index).center());
}

inline void ClickMenu(Program &p, const char *name)
{
    QMenuBar *bar = p.form->menuBar();
    QAction *item = p.form->findChild<QAction *>(QString::fromLatin1(name));
    QVERIFY(item);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(item).center());
}

inline QRadioButton *Radio(QGroupBox *group, int index)
{
    return group->findChild<QRadioButton *>(group->objectName() + QString::number(index));
}

// A word of the answer list that the player has not found yet.
inline QString UnfoundAnswer(ProgramState &state)
{
    for (const QString &word : state.AnswerWords)
        if (!state.FoundWords.Contains(word))
            return word;
    return {};
}

// Types a word key by key, letters outside ASCII (French, Danish) too, which keyClicks
// cannot type.
inline void TypeWord(QWidget *widget, const QString &word)
{
    for (int i = 0; i < word.size(); ++i) {
        const int length = word.at(i).isHighSurrogate() && i + 1 < word.size() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, word.mid(i, length), Qt::NoModifier);
        i += length - 1;
    }
}

inline void PlayOneWord(Program &p)
{
    const QString word = UnfoundAnswer(p.State());
    QVERIFY(!word.isEmpty());
    const int before = p.State().FoundWords.Count();
    TypeWord(p.form.get(), word);
    QTest::keyClick(p.form.get(), Qt::Key_Return);
    QCOMPARE(p.State().FoundWords.Count(), before + 1);
}

inline std::int64_t ShownMs(const StopWatchClock *clock)
{
    return clock->Watch().ShownMilliseconds();
}

// The stored percentage of the letter set for the player (the current one when none is
// named), empty when none is stored.
inline QString StoredScore(ProgramState &state, const QString &letters, const QString &player = {})
{
    if (!TableExists(*state.Db, QStringLiteral("History")))
        return {};
    return state.Db->Scalar(QStringLiteral("Select Score from History where Letters=? and Player=?"),
                            {letters, player.isEmpty() ? state.Player : player})
        .toString()
        .trimmed();
}

// The share of the answer list's score that the found words hold now.
inline double ScoreRatioNow(ProgramState &state)
{
    return LettrixScore::GradeOf(LettrixScore::SumScores(state.FoundWords), LettrixScore::SumScores(state.AnswerWords))
        .ScoreRatio;
}

// Plays words until the score is one that is stored (at least 1 %); returns the percentage
// the history should hold for it.
inline QString PlayToAStoredScore(Program &p)
{
    do
        PlayOneWord(p);
    while (!QTest::currentTestFailed() && ScoreRatioNow(p.State()) < 0.01);
    return LettrixScore::PercentText(ScoreRatioNow(p.State())).trimmed();
}

} // namespace ProgramFixture

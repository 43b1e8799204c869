// Submitting a Lettrix word: the test passes, the message line and its timer, and the
// announcement of a Heptagram.

#include "app/SpellForm.h"

#include "controls/VarnelGrid.h"
#include "game/LettrixScore.h"
#include "game/LettrixWordTest.h"
#include "platform/StopWatchClock.h"

#include <QLabel>
#include <QTimer>

namespace {

constexpr TColor MessageRed = 255;
// A found Heptagram is good news; it is announced in blue rather than in the red of a refusal.
constexpr TColor HeptagramColor = clNavy;

void SetMessageStyle(QLabel &msg, bool bold)
{
    QFont font = msg.font();
    font.setBold(bold);
    msg.setFont(font);
}

} // namespace

void TSpellForm::EnterBtnClick()
{
    if (!state_.SpellChecker)
        return; // the window is not shown yet: no language, no words
    if (!WordsReady) {
        // Without the language's answer list and banned words a word cannot be judged.
        QuickMessage(tr("The words of %1 could not be read: click New Game to try again.")
                         .arg(state_.LanguageName),
                     MessageRed);
        NewWord->setText(QString());
        return;
    }
    // The Lettrix clock waits after every set-up until the first word is submitted.
    if (Clock0->isVisible() && Clock0->Held())
        Clock0->Resume();
    LettrixWordTest test(Letters_,
                         {state_.FoundWords, state_.AnswerWords, state_.HeptagramWords, state_.BannedWords},
                         *state_.SpellChecker);
    const LettrixWordTest::Outcome outcome = test.Submit(NewWord->text(), IsGerman, state_.Messages);
    BannedHit = outcome.bannedHit;
    MessagesEnabled = true;
    if (outcome.verdict == LettrixWordTest::Verdict::Accepted) {
        // The word is in the settings file at once: a crash or a kill loses nothing.
        WriteSettings();
        FillGrid();
        if (outcome.heptagram) {
            LastHeptagram = outcome.recorded;
            SetMessageStyle(*Msg, true);
            Timer1->stop(); // the announcement gets its full time
            QuickMessage(state_.Messages[qm_heptagram] + QStringLiteral(" !!"), HeptagramColor);
        }
    } else if (!outcome.message.isEmpty()) {
        if (outcome.verdict == LettrixWordTest::Verdict::Banned)
            SetMessageStyle(*Msg, true);
        QuickMessage(outcome.message, MessageRed);
    }
    NewWord->setText(QString());
    ShowGrade();
}

void TSpellForm::QuickMessage(const QString &text, TColor color)
{
    if (!MessagesEnabled)
        return;
    QFont font = Msg->font();
    font.setPointSize(16);
    Msg->setFont(font);
    Msg->setText(text);
    Msg->setGeometry(Msg->x(), 80, Msg->width(), 70);
    QPalette palette = Msg->palette();
    palette.setColor(QPalette::WindowText, Colors::ToQColor(color));
    Msg->setPalette(palette);
    Msg->show();
    // A word typed from now on is the player's next word, which the tick must leave alone.
    WordTypedSinceMessage = false;
    // A message shown while the timer runs goes with the pending tick.
    if (!Timer1->isActive())
        Timer1->start();
}

void TSpellForm::Timer1Timer()
{
    Timer1->stop();
    // The tick takes the message away. A quick player may have begun the next word while it
    // showed: those letters are the player's and stay; only a word nobody touched since the
    // message goes with it.
    if (!WordTypedSinceMessage)
        NewWord->setText(QString());
    Msg->hide();
    if (!LastHeptagram.isEmpty()) {
        // The announcement's second line: the Heptagram's worth, in the plain style that
        // every later message keeps. Both lines are one announcement: a word begun during
        // the first is still kept at the second's tick.
        SetMessageStyle(*Msg, false);
        QString worth = state_.Messages[qm_worth];
        worth.replace(QStringLiteral("XX"), QString::number(LettrixScore::ScoreOf(LastHeptagram)));
        LastHeptagram.clear();
        const bool typed = WordTypedSinceMessage;
        QuickMessage(worth, HeptagramColor);
        WordTypedSinceMessage = typed;
    }
}

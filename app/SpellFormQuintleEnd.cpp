// The end of a Guessly game: the result is stored, a solved game's time is ranked against
// every earlier one, the player is told, and the title blinks after a win.

#include "app/SpellForm.h"

#include "game/QuintleHistory.h"
#include "platform/Colors.h"
#include "platform/StopWatchClock.h"

#include <QDate>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

void TSpellForm::FinishQuintleGame()
{
    // Keys pressed while the message box is up, or Enter on the last row, must not end the
    // same game again.
    QuintleOver = true;
    Clock1->Stop();
    // A hidden clock never ran, so its reading says nothing about the game.
    const bool timed = !Clock1->isHidden();

    QuintleHistory history(*state_.Db);
    const int id = history.NextId();
    QuintleResult result;
    result.Player = state_.Player;
    result.Game = state_.HiddenWord;
    if (!QuintleSolved) {
        QMessageBox::information(this, windowTitle(), QuintleHistory::LostMessage(state_.HiddenWord, state_.Messages));
        result.Score = QuintleHistory::NotApplicable;
        result.Time = QuintleHistory::NotApplicable;
    } else {
        result.Time = timed ? QuintleHistory::TimeText(Clock1->Watch().ShownMilliseconds())
                            : QuintleHistory::NotApplicable;
        result.Score = QString::number(QuintleRow + 1);
    }
    result.Date = QuintleHistory::DateText(QDate::currentDate());
    result.Lang = state_.LanguageName;
    history.Store(id, result);
    if (!QuintleSolved)
        return;

    const int rank = timed ? history.FasterCount(result.Time) : -1;
    Timer3->start();
    const QString message =
        timed ? QuintleHistory::RankMessage(rank, id, state_.Messages) : state_.Messages[qm_correct];
    QMessageBox::information(this, windowTitle(), message);
}

void TSpellForm::Timer3Timer()
{
    switch (TitleColor) {
    case clBlack:
        SetTitleColor(clAqua);
        break;
    case clAqua:
        SetTitleColor(clHotLight);
        break;
    case clHotLight:
        SetTitleColor(clYellow);
        break;
    case clYellow:
        SetTitleColor(clBlack);
        Timer3->stop();
        break;
    default:
        break;
    }
    Label1->repaint();
}

void TSpellForm::SetTitleColor(TColor color)
{
    TitleColor = color;
    QPalette p = Label1->palette();
    p.setColor(QPalette::WindowText, Colors::ToQColor(color));
    Label1->setPalette(p);
}

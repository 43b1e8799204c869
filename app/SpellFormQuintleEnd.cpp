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

    QuintleResult result;
    result.Player = state_.Player;
    result.Game = state_.HiddenWord;
    if (!QuintleSolved) {
        result.Score = QuintleHistory::NotApplicable;
        result.Time = QuintleHistory::NotApplicable;
    } else {
        result.Time = timed ? QuintleHistory::TimeText(Clock1->Watch().ShownMilliseconds())
                            : QuintleHistory::NotApplicable;
        result.Score = QString::number(QuintleRow + 1);
    }
    result.Date = QuintleHistory::DateText(QDate::currentDate());
    result.Lang = state_.LanguageName;

    // The result is stored before the player reads it, whichever way the game went: closing
    // the program over the message box loses nothing. A result that could not be stored is
    // told, and the game's own message still follows, without a rank.
    QuintleHistory history(*state_.Db);
    qlonglong id = 0;
    const bool stored = ReportFailure([&] {
        Explained(tr("The result of this Guessly game could not be saved."), [&] {
            id = history.NextId();
            history.Store(id, result);
        });
    });
    if (!QuintleSolved) {
        QMessageBox::information(this, windowTitle(), QuintleHistory::LostMessage(state_.HiddenWord, state_.Messages));
        return;
    }

    int rank = -1;
    if (timed && stored)
        ReportFailure([&] { rank = history.FasterCount(result.Time); });
    Timer3->start();
    const QString message =
        rank >= 0 ? QuintleHistory::RankMessage(rank, id, state_.Messages) : state_.Messages[qm_correct];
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

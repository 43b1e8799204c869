// The two game tabs: switching between them, the stop-watch of the active game, the New Game
// command of either game, and the placing of the active page's controls after a resize.

#include "app/SpellForm.h"

#include "controls/ALProgressBar.h"
#include "controls/PanelButton.h"
#include "controls/VarnelGrid.h"
#include "platform/StopWatchClock.h"

#include <QFrame>
#include <QLabel>
#include <QTabBar>

namespace {

// Without seconds the digital display is narrower; it moves right to stay under the middle
// of the New Game button.
constexpr int DigitalIndentWithoutSeconds = 25;

} // namespace

void TSpellForm::SetupClock()
{
    StopWatchClock *clock = CurrentClock ? CurrentClock : (state_.Game == 1 ? Clock1 : Clock0);
    const QWidget *anchor = ClockAnchor ? ClockAnchor : (state_.Game == 1 ? NewGameBtn1 : NewGameBtn0);

    ShowClockStyle(*clock);
    const int indent = state_.ClockStyle == 0 && !state_.ShowSeconds ? DigitalIndentWithoutSeconds : 0;
    if (clock == Clock1)
        Clock1Indent = indent; // the Guessly page re-places its right-hand column on resize
    clock->move(anchor->x() + indent, clock->y());

    // Every Guessly game is timed from 0.
    if (state_.Game == 1)
        state_.Elapsed = 0;
    // The clock shows the stored time and waits for the first word (or guess) to count on;
    // a hidden clock is never resumed.
    clock->HoldAt(state_.Elapsed);
}

void TSpellForm::ShowClockStyle(StopWatchClock &clock)
{
    switch (state_.ClockStyle) {
    case 0:
        clock.SetDisplayMode(ClockDisplayMode::Digital);
        clock.SetShowSeconds(state_.ShowSeconds);
        break;
    case 1:
        clock.SetDisplayMode(ClockDisplayMode::Analog);
        clock.SetShowSecondHand(state_.ShowSeconds);
        break;
    default:
        // No clock: the face keeps the looks it had, ready for the day it is shown again.
        break;
    }
    clock.setVisible(state_.ClockStyle != 2);
}

void TSpellForm::TabChange()
{
    ShowGamePage();
    if (state_.Game == 0) {
        Clock1->Hold();
        CurrentClock = Clock0;
        ClockAnchor = NewGameBtn0;
        // Before the first show there is no speller and no letter set to play on yet.
        if (shown_) {
            SetupClock();
            StartNewGame();
        }
    } else {
        // The Lettrix clock goes on counting unseen.
        CurrentClock = Clock1;
        ClockAnchor = NewGameBtn1;
        // Every visit to the Guessly tab is a new hidden word.
        if (shown_)
            NewGameClick();
    }
    FormResize();
}

void TSpellForm::NewGameClick()
{
    if (state_.Game == 1) {
        StartNewQuintleGame();
        WriteSettings();
        return;
    }
    // Until the score of the set in play is stored, its letters and found words stay in play
    // and in the settings file.
    if (!LeaveLetterSet(state_.Player))
        return;
    try {
        // The found words go once a new set is drawn; a failure before keeps them.
        LanguageChange(QString());
    } catch (...) {
        WriteSettings();
        throw;
    }
    StartNewGame();
    WriteSettings();
}

void TSpellForm::FormResize()
{
    if (state_.Game == 0) {
        PBar->setGeometry(Grade->x(), PBar->y(), Grade->width(), PBar->height());
        // The count stays centred on the New Game button whatever number it shows.
        WordCountLabel->setGeometry(NewGameBtn0->x(), WordCountLabel->y(), NewGameBtn0->width(),
                                    WordCountLabel->height());
        WordCountLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        Grid->SetRowCount(std::max(1, Grid->height() / std::max(1, Grid->DefaultRowHeight())));
        // The found words sit in columns from the left; spare width stays at the right.
        Grid->StretchColumns = false;
        MeasuringBold = true;
        FillGrid();
        MeasuringBold = false;
    } else {
        Block->move(std::max(0, (Page->width() - Block->width()) / 2), Block->y());
        UsedGrid->move(Block->x(), UsedGrid->y());
        BadWord->move(Block->x(), BadWord->y());
    }
}

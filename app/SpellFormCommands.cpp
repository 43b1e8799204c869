// The main window's commands that open the four smaller windows.

#include "app/SpellForm.h"

#include "app/AnswerForm.h"
#include "app/HelpForm.h"
#include "app/HistoryForm.h"
#include "app/OptionsForm.h"
#include "controls/VarnelGrid.h"

void TSpellForm::OptionsClick()
{
    if (!QMForm)
        return;
    // The set being left is scored for the player who played it.
    const QString player = state_.Player;
    const OptionsOutcome outcome = QMForm->Execute(Letters_);
    if (!outcome.Confirmed)
        return;
    if (outcome.RestartGame) {
        // New letters or another player leave the set in play, once its score is stored; until
        // then the set stays, and so does the player who plays it.
        bool left = false;
        ReportFailure([&] { left = LeaveLetterSet(player); });
        if (left) {
            // The active tab's game starts afresh; on the Lettrix tab that builds the answer
            // list of the letters and zeroes its time.
            Letters_ = outcome.Letters;
            state_.FoundWords.Clear();
            TabChange();
        } else {
            state_.Player = player;
        }
    }
    // A new clock style or seconds choice shows at once.
    SetupClock();
    ShowGrade();
    WriteSettings();
}

void TSpellForm::HistoryClick()
{
    // The list shows the current Lettrix score as it stands now. When it cannot be stored the
    // player is told, and the list still opens with what is stored.
    ReportFailure([this] { SaveScore(); });
    if (HistoryForm)
        HistoryForm->Execute();
}

void TSpellForm::HelpClick()
{
    if (HelpForm)
        HelpForm->ShowRules(state_.Game);
}

void TSpellForm::AnswersClick()
{
    if (state_.Game != 0 || !AnswerForm)
        return;
    AnswerForm->Execute();
    FillGrid();
    MeasuringBold = true;
    Grid->SizeColumnsToText(false);
    MeasuringBold = false;
}

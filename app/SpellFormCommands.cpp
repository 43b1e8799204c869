// The main window's commands that open the four smaller windows.

#include "app/SpellForm.h"

#include "app/AnswerForm.h"
#include "app/HelpForm.h"
#include "app/HistoryForm.h"
#include "app/OptionsForm.h"

void TSpellForm::OptionsClick()
{
    if (!QMForm)
        return;
    const OptionsOutcome outcome = QMForm->Execute(Letters_);
    if (!outcome.Confirmed)
        return;
    if (outcome.RestartGame) {
        // New letters or another player: the Lettrix game starts afresh on the letters.
        Letters_ = outcome.Letters;
        state_.FoundWords.Clear();
        TabChange();
        if (state_.Game == 0)
            StartNewGame();
    }
}

void TSpellForm::HistoryClick()
{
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
}

#include "app/Program.h"

#include "app/AnswerForm.h"
#include "app/HelpForm.h"
#include "app/HistoryForm.h"
#include "app/OptionsForm.h"
#include "app/SpellForm.h"
#include "platform/ErrorReportingApplication.h"

Program::Program(ErrorReportingApplication &app) : app_(app)
{
    spellForm_ = std::make_unique<TSpellForm>();
    ProgramState &state = spellForm_->State();
    qmForm_ = std::make_unique<TQMForm>(state, spellForm_.get());
    historyForm_ = std::make_unique<THistoryForm>(state, spellForm_.get());
    helpForm_ = std::make_unique<THelpForm>(state, spellForm_.get());
    answerForm_ = std::make_unique<TAnswerForm>(state, spellForm_.get());
    spellForm_->AttachWindows(qmForm_.get(), historyForm_.get(), helpForm_.get(), answerForm_.get());
}

Program::~Program()
{
    Shutdown();
}

int Program::Run()
{
    spellForm_->show();
    const int result = app_.exec();
    Shutdown();
    return result;
}

void Program::Shutdown()
{
    if (!spellForm_)
        return;
    answerForm_.reset();
    helpForm_.reset();
    historyForm_.reset();
    qmForm_.reset();
    spellForm_->AttachWindows(nullptr, nullptr, nullptr, nullptr);
    try {
        spellForm_->FormDestroy();
    } catch (...) {
        app_.Report(ErrorReportingApplication::DescribeCurrentException());
    }
    spellForm_.reset();
}

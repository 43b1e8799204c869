#include "app/Program.h"

#include "app/AnswerForm.h"
#include "app/HelpForm.h"
#include "app/HistoryForm.h"
#include "app/OptionsForm.h"
#include "app/SpellForm.h"
#include "game/LanguageTable.h"
#include "game/StoredSettings.h"
#include "game/qmconst.h"
#include "platform/ErrorReportingApplication.h"
#include "platform/SingleInstance.h"

#include <QCoreApplication>
#include <QMessageBox>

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

void Program::BringToFront()
{
    if (!spellForm_)
        return;
    if (spellForm_->isMinimized())
        spellForm_->showNormal();
    spellForm_->raise();
    spellForm_->activateWindow();
}

void Program::TellAlreadyRunning(SingleInstance &instance, const QString &dataFolder)
{
    StoredSettings stored;
    {
        const tMyINIFile settings(dataFolder + QStringLiteral("Options.ini"));
        stored.Read(settings);
    }
    MessageTexts texts;
    InterfaceLanguage language;
    language.SwitchTo(LanguageTable::Language(stored.Language).code, texts);
    const QString text =
        instance.WakeRunningCopy()
            ? QCoreApplication::translate("Program", "Quillmoor is already running: its window is in front now.")
            : QCoreApplication::translate("Program", "Quillmoor is already running on this computer.");
    QMessageBox::information(nullptr, QStringLiteral("Quillmoor"), text);
}

/*
 * Builds the main window first and the four smaller windows on its shared program state, each with
 * the main window as parent, then links them back to it. Run shows the main window and runs the
 * event loop. Shutdown destroys the smaller windows before the main window. The static helpers
 * speak to the player before any window exists, when a second copy starts or the data folder
 * cannot be locked, each first switching to the stored interface language.
 */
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
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

namespace {

// The interface language of the stored settings, for a message shown before any window
// exists; the windows' own switch takes over once they do.
class StoredLanguage {
public:
    explicit StoredLanguage(const QString &dataFolder)
    {
        StoredSettings stored;
        {
            // The settings object lives only in this block, so it is gone before the language
            // switch.
            const tMyINIFile settings(dataFolder + QStringLiteral("Options.ini"));
            stored.Read(settings);
        }
        language_.SwitchTo(LanguageTable::Language(stored.Language).code, texts_);
    }

private:
    // Declared before language_, so it is constructed before it and destroyed after it.
    MessageTexts texts_;
    InterfaceLanguage language_;
};

} // namespace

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
    // A repeated call, as from the destructor after Run, finds spellForm_ empty and does nothing.
    if (!spellForm_)
        return;
    // The smaller windows go first and are detached before FormDestroy, so it runs with no
    // pointers to destroyed windows while the shared state in the main window is still there.
    answerForm_.reset();
    helpForm_.reset();
    historyForm_.reset();
    qmForm_.reset();
    spellForm_->AttachWindows(nullptr, nullptr, nullptr, nullptr);
    // An exception from FormDestroy is reported, and the main window is still destroyed.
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
    // Restored first, so raising it brings a visible window to the front.
    if (spellForm_->isMinimized())
        spellForm_->showNormal();
    spellForm_->raise();
    spellForm_->activateWindow();
}

void Program::TellAlreadyRunning(SingleInstance &instance, const QString &dataFolder)
{
    // Keeps the stored language in effect while the message is built and shown.
    const StoredLanguage language(dataFolder);
    const QString text =
        instance.WakeRunningCopy()
            ? QCoreApplication::translate("Program", "Quillmoor is already running: its window is in front now.")
            : QCoreApplication::translate("Program", "Quillmoor is already running on this computer.");
    QMessageBox::information(nullptr, QStringLiteral("Quillmoor"), text);
}

QString Program::CannotLockText(const QString &dataFolder, const QString &reason, bool starting)
{
    // An empty reason becomes a fixed phrase, so the message never ends in a bare colon.
    const QString why =
        reason.isEmpty() ? QCoreApplication::translate("Program", "the system gave no reason") : reason;
    const QString what = QCoreApplication::translate("Program", "Quillmoor cannot lock its data folder \"%1\": %2")
                             .arg(QDir::toNativeSeparators(dataFolder), why);
    const QString next =
        starting ? QCoreApplication::translate("Program", "The game starts all the same, but your settings, found "
                                                          "words and scores probably cannot be saved.")
                 : QCoreApplication::translate("Program", "The folder cannot be read either, so the game cannot start.");
    return what + QStringLiteral("\n\n") + next;
}

bool Program::CanStartWithoutLock(const QString &dataFolder)
{
    // What the player has stored can still be played with; a folder that cannot even be read
    // holds nothing to start from.
    const QFileInfo folder(dataFolder);
    return folder.isDir() && folder.isReadable();
}

bool Program::TellCannotLock(const ClaimResult &claim, const QString &dataFolder)
{
    const StoredLanguage language(dataFolder);
    // A readable folder that could not be locked gives a warning and true; a missing or unreadable
    // one gives a critical message and false.
    const bool starting = CanStartWithoutLock(dataFolder);
    const QString text = CannotLockText(dataFolder, claim.reason, starting);
    if (starting)
        QMessageBox::warning(nullptr, QStringLiteral("Quillmoor"), text);
    else
        QMessageBox::critical(nullptr, QStringLiteral("Quillmoor"), text);
    return starting;
}

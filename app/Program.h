#pragma once
// The program: creates the five windows in their order, runs the event loop, and at the end
// destroys the four smaller windows first and the main window last, so that the main
// window's shutdown still sees every shared value.

#include <memory>

class TSpellForm;
class TQMForm;
class THistoryForm;
class THelpForm;
class TAnswerForm;
class ErrorReportingApplication;
class QString;
class SingleInstance;
struct ClaimResult;

class Program {
public:
    explicit Program(ErrorReportingApplication &app);
    ~Program();

    // For a copy started while another runs on the same data folder: brings the running
    // window to the front and tells the player, in the language of the stored settings,
    // that the game is already running. Reads the settings file, writes nothing.
    static void TellAlreadyRunning(SingleInstance &instance, const QString &dataFolder);
    // For a copy that could not lock its data folder at all (read-only, a full disk): tells
    // the player what failed, naming the folder and the reason, in the language of the stored
    // settings. Returns whether the game starts all the same, as it can while the folder can
    // still be read, though what it saves will probably not last.
    static bool TellCannotLock(const ClaimResult &claim, const QString &dataFolder);
    // What TellCannotLock says, for a game that starts or one that cannot.
    static QString CannotLockText(const QString &dataFolder, const QString &reason, bool starting);
    // Whether what is stored in the folder can still be read, so the game can start there.
    static bool CanStartWithoutLock(const QString &dataFolder);
    // Brings the main window to the front, as when a second copy was started.
    void BringToFront();

    TSpellForm &SpellForm() { return *spellForm_; }
    // Shows the main window and runs until it is closed; then shuts down.
    int Run();
    // Destroys the windows in shutdown order; safe to call more than once.
    void Shutdown();

private:
    ErrorReportingApplication &app_;
    std::unique_ptr<TSpellForm> spellForm_;
    std::unique_ptr<TQMForm> qmForm_;
    std::unique_ptr<THistoryForm> historyForm_;
    std::unique_ptr<THelpForm> helpForm_;
    std::unique_ptr<TAnswerForm> answerForm_;
};

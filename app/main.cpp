#include "app/Program.h"
#include "platform/AppPaths.h"
#include "platform/ErrorReportingApplication.h"
#include "platform/HeapPages.h"
#include "platform/SingleInstance.h"

int main(int argc, char **argv)
{
    HeapPages::SetUp();
    ErrorReportingApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Quillmoor"));
    app.setQuitOnLastWindowClosed(true);

    // The game runs once per data folder; a second start only wakes the first.
    const QString dataFolder = AppPaths::DataFolder();
    AppPaths::EnsureFolder(dataFolder);
    SingleInstance instance(dataFolder);
    const ClaimResult claim = instance.Claim();
    if (claim.outcome == ClaimResult::Outcome::HeldByAnotherCopy) {
        Program::TellAlreadyRunning(instance, dataFolder);
        return 0;
    }
    // A folder that cannot be locked (read-only, a full disk) is told as it is; the game
    // still starts when what is stored there can be read.
    if (claim.outcome == ClaimResult::Outcome::CannotLock && !Program::TellCannotLock(claim, dataFolder))
        return 1;

    Program program(app);
    QObject::connect(&instance, &SingleInstance::WakeRequested, &app, [&program] { program.BringToFront(); });
    return program.Run();
}

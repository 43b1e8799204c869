#include "app/Program.h"
#include "platform/ErrorReportingApplication.h"

int main(int argc, char **argv)
{
    ErrorReportingApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Quillmoor"));
    app.setQuitOnLastWindowClosed(true);
    Program program(app);
    return program.Run();
}

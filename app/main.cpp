#include "app/Program.h"
#include "platform/ErrorReportingApplication.h"
#include "platform/HeapPages.h"

int main(int argc, char **argv)
{
    HeapPages::SetUp();
    ErrorReportingApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Quillmoor"));
    app.setQuitOnLastWindowClosed(true);
    Program program(app);
    return program.Run();
}

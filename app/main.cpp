#include "platform/ErrorReportingApplication.h"

#include <QLabel>

int main(int argc, char **argv)
{
    ErrorReportingApplication app(argc, argv);
    QLabel label(QStringLiteral("Quillmoor"));
    label.show();
    return app.exec();
}

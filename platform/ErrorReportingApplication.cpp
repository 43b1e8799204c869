#include "platform/ErrorReportingApplication.h"

#include "platform/Database.h"

#include <QMessageBox>
#include <QWidget>

#include <exception>

ErrorReportingApplication::ErrorReportingApplication(int &argc, char **argv) : QApplication(argc, argv)
{
}

QString ErrorReportingApplication::DescribeCurrentException()
{
    try {
        throw;
    } catch (const DatabaseError &error) {
        QString text = QStringLiteral("A database operation failed:\n%1").arg(error.Message());
        if (!error.Statement().isEmpty())
            text += QStringLiteral("\n\nStatement: %1").arg(error.Statement());
        return text;
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return QStringLiteral("An unknown error occurred.");
    }
}

bool ErrorReportingApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        Report(DescribeCurrentException());
        return true;
    }
}

void ErrorReportingApplication::Report(const QString &message)
{
    // An error raised while the box itself is up is shown once the box is gone, not stacked.
    if (reporting_) {
        qWarning("%s", qPrintable(message));
        return;
    }
    reporting_ = true;
    if (reporter_)
        reporter_(message);
    else
        QMessageBox::critical(activeWindow(), QStringLiteral("Quillmoor"), message);
    reporting_ = false;
}

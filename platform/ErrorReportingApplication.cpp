#include "platform/ErrorReportingApplication.h"

#include "platform/Database.h"

#include <QLoggingCategory>
#include <QMessageBox>
#include <QWidget>

#include <exception>

namespace {
Q_LOGGING_CATEGORY(errorLog, "quillmoor.errors")
} // namespace

ErrorReportingApplication::ErrorReportingApplication(int &argc, char **argv) : QApplication(argc, argv)
{
}

QString ErrorReportingApplication::DescribeCurrentException()
{
    try {
        throw;
    } catch (const DatabaseError &error) {
        // The player reads what was not saved or read, and why in SQLite's words; the
        // statement goes to the log for whoever looks into it.
        qCWarning(errorLog, "%s [%s]", qPrintable(error.Message()), qPrintable(error.Statement()));
        const QString action =
            error.Action().isEmpty()
                ? QCoreApplication::translate("ErrorReportingApplication",
                                              "The game could not read or store its data.")
                : error.Action();
        return action + QStringLiteral("\n\n") +
               QCoreApplication::translate("ErrorReportingApplication", "Reason: %1").arg(error.Message());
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

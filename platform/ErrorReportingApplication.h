#pragma once
// The application object. An error that escapes an event handler (a database failure, a
// checked-arithmetic overflow) is shown to the player in a message box and the program goes
// on; nothing escapes into Qt's event loop.

#include <QApplication>

#include <functional>

class ErrorReportingApplication : public QApplication {
    Q_OBJECT
public:
    using Reporter = std::function<void(const QString &message)>;

    ErrorReportingApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    // Replaces how an escaped error is shown; the default is a critical message box.
    void SetReporter(Reporter reporter) { reporter_ = std::move(reporter); }
    void Report(const QString &message);

    // The text the player sees for an escaped error.
    static QString DescribeCurrentException();

private:
    Reporter reporter_;
    bool reporting_ = false;
};

#pragma once
// Helpers shared by the test programs.

#include <QDir>
#include <QStandardPaths>
#include <QString>

namespace TestSupport {

// Empties the data folder this test program was given (XDG_DATA_HOME under the build tree).
inline QString FreshDataHome()
{
    const QString home = QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME"));
    if (!home.isEmpty() && home.contains(QStringLiteral("/xdg/"))) {
        QDir(home).removeRecursively();
        QDir().mkpath(home);
    }
    return home;
}

// Folder for pictures and files a test leaves for a person to look at.
inline QString OutputFolder()
{
    const QString folder = QStringLiteral(QUILLMOOR_TEST_OUTPUT);
    QDir().mkpath(folder);
    return folder;
}

} // namespace TestSupport

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace TestSupport {

// Answers every message box that opens while it lives, as a player pressing OK would, and
// keeps what the boxes said.
class MessageBoxWatcher : public QObject {
public:
    MessageBoxWatcher()
    {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                texts << box->text();
                box->accept();
            }
        });
        timer_.start();
    }
    QStringList texts;

private:
    QTimer timer_;
};

} // namespace TestSupport

#pragma once
// Answers modal windows in tests: the step runs from the event loop of the window's own
// exec(), once it is the active modal widget, as a player acting on it would.

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include <functional>

namespace ModalHook {

// Runs the step on the modal window that the next exec() opens.
inline void WhenModal(std::function<void(QWidget *modal)> step)
{
    QTimer::singleShot(0, qApp, [step = std::move(step)] {
        step(QApplication::activeModalWidget());
        // A failed check inside the step must not leave a window waiting for a player.
        if (QTest::currentTestFailed())
            while (QWidget *open = QApplication::activeModalWidget())
                open->close();
    });
}

// Presses a button of the next message box and keeps the box's text.
inline void AnswerMessageBox(QString *text, QMessageBox::StandardButton button = QMessageBox::Ok)
{
    WhenModal([text, button](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box)
            return;
        if (text)
            *text = box->text();
        if (QAbstractButton *b = box->button(button))
            b->click();
        else
            box->reject();
    });
}

// Takes the place of the web browser: every http and https address handed to it is kept.
class BrowserStandIn : public QObject {
    Q_OBJECT
public:
    BrowserStandIn()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open");
    }
    ~BrowserStandIn() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    }
    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened << url; }
};

} // namespace ModalHook

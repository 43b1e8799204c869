#include "platform/BusyWindows.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QScopedValueRollback>
#include <QWidget>
#include <QWindow>

#include <exception>
#include <utility>

// Installed on the application for the length of one pump, so it sees every event of the
// GUI thread before the window or control it is meant for.
class BusyWindows::Filter : public QObject {
public:
    explicit Filter(QList<QPointer<QWidget>> &closing) : closing_(closing), modalBefore_(QApplication::activeModalWidget())
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~Filter() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (OfModalOpenedMeanwhile(watched))
            return false;
        switch (event->type()) {
        case QEvent::Enter:
        case QEvent::Leave:
        case QEvent::HoverEnter:
        case QEvent::HoverLeave:
        case QEvent::HoverMove:
            // Where the mouse is, not what it does: the controls keep their hover state right.
            return false;
        case QEvent::ShortcutOverride:
            // Taken here, so no shortcut is looked for; the key itself is dropped next.
            event->accept();
            return true;
        case QEvent::Shortcut:
        case QEvent::InputMethod:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            return true;
        case QEvent::Close:
            return DeferClose(watched, event);
        default:
            return event->isInputEvent();
        }
    }

private:
    // A message box opened from within the pump is answered as any other.
    bool OfModalOpenedMeanwhile(QObject *watched) const
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == modalBefore_)
            return false;
        if (!watched->isWidgetType())
            return watched == static_cast<QObject *>(modal->windowHandle()); // the box's window
        return static_cast<QWidget *>(watched)->window() == modal;
    }

    bool DeferClose(QObject *watched, QEvent *event)
    {
        if (!watched->isWidgetType() || !static_cast<QWidget *>(watched)->isWindow())
            return false;
        auto *window = static_cast<QWidget *>(watched);
        if (!closing_.contains(window))
            closing_.append(window);
        event->ignore();
        return true;
    }

    QList<QPointer<QWidget>> &closing_;
    QPointer<QWidget> modalBefore_;
};

BusyWindows::Span::Span(BusyWindows &windows) : windows_(windows), exceptions_(std::uncaught_exceptions())
{
    if (windows_.depth_++ == 0)
        windows_.pumped_ = false;
}

BusyWindows::Span::~Span()
{
    if (--windows_.depth_ == 0)
        windows_.End(std::uncaught_exceptions() > exceptions_);
}

void BusyWindows::Pump()
{
    // A pump within a pump (a message box's own loop calls none, but a handler might) would
    // only repeat what the outer one does.
    if (depth_ == 0 || pumping_ || !QCoreApplication::instance())
        return;
    const QScopedValueRollback<bool> inPump(pumping_, true);
    pumped_ = true;
    const Filter filter(closing_);
    // Despite its name the flag holds for the event loops of every platform the program runs
    // on (the glib and the plain Unix one).
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::X11ExcludeTimers);
}

void BusyWindows::End(bool unwinding)
{
    // Input that came while the work ran on without pumping is dropped as well. Not while an
    // error leaves the work: its message comes first.
    if (pumped_ && !unwinding) {
        ++depth_;
        Pump();
        --depth_;
    }
    pumped_ = false;
    const QList<QPointer<QWidget>> closing = std::exchange(closing_, {});
    for (const QPointer<QWidget> &window : closing)
        if (window)
            QMetaObject::invokeMethod(window, &QWidget::close, Qt::QueuedConnection);
}

// A key route of the Guessly tab of its own, until the main window's key dispatch serves both
// games: letters go to the board, Enter submits the row, Backspace takes a letter back.

#include "app/SpellForm.h"

#include "controls/PanelButton.h"
#include "platform/CodePoints.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

class QuintleKeyRoute : public QObject {
public:
    QuintleKeyRoute(QWidget *window, std::function<bool(const QKeyEvent &)> onKey)
        : QObject(window), window_(window), onKey_(std::move(onKey))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || widget->window() != window_)
            return false;
        return onKey_(static_cast<const QKeyEvent &>(*event));
    }

private:
    QWidget *window_;
    std::function<bool(const QKeyEvent &)> onKey_;
};

} // namespace

void TSpellForm::InstallQuintleKeys()
{
    auto *route = new QuintleKeyRoute(this, [this](const QKeyEvent &key) {
        if (state_.Game != 1)
            return false;
        if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
            WordEnter();
            return true;
        }
        if (key.key() == Qt::Key_Backspace) {
            QuintleBackSpace();
            return true;
        }
        // Shift and the other keys that type nothing are no characters.
        const QString text = key.text();
        if (text.isEmpty())
            return false;
        const QString upper = CodePoints::Upper(text);
        if (state_.AlphabetLetters.Contains(upper))
            AddLet(upper);
        else if (state_.AlphabetLetters.Contains(text)) // the German sharp s has no single capital
            AddLet(text);
        else
            QApplication::beep();
        return true;
    });
    qApp->installEventFilter(route);
    connect(BackspaceBtn1, &TPanelButton::clicked, this, &TSpellForm::QuintleBackSpace);
}

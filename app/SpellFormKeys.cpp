// The main window's key dispatch: every typed character reaches the game of the active tab
// before the control with the focus sees it, as a player at a word game expects.

#include "app/SpellForm.h"

#include "platform/CodePoints.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

namespace {

const QString EscapeKey = QString(QChar(27));
const QString EnterKey = QString(QChar(13));
const QString BackspaceKey = QString(QChar(8));

} // namespace

KeyPreviewFilter::KeyPreviewFilter(TSpellForm &form) : form_(form)
{
    qApp->installEventFilter(this);
}

KeyPreviewFilter::~KeyPreviewFilter()
{
    if (auto *app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool KeyPreviewFilter::eventFilter(QObject *watched, QEvent *event)
{
    return form_.KeyPreview(watched, event);
}

// Takes the key presses meant for this window (not for a dialog above it) that carry a
// character; keys with Ctrl or Alt stay with the menu and the shortcuts.
bool TSpellForm::KeyPreview(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || widget->window() != this || QApplication::activeModalWidget())
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    QString text = key->text();
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        text = EnterKey;
    if (text.isEmpty())
        return false;
    // One character per press: a key that delivers several (a dead key's leftovers, an
    // input method) types only its first.
    FormUTF8KeyPress(CodePoints::At(text, 0));
    return true;
}

void TSpellForm::FormUTF8KeyPress(const QString &key)
{
    Msg->hide();
    if (state_.Game == 0)
        LettrixKey(key);
    else
        QuintleKey(key);
}

void TSpellForm::LettrixKey(const QString &key)
{
    if (key.isEmpty())
        return;
    if (key == EscapeKey) {
        StopSearch = true;
        NewWord->setText(QString());
    } else if (key == EnterKey) {
        EnterBtnClick();
    } else if (key == BackspaceKey) {
        WordBackSpace();
    } else {
        AddLetter(key);
    }
}

void TSpellForm::QuintleKey(const QString &key)
{
    const QString upper = CodePoints::Upper(key);
    if (upper == BackspaceKey)
        WordBackSpace();
    else if (upper == EnterKey)
        WordEnter();
    else if (!upper.isEmpty() && state_.AlphabetLetters.Contains(upper))
        AddLet(upper);
    else if (!key.isEmpty() && state_.AlphabetLetters.Contains(key)) // the sharp s has no single capital
        AddLet(key);
    else
        QApplication::beep();
}

void TSpellForm::AddLetter(const QString &key)
{
    const QString typed = NewWord->text();
    WordTypedSinceMessage = true;
    if (IsGerman)
        NewWord->setText(typed + key);
    else if (typed.isEmpty())
        NewWord->setText(CodePoints::Upper(key));
    else
        NewWord->setText(typed + CodePoints::Lower(key));
}

void TSpellForm::WordBackSpace()
{
    if (state_.Game != 0) {
        QuintleBackSpace();
        return;
    }
    const QString typed = NewWord->text();
    const int n = CodePoints::Length(typed);
    if (n >= 1) {
        WordTypedSinceMessage = true;
        NewWord->setText(CodePoints::Mid(typed, 0, n - 1));
    }
}

#include "app/SmallWindow.h"

#include "platform/Colors.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPalette>

SmallWindow::SmallWindow(ProgramState &state, QWidget *parent, const char *caption, QSize size, TColor color)
    : QDialog(parent), state_(state), caption_(caption)
{
    resize(size);
    QPalette p = palette();
    p.setColor(QPalette::Window, Colors::ToQColor(color));
    setPalette(p);
    setAutoFillBackground(true);
}

void SmallWindow::RetranslateUi()
{
    // The catalogues keep each window's texts under the window's class name.
    setWindowTitle(QCoreApplication::translate(metaObject()->className(), caption_));
}

void SmallWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QDialog::changeEvent(event);
}

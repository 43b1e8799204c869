/*
 * Names, captions and sizes a window, then paints its background in the given colour through the
 * window's own palette.
 */
#include "app/WindowLook.h"

#include "platform/Colors.h"

#include <QPalette>
#include <QWidget>

void ApplyWindowLook(QWidget &window, const QString &name, const QString &caption, QSize size, TColor color)
{
    window.setObjectName(name);
    window.setWindowTitle(caption);
    window.resize(size);
    QPalette p = window.palette();
    p.setColor(QPalette::Window, Colors::ToQColor(color));
    window.setPalette(p);
    window.setAutoFillBackground(true);
}

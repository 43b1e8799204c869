#pragma once
// The look the game's smaller windows share: a name, a caption, a size and a face colour
// that does not depend on the Qt style.

#include "platform/ColorValues.h"

#include <QSize>
#include <QString>

class QWidget;

void ApplyWindowLook(QWidget &window, const QString &name, const QString &caption, QSize size, TColor color);

#pragma once
// The text painter of the control library: every grid cell and button caption is drawn and
// measured through DrawSuitText. Plain text passes through; "!" followed by a suit letter is
// drawn as a coloured suit symbol, "!N" (or "!NT") as the no-trump text.

#include "controls/varnel.h"
#include "platform/Canvas.h"

#include <QRect>
#include <QString>

// Draws (when draw is set) or only measures the text at (R.left + x, R.top + y) and returns
// its advance in pixels. A text with line breaks is laid out line under line and measured
// as its widest line.
int DrawSuitText(Canvas &canvas, const QRect &R, int x, int y, const QString &text, bool draw, bool enabled,
                 const varnel::SuitScheme &scheme = {});

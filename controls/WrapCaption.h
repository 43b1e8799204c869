#pragma once
// Breaks a button caption into lines that fit the button, measured with the canvas's font.

#include "platform/Canvas.h"

#include <QString>

// The text broken into lines no wider than maxWidth, joined by CR LF. Lines break after a
// space (which is dropped), after punctuation such as "-" or "/" (which stays), or inside a
// word too long for a line, but never before a line's first character. CR LF, LF CR, a lone
// CR and a lone LF in the text each start a new line; a text ending in a break gives a
// result ending in CR LF.
QString WrapCaption(const Canvas &canvas, const QString &text, int maxWidth);

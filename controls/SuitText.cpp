/*
 * Draws or measures one text with suit tokens on a Canvas. DrawSuitText turns the given position
 * into canvas coordinates and hands each line to DrawOneLine. DrawOneLine walks its line token by
 * token: text before a token goes out in the current font, and the token becomes a strain symbol
 * in a changed size and colour. The font is restored before the next piece. Both return the
 * advance in pixels, so measuring with draw off gives the width that drawing uses.
 */
#include "controls/SuitText.h"

#include "controls/CheckedMath.h"

namespace {

// A font colour equal to this or to clGray keeps symbols in that colour instead of suit colours.
constexpr TColor SymbolGrey = 0x02646464;

int DrawOneLine(Canvas &canvas, const QRect &R, int x0, int y0, QString text, bool draw, bool enabled,
                const varnel::SuitScheme &scheme)
{
    // Both spellings become the single token "!N", so one letter follows each "!".
    text = varnel::ReplaceAll(text, QStringLiteral("!NT"), QStringLiteral("!N"));
    const TColor c0 = canvas.Font.color;
    // A font size of 0 counts as 10 for the symbol sizes derived below.
    const int s0 = canvas.Font.size == 0 ? 10 : canvas.Font.size;
    const CanvasFontStyle st0 = canvas.Font.style;
    int x = x0, y = y0;
    for (;;) {
        canvas.Font.color = c0;
        // 0 means no token remains. Otherwise the p − 1 bytes before it are plain text, UTF-8 byte
        // p is the suit letter, and the rest follows it: a return of 2 on "3!S" gives prefix "3"
        // and letter "S".
        const int p = varnel::FindSuitToken(text);
        if (p == 0) {
            if (draw)
                canvas.TextOut(x, y, text);
            x = Checked::Add(x, canvas.TextWidth(text));
            break;
        }
        const QByteArray bytes = text.toUtf8();
        const QString prefix = QString::fromUtf8(bytes.left(p - 1));
        if (draw && p > 1)
            canvas.TextOut(x, y, prefix);
        x = Checked::Add(Checked::Add(x, canvas.TextWidth(prefix)), 1);
        const int s = varnel::SuitFromChar(QString(QChar::fromLatin1(bytes.at(p))));
        // Suit colours are set only while drawing; measuring leaves the colour alone.
        if (draw && canvas.Font.color != SymbolGrey && canvas.Font.color != clGray)
            canvas.Font.color = enabled ? varnel::SuitColor(s, scheme.fourColorSuits) : clBtnShadow;
        const QString symbol = varnel::StrainText(s, scheme.languageNumber);
        // Underlined text keeps its own font. Otherwise strain 4 is bold, two sizes smaller and
        // one pixel lower, and the other strains are plain and one size larger; measuring uses
        // these sizes too.
        if (!st0.underline) {
            if (s == 4) {
                y = y0 + 1;
                canvas.Font.style = st0;
                canvas.Font.style.bold = true;
                canvas.Font.size = s0 - 2;
            } else {
                canvas.Font.style = st0;
                canvas.Font.style.bold = false;
                canvas.Font.size = s0 + 1;
            }
        }
        if (draw) {
            // The box runs from y0 to 4 pixels above R's bottom, or 2 pixels for a bold strain 4.
            // It is filled with the current brush before the symbol is written into it.
            int bottom = R.top() + R.height() - 4;
            if (s == 4 && !canvas.Font.style.underline && canvas.Font.style.bold)
                bottom = R.top() + R.height() - 2;
            const QRect box(QPoint(x, y0), QPoint(x + canvas.TextWidth(symbol) - 1, bottom - 1));
            canvas.FillRect(box);
            canvas.TextRect(box, x, y, symbol);
            y = y0;
        }
        // A monospaced font advances by the width of "X" per symbol; each symbol adds 1 pixel, as
        // the prefix did.
        x = Checked::Add(Checked::Add(x, canvas.Font.IsMonospace() ? canvas.TextWidth(QStringLiteral("X"))
                                                                 : canvas.TextWidth(symbol)),
                         1);
        canvas.Font.size = s0;
        canvas.Font.style = st0;
        text = QString::fromUtf8(bytes.mid(p + 1));
    }
    canvas.Font.color = c0;
    return x - x0;
}

} // namespace

int DrawSuitText(Canvas &canvas, const QRect &R, int x, int y, const QString &text, bool draw, bool enabled,
                 const varnel::SuitScheme &scheme)
{
    if (text.isEmpty())
        return 0;
    const int x0 = Checked::Add(R.left(), x);
    const int y0 = Checked::Add(R.top(), y);
    if (!text.contains(QStringLiteral("\r\n")))
        return DrawOneLine(canvas, R, x0, y0, text, draw, enabled, scheme);
    // Several lines: each under the one before, each with its own tokens; the advance is the
    // widest line's.
    int widest = 0;
    int lineTop = y0;
    for (const QString &line : text.split(QStringLiteral("\r\n"))) {
        widest = std::max(widest, DrawOneLine(canvas, R, x0, lineTop, line, draw, enabled, scheme));
        // Each next line starts lower by the height of the one before, measured in the restored
        // font.
        lineTop += canvas.TextHeight(line);
    }
    return widest;
}

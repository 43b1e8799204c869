/*
 * Builds and draws Lettrix letter keys: CreateKey makes a hidden key holding a place, a letter and
 * a colour, and Paint renders it as a bordered disc on an off-screen image drawn at the key's
 * position.
 */
#include "app/WordKey.h"

#include <QFont>
#include <QImage>
#include <QPainter>

TWordKey::TWordKey(QWidget *owner) : QWidget(owner) {}

TWordKey *TWordKey::CreateKey(QWidget *owner, const QString &letter, int x, int y, QRgb color)
{
    auto *key = new TWordKey(owner);
    key->setPalette(owner ? owner->palette() : key->palette());
    key->resize(KeySize, KeySize);
    // A letter is one character; anything longer (a damaged set) is cut to it.
    key->Letter = letter.left(letter.size() > 1 && letter.at(0).isHighSurrogate() ? 2 : 1);
    key->hide();
    key->KeyColor = color;
    key->MoveTo(x, y);
    return key;
}

void TWordKey::MoveTo(int x, int y)
{
    move(x, y);
    update();
}

bool TWordKey::Hits(int x, int y) const
{
    // The right and bottom edges count too, so a 58-pixel key at x = 10 is hit from 10 to 68.
    return x >= this->x() && x <= this->x() + width() && y >= this->y() && y <= this->y() + height();
}

void TWordKey::Paint(QPainter &painter, const QColor &background) const
{
    const int w = width(), h = height();
    const int r = w / 2;
    QImage image(w + 1, h + 1, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    {
        QPainter face(&image);
        face.setRenderHint(QPainter::Antialiasing);
        face.setRenderHint(QPainter::TextAntialiasing);
        face.setPen(QPen(Qt::black, 4.0));
        face.setBrush(QColor::fromRgba(KeyColor));
        face.drawEllipse(QPointF(r, r), r - 2, r - 2);
        QFont font(QStringLiteral("Courier New"));
        font.setStyleHint(QFont::Monospace);
        font.setPixelSize(38);
        font.setBold(true);
        face.setFont(font);
        face.setPen(Qt::black);
        face.drawText(QRect(0, 0, 2 * r, 2 * r), Qt::AlignCenter, Letter);
    }
    painter.drawImage(x(), y(), image);
}

#pragma once
// One Lettrix letter key: a disc with a letter. The key widget itself stays hidden; it only
// carries the key's place (in the main window's client coordinates), its letter and its
// colour, and the main window paints every key above the Lettrix page.

#include <QRgb>
#include <QString>
#include <QWidget>

class QPainter;

class TWordKey : public QWidget {
    Q_OBJECT
public:
    static constexpr int KeySize = 58;

    explicit TWordKey(QWidget *owner = nullptr);

    // A hidden key of 58 × 58 pixels on the owner, with the letter, at (x, y), in the colour.
    static TWordKey *CreateKey(QWidget *owner, const QString &letter, int x, int y, QRgb color);

    void MoveTo(int x, int y);
    // Whether the point lies on the key, all four edges included.
    bool Hits(int x, int y) const;

    // Draws the key with its top-left corner at (left, top): an anti-aliased disc with a
    // black border and the letter centred on it, on the given background.
    void Paint(QPainter &painter, const QColor &background) const;

    QRgb KeyColor = qRgba(255, 255, 255, 255);
    QString Letter;
};

#pragma once
// The main menu's look: a menu title with an icon shows the icon and its text side by side
// (the Language menu: the flag and the word "Language"), in every state. Qt's own styles draw
// either the icon or the text, and size the item for the icon alone.

#include <QProxyStyle>

class MenuBarStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override;

    // Between the icon and the text, in pixels.
    static constexpr int Gap = 4;
};

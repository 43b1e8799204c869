/*
 * Sizes and draws the main menu bar items that have both an icon and text, and passes every other
 * element to the base style. For size, the icon is dropped and the text measured, then the width
 * grows by the small-icon extent plus Gap, and the height is kept at least the icon's plus 4. For
 * drawing, the item's face is painted with neither icon nor text, then the text is drawn shifted
 * right by icon plus Gap, then the icon at the left, with the disabled look when the item is
 * disabled.
 */
#include "app/MenuBarStyle.h"

#include <QPainter>
#include <QStyleOptionMenuItem>

namespace {

bool HasIconAndText(const QStyleOption *option)
{
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    // Items with only an icon or only text go to the base style unchanged.
    return item && !item->icon.isNull() && !item->text.isEmpty();
}

int IconExtent(const QStyle &style, const QWidget *widget)
{
    return style.pixelMetric(QStyle::PM_SmallIconSize, nullptr, widget);
}

} // namespace

QSize MenuBarStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                                     const QWidget *widget) const
{
    if (type != CT_MenuBarItem || !HasIconAndText(option))
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    // The size of the text alone, widened by the icon beside it.
    QStyleOptionMenuItem textOnly = *qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    textOnly.icon = QIcon();
    // TextShowMnemonic measures the text as shown, without the '&' of its shortcut.
    const QSize textSize = option->fontMetrics.size(Qt::TextShowMnemonic, textOnly.text);
    QSize result = QProxyStyle::sizeFromContents(type, &textOnly, textSize, widget);
    result.rwidth() += IconExtent(*this, widget) + Gap;
    // A 16 px small icon keeps the item at least 20 px tall.
    result.setHeight(std::max(result.height(), IconExtent(*this, widget) + 4));
    return result;
}

void MenuBarStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                               const QWidget *widget) const
{
    if (element != CE_MenuBarItem || !HasIconAndText(option)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    const auto &item = *qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    // The style draws the item's face and its text in the room the icon leaves.
    const int icon = IconExtent(*this, widget);
    QStyleOptionMenuItem textPart = item;
    textPart.icon = QIcon();
    textPart.rect.setLeft(item.rect.left() + icon + Gap);
    QStyleOptionMenuItem face = item;
    face.icon = QIcon();
    face.text.clear();
    QProxyStyle::drawControl(element, &face, painter, widget);
    QProxyStyle::drawControl(element, &textPart, painter, widget);
    const QIcon::Mode mode = (item.state & State_Enabled) ? QIcon::Normal : QIcon::Disabled;
    // The icon is centred on the item's middle, one pixel lower. A 16 px icon in an item centred
    // at y 12 gets its top at 12 - 8 + 1 = 5.
    const QRect iconRect(item.rect.left() + Gap, item.rect.center().y() - icon / 2 + 1, icon, icon);
    item.icon.paint(painter, iconRect, Qt::AlignCenter, mode);
}

// The seven Lettrix keys: dealing the letters, shuffling the outer six with a short
// animation, following the window's height, painting, and typing a letter by a click.

#include "app/SpellForm.h"

#include "app/WordKey.h"
#include "controls/MyUtils.h"
#include "platform/CodePoints.h"

#include <QFrame>
#include <QPainter>
#include <QPoint>
#include <QTabBar>

namespace {

// Offsets of the key places from the centre key: entry 0 is the centre, the odd entries a
// hexagon with corners left and right, the even ones the same hexagon turned by 30 degrees.
constexpr std::array<QPoint, 13> Offsets = {{{0, 0},
                                             {42, -74},
                                             {74, -42},
                                             {85, 0},
                                             {74, 42},
                                             {42, 74},
                                             {0, 85},
                                             {-42, 74},
                                             {-74, 42},
                                             {-85, 0},
                                             {-74, -42},
                                             {-42, -74},
                                             {0, -85}}};

} // namespace

void TSpellForm::CreateKeys()
{
    for (std::size_t i = 0; i < Keys.size(); ++i) {
        Keys[i] = TWordKey::CreateKey(LettrixPanel, QStringLiteral("a"), 200, 200, qRgba(255, 255, 255, 255));
        Keys[i]->setObjectName(QStringLiteral("Key%1").arg(i + 1));
    }
    Keys[0]->KeyColor = qRgba(255, 255, 0, 255);
}

void TSpellForm::ShuffleLetters(int rounds)
{
    // Without a letter set (none was found, or the database failed) the keys stay blank and
    // are not drawn.
    const QStringList letters = CodePoints::Split(Letters_);
    for (int i = 0; i < int(Keys.size()); ++i)
        Keys[std::size_t(i)]->Letter = i < letters.size() ? letters.at(i) : QString();
    for (int step = rounds; step >= 0; --step) {
        ShuffleKeys();
        LayoutKeys(step);
    }
}

// Key 1 keeps the centre letter; the outer six trade letters, and the trades of the steps
// add up.
void TSpellForm::ShuffleKeys()
{
    const int count = std::min(CodePoints::Length(Letters_), int(Keys.size()));
    for (int i = 2; i <= count; ++i) {
        const int j = 2 + state_.Random.Below(6);
        std::swap(Keys[std::size_t(i - 1)]->Letter, Keys[std::size_t(j - 1)]->Letter);
    }
}

void TSpellForm::LayoutKeys(int step)
{
    // The keys keep their distance from the window's bottom edge.
    const QPoint centre(130, ClientHeight() - 275);
    OldHeight = ClientHeight();
    for (int i = 1; i <= int(Keys.size()); ++i) {
        const int entry = i == 1 ? 0 : (step % 2 == 0 ? 2 * i - 3 : 2 * i - 2);
        const QPoint place = centre + Offsets[std::size_t(entry)];
        Keys[std::size_t(i - 1)]->MoveTo(place.x(), place.y());
    }
    if (KeyLayer && KeyLayer->isVisible())
        KeyLayer->repaint();
    if (step > 0)
        MyUtils::Delay(100);
}

void TSpellForm::ShuffleBtnClick()
{
    ShuffleLetters(8);
}

void TSpellForm::LettrixPanelMouseDown(int x, int y)
{
    PressedKey = 0;
    const int clientY = y + LettrixPanel->y();
    for (int i = 1; i <= int(Keys.size()); ++i) {
        if (!Keys[std::size_t(i - 1)]->Letter.isEmpty() && Keys[std::size_t(i - 1)]->Hits(x, clientY)) {
            PressedKey = i;
            break;
        }
    }
    if (PressedKey > 0) {
        TWordKey *key = Keys[std::size_t(PressedKey - 1)];
        key->MoveTo(key->x() + 4, key->y() + 4);
    }
    KeyLayer->repaint();
}

void TSpellForm::LettrixPanelMouseUp()
{
    if (PressedKey > 0) {
        TWordKey *key = Keys[std::size_t(PressedKey - 1)];
        key->MoveTo(key->x() - 4, key->y() - 4);
        PressedKey = 0;
        FormUTF8KeyPress(key->Letter);
    }
    KeyLayer->repaint();
}

void TSpellForm::LettrixPanelResize()
{
    const int dh = ClientHeight() - OldHeight;
    OldHeight = ClientHeight();
    if (dh == 0)
        return;
    for (TWordKey *key : Keys)
        key->MoveTo(key->x(), key->y() + dh);
    KeyLayer->update();
}

void TSpellForm::FormPaint(QPainter &painter)
{
    if (Tab->currentIndex() != 0)
        return;
    const QColor background = Colors::ToQColor(clActiveCaption);
    for (const TWordKey *key : Keys)
        if (!key->Letter.isEmpty())
            key->Paint(painter, background);
}

#pragma once
// The card-game vocabulary of the control library: suits, strains, seats and bids, the
// suit symbols, and the routines that turn "!"-tokens in a text into strains. The grid's bid
// cells and the suit-symbol painter speak it; this game's own texts hold no tokens.

#include "platform/ColorValues.h"

#include <QString>

#include <array>

enum tAllTrump { club, diamond, heart, spade, NT, NoBid };
enum TBidHandtype { North, East, South, West, nobidder };
enum TVul { None, N_S, E_W, Both };

namespace varnel {

// Pixels per inch that every size of the controls is laid out for.
constexpr int ScreenResolution = 96;

inline const std::array<QString, 4> SuitSymbols = {QStringLiteral("\u2663"), QStringLiteral("\u2666"),
                                                   QStringLiteral("\u2665"), QStringLiteral("\u2660")};
inline const std::array<QString, 4> SeatLetters = {QStringLiteral("N"), QStringLiteral("E"), QStringLiteral("S"),
                                                   QStringLiteral("W")};
inline const std::array<QString, 4> SeatNames = {QStringLiteral("North"), QStringLiteral("East"),
                                                 QStringLiteral("South"), QStringLiteral("West")};
inline const QString PassText = QStringLiteral("Pass");

// How strains are shown: the language picks the no-trump text, the flag the colour scheme.
struct SuitScheme {
    int languageNumber = 0;
    bool fourColorSuits = false;
};

// Every occurrence of oldPattern, left to right without overlaps, case-sensitive.
QString ReplaceAll(const QString &text, const QString &oldPattern, const QString &newPattern);

// The strain of the text's first character: 0 club .. 4 no-trump, 5 for no suit letter.
// An empty text raises RangeError.
int SuitFromChar(const QString &text);
TColor SuitColor(int strain, bool fourColorSuits = false);
// The suit symbol, or the no-trump text of the language; a strain above 4 raises RangeError.
QString StrainText(int strain, int languageNumber = 0);
// 1-based byte position (in the UTF-8 text) of the first "!" followed by a suit letter, 0 when none.
int FindSuitToken(const QString &text);
// The seat letters after the first blank of a bid text, put in the order N, E, S, W.
QString NormaliseSeats(const QString &text);

} // namespace varnel

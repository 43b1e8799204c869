#include "platform/CodePage.h"

#include <QList>

#include <array>

namespace CodePage {

namespace {

constexpr unsigned char Unmapped = '?';

// Unicode of the ANSI 1252 bytes 0x80..0x9F; 0 where 1252 leaves the byte undefined. The
// bytes from 0xA0 up are Latin-1 and need no table.
constexpr std::array<char16_t, 32> Ansi80To9F = {
    0x20AC, 0x0000, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x0000, 0x017D, 0x0000, // 88..8F
    0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x0000, 0x017E, 0x0178, // 98..9F
};

// OEM 850 bytes of the ANSI 1252 bytes 0x80..0xFF. 850 holds every Latin-1 character and ƒ,
// none of the other characters 1252 adds at 0x80..0x9F.
constexpr std::array<unsigned char, 128> OemOfAnsi80 = {
    // 80..8F: € , ƒ „ … † ‡ ˆ ‰ Š ‹ Œ . Ž .
    '?', '?', '?', 0x9F, '?', '?', '?', '?', '?', '?', '?', '?', '?', '?', '?', '?',
    // 90..9F: . ‘ ’ “ ” • – — ˜ ™ š › œ . ž Ÿ
    '?', '?', '?', '?', '?', '?', '?', '?', '?', '?', '?', '?', '?', '?', '?', '?',
    // A0..AF: nbsp ¡ ¢ £ ¤ ¥ ¦ § ¨ © ª « ¬ shy ® ¯
    0xFF, 0xAD, 0xBD, 0x9C, 0xCF, 0xBE, 0xDD, 0xF5, 0xF9, 0xB8, 0xA6, 0xAE, 0xAA, 0xF0, 0xA9, 0xEE,
    // B0..BF: ° ± ² ³ ´ µ ¶ · ¸ ¹ º » ¼ ½ ¾ ¿
    0xF8, 0xF1, 0xFD, 0xFC, 0xEF, 0xE6, 0xF4, 0xFA, 0xF7, 0xFB, 0xA7, 0xAF, 0xAC, 0xAB, 0xF3, 0xA8,
    // C0..CF: À Á Â Ã Ä Å Æ Ç È É Ê Ë Ì Í Î Ï
    0xB7, 0xB5, 0xB6, 0xC7, 0x8E, 0x8F, 0x92, 0x80, 0xD4, 0x90, 0xD2, 0xD3, 0xDE, 0xD6, 0xD7, 0xD8,
    // D0..DF: Ð Ñ Ò Ó Ô Õ Ö × Ø Ù Ú Û Ü Ý Þ ß
    0xD1, 0xA5, 0xE3, 0xE0, 0xE2, 0xE5, 0x99, 0x9E, 0x9D, 0xEB, 0xE9, 0xEA, 0x9A, 0xED, 0xE8, 0xE1,
    // E0..EF: à á â ã ä å æ ç è é ê ë ì í î ï
    0x85, 0xA0, 0x83, 0xC6, 0x84, 0x86, 0x91, 0x87, 0x8A, 0x82, 0x88, 0x89, 0x8D, 0xA1, 0x8C, 0x8B,
    // F0..FF: ð ñ ò ó ô õ ö ÷ ø ù ú û ü ý þ ÿ
    0xD0, 0xA4, 0x95, 0xA2, 0x93, 0xE4, 0x94, 0xF6, 0x9B, 0x97, 0xA3, 0x96, 0x81, 0xEC, 0xE7, 0x98,
};

} // namespace

unsigned char ToAnsi(char32_t codePoint)
{
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<unsigned char>(codePoint);
    for (std::size_t i = 0; i < Ansi80To9F.size(); ++i) {
        const char16_t mapped = Ansi80To9F[i];
        // The undefined bytes carry the C1 control of the same number, as the system does.
        if ((mapped != 0 && mapped == codePoint) || (mapped == 0 && codePoint == 0x80 + i))
            return static_cast<unsigned char>(0x80 + i);
    }
    return Unmapped;
}

unsigned char AnsiToOem(unsigned char ansi)
{
    return ansi < 0x80 ? ansi : OemOfAnsi80[ansi - 0x80];
}

QByteArray CharToOem(const QString &text)
{
    QByteArray result;
    for (char32_t c : text.toUcs4())
        result.append(static_cast<char>(AnsiToOem(ToAnsi(c))));
    return result;
}

} // namespace CodePage

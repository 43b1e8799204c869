#pragma once
// The encoding a Hunspell dictionary is written in, as its affix file declares it. The game
// reads the word file as UTF-8 and hands the speller UTF-8 words, and Hunspell takes UTF-8
// words only from a dictionary declared "SET UTF-8": a dictionary in any other encoding would
// lose every word with a letter beyond ASCII (and those letters from the alphabet), and its
// speller would refuse every such word the player types.

#include <QByteArray>
#include <QString>

namespace DictionaryEncoding {

// The one declaration the game reads, spelled as Hunspell wants it (case counts: Hunspell
// reads "utf-8" as the name of an 8-bit encoding).
inline const QString Utf8 = QStringLiteral("UTF-8");
// What Hunspell reads a dictionary in when its affix file declares nothing.
inline const QString HunspellDefault = QStringLiteral("ISO8859-1");

struct Declaration {
    QString name;          // the encoding Hunspell reads the dictionary in
    bool declared = false; // false when the affix file names none (name is HunspellDefault)
};

// The encoding of an affix file's contents, read as Hunspell reads it: the first line that
// starts with "SET" (after a byte-order mark at the start of the file) decides, and its second
// field (fields are parted by blanks and tabs, lines end at LF, a CR before it is dropped) is
// the encoding. No such line, or one without a second field, leaves Hunspell's default.
Declaration DeclaredEncoding(const QByteArray &affixData);

// Whether the speller takes the game's UTF-8 words from a dictionary so declared.
inline bool IsUtf8(const Declaration &declaration) { return declaration.declared && declaration.name == Utf8; }

// Refuses a dictionary whose affix file declares an encoding other than UTF-8, with
// DictionaryDamagedError (Fault::NotUtf8); DictionaryReadError when the affix file is there
// but cannot be read. A dictionary without an affix file gives the import nothing to go by:
// its word file is read as UTF-8 (the speller refuses to open such a dictionary anyway).
void RequireUtf8(const QString &dictionaryPath);

} // namespace DictionaryEncoding

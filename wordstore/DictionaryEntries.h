#pragma once
// Reading a Hunspell word file (".dic") into the entries the dictionary import takes: the
// word of each usable line with its banned mark, in file order.

#include <QByteArray>
#include <QString>

#include <stdexcept>
#include <vector>

class DictionaryReadError : public std::runtime_error {
public:
    explicit DictionaryReadError(const QString &message) : std::runtime_error(message.toStdString()), message_(message) {}
    QString Message() const { return message_; }

private:
    QString message_;
};

// A word file that cannot be a whole Hunspell dictionary, or one written in an encoding the
// game does not read. Importing it would give the language a handful of words (or none, or
// none with a letter beyond ASCII) for good, so it is refused before anything is written;
// once the file is whole again, or in UTF-8, the language is imported as usual.
class DictionaryDamagedError : public DictionaryReadError {
public:
    enum class Fault {
        NoCountLine, // the first line is not the number of entries (an empty or random file)
        Truncated,   // clearly fewer entries than the first line announces (IsCutShort)
        NoWords,     // no entry the games can use, so no word and no letter to take
        NotUtf8,     // the affix file declares another encoding (DictionaryEncoding.h)
    };
    DictionaryDamagedError(const QString &path, Fault fault, qint64 entries = 0, qint64 announced = 0);
    // A dictionary in another encoding: the one its affix file declares, or Hunspell's
    // default when it declares none.
    static DictionaryDamagedError NotUtf8(const QString &path, const QString &encoding, bool declared);
    QString Path() const { return path_; }
    Fault WhatIsWrong() const { return fault_; }
    qint64 Entries() const { return entries_; }
    qint64 Announced() const { return announced_; }
    QString Encoding() const { return encoding_; }
    bool EncodingDeclared() const { return encodingDeclared_; }

private:
    DictionaryDamagedError(const QString &path, const QString &message, const QString &encoding, bool declared);

    QString path_;
    Fault fault_;
    qint64 entries_ = 0;
    qint64 announced_ = 0;
    QString encoding_;
    bool encodingDeclared_ = false;
};

// What a word file says of itself and what it holds: the number on its first line (after a
// byte-order mark and blanks, whatever follows it; -1 when the line starts with no digit) and
// the number of lines after the first that hold anything.
struct DictionaryShape {
    qint64 announced = -1;
    qint64 lines = 0;
};
DictionaryShape ShapeOfDictionary(const QByteArray &fileData);

// A word file holding more than this share (in percent) fewer entries than its count line
// announces was cut short; whole dictionaries come much closer (see IsCutShort).
inline constexpr int CutShortPercent = 5;
bool IsCutShort(const DictionaryShape &shape);

// Throws DictionaryDamagedError for a file without its count line (Hunspell itself takes no
// word from such a file) and for one that IsCutShort (the count line of a whole dictionary
// is close to its number of lines).
void RequireWholeDictionary(const QString &path, const QByteArray &fileData);

struct DictionaryEntry {
    QString word;
    // The line held "!", Hunspell's mark for a word it forbids.
    bool banned = false;
};

// The German word table keeps capitalised words (every noun) and gets no inflections from
// the import; the answer list inflects German words itself.
inline bool IsGermanWordsTable(const QString &wordsTable) { return wordsTable == QStringLiteral("de_Words"); }

// The whole file; throws DictionaryReadError when it cannot be read.
QByteArray ReadDictionaryFile(const QString &path);

// The usable entries of a word file, in file order. A line counts when it is valid UTF-8
// (a byte-order mark at the start is skipped; lines end at CR, LF or CR LF); its word is the
// text before the first "/"; it is dropped when the word has fewer than four characters,
// IsUnwanted holds, it is empty, holds ".", "-", "'" or a blank, starts with a digit, or
// (outside German) does not start with a lower-case letter; also when the line holds "||--"
// or the word holds a control character. A large file is sifted on up to this many threads.
std::vector<DictionaryEntry> DictionaryEntries(const QByteArray &fileData, bool german, int languageNumber,
                                               int threads = 1);

// True for a word the import never takes: one holding the Greek mu, and in English
// (language 0) any word with a letter outside ASCII.
bool IsUnwanted(const QString &word, int languageNumber);

// True when the bytes are well-formed UTF-8 (no overlong forms, surrogates or code points
// past U+10FFFF).
bool IsValidUtf8(const char *data, qsizetype size);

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

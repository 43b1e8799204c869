#include "wordstore/DictionaryEntries.h"

#include "wordstore/WordTables.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <iterator>
#include <thread>

namespace {

bool HoldsControlCharacter(const QString &word)
{
    for (QChar c : word) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7F && u < 0xA0))
            return true;
    }
    return false;
}

// Outside German a word is taken only when upper-casing changes its first character: a
// capitalised name, or a first character that has no case, keeps the word out.
bool FirstCharacterHasNoUpperCase(const QString &word)
{
    const qsizetype width = word.size() > 1 && word.at(0).isHighSurrogate() && word.at(1).isLowSurrogate() ? 2 : 1;
    const QString first = word.left(width);
    return first.toUpper() == first;
}

// The import's filters for one line, in the order they were always tested; the result is
// empty when the line gives no entry.
QString EntryOfLine(const QString &line, bool german, int languageNumber)
{
    QString entry = line.contains(QStringLiteral("||--")) ? QString() : line;
    const qsizetype slash = entry.indexOf(QLatin1Char('/'));
    if (slash >= 0)
        entry.truncate(slash);
    if (UTF8Len(entry) < 4 || IsUnwanted(entry, languageNumber) || entry.isEmpty())
        return {};
    if (entry.contains(QLatin1Char('.')) || entry.contains(QLatin1Char('-')) || entry.contains(QLatin1Char('\''))
        || entry.contains(QLatin1Char(' ')))
        return {};
    if (entry.at(0) >= QLatin1Char('0') && entry.at(0) <= QLatin1Char('9'))
        return {};
    if (!german && FirstCharacterHasNoUpperCase(entry))
        return {};
    // No word holds a control character; such a line is binary or broken text, and a NUL
    // would cut the word short on its way to the speller.
    if (HoldsControlCharacter(entry))
        return {};
    return entry;
}

} // namespace

bool IsValidUtf8(const char *data, qsizetype size)
{
    const auto *p = reinterpret_cast<const unsigned char *>(data);
    const auto *end = p + size;
    while (p < end) {
        const unsigned char b = *p;
        if (b < 0x80) {
            ++p;
            continue;
        }
        int more = 0;
        char32_t c = 0;
        char32_t least = 0;
        if (b >= 0xC2 && b <= 0xDF) {
            more = 1, c = b & 0x1F, least = 0x80;
        } else if (b >= 0xE0 && b <= 0xEF) {
            more = 2, c = b & 0x0F, least = 0x800;
        } else if (b >= 0xF0 && b <= 0xF4) {
            more = 3, c = b & 0x07, least = 0x10000;
        } else {
            return false;
        }
        if (end - p <= more)
            return false;
        for (int i = 1; i <= more; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return false;
            c = (c << 6) | (p[i] & 0x3F);
        }
        if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return false;
        p += more + 1;
    }
    return true;
}

QByteArray ReadDictionaryFile(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        throw DictionaryReadError(QStringLiteral("Cannot read the dictionary \"%1\": %2")
                                      .arg(path, QFileInfo(path).isDir() ? QStringLiteral("it is a folder") : file.errorString()));
    QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw DictionaryReadError(QStringLiteral("Cannot read the dictionary \"%1\": %2").arg(path, file.errorString()));
    return data;
}

namespace {

QString DamageText(DictionaryDamagedError::Fault fault, qint64 entries, qint64 announced)
{
    switch (fault) {
    case DictionaryDamagedError::Fault::NoCountLine:
        return QStringLiteral("its first line is not the number of its entries");
    case DictionaryDamagedError::Fault::Truncated:
        return QStringLiteral("it holds %1 of the %2 entries it announces").arg(entries).arg(announced);
    case DictionaryDamagedError::Fault::NoWords:
    case DictionaryDamagedError::Fault::NotUtf8:
        break;
    }
    return QStringLiteral("it holds no word the games can use");
}

} // namespace

DictionaryDamagedError::DictionaryDamagedError(const QString &path, Fault fault, qint64 entries, qint64 announced)
    : DictionaryReadError(QStringLiteral("The dictionary \"%1\" is damaged: %2").arg(path, DamageText(fault, entries, announced))),
      path_(path), fault_(fault), entries_(entries), announced_(announced)
{
}

DictionaryDamagedError::DictionaryDamagedError(const QString &path, const QString &message, const QString &encoding,
                                               bool declared)
    : DictionaryReadError(message), path_(path), fault_(Fault::NotUtf8), encoding_(encoding), encodingDeclared_(declared)
{
}

DictionaryDamagedError DictionaryDamagedError::NotUtf8(const QString &path, const QString &encoding, bool declared)
{
    const QString why = declared
                            ? QStringLiteral("its affix file declares the encoding %1").arg(encoding)
                            : QStringLiteral("its affix file declares no encoding, which Hunspell reads as %1").arg(encoding);
    return DictionaryDamagedError(
        path, QStringLiteral("The dictionary \"%1\" is not in UTF-8, the encoding the game reads: %2").arg(path, why),
        encoding, declared);
}

DictionaryShape ShapeOfDictionary(const QByteArray &fileData)
{
    DictionaryShape shape;
    const char *data = fileData.constData();
    const qsizetype size = fileData.size();
    qsizetype at = fileData.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (at < size && (data[at] == ' ' || data[at] == '\t'))
        ++at;
    if (at < size && data[at] >= '0' && data[at] <= '9') {
        shape.announced = 0;
        // Digits beyond what any file could hold change nothing: it is short of them.
        for (; at < size && data[at] >= '0' && data[at] <= '9'; ++at)
            shape.announced = std::min<qint64>(shape.announced * 10 + (data[at] - '0'), qint64(1) << 40);
    }
    while (at < size && data[at] != '\n' && data[at] != '\r')
        ++at;
    // Lines end at CR, LF or CR LF, as the entries are read: each run of other bytes after
    // the first line is a line that holds something.
    bool inLine = false;
    for (; at < size; ++at) {
        const bool lineEnd = data[at] == '\n' || data[at] == '\r';
        if (!lineEnd && !inLine)
            ++shape.lines;
        inLine = !lineEnd;
    }
    return shape;
}

bool IsCutShort(const DictionaryShape &shape)
{
    // The count line is only Hunspell's hint for its tables, and whole dictionaries miss it
    // by a little. Measured on the Debian dictionaries the game uses (entries against the
    // count line): en_US 79013 of 79013, da_DK 157834 of 160502 (1.7 % short, the most),
    // fr_FR 84139 of 84172, sv_SE 152175 of 152173, de_DE 75609 of 75595, it_IT 95380 of
    // 95381, es_ES 70158 of 70158. More than one entry in twenty missing, three times the
    // Danish gap, is a file cut short: a broken download or copy.
    return shape.announced > 0 && shape.lines * 100 < shape.announced * (100 - CutShortPercent);
}

void RequireWholeDictionary(const QString &path, const QByteArray &fileData)
{
    const DictionaryShape shape = ShapeOfDictionary(fileData);
    if (shape.announced <= 0)
        throw DictionaryDamagedError(path, DictionaryDamagedError::Fault::NoCountLine);
    if (IsCutShort(shape))
        throw DictionaryDamagedError(path, DictionaryDamagedError::Fault::Truncated, shape.lines, shape.announced);
}

namespace {

// The entries of the lines in data[at, size), which starts at the beginning of a line.
std::vector<DictionaryEntry> EntriesOfRange(const char *data, qsizetype at, qsizetype size, bool german, int languageNumber)
{
    std::vector<DictionaryEntry> entries;
    while (at < size) {
        qsizetype end = at;
        while (end < size && data[end] != '\n' && data[end] != '\r')
            ++end;
        const qsizetype length = end - at;
        // An empty line, or one of the two halves of CR LF, gives nothing anyway.
        if (length > 0 && IsValidUtf8(data + at, length)) {
            const QString line = QString::fromUtf8(data + at, length);
            QString word = EntryOfLine(line, german, languageNumber);
            if (!word.isEmpty())
                entries.push_back({std::move(word), line.contains(QLatin1Char('!'))});
        }
        at = end + 1;
    }
    return entries;
}

// Below this a file is sifted on one thread.
constexpr qsizetype ParallelSiftSize = 256 * 1024;

} // namespace

std::vector<DictionaryEntry> DictionaryEntries(const QByteArray &fileData, bool german, int languageNumber, int threads)
{
    const char *data = fileData.constData();
    const qsizetype size = fileData.size();
    const qsizetype start = fileData.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    if (threads <= 1 || size < ParallelSiftSize)
        return EntriesOfRange(data, start, size, german, languageNumber);

    // The lines are independent: each thread sifts a stretch that starts after a line feed,
    // and the stretches are joined in file order.
    std::vector<qsizetype> bounds {start};
    for (int i = 1; i < threads; ++i) {
        qsizetype at = std::max(bounds.back(), size * i / threads);
        while (at > 0 && at < size && data[at - 1] != '\n')
            ++at;
        bounds.push_back(at);
    }
    bounds.push_back(size);
    std::vector<std::vector<DictionaryEntry>> parts(static_cast<std::size_t>(threads));
    std::vector<std::thread> sifters;
    for (int i = 1; i < threads; ++i)
        sifters.emplace_back([&, i] { parts[i] = EntriesOfRange(data, bounds[i], bounds[i + 1], german, languageNumber); });
    parts[0] = EntriesOfRange(data, bounds[0], bounds[1], german, languageNumber);
    for (std::thread &sifter : sifters)
        sifter.join();
    std::vector<DictionaryEntry> entries = std::move(parts[0]);
    for (int i = 1; i < threads; ++i)
        std::move(parts[i].begin(), parts[i].end(), std::back_inserter(entries));
    return entries;
}

bool IsUnwanted(const QString &word, int languageNumber)
{
    if (word.contains(QChar(0x03BC)))
        return true;
    if (languageNumber != 0)
        return false;
    for (QChar c : word)
        if (c.unicode() >= 0x80)
            return true;
    return false;
}

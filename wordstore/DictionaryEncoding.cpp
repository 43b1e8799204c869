/*
 * Refuses a Hunspell dictionary unless its affix file declares UTF-8. RequireUtf8 finds the affix
 * file beside the word file, reads it whole and passes the bytes to DeclaredEncoding.
 * DeclaredEncoding returns the second field of the first "SET" line, made printable by ShownName,
 * or Hunspell's default with declared false. A missing affix file passes; an unreadable one, or
 * any declaration other than exactly "UTF-8", throws.
 */
#include "wordstore/DictionaryEncoding.h"

#include "wordstore/DictionaryEntries.h"
#include "wordstore/DictionaryFiles.h"

#include <QFile>
#include <QFileInfo>

namespace DictionaryEncoding {

namespace {

bool IsFieldSeparator(char c)
{
    return c == ' ' || c == '\t';
}

// A name fit for a message: a hand-made file may put anything after "SET".
QString ShownName(const QByteArray &field)
{
    // A longer field is cut: a 50-byte field shows its first 40 bytes and then "…".
    constexpr qsizetype Longest = 40;
    QString name;
    for (const char c : field.left(Longest))
        name += (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) ? QLatin1Char('?') : QLatin1Char(c);
    if (field.size() > Longest)
        name += QChar(0x2026);
    return name;
}

} // namespace

Declaration DeclaredEncoding(const QByteArray &affixData)
{
    qsizetype at = affixData.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (at < affixData.size()) {
        qsizetype end = affixData.indexOf('\n', at);
        if (end < 0)
            end = affixData.size();
        QByteArray line = affixData.mid(at, end - at);
        // Past the last line, at goes beyond the data and ends the loop.
        at = end + 1;
        if (line.endsWith('\r'))
            line.chop(1);
        // Any line that begins with these three bytes counts. For "SETX UTF-8", the scan below
        // skips "SETX" and takes "UTF-8".
        if (!line.startsWith("SET"))
            continue;
        // The first SET line decides, with or without a second field: Hunspell takes no
        // later one.
        qsizetype start = 0;
        while (start < line.size() && !IsFieldSeparator(line.at(start)))
            ++start;
        while (start < line.size() && IsFieldSeparator(line.at(start)))
            ++start;
        qsizetype stop = start;
        while (stop < line.size() && !IsFieldSeparator(line.at(stop)))
            ++stop;
        // A bare "SET", or one followed only by blanks, ends the search, so the default comes back
        // undeclared.
        if (stop == start)
            break;
        // The shown name is what IsUtf8 compares, and "utf-8" does not match.
        return {ShownName(line.mid(start, stop - start)), true};
    }
    return {HunspellDefault, false};
}

void RequireUtf8(const QString &dictionaryPath)
{
    const QString affixPath = DictionaryFiles::AffixFileOf(dictionaryPath);
    // With no affix file the word file is still read as UTF-8, and nothing is thrown.
    if (!QFileInfo::exists(affixPath))
        return;
    QFile affix(affixPath);
    if (!QFileInfo(affixPath).isFile() || !affix.open(QIODevice::ReadOnly))
        throw DictionaryReadError(QStringLiteral("Cannot read the affix file \"%1\": %2")
                                      .arg(affixPath, QFileInfo(affixPath).isDir() ? QStringLiteral("it is a folder")
                                                                                    : affix.errorString()));
    const QByteArray data = affix.readAll();
    // Opening can succeed and reading still fail, so the error is checked again after readAll.
    if (affix.error() != QFileDevice::NoError)
        throw DictionaryReadError(QStringLiteral("Cannot read the affix file \"%1\": %2").arg(affixPath, affix.errorString()));
    const Declaration declaration = DeclaredEncoding(data);
    if (!IsUtf8(declaration))
        throw DictionaryDamagedError::NotUtf8(dictionaryPath, declaration.name, declaration.declared);
}

} // namespace DictionaryEncoding

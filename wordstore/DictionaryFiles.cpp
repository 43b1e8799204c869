#include "wordstore/DictionaryFiles.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace DictionaryFiles {

QStringList DefaultSearchFolders()
{
    return {QDir::currentPath(), QStringLiteral("/usr/share/hunspell"), QStringLiteral("/usr/share/myspell/dicts")};
}

QString Resolve(const QString &fileName, const QStringList &folders)
{
    // A name with a folder in it, or one that could climb out of the folder, is not a
    // dictionary name from the language table.
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')) || fileName.contains(QLatin1Char('\\'))
        || fileName == QStringLiteral(".") || fileName == QStringLiteral(".."))
        return {};
    for (const QString &folder : folders) {
        if (folder.isEmpty())
            continue;
        const QDir dir(folder);
        const QStringList names = dir.entryList(QDir::Files | QDir::Readable, QDir::Name);
        for (const QString &name : names) {
            if (name.compare(fileName, Qt::CaseInsensitive) != 0)
                continue;
            const QString path = dir.absoluteFilePath(name);
            if (QFileInfo(AffixFileOf(path)).isFile())
                return path;
        }
    }
    return {};
}

QString AffixFileOf(const QString &dictionaryPath)
{
    return dictionaryPath.left(std::max<qsizetype>(0, dictionaryPath.size() - 3)) + QStringLiteral("aff");
}

} // namespace DictionaryFiles
